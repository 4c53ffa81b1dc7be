"""Draws a contact sheet of baked sprites, to look at them without starting the game."""
import functools
import json
import re

from PIL import Image, ImageDraw, ImageFont, ImageOps

from . import packages
from .recipe import RecipeError

WIDTH, ROW, GAP = 2000, 190, 14


def draw(folders, pattern, output):
    page = functools.cache(Image.open)
    font = ImageFont.truetype(str(packages.FALLBACK_FONT), 12)
    placed, x, y = [], GAP, GAP
    for folder in folders:
        for asset in json.loads((folder / "catalog.json").read_text())["assets"]:
            if asset["kind"] != "sprite" or not re.search(pattern, asset["address"]):
                continue
            left, top, width, height = asset["rect"]
            image = page(folder / asset["file"]).crop((left, top, left + width, top + height))
            image = ImageOps.contain(image, (3 * ROW, min(ROW, round(asset["size"][1]))), Image.LANCZOS)
            room = max(image.width, round(font.getlength(asset["address"])))
            if x + room > WIDTH:
                x, y = GAP, y + ROW + 2 * GAP
            placed.append((asset["address"], image, x, y))
            x += room + GAP
    if not placed:
        raise RecipeError(f"no sprite's address matches {pattern}")
    sheet = Image.new("RGBA", (WIDTH, y + ROW + 2 * GAP), "#4A2A96")
    for address, image, x, y in placed:
        sheet.alpha_composite(image, (x, y + ROW - image.height))
        ImageDraw.Draw(sheet).text((x, y + ROW + 2), address, font=font)
    sheet.save(output)
