// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/box_up.h"

#include <QApplication>
#include <QWidget>

bool BoxIsUp(const QWidget& window) {
    // The window itself runs modally, so only a modal widget other than it counts.
    const QWidget* modal = QApplication::activeModalWidget();
    return QApplication::activePopupWidget() || (modal && modal != window.window());
}
