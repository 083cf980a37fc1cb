// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a window by hand, where the window system has no move of its own to offer. From
// the window menu's 移动 the window follows the mouse and the arrow keys until Enter or a
// click keeps the new place; from a drag of the caption it follows the mouse until the
// button is let go. Esc puts the window back either way, and no key reaches the program
// meanwhile. On Wayland, where a client cannot place itself, 移动 waits for a press on the
// window and hands that press to the compositor's own move.
#pragma once

#include <QPoint>

class QWidget;

// Runs a nested event loop that takes every key and mouse event until the move ends;
// timers and painting go on meanwhile. A drag follows the mouse from where it was pressed.
void RunMoveLoop(QWidget& window);
void RunDragLoop(QWidget& window, QPoint pressedAt);
