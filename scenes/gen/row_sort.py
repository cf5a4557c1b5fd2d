#!/usr/bin/env python3
"""Writes the row sort "RowSort" from its tables: toys of three colours on a table, a row of
slots for each colour, hidden until a toy of their colour is picked up, the checker with its
rows, and the board its done event shows. The camera looks straight down, so a dragged toy
stays at its height under the finger. Adds the scene to scenes/build.json by name."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import diaper_race as D  # noqa: E402  (the scene writer)
import runner as R  # noqa: E402  (the build list)
from home_menu import fill, image, rect, text  # noqa: E402
from runner import node  # noqa: E402

SCENE = "RowSort"
CHECKER = "SortGame"
# kind: (colour, where its toys lie, its row's z); all within the narrow screen's view
KINDS = {
    "RedToy": ([0.9, 0.3, 0.3], [[-0.7, 0.1, -0.7], [0.3, 0.1, -1.2]], 0.4),
    "BlueToy": ([0.3, 0.45, 0.9], [[-0.2, 0.1, -0.9], [0.7, 0.1, -0.6]], 0.9),
    "GreenToy": ([0.35, 0.8, 0.4], [[-0.6, 0.1, -1.5], [0.6, 0.1, -1.6]], 1.4),
}
SLOT_XS = [-0.35, 0.35]


def at(obj, pos, scale=None):
    obj["position"] = pos
    if scale:
        obj["scale"] = scale
    return obj


def box(color, mesh="Cube"):
    return {"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [{"color": color}]}}


def slots():
    rows, every, out = [], [], []
    for kind, (color, _, z) in KINDS.items():
        row = []
        for n, x in enumerate(SLOT_XS):
            name = f"{kind}Slot{n}"
            slot = at(node(name, [box(color[:3] + [0.45], "Cylinder"), {"type": "BoxCollider", "fields": {
                "isTrigger": True, "size": [1, 6, 1]}}, {"type": "CheckObjectStatus", "fields": {
                    "objectTag": kind, "empty": True}}], active=False), [x, 0.1, z], [0.3, 0.05, 0.3])
            slot["tag"] = kind
            out.append(slot)
            row.append(f"{CHECKER}/{name}")
        rows.append({"emptyObjects": row, "statusMain": kind})
        every += row
    return out, rows, every


def toys():
    out = []
    for kind, (color, places, _) in KINDS.items():
        for n, pos in enumerate(places):
            toy = at(node(f"{kind}{n}", [box(color + [1]), {"type": "BoxCollider"},
                                         {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                                         {"type": "DragObject", "fields": {"TargetTag": kind,
                                                                           "sortChecker": CHECKER}}]),
                     pos, [0.2, 0.2, 0.2])
            toy["tag"] = kind
            out.append(toy)
    return out


def done_board():
    board = node("Done", [fill(), image((0, 0, 0, 0.5))], [
        node("Words", [rect((0, 0), (900, 200)), text("Well done!", 90, (1, 1, 1, 1))])], active=False)
    return node("SortCanvas", [{"type": "Canvas", "fields": {"sortingOrder": 2}},
                               {"type": "CanvasScaler", "fields": {"uiScaleMode": 1,
                                                                   "referenceResolution": [1080, 2340],
                                                                   "matchWidthOrHeight": 0.5}},
                               {"type": "SortDoneBoard", "fields": {"board": "SortCanvas/Done"}}], [board])


def row_sort_scene():
    camera = at(node("Main Camera", [{"type": "Camera", "fields": {"backgroundColor": [0.85, 0.8, 0.72, 1]}},
                                     {"type": "AudioListener"}, {"type": "PhysicsRaycaster"}]), [0, 4.2, 0.1])
    camera["tag"], camera["rotation"] = "MainCamera", [90, 0, 0]
    sun = node("Sun", [{"type": "Light", "fields": {"type": 1, "intensity": 1.0}}])
    sun["rotation"] = [60, -20, 0]
    table = at(node("Table", [box([0.62, 0.48, 0.36, 1])]), [0, -0.05, 0], [2.0, 0.1, 4.2])
    shown, rows, every = slots()
    game = node(CHECKER, [{"type": "SortChecker", "fields": {
        "emptyRows": rows, "allEmptyObjects": every,
        "DoneEvent": [{"target": "SortCanvas", "method": "Show"}]}}], shown + toys())
    return [camera, sun, table, game, done_board()]


def main():
    D.write_scene("row_sort.json", "The row sort: toys dragged into the rows of their colour.", row_sort_scene(),
                  "row_sort.py")
    R.add_to_build_list([{"name": SCENE, "file": "row_sort.json"}])


if __name__ == "__main__":
    main()
