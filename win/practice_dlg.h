// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the IDD_PRACTICE template: the playfield with its ten letter tiles,
// the status and settings fields and the three image buttons. It runs the game by handing
// buttons, timers and key presses to its PracticeRun.
#pragma once

#include "engine/letter_lanes.h"
#include "engine/practice_run.h"
#include "engine/practice_screen.h"

#include <array>
#include <utility>
#include <windows.h>

class CPracticeDlg : public PracticeScreen {
public:
    CPracticeDlg();
    ~CPracticeDlg() override;
    CPracticeDlg(const CPracticeDlg&) = delete;
    CPracticeDlg& operator=(const CPracticeDlg&) = delete;

    // Runs the window modally until it closes; IDOK or IDCANCEL says how.
    INT_PTR DoModal();

    // PracticeScreen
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

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    // Sees the messages of the modal loop before it dispatches them.
    static LRESULT CALLBACK MessageFilter(int code, WPARAM wParam, LPARAM lParam);
    // The message table: true when the message is handled, with its result in result.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

    BOOL OnInitDialog();
    // Binds the button and field members to the template's controls by id.
    void DoDataExchange();
    void AddAboutMenuItem();
    void CreateTiles();
    void SetButtonImages();
    // Counts a key-down of a running practice run; never swallows the message.
    bool PreTranslateMessage(const MSG& msg);
    // Opens the About box for IDM_ABOUTBOX; false leaves every other command to the system.
    bool OnSysCommand(UINT id);
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT kind);
    bool OnPaint();
    void OnExit();
    HBRUSH BackgroundBrush();
    HWND Field(int id) const;
    // After a move to a monitor of another density, once the dialog manager has scaled the
    // window, its font and its controls: the artwork and the tiles for the new density.
    void OnDensityChanged();
    // The client area and the template's items at the template's pixels scaled by m_dpi.
    void LayOutTemplate();
    void PlaceTile(int lane);

    HWND m_hWnd = nullptr;
    // The density the window's artwork and tiles are made for.
    int m_dpi = 0;
    HHOOK m_filter = nullptr;
    std::array<HWND, LANE_COUNT> m_tiles{};
    // Each tile's place in the program's pixels and its letter (0 before the first), kept
    // so that a change of density can place and draw the tiles anew.
    std::array<TileRect, LANE_COUNT> m_tileRects{};
    std::array<LetterCode, LANE_COUNT> m_tileLetters{};
    std::array<HBITMAP, LETTER_COUNT> m_letterImages{};
    PracticeRun m_run{*this};
    HWND m_btnStop = nullptr;
    HWND m_btnExit = nullptr;
    HWND m_btnStart = nullptr;
    HWND m_editInterval = nullptr;
    HWND m_editMinutes = nullptr;
    HWND m_editTyped = nullptr;
    HWND m_editAccuracy = nullptr;
    HWND m_editTime = nullptr;
    HWND m_editSpeed = nullptr;
    HWND m_editMissed = nullptr;
    HWND m_editErrors = nullptr;
    HICON m_hIcon = nullptr;
    std::array<HBITMAP, 3> m_buttonImages{};
    HBRUSH m_background = nullptr;
    // The member of each control, in binding order.
    static const std::array<std::pair<int, HWND CPracticeDlg::*>, 11> BINDINGS;
};
