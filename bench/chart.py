# SPDX-License-Identifier: GPL-3.0-or-later
"""The same-run comparison with the bare dialog and the peers as one SVG chart: start-up,
memory and idle CPU, a panel each."""

import matplotlib

from tapvale_support import facts

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402

TAPVALE_GREEN = "#%02x%02x%02x" % facts.palette()["FRAME_EDGE"]
OTHERS_GREY = "#9a9a9a"
SAME_FACE = "bare dialog, same face"
BARE = "bare Qt 6 dialog"

# Panel title, unit, how a value is printed, and the note under the panel.
PANELS = {
    "startup": ("Start-up to fully painted", "ms", "{:.0f} ms",
                "median of the same rounds; TuxType: to its window mapped"),
    "rss": ("Memory (RSS)", "MB", "{:.1f} MB",
            "after 30 s idle; bare dialogs: right after start-up"),
    "idle_cpu": ("CPU while idle, 30 s", "% of one core", "{:.3f} %",
                 "the four open side by side"),
}


def write(path, figures, order, heading):
    """figures: {panel: {program: value}} for the panels measured; order: the programs from
    top to bottom. Writes nothing when no panel was measured."""
    panels = [p for p in PANELS if figures.get(p)]
    if not panels:
        return
    # Fixed ids and no date, so a chart of the same figures is the same file.
    plt.rcParams.update({"svg.hashsalt": "tapvale", "svg.fonttype": "none",
                         "font.family": "DejaVu Sans", "font.size": 9})
    fig, axes = plt.subplots(1, len(panels), figsize=(3.4 * len(panels), 2.9),
                             layout="constrained", squeeze=False)
    for ax, panel in zip(axes[0], panels):
        title, unit, fmt, note = PANELS[panel]
        values = figures[panel]
        names = [n for n in order if n in values]
        rows = range(len(names))[::-1]
        bars = ax.barh(list(rows), [values[n] for n in names], height=0.6,
                       color=[TAPVALE_GREEN if n == "Tapvale" else OTHERS_GREY for n in names])
        ax.bar_label(bars, [fmt.format(values[n]) for n in names], padding=3, fontsize=8)
        ax.set_yticks(list(rows), names)
        ax.set_title(title, fontsize=10)
        ax.set_xlabel(f"{unit}\n{note}", fontsize=7.5)
        ax.set_xlim(0, max(values.values()) * 1.35 or 1)
        ax.spines[["top", "right"]].set_visible(False)
    fig.suptitle(heading, fontsize=8)
    fig.savefig(path, format="svg", metadata={"Date": None})
    plt.close(fig)
