// SPDX-License-Identifier: GPL-3.0-or-later
// The application's name: the executable's file name without its extension, so the summary
// box of a copy renamed to Typing.exe is titled Typing.
#pragma once

#include <string>

std::wstring ApplicationName();
