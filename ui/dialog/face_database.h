// SPDX-License-Identifier: GPL-3.0-or-later
// The font database of the program's own faces. Every text the program shows is drawn in the
// template faces (ui/dialog/template_font.h), so it needs no other font of the machine's: a
// database of those faces alone spares start-up reading the caches of every installed font,
// and their pages in memory.
#pragma once

#include <string_view>

// Makes a fontconfig configuration that holds only the template faces, with the system's
// rendering rules, the current one; call it before Qt reads any font. When a face is not
// installed, or the user names a fontconfig configuration of their own, it leaves the system's
// full database, so no text turns into boxes, and returns false.
bool UseTemplateFaceDatabase();

// Whether a file of the system's fontconfig rules can change how the template faces are chosen
// or drawn, and so is read into their database: rules that name the faces, accept or reject
// fonts or include other files, and rendering rules that test no family. Rules that alias or
// tune other families are left out.
bool FaceRulesKept(std::string_view rules);
