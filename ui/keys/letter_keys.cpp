// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys/letter_keys.h"

#include "engine/letter_lanes.h"
#include "ui/keys/xkb_handles.h"

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>
#include <xkbcommon/xkbcommon-x11.h>

namespace {

// Kinds of XKB event after which the keymap is another (XKB protocol; xcb/xkb.h is no C++).
constexpr uint8_t XKB_NEW_KEYBOARD_NOTIFY = 0;
constexpr uint8_t XKB_MAP_NOTIFY = 1;

// X puts the keyboard group, the layout a key was typed in, into bits 13 and 14 of a key
// event's state, which Qt hands on as the native modifiers.
unsigned LayoutOf(const QKeyEvent& key) {
    return (key.nativeModifiers() >> 13) & 3;
}

// Qt gives a printable key the code of its capital character.
bool IsLetterOfAnotherScript(int key) {
    return key > 0x7F && key <= 0x10FFFF && QChar::isLetter(static_cast<char32_t>(key));
}

} // namespace

CLetterKeys::CLetterKeys() {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        m_x = x11->connection();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

int CLetterKeys::GameKeyCode(const QKeyEvent& key, const LatinLetters& letters) {
    const int code = key.key();
    if (letters.IsLatinLayout(LayoutOf(key)).value_or(!IsLetterOfAnotherScript(code))) {
        return code;
    }
    const LetterCode letter = letters.Of(key.nativeScanCode());
    return letter ? LetterOf(letter) : code;
}

const LatinLetters& CLetterKeys::Letters() {
    if (m_letters) {
        return *m_letters;
    }
    XkbKeymap keymap;
    uint8_t eventBase = 0;
    if (m_x && xkb_x11_setup_xkb_extension(
                   m_x, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &eventBase, nullptr)) {
        m_xkbEventBase = eventBase;
        const XkbContext context(xkb_context_new(static_cast<xkb_context_flags>(
            XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
        const int32_t device = xkb_x11_get_core_keyboard_device_id(m_x);
        if (context && device >= 0) {
            keymap.reset(xkb_x11_keymap_new_from_device(context.get(), m_x, device,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS));
        }
    }
    // Elsewhere, as on Wayland, Qt keeps the keymap to itself: the US layout stands in.
    return m_letters.emplace(keymap.get());
}

bool CLetterKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (m_letters && m_xkbEventBase >= 0 && eventType == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == m_xkbEventBase) {
            // Every XKB event carries its kind in the byte after the response type.
            const uint8_t kind = event->pad0;
            if (kind == XKB_NEW_KEYBOARD_NOTIFY || kind == XKB_MAP_NOTIFY) {
                m_letters.reset();
            }
        }
    }
    return false;
}
