"""Art for each card, event, package, minion and planet of the sandbox's tables, from the lists in assets/content/."""
import json

from . import planets, recipe
from .recipe import blame

_EVENT_LABELS = ["event", "remote"]


def add(book, sources, tables):
    """Adds the sprites to the book and gives the data assets that go with them."""
    looks = json.loads((sources / "looks.json").read_text())

    def rows(table):
        return json.loads((tables / f"{table}.json").read_text())

    def draw(kind, **fields):
        with blame(f"{kind} {fields['id']}"):
            for line in recipe.read(sources / f"{kind}.txt", fields):
                book.add(kind, line)

    def look(group, key):
        with blame(f"{sources / 'looks.json'}: {group} lacks an entry"):
            return looks[group][str(key)]

    data = []
    for collection in rows("collections"):
        for card in collection["cards"]:
            # The album shows one card of every collection: those share an atlas, so that it need not load them all.
            atlas = "card_covers" if card["id"] == collection["main_card"] else f"cards_{collection['id']}"
            draw("card", **card, atlas=atlas, rays=0.5 if card["gold"] else 0,
                 colour="gold" if card["gold"] else look("collections", collection["color"]))
    for minion in rows("minions"):
        draw("minion", **minion)

    kinds = {event["id"]: event["kind"] for event in rows("events")}
    offers = [(f"{event['id']:06}/Settings", f"{event['id']:06}", event["id"], event) for event in rows("events")]
    offers += [(f"{pack['event']:06}/{pack['id']}", pack["id"], pack["event"], pack) for pack in rows("packages")]
    for address, folder, event_id, row in offers:
        draw("event", id=folder, icon=row["icon"], **look("events", row["id"]))
        pictures = {name: f"event/{folder}/{name.lower()}" for name in ("Icon", "Title", "Banner", "Symbol")}
        data.append({"address": address, "labels": _EVENT_LABELS, "data": {"Type": kinds[event_id], **pictures}})

    for planet in rows("planets"):
        folder, theme = f"{planet['id']:05}", look("planets", planet["theme"])
        draw("planet", id=folder, seed=planet["id"], part=[None, *planet["parts"]], **theme)
        data.append({"address": f"{folder}/Planet", "labels": ["planet"], "data": planets.describe(planet["id"], book)})
    return data
