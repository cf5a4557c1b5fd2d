#!/usr/bin/env python3
"""Writes the arcade scenes: the 22 runner bonus levels "BonusLevel_1" ... "BonusLevel_22" from
one table of track layouts, the stub mini-game that carries the mini-game shell (its pause
panel, result panel and buttons) until the games themselves are built, and puts the start
popup with the mini-game HUD among the home scene's game manager screens. Adds the scenes it
writes to scenes/build.json by name.

Every track can be finished without steering (the obstacles only knock diamonds off the bar, and
the finish stands across the whole track), but each ends with a wall of obstacles whose gap
lies at one side: a runner who does not steer through it loses a diamond there."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import home_menu as HM  # noqa: E402  (the game manager's screens and the UI builders)
from home_menu import button, fill, image, rect, text  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHELL = "MGUIController"
STUB = "MiniGameStub"

# The start popup's title and text per mini-game id.
POPUP_MSGS = [
    ("Throw and Hit", "Throw at the targets before they get away!"),
    ("Cots Game", "Carry the babies to their cots, one stack at a time."),
    ("Water Slide", "Race down the slide and reach the pool first."),
    ("Diaper Race", "Collect more diapers than your opponent."),
]


def node(name, components, children=(), active=True):
    o = {"name": name, "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


OUTLINE = {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 1], "effectDistance": [2, -2]}}


def labelled(name, pos, size, words, font=48):
    return node(name, [rect(pos, size), text(words, font)])


# ---- The start popup and the HUD, on the game manager ----
POPUP = f"{HM.GM}/MiniGamePopup"
HUD = f"{HM.GM}/MiniGameHUD"


def minigame_popup():
    card = node("Card", [rect((0, 0), (900, 700)), image((0.99, 0.95, 0.9, 1), True)], [
        labelled("Title", (0, 220), (820, 120), "", 60),
        labelled("Message", (0, 20), (820, 260), ""),
        button("Ok", (0, -230), (360, 120), "OK", "OnPopupClose", target=POPUP)])
    popup = {"type": "MiniGamePopup", "fields": {
        "hud": HUD, "pauseButton": f"{HUD}/Pause", "txtTitle": f"{POPUP}/Card/Title",
        "txtMsg": f"{POPUP}/Card/Message", "btnOk": f"{POPUP}/Card/Ok",
        "msgs": [{"title": t, "description": d} for t, d in POPUP_MSGS]}}
    return node("MiniGamePopup", [fill(), image((0, 0, 0, 0.5), True), popup], [card], active=False)


def minigame_hud():
    pause = button("Pause", (-80, -140), (140, 140), "II", "", target=HUD)
    pause["components"][0] = rect((-90, -150), (140, 140), (1, 1))
    pause["components"][2]["fields"]["onClick"] = []  # the shell sets its listener
    back = button("Back", (-270, -150), (180, 140), "Back", "OnBackPressed", target=HUD, size_text=40)
    back["components"][0] = rect((-270, -150), (180, 140), (1, 1))
    return node("MiniGameHUD", [fill(), {"type": "MiniGameHUD"}], [pause, back], active=False)


def place_popup_in_home():
    home = os.path.join(ROOT, "scenes/home.json")
    with open(home) as f:
        lines = f.read().split("\n")
    header = [line for line in lines if line.startswith("//")]
    scene = json.loads("\n".join(line for line in lines if not line.startswith("//")))
    HM.place_under_alert(scene, minigame_hud())
    HM.place_under_alert(scene, minigame_popup(), "miniGameStartMsgPopup", POPUP)
    with open(home, "w") as f:
        f.write("\n".join(header) + "\n" + json.dumps(scene, indent=1) + "\n")


# ---- The stub mini-game ----
def shell_button(name, pos, words, method, target):
    return button(name, pos, (420, 130), words, method, target=f"Canvas/{target}")


def pause_panel():
    panel = "MiniGame/PausePanel"
    return node("PausePanel", [fill(), image((0, 0, 0, 0.6), True), {"type": "MGPause"}], [
        labelled("Title", (0, 300), (800, 120), "Paused", 70),
        button("Resume", (0, 60), (420, 130), "Resume", "OnResume", target=f"Canvas/{panel}"),
        button("MainMenu", (0, -120), (420, 130), "Main Menu", "OnMainMenuClick", target=f"Canvas/{panel}")],
        active=False)


def result_panel():
    """The older stand-alone result panel: no path of the shell shows it."""
    path = "Canvas/ResultPanel"
    texts = {"type": "MGLevelComplete", "fields": {
        "txtTitle": f"{path}/Title", "txtDescription": f"{path}/Description",
        "txtDescriptionOpponent": f"{path}/Opponent"}}
    home = button("Home", (0, -300), (420, 130), "Home", "Home", target=path)
    home["components"][2]["type"] = "MyButton"
    return node("ResultPanel", [fill(), image((0.2, 0.3, 0.5, 0.9), True), texts], [
        labelled("Title", (0, 300), (800, 120), "", 70), labelled("Description", (0, 120), (900, 100), ""),
        labelled("Opponent", (0, 0), (900, 100), ""), home], active=False)


def stub_scene():
    shell = {"type": SHELL, "fields": {
        "completePanel": "Canvas/ResultPanel", "pausePanel": "Canvas/MiniGame/PausePanel",
        "minigameCamera": "Main Camera", "minigameCanvas": "Canvas/MiniGame", "onMiniGamePopup": []}}
    game = node("MiniGame", [fill()], [
        labelled("Title", (0, 500), (900, 140), "Mini-game", 72),
        button("Finish", (0, 0), (420, 130), "Finish", "ShowCompletePanel", target=SHELL),
        button("Back", (-400, 1000), (220, 110), "Back", "OnBackPressed", target=SHELL),
        pause_panel()])
    game["children"][2]["components"][0] = rect((140, -120), (220, 110), (0, 1))  # the top left at any shape
    return [
        node("Main Camera", [{"type": "Camera", "fields": {"backgroundColor": [0.5, 0.8, 0.7, 1]}},
                             {"type": "AudioListener"}]),
        node("Canvas", [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {
            "uiScaleMode": 1, "referenceResolution": [1080, 2340], "screenMatchMode": 0,
            "matchWidthOrHeight": 0.5}}], [game, result_panel()]),
        node(SHELL, [shell]),
    ]


# ---- The runner bonus levels ----
# One row per level: length, coins, keys, diamonds, obstacles (standing, moving, flying), jump pads.
TRACKS = [
    (60, 12, 5, 8, 1, 0, 0, 0), (64, 14, 5, 10, 2, 1, 0, 0), (68, 14, 6, 10, 3, 1, 0, 1),
    (70, 16, 5, 12, 3, 1, 1, 1), (72, 16, 6, 12, 3, 2, 1, 1), (74, 18, 5, 14, 4, 2, 1, 1),
    (76, 18, 6, 14, 4, 2, 1, 2), (78, 20, 5, 16, 4, 2, 2, 2), (80, 20, 6, 16, 5, 2, 2, 2),
    (82, 22, 5, 18, 5, 3, 2, 2), (84, 22, 6, 18, 5, 3, 2, 2), (86, 24, 5, 20, 6, 3, 2, 2),
    (88, 24, 6, 20, 6, 3, 3, 2), (90, 26, 5, 22, 6, 3, 3, 3), (92, 26, 6, 22, 7, 4, 3, 3),
    (94, 28, 5, 24, 7, 4, 3, 3), (96, 28, 6, 24, 7, 4, 3, 3), (98, 30, 5, 26, 8, 4, 4, 3),
    (100, 30, 6, 26, 8, 4, 4, 3), (102, 32, 5, 28, 8, 5, 4, 3), (104, 32, 6, 28, 9, 5, 4, 4),
    (106, 34, 7, 30, 9, 5, 4, 4),
]
LANES = (-2.0, 0.0, 2.0)
TRACK_START = 8.0  # the first pickup stands this far ahead of the runner
WALL_CELLS = (-3.0, -1.5, 0.0, 1.5, 3.0)  # the closing wall's obstacles; one side's is left out
BOB = {"type": "RunnerGame.CollectibleMovement", "fields": {"repeatable": True}}  # the pickups float
RUNNER = "Runner"
HUD_ROOT = "RunnerCanvas"
BOX = f"{HUD_ROOT}/FinishPanel/MysteryBox"
COLOURS = {"coin": [0.98, 0.8, 0.2], "key": [0.95, 0.6, 0.15], "diamond": [0.35, 0.8, 0.98],
           "obstacle": [0.85, 0.2, 0.2], "jump": [0.3, 0.85, 0.35]}
CLIPS = ["pickup", "coin", "fanfare", "click", "pop", "pop", "level_complete"]


def thing(name, pos, size, colour, components, children=(), active=True, trigger=True):
    o = node(name, [{"type": "MeshRenderer", "fields": {"materials": [{"color": colour}]}},
                    {"type": "BoxCollider", "fields": {"isTrigger": trigger}}] + list(components), children, active)
    o["position"] = [round(x, 3) for x in pos]
    o["scale"] = list(size)
    return o


def spaced(count, length, offset):
    """`count` z positions spread between the start and the finish, shifted by `offset`."""
    span = length - TRACK_START - 6
    return [TRACK_START + offset + span * (i + 0.5) / max(count, 1) for i in range(count)]


def track(k):
    length, coins, keys, diamonds, standing, moving, flying, jumps = TRACKS[k]
    # the road carries the runner, who falls back onto it after a jump
    objects = [thing("Road", (0, -0.05, length / 2), (8, 0.1, length + 20), [0.35, 0.35, 0.4], [], trigger=False)]
    for i, z in enumerate(spaced(coins, length, 0.0)):
        objects.append(thing(f"Coin{i}", (LANES[i % 3], 0.8, z), (0.5, 0.5, 0.12), COLOURS["coin"],
                             [{"type": "RunnerGame.CoinController"}, BOB]))
    for i, z in enumerate(spaced(keys, length, 1.0)):
        objects.append(thing(f"Key{i}", (0.0, 0.8, z), (0.3, 0.6, 0.12), COLOURS["key"],
                             [{"type": "RunnerGame.KeyController"}, BOB]))
    for i, z in enumerate(spaced(diamonds, length, 2.0)):
        objects.append(thing(f"Diamond{i}", (LANES[(i + 1) % 3], 0.8, z), (0.4, 0.4, 0.4), COLOURS["diamond"],
                             [{"type": "RunnerGame.DiamondController"}, BOB]))
    obstacles = standing + moving + flying
    for i, z in enumerate(spaced(obstacles, length, 3.0)):
        kind = "standing" if i < standing else ("moving" if i < standing + moving else "flying")
        x = LANES[i % 3] if kind == "standing" else (2.5 if i % 2 else -2.5)
        y = 0.6 if kind != "flying" else 2.2  # a flying one passes over the runner's head
        fields = {"turningSpeed": 90, "isMovingRight": i % 2 == 0, "repeatable": True, "isFlying": kind == "flying"}
        comps = [{"type": "RunnerGame.ObstacleController"}]
        if kind != "standing":
            comps.append({"type": "RunnerGame.ObstacleMovement", "fields": fields})
        objects.append(thing(f"Obstacle{i}", (x, y, z), (1.2, 1.2, 0.4), COLOURS["obstacle"], comps))
    for i, z in enumerate(spaced(jumps, length, 4.5)):
        objects.append(thing(f"JumpPad{i}", (0.0 if i % 2 == 0 else 2.0, 0.05, z), (1.4, 0.1, 1.4), COLOURS["jump"],
                             [{"type": "RunnerGame.JumpButtonController"}]))
    gap = WALL_CELLS[-1] if k % 2 == 0 else WALL_CELLS[0]
    for i, x in enumerate(c for c in WALL_CELLS if c != gap):
        objects.append(thing(f"Wall{i}", (x, 0.6, length - 3), (1.2, 1.2, 0.4), COLOURS["obstacle"],
                             [{"type": "RunnerGame.ObstacleController"}]))
    line = thing("FinishLine", (0, 1, length), (10, 2, 0.3), [1, 1, 1], [{"type": "RunnerGame.FinishTriggerController"}])
    line["components"] = line["components"][1:]  # a trigger across the track, drawn by its posts
    finish = node("Finish", [{"type": "RunnerGame.FinishScoreController"}], [
        thing("PostLeft", (-4.5, 1.5, length + 4), (0.3, 3, 0.3), [0.9, 0.9, 0.9], [], trigger=False),
        thing("PostRight", (4.5, 1.5, length + 4), (0.3, 3, 0.3), [0.9, 0.9, 0.9], [], trigger=False),
        node("Point1", []), node("Point2", [])])
    finish["children"][2]["position"] = [0, 0, length + 4]
    finish["children"][3]["position"] = [0, 0, length + 5]
    return objects + [line, finish]


def runner_body():
    bar = f"{RUNNER}/FillBar"
    fill_bar = node("FillBar", [rect((0, 0), (1, 0.15)), {"type": "RunnerGame.MainPlayerFillBarControl", "fields": {
        "diamondImagePos": f"{bar}/DiamondIcon", "diamondImage": f"{bar}/DiamondIcon/FlyingDiamond",
        "mask": f"{bar}/Fill", "wholeFillBar": bar}}], [
        node("Fill", [rect((0, 0), (1, 0.15)), {"type": "Image", "fields": {
            "color": [0.35, 0.8, 0.98, 1], "type": 3, "fillMethod": 0, "fillAmount": 0}}]),
        node("DiamondIcon", [rect((-0.6, 0), (0.2, 0.2)), image((0.35, 0.8, 0.98, 1))], [
            node("FlyingDiamond", [rect((0, 0), (0.15, 0.15)), image((0.35, 0.8, 0.98, 1))], active=False)])])
    fill_bar["position"] = [0, 3.2, 0]
    model = node("Model", [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [{"color": [0.9, 0.55, 0.6]}]}}])
    model["position"] = [0, 0.9, 0]
    # Her origin is at her feet; gravity keeps her on the road and the jump pads throw her up.
    body = node(RUNNER, [
        {"type": "Rigidbody", "fields": {"constraints": 112}},
        {"type": "CapsuleCollider", "fields": {"center": [0, 0.9, 0], "radius": 0.4, "height": 1.8}},
        {"type": "DragTranslate", "fields": {"multiplier": 6, "minX": -3.5, "maxX": 3.5}},
        {"type": "RunnerGame.MainPlayer", "fields": {"bloodParticle": f"{RUNNER}/Blood", "winParticle": f"{RUNNER}/Win"}},
        {"type": "RunnerGame.MovementController", "fields": {"moveSpeed": 9, "jumpforce": 300}},
        {"type": "RunnerGame.MainPlayerAnimationController"},
        {"type": "RunnerGame.StackController"},
        {"type": "RunnerGame.CollectiblesCatcher"}], [
        model, fill_bar,
        node("Blood", [{"type": "MeshRenderer", "fields": {"materials": [{"color": [0.8, 0.1, 0.1]}]}}], active=False),
        node("Win", [{"type": "MeshRenderer", "fields": {"materials": [{"color": [1, 0.9, 0.3]}]}}], active=False)])
    return body


def hud_button(name, pos, size, words, method, target, active=True):
    return button(name, pos, size, words, method, target=target, active=active)


# The box shakes open in a second; the clip's end event tells the box controller.
BOX_ANIMATION = {"type": "Animator", "fields": {"controller": {
    "name": "BoxOpen", "parameters": [],
    "clips": [{"name": "Open", "length": 1, "loop": False,
               "events": [{"time": 1, "function": "OnEnimationEventDone", "int": 0}]}],
    "layers": [{"name": "Base", "states": [{"name": "Open", "clip": "Open"}]}]}}}


def mystery_box():
    keys = node("Keys", [rect((0, 120), (800, 140))], [
        node(f"Slot{i}", [rect((-320 + 160 * i, 0), (120, 120)), image((0.5, 0.5, 0.5, 1))], [
            node("Filled", [fill(), image((0.95, 0.6, 0.15, 1))], active=False)]) for i in range(5)])
    progress = node("Progress", [fill()], [keys, node("Cover", [rect((0, 420), (420, 420)), {
        "type": "Image", "fields": {"color": [0.1, 0.1, 0.1, 0.7], "type": 3, "fillMethod": 1, "fillAmount": 1}}])])
    items = [node(f"Item{i}", [rect((-300 + 300 * (i - 1), 500), (120, 120))], [
        node("Picture", [fill(), image((1, 1, 1, 1))])]) for i in (1, 2, 3)]
    ad_group = node("AdGroup", [rect((0, -200), (600, 140))], [
        hud_button("GetKeys", (0, 0), (560, 130), "Watch an ad for keys", "WatchAdToGetKeys", BOX)], active=False)
    fields = {"box": f"{BOX}/Box", "boxAnimated": f"{BOX}/BoxAnimated", "item1": f"{BOX}/Holder/Item1",
              "item2": f"{BOX}/Holder/Item2", "item3": f"{BOX}/Holder/Item3", "boxPanelHolder": f"{BOX}/Holder",
              "keysParent": f"{BOX}/Progress/Keys", "boxProgressOverlayDummy": f"{BOX}/Progress/Cover",
              "boxProgressPanel": f"{BOX}/Progress", "btnClaim": f"{BOX}/Claim", "btnOpen": f"{BOX}/Open",
              "btnGetKeyReward": f"{BOX}/AdGroup/GetKeys", "coinsUI": f"{HUD_ROOT}/Currency/Coins",
              "keysUI": f"{HUD_ROOT}/Currency/Keys", "clips": ["pop", "fanfare"]}
    return node("MysteryBox", [fill(), {"type": "AudioSource"}, {"type": "RunnerGame.BoxOpenController", "fields": fields}], [
        node("Box", [rect((0, 420), (400, 400)), image((0.75, 0.45, 0.2, 1))], active=False),
        node("BoxAnimated", [rect((0, 420), (400, 400)), image((0.9, 0.6, 0.25, 1)), BOX_ANIMATION, {
            "type": "RunnerGame.AnimationEventListener", "fields": {"animEventDone": [
                {"target": BOX, "method": "BoxAnimEndEvent"}]}}], active=False),
        node("Holder", [fill()], [node("Glow", [rect((0, 500), (900, 200)), image((1, 1, 0.7, 0.3))])] + items),
        progress, ad_group,
        hud_button("Open", (0, -200), (420, 130), "Open", "OnBtnOpenBox", BOX, active=False),
        hud_button("Claim", (0, -200), (420, 130), "Claim", "OnButtonClaim", BOX, active=False)])


def runner_hud(k):
    root = HUD_ROOT
    currency = node("Currency", [fill(), {"type": "RunnerGame.CurrencyUI", "fields": {
        "currencyText": f"{root}/Currency/Coins/Count", "goldImage": f"{root}/Currency/Coins/Icon",
        "goldPrefab": "CoinIcons/CoinIcon", "bonusLevelText": f"{root}/Currency/BonusLabel",
        "bonusTargetPoint": f"{root}/Currency/LabelTarget", "bonusTargetPoint2": f"{root}/Currency/LabelCorner",
        "bonusStartPoint": f"{root}/Currency/LabelStart", "keyText": f"{root}/Currency/Keys/Count",
        "keyImage": f"{root}/Currency/Keys/Icon", "keyPrefab": f"{root}/Currency/KeyIcon"}}], [
        node("Coins", [rect((-300, -140), (300, 110), (0.5, 1))], [
            node("Icon", [rect((-100, 0), (90, 90)), image((0.98, 0.8, 0.2, 1))]),
            node("Count", [rect((50, 0), (180, 100)), text("0", 60, (1, 1, 1, 1)), OUTLINE])]),
        node("Keys", [rect((50, -140), (300, 110), (0.5, 1))], [
            node("Icon", [rect((-100, 0), (90, 90)), image((0.95, 0.6, 0.15, 1))]),
            node("Count", [rect((50, 0), (180, 100)), text("0", 60, (1, 1, 1, 1)), OUTLINE])]),
        node("BonusLabel", [rect((0, 400), (700, 160)), text(f"Bonus Level {k + 1}", 80, (1, 1, 1, 1)), OUTLINE], active=False),
        node("LabelTarget", [rect((0, 1200), (10, 10))]), node("LabelStart", [rect((0, 400), (10, 10))]),
        node("LabelCorner", [rect((0, 900), (10, 10))]),
        node("KeyIcon", [rect((0, 0), (70, 70)), image((0.95, 0.6, 0.15, 1)), {"type": "RunnerGame.MoveToKeyUI"}],
             active=False)])
    tap = node("TapToPlay", [fill(), image((0, 0, 0, 0.2), True), {"type": "Button", "fields": {"onClick": [
        {"target": f"{root}/TapToPlay", "method": "GameStart"}]}}, {"type": "RunnerGame.StartButton"},
        {"type": "RunnerGame.TapToPlayPanel", "fields": {"tapToPlayerObject": f"{root}/TapToPlay/Words"}}], [
        node("Words", [rect((0, -500), (800, 140)), text("Tap to play", 72, (1, 1, 1, 1)), OUTLINE])], active=False)
    pause = node("PausePanel", [fill(), image((0, 0, 0, 0.6), True)], [
        labelled("Title", (0, 300), (800, 120), "Paused", 70),
        hud_button("Resume", (0, 60), (420, 130), "Resume", "OnResumePressed", root),
        hud_button("Home", (0, -120), (420, 130), "Home", "OnHomePressed", root)], active=False)
    skip = node("SkipPanel", [fill(), image((0, 0, 0, 0.6), True)], [
        labelled("Title", (0, 300), (900, 200), "Skip this bonus level\nby watching an ad?", 56),
        hud_button("Yes", (-220, 0), (360, 130), "Yes", "onSkipYes", root),
        hud_button("No", (220, 0), (360, 130), "No", "OnSkipNo", root)], active=False)
    finish = node("FinishPanel", [fill(), image((0.1, 0.1, 0.2, 0.75), True), {"type": "RunnerGame.FinishPanel"}], [
        mystery_box(),
        hud_button("ClaimAndContinue", (0, -600), (560, 130), "Claim and continue", "NextLevel", f"{root}/Level")],
        active=False)
    level = node("Level", [rect((0, -400), (400, 80), (0.5, 1)), text("Level 1", 44, (1, 1, 1, 1)), OUTLINE,
                           {"type": "RunnerGame.LevelManager", "fields": {"levelText": f"{root}/Level"}}])
    pause_button = hud_button("Pause", (-90, -150), (140, 140), "II", "ShowPausePanel", root)
    pause_button["components"][0] = rect((-90, -150), (140, 140), (1, 1))
    skip_button = hud_button("Skip", (90, -150), (180, 120), "Skip", "OnSkipPressed", root)
    skip_button["components"][0] = rect((110, -150), (180, 120), (0, 1))
    upgrade = hud_button("Upgrade", (0, 0), (300, 120), "+1 slot", "IncreaseMaxStackAmount", f"{root}/Upgrade")
    upgrade["components"][0] = rect((0, 200), (300, 120), (0.5, 0))
    upgrade["components"].append({"type": "RunnerGame.UpgradeButton"})
    ui = {"type": "RunnerGame.UIManager", "fields": {
        "tapToPlayPanel": f"{root}/TapToPlay", "finishPanel": f"{root}/FinishPanel", "audioSource": root,
        "clips": CLIPS, "pausePanel": f"{root}/PausePanel", "skipLevelPanel": f"{root}/SkipPanel",
        "bgSound": "Music", "btnPause": f"{root}/Pause"}}
    return node(root, [{"type": "Canvas", "fields": {"sortingOrder": 5}}, {"type": "CanvasScaler", "fields": {
        "uiScaleMode": 1, "referenceResolution": [1080, 2340], "screenMatchMode": 0, "matchWidthOrHeight": 0.5}},
        {"type": "AudioSource"}, ui], [currency, level, pause_button, skip_button, upgrade, tap, pause, skip, finish])


def runner_scene(k):
    length = TRACKS[k][0]
    follow = node("FollowCam", [{"type": "VirtualCamera", "fields": {"priority": 10, "follow": RUNNER}}])
    follow["position"], follow["rotation"] = [0, 3.6, -6.5], [20, 0, 0]
    end = node("LevelEndCam", [{"type": "VirtualCamera", "fields": {"priority": 9}}])
    end["position"], end["rotation"] = [0, 3, length + 10], [12, 180, 0]
    camera = node("Main Camera", [{"type": "Camera", "fields": {"backgroundColor": [0.55, 0.75, 0.95, 1]}},
                                  {"type": "AudioListener"}, {"type": "CameraBrain"}])
    camera["tag"], camera["position"] = "MainCamera", [0, 3.6, -6.5]
    sun = node("Sun", [{"type": "Light", "fields": {"type": 1, "intensity": 1.0}}])
    sun["rotation"] = [50, -30, 0]
    icons = node("CoinIcons", [{"type": "RunnerGame.PoolManager", "fields": {
        "_amountToPool": 15, "_objectToPool": "CoinIcons/CoinIcon", "_ObjectContainer": "CoinIcons"}}], [
        node("CoinIcon", [rect((0, 0), (70, 70)), image((0.98, 0.8, 0.2, 1)), {"type": "RunnerGame.MoveToCurrencyUI"}],
             active=False)])
    music = node("Music", [{"type": "AudioSource", "fields": {"clip": "music", "loop": True, "playOnAwake": True,
                                                              "volume": 0.22}}])
    return [camera, sun, follow, end,
            node("CameraController", [{"type": "RunnerGame.CameraController", "fields": {
                "playerFollowCam": "FollowCam", "levelEndCam": "LevelEndCam"}}]),
            runner_body(), node("Track", [], track(k)), runner_hud(k), icons, music,
            node("AdManager", [{"type": "Ad_Manager", "fields": {"reward_type": 0}}])]


def write_scene(file, comment, objects):
    with open(os.path.join(ROOT, "scenes", file), "w") as f:
        f.write(f"// {comment}\n// Written by scenes/gen/runner.py; edit the generator, not this file.\n")
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


def add_to_build_list(entries):
    path = os.path.join(ROOT, "scenes/build.json")
    with open(path) as f:
        lines = f.read().split("\n")
    header = [line for line in lines if line.startswith("//")]
    build = json.loads("\n".join(line for line in lines if not line.startswith("//")))
    # An entry already listed keeps its place, so the generators may run in any order.
    listed = {s["name"]: i for i, s in enumerate(build["scenes"])}
    for e in entries:
        if e["name"] in listed:
            build["scenes"][listed[e["name"]]] = e
        else:
            build["scenes"].append(e)
    with open(path, "w") as f:
        f.write("\n".join(header) + "\n" + json.dumps(build, indent=1) + "\n")


def main():
    write_scene("minigame_stub.json", "A stand-in mini-game: the shell with its pause and result panels.",
                stub_scene())
    os.makedirs(os.path.join(ROOT, "scenes/bonus"), exist_ok=True)
    entries = [{"name": STUB, "file": "minigame_stub.json"}]
    for k in range(len(TRACKS)):
        name = f"BonusLevel_{k + 1}"
        write_scene(f"bonus/{name}.json", f"The runner bonus level {k + 1}: its track, the runner, the HUD and the box.",
                    runner_scene(k))
        entries.append({"name": name, "file": f"bonus/{name}.json"})
    place_popup_in_home()
    add_to_build_list(entries)


if __name__ == "__main__":
    main()
