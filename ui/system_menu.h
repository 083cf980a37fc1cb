// The window menu of the program's own caption bar: the window commands of a fixed-size
// window, then the About entry.
#pragma once

class QAction;
class QMenu;
class QString;
class QWidget;

// Where the texts of string-table entries come from.
using StringSource = QString (*)(int id);

// A menu holding 移动, 最小化, a separator and 关闭; each entry carries its command id.
QMenu* CreateSystemMenu(QWidget* parent);

// Appends a separator and the About entry (IDM_ABOUTBOX) with the text of IDS_ABOUTBOX,
// or nothing when that text is missing or empty.
void AppendAboutEntry(QMenu& menu, StringSource strings);

// The command id an entry carries.
unsigned CommandOf(const QAction& action);
