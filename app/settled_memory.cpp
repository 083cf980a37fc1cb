// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settled_memory.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string_view>
#include <sys/mman.h>

namespace {

constexpr std::string_view FONT_FILE_ENDINGS[] = {".ttf", ".ttc", ".otf", ".otc"};

bool IsFontFile(std::string_view path) {
    return std::ranges::any_of(FONT_FILE_ENDINGS,
                               [&](std::string_view ending) { return path.ends_with(ending); });
}

// FreeType maps each font file read-only and privately, so its pages in this process are
// always the file's own and unmapping them loses nothing.
void HandBackFontPages() {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        // start-end perms offset device inode path
        std::string_view fields(line);
        if (fields.ends_with('\n'))
            fields.remove_suffix(1);
        const std::size_t pathAt = fields.find('/');
        if (pathAt == std::string_view::npos || !IsFontFile(fields.substr(pathAt)))
            continue;
        char* rest = nullptr;
        const unsigned long start = std::strtoul(line, &rest, 16);
        const unsigned long end = std::strtoul(rest + 1, &rest, 16);
        if (std::string_view(rest).starts_with(" r--") && end > start)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
    std::fclose(maps);
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Once the whole window has been painted and sent, not during its paint.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    HandBackFontPages();
                    malloc_trim(0);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void HandBackAfterFirstPaint(QWidget& window) {
    new FirstPaintWatch(window);
}
