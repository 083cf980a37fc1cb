// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of the two image forms the program carries, for the files as they are stored: its
// bitmaps and its icons. They read these forms only, in one pass over the bytes, where Qt's
// general readers would look up a plug-in, decode into an intermediate image and convert it.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>

// An uncompressed (BI_RGB) bottom-up bitmap file of 24 or 32 bits a pixel without a colour
// table, as an opaque Format_RGB32 image; the fourth byte of a 32-bit pixel is not alpha. A
// null image for any other form.
QImage ReadBitmapFile(QByteArrayView file);

// Every image of an icon file whose images have 16 colours and a transparency mask, in
// Format_ARGB32_Premultiplied; an empty list for any other form.
QList<QImage> ReadIconFile(QByteArrayView file);
