#!/usr/bin/env python3
"""Adds to the house (scenes/house.json, written by house.py) what its first level plays with:
the house controller's slots and screens, the pacifier, the baby and the trigger points as use
targets, the house texts, the instruction text, the dialogs with their buttons and the control
tutorial with its hints. Run it after house.py: python3 scenes/gen/house_level1.py

Glow slot 1 is the pacifier's target, so it holds the baby: the pacifier level washes nothing
(its set-up hands the pacifier over clean), and the baby is where it goes.
"""

import json
import os

from touch_controls import fill, joy_panel, look_pad, node, rect, touch_use_button

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HOUSE = os.path.join(ROOT, "scenes", "house.json")
SLOTS = os.path.join(ROOT, "scenes", "gen", "house_slots.json")
HOUSE_CONTROLLER = "ReferenceManager"
BABY = "Environment/BabyRoom/Cradle/Baby"
ADDED = ("Dialogs", "HouseTexts", "Tutorial", "TutorialCanvas", "ControlPictures")
# The house's own dialogs that the first level's canvas stands in for; the others (complete,
# rating, clothes, pee, homework) move over to it, so the one canvas the controller shows holds
# every dialog.
REPLACED = ("MessageDialog", "TimesUpDialog", "GameOverPanel", "UnlockLevelDialog", "RewardDialog", "RetryDialog",
            "LoadingDialog", "NetworkDialog", "NetworkHomeDialog", "PauseMenu")

YELLOW, GREY, WHITE = [0.98, 0.78, 0.35, 1], [0.8, 0.8, 0.82, 1], [1, 1, 1, 1]


def text(words, size=48, color=(0.1, 0.1, 0.1, 1)):
    return {"type": "Text", "fields": {"text": words, "fontSize": size, "alignment": 4, "color": list(color)}}


def node(name, components, children=(), active=True):
    o = {"name": name, "components": components, "children": list(children)}
    if not active:
        o["active"] = False
    return o


def button(name, pos, words, method, target=HOUSE_CONTROLLER, color=YELLOW):
    return node(name, [rect(pos, (360, 130)), {"type": "Image", "fields": {"color": color, "raycastTarget": True}},
                       {"type": "Button", "fields": {"onClick": [{"target": target, "method": method}]}}],
                [node("Label", [fill(), text(words, 44)])])


def dialog(name, title, body, buttons):
    """A panel of the dialog canvas: a box with a title, a text and its buttons."""
    return node(name, [fill(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.45], "raycastTarget": True}}], [
        node("Box", [rect((0, 0), (900, 700)), {"type": "Image", "fields": {"color": WHITE}}], [
            node("Title", [rect((0, 230), (860, 120)), text(title, 60)]),
            node("Text", [rect((0, 40), (860, 240)), text(body, 42)]),
        ] + buttons)], active=False)


def pause_dialog():
    """The pause menu; its skip button asks for the skip-level offer, pressable once the
    first level's control tutorial is over."""
    d = dialog("Pause", "Paused", "", [button("Resume", (-200, -230), "Resume", "OnButtonResume"),
                                        button("Exit", (200, -230), "Exit", "onButtonExit", color=GREY),
                                        button("Skip", (0, -80), "Skip level", "OnButtonGameOverSkip", color=GREY)])
    d["components"].append({"type": "GamePausePanel", "fields": {"btnSkip": "Dialogs/Pause/Box/Skip"}})
    return d


def dialogs():
    canvas = node("Dialogs", [{"type": "Canvas", "fields": {"sortingOrder": 20}},
                              {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 2340],
                                                                  "screenMatchMode": 0, "matchWidthOrHeight": 0.5}}], [
        dialog("Message", "", "", [button("OK", (0, -230), "OK", "OnMsgPositiveBtnClick")]),
        dialog("TimesUp", "Time's up!", "Watch an ad for 60 more seconds?",
               [button("Yes", (-200, -230), "Yes", "OnMoreTimeClickYes"),
                button("No", (200, -230), "No", "OnMoreTimeClickNo", color=GREY)]),
        dialog("Reward", "More time", "You have 60 more seconds.", [button("OK", (0, -230), "OK", "OnRewardButtonOK")]),
        dialog("GameOver", "Game over", "The time ran out.",
               [button("Retry", (-200, -230), "Retry", "onCompleteRetry"),
                button("Home", (200, -230), "Home", "onCompleteHome", color=GREY),
                button("SkipLevel", (0, -100), "Skip level", "OnButtonGameOverSkip", color=GREY)]),
        pause_dialog(),
        # after the pause menu and the game-over panel, so the skip offer shows over either
        dialog("UnlockLevel", "Skip level", "Watch an ad to skip this level?",
               [button("Yes", (-200, -230), "Watch", "OnButtonUnlockLevelYes"),
                button("No", (200, -230), "No", "OnButtonUnlockLevelNo", color=GREY)]),
        dialog("Network", "Network Error", "Please enable your network and retry!",
               [button("OK", (0, -230), "OK", "OnNetworkDialogClosed")]),
        dialog("NetworkHome", "Network Error", "Please enable your network and retry!",
               [button("OK", (0, -230), "OK", "OnNetworkDialogClosed")]),
        dialog("Loading", "Loading", "Loading the ad...", []),
        dialog("Retry", "No ad", "The ad did not load. Try again?",
               [button("Yes", (-200, -230), "Retry", "OnRetryDialogYes"),
                button("No", (200, -230), "No", "OnRetryDialogNo", color=GREY)]),
    ], active=True)
    return canvas


def hint(name, pos, words, draggable):
    return node(name, [rect(pos, (520, 200)), {"type": "Image", "fields": {"color": [0.3, 0.7, 1, 0.85],
                                                                            "raycastTarget": True}},
                       {"type": "Tutorial_Handler", "fields": {"Is_DragAble": draggable}}],
                [node("Label", [fill(), text(words, 44, WHITE)])], active=False)


def use_button(canvas):
    """The use button takes touches, and a blocker over it hides a moment after it shows."""
    use = touch_use_button(canvas)
    use["children"] = [c for c in use.get("children", []) if c["name"] != "UseBlocker"] + [
        node("UseBlocker", [fill(), {"type": "Image", "fields": {"color": [0.3, 0.3, 0.3, 0.6]}},
                            {"type": "UsableBtnBlocker"}])]


def control_pictures():
    """The control pictures, touched through one after another; the last touch starts the level."""
    pictures = [node(f"Picture_{i}", [fill(), {"type": "Image", "fields": {"color": [0.2, 0.5, 0.8, 0.9],
                                                                            "raycastTarget": True}}],
                     [node("Label", [fill(), text(words, 60, WHITE)])], active=i == 0)
                for i, words in enumerate(("Walk with the stick", "Drag to look around", "Tap Use to pick up"))]
    return node("ControlPictures", [{"type": "Canvas", "fields": {"sortingOrder": 15}},
                                    {"type": "CanvasScaler", "fields": {"uiScaleMode": 1,
                                                                        "referenceResolution": [1080, 2340],
                                                                        "screenMatchMode": 0,
                                                                        "matchWidthOrHeight": 0.5}},
                                    {"type": "ControllerTotorial", "fields": {
                                        "UIObjects": [f"ControlPictures/Picture_{i}" for i in range(3)]}}],
                pictures, active=False)


def tutorial(start):
    canvas = node("TutorialCanvas", [{"type": "Canvas", "fields": {"sortingOrder": 10}},
                                     {"type": "CanvasScaler", "fields": {"uiScaleMode": 1,
                                                                         "referenceResolution": [1080, 2340],
                                                                         "screenMatchMode": 0,
                                                                         "matchWidthOrHeight": 0.5}}], [
        # the stick must stay the panel's first child: the tutorial finds it there
        joy_panel("TutorialCanvas", False),
        look_pad(False),
        hint("JoyStickHint", (-300, -600), "Walk with the joystick", False),
        hint("MoveAroundHint", (260, -300), "Drag here to look around", True),
        hint("ActionButtonHint", (300, -560), "Tap Use on the pacifier", False),
    ])
    # The spot to walk into: just ahead of the first level's start, on the way out.
    x, y, z = start
    trigger = node("Tutorial", [{"type": "TutorialManager", "fields": {
        "Tutorial_Trigger": "Tutorial/WalkSpot", "Tutorial_JoyStick": "TutorialCanvas/JoyStickHint",
        "Tutorial_MoveAround": "TutorialCanvas/MoveAroundHint",
        "Tutorial_ActionButton": "TutorialCanvas/ActionButtonHint", "DragField": "TutorialCanvas/DragField",
        "joypanel": "TutorialCanvas/JoyPanel"}}], [
        {"name": "WalkSpot", "active": False, "position": [x, y - 1.3 + 1.0, z], "scale": [4, 2, 4], "layer": 2,
         "components": [{"type": "BoxCollider", "fields": {"isTrigger": True}}, {"type": "Tutorial_Handler"}]}])
    return [canvas, trigger]


def house_dialogs(objects):
    """The house's dialogs that move to the first level's canvas: from its own canvas, or, when
    this runs again on its own output, from the canvas they were moved to."""
    own = {d["name"] for d in dialogs()["children"]}
    for name in ("MsgCanvas", "Dialogs"):
        canvas = next((o for o in objects if o["name"] == name), None)
        if canvas:
            return [c for c in canvas.get("children", []) if c["name"] not in REPLACED and c["name"] not in own]
    return []


def repoint(value, old, new):
    """Every object path in the scene's fields that starts with `old` starts with `new` instead."""
    if isinstance(value, dict):
        for k, v in value.items():
            if isinstance(v, str) and v.startswith(old):
                value[k] = new + v[len(old):]
            else:
                repoint(v, old, new)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            if isinstance(v, str) and v.startswith(old):
                value[i] = new + v[len(old):]
            else:
                repoint(v, old, new)


def walk(o, path=""):
    p = f"{path}/{o['name']}" if path else o["name"]
    yield p, o
    for c in o.get("children", []):
        yield from walk(c, p)


def main():
    with open(HOUSE) as f:
        lines = f.read().split("\n")
    header = [line for line in lines if line.startswith("//")]
    scene = json.loads("\n".join(line for line in lines if not line.startswith("//")))
    slots = json.load(open(SLOTS))["slots"]
    carried = house_dialogs(scene["objects"])
    scene["objects"] = [o for o in scene["objects"] if o["name"] not in ADDED + ("MsgCanvas",)]
    repoint(scene["objects"], "MsgCanvas/", "Dialogs/")
    by_path = {p: o for top in scene["objects"] for p, o in walk(top)}

    def components(path):
        return by_path[path].setdefault("components", [])

    def add_component(path, type_, **fields):
        comps = [c for c in components(path) if c["type"] != type_]
        comps.append({"type": type_, "fields": fields} if fields else {"type": type_})
        by_path[path]["components"] = comps

    add_component("Environment/BabyRoom/Choosni", "ChoosniPickup")
    baby = by_path[BABY]
    baby["children"] = [c for c in baby.get("children", []) if c["name"] != "CribChoosni"] + [
        {"name": "CribChoosni", "active": False, "position": [0, 0.05, 0.35], "scale": [0.25, 0.3, 0.12],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere",
                                                            "materials": [{"color": [1.0, 0.6, 0.75]}]}}]}]
    at_mouth = {"cribChoosni": BABY + "/CribChoosni", "cribFeeder": BABY + "/CribFeeder"}
    add_component(BABY, "CribPickup", **at_mouth)
    # the baby's face and diaper volumes are the baby too
    for volume in ("Environment/BabyRoom/FaceCollider", "Environment/BabyRoom/DiapperCollider"):
        add_component(volume, "CribPickup", **at_mouth)
    for point in ("Environment/BabyRoom/Soother_Point", "Environment/BabyRoom/Cradle_Point"):
        add_component(point, "Level1Collider")

    glow = list(slots["highlightedObjects"])
    glow[1] = BABY
    start = slots["fps_start_positions"][0]
    controller = next(c for c in components(HOUSE_CONTROLLER) if c["type"] == "ReferenceManager")
    fields = controller.setdefault("fields", {})
    fields.update({
        "levelManager": slots["levelManager"], "highlightedObjects": glow,
        "fps_start_positions": slots["fps_start_positions"], "fps_start_rotations": slots["fps_start_rotations"],
        "level_1_colliders": slots["level_1_colliders"], "handToys": slots["handToys"],
        "babyToys": slots["babyToys"], "plates_for_wash": slots["plates_for_wash"],
        "plates_on_stand": slots["plates_on_stand"],
        "weaponCamera": "FPS Player/Pivot/Main Camera/HandsCamera",
        "choosniHands": "FPS Player/Pivot/Main Camera/Hands/ChoosniHand", "choosniKitchen": "Environment/BabyRoom/Choosni",
        "baby": BABY, "choosnCrib": BABY + "/CribChoosni", "currentTaskMsg": "Canvas/Instruction", "btnUse": "Canvas/UseButton",
        "MsgCanvas": "Dialogs", "mgsDialog": "Dialogs/Message", "dialogTitleTxt": "Dialogs/Message/Box/Title",
        "msgTxt": "Dialogs/Message/Box/Text", "timesUpDialog": "Dialogs/TimesUp", "rewardDialog": "Dialogs/Reward",
        "gameOverPanel": "Dialogs/GameOver", "btn_skip": "Dialogs/GameOver/Box/SkipLevel",
        "unlock_level_dialog": "Dialogs/UnlockLevel", "PauseMenu": "Dialogs/Pause",
        "networkDialog": "Dialogs/Network", "network_home_dialog": "Dialogs/NetworkHome",
        "loadingDialog": "Dialogs/Loading", "retryDialog": "Dialogs/Retry",
    })

    # The instruction reads below the task panel, which the house only shows and hides: its
    # backing stays clear so that no empty bar hangs over the view.
    play = next(o for o in scene["objects"] if o["name"] == "PlayScreen")
    task = next(c for c in play["children"] if c["name"] == "TaskContent")
    next(c for c in task["components"] if c["type"] == "Image")["fields"]["color"] = [1, 1, 1, 0]
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    canvas["children"] = [c for c in canvas.get("children", []) if c["name"] not in ("Instruction", "PauseButton")] + [
        # below the task panel, between the mini-map and the countdown, rimmed so it reads over any room
        node("Instruction", [rect((0, -390), (440, 170), anchor=(0.5, 1)), text("", 44, WHITE),
                             {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 1], "effectDistance": [3, -3]}}]),
        node("PauseButton", [rect((80, -80), (120, 120), anchor=(0, 1)),
                             {"type": "Image", "fields": {"color": GREY, "raycastTarget": True}},
                             {"type": "Button", "fields": {"onClick": [{"target": HOUSE_CONTROLLER,
                                                                         "method": "OnButtonPause"}]}}],
             [node("Label", [fill(), text("II", 48)])]),
    ]
    use_button(canvas)
    canvas = dialogs()
    canvas["children"] += carried
    scene["objects"] += [canvas, node("HouseTexts", [{"type": "MsgArray"}])] + tutorial(start) + [control_pictures()]

    with open(HOUSE, "w") as f:
        f.write("\n".join(header) + "\n")
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
