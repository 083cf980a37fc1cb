// SPDX-License-Identifier: GPL-3.0-or-later
// Where the images drawn at twice the size are among the executable's bitmaps: each under its
// own id plus DENSE_ART. A plain #define, so the resource compiler reads it too.
#pragma once

#define DENSE_ART 1000
