"""Where the five parts of a planet stand, and which kind of view shows each."""
import math

RADIUS = 340
# A flat base on a round world has to sink in a little for its corners to touch.
_SINK_PER_WIDTH = 0.11
_STONES = ((-375, -400, 1), (385, -420, 0.72), (345, 470, 0.8), (-370, 480, 0.62))


def describe(planet_id, book):
    folder = f"{planet_id:05}"

    def size(part):
        return book.sprites[f"{folder}/part_{part}"].size

    def piece(part, position, rotation, scale, has_site):
        site = {"Unbuilt": f"{folder}/site_{part}"} if has_site else {}
        return {"Position": position, "Rotation": rotation, "Scale": scale, "Complete": f"{folder}/part_{part}", **site}

    def standing(kind, part, *places):
        pieces = [piece(part, _polar(angle, RADIUS - _SINK_PER_WIDTH * size(part)[0] * scale), angle - 90, scale,
                        kind == "Sprite") for angle, scale in places]
        return {"Kind": kind, "Target": _polar(places[0][0], RADIUS + size(part)[1] * 0.3), "Pieces": pieces}

    is_swapped = planet_id % 2 == 0
    grove = ((50, 1), (24, 0.72), (178, 0.8)) if is_swapped else ((132, 1), (160, 0.85), (184, 0.65))
    stones = [piece(1, [x, y], 0, scale, True) for x, y, scale in _STONES]
    return {
        "Radius": RADIUS,
        "Halo": f"{folder}/halo",
        "Globe": f"{folder}/globe",
        "Parts": [
            {"Kind": "Particle", "Target": [_STONES[0][0], _STONES[0][1] + size(1)[1] // 2], "Pieces": stones},
            standing("Sprite", 2, *grove),
            standing("Building", 3, (90, 1)),
            standing("Sprite" if planet_id % 3 == 1 else "Building", 4, (139 if is_swapped else 41, 1)),
            {**standing("Character", 5, (-12, 1)), "Speed": 7 + planet_id % 4, "MinAngle": -34, "MaxAngle": 2},
        ],
    }


def _polar(degrees, distance):
    return [round(distance * math.cos(math.radians(degrees))), round(distance * math.sin(math.radians(degrees)))]
