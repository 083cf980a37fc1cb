// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/res/art_reader.h"

#include <fstream>
#include <iterator>

// Reads BMP and ICO files into plain structures that tests can inspect. Whole files are loaded as
// bytes, and little-endian numbers are picked out by offset. The readers don't throw on a
// malformed file: they check sizes before they touch pixels and return what was filled in so far,
// so a caller sees missing pixels or indices instead of an error.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // A number that would reach past the end reads as 0.
    return at + 2 <= bytes.size() ? unsigned(bytes[at] | bytes[at + 1] << 8) : 0;
}

unsigned Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}

// Resolution, at offsets 24 to 31, is left out, hence the jump from 20 to 32.
InfoHeader ReadInfoHeader(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return {Le32(bytes, at),      int(Le32(bytes, at + 4)), int(Le32(bytes, at + 8)),
            Le16(bytes, at + 12), Le16(bytes, at + 14),     Le32(bytes, at + 16),
            Le32(bytes, at + 20), Le32(bytes, at + 32)};
}

Bitmap ReadBitmap(const std::string& path) {
    Bitmap bmp;
    bmp.bytes = ReadBytes(path);
    // 14 bytes of file header and 40 of info header come before any pixel.
    if (bmp.bytes.size() < 54 || bmp.bytes[0] != 'B' || bmp.bytes[1] != 'M')
        return bmp;
    bmp.fileSize = Le32(bmp.bytes, 2);
    bmp.pixelOffset = Le32(bmp.bytes, 10);
    bmp.info = ReadInfoHeader(bmp.bytes, 14);
    const int w = bmp.info.width;
    const int h = bmp.info.height;
    const unsigned step = bmp.info.bitsPerPixel / 8;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes make 15, stored as 16.
    const std::size_t stride = (w * step + 3) & ~3u;
    if (w <= 0 || h <= 0 || (step != 3 && step != 4) ||
        bmp.pixelOffset + stride * h > bmp.bytes.size())
        return bmp;
    bmp.pixels.resize(std::size_t(w) * h);
    for (int row = 0; row < h; ++row) {
        const std::size_t start = bmp.pixelOffset + stride * row;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &bmp.bytes[start + x * step];
            // Rows are stored bottom up and colours as blue, green, red; both are turned round
            // here, so index 0 is the top left pixel.
            bmp.pixels[std::size_t(h - 1 - row) * w + x] = {p[2], p[1], p[0]};
            if (step == 4 && p[3] != 0)
                bmp.fourthBytesZero = false;
        }
    }
    return bmp;
}

namespace {

// Takes the image as square, with the directory's width for both sides. The header is followed by
// 16 palette entries, the colour rows and then the mask rows.
void ReadIconImage(const std::vector<std::uint8_t>& bytes, IconEntry& e) {
    e.info = ReadInfoHeader(bytes, e.offset);
    const int n = e.width;
    const std::size_t palette = e.offset + e.info.size;
    // Four bits a pixel, rounded up to whole 32-bit words: 16 pixels take 8 bytes here and 4 in
    // the one-bit mask.
    const std::size_t colourRow = ((n * 4 + 31) / 32) * 4;
    const std::size_t maskRow = ((n + 31) / 32) * 4;
    const std::size_t colours = palette + 16 * 4;
    const std::size_t mask = colours + colourRow * n;
    // Any other depth, or data running past the end, leaves the entry with its header only.
    if (e.info.bitsPerPixel != 4 || mask + maskRow * n > bytes.size())
        return;
    for (int i = 0; i < 16; ++i)
        e.palette.push_back(
            {bytes[palette + 4 * i + 2], bytes[palette + 4 * i + 1], bytes[palette + 4 * i]});
    e.indices.resize(std::size_t(n) * n);
    e.transparent.resize(std::size_t(n) * n);
    for (int row = 0; row < n; ++row) {
        const int y = n - 1 - row;
        for (int x = 0; x < n; ++x) {
            const std::uint8_t pair = bytes[colours + colourRow * row + x / 2];
            // Two pixels share a byte, the left one in the upper half.
            e.indices[std::size_t(y) * n + x] = x % 2 ? pair & 0x0F : pair >> 4;
            // The leftmost pixel is the highest bit: x = 10 is tested in byte 1 with 0x20.
            e.transparent[std::size_t(y) * n + x] =
                bytes[mask + maskRow * row + x / 8] & (0x80 >> (x % 8));
        }
    }
}

} // namespace

Icon ReadIcon(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    Icon icon{Le16(bytes, 0), Le16(bytes, 2), unsigned(bytes.size()), {}};
    const unsigned count = Le16(bytes, 4);
    // The directory's count isn't enough by itself; the loop also ends where the file has no room
    // for another 16-byte entry.
    for (unsigned i = 0; i < count && 6 + 16 * (i + 1) <= bytes.size(); ++i) {
        const std::size_t at = 6 + 16 * i;
        IconEntry e;
        // The size is a single byte, in which 0 stands for 256.
        e.width = bytes[at] ? bytes[at] : 256;
        e.height = bytes[at + 1] ? bytes[at + 1] : 256;
        e.colourCount = bytes[at + 2];
        e.planes = Le16(bytes, at + 4);
        e.bitsPerPixel = Le16(bytes, at + 6);
        e.bytes = Le32(bytes, at + 8);
        e.offset = Le32(bytes, at + 12);
        if (e.offset + 40 <= bytes.size())
            ReadIconImage(bytes, e);
        // Added even if its image couldn't be read, so the list still mirrors the directory.
        icon.images.push_back(e);
    }
    return icon;
}
