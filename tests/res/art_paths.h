// SPDX-License-Identifier: GPL-3.0-or-later
// Where the committed artwork lives; set by the build.
#pragma once

#include <string>

inline std::string ArtPath(const std::string& name) {
    return std::string(TAPVALE_RES_DIR) + "/" + name;
}
