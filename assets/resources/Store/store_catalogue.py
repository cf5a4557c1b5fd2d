#!/usr/bin/env python3
"""Writes the store's shipped catalogue, catalogue.json beside it: the coin store's default list
(main categories, sub-categories and items, the first item of each sub-category owned and
equipped), its pictures (a cell sprite per item and a sub-category icon under Sprites/, the clean
and dirty textures the chapters put on their models under Textures/) and the reward list
(decorations 0 to 28, the crib 29, a frame 30, boxes from 31), with one placeholder object per
placeable reward under Decorations/ for the placement spots to load. Every picture is a
flat-colour placeholder image written here too.
Run it from the project root: python3 assets/resources/Store/store_catalogue.py
"""
import colorsys
import json
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
SPRITES = HERE / "Sprites"
TEXTURES = HERE / "Textures"
DECORATION_PREFABS = HERE / "Decorations"

# Main categories: name and sub-categories (name, item names). The collectables are the reward
# pages, so their main category lists no coin items.
COIN_STORE = (
    ("Baby care", (("Feeders", ("Blue feeder", "Pink feeder", "Green feeder", "Star feeder")),
                   ("Pacifiers", ("Round pacifier", "Bear pacifier", "Duck pacifier", "Heart pacifier")),
                   ("Powders", ("Mild powder", "Rose powder", "Aloe powder", "Milk powder")),
                   ("Cribs", ("Pine crib", "White crib", "Blue crib", "Walnut crib")))),
    ("Baby", (("Dresses", ("Romper", "Overalls", "Sailor suit", "Onesie")),
              ("Eyes", ("Brown eyes", "Blue eyes", "Green eyes", "Grey eyes")),
              ("Skin", ("Fair", "Light", "Tan", "Dark")),
              ("Hair", ("Blond", "Brown", "Black", "Red")))),
    ("Rooms", (("Baby room", ("Cream walls", "Sky walls", "Mint walls", "Peach walls")),
               ("Kitchen", ("White tiles", "Blue tiles", "Green tiles", "Terracotta")),
               ("Kid's room", ("Sand walls", "Ocean walls", "Forest walls", "Sunset walls")),
               ("Living room", ("Linen walls", "Stone walls", "Olive walls", "Rose walls")))),
    ("Collectables", ()),
    ("Mother", (("Outfits", ("Jeans and shirt", "Summer dress", "Tracksuit", "Evening dress")),
                ("Hair", ("Ponytail", "Bob", "Curls", "Bun")))),
)

DECORATIONS = ("Plant", "Lamp", "Rug", "Clock", "Teddy", "Vase", "Mirror", "Shelf", "Cushion", "Painting",
               "Bookcase", "Globe", "Fishbowl", "Candles", "Basket", "Armchair", "Stool", "Curtains", "Mobile",
               "Kite", "Drum", "Rocking horse", "Train", "Tent", "Piano", "Easel", "Telescope", "Aquarium",
               "Birdcage")
CRIB = "Canopy"
FRAME = "Photo frame"
BOXES = ("Silver box", "Gold box", "Ruby box", "Diamond box")


def slug(*parts):
    return "_".join(p.lower().replace(" ", "").replace("'", "") for p in parts)


def colour(i, n, light=0.6):
    r, g, b = colorsys.hls_to_rgb((i / max(n, 1)) % 1.0, light, 0.55)
    return int(r * 255), int(g * 255), int(b * 255)


def png(path, rgb, size=8):
    """A flat image of one colour."""
    row = b"\x00" + bytes(rgb + (255,)) * size
    raw = zlib.compress(row * size)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                     + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def coin_store():
    data, images, n = [], [], 0
    for m, (name, subs) in enumerate(COIN_STORE):
        categories, c_images = [], []
        for s, (sub, items) in enumerate(subs):
            objects, sc_images = [], []
            for k, item in enumerate(items):
                objects.append({"id": k, "sub_cat_id": s, "name": item, "type": m, "coins_to_unlock": 300,
                                "is_open": k == 0, "is_selected": k == 0, "is_locked_selected": False, "image": k})
                base = slug(name, sub, item)
                sc_images.append({"store_image": base, "model_image_clean": base + "_clean",
                                  "model_image_dirty": base + "_dirty"})
                rgb = colour(n, 60)
                png(SPRITES / f"{base}.png", rgb)
                png(TEXTURES / f"{base}_clean.png", rgb)
                png(TEXTURES / f"{base}_dirty.png", tuple(int(c * 0.6) for c in rgb))
                n += 1
            icon = slug(name, sub, "icon")
            png(SPRITES / f"{icon}.png", colour(s, 4, 0.75))
            categories.append({"id": s, "name": sub, "cat_image": s, "store_cat_items": objects})
            c_images.append({"id": s, "icon": "Store/Sprites/" + icon, "sc_images": sc_images})
        data.append({"id": m, "name": name, "categories": categories})
        images.append({"id": m, "c_images": c_images})
    return data, images


def reward(i, kind, name, price):
    sprite = slug("reward", name)
    png(SPRITES / f"{sprite}.png", colour(i, 35, 0.55 if kind == 0 else 0.4))
    return {"id": i, "type": kind, "store_image": sprite, "is_unlocked": False, "isPlaced": False,
            "keysToUnlock": price, "boxId": 0}


def decoration_prefab(i, name):
    """A placeable reward as a coloured box the placement drops into its spot."""
    rgb = [c / 255 for c in colour(i, 35, 0.55)]
    prefab = {"name": slug("reward", name), "scale": [0.5, 0.5, 0.5],
              "components": [{"type": "MeshRenderer", "fields": {"materials": [{"color": rgb}]}}]}
    header = "// A placeable reward. Written by assets/resources/Store/store_catalogue.py; edit the generator.\n"
    (DECORATION_PREFABS / f"{slug('reward', name)}.prefab").write_text(header + json.dumps(prefab, indent=1) + "\n")


def rewards():
    names = list(DECORATIONS) + [CRIB, FRAME]
    items = [reward(i, 0, name, 2) for i, name in enumerate(names)]
    for i, name in enumerate(names[:30]):
        decoration_prefab(i, name)
    items += [reward(31 + i, 1, name, 5) for i, name in enumerate(BOXES)]
    return items


def backgrounds():
    """The cells' backgrounds: locked for coins, locked for keys, bought, equipped."""
    for name, rgb in (("cell_locked", (200, 200, 210)), ("cell_locked_keys", (190, 205, 230)),
                      ("cell_bought", (250, 240, 200)), ("cell_equipped", (170, 225, 170))):
        png(SPRITES / f"{name}.png", rgb)


def main():
    SPRITES.mkdir(exist_ok=True)
    TEXTURES.mkdir(exist_ok=True)
    DECORATION_PREFABS.mkdir(exist_ok=True)
    data, images = coin_store()
    backgrounds()
    catalogue = {"store_images": images, "all_store_data": data, "rewardList": rewards()}
    (HERE / "catalogue.json").write_text(json.dumps(catalogue, indent=1) + "\n")


if __name__ == "__main__":
    main()
