"""The two pinned npm packages: the icon set and the font."""
import functools
import hashlib
import json
import re
import shutil
import subprocess
import tarfile
import tempfile
from pathlib import Path

from . import cache
from .recipe import RecipeError

ICONS = ("@iconify-json/fluent-emoji@1.2.7", "8044210dbf11e016d4de85f15d01a243423bd832457e7e2491df1b751c0e272b")
FONT = ("@expo-google-fonts/lilita-one@0.4.1", "cb1fd5a0910b9e8d4bcb3b86b3f6cf7df247fe47706b2ca661d4eee9d0bac678")
FALLBACK_FONT = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")


@functools.cache
def font():
    return _unpacked(*FONT, _unpack_font) / "main.ttf"


@functools.cache
def icons():
    """A folder with one SVG file for each icon."""
    return _unpacked(*ICONS, _unpack_icons)


def icon_names(pattern):
    return sorted(file.stem for file in icons().iterdir() if re.search(pattern, file.stem))


def _unpack_font(archive, folder):
    (folder / "main.ttf").write_bytes(archive.extractfile("package/400Regular/LilitaOne_400Regular.ttf").read())


def _unpack_icons(archive, folder):
    icon_set = json.load(archive.extractfile("package/icons.json"))
    for name, icon in icon_set["icons"].items():
        box = f"0 0 {icon.get('width', icon_set['width'])} {icon.get('height', icon_set['height'])}"
        (folder / f"{name}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">{icon["body"]}</svg>')


def _unpacked(package, sha256, unpack):
    folder = cache.FOLDER / "packages" / sha256[:16]
    with cache.locked(folder.with_suffix(".lock")):
        if folder.exists():
            return folder
        print(f"Fetching {package}", flush=True)
        with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
            fetch = subprocess.run(["npm", "pack", "--ignore-scripts", "--loglevel=error", package], cwd=scratch,
                                   capture_output=True, text=True)
            if fetch.returncode != 0:
                raise RecipeError(f"npm could not fetch {package}:\n{fetch.stderr}")
            tarball = next(Path(scratch).glob("*.tgz"))
            if hashlib.sha256(tarball.read_bytes()).hexdigest() != sha256:
                raise RecipeError(f"{package} does not have the pinned digest")
            content = Path(scratch) / "content"
            content.mkdir()
            with tarfile.open(tarball) as archive:
                unpack(archive, content)
            shutil.move(content, folder)
    return folder
