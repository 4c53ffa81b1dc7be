#!/usr/bin/env python3
"""The game played against a server written from docs/protocol.md (page_server.py), which sends none of what the page
lets a server leave out, the client's own texts among them, and has no remote assets or push messages: the player signs
in as a guest and each spin plays as the server meant it, with no failure and no error logged, and push messages are
asked for once. Then the player buys spins in the shop, and the server loses its reply: confirming the connection-lost
box sends the receipt again, the spins show at once and the server credits them once.

Two more plays, in Spanish, close the box of the lost reply instead. In one, the next start's shop no longer sells the
spins: its sign-in delivers them and reaches the game. In the other, the server refuses every receipt: the one that
goes ahead of the next spin is told as a refusal, and goes again at the next start.

    page_server_test.py DRIVE CONTENT_FOLDER
"""
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

drive_program, content = sys.argv[1], sys.argv[2]
folder = Path(tempfile.mkdtemp(prefix="reel-orbit-page-server-"))
log = folder / "requests.log"
failures = []
started = []


class Start:
    """One start of the game on the device in `data`, against a server of its own with those options."""

    def __init__(self, data, *options):
        data.mkdir(exist_ok=True)
        self.server = subprocess.Popen([sys.executable, str(Path(__file__).with_name("page_server.py")), content,
                                        str(log), *options], stdout=subprocess.PIPE, text=True)
        started.append(self.server)
        port = int(self.server.stdout.readline().split()[1])
        self.drive = subprocess.Popen([drive_program, "--entry", f"http://127.0.0.1:{port}/verify.php", "--data",
                                       str(data)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        self.drive.stdin.write(command + "\n")
        self.drive.stdin.flush()
        answer = json.loads(self.drive.stdout.readline())
        if not answer.get("ok"):
            raise SystemExit(f"{command}: {answer}")
        return answer

    def wait_for(self, text):
        """The first state that shows the text, with every error logged while it was awaited: an answer that comes
        over the network may be logged a frame before the box that tells of it opens."""
        errors = []
        for _ in range(40):
            state = self.ask("state")
            errors += state["errors"]
            if text in state["texts"]:
                return {**state, "errors": errors}
            self.ask("wait 0.25")
        raise SystemExit(f"{text!r} never showed: {state}")

    def buy_and_close_the_lost_reply_box(self):
        self.ask("enter")
        self.ask("tap UIMenu/Button")
        self.ask("tap ShopMenuItem")
        self.wait_for("Tienda")
        self.ask("tap ConsumableShopCellView/ProductViews/0/Purchase")
        self.ask("tap SandboxDialog/Confirm")
        self.wait_for("Se ha perdido la conexión.\nComprueba tu red e inténtalo de nuevo.")
        self.ask("tap SystemPopup/Close")
        self.ask("tap ShopPanel/Close")

    def quit(self):
        self.drive.stdin.close()
        self.drive.wait(timeout=60)
        self.server.kill()
        self.server.wait()


def in_spanish(name):
    data = folder / name
    data.mkdir()
    (data / "prefs.json").write_text(json.dumps({"LanguageCode": "ES"}))
    return data


def purchases_logged():
    """The server's lines of the purchases since the last call."""
    lines = log.read_text().splitlines() if log.exists() else []
    log.write_text("")
    return [line for line in lines if line.startswith(("1903 ", "credit "))]


try:
    game = Start(folder / "device")
    ask, wait_for = game.ask, game.wait_for
    ask("enter")
    state = ask("state")
    if state["scene"] != "GameScene" or state["windows"] or state["errors"]:
        failures.append(f"After signing in: {state}")
    # The result line, the coins and the spins after each spin that the server plays in turn.
    for line, coins, spins in [("5,000", "15,000", "49/50"), ("Shield!", "15,000", "48/50"),
                               ("+5 Spins", "15,000", "52/50"), ("No luck!", "15,000", "51/50")]:
        ask("tap SpinButton")
        ask("wait 6")
        state = ask("state")
        if state["windows"] or state["errors"] or not {line, coins, spins} <= set(state["texts"]):
            failures.append(f"Spinning to {line!r}, {coins} coins and {spins} spins: {state}")

    # 30 spins bought through the store; the server credits them and closes the connection without an answer.
    ask("tap UIMenu/Button")
    ask("tap ShopMenuItem")
    wait_for("Shop")
    ask("tap ConsumableShopCellView/ProductViews/0/Purchase")
    ask("tap SandboxDialog/Confirm")
    state = wait_for("The connection was lost.\nPlease check your network and try again.")
    if "81" in state["texts"] or len(state["errors"]) != 1 or "1903" not in state["errors"][0]:
        failures.append(f"When the reply to the purchase is lost: {state}")
    ask("tap SystemPopup/Confirm")
    state = wait_for("Thank you for your purchase!")
    if "81" not in state["texts"] or state["errors"]:
        failures.append(f"Thanked for the purchase before the spins show: {state}")
    ask("tap SystemPopup/Confirm")
    ask("tap ShopPanel/Close")
    # The server's own count: the next spin pays coins and takes one of the 81.
    ask("tap SpinButton")
    ask("wait 6")
    state = ask("state")
    if state["windows"] or state["errors"] or not {"20,000", "80/50"} <= set(state["texts"]):
        failures.append(f"Spinning after the purchase: {state}")
    game.quit()
    requests = log.read_text().splitlines()
    purchases = [line for line in requests if line.startswith(("1903 ", "credit "))]
    if purchases != ["credit spins_1", "1903 lost", "1903 False"]:
        failures.append(f"The purchase went to the server as {purchases}")
    refused = [line for line in requests if line.endswith("True")]
    if refused:
        failures.append(f"The server refused {refused}")
    # It keeps no push messages, which its first answer says.
    pushes = [line for line in requests if line.startswith("GET /push ")]
    if len(pushes) != 1:
        failures.append(f"Push messages were asked for {len(pushes)} times")
    purchases_logged()

    # Left unfinished; at the next start the shop sells those spins no more, and the server credits them.
    device = in_spanish("withdrawn")
    game = Start(device)
    game.buy_and_close_the_lost_reply_box()
    game.quit()
    purchases_logged()
    game = Start(device, "--withdraw", "orbit.spins_1.199", "--no-lost-reply")
    game.ask("enter")
    state = game.ask("state")
    unreported = ["The purchase of orbit.spins_1.199 is not reported: Product is null: orbit.spins_1.199"]
    if state["scene"] != "GameScene" or state["windows"] or "80/50" not in state["texts"] or \
            state["errors"] != unreported:
        failures.append(f"Signing in with a receipt of spins no longer sold: {state}")
    game.quit()
    if purchases_logged() != ["credit spins_1", "1903 False"]:
        failures.append("The receipt of spins no longer sold was not credited once at the sign-in")

    # Refused while its reply is lost, and refused again ahead of the next spin, whose result then plays.
    device = in_spanish("refused")
    game = Start(device, "--refuse-receipts")
    game.buy_and_close_the_lost_reply_box()
    game.ask("tap SpinButton")
    state = game.wait_for("No se ha podido hacer.\nInténtalo de nuevo más tarde.")
    game.ask("tap SystemPopup/Confirm")
    game.ask("wait 6")
    state = game.ask("state")
    if state["windows"] or state["errors"] or not {"5,000", "49/50"} <= set(state["texts"]):
        failures.append(f"Spinning after the refusal: {state}")
    game.quit()
    game = Start(device, "--refuse-receipts", "--no-lost-reply")
    game.ask("enter")
    state = game.ask("state")
    if state["scene"] != "GameScene" or state["windows"]:
        failures.append(f"Signing in with a refused receipt: {state}")
    game.quit()
    if purchases_logged() != ["1903 lost", "1903 True", "1903 True"]:
        failures.append("The refused receipt did not go ahead of the spin and again at the next start")
finally:
    for server in started:
        server.kill()
    shutil.rmtree(folder, ignore_errors=True)

print("\n".join(failures) or "The game plays against a server that follows the protocol page")
sys.exit(1 if failures else 0)
