// SPDX-License-Identifier: GPL-3.0-or-later
// Windows bitmap files as resource compilers expect them: BI_RGB, bottom-up, no colour table.
#pragma once

#include <QByteArray>
#include <QImage>

// bitsPerPixel is 24 or 32; at 32 the fourth byte of every pixel is 0.
QByteArray EncodeBmp(const QImage& image, int bitsPerPixel);

// Little-endian field writers, shared with the icon encoder.
void AppendLe16(QByteArray& out, unsigned value);
void AppendLe32(QByteArray& out, unsigned value);
void AppendInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel,
                      unsigned imageBytes);
