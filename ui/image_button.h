// A flat push button that shows only its image, centred and clipped to the button, inside
// a one-pixel edge in the image's own frame colour so the clipped frame still closes.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

class CImageButton : public QAbstractButton {
public:
    explicit CImageButton(QWidget* parent);

    void SetImage(const QPixmap& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
    QColor m_frameColour;
};
