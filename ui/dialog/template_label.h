// A template's static text: one line in the template face, its baseline where the face's
// cell puts it, so an item as high as the cell shows the whole line whatever the face's own
// line spacing (the dense screens' face has a taller one).
#pragma once

#include <QLabel>

class CTemplateLabel : public QLabel {
public:
    CTemplateLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
