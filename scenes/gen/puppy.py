#!/usr/bin/env python3
"""Writes scenes/puppy.json, build scene 4: the puppy's house (the house's rooms, bare), the
player, the puppy with its waypoints, the eating puppy, the five levels' stage objects, the
hand slots, the first-aid close-up camera, the throwables, the play screen with its dialogs,
the level select, the sounds, the texts, the countdown, the checklist and the mini-map marker.

Stage k of level L is child k of "Levels/Level<L>"; the controller addresses them by index."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import house as H  # noqa: E402  (the rooms, the player, the screens' builders)
from house import Obj, group, named, shape, usable, volume, P, NAMED  # noqa: E402
import touch_controls as TC  # noqa: E402

CONTROLLER = "DogLevelManager"
CONTROLS = "ControlsCanvas"  # the stick and pad, hidden while the puppy's scenes play

BROWN = [0.6, 0.42, 0.25]
FUR = [0.85, 0.7, 0.45]
MARKER = [0.3, 0.9, 0.4]
BONE = [0.95, 0.93, 0.85]
RED = [0.8, 0.1, 0.1]

# Player start pose per level: position and look yaw.
FPS_POSES = [([-6.0, 1.3, -24.5], 180.0), ([4.0, 1.3, -14.0], 180.0), ([4.0, 1.3, -12.0], 180.0),
             ([6.0, 1.3, -10.0], 0.0), ([0.5, 1.3, -19.0], 180.0)]
LEVEL_SECONDS = [180, 180, 180, 180, 180]

# Each level's instructions (id, line, checklist entry); the first id is the level's additive id.
INSTRUCTIONS = [
    [(1, "Pick up the dog bowl.", "Dog bowl"), (2, "Pick up the dog food.", "Dog food"),
     (3, "Pour the food into the bowl on the counter.", "Pour the food"),
     (4, "Give the bowl to your puppy at his house.", "Feed the puppy")],
    [(5, "Pick up the puppy's pot.", "Pick up the pot"), (6, "Empty the pot in the bathroom.", "Empty the pot"),
     (7, "Put the pot back in its place.", "Put the pot back")],
    [(8, "Open the first-aid kit.", "Open the kit"), (9, "Take the bandage and the cotton.", "Bandage and cotton"),
     (10, "Go to your injured puppy.", "Dress the wound")],
    [(11, "Pick up the bone.", "Pick up the bone"), (12, "Take the bone to your puppy.", "Wake the puppy"),
     (13, "Throw the bone for your puppy.", "Throw the bone")],
    [(14, "Go to Jack's room.", "Jack's room"), (15, "Pick up the shirt.", "Pick up the shirt"),
     (16, "Put the shirt in its place.", "Put the shirt back"), (17, "Pick up the bag.", "Pick up the bag"),
     (18, "Put the bag in its place.", "Put the bag back"), (19, "Pick up the pillow.", "Pick up the pillow"),
     (20, "Put the pillow in its place.", "Put the pillow back"), (21, "Jack's room is tidy again!", "Done")],
]
PATH_COUNT = 11

# The store's looks the scene wears: (store category, sub-category, models); the kitchen's tiles
# on its floor.
STORE_LOOKS = [(2, 1, ["KitchenFloor"])]

# The chapter's sources and clips (the engine's synthesised placeholders).
SOURCES = [("levelCompleteSound", "level_complete", False, 1.0), ("bgSound", "music", True, 0.22),
           ("gameOver", None, False, 1.0), ("dogAudioSource", "tick", False, 0.6),
           ("dogAudioSource2", "tick", False, 0.6), ("mAudioSource", None, False, 1.0)]
CLIPS = {"clockTickSound": "tick_tock", "gameOverSound": "game_over", "gameCompleteSound": "level_complete",
         "errorSound": "error", "pickup_clip": "pickup", "click_sound_1": "click", "click_sound_2": "click",
         "click_sound_3": "error2", "game_end_sound": "fanfare", "game_over_clip": "game_over",
         "dog_foot_steps": "tick", "dog_bark": "bark", "bandage": "pop", "food_pouring": "pour"}


def retarget(obj):
    """The house's buttons call its controller; here they call the puppy's."""
    for c in obj.components:
        for call in c.get("fields", {}).get("onClick", []):
            if call.get("target") == "ReferenceManager":
                call["target"] = CONTROLLER
    for child in obj.children:
        retarget(child)


def clip_animator(name, length, events, parameters=()):
    """An animator that plays one clip when it is enabled, raising `events` (time, method)."""
    return {"name": name, "parameters": [{"name": p, "type": "bool"} for p in parameters],
            "clips": [{"name": name, "length": length, "loop": False,
                       "events": [{"time": t, "function": f} for t, f in events]}],
            "layers": [{"name": "Base", "states": [{"name": name, "clip": name}]}]}


def pickable(name, pos, size, color, code, mesh=None, active=True):
    o = usable(name, pos, size, color, mesh=mesh, active=active)
    return o.comp("PickAbleItems", itemCode=code)


# ---------------------------------------------------------------------------------------
# The house's rooms without their props: floors to walk, walls to stop her.

def environment():
    env = named(Obj("Environment"))
    for name in H.ROOMS:
        r = H.room(name, env)
        next(c for c in r.children if c.name.endswith("Floor")).comp("NavMeshStatic", area=0)
    furniture = env.add(group("PuppyFurniture"))
    for name, pos, size in (("FoodTable", [-7.0, 0.4, -30.6], [4.0, 0.8, 0.8]),
                            ("PourCounter", [-11.2, 0.4, -26.6], [1.0, 0.8, 2.0]),
                            ("KitTable", [6.0, 0.4, -16.0], [1.6, 0.8, 0.8]),
                            ("BoneTable", [8.0, 0.4, -7.0], [1.0, 0.8, 0.8])):
        furniture.add(shape(name, pos, size, H.WOOD)).comp("NavMeshStatic", area=1)
    house = env.add(shape("DogHouse", [2.0, 0.5, -14.8], [1.2, 1.0, 1.0], BROWN))
    house.comp("NavMeshStatic", area=1)
    kids = next(c for c in env.children if c.name == "KidsRoom")
    # the house's own wardrobe, which the controller puts away as the scene starts
    _, house_target, _ = H.wardrobe(kids, "KidsWardrobe", [3.6, 0, -25.5], [0, 90, 0], [0.55, 0.7, 0.9],
                                    [0.5, 0.62, 0.85], "wardrobe_kr")
    unusable(house_target)
    # Jack's wardrobe, opened by the tidy-up level: no use reaches it, so it draws no guidance
    _, target, doors = H.wardrobe(kids, "JackWardrobe", [-1.5, 0, -31.6], [0, 180, 0], [0.55, 0.7, 0.9],
                                  [0.5, 0.62, 0.85], "JackWardrobeDoors")
    unusable(target)
    H.garage(env)
    return env, doors


def unusable(obj):
    """Takes the use tag off `obj` and everything under it."""
    if obj.tag == "Usable":
        obj.tag = None
    for child in obj.children:
        unusable(child)


def view_manager():
    """The view's far plane, which the store and the challenges panel shorten over a level."""
    return named(Obj("UIManager")).comp("UIManager", mainCamera=P("Main Camera"))


def environment_manager():
    """The house's fixtures the chapter reaches: the garage gate and the kids-room wardrobe."""
    em = named(Obj("EnvironmentManager"))
    return em.comp("EnvironmentManager", wardrobe_kr=P("wardrobe_kr"), garage_gate=P("GarageGate"))


# ---------------------------------------------------------------------------------------
# The five levels' stage objects.

def level0(root, eating_dog):
    root.add(pickable("DogBowl", [-8.0, 0.86, -30.5], [0.3, 0.1, 0.3], [0.3, 0.5, 0.9], 0, mesh="Cylinder"))
    root.add(pickable("DogFood", [-6.0, 0.95, -30.5], [0.2, 0.3, 0.12], [0.9, 0.6, 0.2], 1, active=False))
    bowl = root.add(usable("BowlOnTable", [-11.2, 0.86, -26.6], [0.3, 0.1, 0.3], [0.3, 0.5, 0.9], mesh="Cylinder",
                           active=False))
    bowl.comp("BowlOnTable", isBowIsEmpty=True)
    bowl.add(shape("BowlFood", [0, 0.6, 0], [0.8, 0.5, 0.8], [0.6, 0.35, 0.15], mesh="Cylinder", collider=False,
                   active=False))
    root.add(shape("BowlByDogHouse", [2.0, 0.05, -13.6], [0.3, 0.1, 0.3], [0.3, 0.5, 0.9], mesh="Cylinder",
                   collider=False, active=False))
    marker = root.add(group("DogHouseMarker", pos=[2.0, 0.0, -13.2], active=False))
    spot = marker.add(usable("ParticleAtDogHouse", [0, 0.8, 0], [0.4, 0.4, 0.4], MARKER, mesh="Sphere"))
    spot.comp("ParticleAtDogHouse", dog=eating_dog.path())


def level1(root):
    pot = root.add(pickable("PoopPot", [4.0, 0.25, -18.0], [0.35, 0.3, 0.35], [0.9, 0.9, 0.95], 3, mesh="Cylinder"))
    pot.add(shape("PoopInPot", [0, 0.5, 0], [0.6, 0.3, 0.6], BROWN, collider=False))
    spot = root.add(group("BathroomSpot", pos=[-8.0, 0.0, -9.0]))
    spot.add(volume("BathroomTrigger", [0, 1.2, -0.25], [7.6, 2.4, 10.2])).comp("BathRomeTriggerHandler")
    root.add(group("ToiletTarget", pos=[-10.5, 0.4, -6.0]))
    put = root.add(usable("PotPutPoint", [4.0, 0.25, -18.0], [0.4, 0.3, 0.4], MARKER, mesh="Cylinder", active=False))
    put.comp("PotPutPoint")
    # the pot in the hand carries the thrower; it flies from the hand to the toilet
    poop = NAMED["HandPot"].add(shape("Poop", [0, 0, 0], [0.25, 0.2, 0.25], BROWN, collider=False))
    poop.comp("testing", Target=P("ToiletTarget"), firingAngle=45, gravity=9.8, Projectile=poop.path())


def level2(root):
    root.add(group("InjuredDogMarker", pos=[0.5, 0.0, -21.9], active=False)).add(
        volume("InjureSpot", [0, 1.2, 0], [1.8, 2.4, 1.8])).comp("particleAtDogInjure")
    root.add(group("InjurySpare"))
    kit = root.add(usable("FirstAidKit", [6.0, 0.9, -16.0], [0.5, 0.2, 0.35], [0.95, 0.95, 0.95], active=False))
    kit.comp("MediKit", isOpenEnable=True)
    lid = kit.add(Obj("KitLid", pos=[0, 0.6, 0]))
    H.off(lid, "Animator", controller=clip_animator("KitOpen", 0.8, [(0.7, "AnimationEvent")]))
    lid.comp("MedKitAnimationHandler")
    root.add(pickable("Pad", [6.55, 0.85, -16.0], [0.18, 0.05, 0.18], [1, 1, 1], 5))
    root.add(pickable("Cotton", [5.45, 0.85, -16.0], [0.15, 0.15, 0.15], [0.98, 0.98, 1], -1, mesh="Sphere"))
    wound = root.add(shape("Wound", [0.5, 0.42, -21.9], [0.25, 0.02, 0.25], RED, collider=False, active=False))
    for name, event in (("AppliedCotton", "OnAnimatoinEventCotton"), ("AppliedPad", "OnAnimationEvent")):
        o = wound.add(shape(name, [0, 1, 0], [1, 1, 1], [1, 1, 1], collider=False, active=False))
        o.comp("Animator", controller=clip_animator(name, 1.0, [(0.9, event)]))
        o.comp("BandageOnDog")
    cam = named(Obj("InjuredDogCam", pos=[0.4, 1.1, -22.7], rot=[35, 10, 0], active=False))
    cam.comp("Camera", depth=2)
    cam.comp("CutScenceCamera")
    return cam


def level3(root):
    root.add(pickable("Bone", [8.0, 0.86, -7.0], [0.3, 0.06, 0.08], BONE, 6))
    throw = root.add(group("ThrowPoint", pos=[9.0, 0.0, 1.0]))
    throw.add(volume("BoneThrowSpot", [0, 1.2, 0], [1.6, 2.4, 1.6])).comp("ParticleAtBoneThrowPoint")
    root.add(volume("DogBoneTrigger", [6.0, 1.2, -6.0], [2.0, 2.4, 2.0])).comp("DogBoneTriggerPoint")
    root.add(group("BoneLanding", pos=[2.0, 0.1, 2.6]))
    bone = NAMED["HandBone"].add(shape("bone_6", [0, 0, 0], [0.3, 0.06, 0.08], BONE, collider=False))
    bone.comp("testing", Target=P("BoneLanding"), firingAngle=45, gravity=9.8, Projectile=bone.path())


JACK_ITEMS = [  # index 0 bag, 1 pillow, 2 shirt: pick spot, place spot, code, colour
    ("Bag", [2.0, 0.5, -26.5], [2.5, 0.8, -24.0], 8, [0.2, 0.5, 0.8]),
    ("Pillow", [-1.0, 0.5, -26.5], [-1.5, 0.8, -24.0], 7, [0.95, 0.95, 0.7]),
    ("Shirt", [0.5, 0.5, -27.2], [-2.0, 0.8, -25.5], 9, [0.9, 0.3, 0.4]),
]


def level4(root):
    marker = root.add(group("CabinMarker", pos=[0.5, 0.0, -25.0]))
    marker.add(volume("CabinSpot", [0, 1.2, 0], [2.0, 2.4, 2.0])).comp("ParticleAtCabin")
    markers = root.add(group("JackMarkers"))
    placed = root.add(group("JackPlaced"))
    holders, items = [], []
    for i, (name, pick, place, code, color) in enumerate(JACK_ITEMS):
        item = root.add(pickable(f"Jack{name}", pick, [0.3, 0.2, 0.3], color, code))
        items.append(item.path())
        holder = root.add(usable(f"{name}Place", place, [0.4, 0.1, 0.4], MARKER, active=False))
        H.off(holder, "PlaceItemsOnJackRoom", id=i)
        holders.append(holder.path())
        markers.add(shape(f"{name}Marker", [place[0], place[1] + 0.4, place[2]], [0.15, 0.15, 0.15], MARKER,
                          mesh="Sphere", collider=False, active=False))
        placed.add(shape(f"{name}Placed", place, [0.3, 0.2, 0.3], color, collider=False, active=False))
    return markers, placed, holders, items


# ---------------------------------------------------------------------------------------
# The puppy, its waypoints and the eating puppy.

def dog():
    d = named(Obj("Puppy", pos=[6.0, 0.1, -6.0]))
    d.add(shape("PuppyBody", [0, 0.25, 0], [0.35, 0.35, 0.7], FUR, collider=False))
    d.add(shape("PuppyHead", [0, 0.45, 0.4], [0.28, 0.28, 0.28], FUR, mesh="Sphere", collider=False))
    bools = ["walk", "running", "eat", "howling", "injure", "afterPoop", "sleep", "cloth", "jump", "sit", "sniff"]
    d.comp("Animator", controller={"name": "Puppy", "parameters": [{"name": b, "type": "bool"} for b in bools],
                                   "clips": [{"name": "Idle", "length": 1, "loop": True}],
                                   "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}]}]})
    d.comp("NavMeshAgent", speed=0.2, radius=0.3, height=0.6, stoppingDistance=0.1)
    H.off(d, "BoxCollider")
    ways = named(Obj("PuppyWaypoints"))
    for i, (x, z) in enumerate([(6.0, -6.0), (8.0, -12.0), (2.0, -10.0), (-2.0, -16.0)]):
        ways.add(group(f"Waypoint_{i}", pos=[x, 0.1, z]))
    follow = named(Obj("PuppyFollowPoints"))
    points = [follow.add(group(f"FollowPoint_{i}", pos=[x, 0.1, z])).path()
              for i, (x, z) in enumerate([(9.0, -1.0), (8.0, 1.0)])]
    run = named(Obj("PuppyRunTarget", pos=[0.5, 0.1, -18.0]))
    d.comp("DogAI", dogInjuringStagePos=[0.5, 0.1, -21.6], wayPointsParent=ways.path(), runWayTarget=run.path(),
           followingWayPoints=points, animationState=["sit", "sniff"])
    eating = named(Obj("EatingPuppy", pos=[4.0, 0.1, -11.0], active=False))
    eating.add(shape("EatingPuppyBody", [0, 0.25, 0], [0.35, 0.35, 0.7], FUR, collider=False))
    eating.comp("Animator", controller={"name": "EatingPuppy", "parameters": [{"name": "eat", "type": "bool"}],
                                        "clips": [{"name": "Walk", "length": 1, "loop": True}],
                                        "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})
    return d, ways, follow, run, eating


# ---------------------------------------------------------------------------------------
# The player's hands: the right hand's slots by item code, the left hand's cotton.

RIGHT_SLOTS = ["HandBowl", "HandFood", "HandSpare", "HandPot", "HandKit", "HandPad", "HandBone", "HandPillow",
               "HandBag", "HandShirt"]


def hand_slots():
    cam = NAMED["Main Camera"]
    right = cam.add(group("PuppyRightHand", pos=list(H.HELD)))
    for name in RIGHT_SLOTS:
        right.add(group(name, active=False))
    NAMED["HandBowl"].add(shape("HandBowlFood", [0, 0.04, 0], [0.2, 0.05, 0.2], BROWN, collider=False, active=False))
    left = cam.add(group("PuppyLeftHand", pos=[-0.25, -0.3, 0.5]))
    left.add(group("LeftSpare", active=False))
    left.add(shape("HandCotton", [0, 0, 0], [0.1, 0.1, 0.1], [1, 1, 1], mesh="Sphere", collider=False, active=False))
    # the house's hands animate here too; the puppy's events ride beside the house's relay
    arms = NAMED["Hands"]
    arms.comp("Animator", controller="hands").comp("HandAnimEvents").comp("HandDogMissionMission")
    food = cam.add(H.particles("FoodParticles", list(H.HELD), [0.6, 0.35, 0.15, 1]))
    return right, left, arms, food


# ---------------------------------------------------------------------------------------
# The screens: the play screen with its action buttons, the mini-map, the checklist, the
# dialogs on the message canvas, the level select and the celebration.

def button(parent, name, words, method, pos, size=(360, 120), anchor=(0.5, 0.5), active=True):
    b = parent.add(H.ui_button(name, words, method, pos, size, anchor))
    b.active = active
    return b


def screens():
    out = []
    play = H.screen_canvas("PlayScreen", 1)
    task = play.add(H.panel("InstructionPanel", (0, -225), (1000, 150), (0.5, 1), (1, 1, 1, 0.85)))
    task.add(H.label("InstructionText", "", font=46))
    button(play, "PauseButton", "II", "PauseGame", (90, -70), (120, 120), (0, 1))
    button(play, "HintButton", "Hint", "OnHintClick", (250, -70), (170, 120), (0, 1))
    button(play, "PotThrowButton", "Throw", "ThrowAnimationHandler", (0, 420), (300, 140), (0.5, 0), active=False)
    button(play, "BoneThrowButton", "Throw", "ThrowBone", (0, 420), (300, 140), (0.5, 0), active=False)
    button(play, "BandageButton", "Bandage", "ApplyBandage", (0, 420), (320, 140), (0.5, 0), active=False)
    play.add(H.label("CurrentTask", "", (0, -330), (1000, 60), (0.5, 1), font=34))
    out.append(play)

    cf = H.screen_canvas("CFCanvas", 0, active=False)
    cf.add(H.panel("DressingCover", color=(0, 0, 0, 0.05)))
    out.append(cf)

    mini = H.screen_canvas("MiniMapCanvas", 1)
    out.append(mini)

    checklist = H.screen_canvas("TaskCanvas", 1)
    view = checklist.add(H.panel("TaskListView", (-230, -760), (420, 560), (1, 1), (1, 1, 1, 0.92)))
    content = view.add(H.panel("TaskRows", (0, 0), (420, 60 * 8), (0.5, 1)))
    rows = []
    for i in range(8):
        row = content.add(H.panel(f"TaskRow_{i}", (0, -30 - 60 * i), (400, 56), (0.5, 1), active=False))
        box = row.add(H.panel(f"TaskBox_{i}", (-170, 0), (44, 44), (0.5, 0.5), (0.45, 0.5, 0.6, 1)))
        box.add(H.panel(f"TaskTick_{i}", (0, 0), (36, 36), (0.5, 0.5), (0.2, 0.7, 0.3, 1), active=False))
        row.add(H.label(f"TaskLabel_{i}", "", (30, 0), (330, 56), (0.5, 0.5), font=30))
        rows.append({"id": i, "taskItem": row.path()})
    view.comp("ScrollRect", content=content.path(), viewport=view.path(), horizontal=False, vertical=True)
    tasks = named(Obj("TaskListManager"))
    tasks.comp("TaskListManager", scrollRect=view.path(), tasksList=rows)
    out += [checklist, tasks]

    msg = H.screen_canvas("MsgCanvas", 5, active=False)
    H.dialog(msg, "MessageDialog", "Level", "", [("OK", "OnMsgDialogOkay")])
    H.dialog(msg, "CompleteDialog", "Well done!", "", [])
    H.dialog(msg, "PauseDialog", "Paused", "", [("Resume", "ResumeGame"), ("Exit", "HomeLevel")])
    H.dialog(msg, "GameOverDialog", "Level failed", "", [("Retry", "OnCompleteRetry"), ("Home", "HomeLevel")])
    NAMED["GameOverDialogCard"].add(H.ui_button("GameOverSkip", "Skip level", "OnGameOverDSkip", (0, -100)))
    H.dialog(msg, "TimesUpDialog", "Time's up!", "Watch an ad for 60 seconds more?",
             [("Yes", "TimesUp_D_Yes"), ("No", "TimesUp_D_No")])
    H.dialog(msg, "RewardDialog", "Reward", "You got 60 seconds more!", [("OK", "Onreward_D_Okay")])
    H.dialog(msg, "RateDialog", "Rate us", "Do you like the game?", [("Rate", "Rate_D_Yes"), ("Later", "Rate_D_No")])
    H.dialog(msg, "SkipDialog", "Skip level", "Watch an ad to skip this level?",
             [("Watch", "Skip_D_Yes"), ("No", "Skip_D_No")])
    H.dialog(msg, "NetworkDialog", "Network Error", "Please enable your network and retry!",
             [("OK", "OnNetwork_D_Yes")])
    H.dialog(msg, "LoadingDialog", "Loading", "Please wait...", [("Cancel", "OnRetryLoadingFailed")])
    H.dialog(msg, "RetryDialog", "No ad", "The ad could not load. Try again?",
             [("Retry", "Retry_D_Yes"), ("No", "Retry_D_No")])
    H.dialog(msg, "HintDialog", "Hint", "Watch an ad to see the way?", [("Watch", "Hint_D_Yes"), ("No", "Hint_D_No")])
    H.dialog(msg, "MoreGamesDialog", "More games", "", [("Yes", "OnMoreGamesYes"), ("No", "OnMoreGamesNo")])
    panel = msg.add(H.panel("LevelPanel", color=(0, 0, 0, 0.55), active=False, touches=True))
    for i in range(5):
        b = panel.add(H.ui_button(f"LevelButton_{i}", f"Level {i + 1}", None, (0, 500 - 220 * i), (420, 160)))
        b.components[2]["fields"]["onClick"] = [{"target": b.path(), "method": "OnLevelSelected"}]
        b.comp("LevelItemPuppy", levelNo=i, lockedImage="Store/Sprites/locked", unlockedImage="Store/Sprites/unlocked")
    msg.add(H.label("GameFinishText", "", (0, 700), (900, 200), (0.5, 0.5), font=44))
    out.append(msg)

    celebration = H.screen_canvas("ParticlesCanvas", 6, active=False)
    out.append(celebration)
    cam = named(Obj("ParticlesCamera", active=False))
    cam.comp("Camera", depth=3, clearFlags=3)
    out.append(cam)
    for o in out:
        retarget(o)
    return out


def footsteps():
    fs = named(Obj("FootSteps", active=False))
    holder = fs.add(group("Paths"))
    paths = []
    for i in range(PATH_COUNT):
        line = holder.add(group(f"Path_{i}", active=False))
        line.comp("LineRenderer", positions=[[0, 0.02, -20 + i], [2, 0.02, -20 + i]], startWidth=0.25,
                  endWidth=0.25, startColor=[1, 1, 1, 0.9], endColor=[0.3, 1, 0.4, 0.9], useWorldSpace=True)
        paths.append(line.path())
    fs.comp("FootSteps", levelPaths=paths)
    return fs


def sounds():
    NAMED["Main Camera"].comp("AudioListener")
    sm = named(Obj("SoundsManager_Puppy"))
    fields = {}
    for field, clip, loop, vol in SOURCES:
        o = sm.add(Obj(f"Sound_{field}"))
        source = {"playOnAwake": False, "loop": loop, "volume": vol}
        if clip:
            source["clip"] = clip
        o.comp("AudioSource", **source).comp("AudioSourceHandlerAfterAd")
        fields[field] = o.path()
    fields.update(CLIPS)
    fields["btn_use"] = P("UseButton")
    sm.comp("SoundsManager_Puppy", **fields)
    return sm


def write(objects):
    full = os.path.join(H.ROOT, "scenes/puppy.json")
    with open(full, "w") as f:
        f.write("// Build scene 4, the puppy chapter: the house's rooms, the puppy, the five levels' stages.\n")
        f.write("// Written by scenes/gen/puppy.py; edit the generator, not this file.\n")
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


def main():
    sun = Obj("Sun", rot=[50, -135, 0]).comp("Light", type=1, color=[1, 0.96, 0.88, 1], intensity=1.0)
    env, wardrobe_doors = environment()
    pose, yaw = FPS_POSES[0]
    fps = H.player((pose, yaw))
    right, left, arms, food = hand_slots()
    ui = H.canvas()
    puppy, ways, follow, run, eating = dog()
    levels = named(Obj("Levels"))
    roots = [levels.add(group(f"Level{i}", active=False)) for i in range(5)]
    level0(roots[0], eating)
    level1(roots[1])
    injured_cam = level2(roots[2])
    level3(roots[3])
    markers, placed, holders, items = level4(roots[4])
    eating.comp("DogEat", speed=0.6, target=P("BowlByDogHouse"))
    marker = named(Obj("MapPoint", pos=[0, 0, 0]))
    marker.comp("MiniMapMarker", mapCenter=[0, 0, -14], mapExtent=20)
    screen_objs = screens()
    steps = footsteps()
    controller = named(Obj(CONTROLLER))
    controller.comp(CONTROLLER, levelInstructions=[
        {"id": i, "additive_id": rows[0][0],
         "instructions": [{"id": n, "descrtion": line, "short_description": short} for n, line, short in rows]}
        for i, rows in enumerate(INSTRUCTIONS)])
    refs = named(Obj("References"))
    refs.comp("References",
              ItemInHandParent=right.path(), ItemLeftHandParent=left.path(), levelsParent=[r.path() for r in roots],
              dogFoodParticleInHand=food.path(), handAnimator=arms.path(), weaponCamera=P("HandsCamera"),
              player=fps.path(), playerCamera=P("Main Camera"), touchTrackPad=CONTROLS + "/DragField", dog=puppy.path(),
              throwAblePot=P("Poop"), potThrowBtn=P("PotThrowButton"), instructionText=P("InstructionText"),
              DogInjuredCam=injured_cam.path(), Medikit=P("FirstAidKit"), pickAblePati=P("Pad"),
              playerJoyStick=CONTROLS + "/JoyPanel", appledPati=P("AppliedPad"), appledCotton=P("AppliedCotton"),
              boxPati=P("Pad"), boxCotton=P("Cotton"), dogWound=P("Wound"), throwAbleBone=P("bone_6"),
              boneThrowBtn=P("BoneThrowButton"), level5Particles=markers.path(), level5PlacedItems=placed.path(),
              level5PlacedItemHolder=holders, level5PickableItems=items, mapPoint=marker.path(),
              bandageBtn=P("BandageButton"), throwBonePoint=P("BoneLanding"), dogEatingModel=eating.path(),
              msgCanvas=P("MsgCanvas"), level_panel=P("LevelPanel"), complete_dialog=P("CompleteDialog"),
              pause_dialog=P("PauseDialog"), game_over_dialog=P("GameOverDialog"), times_up_dialog=P("TimesUpDialog"),
              reward_dialog=P("RewardDialog"), rate_dialog=P("RateDialog"), skip_dialog=P("SkipDialog"),
              msg_dialog=P("MessageDialog"), network_dialog=P("NetworkDialog"), loading_dialog=P("LoadingDialog"),
              retry_dialog=P("RetryDialog"), hint_dialog=P("HintDialog"), more_games_dialog=P("MoreGamesDialog"),
              levels_time=LEVEL_SECONDS, dialogTitleTxt=P("MessageDialogTitle"), msgTxt=P("MessageDialogText"),
              msgTxt_complete=P("CompleteDialogText"), currentTaskMsg=P("CurrentTask"), btn_skip=P("GameOverSkip"),
              hintButton=P("HintButton"), CFCanvas=P("CFCanvas"), fpsCamera=P("Main Camera"),
              canvas_cf=CONTROLS, canvas_mini_map=P("MiniMapCanvas"), canvas_fps=P("PlayScreen"),
              canvas_particles=P("ParticlesCanvas"), particlesCamera=P("ParticlesCamera"), footSteps=steps.path(),
              game_finsh_d_msg_text=P("GameFinishText"), fps_positions=[p for p, _ in FPS_POSES],
              fps_rotations=[y for _, y in FPS_POSES], poop_pot=P("PoopInPot"),
              ward_anim1=wardrobe_doors[0].path(), ward_anim2=wardrobe_doors[1].path(),
              store_models=[{"cat_id": c, "id": k, "objects": [P(m) for m in models]} for c, k, models in STORE_LOOKS])
    clock = named(Obj("CountDownTimer"))
    clock.comp("CountDownTimer", uiText=P("Timer"), timerMinSecText=P("TimerUnit"))
    texts = named(Obj("MsgArrayPuppy")).comp("MsgArrayPuppy")
    write(TC.add_touch_controls(
        [sun.json(), env.json(), fps.json(), ui.json()] + [o.json() for o in screen_objs] +
        [o.json() for o in (injured_cam, puppy, ways, follow, run, eating, levels, marker, steps, controller, refs, clock,
                            texts, sounds(), environment_manager(), view_manager())], CONTROLS))


if __name__ == "__main__":
    main()
