#include "ui/dialog/template_label.h"

#include "ui/dialog/template_font.h"

#include <QPainter>

CTemplateLabel::CTemplateLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

void CTemplateLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(
        QPointF(contentsRect().left(), contentsRect().top() + TemplateBaseline(font())), text());
}
