// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/practice_dlg.h"

#include "engine/field_ids.h"
#include "res/palette.h"
#include "res/resource_ids.h"
#include "res/window_rules.h"
#include "win/about_dlg.h"
#include "win/app_name.h"
#include "win/density.h"
#include "win/density_art.h"
#include "win/template_pixels.h"
#include "win/wide_text.h"
#include "win/window_place.h"

#include <utility>

namespace {

// The low four bits of a system command are the system's own.
constexpr UINT SC_MASK = 0xFFF0;

// Without WS_VISIBLE a new tile stays hidden until ShowTile.
constexpr DWORD TILE_STYLE = WS_CHILD | WS_CLIPSIBLINGS | SS_BITMAP | SS_NOPREFIX;
constexpr TileRect FIRST_TILE_RECT = {TILE_CREATION_RECT};

// Posted on a change of density, to be handled after the dialog manager's own handling.
constexpr UINT WM_APP_DENSITY = WM_APP + 1;

// For the labels on the cloud.
constexpr COLORREF LABEL_TEXT = RGB(LABEL_INK.red, LABEL_INK.green, LABEL_INK.blue);

// The window whose modal loop the message filter watches.
CPracticeDlg* s_modal = nullptr;

// The module of the running program, whose resources hold the dialog template and the menu text.
HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

} // namespace

// DoDataExchange fills the members through this table and Field searches it, so a control missing
// here keeps a null handle and cannot be reached by id. The array size has to follow the number of
// rows.
const std::array<std::pair<int, HWND CPracticeDlg::*>, 11> CPracticeDlg::BINDINGS = {{
    {IDC_STOP, &CPracticeDlg::m_btnStop},
    {IDC_EXIT, &CPracticeDlg::m_btnExit},
    {IDC_START, &CPracticeDlg::m_btnStart},
    {IDC_INTERVAL, &CPracticeDlg::m_editInterval},
    {IDC_MINUTES, &CPracticeDlg::m_editMinutes},
    {IDC_TYPED, &CPracticeDlg::m_editTyped},
    {IDC_ACCURACY, &CPracticeDlg::m_editAccuracy},
    {IDC_TIME, &CPracticeDlg::m_editTime},
    {IDC_SPEED, &CPracticeDlg::m_editSpeed},
    {IDC_MISSED, &CPracticeDlg::m_editMissed},
    {IDC_ERRORS, &CPracticeDlg::m_editErrors},
}};

// No window exists yet, so the density is asked for without one. The icon has to be there before
// OnInitDialog hands it to the window.
CPracticeDlg::CPracticeDlg() : m_hIcon(LoadAppIcon(WindowDpi(nullptr))) {}

CPracticeDlg::~CPracticeDlg() {
    // The window and its controls are gone by now, so nothing draws with these any more.
    for (HBITMAP image : m_letterImages) {
        // The slot of a letter that was not shown at this density is still null, and DeleteObject
        // merely fails on null.
        DeleteObject(image);
    }
    for (HBITMAP image : m_buttonImages) {
        DeleteObject(image);
    }
    DeleteObject(m_background);
    DestroyIcon(m_hIcon);
}

// Sets s_modal before the hook goes in, because MessageFilter is a static function and finds the
// object only through it. The hook covers this thread alone and is taken out again before s_modal
// is cleared.
INT_PTR CPracticeDlg::DoModal() {
    s_modal = this;
    m_filter = SetWindowsHookExW(WH_MSGFILTER, MessageFilter, nullptr, GetCurrentThreadId());
    // The object travels as the creation parameter and comes back as the lParam of WM_INITDIALOG.
    const INT_PTR result = DialogBoxParamW(Instance(), MAKEINTRESOURCEW(IDD_PRACTICE), nullptr,
                                           DialogProc, reinterpret_cast<LPARAM>(this));
    UnhookWindowsHookEx(m_filter);
    m_filter = nullptr;
    s_modal = nullptr;
    return result;
}

INT_PTR CALLBACK CPracticeDlg::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Later messages find the object in this slot. Those sent before WM_INITDIALOG, such as
        // WM_SETFONT, read null there and are left to the dialog manager.
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<CPracticeDlg*>(lParam)->m_hWnd = dialog;
    }
    auto* self = reinterpret_cast<CPracticeDlg*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // TRUE stands for handlers that return true without setting a result; FALSE goes back where
    // OnMessage declines the message.
    INT_PTR result = TRUE;
    return self && self->OnMessage(message, wParam, lParam, result) ? result : FALSE;
}

bool CPracticeDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_DPICHANGED:
        PostMessageW(m_hWnd, WM_APP_DENSITY, 0, 0);
        return false; // the dialog manager scales the window and its controls
    case WM_APP_DENSITY:
        OnDensityChanged();
        return true;
    case WM_SYSCOMMAND:
        return OnSysCommand(static_cast<UINT>(wParam));
    case WM_PAINT:
        return OnPaint();
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<INT_PTR>(m_hIcon);
        return true;
    case WM_TIMER:
        m_run.OnTimer(static_cast<int>(wParam));
        return true;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // The message numbers lie in the same order as the CTLCOLOR_ kinds, so the difference is
        // the kind: WM_CTLCOLORSTATIC 0x0138 less WM_CTLCOLORMSGBOX 0x0132 gives 6,
        // CTLCOLOR_STATIC. The brush is returned directly, as the dialog manager expects for these
        // messages.
        result = reinterpret_cast<INT_PTR>(OnCtlColor(reinterpret_cast<HDC>(wParam),
                                                      reinterpret_cast<HWND>(lParam),
                                                      message - WM_CTLCOLORMSGBOX));
        // A null brush counts as not handled, which leaves the control its default colours.
        return result != 0;
    case WM_COMMAND:
        // BN_CLICKED is 0, and so is the high word when Enter or Esc arrives as IDOK or IDCANCEL,
        // so those pass too. Notifications of the edit fields, such as EN_CHANGE, stop here.
        if (HIWORD(wParam) != BN_CLICKED) {
            return false;
        }
        switch (LOWORD(wParam)) {
        case IDC_START:
            m_run.OnStart();
            return true;
        case IDC_EXIT:
            OnExit();
            return true;
        case IDC_STOP:
            m_run.OnStop();
            return true;
        case IDOK:     // Enter where no button has the focus
        case IDCANCEL: // Esc and the close box
            EndDialog(m_hWnd, LOWORD(wParam));
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

// The order matters: m_dpi comes before everything that scales by it, the controls are bound
// before their texts, images or focus are set, and the window gets its final size before it is
// centred.
BOOL CPracticeDlg::OnInitDialog() {
    m_dpi = WindowDpi(m_hWnd);
    LayOutTemplate();
    DoDataExchange();
    AddAboutMenuItem();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_run.ResetDisplay();
    CreateTiles();
    SetButtonImages();
    CentreOnWorkArea(m_hWnd);
    // The focus on the first tab stop, 开始, as the default button for the moment, so Enter
    // presses it: the dialog's own choice of the first control would only focus it.
    SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_btnStart), TRUE);
    // FALSE tells the dialog manager that the focus is already set; TRUE would make it choose a
    // control itself.
    return FALSE;
}

void CPracticeDlg::DoDataExchange() {
    for (const auto& [id, member] : BINDINGS) {
        // GetDlgItem gives null for an id the template lacks; Field then returns null, and the
        // text methods do nothing for that field.
        this->*member = GetDlgItem(m_hWnd, id);
    }
}

void CPracticeDlg::AddAboutMenuItem() {
    // FALSE asks for the window's own copy of the system menu, which may be changed; TRUE would
    // reset it.
    HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    if (!menu) {
        return;
    }
    const wchar_t* text = nullptr;
    // With a zero buffer size LoadString hands out the read-only text itself.
    const int length = LoadStringW(Instance(), IDS_ABOUTBOX, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0) {
        return;
    }
    // A string resource carries its length and need not end in a zero, so it is copied by length
    // before AppendMenuW gets it.
    const std::wstring entry(text, static_cast<std::size_t>(length));
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // Choosing the entry comes back as WM_SYSCOMMAND with this id, which OnSysCommand picks out.
    AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, entry.c_str());
}

// The ids run on from IDC_TILE0 without a gap, which lets LayOutTemplate know a tile by its range.
// Each tile is created with no size and gets its place from PlaceTile.
void CPracticeDlg::CreateTiles() {
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        m_tiles[lane] = CreateWindowExW(
            0, L"STATIC", L"", TILE_STYLE, 0, 0, 0, 0, m_hWnd,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TILE0 + lane)), Instance(), nullptr);
        m_tileRects[lane] = FIRST_TILE_RECT;
        PlaceTile(lane);
    }
}

void CPracticeDlg::LayOutTemplate() {
    // The template's items are the window's children in creation order; the tiles, made
    // later, are skipped.
    std::size_t item = 0;
    // Stops at whichever ends first, the children or the table. At the first call no tile exists
    // yet; after a change of density the tiles are among the children, and counting one would
    // shift the later items to wrong rectangles.
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child && item < PRACTICE_ITEM_PIXELS.size();
         child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        if (id >= IDC_TILE0 && id < IDC_TILE0 + LANE_COUNT) {
            continue;
        }
        const DluRect& r = PRACTICE_ITEM_PIXELS[item++];
        MoveWindow(child, ToDevice(r.x, m_dpi), ToDevice(r.y, m_dpi), ToDevice(r.width, m_dpi),
                   ToDevice(r.height, m_dpi), TRUE);
    }
    RECT frame = {0, 0, ToDevice(PRACTICE_CLIENT_WIDTH, m_dpi),
                  ToDevice(PRACTICE_CLIENT_HEIGHT, m_dpi)};
    // The rectangle starts as the client area and grows by the frame, so the window's size is
    // taken as right less left and bottom less top, not as right and bottom alone.
    AddFrameAt(frame, static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_STYLE)),
               static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)), m_dpi);
    SetWindowPos(m_hWnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Scales from the stored rectangle, which stays in the program's pixels, so repeated moves and
// changes of density do not add up rounding errors. An invalid lane throws from at().
void CPracticeDlg::PlaceTile(int lane) {
    const TileRect& r = m_tileRects.at(lane);
    MoveWindow(m_tiles.at(lane), ToDevice(r.left, m_dpi), ToDevice(r.top, m_dpi),
               ToDevice(r.width, m_dpi), ToDevice(r.height, m_dpi), TRUE);
}

void CPracticeDlg::SetButtonImages() {
    // The order here fixes which slot of m_buttonImages belongs to which button, so both have to
    // keep the same length.
    const std::pair<int, HWND> buttons[] = {
        {IDB_START, m_btnStart}, {IDB_STOP, m_btnStop}, {IDB_EXIT, m_btnExit}};
    for (std::size_t i = 0; i < m_buttonImages.size(); ++i) {
        HBITMAP replaced = m_buttonImages[i];
        m_buttonImages[i] = LoadArt(buttons[i].first, m_dpi);
        SendMessageW(buttons[i].second, BM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(m_buttonImages[i]));
        // The old bitmap goes only after the button has the new one, since a button does not own
        // its image. At the first call there is none, and the null is harmless.
        DeleteObject(replaced);
    }
}

void CPracticeDlg::OnDensityChanged() {
    const int dpi = WindowDpi(m_hWnd);
    // Several posted changes may arrive after the window has settled; the later ones find nothing
    // left to do.
    if (dpi == m_dpi) {
        return;
    }
    m_dpi = dpi;
    LayOutTemplate();
    HICON replacedIcon = m_hIcon;
    m_hIcon = LoadAppIcon(m_dpi);
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    // The window still refers to the old icon until both WM_SETICON messages have replaced it.
    DestroyIcon(replacedIcon);
    SetButtonImages();
    DeleteObject(m_background);
    // BackgroundBrush makes the new one when something next asks for it.
    m_background = nullptr;
    // Emptying the cache makes SetTileImage load each letter anew, while the old bitmaps live on
    // in the local array until no tile shows them. Letters not on a tile are loaded when next
    // needed.
    const auto letterImages = std::exchange(m_letterImages, {});
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        if (m_tileLetters[lane]) {
            SetTileImage(lane, m_tileLetters[lane]);
        }
        // Placed after the image is set, because a bitmap control may resize itself to its new
        // image.
        PlaceTile(lane);
    }
    for (HBITMAP image : letterImages) {
        DeleteObject(image);
    }
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

// Key-downs reach the run here, before dispatch, whichever control has the focus. Returning false
// lets the same key go on to that control.
bool CPracticeDlg::PreTranslateMessage(const MSG& msg) {
    if (m_run.State().running && msg.message == WM_KEYDOWN) {
        m_run.OnKeyDown(static_cast<int>(msg.wParam));
    }
    return false;
}

LRESULT CALLBACK CPracticeDlg::MessageFilter(int code, WPARAM wParam, LPARAM lParam) {
    // Only the main window's own loop: a key for the About box or the report box, or for an
    // open menu, belongs to that window.
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    // An open menu reports MSGF_MENU instead, and a message box has a window that is neither the
    // main one nor its child. IsChild is needed because a key message is addressed to the control
    // with the focus.
    if (code == MSGF_DIALOGBOX && s_modal && s_modal->m_hWnd &&
        (msg->hwnd == s_modal->m_hWnd || IsChild(s_modal->m_hWnd, msg->hwnd)) &&
        s_modal->PreTranslateMessage(*msg)) {
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// For a click the low bits may hold extra information, so 0xF063 has to be read as SC_CLOSE,
// 0xF060. IDM_ABOUTBOX can match only with its own low four bits zero.
bool CPracticeDlg::OnSysCommand(UINT id) {
    if ((id & SC_MASK) != IDM_ABOUTBOX) {
        return false; // the system's own handling: move, minimise, close, ...
    }
    CAboutDlg about;
    about.DoModal(m_hWnd);
    return true;
}

// Made at first use and kept until the density changes. The window keeps ownership, so callers
// must not delete the brush.
HBRUSH CPracticeDlg::BackgroundBrush() {
    if (!m_background) {
        // The brush keeps a copy of the image, so the window holds the background once.
        HBITMAP image = LoadArt(IDB_BACKGROUND, m_dpi);
        m_background = CreatePatternBrush(image);
        DeleteObject(image);
    }
    return m_background;
}

HBRUSH CPracticeDlg::OnCtlColor(HDC dc, HWND control, UINT kind) {
    switch (kind) {
    case CTLCOLOR_DLG: {
        RECT client;
        GetClientRect(m_hWnd, &client);
        // Painted here from the client area's own origin, which the labels' shifted patterns have
        // to line up with.
        FillRect(dc, &client, BackgroundBrush());
        return BackgroundBrush();
    }
    // Read-only and disabled edit controls send the static message as well, so they are drawn this
    // way too.
    case CTLCOLOR_STATIC: {
        // Labels and tiles show the background through: the pattern as it lies under them.
        POINT origin{0, 0};
        MapWindowPoints(control, m_hWnd, &origin, 1);
        // A label at (100, 40) gets the brush origin (-100, -40), so its top left corner shows the
        // image's pixel (100, 40), just what the window has there.
        SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, LABEL_TEXT);
        return BackgroundBrush();
    }
    default:
        return nullptr; // the system's colours
    }
}

// Draws only while the window is minimised; otherwise false leaves painting to the dialog manager.
bool CPracticeDlg::OnPaint() {
    if (!IsIconic(m_hWnd)) {
        return false;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // The added 1 rounds an odd remainder up: a 32 pixel icon in a width of 37 starts at 3, in 36
    // at 2.
    DrawIcon(dc, (client.right - client.left - cx + 1) / 2,
             (client.bottom - client.top - cy + 1) / 2, m_hIcon);
    EndPaint(m_hWnd, &paint);
    return true;
}

// Ends with the same result as Esc and the close box.
void CPracticeDlg::OnExit() {
    EndDialog(m_hWnd, IDCANCEL);
}

// Null for an id not in BINDINGS, which the callers check for.
HWND CPracticeDlg::Field(int id) const {
    for (const auto& [boundId, member] : BINDINGS) {
        if (boundId == id) {
            return this->*member;
        }
    }
    return nullptr;
}

// Loads a letter's bitmap at most once per density and shares it between tiles showing the same
// letter; the window owns it, not the tile. The letter is noted so that OnDensityChanged can set
// it again.
void CPracticeDlg::SetTileImage(int lane, LetterCode code) {
    HBITMAP& image = m_letterImages.at(LetterIndex(code));
    if (!image) {
        image = LoadArt(LetterBitmapId(LetterOf(code)), m_dpi);
    }
    m_tileLetters.at(lane) = code;
    SendMessageW(m_tiles.at(lane), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
}

// Answers from the stored rectangle, not from the control, so the game reads back exactly what it
// gave MoveTile at any density.
TileRect CPracticeDlg::GetTileRect(int lane) const {
    return m_tileRects.at(lane);
}

void CPracticeDlg::MoveTile(int lane, const TileRect& rect) {
    m_tileRects.at(lane) = rect;
    PlaceTile(lane);
}

void CPracticeDlg::ShowTile(int lane) {
    ShowWindow(m_tiles.at(lane), SW_SHOW);
}

void CPracticeDlg::HideTile(int lane) {
    ShowWindow(m_tiles.at(lane), SW_HIDE);
}

std::string CPracticeDlg::GetFieldText(int id) const {
    HWND field = Field(id);
    if (!field) {
        return {};
    }
    // One more than the length leaves room for the closing zero, which GetWindowTextW writes but
    // does not count. For "25" the buffer holds 3 and is cut back to 2; the cut also covers a
    // length reported too high.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void CPracticeDlg::SetFieldText(int id, const std::string& text) {
    if (HWND field = Field(id)) {
        SetWindowTextW(field, Widen(text).c_str());
    }
}

// Setting an id that is already running replaces its period. The ticks arrive as WM_TIMER and go
// to the run with the same id.
void CPracticeDlg::SetTimer(int id, std::uint32_t periodMs) {
    // The system keeps periods between 10 ms and about 24.8 days.
    ::SetTimer(m_hWnd, static_cast<UINT_PTR>(id), periodMs, nullptr);
}

// A WM_TIMER already in the queue is not removed.
void CPracticeDlg::KillTimer(int id) {
    ::KillTimer(m_hWnd, static_cast<UINT_PTR>(id));
}

// Returns only when the box is closed. Its own loop still dispatches the main window's messages,
// timers among them.
void CPracticeDlg::ShowReport(const std::string& text) {
    MessageBoxW(m_hWnd, Widen(text).c_str(), ApplicationName().c_str(), MB_OK);
}

TimeOfDay CPracticeDlg::LocalTime() const {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond};
}
