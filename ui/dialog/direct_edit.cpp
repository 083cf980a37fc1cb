#include "ui/dialog/direct_edit.h"

#include "res/palette_qt.h"
#include "ui/dialog/frame_line.h"

#include <QPainter>

QVariant CDirectEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
}

void CDirectEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QColor frame = ToQColor(hasFocus() ? FIELD_FRAME_FOCUS : FIELD_FRAME);
    for (const QRectF& side : FrameStrips(rect(), devicePixelRatioF()))
        painter.fillRect(side, frame);
}
