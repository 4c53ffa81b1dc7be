"""The texts: the lines "ID | English | Spanish" of locale/*.txt, and the names in the content descriptions."""

import re
import sys

from descriptions import CARDS, COLLECTIONS, ECONOMY, EVENTS, FOLDER, MINIONS, PACKAGES, PLANETS

NAMED = {"PLANET": PLANETS, "CARD": CARDS, "COLLECTION": COLLECTIONS, "MINION": MINIONS, "EVENT": EVENTS,
         "PACKAGE_": PACKAGES, "PACK_": ECONOMY["card_packs"]}


def arguments(text):
    return set(re.findall(r"\{(\d+)", text))


def texts():
    for path in sorted((FOLDER / "locale").glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = [field.strip() for field in line.split("|")]
            if len(fields) != 3 or not all(fields):
                sys.exit(f"{path}:{number}: expected 'ID | English | Spanish'")
            if arguments(fields[1]) != arguments(fields[2]):
                sys.exit(f"{path}:{number}: the two languages use different arguments")
            yield fields
    for prefix, things in NAMED.items():
        for thing in things:
            yield f"{prefix}{thing['id']}", thing["name"], thing["es"]
    for package in PACKAGES:
        yield f"PACKAGE_DESC_{package['id']}", *package["desc"]


def tables():
    return {"locale": [{"string_id": key, "US": english, "ES": spanish} for key, english, spanish in texts()]}
