// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's texts are UTF-8; the window's are UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
