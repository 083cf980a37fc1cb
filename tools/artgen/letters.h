// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 letter images: one bold capital each, on the panel colour.
#pragma once

#include <QImage>
#include <QRawFont>

// letter is 'A'..'Z'; scale is the device pixels per image pixel.
QImage PaintLetter(const QRawFont& font, char letter, int scale);
