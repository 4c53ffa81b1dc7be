"""One folder of baked files and the catalog.json that describes it."""
import hashlib
import json

from . import cache


class Catalog:
    def __init__(self, folder):
        self.folder = folder
        self.files = {}  # name -> the file to copy
        self.assets = []

    def add(self, address, kind, labels, **details):
        self.assets.append({"address": address, "kind": kind, "labels": list(labels), **details})

    def write(self):
        """Gives the paths of its files. The catalogue goes last, so that it never names a file that is not there."""
        files = {}
        for name, source in sorted(self.files.items()):
            content = source.read_bytes()
            update(self.folder / name, content)
            files[name] = {"bytes": len(content), "sha256": hashlib.sha256(content).hexdigest()}
        assets = sorted(self.assets, key=lambda asset: asset["address"])
        update(self.folder / "catalog.json", json.dumps({"files": files, "assets": assets}).encode())
        return [self.folder / name for name in [*files, "catalog.json"]]


def update(path, content):
    if not path.exists() or path.read_bytes() != content:
        cache.write(path, content)
