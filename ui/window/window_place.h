// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows stand: the main window centred on the work area of the
// primary monitor, each box centred over its owner, and Qt's idea of a window's place kept
// true on X11. All places are in Qt's logical pixels, whatever the scale factor.
#pragma once

#include <QPoint>

class QWidget;

// Centres the window on the work area of the primary monitor. The window has no frame of
// the window manager's, so its own size is all there is to centre. A window larger than
// the work area keeps its caption and close box on it.
void CenterOnWorkArea(QWidget& window);

// Centres the box over its owner's window, kept wholly on the work area of the monitor it
// comes on.
void CenterOver(QWidget& box, QWidget& owner);

// Some X11 window managers (openbox among them) reparent a window without telling it where
// it now stands, so Qt keeps the frame-relative (0, 0) and a move request it sends carries
// a wrong pointer position. This asks the X server and puts Qt right; elsewhere it does
// nothing.
void SyncWindowPosition(QWidget& window);

// kwin_x11, when busy, now and then places a new window by a rule of its own, at the work
// area's corner. Once the manager has placed the window, this puts it back where the
// program placed it, on X11.
void KeepPlace(QWidget& window, const QPoint& placed);

// Where the window really stands: its native window's place once put right as above, which
// the widget learns of only when the window system's event of it comes. This is the place of
// the window's own top-left corner, inside any frame a window manager (herbstluftwm) puts
// around it though asked for none.
QPoint ActualPosition(QWidget& window);

// Puts the window's own top-left corner at the place, whatever frame stands around it.
void PlaceAt(QWidget& window, const QPoint& place);
