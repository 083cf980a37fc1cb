// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units, the measure of the templates (res/dialog_layout.h), and their pixels.
#pragma once

// Dialog base units of the 9-point template face at 96 dots per inch: 6 x 12 pixels, so
// one dialog unit is 1.5 pixels across and down.
constexpr int DLU_BASE_X = 6;
constexpr int DLU_BASE_Y = 12;

struct DluRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// numerator / denominator rounded to the nearest integer, halves away from zero.
constexpr int RoundedQuotient(int numerator, int denominator) {
    const int twice = 2 * numerator;
    return (twice >= 0 ? twice + denominator : twice - denominator) / (2 * denominator);
}

// Each value converted on its own: base units / 4 across, / 8 down.
constexpr int DluToPixelsX(int dlu) {
    return RoundedQuotient(dlu * DLU_BASE_X, 4);
}

constexpr int DluToPixelsY(int dlu) {
    return RoundedQuotient(dlu * DLU_BASE_Y, 8);
}
