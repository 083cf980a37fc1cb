// The box that shows the report at the end of a run.
#pragma once

#include <string>

class QWidget;

// A modal box owned by owner, titled with the application name, with one 确定 button;
// returns when the user has closed it.
void ShowReportBox(QWidget& owner, const std::string& report);
