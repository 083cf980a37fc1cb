// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/ico_file.h"

#include "tools/artgen/bmp_file.h"

namespace {

constexpr unsigned DIRECTORY_BYTES = 6;
constexpr unsigned ENTRY_BYTES = 16;

// Rounds a row up to whole 32-bit words: 48 mask pixels need 6 bytes, but (48 + 31) / 32 = 2
// words, so 8 bytes.
unsigned RowBytes(int width, int bitsPerPixel) {
    return (unsigned(width * bitsPerPixel + 31) / 32) * 4;
}

// Header, palette, colour rows and mask rows, both bottom-up; the header's height counts both.
QByteArray EncodeImage(const IconImage& image) {
    const int n = image.size;
    const unsigned colourRow = RowBytes(n, 4);
    const unsigned maskRow = RowBytes(n, 1);
    QByteArray out;
    AppendInfoHeader(out, n, 2 * n, 4, (colourRow + maskRow) * unsigned(n));
    for (const QColor& c : STANDARD_PALETTE) {
        out.append(char(c.blue()));
        out.append(char(c.green()));
        out.append(char(c.red()));
        out.append('\0');
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < n; ++x) {
            // Transparent pixels get index 0, black: the mask keeps the screen there and the
            // colour is then XORed in, so black leaves it unchanged.
            const std::uint8_t index = image.transparent[y * n + x] ? 0 : image.indices[y * n + x];
            // The left pixel of a pair takes the high four bits: 10 then 2 gives 0xA2. An index
            // above 15 would spill out of its half.
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < n; ++x) {
            if (image.transparent[y * n + x])
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray EncodeIco(const QList<IconImage>& images) {
    // Encoded first, because the directory in front needs the length of each body.
    QList<QByteArray> bodies;
    for (const IconImage& image : images)
        bodies.append(EncodeImage(image));

    QByteArray out;
    AppendLe16(out, 0); // reserved
    AppendLe16(out, 1); // icon
    AppendLe16(out, unsigned(images.size()));
    // The first body follows the whole directory: with two images, at 6 + 2 * 16 = 38.
    unsigned offset = DIRECTORY_BYTES + ENTRY_BYTES * unsigned(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // One byte holds the size; 256 wraps to 0, which the format reads as 256.
        out.append(char(images[i].size));
        out.append(char(images[i].size));
        out.append(char(16)); // colours
        out.append('\0');
        AppendLe16(out, 1); // planes
        AppendLe16(out, 4); // bits per pixel
        AppendLe32(out, unsigned(bodies[i].size()));
        AppendLe32(out, offset);
        offset += unsigned(bodies[i].size());
    }
    // Same order as the entries, or their offsets would point at the wrong image.
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}
