// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's sizes in the window's client pixels: the frame, its caption bar, the window menu
// and the boxes' push buttons, alike in the desktop windows and on the page: SIZE(name,
// pixels). Each is a constant of its name below; the page's style sheet has them as CSS
// custom properties in pixels, the name in lower case with hyphens, and its script as
// constants of the same names (tools/shared-facts).
#pragma once

#define SKIN_SIZES(SIZE)                                                                           \
    SIZE(FRAME_BORDER, 1)              /* the border around a window, on every side */             \
    SIZE(CAPTION_HEIGHT, 26)           /* the caption bar, below the top border */                 \
    SIZE(CAPTION_ICON_SIZE, 16)        /* the window's icon at the bar's left */                   \
    SIZE(CAPTION_BUTTON_SIZE, 20)      /* the close and minimise boxes */                          \
    SIZE(CAPTION_GLYPH_SIZE, 10)       /* the cross and the bar drawn on them */                   \
    SIZE(CAPTION_BAR_GAP, 5)           /* between the bar's icon, title and boxes */               \
    SIZE(CAPTION_BAR_PADDING_LEFT, 5)  /* before the icon */                                       \
    SIZE(CAPTION_BAR_PADDING_RIGHT, 3) /* after the close box */                                   \
    SIZE(MENU_ROW_PADDING_Y, 3)        /* above and below an entry's text */                       \
    SIZE(MENU_ROW_PADDING_LEFT, 20)    /* before it */                                             \
    SIZE(MENU_ROW_PADDING_RIGHT, 24)   /* after it */                                              \
    SIZE(MENU_SEPARATOR_MARGIN_Y, 3)   /* above and below a separator */                           \
    SIZE(MENU_SEPARATOR_MARGIN_X, 6)   /* beside it */                                             \
    SIZE(PUSH_BUTTON_MIN_WIDTH, 64)    /* the boxes' 确定 */                                     \
    SIZE(PUSH_BUTTON_PADDING_Y, 3)     /* above and below its text */                              \
    SIZE(PUSH_BUTTON_PADDING_X, 10)    /* beside it */

#define SKIN_SIZE_CONSTANT(name, pixels) inline constexpr int name = pixels;
SKIN_SIZES(SKIN_SIZE_CONSTANT)
#undef SKIN_SIZE_CONSTANT
