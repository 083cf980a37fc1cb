// SPDX-License-Identifier: GPL-3.0-or-later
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
QString DenseVariant(QString path) {
    return path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

// Hands the whole pages of bytes back to the system, so they do not stay resident beside the
// image made of them. That is safe because the bytes are rcc's constant arrays compiled into
// the program (qt_add_resources in res/CMakeLists.txt): their pages are mapped read-only from
// the executable's file and never written, so the system reads them again from the file
// should anyone touch them. Pages of the heap or written ones would come back as zeros or as
// other bytes: resources registered at run time from memory must not come here.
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

// Where the bitmap with the id is, or an empty path. The letters' images are named after
// their letter: letter_a.bmp to letter_z.bmp.
QString BitmapPath(int id) {
    if (id >= IDB_LETTER_A && id <= IDB_LETTER_Z)
        return QStringLiteral(":/tapvale/letter_%1.bmp").arg(QChar(u'a' + (id - IDB_LETTER_A)));
    const auto* entry = Find(BITMAPS, id);
    return entry ? QString::fromLatin1(entry->value) : QString();
}

} // namespace

QImage LoadResourceBitmap(int id) {
    const QString path = BitmapPath(id);
    return path.isEmpty() ? QImage() : ReadBitmap(path);
}

QPixmap LoadResourcePixmap(int id, qreal devicePixelRatio) {
    const QString path = BitmapPath(id);
    if (path.isEmpty())
        return QPixmap();
    if (devicePixelRatio <= 1)
        return QPixmap::fromImage(ReadBitmap(path));
    QImage dense = ReadBitmap(DenseVariant(path));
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
    const QString path = QString::fromLatin1(entry->value);
    for (const QString& file : {path, DenseVariant(path)}) {
        for (QImage& image : ReadResource(file, ReadIconFile))
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

QString LoadResourceString(int id) {
    const auto* entry = Find(STRINGS, id);
    return entry ? QString::fromUtf16(entry->value) : QString();
}
