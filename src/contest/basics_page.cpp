/*
 * Shows a contest's basic data in a form and reads it back as a BasicData or a ContestKey.
 * showData() and clear() fill the boxes, while key() and data() read them and throw a Refusal at
 * the first box that will not do. The two counts are also passed on as signals when typed, but not
 * when the page fills the boxes itself.
 */
#include "contest/basics_page.h"

#include "core/errors.h"
#include "ui/style_sheet.h"

namespace tolvenar::contest {

using namespace ui;

BasicsPage::BasicsPage(const Context& context) : Panel(context, "basics")
{
    // The full mark's range is a digit shorter than that of the counts, so its box is given at
    // least their width.
    fullMark_->setMinimumWidth(styledSizeHint(players_).width());
    setBody(Column{
        Form{
            {u"竞赛名称：", name_},
            {u"竞赛地点：", place_},
            {u"竞赛时间：", day_},
            {u"竞赛选手：", Row{players_, u"位", stretch}},
            {u"竞赛裁判：", Row{judges_, u"位", stretch}},
            {u"满分：", Row{fullMark_, u"分", stretch}},
        },
        Row{u"计算得分是否除掉最高分和最低分？", dropsExtremes_, stretch},
        stretch,
    });
    day_->setCaption(u"竞赛时间"_s);
    players_->setAccessibleName(u"竞赛选手"_s);
    judges_->setAccessibleName(u"竞赛裁判"_s);
    fullMark_->setAccessibleName(u"满分"_s);
    // Typed again as it was, a count still opens its page once the name and the place are there.
    connect(players_, &Spinner::given, this, &BasicsPage::playerCountTyped);
    connect(judges_, &Spinner::given, this, &BasicsPage::judgeCountTyped);
    on(dropsExtremes_, &QCheckBox::toggled,
       [this](bool drops) { dropsExtremes_->setText(drops ? u"是"_s : u"否"_s); });
    // Must come after the connection above: the change from unchecked to checked is what first
    // sets the text to 是.
    dropsExtremes_->setChecked(true);
    // An empty BasicData has counts of 0 and a full mark of 100, so a new page starts with 100.
    showNumbers({});
}

void BasicsPage::showData(const BasicData& basics)
{
    name_->setValue(basics.key.name);
    place_->setValue(basics.key.place);
    // Kept as the stored text, since key() compares against it to let an unchanged day through.
    shownDate_ = basics.key.date;
    const Day day = Day::read(basics.key.date);
    day_->setParts(day.year, day.month, day.day);
    showNumbers(basics);
    dropsExtremes_->setChecked(basics.Jfsfbkgdf_sy1);
    remarks_->setValue(basics.remarks);
}

void BasicsPage::clear()
{
    name_->clear();
    place_->clear();
    // With no stored date left to match, key() now accepts only a real day within the year range.
    shownDate_.clear();
    showNumbers({});
    remarks_->setValue({});
}

void BasicsPage::setEditable(bool editable)
{
    for (TextBox* box : {name_, place_})
        box->setReadOnly(!editable);
    for (QSpinBox* box : {players_, judges_, fullMark_})
        box->setReadOnly(!editable);
    day_->setReadOnly(!editable);
    dropsExtremes_->setEnabled(editable);
    remarks_->setReadOnly(!editable);
    // The focus is left alone while the page is hidden, so that making it editable does not draw
    // the cursor away from the page in use.
    if (editable && isVisible())
        name_->setFocus();
}

ContestKey BasicsPage::key()
{
    require(!name_->value().isEmpty(), name_, u"【竞赛名称】");
    require(!place_->value().isEmpty(), place_, u"【竞赛地点】");
    const Day day{day_->year()->value(), day_->month()->value(), day_->day()->value()};
    // A contest stored with a day that is none, or from before 1900, keeps its key; a new one gets none.
    const bool isDay = QDate(day.year, day.month, day.day).isValid() && day_->hasYearInRange();
    // With 2026年02月30日 in the boxes, the key is given if exactly that text was stored, and refused
    // otherwise.
    if (!isDay && day.text() != shownDate_) {
        emit needsAttention();
        day_->day()->setFocus(Qt::TabFocusReason);
        throw Refusal(u"对不起，没有【%1】这一天！\n请修改【竞赛时间】。"_s.arg(day.text()));
    }
    return {day.text(), name_->value(), place_->value()};
}

BasicData BasicsPage::data()
{
    // Comes first, so a missing name or place or a wrong day is reported before a missing count. A
    // full mark of 0 and empty remarks are accepted.
    const ContestKey typedKey = key();
    require(players_->value() != 0, players_, u"【竞赛选手】数");
    require(judges_->value() != 0, judges_, u"【竞赛裁判】数");
    return {typedKey,           players_->value(), judges_->value(), dropsExtremes_->isChecked(),
            fullMark_->value(), remarks_->value()};
}

void BasicsPage::require(bool isFilled, QWidget* box, QStringView what)
{
    if (isFilled)
        return;
    // Sent before the focus moves, so a directly connected slot can bring the page into view
    // first.
    emit needsAttention();
    box->setFocus(Qt::TabFocusReason);
    throw Refusal(u"对不起，您没有填写%1！\n请填写！"_s.arg(what));
}

void BasicsPage::showNumbers(const BasicData& basics)
{
    // Blocks the page's own signals, not those of the boxes. The counts set below are therefore
    // not passed on as playerCountTyped or judgeCountTyped.
    const QSignalBlocker silence(this);
    players_->setValue(basics.bilaixs_shul1);
    judges_->setValue(basics.bilaicp_shul1);
    fullMark_->setValue(basics.fullMark);
}

} // namespace tolvenar::contest
