"""The parts of tools/bake."""
