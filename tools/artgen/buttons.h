// SPDX-License-Identifier: GPL-3.0-or-later
// The three button images with their two-character captions.
#pragma once

#include <QImage>
#include <QRawFont>
#include <QString>

// scale is the device pixels per image pixel; font is the caption face at that density.
QImage DrawButton(const QRawFont& font, const QString& caption, int scale);
