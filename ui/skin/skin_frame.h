// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's frame around a window of the program: a thin border in the skin's colours,
// the caption bar along the top, and the window menu, with Alt+Space to open it and Alt+F4
// to close the window. The window itself has no frame of the window system's.
#pragma once

#include "ui/skin/caption_bar.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <optional>

class QMenu;
class QWidget;

class CSkinFrame : public QObject {
    Q_OBJECT
public:
    static constexpr int BORDER = FRAME_BORDER;

    // Lays the frame around the window's contents: the window's contents margins make room
    // for it. The frame belongs to the window.
    CSkinFrame(QWidget& window, const QIcon& icon, const QString& caption, CaptionButtons buttons,
               QMenu& menu);

    CCaptionBar& Caption() const { return *m_caption; }
    // Alt+Space for the window menu and Alt+F4 for close, for where no window manager binds
    // them.
    void AddWindowKeys();
    // The window's size for a client area of this size.
    static QSize WindowSize(const QSize& client);

    // Each time the window is shown, it is centred over its parent window, by then of the
    // size it shows at.
    void CentreOverOwnerWhenShown() { m_centreOverOwner = true; }

    enum class MenuOpening { ByPointer, ByKey };
    // Runs the window menu at globalPos; a chosen entry comes back as a command.
    void OpenMenu(QPoint globalPos, MenuOpening opening = MenuOpening::ByPointer);

signals:
    // Just before the window menu opens at globalPos.
    void menuRequested(QPoint globalPos);
    // SC_MOVE, SC_MINIMIZE, SC_CLOSE or the window's own command ids, from the caption's
    // buttons, its menu and Alt+F4.
    void command(unsigned id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget& m_window;
    QMenu& m_menu;
    CCaptionBar* m_caption;
    std::array<QWidget*, 4> m_edges{};
    // Where the program placed the window, kept until the player first moves it or opens its
    // menu; and whether it has had the focus, by which time the manager has placed it.
    std::optional<QPoint> m_placedAt;
    bool m_activated = false;
    bool m_centreOverOwner = false;
};

// Gives a box of the program the skin's frame with a close box, a window menu of 移动 and
// 关闭, and moves and closes it on those commands. The box opens centred over its owner.
void SkinBox(QWidget& box, const QIcon& icon, const QString& caption);
