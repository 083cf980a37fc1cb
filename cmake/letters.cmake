# SPDX-License-Identifier: GPL-3.0-or-later
# TAPVALE_LETTERS: a to z, the small letters that name the letter images res/letter_*.bmp,
# in the order of their letter codes 1 to 26.
set(TAPVALE_LETTERS)
foreach(code RANGE 97 122)
    string(ASCII ${code} letter)
    list(APPEND TAPVALE_LETTERS ${letter})
endforeach()
