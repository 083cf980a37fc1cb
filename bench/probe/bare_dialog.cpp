// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt 6 dialog: what any Qt Widgets program pays to put a window on screen. It has the
// size of Tapvale's window (770 x 598), so both fill and send the same backing store, and one
// button with a Chinese caption, so it loads a CJK face as any program in Chinese does.
//   bare_dialog [FACE]
// With FACE the application's font is that face at Tapvale's 12 pixels without antialiasing,
// as Tapvale's is on an ordinary screen: the dialog then opens the same font file.
#include <QApplication>
#include <QDialog>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1) {
        QFont font(QString::fromUtf8(argv[1]));
        font.setPixelSize(12);
        font.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(font);
    }
    QDialog dialog;
    dialog.setFixedSize(770, 598);
    auto* button = new QPushButton(QString::fromUtf8("开始"), &dialog);
    button->setGeometry(665, 406, 75, 21);
    button->setFocus();
    return dialog.exec();
}
