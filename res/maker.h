// SPDX-License-Identifier: GPL-3.0-or-later
// Who made the program: the main window's caption and the About box give this address. A
// plain #define, so a resource compiler reads it as well as C++.
#pragma once

#define MAKER_EMAIL "tapvale@example.org"
