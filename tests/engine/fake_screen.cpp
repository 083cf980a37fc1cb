#include "tests/engine/fake_screen.h"

#include <algorithm>

std::string FakeScreen::GetFieldText(int id) const {
    const auto field = fields.find(id);
    return field == fields.end() ? std::string() : field->second;
}

void FakeScreen::SetFieldText(int id, const std::string& text) {
    fields[id] = text;
    ++fieldWrites;
}

void FakeScreen::SetTimer(int id, std::uint32_t periodMs) {
    armedTimers[id] = periodMs;
    ++timerArms;
}

void FakeScreen::ShowReport(const std::string& text) {
    reports.push_back({text, armedTimers, VisibleTiles()});
}

int FakeScreen::VisibleTiles() const {
    return static_cast<int>(
        std::count_if(tiles.begin(), tiles.end(), [](const FakeTile& t) { return t.visible; }));
}
