// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skin/system_menu.h"

#include "res/window_menu.h"
#include "ui/dialog/resource.h"
#include "ui/window/sys_command.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <span>

namespace {

struct MenuEntry {
    unsigned command; // 0 for a separator
    const char* text; // a tab sets the shortcut shown at the right
};

// The trailing comma lets each list expand straight into an array initialiser, in the list's
// order, which is the order of the menu.
#define MENU_ENTRY(command, text) MenuEntry{command, text},
#define MENU_SEPARATOR() MenuEntry{0, nullptr},
constexpr MenuEntry WINDOW_ENTRIES[] = {WINDOW_MENU_ENTRIES(MENU_ENTRY, MENU_SEPARATOR)};
constexpr MenuEntry BOX_ENTRIES[] = {BOX_MENU_ENTRIES(MENU_ENTRY, MENU_SEPARATOR)};
#undef MENU_ENTRY
#undef MENU_SEPARATOR

// Taking a span lets tables of different lengths share this code. The parent given to the menu
// owns it.
QMenu* CreateMenu(std::span<const MenuEntry> entries, QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (const MenuEntry& entry : entries) {
        if (entry.command == 0) {
            menu->addSeparator();
        } else {
            menu->addAction(QString::fromUtf8(entry.text))->setData(entry.command);
        }
    }
    return menu;
}

} // namespace

QMenu* CreateSystemMenu(QWidget* parent) {
    return CreateMenu(WINDOW_ENTRIES, parent);
}

QMenu* CreateBoxMenu(QWidget* parent) {
    return CreateMenu(BOX_ENTRIES, parent);
}

// The text is checked before anything is added, so a missing one leaves no stray separator at the
// end.
void AppendAboutEntry(QMenu& menu, StringSource strings) {
    const QString text = strings(IDS_ABOUTBOX);
    if (text.isEmpty()) {
        return;
    }
    menu.addSeparator();
    menu.addAction(text)->setData(IDM_ABOUTBOX);
}

// An action without data, such as a separator, yields 0, the value that marks separators in the
// tables.
unsigned CommandOf(const QAction& action) {
    return action.data().toUInt();
}
