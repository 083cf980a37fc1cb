// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/lane_letters.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

namespace {

// One pixel in the window's top-left corner, where only the background shows: a reader's
// review of the window finds it first, and nothing that draws is hidden by it.
constexpr QRect LANES_RECT(0, 0, 1, 1);

// Shown again with each change, as a notification: a screen reader speaks a notification
// when it appears, wherever the focus is. A window of its own that never reaches the screen,
// so that the reader speaks its text alone, not the main window's name and role before it.
class CAnnouncement : public QWidget {
public:
    using QWidget::QWidget;
};

QAccessibleInterface* AnnouncementInterface(const QString&, QObject* object) {
    if (auto* announcement = dynamic_cast<CAnnouncement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    return nullptr;
}

QString Spoken(const std::array<char, LANE_COUNT>& letters, const std::bitset<LANE_COUNT>& lanes) {
    QStringList spoken;
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        if (lanes[lane]) {
            spoken << QString(QChar(letters[lane]));
        }
    }
    return spoken.join(QLatin1Char(' '));
}

} // namespace

CLaneLetters::CLaneLetters(QWidget* parent)
    : QObject(parent), m_lanes(new QLabel(parent)),
      m_announcement(new CAnnouncement(parent, Qt::Window)) {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(AnnouncementInterface);
        return true;
    }();
    // Neither draws anything nor takes a click or the focus: they are there to be read.
    m_lanes->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lanes->setFocusPolicy(Qt::NoFocus);
    m_lanes->setGeometry(LANES_RECT);
    m_lanes->lower();
    m_announcement->setAttribute(Qt::WA_DontShowOnScreen);
}

void CLaneLetters::SetLetter(int lane, char letter) {
    m_letters.at(lane) = letter;
    if (m_shown[lane]) {
        Changed(lane);
    }
}

void CLaneLetters::SetShown(int lane, bool shown) {
    if (m_shown[lane] != shown) {
        m_shown[lane] = shown;
        Changed(lane);
    }
}

void CLaneLetters::Changed(int lane) {
    m_new[lane] = m_shown[lane];
    if (!m_publishing) {
        m_publishing = true;
        QTimer::singleShot(0, this, &CLaneLetters::Publish);
    }
}

void CLaneLetters::Publish() {
    m_publishing = false;
    m_lanes->setAccessibleName(Spoken(m_letters, m_shown));
    const QString news = Spoken(m_letters, m_new & m_shown);
    m_new.reset();
    if (!news.isEmpty()) {
        m_announcement->hide();
        m_announcement->setAccessibleName(news);
        m_announcement->show();
    }
}
