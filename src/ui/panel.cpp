#include "ui/panel.h"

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

} // namespace tolvenar::ui
