// The main window's client area under the caption bar: the background image, repeated from
// the area's top-left corner at one image pixel per pixel.
#pragma once

#include <QBrush>
#include <QWidget>

class CBackgroundArea : public QWidget {
public:
    explicit CBackgroundArea(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBrush m_background; // made once, for every repaint
};
