#!/usr/bin/env python3
"""A game server written from docs/protocol.md, for the client to be played against. Beyond what the page says a
client cannot do without, it sends only what its spins mean: their kind, their pay and the spins' refill time. It signs
in guests, spins its reels and sells the shop's spins and coins through the store, crediting each receipt once; every
other command is refused. The reply to its first store purchase is lost: the purchase is credited and the connection
closed without an answer.

    page_server.py CONTENT_FOLDER LOG_FILE [--withdraw STORE_ID]... [--refuse-receipts] [--no-lost-reply]
        prints "port N" once it listens on 127.0.0.1:N

--withdraw serves a shop table without the row of that store product, as a server does once it sells it no more; it
still credits the product's receipts. --refuse-receipts refuses every receipt, as when the store does not confirm the
payment, and a receipt that comes again is refused again. --no-lost-reply answers the first store purchase too.
"""
import argparse
import base64
import itertools
import json
import sys
import time
import uuid
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

ARGUMENTS = argparse.ArgumentParser()
ARGUMENTS.add_argument("content", type=Path)
ARGUMENTS.add_argument("log", type=Path)
ARGUMENTS.add_argument("--withdraw", action="append", default=[])
ARGUMENTS.add_argument("--refuse-receipts", action="store_true")
ARGUMENTS.add_argument("--no-lost-reply", action="store_true")
OPTIONS = ARGUMENTS.parse_args()
CONTENT, LOG = OPTIONS.content, OPTIONS.log
PARTS = json.loads((CONTENT / "gamedata" / "planet_parts.json").read_text())
LEVELS = {row["level"]: row for row in json.loads((CONTENT / "gamedata" / "level.json").read_text())}
PRODUCTS_TABLE = json.loads((CONTENT / "gamedata" / "shop.json").read_text())
PRODUCTS = {row["aos_product_id"]: row for row in PRODUCTS_TABLE if row.get("aos_product_id", "0") != "0"}
# The reels and the kind of each spin in turn, and what it pays.
RESULTS = itertools.cycle([
    ([1, 1, 1], "sCo3", {"type": 1, "id": "", "count": 5000}),
    ([3, 3, 3], "shield", {"type": 3, "id": "", "count": 1}),
    ([6, 6, 6], "spin", {"type": 0, "id": "", "count": 5}),
    ([1, 2, 3], "", None),
])

# The page lets a server's text table leave out the texts whose words the client carries itself.
CLIENT_TEXTS = {"MSG_NOT_DONE", "MSG_NO_STORAGE", "TITLE_LOADING", "TITLE_SIGN_IN", "UI_BT_MINION_SELECT",
                "UI_BT_MINION_FEED", "UI_BT_MINION_USE", "UI_DESC_MINION_MEAL", "UI_DESC_MINION_SNACK",
                "UI_DESC_MINION_POTION", "UI_DESC_MORE_PLANETS", "UI_DESC_NO_SPIN_GIFTS", "UI_DESC_NO_SPIN_TAKERS", "UI_DESC_CARD_GIFTS",
                "UI_DESC_NO_CARD_GIFTS", "UI_DESC_SHOP_EMPTY", "UI_IMG_CARD_NEW"}
TEXTS = json.dumps([row for row in json.loads((CONTENT / "gamedata" / "locale.json").read_text())
                    if row["string_id"] not in CLIENT_TEXTS], ensure_ascii=False).encode()
SHOP = json.dumps([row for row in PRODUCTS_TABLE if row.get("aos_product_id") not in OPTIONS.withdraw],
                  ensure_ascii=False).encode()
# The tables served otherwise than as they stand in the folder, under versions of their own.
CHANGED = {"locale.json": TEXTS, "shop.json": SHOP}
TABLES = json.loads((CONTENT / "gamedata" / "dbList.json").read_text())
for name, table in CHANGED.items():
    TABLES[name] = [zlib.crc32(table) >> 1, len(table)]

players, tokens, sessions = {}, {}, {}
# The reward of every receipt credited, by its transaction, and whether the one reply to 1903 that it loses is past.
receipts = {}
lost = {"reply": OPTIONS.no_lost_reply}


class Refused(Exception):
    pass


class ReplyLost(Exception):
    pass


def planet(level):
    return {str(part): {"tier": 0} for part in sorted({row["part"] for row in PARTS if row["id"] == level})}


def purchase(player, receipt):
    """The goods of a store receipt, credited the first time that its transaction comes."""
    try:
        bought = json.loads(receipt)
        product, transaction = PRODUCTS[bought["productId"]], bought["transactionId"]
    except (TypeError, ValueError, KeyError):
        raise Refused()
    if OPTIONS.refuse_receipts or not isinstance(transaction, str) or not transaction or product["reward_type"] not in (0, 1, 2):
        raise Refused()
    if transaction in receipts:
        return receipts[transaction]
    count = product["reward_count"]
    # A sale promises its percentage of the amount.
    if product["shop_sale_event"] > 0:
        count = count * product["shop_sale_event"] // 100
    if product["reward_type"] == 0:
        player["spin"] += count
    else:
        coins = count if product["reward_type"] == 1 else \
            int(product["reward_id"]) * count * LEVELS[player["level"]]["default_coins"]
        player["coin"] += coins
    reward = {"type": product["reward_type"], "id": product["reward_id"], "count": count}
    receipts[transaction] = reward
    with LOG.open("a") as log:
        log.write(f"credit {product['id']}\n")
    return reward


def answer(path, method, params, session):
    if path == "/verify.php":
        address = f"http://127.0.0.1:{PORT}/"
        names = {"game": "game", "cdn": "cdn/", "faq": "faq", "service": "service", "privacy": "privacy", "like": "like"}
        return {key: base64.b64encode((address + name).encode()).decode() for key, name in names.items()}
    if method == 1000:
        uno = 100 + len(players)
        # The refill time is sent 32400 seconds ahead, as every player's is.
        players[uno] = {"uno": uno, "level": 1, "coin": 10000, "spin": 50, "shield": 0,
                        "spinRechargeStart": int(time.time()) + 32400}
        token = uuid.uuid4().hex
        tokens[token] = uno
        return {"uno": uno, "tokn": token}
    if method == 1001:
        uno = tokens.pop(params.get("tokn"), None)
        if uno is None or uno != params.get("uno"):
            raise Refused()
        session = uuid.uuid4().hex
        sessions[session] = uno
        player = players[uno]
        return {"sess": session, "user": player, "plntPart": planet(player["level"])}
    player = players.get(sessions.get(session))
    if player is None:
        raise Refused()
    if method == 9005:
        return {"time": int(time.time())}
    if method == 9002:
        return {"news": []}
    if method == 9003:
        return {"list": []}
    if method in (1301, 1302):
        return {}
    if method == 9001:
        reel, kind, reward = next(RESULTS)
        player["spin"] -= 1
        slot = {"reel": reel, "type": kind}
        if reward:
            key = {0: "spin", 1: "coin", 3: "shield"}[reward["type"]]
            player[key] += reward["count"]
            slot["reward"] = [reward]
        return {"slot": slot, "user": player, "raidTarget": {}}
    if method == 1901:
        return {}
    if method == 1903:
        try:
            result = {"reward": [purchase(player, params.get("receipt"))], "user": player}
        except Refused:
            result = None
        if not lost["reply"]:
            lost["reply"] = True
            raise ReplyLost()
        if result is None:
            raise Refused()
        return result
    raise Refused()


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?")[0]
        file = CONTENT / path.removeprefix("/cdn/")
        # No remote assets: their catalogue is left out.
        if path.removeprefix("/cdn/gamedata/") in CHANGED:
            return self.reply(200, CHANGED[path.removeprefix("/cdn/gamedata/")])
        if path == "/cdn/gamedata/dbList.json":
            return self.reply(200, json.dumps(TABLES).encode())
        found = path.startswith("/cdn/gamedata/") and ".." not in path and file.is_file()
        with LOG.open("a") as log:
            log.write(f"GET {path} {200 if found else 404}\n")
        if not found:
            return self.reply(404, b"")
        self.reply(200, file.read_bytes())

    def do_POST(self):
        envelope = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
        method = envelope.get("method")
        try:
            body = {"result": answer(self.path, method, envelope.get("params") or {}, envelope.get("sess"))}
        except Refused:
            body = {"error": {"code": 1}}
        except ReplyLost:
            with LOG.open("a") as log:
                log.write(f"{method} lost\n")
            self.close_connection = True
            return
        with LOG.open("a") as log:
            log.write(f"{method} {'error' in body}\n")
        self.reply(200, json.dumps(body).encode())


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
PORT = server.server_address[1]
print(f"port {PORT}", flush=True)
server.serve_forever()
