// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/density.h"

namespace {

// Windows 10 1607 and later know densities per monitor; earlier ones lack these functions,
// so they are looked up rather than linked.
template <typename Function> Function User32Function(const char* name) {
    // Gives null where user32.dll has no function of that name, which callers must test for.
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

int WindowDpi(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Static, so the lookup happens once, at the first call, and a null result is remembered too.
    static const auto forWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (forWindow) {
        // The function returns 0 for an invalid window; the screen's density is then used instead.
        if (const UINT dpi = forWindow(window)) {
            return static_cast<int>(dpi);
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Keeps the result positive, so callers can scale by it.
    return dpi > 0 ? dpi : BASE_DPI;
}

int SystemMetricAt(int index, int dpi) {
    using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
    static const auto forDpi =
        User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    // Without the function the size is the one for the system's density, and dpi has no effect.
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

void AddFrameAt(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto forDpi = User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    // rect is both input and output: it comes in as the client area and is widened in place. The
    // FALSE in both calls means no menu.
    if (forDpi) {
        forDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
}
