// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/focus_back.h"

#include <QGuiApplication>
#include <QWidget>

// Activates the window unless the platform name starts with wayland, which covers wayland-egl too.
void FocusBackAfterBox(QWidget& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.activateWindow();
    }
}
