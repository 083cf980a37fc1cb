// A flat push button that shows only its image, centred and clipped to the button.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class CImageButton : public QAbstractButton {
public:
    explicit CImageButton(QWidget* parent);

    void SetImage(const QPixmap& image);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses a focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_image;
};
