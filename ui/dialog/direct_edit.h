// An edit field that takes its keys straight from the keyboard and never text from an input
// method. The window's fields hold figures and settings; an input method with a field to
// write into would take the keys it composes (Pinyin, say) away from the window before the
// game could count them. Input methods ask the focused widget whether it takes their text
// (Qt::ImEnabled), and a line edit says yes even with WA_InputMethodEnabled off or hints
// for digits only.
//
// The field draws its frame in whole device pixels, as a style sheet's frame gets a half-tone
// edge on screens of fractional density.
#pragma once

#include <QLineEdit>

class CDirectEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
