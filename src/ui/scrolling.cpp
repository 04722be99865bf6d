#include "ui/scrolling.h"

#include <QCoreApplication>
#include <QScrollArea>

namespace tolvenar::ui {
namespace {

class FormScroller : public QScrollArea {
protected:
    void showEvent(QShowEvent* event) override
    {
        QScrollArea::showEvent(event);
        // A hidden area is not told when boxes of its form come or go.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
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
