/*
 * Checks the rules behind the record screens without opening any. Numbering, search and duplicates
 * run on tables written as short texts. The fault tests pass each operation to sweepFaults(), and
 * it must work on the store handed to the lambda, not on the fixture's store().
 */
#include "dbf/queries.h"
#include "records/archive.h"
#include "records/choice_lists.h"
#include "records/duplicates.h"
#include "records/employee_record.h"
#include "records/employee_search.h"
#include "records/item_sheet.h"
#include "records/photo_files.h"
#include "records_fixture.h"
#include "support/fault_sweep.h"

namespace tolvenar::test {
namespace {

using namespace records;
using store::EmployeeKey;

/// From "number/name" pairs.
dbf::Table tableOf(const QString& keys)
{
    dbf::Table table(store::fixedColumns());
    // An empty text gives no record, "/" one with empty number and name, and "5" one without a
    // name.
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts))
        EmployeeKey(key.section(u'/', 0, 0), key.section(u'/', 1)).appendTo(table);
    return table;
}

TEST(NextNumber, FollowsTheGreatestNumberInTextOrder)
{
    // "99" sorts after "000150", so 99 + 1 gives 000100. A0007 sorts last but starts with no
    // digit, so counting begins at 000001. 12B counts as 12. Past 999999 the number grows a digit,
    // and ten nines yield none.
    const std::pair<QString, QString> cases[] = {
        {{}, u"000001"_s},           {u"/甲"_s, u"000001"_s},      {u"000150 99"_s, u"000100"_s},
        {u"5 A0007"_s, u"000001"_s}, {u"12B"_s, u"000013"_s},      {u"1.5"_s, u"000002"_s},
        {u"999999"_s, u"1000000"_s}, {u"9999999999"_s, QString()},
    };
    for (const auto& [numbers, next] : cases)
        EXPECT_EQ(nextNumber(tableOf(numbers)), next) << numbers;
}

TEST(EmployeeSearch, OnlyAShortNameGivenAloneMatchesByItsStart)
{
    const dbf::Table table = tableOf(u"1/欧阳 2/欧阳明 2/欧阳明月 3/Marti 4/Martin 5/Martina /"_s);
    // In GBK 欧阳 takes 4 bytes and Marti 5, and both match by start; 欧阳明 and Martin take 6 and must
    // match whole. With a number given, even 欧阳 must match whole. The empty search finds nothing,
    // not even the empty record in row 6.
    const std::pair<QString, dbf::Rows> cases[] = {
        {u"/欧阳"_s, {0, 1, 2}}, {u"/欧阳明"_s, {1}},  {u"/Marti"_s, {3, 4, 5}},
        {u"/Martin"_s, {4}},     {u"/marti"_s, {}},    {u"2/"_s, {1, 2}},
        {u"2/欧阳"_s, {}},       {u"2/欧阳明"_s, {1}}, {u"/"_s, {}},
    };
    for (const auto& [typed, rows] : cases)
        EXPECT_EQ(search(table, typed.section(u'/', 0, 0), typed.section(u'/', 1)), rows) << typed;
    // Nobody can match a character that no table holds, and the clerk is told so.
    for (const auto& [number, name, where] : {std::tuple(u""_s, u"欧䶮"_s, u"【员工姓名】"_s),
                                              std::tuple(u"1䶮"_s, u"欧阳"_s, u"【员工编号】"_s)}) {
        EXPECT_THAT(
            refusalOf([&] { search(table, number, name); }),
            HasText(where +
                    u"中的字符【䶮】(U+4DAE)不在本系统使用的GBK字库中，本系统的资料中不会有这个字符"_s));
    }
}

TEST(DuplicateRows, AreAllOfAGroupButItsLast)
{
    // 1/甲 stands in rows 0, 2 and 6, and the last stays. 12/3甲 and 1/23甲 would be equal if number
    // and name were simply joined; a and A differ.
    EXPECT_EQ(duplicateRows(tableOf(u"1/甲 12/3甲 1/甲 1/23甲 2/a 2/A 1/甲"_s)), (dbf::Rows{0, 2}));
}

class RecordFaults : public RecordsTest {
protected:
    void SetUp() override
    {
        useNewFolder();
        addItems({dbf::Column::text(u"职务", 60), dbf::Column::memo(u"简历")});
        addEmployee(u"1", u"甲", {{u"职务", u"科员"}, {u"简历", u"一\r\n二"}});
        addEmployee(u"2", u"乙", {{u"简历", u"三"}});
        // Two photos for one employee, so operations on them have more than one file to handle.
        writePicture(photoPath(u"甲_1.jpg"), "JPG");
        writePicture(photoPath(u"甲_1.bmp"), "BMP");
    }

    const EmployeeKey first{u"1", u"甲"};
};

TEST_F(RecordFaults, ASaveIsAllOrNothing)
{
    const EmployeeRecord record{u"3"_s, u"丙"_s, {{u"职务"_s, u"主任"_s}, {u"简历"_s, u"四"_s}}};
    sweepFaults(root(), [&](store::Store& store) { addOrOverwrite(store, record); });
    // The record has another number and name than `first`, so this save changes the key as well.
    sweepFaults(root(), [&](store::Store& store) { modifyEmployee(store, first, record); });
    sweepFaults(root(), [](store::Store& store) {
        // Covers both employees, so that one save has two memos to write.
        ItemSheet sheet(store.employees(), {0, 1}, store.employees().columnIndex(u"简历"));
        sheet.enterEverywhere(u"五"_s);
        sheet.save(store);
    });
}

TEST_F(RecordFaults, DeleteAndRestoreAreAllOrNothing)
{
    sweepFaults(root(), [](store::Store& store) { deleteEmployees(store, {0}); });
    // Done for good this time, since restore() needs a deleted employee to bring back.
    deleteEmployees(store(), {0});
    sweepFaults(root(), [&](store::Store& store) { restore(store, first); });
}

TEST_F(RecordFaults, TheOldPhotoGoesOnlyWhenTheNewOneIsThere)
{
    // Its extension differs from both old photos, so it does not simply overwrite one of them.
    const QString source = writePicture(outside() + u"/new.jpeg"_s, "JPG", Qt::red);
    sweepFaults(root(), [&](store::Store& store) { collectPhoto(store, first, source); });
}

} // namespace
} // namespace tolvenar::test
