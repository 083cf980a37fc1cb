/*
 * Places windows by arithmetic on rectangles, and corrects the position Qt holds for a window on
 * X11. Centring over an owner corrects the owner first, because the box's place is worked out from
 * the owner's geometry. The correction compares Qt's position with the X server's answer and sets
 * it just when the two differ.
 */
#include "ui/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

// An area of 1920 x 1040 at (0, 0) and a size of 800 x 600 give (560, 220). A size larger than the
// area gives a negative offset, so the overhang is shared by both sides.
QPoint CenteredIn(const QRect& area, const QSize& size) {
    return area.topLeft() +
           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

} // namespace

void CenterOnWorkArea(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        window.move(CenteredIn(screen->availableGeometry(), window.size()));
    }
}

void CenterOver(QWidget& box, QWidget& owner) {
    QWidget* top = owner.window();
    SyncWindowPosition(*top);
    box.move(CenteredIn(top->geometry(), box.size()));
}

void SyncWindowPosition(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    QWindow* handle = window.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection || !handle ||
        !handle->isVisible()) {
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(handle->winId()), root, 0,
                                  0),
        nullptr);
    if (!reply) {
        return;
    }
    const QPoint actual(reply->dst_x, reply->dst_y);
    // xcb allocates the reply and leaves it to the caller, so the coordinates are copied out
    // before it is freed.
    free(reply);
    // The frame of a frameless window is the window itself, so this asks the manager for
    // the place the window already has, and Qt takes it as its own at once.
    if (handle->position() != actual) {
        handle->setPosition(actual);
    }
}
