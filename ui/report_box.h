// SPDX-License-Identifier: GPL-3.0-or-later
// The box that shows the report at the end of a run. It is built while the run goes on, out of
// sight, so that when the run ends only the report is set and the box shown: the player waits
// on no widgets being made and styled.
#pragma once

#include <QDialog>
#include <string>

class CReportView;

// In the skin's frame with the application name for caption and a close box, with one 确定
// button, owned by owner and centred over it when shown.
class CReportBox : public QDialog {
public:
    explicit CReportBox(QWidget& owner);

    // Shows the report modally and returns when the user has closed the box, by 确定, Esc,
    // the close box or Alt+F4.
    void Run(const std::string& report);

private:
    void PrepareFirstPaint();
    static QString ReportLines(const std::string& report);

    QWidget& m_owner;
    CReportView* m_text;
};
