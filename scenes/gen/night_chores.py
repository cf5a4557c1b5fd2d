"""The night's chores played in a close-up of their own: the microwave wiped clean, the floor
vacuumed and the suitcase packed. Each chore has a start spot in the house, a set on a stage of
its own away from the rooms with its camera, and a hook on its level object; the night canvas
gets the cleaning bar, the hand hint and the floating joystick.

night.py calls place() once its level objects and managers are made.
"""

import house
from house import NAMED, Obj, P, group, named, shape

CLEANABLE_LAYER = 29   # the wiped surface: its collider gives the hit's texture coordinate
PUZZLE_LAYER = 13      # suitcase pieces and slots at rest
IGNORE_RAYCAST = house.IGNORE_RAYCAST
MASK_SIZE = 512
# The wiping needs 96 % of this many clean texels: most of the surface, not every corner.
MAX_FILL = int(MASK_SIZE * MASK_SIZE * 0.9)
BRUSH_SIZE = 4         # a stamp an eighth of the surface wide
DIRT_PIECES = 20
GLOW = [1.0, 0.85, 0.3]

# Level objects by child: 10 the floor, 11 the microwave, 12 the suitcase.
FLOOR, MICROWAVE, SUITCASE, SORT = 10, 11, 12, 13
# The stages, far from the house, one per chore.
WIPE_STAGE, VACUUM_STAGE, PACK_STAGE, SORT_STAGE = [60, 0, 0], [80, 0, 0], [100, 0, 0], [120, 0, 0]
# Where each chore starts in the house: (position, the step's text, short text).
SPOTS = {
    "MicrowaveStartSpot": ([-10.6, 0.02, -24.2], "Wipe the microwave clean", "Wipe the microwave"),
    "FloorStartSpot": ([6.0, 0.02, -12.0], "Vacuum the living room floor", "Vacuum the floor"),
    "SuitcaseStartSpot": ([8.0, 0.02, -27.2], "Pack the clothes in the suitcase", "Pack the suitcase"),
    "SortStartSpot": ([0.0, 0.02, -16.0], "Put the eggs in their crate", "Fill the egg crate"),
}


def at(stage, offset):
    return [stage[i] + offset[i] for i in range(3)]


def start_spot(name, marker_color=GLOW):
    """A glowing disc on the floor the player walks into; its first child is its marker."""
    pos = SPOTS[name][0]
    spot = named(Obj(name, pos=pos, layer=IGNORE_RAYCAST))
    spot.comp("BoxCollider", isTrigger=True, size=[1.2, 2.0, 1.2], center=[0, 1.0, 0])
    marker = spot.add(Obj(f"{name}Marker", scale=[1.0, 0.02, 1.0], layer=IGNORE_RAYCAST))
    marker.comp("MeshRenderer", mesh="Cylinder", materials=[{"color": marker_color + [1],
                                                             "colors": {"_EmissionColor": marker_color + [0.8]}}])
    return spot


def chore_camera(name, pos, rot):
    cam = named(Obj(name, pos=pos, rot=rot, active=False))
    cam.comp("Camera", backgroundColor=[0.12, 0.12, 0.16, 1], nearClipPlane=0.05, depth=2)
    return cam


def one_step(level, spot):
    """The chore's level is one step: walk into the start spot and do the chore."""
    _, text, short = SPOTS[spot]
    for c in level.components:
        if c["type"] == "NC_Level":
            c["fields"]["_instructions"] = [{"instruction_id": 0, "instruction_object": P(spot),
                                              "instruction_text": text, "short_instruction_text": short}]


def set_fields(obj_name, comp_type, **fields):
    for c in NAMED[obj_name].components:
        if c["type"] == comp_type:
            c.setdefault("fields", {}).update(fields)
            return
    raise KeyError(f"{obj_name} has no {comp_type}")


# ---------------------------------------------------------------------------------------
# The night canvas: the cleaning bar, the hand hint and the floating joystick.

def chore_canvas():
    c = house.screen_canvas("ChoreCanvas", 3)
    bar = c.add(house.panel("CleaningProgress", (0, -300), (700, 70), (0.5, 1), (0.15, 0.15, 0.2, 0.85),
                            active=False))
    fill = bar.add(group("CleaningProgressFill"))
    fill.comp("RectTransform", **house.ui_rect())
    fill.comp("Image", color=[0.35, 0.8, 0.45, 1], type=3, fillMethod=0, raycastTarget=False)
    fill.components[-1]["fields"]["fillAmount"] = 0
    bar.add(house.label("CleaningProgressText", "0%", font=40, color=(1, 1, 1, 1)))
    bar.comp("Cleaning_Progress_Handler", Progress_Text=P("CleaningProgressText"),
             Fillabe_Image=P("CleaningProgressFill"), TimeToComplete=0.4)
    # the floating stick takes the lower half of the screen; its background comes to the finger
    stick = c.add(house.panel("FloatingJoyStick", (0, 600), (1080, 1200), (0.5, 0), (1, 1, 1, 0.01),
                              active=False, touches=True))
    back = stick.add(house.panel("FloatingJoyStickBack", (0, 0), (300, 300), (0.5, 0.5), (1, 1, 1, 0.3)))
    knob = back.add(house.panel("FloatingJoyStickKnob", (0, 0), (120, 120), (0.5, 0.5), (1, 1, 1, 0.8)))
    stick.comp("OnScreenJoystick", radius=150, knob=knob.path(), drivesInput=False, background=back.path(),
               hideOnPointerUp=True)
    stick.comp("FloatingJoystickHint")
    hint = c.add(house.panel("CleaningHint", (0, 700), (200, 200), (0.5, 0), (1, 0.9, 0.75, 0.9), active=False))
    hint.add(house.label("CleaningHintText", "Touch here", (0, -140), (400, 80), (0.5, 0.5), font=40,
                         color=(1, 1, 1, 1)))
    hint.comp("Cleaning_Tutorial_Handling")
    set_fields("NightUI", "NC_UIManager", cleaningProgressHandler=P("CleaningProgress"),
               cleaning_tutorial_Image=P("CleaningHint"))
    set_fields("NightReferences", "NC_ReferenceManager", Floating_JoyStick=P("FloatingJoyStick"))
    return c


# ---------------------------------------------------------------------------------------
# Wiping the microwave.

def wiping_stage():
    root = named(Obj("MicrowaveCleaning", pos=WIPE_STAGE, active=False))
    turning = root.add(group("MicrowaveCloseUp", pos=[0, 1.2, 0]))
    turning.comp("AutoRotate", Speed=[0, 0, 2])
    turning.add(shape("MicrowaveShell", [0, 0, 0.35], [1.4, 1.1, 0.6], house.STEEL, collider=False))
    surface = turning.add(Obj("MicrowaveInside", pos=[0, 0, 0], scale=[1.1, 0.8, 0.05], layer=CLEANABLE_LAYER))
    named(surface)
    surface.comp("MeshRenderer", materials=[{"color": [1, 1, 1, 1], "textures": {"_ColorTex": "white"},
                                             "colors": {"_DirtColor": [0.42, 0.3, 0.18, 1]}}])
    surface.comp("BoxCollider")
    cloth = root.add(shape("WipingCloth", [0, 1.2, -0.2], [0.18, 0.18, 0.03], house.YELLOW, collider=False))
    cam = chore_camera("MicrowaveCamera", at(WIPE_STAGE, [0, 1.2, -1.6]), [0, 0, 0])
    wiper = root.add(named(Obj("MicrowaveWiper")))
    wiper.comp("Eraser", camera=P("MicrowaveCamera"), brush=cloth.path(), BrushSize=BRUSH_SIZE,
               TargetLayer=1 << CLEANABLE_LAYER)
    wiper.comp("MaskCamera").comp("MaskFillAmount", MaskCount=1, maxFill=MAX_FILL)
    wiper.comp("AudioSource", loop=True, playOnAwake=False)
    party = root.add(house.particles("MicrowaveParticles", [0, 1.8, -0.3], [1, 0.9, 0.3, 1], play_on_awake=True,
                                     active=False))
    root.comp("C_02_L_11_Fridge_Cleaning", Dirty_Fridge=P("MicrowaveDirt"), Reach_Fridge_Collider=P("MicrowaveReach"),
              Fridge_Cleaning=P("MicrowaveCloseUp"), Complete_Particles=party.path(),
              rotating_Obj=P("MicrowaveCloseUp"),
              jump_Curve={"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.25}, {"time": 1, "value": 0}]},
              amplitude=1)
    return root, cam


def wiping(level, env):
    # the grime on the kitchen's microwave, and the reach collider the chore puts away
    dirt = env.add(group("MicrowaveDirtSet"))
    dirt.add(shape("MicrowaveDirt", [-11.4, 1.15, -23.38], [0.46, 0.26, 0.02], [0.42, 0.3, 0.18], collider=False))
    dirt.add(group("MicrowaveDummy"))
    reach = dirt.add(named(Obj("MicrowaveReach", pos=[-11.4, 1.15, -23.3], layer=IGNORE_RAYCAST)))
    reach.comp("BoxCollider", isTrigger=True, size=[0.6, 0.4, 0.3])
    spot = env.add(start_spot("MicrowaveStartSpot"))
    stage, cam = wiping_stage()
    spot.comp("StartingObject")
    level.comp("LevelToCleanMicrowave", ovenObject=P("MicrowaveDirt"), cleaningObject=P("MicrowaveCleaning"),
               cleaningCamera=P("MicrowaveCamera"), ovenDummy=P("MicrowaveDummy"))
    one_step(level, "MicrowaveStartSpot")
    masks = named(Obj("ChoreMasks")).comp("ResetMask", surfaces=[P("MicrowaveInside")], maskSize=MASK_SIZE)
    return [stage, cam, masks]


# ---------------------------------------------------------------------------------------
# Vacuuming the floor.

def dirt_layout(n, half):
    """Pieces spread over the floor in a loose grid, none under the cleaner's start."""
    pieces, i = [], 0
    side = 5
    while len(pieces) < n:
        x = -half + (i % side + 0.5) * (2 * half / side) + (0.3 if (i // side) % 2 else -0.3)
        z = -half + (i // side + 0.5) * (2 * half / (n // side + 1))
        i += 1
        if abs(x) < 0.8 and abs(z) < 0.8:
            continue
        pieces.append((round(x, 3), round(z, 3)))
    return pieces


def vacuum_stage():
    half = 3.5
    root = named(Obj("FloorCleaning", pos=VACUUM_STAGE, active=False))
    root.add(shape("VacuumFloor", [0, -0.05, 0], [2 * half + 1, 0.1, 2 * half + 1], [0.66, 0.56, 0.44]))
    for name, pos, size in (("VacuumWallN", [0, 0.25, half + 0.5], [2 * half + 1, 0.5, 0.2]),
                            ("VacuumWallS", [0, 0.25, -half - 0.5], [2 * half + 1, 0.5, 0.2]),
                            ("VacuumWallE", [half + 0.5, 0.25, 0], [0.2, 0.5, 2 * half + 1]),
                            ("VacuumWallW", [-half - 0.5, 0.25, 0], [0.2, 0.5, 2 * half + 1])):
        root.add(shape(name, pos, size, [0.95, 0.92, 0.84]))
    cleaner = root.add(named(Obj("VacuumCleaner", pos=[0, 0.2, 0])))
    cleaner.comp("MeshRenderer", materials=[{"color": house.RED + [1]}])
    cleaner.comp("BoxCollider", size=[0.7, 0.3, 0.4])
    # not kinematic in the scene: the chore freezes it at its start (a body loaded kinematic and
    # freed later stays where it is)
    cleaner.comp("Rigidbody", mass=4, useGravity=True, constraints=16 | 64 | 4)
    cleaner.comp("AudioSource", loop=True, playOnAwake=False)
    mouth = cleaner.add(Obj("SuctionMouth", pos=[0.45, -0.05, 0], tag="VaccumCleaner"))
    named(mouth)
    mouth.comp("BoxCollider", isTrigger=True, size=[0.3, 0.3, 0.6])
    cam = chore_camera("VacuumCamera", at(VACUUM_STAGE, [0, 7.5, -5.5]), [52, 0, 0])
    dirt = root.add(named(Obj("FloorDirtPieces")))
    for n, (x, z) in enumerate(dirt_layout(DIRT_PIECES, half - 0.4)):
        piece = dirt.add(Obj(f"Dirt{n}", pos=[x, 0.06, z], scale=[0.16, 0.06, 0.16]))
        piece.comp("MeshRenderer", materials=[{"color": [0.35, 0.26, 0.16, 1]}])
        piece.comp("BoxCollider", isTrigger=True)
        piece.comp("Dirt_To_Vaccum", Vaccum_Speed=5, Speed_Rotation=[0, 360, 0])
    cleaner.comp("Vaccum_Cleaner", Vaccum_Cleaner_Obj=P("VacuumCleaner"), Vaccum_Camera=P("VacuumCamera"),
                 Tap_Speed=140, Slow_DownSpeed=0, rotationSpeed=6, Dirt_Parent=P("FloorDirtPieces"),
                 maxFillPercent=95, _Joustick=P("FloatingJoyStick"), _sound=P("VacuumCleaner"))
    party = root.add(house.particles("FloorParticles", [0, 1.0, 0], [1, 0.9, 0.3, 1], play_on_awake=True,
                                     active=False))
    root.comp("C_02_L_15_FloorCleaning", _Vaccum_Cleaner=P("VacuumCleaner"), Vaccum_Suction_Collider=P("SuctionMouth"),
              Complete_Particles=party.path(), _UI_Handler="NightUI")
    return root, cam


def vacuuming(level, env):
    dummy = env.add(group("FloorDirtDummy"))
    for n, (x, z) in enumerate([(5.0, -13.0), (6.4, -11.2), (7.1, -12.6), (5.6, -10.6)]):
        dummy.add(shape(f"FloorDirtDummy{n}", [x, 0.03, z], [0.16, 0.05, 0.16], [0.35, 0.26, 0.16], collider=False))
    env.add(start_spot("FloorStartSpot")).comp("StartingObject")
    stage, cam = vacuum_stage()
    level.comp("LevelToCleanFloor", ovenObject=P("FloorDirtDummy"), cleaningObject=P("FloorCleaning"),
               cleaningCamera=P("VacuumCamera"), dummyObjects=P("FloorDirtDummy"))
    one_step(level, "FloorStartSpot")
    return [stage, cam]


# ---------------------------------------------------------------------------------------
# Packing the suitcase.

# (ID, colour, where the piece lies beside the case, its slot in the case), the case at the
# stage's middle, seen from above.
CLOTHES = [
    (1, [0.3, 0.5, 0.85], [-0.2, 0.06, -0.55], [-0.19, 0.05, 0.27]),
    (2, [0.85, 0.35, 0.4], [0.2, 0.06, -0.55], [0.19, 0.05, 0.27]),
    (3, [0.4, 0.75, 0.45], [-0.2, 0.06, -0.85], [-0.19, 0.05, -0.03]),
    (4, [0.95, 0.8, 0.3], [0.2, 0.06, -0.85], [0.19, 0.05, -0.03]),
]
CASE = [0, 0, 0.12]  # the case's middle on its stage
PACK_CAMERA = ([0, 4.6, -1.6], [73, 0, 0])  # portrait phones see the case and the clothes


def packing_stage():
    suitcase = named(Obj("SuitcaseSet", pos=PACK_STAGE, active=False))
    cx, _, cz = CASE
    leather = [0.5, 0.32, 0.2]
    suitcase.add(shape("SuitcaseBottom", [cx, 0.02, cz], [0.84, 0.04, 0.64], [0.85, 0.8, 0.7], collider=False))
    for name, pos, size in (("SuitcaseSideN", [cx, 0.1, cz + 0.32], [0.84, 0.16, 0.03]),
                            ("SuitcaseSideS", [cx, 0.1, cz - 0.32], [0.84, 0.16, 0.03]),
                            ("SuitcaseSideE", [cx + 0.42, 0.1, cz], [0.03, 0.16, 0.64]),
                            ("SuitcaseSideW", [cx - 0.42, 0.1, cz], [0.03, 0.16, 0.64])):
        suitcase.add(shape(name, pos, size, leather, collider=False))
    lid = suitcase.add(group("SuitcaseLid", pos=[cx, 0.18, cz + 0.32], rot=[-100, 0, 0]))
    lid.add(shape("SuitcaseLidBoard", [0, 0, -0.32], [0.84, 0.03, 0.64], leather, collider=False))
    # a luggage tag for the handle: the framework's plain pickable and receiver
    tag = suitcase.add(Obj("LuggageTag", pos=[0.36, 0.05, -0.5], scale=[0.08, 0.02, 0.12], layer=PUZZLE_LAYER))
    tag.comp("MeshRenderer", materials=[{"color": [0.9, 0.9, 0.7, 1]}]).comp("BoxCollider")
    tag.comp("Pickable_Interactable", E_activeControl_Mode=1)
    hook = suitcase.add(Obj("LuggageTagHook", pos=[0.36, 0.05, -0.25], scale=[0.06, 0.02, 0.06], layer=PUZZLE_LAYER))
    hook.comp("MeshRenderer", materials=[{"color": [0.5, 0.5, 0.55, 1]}]).comp("BoxCollider")
    hook.comp("Receiveable_Interactable", E_activeControl_Mode=2)

    puzzle = named(Obj("SuitcasePuzzle", pos=PACK_STAGE, active=False))
    pieces = puzzle.add(named(Obj("SuitcasePieces", active=False)))
    for ident, color, home, slot_at in CLOTHES:
        slot = pieces.add(Obj(f"SuitcaseSlot{ident}", pos=slot_at, scale=[0.34, 0.03, 0.26], layer=PUZZLE_LAYER))
        slot.comp("BoxCollider").comp("Luguage_Receiveable_Interactable", E_activeControl_Mode=2, ID=ident)
        mark = slot.add(Obj(f"SuitcaseSlot{ident}Glow", pos=[0, 0.6, 0], active=False))
        mark.comp("MeshRenderer", materials=[{"color": color + [0.5], "colors": {"_EmissionColor": color + [0.6]}}])
    sorted_items = []
    for ident, color, home, slot_at in CLOTHES:
        piece = pieces.add(Obj(f"SuitcasePiece{ident}", pos=home, scale=[0.32, 0.06, 0.24], layer=PUZZLE_LAYER))
        piece.comp("MeshRenderer", materials=[{"color": color + [1]}]).comp("BoxCollider")
        piece.comp("Luguage_Pickable_Interactable", E_activeControl_Mode=1, ID=ident, OffsetPos=[0, -0.3, 0])
        sorted_items.append(piece.path())
    hand = puzzle.add(shape("SuitcaseHelpingHand", [-0.2, 0.3, -0.55], [0.1, 0.1, 0.1], [1, 0.85, 0.7],
                            mesh="Sphere", collider=False, active=False))
    pieces.comp("LuguagePuzzleProgressCalculator", briefcase_Lid=P("SuitcaseLid"), FinalRot=[0, 0, 0],
                helpingHand=hand.path(), LugguageCam=P("SuitcaseCamera"),
                D_SortingData=sorted_items, Pop_offset=[0, 0.25, 0], Durration=0.4,
                Anim_Curve={"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]})
    puzzle.comp("InputController", mainCamera=P("SuitcaseCamera"), Ray_length=20,
                LayerMask_Interactable=1 << PUZZLE_LAYER)
    puzzle.comp("LuguagePuzzleGame", DummyPuzzleData=P("SuitcaseClothesDummy"), OrignalPuzzleData=P("SuitcasePieces"))
    spots = named(Obj("SuitcaseSpots"))
    spots.add(named(Obj("SuitcaseCamSpot", pos=at(PACK_STAGE, PACK_CAMERA[0]))))
    spots.add(named(Obj("SuitcaseLightSpot", rot=[70, 20, 0])))
    holder = named(Obj("SuitcaseHolder"))
    holder.comp("MG_ReferenceManager", luguagePuzzleProgressCalculator=P("SuitcasePieces"),
                LuguagePuzzle_SuiteCase=P("SuitcaseSet"), LuguagePuzzle_LightDir=P("SuitcaseLightSpot"),
                LuguagePuzzle_Campos=P("SuitcaseCamSpot"), D_Light="Moon", Cam=P("SuitcaseCamera"))
    return [suitcase, puzzle, spots, holder]


def packing(level, env):
    dummy = env.add(group("SuitcaseClothesDummy", active=False))
    for n, (ident, color, _, _) in enumerate(CLOTHES):
        dummy.add(shape(f"SuitcaseClothesDummy{ident}", [8.6 + 0.25 * n, 0.62, -28.0], [0.2, 0.06, 0.25], color,
                        collider=False))
    spot = env.add(start_spot("SuitcaseStartSpot"))
    spot.comp("Collider_TriggerEvent", Detactable_Tag="Player")
    cam = chore_camera("SuitcaseCamera", at(PACK_STAGE, PACK_CAMERA[0]), PACK_CAMERA[1])
    objects = packing_stage()
    x, _, z = SPOTS["SuitcaseStartSpot"][0]
    level.comp("LevelToLuguageGame", luguageCam=P("SuitcaseCamera"), TargetPos_to_StartGame=P("SuitcaseStartSpot"),
               miniGame_ObjParent=P("SuitcasePuzzle"), luguagePuzzleProgressCalculator=P("SuitcasePieces"),
               fpsPlayerTransform=[x, 0, z - 0.6], fpsCamTransform=[20, 180, 0], fpsWeaponCamTransform=[0, 0, 0],
               feildOfView=25, DummyPuzzleData=P("SuitcaseClothesDummy"), OrignalPuzzleData=P("SuitcasePieces"))
    one_step(level, "SuitcaseStartSpot")
    return [cam] + objects


# The egg crate: two rows of three slots, the eggs in two rows on the table before it, all within
# the narrow screen's view.
EGG_SLOTS = [[-0.3 + 0.3 * (n % 3), 0.12, 0.25 + 0.25 * (n // 3)] for n in range(6)]
EGGS = [[-0.2 + 0.2 * (n % 3), 0.12, -0.25 - 0.2 * (n // 3)] for n in range(6)]
EGG_COLOR, SLOT_GLOW = [0.96, 0.9, 0.78], [1.0, 0.85, 0.3]


def egg_crate(game, cam):
    """The crate with its lid open behind it, a cup at each slot, the slots (lit while
    an egg is dragged, out of the pointer's way) and the eggs, each a kinematic body its slot's
    trigger sees."""
    game.add(shape("EggCrate", [0, 0.05, 0.37], [0.95, 0.1, 0.6], [0.55, 0.45, 0.35], collider=False))
    lid = game.add(shape("EggCrateLid", [0, 0.02, 0.98], [0.95, 0.04, 0.6], [0.6, 0.5, 0.4], collider=False))
    slots, eggs = [], []
    for n, pos in enumerate(EGG_SLOTS):
        game.add(shape(f"EggCup{n}", [pos[0], 0.105, pos[2]], [0.15, 0.01, 0.15], [0.3, 0.24, 0.18], mesh="Cylinder",
                       collider=False))
        slot = game.add(Obj(f"EggSlot{n}", pos=pos, scale=[0.16, 0.16, 0.16], tag="empty", layer=IGNORE_RAYCAST))
        slot.comp("MeshRenderer", mesh="Cylinder", materials=[{"color": SLOT_GLOW + [1]}])
        slot.components[-1]["enabled"] = False  # lit only while an egg is dragged
        slot.comp("BoxCollider", isTrigger=True).comp("CheckObjectFlag", empty=True)
        slots.append(named(slot).path())
    hand = named(Obj("EggHelpingHand", active=False))
    hand.comp("RectTransform", **house.ui_rect((0, 0), (90, 90), (0, 0)))
    hand.comp("Image", color=[1, 0.85, 0.7, 0.9], raycastTarget=False)
    hand.comp("ExampleClass", Cam=cam.path())
    game.add(house.screen_canvas("EggHintCanvas", 4)).add(hand)
    for n, pos in enumerate(EGGS):
        egg = game.add(shape(f"Egg{n}", pos, [0.12, 0.15, 0.12], EGG_COLOR, mesh="Sphere", tag="egg"))
        egg.comp("Rigidbody", isKinematic=True, useGravity=False).comp("DragEggs", helpingHand=hand.path())
        eggs.append(egg.path())
    game.comp("EggController", emptyPlaces=slots, interactableObjects=eggs, onlyEgg=True, eggCrateLid=lid.path(),
              interactableCam=cam.path(), showHelp=True, helpingHand=hand.path(), helpingHandStartPoint=eggs[0],
              helpingHandEndPoint=slots[0], exampleClass=hand.path())


def sorting(level, env):
    """The egg crate's start spot in the living room and the game's own stage far away: its
    root with the controller, the crate and the eggs under its camera, and the helping hand from
    the first egg to the first slot."""
    spot = env.add(start_spot("SortStartSpot"))
    spot.comp("Collider_TriggerEvent", Detactable_Tag="Player")
    cam = chore_camera("SortCamera", at(SORT_STAGE, [0, 2.4, -1.0]), [62, 0, 0])
    cam.comp("PhysicsRaycaster")
    game = named(Obj("SortGame", pos=SORT_STAGE, active=False))
    egg_crate(game, cam)
    level.comp("LevelToArrangeItems", luguageCam=cam.path(), miniGame_ObjParent=game.path())
    for c in NAMED["NightReferences"].components:
        if c["type"] == "NC_ReferenceManager":
            c["fields"]["mgTargetObj"] = spot.path()
    one_step(level, "SortStartSpot")
    return [cam, game]


def washing_machine():
    NAMED["machineOld"].comp("LevelToCleanWashinMachine", washingMachineObject=P("machineOld"))


def marker():
    """The step's marker, which the manager moves onto each step's target, is a mini-map marker:
    a player (and the autoplayer) sees on the map which start spot to walk into."""
    mark = NAMED["NightMapMarker"]
    if not any(c["type"] == "MiniMapMarker" for c in mark.components):
        mark.comp("MiniMapMarker", mapCenter=[0, 0, -14], mapExtent=20)


def place(levels, env):
    """Adds the chores to the night's level objects, rooms and canvas; returns the objects to
    write at the scene's top level."""
    marker()
    canvas = chore_canvas()
    out = [canvas]
    out += wiping(levels.children[MICROWAVE], env)
    out += vacuuming(levels.children[FLOOR], env)
    out += packing(levels.children[SUITCASE], env)
    out += sorting(levels.children[SORT], env)
    washing_machine()
    return out
