// SPDX-License-Identifier: GPL-3.0-or-later
// Every key the main window gives a meaning of its own, in one place:
// - the pre-dispatch filter: each key press for the window or any of its controls reaches
//   the window's PreTranslateMessage once, before the focused control gets it, and then
//   goes on unchanged;
//   the Menu key reaches it with the context menu it asks for, which Qt sends first;
// - which of those key presses count in a run, and as which key code: a letter key of a
//   non-Latin layout counts as the Latin letter of the same physical key (CLetterKeys);
// - the dialog keys, with or without Shift and Ctrl: Enter presses the focused button, and
//   Enter that no control takes, as from an edit field, closes the window; Esc closes it too.
// Alt+Space and Alt+F4 are the skin frame's (CSkinFrame::AddWindowKeys).
#pragma once

#include "ui/keys/letter_keys.h"

#include <QObject>
#include <functional>

class QDialog;
class QKeyEvent;

class CPracticeKeys : public QObject {
public:
    // The window must already have its native window, and with it its QWindow
    // (QWidget::create), where the filter sits.
    CPracticeKeys(QDialog& window, std::function<void(const QKeyEvent&)> preTranslate);

    // False for the keys the system keeps for itself (Alt and anything held with it, F10)
    // and for keys meant for an open menu or another modal box.
    bool CountsInRun(const QKeyEvent& key) const;
    // The key code the game compares: 'A'..'Z' for letter keys, Qt's code for the others.
    int GameKeyCode(const QKeyEvent& key) { return m_letterKeys.GameKeyCode(key); }
    // Handles Enter and Esc as above; false for every other key, which is left to QDialog.
    bool OnDialogKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog& m_window;
    std::function<void(const QKeyEvent&)> m_preTranslate;
    CLetterKeys m_letterKeys;
    bool m_menuKeySeen = false; // with its context menu, so its own key press is not again
};
