/*
 * Converts dialog units to pixels through one shared rounding step, and builds the main window's
 * template from the layout's item list.
 */
#include "ui/dialog_template.h"

#include "res/dialog_layout.h"
#include "ui/resource.h"

namespace {

// Rounds numerator / denominator to the nearest integer, halves away from zero.
int RoundedQuotient(int numerator, int denominator) {
    // Doubling keeps the half in integers: 3 units across are 18 / 4, so (36 + 4) / 8 gives 5, and
    // -3 units give -5.
    const int twice = 2 * numerator;
    return (twice >= 0 ? twice + denominator : twice - denominator) / (2 * denominator);
}

// Turns each entry of PRACTICE_ITEMS into a DialogItem, in list order, which is also the tab
// order.
#define PRACTICE_ITEM(kind, id, text, x, y, width, height)                                         \
    {id, ItemKind::kind, text, {x, y, width, height}},
constexpr DialogItem PRACTICE_DIALOG_ITEMS[] = {PRACTICE_ITEMS(PRACTICE_ITEM)};
#undef PRACTICE_ITEM

} // namespace

int DluToPixelsX(int dlu) {
    return RoundedQuotient(dlu * DLU_BASE_X, 4);
}

int DluToPixelsY(int dlu) {
    return RoundedQuotient(dlu * DLU_BASE_Y, 8);
}

QRect DluToPixels(const DluRect& rect) {
    return QRect(DluToPixelsX(rect.x), DluToPixelsY(rect.y), DluToPixelsX(rect.width),
                 DluToPixelsY(rect.height));
}

const DialogTemplate PRACTICE_TEMPLATE = {
    {0, 0, PRACTICE_SIZE},
    PRACTICE_CAPTION,
    PRACTICE_DIALOG_ITEMS,
};
