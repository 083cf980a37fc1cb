// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard back to the window once one of its boxes has closed.
#pragma once

class QWidget;

// Without a window manager nobody else hands it back. A Wayland compositor does so itself,
// and there Qt's own request for it, made while the closed box still holds the keyboard,
// reads the box's surface after it is gone and ends the program.
void FocusBackAfterBox(QWidget& window);
