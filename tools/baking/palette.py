"""The game's colours. A tone is three of them: the top and bottom of a gradient and the lip below it."""
from typing import NamedTuple

from .recipe import RecipeError

INK = "#1B0F45"


class Tone(NamedTuple):
    top: str
    bottom: str
    lip: str

    def __str__(self):
        return self.bottom


TONES = {
    "green": Tone("#8CF05A", "#27B043", "#14702B"),
    "blue": Tone("#5FD4FF", "#2A7DF0", "#17479E"),
    "gold": Tone("#FFE873", "#FFAE1F", "#B86A00"),
    "red": Tone("#FF7F8E", "#EE2853", "#96102F"),
    "violet": Tone("#9B74FF", "#5B32D6", "#33188C"),
    "grey": Tone("#B9B4D0", "#847DA6", "#514B70"),
    "cream": Tone("#FFFDF6", "#FFEBC9", "#D8B57F"),
    "orange": Tone("#FFB85C", "#F9701E", "#A63E08"),
    "pink": Tone("#FFA3E0", "#EE4BB4", "#9A1C72"),
    "teal": Tone("#6CF2DC", "#14AFA8", "#0A6A70"),
    "bronze": Tone("#F2B27A", "#BC6A32", "#753A16"),
    "silver": Tone("#F4F8FF", "#A3B4D6", "#5C6C96"),
    "night": Tone("#150B3D", "#5A23A8", INK),
    "white": Tone("#FFFFFF", "#FFFFFF", "#D9D2F2"),
    "ink": Tone(INK, INK, INK),
}


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(first, second, amount):
    channels = zip(rgb(str(first)), rgb(str(second)))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def tone(option):
    """A name above, one #RRGGBB (the other two are derived from it), or all three with commas between."""
    if isinstance(option, tuple):
        return Tone(*option)
    if option in TONES:
        return TONES[option]
    if isinstance(option, str) and option.startswith("#") and len(option) == 7:
        return Tone(mix(option, "#FFFFFF", 0.38), option, mix(option, INK, 0.45))
    raise RecipeError(f"{option} is not a colour (known: #RRGGBB, {', '.join(TONES)})")
