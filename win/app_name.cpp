// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/app_name.h"

#include <windows.h>

std::wstring ApplicationName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit is cut and the returned length equals the buffer size, so the
        // buffer doubles, from 260 to 520, and the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = path.substr(slash == std::wstring::npos ? 0 : slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    // Cuts at the last dot alone: Typing.v2.exe gives Typing.v2.
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}
