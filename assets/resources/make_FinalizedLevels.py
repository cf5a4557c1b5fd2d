#!/usr/bin/env python3
"""Writes the throw game's levels FinalizedLevels/Level1 ... LevelN.prefab from one table of
level layouts: the environment, and the opponent groups with each opponent's category and
place in front of the player's stand.

Run from anywhere: python3 assets/resources/make_FinalizedLevels.py
"""
import json
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "FinalizedLevels")
OPPONENT_LAYER = 11
CATEGORIES = {"E1": 0, "E2": 1, "E3": 2, "EF": 3}
COLOURS = {"E1": [0.85, 0.3, 0.3, 1], "E2": [0.8, 0.5, 0.2, 1], "E3": [0.55, 0.25, 0.6, 1], "EF": [0.5, 0.5, 0.5, 1]}

# One row per level: environment, then groups of (category, x, z) opponents.
LEVELS = [
    ("Bright", [[("E1", -1.2, 8.0), ("E1", 1.2, 8.0)]]),
    ("Open", [[("E1", -1.5, 8.5), ("E2", 0.0, 9.5), ("E1", 1.5, 8.5)]]),
    ("Dark", [[("E2", -1.2, 8.0), ("E3", 1.2, 9.0)]]),
]


def opponent(index, cat, x, z):
    return {
        "name": f"Opponent{index}", "layer": OPPONENT_LAYER, "position": [x, 0.9, z],
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [{"color": COLOURS[cat]}]}},
            {"type": "BoxCollider", "fields": {"size": [0.7, 1.8, 0.7]}},
            {"type": "OpponentController", "fields": {"opponentCat": CATEGORIES[cat], "isMovable": False}}],
        "children": [
            {"name": "Head", "layer": OPPONENT_LAYER, "tag": "head", "position": [0, 1.15, 0], "scale": [0.45, 0.45, 0.45],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [{"color": [0.95, 0.8, 0.7, 1]}]}},
                            {"type": "BoxCollider"}]},
            {"name": "Health", "position": [0, 1.6, 0],
             "components": [{"type": "Image", "fields": {"color": [0.2, 0.9, 0.2, 1], "type": 3, "fillMethod": 0}},
                            {"type": "SetRef"}]}]}


def group(index, opponents):
    return {"name": f"Group{index}", "components": [{"type": "OpponentsgroupManager"}], "children": [
        {"name": "Enemies", "components": [{"type": "EnemiesHere"}],
         "children": [opponent(j, *o) for j, o in enumerate(opponents)]}]}


def level(number, env, groups):
    return {"name": f"Level{number}",
            "components": [{"type": "LoadAndSetEnvironment", "fields": {"EnvName": env}}, {"type": "LevelScript"}],
            "children": [{"name": "Groups", "components": [{"type": "OpponentsGroupsReferences"}],
                          "children": [group(i, g) for i, g in enumerate(groups)]}]}


def main():
    os.makedirs(HERE, exist_ok=True)
    for number, (env, groups) in enumerate(LEVELS, start=1):
        with open(os.path.join(HERE, f"Level{number}.prefab"), "w") as f:
            f.write(f"// The throw game's level {number}; written by make_FinalizedLevels.py.\n")
            json.dump(level(number, env, groups), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
