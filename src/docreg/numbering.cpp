#include "docreg/numbering.h"

#include "core/errors.h"
#include "docreg/tables.h"
#include "docreg/year_archive.h"

#include <algorithm>
#include <charconv>

namespace tolvenar::docreg {
namespace {

constexpr Kind kind = Kind::Incoming;

/// Archiving lets a live document replace an archived one of the same number, and a search or a bringing back
/// shows only one document of a number, so no number that an archive holds is given out again.
std::vector<dbf::Table> tablesWithNumbers(store::Store& store)
{
    std::vector tables{readRegister(store, kind)};
    for (const int year : archivedYears(store)) {
        try {
            if (std::optional<dbf::Table> archive = readArchive(store, year, kind))
                tables.push_back(*std::move(archive));
        } catch (const DamagedFile&) {
            // It is never archived into, and must not hold up today's mail.
        }
    }
    return tables;
}

quint64 serialOf(BytesView afterYear)
{
    quint64 serial = 0;
    std::from_chars(afterYear.data(), afterYear.data() + afterYear.size(), serial);
    return serial;
}

Bytes successorOf(BytesView afterYear)
{
    return QByteArray::number(serialOf(afterYear) + 1).rightJustified(5, '0').toStdString();
}

} // namespace

QString proposeNumber(store::Store& store)
{
    const int year = store.clock().today().year();
    const Bytes prefix = std::to_string(year);
    const std::vector<dbf::Table> tables = tablesWithNumbers(store);

    std::vector<BytesView> used{"0"};
    for (const dbf::Table& table : tables) {
        const int column = table.columnIndex(describe(kind).keyColumn);
        for (int row = 0; row < table.rowCount(); ++row) {
            if (const BytesView number = table.bytes(row, column); number.starts_with(prefix))
                used.push_back(number.substr(prefix.size()));
        }
    }

    // The greatest text is not the greatest serial past 99999, or beside a number such as "2026补1".
    Bytes serial = successorOf(std::ranges::max(used));
    if (std::ranges::find(used, serial) != used.end())
        serial = successorOf(std::ranges::max(used, {}, serialOf));
    return QString::fromStdString(prefix + serial);
}

} // namespace tolvenar::docreg
