# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the version block (VS_VERSION_INFO) out of a Windows program's file, as Explorer's
file properties show it."""

import struct
from dataclasses import dataclass

KEY = "VS_VERSION_INFO".encode("utf-16-le") + b"\0\0"


@dataclass
class Node:
    key: str
    value: object  # bytes for binary values, str for texts
    children: list


def align(offset):
    return (offset + 3) & ~3


def read_node(data, at):
    """The node at offset at: its length, value length and type, key, value and children."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, at)
    end = at + 6
    while data[end:end + 2] != b"\0\0":
        end += 2
    key = data[at + 6:end].decode("utf-16-le")
    value_at = align(end + 2)
    value_size = value_length * 2 if is_text else value_length
    value = data[value_at:value_at + value_size]
    if is_text:
        value = value.decode("utf-16-le").rstrip("\0")
    children, child = [], align(value_at + value_size)
    while child < at + length:
        node = read_node(data, child)
        children.append(node)
        child = align(child + struct.unpack_from("<H", data, child)[0])
    return Node(key, value, children)


def version_block(path):
    """The program's version block, or None where it has none."""
    data = path.read_bytes()
    found = data.find(KEY)
    while found >= 0 and found % 2:
        found = data.find(KEY, found + 1)
    return None if found < 0 else read_node(data, found - 6)


def file_version(path):
    """The file version of the block's fixed part as a.b.c.d, or None."""
    block = version_block(path)
    if block is None:
        return None
    high, low = struct.unpack_from("<II", block.value, 8)
    return f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"
