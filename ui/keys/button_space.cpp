// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys/button_space.h"

#include <QAbstractButton>
#include <QKeyEvent>

// Returns true for a Space press with Ctrl, Alt or Meta held when the receiver is a button, which
// ends its delivery there; key releases and other receivers pass through.
bool CButtonSpace::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QAbstractButton*>(watched)) {
        const auto& key = *static_cast<const QKeyEvent*>(event);
        constexpr auto held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (key.key() == Qt::Key_Space && (key.modifiers() & held)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
