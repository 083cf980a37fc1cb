// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/qoi_image.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Four bytes of signature, four each of width and height, then two bytes that are not read here.
constexpr std::size_t HEADER_SIZE = 14;
// These two share their top bits with the run codes, so the decoder tests for them first.
constexpr std::uint8_t OP_RGB = 0xFE;
constexpr std::uint8_t OP_RGBA = 0xFF;
constexpr std::uint8_t OP_MASK = 0xC0;
constexpr std::uint8_t OP_INDEX = 0x00;
constexpr std::uint8_t OP_DIFF = 0x40;
constexpr std::uint8_t OP_LUMA = 0x80;
// The largest image this reads: its pixels as one allocation well within 32 bits.
constexpr std::uint32_t MAX_PIXELS = 100'000'000;

// Reads four bytes, which the caller must have checked are there. Widening before the shift keeps
// a first byte of 128 or more out of the sign bit of an int.
std::uint32_t BigEndian32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
           at[3];
}

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // The decoder's first previous pixel is therefore opaque black.
    std::uint8_t a = 255;
};

// The slot is part of the format: opaque black gives 255 * 11 = 2805, and 2805 % 64 is slot 53.
std::size_t IndexOf(const Rgba& p) {
    return (p.r * 3u + p.g * 5u + p.b * 7u + p.a * 11u) % 64u;
}

} // namespace

QoiSize QoiImageSize(std::span<const std::uint8_t> image) {
    if (image.size() < HEADER_SIZE || image[0] != 'q' || image[1] != 'o' || image[2] != 'i' ||
        image[3] != 'f') {
        return {};
    }
    const std::uint32_t width = BigEndian32(&image[4]);
    const std::uint32_t height = BigEndian32(&image[8]);
    // Dividing avoids overflow in width * height: at width 20000 the height may be 5000 at most.
    if (width == 0 || height == 0 || height > MAX_PIXELS / width) {
        return {};
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// On false, out may already hold the pixels decoded before the data ended.
bool DecodeQoiImage(std::span<const std::uint8_t> image, std::uint32_t* out) {
    const QoiSize size = QoiImageSize(image);
    if (size.width == 0) {
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    std::array<Rgba, 64> seen{};
    // The format starts the table with transparent black, not with the opaque default of Rgba.
    seen.fill({0, 0, 0, 0});
    Rgba p;
    std::size_t at = HEADER_SIZE;
    const std::size_t end = image.size();
    for (std::size_t pixel = 0; pixel < count;) {
        if (at >= end) {
            return false;
        }
        const std::uint8_t op = image[at++];
        std::size_t repeat = 1;
        if (op == OP_RGB || op == OP_RGBA) {
            const std::size_t bytes = op == OP_RGB ? 3 : 4;
            // Compares what is left, as at never passes end. Without a fourth byte the previous
            // alpha stays.
            if (end - at < bytes) {
                return false;
            }
            p.r = image[at];
            p.g = image[at + 1];
            p.b = image[at + 2];
            if (op == OP_RGBA) {
                p.a = image[at + 3];
            }
            at += bytes;
        } else if ((op & OP_MASK) == OP_INDEX) {
            // The top bits are zero here, so op itself is the slot, 0 to 63.
            p = seen[op];
        } else if ((op & OP_MASK) == OP_DIFF) {
            // Each two-bit field means -2 to 1, wrapping within the byte: 1 less 2 becomes 255.
            p.r = static_cast<std::uint8_t>(p.r + ((op >> 4) & 3) - 2);
            p.g = static_cast<std::uint8_t>(p.g + ((op >> 2) & 3) - 2);
            p.b = static_cast<std::uint8_t>(p.b + (op & 3) - 2);
        } else if ((op & OP_MASK) == OP_LUMA) {
            if (at >= end) {
                return false;
            }
            // Red and blue are stored relative to green: 0xA5 then 0x9B gives green +5, red 5 - 8
            // + 9 = +6 and blue 5 - 8 + 11 = +8.
            const int green = (op & 0x3F) - 32;
            const std::uint8_t next = image[at++];
            p.r = static_cast<std::uint8_t>(p.r + green - 8 + (next >> 4));
            p.g = static_cast<std::uint8_t>(p.g + green);
            p.b = static_cast<std::uint8_t>(p.b + green - 8 + (next & 0x0F));
        } else {
            // 0xC0 repeats the pixel once, 0xFD 62 times.
            repeat = (op & 0x3F) + 1u;
        }
        // Alpha is left out of the output but still decides the slot, so it has to be tracked.
        seen[IndexOf(p)] = p;
        const std::uint32_t rgb = std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
        // A run reaching past the last pixel is cut, so out is not overrun.
        const std::size_t last = std::min(pixel + repeat, count);
        std::fill(out + pixel, out + last, rgb);
        pixel = last;
    }
    return true;
}
