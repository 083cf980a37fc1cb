// SPDX-License-Identifier: GPL-3.0-or-later
// The caption bar of the program's windows: icon, caption, the window's buttons and the
// close box. Dragging the bar moves the window; a double-click on the icon closes it.
//
// The move begins only once the pointer has gone the drag distance with the button held: a
// quick tap on the bar (a touchpad's tap, a press and release sent together) moves nothing.
// Some window managers (openbox) that are asked for their move after the button is up hold
// the keyboard for a release that never comes.
#pragma once

#include "res/skin_metrics.h"

#include <QIcon>
#include <QWidget>
#include <optional>

class QLabel;

// What the bar carries besides the close box. No window of the program can be maximised.
enum class CaptionButtons { CloseOnly, MinimizeAndClose };

class CCaptionBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int HEIGHT = CAPTION_HEIGHT;

    // A null icon leaves the icon out; the window menu then opens from a right-click only.
    CCaptionBar(const QIcon& icon, const QString& caption, CaptionButtons buttons, QWidget* parent);

    // Where the window menu opens when asked for from the keyboard or the icon.
    QPoint MenuAnchor() const;

signals:
    // A click on the icon or a right-click anywhere on the bar. The receiver runs the menu
    // before returning.
    void menuRequested(QPoint globalPos);
    void minimizeClicked();
    // The close box, or a double-click on the icon.
    void closeClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OpenMenuFromIcon(const QMouseEvent& press);
    void StartMove(QPoint pressedAt);

    QLabel* m_icon = nullptr;
    std::optional<QPoint> m_pressedAt; // of the left button on the bar, until it is let go
};
