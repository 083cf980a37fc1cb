# SPDX-License-Identifier: GPL-3.0-or-later
"""Pointers and keyboards for Wayland compositors that have no input devices of their own:
small Wayland clients, spoken on the wire. For a wlroots compositor (sway), one virtual pointer
and one virtual keyboard, kept while the client lives; made before the program starts, both
are there when the program binds its seat, so no event waits for a device to turn up. For
KWin, its fake input, which it takes only from a client it trusts."""

import os
import socket
import struct
import sys

POINTER_MANAGER = "zwlr_virtual_pointer_manager_v1"
KEYBOARD_MANAGER = "zwp_virtual_keyboard_manager_v1"
BTN_LEFT = 0x110
BTN_RIGHT = 0x111

# Compiled by the compositor from its own XKB data; key numbers are evdev's.
KEYMAP = b"""xkb_keymap {
    xkb_keycodes { include "evdev+aliases(qwerty)" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols { include "pc+us+inet(evdev)" };
};
\0"""
KEYS = {
    "Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "ctrl": 29, "shift": 42,
    "alt": 56, "space": 57, "F4": 62, "F10": 68,
    **{d: 2 + i for i, d in enumerate("123456789")}, "0": 11,
    **dict(zip("qwertyuiop", range(16, 26))), **dict(zip("asdfghjkl", range(30, 39))),
    **dict(zip("zxcvbnm", range(44, 51))),
}
MODIFIER_MASKS = {"shift": 1, "ctrl": 4, "alt": 8}


def key_strokes(combination):
    """The presses (key number, True) and releases (False) that make one key by its xdotool
    name with its modifiers ("alt+F4"), for a compositor that keeps the modifiers' state."""
    *modifiers, name = combination.split("+")
    codes = [KEYS[m] for m in modifiers] + [KEYS[name.lower() if len(name) == 1 else name]]
    return [(code, True) for code in codes] + [(code, False) for code in reversed(codes)]


class WaylandClient:
    """A connection to a compositor that has announced its globals; needs, the interfaces
    the client cannot do without."""

    def __init__(self, display_path, needs):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(display_path)
        self.buffer = b""
        self.next_id = 2
        self.registry = self._new_id()
        self._send(1, 1, struct.pack("<I", self.registry))  # wl_display.get_registry
        self.globals = self._roundtrip()
        for interface in needs:
            if interface not in self.globals:
                raise RuntimeError(f"the compositor offers no {interface}")

    def close(self):
        self.sock.close()

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _bind(self, interface, version=1):
        name, _ = self.globals[interface]
        new = self._new_id()
        self._send(self.registry, 0, struct.pack("<I", name) + self._string(interface) +
                   struct.pack("<II", version, new))  # wl_registry.bind
        return new

    @staticmethod
    def _string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    @staticmethod
    def _fixed(value):
        return struct.pack("<i", round(value * 256))

    def _send(self, sender, opcode, args, fds=()):
        message = struct.pack("<II", sender, (8 + len(args)) << 16 | opcode) + args
        if fds:
            socket.send_fds(self.sock, [message], list(fds))
        else:
            self.sock.sendall(message)

    def _roundtrip(self):
        """Waits until the compositor has handled everything sent; returns the globals
        it announced meanwhile, by interface."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        found = {}
        while True:
            sender, opcode, args = self._event()
            if sender == callback:
                return found
            if sender == 1 and opcode == 0:  # wl_display.error
                raise RuntimeError("the compositor refused a request")
            if sender == self.registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", args)
                interface = args[8 : 8 + length - 1].decode()
                version = struct.unpack_from("<I", args, 8 + length + (-length % 4))[0]
                found[interface] = (name, version)

    def _event(self):
        while True:
            if len(self.buffer) >= 8:
                sender, word = struct.unpack_from("<II", self.buffer)
                size = word >> 16
                if len(self.buffer) >= size:
                    args = self.buffer[8:size]
                    self.buffer = self.buffer[size:]
                    return sender, word & 0xFFFF, args
            chunk = self.sock.recv(4096)
            if not chunk:
                raise RuntimeError("the compositor closed the connection")
            self.buffer += chunk


class VirtualInput(WaylandClient):
    def __init__(self, display_path):
        super().__init__(display_path, (POINTER_MANAGER, KEYBOARD_MANAGER, "wl_seat"))
        self.time = 0
        # Object ids are handed out in order, each before the next is used.
        seat = self._bind("wl_seat")
        pointers = self._bind(POINTER_MANAGER)
        self.pointer = self._new_id()
        self._send(pointers, 0, struct.pack("<II", seat, self.pointer))  # create_virtual_pointer
        keyboards = self._bind(KEYBOARD_MANAGER)
        self.keyboard = self._new_id()
        self._send(keyboards, 0, struct.pack("<II", seat, self.keyboard))  # create_virtual_keyboard
        keymap = os.memfd_create("keymap")
        try:
            os.write(keymap, KEYMAP)
            self._send(self.keyboard, 0, struct.pack("<II", 1, len(KEYMAP)), fds=[keymap])
        finally:
            os.close(keymap)
        self._roundtrip()

    # pointer

    def move_to(self, x, y, width, height):
        """Puts the pointer at (x, y) of a layout of width x height pixels."""
        self._send(self.pointer, 1, struct.pack("<IIIII", self._tick(), x, y, width, height))
        self._frame()

    def button(self, pressed, button=BTN_LEFT):
        self._send(self.pointer, 2, struct.pack("<III", self._tick(), button, int(pressed)))
        self._frame()

    # keyboard

    def key(self, combination):
        """One press and release of a key by its xdotool name, with modifiers: "alt+F4"."""
        *modifiers, name = combination.split("+")
        mask = 0
        for modifier in modifiers:
            self._key(KEYS[modifier], True)
            mask |= MODIFIER_MASKS[modifier]
            self._modifiers(mask)
        self._key(KEYS[name.lower() if len(name) == 1 else name], True)
        self._key(KEYS[name.lower() if len(name) == 1 else name], False)
        for modifier in reversed(modifiers):
            self._key(KEYS[modifier], False)
            mask &= ~MODIFIER_MASKS[modifier]
            self._modifiers(mask)
        self._roundtrip()

    def _key(self, code, pressed):
        self._send(self.keyboard, 1, struct.pack("<III", self._tick(), code, int(pressed)))

    def _modifiers(self, depressed):
        self._send(self.keyboard, 2, struct.pack("<IIII", depressed, 0, 0, 0))

    # the wire

    def _tick(self):
        self.time += 10
        return self.time

    def _frame(self):
        self._send(self.pointer, 4, b"")
        self._roundtrip()


FAKE_INPUT = "org_kde_kwin_fake_input"


class KWinFakeInput(WaylandClient):
    """KWin's fake input: keys by evdev number, the pointer put at a place of the whole
    screen, the left button. KWin takes it only from a client it trusts, one whose
    executable a desktop file names for the interface (or any, with its permission checks
    off), and only after the client has said who it is."""

    def __init__(self, display_path):
        super().__init__(display_path, (FAKE_INPUT,))
        self.fake = self._bind(FAKE_INPUT, 4)
        self._send(self.fake, 0, self._string("Tapvale tests") +
                   self._string("drives the game like a player"))  # authenticate
        self._roundtrip()

    def move_to(self, x, y, width=None, height=None):
        self._send(self.fake, 9, self._fixed(x) + self._fixed(y))  # pointer_motion_absolute
        self._roundtrip()

    def button(self, pressed, button=BTN_LEFT):
        self._send(self.fake, 2, struct.pack("<II", button, int(pressed)))
        self._roundtrip()

    def key(self, combination):
        for code, pressed in key_strokes(combination):
            self._send(self.fake, 10, struct.pack("<II", code, int(pressed)))  # keyboard_key
        self._roundtrip()


def serve(client):
    """Runs the client's commands, one a line ("key alt+F4", "move 10 20", "button 1", or
    with an evdev button code "button 1 273"), answering each with a line once the
    compositor has handled it."""
    for line in sys.stdin:
        command, *args = line.split()
        if command == "key":
            client.key(args[0])
        elif command == "move":
            client.move_to(int(args[0]), int(args[1]))
        else:
            client.button(args[0] == "1", *map(int, args[1:]))
        print("done", flush=True)


if __name__ == "__main__":
    # KWin trusts a client by the executable of its process, which it must be able to read:
    # a process of the compositor's own user.
    serve(KWinFakeInput(sys.argv[1]))
