// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the page: the engine's screen, whose tiles, fields, timers and boxes the
// page's script (page/page.js) keeps in the document.
#pragma once

#include "engine/practice_run.h"
#include "engine/practice_screen.h"

class CPracticeDlg : public PracticeScreen {
public:
    // Builds the window and the About box from their templates, with the idle texts, the
    // default settings and ten hidden tiles.
    CPracticeDlg();
    // The window closes: its timers stop and the document lets go of it.
    ~CPracticeDlg() override;
    CPracticeDlg(const CPracticeDlg&) = delete;
    CPracticeDlg& operator=(const CPracticeDlg&) = delete;

    PracticeRun& Run() { return m_run; }

    void SetTileImage(int lane, LetterCode code) override;
    TileRect GetTileRect(int lane) const override;
    void MoveTile(int lane, const TileRect& rect) override;
    void ShowTile(int lane) override;
    void HideTile(int lane) override;
    std::string GetFieldText(int id) const override;
    void SetFieldText(int id, const std::string& text) override;
    void SetTimer(int id, std::uint32_t periodMs) override;
    void KillTimer(int id) override;
    // Waits, the engine's call suspended, until the player has closed the box.
    void ShowReport(const std::string& text) override;
    TimeOfDay LocalTime() const override;

private:
    void CreateFromTemplates();
    void CreateTiles();

    PracticeRun m_run{*this};
};
