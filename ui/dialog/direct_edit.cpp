// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/direct_edit.h"

#include "res/palette_qt.h"
#include "ui/dialog/frame_line.h"
#include "ui/dialog/template_font.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <cmath>

namespace {

// Between the contents' top and a top-aligned line, inside the line edit itself.
constexpr int LINE_EDIT_INNER_MARGIN = 1;

} // namespace

QVariant CDirectEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
}

void CDirectEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        PlaceLine();
}

void CDirectEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceLine();
}

void CDirectEdit::PlaceLine() {
    // The line at the top, moved down by a top margin (up, where it is negative) until the
    // baseline stands where the cell centred as a line edit centres a line puts it.
    setAlignment((alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int cellTop = (contents.height() - TEMPLATE_FONT_PIXELS + 1) / 2;
    const int baseline = cellTop + int(std::lround(TemplateBaseline(font())));
    const int top = baseline - fontMetrics().ascent() - LINE_EDIT_INNER_MARGIN;
    QMargins margins = textMargins();
    if (margins.top() != top) {
        margins.setTop(top);
        setTextMargins(margins);
    }
}

void CDirectEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QColor frame = ToQColor(hasFocus() ? FIELD_FRAME_FOCUS : FIELD_FRAME);
    for (const QRectF& side : FrameStrips(rect(), devicePixelRatioF()))
        painter.fillRect(side, frame);
}
