// The box that shows the report at the end of a run.
#pragma once

#include <string>

class QWidget;

// A modal box owned by owner and centred over it, in the skin's frame with the application
// name for caption and a close box, with one 确定 button; returns when the user has closed
// it, by 确定, Esc, the close box or Alt+F4.
void ShowReportBox(QWidget& owner, const std::string& report);
