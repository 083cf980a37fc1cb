// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the playfield with its ten letter tiles, the status and settings fields
// and the three image buttons, built from the IDD_PRACTICE template. It runs the game by
// handing buttons, timers and key presses to its PracticeRun, which reaches the window back
// only through PracticeScreen.
#pragma once

#include "engine/practice_run.h"
#include "engine/practice_screen.h"
#include "ui/dialog/dialog_items.h"
#include "ui/dialog/letter_tiles.h"
#include "ui/report_box.h"
#include "ui/window/window_timers.h"

#include <QDialog>
#include <QIcon>
#include <array>
#include <memory>

class CImageButton;
class CPracticeKeys;
class CSkinFrame;
class QKeyEvent;
class QLineEdit;
class QMenu;

class CPracticeDlg : public QDialog, public PracticeScreen {
    Q_OBJECT
public:
    explicit CPracticeDlg(QWidget* parent = nullptr);

    // The area below the caption bar that the template's pixel rectangles refer to.
    QWidget* ClientArea() const { return m_client; }
    // The control with the template or tile id, or null.
    QWidget* Item(int id) const { return m_items.Item(id); }
    const PracticeRun& Run() const { return m_run; }
    const WindowTimers& Timers() const { return m_timers; }

    // Window commands (SC_MINIMIZE, SC_CLOSE, ...) from the caption bar and the window menu;
    // IDM_ABOUTBOX opens the About box.
    void OnSysCommand(unsigned id);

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

signals:
    // A click on the caption icon, a right-click on the caption bar, or Alt+Space.
    void systemMenuRequested(QPoint globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // An edit field; the field has no text of its own at first. The engine's PRACTICE_FIELDS
    // give its texts.
    struct FieldBinding {
        int id;
        QLineEdit* CPracticeDlg::*member;
    };
    static const std::array<FieldBinding, 8> FIELD_BINDINGS;

    void CreateFromTemplate();
    void OnInitDialog();
    // Binds the button and field members to the template's controls by id.
    void DoDataExchange();
    QLineEdit* Field(int id) const;
    void CreateTiles();
    void AddAboutMenuItem();
    // Sees every key press of the window once, before the focused control does, and
    // never swallows it.
    void PreTranslateMessage(const QKeyEvent& key);
    void OnStart();
    // The summary box, built ahead of the run's end.
    void PrepareReportBox();
    void OnStop();
    void OnExit();
    void OnTimer(int id);

    DialogItems m_items;
    CSkinFrame* m_frame = nullptr;
    QMenu* m_sysMenu = nullptr;
    QWidget* m_client = nullptr;
    CPracticeKeys* m_keys = nullptr;

    LetterTiles m_tiles;
    PracticeRun m_run{*this};
    CImageButton* m_btnStop = nullptr;
    CImageButton* m_btnExit = nullptr;
    CImageButton* m_btnStart = nullptr;
    QLineEdit* m_editInterval = nullptr;
    QLineEdit* m_editMinutes = nullptr;
    QLineEdit* m_editTyped = nullptr;
    QLineEdit* m_editAccuracy = nullptr;
    QLineEdit* m_editTime = nullptr;
    QLineEdit* m_editSpeed = nullptr;
    QLineEdit* m_editMissed = nullptr;
    QLineEdit* m_editErrors = nullptr;
    QIcon m_hIcon;
    WindowTimers m_timers{this};
    // From the start of a run until its report shows.
    std::unique_ptr<CReportBox> m_reportBox;
};
