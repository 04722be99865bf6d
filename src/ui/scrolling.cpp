#include "ui/scrolling.h"

#include <QScrollArea>
#include <QScrollBar>

namespace tolvenar::ui {
namespace {

/// It scrolls up and down only: however narrow the room, the form keeps the width that it needs, and what
/// lies beside it gives way.
class FormScroller : public QScrollArea {
public:
    QSize minimumSizeHint() const override
    {
        const QSize least = QScrollArea::minimumSizeHint();
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth(),
                least.height()};
    }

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
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(group(body));
    area->viewport()->setAutoFillBackground(false);
    area->widget()->setAutoFillBackground(false);
    return area;
}

} // namespace tolvenar::ui
