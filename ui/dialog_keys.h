// Keys with a meaning of their own in the program's dialogs.
#pragma once

#include <QKeyEvent>

// Enter or Return with no modifier held (the keypad's Enter carries the keypad flag).
inline bool IsPlainEnter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (event.key() == Qt::Key_Return && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_Enter &&
            (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier));
}
