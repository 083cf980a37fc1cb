// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_place.h"

#include "ui/window/x11_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Qt keeps a screen's top-left corner in the X server's pixels and scales what lies
// beyond it by the screen's factor.
QPoint ToLogical(const QScreen& screen, const QPoint& device) {
    const QPointF origin = screen.geometry().topLeft();
    return (origin + (QPointF(device) - origin) / screen.devicePixelRatio()).toPoint();
}

QRect ToLogical(const QScreen& screen, const QRect& device) {
    return QRect(ToLogical(screen, device.topLeft()),
                 (QSizeF(device.size()) / screen.devicePixelRatio()).toSize());
}

QRect DeviceGeometry(const QScreen& screen) {
    const QRect logical = screen.geometry();
    return QRect(logical.topLeft(), (QSizeF(logical.size()) * screen.devicePixelRatio()).toSize());
}

const QScreen* ScreenAtDevice(const QPoint& device, const QScreen* fallback) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::ranges::find_if(screens, [&device](const QScreen* screen) {
        return DeviceGeometry(*screen).contains(device);
    });
    return found != screens.end() ? *found : fallback;
}

// The monitor less its docks. On X11 with several monitors Qt gives the whole monitor.
QRect WorkArea(const QScreen& screen) {
    const std::optional<QRect> area = X11WorkArea(DeviceGeometry(screen));
    return area && !area->isEmpty() ? ToLogical(screen, *area) : screen.availableGeometry();
}

QRect CenteredIn(const QRect& area, const QSize& size) {
    return QRect(area.topLeft() +
                     QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                 size);
}

// Moves the window onto the area. One too large for it keeps its top edge and its right
// edge there: the caption, with the close box at its right end.
QPoint KeptOn(const QRect& area, const QRect& window) {
    const int x = window.width() <= area.width()
                      ? std::clamp(window.left(), area.left(), area.right() + 1 - window.width())
                      : area.right() + 1 - window.width();
    const int y = window.height() <= area.height()
                      ? std::clamp(window.top(), area.top(), area.bottom() + 1 - window.height())
                      : area.top();
    return QPoint(x, y);
}

} // namespace

void CenterOnWorkArea(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = WorkArea(*screen);
        window.move(KeptOn(area, CenteredIn(area, window.size())));
    }
}

void CenterOver(QWidget& box, QWidget& owner) {
    QWidget* top = owner.window();
    const QRect centred = CenteredIn(QRect(ActualPosition(*top), top->size()), box.size());
    const QScreen* screen = QGuiApplication::screenAt(centred.center());
    if (!screen) {
        screen = top->screen();
    }
    box.move(screen ? KeptOn(WorkArea(*screen), centred) : centred.topLeft());
}

void SyncWindowPosition(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible()) {
        return;
    }
    const std::optional<QPoint> device = X11WindowOrigin(*handle);
    const QScreen* screen = device ? ScreenAtDevice(*device, handle->screen()) : nullptr;
    if (!screen) {
        return;
    }
    // The frame of a frameless window is the window itself, so this asks the manager for
    // the place the window already has, and Qt takes it as its own at once.
    const QPoint actual = ToLogical(*screen, *device);
    if (handle->position() != actual) {
        handle->setPosition(actual);
    }
}

QPoint ActualPosition(QWidget& window) {
    SyncWindowPosition(window);
    const QWindow* handle = window.windowHandle();
    return handle && handle->isVisible() ? handle->position() : window.pos();
}

void PlaceAt(QWidget& window, const QPoint& place) {
    // Not the frame's place: a manager that ignores the window's gravity would then put the
    // window itself there, off by its frame.
    QWindow* handle = window.windowHandle();
    if (handle && handle->isVisible()) {
        handle->setPosition(place);
    } else {
        window.move(place);
    }
}

void KeepPlace(QWidget& window, const QPoint& placed) {
    QWindow* handle = window.windowHandle();
    if (handle && X11WindowOrigin(*handle) && ActualPosition(window) != placed) {
        PlaceAt(window, placed);
    }
}
