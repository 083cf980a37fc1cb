// Where the program's windows stand: the main window centred on the work area, each box
// centred over its owner, and Qt's idea of a window's place kept true on X11.
#pragma once

class QWidget;

// Centres the window on the work area of the screen it opens on. The window has no frame
// of the window manager's, so its own size is all there is to centre.
void CenterOnWorkArea(QWidget& window);

// Centres the box over its owner's window.
void CenterOver(QWidget& box, QWidget& owner);

// Some X11 window managers (openbox among them) reparent a window without telling it where
// it now stands, so Qt keeps the frame-relative (0, 0) and a move request it sends carries
// a wrong pointer position. This asks the X server and puts Qt right; elsewhere it does
// nothing.
void SyncWindowPosition(QWidget& window);
