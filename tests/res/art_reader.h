// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the committed bitmap and icon files field by field, independently of Qt's decoders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
unsigned Le16(const std::vector<std::uint8_t>& bytes, std::size_t at);
unsigned Le32(const std::vector<std::uint8_t>& bytes, std::size_t at);

// The 40-byte BITMAPINFOHEADER.
struct InfoHeader {
    unsigned size = 0;
    int width = 0;
    int height = 0; // positive: bottom-up
    unsigned planes = 0;
    unsigned bitsPerPixel = 0;
    unsigned compression = 0;
    unsigned imageBytes = 0;
    unsigned coloursUsed = 0;
};
InfoHeader ReadInfoHeader(const std::vector<std::uint8_t>& bytes, std::size_t at);

// A 24- or 32-bit BI_RGB file: headers and pixels, pixel(x, y) with y counted from the top.
struct Bitmap {
    std::vector<std::uint8_t> bytes;
    unsigned fileSize = 0;
    unsigned pixelOffset = 0;
    InfoHeader info;
    bool fourthBytesZero = true;
    std::vector<Rgb> pixels;

    Rgb pixel(int x, int y) const { return pixels[std::size_t(y) * info.width + x]; }
};
Bitmap ReadBitmap(const std::string& path);

// One image of an .ico: directory entry, header, palette, palette indices and mask (top-down).
struct IconEntry {
    int width = 0, height = 0;
    unsigned colourCount = 0, planes = 0, bitsPerPixel = 0, bytes = 0, offset = 0;
    InfoHeader info;
    std::vector<Rgb> palette;
    std::vector<int> indices;
    std::vector<bool> transparent;
};
struct Icon {
    unsigned reserved = 0, type = 0, fileSize = 0;
    std::vector<IconEntry> images;
};
Icon ReadIcon(const std::string& path);
