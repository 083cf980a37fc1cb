// SPDX-License-Identifier: GPL-3.0-or-later
// The program's skin: colours and borders that suit the spring artwork, for every window
// of the program. The main window draws its own caption bar (ui/skin/caption_bar.h) in it.
#pragma once

// Restyles the whole application and gives it the template face; later calls change nothing.
void SkinH_Attach();
