// SPDX-License-Identifier: GPL-3.0-or-later
// The window menus of the program's own caption bars: the window commands of a fixed-size
// window, then the About entry; a box's move and close.
#pragma once

class QAction;
class QMenu;
class QString;
class QWidget;

// Where the texts of string-table entries come from.
using StringSource = QString (*)(int id);

// A menu holding 移动, 最小化, a separator and 关闭; each entry carries its command id.
QMenu* CreateSystemMenu(QWidget* parent);

// The menu of a box: 移动 and 关闭.
QMenu* CreateBoxMenu(QWidget* parent);

// Appends a separator and the About entry (IDM_ABOUTBOX) with the text of IDS_ABOUTBOX,
// or nothing when that text is missing or empty.
void AppendAboutEntry(QMenu& menu, StringSource strings);

// The command id an entry carries.
unsigned CommandOf(const QAction& action);
