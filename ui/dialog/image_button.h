// SPDX-License-Identifier: GPL-3.0-or-later
// A flat push button that shows only its image, centred and clipped to the button, inside
// a one-pixel edge in the image's own frame colour so the clipped frame still closes.
//
// Where the artwork is not drawn for the screen's density, a resampled image would blur its
// caption: the button then draws the image's face itself, in the screen's pixels, and its
// text over it in the template face.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

class CImageButton : public QAbstractButton {
public:
    explicit CImageButton(QWidget* parent);

    void SetImage(const QPixmap& image);
    // The face of the images and the button's text in place of an image.
    void DrawFaceAndCaption();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFaceAndCaption(QPainter& painter, int shift);

    QPixmap m_image;
    QColor m_frameColour;
    bool m_drawsFace = false;
};
