// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every top-level window of the desktop and its children, one a line: handle, owner or
// parent, class, control id, style, visible, focused, screen rectangle, client area's screen
// origin and size, and text
// (UTF-8, with CR and LF written as \r and \n). The Windows end-to-end test reads the
// program's screen through it, run in the same Wine prefix.
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

HWND g_focus = nullptr;

std::string Utf8(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        if (c == L'\r') {
            out += "\\r";
        } else if (c == L'\n') {
            out += "\\n";
        } else if (c == L'\t' || c == L'\\') {
            out += c == L'\t' ? "\\t" : "\\\\";
        } else {
            char bytes[8];
            const int n =
                WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
            out.append(bytes, n > 0 ? n : 0);
        }
    }
    return out;
}

std::wstring TextOf(HWND window) {
    // WM_GETTEXT reaches the controls of another process too.
    std::wstring text(4096, L'\0');
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 2000, &length);
    text.resize(length);
    return text;
}

void Print(HWND window, HWND up) {
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    RECT rect;
    GetWindowRect(window, &rect);
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%lu\t%lu\t%s\t%d\t0x%08lX\t%d\t%d\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%s\n",
                static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)),
                static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(up)), Utf8(className).c_str(),
                static_cast<int>(GetDlgCtrlID(window)),
                static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
                IsWindowVisible(window) ? 1 : 0, window == g_focus ? 1 : 0, rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top, origin.x, origin.y, client.right,
                client.bottom, Utf8(TextOf(window)).c_str());
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
    Print(child, GetParent(child));
    return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND window, LPARAM) {
    if (IsWindowVisible(window)) {
        Print(window, GetWindow(window, GW_OWNER));
        EnumChildWindows(window, PrintChild, 0);
    }
    return TRUE;
}

} // namespace

int main() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(0, &info)) {
        g_focus = info.hwndFocus;
    }
    EnumWindows(PrintTopLevel, 0);
    return 0;
}
