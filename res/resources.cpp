#include "res/resources.h"

#include "res/resource_ids.h"

#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <iterator>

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

template <typename Value, std::size_t N>
const Entry<Value>* Find(const Entry<Value> (&table)[N], int id) {
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [id](const auto& e) { return e.id == id; });
    return found == std::end(table) ? nullptr : found;
}

} // namespace

QImage LoadResourceBitmap(int id) {
    const auto* entry = Find(BITMAPS, id);
    return entry ? QImage(QString::fromLatin1(entry->value)) : QImage();
}

QPixmap LoadResourcePixmap(int id, qreal devicePixelRatio) {
    const auto* entry = Find(BITMAPS, id);
    if (!entry)
        return QPixmap();
    if (devicePixelRatio <= 1)
        return QPixmap(QString::fromLatin1(entry->value));
    QImage dense(DenseVariant(entry->value));
    if (devicePixelRatio != DENSE_RATIO && !dense.isNull()) {
        // Between or beyond the drawn densities, the denser drawing resampled smoothly to the
        // screen's pixels: a plain painter would drop or double whole rows of it.
        const QSizeF size = QSizeF(dense.size()) * (devicePixelRatio / DENSE_RATIO);
        dense = dense.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    dense.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(dense);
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
