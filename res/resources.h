// The program's images, icon and strings, found by their resource ids (res/resource_ids.h).
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// IDB_BACKGROUND, IDB_LETTER_A + code - 1, IDB_START, IDB_STOP, IDB_EXIT; a null image otherwise.
QImage LoadResourceBitmap(int id);
// The same bitmap ready to draw.
QPixmap LoadResourcePixmap(int id);

// IDR_MAINFRAME with its 32 x 32 and 16 x 16 images; a null icon otherwise.
QIcon LoadResourceIcon(int id);

// IDS_ABOUTBOX; empty for an id without a string.
QString LoadResourceString(int id);
