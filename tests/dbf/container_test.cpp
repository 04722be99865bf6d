/*
 * Checks that a container whose table lists one member twice still replaces that member's columns
 * completely.
 */
#include "dbf/container.h"
#include "support/checks.h"

namespace tolvenar::test {
namespace {

TEST(Container, AMemberThatWasListedTwiceTakesItsNewColumns)
{
    dbf::Container sound;
    sound.put(u"one"_s, {dbf::Column::date(u"甲")});
    sound.put(u"two"_s, {dbf::Column::date(u"乙")});
    dbf::Table table = sound.table();
    // Renames the second member's entry to the first one's name, in capitals, so "one" is listed
    // twice.
    table.setText(table.rowCount() - 2, table.columnIndex(u"OBJECTNAME"), u"ONE");

    dbf::Container container(table, {});
    container.put(u"one"_s, {dbf::Column::date(u"丙")});
    EXPECT_EQ(container.columnNames(u"one"_s), QStringList{u"丙"_s});
}

} // namespace
} // namespace tolvenar::test
