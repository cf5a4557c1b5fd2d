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
import touch_controls as TC  # noqa: E402
from house import NAMED, Obj, P, group, named, shape  # noqa: E402

ROOT = house.ROOT
HUB, MANAGER, UI = "NightHub", "NightManager", "NightUI"
NIGHT_SKY = [0.08, 0.1, 0.2, 1]

# The level objects, child by child: (name, seconds, start point, steps of (target, text, short text)).
# Children 0-9 are the scripted levels 1-10; 10 the floor, 11 the microwave, 12 the suitcase, 13 the sort game.
LEVELS = [
    # Levels 1 to 10 play their scripts: their steps are in SCRIPTED below, by level name.
    ("Level1", 240, 7, []),
    ("Level2", 180, 12, []),
    ("Level3", 180, 7, []),
    ("Level4", 180, 12, []),
    ("Level5", 150, 4, []),
    ("Level6", 210, 12, []),
    ("Level7", 180, 9, []),
    ("Level8", 180, 9, []),
    ("Level9", 180, 4, []),
    ("Level10", 120, 5, []),
    ("LevelFloor", 240, 3, [("NightVacuum", "Take the vacuum cleaner", "Take the vacuum"),
                            ("NightFloorDirt", "Clean the living room floor", "Clean the floor")]),
    ("LevelMicrowave", 240, 12, [("NightCloth", "Take the cleaning cloth", "Take the cloth"),
                                 ("NightMicrowave", "Wipe the microwave clean", "Wipe the microwave")]),
    ("LevelSuitcase", 300, 5, [("NightSuitcase", "Open the suitcase", "Open the suitcase"),
                               ("NightSuitcase", "Pack the clothes in the suitcase", "Pack the suitcase")]),
    ("LevelSortGame", 300, 4, []),
]
PICK, USE, HIDE = 0, 1, 2
SCRIPTED = {
    "Level1": [
        ("NightBaby", USE, "Take off the baby's dirty diaper", "Take off the diaper",
         ["OnDirtyDiaperPicked", "LoadLevelData"], [], None, False),
        ("NightBasket", USE, "Throw the dirty diaper in the basket", "Throw it away",
         ["OnBasketClick"], ["OnBasketClickEnd"], None, False),
        ("NightWashTap", USE, "Wash your hands at the basin", "Wash your hands", ["OnWashHandStart"], ["OnWashHandEnd"],
         None, False),
        ("NightCleanDiaper", PICK, "Take a clean diaper from the chest", "Take a clean diaper",
         ["OnNewDiaperPicked"], [], None, False),
        ("NightBaby", USE, "Put the clean diaper on the baby", "Put it on", ["OnApply_Diaper"], [], None, False),
        ("NightDress", PICK, "Take a dress for the baby", "Take a dress", ["OnDress_Picked"], [], None, False),
        ("NightBaby", USE, "Dress the baby", "Dress the baby", ["OnDress_Applied"], [], None, False),
    ],
    "Level2": [
        ("NightMilk", PICK, "Take the milk pack from the counter", "Take the milk", ["OnMilkPicked"], [],
         "NightMilkHand", False),
        ("NightFeeder", USE, "Pour the milk in the feeder", "Pour the milk", ["OnMilkPourStart"], ["OnStepEnd"],
         None, False),
        ("NightFlavor", PICK, "Take the flavour powder", "Take the powder", ["OnFlavorPackPicked"], [],
         "NightFlavorHand", False),
        ("NightFeeder", USE, "Pour the flavour in the feeder", "Pour the flavour", ["OnFlavorPourStart"],
         ["OnStepEnd"], None, False),
        ("NightFeeder", USE, "Pick up the feeder", "Pick up the feeder", ["OnFeederPicked"], [], None, False),
        ("NightBaby", USE, "Give the feeder to the crying baby", "Feed the baby", ["OnFeederGiveToBaby"], [], None,
         False),
    ],
    "Level3": [
        ("NightTeddy", PICK, "Pick up the teddy bear", "Pick up the teddy", ["OnBearPicked", "LoadLevelData"], [],
         "NightTeddyHand", False),
        ("NightBaby", USE, "Give the teddy bear to the baby", "Give the teddy", ["OnBearGivetoBaby"], [], None,
         False),
        ("NightFeederBaby", USE, "Take the feeder from the baby", "Take the feeder", ["OnFeederPcicked"], [], None,
         False),
        ("NightFeederSpot", USE, "Put the feeder back in the kitchen", "Put the feeder back",
         ["OnFeederPutInKitchen"], [], None, True),
        ("NightBlanket", PICK, "Take the blanket", "Take the blanket", ["OnBlanketPicked"], [], "NightBlanketHand",
         False),
        ("NightBaby", USE, "Lay the blanket over the baby", "Tuck the baby in", ["OnBlanketApplied"], [], None,
         False),
    ],
    "Level4": [
        ("NightJuice", PICK, "Take a glass of juice from the fridge", "Take the juice", ["OnGlassPicked"], [],
         "NightJuiceHand", False),
        ("NightTray", USE, "Put the glass on the tray", "Glass on the tray", ["OnGlassPutInTray"], [], None, False),
        ("NightTray", PICK, "Pick up the tray", "Pick up the tray", ["OnTrayPicked"], [], "NightTrayHand", False),
        ("NightKid", USE, "Give the juice to the kid", "Give the juice", ["OnKidClick"], ["OnKidJuiceDrinked"], None,
         False),
        ("NightTraySpot", USE, "Take the tray back to the kitchen", "Tray back", ["OnTrayPutBackToKitchen"], [],
         None, True),
    ],
    "Level5": [
        ("NightToys", PICK, "Pick up a toy from the floor", "Pick up a toy", ["OnToyPicked"], ["OnStepEnd"], None,
         False),
        ("NightToyPlaces", USE, "Put the toy in its place", "Put it away", ["OnToyPlaced"], ["OnStepEnd"], None,
         False),
    ],
    "Level6": [
        ("NightSponge", PICK, "Take the sponge by the sink", "Take the sponge", ["OnSpongePicked"], [],
         "NightSpongeHand", False),
        ("NightPlateDirty0", USE, "Soap the dirty plate", "Soap the plate", ["OndirtyPlatePicked"], ["OnStepEnd"],
         None, False),
        ("NightPlateSoapy0", USE, "Rinse the plate at the sink", "Rinse the plate", ["OnPlateWashStart"],
         ["OnStepEnd"], None, False),
        ("NightDryingStand", USE, "Put the plate on the drying stand", "Plate on the stand",
         ["OnPlatePlacedOnStand"], ["OnStepEnd"], None, False),
    ],
    "Level7": [
        ("NightToilet", USE, "Use the toilet", "Go to the toilet", ["OnToiletClicked"], ["OnStepEnd"], None, False),
        ("NightFlush", USE, "Flush the toilet", "Flush", ["OnFlushPoop"], [], None, False),
        ("NightBasinTap", USE, "Wash your hands at the basin", "Wash your hands", ["OnHandWashedClicked"],
         ["OnHandWashed"], None, False),
    ],
    "Level8": [
        ("NightToothPaste", PICK, "Take the toothpaste", "Take the paste", ["OnToothPastePicked"], [],
         "NightPasteHand", False),
        ("NightToothBrush", PICK, "Take your tooth brush and brush your teeth", "Brush your teeth",
         ["OnToothBrushPicked"], ["OnStepEnd"], "NightBrushHand", False),
    ],
    "Level9": [
        ("NightBook", PICK, "Take the story book from the shelf", "Take the book", ["OnBookPicked"], [],
         "NightBookHand", False),
        ("NightMotherBed", USE, "Sit on your bed and read", "Read in bed", ["OnGotoNearBed"], ["OnStepEnd"], None,
         False),
    ],
    "Level10": [
        ("NightBookPlace", USE, "Put the book away", "Book away", ["OnBookPlaced"], [], None, False),
        ("NightKey", PICK, "Take the house key", "Take the key", ["OnKeyPicked"], [], "NightKeyHand", False),
        ("NightFrontDoor", USE, "Close the front door", "Close the door", ["OnDoorClicked_For_Close"], [], None,
         False),
        ("NightDoorLock", USE, "Lock the front door", "Lock it", ["OnDoorClicked"], ["OnStepEnd"], None, False),
        ("NightMotherBedPoint", USE, "Go to bed", "Go to bed", [], ["OnStepEnd"], None, False),
    ],
}
# Level number to child: 0-13 the same child, 14 the microwave, 15 the floor.
SELECTIVE = list(range(14)) + [11, 10]
MENU_LEVELS = len(SELECTIVE)  # one level button per selectable entry
MAX_LEVEL_NO = 16

# Where the night's targets stand, in the house's rooms.
TARGETS = {
    "NightVacuum": ([10.5, 0.4, -20.0], [0.35, 0.8, 0.35], house.RED),
    "NightFloorDirt": ([4.0, 0.01, -10.0], [2.0, 0.02, 2.0], [0.4, 0.32, 0.25]),
    "NightCloth": ([-11.4, 0.93, -24.8], [0.2, 0.03, 0.2], house.YELLOW),
    "NightMicrowave": ([-11.4, 1.15, -23.6], [0.5, 0.3, 0.4], house.STEEL),
    "NightSuitcase": ([9.0, 0.3, -28.0], [0.7, 0.5, 0.3], house.DARK),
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
    """The house's usable props do nothing at night: their uses come with the night's own items,
    and the use-ray looks through them to reach those."""
    if o.tag == "Usable":
        o.tag = None
        o.layer = house.IGNORE_RAYCAST
    for child in o.children:
        quiet_house(child)


def night_targets(env):
    # Steps end by their level's script; the items that test themselves come with the level scripts.
    holder = env.add(group("NightTargets"))
    for name, (pos, size, color) in TARGETS.items():
        holder.add(shape(name, pos, size, color))
    return holder


# ---------------------------------------------------------------------------------------
# The scripted levels' props: the room twins the player uses, their in-hand twins drawn in her
# hands, the copies at the baby and the kid, and the effects.

WHITE, PINK = house.WHITE, house.PINK
BABY_COT = [-6.0, 0, -17.2]
KID_START = [1.0, 0.75, -27.0]


def item(name, pos, size, color, kind=1, item_id=0, mesh=None, register=True, cls="ItemAbility", active=True):
    """A usable night object: it tests itself against the step's target."""
    o = shape(name, pos, size, color, mesh=mesh, tag="Usable", register=register, active=active)
    o.comp(cls, interaction_Type=kind, item_id=item_id)
    return o


def hand_twin(name, color, size=(0.12, 0.12, 0.12)):
    return NAMED["Hands"].add(shape(name, [0.25, -0.3, 0.5], list(size), color, collider=False, active=False))


def baby_cot(room):
    """The night's baby: its cot, the baby (children 2, 3 and 6 its clothes, 4 the worn diaper,
    5 the dress), the blanket at child 0 of the cot's second child, the feeder it drinks from."""
    cot = room.add(named(Obj("NightBabyCot", pos=BABY_COT)))
    cot.comp("NavMeshStatic", area=1)
    baby = cot.add(named(Obj("NightBaby", pos=[0, 0.95, 0], scale=[0.3, 0.3, 0.3], tag="Usable")))
    baby.comp("MeshRenderer", mesh="Capsule", materials=[{"color": [1.0, 0.9, 0.7, 1]}]).comp("BoxCollider")
    baby.comp("ItemAbility", interaction_Type=1)
    baby.comp("Animator", controller="baby").comp("AudioSource", playOnAwake=False, loop=True)
    baby.comp("NC_Baby", babyAnimator=baby.path())
    holder = cot.add(named(Obj("NightBlanketHolder")))
    holder.add(shape("NightBlanketBaby", [0, 0.9, 0], [0.5, 0.05, 0.7], [0.5, 0.6, 0.9], collider=False,
                     active=False))
    cot.add(shape("NightCotBase", [0, 0.4, 0], [0.8, 0.8, 0.9], [0.98, 0.95, 0.85]))
    cot.add(shape("NightFeederBaby", [0.12, 1.05, 0.25], [0.05, 0.14, 0.05], [0.9, 0.9, 1.0], tag="Usable",
                  active=False)).comp("ItemAbility", interaction_Type=1)
    looks = [("NightBabyBody", [1.0, 0.85, 0.7], True), ("NightBabyHead", [1.0, 0.8, 0.7], True),
             ("NightBabyClothA", [0.9, 0.9, 0.5], True), ("NightBabyClothB", [0.9, 0.9, 0.5], True),
             ("NightBabyDiaper", WHITE, True), ("NightBabyDress", [0.95, 0.5, 0.75], False),
             ("NightBabyPyjama", [0.6, 0.75, 0.95], False)]
    for i, (name, color, shown) in enumerate(looks):
        mats = {"color": color, "floats": {"_Blend": 1}} if name == "NightBabyDiaper" else {"color": color}
        o = baby.add(named(Obj(name, pos=[0, 0.1 * i - 0.3, 0], scale=[1.05, 0.3, 1.05], active=shown)))
        o.comp("MeshRenderer", mesh="Capsule", materials=[mats])
    return cot


def level1(env, level):
    b = NAMED["BabyRoom"]
    item_basket = b.add(item("NightBasket", [-5.0, 0.3, -15.2], [0.4, 0.6, 0.4], house.DARK))
    tap = NAMED["Bathroom"].add(item("NightWashTap", [-7.87, 1.0, -13.3], [0.2, 0.15, 0.15], house.STEEL))
    hoses = [NAMED["Bathroom"].add(house.particles(f"NightHose{i + 1}", [-7.87, 1.05, -13.35], [0.6, 0.8, 1, 1]))
             for i in range(3)]
    chest = b.add(named(Obj("NightCleanDiapers", pos=[-11.45, 0.75, -15.6])))
    chest.add(item("NightCleanDiaper", [0, 0, 0], [0.2, 0.06, 0.2], WHITE, kind=0, cls="DiaperAbilityPickup"))
    chest.add(shape("NightCleanDiaper2", [0, 0, 0.25], [0.2, 0.06, 0.2], WHITE, collider=False))
    stack = b.add(named(Obj("NightDiaperStack")))
    b.add(item("NightDress", [-4.5, 1.0, -21.6], [0.3, 0.4, 0.05], [0.95, 0.5, 0.75], kind=0,
               cls="ItemAbilityPick"))
    # the shelf the dress and the blanket wait on: a fixed usable that clicks when used
    shelf = b.add(shape("NightBabyShelf", [-4.3, 0.6, -21.8], [0.5, 1.2, 0.3], house.WOOD, tag="Usable"))
    shelf.comp("ItemAbilityStatic", interaction_Type=1,
               OnStaticItemClick=[{"target": level.path(), "method": "OnWardrobeClic"}])
    thrown = level.add(shape("NightThrownDiaper", [0, 0, 0], [0.18, 0.08, 0.18], [0.9, 0.85, 0.6], active=False))
    thrown.components[0]["fields"]["materials"][0]["floats"] = {"_Blend": 1}
    thrown.comp("Rigidbody", mass=0.2)
    hand_twin("NightDiaperHand", WHITE)
    hand_twin("NightDressHand", [0.95, 0.5, 0.75])
    NAMED["NightDiaperHand"].components[0]["fields"]["materials"][0]["floats"] = {"_Blend": 1}
    level.comp("Level1", diaper_baby=P("NightBabyDiaper"), diaper_drawer=P("NightCleanDiapers"),
               diaper_hand=P("NightDiaperHand"), dress_baby=P("NightBabyDress"), dress_hand=P("NightDressHand"),
               dress_wardrobe=P("NightDress"), basket=item_basket.path(), hand_wash=tap.path(), wash_obj=tap.path(),
               body_baby=P("NightBabyBody"), diapers=stack.path(), basketTarget=item_basket.path(),
               diapperPrefab=thrown.path(), hose1=P("NightHose1"), hose2=P("NightHose2"), hose3=P("NightHose3"))


def level2(env, level):
    k = NAMED["Kitchen"]
    k.add(item("NightMilk", [-10.95, 1.05, -27.2], [0.12, 0.22, 0.08], WHITE, kind=0, cls="ItemAbilityPick"))
    k.add(item("NightFlavor", [-10.95, 1.0, -26.6], [0.1, 0.14, 0.06], [0.9, 0.7, 0.3], kind=0,
               cls="ItemAbilityPick"))
    feeder = k.add(item("NightFeeder", [-10.95, 1.03, -28.0], [0.07, 0.18, 0.07], [0.9, 0.9, 1.0]))
    for i, (look, shown) in enumerate([("NightFeederClosed", True), ("NightFeederMilk", True),
                                       ("NightFeederOpen", False)]):
        feeder.add(shape(look, [0, 0.55 + 0.1 * i, 0], [1.1, 0.2, 1.1], [0.95, 0.95, 0.95], collider=False,
                         active=shown))
    k.add((house.particles("NightMilkPour", [-10.95, 1.25, -28.0], [1, 1, 1, 1])))
    k.add((house.particles("NightFlavorPour", [-10.95, 1.25, -28.0], [0.9, 0.7, 0.3, 1])))
    for n, color in (("NightMilkHand", WHITE), ("NightFlavorHand", [0.9, 0.7, 0.3]), ("NightFeederHand",
                                                                                          [0.9, 0.9, 1.0])):
        hand_twin(n, color)
    level.comp("Level2", feeder_kitchen=feeder.path(), feeder_hand=P("NightFeederHand"),
               feeder_baby=P("NightFeederBaby"), milk_kitchen=P("NightMilk"), milk_hand=P("NightMilkHand"),
               flavor_pack_kitchen=P("NightFlavor"), flavor_pack_hand=P("NightFlavorHand"),
               milk_particles=P("NightMilkPour"), flavor_particles=P("NightFlavorPour"))


def level3(env, level):
    b, k = NAMED["BabyRoom"], NAMED["Kitchen"]
    b.add(item("NightTeddy", [-6.0, 0.2, -19.5], [0.3, 0.35, 0.25], [0.6, 0.4, 0.25], kind=0, cls="ItemAbilityPick"))
    NAMED["NightTeddy"].comp("PickUpItem", itemId=1)
    NAMED["NightBabyCot"].add(shape("NightTeddyBaby", [-0.25, 1.0, 0.2], [0.15, 0.18, 0.12], [0.6, 0.4, 0.25],
                                    collider=False, active=False))
    k.add(item("NightFeederSpot", [-10.95, 0.98, -28.4], [0.2, 0.04, 0.2], [0.8, 0.8, 0.8]))
    k.add(shape("NightFeederBack", [-10.95, 1.03, -28.4], [0.07, 0.18, 0.07], [0.9, 0.9, 1.0], collider=False,
                active=False))
    b.add(item("NightBlanket", [-4.5, 1.3, -21.6], [0.4, 0.1, 0.3], [0.5, 0.6, 0.9], kind=0, cls="ItemAbilityPick"))
    for n, color in (("NightTeddyHand", [0.6, 0.4, 0.25]), ("NightBlanketHand", [0.5, 0.6, 0.9]),
                     ("NightFeederHand3", [0.9, 0.9, 1.0])):
        hand_twin(n, color)
    level.comp("Level3", feeder_hand=P("NightFeederHand3"), feeder_kitchen=P("NightFeederBack"),
               feeder_baby=P("NightFeederBaby"), td_bear_room=P("NightTeddy"), td_bear_hand=P("NightTeddyHand"),
               td_bear_baby=P("NightTeddyBaby"), blanket_hand=P("NightBlanketHand"),
               blanket_wardrobe=P("NightBlanket"), blanket_baby=P("NightBlanketBaby"))


def room_trigger():
    """The kids' room door: each time the player walks in, the level hears how often before."""
    door = house.volume("NightKidsRoomDoor", [0.5, 1.0, -22.5], [1.6, 2.0, 0.4])
    door.comp("NC_MomEnterTrigger")
    return door


def night_kid(kr):
    """The night's kid in his room, with his pose anchors (0 his start, 1 where he goes after his
    juice) and his walk target."""
    kid = kr.add(named(Obj("NightKid", pos=KID_START, scale=[0.45, 0.7, 0.45], tag="Usable")))
    kid.comp("MeshRenderer", mesh="Capsule", materials=[{"color": [0.3, 0.55, 0.95, 1]}]).comp("BoxCollider")
    kid.comp("ItemAbility", interaction_Type=1).comp("Animator", controller="night_kid").comp("HandAnimEvents")
    # The night's copy of the house kid's driver, for the animation events his clips send.
    kid.comp("NC_Kid", kidAnimator=kid.path())
    house.off(kid, "NavMeshAgent", speed=2.0, angularSpeed=360, acceleration=6, stoppingDistance=0.15, radius=0.25,
              height=1.4, baseOffset=0.7)
    kid.add(shape("NightKidGlass", [0.7, 0.3, 0.5], [0.15, 0.25, 0.15], [0.9, 0.9, 1.0], collider=False,
                  active=False)).add(shape("NightKidJuice", [0, -0.1, 0], [0.8, 0.6, 0.8], house.YELLOW, collider=False,
                                           active=False))
    poses = [named(Obj("NightKidPose0", pos=KID_START, scale=[0.45, 0.7, 0.45])),
             named(Obj("NightKidPose1", pos=[-1.5, 0.75, -30.0], rot=[0, 90, 0], scale=[0.45, 0.7, 0.45]))]
    targets = [named(Obj("NightKidTarget0", pos=[-1.5, 0, -30.0]))]
    for o in poses + targets:
        kr.add(o)
    kid.comp("KidPickup_NC", kid_positions=[o.path() for o in poses], kid_nav_targets=[o.path() for o in targets],
             agent=kid.path())
    return kid


def level4(env, level):
    k, kr = NAMED["Kitchen"], NAMED["KidsRoom"]
    kid = night_kid(kr)
    kr.add(room_trigger())
    k.add(item("NightJuice", [-11.3, 1.0, -23.2], [0.08, 0.16, 0.08], house.YELLOW, kind=0, cls="ItemAbilityPick"))
    tray = k.add(item("NightTray", [-6.72, 0.9, -24.45], [0.3, 0.03, 0.25], house.WOOD))
    glass = tray.add(named(Obj("NightTrayGlass", pos=[0, 2, 0], active=False)))
    inner = glass.add(named(Obj("NightTrayGlassInner")))
    for i in range(4):
        inner.add(shape(f"NightTrayGlassPart{i}", [0, 0.5 + i, 0], [0.2, 1.5, 0.2], [0.9, 0.9, 1.0] if i != 3
                        else house.YELLOW, collider=False))
    k.add(item("NightTraySpot", [-6.78, 0.9, -23.95], [0.15, 0.03, 0.15], [0.8, 0.8, 0.8]))
    k.add(shape("NightTrayBack", [-6.78, 0.91, -23.95], [0.3, 0.03, 0.25], house.WOOD, collider=False, active=False))
    hand_twin("NightJuiceHand", house.YELLOW)
    tray_hand = hand_twin("NightTrayHand", house.WOOD, (0.3, 0.02, 0.22))
    glass_hand = tray_hand.add(named(Obj("NightTrayHandGlass", pos=[0, 2, 0])))
    inner_hand = glass_hand.add(named(Obj("NightTrayHandGlassInner")))
    for i in range(4):
        inner_hand.add(shape(f"NightTrayHandGlassPart{i}", [0, 0.5 + i, 0], [0.2, 1.5, 0.2],
                             [0.9, 0.9, 1.0] if i != 3 else house.YELLOW, collider=False))
    level.comp("Level4", j_glass_hand=P("NightJuiceHand"), j_glass_fridge=P("NightJuice"),
               j_glass_tray=glass.path(), j_glass_tray_hand=glass_hand.path(), j_glass_kid_hand=P("NightKidGlass"),
               tray_kitchen=P("NightTrayBack"), tray_hand=tray_hand.path(), kid=kid.path(),
               juice_in_glass_kid_hand=P("NightKidJuice"), juice_in_glass_tray_m_hand=P("NightTrayHandGlassPart3"),
               juice_in_glass_tray=P("NightTrayGlassPart3"))


TOYS = [([-0.5, 0.15, 2.0], house.RED), ([1.5, 0.15, 0.5], house.GREEN), ([-2.5, 0.15, -0.5], house.YELLOW),
        ([0.5, 0.15, -2.5], [0.6, 0.4, 0.9])]
TOYS_AT, SHELF_AT = [1.0, 0, -26.0], [3.5, 0.9, -25.0]


def level5(env, level):
    """Four toys on the kids' room floor and their four places on the shelf: any toy, then its
    place, four times; each use raises the step's start as the step allows it of any item. The
    toys lying about and their places are the level's own, shown only while it runs: a toy used
    in an earlier level would be gone for good, and the level could never be finished."""
    kr = NAMED["KidsRoom"]
    toys = level.add(named(Obj("NightToys", pos=TOYS_AT)))
    places = level.add(named(Obj("NightToyPlaces", pos=SHELF_AT)))
    put = kr.add(named(Obj("NightToysPut", pos=SHELF_AT)))
    in_hand = NAMED["Hands"].add(named(Obj("NightToysHand")))
    for i, (pos, color) in enumerate(TOYS):
        on_shelf = [0, 0, 1.0 - 0.6 * i]
        toys.add(item(f"NightToy{i}", pos, [0.25, 0.25, 0.25], color, kind=0, item_id=i, cls="ItemAbilityPick"))
        places.add(item(f"NightToyPlace{i}", on_shelf, [0.35, 0.05, 0.35], [1, 0.85, 0.3], kind=2, item_id=i,
                        active=False))
        put.add(shape(f"NightToyPut{i}", [0, 0.15, on_shelf[2]], [0.25, 0.25, 0.25], color, collider=False,
                      active=False))
        in_hand.add(shape(f"NightToyHand{i}", [0.25, -0.3, 0.5], [0.12, 0.12, 0.12], color, collider=False,
                          active=False))
    level.comp("Level5", toys_room=put.path(), toys_hand=in_hand.path(), toys_highlighted=places.path(),
               toys_scatterd=toys.path())


PLATES = 1  # the sink's dirty plates, soaped one by one and rinsed one at a time
PLATE_LOOKS = [[0.95, 0.92, 0.85], [0.9, 0.95, 0.95]]


def level6(env, level):
    """The kitchen sink's dirty plates, the sponge beside them, the plates soaped waiting for
    their rinse, and the drying stand they end on; in hand, the sponge and a plate in each hand
    (the first plate's look and every other one's)."""
    k = NAMED["Kitchen"]
    k.add(item("NightSponge", [-10.9, 0.95, -29.5], [0.14, 0.05, 0.09], house.YELLOW, kind=0, cls="ItemAbilityPick"))
    hand_twin("NightSpongeHand", house.YELLOW, (0.1, 0.04, 0.07))
    soap = k.add(named(Obj("NightPlatesDirty", pos=[-11.2, 0.95, -30.6])))
    wash = k.add(named(Obj("NightPlatesSoapy", pos=[-10.9, 0.95, -28.9])))
    stand = k.add(item("NightDryingStand", [-9.6, 1.0, -31.6], [0.6, 0.1, 0.3], house.WOOD))
    stand_plates = k.add(named(Obj("NightPlatesStand", pos=[-9.6, 1.15, -31.6])))
    for i in range(PLATES):
        look = PLATE_LOOKS[min(i, 1)]
        soap.add(item(f"NightPlateDirty{i}", [0, 0.02 * i, 0], [0.3, 0.03, 0.3], [0.6, 0.5, 0.35]))
        wash.add(item(f"NightPlateSoapy{i}", [0, 0.02 * i, 0], [0.3, 0.03, 0.3], [0.95, 0.95, 1.0], active=False))
        stand_plates.add(shape(f"NightPlateStand{i}", [0.15 * i - 0.2, 0, 0], [0.03, 0.3, 0.3], look,
                               collider=False, active=False))
    left = [hand_twin(f"NightPlateLeft{j}", PLATE_LOOKS[j], (0.2, 0.02, 0.2)) for j in range(2)]
    right = [hand_twin(f"NightPlateRight{j}", PLATE_LOOKS[j], (0.2, 0.02, 0.2)) for j in range(2)]
    for o in right:
        o.components[0]["fields"]["materials"][0]["floats"] = {"_Blend": 0}
    foam = k.add(house.particles("NightSoapFoam", [-11.0, 1.1, -30.4], [1, 1, 1, 1]))
    level.comp("Level6", plates_for_soap=soap.path(), plates_for_wash=wash.path(),
               plates_for_stand=stand_plates.path(), sponge=P("NightSponge"), sponge_hand=P("NightSpongeHand"),
               soap_particles=foam.path(), plate_left_hand=[o.path() for o in left],
               plate_right_hand=[o.path() for o in right])


def level7(env, level):
    """The toilet with its flush, and the two basins' taps with their running water: the near
    one by the toilet (item 0) and the one under the mirror (item 1)."""
    w = NAMED["Bathroom"]
    toilet = w.add(item("NightToilet", [-8.95, 0.3, -6.7], [0.5, 0.6, 0.6], house.CERAMIC))
    flush = w.add(item("NightFlush", [-8.95, 0.95, -6.35], [0.3, 0.1, 0.1], WHITE))
    poop = w.add(shape("NightToiletPoop", [-8.95, 0.62, -6.7], [0.1, 0.05, 0.1], [0.45, 0.3, 0.1], mesh="Sphere",
                       collider=False, active=False))
    w.add(shape("NightBasin", [-11.4, 0.85, -7.9], [0.45, 0.1, 0.5], house.CERAMIC))
    taps = [w.add(item("NightBasinTap", [-11.55, 0.97, -7.9], [0.08, 0.15, 0.08], house.STEEL, item_id=0)),
            w.add(item("NightBasinTap2", [-7.4, 0.97, -13.6], [0.08, 0.15, 0.08], house.STEEL, item_id=1))]
    for tap in taps:
        tap.comp("AudioSource", playOnAwake=False, loop=True)
    hoses = [w.add(house.particles("NightBasinWater1", [-7.4, 1.0, -13.5], [0.6, 0.8, 1, 1])),
             w.add(house.particles("NightBasinWater2", [-11.5, 1.0, -7.9], [0.6, 0.8, 1, 1]))]
    level.comp("Level7", poop_toilet=poop.path(), HandWashObject=taps[0].path(), HandWashObject2=taps[1].path(),
               toilet=toilet.path(), toilet_flush=flush.path(), hose1=hoses[0].path(), hose2=hoses[1].path())


def level8(env, level):
    """The tube in its glass on the basin's shelf and the tooth brush beside it; in hand, the
    tube and the brush with its paste."""
    w = NAMED["Bathroom"]
    w.add(item("NightToothPaste", [-11.6, 1.08, -8.4], [0.04, 0.16, 0.04], house.WHITE, kind=0,
               cls="ItemAbilityPick"))
    w.add(shape("NightPasteInGlass", [-11.6, 1.08, -8.4], [0.04, 0.16, 0.04], house.WHITE, collider=False,
                active=False))
    w.add(item("NightToothBrush", [-11.6, 1.05, -8.7], [0.04, 0.18, 0.04], house.GREEN, kind=0, cls="ItemAbilityPick"))
    hand_twin("NightPasteHand", WHITE, (0.03, 0.12, 0.03))
    brush = hand_twin("NightBrushHand", house.GREEN, (0.03, 0.15, 0.03))
    brush.add(shape("NightPasteOnBrush", [0, 0.45, 0], [1.2, 0.15, 1.2], WHITE, collider=False, active=False))
    level.comp("Level8", toothpaste_glass=P("NightPasteInGlass"), toothpaste_hand=P("NightPasteHand"),
               brush_hand=brush.path(), paste_on_brush=P("NightPasteOnBrush"))


def glowing(o):
    return o.comp("GlowingMaterial_Setting", all_Renders=[o.path()])


def level9(env, level):
    """The story book glowing on the mother's shelf and her bed; in hand, the book shut and open."""
    m = NAMED["MotherRoom"]
    glowing(m.add(item("NightBook", [11.4, 1.0, -25.0], [0.22, 0.3, 0.05], house.FABRIC, kind=0,
                       cls="ItemAbilityPick")))
    m.add(shape("NightBookShelf", [11.6, 0.45, -25.0], [0.5, 0.9, 0.9], house.WOOD))
    # clear of the suitcase level's start spot, so the way there stays a walk into it
    bed = m.add(item("NightMotherBed", [5.0, 0.3, -24.0], [1.6, 0.6, 2.0], [0.8, 0.6, 0.7]))
    hand_twin("NightBookHand", house.FABRIC, (0.2, 0.26, 0.04))
    hand_twin("NightBookOpen", WHITE, (0.36, 0.24, 0.03))
    level.comp("Level9", book_room=P("NightBook"), book_hand=P("NightBookHand"), bed_point=bed.path(),
               book_open=P("NightBookOpen"))


def level10(env, level):
    """The hall by the front door: the glowing place the book goes back to, the key on its hook,
    the front door standing open with its lock, and the spot by the mother's bed she walks to."""
    lr = NAMED["LivingRoom"]
    glowing(lr.add(item("NightBookPlace", [10.8, 0.9, 0.5], [0.5, 0.1, 0.35], house.WOOD)))
    lr.add(item("NightKey", [9.4, 1.3, 3.8], [0.06, 0.1, 0.03], house.YELLOW, kind=0, cls="ItemAbilityPick"))
    hand_twin("NightKeyHand", house.YELLOW, (0.04, 0.08, 0.02))
    door = lr.add(item("NightFrontDoor", [7.6, 1.1, 3.7], [0.9, 2.1, 0.08], house.WOOD))
    door.comp("Animator", controller="house_door")
    lr.add(item("NightDoorLock", [8.15, 1.05, 3.62], [0.08, 0.08, 0.06], house.STEEL))
    # the street side of the door: it stops the player only once the door is to be locked
    outside = house.off(lr.add(shape("NightDoorOutside", [8.0, 1.1, 4.3], [1.6, 2.2, 0.1], house.DARK,
                                     collider=False)), "BoxCollider")
    spot = NAMED["MotherRoom"].add(house.volume("NightMotherBedPoint", [6.2, 1.0, -23.6], [1.4, 2.0, 1.2],
                                                active=False))
    spot.comp("NC_MomEnterTrigger")
    level.comp("Level10", book_hand=P("NightBookHand"), book_hand_open=P("NightBookOpen"),
               book_room=P("NightBook"), book_hightlight=P("NightBookPlace"), key_room=P("NightKey"),
               key_hand=P("NightKeyHand"), door_main=door.path(), mother_bed_point=spot.path(),
               door_outside=outside.path())


# The glow targets by id: the book's place (level 10) and the book (level 9).
GLOW_TARGETS = ["NightBookPlace", None, "NightBook"]

GROUP_TARGETS = ("NightToys", "NightToyPlaces")
SCRIPT_BUILDERS = {"Level1": level1, "Level2": level2, "Level3": level3, "Level4": level4, "Level5": level5,
                   "Level6": level6, "Level7": level7, "Level8": level8, "Level9": level9, "Level10": level10}


def scripted_steps(name, level):
    steps = []
    for s, (target, kind, text, short, starts, ends, twin, hide) in enumerate(SCRIPTED[name]):
        step = {"instruction_id": s, "instruction_object": P(target), "instruction_type": kind,
                "instruction_text": text, "short_instruction_text": short, "hide_collider": hide,
                "On_Instruct_Start": [{"target": level.path(), "method": m} for m in starts],
                "On_Instruct_End": [{"target": level.path(), "method": m} for m in ends],
                "show_start_event_in_other": target in GROUP_TARGETS}
        if twin:
            step["instruction_object_hand"] = P(twin)
        steps.append(step)
    return steps


def levels(env):
    root = named(Obj("Levels"))
    for i, (name, seconds, start, steps) in enumerate(LEVELS):
        assert seconds <= 300, f"{name}: a night level lasts 300 s at most"
        level = root.add(group(name, active=False))
        if name in SCRIPTED:
            SCRIPT_BUILDERS[name](env, level)
            instructions = scripted_steps(name, level)
        else:
            instructions = [{"instruction_id": s, "instruction_object": P(target), "instruction_text": text,
                             "short_instruction_text": short} for s, (target, text, short) in enumerate(steps)]
        level.components.insert(0, {"type": "NC_Level", "fields": {
            "_id": i, "_name": name, "_level_time": seconds, "_player_transform_id": start,
            "_instructions": instructions}})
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
    for i in range(MENU_LEVELS):
        b = menu.add(house.panel(f"LevelButton_{i}", (-330 + 220 * (i % 4), 480 - 200 * (i // 4)), (180, 160),
                                 (0.5, 0.5), (0.7, 0.85, 1, 1), touches=True))
        b.add(house.label(f"LevelButton_{i}Label", str(i + 1), font=56))
        b.comp("LevelItem_Shoping", levelNo=i, lockedImage="locked", unlockedImage="unlocked")
        b.comp("Button", onClick=[{"target": b.path(), "method": "OnLevelSelected"}])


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
    fps.comp("PlayerPickAbleItems").comp("ThrowItems", Target=P("NightBasket"), firingAngle=45, gravity=9.8)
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
    # the mini-map's marker: where the step's target stands, for the player and the autoplayer
    out = [named(Obj("NightMapMarker", active=False)).comp("MiniMapMarker", mapCenter=[0, 0, -14], mapExtent=20)]
    refs = named(Obj("NightReferences"))
    starts = [house.START_POINTS[start] for _, _, start, _ in LEVELS]
    refs.comp("NC_ReferenceManager", fpsCamera="FPS Player/Pivot/Main Camera", fpsPlayer="FPS Player",
              weaponCamera="FPS Player/Pivot/Main Camera/HandsCamera", levelManager=P("NightLevelData"),
              mapObject=P("NightMapMarker"), miniMap=P("MiniMap"), footSteps=P("NightFootSteps"),
              hintButton=P("HintButton"), msg_box=P("TaskContent"), currentTaskMsg=P("TaskText"),
              game_finsh_d_msg_text=P("CompleteDialogText"), hands="FPS Player/Pivot/Main Camera/Hands",
              particlesCamera=P("ParticlesCamera"), baby=P("NightBaby"), handsAnim=P("Hands"),
              handTransform=P("Hands"), prevFpsPosition=P("NightPoseHolder"), ik_object=P("NightArm"),
              highlightedObjects=[P(name) if name else None for name in GLOW_TARGETS],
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


def hands_controller():
    """The mother's hands with the house's two timed poses: the plate soaping and the paste put
    on the brush."""
    return house.timed_hands_controller()


def event(time, n):
    """A numbered moment at `time`, a fraction of its clip."""
    return {"time": time, "function": "OnAnimationEventInvoked", "int": n}


# The reaching arm's moves at night, each with its numbered moments: the brushing (the paste
# gone, then done), the reading (the book open) and the lock (the key in, then turned).
ARM = {
    "name": "NightArm",
    "parameters": [{"name": "is_brush", "type": "trigger"}, {"name": "is_book_reading", "type": "bool"},
                   {"name": "is_lock_door", "type": "trigger"}],
    "clips": [{"name": "Hold", "length": 2, "loop": True},
              {"name": "Brush", "length": 3.0, "events": [event(0.73, 3), event(0.93, 2)]},
              {"name": "Read", "length": 2.0, "events": [event(0.6, 1)]},
              {"name": "LockDoor", "length": 2.4, "events": [event(0.33, 0), event(0.75, 1)]}],
    "layers": [{"name": "Base", "defaultState": "Hold",
                "states": [{"name": n, "clip": n} for n in ("Hold", "Brush", "Read", "LockDoor")],
                "transitions": [
                    {"from": "*", "to": "Brush", "conditions": [{"parameter": "is_brush", "mode": "if"}]},
                    {"from": "*", "to": "Read", "conditions": [{"parameter": "is_book_reading", "mode": "if"}]},
                    {"from": "Read", "to": "Hold", "conditions": [{"parameter": "is_book_reading", "mode": "ifNot"}]},
                    {"from": "*", "to": "LockDoor", "conditions": [{"parameter": "is_lock_door", "mode": "if"}]},
                    {"from": "Brush", "to": "Hold", "exitTime": 1},
                    {"from": "LockDoor", "to": "Hold", "exitTime": 1}]}],
}


def reaching_arm():
    """The arm the chores reach with, in the hands' view; shown and run only while it works."""
    arm = NAMED["Hands"].add(named(Obj("NightArm", pos=[0.2, -0.2, 0.45], active=False)))
    house.off(arm, "Animator", controller=ARM)
    arm.comp("HandAnimEvents")
    return arm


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
    NAMED["Hands"].comp("Animator", controller=hands_controller()).comp("HandAnimEvents")
    house.off(NAMED["Hands"], "IKControl", animator=P("Hands"))
    reaching_arm()
    NAMED["Hands"].comp("NC_Hands", handsAnim=P("Hands"))
    fps.add(named(Obj("NightPoseHolder")))
    baby_cot(NAMED["BabyRoom"])
    lv = levels(env)
    ui = house.canvas()
    screens = house.controller_screens()
    night_dialogs(NAMED["MsgCanvas"])
    NAMED["TimesUpDialogTitle"].components[-1]["fields"]["text"] = "Time's up!"
    chat = chat_box()
    zone = throw_set()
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
    objects = TC.add_touch_controls(scene())
    write("scenes/night.json",
          ["Build scene 5, the house at night: the night chapter's level manager and its levels, the hub and",
           "its dialogs, the chat box, the ad wrapper and the night's sounds, in the house's rooms."], objects)
    write("scenes/cleaning_scene.json",
          ["The scene \"cleaning_scene\": the night chapter in the same rooms, loaded by its name only."], objects)


if __name__ == "__main__":
    main()
