"""Products, packages and the daily bonus."""

from descriptions import (ECONOMY, EVENTS, LEVELS, NO_LEVEL_LIMIT, PACKAGES, attribution_token, coin_unit, load, reward,
                          reward_rows, rounded)

SECTIONS = "SPECIAL SPIN COIN MINION CARDPACK PLANET NOSPIN NOCOIN".split()
TAGS = [None, "BEST", "HOT"]
NOT_IN_STORE = "0"


def store_id(item):
    """The desktop's stand-in for the store reads the price from the end of the id."""
    return f"orbit.{item['id']}.{item['cents']}"


def card_pack_products():
    firsts = ECONOMY["card_pack_prices_from_level"]
    for first, beyond in zip(firsts, firsts[1:] + [NO_LEVEL_LIMIT]):
        for pack in ECONOMY["card_packs"]:
            yield {"id": f"{pack['id']}_level{first}", "section": "CARDPACK", "reward": f"1 CARDPACK {pack['id']}",
                   "min_level": first, "max_level": beyond, "coins": rounded(pack["units"] * coin_unit(first))}


def products():
    for order, product in enumerate(load("products") + list(card_pack_products()), 1):
        yield {"id": product["id"], "min_level": product.get("min_level", 1),
               "max_level": product.get("max_level", NO_LEVEL_LIMIT), "order": order,
               "show_type": SECTIONS.index(product["section"]), **reward(product["reward"]),
               "shop_sale_event": product.get("sale", 0), "bonus_percent": product.get("bonus", 0),
               "tag": TAGS.index(product.get("tag")), "coin_price": product.get("coins", 0),
               "buy_limit": product.get("limit", 0), "event_id": product.get("event", 0),
               "adjust": attribution_token(product["id"]),
               "aos_product_id": NOT_IN_STORE if "coins" in product else store_id(product)}


def event_packages(kind):
    events = {event["id"] for event in EVENTS if event["kind"] == kind}
    for package in PACKAGES:
        if package["event"] not in events:
            continue
        name = package["id"]
        row = {"package_id": name, "event_id": package["event"], "package_name": f"PACKAGE_{name}",
               "package_desc": f"PACKAGE_DESC_{name}", "tag": package["tag"], "tag_percent": package["percent"],
               "buy_limit": package["limit"], "limit_time": package.get("offer_hours", 0) * 3600,
               "adjust": attribution_token(name), "aos_product_id": store_id(package)}
        yield row | {"codition": int("offer_hours" in package)} if kind == "PACKAGE" else row


def tables():
    groups = list(enumerate(ECONOMY["daily_bonus"]["up_to_level"], 1))
    return {
        "shop": products(),
        "package": [row for package in PACKAGES for row in reward_rows(package["rewards"], id=package["id"])],
        "event_package": event_packages("PACKAGE"),
        "event_package_random": event_packages("RANDOM_PACKAGE"),
        "daily_bonus_level_map": [{"id": group, "max_player_level": level} for group, level in groups],
        "daily_bonus": [{"daily_bonus_id": group, "index": index,
                         "coins": rounded(units * coin_unit(min(level, LEVELS[-1]) - 1))}
                        for group, level in groups for index, units in enumerate(ECONOMY["daily_bonus"]["units"])],
    }
