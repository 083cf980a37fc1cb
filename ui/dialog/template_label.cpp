// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/template_label.h"

#include "ui/dialog/template_font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// How far a label reaches past its item above and below: as far as the face's line does past
// the cell.
QMargins Overhang(const QFont& font, int itemHeight) {
    const QFontMetricsF metrics(font);
    const qreal baseline = TemplateBaseline(font);
    const int above = int(std::ceil(metrics.ascent() - baseline));
    const int below = int(std::ceil(baseline + metrics.descent())) - itemHeight;
    return QMargins(0, std::max(0, above), 0, std::max(0, below));
}

} // namespace

QRect TemplateLineRect(const QRect& rect) {
    return rect.marginsAdded(Overhang(TemplateFont(), rect.height()));
}

CTemplateLabel::CTemplateLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

void CTemplateLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int above = Overhang(font(), 0).top();
    painter.drawText(
        QPointF(contentsRect().left(), contentsRect().top() + above + TemplateBaseline(font())),
        text());
}
