// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window stands behind one of the program's boxes or menus. It then takes no
// command until they are gone, whether the command comes from the mouse, the keys or a tool
// that drives the controls through the accessibility bus, which Qt's own blocking of the
// window's input does not stop.
#pragma once

class QWidget;

bool BoxIsUp(const QWidget& window);
