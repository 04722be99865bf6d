/*
 * Pings a window over an X connection of its own and waits for the program behind it to reply. The
 * constructor has to select events on the root window first, because the replies are sent there
 * and not to the pinged window. Every ping carries a new serial number, so a late reply to an
 * earlier ping is not taken for the current one.
 */
#include "support/window_ping.h"

#include "core/errors.h"

#include <QScopedPointer>

#include <poll.h>
#include <xcb/xcb.h>

namespace tolvenar::test {
namespace {

// xcb hands out events and replies from malloc, so they must be released with free and not delete.
template <typename Reply>
using Owned = QScopedPointer<Reply, QScopedPointerPodDeleter>;

} // namespace

WindowPing::WindowPing(const QString& display)
    : connection_(xcb_connect(display.toLatin1().constData(), nullptr), xcb_disconnect)
{
    if (xcb_connection_has_error(connection_.get()))
        throw Failure(u"cannot connect to display "_s + display);
    // Answers are sent to the root window.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root, XCB_CW_EVENT_MASK, &events);
}

bool WindowPing::isAnswered(quint32 window, QDeadlineTimer deadline) const
{
    xcb_connection_t* const x = connection_.get();
    const xcb_client_message_event_t ping{
        .response_type = XCB_CLIENT_MESSAGE,
        .format = 32,
        .window = window,
        .type = atom("WM_PROTOCOLS"),
        .data = {.data32 = {atom("_NET_WM_PING"), XCB_CURRENT_TIME, window, ++serial_}}};
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    xcb_send_event(x, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
    xcb_flush(x);

    constexpr int error = 0;
    // The server sets this bit on events made by xcb_send_event, so a reply arrives as 33 | 0x80 =
    // 161.
    constexpr int sentByClient = 0x80;
    while (!deadline.hasExpired() && !xcb_connection_has_error(x)) {
        const Owned<xcb_generic_event_t> event(xcb_poll_for_event(x));
        if (!event) {
            // Sleeps until the server sends something or the time is up; a deadline without end
            // gives -1, which poll takes as no limit.
            pollfd socket{xcb_get_file_descriptor(x), POLLIN};
            poll(&socket, 1, int(deadline.remainingTime()));
        } else if (event->response_type == (XCB_CLIENT_MESSAGE | sentByClient)) {
            // The root window gets other messages too.
            if (reinterpret_cast<const xcb_client_message_event_t&>(*event).data.data32[3] == serial_)
                return true;
        } else if (event->response_type == error) {
            // An error, such as the one for a window that no longer exists, ends the wait at once
            // instead of at the deadline.
            break;
        }
    }
    return false;
}

quint32 WindowPing::atom(QByteArrayView name) const
{
    xcb_connection_t* const x = connection_.get();
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, false, quint16(name.size()), name.data()), nullptr));
    return reply ? reply->atom : 0;
}

} // namespace tolvenar::test
