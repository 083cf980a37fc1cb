// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork's stored form: QOI images ("Quite OK Image" format), a few times smaller than
// the bitmaps, read back in one pass as fast as a bitmap is copied.
#pragma once

#include <cstdint>
#include <span>

struct QoiSize {
    int width = 0;
    int height = 0;
};

// The size in the image's header; 0 x 0 where the data is no QOI image.
QoiSize QoiImageSize(std::span<const std::uint8_t> image);

// The image's pixels into out, row by row from the top, each 0x00RRGGBB as a 32-bit bitmap
// without alpha holds them; out holds width x height pixels. False where the data is no QOI
// image, or ends before its last pixel.
bool DecodeQoiImage(std::span<const std::uint8_t> image, std::uint32_t* out);
