"""Reads sprite recipes into pictures to paint and the entries that the catalogue will hold for them."""
import dataclasses
from dataclasses import dataclass

from . import packages, palette, template
from .paint import Picture, Stroke
from .recipe import RecipeError, as_tuple, blame, check_options

_STROKE_OPTIONS = {field.name for field in dataclasses.fields(Stroke)} - {"kind", "content"}
_COLOUR_OPTIONS = ("tint", "fill", "edge")
_ICON_SHARE = 0.9


@dataclass
class Sprite:
    origin: str
    address: str
    atlas: str
    labels: list
    size: tuple
    border: tuple
    picture: Picture


class SpriteBook:
    """Every sprite, by address."""

    def __init__(self, svg_folder):
        self._svg_folder = svg_folder
        self.sprites = {}

    def add(self, atlas, recipe):
        with blame(recipe.origin):
            options = recipe.options
            check_options(options, ("size", "border", "labels", "density", "atlas"))
            if recipe.address in self.sprites:
                raise RecipeError(f"{recipe.address} is already at {self.sprites[recipe.address].origin}")
            size = _size(options)
            border = _border(options.get("border"), size)
            labels = list(as_tuple(options.get("labels", ())))
            self.sprites[recipe.address] = Sprite(recipe.origin, recipe.address, options.get("atlas", atlas), labels,
                                                  size, border, self.picture(recipe))

    def picture(self, recipe):
        if recipe.layers[0].source.startswith("&"):
            return self._earlier(recipe.layers)
        size = _size(recipe.options)
        pixels = tuple(max(1, round(side * recipe.options.get("density", 1))) for side in size)
        return Picture(size, pixels, tuple(self._stroke(layer, size) for layer in recipe.layers))

    def _earlier(self, layers):
        address = layers[0].source[1:]
        if address not in self.sprites or layers[0].options or len(layers) > 1:
            raise RecipeError(f"&{address} must stand alone and name a sprite listed earlier")
        return self.sprites[address].picture

    def _stroke(self, layer, canvas):
        settings = {name: option for name, option in layer.options.items() if name in _STROKE_OPTIONS}
        parameters = {name: option for name, option in layer.options.items() if name not in _STROKE_OPTIONS}
        settings.update({name: palette.tone(settings[name]) for name in _COLOUR_OPTIONS if name in settings})
        is_svg = layer.source.endswith(".svg")
        size = _size({"size": settings.pop("size", canvas if is_svg else tuple(_ICON_SHARE * side for side in canvas))})
        if is_svg:
            file = self._svg_folder / layer.source
            if not file.exists():
                raise RecipeError(f"there is no {file}")
            return Stroke("svg", template.expand(file.read_text(), *size, parameters), size, **settings)
        check_options(layer.options, _STROKE_OPTIONS)
        if layer.source.startswith('"'):
            weight = {"outline": size[1] * 0.1, "shadow": size[1] * 0.05}
            return Stroke("text", layer.source.strip('"'), size, **{**weight, **settings})
        if not (packages.icons() / f"{layer.source}.svg").exists():
            raise RecipeError(f"the icon set has no {layer.source} (search it with tools/bake --icons WORD)")
        return Stroke("icon", layer.source, size, **{"shadow": min(size) * 0.022, **settings})


def _size(options):
    if "size" not in options:
        raise RecipeError("a size such as 192x192 is missing")
    sides = as_tuple(options["size"])
    return sides if len(sides) == 2 else sides * 2


def _border(option, size):
    if option is None:
        return None
    left, bottom, right, top = as_tuple(option) * (4 // len(as_tuple(option)))
    if left + right >= size[0] or bottom + top >= size[1]:
        raise RecipeError("the border leaves no middle to stretch")
    return left, bottom, right, top
