// SPDX-License-Identifier: GPL-3.0-or-later
// Window commands as the caption bar and the window menu hand them to OnSysCommand. The low
// four bits of a command are free for the sender; the handler masks them off.
#pragma once

constexpr unsigned SC_MASK = 0xFFF0;
constexpr unsigned SC_MOVE = 0xF010;
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned SC_CLOSE = 0xF060;
