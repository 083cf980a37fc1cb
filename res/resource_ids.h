// SPDX-License-Identifier: GPL-3.0-or-later
// Ids of the program's resources and of the controls its dialog templates place. Plain
// #defines, so a resource compiler reads them as well as C++.
#pragma once

// Dialog templates, string table, icon.
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_PRACTICE 102
#define IDR_MAINFRAME 128

// Bitmaps; the letters' images run from A to Z.
#define IDB_BACKGROUND 130
#define IDB_LETTER_A 132
#define IDB_LETTER_Z 157
#define IDB_START 159
#define IDB_STOP 160
#define IDB_EXIT 161

#ifndef RC_INVOKED
// The image of the capital letter 'A'..'Z'; C++ only, a resource compiler skips it.
constexpr int LetterBitmapId(char letter) {
    return IDB_LETTER_A + (letter - 'A');
}
static_assert(LetterBitmapId('Z') == IDB_LETTER_Z);
#endif

// System-menu command of the About entry; the low four bits stay free.
#define IDM_ABOUTBOX 0x0010

// Buttons and tiles of the main window; its fields are the engine's (engine/field_ids.h).
#define IDC_START 1003
#define IDC_EXIT 1004
#define IDC_STOP 1005
#define IDC_TILE0 1230 // tile of lane i: IDC_TILE0 + i
