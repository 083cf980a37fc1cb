// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/window_place.h"

#include <algorithm>

namespace {

void CentreIn(HWND window, const RECT& area) {
    RECT rect;
    GetWindowRect(window, &rect);
    // A window larger than the area keeps its caption and its left edge in the area, where
    // the player can still take hold of it.
    const int x =
        std::max(area.left, area.left + (area.right - area.left - (rect.right - rect.left)) / 2);
    const int y =
        std::max(area.top, area.top + (area.bottom - area.top - (rect.bottom - rect.top)) / 2);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void CentreOnWorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    CentreIn(window, monitor.rcWork);
}

void CentreOnOwner(HWND window) {
    if (HWND owner = GetWindow(window, GW_OWNER)) {
        RECT area;
        GetWindowRect(owner, &area);
        CentreIn(window, area);
    } else {
        CentreOnWorkArea(window);
    }
}
