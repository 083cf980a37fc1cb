// SPDX-License-Identifier: GPL-3.0-or-later
// A template's static text: one line in the template face, its baseline where the face's
// cell puts it, so an item as high as the cell shows the whole line whatever the face's own
// line spacing (the dense screens' face has a taller one).
#pragma once

#include <QLabel>

// Where a label for the item at rect stands: grown past the cell where the face's line
// reaches beyond it (the dense screens' face's p and g below, its hinted ideographs at times
// above), so nothing is cut. The label draws its line in the item's cell within it.
QRect TemplateLineRect(const QRect& rect);

class CTemplateLabel : public QLabel {
public:
    CTemplateLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
