#include "ui/keys.h"

#include "core/text.h"

#include <QApplication>
#include <QKeyEvent>

namespace tolvenar::ui {
namespace {

/// What X reports for its Linefeed key. Qt has no name for it.
constexpr int lineFeed = 0x0a;

class LineFeedAsEnter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != lineFeed)
            return false;
        // Accepted to begin with, as Qt delivers every key: a filter that takes it must not pass it on
        // to the parents as well.
        QKeyEvent enter(type, Qt::Key_Return, key->modifiers(), key->nativeScanCode(),
                        key->nativeVirtualKey(), key->nativeModifiers(), u"\r"_s, key->isAutoRepeat(),
                        key->count());
        QCoreApplication::sendEvent(watched, &enter);
        event->setAccepted(enter.isAccepted());
        return true;
    }
};

} // namespace

void installKeys()
{
    qApp->installEventFilter(new LineFeedAsEnter(qApp));
}

} // namespace tolvenar::ui
