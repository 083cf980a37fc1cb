// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/image_reader.h"

#include <QtEndian>
#include <array>
#include <optional>

namespace {

// Decodes little-endian bitmap and icon bytes straight into QImages. Both public readers wrap the
// data in Bytes and check a range before reading from it; ReadInfo does this for the header that a
// bitmap has once and an icon has once per image. Rows are stored bottom-up, so each decoder flips
// them while filling scan lines. A failed check yields a null image or an empty list.
constexpr qsizetype FILE_HEADER = 14;
constexpr qsizetype INFO_HEADER = 40;
constexpr qsizetype ICON_DIR = 6;
constexpr qsizetype ICON_DIR_ENTRY = 16;
constexpr int ICON_BITS = 4;
constexpr int ICON_COLOURS = 1 << ICON_BITS;

// At, U16 and U32 check nothing themselves, so a caller first has to cover the range with Has.
class Bytes {
public:
    explicit Bytes(QByteArrayView data) : m_data(data) {}
    bool Has(qsizetype at, qsizetype count) const {
        // Subtracting count instead of adding it to at keeps a huge offset from overflowing; a
        // count beyond the size makes the right side negative, which fails.
        return at >= 0 && count >= 0 && at <= m_data.size() - count;
    }
    const uchar* At(qsizetype at) const {
        return reinterpret_cast<const uchar*>(m_data.data()) + at;
    }
    quint16 U16(qsizetype at) const { return qFromLittleEndian<quint16>(At(at)); }
    quint32 U32(qsizetype at) const { return qFromLittleEndian<quint32>(At(at)); }

private:
    QByteArrayView m_data;
};

// The BITMAPINFOHEADER fields these files use; only one plane without compression is read.
struct Info {
    qsizetype size;
    int width;
    int height;
    int bits;
    quint32 colours;
};

std::optional<Info> ReadInfo(const Bytes& bytes, qsizetype at) {
    if (!bytes.Has(at, INFO_HEADER))
        return std::nullopt;
    // Width and height are read as signed, so a top-down bitmap, which has a negative height, is
    // turned away below.
    const Info info{bytes.U32(at), qint32(bytes.U32(at + 4)), qint32(bytes.U32(at + 8)),
                    bytes.U16(at + 14), bytes.U32(at + 32)};
    if (info.size < INFO_HEADER || bytes.U16(at + 12) != 1 || bytes.U32(at + 16) != 0 ||
        info.width <= 0 || info.height <= 0)
        return std::nullopt;
    return info;
}

// Rows of a bitmap are padded to whole 32-bit words.
qsizetype Stride(int width, int bits) {
    // For example, 5 pixels of 24 bits are 120 bits: (120 + 31) / 32 * 4 gives 16 bytes, one of
    // them padding.
    return (qsizetype(width) * bits + 31) / 32 * 4;
}

// One image of an icon: the colour indices and below them the mask, both bottom-up, under a
// header that gives the height of the two together.
QImage ReadIconImage(const Bytes& bytes, qsizetype at) {
    const std::optional<Info> info = ReadInfo(bytes, at);
    if (!info || info->bits != ICON_BITS || info->height != 2 * info->width ||
        (info->colours != 0 && info->colours != ICON_COLOURS))
        return QImage();
    const int size = info->width;
    // The header's own size is used, so a longer header is stepped over.
    const qsizetype palette = at + info->size;
    const qsizetype colourRows = palette + 4 * ICON_COLOURS;
    const qsizetype maskRows = colourRows + Stride(size, ICON_BITS) * size;
    // One check spans palette, colour rows and mask: 64 + 512 + 128 = 704 bytes for a 32 x 32
    // image.
    if (!bytes.Has(palette, maskRows + Stride(size, 1) * size - palette))
        return QImage();
    std::array<QRgb, ICON_COLOURS> colours;
    for (int i = 0; i < ICON_COLOURS; ++i) {
        const uchar* bgr = bytes.At(palette + 4 * i);
        colours[i] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        const int row = size - 1 - y;
        const uchar* indices = bytes.At(colourRows + Stride(size, ICON_BITS) * row);
        const uchar* mask = bytes.At(maskRows + Stride(size, 1) * row);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1.
            const bool transparent = mask[x / 8] & (0x80 >> x % 8);
            // Two pixels share a byte, the even x in the high half.
            const int index = x % 2 ? indices[x / 2] & 0x0f : indices[x / 2] >> 4;
            to[x] = transparent ? 0 : colours[index];
        }
    }
    return image;
}

} // namespace

QImage ReadBitmapFile(QByteArrayView file) {
    const Bytes bytes(file);
    if (!bytes.Has(0, FILE_HEADER) || bytes.At(0)[0] != 'B' || bytes.At(0)[1] != 'M')
        return QImage();
    const std::optional<Info> info = ReadInfo(bytes, FILE_HEADER);
    if (!info || (info->bits != 24 && info->bits != 32) || info->colours != 0)
        return QImage();
    // The pixels' offset comes from the file header, so a gap after the info header does no harm.
    const qsizetype pixels = bytes.U32(10);
    const qsizetype stride = Stride(info->width, info->bits);
    if (!bytes.Has(pixels, stride * info->height))
        return QImage();

    QImage image(info->width, info->height, QImage::Format_RGB32);
    for (int y = 0; y < info->height; ++y) {
        const uchar* from = bytes.At(pixels + stride * (info->height - 1 - y));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (info->bits == 32) {
            // B, G, R and a fourth byte: read as a QRgb, then made opaque.
            for (int x = 0; x < info->width; ++x)
                to[x] = qFromLittleEndian<quint32>(from + 4 * x) | 0xff000000u;
        } else {
            // from is set anew for each row, which skips the padding.
            for (int x = 0; x < info->width; ++x, from += 3)
                to[x] = qRgb(from[2], from[1], from[0]);
        }
    }
    return image;
}

QList<QImage> ReadIconFile(QByteArrayView file) {
    const Bytes bytes(file);
    if (!bytes.Has(0, ICON_DIR) || bytes.U16(0) != 0 || bytes.U16(2) != 1)
        return {};
    const int count = bytes.U16(4);
    if (!bytes.Has(ICON_DIR, ICON_DIR_ENTRY * count))
        return {};
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        // Only the offset in the directory entry is used; the size comes from the image's own
        // header.
        QImage image = ReadIconImage(bytes, bytes.U32(ICON_DIR + ICON_DIR_ENTRY * i + 12));
        // One unreadable image discards those already read.
        if (image.isNull())
            return {};
        images.append(std::move(image));
    }
    return images;
}
