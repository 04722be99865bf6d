#pragma once

#include "core/dates.h"
#include "support/screen_fixture.h"
#include "transfer/transfer_register.h"

namespace tolvenar::test {

/// The sample folder with its post item set. Today is 2026.03.18.
class TransferTest : public ScreenTest {
protected:
    void SetUp() override
    {
        useSample();
        settings().setPostItem(u"工作岗位"_s);
    }

    static transfer::Posting posting(QStringView since, QStringView post, QStringView notes = {})
    {
        return {readDateText(since.toString()), post.toString(), notes.toString()};
    }

    /// Records the first posting as the initial post, and the others as transfers.
    void recordCareer(const store::EmployeeKey& key, const std::vector<transfer::Posting>& postings)
    {
        for (size_t index = 1; index < postings.size(); ++index)
            transfer::TransferRegister(store()).record(key, postings[index - 1], postings[index]);
    }

    /// 徐强 has been on his third post for 76 days, and 刘堃 on her second for exactly 365.
    void recordTwoCareers()
    {
        recordCareer(xu, {posting(u"2020.03.01", u"学徒"),
                          posting(u"2023.03.01", u"车工", u"学徒期满，\r\n考核合格。"),
                          posting(u"2026.01.01", u"班组长", u"竞聘上岗")});
        recordCareer(liu, {posting(u"2019.07.01", u"库管"), posting(u"2025.03.18", u"会计")});
    }

    QString postOf(const store::EmployeeKey& key)
    {
        const dbf::Table employees = onDisk(store::tables::qirnxszk);
        return employees.text(key.firstRowIn(employees).value(), employees.columnIndex(u"工作岗位"));
    }
    QString filed(QStringView column) { return valuesOf(onDisk(store::tables::qirnrsdl), column).join(u'|'); }

    const store::EmployeeKey xu{u"000001", u"徐强"};
    const store::EmployeeKey liu{u"000002", u"刘堃"};
};

} // namespace tolvenar::test
