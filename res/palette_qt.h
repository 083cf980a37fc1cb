// SPDX-License-Identifier: GPL-3.0-or-later
// The palette's colours as Qt colours, for the artwork generator and the Qt skin alike.
#pragma once

#include "res/palette.h"

#include <QColor>

constexpr QColor ToQColor(PaletteColour c) {
    return QColor(c.red, c.green, c.blue);
}
