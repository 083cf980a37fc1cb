// SPDX-License-Identifier: GPL-3.0-or-later
// The window manager's or compositor's own move of a window, started from a press on the
// caption. Some (kwin_x11, fluxbox, sway) move the window without taking the keyboard, so
// the program keeps the keys from itself until the move is over: no key counts, and Esc
// ends the move and puts the window back, where the window system lets it.
#pragma once

class QWidget;

// Starts the move; false when the window system has no move to offer.
bool StartSystemMove(QWidget& window);
