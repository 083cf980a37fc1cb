# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain for 32-bit Windows, the platform the game was first made for.
set(TAPVALE_MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
