// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of 32-bit pixels brought to another size, for the artwork on screens between the
// densities it is drawn for.
#pragma once

#include <cstdint>
#include <vector>

// Pixels row by row from the top, each 0xAARRGGBB as a top-down 32-bit bitmap holds them.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

// The picture at width x height, every pixel the average, channel by channel, of the part of
// the source that it covers: smooth, where dropping or doubling rows would not be.
Pixels ResampleByArea(const Pixels& source, int width, int height);
