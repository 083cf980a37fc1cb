// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/practice_dlg.h"

#include "engine/stats_text.h"
#include "res/dialog_layout.h"
#include "res/field_names.h"
#include "res/resources.h"
#include "ui/about_dlg.h"
#include "ui/dialog/background_area.h"
#include "ui/dialog/dialog_template.h"
#include "ui/dialog/image_button.h"
#include "ui/dialog/resource.h"
#include "ui/dialog/template_font.h"
#include "ui/keys/practice_keys.h"
#include "ui/skin/skin.h"
#include "ui/skin/skin_frame.h"
#include "ui/skin/system_menu.h"
#include "ui/window/box_up.h"
#include "ui/window/focus_back.h"
#include "ui/window/sys_command.h"
#include "ui/window/window_mover.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTime>
#include <algorithm>
#include <utility>

// In the engine's field order, so each row names the same field as its PRACTICE_FIELDS row.
constexpr std::array<CPracticeDlg::FieldBinding, 8> CPracticeDlg::FIELD_BINDINGS = {{
    {IDC_TIME, &CPracticeDlg::m_editTime},
    {IDC_TYPED, &CPracticeDlg::m_editTyped},
    {IDC_ERRORS, &CPracticeDlg::m_editErrors},
    {IDC_MISSED, &CPracticeDlg::m_editMissed},
    {IDC_ACCURACY, &CPracticeDlg::m_editAccuracy},
    {IDC_SPEED, &CPracticeDlg::m_editSpeed},
    {IDC_MINUTES, &CPracticeDlg::m_editMinutes},
    {IDC_INTERVAL, &CPracticeDlg::m_editInterval},
}};

CPracticeDlg::CPracticeDlg(QWidget* parent) : QDialog(parent) {
    // Loaded first because the frame made in CreateFromTemplate takes the icon; OnInitDialog in
    // turn needs the controls which that step puts into m_items.
    m_hIcon = LoadResourceIcon(IDR_MAINFRAME);
    setWindowFlags(Qt::Window);
    CreateFromTemplate();
    OnInitDialog();
    // The key filter sits on the window's QWindow, which Qt makes with the native window: that
    // is made now rather than at the first show, so the filter is in place before any key.
    create();
    // The filter is a QObject child of this window, which deletes it. It calls back for each key
    // press, and m_keys is set by then.
    m_keys = new CPracticeKeys(*this, [this](const QKeyEvent& key) { PreTranslateMessage(key); });
}

void CPracticeDlg::CreateFromTemplate() {
    const QString caption = QString::fromUtf8(PRACTICE_TEMPLATE.caption);

    // The menu is made before the frame, whose constructor takes a reference to it.
    m_sysMenu = CreateSystemMenu(this);
    m_frame = new CSkinFrame(*this, m_hIcon, caption, CaptionButtons::MinimizeAndClose, *m_sysMenu);
    connect(m_frame, &CSkinFrame::menuRequested, this, &CPracticeDlg::systemMenuRequested);
    connect(m_frame, &CSkinFrame::command, this, &CPracticeDlg::OnSysCommand);
    m_frame->AddWindowKeys();
    m_client = new CBackgroundArea(this);
    m_client->setFont(TemplateFont());
    const QSize clientSize = DluToPixels(PRACTICE_TEMPLATE.rect).size();
    m_client->setGeometry(QRect(contentsRect().topLeft(), clientSize));
    setFixedSize(CSkinFrame::WindowSize(clientSize));
    CreateTemplateItems(PRACTICE_TEMPLATE, m_client, m_items);
}

void CPracticeDlg::OnInitDialog() {
    SkinH_Attach();
    DoDataExchange();
    AddAboutMenuItem();
    setWindowIcon(m_hIcon);
    // Comes after DoDataExchange: until the members are bound, Field gives null and SetFieldText
    // drops its text without a word.
    m_run.ResetDisplay();
    CreateTiles();

    const std::pair<CImageButton*, int> images[] = {
        {m_btnStart, IDB_START}, {m_btnStop, IDB_STOP}, {m_btnExit, IDB_EXIT}};
    for (const auto& [button, id] : images) {
        if (IsDrawnDensity(devicePixelRatioF())) {
            button->SetImage(LoadResourcePixmap(id, devicePixelRatioF()));
        } else {
            button->DrawFaceAndCaption();
        }
    }
    connect(m_btnStart, &CImageButton::clicked, this, &CPracticeDlg::OnStart);
    connect(m_btnStop, &CImageButton::clicked, this, &CPracticeDlg::OnStop);
    connect(m_btnExit, &CImageButton::clicked, this, &CPracticeDlg::OnExit);
}

void CPracticeDlg::DoDataExchange() {
    // The comparison covers length as well as order, so a field added to one table alone stops the
    // build. DoDataExchange relies on it below, where one index serves both the bindings and the
    // names.
    static_assert(std::ranges::equal(FIELD_BINDINGS, PRACTICE_FIELDS, {}, &FieldBinding::id,
                                     &PracticeField::id));
    static_assert(std::ranges::equal(FIELD_NAME_LIST, PRACTICE_FIELDS, {}, &FieldName::id,
                                     &PracticeField::id));
    const std::pair<int, CImageButton * CPracticeDlg::*> buttons[] = {
        {IDC_STOP, &CPracticeDlg::m_btnStop},
        {IDC_EXIT, &CPracticeDlg::m_btnExit},
        {IDC_START, &CPracticeDlg::m_btnStart},
    };
    for (const auto& [id, member] : buttons) {
        // The cast is unchecked: the template must have a control with this id, and it must be a
        // CImageButton.
        this->*member = static_cast<CImageButton*>(m_items.Item(id));
    }
    for (std::size_t i = 0; i < FIELD_BINDINGS.size(); ++i) {
        const FieldBinding& field = FIELD_BINDINGS[i];
        QLineEdit* edit = this->*field.member = static_cast<QLineEdit*>(m_items.Item(field.id));
        edit->setAccessibleName(QString::fromUtf8(FIELD_NAME_LIST[i].name));
    }
}

// Null for an id outside the table, and for every id before DoDataExchange, as the members start
// out null.
QLineEdit* CPracticeDlg::Field(int id) const {
    const auto bound = std::ranges::find(FIELD_BINDINGS, id, &FieldBinding::id);
    return bound == FIELD_BINDINGS.end() ? nullptr : this->*bound->member;
}

void CPracticeDlg::CreateTiles() {
    m_tiles.Create(m_client, m_items);
}

void CPracticeDlg::AddAboutMenuItem() {
    AppendAboutEntry(*m_sysMenu, LoadResourceString);
}

void CPracticeDlg::OnSysCommand(unsigned id) {
    if (BoxIsUp(*this)) {
        return;
    }
    // Only the bits under SC_MASK choose the command, so IDM_ABOUTBOX has to come through the mask
    // unchanged to be matched.
    switch (id & SC_MASK) {
    case IDM_ABOUTBOX: {
        CAboutDlg about(this);
        // exec runs an event loop of its own, so timer events still reach OnTimer while the box is
        // open.
        about.exec();
        FocusBackAfterBox(*this);
        break;
    }
    case SC_MOVE:
        RunMoveLoop(*this);
        break;
    case SC_MINIMIZE:
        showMinimized();
        break;
    case SC_CLOSE:
        close();
        break;
    default:
        break;
    }
}

void CPracticeDlg::OnStart() {
    if (BoxIsUp(*this)) {
        return;
    }
    // Building the box lays it out and paints it once, so that cost falls on the click and not on
    // the last tick of the run.
    PrepareReportBox();
    m_run.OnStart();
}

void CPracticeDlg::PrepareReportBox() {
    // A box left from an earlier start is used again; ShowReport is what takes it away.
    if (!m_reportBox) {
        m_reportBox = std::make_unique<CReportBox>(*this);
    }
}

void CPracticeDlg::OnStop() {
    if (BoxIsUp(*this)) {
        return;
    }
    m_run.OnStop();
}

void CPracticeDlg::OnExit() {
    if (BoxIsUp(*this)) {
        return;
    }
    // Gives the dialog the Rejected result, as Esc does in CPracticeKeys::OnDialogKey.
    reject();
}

void CPracticeDlg::PreTranslateMessage(const QKeyEvent& key) {
    // The key code is looked up only for a key that counts. With a US and a Russian layout loaded,
    // the key that types Ф fails the Latin test and is looked up by its scan code, so the run gets
    // 'A'.
    if (m_run.State().running && m_keys->CountsInRun(key)) {
        m_run.OnKeyDown(m_keys->GameKeyCode(key));
    }
}

void CPracticeDlg::keyPressEvent(QKeyEvent* event) {
    if (BoxIsUp(*this)) {
        return;
    }
    // Asked before QDialog, whose own handling of Enter looks for a default button, and this
    // window has none.
    if (!m_keys->OnDialogKey(*event)) {
        QDialog::keyPressEvent(event);
    }
}

void CPracticeDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimized window is restored; the
    // focus then stays where the user left it.
    if (!event->spontaneous()) {
        m_btnStart->setFocus(Qt::ActiveWindowFocusReason);
        activateWindow();
    }
}

void CPracticeDlg::timerEvent(QTimerEvent* event) {
    // Zero means the event is not from one of the run's timers, so no run timer may have the id 0.
    if (const int id = m_timers.IdOf(*event)) {
        OnTimer(id);
    } else {
        QDialog::timerEvent(event);
    }
}

void CPracticeDlg::OnTimer(int id) {
    m_run.OnTimer(id);
}

void CPracticeDlg::SetTimer(int id, std::uint32_t periodMs) {
    m_timers.Set(id, periodMs);
}

void CPracticeDlg::KillTimer(int id) {
    m_timers.Kill(id);
}

void CPracticeDlg::SetTileImage(int lane, LetterCode code) {
    m_tiles.SetImage(lane, code);
}

TileRect CPracticeDlg::GetTileRect(int lane) const {
    return m_tiles.Rect(lane);
}

void CPracticeDlg::MoveTile(int lane, const TileRect& rect) {
    m_tiles.Move(lane, rect);
}

void CPracticeDlg::ShowTile(int lane) {
    m_tiles.Show(lane);
}

void CPracticeDlg::HideTile(int lane) {
    m_tiles.Hide(lane);
}

// An unknown id reads as an empty string, which the caller cannot tell from an empty field.
std::string CPracticeDlg::GetFieldText(int id) const {
    const QLineEdit* edit = Field(id);
    return edit ? edit->text().toStdString() : std::string();
}

void CPracticeDlg::SetFieldText(int id, const std::string& text) {
    if (QLineEdit* edit = Field(id)) {
        edit->setText(QString::fromStdString(text));
    }
}

void CPracticeDlg::ShowReport(const std::string& text) {
    // The box belongs to this run's end alone, so nothing the box's own event loop runs can
    // take it away while it shows.
    const std::unique_ptr<CReportBox> box =
        m_reportBox ? std::move(m_reportBox) : std::make_unique<CReportBox>(*this);
    // Blocks until the user closes the box, which is then destroyed on return; m_reportBox is
    // already null, so the next start builds a new one.
    box->Run(text);
}

TimeOfDay CPracticeDlg::LocalTime() const {
    // The clock is read once, so the three parts agree: separate reads around 10:59:59 and
    // 11:00:00 could give 10:00:00.
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}
