#include "ui/practice_dlg.h"

#include "res/resources.h"
#include "ui/about_dlg.h"
#include "ui/caption_bar.h"
#include "ui/dialog_keys.h"
#include "ui/dialog_template.h"
#include "ui/image_button.h"
#include "ui/maker.h"
#include "ui/resource.h"
#include "ui/skin.h"
#include "ui/sys_command.h"
#include "ui/system_menu.h"
#include "ui/template_font.h"
#include "ui/window_mover.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTime>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

// Timer periods the window can keep: shorter ones run at the minimum, and a negative
// interval, handed over as a huge unsigned period, stops at the maximum.
constexpr std::uint32_t MIN_TIMER_MS = 10;
constexpr std::uint32_t MAX_TIMER_MS = 0x7FFFFFFF;

// The first place of a tile, before a letter gives it its lane.
constexpr QRect FIRST_TILE_RECT(0, 0, 50, 50);

// What a screen reader says for the fields, which have no text of their own at first.
constexpr std::pair<int, const char*> FIELD_NAMES[] = {
    {IDC_TIME, "时间"},
    {IDC_TYPED, "打字数"},
    {IDC_ERRORS, "错误数"},
    {IDC_MISSED, "漏打数"},
    {IDC_ACCURACY, "正确率"},
    {IDC_SPEED, "速度"},
    {IDC_MINUTES, "设置练习时间"},
    {IDC_INTERVAL, "下降间隔时间"},
};

// Drawn at the density of the screen the widget is on, so dense screens show every image
// pixel for pixel.
QPixmap Bitmap(int id, const QWidget& on) {
    return LoadResourcePixmap(id, on.devicePixelRatioF());
}

// The client area under the caption bar: the background image, made once, repeated from
// the area's top-left corner at one image pixel per pixel.
// Qt's raster engine hands fills taller than about 96 rows to a pool of threads. For this
// window that costs more than it saves: eight threads started for the first paint, woken on
// every fall tick and ending 30 s after their last fill, so the background goes in bands.
constexpr int FILL_BAND_ROWS = 64;

class BackgroundArea : public QWidget {
public:
    explicit BackgroundArea(QWidget* parent)
        : QWidget(parent), m_background(Bitmap(IDB_BACKGROUND, *this)) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& rect : event->region()) {
            for (int top = rect.top(); top <= rect.bottom(); top += FILL_BAND_ROWS) {
                const int rows = std::min(FILL_BAND_ROWS, rect.bottom() - top + 1);
                painter.fillRect(QRect(rect.left(), top, rect.width(), rows), m_background);
            }
        }
    }

private:
    QBrush m_background;
};

QWidget* CreateItem(const DialogItem& item, QWidget* parent) {
    const QString text = QString::fromUtf8(item.text);
    QWidget* widget = nullptr;
    switch (item.kind) {
    case ItemKind::ImageButton: {
        auto* button = new CImageButton(parent);
        button->setText(text);
        button->setAccessibleName(text);
        widget = button;
        break;
    }
    case ItemKind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        widget = edit;
        break;
    }
    case ItemKind::Label:
    case ItemKind::WrappingLabel: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(item.kind == ItemKind::WrappingLabel);
        widget = label;
        break;
    }
    }
    widget->setGeometry(DluToPixels(item.rect));
    if (!item.tabStop) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    return widget;
}

// Keys the system keeps for itself never reach the game: Alt and anything held with it, F10.
bool IsSystemKey(const QKeyEvent& key) {
    return (key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt ||
           key.key() == Qt::Key_F10;
}

} // namespace

CPracticeDlg::CPracticeDlg(QWidget* parent) : QDialog(parent) {
    m_hIcon = LoadResourceIcon(IDR_MAINFRAME);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    CreateFromTemplate();
    OnInitDialog();

    create();
    windowHandle()->installEventFilter(this);
}

void CPracticeDlg::CreateFromTemplate() {
    const QString caption =
        QString::fromUtf8(PRACTICE_TEMPLATE.caption) + QString::fromUtf8(MAKER_EMAIL);
    setWindowTitle(caption);

    m_caption = new CCaptionBar(m_hIcon, caption, this);
    m_client = new BackgroundArea(this);
    m_client->setFont(TemplateFont());
    const QSize clientSize = DluToPixels(PRACTICE_TEMPLATE.rect).size();
    m_caption->setGeometry(0, 0, clientSize.width(), CCaptionBar::HEIGHT);
    m_client->setGeometry(QRect(QPoint(0, CCaptionBar::HEIGHT), clientSize));
    setFixedSize(clientSize.width(), CCaptionBar::HEIGHT + clientSize.height());

    for (const DialogItem& item : PRACTICE_TEMPLATE.items) {
        QWidget* widget = CreateItem(item, m_client);
        if (item.id != IDC_STATIC) {
            m_items[item.id] = widget;
        }
    }
    for (const auto& [id, name] : FIELD_NAMES) {
        m_items.at(id)->setAccessibleName(QString::fromUtf8(name));
    }

    m_sysMenu = CreateSystemMenu(this);
    connect(m_caption, &CCaptionBar::menuRequested, this, &CPracticeDlg::systemMenuRequested);
    connect(this, &CPracticeDlg::systemMenuRequested, this, &CPracticeDlg::OpenSystemMenu);
    connect(m_caption, &CCaptionBar::minimizeClicked, this, [this] { OnSysCommand(SC_MINIMIZE); });
    connect(m_caption, &CCaptionBar::closeClicked, this, [this] { OnSysCommand(SC_CLOSE); });
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { emit systemMenuRequested(m_caption->MenuAnchor()); });
    // The close entry's key, for where no window manager binds it.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, [this] { OnSysCommand(SC_CLOSE); });
}

void CPracticeDlg::OnInitDialog() {
    SkinH_Attach();
    DoDataExchange();
    AddAboutMenuItem();
    setWindowIcon(m_hIcon);
    m_run.ResetDisplay();
    CreateTiles();

    for (int i = 0; i < LETTER_COUNT; ++i) {
        m_letterImages[i] = Bitmap(IDB_LETTER_A + i, *this);
    }
    m_btnStart->SetImage(Bitmap(IDB_START, *this));
    m_btnStop->SetImage(Bitmap(IDB_STOP, *this));
    m_btnExit->SetImage(Bitmap(IDB_EXIT, *this));

    connect(m_btnStart, &CImageButton::clicked, this, [this] { m_run.OnStart(); });
    connect(m_btnStop, &CImageButton::clicked, this, [this] { m_run.OnStop(); });
    connect(m_btnExit, &CImageButton::clicked, this, &CPracticeDlg::OnExit);
}

// The edit fields by control id, in binding order.
const std::array<std::pair<int, QLineEdit * CPracticeDlg::*>, 8> CPracticeDlg::EDIT_BINDINGS = {{
    {IDC_INTERVAL, &CPracticeDlg::m_editInterval},
    {IDC_MINUTES, &CPracticeDlg::m_editMinutes},
    {IDC_TYPED, &CPracticeDlg::m_editTyped},
    {IDC_ACCURACY, &CPracticeDlg::m_editAccuracy},
    {IDC_TIME, &CPracticeDlg::m_editTime},
    {IDC_SPEED, &CPracticeDlg::m_editSpeed},
    {IDC_MISSED, &CPracticeDlg::m_editMissed},
    {IDC_ERRORS, &CPracticeDlg::m_editErrors},
}};

void CPracticeDlg::DoDataExchange() {
    const std::pair<int, CImageButton * CPracticeDlg::*> buttons[] = {
        {IDC_STOP, &CPracticeDlg::m_btnStop},
        {IDC_EXIT, &CPracticeDlg::m_btnExit},
        {IDC_START, &CPracticeDlg::m_btnStart},
    };
    for (const auto& [id, member] : buttons) {
        this->*member = static_cast<CImageButton*>(m_items.at(id));
    }
    for (const auto& [id, member] : EDIT_BINDINGS) {
        this->*member = static_cast<QLineEdit*>(m_items.at(id));
    }
}

QLineEdit* CPracticeDlg::Field(int id) const {
    for (const auto& [fieldId, member] : EDIT_BINDINGS) {
        if (fieldId == id) {
            return this->*member;
        }
    }
    return nullptr;
}

void CPracticeDlg::CreateTiles() {
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        auto* tile = new QLabel(m_client);
        tile->setGeometry(FIRST_TILE_RECT);
        tile->setFocusPolicy(Qt::NoFocus);
        tile->hide();
        m_tiles[lane] = tile;
        m_items[IDC_TILE0 + lane] = tile;
    }
}

QWidget* CPracticeDlg::Item(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

void CPracticeDlg::AddAboutMenuItem() {
    AppendAboutEntry(*m_sysMenu, LoadResourceString);
}

void CPracticeDlg::OpenSystemMenu(QPoint globalPos) {
    if (const QAction* chosen = m_sysMenu->exec(globalPos)) {
        OnSysCommand(CommandOf(*chosen));
    }
}

void CPracticeDlg::OnSysCommand(unsigned id) {
    switch (id & SC_MASK) {
    case IDM_ABOUTBOX: {
        CAboutDlg about(this);
        about.exec();
        // Without a window manager nobody hands the focus back to the window.
        activateWindow();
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

void CPracticeDlg::OnExit() {
    reject();
}

bool CPracticeDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
        PreTranslateMessage(*static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

void CPracticeDlg::PreTranslateMessage(const QKeyEvent& key) {
    // A key for an open menu or another modal box belongs to that window.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!m_run.State().running || IsSystemKey(key) || QApplication::activePopupWidget() ||
        (modal && modal != this)) {
        return;
    }
    // Qt's codes of the letter keys are 'A'..'Z' whatever Shift and Caps Lock say; no other
    // key has a code in that range.
    m_run.OnKeyDown(key.key());
}

void CPracticeDlg::keyPressEvent(QKeyEvent* event) {
    // Enter that no control took, as from an edit field, closes the window: there is no
    // default button to press.
    if (IsPlainEnter(*event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CPracticeDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        m_btnStart->setFocus(Qt::ActiveWindowFocusReason);
        activateWindow();
    }
}

QBasicTimer* CPracticeDlg::TimerOf(int id) {
    switch (id) {
    case FALL_TIMER:
        return &m_fallTimer;
    case CLOCK_TIMER:
        return &m_clockTimer;
    default:
        return nullptr;
    }
}

void CPracticeDlg::SetTimer(int id, std::uint32_t periodMs) {
    if (QBasicTimer* timer = TimerOf(id)) {
        const auto period = std::clamp(periodMs, MIN_TIMER_MS, MAX_TIMER_MS);
        timer->start(static_cast<int>(period), Qt::PreciseTimer, this);
    }
}

void CPracticeDlg::KillTimer(int id) {
    if (QBasicTimer* timer = TimerOf(id)) {
        timer->stop();
    }
}

void CPracticeDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_fallTimer.timerId()) {
        m_run.OnTimer(FALL_TIMER);
    } else if (event->timerId() == m_clockTimer.timerId()) {
        m_run.OnTimer(CLOCK_TIMER);
    } else {
        QDialog::timerEvent(event);
    }
}

void CPracticeDlg::SetTileImage(int lane, LetterCode code) {
    QLabel* tile = m_tiles.at(lane);
    tile->setPixmap(m_letterImages.at(code - 1));
    tile->setAccessibleName(QString(QChar('A' + code - 1)));
}

TileRect CPracticeDlg::GetTileRect(int lane) const {
    const QRect rect = m_tiles.at(lane)->geometry();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

void CPracticeDlg::MoveTile(int lane, const TileRect& rect) {
    m_tiles.at(lane)->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void CPracticeDlg::ShowTile(int lane) {
    m_tiles.at(lane)->show();
}

void CPracticeDlg::HideTile(int lane) {
    m_tiles.at(lane)->hide();
}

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
    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    // The report's lines end in CR LF; the label would show the CR.
    box.setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A plain button in the program's language: a standard OK button would be translated
    // by Qt and would look up its icon in the icon themes on disk at the end of every run.
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.setFont(TemplateFont());
    box.exec();
    activateWindow();
}

TimeOfDay CPracticeDlg::LocalTime() const {
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}
