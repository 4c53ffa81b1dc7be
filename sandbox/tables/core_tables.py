"""Levels, bets, planets, cards, minions, pictures and share links."""

from descriptions import (CARDS, COLLECTIONS, ECONOMY, LEVELS, MINIONS, PLANETS, PRIZES, attribution_token, coin_unit,
                          reward, rounded)


def stepped(name, level):
    return [value for first, value in ECONOMY[name].items() if int(first) <= level][-1]


def growing(name, level):
    return ECONOMY[name]["first"] + ECONOMY[name]["each_level"] * (level - 1)


def levels():
    for level in LEVELS:
        yield {"level": level, "default_coins": coin_unit(level), "invite_spins": growing("invite_spins", level),
               "max_shields": stepped("max_shields_from_level", level),
               "max_spins": stepped("max_spins_from_level", level), "charge_spins": ECONOMY["charge_spins"]}


def planets():
    for order, planet in enumerate(PLANETS, 1):
        yield {"id": planet["id"], "type": ["NORMAL", "REWARD", "CASH"].index(planet["type"]), "order": order,
               "special_reward_id": planet.get("card", 0), "adjust": attribution_token(f"planet-{planet['id']}"),
               "start": 0}


def planet_cost(planet):
    if planet["type"] == "NORMAL":
        return growing("planet_cost_in_units", planet["id"]) * coin_unit(planet["id"])
    special = ECONOMY["special_planet"]
    return special["cost_in_units"] * coin_unit(special["priced_as_level"])


def planet_parts():
    parts, grades = ECONOMY["part_shares"], ECONOMY["grade_shares"]
    for planet in PLANETS:
        share = planet_cost(planet) / (sum(parts) * sum(grades))
        for part, part_share in enumerate(parts, 1):
            for grade, grade_share in enumerate(grades, 1):
                yield {"id": planet["id"], "part": part, "part_grade": grade,
                       "upgrade": rounded(share * part_share * grade_share), "stars": 1}


def cards():
    for collection in COLLECTIONS:
        for index, card in enumerate(collection["cards"], 1):
            yield {"id": card["id"], "unlock_level": collection["unlock_level"], "star": card["star"],
                   "frame": 0 if card["gold"] else 1, "color": collection["color"], "collection_index": index,
                   "collection_id": collection["id"]}


def collections():
    for order, collection in enumerate(COLLECTIONS, 1):
        yield {"id": collection["id"], "unlock_level": collection["unlock_level"], "color": collection["color"],
               "order": order, "main_card_id": collection["main_card"]}


def card_packs():
    for pack in ECONOMY["card_packs"]:
        yield {"id": pack["id"], "name": f"PACK_{pack['id']}", "unlock_level": 3, "cards": pack["cards"],
               "high_chance_grade1": pack["likely_stars"][0], "high_chance_grade2": pack["likely_stars"][1]}


def minions():
    for minion in MINIONS:
        yield {"id": minion["id"], "name": f"MINION{minion['id']}",
               "unlcok_type": ["LEVEL", "COLLECTION"].index(minion["unlock"]), "unlock_id": minion["unlock_id"],
               "skill_type": ["ATTACK", "RAID"].index(minion["skill"])}


def share_links():
    shared = [("attack", 0), ("raid", 0), ("planet", 0)]
    shared += [("planet", planet["id"]) for planet in PLANETS] + [("card", card["id"]) for card in CARDS]
    for kind, number in shared:
        page = f"https://reel-orbit.example/share/{kind}/{number}"
        yield {"type": kind, "share_id": number, "US": page, "ES": f"{page}?lang=es"}


def tables():
    return {
        "profile_image": [{"id": number, "path": f"profile/{number}.png", "is_guest": True}
                          for number in range(1, ECONOMY["profile_pictures"] + 1)],
        "level": levels(),
        "super_bet": [{"multiple_bet": int(bet), "min_spins": spins} for bet, spins in ECONOMY["super_bets"].items()],
        "card": cards(),
        "card_collection": collections(),
        "card_collection_reward": [{"collection_id": int(collection)} | reward(text)
                                   for collection, texts in PRIZES["collections"].items() for text in texts],
        "card_pack": card_packs(),
        "minion": minions(),
        "planet": planets(),
        "planet_parts": planet_parts(),
        "share_image": share_links(),
    }
