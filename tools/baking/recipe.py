"""The one grammar of sprite lists and sound lists: `address [options] = layer [options] + layer [options] ...`."""
import contextlib
import re
from dataclasses import dataclass

_WORD = re.compile(r'(?:[^\s"]|"[^"]*")+')


class RecipeError(Exception):
    """A fault in the sources, worded for whoever wrote them."""


@dataclass
class Layer:
    source: str
    options: dict


@dataclass
class Recipe:
    origin: str
    address: str
    options: dict
    layers: list


@contextlib.contextmanager
def blame(origin):
    """Puts the source's place in front of any fault that its content causes."""
    try:
        yield
    except (RecipeError, ArithmeticError, AttributeError, LookupError, NameError, SyntaxError, TypeError,
            ValueError) as error:
        raise RecipeError(f"{origin}: {error}") from error


def read(path, fields=None):
    """The recipes of a list, with the given fields put in wherever it says `{name}`."""
    with blame(path):
        text = path.read_text() if fields is None else path.read_text().format_map(fields)
    statements = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0].isspace() and statements:
            statements[-1][1] += line
        else:
            statements.append([f"{path}:{number}", line])
    defaults, recipes = {}, []
    for origin, text in statements:
        first, *rest = _WORD.findall(text)
        if first == "default":
            defaults = _options(rest)
        else:
            recipes.append(_parse(origin, text, defaults))
    return recipes


def _parse(origin, text, defaults):
    words = _WORD.findall(text)
    if "=" not in words[1:-1]:
        raise RecipeError(f"{origin}: expected `address [options] = layers`")
    split = words.index("=")
    groups = [[]]
    for word in words[split + 1:]:
        if word == "+":
            groups.append([])
        else:
            groups[-1].append(word)
    if not all(groups):
        raise RecipeError(f"{origin}: a `+` needs a layer on each side")
    layers = [Layer(group[0], _options(group[1:])) for group in groups]
    return Recipe(origin, words[0], {**defaults, **_options(words[1:split])}, layers)


def value(text):
    """A number, a pair such as 140x130, a list such as 1,2,3, or else text."""
    if text.startswith('"'):
        return text.strip('"')
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    if re.fullmatch(r"-?\d*\.\d+", text):
        return float(text)
    if re.fullmatch(r"[\d.]+x[\d.]+", text):
        return tuple(map(value, text.split("x")))
    return tuple(map(value, text.split(","))) if "," in text else text


def as_tuple(option):
    return option if isinstance(option, tuple) else (option,)


def check_options(options, known):
    if unknown := set(options) - set(known):
        raise RecipeError(f"unknown option {', '.join(sorted(unknown))} (known: {', '.join(sorted(known))})")


def _options(words):
    """A bare 140x130 is the size, and any other bare word is a switch."""
    options = {}
    for word in words:
        name, has_value, text = word.partition("=")
        if has_value:
            options[name] = value(text)
        elif isinstance(value(word), tuple):
            options["size"] = value(word)
        else:
            options[name] = True
    return options
