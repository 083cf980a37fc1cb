// The caption bar of the program's windows: icon, caption, the window's buttons and the
// close box. Dragging the bar moves the window; a double-click on the icon closes it.
#pragma once

#include "res/skin_metrics.h"

#include <QIcon>
#include <QWidget>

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

private:
    void OpenMenuFromIcon(const QMouseEvent& press);

    QLabel* m_icon = nullptr;
};
