#!/usr/bin/env python3
"""Writes the rank tables (ranks.json beside this file): the level categories of every rank and
the category of every level of every story plan, one rank per plan of the home scene.

A plan's levels take its rank's categories in turn, so each category of a rank has a level.
Run it from the project root: python3 assets/resources/Tables/rank_tables.py
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
HOME = HERE.parent.parent.parent / "scenes/home.json"
OUT = HERE / "ranks.json"

DEFAULT = ["Baby Care", "Feeding", "Cleaning", "Kid Care", "Shopping", "Hospital", "Puppy", "Night Chores"]
# The categories of a plan by its type: 1 house, 2 shopping, 3 hospital, 4 puppy, 5 night.
BY_TYPE = {1: ["Baby Care", "Feeding", "Cleaning", "Kid Care"], 2: ["Shopping"], 3: ["Hospital", "Baby Care"],
           4: ["Puppy", "Feeding"], 5: ["Night Chores", "Cleaning"]}


def category(title):
    return {"id": DEFAULT.index(title), "levelCatTitle": title, "logo": "badges/cat/" + title.lower().replace(" ", "_")}


def plans():
    lines = [line for line in HOME.read_text().split("\n") if not line.startswith("//")]
    scene = json.loads("\n".join(lines))
    game = next(o for o in scene["objects"] if o["name"] == "GameManager")
    manager = next(c for c in game["components"] if c["type"] == "StoreManager")
    return manager["fields"]["level_plans"]


def main():
    badges, level_plans = [], []
    for plan in plans():
        levels = plan["level_ids"]
        titles = BY_TYPE.get(plan["type"], ["Baby Care"])[:max(len(levels), 1)]
        badges.append({"catTypes": [category(t) for t in titles]})
        level_plans.append({"type": plan["type"], "subLevels": [
            {"cat_id": i % len(titles), "level_id": level} for i, level in enumerate(levels)]})
    tables = {"badgeData": badges, "defaultBadge": {"catTypes": [category(t) for t in DEFAULT]},
              "levelPlansData": {"levelPlans": level_plans}}
    OUT.write_text(json.dumps(tables, indent=1) + "\n")


if __name__ == "__main__":
    main()
