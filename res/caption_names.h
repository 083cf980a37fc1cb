// SPDX-License-Identifier: GPL-3.0-or-later
// What the caption bar's icon and boxes are called, as their tooltips and for screen
// readers, in every front end that draws its own caption bar. The page's script has them as
// constants of these names (tools/shared-facts).
#pragma once

#define CAPTION_ICON_NAME "窗口菜单" // the icon opens the window menu
#define MINIMIZE_BOX_NAME "最小化"
#define CLOSE_BOX_NAME "关闭"
