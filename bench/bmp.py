"""Reads the program's uncompressed 24- and 32-bit BMP artwork into height x width x 3 BGR
arrays, top row first, so it can be compared with window pixels (BGRX)."""

import struct

import numpy


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if compression != 0 or bits not in (24, 32):
        raise ValueError(f"{path}: only uncompressed 24- and 32-bit images are read")
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = numpy.frombuffer(data, dtype=numpy.uint8, count=stride * abs(height), offset=offset)
    pixels = rows.reshape(abs(height), stride)[:, : width * step].reshape(abs(height), width, step)
    if height > 0:
        pixels = pixels[::-1]  # bottom-up
    return numpy.ascontiguousarray(pixels[:, :, :3])
