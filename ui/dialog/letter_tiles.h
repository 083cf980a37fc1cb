// SPDX-License-Identifier: GPL-3.0-or-later
// The ten letter tiles of the playfield, one per lane, with the 26 letter images they show.
#pragma once

#include "engine/letter_lanes.h"
#include "engine/practice_screen.h"

#include <QPixmap>
#include <array>

class CLaneLetters;
class DialogItems;
class QLabel;
class QWidget;

class LetterTiles {
public:
    // Ten hidden tiles without an image on parent, added to items as IDC_TILE0 + lane, and
    // the lanes' letters for screen readers.
    void Create(QWidget* parent, DialogItems& items);

    void SetImage(int lane, LetterCode code);
    TileRect Rect(int lane) const;
    void Move(int lane, const TileRect& rect);
    void Show(int lane);
    void Hide(int lane);

private:
    std::array<QLabel*, LANE_COUNT> m_tiles{};
    std::array<QPixmap, LETTER_COUNT> m_images; // read as each letter first shows
    CLaneLetters* m_readers = nullptr;
};
