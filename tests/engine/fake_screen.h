// SPDX-License-Identifier: GPL-3.0-or-later
// A window stand-in that remembers what the engine did to it, so runs can be played in tests.
#pragma once

#include "engine/letter_lanes.h"
#include "engine/practice_run.h"
#include "engine/practice_screen.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct FakeTile {
    TileRect rect;
    LetterCode image = 0;
    bool visible = false;
};

// One opening of the report box, with what the screen looked like while it was open.
struct ShownReport {
    std::string text;
    std::map<int, std::uint32_t> armedTimers;
    int visibleTiles = 0;
};

// One call the engine made, as "HideTile 3" or "SetTimer 1 500", with the run's flag as it
// stood during the call.
struct ScreenCall {
    std::string what;
    bool running = false;
    friend bool operator==(const ScreenCall&, const ScreenCall&) = default;
};
void PrintTo(const ScreenCall& call, std::ostream* out);

class FakeScreen : public PracticeScreen {
public:
    void SetTileImage(int lane, LetterCode code) override;
    TileRect GetTileRect(int lane) const override;
    void MoveTile(int lane, const TileRect& rect) override;
    void ShowTile(int lane) override;
    void HideTile(int lane) override;

    std::string GetFieldText(int id) const override;
    void SetFieldText(int id, const std::string& text) override;

    void SetTimer(int id, std::uint32_t periodMs) override;
    void KillTimer(int id) override;

    void ShowReport(const std::string& text) override;
    TimeOfDay LocalTime() const override;

    int VisibleTiles() const;

    std::array<FakeTile, LANE_COUNT> tiles{};
    std::map<int, std::string> fields;
    int fieldWrites = 0;
    std::map<int, std::uint32_t> armedTimers; // id -> period
    int timerArms = 0;
    std::vector<ShownReport> reports;
    TimeOfDay time;

    // Every call in order; each takes its flag from `watched` once that is set.
    mutable std::vector<ScreenCall> calls;
    const PracticeState* watched = nullptr;

private:
    void Record(std::string what) const;
};
