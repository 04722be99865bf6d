#pragma once

#include "core/text.h"

#include <QDate>

#include <vector>

namespace tolvenar::docreg {

/// One who reads an incoming document, and the day on which they signed for it.
struct Reader {
    QString name;
    QDate date;
    /// What a stored line holds after its name where that is no date, kept as it stands.
    QString unreadDate;

    /// The date as the grid and the slips show it.
    QString dateShown() const;

    bool operator==(const Reader&) const = default;
};

using Readers = std::vector<Reader>;

/// The text of the column 阅办签字: a line "name▲★2014.10.08" for each reader who has a name.
/// Refuses a name that would not be read back as it was written.
QString signOffText(const Readers& readers);

/// A reader for each line; an empty text is one empty line. A date that the line does not hold whole, as
/// 2014.10.08, is no date, and stays in `unreadDate` to be shown.
Readers readersIn(const QString& signOff);

} // namespace tolvenar::docreg
