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

} // namespace

QString signOffText(const Readers& readers)
{
    QStringList lines;
    for (const Reader& reader : readers) {
        const QString name = trimmed(reader.name);
        if (name.contains(separator) || name.contains(lineBreak())) {
            throw FieldRefusal(column_names::signOff,
                               u"对不起，阅办人员【%1】的姓名中不能含有“%2”或换行！"_s.arg(name, separator));
        }
        if (!name.isEmpty())
            lines.append(name + separator + (reader.date.isValid() ? dateText(reader.date) : noDate));
    }
    return lines.join(u'\n');
}

Readers readersIn(const QString& signOff)
{
    QStringList lines = signOff.split(lineBreak());
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();

    Readers readers;
    for (const QString& line : std::as_const(lines)) {
        if (const qsizetype at = line.indexOf(separator); at >= 0)
            readers.push_back({trimmed(line.left(at)), parseDate(line.sliced(at + separator.size()))});
        else
            readers.emplace_back();
    }
    return readers;
}

} // namespace tolvenar::docreg
