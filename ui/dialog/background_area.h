// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's client area under the caption bar: the background image, repeated from
// the area's top-left corner at one image pixel per pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QWidget>

class CBackgroundArea : public QWidget {
public:
    explicit CBackgroundArea(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A piece of the image in device pixels: its place in the image, and its pixels, or none
    // where it is the playfield's interior, which is one colour and painted as a fill.
    struct Piece {
        QRect place;
        QImage pixels;
    };

    void PaintImage(QPainter& painter, const QRect& deviceRect) const;

    QSize m_size; // of the whole image, in device pixels
    QColor m_interior;
    QList<Piece> m_pieces;
};
