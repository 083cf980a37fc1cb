// The 26 letter images: one bold capital each, on the panel colour.
#pragma once

#include <QImage>
#include <QRawFont>

// letter is 'A'..'Z'.
QImage DrawLetter(const QRawFont& font, char letter);
