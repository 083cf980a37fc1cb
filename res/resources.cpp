#include "res/resources.h"

#include "res/dialog_layout.h"
#include "res/image_reader.h"
#include "res/resource_ids.h"

#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <sys/mman.h>
#include <unistd.h>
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
    {IDS_ABOUTBOX, u"" ABOUT_ENTRY_TEXT},
};

constexpr qreal DENSE_RATIO = 2;

// Where the image drawn at twice the size is: beside the file, with @2x before the extension.
QString DenseVariant(const char* path) {
    QString dense = QString::fromLatin1(path);
    return dense.insert(dense.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

// Hands the whole pages of bytes, read-only pages of the executable, back to the system: they
// are read again from the file should anyone touch them.
void ReleasePages(QByteArrayView bytes) {
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto begin = (quintptr(bytes.data()) + page - 1) & ~(page - 1);
    const auto end = (quintptr(bytes.data()) + quintptr(bytes.size())) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

// What read makes of the bytes of the resource at path. A resource stored as it is is read in
// place, and its pages are released afterwards: the program keeps what it made of them and
// not the file's bytes beside it.
template <typename Read> auto ReadResource(const QString& path, Read read) {
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return read(resource.uncompressedData());
    const QByteArrayView bytes(resource.data(), resource.size());
    auto made = read(bytes);
    ReleasePages(bytes);
    return made;
}

QImage ReadBitmap(const QString& path) {
    return ReadResource(path, ReadBitmapFile);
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

bool IsDrawnDensity(qreal devicePixelRatio) {
    return devicePixelRatio <= 1 || devicePixelRatio == DENSE_RATIO;
}

QIcon LoadResourceIcon(int id) {
    const auto* entry = Find(ICONS, id);
    QIcon icon;
    if (!entry)
        return icon;
    for (const QString& file : {QString::fromLatin1(entry->value), DenseVariant(entry->value)}) {
        for (QImage& image : ReadResource(file, ReadIconFile))
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

QString LoadResourceString(int id) {
    const auto* entry = Find(STRINGS, id);
    return entry ? QString::fromUtf16(entry->value) : QString();
}
