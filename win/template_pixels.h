// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's template in the program's pixels: dialog units of the template face at
// 96 dpi, whatever face and density the system has. Scaled by the density, they place the
// window's items as the Linux build places them; the dialog manager's own placement follows
// the face the system finds at that density, whose widths do not grow in step with it.
#pragma once

#include "res/dialog_layout.h"
#include "res/dialog_units.h"

#include <array>

#define TEMPLATE_PIXEL_RECT(kind, id, text, x, y, width, height)                                   \
    DluRect{DluToPixelsX(x), DluToPixelsY(y), DluToPixelsX(width), DluToPixelsY(height)},

// The items in template order.
constexpr std::array PRACTICE_ITEM_PIXELS = {PRACTICE_ITEMS(TEMPLATE_PIXEL_RECT)};

#undef TEMPLATE_PIXEL_RECT

constexpr int TemplateWidthInPixels(int width, int) {
    return DluToPixelsX(width);
}
constexpr int TemplateHeightInPixels(int, int height) {
    return DluToPixelsY(height);
}
constexpr int PRACTICE_CLIENT_WIDTH = TemplateWidthInPixels(PRACTICE_SIZE);
constexpr int PRACTICE_CLIENT_HEIGHT = TemplateHeightInPixels(PRACTICE_SIZE);
static_assert(PRACTICE_CLIENT_WIDTH == 770 && PRACTICE_CLIENT_HEIGHT == 572);
