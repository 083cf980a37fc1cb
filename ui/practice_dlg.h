// The main window: the playfield with its ten letter tiles, the status and settings fields
// and the three image buttons, built from the IDD_PRACTICE template. It runs the game by
// handing buttons, timers and key presses to its PracticeRun.
#pragma once

#include "engine/letter_lanes.h"
#include "engine/practice_run.h"
#include "engine/practice_screen.h"

#include <QBasicTimer>
#include <QBrush>
#include <QDialog>
#include <QPixmap>
#include <array>
#include <map>
#include <utility>

class CCaptionBar;
class CImageButton;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;

class CPracticeDlg : public QDialog, public PracticeScreen {
    Q_OBJECT
public:
    explicit CPracticeDlg(QWidget* parent = nullptr);

    // The area below the caption bar that the template's pixel rectangles refer to.
    QWidget* ClientArea() const { return m_client; }
    // The control with the template or tile id, or null.
    QWidget* Item(int id) const;
    const PracticeRun& Run() const { return m_run; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void CreateFromTemplate();
    void OnInitDialog();
    // Binds the button and field members to the template's controls by id.
    void DoDataExchange();
    QLineEdit* Field(int id) const;
    void CreateTiles();
    void AddAboutMenuItem();
    // Runs the window menu at globalPos and hands the chosen entry to OnSysCommand.
    void OpenSystemMenu(QPoint globalPos);
    // Sees every key press of the window once, before the focused control does, and
    // never swallows it.
    void PreTranslateMessage(const QKeyEvent& key);
    void OnExit();
    QBasicTimer* TimerOf(int id);

    std::map<int, QWidget*> m_items;
    CCaptionBar* m_caption = nullptr;
    QMenu* m_sysMenu = nullptr;
    QWidget* m_client = nullptr;
    std::array<QPixmap, LETTER_COUNT> m_letterImages;

    std::array<QLabel*, LANE_COUNT> m_tiles{};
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
    static const std::array<std::pair<int, QLineEdit * CPracticeDlg::*>, 8> EDIT_BINDINGS;

    QBasicTimer m_fallTimer;
    QBasicTimer m_clockTimer;
};
