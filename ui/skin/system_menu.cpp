#include "ui/skin/system_menu.h"

#include "ui/dialog/resource.h"
#include "ui/window/sys_command.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <array>
#include <span>

namespace {

struct MenuEntry {
    unsigned command; // 0 for a separator
    const char* text; // a tab sets the shortcut shown at the right
};

constexpr MenuEntry MOVE_ENTRY = {SC_MOVE, "移动(&M)"};
constexpr MenuEntry CLOSE_ENTRY = {SC_CLOSE, "关闭(&C)\tAlt+F4"};
constexpr MenuEntry SEPARATOR = {0, nullptr};

constexpr std::array<MenuEntry, 4> WINDOW_ENTRIES = {{
    MOVE_ENTRY,
    {SC_MINIMIZE, "最小化(&N)"},
    SEPARATOR,
    CLOSE_ENTRY,
}};
constexpr std::array<MenuEntry, 2> BOX_ENTRIES = {{MOVE_ENTRY, CLOSE_ENTRY}};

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
