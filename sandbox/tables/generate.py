"""Writes the 25 data tables and their version list into the folder named on the command line.

The JSON files beside this one describe the content and locale/ holds the texts. A reward is written
"COUNT TYPE [ID]"; "20 COIN_FORMULA" is twenty times the coin unit of the player's level.
"""

import json
import sys
import zlib
from pathlib import Path

import core_tables
import event_tables
import locale_table
import shop_tables

# The columns that the client makes each table's key from. One repeated key and it drops the whole table.
KEYS = {
    "locale": "string_id",
    "profile_image": "id",
    "level": "level",
    "super_bet": "multiple_bet",
    "card": "id",
    "card_collection": "id",
    "card_collection_reward": "collection_id reward_type",
    "card_pack": "id",
    "minion": "id",
    "planet": "id",
    "planet_parts": "id part part_grade",
    "shop": "id",
    "daily_bonus_level_map": "id",
    "daily_bonus": "daily_bonus_id index",
    "package": "id order",
    "event": "id",
    "event_package": "package_id",
    "event_package_random": "package_id",
    "event_symbol": "id order",
    "event_symbol_rule": "id order",
    "event_star_race": "id rank order",
    "event_daily_reward": "id day order",
    "event_reward_calendar": "id day order",
    "event_planet_master": "id planet_id order_index",
    "share_image": "type share_id",
}


def check_keys(name, rows):
    seen = set()
    for row in rows:
        key = tuple(row[column] for column in KEYS[name].split())
        if key in seen:
            sys.exit(f"table {name}: two rows have the key {key}")
        seen.add(key)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    tables = core_tables.tables() | shop_tables.tables() | event_tables.tables() | locale_table.tables()
    versions = {"DBVersion": 1}
    for name in KEYS:
        rows = list(tables[name])
        check_keys(name, rows)
        lines = (json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows)
        data = ("[\n" + ",\n".join(lines) + "\n]\n").encode()
        (folder / f"{name}.json").write_bytes(data)
        versions[f"{name}.json"] = [zlib.crc32(data) >> 1, len(data)]
    (folder / "dbList.json").write_text(json.dumps(versions))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
