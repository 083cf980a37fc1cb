// SPDX-License-Identifier: GPL-3.0-or-later
// A push button of the program's boxes: the skin's face, and the focus shown with the dots
// the window's own buttons show.
#pragma once

#include <QPushButton>

class CBoxButton : public QPushButton {
public:
    CBoxButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
