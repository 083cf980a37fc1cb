// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's and the About box's templates: size, caption and items in dialog units
// of the template font, in creation and tab order. Every front end builds its windows from
// these lists, the Windows resource compiler among them, so they are plain preprocessor data:
// a front end defines ITEM(kind, id, text, x, y, width, height) and expands the list.
//
// The fields' ids are the engine's (engine/field_ids.h); IDOK and IDC_STATIC (-1) are the
// platform's own. Each front end brings them.
#pragma once

#include "res/maker.h"
#include "res/resource_ids.h"

// IDD_PRACTICE: the client area, its caption and its fifteen items.
#define PRACTICE_SIZE 513, 381
#define PRACTICE_CAPTION "Molvane指法练习软件 E-mail:" MAKER_EMAIL
// Kinds: ImageButton, a flat push button showing only its image, never a default button;
// Edit, a bordered single-line field; Label, one line of text; WrappingLabel, text that may
// wrap.
#define PRACTICE_ITEMS(ITEM)                                                                       \
    ITEM(ImageButton, IDC_START, "开始", 443, 253, 50, 14)                                         \
    ITEM(ImageButton, IDC_EXIT, "退出", 443, 307, 50, 14)                                          \
    ITEM(ImageButton, IDC_STOP, "取消", 443, 280, 50, 14)                                          \
    ITEM(Edit, IDC_TIME, "", 436, 32, 65, 12)                                                      \
    ITEM(Edit, IDC_TYPED, "", 436, 54, 65, 12)                                                     \
    ITEM(Edit, IDC_ERRORS, "", 436, 75, 65, 12)                                                    \
    ITEM(Edit, IDC_MISSED, "", 436, 96, 65, 12)                                                    \
    ITEM(Edit, IDC_ACCURACY, "", 436, 117, 65, 12)                                                 \
    ITEM(Edit, IDC_SPEED, "", 436, 140, 65, 12)                                                    \
    ITEM(Label, IDC_STATIC, "设置练习时间：", 436, 164, 57, 8)                                     \
    ITEM(Edit, IDC_MINUTES, "", 436, 183, 35, 12)                                                  \
    ITEM(Label, IDC_STATIC, "分钟", 480, 185, 17, 8)                                               \
    ITEM(Label, IDC_STATIC, "下降间隔时间：", 436, 207, 57, 8)                                     \
    ITEM(Edit, IDC_INTERVAL, "", 436, 224, 35, 12)                                                 \
    ITEM(WrappingLabel, IDC_STATIC, "毫秒", 480, 225, 17, 8)

// What a screen reader calls each field, in the engine's field order: the six status fields,
// then the two settings.
#define FIELD_NAMES(NAME)                                                                          \
    NAME(IDC_TIME, "时间")                                                                         \
    NAME(IDC_TYPED, "打字数")                                                                      \
    NAME(IDC_ERRORS, "错误数")                                                                     \
    NAME(IDC_MISSED, "漏打数")                                                                     \
    NAME(IDC_ACCURACY, "正确率")                                                                   \
    NAME(IDC_SPEED, "速度")                                                                        \
    NAME(IDC_MINUTES, "设置练习时间")                                                              \
    NAME(IDC_INTERVAL, "下降间隔时间")

// IDS_ABOUTBOX: the About entry at the end of the main window's window menu.
#define ABOUT_ENTRY_TEXT "关于 Tapvale(&A)..."

// IDD_ABOUTBOX: the client area, its caption and its four items.
#define ABOUT_SIZE 235, 55
#define ABOUT_CAPTION "关于Molvane指法练习"
// Kinds: Icon, the program's icon at its own size, centred on the item; Text, one line of
// text; MakerText, the text followed directly by the maker's address; DefaultButton, the OK
// button.
#define ABOUT_ITEMS(ITEM)                                                                          \
    ITEM(Icon, IDC_STATIC, "", 11, 17, 20, 20)                                                     \
    ITEM(Text, IDC_STATIC, "Molvane指法练习软件1.0.0.0", 40, 17, 119, 8)                           \
    ITEM(MakerText, IDC_STATIC, "e-mail:", 42, 31, 119, 8)                                         \
    ITEM(DefaultButton, IDOK, "确定", 178, 7, 50, 14)
