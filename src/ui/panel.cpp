#include "ui/panel.h"

#include "ui/date_boxes.h"

namespace tolvenar::ui {

Panel::Panel(const Context& context, const char* name) : context_(context)
{
    setObjectName(name);
    setAttribute(Qt::WA_StyledBackground);
}

void Panel::setBody(const Item& body, int margin)
{
    fill(this, body, margin);
}

void Panel::takeTypedDates() const
{
    const QWidget* screen = this;
    for (const QWidget* above = parentWidget(); above != nullptr; above = above->parentWidget()) {
        if (dynamic_cast<const Panel*>(above) != nullptr)
            screen = above;
    }
    DatePicker::takeEntries(screen);
}

} // namespace tolvenar::ui
