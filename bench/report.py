# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of figures: each with its target, whether it is met, and the peers' values."""

from programs import PEERS

COLUMNS = ["Figure", "Tapvale", "Target", "Met"] + list(PEERS)


class Report:
    def __init__(self):
        self.rows = []

    def add(self, figure, value, target="", met=None, peers=None):
        """met: True, False or None (no target); peers: {peer name: text}."""
        peers = peers or {}
        mark = {True: "yes", False: "NO", None: ""}[met]
        self.rows.append([figure, value, target, mark] + [peers.get(p, "") for p in PEERS])

    def text(self):
        widths = [max(len(r[i]) for r in self.rows + [COLUMNS]) for i in range(len(COLUMNS))]
        lines = ["  ".join(c.ljust(w) for c, w in zip(COLUMNS, widths))]
        lines.append("  ".join("-" * w for w in widths))
        lines += ["  ".join(c.ljust(w) for c, w in zip(r, widths)) for r in self.rows]
        return "\n".join(lines)

    def markdown(self):
        lines = ["| " + " | ".join(COLUMNS) + " |", "|" + "---|" * len(COLUMNS)]
        lines += ["| " + " | ".join(r) + " |" for r in self.rows]
        return "\n".join(lines)


def median(values):
    s = sorted(values)
    n = len(s)
    if n == 0:
        return float("nan")
    return s[n // 2] if n % 2 else (s[n // 2 - 1] + s[n // 2]) / 2


def percentile(values, p):
    """Nearest-rank percentile."""
    s = sorted(values)
    if not s:
        return float("nan")
    rank = max(1, -(-len(s) * p // 100))
    return s[int(rank) - 1]
