/*
 * Stores the remembered mail recipients in a one-column table, and builds the two things a mail
 * needs: a text of the selected employees and a mailto link. Every access to the list first checks
 * its columns. Reading lets a damaged list raise its error, while adding starts a new one in its
 * place.
 */
#include "browse/outputs/mail.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "dbf/queries.h"
#include "store/transaction.h"

#include <QDir>

namespace tolvenar::browse {
namespace {

dbf::Columns recipientColumns()
{
    return {dbf::Column::text(u"员工收件人", recipientWidth)};
}

dbf::Table recipients(store::Store& store)
{
    dbf::Table table = store.table(qirnyjfs);
    // After this check the callers can read column 0 as the recipient.
    if (!store::beginsWith(table, recipientColumns()))
        throw DamagedFile(store.path(qirnyjfs.tableFile()), u"表的结构不正确"_s);
    return table;
}

/// A list that is missing is begun anew, and so is a damaged one, which no screen could mend.
dbf::Table recipientsToAddTo(store::Store& store)
{
    try {
        return recipients(store);
    } catch (const DamagedFile&) {
        return dbf::Table(recipientColumns());
    }
}

} // namespace

std::optional<QString> lastRememberedRecipient(store::Store& store)
{
    // No table gives no value, a table without rows gives an empty string, and otherwise the last
    // row, the latest one added, is returned.
    if (!store.has(qirnyjfs))
        return {};
    const dbf::Table table = recipients(store);
    return table.rowCount() > 0 ? table.text(table.rowCount() - 1, 0) : QString();
}

void rememberRecipient(store::Store& store, const QString& recipient)
{
    dbf::Table table = recipientsToAddTo(store);
    // Looked up before the transaction begins, so a known recipient causes no write. The
    // comparison is case-sensitive.
    if (!dbf::rowsWhere(table, [&](int row) { return table.text(row, 0) == recipient; }).empty())
        return;
    table.setText(table.appendRow(), 0, recipient);
    store::Transaction transaction(store);
    transaction.put(qirnyjfs, table);
    transaction.commit();
}

Bytes allRecordsText(const Selection& selection, const Progress& progress)
{
    const dbf::Table& employees = selection.employees;
    // Captions are encoded once and indexed like the columns, so the two must stay in step.
    std::vector<Bytes> labels;
    for (const dbf::Column& column : employees.columns())
        labels.push_back(gbk::encode(column.name + u"："_s));

    Bytes text;
    // An employee with two filled columns gives two lines of caption and value, then two empty
    // lines that set off the next employee.
    for (qint64 done = 0; const int row : selection.rows) {
        for (int column = 0; column < employees.columnCount(); ++column) {
            // Stored bytes go out as they are, even those that form no character.
            const Bytes value = store::kindOf(employees.column(column)) == store::ItemKind::Date
                                    ? employees.text(row, column).toStdString()
                                    : Bytes(trimmed(employees.bytes(row, column)));
            if (!value.empty())
                text.append(labels[column]).append(value).append("\r\n");
        }
        text += "\r\n\r\n";
        progress(++done, std::ssize(selection.rows));
    }
    return text;
}

// The values are escaped one by one before they are joined: a subject "a&b" goes in as "a%26b" and
// stays one value.
QUrl mailLink(const QString& recipient, const QString& subject, const QString& textPath)
{
    const QString note = u"（说明：详细内容已经在【剪贴板】中，可以用【粘贴】命令取得；"
                         "也可以以附件形式发送，文件在本系统安装目录下，文件名为：%1）"_s.arg(
                             QDir::toNativeSeparators(textPath));
    // Unescaped, a value could add recipients or attachments.
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(recipient, "@") + "?subject=" +
                             QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(note));
}

} // namespace tolvenar::browse
