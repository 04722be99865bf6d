#include "ui/panel.h"

#include "ui/typed_entry.h"

#include <QAbstractButton>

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

void Panel::takeTypedEntries(const QObject* sender) const
{
    // A box that is ticked has changed already, and other signals are no steps of the clerk's.
    const auto* button = qobject_cast<const QAbstractButton*>(sender);
    if (button == nullptr || button->isCheckable())
        return;
    const QWidget* screen = this;
    for (const QWidget* above = parentWidget(); above != nullptr; above = above->parentWidget()) {
        if (dynamic_cast<const Panel*>(above) != nullptr)
            screen = above;
    }
    TypedEntry::takeEntries(screen);
}

} // namespace tolvenar::ui
