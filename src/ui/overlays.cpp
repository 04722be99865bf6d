/*
 * Cards that float over a parent widget: a base that places itself and looks after the focus, a
 * panel opened by a button outside it, and a progress display. The parent's resizes and the card's
 * own layout requests both end in place(). Showing and hiding go through the virtual setVisible(),
 * which notes the focus and returns it. The progress card runs the work itself and repaints from
 * the callback through which that work reports.
 */
#include "ui/overlays.h"

#include "ui/controls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsDropShadowEffect>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStyle>

namespace tolvenar::ui {

Overlay::Overlay(QWidget* parent, const char* name) : QFrame(parent)
{
    setObjectName(name);
    setLook(this, Look::Overlay);
    setAttribute(Qt::WA_NoMousePropagation);
    QFrame::setVisible(false);
    parent->installEventFilter(this);
}

void Overlay::setVisible(bool visible)
{
    QWidget* const focused = window()->focusWidget();
    if (visible) {
        // A show while the focus is already inside keeps the earlier opener; otherwise the card
        // would later return the focus to itself.
        if (!isAncestorOf(focused))
            opener_ = focused;
        place();
        raise();
    } else if (isAncestorOf(focused) && opener_ && opener_->isVisible()) {
        // This must come before the hiding, when Qt would itself move the focus out of the card.
        opener_->setFocus();
    }
    QFrame::setVisible(visible);
}

bool Overlay::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QFrame::event(event);
}

bool Overlay::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        place();
    return false;
}

void Overlay::place()
{
    const QRect room = parentWidget()->rect();
    setGeometry(covering_ ? room
                          : QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                sizeHint().boundedTo(room.size()), room));
}

OverflowPanel::OverflowPanel(QWidget* parent, const char* name, const char* buttonName, const Item& body)
    : Overlay(parent, name), moreButton_(pushButton(u"更多", buttonName))
{
    QPushButton* back = withToolTip(pushButton(u"返回", "back"), u"执行后关闭本窗口");
    fill(this, Column{grow(body), Row{stretch, back}}, cardMargin);
    // Its boxes look just like those of the form beneath it.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(36);
    shadow->setOffset(0, 4);
    shadow->setColor(colors::quiet);
    setGraphicsEffect(shadow);
    moreButton_->setParent(parent);
    // However short the room beside it, its caption stays whole.
    moreButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(moreButton_, &QPushButton::clicked, this, [this] {
        show();
        setFocus();
        focusNextChild();
    });
    connect(back, &QPushButton::clicked, this, [this] {
        // hide() enables the button again, and a disabled widget cannot take the focus, so the two
        // calls cannot change places.
        hide();
        moreButton_->setFocus();
    });
}

void OverflowPanel::setVisible(bool visible)
{
    // The base notes the opener first; disabling the focused button before that would already have
    // moved the focus off it.
    Overlay::setVisible(visible);
    moreButton_->setEnabled(!visible);
}

ProgressPanel::ProgressPanel(QWidget* parent, Kind kind, const char* name)
    : Overlay(parent, name), label_(label({}, "Label_mc")), bar_(new QProgressBar)
{
    label_->setMinimumWidth(380);
    label_->setAlignment(Qt::AlignCenter);
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    fill(this, Column{label_, bar_}, 24);
    bar_->setVisible(kind == WithBar);
}

void ProgressPanel::during(const QString& text, const Work& work)
{
    during([&](double) { return text; }, work);
}

void ProgressPanel::during(const Caption& caption, const Work& work)
{
    constexpr int millisecondsBetweenPaints = 100;

    const auto hideAgain = qScopeGuard([this] { hide(); });
    showProgress(caption(0), 0);
    QElapsedTimer sincePaint;
    sincePaint.start();
    work(Progress([&](qint64 done, qint64 total) {
        // A step may have more to do after its last row, and should not seem stuck just short of it.
        const bool completesBar = done >= total && bar_->value() > 0 && bar_->value() < bar_->maximum();
        // Reports within 100 ms of the last paint are dropped, except one that fills a bar already
        // begun.
        if (!completesBar && !sincePaint.hasExpired(millisecondsBetweenPaints))
            return;
        const double percent = total > 0 ? 100.0 * double(done) / double(total) : 100;
        showProgress(caption(percent), percent);
        sincePaint.start();
    }));
}

void ProgressPanel::showProgress(const QString& text, double percent)
{
    label_->setText(text);
    // The bar counts tenths of a percent: 3 of 8 rows is 37.5 percent and sets 375 of 1000.
    bar_->setValue(int(percent * 10));
    show();
    // With no event loop running, the pending layout request is delivered by hand, so that the
    // card fits a longer text; repaint() then draws at once, where update() would only queue.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    parentWidget()->repaint();
}

} // namespace tolvenar::ui
