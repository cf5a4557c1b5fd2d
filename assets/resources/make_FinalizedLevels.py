#!/usr/bin/env python3
"""Writes the throw game's levels FinalizedLevels/Level1 ... LevelN.prefab and its two
bosses FinalizedLevels/MonsterB1.prefab and MonsterB2.prefab from one table of
level layouts: the environment, and the opponent groups in path order, each with the stand
the player's rig walks to (its marker stops the walk there) and its opponents' categories and
places. The rig starts on the first group's stand; the level's path runs through the others.

Run from anywhere: python3 assets/resources/make_FinalizedLevels.py
"""
import json
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "FinalizedLevels")
OPPONENT_LAYER = 11
CATEGORIES = {"E1": 0, "E2": 1, "E3": 2, "EF": 3}
THROWN_LAYER = 18
BOSS_LAYER = 19
SIMPLE, VASS = 0, 3  # opponent types: bare hands, or a vase thrown at the player
COLOURS = {"E1": [0.85, 0.3, 0.3, 1], "E2": [0.8, 0.5, 0.2, 1], "E3": [0.55, 0.25, 0.6, 1], "EF": [0.5, 0.5, 0.5, 1]}

# One row per level: environment, groups of (stand z, [(category, x, z) opponents]) and
# explosives (x, z, range); a category written "E2v" holds a vase to throw.
LEVELS = [
    ("Bright", [(0, [("E1", -1.2, 8.0), ("E1", 1.2, 8.0)]), (14, [("E2", 0.0, 22.0)])],
     [(0.0, 10.0, 2.5), (1.5, 23.0, 2.0)]),
    ("Open", [(0, [("E1", -1.5, 8.5), ("E2v", 0.0, 9.5), ("E1", 1.5, 8.5)])], []),
    ("Dark", [(0, [("E2", -1.2, 8.0)]), (12, [("E3", 1.2, 21.0), ("E1v", -1.2, 20.0)])], []),
]


def vase():
    return {"name": "Vase", "layer": THROWN_LAYER, "position": [0.45, 0.5, -0.3], "scale": [0.3, 0.4, 0.3],
            "components": [
                {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [{"color": [0.3, 0.55, 0.85, 1]}]}},
                {"type": "BoxCollider", "fields": {"isTrigger": True}},
                # its own body: carried under the player's, it still meets the player's trigger
                {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                {"type": "ThrowAtTarget", "enabled": False}]}


def opponent(index, cat, x, z):
    throws = cat.endswith("v")
    cat = cat.rstrip("v")
    o = {
        "name": f"Opponent{index}", "layer": OPPONENT_LAYER, "position": [x, 0.9, z],
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [{"color": COLOURS[cat]}]}},
            {"type": "BoxCollider", "fields": {"size": [0.7, 1.8, 0.7]}},
            {"type": "OpponentController", "fields": {
                "opponentCat": CATEGORIES[cat], "opponentType": VASS if throws else SIMPLE, "isMovable": False}}],
        "children": [
            {"name": "Head", "layer": OPPONENT_LAYER, "tag": "head", "position": [0, 1.15, 0], "scale": [0.45, 0.45, 0.45],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [{"color": [0.95, 0.8, 0.7, 1]}]}},
                            {"type": "BoxCollider"}]},
            {"name": "Health", "position": [0, 1.6, 0],
             "components": [{"type": "Image", "fields": {"color": [0.2, 0.9, 0.2, 1], "type": 3, "fillMethod": 0}},
                            {"type": "SetRef"}]}]}
    if throws:
        o["children"].append(vase())
    return o


def marker(stand):
    # Just ahead of the stand: the rig's front meets it as the rig arrives.
    return {"name": "Marker", "tag": "groupTrigger", "position": [0, 1, stand + 0.5],
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 2, 0.5]}}]}


def group(index, stand, opponents):
    return {"name": f"Group{index}", "components": [{"type": "OpponentsgroupManager"}], "children": [
        {"name": "Enemies", "components": [{"type": "EnemiesHere"}],
         "children": [opponent(j, *o) for j, o in enumerate(opponents)]}, marker(stand)]}


def path(groups):
    return {"name": "Path", "children": [
        {"name": f"Point{i}", "position": [0, 0, stand]} for i, (stand, _) in enumerate(groups)]}


def explosive(index, x, z, blast_range):
    # A barrel the diaper sets off; its first child is the blast, shown when it goes.
    blast = mesh("Blast", "Sphere", (0, 0, 0), [blast_range * 2 / 0.6] * 3, [1.0, 0.55, 0.1, 0.5], active=False)
    return {"name": f"Explosive{index}", "position": [x, 0.45, z], "scale": [0.6, 0.9, 0.6],
            "components": [
                {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [{"color": [0.85, 0.15, 0.1, 1]}]}},
                {"type": "BoxCollider", "fields": {"isTrigger": True}},
                {"type": "explosion", "fields": {"range": blast_range}}],
            "children": [blast]}


def level(number, env, groups, explosives):
    return {"name": f"Level{number}",
            "components": [{"type": "LoadAndSetEnvironment", "fields": {"EnvName": env}},
                           {"type": "LevelScript", "fields": {"path": f"Level{number}/Path"}}],
            "children": [path(groups), {"name": "Groups", "components": [{"type": "OpponentsGroupsReferences"}],
                                        "children": [group(i, *g) for i, g in enumerate(groups)]}] +
                        [explosive(i, *e) for i, e in enumerate(explosives)]}


def mesh(name, shape, position, scale, colour, layer=None, tag=None, collider=False, active=True):
    o = {"name": name, "position": list(position), "scale": list(scale), "active": active,
         "components": [{"type": "MeshRenderer", "fields": {"mesh": shape, "materials": [{"color": colour}]}}]}
    if collider:
        o["components"].append({"type": "BoxCollider"})
    if layer is not None:
        o["layer"] = layer
    if tag:
        o["tag"] = tag
    return o


# The two bosses: (category, body colour, with a helmet), standing ahead of the player.
BOSSES = {"MonsterB1": (0, [0.45, 0.3, 0.55, 1], False), "MonsterB2": (1, [0.3, 0.45, 0.3, 1], True)}
BOSS_AT = [2, 0, 9]
BOSS_SWAY = 2.5  # how far it sways to the side and back


def boss(name, category, colour, helmet):
    root = name
    armour_fields = {"bodySkin": f"{root}/Plate", "body": f"{root}/LoosePlate"}
    # worn on its front, which faces the player
    pieces = [mesh("Plate", "Cube", (0, 1.5, 0.75), (1.4, 1.0, 0.2), [0.7, 0.7, 0.75, 1]),
              mesh("LoosePlate", "Cube", (0, 1.5, 0.85), (1.4, 1.0, 0.2), [0.7, 0.7, 0.75, 1], active=False)]
    if helmet:
        armour_fields.update({"helmetSkin": f"{root}/Helmet", "helmet": f"{root}/LooseHelmet"})
        pieces += [mesh("Helmet", "Cube", (0, 3.05, 0), (0.8, 0.3, 0.8), [0.7, 0.7, 0.75, 1]),
                   mesh("LooseHelmet", "Cube", (0, 3.05, -0.1), (0.8, 0.3, 0.8), [0.7, 0.7, 0.75, 1], active=False)]
    return {"name": name, "position": BOSS_AT, "rotation": [0, 180, 0],
            "components": [{"type": "LoadAndSetEnvironment", "fields": {"EnvName": "BossEnv"}},
                           {"type": "MonsterController", "fields": {
                               "monsterCategory": category, "rightHand": f"{root}/RightHand", "moveDistance": BOSS_SWAY,
                               "forcePoint": f"{root}/Body", "filler": f"{root}/Health/Fill"}},
                           {"type": "ArmourReferences", "fields": armour_fields}],
            "children": [mesh("Body", "Capsule", (0, 1.3, 0), (1.5, 1.3, 1.5), colour, BOSS_LAYER, collider=True),
                         mesh("Head", "Sphere", (0, 2.75, 0), (0.8, 0.8, 0.8), [0.8, 0.65, 0.55, 1], BOSS_LAYER, "head",
                              collider=True),
                         {"name": "RightHand", "position": [-1.0, 1.8, 0.3]},
                         {"name": "Health", "position": [0, 3.6, 0], "children": [
                             {"name": "Fill", "components": [{"type": "Image", "fields": {
                                 "color": [0.9, 0.2, 0.2, 1], "type": 3, "fillMethod": 0}}]}]}] + pieces}


def write(name, obj, what):
    with open(os.path.join(HERE, f"{name}.prefab"), "w") as f:
        f.write(f"// The throw game's {what}; written by make_FinalizedLevels.py.\n")
        json.dump(obj, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(HERE, exist_ok=True)
    for number, (env, groups, explosives) in enumerate(LEVELS, start=1):
        write(f"Level{number}", level(number, env, groups, explosives), f"level {number}")
    for name, (category, colour, helmet) in BOSSES.items():
        write(name, boss(name, category, colour, helmet), f"boss {name[-2:]}")


if __name__ == "__main__":
    main()
