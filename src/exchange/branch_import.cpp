/*
 * Brings in employees and photos from a folder that another installation exported.
 * importEmployees() first checks that the folder is a full export, then matches source rows to the
 * rows here by number and name, and appends or overwrites them. importPhotos() adds the folder's
 * pictures to the photo folder. Both collect their changes in a transaction and commit at the end,
 * so an error before that leaves the store unchanged.
 */
#include "exchange/branch_import.h"

#include "core/errors.h"
#include "dbf/queries.h"
#include "exchange/outside_folders.h"
#include "store/table_files.h"
#include "store/transaction.h"

#include <QDir>
#include <QFileInfo>

#include <unordered_map>

namespace tolvenar::exchange {
namespace {

namespace tables = store::tables;
using store::EmployeeKey;

template <typename Value>
using ByKey = std::unordered_map<EmployeeKey, Value, EmployeeKey::Hash>;

QString employeeFileName()
{
    return QFileInfo(tables::qirnxszk.tableFile()).fileName();
}

/// An export holds the container, which alone knows the items' names: the table cuts them to ten bytes.
void requireExport(const QString& folder)
{
    // The names are looked up in upper case, so an export whose files differ in case is still
    // recognised.
    const std::map<QString, CommittedFile> files = Journal::committedFiles(folder);
    // The employee table is looked for first, so a folder with no data at all gets the short
    // refusal and only one that lacks the container gets the long explanation.
    if (!files.contains(employeeFileName().toUpper()))
        throw Refusal(u"该文件夹没有您要导入的数据资料！"_s, Title::Gentle, Icon::Information);
    const QString container = QFileInfo(tables::qirnbase.tableFile()).fileName();
    if (!files.contains(container.toUpper())) {
        throw Refusal(
            u"对不起，文件夹【%1】中的资料不是本系统导出的，不能导入！\n"
            "原因：其中虽有员工资料表，却没有记录项目名称的【%2】，无法知道各项资料属于哪个项目。\n"
            "请选择用【导出员工档案资料】导出的文件夹。"_s.arg(
                QDir::toNativeSeparators(folder), QDir::toNativeSeparators(resolvePath(folder, container))));
    }
}

/// Number and name of each source row, as they would be stored here.
dbf::Table keysOf(const dbf::Table& source, const dbf::Table& employees, const QString& folder)
{
    const dbf::Columns keyColumns{employees.column(store::NumberColumn), employees.column(store::NameColumn)};
    for (const dbf::Column& column : keyColumns) {
        if (!source.findColumn(column.name, dbf::Type::Text))
            throw DamagedFile(resolvePath(folder, employeeFileName()), u"缺少系统固定的项目"_s);
    }
    // Taking the columns from the table here gives the keys its widths. If a name is 10 bytes in
    // the source and its column here holds 8, the key has the shortened name, which is what an
    // earlier import would have stored. Keys from the raw source would miss that row and append
    // the employee again.
    return source.withColumns(keyColumns);
}

/// Adds to `summary` each value of the source's row that its narrower item at the employee's row `target`
/// did not take whole.
void noteCuts(ImportSummary& summary, const dbf::Table& source, int row, const dbf::Table& employees,
              int target, const std::vector<std::pair<int, int>>& narrower)
{
    for (const auto& [from, to] : narrower) {
        // Widths are counted in bytes, not characters, so a Chinese character counts as two.
        if (source.bytes(row, from).size() <= size_t(employees.column(to).width))
            continue;
        // The count goes on after the list is full: 12 cuts give a cutCount of 12 and ten entries.
        // The kept text is read from the employee's row, so the row must have been copied before
        // this is called.
        if (++summary.cutCount <= ImportSummary::cutListed)
            summary.firstCut.push_back(
                {EmployeeKey(employees, target), employees.column(to).name, employees.text(target, to)});
    }
}

} // namespace

ImportSummary importEmployees(store::Store& store, const QString& folder,
                              const std::function<bool(const EmployeeKey&)>& mayOverwrite,
                              const Progress& progress)
{
    // Comes before the table is read, so a wrong folder gets a refusal that explains it rather
    // than a reading error.
    requireExport(folder);
    const dbf::Table source = store::readTableOfCopy(folder, tables::qirnxszk);
    store::requireReadableValues(source, tables::qirnxszk, folder);

    store::Transaction transaction(store);
    dbf::Table& employees = transaction.edit(tables::qirnxszk);
    const dbf::Table keys = keysOf(source, employees, folder);
    const dbf::RowCopier copier(source, employees);

    // Holds every row of an employee, since number and name may occur more than once here, and an
    // overwrite then reaches all of them.
    ByKey<dbf::Rows> rowsHere;
    rowsHere.reserve(employees.rowCount() + source.rowCount());
    for (int row = 0; row < employees.rowCount(); ++row)
        rowsHere[EmployeeKey(employees, row)].push_back(row);
    // The first source row of each employee supplies the values, also for later rows with the same
    // key.
    ByKey<int> firstSourceRows;
    firstSourceRows.reserve(source.rowCount());

    ImportSummary summary;
    std::vector<std::pair<int, int>> narrower;
    for (int column = 0; column < source.columnCount(); ++column) {
        const dbf::Column& item = source.column(column);
        // Name and type must both agree: a date item does not go into a text item of the same
        // name, but is listed as left out.
        const std::optional<int> here = employees.findColumn(item.name, item.type);
        if (!here)
            summary.itemsLeftOut.append(item.name);
        else if (item.type == dbf::Type::Text && employees.column(*here).width < item.width)
            narrower.emplace_back(column, *here);
    }
    // Holds char because std::exchange() needs a real reference to the element, which a vector of
    // bool does not give.
    std::vector<char> cutNoted(source.rowCount(), false);
    for (int row = 0; row < source.rowCount(); ++row) {
        progress(row, source.rowCount());
        // Built from `keys` and not from `source`; the two have the same row numbers.
        const EmployeeKey key(keys, row);
        if (!key.isComplete())
            continue;
        // If rows 3 and 7 carry one new employee, row 3 appends it. Row 7 then finds it in
        // rowsHere, asks mayOverwrite() and, if allowed, copies row 3 again and counts an update.
        const int sourceRow = firstSourceRows.try_emplace(key, row).first->second;
        dbf::Rows& targets = rowsHere[key];
        if (targets.empty()) {
            // Recording the new row under its key is what lets a later source row find it instead
            // of appending a second one.
            targets.push_back(employees.appendRow());
            ++summary.added;
        } else if (mayOverwrite(key)) {
            ++summary.updated;
        } else {
            continue;
        }
        // All targets receive the same values, so looking at the first of them is enough to note
        // the cuts.
        for (const int target : targets)
            copier.copy(sourceRow, target);
        // A key that the source holds twice brings the same values again.
        if (!std::exchange(cutNoted[sourceRow], true))
            noteCuts(summary, source, sourceRow, employees, targets.front(), narrower);
    }
    transaction.commit();
    return summary;
}

void importPhotos(store::Store& store, const QString& folder,
                  const std::function<bool(const QString&)>& mayReplace, const Progress& progress)
{
    // The source folder must lie outside the store, so that the import does not read from the
    // folder it writes to.
    requireOutside(store, folder);
    requireReadableFolder(folder);
    requireNamesOfFiles(folder);
    // A photo that cannot be seen would be replaced without the question.
    requireReadableFolder(store.path(store::photoFolder));

    store::Transaction transaction(store);
    PathResolver resolver;
    for (const QString& name : filesIn(folder)) {
        const QString target = store::photoFolder + u'/' + nameForCopy(name);
        // The question is asked only for a photo that already exists here, and it gives the name
        // as it stands in the source folder. A refusal skips that one photo and the rest go on.
        if (!QFileInfo::exists(resolver.resolve(store.root(), target)) || mayReplace(name))
            transaction.copyFile(target, folder + u'/' + name);
    }
    // Progress is reported by the commit and not by the loop above.
    transaction.commit(progress);
}

} // namespace tolvenar::exchange
