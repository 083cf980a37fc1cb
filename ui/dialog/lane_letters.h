// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader has of the playfield. The tiles come and go as a run goes on, which a
// screen reader that is already running does not follow; this object stays in the window
// for the window's life, named with the letters of the lanes that show one, in lane order,
// and each time letters come it announces the new ones: all ten at the start of a run, a
// lane's next letter after a hit or a miss.
#pragma once

#include "engine/letter_lanes.h"

#include <QObject>
#include <array>
#include <bitset>

class QLabel;
class QWidget;

class CLaneLetters : public QObject {
public:
    explicit CLaneLetters(QWidget* parent);

    void SetLetter(int lane, char letter);
    void SetShown(int lane, bool shown);

private:
    void Changed(int lane);
    // Once the handler that changed letters has run: the name, and the new letters spoken.
    void Publish();

    QLabel* m_lanes;
    QWidget* m_announcement;
    std::array<char, LANE_COUNT> m_letters{};
    std::bitset<LANE_COUNT> m_shown;
    std::bitset<LANE_COUNT> m_new;
    bool m_publishing = false;
};
