// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's icon, product line and contact address, and one OK button.
#pragma once

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // owner: the window that stays blocked while the box runs.
    explicit CAboutDlg(QWidget* owner = nullptr);
};
