/*
 * Asks an X11 window manager, over xcb, how wide a frame it will put around a window, and polls
 * for the answer. FrameExtentsOf resolves the atoms, looks for the request in the list the root
 * window publishes, sends the request to the root and then re-reads a property of the window until
 * it holds four numbers or the wait runs out. Each way of failing returns zero margins, so a
 * caller cannot tell a missing answer from a window without a frame. The calling thread is blocked
 * throughout.
 */
#include "frame_extents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace tarvel {

namespace {

// How long the window manager may take to answer, in milliseconds.
constexpr int kAnswerWait = 500;

// xcb hands out replies as malloc'd memory that the caller must release with free(), also on early
// returns.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t AtomOf(xcb_connection_t* connection, const char* name)
{
    // The 0 means the atom is created if nobody has interned it yet, so XCB_ATOM_NONE comes back
    // only when the request itself fails.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

ReplyPtr<xcb_get_property_reply_t> PropertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                              xcb_atom_t type, std::uint32_t longs)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, longs), nullptr);
    return {reply, &std::free};
}

bool WindowManagerOffers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    // The length is in 32-bit units: at most 1024 atoms are read.
    const auto supported = PropertyOf(connection, root, AtomOf(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The value length is in bytes, four to an atom: 40 bytes hold 10 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == feature)
            return true;
    }
    return false;
}

// left, right, top, bottom, once the window manager has set them.
std::optional<QMargins> ExtentsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = PropertyOf(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    // A property that is not set yet arrives with format 0, so it counts as no answer and the
    // caller's loop tries again. 16 bytes are four 32-bit numbers.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence v[2] before v[1]: the values 4, 5, 30, 6
    // become left 4, top 30, right 5, bottom 6.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

QMargins DeviceIndependent(const QMargins& pixels, double ratio)
{
    // Rounds to the nearest pixel: at ratio 1.5, 45 becomes 30 and 5 becomes 3.
    const auto scale = [ratio](int value) { return static_cast<int>(std::lround(value / ratio)); };
    return {scale(pixels.left()), scale(pixels.top()), scale(pixels.right()), scale(pixels.bottom())};
}

} // namespace

QMargins FrameExtentsOf(QWidget& window)
{
    // The offscreen platform offers the interface too, without a display.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    // winId() creates the native window if there is none yet, so the request can name a window
    // that has not been shown.
    const xcb_window_t id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = AtomOf(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = AtomOf(connection, "_NET_FRAME_EXTENTS");
    if (!WindowManagerOffers(connection, root, request))
        return {};

    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    // Sent to the root with these masks because that is where a window manager listens for client
    // requests.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(connection);

    QElapsedTimer waited;
    waited.start();
    // The property is read before the first sleep, so a value already present is returned without
    // delay.
    do {
        if (const std::optional<QMargins> answer = ExtentsOf(connection, id, extents))
            return DeviceIndependent(*answer, window.devicePixelRatioF());
        QThread::msleep(2);
    } while (waited.elapsed() < kAnswerWait);
    return {};
}

} // namespace tarvel
