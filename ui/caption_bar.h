// The main window's own caption bar: icon, caption, minimise and close buttons. Dragging
// the bar moves the window.
#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;

class CCaptionBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 26;

    CCaptionBar(const QIcon& icon, const QString& caption, QWidget* parent);

    // Where the window menu opens when asked for from the keyboard or the icon.
    QPoint MenuAnchor() const;

signals:
    // A click on the icon or a right-click anywhere on the bar.
    void menuRequested(QPoint globalPos);
    void minimizeClicked();
    void closeClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_icon;
    // Set while the window follows the mouse by hand, where no window manager moves it.
    bool m_dragging = false;
    QPoint m_grabOffset;
};
