#!/usr/bin/env python3
"""The game played against a server written from docs/protocol.md (page_server.py), which sends none of what the page
lets a server leave out, the client's own texts among them, and has no remote assets or push messages: the player signs
in as a guest and each spin plays as the server meant it, with no failure and no error logged, and push messages are
asked for once. Then the player buys spins in the shop, and the server loses its reply: confirming the connection-lost
box sends the receipt again, the spins show at once and the server credits them once.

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
server = subprocess.Popen([sys.executable, str(Path(__file__).with_name("page_server.py")), content, str(log)],
                          stdout=subprocess.PIPE, text=True)
failures = []
try:
    port = int(server.stdout.readline().split()[1])
    drive = subprocess.Popen([drive_program, "--entry", f"http://127.0.0.1:{port}/verify.php", "--data", str(folder)],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(command):
        drive.stdin.write(command + "\n")
        drive.stdin.flush()
        answer = json.loads(drive.stdout.readline())
        if not answer.get("ok"):
            raise SystemExit(f"{command}: {answer}")
        return answer

    def wait_for(text):
        for _ in range(40):
            state = ask("state")
            if text in state["texts"]:
                return state
            ask("wait 0.25")
        raise SystemExit(f"{text!r} never showed: {state}")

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
    drive.stdin.close()
    drive.wait(timeout=60)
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
finally:
    server.kill()
    shutil.rmtree(folder, ignore_errors=True)

print("\n".join(failures) or "The game plays against a server that follows the protocol page")
sys.exit(1 if failures else 0)
