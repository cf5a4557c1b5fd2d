#!/usr/bin/env python3
"""Writes the diaper race "DiaperCollect" from its tables: the field with its piles, the
player's carrier and the rival, one drop-off per carrier and kind (with a landing slot for
every item of that kind, so either carrier can bring them all), the follow camera, the
joystick and the mini-game shell. Adds the scene to scenes/build.json by name.

A carrier's two drop-offs overlap at one spot, so that standing there serves both kinds;
the race has no toy pile, as toys never settle on a back."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import runner as R  # noqa: E402  (the shell's panels, the scene writer, the build list)
from home_menu import fill, image, rect, text  # noqa: E402
from runner import labelled, node  # noqa: E402

SCENE = "DiaperCollect"
SHELL = R.SHELL
PLAYER, RIVAL = "Player", "Rival"
STACK_LIMIT = 6
ITEM_HEIGHT = 0.3

# Pile rows: kind, pile tag, (x, z), items.
PILES = [
    ("Diaper", "DiaperPickup", (-6, 5), 5), ("Diaper", "DiaperPickup", (6, 5), 5),
    ("Cotton", "CottonPickUp", (-2, 9), 4), ("Cotton", "CottonPickUp", (2, 9), 4),
]
KINDS = ("Diaper", "Cotton")
COLOURS = {"Diaper": [0.95, 0.95, 1.0], "Cotton": [0.6, 0.85, 1.0]}
# Carriers: object, tag, start (x, z), drop-off spot (x, z), colour.
CARRIERS = [
    (PLAYER, "Player", (-3, -6), (-8, -6), [0.9, 0.55, 0.6]),
    (RIVAL, "Player1", (3, -6), (8, -6), [0.55, 0.6, 0.9]),
]
# The scale each kind takes on a back: the diaper's, the toy's, the cotton's.
ITEM_SCALES = [("Diaper", [0.5, 0.2, 0.35]), ("Lego", [0.3, 0.3, 0.3]), ("Cotton", [0.4, 0.25, 0.4])]
PILE_ITEM_SCALE = [0.9, 0.28, 0.6]


def body(name, components, pos, size, colour, mesh="Cube", children=()):
    o = node(name, [{"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [{"color": colour}]}}]
             + list(components), children)
    o["position"] = [round(v, 3) for v in pos]
    o["scale"] = list(size)
    return o


def zone(size):
    return {"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size), "center": [0, size[1] / 2, 0]}}


def item_count(kind):
    return sum(n for k, _, _, n in PILES if k == kind)


def piles():
    out = []
    for p, (kind, tag, (x, z), count) in enumerate(PILES):
        items = []
        for i in range(count):
            it = body(f"{kind}_{p}_{i}", [], (0, ITEM_HEIGHT * i + 0.15, 0), PILE_ITEM_SCALE, COLOURS[kind])
            it["tag"] = tag
            items.append(it)
        pile = node(f"Pile{p}", [zone((3, 2, 3)), {"type": "DiaperGame.Target"},
                                 {"type": "DiaperGame.ProductGroundPos", "fields": {
                                     "itemHeight": ITEM_HEIGHT, "target": f"Diapers/Pile{p}"}}], items)
        pile["position"] = [x, 0, z]
        out.append(pile)
    return node("Diapers", [], out)


def carrier(name, tag, start, colour, rival):
    back = node("Back", [], [node("Marker", [])])
    back["position"] = [0, 0.4, -0.5]
    parts = [{"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
             {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8}},
             {"type": "AudioSource"},
             {"type": "DiaperGame.PlayerManager", "fields": {
                 "barrelParentInPlayer": f"{name}/Back", "obj2": f"{name}/Back/Marker",
                 "currentPlayerStackLimit": STACK_LIMIT, "placementPositions": [[-0.25, 0, 0], [0.25, 0, 0]],
                 "totalPlacements": 2, "grabItemAudioclip": "pickup",
                 "MaxText": f"{name}/Full"}}]
    if rival:
        parts += [{"type": "NavMeshAgent", "fields": {"speed": 3, "radius": 0.4, "height": 1.8, "baseOffset": 0.9}},
                  {"type": "DiaperGame.AIController", "fields": {
                      "walkingSpeed": 3, "targets": [f"Diapers/Pile{p}" for p in range(len(PILES))],
                      "dropOffTarget": "RivalDropSpot"}}]
    else:
        parts.append({"type": "DiaperGame.CarrierMover", "fields": {"speed": 6, "view": "Main Camera"}})
    full = node("Full", [{"type": "MeshRenderer", "fields": {"materials": [{"color": [0.9, 0.2, 0.2]}]}}], active=False)
    full["position"], full["scale"] = [0, 1.6, 0], [0.6, 0.2, 0.05]
    o = body(name, parts, (start[0], 0.9, start[1]), [1, 1, 1], colour, "Capsule", [back, full])
    o["tag"] = tag
    if rival:
        o["active"] = False  # comes in when play begins
    return o


def drop_offs(name, tag, spot):
    out = []
    for k, kind in enumerate(KINDS):
        slots = item_count(kind)
        markers = []
        for s in range(slots):
            m = node(f"Slot{s}", [])
            m["position"] = [(s % 2) * 0.8 - 0.4, 0.05, (s // 2) * 0.6 - 1.2]
            markers.append(m)
        path = f"DropOffs/{name}{kind}"
        area = node("Area", [], markers)
        dz = -0.7 if k == 0 else 0.7  # the two zones overlap at the spot
        o = body(f"{name}{kind}", [zone((3, 2, 3)), {"type": "DiaperGame.StackInput", "fields": {
            "inputArea": f"{path}/Area", "maxStackableCount": slots, "inputProductTag": kind,
            "interactionTag": tag}}], (spot[0], 0, spot[1] + dz), [1, 1, 1], COLOURS[kind] + [0.5], children=[area])
        o["components"][0]["fields"]["mesh"] = "Quad"
        out.append(o)
    return out


def top_label(name, y, words, font):
    """A label at the top edge at any shape, outlined over the field."""
    o = labelled(name, (0, y), (900, 120), words, font)
    o["components"][0] = rect((0, y), (900, 120), (0.5, 1))
    o["components"][1] = text(words, font, (1, 1, 1, 1))
    o["components"].append(R.OUTLINE)
    return o


def canvas(title, extra=()):
    """The game's canvas: its title, the full-stack alert, the joystick, the pause panel and
    whatever else the game shows, then the shell's result panel."""
    game = node("MiniGame", [fill()], [
        top_label("Title", -140, title, 64),
        top_label("Max", -280, "MAX", 56),
        R.pause_panel(), *extra])
    back = node("Back", [rect((0, 0), (300, 300)), image((1, 1, 1, 0.25))], [
        node("Knob", [rect((0, 0), (140, 140)), image((1, 1, 1, 0.6))])])
    stick = node("Joystick", [rect((0, 420), (600, 600), (0.5, 0)), image((0, 0, 0, 0.01), True),
                              {"type": "OnScreenJoystick", "fields": {
                                  "radius": 150, "knob": "Canvas/MiniGame/Joystick/Back/Knob",
                                  "background": "Canvas/MiniGame/Joystick/Back"}}], [back])
    game["children"][1]["active"] = False  # the maximum alert
    game["children"].insert(2, stick)
    return node("Canvas", [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {
        "uiScaleMode": 1, "referenceResolution": [1080, 2340], "screenMatchMode": 0,
        "matchWidthOrHeight": 0.5}}], [game, R.result_panel()])


def stage(start):
    """The follow camera behind the player's carrier, the sun and the walkable floor."""
    camera = node("Main Camera", [{"type": "Camera", "fields": {"backgroundColor": [0.7, 0.85, 0.95, 1]}},
                                  {"type": "AudioListener"},
                                  {"type": "DiaperGame.CameraFollowScript", "fields": {
                                      "target": PLAYER, "distance": 9, "height": 9, "rotationDamping": 0,
                                      "heightDamping": 4, "changeAngle": 1}}])
    camera["tag"], camera["position"] = "MainCamera", [start[0], 9, start[1] - 9]
    sun = node("Sun", [{"type": "Light", "fields": {"type": 1, "intensity": 1.0}}])
    sun["rotation"] = [50, -30, 0]
    floor = body("Floor", [{"type": "BoxCollider"}, {"type": "NavMeshStatic", "fields": {"area": 0}}],
                 (0, -0.1, 0), [30, 0.2, 30], [0.55, 0.75, 0.5])
    return [camera, sun, floor]


def shell(on_popup=()):
    return node(SHELL, [{"type": SHELL, "fields": {
        "completePanel": "Canvas/ResultPanel", "pausePanel": "Canvas/MiniGame/PausePanel",
        "minigameCamera": "Main Camera", "minigameCanvas": "Canvas/MiniGame",
        "onMiniGamePopup": list(on_popup)}}])


def race_scene():
    spot = node("RivalDropSpot", [])
    spot["position"] = [CARRIERS[1][3][0], 0, CARRIERS[1][3][1]]
    carriers = [carrier(n, t, s, c, n == RIVAL) for n, t, s, _, c in CARRIERS]
    drops = [d for n, t, _, spot_at, _ in CARRIERS for d in drop_offs(n, t, spot_at)]
    manager = node("DiaperGame", [
        {"type": "DiaperGame.GameManager", "fields": {
            "diaperParent": "Diapers", "allPlayers": [PLAYER, RIVAL], "heldBack": [RIVAL]}},
        {"type": "DiaperGame.ReferenceManager", "fields": {
            "maximumAlert": "Canvas/MiniGame/Max",
            "itemScales": [{"name": n, "scale": s} for n, s in ITEM_SCALES]}},
        {"type": "AudioSource"},
        {"type": "DiaperGame.SoundManager", "fields": {"itemplaceClip": "pop"}}])
    return [*stage(CARRIERS[0][2]), spot, piles(), *carriers, node("DropOffs", [], drops), manager,
            canvas("Diaper Race"), shell([{"target": "DiaperGame", "method": "ShowHeldBack"}])]


def write_scene(file, comment, objects, generator="diaper_race.py"):
    with open(os.path.join(R.ROOT, "scenes", file), "w") as f:
        f.write(f"// {comment}\n// Written by scenes/gen/{generator}; edit the generator, not this file.\n")
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


def main():
    write_scene("diaper_race.json", "The diaper race: two carriers, the piles and their drop-offs, and the shell.",
                race_scene())
    R.add_to_build_list([{"name": SCENE, "file": "diaper_race.json"}])


if __name__ == "__main__":
    main()
