#!/usr/bin/env python3
"""Writes the throw game's levels FinalizedLevels/Level1 ... LevelN.prefab, its two
bosses FinalizedLevels/MonsterB1.prefab and MonsterB2.prefab, and the newer opponent models
Characters/E1New.prefab and E2New.prefab from one table of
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

# One row per level: environment, groups of (stand z, [(category, x, z) opponents], and
# optionally the z where the path ends and the rig jumps to the group's start, then walks on
# to its stand),
# explosives (x, z, range) and breakables; a category written "E2v" holds a vase to throw.
# Breakables stand to the side, out of the line from the stand to the opponents:
#   "ice": (block x, z, frozen barrel x, z, range): the diaper breaks the block and the
#          barrel behind it goes off;
#   "doors": (x, z): a door the diaper bursts, and the row of crates behind it;
#   "windows": (x, z): a pane that breaks on whatever runs into it;
#   "props": (x, z, sound id): scenery that sounds when the diaper or an opponent runs into it
#            (0 door, 1 low fall, 2 fall, 3 glass, 4 wall);
#   "fans": (x, z): a ceiling fan turning overhead;
#   "slides": (x, z): the boss seated on a slide; struck by the diaper it slides along +x
#             through five panes and the level is won;
#   "barriers": stand z: a tape across the path beyond a group's stand, taken down as the rig
#               arrives there by a stop marker tagged "block".
#   "helicopter": (x, z): waiting at the path's end; the rig walks to it and is flown away,
#                 which wins the level (a level with no groups ends only so).
LEVELS = [
    ("Bright", [(0, [("E1", -1.2, 8.0), ("E1", 1.2, 8.0)]), (14, [("E2", 0.0, 22.0)])],
     [(0.0, 10.0, 2.5), (1.5, 23.0, 2.0)], {"props": [(-3.0, 6.0, 2), (3.0, 18.0, 1)], "barriers": [14], "slides": [(-4.5, 24.0)]}),
    ("Open", [(0, [("E1", -1.5, 8.5), ("E2v", 0.0, 9.5), ("E1", 1.5, 8.5)])], [],
     {"doors": [(3.5, 10.0)], "windows": [(-3.5, 10.0)]}),
    ("Dark", [(0, [("E2", -1.2, 8.0)]), (12, [("E3", 1.2, 21.0), ("E1v", -1.2, 20.0)], 6)], [],
     {"ice": [(-3.0, 18.5, -3.2, 20.3, 2.5)], "props": [(3.2, 7.0, 4)], "fans": [(0.0, 16.0)]}),
    ("Open", [], [], {"helicopter": (0.0, 12.0), "props": [(-3.0, 5.0, 1), (3.0, 9.0, 4)]}),
]
ICE = [0.75, 0.9, 1.0, 0.8]
WOOD = [0.6, 0.42, 0.25, 1]
GLASS = [0.7, 0.85, 0.95, 0.6]
VASE = [0.3, 0.55, 0.85, 1]
CRATE_ROWS = CRATE_COLS = 2


def vase():
    # Child 0 is the whole vase, its shards follow; it breaks when the diaper meets it in
    # the air or strikes the opponent still holding it.
    return {"name": "Vase", "layer": THROWN_LAYER, "tag": "vass", "position": [0.45, 0.5, -0.3],
            "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.3, 0.4, 0.3]}},
                # its own body: carried under the player's, it still meets the player's trigger
                {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                {"type": "ThrowAtTarget", "enabled": False},
                {"type": "ExplodeObject", "enabled": False, "fields": {"force": 1}}],
            "children": [mesh("Whole", "Cylinder", (0, 0, 0), (0.3, 0.4, 0.3), VASE)] + shards(VASE, 0.12)}


def opponent(index, cat, x, z, colours=None, newer=True):
    throws = cat.endswith("v")
    cat = cat.rstrip("v")
    o = {
        "name": f"Opponent{index}", "layer": OPPONENT_LAYER, "position": [x, 0.9, z],
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [{"color": (colours or COLOURS)[cat]}]}},
            {"type": "BoxCollider", "fields": {"size": [0.7, 1.8, 0.7]}},
            {"type": "OpponentController", "fields": {
                "opponentCat": CATEGORIES[cat], "opponentType": VASS if throws else SIMPLE, "isMovable": False}}],
        "children": [
            {"name": "Head", "layer": OPPONENT_LAYER, "tag": "head", "position": [0, 1.15, 0], "scale": [0.45, 0.45, 0.45],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [{"color": [0.95, 0.8, 0.7, 1]}]}},
                            {"type": "BoxCollider"}]},
            # the bar sits on a canvas of its own, which a kill hides and the opponent keeps
            {"name": "HealthCanvas", "position": [0, 1.6, 0], "children": [
                {"name": "Health",
                 "components": [{"type": "Image", "fields": {"color": [0.2, 0.9, 0.2, 1], "type": 3, "fillMethod": 0}},
                                {"type": "SetRef"}]}]}]}
    if throws:
        o["children"].append(vase())
    if newer:  # past the last level it gives way to its newer model
        o["components"].append({"type": "CharactersUpdation"})
    return o


# The newer models of the first two categories, which replace them past the last level.
NEWER = {"E1New": "E1", "E2New": "E2"}
NEWER_COLOURS = {"E1": [0.95, 0.45, 0.55, 1], "E2": [0.95, 0.7, 0.25, 1]}
CHARACTERS = os.path.join(os.path.dirname(HERE), "Characters")


def newer_model(name, cat):
    o = opponent(0, cat, 0, 0, NEWER_COLOURS, newer=False)
    o["name"] = name
    return o


def marker(stand):
    # Just ahead of the stand: the rig's front meets it as the rig arrives.
    return {"name": "Marker", "tag": "groupTrigger", "position": [0, 1, stand + 0.5],
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 2, 0.5]}},
                           {"type": "PlayerCollisions"}]}


JUMP_LENGTH = 3  # a jump lands this far short of the group's stand


def group(root, index, stand, opponents, jump_from=None):
    g = {"name": f"Group{index}", "components": [{"type": "OpponentsgroupManager"}], "children": [
        {"name": "Enemies", "components": [{"type": "EnemiesHere"}],
         "children": [opponent(j, *o) for j, o in enumerate(opponents)]}, marker(stand)]}
    if jump_from is not None:
        here = f"{root}/Groups/Group{index}"
        g["components"][0]["fields"] = {"startPoint": f"{here}/StartPoint", "endPoint": f"{here}/EndPoint"}
        g["children"] += [{"name": "StartPoint", "position": [0, 0, stand - JUMP_LENGTH]},
                          {"name": "EndPoint", "position": [0, 0, stand]}]
    return g


def path(groups, extras):
    # The path runs through the stands until a group is reached by a jump, or from the start
    # to the helicopter.
    points = []
    for g in groups:
        points.append(g[2] if len(g) > 2 else g[0])
        if len(g) > 2:
            break
    if "helicopter" in extras:
        points = [0, extras["helicopter"][1] - HELICOPTER_REACH]
    return {"name": "Path", "components": [{"type": "SetFPS_Spline"}],
            "children": [{"name": f"Point{i}", "position": [0, 0, z]} for i, z in enumerate(points)]}


def exits(groups):
    # Where the path ends short of a group, the rig's front meets the exit as it arrives.
    return [{"name": "Exit", "tag": "exitPoint", "position": [0, 1, g[2] - 0.5],
             "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 2, 0.5]}}]}
            for g in groups if len(g) > 2][:1]


def explosive(index, x, z, blast_range):
    # A barrel the diaper sets off; its first child is the blast, shown when it goes.
    blast = mesh("Blast", "Sphere", (0, 0, 0), [blast_range * 2 / 0.6] * 3, [1.0, 0.55, 0.1, 0.5], active=False)
    return {"name": f"Explosive{index}", "position": [x, 0.45, z], "scale": [0.6, 0.9, 0.6],
            "components": [
                {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [{"color": [0.85, 0.15, 0.1, 1]}]}},
                {"type": "BoxCollider", "fields": {"isTrigger": True}},
                {"type": "explosion", "fields": {"range": blast_range}}],
            "children": [blast]}


def shards(colour, size, count=4):
    # The pieces a breakable bursts into, hidden until it does.
    return [mesh(f"Shard{i}", "Cube", ((i % 2 - 0.5) * size, (i // 2 - 0.5) * size, 0), [size * 0.9] * 3, colour,
                 collider=True, active=False) for i in range(count)]


def ice_block(root, index, x, z, barrel_x, barrel_z, blast_range):
    # Child 0 is the whole block, which the diaper meets; the shards follow it.
    whole = mesh("Whole", "Cube", (0, 0, 0), (1, 1.2, 1), ICE, tag="iceBlock")
    whole["components"] += [{"type": "BoxCollider", "fields": {"isTrigger": True}},
                            {"type": "TriggerExplosion", "fields": {"explosionPoint": f"{root}/FrozenBarrel{index}"}}]
    block = {"name": f"IceBlock{index}", "position": [x, 0.6, z],
             "components": [{"type": "ExplodeObject", "enabled": False, "fields": {"force": 3}}],
             "children": [whole] + shards(ICE, 0.5)}
    barrel = explosive(index, barrel_x, barrel_z, blast_range)
    barrel["name"] = f"FrozenBarrel{index}"
    barrel["components"][0]["fields"]["materials"] = [{"color": [0.35, 0.55, 0.9, 1]}]
    barrel["components"][2] = {"type": "explosionNew", "fields": {"range": blast_range}}
    return [block, barrel]


def crate(index, mark):
    # The whole crate is child 0, with its pieces under it; the first of a row must be hit.
    whole = mesh("Whole", "Cube", (0, 0, 0), (1, 1, 1), WOOD, collider=True)
    whole["components"] += [{"type": "Rigidbody", "fields": {"mass": 2}},
                            {"type": "WoodenBoxes", "fields": {"mustHitBox": mark}}]
    whole["children"] = shards(WOOD, 0.5)
    row, col = divmod(index, CRATE_COLS)
    return {"name": f"Box{index}", "position": [(col - 0.5) * 0.9, 0.4, row * 0.9], "scale": [0.8] * 3,
            "components": [{"type": "ExplodeObject1", "enabled": False, "fields": {"force": 0.2}}],
            "children": [whole]}


def door(root, index, x, z):
    crates = {"name": f"Crates{index}", "position": [x, 0, z + 1.2],
              "components": [{"type": "Crates", "fields": {"rows": CRATE_ROWS, "cols": CRATE_COLS}}],
              "children": [crate(i, i == 0) for i in range(CRATE_ROWS * CRATE_COLS)]}
    d = mesh(f"Door{index}", "Cube", (x, 1, z), (1.6, 2, 0.15), [0.45, 0.3, 0.2, 1])
    d["components"] += [{"type": "BoxCollider", "fields": {"isTrigger": True}},
                        {"type": "DestroyTriggerScript", "fields": {"cratesParent": f"{root}/Crates{index}"}}]
    return [d, crates]


def window(index, x, z):
    pane = mesh("Pane", "Cube", (0, 0, 0), (1.4, 1.4, 0.05), GLASS)
    pane["components"] += [{"type": "BoxCollider", "fields": {"isTrigger": True}}, {"type": "CheckAndBreak"}]
    return {"name": f"Window{index}", "position": [x, 1.2, z],
            "components": [{"type": "ExplodeObject", "enabled": False, "fields": {"force": 2}}],
            "children": [pane] + shards(GLASS, 0.6)}


def prop(index, x, z, sound):
    p = mesh(f"Prop{index}", "Cube", (x, 0.5, z), (0.8, 1, 0.8), [0.55, 0.55, 0.5, 1])
    p["components"] += [{"type": "BoxCollider", "fields": {"isTrigger": True}},
                        {"type": "PlaySound", "fields": {"soundId": sound}}]
    return p


def fan(index, x, z):
    blades = [mesh(f"Blade{i}", "Cube", (0, 0, 0), size, [0.3, 0.3, 0.32, 1])
              for i, size in enumerate([(2.4, 0.05, 0.25), (0.25, 0.05, 2.4)])]
    return {"name": f"Fan{index}", "position": [x, 4.5, z], "components": [{"type": "RotateCutterWheel"}],
            "children": blades}


STOP_MARKER_LAYER = 12


def barrier(root, index, stand):
    tape = mesh(f"Barrier{index}", "Cube", (0, 1, stand + 1.5), (4, 0.1, 0.05), [1, 0.85, 0.1, 1])
    stop = {"name": f"BarrierStop{index}", "tag": "block", "layer": STOP_MARKER_LAYER, "position": [0, 1, stand + 0.5],
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 2, 0.5]}},
                           {"type": "RemoveBlocker", "fields": {"blocker": f"{root}/Barrier{index}"}}]}
    return [tape, stop]


FINISHER_LAYER, GLASS_LAYER = 16, 15
PANES = 5


def slide(root, index, x, z):
    here = f"{root}/Slide{index}"
    seat = {"name": "Seat", "position": [0, 0.4, 0], "components": [{"type": "ExplodeObject", "enabled": False}],
            "children": [mesh("Whole", "Cube", (0, 0, 0), (1, 0.8, 1), WOOD)] + shards(WOOD, 0.4)}
    body = mesh("Body", "Capsule", (0, 1.5, 0), (0.8, 0.8, 0.8), [0.45, 0.3, 0.55, 1], FINISHER_LAYER, collider=True)
    body["components"].append({"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": True, "mass": 40}})
    boss = {"name": "Boss", "components": [{"type": "BossHere", "fields": {"forcePoint": f"{here}/Boss/Body"}}],
            "children": [body]}
    marks = {"name": "Marks", "position": [0, 3, 0], "children": [
        mesh(f"Mark{i}", "Sphere", (i * 0.4 - 0.6, 0, 0), (0.25, 0.25, 0.25), [1, 0.85, 0.2, 1], active=False)
        for i in range(PANES - 1)]}
    mover = {"name": f"Slide{index}", "position": [x, 0, z],
             "components": [{"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                            {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1, 0], "size": [1, 2, 1]}},
                            {"type": "ThrowGame.MoveObject", "enabled": False, "fields": {
                                "finishLine": f"{here}/Marks", "chair": f"{here}/Seat",
                                "kinemeticPoint": f"{here}/Boss/Body"}}],
             "children": [seat, boss, marks]}
    panes = []
    for i in range(PANES):
        pane = mesh("Pane", "Cube", (0, 0, 0), (0.05, 1.6, 1.2), GLASS, GLASS_LAYER)
        pane["components"].append({"type": "BoxCollider", "fields": {"isTrigger": True}})
        panes.append({"name": f"Glass{index}_{i}", "position": [x + 1.5 + i, 1, z],
                      "components": [{"type": "ExplodeObject", "enabled": False, "fields": {"force": 2}}],
                      "children": [pane] + shards(GLASS, 0.5)})
    return [mover] + panes


HELICOPTER_REACH = 1.5  # the path ends this far short of the helicopter's middle


def helicopter(root, x, z):
    here = f"{root}/Helicopter"
    blades = [mesh(f"Blade{i}", "Cube", (0, 0, 0), size, [0.25, 0.25, 0.28, 1])
              for i, size in enumerate([(5, 0.05, 0.3), (0.3, 0.05, 5)])]
    rotor = {"name": "Rotor", "position": [0, 2.6, 0], "components": [{"type": "RotateCutterWheel"}],
             "children": blades}
    # the view from behind as it climbs away, shown once the player is aboard
    cam = {"name": "HeleCam", "position": [0, 4, -9], "rotation": [15, 0, 0], "active": False,
           "components": [{"type": "Camera", "fields": {"depth": 1, "backgroundColor": [0.55, 0.75, 0.95, 1]}}]}
    return [{"name": "Helicopter", "position": [x, 0, z],
             "components": [
                 {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1.2, 0], "size": [3, 2.4, 3]}},
                 {"type": "AudioSource", "enabled": False, "fields": {"clip": "whoosh", "loop": True}},
                 {"type": "DetectPlayer", "fields": {"helecopterFan": f"{here}/Rotor", "heleCam": f"{root}/HeleCam"}}],
             "children": [mesh("Cabin", "Capsule", (0, 1.3, 0.5), (2, 1.4, 2.6), [0.2, 0.45, 0.75, 1]),
                          mesh("Tail", "Cube", (0, 1.5, 2.8), (0.3, 0.3, 2.5), [0.2, 0.45, 0.75, 1]), rotor]},
            cam]


def breakables(root, extras):
    objects = []
    for i, row in enumerate(extras.get("ice", [])):
        objects += ice_block(root, i, *row)
    for i, row in enumerate(extras.get("doors", [])):
        objects += door(root, i, *row)
    objects += [window(i, *row) for i, row in enumerate(extras.get("windows", []))]
    objects += [prop(i, *row) for i, row in enumerate(extras.get("props", []))]
    objects += [fan(i, *row) for i, row in enumerate(extras.get("fans", []))]
    for i, row in enumerate(extras.get("slides", [])):
        objects += slide(root, i, *row)
    for i, stand in enumerate(extras.get("barriers", [])):
        objects += barrier(root, i, stand)
    if "helicopter" in extras:
        objects += helicopter(root, *extras["helicopter"])
    return objects


def level(number, env, groups, explosives, extras):
    root = f"Level{number}"
    return {"name": root,
            "components": [{"type": "LoadAndSetEnvironment", "fields": {"EnvName": env}},
                           {"type": "LevelScript"}, {"type": "TestWaituntil"}],
            "children": [path(groups, extras), {"name": "Groups", "components": [{"type": "OpponentsGroupsReferences"}],
                                        "children": [group(root, i, *g) for i, g in enumerate(groups)]}] +
                        [explosive(i, *e) for i, e in enumerate(explosives)] + exits(groups) + breakables(root, extras)}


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
    plate = mesh("Plate", "Cube", (0, 1.5, 0.75), (1.4, 1.0, 0.2), [0.7, 0.7, 0.75, 1], BOSS_LAYER, "armour")
    # the diaper rings on it passing through to the body; on the boss's layer, aiming at it
    # aims at the boss
    plate["components"].append({"type": "BoxCollider", "fields": {"isTrigger": True}})
    pieces = [plate,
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


def write(name, obj, what, folder=HERE):
    with open(os.path.join(folder, f"{name}.prefab"), "w") as f:
        f.write(f"// The throw game's {what}; written by make_FinalizedLevels.py.\n")
        json.dump(obj, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(HERE, exist_ok=True)
    for number, row in enumerate(LEVELS, start=1):
        write(f"Level{number}", level(number, *row), f"level {number}")
    for name, (category, colour, helmet) in BOSSES.items():
        write(name, boss(name, category, colour, helmet), f"boss {name[-2:]}")
    os.makedirs(CHARACTERS, exist_ok=True)
    for name, cat in NEWER.items():
        write(name, newer_model(name, cat), f"newer {cat} opponent", CHARACTERS)


if __name__ == "__main__":
    main()
