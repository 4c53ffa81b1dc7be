"""Paints a picture from its layers: icons, our SVG and outlined text."""
import io
import math
import subprocess
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

from . import cache, packages, palette
from .recipe import RecipeError

# Layers are composed at twice the final size: the icon set's filters have ragged edges at their own resolution.
OVERSAMPLE = 2
ICON_PIXELS = 448


@dataclass(frozen=True)
class Stroke:
    """One layer with everything settled. Lengths are canvas units, x and y from the picture's centre, y upwards."""
    kind: str
    content: str
    size: tuple
    x: float = 0
    y: float = 0
    rotate: float = 0
    flip: bool = False
    stand: bool = False
    sphere: bool = False
    alpha: float = 1
    hue: float = 0
    tint: palette.Tone = None
    fill: palette.Tone = None
    outline: float = 0
    edge: palette.Tone = palette.TONES["ink"]
    shadow: float = 0


@dataclass(frozen=True)
class Picture:
    size: tuple
    pixels: tuple
    strokes: tuple

    def path(self):
        return cache.entry(cache.digest(cache.code_digest("paint"), packages.ICONS, packages.FONT, self), ".png")

    def make(self):
        scale = OVERSAMPLE * self.pixels[0] / self.size[0]
        canvas = Image.new("RGBA", [OVERSAMPLE * side for side in self.pixels])
        for stroke in self.strokes:
            _lay(canvas, stroke, scale)
        return encode(_bled(canvas.convert("RGBa").reduce(OVERSAMPLE).convert("RGBA")), level=3)


@dataclass(frozen=True)
class Icon:
    """An icon of the set, cut to its visible pixels."""
    name: str

    def path(self):
        return cache.entry(cache.digest(packages.ICONS, ICON_PIXELS, self), ".png")

    def make(self):
        image = _rasterise((packages.icons() / f"{self.name}.svg").read_text(), (ICON_PIXELS, ICON_PIXELS))
        return encode(image.crop(image.getchannel("A").point(lambda alpha: 255 * (alpha > 16)).getbbox()), level=1)


def encode(image, level=6):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", compress_level=level)
    return buffer.getvalue()


def _bled(image):
    """Gives transparent pixels the colour of the visible ones near them, which filtering would otherwise darken."""
    pixels = np.asarray(image)
    weight = pixels[..., 3:].astype(np.float32)
    colour = _spread(np.concatenate([pixels[..., :3] * weight, weight], axis=2))
    return Image.fromarray(np.concatenate([colour.round(), weight], axis=2).astype(np.uint8))


def _spread(weighted):
    height, width = weighted.shape[:2]
    weight = weighted[..., 3:]
    colour = weighted[..., :3] / np.maximum(weight, 1e-6)
    if weight.all() or height * width == 1:
        return colour
    even = np.pad(weighted, ((0, height % 2), (0, width % 2), (0, 0)))
    halved = even[::2, ::2] + even[1::2, ::2] + even[::2, 1::2] + even[1::2, 1::2]
    return np.where(weight > 0, colour, _spread(halved).repeat(2, 0).repeat(2, 1)[:height, :width])


def _rasterise(svg, pixels):
    run = subprocess.run(["rsvg-convert", "-w", str(pixels[0]), "-h", str(pixels[1])], input=svg.encode(),
                         capture_output=True)
    if run.returncode != 0:
        raise RecipeError(run.stderr.decode().strip())
    return Image.open(io.BytesIO(run.stdout)).convert("RGBA")


def _lay(canvas, stroke, scale):
    box = [max(1, round(side * scale)) for side in stroke.size]
    if stroke.kind == "svg":
        image = _rasterise(stroke.content, box)
    elif stroke.kind == "icon":
        image = ImageOps.contain(Image.open(Icon(stroke.content).path()), box, Image.LANCZOS)
    else:
        image = _lettering(stroke.content, box, stroke.fill or palette.TONES["white"])
    if stroke.sphere:
        image = _wrapped(image)
    lift = image.height / 2 if stroke.stand else 0
    image = _finish(_recolour(image, stroke), stroke, scale)
    left = (canvas.width - image.width) / 2 + stroke.x * scale
    top = (canvas.height - image.height) / 2 - stroke.y * scale - lift
    sheet = Image.new("RGBA", canvas.size)
    sheet.paste(image, (round(left), round(top)))
    canvas.alpha_composite(sheet)


def _lettering(text, box, tone):
    """The text as large as fits the box, filled with the tone's gradient."""
    lines = text.replace("\\n", "\n")
    font = ImageFont.truetype(str(packages.font()), 2 * box[1])
    style = {"font": font, "align": "center", "spacing": 0}
    left, top, right, bottom = ImageDraw.Draw(Image.new("L", (1, 1))).multiline_textbbox((0, 0), lines, **style)
    mask = Image.new("L", (math.ceil(right - left), math.ceil(bottom - top)))
    ImageDraw.Draw(mask).multiline_text((-left, -top), lines, fill=255, **style)
    mask = ImageOps.contain(mask, box, Image.LANCZOS)
    image = ImageOps.colorize(Image.linear_gradient("L").resize(mask.size), tone.top, tone.bottom)
    image.putalpha(mask)
    return image


def _wrapped(image):
    """A square picture wrapped around the near half of a ball."""
    half = image.width / 2
    y, x = (np.mgrid[:image.width, :image.width].astype(np.float32) + 0.5) / half - 1
    radius = np.maximum(np.hypot(x, y), 1e-6)
    reach = np.arcsin(np.minimum(radius, 1)) / (np.pi / 2) / radius * (half - 1)
    pixels = np.asarray(image)[(y * reach + half).astype(int), (x * reach + half).astype(int)]
    pixels[..., 3] = np.clip((1 - radius) * half, 0, 1) * 255
    return Image.fromarray(pixels)


def _recolour(image, stroke):
    alpha = image.getchannel("A")
    if stroke.hue:
        hue, *rest = image.convert("RGB").convert("HSV").split()
        turned = hue.point(lambda value: (value + round(stroke.hue * 256 / 360)) % 256)
        image = Image.merge("HSV", (turned, *rest)).convert("RGB")
    if stroke.tint:
        shades = ImageOps.autocontrast(image.convert("L"), cutoff=1, mask=alpha)
        image = ImageOps.colorize(shades, stroke.tint.lip, stroke.tint.top, stroke.tint.bottom, midpoint=110)
    if stroke.fill and stroke.kind != "text":
        image = Image.new("RGB", image.size, str(stroke.fill))
    image.putalpha(alpha)
    return image


def _finish(image, stroke, scale):
    if stroke.flip:
        image = ImageOps.mirror(image)
    if stroke.rotate:
        image = ImageOps.expand(image, 2).rotate(stroke.rotate, Image.BICUBIC, expand=True)
    outline, shadow = stroke.outline * scale, stroke.shadow * scale
    image = ImageOps.expand(image, math.ceil(outline + 3 * shadow))
    if outline:
        image = _over(image, str(stroke.edge), _grown(image.getchannel("A"), outline))
    if shadow:
        below = ImageChops.offset(image.getchannel("A"), 0, round(shadow))
        blurred = below.filter(ImageFilter.GaussianBlur(shadow * 0.6))
        image = _over(image, palette.INK, blurred.point(lambda alpha: alpha * 0.45))
    if stroke.alpha < 1:
        image.putalpha(image.getchannel("A").point(lambda alpha: alpha * stroke.alpha))
    return image


def _over(image, colour, mask):
    ground = Image.new("RGBA", image.size, colour)
    ground.putalpha(mask)
    return Image.alpha_composite(ground, image)


def _grown(mask, radius):
    source = np.asarray(mask)
    grown = source.copy()
    for reach in (radius, radius * 2 / 3, radius / 3):
        for angle in np.linspace(0, 2 * math.pi, 32, endpoint=False):
            shift = round(reach * math.sin(angle)), round(reach * math.cos(angle))
            np.maximum(grown, np.roll(source, shift, (0, 1)), out=grown)
    return Image.fromarray(grown)
