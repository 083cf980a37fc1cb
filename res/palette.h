// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's colours, which the artwork, the windows of every front end and the page share,
// as plain RGB values that any toolkit can use: COLOUR(name, red, green, blue). Each is a
// constant of its name below; the page's style sheet has them as CSS custom properties, the
// name in lower case with hyphens (tools/shared-facts), so each colour is written only here.
#pragma once

struct PaletteColour {
    int red;
    int green;
    int blue;
};

#define PALETTE_COLOURS(COLOUR)                                                                    \
    COLOUR(PANEL_INTERIOR, 245, 250, 244)        /* the playfield and letter grounds */            \
    COLOUR(BUTTON_FRAME, 151, 186, 67)           /* the buttons' olive frame */                    \
    COLOUR(BUTTON_TOP, 242, 247, 233)            /* top of the buttons' gradient */                \
    COLOUR(BUTTON_BOTTOM, 182, 213, 105)         /* and its bottom */                              \
    COLOUR(BUTTON_PRESSED_BOTTOM, 228, 240, 207) /* a pressed push button's bottom */              \
    COLOUR(BUTTON_CAPTION_INK, 24, 46, 16)       /* the buttons' captions */                       \
    COLOUR(FIELD_FRAME, 125, 156, 72)            /* the edit fields' frame */                      \
    COLOUR(FIELD_FRAME_FOCUS, 63, 106, 20)       /* and the focused field's */                     \
    COLOUR(FIELD_GROUND, 255, 255, 255)          /* behind a field's text */                       \
    COLOUR(FIELD_INK, 0, 0, 0)                   /* a field's text */                              \
    COLOUR(SELECTION_INK, 255, 255, 255)         /* selected text, on BUTTON_FRAME */              \
    COLOUR(LABEL_INK, 31, 51, 18)                /* labels, push buttons and menus */              \
    COLOUR(FRAME_EDGE, 111, 154, 42)             /* the window's border */                         \
    COLOUR(CAPTION_BAR_TOP, 201, 227, 154)       /* top of the caption bar's gradient */           \
    COLOUR(CAPTION_BAR_BOTTOM, 143, 184, 74)     /* and its bottom */                              \
    COLOUR(CAPTION_BAR_INK, 21, 40, 10)          /* the caption bar's title and glyphs */          \
    COLOUR(CLOSE_BOX_HOT, 232, 162, 124)         /* the close box under the pointer */             \
    COLOUR(MENU_GROUND, 247, 251, 242)           /* the window menu */                             \
    COLOUR(MENU_SELECTED, 207, 229, 160)         /* its selected entry */

#define PALETTE_CONSTANT(name, red, green, blue)                                                   \
    inline constexpr PaletteColour name{red, green, blue};
PALETTE_COLOURS(PALETTE_CONSTANT)
#undef PALETTE_CONSTANT
