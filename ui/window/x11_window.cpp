#include "ui/window/x11_window.h"

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr std::uint32_t NET_WM_MOVERESIZE_CANCEL = 11;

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

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values, from the offset on, at most count of them.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     const char* name, xcb_atom_t type, std::uint32_t offset,
                                     std::uint32_t count) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, Atom(connection, name), type, offset, count),
        nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

// _NET_WM_STRUT_PARTIAL: the widths kept at the left, right, top and bottom screen edges,
// then the stretch of each edge they cover, in that order.
constexpr std::uint32_t STRUT_PARTIAL_SIZE = 12;

QRect WithoutStrut(QRect area, const std::vector<std::uint32_t>& strut,
                   const xcb_screen_t& screen) {
    const auto covers = [](std::uint32_t start, std::uint32_t end, int from, int to) {
        return static_cast<int>(start) <= to && static_cast<int>(end) >= from;
    };
    const int left = static_cast<int>(strut[0]);
    const int right = screen.width_in_pixels - static_cast<int>(strut[1]);
    const int top = static_cast<int>(strut[2]);
    const int bottom = screen.height_in_pixels - static_cast<int>(strut[3]);
    if (strut[0] && covers(strut[4], strut[5], area.top(), area.bottom())) {
        area.setLeft(std::max(area.left(), left));
    }
    if (strut[1] && covers(strut[6], strut[7], area.top(), area.bottom())) {
        area.setRight(std::min(area.right(), right - 1));
    }
    if (strut[2] && covers(strut[8], strut[9], area.left(), area.right())) {
        area.setTop(std::max(area.top(), top));
    }
    if (strut[3] && covers(strut[10], strut[11], area.left(), area.right())) {
        area.setBottom(std::min(area.bottom(), bottom - 1));
    }
    return area;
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
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, NativeId(window), Root(connection), 0, 0),
        nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return QPoint(reply->dst_x, reply->dst_y);
}

std::optional<QRect> X11WorkArea(const QRect& monitor) {
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return std::nullopt;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    QRect area = monitor;
    for (const std::uint32_t client :
         Cardinals(connection, screen.root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 0, 4096)) {
        std::vector<std::uint32_t> strut = Cardinals(connection, client, "_NET_WM_STRUT_PARTIAL",
                                                     XCB_ATOM_CARDINAL, 0, STRUT_PARTIAL_SIZE);
        if (strut.size() != STRUT_PARTIAL_SIZE) {
            strut = Cardinals(connection, client, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, 0, 4);
            if (strut.size() != 4) {
                continue;
            }
            // The older form takes whole edges.
            strut.insert(strut.end(), {0, screen.height_in_pixels, 0, screen.height_in_pixels, 0,
                                       screen.width_in_pixels, 0, screen.width_in_pixels});
        }
        area = WithoutStrut(area, strut, screen);
    }
    // The desktop's work area, one rectangle for all monitors, counts where it overlaps the
    // monitor at all: some managers (xfwm4) give the first monitor's alone.
    const std::vector<std::uint32_t> desktop =
        Cardinals(connection, screen.root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, 0, 1);
    const std::vector<std::uint32_t> workArea =
        Cardinals(connection, screen.root, "_NET_WORKAREA", XCB_ATOM_CARDINAL,
                  4 * (desktop.empty() ? 0 : desktop[0]), 4);
    if (workArea.size() == 4) {
        const QRect overall(static_cast<int>(workArea[0]), static_cast<int>(workArea[1]),
                            static_cast<int>(workArea[2]), static_cast<int>(workArea[3]));
        if (overall.intersects(area)) {
            area &= overall;
        }
    }
    return area;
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
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}
