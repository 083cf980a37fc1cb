// The face of the program's dialog templates, for its windows, boxes and menus: a Song-style
// face at 9 points, 12 pixels at 96 dots per inch. Its Chinese characters and frame lines are
// exactly twice as wide as its ASCII ones, which keeps the summary's frame lined up. It is
// drawn without antialiasing: at 12 pixels the face has a bitmap strike of its own with
// strokes one pixel wide and fully black, and on denser screens its hinted outlines stay as
// sharp.
#pragma once

#include <QFont>

inline constexpr char TEMPLATE_FACE[] = "AR PL UMing CN";
constexpr int TEMPLATE_FONT_PIXELS = 12;

QFont TemplateFont();

// False when the font database had to substitute another face.
bool TemplateFontFound();
