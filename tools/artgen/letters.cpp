// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/letters.h"

#include "tools/artgen/art_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string_view>

namespace {

struct Ink {
    std::string_view letters;
    QColor top;
    QColor bottom;
};

constexpr Ink INKS[] = {
    {"AILQTY", {84, 150, 240}, {18, 58, 168}}, // blue
    {"BKNPUX", {240, 96, 84}, {168, 20, 24}},  // red
    {"CORW", {92, 190, 72}, {22, 112, 32}},    // green
    {"DESVZ", {164, 112, 232}, {88, 38, 160}}, // violet
    {"FJ", {48, 190, 188}, {0, 112, 118}},     // teal
    {"HM", {206, 92, 184}, {128, 28, 108}},    // plum
    {"G", {250, 150, 36}, {112, 40, 172}},     // orange into violet
};

const Ink& InkOf(char letter) {
    return *std::find_if(std::begin(INKS), std::end(INKS), [letter](const Ink& ink) {
        return ink.letters.find(letter) != std::string_view::npos;
    });
}

// The bottom colour is reached above the foot, so the lowest rows show it pure.
constexpr qreal FULL_SHADE = 0.85;

} // namespace

QImage PaintLetter(const QRawFont& font, char letter, int scale) {
    const int size = art::LETTER_SIZE;
    const int top = letter == 'W' ? art::WIDE_LETTER_TOP : 0;
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(letter)));
    const QPainterPath outline = font.pathForGlyph(glyphs.value(0));
    const QRectF box = outline.boundingRect();

    // Fill the height exactly; squeeze wide letters to the width, so that the edge columns
    // stay ground and the glyph is whole, and start on a whole pixel so that the left stem
    // stays sharp.
    const qreal sy = (size - top) / box.height();
    const qreal sx = std::min(sy, art::LETTER_MAX_WIDTH / box.width());
    const qreal left = std::round((size - box.width() * sx) / 2);
    const QTransform place(sx * scale, 0, 0, sy * scale, (left - box.left() * sx) * scale,
                           (top - box.top() * sy) * scale);

    QImage image(size * scale, size * scale, QImage::Format_RGB32);
    image.fill(ToQColor(PANEL_INTERIOR));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Ink& ink = InkOf(letter);
    QLinearGradient shade(0, top * scale, 0, size * scale);
    shade.setColorAt(0, ink.top);
    shade.setColorAt(FULL_SHADE, ink.bottom);
    painter.fillPath(place.map(outline), shade);
    return image;
}
