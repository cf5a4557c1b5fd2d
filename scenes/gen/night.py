#!/usr/bin/env python3
"""Writes the house at night: build scene 5 (scenes/night.json) and the scene "cleaning_scene"
(scenes/cleaning_scene.json), which runs the same chapter. The rooms, the player, the play
screens and the dialogs come from the house generator; the night adds its level manager, its
reference holder, canvas manager, dialog hub, chat box, ad wrapper, sounds and its levels.

Run it from anywhere: python3 scenes/gen/night.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import house  # noqa: E402  (the rooms, the player and the screens, by import)
import night_chores  # noqa: E402  (the chores' close-ups, start spots and hooks)
from house import NAMED, Obj, P, group, named, shape  # noqa: E402

ROOT = house.ROOT
HUB, MANAGER, UI = "NightHub", "NightManager", "NightUI"
NIGHT_SKY = [0.08, 0.1, 0.2, 1]

# The level objects, child by child: (name, seconds, start point, steps of (target, text, short text)).
# Children 0-9 are the scripted levels 1-10; 10 the floor, 11 the microwave, 12 the suitcase, 13 the sort game.
LEVELS = [
    ("Level1", 180, 7, [("NightDiaper", "Take a fresh diaper from the drawer", "Take a diaper"),
                        ("NightCrib", "Change the baby's diaper in the crib", "Change the diaper"),
                        ("NightBin", "Throw the old diaper in the bin", "Throw it away")]),
    ("Level2", 180, 12, [("NightMilk", "Take the milk pack from the counter", "Take the milk"),
                         ("NightFeeder", "Fill the feeder with milk", "Fill the feeder"),
                         ("NightCrib", "Feed the baby in the crib", "Feed the baby")]),
    ("Level3", 150, 7, [("NightTeddy", "Pick up the teddy bear", "Pick up the teddy"),
                        ("NightCrib", "Put the teddy and the blanket with the baby", "Tuck the baby in")]),
    ("Level4", 150, 4, [("NightJuice", "Bring the kid a glass of juice", "Bring the juice"),
                        ("NightToys", "Put the kid's toys in the basket", "Tidy the toys")]),
    ("Level5", 150, 4, [("NightToys", "Collect the toys from the floor", "Collect the toys"),
                        ("NightToyBox", "Put them in the toy box", "Put them away")]),
    ("Level6", 210, 12, [("NightPlate", "Take the dirty plate", "Take the plate"),
                         ("NightSink", "Wash the plate at the sink", "Wash the plate")]),
    ("Level7", 180, 9, [("NightToilet", "Take the kid to the toilet", "Go to the toilet"),
                        ("NightBasin", "Wash the kid's hands", "Wash hands")]),
    ("Level8", 180, 9, [("NightToothBrush", "Take the tooth brush", "Take the brush"),
                        ("NightBasin", "Brush the kid's teeth", "Brush teeth")]),
    ("Level9", 180, 4, [("NightBook", "Take the story book", "Take the book"),
                        ("NightKidBed", "Read the kid a story", "Read a story")]),
    ("Level10", 120, 5, [("NightFrontDoor", "Close the front door", "Close the door"),
                         ("NightDoorLock", "Lock the front door", "Lock it")]),
    ("LevelFloor", 240, 3, [("NightVacuum", "Take the vacuum cleaner", "Take the vacuum"),
                            ("NightFloorDirt", "Clean the living room floor", "Clean the floor")]),
    ("LevelMicrowave", 240, 12, [("NightCloth", "Take the cleaning cloth", "Take the cloth"),
                                 ("NightMicrowave", "Wipe the microwave clean", "Wipe the microwave")]),
    ("LevelSuitcase", 300, 5, [("NightSuitcase", "Open the suitcase", "Open the suitcase"),
                               ("NightSuitcase", "Pack the clothes in the suitcase", "Pack the suitcase")]),
    ("LevelSortGame", 300, 4, [("NightSortBox", "Sort the toys by their colour", "Sort the toys")]),
]
# Level number to child: 0-13 the same child, 14 the microwave, 15 the floor.
SELECTIVE = list(range(14)) + [11, 10]
MAX_LEVEL_NO = 16

# Where the night's targets stand, in the house's rooms.
TARGETS = {
    "NightDiaper": ([-10.5, 0.9, -16.0], [0.25, 0.1, 0.2], house.WHITE),
    "NightCrib": ([-8.0, 0.7, -20.5], [1.2, 0.4, 0.7], house.PINK),
    "NightBin": ([-5.0, 0.3, -15.2], [0.35, 0.6, 0.35], house.DARK),
    "NightMilk": ([-10.95, 1.05, -27.2], [0.12, 0.22, 0.08], house.WHITE),
    "NightFeeder": ([-10.95, 1.03, -28.0], [0.07, 0.18, 0.07], [0.9, 0.9, 1.0]),
    "NightTeddy": ([-6.0, 0.2, -17.0], [0.3, 0.35, 0.25], [0.6, 0.4, 0.25]),
    "NightJuice": ([-6.0, 0.9, -24.0], [0.08, 0.16, 0.08], house.YELLOW),
    "NightToys": ([1.0, 0.15, -26.0], [0.3, 0.2, 0.3], house.RED),
    "NightToyBox": ([3.2, 0.3, -30.5], [0.8, 0.6, 0.5], house.WOOD),
    "NightPlate": ([-6.0, 0.85, -24.4], [0.3, 0.04, 0.3], house.CERAMIC),
    "NightSink": ([-11.35, 0.95, -30.3], [0.7, 0.06, 0.6], house.STEEL),
    "NightToilet": ([-11.0, 0.4, -12.5], [0.5, 0.8, 0.6], house.CERAMIC),
    "NightBasin": ([-11.3, 0.9, -7.0], [0.5, 0.2, 0.45], house.CERAMIC),
    "NightToothBrush": ([-11.3, 1.05, -6.4], [0.04, 0.18, 0.04], house.GREEN),
    "NightBook": ([2.0, 0.8, -28.0], [0.3, 0.05, 0.22], house.FABRIC),
    "NightKidBed": ([-1.5, 0.5, -30.5], [1.0, 0.5, 2.0], house.FABRIC),
    "NightFrontDoor": ([8.0, 1.1, 3.9], [1.2, 2.2, 0.1], house.WOOD),
    "NightDoorLock": ([8.5, 1.1, 3.8], [0.08, 0.08, 0.08], house.STEEL),
    "NightVacuum": ([10.5, 0.4, -20.0], [0.35, 0.8, 0.35], house.RED),
    "NightFloorDirt": ([4.0, 0.01, -10.0], [2.0, 0.02, 2.0], [0.4, 0.32, 0.25]),
    "NightCloth": ([-11.4, 0.93, -24.8], [0.2, 0.03, 0.2], house.YELLOW),
    "NightMicrowave": ([-11.4, 1.15, -23.6], [0.5, 0.3, 0.4], house.STEEL),
    "NightSuitcase": ([9.0, 0.3, -28.0], [0.7, 0.5, 0.3], house.DARK),
    "NightSortBox": ([0.0, 0.4, -16.0], [0.6, 0.4, 0.6], house.GREEN),
}

# The house's dialog buttons, retargeted: method -> (object, method, argument, label).
BUTTONS = {
    "OnButtonPause": (HUB, "OnButtonPause", 1, "II"),
    "OnButtonResume": (HUB, "OnButtonResume", None, "Resume"),
    "onButtonExit": (HUB, "OnButtonExit", None, "Exit"),
    "OnMoreTimeClickYes": (HUB, "OnMoreTimeClickYes", None, "Yes"),
    "OnMoreTimeClickNo": (HUB, "OnMoreTimeClickNo", None, "No"),
    "onCompleteRetry": (HUB, "onCompleteRetry", None, "Retry"),
    "onCompleteHome": (HUB, "onCompleteHome", None, "Home"),
    "OnButtonGameOverSkip": (HUB, "OnButtonGameOverSkip", None, "Skip level"),
    "OnButtonUnlockLevelYes": (HUB, "OnButtonUnlockLevelYes", None, "Watch"),
    "OnButtonUnlockLevelNo": (HUB, "OnButtonUnlockLevelNo", None, "No"),
    "OnRewardButtonOK": (HUB, "OnRewardButtonOK", None, "OK"),
    "OnRetryDialogYes": (HUB, "OnRetryDialogYes", None, "Retry"),
    "OnRetryDialogNo": (HUB, "OnRetryDialogNo", None, "No"),
    "OnNetworkDialogClosed": (HUB, "OnNetworkDialogClosed", None, "OK"),
    "OnMsgPositiveBtnClick": (HUB, "OnMsgPositiveBtnClick", None, "OK"),
    "OnOpenRating": (HUB, "OnOpenRating", None, "Rate"),
    "OnCloseRatingDialog": (HUB, "OnCloseRatingDialog", None, "Close"),
    "OnHintClick": (MANAGER, "OnHintClick", None, "Hint"),
    "OnButtonHomeSound": (HUB, "OnButtonHomeSound", None, "Sound"),
    "OnHintDialogYes": (HUB, "OnHintDialogYes", None, "Watch"),
    "OnClosehint_dialog": (HUB, "OnClosehint_dialog", None, "No"),
    "Next_Instruction_Pressed": ("ChatManager", "Next_Instruction_Pressed", None, "Continue"),
}
# House dialogs and buttons the night does not show (its manager answers its own dialogs, and
# the store over a level is the house's).
DROPPED = ("RateDialog", "ClothesDialog", "PeeDialog", "NotebookDialog", "StoreButton", "ChallengesButton")


def quiet_house(o):
    """The house's usable props do nothing at night: their uses come with the night's own items."""
    if o.tag == "Usable":
        o.tag = None
    for child in o.children:
        quiet_house(child)


def night_targets(env):
    # Steps end by their level's script; the items that test themselves come with the level scripts.
    holder = env.add(group("NightTargets"))
    for name, (pos, size, color) in TARGETS.items():
        holder.add(shape(name, pos, size, color))
    NAMED["NightTeddy"].comp("PickUpItem", itemId=1)
    return holder


def levels():
    root = named(Obj("Levels"))
    for i, (name, seconds, start, steps) in enumerate(LEVELS):
        assert seconds <= 300, f"{name}: a night level lasts 300 s at most"
        level = root.add(group(name, active=False))
        level.comp("NC_Level", _id=i, _name=name, _level_time=seconds, _player_transform_id=start,
                   _instructions=[{"instruction_id": s, "instruction_object": P(target), "instruction_text": text,
                                   "short_instruction_text": short}
                                  for s, (target, text, short) in enumerate(steps)])
    return root


def level_data():
    data = named(Obj("NightLevelData"))
    data.comp("LevelManager", levelSelectiveIds=[{"id": child, "name": f"LVL {n + 1}"}
                                                 for n, child in enumerate(SELECTIVE)])
    return data


def footsteps():
    holder = named(Obj("NightFootSteps"))
    paths = [holder.add(group(f"NightPath{i}", active=False)).path() for i in range(len(LEVELS))]
    holder.comp("FootSteps", levelPaths=paths)
    return holder


def button(name, words, target, method, pos, size, anchor, arg=None):
    o = house.panel(name, pos, size, anchor, (0.98, 0.78, 0.35, 1), touches=True)
    call = {"target": target, "method": method}
    if arg is not None:
        call["argument"] = arg
    o.comp("Button", onClick=[call])
    o.add(house.label(f"{name}Label", words, font=40))
    return o


def night_dialogs(msg):
    """The night's own dialogs on the house's message canvas: the hint offer and the level menu."""
    house.dialog(msg, "HintDialog", "Hint", "Watch an ad to see the way?",
                 [("Watch", "OnHintDialogYes"), ("No", "OnClosehint_dialog")])
    menu = msg.add(house.panel("LevelMenu", color=(0.1, 0.12, 0.25, 0.9), active=False, touches=True))
    menu.add(house.label("LevelMenuTitle", "Levels", (0, 700), (900, 140), (0.5, 0.5), font=64,
                         color=(1, 1, 1, 1)))


def chat_box():
    canvas = house.screen_canvas("ChatCanvas", 4)
    box = canvas.add(house.panel("ChatBox", (0, 360), (1000, 420), (0.5, 0), (0.99, 0.95, 0.9, 1), active=False,
                                 touches=True))
    box.add(house.panel("PlayerPortrait", (-380, 120), (160, 160), (0.5, 0.5), (0.95, 0.6, 0.75, 1)))
    box.add(house.panel("OtherPortrait", (380, 120), (160, 160), (0.5, 0.5), (0.4, 0.5, 0.75, 1)))
    box.add(house.panel("PlayerSpeaks", (-380, 10), (60, 20), (0.5, 0.5), (0.2, 0.7, 0.3, 1), active=False))
    box.add(house.panel("OtherSpeaks", (380, 10), (60, 20), (0.5, 0.5), (0.2, 0.7, 0.3, 1), active=False))
    words = box.add(house.label("ChatText", "", (0, 60), (560, 240), (0.5, 0.5)))
    words.comp("AudioSource", playOnAwake=False, loop=True, volume=0.3)
    box.add(button("ChatNext", "Continue", "ChatManager", "Next_Instruction_Pressed", (0, -140), (360, 110),
                   (0.5, 0.5)))
    NAMED["ChatNext"].active = False
    chat = named(Obj("ChatManager"))
    chat.comp("ChatManager", dialog_chatings=P("ChatBox"), Player_Dialog_image=P("PlayerPortrait"),
              Other_Dialog_image=P("OtherPortrait"), Player_Image_Sprite=P("PlayerSpeaks"),
              Communication_Image_Sprite=P("OtherSpeaks"), Dialog_Text=P("ChatText"),
              Next_Dialog_Button=P("ChatNext"))
    return [canvas, chat]


def throw_set():
    """The third-person pick-up and throw: idle while nothing sets the third-person flag."""
    fps = NAMED["FPS Player"]
    fps.comp("PlayerPickAbleItems").comp("ThrowItems", Target=P("NightBin"), firingAngle=45, gravity=9.8)
    zone = house.volume("ThrowZone", [-5.0, 1.0, -16.0], [3, 2, 3])
    zone.comp("ThrowAbleArea")
    play = NAMED["PlayScreen"]
    play.add(button("ThrowButton", "Throw", MANAGER, "ThrowItem", (-150, 700), (220, 120), (1, 0)))
    NAMED["ThrowButton"].active = False
    return zone


# The clip table by index: the shared clips first, then the night's household sounds.
CLIPS = ["tick_tock", "game_over", "level_complete", "error", "click", "error2", "pickup", "fanfare", "pop", "cry",
         "kid_hi", "put_down", "put_down", "laugh", "dish_wash", "pop", "pop", "water", "eating", "pour", "pour",
         "splash", "water", "door_close", "door_close"]


def sounds():
    sm = named(Obj("NightSounds"))
    sources = []
    for slot in range(11):
        o = sm.add(named(Obj(f"NightSound_{slot}")))
        o.comp("AudioSource", playOnAwake=False, loop=slot in (0, 4), volume=0.22 if slot == 0 else 1)
        o.comp("AudioSourceHandlerAfterAd")
        sources.append(o.path())
    sm.comp("SoundManager_Main", sound_AS=sources, soundClips=CLIPS)
    return sm


def managers():
    out = [named(Obj("NightMapMarker", active=False))]
    refs = named(Obj("NightReferences"))
    starts = [house.START_POINTS[start] for _, _, start, _ in LEVELS]
    refs.comp("NC_ReferenceManager", fpsCamera="FPS Player/Pivot/Main Camera", fpsPlayer="FPS Player",
              weaponCamera="FPS Player/Pivot/Main Camera/HandsCamera", levelManager=P("NightLevelData"),
              mapObject=P("NightMapMarker"), miniMap=P("MiniMap"), footSteps=P("NightFootSteps"),
              hintButton=P("HintButton"), msg_box=P("TaskContent"), currentTaskMsg=P("TaskText"),
              game_finsh_d_msg_text=P("CompleteDialogText"), hands="FPS Player/Pivot/Main Camera/Hands",
              particlesCamera=P("ParticlesCamera"),
              fps_start_positions=[list(pos) for pos, _ in house.START_POINTS],
              fps_start_rotations=[yaw for _, yaw in house.START_POINTS])
    assert len(starts) == len(LEVELS)
    out.append(refs)
    manager = named(Obj(MANAGER))
    manager.comp("NC_LevelManager", levels=P("Levels"), level_data=P("NightLevelData"), maxLevelNo=MAX_LEVEL_NO)
    out.append(manager)
    ui = named(Obj(UI))
    ui.comp("NC_UIManager", CFCanvas=P("Cover"), canvas_cf="Canvas", canvas_mini_map=P("MiniMapCanvas"),
            canvas_progress=P("ProgressCanvas"), canvas_dialog=P("TaskCanvas"), canvas_fps=P("PlayScreen"),
            canvas_particles=P("ParticlesCanvas"), btnUse="Canvas/UseButton", throwObjBtn=P("ThrowButton"),
            gameOverPanel=P("GameOverPanel"))
    out.append(ui)
    hub = named(Obj(HUB))
    hub.comp("NC_DialogUtils", unlock_level_dialog=P("UnlockLevelDialog"), btn_skip=P("GameOverSkip"),
             ratingDialog=P("RatingDialog"), timesUpDialog=P("TimesUpDialog"), retryDialog=P("RetryDialog"),
             loadingDialog=P("LoadingDialog"), dialogTitleTxt=P("MessageDialogTitle"),
             msgTxt=P("MessageDialogText"), dialogCompleteTitle=P("CompleteDialogTitle"),
             msgTxt_complete=P("CompleteDialogText"), mgsDialog=P("MessageDialog"), MsgCanvas=P("MsgCanvas"),
             MsgCompleteDialog=P("CompleteDialog"), currenTaskContent=P("TaskContent"),
             gameOverPanel=P("GameOverPanel"), rewardDialog=P("RewardDialog"), networkDialog=P("NetworkDialog"),
             network_home_dialog=P("NetworkHomeDialog"), hint_dialog=P("HintDialog"), chating_dialog=P("ChatBox"),
             PauseMenu=P("PauseMenu"), LevelMenu=P("LevelMenu"))
    out.append(hub)
    clock = named(Obj("CountDownTimer"))
    clock.comp("CountDownTimer", uiText=P("Timer"), timerMinSecText=P("TimerUnit"))
    out.append(clock)
    out.append(named(Obj("ProgressUtils")).comp("ProgressUtils"))
    out.append(named(Obj("AdManager")).comp("Ad_Manager", reward_type=0))
    out.append(sounds())
    NAMED["MiniMap"].comp("MapComponetHandler")
    return out


def retarget(objects):
    """The house's screen buttons call the night's hub, manager and chat box instead."""
    def visit(o):
        for comp in o.get("components", []):
            if comp["type"] != "Button":
                continue
            for call in comp.get("fields", {}).get("onClick", []):
                if call.get("target") != "ReferenceManager":
                    continue
                target, method, arg, words = BUTTONS[call["method"]]
                call.update(target=target, method=method)
                if arg is not None:
                    call["argument"] = arg
                for child in o.get("children", []):
                    for c in child.get("components", []):
                        if c["type"] == "Text":
                            c["fields"]["text"] = words
        o["children"] = [c for c in o.get("children", []) if c["name"] not in DROPPED]
        for child in o["children"]:
            visit(child)
    for o in objects:
        visit(o)


def write(path, header, objects):
    with open(os.path.join(ROOT, path), "w") as f:
        f.write("// " + "\n// ".join(header) + "\n")
        f.write("// Written by scenes/gen/night.py; edit the generator, not this file.\n")
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


def scene():
    env = house.build_house()
    quiet_house(env)
    night_targets(env)
    start, yaw = house.START_POINTS[LEVELS[1][2]]
    fps = house.player((start, yaw))
    NAMED["Main Camera"].components = [c if c["type"] != "Camera" else
                                       {"type": "Camera", "fields": {**c["fields"], "backgroundColor": NIGHT_SKY}}
                                       for c in NAMED["Main Camera"].components]
    NAMED["Main Camera"].comp("AudioListener")
    NAMED["Hands"].comp("Animator", controller="hands").comp("HandAnimEvents")
    ui = house.canvas()
    screens = house.controller_screens()
    night_dialogs(NAMED["MsgCanvas"])
    NAMED["TimesUpDialogTitle"].components[-1]["fields"]["text"] = "Time's up!"
    chat = chat_box()
    zone = throw_set()
    lv = levels()
    data = level_data()
    paths = footsteps()
    mgrs = managers()
    mgrs += night_chores.place(lv, env)
    moon = Obj("Moon", rot=[40, 60, 0]).comp("Light", type=1, color=[0.6, 0.65, 0.9, 1], intensity=0.5)
    lamp = Obj("HallLamp", pos=[4.0, 2.6, -10.0]).comp("Light", type=2, color=[1, 0.85, 0.6, 1], intensity=1.2,
                                                        range=18)
    objects = [moon.json(), lamp.json(), fps.json(), ui.json()] + [c.json() for c in screens + chat] + \
        [env.json(), zone.json(), lv.json(), data.json(), paths.json()] + [m.json() for m in mgrs]
    retarget(objects)
    return objects


def main():
    objects = scene()
    write("scenes/night.json",
          ["Build scene 5, the house at night: the night chapter's level manager and its levels, the hub and",
           "its dialogs, the chat box, the ad wrapper and the night's sounds, in the house's rooms."], objects)
    write("scenes/cleaning_scene.json",
          ["The scene \"cleaning_scene\": the night chapter in the same rooms, loaded by its name only."], objects)


if __name__ == "__main__":
    main()
