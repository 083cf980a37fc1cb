#include "ui/dialog/background_area.h"

#include "res/resource_ids.h"
#include "res/resources.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Qt's raster engine hands fills taller than about 96 rows to a pool of threads. For this
// window that costs more than it saves: eight threads started for the first paint, woken on
// every fall tick and ending 30 s after their last fill, so the background goes in bands.
constexpr int FILL_BAND_ROWS = 64;

} // namespace

CBackgroundArea::CBackgroundArea(QWidget* parent)
    : QWidget(parent), m_background(LoadResourcePixmap(IDB_BACKGROUND, devicePixelRatioF())) {}

void CBackgroundArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& rect : event->region()) {
        for (int top = rect.top(); top <= rect.bottom(); top += FILL_BAND_ROWS) {
            const int rows = std::min(FILL_BAND_ROWS, rect.bottom() - top + 1);
            painter.fillRect(QRect(rect.left(), top, rect.width(), rows), m_background);
        }
    }
}
