#include "res/resources.h"

#include "res/resource_ids.h"

#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

template <typename Value> struct Entry {
    int id;
    Value value;
};

constexpr Entry<const char*> BITMAPS[] = {
    {IDB_BACKGROUND, ":/tapvale/background.bmp"},
    {LetterBitmapId('A'), ":/tapvale/letter_a.bmp"},
    {LetterBitmapId('B'), ":/tapvale/letter_b.bmp"},
    {LetterBitmapId('C'), ":/tapvale/letter_c.bmp"},
    {LetterBitmapId('D'), ":/tapvale/letter_d.bmp"},
    {LetterBitmapId('E'), ":/tapvale/letter_e.bmp"},
    {LetterBitmapId('F'), ":/tapvale/letter_f.bmp"},
    {LetterBitmapId('G'), ":/tapvale/letter_g.bmp"},
    {LetterBitmapId('H'), ":/tapvale/letter_h.bmp"},
    {LetterBitmapId('I'), ":/tapvale/letter_i.bmp"},
    {LetterBitmapId('J'), ":/tapvale/letter_j.bmp"},
    {LetterBitmapId('K'), ":/tapvale/letter_k.bmp"},
    {LetterBitmapId('L'), ":/tapvale/letter_l.bmp"},
    {LetterBitmapId('M'), ":/tapvale/letter_m.bmp"},
    {LetterBitmapId('N'), ":/tapvale/letter_n.bmp"},
    {LetterBitmapId('O'), ":/tapvale/letter_o.bmp"},
    {LetterBitmapId('P'), ":/tapvale/letter_p.bmp"},
    {LetterBitmapId('Q'), ":/tapvale/letter_q.bmp"},
    {LetterBitmapId('R'), ":/tapvale/letter_r.bmp"},
    {LetterBitmapId('S'), ":/tapvale/letter_s.bmp"},
    {LetterBitmapId('T'), ":/tapvale/letter_t.bmp"},
    {LetterBitmapId('U'), ":/tapvale/letter_u.bmp"},
    {LetterBitmapId('V'), ":/tapvale/letter_v.bmp"},
    {LetterBitmapId('W'), ":/tapvale/letter_w.bmp"},
    {LetterBitmapId('X'), ":/tapvale/letter_x.bmp"},
    {LetterBitmapId('Y'), ":/tapvale/letter_y.bmp"},
    {LetterBitmapId('Z'), ":/tapvale/letter_z.bmp"},
    {IDB_START, ":/tapvale/button_start.bmp"},
    {IDB_STOP, ":/tapvale/button_stop.bmp"},
    {IDB_EXIT, ":/tapvale/button_exit.bmp"},
};

constexpr Entry<const char*> ICONS[] = {
    {IDR_MAINFRAME, ":/tapvale/tapvale.ico"},
};

constexpr Entry<const char16_t*> STRINGS[] = {
    {IDS_ABOUTBOX, u"关于 Tapvale(&A)..."},
};

constexpr qreal DENSE_RATIO = 2;

// Where the image drawn at twice the size is: beside the file, with @2x before the extension.
QString DenseVariant(const char* path) {
    QString dense = QString::fromLatin1(path);
    return dense.insert(dense.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

// The program's bitmaps are all uncompressed (BI_RGB), bottom-up, 24 or 32 bits a pixel and
// without a colour table. Their rows are copied from the resource into the image, which takes
// a fraction of the time of Qt's general reader and does not decode the file a second time
// from a copy of it. Any other form gives a null image.
QImage ReadBitmap(const QString& path) {
    constexpr qsizetype FILE_HEADER = 14;
    constexpr qsizetype INFO_HEADER = 40;
    const QByteArray file = QResource(path).uncompressedData();
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    if (file.size() < FILE_HEADER + INFO_HEADER || bytes[0] != 'B' || bytes[1] != 'M')
        return QImage();
    const auto u16 = [bytes](qsizetype at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [bytes](qsizetype at) { return qFromLittleEndian<quint32>(bytes + at); };
    const qsizetype pixels = u32(10);
    const int width = qint32(u32(FILE_HEADER + 4));
    const int height = qint32(u32(FILE_HEADER + 8));
    const int bits = u16(FILE_HEADER + 14);
    const qsizetype step = bits / 8;
    const qsizetype stride = (width * step + 3) & ~qsizetype(3);
    if (u32(FILE_HEADER) < INFO_HEADER || u16(FILE_HEADER + 12) != 1 ||
        u32(FILE_HEADER + 16) != 0 || u32(FILE_HEADER + 32) != 0 || (bits != 24 && bits != 32) ||
        width <= 0 || height <= 0 || pixels + stride * height > file.size())
        return QImage();

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* from = bytes + pixels + stride * (height - 1 - y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (step == 4) {
            // B, G, R and a fourth byte that is 0: the colour of a QRgb, made opaque.
            for (int x = 0; x < width; ++x)
                to[x] = qFromLittleEndian<quint32>(from + 4 * x) | 0xff000000u;
        } else {
            for (int x = 0; x < width; ++x, from += 3)
                to[x] = qRgb(from[2], from[1], from[0]);
        }
    }
    return image;
}

template <typename Value, std::size_t N>
const Entry<Value>* Find(const Entry<Value> (&table)[N], int id) {
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [id](const auto& e) { return e.id == id; });
    return found == std::end(table) ? nullptr : found;
}

} // namespace

QImage LoadResourceBitmap(int id) {
    const auto* entry = Find(BITMAPS, id);
    return entry ? ReadBitmap(QString::fromLatin1(entry->value)) : QImage();
}

QPixmap LoadResourcePixmap(int id, qreal devicePixelRatio) {
    const auto* entry = Find(BITMAPS, id);
    if (!entry)
        return QPixmap();
    if (devicePixelRatio <= 1)
        return QPixmap::fromImage(ReadBitmap(QString::fromLatin1(entry->value)));
    QImage dense = ReadBitmap(DenseVariant(entry->value));
    if (devicePixelRatio != DENSE_RATIO && !dense.isNull()) {
        // Between or beyond the drawn densities, the denser drawing resampled smoothly to the
        // screen's pixels: a plain painter would drop or double whole rows of it.
        const QSizeF size = QSizeF(dense.size()) * (devicePixelRatio / DENSE_RATIO);
        dense = dense.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    dense.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(dense));
}

QIcon LoadResourceIcon(int id) {
    const auto* entry = Find(ICONS, id);
    QIcon icon;
    if (!entry)
        return icon;
    for (const QString& file : {QString::fromLatin1(entry->value), DenseVariant(entry->value)}) {
        QImageReader reader(file);
        do {
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        } while (reader.jumpToNextImage());
    }
    return icon;
}

QString LoadResourceString(int id) {
    const auto* entry = Find(STRINGS, id);
    return entry ? QString::fromUtf16(entry->value) : QString();
}
