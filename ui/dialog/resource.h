// SPDX-License-Identifier: GPL-3.0-or-later
// Every id of the main window and the About box: the resources' and the engine's, and the
// platform's own ids that Windows headers would give.
#pragma once

#include "engine/field_ids.h"
#include "res/resource_ids.h"

#define IDOK 1
#define IDC_STATIC (-1)
