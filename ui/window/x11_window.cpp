// SPDX-License-Identifier: GPL-3.0-or-later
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

// The 32-bit values of a property asked for.
std::vector<std::uint32_t> ValuesOf(xcb_connection_t* connection,
                                    xcb_get_property_cookie_t cookie) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

// A property of 32-bit values, from the offset on, at most count of them.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     const char* name, xcb_atom_t type, std::uint32_t offset,
                                     std::uint32_t count) {
    return ValuesOf(connection, xcb_get_property(connection, 0, window, Atom(connection, name),
                                                 type, offset, count));
}

// _NET_WM_STRUT_PARTIAL: the widths kept at the left, right, top and bottom screen edges,
// then the stretch of each edge they cover, in that order.
constexpr std::uint32_t STRUT_PARTIAL_SIZE = 12;

// A strut, each value bounded by the screen: another client may set any number at all.
struct Strut {
    int left, right, top, bottom;
    int leftFrom, leftTo, rightFrom, rightTo, topFrom, topTo, bottomFrom, bottomTo;
};

int Bounded(std::uint32_t value, int limit) {
    return static_cast<int>(std::min<std::uint32_t>(value, static_cast<std::uint32_t>(limit)));
}

Strut BoundedStrut(const std::vector<std::uint32_t>& values, const xcb_screen_t& screen) {
    const int width = screen.width_in_pixels;
    const int height = screen.height_in_pixels;
    const auto across = [&values, width](int i) { return Bounded(values[i], width); };
    const auto down = [&values, height](int i) { return Bounded(values[i], height); };
    return {across(0), across(1), down(2),   down(3),   down(4),    down(5),
            down(6),   down(7),   across(8), across(9), across(10), across(11)};
}

// The area less the strut where the strut lies along it: a strut kept by a dock on one
// monitor leaves a monitor beside it whole.
QRect WithoutStrut(QRect area, const Strut& strut, const xcb_screen_t& screen) {
    const auto covers = [](int from, int to, int areaFrom, int areaTo) {
        return from <= areaTo && to >= areaFrom;
    };
    if (strut.left && covers(strut.leftFrom, strut.leftTo, area.top(), area.bottom())) {
        area.setLeft(std::max(area.left(), strut.left));
    }
    if (strut.right && covers(strut.rightFrom, strut.rightTo, area.top(), area.bottom())) {
        area.setRight(std::min(area.right(), screen.width_in_pixels - strut.right - 1));
    }
    if (strut.top && covers(strut.topFrom, strut.topTo, area.left(), area.right())) {
        area.setTop(std::max(area.top(), strut.top));
    }
    if (strut.bottom && covers(strut.bottomFrom, strut.bottomTo, area.left(), area.right())) {
        area.setBottom(std::min(area.bottom(), screen.height_in_pixels - strut.bottom - 1));
    }
    return area;
}

// The windows' struts, all asked for before any answer is awaited. The older whole-edge
// form stands for a strut along the whole edges.
std::vector<Strut> StrutsOf(xcb_connection_t* connection, const std::vector<xcb_window_t>& windows,
                            const xcb_screen_t& screen) {
    const xcb_atom_t partialAtom = Atom(connection, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t wholeAtom = Atom(connection, "_NET_WM_STRUT");
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
    for (const xcb_window_t window : windows) {
        cookies.emplace_back(
            xcb_get_property(connection, 0, window, partialAtom, XCB_ATOM_CARDINAL, 0,
                             STRUT_PARTIAL_SIZE),
            xcb_get_property(connection, 0, window, wholeAtom, XCB_ATOM_CARDINAL, 0, 4));
    }
    const std::uint32_t width = screen.width_in_pixels;
    const std::uint32_t height = screen.height_in_pixels;
    std::vector<Strut> struts;
    for (const auto& [partial, whole] : cookies) {
        std::vector<std::uint32_t> values = ValuesOf(connection, partial);
        std::vector<std::uint32_t> wholeValues = ValuesOf(connection, whole);
        if (values.size() != STRUT_PARTIAL_SIZE && wholeValues.size() == 4) {
            values = std::move(wholeValues);
            values.insert(values.end(), {0, height, 0, height, 0, width, 0, width});
        }
        if (values.size() == STRUT_PARTIAL_SIZE) {
            struts.push_back(BoundedStrut(values, screen));
        }
    }
    return struts;
}

// The windows on the root that show, and the windows inside each: a manager's frames hold
// its clients there, and some managers (i3) put a dock into a frame without listing it.
std::vector<xcb_window_t> TopWindows(xcb_connection_t* connection, xcb_window_t root) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree) {
        return {};
    }
    const xcb_window_t* tops = xcb_query_tree_children(tree.get());
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_query_tree_cookie_t>> cookies;
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        cookies.emplace_back(xcb_get_window_attributes(connection, tops[i]),
                             xcb_query_tree(connection, tops[i]));
    }
    std::vector<xcb_window_t> windows;
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, cookies[i].first, nullptr));
        const ReplyPtr<xcb_query_tree_reply_t> inside(
            xcb_query_tree_reply(connection, cookies[i].second, nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        windows.push_back(tops[i]);
        if (inside) {
            const xcb_window_t* children = xcb_query_tree_children(inside.get());
            windows.insert(windows.end(), children,
                           children + xcb_query_tree_children_length(inside.get()));
        }
    }
    return windows;
}

// The struts of the manager's clients and of the windows that show on the root or in a
// frame there: some managers (i3, herbstluftwm) list no dock among their clients.
std::vector<Strut> Struts(xcb_connection_t* connection, const xcb_screen_t& screen) {
    std::vector<xcb_window_t> windows = TopWindows(connection, screen.root);
    for (const std::uint32_t client :
         Cardinals(connection, screen.root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 0, 4096)) {
        windows.push_back(client);
    }
    std::ranges::sort(windows);
    const auto [last, end] = std::ranges::unique(windows);
    windows.erase(last, end);
    return StrutsOf(connection, windows, screen);
}

// The manager's work area of the current desktop: one rectangle for all monitors.
std::optional<QRect> ManagerWorkArea(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const std::vector<std::uint32_t> desktop =
        Cardinals(connection, screen.root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, 0, 1);
    const std::uint32_t index = desktop.empty() ? 0 : std::min<std::uint32_t>(desktop[0], 1024);
    const std::vector<std::uint32_t> values =
        Cardinals(connection, screen.root, "_NET_WORKAREA", XCB_ATOM_CARDINAL, 4 * index, 4);
    if (values.size() != 4) {
        return std::nullopt;
    }
    const int width = screen.width_in_pixels;
    const int height = screen.height_in_pixels;
    return QRect(QPoint(Bounded(values[0], width), Bounded(values[1], height)),
                 QSize(Bounded(values[2], width), Bounded(values[3], height)));
}

// The edges of the manager's work area that the struts do not account for: there the
// manager keeps a strip of its own, as fluxbox for its toolbar. The other edges follow from
// struts, which may lie on another monitor than the one in question.
QRect ManagersOwnStrips(const QRect& managerArea, const std::vector<Strut>& struts,
                        const xcb_screen_t& screen) {
    const QRect desktop(0, 0, screen.width_in_pixels, screen.height_in_pixels);
    QRect byStruts = desktop;
    for (const Strut& strut : struts) {
        byStruts.setLeft(std::max(byStruts.left(), strut.left));
        byStruts.setRight(std::min(byStruts.right(), desktop.right() - strut.right));
        byStruts.setTop(std::max(byStruts.top(), strut.top));
        byStruts.setBottom(std::min(byStruts.bottom(), desktop.bottom() - strut.bottom));
    }
    QRect strips = desktop;
    if (managerArea.left() > byStruts.left()) {
        strips.setLeft(managerArea.left());
    }
    if (managerArea.right() < byStruts.right()) {
        strips.setRight(managerArea.right());
    }
    if (managerArea.top() > byStruts.top()) {
        strips.setTop(managerArea.top());
    }
    if (managerArea.bottom() < byStruts.bottom()) {
        strips.setBottom(managerArea.bottom());
    }
    return strips;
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
    const std::vector<Strut> struts = Struts(connection, screen);
    QRect area = monitor;
    for (const Strut& strut : struts) {
        area = WithoutStrut(area, strut, screen);
    }
    // Counted where it overlaps the monitor at all: some managers (xfwm4) give the first
    // monitor's alone.
    if (const std::optional<QRect> managerArea = ManagerWorkArea(connection, screen)) {
        const QRect strips = ManagersOwnStrips(*managerArea, struts, screen);
        if (strips.intersects(area)) {
            area &= strips;
        }
    }
    // Struts that leave nothing of the monitor say nothing true of it.
    return area.isEmpty() ? monitor : area;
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
