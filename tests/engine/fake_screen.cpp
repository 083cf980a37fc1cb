// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/fake_screen.h"

#include <algorithm>

// Plays the window's part for the engine from plain arrays and maps, and logs what the engine
// asked of it. Each override records its call first and then touches the state, so the log keeps
// the engine's order and the run's flag as it stood at the call. Tests fill the fields and the
// time beforehand, drive the engine, then read the tiles, timers, reports and log directly.
void PrintTo(const ScreenCall& call, std::ostream* out) {
    *out << call.what << (call.running ? " (running)" : "");
}

void FakeScreen::Record(std::string what) const {
    // Without a watched state the flag is plain false. The log is mutable because the const
    // getters are recorded too.
    calls.push_back({std::move(what), watched && watched->running});
}

void FakeScreen::SetTileImage(int lane, LetterCode code) {
    Record("SetTileImage " + std::to_string(lane));
    tiles.at(lane).image = code;
}

TileRect FakeScreen::GetTileRect(int lane) const {
    Record("GetTileRect " + std::to_string(lane));
    return tiles.at(lane).rect;
}

void FakeScreen::MoveTile(int lane, const TileRect& rect) {
    Record("MoveTile " + std::to_string(lane));
    tiles.at(lane).rect = rect;
}

void FakeScreen::ShowTile(int lane) {
    Record("ShowTile " + std::to_string(lane));
    tiles.at(lane).visible = true;
}

void FakeScreen::HideTile(int lane) {
    Record("HideTile " + std::to_string(lane));
    tiles.at(lane).visible = false;
}

std::string FakeScreen::GetFieldText(int id) const {
    Record("GetFieldText " + std::to_string(id));
    // An id that was never written reads as empty text, and looking it up adds no entry that a
    // later comparison of the fields would see.
    const auto field = fields.find(id);
    return field == fields.end() ? std::string() : field->second;
}

void FakeScreen::SetFieldText(int id, const std::string& text) {
    Record("SetFieldText " + std::to_string(id));
    fields[id] = text;
    ++fieldWrites;
}

void FakeScreen::SetTimer(int id, std::uint32_t periodMs) {
    Record("SetTimer " + std::to_string(id) + " " + std::to_string(periodMs));
    // Arming an id again replaces its period, so the map holds one entry per id while the counter
    // grows with each call.
    armedTimers[id] = periodMs;
    ++timerArms;
}

void FakeScreen::KillTimer(int id) {
    Record("KillTimer " + std::to_string(id));
    armedTimers.erase(id);
}

void FakeScreen::ShowReport(const std::string& text) {
    Record("ShowReport");
    // The timers and the tile count are copied now, because the engine may still change both after
    // the box closes.
    reports.push_back({text, armedTimers, VisibleTiles()});
}

TimeOfDay FakeScreen::LocalTime() const {
    Record("LocalTime");
    return time;
}

int FakeScreen::VisibleTiles() const {
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](const FakeTile& t) { return t.visible; }));
}
