"""The record of the last bake: what it was made from and which files it wrote."""
import json
from pathlib import Path

from . import cache

SOURCES = ("assets/**/*", "tools/baking/*.py", "sandbox/tables/*.json")


class Stamp:
    def __init__(self, path, root):
        self._path = path
        files = sorted(file for pattern in SOURCES for file in root.glob(pattern) if file.is_file())
        self._sources = cache.digest([(str(file), file.read_bytes()) for file in files])
        self._last = json.loads(path.read_text()) if path.exists() else {"sources": None, "outputs": []}

    def is_current(self):
        return self._last["sources"] == self._sources and all(Path(file).exists() for file in self._last["outputs"])

    def save(self, outputs):
        """Also removes what the last bake wrote and this one did not."""
        written = sorted(map(str, outputs))
        for stale in set(self._last["outputs"]) - set(written):
            if self._path.parent in Path(stale).parents:
                Path(stale).unlink(missing_ok=True)
        cache.write(self._path, json.dumps({"sources": self._sources, "outputs": written}).encode())
