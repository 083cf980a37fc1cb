// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up needed and the running window does not: handed back to the system once the
// window has been painted the first time.
#pragma once

class QWidget;

// After window's first paint: the heap's free pages, and the resident pages of the mapped
// font files. Their glyphs are in Qt's glyph cache by then; a glyph drawn later reads its few
// pages of the file again, from the page cache.
void HandBackAfterFirstPaint(QWidget& window);
