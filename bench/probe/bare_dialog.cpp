// A bare Qt 6 dialog: what any Qt Widgets program pays to put a window with text on screen.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QString::fromUtf8("设置练习时间：")));
    layout->addWidget(new QLineEdit(QString::fromUtf8("时间：0分0秒")));
    auto* button = new QPushButton(QString::fromUtf8("开始"));
    layout->addWidget(button);
    // Focus on the button, as in Tapvale: a focused line edit's blinking cursor would keep
    // the window from ever settling.
    button->setFocus();
    dialog.resize(400, 300);
    return dialog.exec();
}
