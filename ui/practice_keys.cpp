#include "ui/practice_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QShortcut>
#include <QWindow>

namespace {

// Enter or Return with no modifier held (the keypad's Enter carries the keypad flag).
bool IsPlainEnter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return (key.key() == Qt::Key_Return && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_Enter &&
            (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier));
}

bool IsSystemKey(const QKeyEvent& key) {
    return (key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt ||
           key.key() == Qt::Key_F10;
}

} // namespace

CPracticeKeys::CPracticeKeys(QDialog& window, Handlers handlers)
    : QObject(&window), m_window(window), m_preTranslate(std::move(handlers.preTranslate)) {
    // The QWindow gets each key press before Qt hands it to the focused control.
    window.windowHandle()->installEventFilter(this);

    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &window);
    connect(menuKey, &QShortcut::activated, this, std::move(handlers.openMenu));
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), &window);
    connect(closeKey, &QShortcut::activated, this, std::move(handlers.close));
}

bool CPracticeKeys::CountsInRun(const QKeyEvent& key) const {
    const QWidget* modal = QApplication::activeModalWidget();
    return !IsSystemKey(key) && !QApplication::activePopupWidget() &&
           (!modal || modal == &m_window);
}

bool CPracticeKeys::OnDialogKey(const QKeyEvent& key) {
    if (!IsPlainEnter(key)) {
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
        m_preTranslate(*static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}
