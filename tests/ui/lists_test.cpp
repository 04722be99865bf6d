/*
 * Tests how text too long for its place is shown in drop-downs, lists and headings, and where the
 * focus goes in a scrolled form. NarrowScreen is built so that the long names cannot fit and the
 * form cannot be seen whole. The tests set values or place lists on it, then compare widths, row
 * heights and tips. tipOf stands in for the resting mouse: it sends the hover event itself and
 * returns the tip as plain text.
 */
#include "support/long_names.h"
#include "support/screen_fixture.h"
#include "ui/boxes.h"
#include "ui/cell_delegate.h"
#include "ui/controls.h"
#include "ui/list_view.h"
#include "ui/scrolling.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace tolvenar::test {
namespace {

using namespace ui;

const QString& longName = longChineseItem;
const QString& longLatin = longLatinItem;

/// What a tip shows over the widget, as plain text; empty for no tip.
QString tipOf(QWidget* widget, QPoint where = {5, 5})
{
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, where, widget->mapToGlobal(where));
    QApplication::sendEvent(widget, &hover);
    // Tips are HTML, so they are turned back into plain text to compare with the name itself.
    return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText()
                                 : QString();
}

/// A narrow column of boxes, one for each kind of drop-down, and a read-only box that leads; tall enough
/// to scroll.
class NarrowScreen : public Screen {
public:
    explicit NarrowScreen(const Context& context) : Screen(context, "narrow", u"窄")
    {
        // Stands first in the form but takes no typing, so the opening focus has to pass over it.
        TextBox* shown = TextBox::readOnly("shown");
        shown->setValue(u"/某个/文件夹/"_s);
        std::vector<Item> lines{Row{shown, new TextBox("first")}, Row{choice, stretch}, Row{combo, stretch}};
        // Thirty lines are far more than a screen 300 pixels high can show, so the form must
        // scroll.
        for (int line = 0; line < 30; ++line)
            lines.push_back(new TextBox(qPrintable(u"line%1"_s.arg(line))));
        setBody(Column{grow(scrolling(Column(lines)))});
        // At 120 pixels the short choices fit and the long names are cut.
        for (ChoiceBox* box : {choice, static_cast<ChoiceBox*>(combo)})
            box->setFixedWidth(120);
        setPreferredSize(400, 300);
    }

    ChoiceBox* choice = new ChoiceBox("choice", {u"性别"_s, longName, longLatin});
    ComboBox* combo = new ComboBox("combo", 60, {u"汉族"_s, longLatin});
};

using Lists = SampleScreenTest<NarrowScreen>;

TEST_F(Lists, ADropDownsListIsAsWideAsItsLongestChoiceAndACutChoiceEndsInDotsAndShowsWholeInATip)
{
    for (ChoiceBox* box : {screen->choice, static_cast<ChoiceBox*>(screen->combo)}) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        for (int row = 0; row < box->count(); ++row) {
            const QString choice = box->itemText(row);
            // The popup may be wider than its box: no row may need more than the list offers.
            EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(list->model()->index(row, 0)).width())
                << choice.toStdString();
        }
        // The wide popup still has to end within the screen.
        EXPECT_LE(list->window()->frameGeometry().right(), list->screen()->availableGeometry().right());
        box->hidePopup();

        // Picks the box's own short choice, which fits and so gives no tip.
        box->setValue(u"汉族"_s == box->itemText(0) ? u"汉族"_s : u"性别"_s);
        EXPECT_FALSE(box->isCut());
        EXPECT_EQ(tipOf(box), QString());
        for (const QString& name : {longName, longLatin}) {
            // The combo box has only the Latin name; the choice box has both.
            if (!box->choices().contains(name))
                continue;
            box->setValue(name);
            EXPECT_TRUE(box->isCut());
            EXPECT_EQ(tipOf(box), name);
        }
    }
    screenshot("lists-narrow");
}

TEST_F(Lists, ACutCellOfAListShowsWholeInATipAndAWholeOneShowsNone)
{
    auto* list = new ListView("names", {u"项目名称"_s});
    list->setParent(screen);
    list->setGeometry(0, 0, 160, 200);
    list->setEntries({u"性别"_s, longLatin});
    list->show();
    settle();
    // Cell positions count from the viewport, so the hover is sent there and not to the list.
    const auto cell = [&](int row) { return list->visualRect(list->model()->index(row, 0)).center(); };
    EXPECT_EQ(tipOf(list->viewport(), cell(0)), QString());
    EXPECT_EQ(tipOf(list->viewport(), cell(1)), longLatin);

    // A grid whose cells are typed into, and a heading that names an item.
    list->setItemDelegate(new CellDelegate(list));
    EXPECT_EQ(tipOf(list->viewport(), cell(1)), longLatin);
    list->setHeadings({longName}, 120);
    list->setEntries({u"性别"_s});
    // The header is a scroll area with a viewport of its own, which receives the hover.
    EXPECT_EQ(tipOf(list->horizontalHeader()->viewport(), {10, 5}), longName);
}

TEST_F(Lists, AListOfNamesWrapsALongOneAndARunOfLatinLettersBreaksToo)
{
    auto* list = new ListView("names", {QString()});
    list->wrapNames();
    list->setParent(screen);
    list->setGeometry(0, 0, 200, 400);
    list->setEntries({u"性别"_s, longName, longLatin});
    list->show();
    settle();
    const int line = list->fontMetrics().lineSpacing();
    // 200 pixels hold some 13 characters, or 20 letters.
    EXPECT_LT(list->rowHeight(0), 2 * line);
    EXPECT_GE(list->rowHeight(1), 3 * line);
    EXPECT_GE(list->rowHeight(2), 3 * line);

    list->setGeometry(0, 0, 700, 400);
    settle();
    EXPECT_LT(list->rowHeight(1), 2 * line) << "measured again at the new width";
}

TEST_F(Lists, WhateverTakesTheFocusInsideAScrolledFormIsScrolledIntoView)
{
    // Three steps up from a box: the scrolled content, the viewport, then the scroll area. Another
    // layer of layout would break this, which the check for null reports.
    auto* area = find("line29")->parentWidget()->parentWidget()->parentWidget();
    auto* scroller = qobject_cast<QScrollArea*>(area);
    ASSERT_NE(scroller, nullptr);
    const auto inView = [&](const char* name) {
        const QWidget* box = find(name);
        // Both rectangles are in viewport coordinates, and the box must lie inside whole, not just
        // touch the visible part.
        const QRect shown(box->mapTo(scroller->viewport(), QPoint()), box->size());
        return scroller->viewport()->rect().contains(shown);
    };
    // As a step does after a notice: the focus goes where no Tab led it.
    find("line29")->setFocus();
    settle();
    EXPECT_TRUE(inView("line29"));
    find("first")->setFocus();
    settle();
    EXPECT_TRUE(inView("first"));
    // The form cannot show both ends at once, so this proves that it scrolled back.
    EXPECT_FALSE(inView("line29"));
}

TEST_F(Lists, AScreenOpensWithTheFocusOnItsFirstControlThatTakesKeysNotOnABoxThatOnlyShows)
{
    EXPECT_EQ(QApplication::focusWidget(), find("first"));
}

} // namespace
} // namespace tolvenar::test
