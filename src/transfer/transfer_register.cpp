#include "transfer/transfer_register.h"

#include "core/errors.h"
#include "dbf/queries.h"
#include "store/settings.h"

namespace tolvenar::transfer {
namespace {

namespace tables = store::tables;
using store::EmployeeKey;

bool isNamed(const dbf::Table& table, int row)
{
    return !table.bytes(row, store::NameColumn).empty();
}

/// An item may share its name with one of these, and must not be copied over it.
QStringList postingColumnNames(const dbf::Table& transfers)
{
    QStringList names;
    for (int column = 0; column < transfers.columnCount(); ++column) {
        if (PostHistory::isPostingColumn(column))
            names.append(transfers.column(column).name);
    }
    return names;
}

} // namespace

dbf::Rows namedRows(const dbf::Table& table)
{
    return dbf::rowsWhere(table, [&](int row) { return isNamed(table, row); });
}

bool hasNamedRow(const dbf::Table& table)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (isNamed(table, row))
            return true;
    }
    return false;
}

dbf::Rows rowsOnPostFor(const dbf::Table& transfers, int days, QDate today)
{
    return dbf::rowsWhere(transfers, [&](int row) {
        return isNamed(transfers, row) && PostHistory(transfers, row).daysOnCurrentPost(today) >= days;
    });
}

QString described(const EmployeeKey& key)
{
    return u"姓名为【%1】、员工编号为【%2】的员工"_s.arg(key.name(), key.number());
}

TransferRegister::TransferRegister(store::Store& store)
    : store_(store), postItem_(store::Settings(store).postItem())
{
    // A post written into the number or the name would cut the employee off from the register.
    const std::optional<int> column = store.employees().findColumn(postItem_, dbf::Type::Text);
    if (!column || *column <= store::NameColumn)
        throw Refusal(u"对不起，您没有设定调岗用的项目！不能运行本模块！\n"
                      "请运行【个性化设置】模块，设定该调岗用的项目！"_s);
}

std::optional<Standing> TransferRegister::standing(const EmployeeKey& key) const
{
    const dbf::Table employees = store_.employees();
    const std::optional<int> employee = key.firstRowIn(employees);
    if (!employee)
        return std::nullopt;

    const dbf::Table transfers = table();
    const std::optional<int> row = key.firstRowIn(transfers);
    if (!row)
        return Standing{.current = {.post = employees.text(*employee, employees.columnIndex(postItem_))}};

    const PostHistory history(transfers, *row);
    const int transfer = history.nextTransfer().value_or(maximumTransfers);
    return Standing{true, transfer, history.posting(transfer - 1),
                    history.daysText(transfer - 1, store_.clock().today())};
}

QString TransferRegister::postOnFile(const dbf::Table& transfers, int row) const
{
    const std::optional<int> copy = postCopyColumn(transfers);
    return copy ? transfers.text(row, *copy) : PostHistory(transfers, row).latestPost();
}

std::optional<QStringList> TransferRegister::earlierPosts(const EmployeeKey& key) const
{
    const dbf::Table transfers = table();
    const std::optional<int> row = key.firstRowIn(transfers);
    if (!row)
        return std::nullopt;
    QStringList posts;
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer)
        posts.append(PostHistory(transfers, *row).posting(transfer).post);
    posts.removeAll(QString());
    return posts;
}

QStringList TransferRegister::postsInUse() const
{
    constexpr int mostOffered = 500;
    const dbf::Table employees = store_.employees();
    return dbf::distinctValues(employees, employees.columnIndex(postItem_), mostOffered);
}

void TransferRegister::checkRecordable(const EmployeeKey& key) const
{
    if (!key.firstRowIn(store_.employees()))
        throw Refusal(u"对不起，%1已经不在员工档案中，不能记录调岗！"_s.arg(described(key)));
    const dbf::Table transfers = table();
    if (const std::optional<int> row = key.firstRowIn(transfers);
        row && !PostHistory(transfers, *row).nextTransfer())
        throw Refusal(
            u"对不起，调岗资料系统只能记录5次！\n%1已经记满，本次调岗不能记录。"_s.arg(described(key)));
}

void TransferRegister::record(const EmployeeKey& key, const Posting& current, const Posting& next)
{
    checkRecordable(key);
    gbk::requireEncodable(recordedTexts(current, next));
    store::Transaction transaction(store_);
    dbf::Table& employees = transaction.edit(tables::qirnxszk);
    dbf::Table& transfers = transaction.edit(tables::qirnrsdl);

    const std::optional<int> registered = key.firstRowIn(transfers);
    const int row = registered ? *registered : key.appendTo(transfers);
    const int transfer = PostHistory(transfers, row).nextTransfer().value();
    if (transfer == 1)
        PostHistory::write(transfers, row, initialPosting, current);
    PostHistory::write(transfers, row, transfer, next);

    setPost(employees, key, next.post.isEmpty() ? current.post : next.post);
    dbf::RowCopier(employees, transfers, postingColumnNames(transfers))
        .copy(key.firstRowIn(employees).value(), row);
    transaction.commit();
}

gbk::PlacedTexts TransferRegister::recordedTexts(const Posting& current, const Posting& next) const
{
    gbk::PlacedTexts texts = storedTexts(current, u"现"_s + postItem_, u"在岗事项记录"_s);
    const gbk::PlacedTexts nextTexts = storedTexts(next, u"新"_s + postItem_, u"调岗事项记录"_s);
    texts.insert(texts.end(), nextTexts.begin(), nextTexts.end());
    return texts;
}

void TransferRegister::correct(const EmployeeKey& key, int transfer, const Posting& posting)
{
    gbk::requireEncodable(correctedTexts(posting));
    store::Transaction transaction(store_);
    dbf::Table& transfers = transaction.edit(tables::qirnrsdl);
    const dbf::Rows rows = key.rowsIn(transfers);
    if (rows.empty())
        throw Refusal(u"对不起，%1已经没有调岗资料，不能保存！"_s.arg(described(key)));
    for (const int row : rows)
        PostHistory::write(transfers, row, transfer, posting);

    const QString post = PostHistory(transfers, rows.front()).latestPost();
    setPost(transaction.edit(tables::qirnxszk), key, post);
    if (const std::optional<int> copy = postCopyColumn(transfers); copy && !post.isEmpty()) {
        for (const int row : rows)
            transfers.setText(row, *copy, post);
    }
    transaction.commit();
}

gbk::PlacedTexts TransferRegister::correctedTexts(const Posting& posting) const
{
    return storedTexts(posting, postItem_, u"在岗事项记录"_s);
}

void TransferRegister::remove(const EmployeeKey& key)
{
    store::Transaction transaction(store_);
    dbf::Table& transfers = transaction.edit(tables::qirnrsdl);
    transfers.removeRows(key.rowsIn(transfers));
    transaction.commit();
}

std::optional<int> TransferRegister::postCopyColumn(const dbf::Table& transfers) const
{
    const std::optional<int> column = transfers.findColumn(postItem_, dbf::Type::Text);
    return column && !PostHistory::isPostingColumn(*column) ? column : std::nullopt;
}

void TransferRegister::setPost(dbf::Table& employees, const EmployeeKey& key, const QString& post) const
{
    // A posting without a post says nothing about where the employee works.
    if (post.isEmpty())
        return;
    for (const int row : key.rowsIn(employees))
        employees.setText(row, employees.columnIndex(postItem_), post);
}

} // namespace tolvenar::transfer
