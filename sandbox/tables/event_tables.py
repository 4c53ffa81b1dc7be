"""The events and their prizes. A window is written as if it opened at the epoch; the sandbox moves it to today."""

from descriptions import EVENTS, NO_LEVEL_LIMIT, PRIZES, reward, reward_rows

KINDS = ("SHOP_BONUS SHOP_GIFT PACKAGE PLANET_MASTER STAR_RACE SYMBOL DAILY_REWARD REWARD_CALENDAR "
         "RANDOM_PACKAGE").split()
SYMBOL_RULES = {"EVENT_3": 5, "EVENT_1": 6, "EVENT_2": 7, "ATTACK_SUCCESS": 12, "ATTACK_FAILURE": 13,
                "RAID_NOT_PERFECT": 22, "RAID_PERFECT": 23}
SAVE_DAY, COMBO_DAY = 1, 2


def events():
    for order, event in enumerate(EVENTS, 1):
        yield {"id": event["id"], "event_type": KINDS.index(event["kind"]) + 1, "event_name": f"EVENT{event['id']}",
               "min_level": event["min_level"], "max_level": event.get("max_level", NO_LEVEL_LIMIT),
               "icon_position": event["side"], "icon_order": order, "start": 0, "end": event["days"] * 86400}


def symbol_steps(event):
    for order, (goal, text) in enumerate(PRIZES["symbol_steps"], 1):
        yield {"id": event["id"], "order": order, "goal": goal} | reward(text)


def symbol_rules(event):
    for order, (rule, count) in enumerate(PRIZES["symbol_rules"].items(), 1):
        yield {"id": event["id"], "order": order, "symbol_rule": SYMBOL_RULES[rule], "symbol_count": count}


def star_race(event):
    for rank, texts in PRIZES["star_race"].items():
        yield from reward_rows(texts, id=event["id"], rank=int(rank))


def daily_reward(event):
    for day, texts in enumerate(PRIZES["daily_reward"], 1):
        yield from reward_rows(texts, id=event["id"], day=day)


def calendar(event):
    """The key holds no day type, so a milestone must not fall on a day of the streak."""
    for day, texts in enumerate(PRIZES["calendar_streak"], 1):
        yield from reward_rows(texts, id=event["id"], day_type=COMBO_DAY, day=day)
    for day, texts in PRIZES["calendar_milestones"].items():
        yield from reward_rows(texts, id=event["id"], day_type=SAVE_DAY, day=int(day))


def planet_master(event):
    for planet in range(event["min_level"], event["max_level"]):
        yield from reward_rows(PRIZES["planet_master"], order="order_index", id=event["id"], planet_id=planet)


def of_each(kind, rows):
    return [row for event in EVENTS if event["kind"] == kind for row in rows(event)]


def tables():
    return {
        "event": events(),
        "event_symbol": of_each("SYMBOL", symbol_steps),
        "event_symbol_rule": of_each("SYMBOL", symbol_rules),
        "event_star_race": of_each("STAR_RACE", star_race),
        "event_daily_reward": of_each("DAILY_REWARD", daily_reward),
        "event_reward_calendar": of_each("REWARD_CALENDAR", calendar),
        "event_planet_master": of_each("PLANET_MASTER", planet_master),
    }
