"""Writes every picture and skeleton of the game into assets/ (run from anywhere):
    python3 tools/content/build.py [only-name ...]"""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

CHARACTERS = ["gunner", "enemy0", "enemy1", "enemy2", "enemy3", "enemy4", "enemy5", "boss0", "boss1"]


def main(only):
    import effects
    from rig import Rig
    if not only or "effects" in only:
        sprites = Rig("fx")
        effects.build_sprites(sprites.sprites)
        sprites.write(ASSETS)
        for name, make in effects.SKELETONS.items():
            make().write(ASSETS, name)
        print("wrote effects", len(sprites.sprites), "sprites,", len(effects.SKELETONS), "skeletons")
    if not only or "scenery" in only:
        import scenery
        scenery.build(ASSETS)
        print("wrote scenery")
    if not only or "ui" in only:
        import ui
        ui.build(ASSETS)
        print("wrote ui", len(ui.SPRITES), "sprites")
    if not only or "pictures" in only:
        import pictures
        pictures.build(ASSETS)
        print("wrote pictures", len(pictures.PICTURES))
    if not only or "props" in only:
        import props
        props.build(ASSETS)
        print("wrote props", len(props.SPRITES), "sprites")
    for name in CHARACTERS:
        if only and name not in only:
            continue
        rig = importlib.import_module(f"chars.{name}").build()
        rig.write(ASSETS, name)
        print("wrote", name, len(rig.sprites), "sprites")


if __name__ == "__main__":
    main(sys.argv[1:])
