// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/report_view.h"

#include "ui/dialog/frame_line.h"
#include "ui/dialog/template_font.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The double frame's two strokes in a cell, at these pixels of an ordinary screen.
constexpr int OUTER_STROKE = 5;
constexpr int INNER_STROKE = 7;

// Counts by UTF-16 unit: ASCII takes one column, anything else two.
int Columns(QChar c) {
    return c.unicode() < 0x80 ? 1 : 2;
}

int Columns(const QString& line) {
    int columns = 0;
    for (QChar c : line)
        columns += Columns(c);
    return columns;
}

bool IsFrame(QChar c) {
    return c.unicode() >= 0x2550 && c.unicode() <= 0x256C;
}

// The report's figures, one to a line, without the frame drawn around them: what a screen
// reader says and a braille display shows, where frame characters would come one by one.
QString Figures(const QStringList& lines) {
    QStringList figures;
    for (const QString& line : lines) {
        QString cell;
        // The frame character added at the end closes the last cell, so text running to the end of
        // a line is kept too: "║ 12 ║ 34" gives 12 and 34.
        for (QChar c : line + QChar(0x2551)) {
            if (!IsFrame(c)) {
                cell += c;
                continue;
            }
            // Adjacent frame characters and cells of spaces leave nothing after trimming and add
            // no line.
            if (!cell.trimmed().isEmpty()) {
                figures << cell.trimmed();
            }
            cell.clear();
        }
    }
    return figures.join(QLatin1Char('\n'));
}

// One frame cell in device pixels: cell is its rectangle, a and b the offsets of the outer
// and inner stroke from its left and top, t a stroke's width.
void DrawFrameCell(QPainter& painter, QChar c, const QRect& cell, int a, int b, int t,
                   const QColor& colour) {
    const int left = cell.left();
    const int top = cell.top();
    // QRect's right() and bottom() are the last pixels inside, so one more gives the exclusive
    // ends that the strokes run to.
    const int right = cell.right() + 1;
    const int bottom = cell.bottom() + 1;
    // The stroke's own offset counts from the cell's edge, but from and to are absolute positions.
    const auto across = [&](int y, int from, int to) {
        painter.fillRect(QRect(from, top + y, to - from, t), colour);
    };
    const auto down = [&](int x, int from, int to) {
        painter.fillRect(QRect(left + x, from, t, to - from), colour);
    };
    switch (c.unicode()) {
    case 0x2550: // ═
        across(a, left, right);
        across(b, left, right);
        break;
    case 0x2551: // ║
        down(a, top, bottom);
        down(b, top, bottom);
        break;
    case 0x2554: // ╔
        // Here a is the outer stroke both ways, so the outer pair meets at (a, a) and the inner
        // pair at (b, b).
        across(a, left + a, right);
        down(a, top + a, bottom);
        across(b, left + b, right);
        down(b, top + b, bottom);
        break;
    case 0x2557: // ╗
        // On the right side the outer vertical stroke is the one at b, so the upper line runs on
        // to b + t and the lower stops at a + t. With a 5, b 7 and t 1 they cover pixels 0 to 7
        // and 0 to 5.
        across(a, left, left + b + t);
        down(b, top + a, bottom);
        across(b, left, left + a + t);
        down(a, top + b, bottom);
        break;
    case 0x255A: // ╚
        down(a, top, top + b + t);
        across(b, left + a, right);
        down(b, top, top + a + t);
        across(a, left + b, right);
        break;
    case 0x255D: // ╝
        down(b, top, top + b + t);
        across(b, left, left + b + t);
        down(a, top, top + a + t);
        across(a, left, left + a + t);
        break;
    default:
        // Other characters in IsFrame()'s range leave their cell blank.
        break;
    }
}

} // namespace

CReportView::CReportView(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFont(TemplateFont());
    SetReport(text);
}

void CReportView::SetReport(const QString& text) {
    // QLabel keeps the text for mouse selection while m_lines serves size and painting; both must
    // hold the same characters, as paintEvent() maps selection offsets onto the lines.
    setText(text);
    m_lines = text.split(QLatin1Char('\n'));
    setAccessibleName(Figures(m_lines));
    updateGeometry();
}

QSize CReportView::sizeHint() const {
    int columns = 0;
    for (const QString& line : m_lines)
        columns = std::max(columns, Columns(line));
    // Widest line by number of lines: 40 columns and five lines make 240 by 60 pixels.
    return QSize(columns * TEMPLATE_COLUMN_PIXELS, int(m_lines.size()) * TEMPLATE_FONT_PIXELS);
}

QSize CReportView::minimumSizeHint() const {
    // No smaller than the hint, so a layout does not squeeze the report and cut its frame.
    return sizeHint();
}

void CReportView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QColor ink = palette().color(foregroundRole());
    const qreal ratio = devicePixelRatioF();
    const int t = FrameLinePixels(ratio);
    // At ratio 1.5 the strokes are one device pixel wide at offsets 8 and 11; at ratio 2, two wide
    // at 10 and 14.
    const int a = int(std::lround(OUTER_STROKE * ratio));
    const int b = int(std::lround(INNER_STROKE * ratio));
    const qreal baseline = TemplateBaseline(font());
    // A selection made with the mouse, in characters of the text.
    const int selectionStart = selectedText().isEmpty() ? -1 : this->selectionStart();
    // Without a selection both ends are -1, so no index falls between them.
    const int selectionEnd = selectionStart + int(selectedText().size());
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor highlightedInk = palette().color(QPalette::HighlightedText);

    // Edges are rounded rather than sizes, so neighbouring cells share a boundary: at ratio 1.2,
    // rows at 0, 12 and 24 start at 0, 14 and 29, with no gap though their heights differ.
    const auto device = [ratio](int pixels) { return int(std::lround(pixels * ratio)); };
    int index = 0;
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
        const int top = int(row) * TEMPLATE_FONT_PIXELS;
        int column = 0;
        for (QChar c : m_lines[row]) {
            const int left = column * TEMPLATE_COLUMN_PIXELS;
            const int width = Columns(c) * TEMPLATE_COLUMN_PIXELS;
            const bool selected = index >= selectionStart && index < selectionEnd;
            if (selected)
                painter.fillRect(QRect(left, top, width, TEMPLATE_FONT_PIXELS), highlight);
            const QColor colour = selected ? highlightedInk : ink;
            if (IsFrame(c)) {
                // Undoing the screen's scale makes one unit one device pixel; restoring it returns
                // the text to logical pixels.
                painter.save();
                painter.scale(1 / ratio, 1 / ratio);
                const QRect cell(
                    QPoint(device(left), device(top)),
                    QPoint(device(left + width) - 1, device(top + TEMPLATE_FONT_PIXELS) - 1));
                DrawFrameCell(painter, c, cell, a, b, t, colour);
                painter.restore();
            } else if (!c.isSpace()) {
                painter.setPen(colour);
                painter.drawText(QPointF(left, top + baseline), QString(c));
            }
            column += Columns(c);
            ++index;
        }
        // Selection offsets count it as a character: in "ab", line feed, "cd", the c has index 3.
        ++index; // the line feed
    }
}
