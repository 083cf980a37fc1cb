// SPDX-License-Identifier: GPL-3.0-or-later
// Space presses a focused button only on its own or with Shift. Ctrl+Space is the usual key
// that switches an input method on and off, and Space with Alt or Meta belongs to the window
// manager or the desktop: none of them may press 开始 and start a run afresh, nor close a box.
// The key press still goes to the windows' own key handling first, and so still counts in a
// run as any key does. Installed on the application, it holds for every window's buttons.
#pragma once

#include <QObject>

class CButtonSpace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
