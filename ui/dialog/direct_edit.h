// SPDX-License-Identifier: GPL-3.0-or-later
// An edit field that takes its keys straight from the keyboard and never text from an input
// method. The window's fields hold figures and settings; an input method with a field to
// write into would take the keys it composes (Pinyin, say) away from the window before the
// game could count them. Input methods ask the focused widget whether it takes their text
// (Qt::ImEnabled), and a line edit says yes even with WA_InputMethodEnabled off or hints
// for digits only.
//
// The field draws its frame in whole device pixels, as a style sheet's frame gets a half-tone
// edge on screens of fractional density, and puts its line where a line of the template
// face's cell stands in the middle of the field: a face with a taller line (the dense
// screens' one) would otherwise sit lower in it.
#pragma once

#include <QLineEdit>

class CDirectEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceLine();
};
