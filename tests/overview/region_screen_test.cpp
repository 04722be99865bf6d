/*
 * Types into the region lookup and checks the listed rows and the count, first on the sample data,
 * then on a small table put in its place while the screen stays open.
 */
#include "support/main_window_fixture.h"
#include "ui/list_view.h"

namespace tolvenar::test {
namespace {

using RegionLookup = MainWindowTest;

TEST_F(RegionLookup, AnswersAsTheClerkTypes)
{
    useNewFolder();
    launch();
    choose("sfzgsdcx");
    const auto* found = find<ui::ListView>("sfzchaxun_1");
    type("start", u"4101");
    screenshot("overview-regions");

    store::Transaction transaction(store());
    dbf::Table& regions = transaction.edit(store::tables::sfzhmgsd);
    // Keeps the columns and drops the rows.
    regions = regions.withRows({});
    // Each entry is a six-character code followed directly by the name; 110101 is there twice on
    // purpose.
    for (const QString& line : u"120000天津 110102西城 110101东城 110101重复 211011辽阳"_s.split(u' ')) {
        const int row = regions.appendRow();
        regions.setText(row, 0, line.first(6));
        regions.setText(row, 1, line.sliced(6));
    }
    transaction.commit();

    // The typed text, trimmed, must be the beginning of a code. A whole identity number is longer
    // than any code and finds nothing. Blank input clears the count, whereas a search without a
    // hit shows zero.
    const struct {
        QStringView typed;
        QStringView rows;
        QStringView count;
    } cases[] = {
        {u"1", u"120000天津110102西城110101东城110101重复", u"共【4个】"},
        {u" 110101 ", u"110101东城110101重复", u"共【2个】"},
        {u"110101198001010011", u"", u"共【0个】"},
        {u"  ", u"", u""},
        {u"😀", u"", u"共【0个】"},
        {u"", u"", u""},
    };
    for (const auto& [typed, rows, count] : cases) {
        type("start", typed);
        QString shown;
        for (int row = 0; row < found->rowCount(); ++row)
            shown += found->text(row, 0) + found->text(row, 1);
        EXPECT_EQ(shown, rows.toString());
        EXPECT_EQ(text("count"), count.toString());
    }
}

} // namespace
} // namespace tolvenar::test
