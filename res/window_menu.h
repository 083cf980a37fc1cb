// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's window menus, in every front end that draws its own: the main window's, and the
// boxes'. ENTRY(command, text) is an entry, SEPARATOR() a line; a tab in a text sets the
// shortcut shown at the right, and "&" marks the access key. The commands are the window
// system's (SC_MOVE, SC_MINIMIZE, SC_CLOSE), which each front end brings. The About entry
// follows at the end of the main window's (res/dialog_layout.h).
#pragma once

#define MENU_MOVE_TEXT "移动(&M)"
#define MENU_MINIMIZE_TEXT "最小化(&N)"
#define MENU_CLOSE_TEXT "关闭(&C)\tAlt+F4"

#define WINDOW_MENU_ENTRIES(ENTRY, SEPARATOR)                                                      \
    ENTRY(SC_MOVE, MENU_MOVE_TEXT)                                                                 \
    ENTRY(SC_MINIMIZE, MENU_MINIMIZE_TEXT)                                                         \
    SEPARATOR()                                                                                    \
    ENTRY(SC_CLOSE, MENU_CLOSE_TEXT)

#define BOX_MENU_ENTRIES(ENTRY, SEPARATOR)                                                         \
    ENTRY(SC_MOVE, MENU_MOVE_TEXT)                                                                 \
    ENTRY(SC_CLOSE, MENU_CLOSE_TEXT)
