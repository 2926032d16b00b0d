"""What the soak trials read from the screen: a shot as the driver writes it, and whether what the tree lists
as visible is drawn."""

import functools
import re
import struct
import zlib
from pathlib import Path


class Shot:
    """A PNG of 8-bit RGBA or RGB rows, each filtered with "none" or "up", as the driver writes it."""

    def __init__(self, path):
        data = Path(path).read_bytes()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path} is not a PNG")
        at, packed = 8, b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour = struct.unpack(">IIBB", body[:10])
                if depth != 8 or colour not in (2, 6) or body[12] != 0:
                    raise ValueError(f"{path} is not 8-bit RGB or RGBA without interlace")
                self.channels = 4 if colour == 6 else 3
            elif kind == b"IDAT":
                packed += body
            at += 12 + length
        raw = zlib.decompress(packed)
        stride = self.width * self.channels
        self.rows = []
        above = 0
        for y in range(self.height):
            start = y * (stride + 1)
            kind, row = raw[start], raw[start + 1:start + 1 + stride]
            if kind == 2:
                row = add_bytes(row, above, stride)
            elif kind != 0:
                raise ValueError(f"a row of {path} has the filter {kind}, which this reader does not know")
            self.rows.append(row)
            above = int.from_bytes(row, "big")

    def pixels(self, x, y, w, h):
        """The distinct pixels of the part of the rectangle that is on the screen."""
        left, right = max(0, x), min(self.width, x + w)
        seen = set()
        for row in self.rows[max(0, y):min(self.height, y + h)]:
            part = row[left * self.channels:right * self.channels]
            seen.update(part[i:i + self.channels] for i in range(0, len(part), self.channels))
            if len(seen) > 1:
                break
        return seen


@functools.cache
def masks(stride):
    return int.from_bytes(b"\x7f" * stride, "big"), int.from_bytes(b"\x80" * stride, "big")


def add_bytes(row, above, stride):
    """Each byte of the row plus the byte above it, modulo 256, on the whole row at once."""
    low, high = masks(stride)
    value = int.from_bytes(row, "big")
    return (((value & low) + (above & low)) ^ ((value ^ above) & high)).to_bytes(stride, "big")


# A tree line: the path, the rectangle, and the text if the object shows one.
TREE_LINE = re.compile(r'(\S+) (-?\d+),(-?\d+) (\d+)x(\d+)(?: "(.*)")?$')
# What the driver's background command prints.
BACKGROUND = re.compile(r"background (\d+) (\d+) (\d+)$")
# The commands whose answers not_drawn reads, to be sent in this order.
LOOK = "background\nshot {}\ntree\n"


def undrawn(shot, lines):
    """The visible pictures and texts, as the tree lists them, whose rectangle on the screen is all the plain
    background, and how many were looked at. A text counts if it has a letter; a picture is an object named
    picture or icon. Rectangles of a few pixels, and parts off the screen, are passed over; something drawn
    over an object, such as the veil of a popup, counts as drawn."""
    plain = next((tuple(map(int, found.groups())) for line in lines if (found := BACKGROUND.match(line))), None)
    if plain is None:
        raise ValueError("the driver printed no background")
    missing, looked = [], 0
    for line in lines:
        found = TREE_LINE.match(line)
        if not found:
            continue
        path, text = found[1], found[6]
        x, y, w, h = (int(value) for value in found.groups()[1:5])
        if not (path.rsplit("/", 1)[-1] in ("picture", "icon") or (text and re.search(r"\w", text))):
            continue
        left, top = max(0, x), max(0, y)
        right, bottom = min(shot.width, x + w), min(shot.height, y + h)
        if right - left < 4 or bottom - top < 4:
            continue
        looked += 1
        seen = shot.pixels(left, top, right - left, bottom - top)
        if len(seen) == 1 and all(abs(a - b) <= 2 for a, b in zip(next(iter(seen)), plain)):
            missing.append(path)
    return missing, looked


def not_drawn(shot_file, lines):
    """Why the screen in the shot does not show what the tree lines list as visible, or None if it does; the
    lines are what the commands of LOOK printed."""
    try:
        missing, looked = undrawn(Shot(shot_file), lines)
    except (OSError, ValueError, zlib.error) as error:
        return f"the screen could not be read from a shot: {error}"
    finally:
        Path(shot_file).unlink(missing_ok=True)
    # An opaque panel of the background's colour may cover a few; a screen that draws little or nothing
    # leaves many.
    if len(missing) * 3 <= looked:
        return None
    return (f"{len(missing)} of {looked} visible pictures and texts are not drawn, their places on the screen all "
            f"the plain background: {', '.join(missing[:4])}{' ...' if len(missing) > 4 else ''}")
