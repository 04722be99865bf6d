/*
 * Turns readers into the text of one column and back, one line for each named reader: name,
 * separator, date. A date text that cannot be read is kept in unreadDate and written out again as
 * it was, so reading and saving a document does not lose it.
 */
#include "docreg/sign_off.h"

#include "core/dates.h"
#include "docreg/document.h"

#include <QRegularExpression>

namespace tolvenar::docreg {
namespace {

const QString separator = u"▲★"_s;
const QString noDate = u".  ."_s;

const QRegularExpression& lineBreak()
{
    static const QRegularExpression pattern(u"\r\n|\r|\n"_s);
    return pattern;
}

/// The text after a name, as written for a reader without a date: blanks and points alone.
bool isNoDate(QStringView text)
{
    // An empty text passes too, since all_of holds for an empty range; a name with nothing after
    // the separator simply has no date.
    return std::ranges::all_of(text, [](QChar c) { return c == u' ' || c == u'.'; });
}

} // namespace

QString Reader::dateShown() const
{
    return date.isValid() ? dateText(date) : unreadDate;
}

QString signOffText(const Readers& readers)
{
    QStringList lines;
    for (const Reader& reader : readers) {
        const QString name = trimmed(reader.name);
        // readersIn() splits at line breaks and cuts at the first separator, so either one inside
        // a name would come back as a different reader.
        if (name.contains(separator) || name.contains(lineBreak())) {
            throw FieldRefusal(column_names::signOff,
                               u"对不起，阅办人员【%1】的姓名中不能含有“%2”或换行！"_s.arg(name, separator));
        }
        // A reader without a name is left out, even if a date is set.
        if (!name.isEmpty())
            lines.append(name + separator +
                         (reader.date.isValid()          ? dateText(reader.date)
                          : !reader.unreadDate.isEmpty() ? reader.unreadDate
                                                         : noDate));
    }
    return lines.join(u'\n');
}

Readers readersIn(const QString& signOff)
{
    QStringList lines = signOff.split(lineBreak());
    // A closing line break leaves an empty last piece, which is no reader. A wholly empty text is
    // a single line, stays, and gives one blank reader.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();

    Readers readers;
    for (const QString& line : std::as_const(lines)) {
        const qsizetype at = line.indexOf(separator);
        if (at < 0) {
            // Keeps the line's place with a blank reader, so the readers after it do not move up.
            readers.emplace_back();
            continue;
        }
        const QString after = line.sliced(at + separator.size());
        const QDate date = readDateText(after);
        readers.push_back(
            {trimmed(line.left(at)), date, date.isValid() || isNoDate(after) ? QString() : after});
    }
    return readers;
}

} // namespace tolvenar::docreg
