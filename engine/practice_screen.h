// SPDX-License-Identifier: GPL-3.0-or-later
// What the practice engine needs from the window: tiles, fields, timers, the report box
// and the clock. The window implements it with widgets; the tests with a fake.
#pragma once

#include "engine/letter_code.h"

#include <cstdint>
#include <string>

// A tile's place in the main window's client pixels.
struct TileRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const TileRect&, const TileRect&) = default;
};

struct TimeOfDay {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
};

class PracticeScreen {
public:
    virtual ~PracticeScreen() = default;

    // Tile of lane 0..9.
    virtual void SetTileImage(int lane, LetterCode code) = 0;
    virtual TileRect GetTileRect(int lane) const = 0;
    virtual void MoveTile(int lane, const TileRect& rect) = 0; // repaints
    virtual void ShowTile(int lane) = 0;
    virtual void HideTile(int lane) = 0;

    // Edit fields by control id; texts are UTF-8.
    virtual std::string GetFieldText(int id) const = 0;
    virtual void SetFieldText(int id, const std::string& text) = 0;

    // Arming an armed id restarts its period; disarming an unarmed id does nothing.
    virtual void SetTimer(int id, std::uint32_t periodMs) = 0;
    virtual void KillTimer(int id) = 0;

    // Modal report box owned by the window, titled with the application name;
    // returns when the user has closed it.
    virtual void ShowReport(const std::string& text) = 0;

    virtual TimeOfDay LocalTime() const = 0;
};
