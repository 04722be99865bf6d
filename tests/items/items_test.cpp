/*
 * Checks the operations on employee items (adding, renaming, deleting, reordering, sorting and
 * formatting) against the files they leave behind. The fixture puts one employee into the four
 * tables that carry the items, since a change of items has to reach them together while the
 * columns a table has of its own stay untouched. Tests run an operation on the store and then read
 * the tables back from disk, and refused operations must leave the folder as it was. The
 * parameterised suite at the end runs the same operations under faults.
 */
#include "dbf/queries.h"
#include "items/item_changes.h"
#include "items/item_name.h"
#include "items/tidy.h"
#include "support/fault_sweep.h"
#include "support/readers.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QSignalSpy>

namespace tolvenar::test {
namespace {

using namespace store;
using enum ItemKind;

// Empty texts still add their separator, so two empty values between 9 and 0 show as three blanks
// in a row.
QString joined(const QStringList& texts)
{
    return texts.join(u' ');
}

// The limit is 60 bytes in GBK, which is 30 Chinese characters or 60 Latin letters; 30 characters
// and one letter make 61 and are refused. Full-width brackets pass where ASCII ones do not, and
// the ideographic space is refused like the plain one. refusalOf gives an empty string when
// nothing is refused.
TEST(ItemName, FollowsTheRule)
{
    for (const QString& name :
         {u"工龄"_s, u"a_1"_s, u"身高（厘米）"_s, u"堃"_s, QString(30, u'长'), QString(60, u'x')})
        EXPECT_EQ(refusalOf([&] { items::checkItemName(name); }), QString()) << name;
    // The name "%1" also checks the message itself: it must appear there as typed and not be taken
    // for a place to fill in.
    for (const QString& name : {u""_s, u"工 龄"_s, u"工　龄"_s, u"1号"_s, u"_a"_s, u"a-b"_s, u"身高(厘米)"_s,
                                u"a\tb"_s, u"%1"_s, QString(30, u'长') + u'x'})
        EXPECT_THAT(refusalOf([&] { items::checkItemName(name); }), HasText(u'【' + name + u'】'));
    // For these characters the message names the one at fault instead of the whole name.
    for (const auto& [name, shown] : {std::pair{u"姓䶮"_s, u"【䶮】"_s}, {u"价€"_s, u"【€】(U+20AC)"_s}})
        EXPECT_THAT(refusalOf([&] { items::checkItemName(name); }), HasText(shown));
}

/// Three items of the three kinds, and one employee who is in every table that carries them.
class Items : public StoreTest {
protected:
    inline static const std::array carriers{tables::qirnxszk, tables::qirn_llzk, tables::qirnrsdl,
                                            tables::qirnsqcd};

    void SetUp() override
    {
        useNewFolder();
        addItems({itemColumn(u"简历", Memo), itemColumn(u"职务", Text), itemColumn(u"入职", Date)});
        addEmployee(
            u"1", u"甲",
            {{u"员工类别", u"在职"}, {u"简历", u"一\r\n二"}, {u"职务", u"科长"}, {u"入职", u"2001.02.03"}});

        // The employee is read before the transaction opens and then copied into the three other
        // tables. The archive and the transfer register also get a value in a column of their own,
        // which later tests use to tell such a column from an item of the same name.
        const dbf::Table employees = store().employees();
        Transaction transaction(store());
        for (const TableId& id : {tables::qirn_llzk, tables::qirnrsdl, tables::qirnsqcd}) {
            dbf::Table& table = transaction.edit(id);
            dbf::RowCopier(employees, table).copy(0, table.appendRow());
        }
        transaction.edit(tables::qirnsqcd).setDate(0, deletionDateColumn, clock.today());
        dbf::Table& transfers = transaction.edit(tables::qirnrsdl);
        transfers.setText(0, transfers.columnIndex(u"首次所在岗位"), u"车工");
        // The regions are of no concern here, and the sweeps copy the folder hundreds of times.
        transaction.drop(tables::sfzhmgsd);
        transaction.commit();
    }

    /// The columns after the table's own ones, as the next run reads them, with the first row's values.
    QString itemsIn(const TableId& id)
    {
        const dbf::Table table = onDisk(id);
        // Where the items begin depends on the table: the register and the archive start with
        // their own columns, the others with the fixed ones. A table without rows still lists its
        // items, with nothing after "=".
        const size_t own = id.path == tables::qirnrsdl.path   ? registerOwnColumns().size()
                           : id.path == tables::qirnsqcd.path ? archiveOwnColumns().size()
                                                              : fixedColumns().size();
        QStringList texts;
        for (auto column = int(own); column < table.columnCount(); ++column)
            texts.append(table.column(column).name + u'=' +
                         (table.rowCount() ? table.text(0, column) : QString()));
        return joined(texts);
    }

    // Compares the whole folder before and after the step. If the step is not refused the returned
    // text is empty, so the HasText check at the caller fails as well.
    QString refusalLeavingNoTrace(const std::function<void()>& step)
    {
        const FolderImage before = imageOf(root());
        const QString refusal = refusalOf(step);
        EXPECT_EQ(differences(before, imageOf(root())), QStringList()) << refusal;
        return refusal;
    }

    // The working copy must have the same columns in the same order as the employee table; its
    // rows are not compared.
    void expectWorkingCopyInStep()
    {
        EXPECT_TRUE(onDisk(tables::qirn_llzk).columns() == onDisk(tables::qirnxszk).columns());
    }

    // What itemsIn gives for a table that no test step has changed yet.
    const QString original = u"简历=一\r\n二 职务=科长 入职=2001.02.03"_s;
};

// New items are taken by position, and equal positions keep the order of the list. That gives 奖惩
// (0), 姓名 and 职务 (1), Qq and 工种 (2), qq (3). 姓名 and 职务 exist already, and qq comes after Qq, which
// is the same name once stored in capitals. So QQ is a date item, and the text item of that name
// is passed over.
TEST_F(Items, AreAddedByPositionAndTakenNamesArePassedOver)
{
    items::addItems(store(), {{u"qq"_s, Text, 3},
                              {u"姓名"_s, Memo, 1},
                              {u"Qq"_s, Date, 2},
                              {u"奖惩"_s, Memo, 0},
                              {u"职务"_s, Date, 1},
                              {u"工种"_s, Text, 2}});

    for (const TableId& id : {tables::qirnxszk, tables::qirnrsdl, tables::qirnsqcd})
        EXPECT_EQ(itemsIn(id), original + u" 奖惩= QQ= 工种="_s) << id.path;
    EXPECT_TRUE(onDisk(tables::qirnxszk).findColumn(u"QQ", dbf::Type::Date));
    expectWorkingCopyInStep();
    // The working copy had one row from the fixture. Adding items leaves it with the new columns
    // and no rows.
    EXPECT_EQ(onDisk(tables::qirn_llzk).rowCount(), 0);
    EXPECT_EQ(dbfread(store().path(tables::qirnxszk.tableFile()))[1].join(u'|'),
              u"1|甲|||在职|一\r\n二|科长|2001-02-03|||"_s);
}

// The archive is first cut down to its own columns. Adding an empty list then restores the item
// columns it lacks, without their old values, and sends no layoutChanged because the employee
// table keeps its columns.
TEST_F(Items, AddingNothingCompletesTheArchiveAndDisturbsNoScreen)
{
    Transaction transaction(store());
    transaction.put(tables::qirnsqcd, store().table(tables::qirnsqcd).withColumns(archiveOwnColumns()));
    transaction.commit();

    const QSignalSpy changes(&store(), &Store::layoutChanged);
    items::addItems(store(), {});
    EXPECT_EQ(itemsIn(tables::qirnsqcd), u"简历= 职务= 入职="_s);
    EXPECT_EQ(changes.count(), 0);
}

// The three names share their first five characters, which take 10 bytes in GBK, as many as a DBF
// field name can hold. Deleting and reordering must therefore tell them apart by the full name, or
// the values would change places.
TEST_F(Items, LongNamesWithOneBeginningStayApart)
{
    items::addItems(store(), {{u"家庭成员及主要社会关系"_s}, {u"家庭成员及住址"_s}, {u"家庭成员及电话"_s}});
    addEmployee(u"2", u"乙", {{u"家庭成员及住址", u"新村"}, {u"家庭成员及电话", u"123"}});
    items::deleteItem(store(), u"家庭成员及主要社会关系"_s);
    items::reorderItems(store(), {u"家庭成员及电话"_s, u"家庭成员及住址"_s});

    EXPECT_EQ(valuesOf(onDisk(tables::qirnxszk), u"家庭成员及住址").last(), u"新村"_s);
    // Columns 5 and 6 are the first two items, now in the order asked for.
    EXPECT_EQ(dbfread(store().path(tables::qirnxszk.tableFile()))[2].mid(5, 2),
              (QStringList{u"123"_s, u"新村"_s}));
}

// The register has the most columns and so decides how many items fit. An item named like one of
// its own columns takes no extra room there, so the first new item is free. The loop stops at a
// room of 1 and leaves space for exactly one more column.
TEST_F(Items, TheWidestTableSetsTheLimit)
{
    std::vector<items::NewItem> many{{u"首次所在岗位"_s}};
    for (int room = dbf::maximumColumns - store().table(tables::qirnrsdl).columnCount(); room > 1; --room)
        many.push_back({u"项目%1"_s.arg(room)});
    items::addItems(store(), many);

    // Two items for one free column are refused together: the one that would fit is not added
    // either, and it still finds its place afterwards.
    EXPECT_THAT(refusalLeavingNoTrace([&] {
                    items::addItems(store(), {{u"最后"_s}, {u"多余"_s}});
                }),
                HasText(u"【多余】"_s));
    items::addItems(store(), {{u"最后"_s}});
    EXPECT_EQ(onDisk(tables::qirnrsdl).columnCount(), dbf::maximumColumns);
    // The register keeps its own column when the item of that name is renamed, so the item would
    // need a further column, and there is none left.
    EXPECT_THAT(refusalLeavingNoTrace([&] { items::renameItem(store(), u"首次所在岗位"_s, u"原岗位"_s); }),
                HasText(u"【原岗位】"_s));
}

// A new name is stored in capitals, so the item has to be deleted later as CV.
TEST_F(Items, RenamingAndDeletingReachEveryTable)
{
    items::renameItem(store(), u"简历"_s, u"cv"_s);
    items::deleteItem(store(), u"职务"_s);
    for (const TableId& id : carriers)
        EXPECT_EQ(itemsIn(id), u"CV=一\r\n二 入职=2001.02.03"_s) << id.path;

    // A working copy that cannot be read stands in nobody's way.
    writeFile(store().path(tables::qirn_llzk.tableFile()), "damaged");
    // Deleting does not need the old content of the working copy; it is written anew with the
    // columns of the employee table.
    items::deleteItem(store(), u"CV"_s);
    EXPECT_EQ(itemsIn(tables::qirnxszk), u"入职=2001.02.03"_s);
    expectWorkingCopyInStep();
}

// A name counts as taken if it is an item in any case of letters, a fixed column, or a column that
// only the archive or the register has. Renaming to the same name is refused too. The last two
// rows fail on the old name: one is a fixed column, the other does not exist.
TEST_F(Items, BadRenamesAndDeletesChangeNothing)
{
    items::addItems(store(), {{u"QQ"_s}});
    const std::tuple<QString, QString, QString> cases[] = {
        {u"职务"_s, u""_s, u"不能为空"_s},
        {u"职务"_s, u"职 务"_s, u"不能有空格"_s},
        {u"职务"_s, u"职务"_s, u"已经存在"_s},
        {u"职务"_s, u"qq"_s, u"已经存在"_s},
        {u"职务"_s, u"姓名"_s, u"已经存在"_s},
        {u"职务"_s, u"删除时间"_s, u"已经存在"_s},
        {u"职务"_s, u"第六次所在岗位"_s, u"已经存在"_s},
        {u"民族"_s, u"族别"_s, u"【民族】"_s},
        {u"无此项"_s, u"新名"_s, u"【无此项】"_s},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(refusalLeavingNoTrace([&] { items::renameItem(store(), get<0>(row), get<1>(row)); }),
                    HasText(get<2>(row)));
    }
    EXPECT_THAT(refusalLeavingNoTrace([&] { items::deleteItem(store(), u"姓名"_s); }),
                HasText(u"【姓名】"_s));
}

// An item may have the name of a column that the archive or the register has of its own. Deleting
// or renaming the item must leave that column and its value in place. After a rename both tables
// hold the item in a column of its own, with the item's kind: 注销 is text although 删除时间 in the
// archive is a date.
TEST_F(Items, OwnColumnsOutliveItemsOfTheirName)
{
    const auto expectOwnValues = [&] {
        EXPECT_EQ(valuesOf(onDisk(tables::qirnsqcd), u"删除时间"), QStringList{u"2026.03.18"_s});
        EXPECT_EQ(valuesOf(onDisk(tables::qirnrsdl), u"首次所在岗位"), QStringList{u"车工"_s});
    };
    const std::vector<items::NewItem> namesakes{{u"删除时间"_s, Text}, {u"首次所在岗位"_s, Memo}};

    items::addItems(store(), namesakes);
    items::deleteItem(store(), u"删除时间"_s);
    items::deleteItem(store(), u"首次所在岗位"_s);
    expectOwnValues();
    EXPECT_EQ(itemsIn(tables::qirnsqcd) + itemsIn(tables::qirnrsdl), original + original);

    items::addItems(store(), namesakes);
    items::renameItem(store(), u"删除时间"_s, u"注销"_s);
    items::renameItem(store(), u"首次所在岗位"_s, u"原岗位"_s);
    expectOwnValues();
    for (const TableId& id : carriers) {
        EXPECT_TRUE(onDisk(id).findColumn(u"注销", dbf::Type::Text)) << id.path;
        EXPECT_TRUE(onDisk(id).findColumn(u"原岗位", dbf::Type::Memo)) << id.path;
    }
}

// A name in the order that no longer exists is skipped, and an item missing from the order is kept
// behind those listed. Memo items go last, so 简历 ends up behind 入职 and 职务 although it is listed
// first. The register and the archive keep their order, and the further table that held a copy of
// the employees is left with the fixed columns alone.
TEST_F(Items, ReorderingKeepsEveryValueEvenWithAStaleOrder)
{
    Transaction transaction(store());
    transaction.put(tables::yg_dgdyzk, store().employees());
    transaction.commit();

    items::reorderItems(store(), {u"简历"_s, u"已删除"_s, u"入职"_s});
    EXPECT_EQ(itemsIn(tables::qirnxszk), u"入职=2001.02.03 职务=科长 简历=一\r\n二"_s);
    EXPECT_EQ(valuesOf(onDisk(tables::qirnxszk), u"员工类别"), QStringList{u"在职"_s});
    expectWorkingCopyInStep();
    EXPECT_EQ(itemsIn(tables::qirnrsdl) + itemsIn(tables::qirnsqcd), original + original);
    EXPECT_TRUE(onDisk(tables::yg_dgdyzk).columns() == fixedColumns());
}

// Records lacking a number or a name follow the complete ones in their old order, whatever the
// direction. The fully empty record is dropped, but the one with nothing except a memo stays, so
// six of seven remain. Numbers compare as text, which puts 10 before 9. An empty date sorts as the
// smallest, so employee 10 comes first ascending and last among the complete records descending.
TEST_F(Items, SortingKeepsIncompleteRecordsAfterTheOthers)
{
    addEmployee(u"", u"无号");
    addEmployee(u"9", u"啊", {{u"入职", u"1999.12.31"}, {u"简历", u"九"}});
    addEmployee(u"", u"");
    addEmployee(u"", u"", {{u"简历", u"只有简历"}});
    addEmployee(u"10", u"乙");
    addEmployee(u"0", u"");

    const std::tuple<QString, Qt::SortOrder, QString> cases[] = {
        {u"员工编号"_s, Qt::AscendingOrder, u"1 10 9   0"_s},
        {u"姓名"_s, Qt::AscendingOrder, u"9 1 10   0"_s},
        {u"入职"_s, Qt::AscendingOrder, u"10 9 1   0"_s},
        {u"入职"_s, Qt::DescendingOrder, u"1 9 10   0"_s},
    };
    for (const auto& [item, order, numbers] : cases) {
        items::sortRecords(store(), item, order);
        EXPECT_EQ(joined(valuesOf(onDisk(tables::qirnxszk), u"员工编号")), numbers) << item;
    }
    // The memo values must have moved with their records; the order here is that of the last case,
    // the descending one.
    EXPECT_EQ(valuesOf(onDisk(tables::qirnxszk), u"简历").join(u'|'), u"一\r\n二|九|||只有简历|"_s);
    EXPECT_THAT(refusalLeavingNoTrace([&] { items::sortRecords(store(), u"已删除"_s, Qt::AscendingOrder); }),
                HasText(u"【已删除】"_s));
}

// Formatting removes the items, the records, the photos and the backup files, but keeps the unit
// name, the photo folder and the unrelated table in the root.
TEST_F(Items, FormattingLeavesANewInstallationWithItsSettings)
{
    settings().setUnit({u"示例厂"_s});
    settings().setPostItem(u"职务"_s);
    settings().setMaximised(true);
    for (const QString& file : {u"ZHAOPIAN/甲_1.jpg"_s, u"ZHAOPIAN/Thumbs.db"_s, u"datas/OLD.BAK"_s,
                                u"datas/old.tbk"_s, u"qirnyjfs.dbf"_s})
        writeFile(root() + u'/' + file, "x");
    const FolderImage before = imageOf(root());

    items::formatDatabase(store());
    for (const TableId& id : carriers) {
        EXPECT_EQ(itemsIn(id), QString()) << id.path;
        EXPECT_EQ(dbfread(store().path(id.tableFile())).size(), 1) << id.path;
    }
    EXPECT_TRUE(beginsWith(onDisk(tables::qirnrsdl), registerOwnColumns()));
    EXPECT_TRUE(beginsWith(onDisk(tables::qirnsqcd), archiveOwnColumns()));
    EXPECT_EQ(settings().unit().name, u"示例厂"_s);
    EXPECT_FALSE(settings().sfylg_jlbl1() || settings().maximised());

    QStringList gone;
    // Memo files are passed over in this list, as they may go together with the memo columns they
    // belong to.
    for (const auto& [file, content] : before) {
        if (!QFileInfo::exists(root() + u'/' + file) && !file.endsWith(u".fpt"))
            gone.append(file);
    }
    EXPECT_EQ(joined(gone), u"ZHAOPIAN/Thumbs.db ZHAOPIAN/甲_1.jpg datas/OLD.BAK datas/old.tbk"_s);
    EXPECT_TRUE(QDir(root()).exists(u"ZHAOPIAN"_s));

    // The columns stay as they are this time, yet no open screen may go on with its records.
    const QSignalSpy changes(&store(), &Store::layoutChanged);
    items::formatDatabase(store());
    EXPECT_EQ(changes.count(), 1);
}

// The operation is a plain function pointer, so the lambdas in the table below cannot capture
// anything and get the store as their argument.
struct Step {
    const char* name;
    void (*run)(Store&);
};

class ItemSteps : public Items, public testing::WithParamInterface<Step> {};

// The second employee stands behind number 1 with number 0, so sorting has something to move. The
// photo gives formatting a file to delete, and the post item is the very one that the rename step
// renames.
TEST_P(ItemSteps, AreAllOrNothing)
{
    addEmployee(u"0", u"乙", {{u"简历", u"三"}});
    settings().setPostItem(u"职务"_s);
    writeFile(root() + u"/zhaopian/甲_1.jpg"_s, "photo");
    sweepFaults(root(), GetParam().run);
}

const Step steps[] = {
    {"Add",
     [](Store& store) {
         items::addItems(store, {{u"工种"_s, Text}, {u"奖惩"_s, Memo}});
     }},
    {"Rename", [](Store& store) { items::renameItem(store, u"职务"_s, u"行政职务"_s); }},
    {"Delete", [](Store& store) { items::deleteItem(store, u"简历"_s); }},
    {"Reorder",
     [](Store& store) {
         items::reorderItems(store, {u"入职"_s, u"职务"_s, u"简历"_s});
     }},
    {"Sort", [](Store& store) { items::sortRecords(store, u"员工编号"_s, Qt::AscendingOrder); }},
    {"Format", [](Store& store) { items::formatDatabase(store); }},
};

// GoogleTest finds this function through the namespace of Step and prints the name; without it a
// failure would show the bytes of the struct.
void PrintTo(const Step& step, std::ostream* out)
{
    *out << step.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, ItemSteps, testing::ValuesIn(steps));

} // namespace
} // namespace tolvenar::test
