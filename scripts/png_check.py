#!/usr/bin/env python3
"""Checks that a screenshot is a real picture: a valid PNG of the expected size with
many distinct colours and no single colour covering most of it.

Usage: png_check.py FILE [--size WxH] [--min-colours N] [--max-share F]
"""
import argparse
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, colour_type = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("chunk %s has a bad CRC" % kind.decode("latin-1"))
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type not in (2, 6):
                raise ValueError("only 8-bit RGB or RGBA is read, not depth %d type %d" % (depth, colour_type))
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--size", help="expected WxH")
    parser.add_argument("--min-colours", type=int, default=500)
    parser.add_argument("--max-share", type=float, default=0.6)
    args = parser.parse_args()
    try:
        width, height, channels, rows = read_png(args.file)
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print("png_check: %s: %s" % (args.file, e))
        return 1
    if args.size:
        want = tuple(int(v) for v in args.size.lower().split("x"))
        if (width, height) != want:
            print("png_check: %s is %dx%d, not %dx%d" % (args.file, width, height, want[0], want[1]))
            return 1
    counts = {}
    for row in rows:
        for i in range(0, len(row), channels):
            key = row[i:i + 3]
            counts[key] = counts.get(key, 0) + 1
    total = width * height
    top = max(counts.values()) if counts else 0
    share = top / total if total else 1
    print("png_check: %s: %dx%d, %d distinct colours, the commonest covers %.1f%%" %
          (args.file, width, height, len(counts), share * 100))
    if len(counts) < args.min_colours:
        print("png_check: too few colours (at least %d expected): the window drew no real picture" % args.min_colours)
        return 1
    if share > args.max_share:
        print("png_check: one colour covers more than %.0f%% of the picture" % (args.max_share * 100))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
