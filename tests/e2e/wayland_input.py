"""A pointer and a keyboard for a wlroots compositor (sway) that has no input devices of
its own: a small Wayland client, spoken on the wire, that creates one virtual pointer and
one virtual keyboard and keeps them while it lives. Made before the program starts, both
are there when the program binds its seat, so no event waits for a device to turn up."""

import os
import socket
import struct

POINTER_MANAGER = "zwlr_virtual_pointer_manager_v1"
KEYBOARD_MANAGER = "zwp_virtual_keyboard_manager_v1"
BTN_LEFT = 0x110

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
    "alt": 56, "space": 57, "F4": 62,
    **{d: 2 + i for i, d in enumerate("123456789")}, "0": 11,
    **dict(zip("qwertyuiop", range(16, 26))), **dict(zip("asdfghjkl", range(30, 39))),
    **dict(zip("zxcvbnm", range(44, 51))),
}
MODIFIER_MASKS = {"shift": 1, "ctrl": 4, "alt": 8}


class VirtualInput:
    def __init__(self, display_path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(display_path)
        self.buffer = b""
        self.next_id = 2
        self.time = 0
        self.registry = self._new_id()
        self._send(1, 1, struct.pack("<I", self.registry))  # wl_display.get_registry
        globals_ = self._roundtrip()
        for interface in (POINTER_MANAGER, KEYBOARD_MANAGER, "wl_seat"):
            if interface not in globals_:
                raise RuntimeError(f"the compositor offers no {interface}")
        # Object ids are handed out in order, each before the next is used.
        seat = self._bind(globals_, "wl_seat")
        pointers = self._bind(globals_, POINTER_MANAGER)
        self.pointer = self._new_id()
        self._send(pointers, 0, struct.pack("<II", seat, self.pointer))  # create_virtual_pointer
        keyboards = self._bind(globals_, KEYBOARD_MANAGER)
        self.keyboard = self._new_id()
        self._send(keyboards, 0, struct.pack("<II", seat, self.keyboard))  # create_virtual_keyboard
        keymap = os.memfd_create("keymap")
        try:
            os.write(keymap, KEYMAP)
            self._send(self.keyboard, 0, struct.pack("<II", 1, len(KEYMAP)), fds=[keymap])
        finally:
            os.close(keymap)
        self._roundtrip()

    def close(self):
        self.sock.close()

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

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _bind(self, globals_, interface):
        name, _ = globals_[interface]
        new = self._new_id()
        self._send(self.registry, 0, struct.pack("<I", name) + self._string(interface) +
                   struct.pack("<II", 1, new))  # wl_registry.bind, version 1
        return new

    @staticmethod
    def _string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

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
