// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server and the window manager know of a window that Qt does not tell: where
// the window really stands, the work area the docks leave free, whether the mouse button is
// still held, and the manager's move. Everything here is in the X server's own (device)
// pixels, and does nothing off X11.
#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

class QWindow;

// Where the window's top-left corner stands on the screen.
std::optional<QPoint> X11WindowOrigin(const QWindow& window);

// The part of the monitor that docks and panels leave free: the monitor less the struts
// that lie along it, and less the strips the window manager keeps for panels of its own.
std::optional<QRect> X11WorkArea(const QRect& monitor);

// Whether the left mouse button is down, whoever has grabbed the pointer.
bool X11LeftButtonHeld();

// Asks the window manager to end the move it does for the window (_NET_WM_MOVERESIZE).
void X11CancelManagerMove(const QWindow& window);
