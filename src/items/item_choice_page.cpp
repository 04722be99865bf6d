#include "items/item_choice_page.h"

#include "dbf/queries.h"
#include "items/item_name.h"

namespace tolvenar::items {

using namespace ui;

ItemChoicePage::ItemChoicePage(const Context& context, const char* name, QStringView verb, Look look)
    : Panel(context, name), verb_(verb.toString()),
      button_(styled(button(verb, "act", [this] { act(chosen_->value()); }), look))
{
    button_->setEnabled(false);
    // Room for a name of all its bytes.
    list_->keepWhole(0, longestItemName);
    // Latin letters are wider than the digits that keep the room.
    list_->wrapNames();
    setFocusProxy(list_);
    on(list_, &ListView::chosen, &ItemChoicePage::choose);
    on(&store(), &store::Store::layoutChanged, &ItemChoicePage::catchUp);
    showItems(Occasion::Opened);
}

void ItemChoicePage::build(QStringView title, const Item& form, QStringView warning)
{
    setBody(Column{
        grow(Row{
            grow(Column{section(u"系统已有的资料项目列表"), grow(list_)}),
            gap(spacing),
            grow(Column{section(title), form, Row{stretch, button_}, stretch}),
        }),
        section(u"说明"),
        count_,
        note(warning),
    });
}

void ItemChoicePage::enter()
{
    button_->setEnabled(false);
    showItems(Occasion::Entered);
}

void ItemChoicePage::showItems(Occasion occasion)
{
    names_ = dbf::namesOf(store::userItems(store().employees()));
    list_->setEntries(names_.isEmpty() && occasion != Occasion::Entered
                          ? QStringList{u"本系统无可%1的项目"_s.arg(verb_)}
                          : names_);
    list_->setSelectionMode(names_.isEmpty() ? ListView::NoSelection : ListView::SingleSelection);
    count_->setText(u"1、本系统有【%1】个可%2的%3。"_s.arg(QString::number(names_.size()), verb_,
                                                           occasion == Occasion::Changed ? u"员工资料项目"_s
                                                                                         : u"员工项目"_s));
}

void ItemChoicePage::choose(int row)
{
    chosen_->setValue(names_.at(row));
    button_->setEnabled(true);
    choiceChanged(true);
}

void ItemChoicePage::catchUp()
{
    showItems(Occasion::Changed);
    const auto row = int(names_.indexOf(chosen_->value()));
    if (row < 0) {
        chosen_->setValue({});
        button_->setEnabled(false);
        choiceChanged(false);
    } else if (button_->isEnabled()) {
        list_->setChosenRow(row);
    }
}

} // namespace tolvenar::items
