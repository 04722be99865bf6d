#pragma once

#include "core/text.h"

#include <QDate>

#include <vector>

namespace tolvenar::docreg {

/// One who reads an incoming document, and the day on which they signed for it.
struct Reader {
    QString name;
    QDate date;

    bool operator==(const Reader&) const = default;
};

using Readers = std::vector<Reader>;

/// The text of the column 阅办签字: a line "name▲★2014.10.08" for each reader who has a name.
/// Refuses a name that would not be read back as it was written.
QString signOffText(const Readers& readers);

/// A reader for each line; an empty text is one empty line.
Readers readersIn(const QString& signOff);

} // namespace tolvenar::docreg
