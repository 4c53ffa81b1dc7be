"""Tests of tools/bake, and of what it has baked."""
import hashlib
import io
import itertools
import json
import os
import re
import subprocess
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image

from baking import atlas, cache, paint, recipe, sounds, sprites, stamp

SVG = Path(__file__).resolve().parents[2] / "assets/svg"
SOUNDS = SVG.parent / "sounds"
CLIENT = Path(os.environ["CLIENT_ASSETS"])
REMOTE = Path(os.environ["SERVER_CONTENT"]) / "resource/bundle"


class Tool(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def sprites(self, text):
        (self.folder / "list.txt").write_text(text)
        book = sprites.SpriteBook(SVG)
        for line in recipe.read(self.folder / "list.txt"):
            book.add("test", line)
        return list(book.sprites.values())

    def test_a_faulty_line_is_refused_with_its_place(self):
        for line, complaint in [
            ("b 8x8 rocket", "expected"),
            ("b = rocket", "size"),
            ("a 8x8 = rocket", "already"),
            ("b 8x8 = no-such-icon", "no-such-icon"),
            ("b 8x8 = box.svg color=red", "unknown option color"),
            ("b 8x8 = box.svg colour=puce", "puce"),
            ("b 8x8 border=4 = box.svg", "no middle"),
            ("b 8x8 = &c", "earlier"),
        ]:
            with self.subTest(line), self.assertRaisesRegex(recipe.RecipeError, rf"list\.txt:3: .*{complaint}"):
                self.sprites(f"a 8x8 = box.svg\n\n{line}\n")

    def test_a_sprite_keeps_its_colour_in_transparent_pixels_and_its_edge_in_the_margin(self):
        disc, square = (sprite.picture for sprite in self.sprites(
            "disc 40x40 = box.svg 16x16 r=8 y=10 colour=#FF0000\nsquare 10x10 = box.svg r=0 colour=#0000FF"))
        for picture in (disc, square):
            cache.fill(picture.path(), picture.make)
        (page,) = atlas.pack([disc, square])
        image = Image.open(io.BytesIO(page.make()))
        (_, disc_x, disc_y), (_, square_x, square_y) = page.places
        self.assertEqual(image.getpixel((disc_x + 20, disc_y + 10)), (255, 0, 0, 255))
        np.testing.assert_allclose(image.getpixel((disc_x + 20, disc_y + 30)), (255, 0, 0, 0), atol=2)
        self.assertEqual(image.getpixel((square_x - 4, square_y + 13)), (0, 0, 255, 255))

    def test_packed_pictures_stay_eight_pixels_apart_and_overflow_to_another_page(self):
        sides = np.random.default_rng(1).integers(10, 400, (150, 2)).tolist()
        pictures = [paint.Picture((number, number), tuple(pixels), ()) for number, pixels in enumerate(sides)]
        pages = atlas.pack(pictures + pictures[:10])
        self.assertEqual(len(pages), 2)
        self.assertCountEqual([picture for page in pages for picture, _, _ in page.places], pictures)
        for page in pages:
            boxes = [(x - 4, y - 4, x + picture.pixels[0] + 4, y + picture.pixels[1] + 4)
                     for picture, x, y in page.places]
            self.assertLessEqual(max(page.size), 2048)
            for left, top, right, bottom in boxes:
                self.assertTrue(left >= 0 and top >= 0 and right <= page.size[0] and bottom <= page.size[1])
            for a, b in itertools.combinations(boxes, 2):
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))

    def test_a_bake_is_redone_when_a_source_changes_or_an_output_is_lost(self):
        def record():
            return stamp.Stamp(self.folder / "build/stamp", self.folder)

        source, kept, dropped = (self.folder / name for name in ("assets/a.txt", "build/kept", "build/dropped"))
        for file in (source, kept, dropped):
            cache.write(file, b"1")
        record().save([kept, dropped])
        self.assertTrue(record().is_current())
        source.write_text("2")
        self.assertFalse(record().is_current())
        record().save([kept])
        self.assertEqual((record().is_current(), dropped.exists()), (True, False))
        kept.unlink()
        self.assertFalse(record().is_current())


class Baked(unittest.TestCase):
    catalogs = {folder: json.loads((folder / "catalog.json").read_text()) for folder in (CLIENT, REMOTE)}
    assets = {asset["address"]: asset for catalog in catalogs.values() for asset in catalog["assets"]}

    def test_each_catalogue_describes_its_files_truly(self):
        for folder, catalog in self.catalogs.items():
            for name, facts in catalog["files"].items():
                content = (folder / name).read_bytes()
                self.assertEqual(facts, {"bytes": len(content), "sha256": hashlib.sha256(content).hexdigest()}, name)
            for asset in catalog["assets"]:
                self.assertEqual("remote" in asset["labels"], folder == REMOTE, asset["address"])
                self.assertTrue(asset["kind"] == "data" or asset["file"] in catalog["files"], asset["address"])

    def test_data_assets_name_only_sprites_that_exist(self):
        named = [address for asset in self.assets.values() if asset["kind"] == "data"
                 for address in re.findall(r'"(\w+/[\w/]+)"', json.dumps(asset["data"]))]
        self.assertIn("00001/globe", named)
        self.assertEqual([address for address in named if address not in self.assets], [])

    def test_sounds_are_level_and_neither_clip_nor_click(self):
        loops = {sound.address for file in SOUNDS.glob("*.txt") for sound in map(sounds.Sound.of, recipe.read(file))
                 if dict(sound.options)["loop"]}
        self.assertIn("sfx_reel_move1", loops)
        for name, asset in self.assets.items():
            if asset["kind"] != "sound":
                continue
            with self.subTest(name):
                samples = self.decode(CLIENT / asset["file"])
                # Three decibels under full scale, so that sounds heard together have room.
                self.assertLess(np.abs(samples).max(), 0.72)
                self.assertTrue(-28 < sounds.loudness(samples) < -13)
                # A loop's last sample leads to its first; an effect starts and ends in silence.
                self.assertLess(np.abs(samples[:, 0] - samples[:, -1]).max(), 0.01)
                if name not in loops:
                    self.assertLess(np.abs(samples[:, [0, -1]]).max(), 0.001)
                if name.startswith("bgm_"):
                    self.assertGreater(samples.shape[1], 20 * 44100)
                    self.assertGreater(np.abs(samples[:, -2000:]).max(), 0.01)

    def test_music_sits_well_under_the_effects(self):
        loudness = {name: sounds.loudness(self.decode(CLIENT / asset["file"]))
                    for name, asset in self.assets.items() if asset["kind"] == "sound"}
        music = [value for name, value in loudness.items() if name.startswith("bgm_")]
        effects = [value for name, value in loudness.items() if not name.startswith("bgm_")]
        self.assertEqual(len(music), 3)
        self.assertLess(max(music), np.median(effects) - 5)

    @staticmethod
    def decode(path):
        content = path.read_bytes()
        if path.suffix == ".ogg":
            content = subprocess.run(["oggdec", "-Q", "-o", "-", path], capture_output=True, check=True).stdout
        with wave.open(io.BytesIO(content)) as file:
            return np.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, file.getnchannels()).T / 32768


if __name__ == "__main__":
    unittest.main()
