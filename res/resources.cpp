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

constexpr Entry<const char*> kBitmaps[] = {
    {IDB_BACKGROUND, ":/tapvale/background.bmp"},  {IDB_LETTER_A + 0, ":/tapvale/letter_a.bmp"},
    {IDB_LETTER_A + 1, ":/tapvale/letter_b.bmp"},  {IDB_LETTER_A + 2, ":/tapvale/letter_c.bmp"},
    {IDB_LETTER_A + 3, ":/tapvale/letter_d.bmp"},  {IDB_LETTER_A + 4, ":/tapvale/letter_e.bmp"},
    {IDB_LETTER_A + 5, ":/tapvale/letter_f.bmp"},  {IDB_LETTER_A + 6, ":/tapvale/letter_g.bmp"},
    {IDB_LETTER_A + 7, ":/tapvale/letter_h.bmp"},  {IDB_LETTER_A + 8, ":/tapvale/letter_i.bmp"},
    {IDB_LETTER_A + 9, ":/tapvale/letter_j.bmp"},  {IDB_LETTER_A + 10, ":/tapvale/letter_k.bmp"},
    {IDB_LETTER_A + 11, ":/tapvale/letter_l.bmp"}, {IDB_LETTER_A + 12, ":/tapvale/letter_m.bmp"},
    {IDB_LETTER_A + 13, ":/tapvale/letter_n.bmp"}, {IDB_LETTER_A + 14, ":/tapvale/letter_o.bmp"},
    {IDB_LETTER_A + 15, ":/tapvale/letter_p.bmp"}, {IDB_LETTER_A + 16, ":/tapvale/letter_q.bmp"},
    {IDB_LETTER_A + 17, ":/tapvale/letter_r.bmp"}, {IDB_LETTER_A + 18, ":/tapvale/letter_s.bmp"},
    {IDB_LETTER_A + 19, ":/tapvale/letter_t.bmp"}, {IDB_LETTER_A + 20, ":/tapvale/letter_u.bmp"},
    {IDB_LETTER_A + 21, ":/tapvale/letter_v.bmp"}, {IDB_LETTER_A + 22, ":/tapvale/letter_w.bmp"},
    {IDB_LETTER_A + 23, ":/tapvale/letter_x.bmp"}, {IDB_LETTER_A + 24, ":/tapvale/letter_y.bmp"},
    {IDB_LETTER_Z, ":/tapvale/letter_z.bmp"},      {IDB_START, ":/tapvale/button_start.bmp"},
    {IDB_STOP, ":/tapvale/button_stop.bmp"},       {IDB_EXIT, ":/tapvale/button_exit.bmp"},
};

constexpr Entry<const char*> kIcons[] = {
    {IDR_MAINFRAME, ":/tapvale/tapvale.ico"},
};

constexpr Entry<const char16_t*> kStrings[] = {
    {IDS_ABOUTBOX, u"关于 Tapvale(&A)..."},
};

template <typename Value, std::size_t N>
const Entry<Value>* Find(const Entry<Value> (&table)[N], int id) {
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [id](const auto& e) { return e.id == id; });
    return found == std::end(table) ? nullptr : found;
}

} // namespace

QImage LoadResourceBitmap(int id) {
    const auto* entry = Find(kBitmaps, id);
    return entry ? QImage(QString::fromLatin1(entry->value)) : QImage();
}

QPixmap LoadResourcePixmap(int id) {
    return QPixmap::fromImage(LoadResourceBitmap(id));
}

QIcon LoadResourceIcon(int id) {
    const auto* entry = Find(kIcons, id);
    QIcon icon;
    if (!entry)
        return icon;
    QImageReader reader(QString::fromLatin1(entry->value));
    do {
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    } while (reader.jumpToNextImage());
    return icon;
}

QString LoadResourceString(int id) {
    const auto* entry = Find(kStrings, id);
    return entry ? QString::fromUtf16(entry->value) : QString();
}
