/*
 * Gives each store test a temporary program folder, filled as a new installation or from sample
 * data, and reads back what was stored. The member store is opened once and kept for the whole
 * test, while onDisk() and refusedStart() open stores of their own on the same folder, so what
 * they see comes from the files and not from the test's store.
 */
#include "support/store_fixture.h"

#include "core/dates.h"
#include "store/installation.h"
#include "support/locations.h"

namespace tolvenar::test {

namespace tables = store::tables;

QStringList valuesOf(const dbf::Table& table, QStringView column)
{
    QStringList values;
    for (int row = 0; row < table.rowCount(); ++row)
        values.append(table.text(row, table.columnIndex(column)));
    return values;
}

QStringList columnNames(const dbf::Table& table)
{
    QStringList names;
    for (const dbf::Column& column : table.columns())
        names.append(column.name);
    return names;
}

void StoreTest::useNewFolder()
{
    store::prepareDataFolder(store());
}

void StoreTest::useSample()
{
    copySample(u"folder-current"_s);
    // The sample must be in place before store() is first called here, as that call opens the
    // store on the folder.
    store::prepareDataFolder(store());
}

void StoreTest::copySample(const QString& name)
{
    layDown(imageOf(testFile(u"data/"_s + name)), root());
}

void StoreTest::addItems(const dbf::Columns& items)
{
    // One transaction spans the four tables, so the new items reach them with a single commit.
    store::Transaction transaction(store());
    for (const store::TableId& id :
         {tables::qirnxszk, tables::qirn_llzk, tables::qirnrsdl, tables::qirnsqcd}) {
        dbf::Table& table = transaction.edit(id);
        table = table.withColumns(store::withMissing(table.columns(), items));
    }
    transaction.commit();
}

void StoreTest::addEmployee(QStringView number, QStringView name,
                            const std::vector<std::pair<QStringView, QStringView>>& values)
{
    store::Transaction transaction(store());
    dbf::Table& employees = transaction.edit(tables::qirnxszk);
    const int row = store::EmployeeKey(number, name).appendTo(employees);
    for (const auto& [item, value] : values) {
        // The column's type decides how the value is read: "1980.05.12" is parsed for a date
        // column and stored as plain text in any other.
        if (const int column = employees.columnIndex(item); employees.column(column).type == dbf::Type::Date)
            employees.setDate(row, column, readDateText(value.toString()));
        else
            employees.setText(row, column, value);
    }
    transaction.commit();
}

QString StoreTest::refusedStart()
{
    const FolderImage before = imageOf(root());
    // A fresh store stands for the next start, and the images taken before and after prove that
    // the refusal changed no file.
    store::Store starting(root(), files, clock);
    const QString refusal = refusalOf([&] { store::prepareDataFolder(starting); });
    EXPECT_EQ(differences(imageOf(root()), before), QStringList());
    return refusal;
}

QString StoreTest::outside(const QString& name) const
{
    QDir().mkpath(temporary_.filePath(name));
    return temporary_.filePath(name);
}

store::Store& StoreTest::store()
{
    if (!store_) {
        QDir().mkpath(root());
        store_.emplace(root(), files, clock);
    }
    return *store_;
}

dbf::Table StoreTest::onDisk(const store::TableId& id)
{
    return store::Store(root(), files, clock).table(id);
}

} // namespace tolvenar::test
