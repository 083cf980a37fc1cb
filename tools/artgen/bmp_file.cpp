// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/bmp_file.h"

namespace {

constexpr unsigned FILE_HEADER_BYTES = 14;
constexpr unsigned INFO_HEADER_BYTES = 40;

} // namespace

void AppendLe16(QByteArray& out, unsigned value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Low half first: 0x12345678 becomes 78 56 34 12.
void AppendLe32(QByteArray& out, unsigned value) {
    AppendLe16(out, value & 0xFFFF);
    AppendLe16(out, value >> 16);
}

void AppendInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel,
                      unsigned imageBytes) {
    AppendLe32(out, INFO_HEADER_BYTES);
    AppendLe32(out, unsigned(width));
    AppendLe32(out, unsigned(height)); // positive: rows run bottom-up
    AppendLe16(out, 1);                // planes
    AppendLe16(out, unsigned(bitsPerPixel));
    AppendLe32(out, 0); // BI_RGB
    AppendLe32(out, imageBytes);
    AppendLe32(out, 0); // pixels per metre, x and y: unspecified
    AppendLe32(out, 0);
    // Zero means the full table for the depth: at 4 bits per pixel a reader expects 16 entries, so
    // the icon encoder has to write them all.
    AppendLe32(out, 0); // colours used
    AppendLe32(out, 0); // colours important
}

QByteArray EncodeBmp(const QImage& image, int bitsPerPixel) {
    // Fixes the pixel layout that the cast to QRgb below relies on, whatever format comes in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int bytesPerPixel = bitsPerPixel / 8;
    // Rows are rounded up to a multiple of 4 bytes: 5 pixels at 24 bits take 15, and 15 + 3 with
    // the low two bits cleared is 16.
    const unsigned stride = unsigned(rgb.width() * bytesPerPixel + 3) & ~3u;
    const unsigned imageBytes = stride * unsigned(rgb.height());
    const unsigned offset = FILE_HEADER_BYTES + INFO_HEADER_BYTES;

    QByteArray out;
    out.reserve(int(offset + imageBytes));
    out.append("BM");
    // The sizes go out before the pixels, so the loop below must append exactly imageBytes.
    AppendLe32(out, offset + imageBytes);
    AppendLe32(out, 0); // reserved
    AppendLe32(out, offset);
    AppendInfoHeader(out, rgb.width(), rgb.height(), bitsPerPixel, imageBytes);

    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const qsizetype rowStart = out.size();
        for (int x = 0; x < rgb.width(); ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            if (bytesPerPixel == 4)
                out.append('\0');
        }
        // Padding is counted from the start of the row: the 54 header bytes are not a multiple of
        // 4, so the file position would give the wrong count.
        while (unsigned(out.size() - rowStart) < stride)
            out.append('\0');
    }
    return out;
}
