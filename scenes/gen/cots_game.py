#!/usr/bin/env python3
"""Writes the cots game "MotherChildCareScene" from its tables: a row of cots whose babies each
ask for one thing, a pile per kind, the player's carrier, the follow camera, the joystick, the
timed hint card and the mini-game shell. Adds the scene to scenes/build.json by name.

Every cot lists the kinds in one order, the toy last: a cot never asks for its list's last
entry, and toys never settle on a back, so no cot asks for a toy and there is no toy pile.
Each pile holds an item for every cot; the game trims it to the requests of its kind."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import diaper_race as D  # noqa: E402  (the carrier, the zones, the stage, the canvas, the shell)
import runner as R  # noqa: E402
from home_menu import image, rect, text  # noqa: E402
from runner import node  # noqa: E402

SCENE = "MotherChildCareScene"
START = (0, -6)
# The kinds every cot lists, in this order: tag, its name in the alert, colour.
KINDS = [("Diaper", "Diaper", [0.95, 0.95, 1.0]), ("Cotton", "Feeder", [0.6, 0.85, 1.0]),
         ("Lego", "Toy", [0.95, 0.7, 0.3])]
ASKED = KINDS[:-1]  # the kinds a cot can ask for
# Cots: (x, z) of each, in a row along the far wall.
COTS = [(-7.5 + 3 * i, 3) for i in range(6)]
# Piles of the kinds asked for, by kind: pile tag, (x, z).
PILES = {"Diaper": ("DiaperPickup", (-4, -3)), "Cotton": ("CottonPickUp", (4, -3))}
HINT = "Canvas/MiniGame/Hint"
HINT_SHOWN, HINT_HIDDEN = (0, -420), (0, 200)


def pile(k, kind):
    tag, (x, z) = PILES[kind]
    items = []
    for i in range(len(COTS)):
        it = D.body(f"{kind}_{i}", [], (0, D.ITEM_HEIGHT * i + 0.15, 0), D.PILE_ITEM_SCALE, D.COLOURS[kind])
        it["tag"] = tag
        items.append(it)
    o = node(f"Pile{k}", [D.zone((3, 2, 3)), {"type": "DiaperGame.Target"},
                          {"type": "DiaperGame.ProductGroundPos", "fields": {
                              "itemHeight": D.ITEM_HEIGHT, "target": f"Piles/Pile{k}"}}], items)
    o["position"] = [x, 0, z]
    return o


def cot(i, at):
    path = f"Cots/Cot{i}"
    icons = []
    for k, (tag, _, colour) in enumerate(KINDS):
        icon = D.body(tag, [], (0, 0, 0), [0.5, 0.5, 0.05], colour, "Quad")
        icon["active"] = False
        icons.append(icon)
    bubble = node("Bubble", [], icons, active=False)
    bubble["position"] = [0, 2.4, 0]
    held = []
    for tag, _, colour in KINDS:
        thing = D.body(f"Has{tag}", [], (0.3, 0.9, 0), [0.3, 0.2, 0.3], colour)
        thing["active"] = False
        held.append(thing)
    frame = D.body("Frame", [], (0, 0.3, 0), [1.6, 0.6, 1.1], [0.85, 0.75, 0.9])
    baby = D.body("Baby", [], (0, 0.8, 0), [0.5, 0.4, 0.8], [1.0, 0.8, 0.7], "Capsule")
    sparkle = D.body("Sparkle", [], (0, 1.6, 0), [0.8, 0.8, 0.8], [1.0, 0.95, 0.4], "Sphere")
    sparkle["active"] = False
    area = node("Area", [], [node("Slot0", [])])
    area["position"] = [0, 0.6, 0]
    items = [{"popupSprite": f"cots/{tag.lower()}", "id": k, "babyItem": f"{path}/Has{tag}", "itemTag": tag,
              "itemtagValue": name, "isItemHideOnDemand": True} for k, (tag, name, _) in enumerate(KINDS)]
    o = node(f"Cot{i}", [
        D.zone((2.4, 2, 2.4)), {"type": "AudioSource", "fields": {"clip": "cry", "loop": True, "volume": 0.4}},
        {"type": "DiaperGame.StackInputCot", "fields": {"inputArea": f"{path}/Area", "maxStackableCount": 1}},
        {"type": "DiaperGame.CotManager", "fields": {
            "totalCotItems": items, "babyInCot": f"{path}/Baby", "itemPop": f"{path}/Bubble",
            "cotParticles": f"{path}/Sparkle", "audioSource": path, "happclip": "laugh",
            "alertTxt": f"Canvas/MiniGame/Need{i}"}}],
        [frame, baby, bubble, sparkle, area, *held])
    o["position"] = [at[0], 0, at[1]]
    return o


def hud():
    """The need alerts, one per cot, and the hint card that slides in from the top edge."""
    needs = []
    for i in range(len(COTS)):
        need = D.top_label(f"Need{i}", -420, "", 56)
        need["active"] = False
        needs.append(need)
    hint = node("Hint", [rect(HINT_HIDDEN, (900, 160), (0.5, 1)), image((1, 0.97, 0.9, 0.92)),
                         {"type": "InstructionController", "fields": {
                             "txtMsg": f"{HINT}/Msg", "target": list(HINT_SHOWN), "timeShow": 0.3, "timeHide": 0.3}}],
                [node("Msg", [rect((0, 0), (860, 140)),
                              text("Bring each baby what its bubble shows", 40)])])
    return [*needs, hint]


def cots_scene():
    player = D.carrier(D.PLAYER, "Player", START, [0.9, 0.55, 0.6], False)
    piles = node("Piles", [], [pile(k, kind) for k, (kind, _, _) in enumerate(ASKED)])
    manager = node("DiaperGame", [
        {"type": "DiaperGame.GameManager", "fields": {
            "diaperParent": "Piles", "allPlayers": [D.PLAYER], "remainingCots": len(COTS)}},
        {"type": "DiaperGame.CotsGameManger", "fields": {
            "itemtypesCount": [0] * len(KINDS), "cots": "Cots",
            "items": [f"Piles/Pile{k}" for k in range(len(ASKED))]}},
        {"type": "DiaperGame.ReferenceManager", "fields": {
            "maximumAlert": "Canvas/MiniGame/Max",
            "itemScales": [{"name": n, "scale": s} for n, s in D.ITEM_SCALES]}},
        {"type": "AudioSource"},
        {"type": "DiaperGame.SoundManager", "fields": {"itemplaceClip": "pop"}},
        {"type": "ChildCarePopupHandler", "fields": {"instructionController": HINT, "duration": 2.5}}])
    return [*D.stage(START), piles, node("Cots", [], [cot(i, at) for i, at in enumerate(COTS)]), player, manager,
            D.canvas("Cots Game", hud()), D.shell()]


def main():
    D.write_scene("cots_game.json", "The cots game: the cots, the piles, the player's carrier and the shell.",
                  cots_scene(), "cots_game.py")
    R.add_to_build_list([{"name": SCENE, "file": "cots_game.json"}])


if __name__ == "__main__":
    main()
