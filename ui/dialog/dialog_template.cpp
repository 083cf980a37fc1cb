// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/dialog_template.h"

#include "res/dialog_layout.h"
#include "ui/dialog/resource.h"

namespace {

// Turns each row of the layout list into one DialogItem initializer; the row names the kind before
// the id, the struct wants the id first.
#define PRACTICE_ITEM(kind, id, text, x, y, width, height)                                         \
    {id, ItemKind::kind, text, {x, y, width, height}},
constexpr DialogItem PRACTICE_DIALOG_ITEMS[] = {PRACTICE_ITEMS(PRACTICE_ITEM)};
#undef PRACTICE_ITEM

} // namespace

QRect DluToPixels(const DluRect& rect) {
    // Position and size are converted separately, so the right edge is the sum of two conversions.
    return QRect(DluToPixelsX(rect.x), DluToPixelsY(rect.y), DluToPixelsX(rect.width),
                 DluToPixelsY(rect.height));
}

const DialogTemplate PRACTICE_TEMPLATE = {
    {0, 0, PRACTICE_SIZE},
    PRACTICE_CAPTION,
    PRACTICE_DIALOG_ITEMS,
};
