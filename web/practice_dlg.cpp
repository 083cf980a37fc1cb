// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/practice_dlg.h"

#include "engine/field_ids.h"
#include "engine/stats_text.h"
#include "res/dialog_layout.h"
#include "res/dialog_units.h"
#include "res/field_names.h"
#include "res/resource_ids.h"
#include "res/window_rules.h"

#include <emscripten.h>
#include <iterator>
#include <utility>

// The platform's own ids, which the templates name.
#define IDOK 1
#define IDC_STATIC (-1)

// The text each kind of About item shows.
#define ABOUT_TEXT_Icon(text) text
// ABOUT_ITEM picks one of these by pasting the item's kind onto ABOUT_TEXT_, so a new kind in the
// template needs its own macro here or the build fails.
#define ABOUT_TEXT_Text(text) text
// Adjacent string literals join at compile time, so both parts must be literals.
#define ABOUT_TEXT_MakerText(text) text MAKER_EMAIL
#define ABOUT_TEXT_DefaultButton(text) text

// The calls into the page's script, which keeps the document; texts are UTF-8.
// clang-format off
EM_JS(void, page_open_window, (const char* caption, int width, int height), {
    Module.page.openWindow(UTF8ToString(caption), width, height);
});
EM_JS(void, page_define_about, (const char* caption, int width, int height), {
    Module.page.defineAbout(UTF8ToString(caption), width, height);
});
// dialog is "window" or "about" and says which of the two boxes gets the item; kind is the
// template's own word for it, passed as text.
EM_JS(void, page_add_item, (const char* dialog, const char* kind, int id, const char* text, int x, int y, int width, int height), {
    Module.page.addItem(UTF8ToString(dialog), UTF8ToString(kind), id, UTF8ToString(text), x, y, width, height);
});
EM_JS(void, page_close_window, (), { Module.page.closeWindow(); });
EM_JS(void, page_create_tile, (int lane, int x, int y, int width, int height), {
    Module.page.createTile(lane, x, y, width, height);
});
EM_JS(void, page_set_about_entry, (const char* text), { Module.page.setAboutEntry(UTF8ToString(text)); });
EM_JS(void, page_set_button_image, (int id, const char* name), {
    Module.page.setButtonImage(id, UTF8ToString(name));
});
// letter arrives as a character code and is turned into a one-character string for the script.
EM_JS(void, page_set_tile_image, (int lane, const char* name, int letter), {
    Module.page.setTileImage(lane, UTF8ToString(name), String.fromCharCode(letter));
});
EM_JS(void, page_name_field, (int id, const char* name), {
    Module.page.nameField(id, UTF8ToString(name));
});
// A call into the script hands back a single number, so a whole rectangle takes four calls, one
// for each TileRectPart.
EM_JS(int, page_tile_rect, (int lane, int part), { return Module.page.tileRect(lane)[part]; });
EM_JS(void, page_move_tile, (int lane, int x, int y, int width, int height), {
    Module.page.moveTile(lane, x, y, width, height);
});
EM_JS(void, page_show_tile, (int lane, int shown), { Module.page.showTile(lane, shown !== 0); });
// Writes as much of the text as fits, and returns the length of all of it in bytes.
EM_JS(int, page_field_text, (int id, char* buffer, int size), {
    const text = Module.page.fieldText(id);
    stringToUTF8(text, buffer, size);
    return lengthBytesUTF8(text);
});
EM_JS(void, page_set_field_text, (int id, const char* text), {
    Module.page.setFieldText(id, UTF8ToString(text));
});
// Unsigned values reach the script as signed 32-bit numbers; the shift by 0 makes them unsigned
// again, so 4294967295 does not arrive as -1.
EM_JS(void, page_set_timer, (int id, unsigned periodMs), { Module.page.setTimer(id, periodMs >>> 0); });
EM_JS(void, page_kill_timer, (int id), { Module.page.killTimer(id); });
// The compiled code is suspended at the await and goes on once the promise settles. The text
// becomes a script string before that, so its buffer is not read during the wait.
EM_ASYNC_JS(void, page_show_report, (const char* text), {
    await Module.page.showReport(UTF8ToString(text));
});
// Packs the time into one number, the seconds since midnight. All three parts come from the same
// now, so they cannot straddle a change of minute or hour.
EM_JS(int, page_local_time, (), {
    const now = Module.page.now();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
});
// clang-format on

namespace {

constexpr TileRect FIRST_TILE_RECT = {TILE_CREATION_RECT};

// The images of res/ by their file names there.
constexpr std::pair<int, const char*> BUTTON_IMAGES[] = {
    {IDC_START, "button_start"}, {IDC_STOP, "button_stop"}, {IDC_EXIT, "button_exit"}};

// Room for a setting's text at the first try.
constexpr std::size_t FIELD_TEXT_GUESS = 32;

// The values index the array that tileRect returns in the script, so their order must match the
// order there.
enum TileRectPart { LEFT, TOP, WIDTH, HEIGHT };

// Checks at compile time that both lists name the same ids in the same order, since
// CreateFromTemplates pairs them by index alone. A names list that is too short also stops the
// build, because reading past its end is not a constant expression.
constexpr bool InFieldOrder() {
    for (std::size_t i = 0; i < PRACTICE_FIELDS.size(); ++i) {
        if (FIELD_NAME_LIST[i].id != PRACTICE_FIELDS[i].id) {
            return false;
        }
    }
    return std::size(FIELD_NAME_LIST) == PRACTICE_FIELDS.size();
}
static_assert(InFieldOrder());

} // namespace

// The items must be in the document before the run resets its display and the buttons get their
// images. m_run is already built when this body starts, as members are initialised first.
CPracticeDlg::CPracticeDlg() {
    CreateFromTemplates();
    page_set_about_entry(ABOUT_ENTRY_TEXT);
    m_run.ResetDisplay();
    CreateTiles();
    for (const auto& [id, name] : BUTTON_IMAGES) {
        page_set_button_image(id, name);
    }
}

// The timers stop before the document drops the window, so no tick is left for a window that is
// gone. m_run is still alive here, as members are destroyed after this body.
CPracticeDlg::~CPracticeDlg() {
    KillTimer(FALL_TIMER);
    KillTimer(CLOCK_TIMER);
    page_close_window();
}

void CPracticeDlg::CreateFromTemplates() {
    const DluRect window = {0, 0, PRACTICE_SIZE};
    page_open_window(PRACTICE_CAPTION, DluToPixelsX(window.width), DluToPixelsY(window.height));
// Each entry of the template list expands to one call, with its kind turned into a string and its
// dialog units into pixels. The list itself stays in the layout header.
#define PRACTICE_ITEM(kind, id, text, x, y, width, height)                                         \
    page_add_item("window", #kind, id, text, DluToPixelsX(x), DluToPixelsY(y),                     \
                  DluToPixelsX(width), DluToPixelsY(height));
    PRACTICE_ITEMS(PRACTICE_ITEM)
#undef PRACTICE_ITEM
    const DluRect about = {0, 0, ABOUT_SIZE};
    page_define_about(ABOUT_CAPTION, DluToPixelsX(about.width), DluToPixelsY(about.height));
#define ABOUT_ITEM(kind, id, text, x, y, width, height)                                            \
    page_add_item("about", #kind, id, ABOUT_TEXT_##kind(text), DluToPixelsX(x), DluToPixelsY(y),   \
                  DluToPixelsX(width), DluToPixelsY(height));
    ABOUT_ITEMS(ABOUT_ITEM)
#undef ABOUT_ITEM
    for (std::size_t i = 0; i < PRACTICE_FIELDS.size(); ++i) {
        // The pairing by index holds because of the static_assert on InFieldOrder.
        page_name_field(PRACTICE_FIELDS[i].id, FIELD_NAME_LIST[i].name);
    }
}

// All tiles start on the same rectangle; MoveTile gives them their places later.
void CPracticeDlg::CreateTiles() {
    const TileRect& r = FIRST_TILE_RECT;
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        page_create_tile(lane, r.left, r.top, r.width, r.height);
    }
}

void CPracticeDlg::SetTileImage(int lane, LetterCode code) {
    // Image names use the small letter while the tile is given the capital: for Q the name is
    // letter_q and the letter is Q.
    const std::string name = std::string("letter_") + static_cast<char>(LetterOf(code) - 'A' + 'a');
    page_set_tile_image(lane, name.c_str(), LetterOf(code));
}

TileRect CPracticeDlg::GetTileRect(int lane) const {
    return {page_tile_rect(lane, LEFT), page_tile_rect(lane, TOP), page_tile_rect(lane, WIDTH),
            page_tile_rect(lane, HEIGHT)};
}

void CPracticeDlg::MoveTile(int lane, const TileRect& rect) {
    page_move_tile(lane, rect.left, rect.top, rect.width, rect.height);
}

void CPracticeDlg::ShowTile(int lane) {
    page_show_tile(lane, 1);
}

void CPracticeDlg::HideTile(int lane) {
    page_show_tile(lane, 0);
}

// Tries a buffer of 32 bytes first and asks again just when the text is longer. A text of 40 bytes
// makes the first call return 40, so the string grows to 40 and the second call fetches it whole.
std::string CPracticeDlg::GetFieldText(int id) const {
    std::string text(FIELD_TEXT_GUESS, '\0');
    // The extra byte is for the terminating zero, which lands on the string's own terminator just
    // past size().
    int length = page_field_text(id, text.data(), static_cast<int>(text.size()) + 1);
    if (length > static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length));
        length = page_field_text(id, text.data(), length + 1);
    }
    // Cuts off the unused zero bytes: a text of 5 bytes leaves a string of 5, not 32.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void CPracticeDlg::SetFieldText(int id, const std::string& text) {
    page_set_field_text(id, text.c_str());
}

void CPracticeDlg::SetTimer(int id, std::uint32_t periodMs) {
    page_set_timer(id, periodMs);
}

void CPracticeDlg::KillTimer(int id) {
    page_kill_timer(id);
}

void CPracticeDlg::ShowReport(const std::string& text) {
    page_show_report(text.c_str());
}

TimeOfDay CPracticeDlg::LocalTime() const {
    const int seconds = page_local_time();
    // 45296 seconds give 12 hours, 754 minutes of which 34 are left over, and 56 seconds:
    // 12:34:56.
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}
