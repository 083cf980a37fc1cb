// SPDX-License-Identifier: GPL-3.0-or-later
// Windows icon files with 16-colour images in the standard palette.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <array>
#include <cstdint>

// The standard 16-colour palette, index order as in the system palette.
inline constexpr std::array<QColor, 16> STANDARD_PALETTE{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// One square image: palette indices row by row from the top, and the mask (true = transparent).
struct IconImage {
    int size = 0;
    QList<std::uint8_t> indices;
    QList<bool> transparent;
};

QByteArray EncodeIco(const QList<IconImage>& images);
