/*
 * Plants bytes that are not GBK in a copy of the sample's table or memo file and expects both the
 * import and the restore to refuse it. The message must give the file, the employee, the item and
 * the first bad byte, and the installation must stay as it was.
 */
#include "core/gbk.h"
#include "exchange/branch_import.h"
#include "exchange/restore.h"
#include "support/locations.h"
#include "support/readers.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

namespace tables = store::tables;
using testing::AllOf;

class ForeignText : public StoreTest {};

TEST_F(ForeignText, ATextThatIsNotGbkIsRefusedByFileRecordAndItemBeforeAnythingIsWritten)
{
    useSample();
    const QString backup = outside(u"backup"_s);
    const QString employees = store().path(tables::qirnxszk.tableFile());
    const QList<QStringList> live = dbfread(employees);
    const FolderImage before = imageOf(root());
    const struct {
        const char* what;
        QString file;
        Bytes from;
        Bytes to;
        QString where;
    } cases[] = {
        {"a four-byte character of GB18030", u"QIRNXSZK.DBF"_s, gbk::encode(u"郑州市中牟县"),
         gbk::encode(u"郑州") + "\x81\x30\x89\x38" + gbk::encode(u"市") + "  ",
         u"员工编号为【000001】的记录中【籍贯】的内容从第11个字节起不是GBK字库中的字符"_s},
        {"a lone 0x80 in a memo", u"QIRNXSZK.FPT"_s, gbk::encode(u"在第24车间"),
         "\x80 " + gbk::encode(u"第24车间"),
         u"员工编号为【000002】的记录中【个人简历】的内容从第19个字节起"_s},
    };
    // The replacement is as long as the original, so the positions of rows and memos stay valid: 4
    // + 4 + 2 + 2 bytes for the 12 of the place name, and 2 + 8 for the 10 of the memo. In the
    // first case 10 good bytes precede the bad character, hence the 11th in the message.
    for (const auto& [what, file, from, to, where] : cases) {
        SCOPED_TRACE(what);
        FolderImage planted = imageOf(testFile(u"data/folder-current/DATAS"_s));
        Bytes& bytes = planted.at(file);
        bytes.replace(bytes.find(from), from.size(), to);
        layDown(planted, backup);
        for (const std::function<void()>& step : std::initializer_list<std::function<void()>>{
                 [&] { exchange::importEmployees(store(), backup, [](const auto&) { return true; }); },
                 [&] { exchange::restoreData(store(), backup); }}) {
            EXPECT_THAT(refusalOf(step), AllOf(HasText(backup + u'/' + file), HasText(where)));
            EXPECT_EQ(differences(imageOf(root()), before), QStringList());
            EXPECT_EQ(dbfread(employees), live);
        }
    }
}

} // namespace
} // namespace tolvenar::test
