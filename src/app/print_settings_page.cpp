/*
 * Shows the print layouts offered for A4 and B5 as check boxes and stores the clerk's choice,
 * along with the switch for the second sheet. layoutBoxes() runs once for each paper and enters
 * its boxes in layouts_, which chooseLayout() later walks to set the ticks of that paper. A
 * clicked box first goes back to its former state, and follows once the setting is written.
 */
#include "app/print_settings_page.h"

namespace tolvenar::app {
namespace {

QString captionOf(store::LayoutCode code)
{
    using enum store::PhotoSize;
    return code.boxesText() + (code.photo == Default   ? u"、默认照片"_s
                               : code.photo == TwoInch ? u"、2寸照片"_s
                                                       : u"、1寸照片"_s);
}

} // namespace

using namespace ui;
using store::LayoutCode;
using store::Paper;

PrintSettingsPage::PrintSettingsPage(const Context& context) : Panel(context)
{
    QWidget* secondSheet =
        group(Column{separator(), Row{u"是否显示4个以上多栏的打印提示：", noSecondSheet_, stretch}});
    setBody(pages("papers", {
                                {u"单个打印A4纸张", Column{layoutBoxes(Paper::A4), secondSheet, stretch}},
                                {u"单个打印B5纸张", Column{layoutBoxes(Paper::B5), stretch}},
                            }));

    const dbf::Columns items = store::userItems(store().employees());
    // The row shows only when there are more memo items than the default A4 layout has boxes for:
    // with 4 boxes, 5 items show it and 4 do not.
    secondSheet->setVisible(std::ranges::count(items, dbf::Type::Memo, &dbf::Column::type) >
                            LayoutCode::defaultFor(Paper::A4).memoBoxes);
    on(noSecondSheet_, &QCheckBox::clicked, [this](bool ticked) {
        showSecondSheet();
        // The box states the opposite of the setting: a tick means that no second sheet is
        // offered.
        settings_.setSecondSheet(!ticked);
        showSecondSheet();
    });
    showSecondSheet();
}

Item PrintSettingsPage::layoutBoxes(Paper paper)
{
    const QString inForce = settings_.ygjldyzzlx1();
    std::vector<Item> columns[2];
    const std::vector<LayoutCode> codes = LayoutCode::offeredFor(paper);
    // The first half of the codes goes left, the rest right: with 12 codes, places 0 to 5 give
    // column 0 and places 6 to 11 give column 1.
    for (size_t place = 0; const LayoutCode code : codes) {
        QCheckBox* box = checkBox(captionOf(code), qPrintable(code.text()));
        box->setChecked(code.text() == inForce);
        on(box, &QCheckBox::clicked, [this, code, box] { chooseLayout(code, box); });
        layouts_.emplace_back(code, box);

        // The three photo sizes of one design stand together.
        std::vector<Item>& column = columns[place * 2 / codes.size()];
        column.emplace_back(box);
        if (++place % 3 == 0)
            column.push_back(gap(cardMargin));
    }
    return Row{Column(columns[0]), gap(screenMargin), Column(columns[1])};
}

void PrintSettingsPage::chooseLayout(LayoutCode code, QCheckBox* clicked)
{
    const bool ticked = clicked->isChecked();
    // The box moves only once the disk has taken the change.
    clicked->setChecked(!ticked);
    // Unticking a box stores the default layout of its paper and leaves that paper's boxes all
    // clear.
    settings_.setLayoutCode(ticked ? code : LayoutCode::defaultFor(code.paper));
    for (const auto& [other, box] : layouts_) {
        if (other.paper == code.paper)
            box->setChecked(ticked && other == code);
    }
}

void PrintSettingsPage::showSecondSheet()
{
    const bool offered = settings_.sfxsdldyts1();
    noSecondSheet_->setChecked(!offered);
    noSecondSheet_->setText(offered ? u"需要"_s : u"不需要"_s);
}

} // namespace tolvenar::app
