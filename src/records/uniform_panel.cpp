/*
 * Offers a tick box, an entry for one value and a button to request its assignment. What is shown
 * and enabled follows from the tick and kind_ through showEntry(), which must run after either
 * changes.
 */
#include "records/uniform_panel.h"

#include "core/dates.h"

namespace tolvenar::records {

using namespace ui;

UniformPanel::UniformPanel(const Context& context) : Panel(context)
{
    // The edit box takes nearly all spare room; while it is hidden, the stretch does.
    setBody(Column{wanted_, grow(text_, 100), date_, Row{stretch, assign_}, stretch});
    setMinimumWidth(text_->sizeHint().width());
    date_->setAccessibleName(u"统一赋值"_s);
    // Qt emits clicked() for the user's click but not for setChecked(), so reset() calls
    // showEntry() itself. The focus moves last, since a disabled box cannot take it.
    on(wanted_, &QCheckBox::clicked, [this](bool ticked) {
        showEntry();
        if (ticked)
            focusNextChild();
    });
    showEntry();
}

void UniformPanel::reset(store::ItemKind kind)
{
    kind_ = kind;
    wanted_->setChecked(false);
    text_->setValue({});
    date_->setValue({});
    showEntry();
}

QString UniformPanel::value() const
{
    return takesDate() ? dateText(date_->value()) : text_->value();
}

void UniformPanel::showEntry()
{
    // For a date item the text box stays visible, though disabled, until the tick brings the date
    // box in its place.
    text_->setHidden(takesDate());
    text_->setEnabled(wanted_->isChecked());
    date_->setVisible(takesDate());
    assign_->setEnabled(wanted_->isChecked());
}

} // namespace tolvenar::records
