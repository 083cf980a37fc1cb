// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys/practice_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QWindow>
#include <utility>

namespace {

// Shift and Ctrl leave Enter and Esc what they are; with Alt they are the system's (the
// keypad's Enter carries the keypad flag).
bool HasOnlyShiftOrCtrl(const QKeyEvent& key) {
    return !(key.modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier));
}

bool IsDialogEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && HasOnlyShiftOrCtrl(key);
}

bool IsDialogEscape(const QKeyEvent& key) {
    return key.key() == Qt::Key_Escape && HasOnlyShiftOrCtrl(key);
}

bool IsMenuKeyContextMenu(const QEvent& event) {
    return event.type() == QEvent::ContextMenu &&
           static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
}

bool IsSystemKey(const QKeyEvent& key) {
    return (key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt ||
           key.key() == Qt::Key_F10;
}

} // namespace

CPracticeKeys::CPracticeKeys(QDialog& window, std::function<void(const QKeyEvent&)> preTranslate)
    : QObject(&window), m_window(window), m_preTranslate(std::move(preTranslate)) {
    // The QWindow gets each key press before Qt hands it to the focused control.
    window.windowHandle()->installEventFilter(this);
}

bool CPracticeKeys::CountsInRun(const QKeyEvent& key) const {
    const QWidget* modal = QApplication::activeModalWidget();
    return !IsSystemKey(key) && !QApplication::activePopupWidget() &&
           (!modal || modal == &m_window);
}

bool CPracticeKeys::OnDialogKey(const QKeyEvent& key) {
    if (IsDialogEscape(key)) {
        m_window.reject();
        return true;
    }
    if (!IsDialogEnter(key)) {
        return false;
    }
    // A focused button acts as the default button. Elsewhere there is no default button to
    // press, so the window closes.
    if (auto* button = qobject_cast<QAbstractButton*>(m_window.focusWidget())) {
        button->click();
    } else {
        m_window.accept();
    }
    return true;
}

bool CPracticeKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!(key.key() == Qt::Key_Menu && std::exchange(m_menuKeySeen, false))) {
            m_preTranslate(key);
        }
    } else if (IsMenuKeyContextMenu(*event)) {
        // Qt sends the Menu key's context menu ahead of the key press, and the menu that
        // opens takes the key press for itself: the key is seen here, before the menu opens.
        const auto& menu = *static_cast<QContextMenuEvent*>(event);
        m_preTranslate(QKeyEvent(QEvent::KeyPress, Qt::Key_Menu, menu.modifiers()));
        m_menuKeySeen = true;
    }
    return QObject::eventFilter(watched, event);
}
