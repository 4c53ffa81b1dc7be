"""The content descriptions, and the notation that all tables share."""

import json
from pathlib import Path

FOLDER = Path(__file__).parent
REWARD_TYPES = "SPIN COIN COIN_FORMULA SHIELD CARD CARDPACK MINION_SNCK MINION_XP PLANET GIFTBOX SYMBOL SPECIAL".split()
NO_LEVEL_LIMIT = 1000


def load(name):
    return json.loads((FOLDER / f"{name}.json").read_text(encoding="utf-8"))


PLANETS = load("planets")
COLLECTIONS = load("collections")
MINIONS = load("minions")
EVENTS = load("events")
PACKAGES = load("packages")
ECONOMY = load("economy")
PRIZES = load("prizes")
CARDS = [card for collection in COLLECTIONS for card in collection["cards"]]
LEVELS = [planet["id"] for planet in PLANETS if planet["type"] == "NORMAL"]


def rounded(amount):
    """To two significant digits, as prices are written."""
    return int(float(f"{amount:.2g}"))


def coin_unit(level):
    return rounded(ECONOMY["coin_unit"] * ECONOMY["coin_unit_growth"] ** (level - 1))


def reward(text):
    count, kind, *rest = text.split()
    usual_id = "1" if kind == "COIN_FORMULA" else "0"
    return {"reward_type": REWARD_TYPES.index(kind), "reward_id": (rest or [usual_id])[0], "reward_count": int(count)}


def reward_rows(texts, order="order", **columns):
    return [columns | {order: place} | reward(text) for place, text in enumerate(texts, 1)]


def attribution_token(name):
    return f"sandbox-{name}"
