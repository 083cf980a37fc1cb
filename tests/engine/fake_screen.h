// A window stand-in that remembers what the engine did to it, so runs can be played in tests.
#pragma once

#include "engine/letter_lanes.h"
#include "engine/practice_screen.h"

#include <array>
#include <map>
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

class FakeScreen : public PracticeScreen {
public:
    void SetTileImage(int lane, LetterCode code) override { tiles.at(lane).image = code; }
    TileRect GetTileRect(int lane) const override { return tiles.at(lane).rect; }
    void MoveTile(int lane, const TileRect& rect) override { tiles.at(lane).rect = rect; }
    void ShowTile(int lane) override { tiles.at(lane).visible = true; }
    void HideTile(int lane) override { tiles.at(lane).visible = false; }

    std::string GetFieldText(int id) const override;
    void SetFieldText(int id, const std::string& text) override;

    void SetTimer(int id, std::uint32_t periodMs) override;
    void KillTimer(int id) override { armedTimers.erase(id); }

    void ShowReport(const std::string& text) override;
    TimeOfDay LocalTime() const override { return time; }

    int VisibleTiles() const;

    std::array<FakeTile, LANE_COUNT> tiles{};
    std::map<int, std::string> fields;
    int fieldWrites = 0;
    std::map<int, std::uint32_t> armedTimers; // id -> period
    int timerArms = 0;
    std::vector<ShownReport> reports;
    TimeOfDay time;
};
