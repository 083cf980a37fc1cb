/*
 * Asks the X server about windows and the pointer over the connection Qt already has. Each public
 * function fetches that connection first, and without one returns an empty or false result or does
 * nothing. The queries wait for the server's reply and hold it in a ReplyPtr, while the cancel
 * message goes out without one. No state is kept between calls.
 */
#include "ui/x11_window.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr std::uint32_t NET_WM_MOVERESIZE_CANCEL = 11;

// xcb allocates replies with malloc, so they must go back through free rather than delete.
// unique_ptr skips the deleter for a null reply.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE stands for a failed
// request. Each call is a round trip to the server.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t NativeId(const QWindow& window) {
    return static_cast<xcb_window_t>(window.winId());
}

} // namespace

std::optional<QPoint> X11WindowOrigin(const QWindow& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return std::nullopt;
    }
    // Translates the window's own (0, 0) into root coordinates, which holds even when a manager
    // has put the window inside a frame of its own.
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, NativeId(window), Root(connection), 0, 0),
        nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return QPoint(reply->dst_x, reply->dst_y);
}

std::optional<QRect> X11WorkArea() {
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return std::nullopt;
    }
    const xcb_window_t root = Root(connection);
    std::uint32_t desktop = 0;
    const ReplyPtr<xcb_get_property_reply_t> current(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom(connection, "_NET_CURRENT_DESKTOP"),
                         XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // The length is in bytes, so 4 means one 32-bit value. Without a usable answer desktop stays 0
    // and the first area is read.
    if (current && xcb_get_property_value_length(current.get()) == 4) {
        desktop = *static_cast<const std::uint32_t*>(xcb_get_property_value(current.get()));
    }
    // Four values a desktop: x, y, width, height.
    const ReplyPtr<xcb_get_property_reply_t> areas(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL,
                         4 * desktop, 4),
        nullptr));
    // The offset in the request counts 32-bit units: desktop 2 starts at unit 8. Four values make
    // 16 bytes, and a list that ends before this desktop gives fewer.
    if (!areas || xcb_get_property_value_length(areas.get()) != 16) {
        return std::nullopt;
    }
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(areas.get()));
    const QRect area(static_cast<int>(value[0]), static_cast<int>(value[1]),
                     static_cast<int>(value[2]), static_cast<int>(value[3]));
    return area.isEmpty() ? std::nullopt : std::optional(area);
}

bool X11LeftButtonHeld() {
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return false;
    }
    const ReplyPtr<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, Root(connection)), nullptr));
    return reply && (reply->mask & XCB_KEY_BUT_MASK_BUTTON_1);
}

void X11CancelManagerMove(const QWindow& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = NativeId(window);
    event.type = Atom(connection, "_NET_WM_MOVERESIZE");
    event.data.data32[2] = NET_WM_MOVERESIZE_CANCEL;
    event.data.data32[3] = 1; // the left button
    event.data.data32[4] = 1; // asked for by a normal application
    // Goes to the root window with both substructure masks, which is how a window manager receives
    // requests from clients.
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // xcb keeps the event in its output buffer, where it could wait indefinitely without this.
    xcb_flush(connection);
}
