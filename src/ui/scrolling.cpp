#include "ui/scrolling.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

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

/// Qt scrolls to a box that Tab reaches, but not to one that a step gives the focus, as after a notice.
class FocusFollower : public QObject {
public:
    explicit FocusFollower(QApplication* application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // Once the step that moved the focus has laid out what it changed.
            if (now)
                QTimer::singleShot(0, this, [box = QPointer(now)] { bringIntoView(box); });
        });
    }

private:
    /// The whole box, where QScrollArea::ensureWidgetVisible() would show only a text box's cursor.
    static void bringIntoView(QScrollArea* area, const QWidget* box)
    {
        const QRect place(box->mapTo(area->widget(), QPoint()), box->size());
        area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + spacing,
                            place.height() / 2 + spacing);
    }

    static void bringIntoView(QWidget* box)
    {
        if (!box || !box->hasFocus())
            return;
        // From the innermost area out, so that an area inside another is itself brought into view.
        for (QWidget* each = box->parentWidget(); each; each = each->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(each);
                area && area->widget() && area->widget()->isAncestorOf(box))
                bringIntoView(area, box);
        }
    }
};

} // namespace

void followFocusIntoView()
{
    static QPointer<FocusFollower> follower;
    if (!follower)
        follower = new FocusFollower(qApp);
}

QWidget* scrolling(const Item& body)
{
    followFocusIntoView();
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
