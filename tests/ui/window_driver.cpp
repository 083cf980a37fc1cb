// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/window_driver.h"

#include "ui/dialog/resource.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Finds the main window's controls by id and works them as a user would. Text, SetText and Click
// cast the item to the control class they need, so the id must name a control of that kind.
// StartRun is put together from SetText and Click.
std::unique_ptr<CPracticeDlg> OpenWindow() {
    auto dlg = std::make_unique<CPracticeDlg>();
    dlg->show();
    // QVERIFY would return without a value, which this function cannot do; the direct call records
    // the failure and the window is still returned.
    QTest::qVerify(QTest::qWaitForWindowActive(dlg->windowHandle()), "qWaitForWindowActive",
                   "main window not active", __FILE__, __LINE__);
    return dlg;
}

QString Text(const CPracticeDlg& dlg, int id) {
    return qobject_cast<QLineEdit*>(dlg.Item(id))->text();
}

void SetText(CPracticeDlg& dlg, int id, const char* text) {
    qobject_cast<QLineEdit*>(dlg.Item(id))->setText(QString::fromUtf8(text));
}

void Click(CPracticeDlg& dlg, int id) {
    qobject_cast<QAbstractButton*>(dlg.Item(id))->click();
}

void Key(CPracticeDlg& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(dlg.windowHandle(), key, modifiers);
}

QWidget* Tile(const CPracticeDlg& dlg, int lane) {
    // Tile ids are consecutive, so lane 2 is IDC_TILE0 + 2.
    return dlg.Item(IDC_TILE0 + lane);
}

QWidget* TemplateItem(const CPracticeDlg& dlg, int id, const QString& text) {
    // Labels share IDC_STATIC, so only their text can tell them apart.
    if (id != IDC_STATIC) {
        return dlg.Item(id);
    }
    for (QLabel* label : dlg.ClientArea()->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

void StartRun(CPracticeDlg& dlg, const char* intervalMs) {
    SetText(dlg, IDC_INTERVAL, intervalMs);
    Click(dlg, IDC_START);
    QVERIFY(dlg.Run().State().running);
}

QImage Shown(QWidget& widget) {
    QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // With a ratio of 1 the image's logical size equals its pixel size.
    shown.setDevicePixelRatio(1);
    return shown;
}
