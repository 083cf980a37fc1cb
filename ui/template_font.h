// The face of the program's dialog templates: a Song-style face at 9 points, 12 pixels at
// 96 dots per inch. Its Chinese characters are exactly twice as wide as its ASCII ones,
// which keeps the summary's frame lined up.
#pragma once

#include <QFont>

inline constexpr char TEMPLATE_FACE[] = "AR PL UMing CN";
constexpr int TEMPLATE_FONT_PIXELS = 12;

QFont TemplateFont();

// False when the font database had to substitute another face.
bool TemplateFontFound();
