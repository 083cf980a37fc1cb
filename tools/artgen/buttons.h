// The three button images with their two-character captions.
#pragma once

#include <QImage>
#include <QRawFont>
#include <QString>

QImage DrawButton(const QRawFont& font, const QString& caption);
