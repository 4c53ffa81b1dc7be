"""One whole bake: reads the sources, makes the pieces that the cache lacks, and writes both catalogues."""
import json
import os
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor

from . import atlas, cache, catalog, content, packages, paint, recipe, sounds
from .recipe import RecipeError, blame
from .sprites import SpriteBook


def bake(root, client, server):
    """Gives the path of every file that belongs to the result."""
    sources = root / "assets"
    local, remote = catalog.Catalog(client), catalog.Catalog(server / "resource/bundle")
    local.files.update({"fonts/main.ttf": packages.font(), "fonts/fallback.ttf": packages.FALLBACK_FONT})

    def home(labels):
        return remote if "remote" in labels else local

    book = SpriteBook(sources / "svg")
    # ui.txt is read before ui.slot.txt, and both before other atlases, so that those can borrow with `&`.
    for file in sorted((sources / "sprites").glob("*.txt"), key=lambda file: (_atlas_of(file) != "ui", file.stem)):
        for line in recipe.read(file):
            book.add(_atlas_of(file), line)
    data = [entry for file in sorted((sources / "data").glob("*.json")) for entry in _read_data(file)]
    data += content.add(book, sources / "content", root / "sandbox/tables")
    for entry in data:
        home(entry["labels"]).add(entry["address"], "data", entry["labels"], data=entry["data"])

    loose = {}
    for line in recipe.read(sources / "server_pictures.txt"):
        with blame(line.origin):
            loose[server / line.address] = book.picture(line), line.origin

    pieces = {sprite.picture: sprite.origin for sprite in book.sprites.values()} | dict(loose.values())
    icons = {paint.Icon(stroke.content): origin
             for picture, origin in pieces.items() for stroke in picture.strokes if stroke.kind == "icon"}
    for file in sorted((sources / "sounds").glob("*.txt")):
        for sound in map(sounds.Sound.of, recipe.read(file)):
            pieces[sound] = sound.origin
            local.files[sound.file] = sound.path()
            local.add(sound.address, "sound", ["audio"], file=sound.file)

    groups = defaultdict(list)
    for sprite in book.sprites.values():
        groups[home(sprite.labels), sprite.atlas].append(sprite)
    pages = {page: name for (target, name), group in groups.items() for page in _add_atlas(target, name, group)}
    _check_unique(local.assets + remote.assets)

    for stage in (icons, pieces, pages):
        _make_missing(stage)
    for path, (picture, _) in loose.items():
        catalog.update(path, picture.path().read_bytes())
    return [*loose, *local.write(), *remote.write()]


def _atlas_of(file):
    return file.name.split(".")[0]


def _read_data(file):
    with blame(file):
        return [{"address": entry["address"], "labels": entry.get("labels", []), "data": entry["data"]}
                for entry in json.loads(file.read_text())]


def _add_atlas(target, name, sprites):
    pages = atlas.pack(sprite.picture for sprite in sprites)
    places = {}
    for number, page in enumerate(pages, 1):
        file = f"atlases/{name}.png" if number == 1 else f"atlases/{name}_{number}.png"
        target.files[file] = page.path()
        places.update({picture: {"file": file, "rect": [x, y, *picture.pixels]} for picture, x, y in page.places})
    if len(pages) > 1:
        print(f"note: the atlas {name} has outgrown one page, which costs memory and draw calls")
    for sprite in sprites:
        border = {"border": sprite.border} if sprite.border else {}
        target.add(sprite.address, "sprite", sprite.labels, **places[sprite.picture], size=sprite.size, **border)
    return pages


def _check_unique(assets):
    seen = set()
    for asset in assets:
        if asset["address"] in seen:
            raise RecipeError(f"two assets have the address {asset['address']}")
        seen.add(asset["address"])


def _make(piece, origin):
    with blame(origin):
        cache.fill(piece.path(), piece.make)


def _make_missing(pieces):
    """A piece is anything with `path()` and `make()`; each is given with the place of its source."""
    missing = {piece: origin for piece, origin in pieces.items() if not piece.path().exists()}
    if missing:
        with ProcessPoolExecutor(min(len(missing), len(os.sched_getaffinity(0)))) as pool:
            list(pool.map(_make, missing, missing.values()))
