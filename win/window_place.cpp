#include "win/window_place.h"

namespace {

void CentreIn(HWND window, const RECT& area) {
    RECT rect;
    GetWindowRect(window, &rect);
    const int x = area.left + (area.right - area.left - (rect.right - rect.left)) / 2;
    const int y = area.top + (area.bottom - area.top - (rect.bottom - rect.top)) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void CentreOnWorkArea(HWND window) {
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    CentreIn(window, area);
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
