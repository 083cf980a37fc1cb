// Control and resource ids. Plain constants: the engine uses the field ids too.
#pragma once

// Dialog templates, string table, icon, version block.
constexpr int VS_VERSION_INFO = 1;
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDD_PRACTICE = 102;
constexpr int IDR_MAINFRAME = 128;

// Bitmaps. Letter code c (1 = A .. 26 = Z) has the image IDB_LETTER_A + c - 1.
constexpr int IDB_BACKGROUND = 130;
constexpr int IDB_LETTER_A = 132;
constexpr int IDB_LETTER_Z = 157;
constexpr int IDB_START = 159;
constexpr int IDB_STOP = 160;
constexpr int IDB_EXIT = 161;

// System-menu command of the About entry; the low four bits stay free.
constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Controls of the main window.
constexpr int IDC_STATIC = -1;
constexpr int IDOK = 1;
constexpr int IDC_TIME = 1000;
constexpr int IDC_START = 1003;
constexpr int IDC_EXIT = 1004;
constexpr int IDC_STOP = 1005;
constexpr int IDC_TYPED = 1012;
constexpr int IDC_ERRORS = 1013;
constexpr int IDC_MISSED = 1014;
constexpr int IDC_ACCURACY = 1015;
constexpr int IDC_SPEED = 1016;
constexpr int IDC_MINUTES = 1017;
constexpr int IDC_INTERVAL = 1018;
constexpr int IDC_TILE0 = 1230; // tile of lane i: IDC_TILE0 + i
