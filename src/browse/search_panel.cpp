/*
 * Turns a pending search into a finished query. begin() keeps the search and shows just the boxes
 * that its kind needs; once the clerk has filled them, confirm() hands their contents to the kept
 * search and emits the query it makes. One set of widgets serves all kinds, so begin() sets texts,
 * choices and ticks anew each time. In a name-and-number search the two boxes also fill each other
 * in through pair().
 */
#include "browse/search_panel.h"

namespace tolvenar::browse {

using namespace ui;
using Kind = Search::Kind;

SearchPanel::SearchPanel(const Context& context) : Panel(context)
{
    setMinimumWidth(380);
    datePart_ = datePart();
    setBody(Column{
        section(u"浏览内容设定"),
        prompt_,
        value_,
        namePrompt_,
        name_,
        datePart_,
        gap(spacing / 2),
        Row{stretch, styled(button(u"确定", "Command1", &SearchPanel::confirm), Look::Primary)},
    });
    on(value_, &ComboBox::left, [this] { pair(value_, store::NumberColumn, name_, store::NameColumn); });
    on(name_, &ComboBox::left, [this] { pair(name_, store::NameColumn, value_, store::NumberColumn); });
    // Enter leaves the box, as far as the other box is concerned, and presses "确定".
    on(value_, &ComboBox::enterPressed, [this] {
        // Pairing comes before confirming, so that the query is made from both boxes, including
        // the one just filled in.
        pair(value_, store::NumberColumn, name_, store::NameColumn);
        confirm();
    });
    on(name_, &ComboBox::enterPressed, [this] {
        pair(name_, store::NameColumn, value_, store::NumberColumn);
        confirm();
    });
}

QWidget* SearchPanel::datePart()
{
    on(wholeDate_, &QCheckBox::clicked, &SearchPanel::wholeDateClicked);
    for (QCheckBox* part : {byYear_, byMonth_, byDay_})
        on(part, &QCheckBox::clicked, &SearchPanel::datePartClicked);

    QWidget* part = group(Column{
        datePrompt_,
        date_,
        u"请选择浏览的范围：",
        Row{wholeDate_, gap(spacing), byYear_, byMonth_, byDay_, stretch},
    });
    part->setObjectName("Cont_shengri");
    return part;
}

void SearchPanel::begin(const Search& search)
{
    const dbf::Table employees = store().employees();
    const bool byDate = search.kind == Kind::Date;
    const bool withName = search.kind == Kind::NameAndNumber;
    // pair() and confirm() work from this copy long after the call, so the caller's search need
    // not outlive it.
    xs_tiaojian = search;

    prompt_->setText(search.prompt);
    prompt_->setVisible(!search.prompt.isEmpty());
    value_->setChoices(search.choices(employees));
    value_->setValue(search.kind == Kind::Age ? u"66"_s : QString());
    value_->setVisible(!byDate);

    name_->setChoices(withName ? valuesOfNamed(employees, store::NameColumn) : QStringList());
    name_->setValue({});
    name_->setVisible(withName);
    namePrompt_->setVisible(withName);

    datePrompt_->setText(search.datePrompt);
    date_->takeMonthDay(search.takesMonthDay);
    date_->setAccessibleName(search.takesMonthDay ? u"生日日期"_s : search.item);
    presetDateParts(search.isForBirthdays());
    datePart_->setVisible(byDate);

    // The other candidate is hidden for this kind of search, so focus given to the panel has to go
    // to the one in use.
    setFocusProxy(byDate ? static_cast<QWidget*>(date_) : value_);
}

void SearchPanel::presetDateParts(bool birthdays)
{
    // A click handler may have left boxes disabled in the last search. The handlers listen to
    // clicked, which setChecked() does not emit, so nothing below disables them again.
    for (QCheckBox* box : {wholeDate_, byYear_, byMonth_, byDay_})
        box->setEnabled(true);
    wholeDate_->setChecked(!birthdays);
    byYear_->setChecked(false);
    byMonth_->setChecked(birthdays);
    byDay_->setChecked(birthdays);
}

void SearchPanel::wholeDateClicked(bool ticked)
{
    for (QCheckBox* part : {byYear_, byMonth_, byDay_}) {
        if (ticked)
            part->setChecked(false);
        part->setEnabled(!ticked);
    }
}

void SearchPanel::datePartClicked(bool ticked)
{
    if (ticked)
        wholeDate_->setChecked(false);
    wholeDate_->setEnabled(!ticked);
}

void SearchPanel::pair(const ComboBox* from, int fromColumn, ComboBox* to, int toColumn)
{
    if (xs_tiaojian.kind != Kind::NameAndNumber)
        return;
    // The value already in the other box goes along as the preferred one: if two employees share a
    // name, a number that belongs to either of them stays. With no match the other box keeps its
    // text.
    if (const auto other = counterpart(store().employees(), fromColumn, from->value(), toColumn, to->value()))
        to->setValue(*other);
}

void SearchPanel::confirm()
{
    // The whole-date tick is not passed on; it reaches the query as three false flags. The flags
    // must keep the order year, month, day, as the compiler cannot tell them apart.
    const Query query = xs_tiaojian.query({value_->value(), name_->value(), date_->date(),
                                           byYear_->isChecked(), byMonth_->isChecked(), byDay_->isChecked()});
    requireSearchable(query);
    emit confirmed(query);
}

} // namespace tolvenar::browse
