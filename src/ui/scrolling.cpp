#include "ui/scrolling.h"

#include <QScrollArea>

namespace tolvenar::ui {
namespace {

class FormScroller : public QScrollArea {
protected:
    void showEvent(QShowEvent* event) override
    {
        QScrollArea::showEvent(event);
        // While it is being shown the form is resized twice, and its layout hears only of the first time.
        widget()->layout()->invalidate();
        widget()->layout()->activate();
    }
};

} // namespace

QWidget* scrolling(const Item& body)
{
    auto* area = new FormScroller;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(group(body));
    area->viewport()->setAutoFillBackground(false);
    area->widget()->setAutoFillBackground(false);
    return area;
}

} // namespace tolvenar::ui
