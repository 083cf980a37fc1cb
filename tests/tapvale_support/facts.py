# SPDX-License-Identifier: GPL-3.0-or-later
"""The facts that the program's C++ headers hold once, read for the page's build, the tools, the
benchmarks and the tests: plain constants, #defines and the X-macro lists of res/ and engine/.

    header("res/palette.h").lists["PALETTE_COLOURS"] -> [("PANEL_INTERIOR", 245, 250, 244), ...]
    header("engine/letter_lanes.h").constants["LANE_PITCH"] -> 58

A value is an int, a string (adjacent literals joined), or a tuple of them for a #define of
several (x, y, width, height); a name the headers do not define stays its name, as a string.
The headers are read as the compiler's preprocessor would see these simple forms; an expression
the reader cannot take is left out, never guessed."""

import functools
import re
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]

_TOKEN = re.compile(r'''
    (?P<space>\s+|//[^\n]*|/\*.*?\*/)
  | (?P<string>"(?:[^"\\\n]|\\.)*")
  | (?P<number>0[xX][0-9a-fA-F]+|\d+)[uUlL]*
  | (?P<name>[A-Za-z_]\w*)
  | (?P<punct>[-(){},;=\#<>.*&+:\[\]])
''', re.VERBOSE | re.DOTALL)
_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "0": "\0"}
_INCLUDE = re.compile(r'^\s*#\s*include\s*"((?:res|engine)/[^"]+)"', re.MULTILINE)
_DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)(\([^)]*\))?(.*)$', re.MULTILINE)
_CONSTEXPR = re.compile(
    r'^\s*(?:inline\s+)?constexpr\s+[\w:<>]+\s+(\w+)\s*(?:=\s*([^;{]*?)|\{([^;]*)\});', re.MULTILINE)


def _tokens(text):
    out = []
    for match in _TOKEN.finditer(text):
        kind = match.lastgroup
        if kind == "space":
            continue
        token = match.group(kind)
        if kind == "string":
            token = re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(1)), token[1:-1])
        elif kind == "number":
            token = int(token, 0)
        out.append((kind, token))
    return out


def _split_arguments(tokens):
    """The comma-separated parts of a token list, commas inside brackets kept."""
    parts, depth, part = [], 0, []
    for kind, token in tokens:
        if kind == "punct" and token in "({":
            depth += 1
        elif kind == "punct" and token in ")}":
            depth -= 1
        if depth == 0 and (kind, token) == ("punct", ","):
            parts.append(part)
            part = []
        else:
            part.append((kind, token))
    if part:
        parts.append(part)
    return parts


class Header:
    """One header of the source tree at root, with what it includes of res/ and engine/."""

    def __init__(self, relative, root=SOURCE_DIR):
        self.path = Path(root) / relative
        text = self.path.read_text(encoding="utf-8").replace("\\\n", " ")
        self.constants = {}
        for included in _INCLUDE.findall(text):
            below = header(included) if root == SOURCE_DIR else Header(included, root)
            self.constants.update(below.constants)
        self.lists = {}
        self._list_bodies = {}
        for name, parameters, body in _DEFINE.findall(text):
            if parameters:
                self._list_bodies[name] = (set(re.findall(r"\w+", parameters)), body)
            else:
                self._define(name, _tokens(body))
        for name, value, braced in _CONSTEXPR.findall(text):
            self._define(name, _tokens(value if value else braced))
        for name, (parameters, body) in self._list_bodies.items():
            entries = self._entries(_tokens(body), parameters)
            if entries is not None:
                self.lists[name] = entries
        for name, entries in self.lists.items():
            self._constants_of_list(name, entries)

    def _define(self, name, tokens):
        values = [self._value(part) for part in _split_arguments(tokens)]
        if values and None not in values:
            self.constants[name] = values[0] if len(values) == 1 else tuple(values)

    def _value(self, tokens):
        """An int, a string, a known constant or an unknown name; None for anything else."""
        while len(tokens) >= 2 and tokens[0] == ("punct", "(") and tokens[-1] == ("punct", ")"):
            tokens = tokens[1:-1]
        if all(kind in ("string", "name") for kind, _ in tokens) and any(
                kind == "string" for kind, _ in tokens):
            joined = [token if kind == "string" else self.constants.get(token)
                      for kind, token in tokens]
            return "".join(joined) if all(isinstance(part, str) for part in joined) else None
        if len(tokens) == 2 and tokens[0] == ("punct", "-") and tokens[1][0] == "number":
            return -tokens[1][1]
        if len(tokens) == 1 and tokens[0][0] == "number":
            return tokens[0][1]
        if len(tokens) == 1 and tokens[0][0] == "name":
            return self.constants.get(tokens[0][1], tokens[0][1])
        return None

    def _entries(self, tokens, parameters):
        """ENTRY(args) ENTRY(args) ... as a list of argument tuples, each ENTRY a parameter of
        the list's macro; an entry without arguments, such as a separator, is None. None for
        a macro of another form."""
        entries, at = [], 0
        while at < len(tokens):
            calls_a_parameter = tokens[at][0] == "name" and tokens[at][1] in parameters
            if not calls_a_parameter or tokens[at + 1:at + 2] != [("punct", "(")]:
                return None
            depth, end = 0, at + 1
            while True:
                kind, token = tokens[end]
                depth += (kind, token) == ("punct", "(")
                depth -= (kind, token) == ("punct", ")")
                end += 1
                if depth == 0:
                    break
            arguments = _split_arguments(tokens[at + 2:end - 1])
            entries.append(tuple(self._value(part) for part in arguments) or None)
            at = end
        return entries

    def _constants_of_list(self, name, entries):
        """The constants that a list's own macro makes of it, NAME(name, values...) lines such
        as the palette's colours, by the entries' first names."""
        for entry in entries:
            if entry and isinstance(entry[0], str) and re.fullmatch(r"[A-Z][A-Z0-9_]*", entry[0]) \
                    and all(isinstance(value, int) for value in entry[1:]) and len(entry) > 1:
                self.constants.setdefault(entry[0], entry[1] if len(entry) == 2 else entry[1:])


@functools.cache
def header(relative):
    return Header(relative)


def palette():
    """The skin's colours by name, as (red, green, blue)."""
    return {name: tuple(rgb) for name, *rgb in header("res/palette.h").lists["PALETTE_COLOURS"]}


def skin_sizes():
    """The skin's sizes in client pixels by name."""
    return dict(header("res/skin_metrics.h").lists["SKIN_SIZES"])
