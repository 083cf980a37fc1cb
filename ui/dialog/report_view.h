// SPDX-License-Identifier: GPL-3.0-or-later
// The summary's five lines in the template face, one face cell apart, so the frame drawn in
// box-drawing characters joins from line to line. The frame characters are drawn as lines
// in whole device pixels, as a terminal draws them, at the places the face's own frame
// lines have on an ordinary screen; the rest is the face's text, column by column.
#pragma once

#include <QLabel>

class CReportView : public QLabel {
public:
    // text: lines joined by line feeds.
    CReportView(const QString& text, QWidget* parent);

    void SetReport(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
};
