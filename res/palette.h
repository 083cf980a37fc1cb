// The greens that the artwork and the window skin share, as plain RGB values that any
// toolkit can use.
#pragma once

struct PaletteColour {
    int red;
    int green;
    int blue;
};

inline constexpr PaletteColour PANEL_INTERIOR{245, 250, 244};  // the playfield and letter grounds
inline constexpr PaletteColour BUTTON_FRAME{151, 186, 67};     // the buttons' olive frame
inline constexpr PaletteColour BUTTON_TOP{242, 247, 233};      // top of the buttons' gradient
inline constexpr PaletteColour BUTTON_BOTTOM{182, 213, 105};   // bottom of the buttons' gradient
inline constexpr PaletteColour BUTTON_CAPTION_INK{24, 46, 16}; // the buttons' captions
inline constexpr PaletteColour FIELD_FRAME{125, 156, 72};      // the edit fields' frame
inline constexpr PaletteColour FIELD_FRAME_FOCUS{63, 106, 20}; // and the focused field's
inline constexpr PaletteColour CAPTION_BAR_INK{21, 40, 10};    // the caption bar's title and glyphs
