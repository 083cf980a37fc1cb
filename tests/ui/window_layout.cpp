// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the Qt main window puts its client area and its template's items, one a line
// in template order: id, x, y, width and height in client pixels, the client area first with
// id 0. The Windows test lays the Windows window beside it, so both front ends agree.
#include "tests/ui/window_driver.h"
#include "ui/dialog/dialog_template.h"

#include <QApplication>
#include <cstdio>

namespace {

void Print(int id, const QRect& rect) {
    std::printf("%d\t%d\t%d\t%d\t%d\n", id, rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const CPracticeDlg dlg;
    Print(0, QRect(QPoint(), dlg.ClientArea()->size()));
    for (const DialogItem& item : PRACTICE_TEMPLATE.items) {
        const QWidget* widget = TemplateItem(dlg, item.id, QString::fromUtf8(item.text));
        if (!widget) {
            std::fprintf(stderr, "item %d (%s) is not in the window\n", item.id, item.text);
            return 1;
        }
        Print(item.id, widget->geometry());
    }
    return 0;
}
