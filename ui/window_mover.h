// The window menu's 移动 command: the window follows the mouse and the arrow keys until
// Enter or a click keeps the new place, or Esc puts the window back.
#pragma once

class QWidget;

// Runs a nested event loop that takes every key and mouse event until the move ends;
// timers and painting go on meanwhile.
void RunMoveLoop(QWidget& window);
