// SPDX-License-Identifier: GPL-3.0-or-later
// The window background: a spring landscape with the playfield panel on it.
#pragma once

#include <QImage>

// scale is the device pixels per image pixel: 1, or 2 for high-density screens.
QImage DrawBackground(int scale);
