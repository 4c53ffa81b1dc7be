"""The includes of src/ point one way: engine, foundation, then data, network, services and ui, then models, views
and scenes. A model includes no view, only the engine sees SDL, FreeType, HarfBuzz, curl or OpenSSL, and the client
and the sandbox share no code."""
import re
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FEATURES = {"account", "slot", "battle", "planet", "card", "social", "event", "shop", "cheat"}
ENGINE_ONLY = re.compile(r"(SDL|ft2build|freetype|hb[-.]|harfbuzz|curl|openssl)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def layer(path):
    """The rank of a file under src/, and the name of its layer."""
    top, *rest = Path(path).parts
    below = rest[0] if rest else ""
    if top == "engine":
        return 0, "the engine"
    if top == "foundation":
        return 1, "the foundation"
    if top in ("data", "network", "platform", "ui") or (top == "app" and below == "services"):
        return 2, "a service"
    if top in FEATURES and below == "model":
        return 3, "a model"
    if top in FEATURES and below == "view":
        return 4, "a view"
    return 5, "a scene"


def offences(src):
    """Each include of the tree under `src` that goes against the layers, as 'file:line: why'."""
    found = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        mine, name = layer(file.relative_to(src))
        for number, line in enumerate(file.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            where = f"{file.relative_to(src)}:{number}: {name}"
            target = match.group(2)
            if target.startswith("sandbox/"):
                found.append(f"{where} includes the sandbox's {target}")
            elif match.group(1) == "<" or not (src / target).exists():
                if mine != 0 and ENGINE_ONLY.match(target):
                    found.append(f"{where} sees {target}")
            else:
                theirs, their_name = layer(target)
                if theirs > mine or (mine == 0 and theirs != 0):
                    found.append(f"{where} includes {their_name}, {target}")
    return found


class Layers(unittest.TestCase):
    def test_the_client_keeps_to_its_layers(self):
        self.assertEqual(offences(ROOT / "src"), [])

    def test_the_sandbox_includes_nothing_of_the_client(self):
        client = [f"{file.relative_to(ROOT)}: {target}" for file in sorted((ROOT / "sandbox").rglob("*"))
                  if file.suffix in (".h", ".cpp")
                  for _, target in INCLUDE.findall(file.read_text()) if (ROOT / "src" / target).exists()]
        self.assertEqual(client, [])

    def test_what_goes_against_them_is_named(self):
        fixture = {
            "engine/core/task.h": "#include <SDL.h>\n",
            "engine/scene/node.cpp": '#include "slot/model/user_manager.h"\n',
            "foundation/text.h": '#include "engine/core/task.h"\n#include "data/enums.h"\n',
            "data/enums.h": "",
            "ui/kit/kit.h": '#include "app/services/locale_manager.h"\n#include <curl/curl.h>\n',
            "app/services/locale_manager.h": '#include "ui/kit/kit.h"\n',
            "slot/model/user_manager.h": '#include "slot/view/reel.h"\n#include "card/model/card.h"\n',
            "card/model/card.h": "",
            "slot/view/reel.h": '#include "app/scenes/game_scene.h"\n#include "card/model/card.h"\n',
            "app/scenes/game_scene.h": '#include "slot/view/reel.h"\n#include "sandbox/core/wire.h"\n',
        }
        with tempfile.TemporaryDirectory() as folder:
            for name, text in fixture.items():
                (Path(folder) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(folder) / name).write_text(text)
            self.assertEqual(offences(Path(folder)), [
                "app/scenes/game_scene.h:2: a scene includes the sandbox's sandbox/core/wire.h",
                "engine/scene/node.cpp:1: the engine includes a model, slot/model/user_manager.h",
                "foundation/text.h:2: the foundation includes a service, data/enums.h",
                "slot/model/user_manager.h:1: a model includes a view, slot/view/reel.h",
                "slot/view/reel.h:1: a view includes a scene, app/scenes/game_scene.h",
                "ui/kit/kit.h:2: a service sees curl/curl.h",
            ])


if __name__ == "__main__":
    unittest.main()
