"""Packs pictures into atlas pages that can be mipmapped without one sprite colouring the next."""
from dataclasses import dataclass

import numpy as np
from PIL import Image

from . import cache, paint
from .recipe import RecipeError

MAX_SIDE = 2048
MARGIN = 4
# Cells start on multiples of this, so that no texel of the first mipmap levels covers two of them.
GRID = 4


@dataclass(frozen=True)
class Page:
    size: tuple
    places: tuple  # (picture, x, y)

    def path(self):
        content = [(picture.path().name, x, y) for picture, x, y in self.places]
        return cache.entry(cache.digest(cache.code_digest("atlas"), self.size, content), ".png")

    def make(self):
        pixels = np.zeros((self.size[1], self.size[0], 4), np.uint8)
        for picture, x, y in self.places:
            width, height = _cell(picture)
            source = np.asarray(Image.open(picture.path()))
            padding = (MARGIN, height - MARGIN - source.shape[0]), (MARGIN, width - MARGIN - source.shape[1]), (0, 0)
            pixels[y - MARGIN:y - MARGIN + height, x - MARGIN:x - MARGIN + width] = np.pad(source, padding, "edge")
        return paint.encode(Image.fromarray(pixels))


def pack(pictures):
    """The smallest page that holds them all, or else as many full pages as it takes."""
    waiting = sorted(dict.fromkeys(pictures), key=lambda picture: (-max(picture.pixels), -min(picture.pixels)))
    if max(_cell(waiting[0])) > MAX_SIDE:
        raise RecipeError(f"a sprite of {waiting[0].pixels} pixels fits no atlas: lower its density")
    pages = []
    while waiting:
        area = sum(width * height for width, height in map(_cell, waiting))
        widest = max(_cell(picture)[0] for picture in waiting)
        widths = [width for width in range(128, MAX_SIDE, 128) if width >= widest and width * MAX_SIDE >= area]
        attempts = [_fill(waiting, width) for width in widths + [MAX_SIDE]]
        page, waiting = min(attempts, key=lambda attempt: (len(attempt[1]), attempt[0].size[0] * attempt[0].size[1]))
        pages.append(page)
    return pages


def _cell(picture):
    return tuple(-(-(side + 2 * MARGIN) // GRID) * GRID for side in picture.pixels)


def _fill(pictures, page_width):
    """Puts each picture into the highest free rectangle that holds it. Gives the page and the pictures left over."""
    free = [(0, 0, page_width, MAX_SIDE)]
    places, left_over, extent = [], [], (0, 0)
    for picture in pictures:
        width, height = _cell(picture)
        corners = [(top, left) for left, top, right, bottom in free if right - left >= width and bottom - top >= height]
        if not corners:
            left_over.append(picture)
            continue
        y, x = min(corners)
        places.append((picture, x + MARGIN, y + MARGIN))
        extent = max(extent[0], x + width), max(extent[1], y + height)
        free = _without(free, (x, y, x + width, y + height))
    return Page(tuple(-(-side // 16) * 16 for side in extent), tuple(places)), left_over


def _without(free, taken):
    kept, cut = [], set()
    for left, top, right, bottom in free:
        if taken[0] >= right or taken[2] <= left or taken[1] >= bottom or taken[3] <= top:
            kept.append((left, top, right, bottom))
        else:
            cut |= {(left, top, taken[0], bottom), (taken[2], top, right, bottom),
                    (left, top, right, taken[1]), (left, taken[3], right, bottom)}
    cut = [part for part in cut if part[0] < part[2] and part[1] < part[3]]
    return kept + [part for part in cut if not any(_encloses(other, part) for other in kept + cut)]


def _encloses(outer, inner):
    return (outer != inner and outer[0] <= inner[0] and outer[1] <= inner[1]
            and outer[2] >= inner[2] and outer[3] >= inner[3])
