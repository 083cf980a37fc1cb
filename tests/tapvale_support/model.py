# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests know of the program without reading its sources: the ids of its controls,
the lanes' geometry, the letter rule, the idle texts and the summary of an empty run, written
here once. The tests check the program against this model, so it must not be read from the
program's headers; the tools and the benchmarks, which need no second opinion, read those
(tapvale_support.facts)."""

FIELD_IDS = {"time": 1000, "typed": 1012, "errors": 1013, "missed": 1014, "accuracy": 1015,
             "speed": 1016, "minutes": 1017, "interval": 1018}
BUTTON_IDS = {"start": 1003, "stop": 1005, "exit": 1004}
IDC_TILE0 = 1230  # the tile of lane i is IDC_TILE0 + i

# Lanes, in client pixels.
LANE_COUNT = 10
LANE_LEFT, LANE_PITCH, TILE_TOP, TILE_SIZE, FALL_STEP = 45, 58, 21, 24, 30
MISS_BOTTOM = 495  # a tile whose bottom edge reaches this is missed
# The grid row, counted from 0 at the top, on which a tile stands at its last fall tick.
MISS_ROW = (MISS_BOTTOM - TILE_SIZE - TILE_TOP) // FALL_STEP
PANEL = (245, 250, 244)  # the colour of the playfield's interior
PLAYFIELD = (32, 20, 579, 479)  # the interior, inside the panel's frame: x, y, width, height

# The fields' texts while no run is going, by field: the six figures and the two settings.
IDLE_TEXTS = {"time": "时间：0分0秒", "typed": "打字数：0个", "errors": "错误数：0个",
              "missed": "漏打数：0个", "accuracy": "正确率：0.0%",
              "speed": "速度：0个/分", "minutes": "3", "interval": "500"}
# The summary box's lines after a run in which no key was pressed.
EMPTY_SUMMARY_LINES = [
    "╔═════════════════╗",
    "║ 时间：00分00秒 ║ 打字数： 000个 ║",
    "║ 错误数： 000个 ║ 漏打数： 000个 ║",
    "║ 正确率： 0%  ║ 速度：000个/分 ║",
    "╚═════════════════╝",
]


class LetterSource:
    """The program's seeded generator, to know in advance which letter comes next."""

    def __init__(self, seed=1):
        self.state = seed

    def next(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF

    def letter(self):
        return chr(ord("A") + self.next() % 26)


def opening_letters(seed):
    source = LetterSource(seed)
    return "".join(source.letter() for _ in range(LANE_COUNT))


def letter_code(letter):
    return ord(letter) - ord("A") + 1


def hit_letter(lane, letter):
    """The letter that replaces `letter` in `lane` when it is typed."""
    c = letter_code(letter)
    k = c - 1
    return LetterSource(c * (1 + lane * k) + lane + k).letter()


def miss_letter(lane, letter):
    """The letter that replaces `letter` in `lane` when it reaches the bottom."""
    return LetterSource((lane + 1) * letter_code(letter) + lane).letter()
