// SPDX-License-Identifier: GPL-3.0-or-later
// The program's images, icon and strings, found by their resource ids (res/resource_ids.h).
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// IDB_BACKGROUND, LetterBitmapId('A'..'Z'), IDB_START, IDB_STOP, IDB_EXIT; a null image otherwise.
QImage LoadResourceBitmap(int id);

// The same bitmap for a screen with devicePixelRatio device pixels per pixel, covering the
// same pixels there: above 1 it is the image drawn at twice the size, resampled to the screen
// where its ratio is not 2.
QPixmap LoadResourcePixmap(int id, qreal devicePixelRatio);

// Whether the bitmaps are drawn for this density (one and two device pixels per pixel) rather
// than resampled to it.
bool IsDrawnDensity(qreal devicePixelRatio);

// IDR_MAINFRAME with its 32 x 32 and 16 x 16 images, and the 32 x 32 one at twice the density;
// a null icon otherwise.
QIcon LoadResourceIcon(int id);

// IDS_ABOUTBOX; empty for an id without a string.
QString LoadResourceString(int id);
