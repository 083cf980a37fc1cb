# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader of the headers' facts (tests/tapvale_support/facts.py), which the page's build,
the tools and the benchmarks rely on, on small headers: each form it takes, and what it leaves
out rather than guess."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from tapvale_support.facts import Header  # noqa: E402

MAKER = '#pragma once\n#define MAKER "maker@example.org"\n'
HEADER = r'''#pragma once
#include "res/maker.h"
#include <cstdint>

#define IDC_TIME 1000 // a comment
#define MASK 0x0010
#define IDC_STATIC (-1)
#define CAPTION "Molvane指法练习 // not a comment" MAKER
#define SIZE 513, 381
#define TAB "关闭(&C)\tAlt+F4"
inline constexpr std::uint32_t MAX_MS = 0x7FFFFFFFu;
constexpr int LANE_LEFT = 45; /* lane 0 */
inline constexpr Colour EDGE{111, 154, 42};
constexpr int LATER = LANE_LEFT + 1;
#define ITEMS(ITEM, SEPARATOR)                                                                 \
    ITEM(Edit, IDC_TIME, "时间", 436, 32) /* a field */                                         \
    SEPARATOR()                                                                                \
    ITEM(Label, IDC_STATIC, CAPTION, 1, 2)
#define MAKE_CONSTANT(name, value) inline constexpr int name = value;
'''


class FactsTest(unittest.TestCase):
    def test_constants_and_lists_of_a_header_and_what_it_includes(self):
        with tempfile.TemporaryDirectory() as root:
            (pathlib.Path(root) / "res").mkdir()
            (pathlib.Path(root) / "res/maker.h").write_text(MAKER, encoding="utf-8")
            (pathlib.Path(root) / "res/a.h").write_text(HEADER, encoding="utf-8")
            facts = Header("res/a.h", root)
        caption = "Molvane指法练习 // not a comment" "maker@example.org"
        self.assertEqual(facts.constants, {
            "MAKER": "maker@example.org", "IDC_TIME": 1000, "MASK": 16, "IDC_STATIC": -1,
            "CAPTION": caption, "SIZE": (513, 381), "TAB": "关闭(&C)\tAlt+F4",
            "MAX_MS": 0x7FFFFFFF, "LANE_LEFT": 45, "EDGE": (111, 154, 42)})
        # An entry's names stay names where the header does not define them.
        self.assertEqual(facts.lists, {"ITEMS": [("Edit", 1000, "时间", 436, 32), None,
                                                 ("Label", -1, caption, 1, 2)]})


if __name__ == "__main__":
    unittest.main()
