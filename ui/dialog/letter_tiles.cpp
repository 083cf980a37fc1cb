// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/letter_tiles.h"

#include "res/resources.h"
#include "res/window_rules.h"
#include "ui/dialog/dialog_items.h"
#include "ui/dialog/lane_letters.h"
#include "ui/dialog/resource.h"

#include <QLabel>

namespace {

constexpr QRect FIRST_TILE_RECT(TILE_CREATION_RECT);

} // namespace

// Must run before the other methods: until then the tile pointers and m_readers are null.
void LetterTiles::Create(QWidget* parent, DialogItems& items) {
    m_readers = new CLaneLetters(parent);
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        auto* tile = new QLabel(parent);
        tile->setGeometry(FIRST_TILE_RECT);
        tile->setFocusPolicy(Qt::NoFocus);
        tile->hide();
        m_tiles[lane] = tile;
        items.Add(IDC_TILE0 + lane, tile);
    }
}

void LetterTiles::SetImage(int lane, LetterCode code) {
    // The at() calls throw on a lane or letter index out of range.
    QLabel* tile = m_tiles.at(lane);
    // Each image is read the first time a tile shows its letter: the window opens without a run.
    QPixmap& image = m_images.at(LetterIndex(code));
    // A null pixmap marks a letter not loaded yet; once read, the image serves every lane, at the
    // pixel ratio of the tile that first needed it.
    if (image.isNull())
        image = LoadResourcePixmap(LetterBitmapId(LetterOf(code)), tile->devicePixelRatioF());
    tile->setPixmap(image);
    tile->setAccessibleName(QString(QChar(LetterOf(code))));
    // For a hidden lane the letter is only stored, and is announced once Show() marks the lane
    // shown.
    m_readers->SetLetter(lane, LetterOf(code));
}

TileRect LetterTiles::Rect(int lane) const {
    const QRect rect = m_tiles.at(lane)->geometry();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

void LetterTiles::Move(int lane, const TileRect& rect) {
    m_tiles.at(lane)->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void LetterTiles::Show(int lane) {
    m_tiles.at(lane)->show();
    // SetShown() acts only on a change, so showing a visible tile again announces nothing.
    m_readers->SetShown(lane, true);
}

void LetterTiles::Hide(int lane) {
    m_tiles.at(lane)->hide();
    m_readers->SetShown(lane, false);
}
