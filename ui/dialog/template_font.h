// SPDX-License-Identifier: GPL-3.0-or-later
// The face of the program's dialog templates, for its windows, boxes and menus: 9 points,
// 12 pixels at 96 dots per inch, its Chinese characters and frame lines exactly twice as wide
// as its ASCII ones, which keeps the summary's columns lined up.
//
// On an ordinary screen that is a Song-style face's bitmap strike, one-pixel strokes fully
// black, drawn without antialiasing. On a denser screen the strike is gone and a Song face's
// thin outlines would be lighter than the frames around them and show l and 1 alike, so there
// the text is a monospaced Hei face drawn smooth, with the same advances: its stems are at
// least as wide as the frames' lines and its l, 1 and I are different glyphs.
#pragma once

#include <QFont>

inline constexpr char TEMPLATE_FACE[] = "AR PL UMing CN";
inline constexpr char DENSE_TEMPLATE_FACE[] = "Noto Sans Mono CJK SC";
constexpr int TEMPLATE_FONT_PIXELS = 12;
// One column of text, an ASCII character; Chinese characters and frame lines take two.
constexpr int TEMPLATE_COLUMN_PIXELS = TEMPLATE_FONT_PIXELS / 2;

// The template face for screens with devicePixelRatio device pixels per pixel.
QFont TemplateFont(qreal devicePixelRatio);
// For the application's screens.
QFont TemplateFont();

// The face TemplateFont() asks for.
QString TemplateFace();

// False when the font database had to substitute another face.
bool TemplateFontFound();

// Where the baseline stands in a line one face cell (TEMPLATE_FONT_PIXELS) high.
qreal TemplateBaseline(const QFont& font);
