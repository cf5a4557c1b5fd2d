#!/usr/bin/env python3
"""Writes the two scenes of devices with little memory: build scene 9 (scenes/home_lite.json), the
menu ("MenuLED": Play, rate, more games, sound and privacy, the offline dialog) with the game
manager that stays on through the loads ("GameManagerLED": the loading canvas and its bar, the
screen fades, the second loading panel and the alert), the ad layer and the services the home scene
places too (assets/resources/AdManager.prefab, Services.prefab), and build scene 10
(scenes/house_lite.json), the reduced house: its controller with the level cycle and the level
records, the HUD (instruction and level clock), the "Level Completed" dialog, its sounds and
its texts.

Both are laid out for a 1080 x 2340 portrait screen.
Run it from the project root: python3 scenes/gen/lowmem.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from home_menu import fill, image, label, rect, text  # noqa: E402
import house as H  # noqa: E402
from hospital import untag  # noqa: E402

SCENES = pathlib.Path(__file__).resolve().parent.parent
M = "MenuLED"
GM = "GameManagerLED"
HUD = "HUD"
SOUND_ON, SOUND_OFF = "ui/sound_on", "ui/sound_off"


def scaler(order):
    return [{"type": "Canvas", "fields": {"sortingOrder": order}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 2340],
                                                 "screenMatchMode": 0, "matchWidthOrHeight": 1}}]


def camera(color):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, -6],
            "components": [{"type": "Camera", "fields": {"backgroundColor": list(color)}}]}


def button(name, pos, size, words, method, target, sprite=None, size_text=44):
    return {"name": name, "components": [rect(pos, size), image((0.98, 0.78, 0.35, 1), True, sprite),
                                         {"type": "Button", "fields": {"onClick": [
                                             {"target": target, "method": method}]}}],
            "children": [label(words, size_text)]}


def menu():
    row = [("Rate", "Rate", "OnButtonHomeLike"), ("MoreGames", "More games", "OnButtonHomeMoreGames"),
           ("Privacy", "Privacy", "PrivacyClick")]
    buttons = [button("Play", (0, -150), (560, 200), "Play", "OnButtonHomePlay", M, size_text=80)]
    buttons += [button(name, (-340 + 340 * i, -500), (300, 130), words, method, M)
                for i, (name, words, method) in enumerate(row)]
    buttons.append(button("Sound", (0, -700), (160, 160), "Sound", "OnButtonHomeSound", M, SOUND_ON, 36))
    offline = {"name": "OfflineDialog", "active": False, "components": [fill(), image((0, 0, 0, 0.7), True)],
               "children": [{"name": "Message", "components": [rect((0, 150), (900, 300)), text(
                   "No internet connection. Connect and try again.", 56, (1, 1, 1, 1))]},
                   button("OK", (0, -150), (360, 150), "OK", "OnNetworkDialogClosed", M)]}
    fields = {
        "bg": f"{M}/Background", "bg_mom": f"{M}/Background/Mom",
        "mom_bg_scales": [[1, 1, 1], [1.1, 1.1, 1], [0.9, 0.9, 1]],
        "mom_positions": [[0, 520], [0, 600], [0, 480]],
        "btns_view_android": f"{M}/Buttons", "btnSound": f"{M}/Buttons/Sound",
        "soundEnabledImage": SOUND_ON, "soundDisabledImage": SOUND_OFF,
        "aSource": M, "clikSound": "click", "network_home_dialog": f"{M}/OfflineDialog"}
    return {"name": M, "components": scaler(0) + [
        {"type": "AudioSource", "fields": {"playOnAwake": False}},
        {"type": "HomePanelLED", "fields": fields}],
        "children": [
            {"name": "Background", "components": [fill(), image((0.98, 0.85, 0.88, 1))], "children": [
                {"name": "Mom", "components": [rect((0, 480), (640, 640)), image((0.95, 0.6, 0.7, 1))]},
                {"name": "Title", "components": [rect((0, 1000), (1000, 200)),
                                                 text("Wendmoor", 110, (0.25, 0.05, 0.18, 1))]}]},
            {"name": "Buttons", "components": [fill()], "children": buttons},
            offline]}


def game_manager():
    bar = {"name": "Bar", "active": False, "components": [rect((0, -200), (800, 60)), image((0.3, 0.3, 0.3, 1))],
           "children": [{"name": "Fill", "components": [fill(), {"type": "Image", "fields": {
               "color": [0.95, 0.45, 0.6, 1], "raycastTarget": False, "type": 3, "fillMethod": 0,
               "fillAmount": 0}}]}]}
    # the loading screen's picture follows the screen class once it first shows
    loading = {"name": "LoadingCanvas", "active": False,
               "components": [fill(), image((1, 1, 1, 1), True), {"type": "LoadingScreenManagerLED"}],
               "children": [{"name": "Title", "components": [rect((0, 300), (900, 200)),
                                                              text("Loading", 90, (0.25, 0.05, 0.18, 1))]}, bar]}
    panel2 = {"name": "LoadingPanel2", "active": False, "components": [fill(), image((0, 0, 0, 0.6), True)],
              "children": [label("Loading", 64)]}
    alert = {"name": "AlertDialog", "active": False, "components": [fill(), image((0, 0, 0, 0.7), True)],
             "children": [{"name": "Title", "components": [rect((0, 300), (900, 150)), text("", 72, (1, 1, 1, 1))]},
                          {"name": "Message", "components": [rect((0, 100), (900, 250)),
                                                             text("", 52, (1, 1, 1, 1))]},
                          button("OK", (0, -150), (360, 150), "OK", "OnErrorAlertOK", GM)]}
    fade = {"name": "ScreenFade", "active": False, "components": [fill(), image((0, 0, 0, 0))]}
    fade2 = {"name": "ScreenFade2", "active": False, "components": [fill(), image((0, 0, 0, 0))]}
    fields = {"canvas_loading": f"{GM}/LoadingCanvas", "bar": f"{GM}/LoadingCanvas/Bar/Fill",
              "barMain": f"{GM}/LoadingCanvas/Bar", "loadingPanel2": f"{GM}/LoadingPanel2",
              "screan_fade": f"{GM}/ScreenFade", "screan_fade2": f"{GM}/ScreenFade2",
              "alert_dialog": f"{GM}/AlertDialog", "alert_title": f"{GM}/AlertDialog/Title",
              "alert_msg": f"{GM}/AlertDialog/Message"}
    return {"name": GM, "components": [{"type": "StoreManagerLED", "fields": fields}] + scaler(10),
            "children": [loading, panel2, alert, fade, fade2]}


def source(name, clip=None, loop=False):
    fields = {"playOnAwake": False, "loop": loop}
    if clip:
        fields["clip"] = clip
    return {"name": name, "components": [{"type": "AudioSource", "fields": fields}]}


def sounds():
    names = {"levelCompleteSound": "level_complete", "babyHappySound": "happy", "babyMilkingSound": "eating",
             "babyCrySound": "cry", "toiletFlushSound": "splash", "poopSound": "pop", "fartSound": "error2",
             "waterWashSound1": "water", "waterWashSound2": "water", "waterWashSound3": "water",
             "bgSound": "music", "gameOver": None}
    fields = {key: f"SoundsLED/{key}" for key in names}
    fields.update({f"fire_sound_{i + 1}": f"{PICKUPS}/Fire{i}" for i in range(FIRES)})
    fields.update({"clockTickSound": "tick_tock", "gameCompleteSound": "level_complete", "crySound": "cry",
                   "errorSound": "error", "pickup_clip": "pickup", "click_sound_1": "click"})
    children = [source(key, clip, key == "bgSound") for key, clip in names.items()]
    return {"name": "SoundsLED", "components": [{"type": "SoundsManagerLED", "fields": fields}],
            "children": children}


def hud():
    timer = {"name": "Timer", "components": [rect((0, 1050), (360, 140), (0.5, 0.5)),
                                              image((0, 0, 0, 0.45))],
             "children": [{"name": "Number", "components": [rect((-50, 0), (200, 130)),
                                                             text("00:00", 72, (1, 1, 1, 1))]},
                          {"name": "Unit", "components": [rect((110, 0), (120, 130)), text("", 44, (1, 1, 1, 1))]}]}
    return {"name": HUD, "components": scaler(0) + [
        {"type": "CountDownTimerLED", "fields": {"uiText": f"{HUD}/Timer/Number",
                                                 "timerMinSecText": f"{HUD}/Timer/Unit"}}],
        "children": [timer, button("Pause", (-420, 1050), (180, 120), "Pause", "OnButtonPause", CONTROLLER),
                     button("Hint", (-420, 720), (180, 120), "Hint", "OnHintClick", CONTROLLER),
                     *tutorial_hints(), wash_bar(),
                     {"name": "Task", "components": [rect((0, 880), (1000, 160)), image((1, 1, 1, 0.8))],
                             "children": [{"name": "Text", "components": [fill(), text("", 44)]}]}]}


def wash_bar():
    """The bar the tap's and the sinks' washes fill, with its percentage."""
    bar = f"{HUD}/ProgressPanel"
    return {"name": "ProgressPanel", "active": False,
            "components": [rect((9, 57), (700, 80)), image((0.2, 0.2, 0.2, 0.8)),
                           {"type": "Slider", "fields": {"fillRect": f"{bar}/Fill", "minValue": 0, "maxValue": 1}}],
            "children": [{"name": "Fill", "components": [fill(), image((1, 0.6, 0.2, 1))]},
                         {"name": "Label", "components": [fill(), text("0%", 40, (1, 1, 1, 1))]}]}


# The use button's pictures by index, as the use-ray's hit picks them (written by
# assets/resources/use_icons.py); the indices no use picks show the plain use.
USE_ICONS = 11
USE_ICON_KINDS = {4: "wash_item", 5: "bin", 9: "toilet", 10: "wash_hands"}


def use_icons():
    return [f"use_icons/{USE_ICON_KINDS.get(i, 'use')}" for i in range(USE_ICONS)]


# The control tutorial's hints, in the order its steps show them: name -> words, where, and
# what completes it: a drag on it, or (None) the player's own walk, look and use, which the
# hint only points at and lets through.
HINTS = {"Tutorial_JoyStick": ("Drag here to walk", (0, -700), True),
         "Tutorial_MoveAround": ("Look around for the pacifier", (0, -300), None),
         "Tutorial_ActionButton": ("Tap Use to take what you look at", (0, -700), None)}


def tutorial_hints():
    def handler(drag):
        return [] if drag is None else [{"type": "Tutorial_Handler", "fields": {"Is_DragAble": drag}}]
    return [{"name": name, "active": False,
             "components": [rect(pos, (620, 200)), image((0.85, 0.93, 1, 0.95), drag is not None)] + handler(drag),
             "children": [label(words, 44)]} for name, (words, pos, drag) in HINTS.items()]


def tutorial():
    return {"name": "TutorialManagerLED", "components": [
        {"type": "TutorialManagerLED", "fields": {name: f"{HUD}/{name}" for name in HINTS}}]}


# The level cycle's selectable levels: entry -> level type (entry 10 plays the music); the
# records by level type, with their times in seconds.
SELECTABLE = {10: 8}
TIMES = {0: 120, 1: 150, 2: 120, 8: 120, 9: 150, 17: 150}
LEVEL_TYPES = 18
CONTROLLER = "ReferenceManagerLED"
LEVEL_START = 1  # the house's start point in the living room, by the kids' room door
DIALOGS = "DialogsLED"


def level_manager(places):
    records = [{"_id": t, "_name": f"Level {t}", "_level_time": TIMES.get(t, 120)} for t in range(LEVEL_TYPES)]
    selectable = [{"id": SELECTABLE.get(i, i), "name": f"Level {SELECTABLE.get(i, i)}"} for i in range(LEVEL_TYPES)]
    return {"name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
        "levels_data": records, "levelSelectiveIds": selectable, "mapPositions": map_positions(places)}}]}


def dialogs():
    done = {"name": "MsgCompleteDialog", "active": False, "components": [fill(), image((0, 0, 0, 0.7), True)],
            "children": [
                {"name": "Title", "components": [rect((0, 400), (900, 150)), text("Level Completed", 80, (1, 1, 1, 1))]},
                {"name": "Message", "components": [rect((0, 150), (900, 300)), text("", 52, (1, 1, 1, 1))]},
                button("Next", (0, -150), (420, 160), "Next", "onCompleteNext", CONTROLLER, size_text=64),
                button("Retry", (-250, -400), (360, 140), "Retry", "onCompleteRetry", CONTROLLER),
                button("Home", (250, -400), (360, 140), "Home", "onCompleteHome", CONTROLLER)]}
    return {"name": DIALOGS, "components": scaler(5), "children": [done, message_canvas()]}


MSG = "MsgCanvas"
# The dialogs over a failed or paused level: name -> title, message, buttons (label, handler).
SIDE_DIALOGS = {
    "TimesUpDialog": ("Time's up!", "Watch an ad for 60 more seconds?",
                      [("Yes", "OnMoreTimeClickYes"), ("No", "OnMoreTimeClickNo")]),
    "RewardDialog": ("More time", "You have 60 more seconds.", [("OK", "OnRewardButtonOK")]),
    "RetryDialog": ("No ad", "No ad is ready yet. Try again?",
                    [("Yes", "OnRetryDialogYes"), ("No", "OnRetryDialogNo")]),
    "LoadingDialog": ("Loading", "", []),
    "NetworkDialog": ("No internet", "Connect to the internet and try again.", [("OK", "OnNetworkDialogClosed")]),
    "GameOverPanel": ("Level Failed", "", [("Retry", "onCompleteRetry"), ("Home", "onCompleteHome"),
                                           ("Skip", "OnButtonGameOverSkip")]),
    "UnlockLevelDialog": ("Skip level", "Watch an ad to skip this level?",
                          [("Yes", "OnButtonUnlockLevelYes"), ("No", "OnButtonUnlockLevelNo")]),
    "RateDialog": ("Hint", "Watch an ad to see the way?", [("Yes", "OpenApp"), ("Close", "OnCloseRateDialog")]),
    "PauseMenu": ("Paused", "", [("Resume", "OnButtonResume"), ("Exit", "onButtonExit")]),
}
# The controller's field of each dialog.
DIALOG_FIELDS = {"TimesUpDialog": "timesUpDialog", "RewardDialog": "rewardDialog", "RetryDialog": "retryDialog",
                 "LoadingDialog": "loadingDialog", "NetworkDialog": "networkDialog", "GameOverPanel": "gameOverPanel",
                 "UnlockLevelDialog": "unlock_level_dialog", "RateDialog": "rateDialog", "PauseMenu": "PauseMenu"}


def side_dialog(name, title, message, buttons):
    row = [button(words, ((i - (len(buttons) - 1) / 2) * 320, -250), (280, 140), words, method, CONTROLLER)
           for i, (words, method) in enumerate(buttons)]
    return {"name": name, "active": False, "components": [rect((0, 0), (1000, 900)), image((0.2, 0.1, 0.2, 0.95), True)],
            "children": [{"name": "Title", "components": [rect((0, 300), (900, 150)), text(title, 72, (1, 1, 1, 1))]},
                         {"name": "Message", "components": [rect((0, 80), (900, 250)),
                                                            text(message, 52, (1, 1, 1, 1))]}] + row}


def message_canvas():
    """The dim layer the side dialogs stand on, each hidden until its moment."""
    return {"name": MSG, "active": False, "components": [fill(), image((0, 0, 0, 0.6), True)],
            "children": [side_dialog(name, *spec) for name, spec in SIDE_DIALOGS.items()]}


PICKUPS = "Pickups"
TOYS = 10
COLORS = {"ChoosniPickupLED": (0.95, 0.6, 0.75, 1), "CribPickupLED": (0.55, 0.38, 0.22, 1),
          "DiaperPickupLED": (0.95, 0.95, 0.95, 1), "BasketDropLED": (0.35, 0.7, 0.35, 1),
          "OpenDrawerLED": (0.55, 0.38, 0.22, 1), "WashHandPickupLED": (0.96, 0.97, 0.99, 1),
          "WashPickupLED": (0.7, 0.72, 0.75, 1), "PoopPickupLED": (0.96, 0.97, 0.99, 1),
          "ToyPickupLED": (0.95, 0.82, 0.2, 1), "MusicDevicePickupLED": (0.15, 0.15, 0.18, 1),
          "FireExtinguisherPickup": (0.85, 0.2, 0.15, 1), "FirePickup": (1.0, 0.45, 0.05, 1)}


def pickup(name, kind, pos, size=(0.4, 0.4, 0.4), fields=None, active=True):
    comp = {"type": kind}
    if fields:
        comp["fields"] = fields
    return {"name": name, "tag": "Usable", "active": active, "position": [round(x, 4) for x in pos],
            "scale": list(size),
            "components": [{"type": "MeshRenderer", "fields": {"materials": [{"color": list(COLORS[kind])}]}},
                           {"type": "BoxCollider"}, comp,
                           {"type": "GlowingMaterial_Setting", "fields": {"all_Renders": [f"{PICKUPS}/{name}"]}}]}


# The house's own objects that the pickups stand in for, each pickup at the place of one:
# pickup -> the house object it takes the place of.
SPOTS = {"Choosni": "Choosni", "Crib": "Baby", "DiapperCrib": "DiapperCrib", "basket": "TrashBin",
         "Drawer": "Drawer", "WashEmptyHand": "WashEmptyHand", "Tap": "KitchenTap", "Toilet": "Toilet",
         "MusicPhone": "MusicPhone", "Diapper": "Diapper", "Diapper1": "Diapper1", "Diapper2": "Diapper2"}
SPOTS.update({f"Toy{i}": f"Toy_{i}" for i in range(TOYS)})
FIRES = 3
SPOTS.update({"FireExtinguisher": "FireExtinguisher", **{f"Fire{i}": f"Fire_{i}" for i in range(FIRES)}})
CHEST_TOP = 0.83
KITCHEN_SHELF = (-10.95, 0.97, -29.2)
# Scenery of the same names that would stand in the pickups' way.
REPLACED = ("basket", "WashEmpty", "toilet2")


def take_spots():
    """The world places of the house objects the pickups take over; those objects stay as
    scenery the use-ray passes through."""
    spots = {pickup_name: H.world_pos(house_name) for pickup_name, house_name in SPOTS.items()}
    # This house's pacifier lies where its texts say, on the kitchen's shelf, not by the cradle.
    spots["Choosni"] = list(KITCHEN_SHELF)
    for name in set(SPOTS.values()) | set(REPLACED):
        o = H.NAMED[name]
        o.components = [c for c in o.components if not c["type"].endswith("Collider")]
    return spots


# A fire's crackle, heard from where it burns; the level starts and stops it with the fire.
CRACKLE = {"type": "AudioSource", "fields": {"clip": "whoosh", "playOnAwake": False, "loop": True, "volume": 0.6,
                                             "spatialBlend": 1, "minDistance": 1, "maxDistance": 12}}


def crackling(fire):
    fire["components"].append(CRACKLE)
    return fire


def pickups(spots):
    """The usable objects of the level types, each named as the chores look them up."""
    at = spots.get
    head = [at("Crib")[0], at("Crib")[1], at("Crib")[2] + 0.35]
    items = [pickup("Choosni", "ChoosniPickupLED", at("Choosni"), (0.12, 0.1, 0.12)),
             # the baby's head end, low and short: a look down at the diaper at the other end
             # from the head's side passes over it
             pickup("Crib", "CribPickupLED", head, (0.5, 0.2, 0.25), {"cribChoosni": f"{PICKUPS}/CribChoosni"}),
             {"name": "CribChoosni", "active": False, "position": head},
             pickup("DiapperCrib", "DiaperPickupLED", at("DiapperCrib"), (0.3, 0.1, 0.3)),
             pickup("basket", "BasketDropLED", at("basket"), (0.4, 0.6, 0.4)),
             pickup("Drawer", "OpenDrawerLED", at("Drawer"), (0.05, 0.25, 0.9)),
             pickup("WashEmptyHand", "WashHandPickupLED", at("WashEmptyHand"), (0.6, 0.3, 0.4)),
             pickup("Tap", "WashPickupLED", at("Tap"), (0.2, 0.3, 0.2)),
             pickup("Toilet", "PoopPickupLED", at("Toilet"), (0.5, 0.5, 0.6)),
             pickup("MusicPhone", "MusicDevicePickupLED", at("MusicPhone"), (0.15, 0.05, 0.25))]
    # the clean diapers lie on the chest's top, clear of its body
    items += [pickup(name, "DiaperPickupLED", [at(name)[0], CHEST_TOP, at(name)[2]], (0.15, 0.05, 0.2))
              for name in ("Diapper", "Diapper1", "Diapper2")]
    items += [pickup(f"Toy{i}", "ToyPickupLED", at(f"Toy{i}"), (0.2, 0.2, 0.2), {"id": i}) for i in range(TOYS)]
    # the kitchen fire: the extinguisher on the wall and the fires the level lights
    items.append(pickup("FireExtinguisher", "FireExtinguisherPickup", at("FireExtinguisher"), (0.15, 0.6, 0.15)))
    items += [crackling(pickup(f"Fire{i}", "FirePickup", at(f"Fire{i}"), (0.25, 0.3, 0.25), {"id": i}, active=False))
              for i in range(FIRES)]
    return {"name": PICKUPS, "children": items}


# Glow slots by id, as the chores light them: the pickup each one makes glow.
GLOWS = {0: "Choosni", 1: "Tap", 2: "Crib", 3: "Drawer", 4: "Diapper", 5: "DiapperCrib", 6: "Toilet",
         7: "FireExtinguisher", 8: "MusicPhone", 13: "basket", 63: "Toilet", 68: "FireExtinguisher"}
GLOWS.update({14 + i: f"Toy{i}" for i in range(TOYS)})
GLOW_SLOTS = 69
# Mini-map points by id: the pickup, or the world point, each marks.
MAP_POINTS = {0: "Choosni", 1: "Crib", 2: "WashEmptyHand", 3: "basket", 7: "Toilet", 8: "Tap", 19: "Toy2",
              27: "FireExtinguisher", 32: "Drawer"}
MAP_POINT_COUNT = 33
# Footstep paths by id: the pickup each one leads to.
PATHS = {0: "Choosni", 1: "Tap", 5: "DiapperCrib", 7: "Crib", 8: "Drawer", 10: "WashEmptyHand", 21: "basket",
         22: "Toilet", 26: "WashEmptyHand", 33: "Toy2", 55: "FireExtinguisher", 56: "MusicPhone",
         62: "Fire0"}
PATH_COUNT = 63
GUIDES = "Guides"


def point_of(target, places):
    return [round(x, 4) for x in (places[target] if isinstance(target, str) else target)]


def places_of(items):
    """Where each pickup stands."""
    return {o["name"]: o["position"] for o in items["children"] if "position" in o}


def tap_water():
    """The tap's stream, falling onto the item the sink's pose holds out and telling it so."""
    x, y, z = H.held_at_sink()
    water = H.NAMED["Kitchen"].add(H.running_water("Hose1", [x, y + 0.25, z]))
    water.rot = [90, 0, 0]
    stream = next(c for c in water.components if c["type"] == "ParticleSystem")
    stream["fields"].update(shape={"angle": 5, "radius": 0.03}, emission={"rateOverTime": 60},
                            collision={"enabled": True, "sendCollisionMessages": True, "bounce": 0, "lifetimeLoss": 1})


def guides(places):
    """The footstep paths (each a spot at the end of its steps) and the mini-map's marker."""
    paths = [{"name": f"Path_{i}", "active": False,
              **({"position": point_of(PATHS[i], places)} if i in PATHS else {})} for i in range(PATH_COUNT)]
    marker = {"name": "MapMarker", "active": False, "position": [0, 0, 0],
              "components": [{"type": "MiniMapMarker", "fields": {"mapCenter": [-4, 0, -14], "mapExtent": 20}}]}
    return {"name": GUIDES, "children": [{"name": "Paths", "children": paths}, marker]}


def map_positions(places):
    first = point_of(MAP_POINTS[1], places)
    return [{"name": f"Point {i}", "position": point_of(MAP_POINTS[i], places) if i in MAP_POINTS else first}
            for i in range(MAP_POINT_COUNT)]


HANDS = "FPS Player/Pivot/Main Camera/Hands"


# Where the tutorial's aim at the pacifier puts the player: this far out from the shelf into the
# kitchen, looking down at it (yaw, pitch in degrees), so the use-ray rests on it while the
# tutorial leaves only the use button.
SHELF_STEP_BACK = 1.0
SHELF_VIEW = (-90, -34.2)


def shelf_pose(spots):
    x, _, z = spots["Choosni"]
    return {"shelfPosition": [x + SHELF_STEP_BACK, H.START_POINTS[LEVEL_START][0][1], z], "shelfView": list(SHELF_VIEW)}


def controller(spots):
    fields = {"levelManager": "LevelManager", "levelids": [0, 2, 9, 10, 1], "maxLevelNo": 25,
              "currentTaskMsg": f"{HUD}/Task/Text", "MsgCompleteDialog": f"{DIALOGS}/MsgCompleteDialog",
              "msgTxt_complete": f"{DIALOGS}/MsgCompleteDialog/Message",
              "choosniKitchen": f"{PICKUPS}/Choosni", "diapperCrib": f"{PICKUPS}/DiapperCrib",
              "diapper1": f"{PICKUPS}/Diapper", "diapper2": f"{PICKUPS}/Diapper1", "diapper3": f"{PICKUPS}/Diapper2",
              "dustbin": f"{PICKUPS}/basket", "music_phone": f"{PICKUPS}/MusicPhone",
              "roomToys": [f"{PICKUPS}/Toy{i}" for i in range(TOYS)],
              "fpsCamera": "FPS Player/Pivot", "fpsPlayer": "FPS Player", "hose1": "Environment/Kitchen/Hose1",
              "choosniHands": f"{HANDS}/ChoosniHand", "diapperHand": f"{HANDS}/DiapperHand",
              "highlightedObjects": [f"{PICKUPS}/{GLOWS[i]}" if i in GLOWS else None for i in range(GLOW_SLOTS)],
              "levelPaths": [f"{GUIDES}/Paths/Path_{i}" for i in range(PATH_COUNT)],
              "mapObject": f"{GUIDES}/MapMarker", "MsgCanvas": f"{DIALOGS}/{MSG}",
              "hintButton": f"{HUD}/Hint", "fire_extinguisher": f"{PICKUPS}/FireExtinguisher",
              "fire_extinguisher_hand": f"{HANDS}/ExtinguisherHand",
              "fireObjects": [f"{PICKUPS}/Fire{i}" for i in range(FIRES)],
              "ProgressPanel": f"{HUD}/ProgressPanel", "progressbar": f"{HUD}/ProgressPanel",
              "progressText": f"{HUD}/ProgressPanel/Label", "btnUse": "Canvas/UseButton",
              "touchButtonSpriteAnimator": "Canvas/UseButton", "images": use_icons(),
              **shelf_pose(spots)}
    fields.update({field: f"{DIALOGS}/{MSG}/{name}" for name, field in DIALOG_FIELDS.items()})
    return {"name": CONTROLLER, "components": [{"type": CONTROLLER, "fields": fields}]}


def write(path, header, objects):
    path.write_text("\n".join(f"// {line}" for line in header) + "\n" + json.dumps({"objects": objects}, indent=1)
                    + "\n")


# The ad layer and the services the home scene places too; they stay on through the house's loads.
AD_LAYER = {"prefab": "AdManager", "name": "AdManager"}
SERVICES = {"prefab": "Services", "name": "Services"}


def main():
    write(SCENES / "home_lite.json",
          ["Build scene 9, the home scene of devices with little memory. Written by scenes/gen/lowmem.py."],
          [camera((0.55, 0.75, 0.95, 1)), menu(), game_manager(), AD_LAYER, SERVICES])
    env = H.build_house()
    untag(env)
    spots = take_spots()
    start = H.START_POINTS[LEVEL_START]
    fps = H.player(start)
    H.NAMED["Main Camera"].comp("AudioListener")
    H.NAMED["Hands"].comp("Animator", controller="hands").comp("HandAnimEvents")
    tap_water()
    H.NAMED["Hands"].add(H.shape("ExtinguisherHand", [0.25, -0.3, 0.5], [0.15, 0.6, 0.15], H.RED, collider=False,
                                 active=False))
    sun = H.Obj("Sun", rot=[50, -135, 0]).comp("Light", type=1, color=[1, 0.96, 0.88, 1], intensity=1.0)
    things = pickups(spots)
    places = places_of(things)
    ui = H.canvas()
    # the HUD carries the level clock
    ui.children = [c for c in ui.children if c.name not in ("Timer", "TimerUnit")]
    # the use button's pictures carry their own colours
    use = next(c for c in ui.children if c.name == "UseButton")
    H.component(use, "Image")["fields"]["color"] = [1, 1, 1, 1]
    write(SCENES / "house_lite.json",
          ["Build scene 10, the house of devices with little memory: the house's rooms, the player at the",
           "first level's start, and the level types' pickups. Written by scenes/gen/lowmem.py."],
          [sun.json(), fps.json(), ui.json(), env.json(), hud(), dialogs(), sounds(),
           {"name": "MsgArrayLED", "components": [{"type": "MsgArrayLED"}]}, tutorial(), level_manager(places), things,
           guides(places), controller(spots)])


if __name__ == "__main__":
    main()
