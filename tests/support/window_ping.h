#pragma once

#include "core/text.h"

#include <QDeadlineTimer>

#include <memory>

struct xcb_connection_t;

namespace tolvenar::test {

/// Asks a window whether its program is listening, as a window manager does (_NET_WM_PING).
class WindowPing {
public:
    explicit WindowPing(const QString& display);

    /// Waits for the answer. False when the window is gone, or silent until the deadline.
    bool isAnswered(quint32 window, QDeadlineTimer deadline) const;

private:
    quint32 atom(QByteArrayView name) const;

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    mutable quint32 serial_ = 0;
};

} // namespace tolvenar::test
