"""The store of everything fetched or rendered, keyed by content and shared by every checkout of this user."""
import contextlib
import fcntl
import functools
import hashlib
import os
from pathlib import Path

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "reel-orbit"


def digest(*things):
    return hashlib.sha256(repr(things).encode()).hexdigest()


@functools.cache
def code_digest(*modules):
    """Part of every key, so that a change to the code that makes a piece makes it again."""
    return digest([(Path(__file__).parent / f"{module}.py").read_bytes() for module in modules])


def entry(key, suffix):
    return FOLDER / "pieces" / key[:2] / (key + suffix)


def write(path, content):
    """Readers see the old file or the new one, never a part of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f"{path.name}.{os.getpid()}.partial")
    partial.write_bytes(content)
    partial.replace(path)


def fill(path, make):
    """Gives the path after making sure that it exists. Two bakes may both make it: they write the same bytes."""
    if not path.exists():
        write(path, make())
    return path


@contextlib.contextmanager
def locked(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        yield
