/*
 * Builds the window menu from a fixed table and stores each command id as its action's data, which
 * CommandOf reads back once an entry is chosen; the About entry is appended separately, as its
 * text comes from the caller's string source.
 */
#include "ui/system_menu.h"

#include "ui/resource.h"
#include "ui/sys_command.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <array>

namespace {

struct MenuEntry {
    unsigned command; // 0 for a separator
    const char* text; // a tab sets the shortcut shown at the right
};

constexpr std::array<MenuEntry, 4> WINDOW_ENTRIES = {{
    {SC_MOVE, "移动(&M)"},
    {SC_MINIMIZE, "最小化(&N)"},
    {0, nullptr},
    {SC_CLOSE, "关闭(&C)\tAlt+F4"},
}};

} // namespace

QMenu* CreateSystemMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (const MenuEntry& entry : WINDOW_ENTRIES) {
        if (entry.command == 0) {
            menu->addSeparator();
        } else {
            menu->addAction(QString::fromUtf8(entry.text))->setData(entry.command);
        }
    }
    return menu;
}

// Returns before the separator is added, so an empty text leaves the menu untouched.
void AppendAboutEntry(QMenu& menu, StringSource strings) {
    const QString text = strings(IDS_ABOUTBOX);
    if (text.isEmpty()) {
        return;
    }
    menu.addSeparator();
    menu.addAction(text)->setData(IDM_ABOUTBOX);
}

unsigned CommandOf(const QAction& action) {
    return action.data().toUInt();
}
