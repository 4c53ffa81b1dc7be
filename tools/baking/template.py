"""Expands our SVG templates: `{expression}`, `<repeat>`, `<when>` and the parameters that the opening comment names."""
import math
import random
import re

from . import palette, recipe

_PARAMETERS = re.compile(r"Parameters:(.*?)-->", re.S)
_BLOCK = re.compile(r'<(repeat|when) (\w+)="([^"]*)">(.*?)</\1>', re.S)
_EXPRESSION = re.compile(r"\{([^{}]+)\}")
_HELPERS = {
    "__builtins__": {"min": min, "max": max, "abs": abs, "int": int},
    "mix": palette.mix,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    **palette.TONES,
}
_DEFINITIONS = "".join(
    f'<filter id="blur{radius}" filterUnits="userSpaceOnUse" x="-100%" y="-100%" width="300%" height="300%">'
    f'<feGaussianBlur stdDeviation="{radius}"/></filter>' for radius in (1, 2, 4, 8, 16))


def defaults(text):
    found = _PARAMETERS.search(text)
    pairs = (word.split("=") for word in found[1].split()) if found else ()
    return {name: recipe.value(default) for name, default in pairs}


def expand(text, width, height, given):
    """Gives a whole SVG document of that size in canvas units."""
    names = defaults(text)
    recipe.check_options(given, names)
    for name, default in names.items():
        chosen = given.get(name, default)
        names[name] = palette.tone(chosen) if _is_colour(default) else chosen
    scope = {**_HELPERS, "w": width, "h": height, "rand": random.Random(names.get("seed", 0)).uniform, **names}
    body = _fill(re.sub(r"<!--.*?-->", "", text, flags=re.S), scope)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" preserveAspectRatio="none" '
            f'stroke-linecap="round" stroke-linejoin="round">{_DEFINITIONS}{body}</svg>')


def _is_colour(default):
    return default in palette.TONES or str(recipe.as_tuple(default)[0]).startswith("#")


def _fill(text, scope):
    def block(found):
        kind, name, expression, body = found.groups()
        result = eval(expression, scope)
        if kind == "when":
            return _fill(body, scope) if result else ""
        return "".join(_fill(body, {**scope, name: index}) for index in range(result))

    def expression(found):
        result = eval(found[1], scope)
        return f"{result:.3f}" if isinstance(result, float) else str(result)

    return _EXPRESSION.sub(expression, _BLOCK.sub(block, text))
