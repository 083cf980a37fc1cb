// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/box_button.h"

#include "ui/dialog/focus_mark.h"

#include <QPainter>

CBoxButton::CBoxButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CBoxButton::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that the dots lie on top of the finished face; in the other
    // order the face would cover them.
    QPushButton::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusDots(painter, FocusRect(rect()), palette().color(QPalette::ButtonText),
                      devicePixelRatioF());
    }
}
