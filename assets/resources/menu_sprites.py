#!/usr/bin/env python3
"""Writes the flat placeholder pictures of the menus' panels: the mini-game entries and details
(events/), the rank badges, category logos and claim faces (badges/), the quiz's answer faces
(quiz/). Light colours, so the dark texts on them read well.
Run it from the project root: python3 assets/resources/menu_sprites.py
"""
import importlib.util
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("store_catalogue", HERE / "Store" / "store_catalogue.py")
store = importlib.util.module_from_spec(spec)
spec.loader.exec_module(store)

MINI_GAMES = 4
RANKS = 22
CATEGORIES = ["baby_care", "feeding", "cleaning", "kid_care", "shopping", "hospital", "puppy", "night_chores"]


def write(folder, name, rgb):
    path = HERE / folder / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    store.png(path, rgb)


def main():
    for k in range(MINI_GAMES):
        write("events", f"entry{k}", store.colour(k, MINI_GAMES, 0.85))
        write("events", f"entry{k}_locked", store.colour(k, MINI_GAMES, 0.6))
        write("events", f"details{k}", store.colour(k, MINI_GAMES, 0.93))
    for r in range(1, RANKS + 1):
        write("badges/unlock", str(r), store.colour(r, RANKS, 0.8))
        write("badges/lock", str(r), (200, 200, 200))
    for i, name in enumerate(CATEGORIES):
        write("badges/cat", name, store.colour(i, len(CATEGORIES), 0.8))
    write("badges", "claim", (250, 210, 90))
    write("badges", "claimed", (225, 225, 225))
    write("quiz", "option", (245, 245, 255))
    write("quiz", "option_selected", (180, 230, 170))


if __name__ == "__main__":
    main()
