// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a green key cap carrying a T.
#pragma once

#include "tools/artgen/ico_file.h"

#include <QImage>

// Full colour with soft edges, for the desktop's hicolor theme.
QImage DrawIconColour(int size);

// Hard edges in the standard 16 colours, for the .ico: the size x size design on scale device
// pixels per pixel.
IconImage DrawIconPalette(int size, int scale);
