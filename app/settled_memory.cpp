#include "app/settled_memory.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cstdio>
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
        unsigned long start = 0;
        unsigned long end = 0;
        char perms[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3 ||
            pathAt == 0 || std::string_view(perms).substr(0, 3) != "r--")
            continue;
        std::string_view path(line + pathAt);
        if (path.ends_with('\n'))
            path.remove_suffix(1);
        if (end > start && IsFontFile(path))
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
