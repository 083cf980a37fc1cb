// SPDX-License-Identifier: GPL-3.0-or-later
// Ids of the eight fields the engine writes and reads. Plain #defines, so a resource compiler
// reads them as well as C++.
#pragma once

#define IDC_TIME 1000
#define IDC_TYPED 1012
#define IDC_ERRORS 1013
#define IDC_MISSED 1014
#define IDC_ACCURACY 1015
#define IDC_SPEED 1016
#define IDC_MINUTES 1017
#define IDC_INTERVAL 1018
