#!/usr/bin/env python3
"""Writes the house: build scene 1 (scenes/house.json), the renovated rooms as prefabs
(assets/resources/<room>.prefab) and as additive scenes (scenes/rooms/*.json), and the
house controller's slot lists (scenes/gen/house_slots.json).

The house is laid out on the floor y = 0 with the player's root 1.3 m above it, so the
chore poses, the tutorial spot and the goodbye pose of the game code stand where the
fixtures are. Run it from anywhere: python3 scenes/gen/house.py
"""

import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

WALL_H = 3.0
WALL_T = 0.12

# ---------------------------------------------------------------------------------------
# A small object builder: every object knows its scene path, and named objects can be
# found again by their (unique) name.


class Obj:
    def __init__(self, name, pos=None, rot=None, scale=None, tag=None, active=True, layer=None):
        self.name = name
        self.pos, self.rot, self.scale = pos, rot, scale
        self.tag, self.active, self.layer = tag, active, layer
        self.components = []
        self.children = []
        self.parent = None

    def path(self):
        return self.name if self.parent is None else self.parent.path() + "/" + self.name

    def add(self, child):
        assert all(c.name != child.name for c in self.children), f"two children named {child.name} under {self.path()}"
        child.parent = self
        self.children.append(child)
        return child

    def comp(self, type_, **fields):
        self.components.append({"type": type_, "fields": fields} if fields else {"type": type_})
        return self

    def json(self):
        j = {"name": self.name}
        if self.tag:
            j["tag"] = self.tag
        if self.layer is not None:
            j["layer"] = self.layer
        if not self.active:
            j["active"] = False
        for key, value in (("position", self.pos), ("rotation", self.rot), ("scale", self.scale)):
            if value is not None:
                j[key] = [round(x, 6) for x in value]
        if self.components:
            j["components"] = self.components
        if self.children:
            j["children"] = [c.json() for c in self.children]
        return j


NAMED = {}  # unique object name -> Obj


def named(obj):
    assert obj.name not in NAMED, f"the name {obj.name} is used twice"
    NAMED[obj.name] = obj
    return obj


def P(name):
    """The scene path of a named object."""
    return NAMED[name].path()


def shape(name, pos, size, color, mesh=None, tag=None, collider=True, trigger=False, active=True, rot=None,
          register=True):
    o = Obj(name, pos=pos, rot=rot, scale=size, tag=tag, active=active)
    fields = {"materials": [{"color": color}]}
    if mesh:
        fields = {"mesh": mesh, **fields}
    o.comp("MeshRenderer", **fields)
    if collider:
        o.comp("BoxCollider", isTrigger=True) if trigger else o.comp("BoxCollider")
    return named(o) if register else o


def usable(name, pos, size, color, mesh=None, active=True, rot=None):
    return shape(name, pos, size, color, mesh=mesh, tag="Usable", active=active, rot=rot)


def use_target(name, pos, size):
    """A usable collider that other objects draw."""
    o = Obj(name, pos=pos, scale=size, tag="Usable")
    o.comp("BoxCollider")
    return named(o)


IGNORE_RAYCAST = 2  # the use-ray passes through this layer


def volume(name, pos, size, active=True):
    """An invisible trigger volume; the use-ray passes through it."""
    o = Obj(name, pos=pos, scale=size, active=active, layer=IGNORE_RAYCAST)
    o.comp("BoxCollider", isTrigger=True)
    return named(o)


def group(name, pos=None, rot=None, active=True, register=True):
    o = Obj(name, pos=pos, rot=rot, active=active)
    return named(o) if register else o


# ---------------------------------------------------------------------------------------
# Rooms: rectangles on the floor with walls; openings are (side, centre, width) where side
# is "n" (+z), "s" (-z), "e" (+x) or "w" (-x) and the centre is along that wall.

ROOMS = {
    # name: (x0, x1, z0, z1, floor colour, wall colour, openings)
    "Kitchen": (-12, -3, -32, -22.5, [0.78, 0.74, 0.66], [0.93, 0.9, 0.8], [("n", -8.0, 1.6), ("e", -27.0, 1.6)]),
    "KidsRoom": (-3, 4, -32, -22.5, [0.55, 0.68, 0.85], [0.8, 0.88, 0.97], [("n", 0.5, 1.6), ("w", -27.0, 1.6)]),
    "MotherRoom": (4, 12, -32, -22.5, [0.72, 0.58, 0.6], [0.95, 0.86, 0.86], [("n", 8.0, 1.6)]),
    "BabyRoom": (-12, -4, -22.5, -14.5, [0.86, 0.78, 0.86], [0.98, 0.9, 0.96], [("s", -8.0, 1.6), ("e", -18.5, 1.6)]),
    "Bathroom": (-12, -4, -14.5, -4, [0.7, 0.82, 0.86], [0.88, 0.96, 0.98], [("e", -9.0, 1.6)]),
    "LivingRoom": (-4, 12, -22.5, 4, [0.66, 0.56, 0.44], [0.95, 0.92, 0.84],
                   [("s", 0.5, 1.6), ("s", 8.0, 1.6), ("w", -18.5, 1.6), ("w", -9.0, 1.6), ("n", 8.0, 1.6)]),
}

# The renovated rooms, by room record: 0 kids room, 1 baby room, 2 kitchen.
RENOVATED = [("KidsRoom", "kidsroom", "KidsRoomNew"), ("BabyRoom", "NewBabyRoom", "BabyRoomNew"),
             ("Kitchen", "NewKitchen", "KitchenNew")]


def centre(room):
    x0, x1, z0, z1 = ROOMS[room][:4]
    return ((x0 + x1) / 2, (z0 + z1) / 2)


def walls(room, parent):
    x0, x1, z0, z1, _, color, openings = ROOMS[room]
    inset = WALL_T / 2
    sides = {
        "n": ((x0, x1), z1 - inset, True),
        "s": ((x0, x1), z0 + inset, True),
        "e": ((z0, z1), x1 - inset, False),
        "w": ((z0, z1), x0 + inset, False),
    }
    holder = parent.add(group("Walls", register=False))
    holder.comp("NavMeshStatic", area=1)
    for side, ((a, b), fixed, along_x) in sides.items():
        cuts = sorted((c - w / 2, c + w / 2) for s, c, w in openings if s == side)
        start, pieces = a, []
        for lo, hi in cuts:
            pieces.append((start, lo))
            start = hi
        pieces.append((start, b))
        for i, (lo, hi) in enumerate(pieces):
            if hi - lo < 0.05:
                continue
            mid, length = (lo + hi) / 2, hi - lo
            pos = [mid, WALL_H / 2, fixed] if along_x else [fixed, WALL_H / 2, mid]
            size = [length, WALL_H, WALL_T] if along_x else [WALL_T, WALL_H, length]
            holder.add(shape(f"Wall_{side}{i}", pos, size, color, register=False))
        # a lintel over every opening
        for j, (lo, hi) in enumerate(cuts):
            mid, length = (lo + hi) / 2, hi - lo
            pos = [mid, WALL_H - 0.4, fixed] if along_x else [fixed, WALL_H - 0.4, mid]
            size = [length, 0.8, WALL_T] if along_x else [WALL_T, 0.8, length]
            holder.add(shape(f"Lintel_{side}{j}", pos, size, color, collider=False, register=False))


def floor(room, parent):
    x0, x1, z0, z1, color = ROOMS[room][:5]
    return parent.add(shape(f"{room}Floor", [(x0 + x1) / 2, -0.05, (z0 + z1) / 2], [x1 - x0, 0.1, z1 - z0], color))


def room(name, env):
    r = env.add(group(name))
    floor(name, r)
    walls(name, r)
    return r


# Colours by kind, so that a person can tell things apart at a glance.
WOOD = [0.55, 0.38, 0.22]
WHITE = [0.95, 0.95, 0.95]
STEEL = [0.7, 0.72, 0.75]
CERAMIC = [0.96, 0.97, 0.99]
FABRIC = [0.4, 0.5, 0.75]
PINK = [0.95, 0.6, 0.75]
GREEN = [0.35, 0.7, 0.35]
YELLOW = [0.95, 0.82, 0.2]
RED = [0.85, 0.2, 0.15]
DARK = [0.15, 0.15, 0.18]


TUTORIAL_SPOT = (-9.383, -19.174)  # where the control tutorial stands the player, on the floor
TUTORIAL_LOOK = (-138.6, -37.6)  # and its view's yaw and pitch there
EYE_HEIGHT = 1.65  # the view over the floor: the player's root and its look pivot
SIDE_TABLE_TOP = 0.55


def side_table_place():
    """Where the tutorial's view from its spot meets the pacifier on the side table's top."""
    yaw, pitch = (math.radians(a) for a in TUTORIAL_LOOK)
    reach = (EYE_HEIGHT - SIDE_TABLE_TOP - 0.04) / math.tan(-pitch)
    return (round(TUTORIAL_SPOT[0] + reach * math.sin(yaw), 3), round(TUTORIAL_SPOT[1] + reach * math.cos(yaw), 3))


def furniture(parent, name, pos, size, color, **kw):
    """Big pieces: they block the way of the navigation mesh."""
    holder = next((c for c in parent.children if c.name == "Furniture"), None)
    if holder is None:
        holder = parent.add(group("Furniture", register=False))
        holder.comp("NavMeshStatic", area=1)
    return holder.add(shape(name, pos, size, color, **kw))


# ---------------------------------------------------------------------------------------
# The scene


def door_animator():
    return {"controller": "house_door"}


DOOR_SECONDS = 1.0  # a whole swing or slide: what a door holds goes 1 s after it closes, as it shuts
PLAYER = "FPS Player"


def hinge(parent, name, pos, part, animator, rotation=None, offset=None, parameter="isOpen", away_from=None):
    """A pivot at the moving part's edge (or its slide's origin) that carries the part, so
    that the part and its collider swing or slide with the pivot while the animator's flag
    is on. `part` is placed relative to the pivot; `animator` is the object whose animator
    keeps the door's state."""
    pivot = parent.add(group(name, pos=pos))
    pivot.add(part)
    fields = {"animator": animator.path(), "seconds": DOOR_SECONDS}
    if parameter != "isOpen":
        fields["parameter"] = parameter
    if rotation:
        fields["openRotation"] = rotation
    if offset:
        fields["openOffset"] = offset
    if away_from:
        fields["swingAwayFrom"] = away_from
    pivot.comp("OpenPose", **fields)
    return pivot


def carcass(parent, name, centre, size, color, front, t=0.04):
    """A cabinet's shell, open at its front ("+x" or "-z"), so that what stands inside is seen
    and reached once its doors are open and shut away behind them."""
    cx, cy, cz = centre
    sx, sy, sz = size
    panels = {"Top": ([cx, cy + sy / 2 - t / 2, cz], [sx, t, sz]),
              "Bottom": ([cx, cy - sy / 2 + t / 2, cz], [sx, t, sz])}
    if front == "+x":
        panels["Back"] = ([cx - sx / 2 + t / 2, cy, cz], [t, sy, sz])
        panels["Left"] = ([cx, cy, cz - sz / 2 + t / 2], [sx, sy, t])
        panels["Right"] = ([cx, cy, cz + sz / 2 - t / 2], [sx, sy, t])
    else:
        panels["Back"] = ([cx, cy, cz + sz / 2 - t / 2], [sx, sy, t])
        panels["Left"] = ([cx - sx / 2 + t / 2, cy, cz], [t, sy, sz])
        panels["Right"] = ([cx + sx / 2 - t / 2, cy, cz], [t, sy, sz])
    for side, (pos, extent) in panels.items():
        parent.add(shape(f"{name}{side}", pos, extent, color, register=False))


def fridge(k):
    """The fridge by the kitchen door: two doors hinged at the wall side, what is inside each."""
    f = k.add(group("Fridge", pos=[-11.4, 0, -23.4]))
    f.comp("NavMeshStatic", area=1)
    carcass(f, "FridgeBody", [0, 0.95, 0], [0.9, 1.9, 0.8], WHITE, "+x")
    f.add(shape("FridgeDivider", [0, 0.97, 0], [0.86, 0.04, 0.76], WHITE, register=False))
    door_color = [0.9, 0.93, 0.96]
    upper = usable("FridgeDoorUpper", [0, 0, -0.39], [0.05, 0.85, 0.78], door_color)
    lower = usable("FridgeDoorLower", [0, 0, -0.39], [0.05, 0.9, 0.78], door_color)
    # the free edge swings out into the kitchen, the door comes to rest along the wall
    hinge(f, "FridgeDoorUpperHinge", [0.47, 1.45, 0.39], upper, upper, rotation=[0, -100, 0])
    hinge(f, "FridgeDoorLowerHinge", [0.47, 0.5, 0.39], lower, lower, rotation=[0, -100, 0])
    f.add(usable("Jam", [0.2, 1.25, 0.2], [0.08, 0.1, 0.08], [0.7, 0.1, 0.3], mesh="Cylinder", active=False))
    f.add(usable("fridge_Bowl", [0.2, 1.6, -0.15], [0.18, 0.08, 0.18], CERAMIC, mesh="Cylinder", active=False))
    f.add(usable("Chicken", [0.2, 0.55, 0.0], [0.26, 0.16, 0.2], [0.95, 0.8, 0.7], mesh="Sphere", active=False))
    f.add(shape("FridgeMilk", [0.2, 0.45, -0.25], [0.1, 0.2, 0.08], WHITE, active=False))
    f.add(volume("fridgePutUpCollidera", [0.3, 1.45, 0], [0.4, 0.6, 0.7]))
    f.add(usable("FridgeShelf", [0.25, 1.1, 0], [0.4, 0.04, 0.7], STEEL, active=True))
    for door, inside in ((upper, ["Jam", "fridge_Bowl", "FridgeShelf"]), (lower, ["Chicken", "FridgeMilk"])):
        door.comp("Animator", **door_animator())
        door.comp("OpenDoorFridge", animator=door.path(), open_sound="door_open",
                  objectToOnOff=[P(n) for n in inside])


def microwave(k):
    """The microwave oven on the counter: its shell, the door hinged at its far edge (the
    stand-in door is drawn on it), the turntable that turns while it bakes, the use target
    inside and the start button on the panel beside the door."""
    oven = k.add(group("Microwave", pos=[-11.3, 1.12, -28.9]))
    shell = [0.25, 0.25, 0.28]
    carcass(oven, "MicrowaveBody", [0, 0, 0], [0.5, 0.32, 0.6], shell, "+x", t=0.02)
    oven.add(shape("MicrowavePanel", [0.24, 0, 0.245], [0.02, 0.32, 0.11], shell, register=False))
    turntable = oven.add(shape("OvenTurntable", [0.05, -0.12, 0], [0.35, 0.02, 0.35], [0.8, 0.8, 0.8],
                               mesh="Cylinder", collider=False))
    turntable.comp("Animator", **door_animator())
    turntable.comp("OpenPose", animator=turntable.path(), parameter="isOvenEnabled", spinSpeed=90)
    oven.add(usable("OvenInside", [0.05, -0.05, 0], [0.3, 0.12, 0.3], [0.35, 0.35, 0.38]))
    oven.add(usable("OvenStart", [0.27, 0.08, 0.25], [0.03, 0.05, 0.05], GREEN))
    door = usable("OvenDoor", [0, 0, 0.24], [0.03, 0.3, 0.48], [0.2, 0.22, 0.3])
    pivot = hinge(oven, "OvenDoorHinge", [0.27, 0, -0.29], door, door, rotation=[0, 100, 0])
    pivot.add(shape("microwaveoven_dummy", [0.02, 0, 0.24], [0.005, 0.2, 0.34], [0.1, 0.1, 0.12], collider=False))
    door.comp("Animator", **door_animator())
    door.comp("OpenOven", animator=door.path(), animatorRotation=turntable.path())


def chest(b):
    """The baby room's chest: the drawer of clean diapers slides out of its top, the diapers
    wait on the chest above it."""
    c = b.add(group("Chest", pos=[-11.6, 0, -16.4]))
    c.comp("NavMeshStatic", area=1)
    c.add(shape("ChestBody", [0, 0.4, 0], [0.6, 0.8, 1.0], WOOD))
    front = usable("Drawer", [0, 0, 0], [0.05, 0.25, 0.9], [0.65, 0.45, 0.28])
    slide = hinge(c, "DrawerSlide", [0.32, 0.6, 0], front, front, offset=[0.4, 0, 0])
    slide.add(shape("DrawerBox", [-0.27, -0.02, 0], [0.5, 0.18, 0.86], [0.6, 0.42, 0.26], collider=False,
                    register=False))
    front.comp("Animator", **door_animator())
    c.add(volume("drawer_collider", [0.35, 0.6, 0], [0.1, 0.3, 0.95]))
    for i, n in enumerate(["Diapper", "Diapper1", "Diapper2"]):
        c.add(usable(n, [0.1, 0.66, -0.3 + 0.3 * i], [0.2, 0.06, 0.2], WHITE))
    front.comp("OpenDrawer", animator=front.path(), pickup_clip_sound="door_open")


def wardrobe(parent, name, pos, rot, body, door_color, use_target):
    """A two-door wardrobe facing -z: its shell and both doors are one use target (the doors
    swing out from their outer edges), what hangs inside stands beside it. Returns the group;
    the target carries the wardrobe's doors component, added by the caller."""
    w = parent.add(group(name, pos=pos, rot=rot))
    w.comp("NavMeshStatic", area=1)
    target = w.add(named(Obj(use_target, pos=[0, 1.0, 0], tag="Usable")))
    # the shell's colliders and the doors' belong to one body, so a use on either reaches the target
    target.comp("Rigidbody", isKinematic=True, useGravity=False)
    target.comp("BoxCollider", center=[0, 0, 0.28], size=[1.4, 2.0, 0.04])
    target.add(shape(f"{name}Back", [0, 0, 0.28], [1.4, 2.0, 0.04], body, collider=False, register=False))
    sides = Obj(f"{name}Shell")
    carcass(sides, f"{name}Body", [0, 0, 0], [1.4, 2.0, 0.6], body, "-z")
    for panel in sides.children:
        if not panel.name.endswith("Back"):
            target.add(panel)
    doors = []
    for side, x, turn in (("L", -0.7, 100), ("R", 0.7, -100)):
        leaf = usable(f"{name}Door{side}", [-x / 2, 0, 0], [0.68, 1.9, 0.04], door_color)
        hinge(target, f"{name}Hinge{side}", [x, 0, -0.32], leaf, leaf, rotation=[0, turn, 0])
        leaf.comp("Animator", **door_animator())
        doors.append(leaf)
    return w, target, doors


def garage(parent):
    """The garage across the street, its gate facing the house; returns the gate."""
    g = parent.add(group("Garage", pos=[20.0, 0, 6.0]))
    g.add(shape("GarageWalls", [0, 1.5, 3.0], [5.0, 3.0, 6.0], [0.8, 0.78, 0.7]))
    gate = g.add(shape("GarageGate", [0, 1.2, -0.05], [4.4, 2.4, 0.1], [0.6, 0.6, 0.62], collider=False))
    gate.comp("Animator", **door_animator())
    return gate


def door_fields():
    """The house controller's references to what the doors switch."""
    return {"objectOven": P("OvenInside"), "fridgeObject": P("FridgeShelf")}


def walk_through_door(parent, name, pos, width, thickness, color, reach):
    """A door that stands open while anyone is within `reach` of it, swinging away from the
    player; its leaf blocks the way while it is shut."""
    door = parent.add(named(Obj(name, pos=pos, layer=IGNORE_RAYCAST)))
    door.comp("Animator", **door_animator())
    door.comp("BoxCollider", isTrigger=True, size=[width, 2.0, 2 * reach])
    door.comp("OpenDoor")
    leaf = shape(f"{name}Leaf", [width / 2, 0, 0], [width, 2.0, thickness], color)
    hinge(door, f"{name}Hinge", [-width / 2, 0, 0], leaf, door, rotation=[0, 95, 0], parameter="open",
          away_from=PLAYER)
    return door


def build_house():
    env = named(Obj("Environment"))
    rooms = {n: room(n, env) for n in ROOMS}

    # --- Kitchen: counters along the west wall, where the sink, pouring and plate poses look.
    k = rooms["Kitchen"]
    furniture(k, "KitchenCounter", [-11.4, 0.45, -27.675], [1.1, 0.9, 7.65], WOOD)  # ends by the fridge
    furniture(k, "KitchenIsland", [-7.8, 0.45, -27.7], [1.4, 0.9, 1.0], WOOD)
    furniture(k, "DiningTable", [-6.0, 0.4, -24.2], [1.8, 0.8, 1.0], WOOD)
    k.add(shape("Sink", [-11.35, 0.92, -30.3], [0.7, 0.06, 0.6], STEEL))
    # the tap first in its group, then its water: the plates' level takes the tap out of the use
    k.add(group("KitchenTapGroup")).add(usable("KitchenTap", [-11.7, 1.15, -30.3], [0.08, 0.3, 0.08], STEEL))
    k.add(usable("WashEmpty", [-11.35, 0.97, -29.7], [0.25, 0.04, 0.25], CERAMIC))
    k.add(usable("milk_pickup", [-10.95, 1.05, -26.6], [0.12, 0.22, 0.08], WHITE))
    k.add(usable("Feeder", [-10.95, 1.03, -25.95], [0.07, 0.18, 0.07], [0.9, 0.9, 1.0], mesh="Cylinder"))
    k.add(usable("FeederCap", [-10.95, 1.15, -25.75], [0.07, 0.04, 0.07], [0.3, 0.6, 0.95], mesh="Cylinder"))
    k.add(usable("CoffeePack", [-10.95, 1.02, -25.4], [0.1, 0.14, 0.06], [0.45, 0.3, 0.2]))
    k.add(usable("kitchen_Cerelac", [-10.95, 1.04, -26.35], [0.1, 0.18, 0.06], YELLOW))
    k.add(usable("kitchen_Bowl", [-10.95, 0.95, -26.1], [0.2, 0.08, 0.2], CERAMIC, mesh="Cylinder"))
    k.add(usable("kitchen_Spatula", [-10.95, 0.95, -27.9], [0.04, 0.02, 0.22], STEEL))
    k.add(usable("kitchen_PlateAndSpoon", [-10.9, 0.93, -27.5], [0.26, 0.03, 0.26], CERAMIC, mesh="Cylinder"))
    k.add(usable("Cup1", [-11.0, 0.97, -30.9], [0.08, 0.1, 0.08], [0.9, 0.5, 0.3], mesh="Cylinder"))
    k.add(usable("Cup2", [-6.7, 0.98, -24.5], [0.08, 0.1, 0.08], [0.3, 0.7, 0.9], mesh="Cylinder"))
    k.add(usable("CoffeeMachine", [-8.1, 1.1, -27.8], [0.35, 0.4, 0.3], DARK))
    k.add(usable("CoffeeMachineCup", [-8.1, 0.96, -27.55], [0.08, 0.1, 0.08], WHITE, mesh="Cylinder"))
    k.add(usable("CoffeeMug", [-7.5, 0.96, -27.5], [0.09, 0.11, 0.09], [0.8, 0.2, 0.3], mesh="Cylinder"))
    k.add(usable("Toaster", [-10.95, 1.0, -24.9], [0.3, 0.2, 0.2], STEEL))
    k.add(usable("toast1", [-10.95, 1.12, -24.95], [0.1, 0.1, 0.02], [0.85, 0.65, 0.35], active=False))
    k.add(usable("toast2", [-10.95, 1.12, -24.85], [0.1, 0.1, 0.02], [0.85, 0.65, 0.35], active=False))
    k.add(usable("BreadPlate", [-6.4, 0.82, -24.2], [0.26, 0.03, 0.26], CERAMIC, mesh="Cylinder"))
    k.add(usable("ButterJar", [-5.9, 0.86, -24.0], [0.09, 0.1, 0.09], YELLOW, mesh="Cylinder"))
    k.add(usable("ButterToast", [-6.4, 0.85, -24.4], [0.1, 0.02, 0.1], [0.95, 0.9, 0.5]))
    k.add(usable("JellyJar", [-5.6, 0.86, -24.0], [0.09, 0.1, 0.09], [0.6, 0.1, 0.3], mesh="Cylinder"))
    k.add(usable("sponge", [-11.7, 0.95, -29.8], [0.1, 0.04, 0.06], YELLOW))
    k.add(usable("PlateSoapStand", [-11.65, 0.95, -31.5], [0.3, 0.06, 0.3], STEEL))
    k.add(usable("PlateStand", [-11.65, 1.0, -28.5], [0.2, 0.2, 0.4], STEEL))
    k.add(usable("plate_wash", [-11.35, 0.97, -30.0], [0.26, 0.02, 0.26], CERAMIC, mesh="Cylinder"))
    plates = k.add(group("Plates"))
    for i in range(2):
        plates.add(shape(f"plate_soap_{i}", [-11.65, 1.0 + 0.03 * i, -31.5], [0.26, 0.02, 0.26], CERAMIC,
                         mesh="Cylinder", tag="Usable"))
        plates.add(shape(f"plate_wash_{i}", [-11.35, 1.0 + 0.03 * i, -30.0], [0.26, 0.02, 0.26], CERAMIC,
                         mesh="Cylinder", active=False))
        plates.add(shape(f"plate_stand_{i}", [-11.65, 1.05, -28.6 + 0.2 * i], [0.02, 0.26, 0.26], CERAMIC,
                         mesh="Cylinder", active=False))
    foods = k.add(group("Foods", pos=[-6.0, 0.82, -24.2]))
    for i, color in enumerate([RED, GREEN, YELLOW, [0.9, 0.5, 0.1]]):
        foods.add(shape(f"Food_{i}", [-0.6 + 0.4 * i, 0.05, 0.3], [0.12, 0.1, 0.12], color, mesh="Sphere",
                        tag="Usable"))
    k.add(usable("ChickenTable", [-5.5, 0.85, -24.5], [0.3, 0.02, 0.3], CERAMIC, mesh="Cylinder"))
    # what the hand brings to the table lands on it: a use target over its top, usable when carrying
    k.add(use_target("DiningTableTop", [-6.0, 0.84, -24.2], [1.8, 0.08, 1.0]))
    k.add(shape("JamTable", [-5.3, 0.86, -24.0], [0.08, 0.1, 0.08], [0.7, 0.1, 0.3], mesh="Cylinder", collider=False,
                active=False))
    fridge(k)
    microwave(k)
    k.add(usable("FireExtinguisher", [-3.5, 0.3, -31.5], [0.15, 0.6, 0.15], RED, mesh="Cylinder"))
    fires = k.add(group("Fires"))
    for i in range(3):
        fires.add(shape(f"Fire_{i}", [-10.9, 1.0, -25.2 - 1.5 * i], [0.25, 0.3, 0.25], [1.0, 0.45, 0.05],
                        mesh="Sphere", tag="Usable", active=False))
    furniture(k, "BabyChair", [-4.5, 0.45, -27.2], [0.5, 0.9, 0.5], [0.95, 0.85, 0.4])
    k.add(usable("BabyChairPlate", [-4.5, 0.93, -27.0], [0.2, 0.02, 0.2], CERAMIC, mesh="Cylinder"))
    k.add(volume("KitchenDoorVolume", [-3.0, 1.0, -27.0], [0.6, 2.0, 1.4]))
    old_k = k.add(group("OldKitchen"))
    old_k.add(shape("OldKitchenCabinets", [-11.55, 2.2, -27.25], [0.8, 0.7, 8.5], [0.5, 0.4, 0.3], collider=False))
    new_k = k.add(group("NewKitchenDecor", active=False))
    new_k.add(shape("NewKitchenCabinets", [-11.55, 2.2, -27.25], [0.8, 0.7, 8.5], [0.9, 0.9, 0.92],
                    collider=False))

    # --- Baby room: the cradle the tutorial spot and the cradle pose look at.
    b = rooms["BabyRoom"]
    cradle = b.add(group("Cradle", pos=[-8.45, 0, -20.4]))
    cradle.comp("NavMeshStatic", area=1)
    cradle.add(shape("CradleBase", [0, 0.45, 0], [1.3, 0.9, 0.75], [0.98, 0.95, 0.85]))
    rail = usable("CribDoor", [0, 0.15, 0], [1.3, 0.3, 0.05], [0.9, 0.8, 0.6])
    # the side rail folds down and out about its bottom edge
    hinge(cradle, "CribDoorHinge", [0, 0.8, 0.4], rail, rail, rotation=[180, 0, 0])
    rail.comp("Animator", **door_animator())
    rail.comp("OpenCrib", animator=rail.path())
    baby = cradle.add(usable("Baby", [0, 1.02, 0], [0.3, 0.2, 0.6], [1.0, 0.9, 0.45], mesh="Capsule",
                             rot=[90, 0, 0]))
    # a small figure in a yellow romper: a round head in a pink bonnet (sizes undo the body's scale)
    baby.add(shape("BabyHead", [0, 1.1, 0], [0.6, 0.9, 0.3], [1.0, 0.82, 0.7], mesh="Sphere", collider=False,
                   register=False))
    baby.add(shape("BabyBonnet", [0, 1.3, 0], [0.7, 0.6, 0.35], [1.0, 0.55, 0.75], mesh="Sphere", collider=False,
                   register=False))
    cradle.add(shape("DiapperCrib", [0, 1.0, -0.15], [0.2, 0.05, 0.2], WHITE, collider=False, active=False))
    for i in range(10):  # the toys given to the baby, by toy id
        cradle.add(shape(f"BabyToy_{i}", [-0.45 + 0.1 * i, 1.0, 0.2], [0.08, 0.08, 0.08], YELLOW, mesh="Sphere",
                         collider=False, active=False))
    for i in range(3):  # the baby's outfits
        cradle.add(shape(f"BabyClothes{i + 1}", [0, 1.05, 0], [0.32, 0.1, 0.4], [0.9 - 0.3 * i, 0.5, 0.3 + 0.3 * i],
                         collider=False, active=False))
    b.add(volume("Cradle_Point", [-8.45, 1.0, -19.2], [1.6, 2.0, 1.0]))
    # The pacifier's side table, west of the cradle: from the tutorial's spot in front of both
    # (TUTORIAL_SPOT) the tutorial's fixed view rests on the pacifier, and the turn to the baby
    # after its pickup, to fixed angles too, faces the cradle.
    sx, sz = side_table_place()
    furniture(b, "SideTable", [sx, SIDE_TABLE_TOP / 2, sz], [0.5, SIDE_TABLE_TOP, 0.5], WOOD)
    b.add(usable("Choosni", [sx, SIDE_TABLE_TOP + 0.04, sz], [0.08, 0.06, 0.08], PINK, mesh="Sphere"))
    b.add(volume("Soother_Point", [-9.9, 1.0, -19.2], [0.9, 2.0, 1.0]))
    b.add(shape("Soother_Point_Mark", [-9.9, 0.01, -19.2], [0.8, 0.01, 0.8], [0.4, 0.9, 0.5], mesh="Cylinder",
                collider=False))
    furniture(b, "ChangingTable", [-10.8, 0.45, -21.6], [1.2, 0.9, 0.7], WHITE)
    b.add(usable("Powder", [-11.1, 1.0, -21.6], [0.08, 0.18, 0.08], WHITE, mesh="Cylinder"))
    b.add(usable("drops", [-10.8, 0.96, -21.6], [0.04, 0.1, 0.04], [0.5, 0.8, 0.95], mesh="Cylinder"))
    b.add(usable("DiapperWithRb", [-10.5, 0.95, -21.6], [0.25, 0.06, 0.2], WHITE))
    b.add(usable("MusicPhone", [-10.2, 0.93, -21.7], [0.08, 0.02, 0.15], DARK))
    b.add(usable("room_napkin", [-10.2, 0.92, -21.4], [0.15, 0.01, 0.15], [0.8, 0.9, 1.0]))
    chest(b)
    wardrobe_b, wd, (wl, wr) = wardrobe(b, "BabyWardrobe", [-6.4, 0, -15.0], None, [0.85, 0.75, 0.9],
                                        [0.8, 0.7, 0.85], "wardrobe_dr")
    inside = []
    for i in range(3):
        inside.append(wardrobe_b.add(usable(f"Clothes{i + 1}", [-0.4 + 0.4 * i, 1.2, 0], [0.3, 0.4, 0.05],
                                            [0.9 - 0.3 * i, 0.5, 0.3 + 0.3 * i], active=False)))
    inside.append(wardrobe_b.add(usable("Blanket", [0, 0.5, 0], [0.8, 0.2, 0.4], FABRIC, active=False)))
    wd.comp("OpenWardrobe", _animator1=wl.path(), _animator2=wr.path(), pickup_clip_sound="door_close",
            fullSound="door_open", objectToOnOff=[o.path() for o in inside])
    toys = b.add(group("Toys", pos=[-6.0, 0, -19.5]))
    for i in range(10):
        a = i * 2 * math.pi / 10
        toys.add(shape(f"Toy_{i}", [1.2 * math.cos(a), 0.1, 1.2 * math.sin(a)], [0.16, 0.16, 0.16],
                       [0.3 + 0.07 * i, 0.9 - 0.06 * i, 0.4 + 0.05 * (i % 3)],
                       mesh="Sphere" if i % 2 else None, tag="Usable"))
    poops = b.add(group("BabyPoops"))
    for i in range(4):
        poops.add(shape(f"Poop_{i}", [-9.4 + 0.6 * i, 0.04, -18.8], [0.12, 0.06, 0.12], [0.45, 0.3, 0.1],
                        mesh="Sphere", tag="Usable", active=False))
    b.add(usable("DustTray", [-4.6, 0.05, -21.9], [0.3, 0.05, 0.3], [0.4, 0.4, 0.45]))
    tray = b.add(group("DustTrayPoops", pos=[-4.6, 0.08, -21.9]))
    for i in range(4):
        tray.add(shape(f"TrayPoop_{i}", [-0.09 + 0.06 * i, 0, 0], [0.05, 0.04, 0.05], [0.45, 0.3, 0.1],
                       mesh="Sphere", collider=False, active=False))
    b.add(usable("FloorCleaner", [-4.6, 0.5, -21.2], [0.1, 1.0, 0.1], [0.2, 0.5, 0.8], mesh="Cylinder"))
    b.add(usable("mop", [-4.6, 0.6, -20.7], [0.06, 1.2, 0.06], [0.7, 0.6, 0.3], mesh="Cylinder"))
    b.add(usable("basket", [-11.6, 0.2, -18.6], [0.45, 0.4, 0.45], [0.75, 0.6, 0.4], mesh="Cylinder"))
    cloths = b.add(group("BabyRoomClothes"))
    for i in range(5):
        cloths.add(shape(f"RoomCloth_{i}", [-10.8 + 0.9 * i, 0.03, -17.2 + 0.3 * (i % 2)], [0.3, 0.03, 0.25],
                         [0.5 + 0.1 * i, 0.6, 0.9 - 0.1 * i], tag="Usable", active=False))
    old_b = b.add(group("OldBabyRoom"))
    old_b.add(shape("OldBabyRug", [-8.0, 0.01, -18.0], [3.0, 0.01, 2.0], [0.7, 0.6, 0.7], collider=False))
    new_b = b.add(group("NewBabyRoomDecor", active=False))
    new_b.add(shape("NewBabyRug", [-8.0, 0.01, -18.0], [3.0, 0.01, 2.0], [0.95, 0.75, 0.85], collider=False))
    b.add(volume("BabyRoomDoorVolume", [-4.0, 1.0, -18.5], [0.6, 2.0, 1.6]))

    # --- Bathroom: the basin and the toilet where their poses look, the tub and the shower.
    w = rooms["Bathroom"]
    furniture(w, "BasinStand", [-7.87, 0.4, -13.55], [0.8, 0.8, 0.6], CERAMIC)
    w.add(shape("Washbasin", [-7.87, 0.85, -13.45], [0.6, 0.1, 0.45], CERAMIC))  # the tap beside it takes the use
    w.add(usable("WashEmptyHand", [-7.87, 0.95, -13.7], [0.08, 0.2, 0.08], STEEL))
    toilet = w.add(group("ToiletBowl", pos=[-8.95, 0, -6.7]))
    toilet.comp("NavMeshStatic", area=1)
    toilet.add(usable("Toilet", [0, 0.22, 0], [0.45, 0.45, 0.6], CERAMIC))
    toilet.add(usable("toilet2", [0, 0.47, 0], [0.45, 0.04, 0.55], WHITE))
    toilet.add(shape("Poop_Toilet", [0, 0.4, 0], [0.1, 0.05, 0.1], [0.45, 0.3, 0.1], mesh="Sphere",
                     collider=False, active=False))
    furniture(w, "Tub", [-10.8, 0.3, -10.5], [1.8, 0.6, 3.0], CERAMIC)
    w.add(usable("TubTap", [-11.6, 0.8, -10.5], [0.1, 0.2, 0.1], STEEL))
    w.add(usable("SwimtubeTub", [-10.8, 0.65, -10.5], [0.7, 0.15, 0.7], [1.0, 0.6, 0.2], mesh="Cylinder",
                 active=False))
    w.add(usable("Swim tube", [-9.4, 0.08, -12.5], [0.7, 0.15, 0.7], [1.0, 0.6, 0.2], mesh="Cylinder"))
    w.add(usable("Shower", [-11.7, 2.0, -8.4], [0.2, 0.1, 0.2], STEEL, mesh="Cylinder"))
    w.add(usable("shampoo", [-11.7, 0.65, -9.0], [0.06, 0.15, 0.06], [0.3, 0.8, 0.6], mesh="Cylinder"))
    w.add(usable("Soap", [-11.7, 0.62, -9.3], [0.1, 0.04, 0.06], [0.95, 0.9, 0.6]))
    w.add(usable("WashEmptyHand2", [-5.0, 0.95, -13.6], [0.08, 0.2, 0.08], STEEL))
    w.add(usable("TrashBin", [-6.5, 0.3, -14.1], [0.35, 0.6, 0.35], [0.3, 0.55, 0.3], mesh="Cylinder"))
    furniture(w, "Basin2", [-5.0, 0.4, -13.7], [0.7, 0.8, 0.5], CERAMIC)
    w.add(usable("ToothPaste", [-7.5, 0.93, -13.6], [0.12, 0.03, 0.04], [0.95, 0.3, 0.3]))
    w.add(usable("ToothBrush", [-7.4, 0.93, -13.5], [0.02, 0.02, 0.16], [0.3, 0.6, 0.95]))
    machine = w.add(group("WashingMachine", pos=[-4.7, 0, -5.0]))
    machine.comp("NavMeshStatic", area=1)
    machine.add(usable("machineOld", [0, 0.45, 0], [0.6, 0.9, 0.6], WHITE))
    # the machine of the laundry levels: the drum, the switch and the door on the old one's body
    machine = machine.add(group("WashingMachineNew"))
    drum = machine.add(shape("WMDrum", [-0.31, 0.45, 0], [0.02, 0.4, 0.4], [0.5, 0.55, 0.6], mesh="Cylinder",
                             collider=False, rot=[0, 0, 90]))
    drum.comp("Animator", **door_animator())
    machine.add(usable("SwitchWM", [-0.31, 0.8, 0.2], [0.02, 0.05, 0.05], GREEN))
    machine.add(usable("WMDoor", [-0.32, 0.45, 0], [0.02, 0.38, 0.38], [0.6, 0.7, 0.8], mesh="Cylinder",
                       rot=[0, 0, 90]))
    w.add(usable("Basket", [-6.0, 0.25, -4.6], [0.5, 0.5, 0.4], [0.75, 0.6, 0.4]))
    basket_clothes = w.add(group("BasketClothes", pos=[-6.0, 0.5, -4.6]))
    for i in range(5):
        basket_clothes.add(shape(f"BasketCloth_{i}", [-0.16 + 0.08 * i, 0, 0], [0.1, 0.05, 0.25],
                                 [0.5 + 0.1 * i, 0.6, 0.9 - 0.1 * i], collider=False, active=False))
    w.add(volume("BathroomDoorVolume", [-4.0, 1.0, -9.0], [0.6, 2.0, 1.4]))

    # --- Kid's room
    kr = rooms["KidsRoom"]
    furniture(kr, "KidBed", [2.6, 0.3, -30.2], [1.4, 0.6, 2.4], FABRIC)
    furniture(kr, "StudyTable", [-2.2, 0.4, -30.5], [1.0, 0.8, 1.6], WOOD)
    kr.add(usable("SmallBag", [-2.2, 0.95, -30.0], [0.35, 0.3, 0.15], [0.2, 0.45, 0.8]))
    kr.add(usable("NoteBook", [-2.2, 0.82, -30.9], [0.3, 0.02, 0.22], WHITE))
    # against the east wall, its doors to the room
    kwar, kw, (kl, kd) = wardrobe(kr, "KidsWardrobe", [3.6, 0, -25.5], [0, 90, 0], [0.55, 0.7, 0.9],
                                  [0.5, 0.62, 0.85], "wardrobe_kr")
    kclothes = kwar.add(usable("KidClothes", [0, 1.2, 0], [0.4, 0.5, 0.05], [0.9, 0.3, 0.3], active=False))
    kw.comp("OpenWardrobe", _animator1=kl.path(), _animator2=kd.path(), pickup_clip_sound="door_close",
            fullSound="door_open", objectToOnOff=[kclothes.path()])
    kid = kr.add(usable("Kid", [1.0, 0.7, -27.0], [0.45, 0.7, 0.45], [0.3, 0.55, 0.95], mesh="Capsule"))
    # a boy in blue: a head and an orange cap above the body (sizes undo the body's scale)
    kid.add(shape("KidHead", [0, 1.2, 0], [0.67, 0.43, 0.67], [0.95, 0.78, 0.62], mesh="Sphere", collider=False,
                  register=False))
    kid.add(shape("KidCap", [0, 1.4, 0.1], [0.75, 0.15, 0.85], [0.95, 0.45, 0.1], mesh="Sphere", collider=False,
                  register=False))
    old_kr = kr.add(group("OldKidsRoom"))
    old_kr.add(shape("OldKidsPoster", [0.5, 1.8, -31.9], [2.0, 1.0, 0.02], [0.6, 0.6, 0.5], collider=False))
    new_kr = kr.add(group("NewKidsRoomDecor", active=False))
    new_kr.add(shape("NewKidsPoster", [0.5, 1.8, -31.9], [2.0, 1.0, 0.02], [0.3, 0.8, 0.95], collider=False))

    # --- The mother's room and its door
    m = rooms["MotherRoom"]
    furniture(m, "MotherBed", [8.0, 0.3, -30.0], [2.0, 0.6, 2.6], [0.75, 0.45, 0.5])
    furniture(m, "TV_BedroomStand", [11.6, 0.4, -26.0], [0.5, 0.8, 1.4], WOOD)
    m.add(usable("TV_Bedroom", [11.6, 1.2, -26.0], [0.06, 0.6, 1.1], DARK))
    walk_through_door(m, "MotherDoor", [8.0, 1.0, -22.5], 1.6, 0.06, WOOD, reach=0.9)

    # --- Living room: the TV, the sofa, the pram, the front door
    lr = rooms["LivingRoom"]
    furniture(lr, "Sofa", [4.0, 0.4, -12.0], [3.0, 0.8, 1.0], [0.5, 0.3, 0.3])
    furniture(lr, "TVStand", [4.0, 0.3, -17.5], [2.0, 0.6, 0.5], WOOD)
    # the granny's television: the TV level plays on the bedroom's set, so this one is not used
    lr.add(shape("TV", [4.0, 1.2, -17.6], [1.6, 0.9, 0.06], DARK))
    lr.add(usable("TVRemote", [4.0, 0.83, -12.0], [0.05, 0.02, 0.16], DARK))
    # the music level plays from the phone in the baby room; this player is furniture
    lr.add(shape("MusicPlayer", [5.4, 0.65, -17.5], [0.3, 0.1, 0.2], [0.3, 0.3, 0.35]))
    lr.add(usable("Pram", [10.0, 0.5, -2.0], [0.6, 1.0, 1.0], [0.4, 0.6, 0.85]))
    walk_through_door(lr, "FrontDoor", [8.0, 1.0, 4.0], 1.5, 0.08, [0.45, 0.28, 0.15], reach=1.2)
    lr.add(volume("MomyEnterByePosition", [10.1, 1.0, 1.1], [1.0, 2.0, 1.0], active=False))
    lr.add(volume("MomEnterBabyRoom", [-3.0, 1.0, -18.5], [1.0, 2.0, 1.6]))

    # --- The street north of the house: the road, the bus stop and the school bus
    st = env.add(group("Street"))
    st.add(shape("StreetGround", [15.0, -0.06, 14.0], [62.0, 0.1, 20.0], [0.45, 0.62, 0.38]))
    st.add(shape("Road", [15.0, 0.0, 14.0], [62.0, 0.02, 6.0], [0.3, 0.3, 0.32], collider=False))
    st.add(shape("Sidewalk", [8.0, 0.01, 6.0], [3.0, 0.02, 4.0], [0.7, 0.7, 0.7], collider=False))
    # the school-bag level's two bus points, shown by its set-up: the bus comes, the kid says goodbye
    st.add(volume("Cube_bus_1", [4.0, 1.0, 8.0], [2.0, 2.0, 2.0], active=False))
    st.add(volume("Cube_bus_2", [-2.0, 1.0, 10.0], [2.0, 2.0, 2.0], active=False))
    bus_route = st.add(group("BusRoute", pos=[-41.63, 1.749737, -12.67]))
    bus = bus_route.add(group("SchoolBus", pos=[36.62895, -1.749737, 23.57008], active=False))
    bus.add(shape("SchoolBusBody", [0, 1.4, 0], [8.0, 2.6, 2.4], YELLOW))
    bus.comp("Animator", **door_animator())
    garage(st)

    # the navigation mesh takes the walkable floors
    for r in rooms.values():
        next(c for c in r.children if c.name.endswith("Floor")).comp("NavMeshStatic", area=0)
    NAMED["StreetGround"].comp("NavMeshStatic", area=0)
    return env


# ---------------------------------------------------------------------------------------
# Slots the house controller indexes: glow targets, start points, footstep paths, map points.
# Glow 33 is the jam, which the breakfast level lights when the fridge closes; the first
# level's cradle zone also puts out glow 33 as it hides itself, and a hidden zone shows nothing.
# The baby food: glow 29 is the counter's plate the bowl pours into, 42 the chair the baby and
# then the plate go to, 43 the chair's plate that takes each spoonful.
# Glow 6, the hand wash, lights the basin's tap: the basin sits on its stand out of reach, and
# the tap is what takes the use.

GLOW_SLOTS = {
    0: "Choosni", 1: "WashEmpty", 2: "Baby", 3: "Drawer", 4: "Diapper", 5: "DiapperCrib", 6: "WashEmptyHand",
    7: "milk_pickup", 8: "CoffeePack", 9: "FeederCap", 10: "TVRemote", 11: "TV_Bedroom", 12: "CoffeeMachineCup",
    13: "TrashBin", 24: "TubTap", 25: "ToothPaste", 26: "sponge", 27: "FridgeDoorLower", 28: "Cup1",
    29: "kitchen_PlateAndSpoon", 30: "wardrobe_dr", 31: "Toaster", 32: "DiningTableTop", 33: "Jam",
    34: "PlateSoapStand", 35: "PlateStand", 36: "plate_wash", 37: "MusicPhone", 38: "FridgeDoorUpper",
    39: "ChickenTable", 40: "CoffeeMug", 41: "Cup2", 42: "BabyChair", 43: "BabyChairPlate", 44: "CribDoor",
    45: "DustTray", 46: "FloorCleaner", 47: "Poop_0", 48: "CoffeeMachine", 49: "machineOld", 50: "SwitchWM",
    51: "Basket", 52: "SwimtubeTub", 53: "shampoo", 54: "Soap", 55: "Shower", 56: "kitchen_Cerelac",
    57: "room_napkin", 58: "kitchen_Bowl", 59: "Powder", 60: "kitchen_Spatula", 61: "KidToothBrush", 62: "OvenInside",
    63: "toilet2", 64: "toast1", 65: "toast2", 66: "Chicken", 67: "OvenDoor", 68: "FireExtinguisher",
    69: "SmallBag", 70: "ButterJar", 71: "JellyJar", 72: "toast2",
}
for toy in range(9):  # toy glows are the toy id + 14
    GLOW_SLOTS[14 + toy] = f"Toy_{toy}"
GLOW_SLOTS[23] = "Toy_9"
GLOW_COUNT = 73

# Player start points: (position of the root, look yaw). Start 0 is level 1's, in the
# living room at the baby room's door.
START_POINTS = [
    ((8.0, 1.3, -7.0), -128.0), ((-1.0, 1.3, -20.0), -120.0), ((-6.0, 1.3, -24.0), -90.0),
    ((-2.0, 1.3, -10.0), -90.0), ((0.5, 1.3, -21.0), 180.0), ((8.0, 1.3, 0.0), 0.0),
    ((2.0, 1.3, -14.0), 180.0), ((-6.0, 1.3, -17.5), -150.0), ((-2.0, 1.3, -16.0), -90.0),
    ((-6.0, 1.3, -9.0), -90.0), ((3.0, 1.3, -14.0), 180.0), ((0.5, 1.3, -24.0), 180.0),
    ((-7.0, 1.3, -25.5), -90.0), ((-6.0, 1.3, -11.0), -120.0), ((-6.5, 1.3, -17.0), -150.0),
    ((8.0, 1.3, -5.0), 0.0), ((-8.0, 1.3, -25.0), -120.0), ((-5.0, 1.3, -25.0), -90.0),
    ((-7.0, 1.3, -24.5), -90.0), ((-6.5, 1.3, -26.0), -90.0), ((-6.0, 1.3, -8.0), -45.0),
    ((-6.5, 1.3, -16.5), -150.0), ((-6.0, 1.3, -7.0), 45.0), ((-8.0, 1.3, -21.0), 180.0),
    ((-6.5, 1.3, -18.0), -150.0), ((2.0, 1.3, -15.0), 180.0), ((-5.5, 1.3, -19.0), -90.0),
    ((2.0, 1.3, -8.0), -90.0), ((0.0, 1.3, -26.0), 180.0), ((-6.0, 1.3, -16.0), -120.0),
]

# Level types, in the order of their constants: (name, start point, seconds).
LEVEL_TYPES = [
    ("LEVEL_CHOOSNI_SIMPLE", 0, 120), ("LEVEL_DIAPER_CHANGE_SIMPLE", 1, 150), ("LEVEL_FIND_TOY_SIMPLE", 8, 120),
    ("LEVEL_FEEDER_SIMPLE", 2, 150), ("LEVEL_MAKE_BREAKFAST_FOR_KID", 12, 240),
    ("LEVEL_GIVE_SCHOOL_BAG_TO_KID", 4, 180), ("LEVEL_FOOD_SIMPLE", 17, 150),
    ("LEVEL_DIAPER_AND_POWDER", 7, 180), ("LEVEL_PLAY_MUSIC_DEVICE", 14, 120),
    ("LEVEL_MOTHER_POOP_SIMPLE", 9, 150), ("LEVEL_Watch_TV", 10, 150),
    ("LEVEL_GET_SCHOOL_BAG_AND_CLOTHES", 11, 180), ("LEVEL_CHICKEN_OVEN", 16, 240),
    ("LEVEL_DIAPER_AND_WASH_BABY", 13, 240), ("LEVEL_POWDER_AND_DIAPER_AND_CLOTHES", 21, 240),
    ("LEVEL_PRAM_BABY", 15, 180), ("LEVEL_MAKE_COFEE_SIMPLE", 18, 210), ("LEVEL_EXTINGUISH_FIRE", 19, 150),
    ("LEVEL_MAKE_CERILAC_SIMPLE", 18, 240), ("LEVEL_FEED_CERILAC", 19, 240),
    ("LEVEL_WASH_CLOTHES_SIMPLE", 20, 240), ("LEVEL_WASH_BABY_AND_CLEAN_POOP", 24, 300),
    ("LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE", 22, 180), ("LEVEL_WASH_PLATES", 23, 240),
    ("LEVEL_WASH_BABY_AND_CLEAN_PEE", 24, 300), ("LEVEL_FEEDER_AND_BLANKET_TV", 25, 240),
    ("LEVEL_GIVE_TOYS_TO_BABY_CRAWLING", 26, 180), ("LEVEL_CLEAN_HOME", 27, 240),
    ("LEVEL_KID_HOME_WORK", 28, 180), ("LEVEL_BABY_VITAMIN_DROPS", 29, 150), ("LEVEL_KID_TOOTH_BRUSH", 3, 180),
    ("LEVEL_BABY_UNDER_TABLE", 5, 180), ("LEVEL_KID_GIVE_TOYS_TO_BABY", 6, 180),
]

# Instruction lists of the list-driven types: (object, the step its text shows, map point,
# footstep path). The floor cleaner comes before the three floors it cleans; the paste is put on
# the brush in one go, so the tooth brushing has two steps.
INSTRUCTIONS = {
    27: [("BathroomFloorCleaner", 0, 34, 57), ("DirtSpot_0", 1, 35, 63), ("DirtSpot_1", 2, 36, 64), ("DirtSpot_2", 3, 37, 52)],
    28: [("NoteBook", 0, 20, 57), ("Kid", 1, 44, 58)],
    29: [("drops", 0, 38, 59), ("Baby", 1, 4, 60)],
    30: [("ToothPaste", 0, 2, 61), ("KidToothBrush", 1, 39, 63)],
    31: [("BabyUT", 0, 23, 64), ("CradleMattress", 1, 4, 65), ("CribDoor", 2, 4, 66),
         ("FloorFeeder/Feeder", 3, 40, 67), ("FeederShelfSpot", 4, 41, 68)],
    32: [("Toy_0", 0, 33, 33), ("Kid", 1, 44, 78)],  # Jack takes the toy to the baby
}

# Mini-map points: (name, the object or the floor point it marks). The chores send the player
# to the cradle with point 1 and to the kitchen tap with point 8.
MAP_POINTS = [
    ("Kitchen Counter", "KitchenCounter"), ("Cradle", "Cradle"), ("Washbasin", "Washbasin"), ("Trash Bin", "TrashBin"),
    ("Cradle", "Cradle"), ("Baby Chair", "BabyChair"), ("Baby Wardrobe", "Blanket"), ("Drawer", "Chest"),
    ("Sink", "Sink"), ("Fridge", "FridgeShelf"), ("Dining Table", "DiningTable"),
    ("Toilet", "ToiletBowl"), ("Washbasin", "Washbasin"), ("Kid's Room", "StudyTable"),
    ("Sofa", "Sofa"), ("TV", "TV_Bedroom"), ("Front Door", "FrontDoor"), ("Bus Stop", "Cube_bus_2"),
    ("Washing Machine", "WashingMachine"), ("Oven", "Microwave"), ("Study Table", "StudyTable"),
    ("Second Basin", "Basin2"), ("Kid", "KidTargetHall"), ("Under The Table", "DiningTable"),
    ("Bye", "MomyEnterByePosition"),
    ("Mother's Room", "MotherBed"), ("Pram", "Pram"), ("Fire Extinguisher", "FireExtinguisher"), ("Coffee Machine", "CoffeeMachine"),
    ("Toaster", "Toaster"), ("Laundry Basket", "Basket"), ("Baby In The Bathroom", (-7.2, 0.0, -9.5)),  # where the bathroom baby sits
    ("Baby Room Shelves", (-11.2, 0.0, -19.0)),  # the changing table's powder and the chest's diapers
    ("Toys", "Toys"),
    ("Floor Cleaner", "BathroomFloorCleaner"), ("Bathroom Floor", "DirtSpot_0"), ("Baby Room Floor", "DirtSpot_1"),
    ("Jack's Room Floor", "DirtSpot_2"), ("Vitamin Drops", "drops"), ("Jack At The Basin", "KidBrushingSpot"),
    ("Feeder On The Floor", "FloorFeeder"), ("Feeder Shelf", "FeederShelfSpot"),
    ("Freezer", "Chicken"), ("Lounge Wardrobe", "Blanket"), ("Jack's Room", "KidTargetRoom"),
    ("Cleaning Things", (-4.6, 0.0, -21.5)),  # the dust tray and the floor cleaner by the baby room's door
    ("Baby Room Basket", "basket"),
    ("Jack's Wardrobe", "KidClothes"),
]

PATH_COUNT = 79

# Points of their own numbers, after the list above; a number the list does not reach yet marks
# the cradle. The bath's steps lead to its tap, the swim tube, the tub and the soaps on its rim;
# the pushed pram to its spot in the street.
NUMBERED_MAP_POINTS = {
    50: ("Tub Tap", "TubTap"), 51: ("Swim Tube", "Swim tube"), 52: ("Tub", "Tub"), 53: ("Soap", "Soap"),
    54: ("Street", "Cube_bus_1"), 55: ("Powder", "Powder"),
}

# Chore poses set in the scene: player position, camera rotation, hand-camera rotation.
FPS_ANIM_TRANSFORMS = [
    ((-10.0, 1.3, -8.6), (35.0, -90.0, 0.0), (0.0, 0.0, 0.0)),     # 0 shower
    ((-10.0, 1.3, -9.3), (40.0, -90.0, 0.0), (10.0, 0.0, 0.0)),    # 1 soap
    ((-10.0, 1.3, -10.5), (0.0, 0.0, 0.0), (0.0, 0.0, 0.0)),       # 2 shampoo (the look stays on)
    ((-5.0, 1.3, -12.9), (42.0, 180.0, 0.0), (0.0, 0.0, 0.0)),     # 3 third basin
    ((-8.4, 1.3, -18.2), (55.0, 180.0, 0.0), (15.0, 0.0, 0.0)),    # 4 pee cleaning by the cradle
    ((-6.0, 1.3, -18.8), (55.0, 180.0, 0.0), (15.0, 0.0, 0.0)),    # 5 clean spot 1
    ((-10.0, 1.3, -17.6), (55.0, -90.0, 0.0), (15.0, 0.0, 0.0)),   # 6 clean spot 3
]


def world_pos(name):
    """An object's world position through its parents (scene parents turn about y only)."""
    o, p = NAMED[name], [0.0, 0.0, 0.0]
    while o is not None:
        if o.rot:
            a = math.radians(o.rot[1])
            p = [p[0] * math.cos(a) + p[2] * math.sin(a), p[1], -p[0] * math.sin(a) + p[2] * math.cos(a)]
        if o.pos:
            p = [a + b for a, b in zip(p, o.pos)]
        o = o.parent
    return p


# The doorways between rooms: (room, room, the doorway's floor point).
DOORWAYS = [
    ("Kitchen", "BabyRoom", (-8.0, -22.5)), ("Kitchen", "KidsRoom", (-3.0, -27.0)),
    ("KidsRoom", "LivingRoom", (0.5, -22.5)), ("MotherRoom", "LivingRoom", (8.0, -22.5)),
    ("BabyRoom", "LivingRoom", (-4.0, -18.5)), ("Bathroom", "LivingRoom", (-4.0, -9.0)),
    ("LivingRoom", "Street", (8.0, 4.0)),
]


def room_of(x, z):
    for name, (x0, x1, z0, z1, *_rest) in ROOMS.items():
        if x0 <= x <= x1 and z0 <= z <= z1:
            return name
    return "Street"


def walk(start, target):
    """Floor points from start to target through the fewest doorways."""
    a, b = room_of(*start), room_of(*target)
    came = {a: None}
    queue = [a]
    while queue and b not in came:
        room = queue.pop(0)
        for r1, r2, door in DOORWAYS:
            for here, there in ((r1, r2), (r2, r1)):
                if here == room and there not in came:
                    came[there] = (room, door)
                    queue.append(there)
    via, room = [], b
    while came.get(room):
        previous, door = came[room]
        via[:0] = [inside(previous, door), inside(room, door)]
        room = previous
    return [start] + via + [target]


def inside(room, door, depth=0.6):
    """A doorway's point moved off the wall line into the room."""
    x, z = door
    if room == "Street":
        return (x, z + depth)
    x0, x1, z0, z1 = ROOMS[room][:4]
    if abs(x - x0) < 1e-6 or abs(x - x1) < 1e-6:
        return (x + depth if abs(x - x0) < 1e-6 else x - depth, z)
    return (x, z + depth if abs(z - z0) < 1e-6 else z - depth)


# Where a footstep path starts and the object it leads to, for the paths whose use the chores
# fix: (a start point's index or an object's name, the target's name). The others run from
# start point i % 30 to glow slot i.
PATH_ROUTES = {
    0: (2, "milk_pickup"), 1: ("Feeder", "KitchenTap"), 2: ("KitchenTap", "Baby"), 7: (7, "Baby"),
    8: (0, "Choosni"), 9: ("KitchenTap", "milk_pickup"), 14: (13, "shampoo"), 15: (13, "TubTap"),
    20: (8, "Baby"), 22: (9, "Toilet"), 23: (13, "SwimtubeTub"), 29: (13, "SwimtubeTub"),
    30: (19, "fridge_Bowl"), 39: (4, "SmallBag"), 45: (7, "TVRemote"), 56: (14, "MusicPhone"),
    61: (1, "DiapperCrib"), 4: ("DiapperCrib", "TrashBin"),
    40: ("SmallBag", "KidTargetHall"), 10: ("TrashBin", "Washbasin"), 26: ("Toilet", "Washbasin"),
    12: ("Tub", "WashingMachine"), 13: ("TubTap", "Swim tube"), 44: ("Swim tube", "Tub"), 51: ("Pram", "Cube_bus_1"),
    47: ("StudyTable", "KidsWardrobeFront"), 50: ("KidTargetHall", "MomyEnterByePosition"), 67: ("Cradle", "FloorFeeder"), 68: ("FloorFeeder", "FeederShelfSpot"),
    # the later levels, each from where its step leaves the player to what the next step names
    25: ("Jam", "DiningTable"), 41: (10, "Blanket"), 21: ("Cradle", "BabyWardrobeFront"), 54: ("Cradle", "Pram"),
    69: ("Chicken", "Microwave"), 70: ("Microwave", "ChickenTable"), 55: (19, "FireExtinguisher"),
    62: ("FireExtinguisher", "Fire_0"), 71: ("kitchen_Bowl", "FridgeShelf"), 18: ("Cradle", "BabyChair"),
    31: ("BabyChair", "room_napkin"), 65: ("room_napkin", "BabyChair"), 27: ("BabyChair", "fridge_Bowl"),
    72: ("fridge_Bowl", "kitchen_PlateAndSpoon"), 32: ("kitchen_PlateAndSpoon", "BabyChair"), 73: (20, "basket"), 34: ("basket", "WMDoor"),
    74: ("Cradle", "CleaningThingsFront"), 75: ("DustTray", "Poop_0"), 36: (22, "SwitchWM"),
    16: ("WMDoor", "Cradle"), 37: (24, "Cradle"), 76: (16, "Chicken"),
    53: ("FloorCleaner", "Cradle"),  # the pee is on the floor by the cradle
    66: (24, "BathroomFloor"),  # the bathroom's baby sits in the middle of its floor
    77: (21, "Powder"),  # the powder level starts with the diaper off: the powder comes first
    78: ("Toys", "Kid"),
}


def path_route(i):
    """A footstep path's floor start (x, z) and its target's name."""
    start, target = PATH_ROUTES.get(i, (i % len(START_POINTS), GLOW_SLOTS.get(i % GLOW_COUNT) or "Cradle"))
    if isinstance(start, int):
        sx, _, sz = START_POINTS[start][0]
    else:
        sx, _, sz = world_pos(start)
    return (sx, sz), target


ROUTE_LINE = "PathFinder/Templates/RouteLine"


def footstep_paths(root):
    """Prebuilt trails, hidden until a level shows one: each runs on the floor from its start
    through the doorways to its target, and carries the path finder's route between the two,
    drawn while the trail shows."""
    fs = root.add(group("FootSteps"))
    holder = fs.add(group("Paths"))
    assert world_pos("FootSteps") == [0.0, 0.0, 0.0], "the routes' positions are world positions"
    paths = []
    for i in range(PATH_COUNT):
        (sx, sz), target = path_route(i)
        tx, _, tz = world_pos(target)
        line = holder.add(group(f"Path_{i}", active=False))
        line.comp("LineRenderer", positions=[[x, 0.02, z] for x, z in walk((sx, sz), (tx, tz))],
                  startWidth=0.25, endWidth=0.25, startColor=[1, 1, 1, 0.9], endColor=[0.3, 1, 0.4, 0.9],
                  useWorldSpace=True)
        route = line.add(Obj(f"Route_{i}", pos=[sx, 0, sz]))
        route.comp("HighlightedPathLine", target=P(target), linePrefab=ROUTE_LINE)
        paths.append(line.path())
    fs.comp("FootSteps", levelPaths=paths)
    return paths


def path_finder():
    """The walkability grid over the house's floors and the route service, with the templates of
    the two route drawings."""
    x0, x1 = min(r[0] for r in ROOMS.values()), max(r[1] for r in ROOMS.values())
    z0, z1 = min(r[2] for r in ROOMS.values()), max(r[3] for r in ROOMS.values())
    finder = named(Obj("PathFinder"))
    # Cells of 0.2 whose centres lie 0.11 off every whole metre (and 0.01 off every half): a
    # 0.12 wall inside a whole-metre room edge always holds a centre, and the two walls that
    # meet on a half-metre edge are sampled beside their seam, never on it.
    shift = 0.01
    finder.comp("Grid", gridCenter=[(x0 + x1) / 2 + shift, 0, (z0 + z1) / 2 + shift], gridSize=[x1 - x0, z1 - z0],
                nodeRadius=0.1)
    templates = finder.add(group("Templates", active=False))
    line = templates.add(Obj("RouteLine"))
    line.comp("LineRenderer", startWidth=0.12, endWidth=0.12, startColor=[0.3, 0.9, 1, 0.9],
              endColor=[0.3, 0.9, 1, 0.9], useWorldSpace=True,
              materials=[{"name": "RouteFill", "color": [0.3, 0.9, 1, 0.9], "floats": {"_Fill": 0}}])
    dot = templates.add(shape("RouteDot", [0, 0, 0], [0.06, 0.01, 0.06], [0.3, 0.9, 1], mesh="Cylinder",
                              collider=False))
    ghost = templates.add(shape("RouteGhostDot", [0, 0, 0], [0.09, 0.012, 0.09], [1, 1, 1], mesh="Cylinder",
                                collider=False))
    twin_line = templates.add(Obj("RouteLineTwin"))
    twin_line.comp("HighlightedPathLine", linePrefab=ROUTE_LINE)
    twin_dots = templates.add(Obj("RouteDotsTwin"))
    twin_dots.comp("HighlightedPathDots", dotPrefab=dot.path(), dotGhostPrefab=ghost.path())
    finder.comp("PathController", highlightedPathLine=twin_line.path(), highlightedPathDots=twin_dots.path())
    return finder


# What the grid's downward rays read: floors are walkable, walls and the big pieces that stand
# on the floor are not; what sits on them (tagged for use) is looked through.
# Pieces the route goes round: the cabinets' shells (every untagged collider under them) and
# the solid bodies.
BLOCKING_GROUPS = ("Fridge", "BabyWardrobe", "KidsWardrobe")
BLOCKING = ("CradleBase", "ChestBody")


def grid_surfaces(env):
    def tag_tree(o, tag):
        for c in o.children:
            if any(comp["type"].endswith("Collider") for comp in c.components) and c.tag is None:
                c.tag = tag
            tag_tree(c, tag)
    for r in env.children:
        if r.name not in ROOMS:
            continue
        for c in r.children:
            if c.name == f"{r.name}Floor":
                c.tag = "A*Walkable"
            elif c.name in ("Walls", "Furniture"):
                tag_tree(c, "A*Unwalkable")
    for name in BLOCKING_GROUPS:
        tag_tree(NAMED[name], "A*Unwalkable")
    for name in BLOCKING:
        assert NAMED[name].tag is None, name
        NAMED[name].tag = "A*Unwalkable"


def level_roots(root):
    """The root object of each level type's own props."""
    holder = root.add(group("Levels"))
    return [holder.add(group(f"Level_{i}_Objects")) for i in range(len(LEVEL_TYPES))]


def list_level_props(roots):
    """The props of the later list-run levels, each under its level's root: the floor cleaner by
    the bathroom's door and the floor spots to clean in the bathroom, the baby room and Jack's room; Jack at the bathroom's basin with his
    own walker; the baby crawled out beside the dining table, his crawling heard from him, and
    the feeder he dropped on the floor there, to go back on its kitchen shelf."""
    for t in (27, 30, 31):  # shown by their own level alone
        roots[t].active = False
    dirt = [0.45, 0.38, 0.25]
    cleaner = roots[27].add(usable("BathroomFloorCleaner", [-4.6, 0.5, -6.2], [0.1, 1.0, 0.1], [0.2, 0.5, 0.8],
                                   mesh="Cylinder"))
    cleaner.comp("CleanerPickup")
    for i, (x, z) in enumerate([(-8.6, -11.0), (-7.5, -17.0), (-1.0, -25.5)]):
        spot = roots[27].add(usable(f"DirtSpot_{i}", [x, 0.015, z], [0.7, 0.01, 0.5], dirt, mesh="Cylinder"))
        spot.comp("PeePickup", id=10 + i)
    bx, bz = -7.2, -12.7  # beside the basin, facing it
    roots[30].add(group("KidBrushingSpot", pos=[bx, 0, bz]))
    kid = roots[30].add(usable("KidToothBrush", [bx + 0.6, 0.7, bz + 0.9], [0.45, 0.7, 0.45], [0.3, 0.55, 0.95],
                               mesh="Capsule"))
    kid.add(shape("KidToothBrushHead", [0, 1.2, 0], [0.67, 0.43, 0.67], [0.95, 0.78, 0.62], mesh="Sphere",
                  collider=False))
    kid.add(shape("KidBrushHand", [0.6, 0.4, 0.6], [0.05, 0.03, 0.35], [0.3, 0.6, 0.95], collider=False,
                  active=False))
    kid.comp("Animator", controller="kid").comp("Kid", kidAnimator=kid.path())
    off(kid, "NavMeshAgent", speed=2.0, angularSpeed=360, acceleration=6, stoppingDistance=0.15, radius=0.25,
        height=1.4, baseOffset=0.7)
    kid.comp("KidToothPastePickup", position_1=list(kid.pos), rotation_1=[0, 200, 0], scale_1=list(kid.scale),
             position_2=[bx, 0.7, bz], rotation_2=[0, 180, 0], scale_2=list(kid.scale), target1=P("KidBrushingSpot"))
    tx, _, tz = world_pos("DiningTable")
    away = roots[31].add(group("BabyUnderTable", active=False))
    crawler = away.add(usable("BabyUT", [tx + 0.5, 0.12, tz + 0.75], [0.3, 0.2, 0.6], [1.0, 0.9, 0.45],
                              mesh="Capsule", rot=[0, 70, 0]))
    crawler.comp("BabyPickupUT").comp("AudioSource", loop=True, spatialBlend=1)
    # named as the kitchen's feeder: the shelf takes back only what is named so
    dropped = roots[31].add(group("FloorFeeder", pos=[tx - 0.7, 0, tz + 0.9]))
    feeder = dropped.add(shape("Feeder", [0, 0.05, 0], [0.07, 0.18, 0.07], [0.9, 0.9, 1.0], mesh="Cylinder",
                               tag="Usable", rot=[0, 30, 90], register=False))
    feeder.add(shape("FloorFeederCover", [0, 0.6, 0], [1.1, 0.25, 1.1], [0.3, 0.6, 0.95], mesh="Cylinder",
                     collider=False))
    feeder.comp("FeederPickupUT", botle=feeder.path())
    fx, fy, fz = world_pos("Feeder")  # the kitchen feeder's place, empty until it is put back
    spot = roots[31].add(use_target("FeederShelfSpot", [fx, fy, fz], [0.2, 0.3, 0.2]))
    spot.comp("FeederPickupUT")


def map_point(name, where):
    """A mini-map point at an object's place, or at a point given as it is."""
    return {"name": name, "position": [round(x, 3) for x in (world_pos(where) if isinstance(where, str) else where)]}


def level_manager(root, roots):
    roots = [r.path() for r in roots]
    levels = []
    for t, (name, start, seconds) in enumerate(LEVEL_TYPES):
        level = {"_id": t, "_name": name, "_level_time": seconds, "_player_transform_id": start}
        if t in INSTRUCTIONS:
            level["_instructions"] = [
                {"instruction_id": step, "map_point_id": mp, "foot_step_id": path, "instruction_object": None,
                 "instruction_type": 1}
                for _, step, mp, path in INSTRUCTIONS[t]]
        levels.append(level)
    story = [{"id": t, "name": LEVEL_TYPES[t][0]} for t in range(31)]
    points = [map_point(n, o) for n, o in MAP_POINTS]
    for number, (n, o) in sorted(NUMBERED_MAP_POINTS.items()):
        assert len(points) <= number, f"map point {number} is taken"
        points += [map_point("Spare", "Cradle")] * (number - len(points)) + [map_point(n, o)]
    lm = root.add(group("LevelManager"))
    lm.comp("LevelsData")
    lm.comp("LevelManager", levels_data=levels, mapPositions=points, LevelMainObjectList=roots,
            levelSelectiveIds=story)
    return lm


def instruction_objects(lm):
    """The objects of the list-run levels' instructions, once every one of them is built."""
    for level in component(lm, "LevelManager")["fields"]["levels_data"]:
        for step, (obj, *_) in zip(level.get("_instructions", []), INSTRUCTIONS.get(level["_id"], [])):
            # "group/child" names a child whose own name another object already has
            head, *rest = obj.split("/", 1)
            step["instruction_object"] = "/".join([P(head), *rest])


PLAYER_ROOT_HEIGHT = 1.3  # the player's root over the floor it stands on
PLAYER_HEIGHT = 2.4  # the standing capsule; sitting down shortens it
PLAYER_RADIUS = 0.3


def player(start):
    (x, y, z), yaw = start
    root = named(Obj("FPS Player", pos=[x, y, z], tag="Player", layer=IGNORE_RAYCAST))
    # a kinematic body, so that the room volumes and doors feel the player walk in; the
    # controller walks the capsule through the solid colliders, its foot on the floor
    root.comp("Rigidbody", isKinematic=True, useGravity=False)
    root.comp("CapsuleCollider", isTrigger=True, radius=PLAYER_RADIUS, height=PLAYER_HEIGHT,
              center=[0, round(PLAYER_HEIGHT / 2 - PLAYER_ROOT_HEIGHT, 6), 0])
    root.comp("CharacterController", stepOffset=0.3, slopeLimit=45, skinWidth=0.02)
    root.comp("InputControl").comp("FPSRigidBodyWalker", standingCapsuleHeight=PLAYER_HEIGHT)
    root.comp("LevelLoadFade").comp("AudioSource").comp("AudioSource")
    root.comp("FPSPlayer", usableBtn="Canvas/UseButton", usableBtnCenter="Canvas/UseCenter",
              weaponCameraObj="FPS Player/Pivot/Main Camera/HandsCamera", canvasObj="Canvas",
              levelLoadFadeObj="Canvas/Fade", crosshairUiObj="Canvas/Crosshair", hitmarkerUiObj="Canvas/Hitmarker",
              aimingReticle="aim", pickupReticle="hand")
    pivot = root.add(group("Pivot", pos=[0, round(EYE_HEIGHT - PLAYER_ROOT_HEIGHT, 6), 0]))
    pivot.comp("SmoothMouseLook", rotationX=yaw)
    cam = pivot.add(group("Main Camera"))
    cam.tag = "MainCamera"
    cam.comp("Camera", backgroundColor=[0.62, 0.78, 0.95, 1], nearClipPlane=0.05)
    cam.comp("CameraControl", weaponObj="FPS Player/Pivot/Main Camera/Hands")
    # the glow's pulse sits on the main view camera, the look rig's first child
    cam.comp("OutlineAnimation2", GlowMaterial={"name": "DecayMaterial", "color": [1, 0.8, 0, 0]})
    hands = cam.add(group("Hands"))
    hands.comp("HandsObject")
    twins = ["ChoosniHand", "FeederHand", "plate_hand_right", "handSpoon", "coffeeMug", "DiapperHand", "BasketHand",
             "BabyHand"] + [f"HandCloth_{i}" for i in range(5)] + [f"HandToy_{i}" for i in range(10)] + \
        [f"ClothesHand{i + 1}" for i in range(3)]
    for n in twins:
        hands.add(shape(n, [0.25, -0.3, 0.5], [0.1, 0.1, 0.1], PINK, collider=False, active=False))
    hands_rig(hands)
    hands_cam = cam.add(group("HandsCamera"))
    hands_cam.comp("Camera", depth=1, clearFlags=2, cullingMask=256)
    hands_cam.comp("HandCameraSettings", weaponCamera=hands_cam.path(), handCameraTransforms=[
        {"name": n, "position": list(p), "rotation": list(r)} for n, p, r in HAND_CAMERA_PRESETS])
    return root


def wash_body(name, size, color=None, mesh=None):
    """What the tap's water hits on an item held out under it: a collider of its own body,
    which the use-ray looks through, named as the wash knows the item."""
    o = Obj(name, scale=size, layer=IGNORE_RAYCAST)
    if color:
        o.comp("MeshRenderer", **({"mesh": mesh} if mesh else {}), materials=[{"color": color, "floats": {"_Blend": 0}}])
    o.comp("BoxCollider").comp("Rigidbody", isKinematic=True, useGravity=False).comp("WashObject")
    return o


def hands_rig(hands):
    """The hands' named animation operations, their walking speed, and the washable items' bodies
    in the hands."""
    hands.comp("Mother_Hands", handsAnim=hands.path()).comp("HandsAnimation")
    NAMED["ChoosniHand"].add(wash_body("Choosni", [1.1, 1.1, 1.1], PINK, mesh="Sphere"))
    feeder = NAMED["FeederHand"].add(wash_body("Feeder", [1, 1, 1]))
    feeder.add(shape("FeederHandBottle", [0, 0, 0], [0.7, 1.6, 0.7], [0.9, 0.9, 1.0], mesh="Cylinder",
                     collider=False))
    feeder.add(shape("FeederHandCap", [0, 0.95, 0], [0.75, 0.35, 0.75], [0.3, 0.6, 0.95], mesh="Cylinder",
                     collider=False))
    for i, color in ((1, [0.9, 0.5, 0.3]), (2, [0.3, 0.7, 0.9])):
        cup = hands.add(group(f"Cup{i}Hand", pos=[0.25, -0.3, 0.5], active=False))
        cup.add(wash_body(f"Cup{i}", [0.08, 0.1, 0.08], color, mesh="Cylinder"))
    plate = NAMED["plate_hand_right"]
    plate.layer = IGNORE_RAYCAST
    plate.comp("BoxCollider").comp("Rigidbody", isKinematic=True, useGravity=False).comp("WashObject")


def sink_and_basins():
    """The kitchen tap and the sink's basin wash what the hand holds (or the hands), the basins
    the hands; the tap's water tells the held item it is under it."""
    for name in ("KitchenTap", "WashEmpty"):
        NAMED[name].comp("WashPickup")
    for name in ("WashEmptyHand", "WashEmptyHand2"):
        NAMED[name].comp("WashHandPickup")
    tap_water = NAMED["KitchenTapWater"]
    # the stream falls onto the item the sink's pose holds out, from a hand's width above it
    x, y, z = held_at_sink()
    tap_water.pos, tap_water.rot = [x, y + 0.25, z], [90, 0, 0]
    water = next(c for c in tap_water.components if c["type"] == "ParticleSystem")
    water["fields"].update(shape={"angle": 5, "radius": 0.03}, emission={"rateOverTime": 60},
                           collision={"enabled": True, "sendCollisionMessages": True, "bounce": 0, "lifetimeLoss": 1})


# The sink's washing pose (the controller's): the player's root and the view's pitch and yaw.
SINK_POSE = ((-10.46089, 1.299995, -30.305), 39.8, -84.57)
HELD = (0.25, -0.3, 0.5)  # where the hands hold an item, from the view


def held_at_sink():
    """Where a held item is in the world while the sink's pose holds it out."""
    (px, py, pz), pitch, yaw = SINK_POSE
    p, w = math.radians(pitch), math.radians(yaw)
    forward = (math.sin(w) * math.cos(p), -math.sin(p), math.cos(w) * math.cos(p))
    right = (math.cos(w), 0, -math.sin(w))
    up = (math.sin(w) * math.sin(p), math.cos(p), math.cos(w) * math.sin(p))
    eye = (px, py + world_pos("Main Camera")[1] - world_pos("FPS Player")[1], pz)
    return tuple(e + HELD[0] * r + HELD[1] * u + HELD[2] * f for e, r, u, f in zip(eye, right, up, forward))


# The hand camera's presets by chore, ids 0 to 13 (12 and 13 serve the coffee chores).
HAND_CAMERA_PRESETS = [
    ("Default", (0, 0, 0), (0, 0, 0)), ("HandWash", (0, -0.05, 0.05), (12, 0, 0)),
    ("Shampoo", (0, 0.05, 0.1), (-8, 0, 0)), ("BabyPickup", (0, -0.1, 0.1), (10, 0, 0)),
    ("PlateSoap", (0.05, -0.05, 0.05), (15, -5, 0)), ("MilkPouring", (0.05, 0, 0.1), (5, -10, 0)),
    ("Powdering", (0, -0.05, 0.1), (20, 0, 0)), ("Drops", (0, -0.05, 0.12), (18, 0, 0)),
    ("Feeding", (0, -0.08, 0.1), (21.83, 0, 0)), ("FloorCleaning", (0, -0.2, 0.1), (35, 0, 0)),
    ("DogFood", (0, -0.1, 0.1), (25, 0, 0)), ("ItemThrow", (0.05, 0.05, 0), (-5, 0, 0)),
    ("Coffee12", (0.05, 0, 0.08), (6, -8, 0)), ("Coffee13", (0.05, -0.02, 0.1), (8, -12, 0)),
]


def canvas():
    c = named(Obj("Canvas"))
    c.comp("Canvas")
    c.comp("CanvasScaler", uiScaleMode=1, referenceResolution=[1080, 2340], screenMatchMode=0,
           matchWidthOrHeight=0.5)
    c.add(group("Crosshair")).comp("RectTransform", sizeDelta=[36, 36]).comp("Image", color=[1, 1, 1, 0.9])
    use = c.add(group("UseButton", active=False))
    use.comp("RectTransform", anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0], anchoredPosition=[-60, 260],
             sizeDelta=[220, 220])
    use.comp("Image", color=[0.95, 0.55, 0.2, 1])
    c.add(group("UseCenter", active=False)).comp("RectTransform", sizeDelta=[10, 10]).comp("Image")
    c.add(group("Hitmarker", active=False)).comp("Image")
    # the fade covers the screen but must not take the touches meant for the buttons
    c.add(group("Fade", active=False)).comp("Image", color=[0, 0, 0, 0], raycastTarget=False)
    # the countdown stands below the top row of buttons, rimmed so it reads over any room
    timer = c.add(group("Timer"))
    timer.comp("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-40, -320],
               sizeDelta=[260, 90])
    timer.comp("Text", text="00", fontSize=64, alignment=5, color=[1, 1, 1, 1])
    timer.comp("Outline", effectColor=[0, 0, 0, 1], effectDistance=[3, -3])
    unit = c.add(group("TimerUnit"))
    unit.comp("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-40, -410],
              sizeDelta=[260, 50])
    unit.comp("Text", text="", fontSize=36, alignment=5, color=[1, 1, 1, 1])
    unit.comp("Outline", effectColor=[0, 0, 0, 1], effectDistance=[2, -2])
    return c


# ---------------------------------------------------------------------------------------
# The house controller's screens: the play screen, the control cover, the mini-map, the
# progress bars, the task checklist and the dialogs (all dialogs sit on the message canvas).

TASK_ROWS = 12  # the longest checklist of a level type
# the checklist's centre from the top right and its size, on a tall and on a wide screen
TASK_LIST_TALL, TASK_LIST_WIDE = ([-230, -760], [420, 560]), ([-500, -600], [400, 560])


def ui_rect(pos=(0, 0), size=(0, 0), anchor=None):
    if anchor is None:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
                "sizeDelta": [0, 0]}
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def panel(name, pos=(0, 0), size=(0, 0), anchor=None, color=None, active=True, touches=False):
    o = group(name, active=active)
    o.comp("RectTransform", **ui_rect(pos, size, anchor))
    if color:
        o.comp("Image", color=list(color), raycastTarget=touches)
    return o


def label(name, words, pos=(0, 0), size=(0, 0), anchor=None, font=44, color=(0.1, 0.1, 0.1, 1)):
    o = group(name)
    o.comp("RectTransform", **ui_rect(pos, size, anchor))
    o.comp("Text", text=words, fontSize=font, alignment=4, color=list(color))
    return o


def ui_button(name, words, method, pos, size=(360, 120), anchor=(0.5, 0.5), color=(0.98, 0.78, 0.35, 1)):
    o = panel(name, pos, size, anchor, color, touches=True)
    # the store and events buttons get their calls with the store hooks
    o.comp("Button", onClick=[{"target": "ReferenceManager", "method": method}] if method else [])
    o.add(label(f"{name}Label", words, font=40))
    return o


def screen_canvas(name, order, active=True):
    c = named(Obj(name, active=active))
    c.comp("Canvas", sortingOrder=order)
    c.comp("CanvasScaler", uiScaleMode=1, referenceResolution=[1080, 2340], screenMatchMode=0,
           matchWidthOrHeight=0.5)
    return c


def dialog(root, name, title, words, buttons):
    """A dialog on the message canvas: a dimmed screen, a card, its texts and buttons."""
    d = root.add(panel(name, color=(0, 0, 0, 0.55), active=False, touches=True))
    card = d.add(panel(f"{name}Card", (0, 0), (900, 760), (0.5, 0.5), (0.99, 0.95, 0.9, 1), touches=True))
    card.add(label(f"{name}Title", title, (0, 270), (820, 120), (0.5, 0.5), font=56))
    card.add(label(f"{name}Text", words, (0, 60), (820, 280), (0.5, 0.5)))
    for i, (words_, method) in enumerate(buttons):
        x = 0 if len(buttons) == 1 else (-220 if i == 0 else 220)
        card.add(ui_button(f"{name}_{method}", words_, method, (x, -250)))
    return d


STAND_ALONE_LEVELS = 31  # the buttons of the house's own menu: story level ids 0 to 30


def level_menu():
    """The house's own menu, for the house run without the game manager: a home panel with Play
    and the level panel of one button per story level id (a grid under the play screen's top
    row, clear of the controls), with its back button."""
    c = screen_canvas("LevelMenuCanvas", 4)
    home = c.add(panel("HomeMenu", active=False))
    home.add(ui_button("HomePlayButton", "Play", "OnButtonHomePlay", (0, 0), (420, 140)))
    levels = c.add(panel("LevelMenu", (0, 60), (1000, 1500), (0.5, 0.5), (0.1, 0.15, 0.25, 0.9), active=False,
                         touches=True))
    levels.comp("LevelPanel")
    levels.add(label("LevelMenuTitle", "Levels", (0, 680), (600, 100), (0.5, 0.5), font=56, color=(1, 1, 1, 1)))
    for n in range(STAND_ALONE_LEVELS):
        row, col = divmod(n, 5)
        b = levels.add(ui_button(f"LevelButton_{n}", str(n + 1), None, (-380 + 190 * col, 540 - 165 * row),
                                 (160, 140)))
        b.components[-1]["fields"]["onClick"] = [{"target": b.path(), "method": "OnLevelSelected"}]
        b.comp("LevelItem", levelNo=n, lockedImage="level_locked", unlockedImage="level_open")
    back = levels.add(ui_button("LevelMenuBack", "Back", None, (0, -680), (300, 110)))
    back.components[-1]["fields"]["onClick"] = [{"target": levels.path(), "method": "OnBackPress"}]
    return c


def controller_screens(own_level_menu=False, hint_offer=False):
    out = []
    play = screen_canvas("PlayScreen", 1)
    task = play.add(panel("TaskContent", (0, -225), (1000, 150), (0.5, 1), (1, 1, 1, 0.85)))
    task.add(label("TaskText", "", font=46))
    play.add(ui_button("HintButton", "Hint", "OnHintClick", (-150, 420), (220, 120), (1, 0), (0.5, 0.85, 0.4, 1)))
    NAMED["HintButton"].active = False
    play.add(ui_button("PauseButton", "II", "OnButtonPause", (90, -70), (120, 120), (0, 1)))
    play.add(ui_button("StoreButton", "Store", "OnStoreButtonClick", (250, -70), (170, 120), (0, 1)))
    play.add(ui_button("ChallengesButton", "Events", "OnStoreRewardButtonClick", (440, -70), (190, 120), (0, 1)))
    play.add(ui_button("SkipButton", "Skip", "OnButtonGameOverSkip", (-150, 560), (220, 120), (1, 0)))
    NAMED["SkipButton"].active = False
    play.add(ui_button("SoundButton", "Sound", "OnButtonHomeSound", (-330, -70), (190, 120), (1, 1)))
    out.append(play)

    cover = screen_canvas("ControlsCover", 2)
    cover.add(panel("Cover", color=(0, 0, 0, 0.01), active=False, touches=True))
    out.append(cover)

    mini = screen_canvas("MiniMapCanvas", 1)
    m = mini.add(panel("MiniMap", (170, -470), (300, 300), (0, 1), (0.2, 0.3, 0.25, 0.7), active=False))
    m.add(panel("MiniMapTarget", (0, 0), (40, 40), (0.5, 0.5), (1, 0.3, 0.2, 1)))
    out.append(mini)

    bars = screen_canvas("ProgressCanvas", 1)
    holder = bars.add(panel("ProgressHolder", (9, 57), (700, 80), (0.5, 0.5)))

    def bar(parent, name, fill_color, active=False):
        b = parent.add(panel(name, (0, 0), (700, 80), (0.5, 0.5), (0.2, 0.2, 0.2, 0.8), active=active))
        area = b.add(panel(f"{name}FillArea"))
        f = area.add(panel(f"{name}Fill", color=fill_color))
        b.add(label(f"{name}Label", "0%", font=40, color=(1, 1, 1, 1)))
        b.comp("Slider", fillRect=f.path(), minValue=0, maxValue=1, value=0)
        return b
    bar(holder, "ProgressPanel", (1, 0.6, 0.2, 1))
    bar(bars, "PoopProgress", (0.6, 0.4, 0.2, 1))
    bar(bars, "HealthProgress", (0.3, 0.8, 0.3, 1))
    out.append(bars)

    checklist = screen_canvas("TaskCanvas", 1)
    # tall: in the right-hand column under the countdown; wide: that column's buttons stand
    # where the list would, so it moves left of them, under the task panel and clear of the bars
    (tall, tall_size), (wide, wide_size) = TASK_LIST_TALL, TASK_LIST_WIDE
    view = checklist.add(panel("TaskListView", tall, tall_size, (1, 1), (1, 1, 1, 0.92)))
    view.comp("OrientationPlacement", portraitPosition=tall, portraitSize=tall_size, landscapePosition=wide,
              landscapeSize=wide_size)
    view.comp("RectMask")  # the rows past the panel scroll into it
    content = view.add(panel("TaskRows", (0, 0), (420, 60 * TASK_ROWS), (0.5, 1)))
    rows = []
    for i in range(TASK_ROWS):
        row = content.add(panel(f"TaskRow_{i}", (0, -30 - 60 * i), (400, 56), (0.5, 1), active=False))
        # the empty box must stand out from the pale list
        box = row.add(panel(f"TaskBox_{i}", (-170, 0), (44, 44), (0.5, 0.5), (0.45, 0.5, 0.6, 1)))
        box.add(panel(f"TaskTick_{i}", (0, 0), (36, 36), (0.5, 0.5), (0.2, 0.7, 0.3, 1), active=False))
        row.add(label(f"TaskLabel_{i}", "", (30, 0), (330, 56), (0.5, 0.5), font=30))
        rows.append({"id": i, "taskItem": row.path()})
    view.comp("ScrollRect", content=content.path(), viewport=view.path(), horizontal=False, vertical=True)
    tasks = named(Obj("TaskListManager"))
    tasks.comp("TaskListManager", scrollRect=view.path(), tasksList=rows)
    out += [checklist, tasks]

    msg = screen_canvas("MsgCanvas", 5, active=False)
    dialog(msg, "MessageDialog", "Level", "", [("OK", "OnMsgPositiveBtnClick")])
    dialog(msg, "CompleteDialog", "Well done!", "", [])
    dialog(msg, "TimesUpDialog", "Time's up", "Watch an ad for 60 seconds more?",
           [("Yes", "OnMoreTimeClickYes"), ("No", "OnMoreTimeClickNo")])
    dialog(msg, "GameOverPanel", "Level failed", "", [("Retry", "onCompleteRetry"), ("Home", "onCompleteHome")])
    NAMED["GameOverPanelCard"].add(ui_button("GameOverSkip", "Skip", "OnButtonGameOverSkip", (0, -120)))
    dialog(msg, "UnlockLevelDialog", "Skip level", "Watch an ad to skip this level?",
           [("Yes", "OnButtonUnlockLevelYes"), ("No", "OnButtonUnlockLevelNo")])
    dialog(msg, "RewardDialog", "Reward", "You got 60 seconds more!", [("OK", "OnRewardButtonOK")])
    dialog(msg, "RetryDialog", "No ad", "The ad could not load. Try again?",
           [("Yes", "OnRetryDialogYes"), ("No", "OnRetryDialogNo")])
    dialog(msg, "LoadingDialog", "Loading", "Please wait...", [])
    dialog(msg, "NetworkDialog", "Network Error", "Please enable your network and retry!",
           [("OK", "OnNetworkDialogClosed")])
    dialog(msg, "NetworkHomeDialog", "Network Error", "Please enable your network and retry!",
           [("OK", "OnNetworkDialogClosed")])
    if hint_offer:  # the footsteps to the task, bought with a rewarded ad
        dialog(msg, "RateDialog", "Hint", "Watch an ad to see the footsteps to your task?",
               [("Yes", "OpenApp"), ("Close", "OnCloseRateDialog")])
    else:
        dialog(msg, "RateDialog", "Rate us", "Do you like the game?", [("Close", "OnCloseRateDialog")])
    dialog(msg, "RatingDialog", "Rating", "", [("Rate", "OnOpenRating"), ("Close", "OnCloseRatingDialog")])
    dialog(msg, "PauseMenu", "Paused", "", [("Resume", "OnButtonResume"), ("Exit", "onButtonExit")])
    dialog(msg, "ClothesDialog", "Clothes", "", [])
    dialog(msg, "PeeDialog", "Oops", "", [])
    dialog(msg, "NotebookDialog", "Homework", "", [])
    out.append(msg)

    if own_level_menu:
        out.append(level_menu())

    celebration = screen_canvas("ParticlesCanvas", 6, active=False)
    out.append(celebration)
    cam = named(Obj("ParticlesCamera", active=False))
    cam.comp("Camera", depth=3, clearFlags=3)
    out.append(cam)
    return out


def controller_props():
    """Objects only the controller addresses: rings round the first targets, the baby's
    face and diaper targets, trigger spots of the kid levels and the marker's place."""
    k, b, kr = NAMED["Kitchen"], NAMED["BabyRoom"], NAMED["KidsRoom"]
    cx, cy, cz = world_pos("Choosni")
    b.add(shape("RingChoosni", [cx, 0.02, cz], [0.5, 0.01, 0.5], YELLOW, mesh="Cylinder", collider=False,
                active=False))
    tx, _, tz = world_pos("KitchenTap")
    k.add(shape("RingTapWater", [tx + 0.4, 0.02, tz], [0.5, 0.01, 0.5], YELLOW, mesh="Cylinder", collider=False,
                active=False))
    bx, by, bz = world_pos("Baby")
    b.add(volume("FaceCollider", [bx, by + 0.12, bz + 0.22], [0.2, 0.15, 0.15])).tag = "Usable"
    b.add(volume("DiapperCollider", [bx, by + 0.05, bz - 0.15], [0.22, 0.1, 0.2])).tag = "Usable"
    NAMED["FaceCollider"].layer = None
    NAMED["DiapperCollider"].layer = None
    kx, _, kz = world_pos("Kid")
    kr.add(volume("KidHiTrigger", [kx, 1.0, kz + 1.5], [2.0, 2.0, 1.0], active=False))
    # the water rises by its local height from -1.74 to -1.25, inside the tub
    holder = NAMED["Bathroom"].add(group("TubWaterHolder", pos=[world_pos("Tub")[0], 1.9, world_pos("Tub")[2]]))
    holder.add(shape("TubWater", [0, -1.74, 0], [1.6, 0.05, 2.8], [0.5, 0.75, 0.95], collider=False))


def routine_props():
    """What the toilet, the diaper throw, the pee level, the pram and the brushing show or
    aim at; returns the controller's references to them."""
    b, lr, hands = NAMED["BabyRoom"], NAMED["LivingRoom"], NAMED["Hands"]
    # the bin's first child is the throw's aim point, just above its rim
    bin_ = NAMED["TrashBin"]
    bin_.children.insert(0, group("BinTarget", pos=[0, 0.83, 0]))
    NAMED["BinTarget"].parent = bin_
    template = b.add(shape("DiaperThrowTemplate", [0, 0, 0], [0.25, 0.06, 0.2], WHITE, active=False))
    template.comp("Rigidbody")
    hands.add(group("ThrowPoint", pos=[0.2, -0.2, 0.6]))
    for n in ("ToothPasteHand", "PasteOnBrushHand"):
        hands.add(shape(n, [0.25, -0.3, 0.5], [0.1, 0.03, 0.03], [0.95, 0.3, 0.3], collider=False, active=False))
    bx, _, bz = world_pos("Cradle")
    b.add(shape("BabyPee", [bx, 0.01, bz + 0.8], [0.5, 0.01, 0.4], YELLOW, mesh="Cylinder", collider=False,
                active=False))
    px, _, pz = world_pos("Pram")
    lr.add(shape("PramBaby", [px, 1.05, pz], [0.25, 0.18, 0.45], [1.0, 0.85, 0.75], mesh="Capsule", collider=False,
                 active=False)).comp("AudioSource")
    # the pee dialog's OK fills the tub; the notebook's questions carry their answer buttons
    NAMED["PeeDialogCard"].add(ui_button("PeeDialog_OK", "OK", "OnPeeDialogOK", (0, -250)))
    NAMED["PeeDialogText"].components[-1]["fields"]["text"] = "The baby has peed! Fill the tub and wash him."
    card = NAMED["NotebookDialogCard"]
    questions = []
    for q, (words, answers) in enumerate([("2 + 3 =", ["5", "6"]), ("4 - 1 =", ["2", "3"])]):
        question = card.add(label(f"HomeworkQuestion{q}", words, (-200, 110 - 190 * q), (400, 140), (0.5, 0.5)))
        for a, answer in enumerate(answers):
            button = question.add(ui_button(f"HomeworkAnswer{q}{a}", answer, None, (260 + 200 * a, 0), (160, 120)))
            button.components[-1]["fields"]["onClick"] = [
                {"target": "ReferenceManager", "method": "OnHomeworkButtonClick", "argument": f"{q}{a}"}]
        questions.append(question.path())
    card.add(label("HomeworkLine1", "Tap the right answers", (0, -260), (820, 100), (0.5, 0.5)))
    card.add(label("HomeworkLine2", "Not quite. Try again!", (0, -260), (820, 100), (0.5, 0.5),
                   color=(0.8, 0.1, 0.1, 1))).active = False
    fields = {"notbook_question_text": questions, "note_book_answers": [0, 1]}
    NAMED["ReferenceManager"].components[0]["fields"].update(fields)
    return {"diapperFrefab": "DiaperThrowTemplate", "diapperHand": "DiapperHand", "handTransform": "ThrowPoint",
            "poopToilet": "Poop_Toilet", "baby_pee": "BabyPee", "mom_enter_baby_room": "MomEnterBabyRoom",
            "pram_baby": "PramBaby", "tooth_paste_hand": "ToothPasteHand", "toot_paste_hand_mat": "PasteOnBrushHand",
            "tooth_paste_room": "ToothPaste", "home_work_dialog_instruction_1": "HomeworkLine1",
            "home_work_dialog_instruction_2": "HomeworkLine2"}


def diaper_props():
    """The diapers, the bin and the baby's outfits as use targets, where the use-ray reaches
    them: the baby's diaper on top of the baby, from the cradle's open side; the clean ones on
    the chest, above its drawer. Returns the controller's reference to the hands' skin."""
    crib = NAMED["DiapperCrib"]
    crib.pos, crib.scale, crib.tag = [0, 1.37, -0.1], [0.24, 0.1, 0.2], "Usable"
    crib.comp("BoxCollider").comp("DiaperPickup")
    # its tint fades the worn diaper in and out; the level reset and the diaper levels set its alpha
    crib.components[0]["fields"]["materials"][0]["colors"] = {"_Tint": [1, 1, 1, 1]}
    for i, name in enumerate(("Diapper", "Diapper1", "Diapper2")):
        NAMED[name].pos = [0.1, 0.83, -0.3 + 0.3 * i]
    for name in ("Diapper", "Diapper1", "Diapper2", "DiapperWithRb"):
        NAMED[name].comp("DiaperPickup")
    NAMED["TrashBin"].comp("BasketDrop")
    for i in range(3):
        NAMED[f"Clothes{i + 1}"].comp("ClothPickup", clothes_id=i)
    # the hands' skin shows dirt by its "_Blend"
    NAMED["Hands"].add(shape("HandsBody", [0.15, -0.35, 0.45], [0.12, 0.08, 0.2], [1.0, 0.82, 0.7], collider=False))
    # the mother's sleeve, so her hand reads as an arm reaching into the room
    NAMED["Hands"].add(shape("HandsSleeve", [0.17, -0.38, 0.25], [0.14, 0.11, 0.25], [0.55, 0.3, 0.6], collider=False,
                             register=False))
    return {"hands_body": "HandsBody"}


def particles(name, pos, color, play_on_awake=False, active=True):
    o = group(name, pos=pos, active=active)
    o.comp("ParticleSystem", main={"startLifetime": 0.6, "startSpeed": 0.4, "startSize": 0.03, "startColor": color,
                                   "gravityModifier": 0.3, "playOnAwake": play_on_awake},
           emission={"rateOverTime": 40}, shape={"angle": 10, "radius": 0.02})
    return o


def scaled_holder(parent, name, pos, scale):
    return parent.add(named(Obj(name, pos=pos, scale=scale)))


# The food on a full plate, the scale the baby chair's plate also gets when it is put down.
PLATE_FOOD = [23.2654, 26.08817, 25.7849]


def feeding_props():
    """What the pouring, coffee, cerelac, spoon-feeding, powder and drops chores show and play:
    the machine's running lamp, the kitchen bowl and what goes into it, the food on the plates,
    the hands' feeding and powder clips and the twins they hold; returns the controller's fields."""
    k, b = NAMED["Kitchen"], NAMED["BabyRoom"]
    NAMED["CoffeeMachine"].add(shape("CoffeeMachineOn", [0, 0.35, -0.52], [0.25, 0.1, 0.1], GREEN, collider=False,
                                     active=False))
    k.add(shape("WaterBowl", [-10.95, 0.99, -26.1], [0.17, 0.01, 0.17], [0.5, 0.75, 0.95], mesh="Cylinder",
                collider=False, active=False))
    k.add(shape("CerilacMat", [-10.95, 0.995, -26.1], [0.17, 0.01, 0.17], YELLOW, mesh="Cylinder", collider=False,
                active=False))
    mixed = k.add(shape("CerilacMixed", [-10.95, 1.0, -26.1], [0.17, 0.012, 0.17], [0.95, 0.88, 0.7],
                        mesh="Cylinder", collider=False, active=False))
    mixed.comp("Animator", **door_animator())
    k.add(particles("MilkParticles", [-10.9, 1.2, -26.2], [1, 1, 1, 1], play_on_awake=True, active=False))
    k.add(particles("CoffeeParticles", [-8.1, 1.35, -27.8], [0.45, 0.3, 0.2, 1]))
    k.add(particles("CerilacParticles", [-10.95, 1.15, -26.1], [0.95, 0.85, 0.5, 1]))
    k.add(particles("WaterBottleParticles", [-10.95, 1.15, -26.1], [0.6, 0.8, 1, 1]))
    k.add(particles("CerilacBowlParticles", [-10.9, 1.05, -27.5], [0.95, 0.88, 0.7, 1]))
    cx, cy, cz = world_pos("Cup2")
    k.add(shape("CoffeeInCup", [cx, cy + 0.05, cz], [0.07, 0.01, 0.07], [0.35, 0.2, 0.1], mesh="Cylinder",
                collider=False, active=False))
    k.add(particles("CupSteam", [cx, cy + 0.1, cz], [1, 1, 1, 0.5]))
    # the food is drawn at a small share of its scale: each spoonful takes 6 off every axis
    # of the chair plate's, three spoonfuls leave a little
    food = [0.01, 0.001, 0.01]
    px, py, pz = world_pos("kitchen_PlateAndSpoon")
    scaled_holder(k, "PlateFoodHolder", [px, py + 0.02, pz], food).add(
        shape("PlateFood", [0, 0, 0], PLATE_FOOD, [0.95, 0.88, 0.7], mesh="Cylinder", collider=False,
              active=False))
    hx, hy, hz = world_pos("BabyChairPlate")
    scaled_holder(k, "ChairPlateFoodHolder", [hx, hy + 0.02, hz], food).add(
        shape("ChairPlateFood", [0, 0, 0], PLATE_FOOD, [0.95, 0.88, 0.7], mesh="Cylinder", collider=False,
              active=False))
    # the chair's tray, under its plate: the spoon's use-ray finds the plate first
    k.add(use_target("KitchenItemDrop", [hx, hy - 0.05, hz], [0.3, 0.05, 0.3]))
    NAMED["BabyChair"].comp("Animator", controller="baby_chair")
    bx, by, bz = world_pos("Baby")
    b.add(particles("DropParticles", [bx, by + 0.1, bz + 0.2], [0.6, 0.85, 1, 1]))
    b.add(particles("PowderEffect", [bx, by + 0.3, bz], [1, 1, 1, 0.8]))
    hands = NAMED["Hands"]
    # one animator and one relay, whichever chores' function adds them first: a second relay
    # would send every clip event twice
    for type_, fields in (("Animator", {"controller": "hands"}), ("HandAnimEvents", {})):
        if all(c["type"] != type_ for c in hands.components):
            hands.comp(type_, **fields)
    for n in ["MilkHand", "SpatulaHand", "PlateFoodHand", "BowlFoodHand", "SpoonFood", "PowderHand"]:
        hands.add(shape(n, [0.25, -0.3, 0.5], [0.1, 0.1, 0.1], PINK, collider=False, active=False))
    NAMED["coffeeMug"].add(shape("MugPouring", [0, 0.6, 0.4], [0.3, 0.2, 0.3], [0.35, 0.2, 0.1], collider=False,
                                 active=False))
    hands.add(particles("MugSteam", [0.25, -0.2, 0.5], [1, 1, 1, 0.5]))
    fields = {
        "handsAnim": "Hands", "milkHand": "MilkHand", "teaMaker": "CoffeeMachine", "waterBowl": "WaterBowl",
        "bowl": "kitchen_Bowl", "spoon": "kitchen_Spatula", "cerilacMat": "CerilacMat",
        "milkParticles": "MilkParticles", "cofeeParticles": "CoffeeParticles", "cerilacParticls": "CerilacParticles",
        "waterBotalParticles": "WaterBottleParticles", "cofeeSprite": "CoffeeInCup", "cupSteam": "CupSteam",
        "mugSteam": "MugSteam", "bowl_gun_layer": "kitchen_Bowl", "cerilacMatComplete": "CerilacMixed",
        "spoonHand": "SpatulaHand", "cerlacMatPlate": "PlateFood", "cerlacMatPlateHand": "PlateFoodHand",
        "cerilacMatHand": "BowlFoodHand", "cerlacMatPlateChair": "ChairPlateFood", "cerlacMatSpoon": "SpoonFood",
        "kitchenItemDrop": "KitchenItemDrop", "babyChairAnim": "BabyChair", "powderHands": "PowderHand",
        "drop_particles": "DropParticles", "powderEffect": "PowderEffect",
        "cerilacBowlParticles": "CerilacBowlParticles",
    }
    return {field: P(name) for field, name in fields.items()}


def running_water(name, pos, active=True):
    """Water that runs only while a chore turns it on."""
    o = named(Obj(name, pos=pos, active=active))
    o.comp("ParticleSystem", main={"playOnAwake": False, "startSpeed": 1, "startLifetime": 0.6, "startSize": 0.03,
                                   "gravityModifier": 1, "startColor": [0.6, 0.8, 1.0, 0.8]})
    return o


def bathing_props():
    """What the water chores play with that the house lacks: the hands' animator, their
    washing look and the things they hold, the taps' and the shower's water, the baby in
    the tub with its soapy face, dirty hair and shampoo, the second soap on its dish, the
    pee by the cradle and the washing machine's switch. Returns the controller's fields."""
    hands = NAMED["Hands"]  # its animator comes with the feeding props
    for name, pos, size, color in (("HandsWash", [0, -0.3, 0.45], [0.3, 0.08, 0.12], PINK),
                                   ("plate_hand_left", [-0.25, -0.3, 0.5], [0.2, 0.02, 0.2], CERAMIC),
                                   ("ShowerHand", [0.25, -0.25, 0.5], [0.06, 0.06, 0.2], STEEL)):
        hands.add(shape(name, pos, size, color, collider=False, active=False))
    k, w = NAMED["Kitchen"], NAMED["Bathroom"]
    tx, ty, tz = world_pos("KitchenTap")
    NAMED["KitchenTapGroup"].add(running_water("KitchenTapWater", [tx, ty - 0.05, tz]))
    k.add(running_water("PlateBubbles", [tx, ty - 0.2, tz - 0.3]))
    w.add(running_water("BasinWater", [-7.87, 0.9, -13.7]))
    w.add(running_water("Basin2Water", [-5.0, 0.9, -13.6]))
    w.add(running_water("TubRunningWater", [-11.55, 0.75, -10.5]))
    shower = w.add(group("ShowerWater", pos=[-11.7, 1.9, -8.4], active=False))
    shower.add(running_water("ShowerSpray", [0, 0, 0]))
    bath = w.add(group("BabyWashroom", pos=[-10.8, 0.7, -10.5], active=False))
    bath.comp("Animator", controller=baby_hand_controller("BabyInTub"))
    bath.add(shape("BabyWashroomBody", [0, 0, 0], [0.3, 0.2, 0.6], [1.0, 0.85, 0.75], mesh="Capsule", collider=False,
                   rot=[90, 0, 0]))
    bath.add(shape("BabyWashroomFace", [0, 0.05, 0.3], [0.18, 0.18, 0.18], [1.0, 0.85, 0.75], mesh="Sphere",
                   collider=False))
    bath.add(shape("BabyBadHairWashroom", [0, 0.12, 0.32], [0.16, 0.06, 0.16], [0.45, 0.35, 0.2], mesh="Sphere",
                   collider=False))
    bath.add(shape("BabyShampooHair", [0, 0.14, 0.32], [0.17, 0.06, 0.17], WHITE, mesh="Sphere", collider=False))
    bath.add(running_water("SoapyBubbles", [0, 0.1, 0]))
    bath.add(running_water("ShampooParticles", [0, 0.2, 0.3]))
    # the baby in the tub takes the soap, the shampoo and the shower, and is lifted out, as in the cradle
    bath.add(use_target("BabyWashroomTarget", [0, 0.05, 0.1], [0.4, 0.3, 0.8])).comp("CribPickup")
    # the poop level's baby, crawled off across the bathroom's floor: lifted from there to the tub
    crawler = w.add(usable("BabyWashroom2", [-7.2, 0.12, -9.5], [0.3, 0.2, 0.6], [1.0, 0.9, 0.45], mesh="Capsule",
                           active=False, rot=[0, 40, 0]))
    crawler.comp("Animator", controller="baby").comp("CribPickup")
    dish = w.add(usable("SoapDish", [-11.7, 0.6, -9.7], [0.14, 0.02, 0.1], STEEL))
    dish.add(shape("Soap2", [0, 1.0, 0], [0.7, 1.5, 0.6], [0.95, 0.9, 0.6], collider=False))
    NAMED["SwitchWM"].comp("Animator", **door_animator())
    fields = {
        "handsAnim": "Hands", "HandsWashObject": "HandsWash", "plate_hand_left": "plate_hand_left",
        "showerHand": "ShowerHand", "tapWater": "KitchenTapWater", "hose1": "KitchenTapWater", "soapy_bubbles": "PlateBubbles",
        "hose2": "BasinWater", "hose3": "Basin2Water", "runningWaterTub": "TubRunningWater",
        "showerWater": "ShowerWater", "babyAnimWashroom": "BabyWashroom",
        "babyWashRooom2": "BabyWashroom2", "babyAnimWashroom2": "BabyWashroom2", "babyWashroomBody": "BabyWashroomBody",
        "babyWashRoomFace": "BabyWashroomFace", "baby_bad_hair_whasroom": "BabyBadHairWashroom",
        "babyBadHairRendrer": "BabyBadHairWashroom", "baby_hairs_shampoo": "BabyShampooHair",
        "baby_hairs_shampooRendrer": "BabyShampooHair", "soapyBubbles": "SoapyBubbles",
        "shampooParticles": "ShampooParticles", "soapWashroom2": "Soap2",
        "WMSwitchAnim": "SwitchWM", "VMRotatorAnim": "WMDrum",
    }
    return {**{field: P(name) for field, name in fields.items()},
            "faceTexture1": "baby_face_clean", "faceTexture2": "baby_face_soapy"}


def controller_fields():
    """The house controller's single references, by field name."""
    screens = {
        "MsgCanvas": "MsgCanvas", "mgsDialog": "MessageDialog", "dialogTitleTxt": "MessageDialogTitle",
        "msgTxt": "MessageDialogText", "MsgCompleteDialog": "CompleteDialog", "msgTxt_complete": "CompleteDialogText",
        "game_finsh_d_msg_text": "CompleteDialogTitle", "timesUpDialog": "TimesUpDialog",
        "gameOverPanel": "GameOverPanel", "unlock_level_dialog": "UnlockLevelDialog", "rewardDialog": "RewardDialog",
        "retryDialog": "RetryDialog", "loadingDialog": "LoadingDialog", "networkDialog": "NetworkDialog",
        "network_home_dialog": "NetworkHomeDialog", "rateDialog": "RateDialog", "ratingDialog": "RatingDialog",
        "PauseMenu": "PauseMenu", "clothesDialog": "ClothesDialog", "pee_dialog": "PeeDialog",
        "not_pad_dialog": "NotebookDialog", "canvas_fps": "PlayScreen", "canvas_cf": "ControlsCover",
        "canvas_mini_map": "MiniMapCanvas", "canvas_progress": "ProgressCanvas", "canvas_dialog": "TaskCanvas",
        "canvas_particles": "ParticlesCanvas", "particlesCamera": "ParticlesCamera", "currentTaskMsg": "TaskText",
        "currenTaskContent": "TaskContent", "hintButton": "HintButton", "storeBtn": "StoreButton",
        "challangesbtn": "ChallengesButton", "btn_skip": "SkipButton", "btnSound": "SoundButton",
        "CFCanvas": "Cover", "miniMap": "MiniMap", "ProgressPanel": "ProgressPanel", "progressbar": "ProgressPanel",
        "progressText": "ProgressPanelLabel", "progressImage": "ProgressPanelFill", "poopProgress": "PoopProgress",
        "poopBar": "PoopProgress", "poopText": "PoopProgressLabel", "healthProgress": "HealthProgress",
        "healthBar": "HealthProgress", "healthText": "HealthProgressLabel",
    }
    props = {
        "ringChoosni": "RingChoosni", "ringTapWater": "RingTapWater", "faceCollider": "FaceCollider",
        "diapperCollider": "DiapperCollider", "diapperCrib": "DiapperCrib", "baby": "Baby", "dustbin": "TrashBin",
        "powder": "Powder", "choosniKitchen": "Choosni", "feederKitchen": "Feeder", "choosniHands": "ChoosniHand",
        "feederHands": "FeederHand", "plate_hand_right": "plate_hand_right", "mugHand": "coffeeMug",
        "roomBlanket": "Blanket", "active_kid": "Kid", "pram": "Pram", "jelly_jar": "JellyJar",
        "butter_jar": "ButterJar", "toast1": "toast1", "toast2": "toast2", "toaster": "Toaster", "jam_fridge": "Jam",
        "breads_plate": "BreadPlate", "bag_room": "SmallBag", "kid_clothes_wardrobe": "KidClothes",
        "remote_tv_room": "TVRemote", "tv_bedroom": "TV_Bedroom", "milkKitchen": "milk_pickup",
        "cerilacPack": "kitchen_Cerelac", "bowlFridge": "fridge_Bowl", "napkin": "room_napkin", "cup1Table": "Cup1",
        "cup2Table": "Cup2", "cofeePack": "CoffeePack", "coffeeMug": "CoffeeMug", "chickenFridge": "Chicken",
        "chickenTable": "ChickenTable", "sponge": "sponge", "plate_wash": "plate_wash", "plate_stand": "PlateStand",
        "fire_extinguisher": "FireExtinguisher", "tub": "Tub", "tubWater": "TubWater", "tubeWashroom": "Swim tube",
        "swimtube_tub": "SwimtubeTub", "showerWashroom": "Shower", "soapWashroom": "Soap",
        "shampooWashroom": "shampoo", "dustTray": "DustTray", "cleaning_machine": "FloorCleaner",
        "music_phone": "MusicPhone", "basket": "basket", "basketWashroom": "Basket",
        "kid_hi_trigger_object": "KidHiTrigger", "mom_enter_garage_1": "Cube_bus_1",
        "mom_enter_garage_2": "Cube_bus_2", "kid_table": "StudyTable", "footSteps": "FootSteps",
        "mapObject": "MapTarget", "prevFpsPosition": "PrevFpsPosition", "levelManager": "LevelManager",
        "hands": "Hands", "weaponCamera": "HandsCamera", "fpsPlayer": "FPS Player", "fpsCamera": "Pivot",
        "btnUse": "UseButton", "touchButtonSpriteAnimator": "UseButton", "school_bus": "SchoolBus",
        "diapper1": "Diapper", "diapper2": "Diapper1", "diapper3": "Diapper2", "ovenStart": "OvenStart",
        "HomeMenu": "HomeMenu", "LevelMenu": "LevelMenu",
    }
    return {field: P(name) for field, name in {**screens, **props}.items()}


def off(obj, type_, **fields):
    """A component that starts switched off."""
    obj.components.append({"type": type_, "enabled": False, "fields": fields})
    return obj


# ---------------------------------------------------------------------------------------
# The house sounds: one source per looping or repeated sound, the clip library and the
# source heard at the player. The clips are the engine's synthesised placeholders.

SOUND_SOURCES = [
    # field, clip, loop, volume
    ("levelCompleteSound", "level_complete", False, 1.0), ("babyHappySound", "happy", False, 1.0),
    ("babyMilkingSound", "eating", True, 0.8), ("toiletFlushSound", "splash", False, 1.0),
    ("waterWashSound1", "water", True, 0.8), ("waterWashSound2", "water", True, 0.8),
    ("waterWashSound3", "water", True, 0.8), ("poopSound", "pop", False, 1.0),
    ("babyHappySound2", "laugh", False, 1.0), ("fartSound", "error2", False, 1.0),
    ("babyCrySound", "cry", True, 1.0), ("bgSound", "music", True, 0.22),
    ("milkpouringSound", "pour", False, 1.0), ("milkpouringSound2", "pour", True, 1.0),
    ("gameOver", None, False, 1.0), ("ovenSound", "car_engine", True, 0.6),
    ("cofeeMachinSound", "pour", False, 1.0), ("wmSound", "dish_wash", True, 0.7),
    ("toaster_start_sound", "click", False, 1.0), ("toaster_stop_sound", "pop", False, 1.0),
    ("bus_sound", "car_engine", False, 1.0), ("brush_audioSource", "typing", True, 0.8),
]

SOUND_CLIPS = {
    "clockTickSound": "tick_tock", "gameOverSound": "game_over", "gameCompleteSound": "level_complete",
    "errorSound": "error", "kid_hi_sound": "kid_hi", "baby_cerilac_eating_sound": "eating",
    "mom_eating_sound": "eating", "mom_after_poop_sound": "happy", "kid_thank_u_mom": "kid_hi",
    "kid_bye_mom": "kid_hi", "pickup_clip": "pickup", "kid_standing_hi_mod": "kid_hi", "oven_end_sound": "oven_end",
    "click_sound_1": "click", "click_sound_2": "click", "click_sound_3": "error2", "food_sound": "eating",
    "game_end_sound": "fanfare", "game_over_clip": "game_over", "pee_clean_sound": "splash", "pee_sound": "pee",
    "bus_horn_clip": "bus_horn", "baby_pram_sound": "laugh", "fire_estinguisher_sound": "fire_extinguisher",
    "dish_put_sound": "put_down", "dish_wash_sound": "dish_wash", "crySound": "cry", "happySound": "laugh",
    "baby_crawling_sound": "whoosh", "vitamin_drops_sound": "pop", "brushing_sound": "typing",
    "grain_pour_sound": "pour", "cribSound": "crib",
}

# The music phone's songs by toy id; the last is never the one asked for.
BABY_PHONE_SONGS = ["music", "crib", "laugh", "happy", "kid_hi", "coin", "fanfare", "bus_horn", "bark", "pop"]
# [0] the soaping loop, [1] spare, [2] the powder.
NEW_SOUNDS = ["water", "splash", "whoosh"]


def sounds_manager():
    # the player's ears: without a listener nothing is heard once the chat's camera goes
    NAMED["Main Camera"].comp("AudioListener")
    sm = named(Obj("SoundsManager"))
    fields = {}
    for field, clip, loop, volume in SOUND_SOURCES:
        o = sm.add(named(Obj(f"Sound_{field}")))
        source = {"playOnAwake": False, "loop": loop, "volume": volume}
        if clip:
            source["clip"] = clip
        o.comp("AudioSource", **source)
        fields[field] = o.path()
    # the kitchen fires crackle on their own sources (fire_sounds gives them their clip)
    for i, fire in enumerate(NAMED["Fires"].children):
        fields[f"fire_sound_{i + 1}"] = fire.path()
    fields.update(SOUND_CLIPS)
    fields.update(baby_phone_sounds=BABY_PHONE_SONGS, new_sounds=NEW_SOUNDS, btn_use=P("UseButton"),
                  isvalide=True)  # the pause keepers come with the scene's load
    sm.comp("SoundsManager", **fields)
    return sm


def fire_sounds():
    for fire in NAMED["Fires"].children:
        next(c for c in fire.components if c["type"] == "AudioSource")["fields"]["clip"] = "whoosh"


# ---------------------------------------------------------------------------------------
# The cradle baby: its poses, its crawl, its looks and clothes.

# Floor points of the baby room the crawling baby goes between, clear of the furniture.
CRAWL_TARGETS = [(-10.0, -18.2), (-7.4, -16.8), (-6.8, -21.6)]


def baby():
    b, baby_ = NAMED["BabyRoom"], NAMED["Baby"]
    holder = b.add(group("BabyCrawlTargets"))
    targets = [holder.add(group(f"CrawlTarget_{i}", pos=[x, 0, z])).path() for i, (x, z) in enumerate(CRAWL_TARGETS)]
    cx, _, cz = world_pos("Cradle")

    def pose(pos, rot):  # local to the cradle, as the controller moves the baby
        return {"localPosition": list(pos), "localRotaion": list(rot), "localScale": list(baby_.scale)}
    rest = pose(baby_.pos, [-82, 90, 0])
    poses = {
        "transform1": rest,                                         # lying in the cradle
        "transform2": pose([0, 0.12, 1.2], [0, 0, 0]),             # on the floor in front of the cradle
        "transform3": pose(baby_.pos, [0, 90, 0]),                 # sitting up in the cradle
        "transform4": pose([10.0 - cx, 1.05, -2.0 - cz], [0, 90, 0]),  # seated in the pram
        "transform5": rest, "transform6": rest,
    }
    # what the store and the clothes change: hair, eyes, the body suit, the diaper, pyjamas
    looks = {
        "BabyHair": ([0, 0, 0.45], [0.8, 1.0, 0.2], [0.45, 0.3, 0.15], "Sphere"),
        "BabyEyeL": ([-0.18, 0.95, 0.3], [0.12, 0.06, 0.1], [0.2, 0.3, 0.6], "Sphere"),
        "BabyEyeR": ([0.18, 0.95, 0.3], [0.12, 0.06, 0.1], [0.2, 0.3, 0.6], "Sphere"),
        # the suit covers the lower body only, so the skin's glow shows above it
        "BabyBodySuit": ([0, 0, -0.15], [1.05, 1.05, 0.6], [0.95, 0.95, 1.0], "Capsule"),
        "BabyDiaper": ([0, 0, -0.35], [1.1, 1.1, 0.25], WHITE, "Capsule"),
    }
    for name, (pos, size, color, mesh) in looks.items():
        baby_.add(shape(name, pos, size, color, mesh=mesh, collider=False))
    baby_.add(shape("BabyPajama", [0, 0, -0.1], [1.1, 1.1, 0.8], [0.55, 0.7, 0.95], mesh="Capsule", collider=False,
                    active=False))
    path = baby_.path()
    baby_.comp("Animator", controller="baby")
    baby_.comp("Baby", babyAnimator=path, targets=targets, **poses)
    off(baby_, "NavMeshAgent", speed=0.5, angularSpeed=240, acceleration=4, stoppingDistance=0.1, radius=0.2,
        height=0.4, baseOffset=0.12)
    baby_.comp("AudioSource", playOnAwake=False)
    baby_.comp("BabyStoreAttributes", b_attribs={"skin": path, "hair": P("BabyHair"), "eye_l": P("BabyEyeL"),
                                                "eye_r": P("BabyEyeR"), "pajama": P("BabyPajama")})
    baby_.comp("BabyClothesController", babyDiaper=P("BabyDiaper"), pyjamas=P("BabyPajama"),
               babyBody=P("BabyBodySuit"), shirt1Mat={"name": "BabyShirt1", "color": [0.95, 0.5, 0.5, 1]},
               shirt2Mat={"name": "BabyShirt2", "color": [0.5, 0.85, 0.55, 1]})


# ---------------------------------------------------------------------------------------
# The granny: her places in the living room (a seat and the floor point she walks to),
# place 0 on the sofa in front of the television.

GRANNY_PLACES = [
    ((4.0, 0.45, -12.0), 180, (4.0, 0, -13.2)),     # 0 the sofa, facing the television
    ((-3.3, 0.45, -4.0), 90, (-2.3, 0, -4.0)),      # 1 the armchair by the west wall
    ((11.3, 0.45, -6.0), -90, (10.3, 0, -6.0)),     # 2 the bench by the east wall, away from the kitchen
    ((11.1, 0.45, -19.5), -90, (10.1, 0, -19.5)),   # 3 the chair by the mother's door
]


def granny():
    lr = NAMED["LivingRoom"]
    furniture(lr, "GrannyArmchair", [-3.35, 0.25, -4.0], [0.8, 0.5, 0.8], [0.5, 0.35, 0.45])
    furniture(lr, "GrannyBench", [11.35, 0.25, -6.0], [0.6, 0.5, 1.4], WOOD)
    furniture(lr, "GrannyChair", [11.15, 0.25, -19.5], [0.6, 0.5, 0.7], WOOD)
    places = lr.add(group("GrannyPlaces"))
    seats, walks = [], []
    for i, (seat, yaw, floor_) in enumerate(GRANNY_PLACES):
        seats.append(places.add(group(f"GrannySeat_{i}", pos=list(seat), rot=[0, yaw, 0])).path())
        walks.append(places.add(group(f"GrannyWalkTo_{i}", pos=list(floor_))).path())
    tx, ty, tz = world_pos("TV")
    lr.add(shape("TVScreen", [tx, ty, tz + 0.035], [1.5, 0.8, 0.01], [0.3, 0.55, 0.9], collider=False,
                 active=False))
    seat, yaw, _ = GRANNY_PLACES[0]
    g = lr.add(named(Obj("Granny", pos=list(seat), rot=[0, yaw, 0])))
    # her trigger is her fourth child: she enables it again by its index
    g.add(shape("GrannyBody", [0, 0.35, 0], [0.45, 0.35, 0.4], [0.75, 0.65, 0.75], mesh="Capsule", collider=False))
    g.add(shape("GrannyHead", [0, 0.85, 0.02], [0.26, 0.28, 0.26], [1.0, 0.85, 0.75], mesh="Sphere",
                collider=False))
    g.add(shape("GrannyHair", [0, 0.97, -0.03], [0.24, 0.12, 0.24], [0.85, 0.85, 0.88], mesh="Sphere",
                collider=False))
    touch = g.add(volume("GrannyTouch", [0, 0.5, 0], [0.9, 1.2, 0.9]))
    touch.comp("GrannyAICollider")
    g.comp("Animator", controller="granny")
    off(g, "NavMeshAgent", speed=0.8, angularSpeed=180, acceleration=4, stoppingDistance=0.2, radius=0.3,
        height=1.2, baseOffset=0.45)
    g.comp("GrannyAI", paths=walks, sitting_points=seats, sit_durations_of_points=[300, 300, 300, 300], speed=0.8,
           TV_Obj=P("TVScreen"),
           # the living room's programme (assets/resources/Videos/tv_programme.video): a minute, looped
           videoClip={"name": "tv_programme", "frameCount": 1800, "frameRate": 30, "width": 1280, "height": 720})


def managers(env):
    """The house's scene singletons: the controller, the environment and the rooms."""
    out = []
    rm = named(Obj("ReferenceManager"))
    rm.comp("ReferenceManager", fpsCamera="FPS Player/Pivot/Main Camera", fpsPlayer="FPS Player")
    out.append(rm)
    clock = named(Obj("CountDownTimer"))
    clock.comp("CountDownTimer", uiText=P("Timer"), timerMinSecText=P("TimerUnit"))
    out.append(clock)
    view = named(Obj("UIManager"))
    view.comp("UIManager", mainCamera="FPS Player/Pivot/Main Camera")
    out.append(view)
    em = named(Obj("EnvironmentManager"))
    em.comp("EnvironmentManager",
            wardrobe_dr=P("wardrobe_dr"), wardrobe_kr=P("wardrobe_kr"), drawer_collider=P("drawer_collider"),
            cribDoor=P("CribDoor"), microwaveoven_dummy=P("microwaveoven_dummy"), tub=P("Tub"), tubtap=P("TubTap"),
            tv_dr=P("TV_Bedroom"), washbasin=P(GLOW_SLOTS[6]), garage_gate=P("GarageGate"), machineOld=P("machineOld"),
            toilet=P("Toilet"), fridgePutUpCollidera=P("fridgePutUpCollidera"),
            highlightedObjects=[P(GLOW_SLOTS[i]) for i in (3, 6, 11, 24, 27, 30, 38)],
            drawer=P("Drawer"), fridgeDoorUpper=P("FridgeDoorUpper"), fridgeDoorLower=P("FridgeDoorLower"),
            mother_door=P("MotherDoor"),
            oldRooms=[P("OldKidsRoom"), P("OldBabyRoom"), P("OldKitchen")],
            newRooms=[P("NewKidsRoomDecor"), P("NewBabyRoomDecor"), P("NewKitchenDecor")],
            isDestroyRoomAfterDisable=False)
    out.append(em)
    rooms = named(Obj("RoomsManager"))
    rooms.comp("RoomsManager",
               roomsData=[{"id": i, "name": n, "isUnlocked": True}
                          for i, n in enumerate(["Kids Room", "Baby Room", "Kitchen", "All Rooms"])],
               sceneNames=[scene for _, _, scene in RENOVATED])
    out.append(rooms)
    out.append(named(Obj("LightObjReference")).comp("LightObjReference"))
    out.append(named(Obj("Lightmaps")).comp("LightmapSettings", lightmaps=[
        {"color": f"house_{name}_day", "dir": f"house_{name}_dir"}
        for name in ("hall", "kidsroom", "babyroom", "kitchen")]))
    house_lights = named(Obj("HouseLights"))
    house_lights.comp("LoadingLights",
                      lightMapDay=[{"_light": "house_hall_day", "_dir": "house_hall_dir"}],
                      lightMapNight=[{"_light": "house_hall_night", "_dir": "house_hall_dir"}])
    out.append(house_lights)
    switch = named(Obj("NightLamps"))
    day = switch.add(group("DayLamps"))
    night = switch.add(group("NightLampsOn", active=False))
    switch.add(shape("LampPole", [10.8, 0.8, -12.0], [0.05, 1.6, 0.05], STEEL, mesh="Cylinder", collider=False))
    day.add(shape("DayLampShade", [10.8, 1.65, -12.0], [0.4, 0.3, 0.4], [0.9, 0.9, 0.8], mesh="Cylinder",
                  collider=False))
    night.add(shape("NightLampGlow", [10.8, 1.65, -12.0], [0.4, 0.3, 0.4], [1.0, 0.9, 0.5], mesh="Cylinder",
                    collider=False))
    switch.comp("LightSwitcher", oldPart=day.path(), newPart=night.path())
    out.append(switch)
    fan = named(Obj("CarouselToy", pos=[2.6, 0.62, -17.4]))
    fan.add(shape("CarouselArms", [0, 0.1, 0], [0.5, 0.03, 0.06], [0.9, 0.3, 0.6], collider=False))
    fan.add(shape("CarouselPole", [0, 0.05, 0], [0.04, 0.1, 0.04], WHITE, mesh="Cylinder", collider=False))
    fan.comp("Rotator2")
    out.append(fan)
    updater = named(Obj("LevelPositionUpdater"))
    poses = updater.add(group("Poses"))
    old_pose = poses.add(group("PramOld", pos=[10.0, 0.5, -2.0]))
    new_pose = poses.add(group("PramNew", pos=[10.5, 0.5, -3.5], rot=[0, 30, 0]))
    updater.comp("LevelPositionUpdater", targets=[P("Pram")], oldValues=[old_pose.path()],
                 newValues=[new_pose.path()])
    out.append(updater)
    out.append(sounds_manager())
    return out


def kitchen_chores(controller):
    """What the kitchen chores swap in and out: the spreads and their spoons, the kid's toasts,
    the kid's animation driver, the roasting chicken and the oven's light, the flames and their crackle, the extinguisher's
    spray; and two more dishes, so that the meal can fill the hunger bar (0.15 a bite from 0.15)."""
    k, hands, oven = NAMED["Kitchen"], NAMED["Hands"], NAMED["Microwave"]
    butter, jelly = [0.98, 0.9, 0.45], [0.7, 0.1, 0.3]
    k.add(shape("ButterSpoon", [-5.9, 0.83, -23.8], [0.02, 0.01, 0.14], STEEL, collider=False, active=False))
    k.add(shape("JellySpoon", [-5.6, 0.83, -23.8], [0.02, 0.01, 0.14], STEEL, collider=False, active=False))
    k.add(shape("ButterSpread", [-6.45, 0.845, -24.2], [0.09, 0.005, 0.09], butter, collider=False, active=False))
    k.add(shape("JellySpread", [-6.35, 0.845, -24.2], [0.09, 0.005, 0.09], jelly, collider=False, active=False))
    k.add(shape("Toast1InPlate", [-6.45, 0.84, -24.2], [0.1, 0.01, 0.1], [0.85, 0.65, 0.35], collider=False,
                active=False))
    k.add(shape("Toast2OnPlate", [-6.35, 0.84, -24.2], [0.1, 0.01, 0.1], [0.85, 0.65, 0.35], collider=False,
                active=False))
    for name, color in (("ButterSpoonHand", butter), ("JellySpoonHand", jelly)):
        spoon = hands.add(shape(name, [0.2, -0.25, 0.45], [0.02, 0.01, 0.14], STEEL, collider=False, active=False))
        spoon.add(shape(name.replace("SpoonHand", "OnHandSpoon"), [0, 1.2, 0.3], [1.5, 0.8, 0.3], color,
                        collider=False))
    kid = NAMED["Kid"]
    kid.comp("Animator", controller="kid").comp("Kid", kidAnimator=kid.path())
    kid.add(shape("ToastSliceKidsHand", [0.6, 0.2, 0.6], [0.2, 0.14, 0.05], [0.85, 0.65, 0.35],
                           collider=False, active=False))
    oven.add(shape("ChickenOven", [0.05, -0.05, 0], [0.2, 0.1, 0.15], [0.95, 0.8, 0.7], mesh="Sphere",
                   collider=False, active=False))
    oven.add(named(Obj("OvenSpotLight", pos=[0.05, 0.12, 0], rot=[90, 0, 0], active=False)).comp(
        "Light", type=0, color=[1, 0.85, 0.5, 1], intensity=1.5, range=1.0))
    flames = []
    for fire in NAMED["Fires"].children:
        fire.comp("AudioSource", loop=True, playOnAwake=False)
        flame = fire.add(named(Obj(fire.name.replace("Fire_", "Flames_"), pos=[0, 0.3, 0], rot=[-90, 0, 0])))
        flame.comp("ParticleSystem", main={"startLifetime": 0.6, "startSpeed": 0.8, "startSize": 0.6,
                                           "startColor": [1, 0.5, 0.1, 1], "playOnAwake": False},
                   emission={"rateOverTime": 30}, shape={"angle": 15, "radius": 0.3})
        flames.append(flame.path())
    spray = hands.add(named(Obj("ExtinguisherSpray", pos=[0.2, -0.2, 0.6])))
    spray.comp("ParticleSystem", main={"startLifetime": 0.5, "startSpeed": 4, "startSize": 0.08,
                                       "startColor": [0.95, 0.95, 0.95, 1], "playOnAwake": False},
               emission={"rateOverTime": 80}, shape={"angle": 8, "radius": 0.03})
    foods = NAMED["Foods"]
    for i, color in ((4, [0.6, 0.3, 0.7]), (5, [0.95, 0.6, 0.3])):
        foods.add(shape(f"Food_{i}", [-0.4 + 0.8 * (i - 4), 0.05, 0.42], [0.12, 0.1, 0.12], color, mesh="Sphere",
                        tag="Usable"))
    controller.components[0]["fields"].update({
        "butter_spoon": P("ButterSpoon"), "jelly_spoon": P("JellySpoon"), "butter_sprite": P("ButterSpread"),
        "jelly_sprite": P("JellySpread"), "butter_spoon_hand": P("ButterSpoonHand"),
        "jelly_spoon_hand": P("JellySpoonHand"), "butterOnHandSpoon": P("ButterOnHandSpoon"),
        "jellyOnHandSpoon": P("JellyOnHandSpoon"), "toast_1_in_plate": P("Toast1InPlate"),
        "toast_2_pn_plate": P("Toast2OnPlate"), "toast_slice_kids_hand": P("ToastSliceKidsHand"),
        "oven_door": P("OvenDoor"), "spotLight": P("OvenSpotLight"), "chickenOven": P("ChickenOven"),
        "fireParticles": flames, "fire_extinguisher_particles": P("ExtinguisherSpray"),
    })


def kitchen_pickups(controller):
    """The kitchen's and the household's pickups: the breakfast's toaster, breads, plate, jars and
    jam, the dining table, the dishes of the meal, the chicken, the coffee's pack, cups, machine and
    mug, the school bag, the laundry basket, the extinguisher and the fires; the hand models they
    swap in and the controller's references to them."""
    for name, type_, fields in (
            ("Toaster", "ToasterPickup", {}), ("toast1", "ToastPickup", {"id": 0}),
            ("toast2", "ToastPickup", {"id": 1}), ("BreadPlate", "ToasPlatePickup", {}),
            ("ButterJar", "ButterJarPickup", {"id": 1}), ("JellyJar", "ButterJarPickup", {"id": 2}),
            ("Jam", "JamPickup", {}), ("DiningTableTop", "TablePickup", {}), ("Chicken", "ChickenPickup", {}),
            ("OvenInside", "ChickenOvenPickup", {}), ("ChickenTable", "PlatePickup", {}),
            ("OvenStart", "OvenStart", {}), ("CoffeePack", "CofeePackPickup", {}), ("Cup1", "CupPickup", {"id": 0}),
            ("Cup2", "CupPickup", {"id": 1}), ("CoffeeMachine", "TeaMakerPickup", {}),
            ("CoffeeMug", "MugPickup", {}), ("SmallBag", "BagPickup", {}), ("basket", "BasketPickup", {}),
            ("FireExtinguisher", "FireExtinguisherPickup", {}), ("milk_pickup", "MilkPickup", {}),
            ("kitchen_Spatula", "SpactulaPickup", {}), ("room_napkin", "NapkinPickup", {}),
            ("kitchen_Cerelac", "CerilacPickup", {}), ("kitchen_Bowl", "BowlPickup", {}),
            ("FridgeShelf", "FridgePutup", {}), ("kitchen_PlateAndSpoon", "CatlePickup", {}),
            ("BabyChair", "ChairPickup", {}), ("BabyChairPlate", "CerilacFeedUp", {}),
            ("DustTray", "DustTrayPickup", {}), ("FloorCleaner", "CleanerPickup", {}), ("drops", "DropsPickup", {})):
        NAMED[name].comp(type_, **fields)
    for i, fire in enumerate(NAMED["Fires"].children):
        fire.comp("FirePickup", id=i)
    for i, poop in enumerate(NAMED["BabyPoops"].children):
        poop.comp("BabyPoopPickup", id=i)
    for food in NAMED["Foods"].children:
        food.comp("FruitPickup").comp("GlowingMaterial_Setting", all_Renders=[food.path()])
    hands, bread = NAMED["Hands"], [0.85, 0.65, 0.35]
    toast = hands.add(shape("Toast1Hand", [0.25, -0.3, 0.5], [0.1, 0.1, 0.02], bread, collider=False, active=False))
    toast.add(shape("Toast2Hand", [0, 0, 1.5], [1, 1, 1], bread, collider=False, active=False))
    for name, size, color in (("ToastsPlateHand", [0.26, 0.03, 0.26], CERAMIC), ("JamHand", [0.08, 0.1, 0.08], RED),
                              ("ChickenHand", [0.26, 0.16, 0.2], [0.95, 0.8, 0.7]),
                              ("CoffeePackHand", [0.1, 0.14, 0.06], [0.45, 0.3, 0.2]),
                              ("BagHand", [0.35, 0.3, 0.15], [0.2, 0.45, 0.8]),
                              ("ExtinguisherHand", [0.15, 0.6, 0.15], RED),
                              ("CerilacPackHand", [0.1, 0.18, 0.06], YELLOW),
                              ("BowlHand", [0.2, 0.08, 0.2], CERAMIC), ("DustTrayHand", [0.3, 0.05, 0.3], DARK),
                              ("CleanerHand", [0.1, 0.6, 0.1], [0.2, 0.5, 0.8]),
                              ("DropsHand", [0.04, 0.1, 0.04], [0.5, 0.8, 0.95])):
        hands.add(shape(name, [0.25, -0.3, 0.5], size, color, collider=False, active=False))
    hands.add(particles("ChickenSteam", [0.25, -0.2, 0.5], [1, 1, 1, 0.5]))
    NAMED["BabyChair"].tag = "Usable"  # it takes the baby
    cx, cy, cz = world_pos("BabyChair")
    # the seated baby takes the bib and the plate; the chair under it stops taking uses
    NAMED["Kitchen"].add(shape("BabyInChair", [cx, cy + 0.6, cz], [0.3, 0.4, 0.3], [1.0, 0.85, 0.75], mesh="Capsule",
                               tag="Usable", active=False)).comp("CribPickup")
    tx, ty, tz = world_pos("ChickenTable")
    NAMED["Kitchen"].add(particles("ChickenSteamTable", [tx, ty + 0.1, tz], [1, 1, 1, 0.5]))
    fields = {
        "toast_1_hand": "Toast1Hand", "toasts_plate_hand": "ToastsPlateHand", "jam_hand": "JamHand",
        "jam_table": "JamTable", "tablePickup": "DiningTableTop", "chickenHand": "ChickenHand",
        "chickenSteam": "ChickenSteam", "chickenSteamTable": "ChickenSteamTable", "teaPack": "CoffeePack",
        "teaPackHand": "CoffeePackHand", "mugMachine": "CoffeeMug", "cupHand1": "Cup1Hand", "cupHand2": "Cup2Hand",
        "bag_hand": "BagHand", "basketHand": "BasketHand", "fire_extinguisher_hand": "ExtinguisherHand",
        "cerilacPackHand": "CerilacPackHand", "bowlHand": "BowlHand", "babyChair": "BabyInChair",
        "dustTrayHand": "DustTrayHand", "cleaning_machine_hand": "CleanerHand", "drops_hand": "DropsHand",
    }
    controller.components[0]["fields"].update({field: P(name) for field, name in fields.items()})
    controller.components[0]["fields"]["milkTextures"] = ["milk_pack", "water_bottle"]


# Where the kid walks (on the floor) and the poses he is put in, local to the kids' room:
# 3 by his bed at a level's start, 4 in the hall by the front door, 5 and 6 at the bus stop
# (waiting with his bag, then waving at the bus). Poses 1 and 2 are not used by his walks.
KID_TARGETS = {"KidTargetRoom": [1.0, 0, -27.0], "KidTargetHall": [6.0, 0, 0.5], "KidTargetBus": [-2.0, 0, 8.6]}
KID_POSES = [([1.0, 0.7, -27.0], [0, 0, 0])] * 3 + [([6.0, 0.7, 0.5], [0, 90, 0]), ([-2.0, 0.7, 8.6], [0, 180, 0]),
                                                   ([-2.0, 0.7, 8.6], [0, 90, 0])]


def bus_points_by_the_door():
    """In the house's own school-bag level the bus comes as the mother heads from the hall to
    the good-bye spot by the front door, and the kid says goodbye to her there."""
    for name, pos, size in (("Cube_bus_1", [8.6, 1.0, 0.8], [0.6, 2.0, 3.0]),
                            ("Cube_bus_2", [10.1, 1.0, 1.1], [1.6, 2.0, 1.6])):
        NAMED[name].pos, NAMED[name].scale = pos, size


def kid_targets():
    """The spots the kid walks to, made once: the footstep paths lead to where he waits."""
    places = {"KidTargetRoom": "KidsRoom", "KidTargetHall": "LivingRoom", "KidTargetBus": "Street"}
    for n, pos in KID_TARGETS.items():
        if n not in NAMED:
            NAMED[places[n]].add(group(n, pos=pos))
    return [NAMED[n].path() for n in KID_TARGETS]


def kid_pickups(controller):
    """The kid's walker and the objects of his chores: the bag on his back, his clothes and his
    table, the tooth paste, the brush and the notebook; the hand models they swap in."""
    kid, hands = NAMED["Kid"], NAMED["Hands"]
    targets = kid_targets()
    poses = {}
    for i, (pos, rot) in enumerate(KID_POSES, start=1):
        poses.update({f"position_{i}": pos, f"rotation_{i}": rot, f"scale_{i}": list(kid.scale)})
    off(kid, "NavMeshAgent", speed=2.0, angularSpeed=360, acceleration=6, stoppingDistance=0.15, radius=0.25,
        height=1.4, baseOffset=0.7)
    bx, _, bz = world_pos("Cube_bus_2")  # he gets on the bus past its stop
    door = NAMED["Street"].add(group("KidTargetBusDoor", pos=[bx, 0, bz + 1.2]))
    kid.comp("KidPickup", target1=targets[0], target2=targets[1], target3=targets[2], target4=door.path(), **poses)
    # sizes below undo the body's scale
    kid.add(shape("KidBag", [0, 0.1, -0.6], [0.78, 0.43, 0.33], [0.2, 0.45, 0.8], collider=False, active=False))
    shirt = kid.add(shape("KidShirt", [0, 0.25, 0], [1.05, 0.45, 1.05], [0.82, 0.82, 0.82], mesh="Capsule",
                          collider=False))
    shirt.components[0]["fields"]["materials"].append({"color": [1, 1, 1, 1]})  # the print the dress changes
    for name, size, color in (("KidClothesHand", [0.4, 0.3, 0.05], [0.9, 0.3, 0.3]),
                              ("ToothBrushHand", [0.02, 0.02, 0.16], [0.3, 0.6, 0.95])):
        hands.add(shape(name, [0.25, -0.3, 0.5], size, color, collider=False, active=False))
    NAMED["StudyTable"].tag = "Usable"  # the bag taken from the kid goes down on it
    for name, type_ in (("KidClothes", "KidClothesPickup"), ("StudyTable", "KidTablePickup"),
                        ("ToothPaste", "ToothPastePickup"), ("ToothBrush", "ToothBrushPickup"),
                        ("NoteBook", "NotePadPickup")):
        NAMED[name].comp(type_)
    NAMED["MomyEnterByePosition"].comp("MomyEnterByePosition")
    fields = {"bag_kid": "KidBag", "mom_bye_positoin": "MomyEnterByePosition", "kid_clothes_hand": "KidClothesHand",
              "kid_shirt": "KidShirt", "wr_sink_1": "Washbasin", "tooth_brush_hand": "ToothBrushHand",
              "kid_brush_hand": "KidBrushHand"}
    f = controller.components[0]["fields"]
    f.update({field: P(name) for field, name in fields.items()})
    f.update({"kid_shirt_1": "kid_shirt_plain", "kid_shirt_2": "kid_shirt_school", "kid_pent_2": "kid_trousers",
              "kid_shoes_2": "kid_shoes"})


def bath_pickups(controller):
    """The bathroom's, the cradle's and the washing machine's pickups, and the hand and room
    models they swap in: the baby in hand and in the tub, the soap, shampoo and tube in hand,
    the tube's place after the bath, the clothes in the drum."""
    w, hands, machine = NAMED["Bathroom"], NAMED["Hands"], NAMED["WashingMachineNew"]
    # the tub's use target: the water's top, so the tub itself stays solid furniture
    tx, _, tz = world_pos("Tub")
    w.add(use_target("TubInside", [tx, 0.62, tz], [1.6, 0.04, 2.8]))
    # the mattress the baby is laid back on, just under him
    NAMED["Cradle"].add(use_target("CradleMattress", [0, 0.92, 0], [1.2, 0.04, 0.65]))
    for name, type_, fields in (
            ("TubTap", "TubFillPickup", {}), ("TubInside", "TubPickup", {}), ("Soap", "SoapPickup", {"id": 0}),
            ("shampoo", "ShampooPickup", {}), ("Shower", "ShowerPickup", {}), ("Swim tube", "SwimTubePickup", {}),
            ("SwimtubeTub", "SwimTubePickup", {}), ("CradleMattress", "MatrixPickup", {}),
            ("Powder", "PowderPickup", {}), ("Toilet", "PoopPickup", {}), ("toilet2", "PoopPickup", {}),
            ("WMDoor", "WMPickup", {}), ("machineOld", "WMPickup", {}), ("SwitchWM", "WMStart", {}),
            ("SoapDish", "SoapPickup", {"id": 1}), ("mop", "PeePickup", {"id": 0})):
        NAMED[name].comp(type_, **fields)
    for i in range(5):  # the clothes to wash by hand, each with its model in the hand
        NAMED[f"RoomCloth_{i}"].comp("WashClothPickup", clothes_id=i)
    pee = NAMED["BabyPee"]  # the puddle of the pee level, cleaned with the mop
    pee.tag = "Usable"
    pee.comp("BoxCollider").comp("PeePickup", id=1)
    tx, _, tz = world_pos("Tub")
    w.add(shape("BathBabyTube", [tx, 0.68, tz], [0.7, 0.1, 0.7], [1.0, 0.6, 0.2], mesh="Cylinder", collider=False,
                active=False))
    mx, _, mz = world_pos("WashingMachine")
    put = w.add(use_target("TubePlace", [mx, 0.95, mz], [0.6, 0.05, 0.6]))
    put.comp("SwimTubePutup")
    put.components[0]["enabled"] = False  # usable only once the tube is carried back
    machine.add(shape("WMClothes", [-0.2, 0.4, 0], [0.3, 0.2, 0.3], [0.6, 0.6, 0.9], collider=False,
                      active=False))
    NAMED["WMDoor"].comp("Animator", **door_animator())
    for name, size, color, mesh in (("SoapHand", [0.1, 0.04, 0.06], [0.95, 0.9, 0.6], None),
                                    ("ShampooHand", [0.06, 0.15, 0.06], [0.3, 0.8, 0.6], "Cylinder"),
                                    ("TubeHand", [0.5, 0.1, 0.5], [1.0, 0.6, 0.2], "Cylinder")):
        hands.add(shape(name, [0.25, -0.3, 0.5], size, color, mesh=mesh, collider=False, active=False))
    fields = {"tub": "TubInside", "babyHand": "BabyHand", "babyWashRooom": "BabyWashroom", "tubeBabyWashroom": "BathBabyTube",
              "soapHand": "SoapHand", "shampooHand": "ShampooHand", "tubeHand": "TubeHand", "tubePutObject": "TubePlace",
              "whashingmachineClothes": "WMClothes", "WMDoorAnim": "WMDoor"}
    controller.components[0]["fields"].update({field: P(name) for field, name in fields.items()})


def room_triggers():
    """The volumes that start story moments as the mother walks in: the kitchen's two doors, the
    bus points, the baby room's door, and the house door's pair with the house seen from outside."""
    for name in ("Cube_bus_1", "Cube_bus_2"):
        NAMED[name].comp("MomEnterKitchen")
    k = NAMED["Kitchen"]
    k.add(volume("MomEnterKitchen", [-8.0, 1.0, -23.2], [1.6, 2.0, 1.0])).comp("MomEnterKitchen")
    k.add(volume("MomEnterKitchen2", [-3.8, 1.0, -27.0], [1.0, 2.0, 1.6])).comp("MomEnterKitchen")
    NAMED["MomEnterBabyRoom"].comp("MomEnterBabyRoom")
    # a roof seen from the street; no collider, so nothing walks into it
    outside = NAMED["Street"].add(shape("HomeExterior", [0.0, 3.1, -14.0], [24.5, 0.2, 36.5], [0.55, 0.25, 0.2],
                                        collider=False))
    fx, _, fz = world_pos("FrontDoor")
    lr, st = NAMED["LivingRoom"], NAMED["Street"]
    for i, (parent, name, dz) in enumerate(((lr, "HouseDoorInside", -1.0), (st, "HouseDoorOutside", 1.0))):
        parent.add(volume(name, [fx, 1.0, fz + dz], [1.6, 2.0, 0.6])).comp(
            "MomHouseInOutTrigger", home_exterier=outside.path(), id=i)


def slots(paths):
    """What the house controller's arrays hold, by field name; written to house_slots.json for
    the scene check and emitted into the controller's component once its fields exist."""
    def obj_list(names):
        return [P(n) for n in names]
    return {
        "highlightedObjects": [P(GLOW_SLOTS[i]) if i in GLOW_SLOTS else None for i in range(GLOW_COUNT)],
        "levelPaths": paths,
        "fps_start_positions": [list(p) for p, _ in START_POINTS],
        "fps_start_rotations": [yaw for _, yaw in START_POINTS],
        "fpsAnimTransforms": [{"localPosition": list(p), "localRotaion": list(r), "localScale": list(s)}
                              for p, r, s in FPS_ANIM_TRANSFORMS],
        "images": [f"use_icon_{i}" for i in range(14)],
        "babyPoops": obj_list([f"Poop_{i}" for i in range(4)]),
        "dustTrayPoops": obj_list([f"TrayPoop_{i}" for i in range(4)]),
        "babyRoomClothes": obj_list([f"RoomCloth_{i}" for i in range(5)]),
        "basketClothes": obj_list([f"BasketCloth_{i}" for i in range(5)]),
        "handWashClothes": obj_list([f"HandCloth_{i}" for i in range(5)]),
        "plates_for_soap": obj_list([f"plate_soap_{i}" for i in range(2)]),
        "plates_for_wash": obj_list([f"plate_wash_{i}" for i in range(2)]),
        "plates_on_stand": obj_list([f"plate_stand_{i}" for i in range(2)]),
        "roomToys": obj_list([f"Toy_{i}" for i in range(10)]),
        "babyToys": obj_list([f"BabyToy_{i}" for i in range(10)]),
        "handToys": obj_list([f"HandToy_{i}" for i in range(10)]),
        "clothesWardrobe": obj_list(["Clothes1", "Clothes2", "Clothes3"]),
        "clothesHand": obj_list([f"ClothesHand{i + 1}" for i in range(3)]),
        "babyClothes": obj_list([f"BabyClothes{i + 1}" for i in range(3)]),
        "fireObjects": obj_list([f"Fire_{i}" for i in range(3)]),
        "foods": [c.path() for c in NAMED["Foods"].children],
        "level_1_colliders": obj_list(["Soother_Point", "Cradle_Point"]),
        "school_bus": P("SchoolBus"),
        "diapper1": P("Diapper"), "diapper2": P("Diapper1"), "diapper3": P("Diapper2"),
        "ovenStart": P("OvenStart"), "objectOven": P("OvenInside"), "fridgeObject": P("FridgeShelf"),
        "VMRotatorAnim": P("WMDrum"), "WMPickup_": P("WMDoor"),
        "levelManager": P("LevelManager"),
        "fpsPlayer": P("FPS Player"),
    }


# The house controller's arrays; the other slot lists wait in house_slots.json for their fields.
CONTROLLER_FIELDS = {"highlightedObjects", "levelPaths", "fps_start_positions", "fps_start_rotations",
                     "fpsAnimTransforms", "images", "babyPoops", "dustTrayPoops", "babyRoomClothes", "basketClothes",
                     "handWashClothes", "plates_for_soap", "plates_for_wash", "plates_on_stand", "roomToys",
                     "babyToys", "handToys", "clothesWardrobe", "clothesHand", "fireObjects", "foods",
                     "level_1_colliders", "WMPickup_", "babyClothes"}


# Glow targets drawn by other objects than themselves.
GLOW_RENDERERS = {"wardrobe_dr": ["BabyWardrobeDoorL", "BabyWardrobeDoorR"], "Cradle": ["CradleBase"],
                  "DiningTableTop": ["DiningTable"],
                  "Soother_Point": ["Soother_Point_Mark"]}


def glow_components():
    for name in sorted(set(GLOW_SLOTS.values())):
        o = NAMED[name]
        renderers = [P(n) for n in GLOW_RENDERERS[name]] if name in GLOW_RENDERERS else [o.path()]
        o.comp("GlowingMaterial_Setting", all_Renders=renderers)


def write(path, header, objects):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write("// " + "\n// ".join(header) + "\n")
        f.write("// Written by scenes/gen/house.py; edit the generator, not this file.\n")
        json.dump({"objects": objects} if isinstance(objects, list) else objects, f, indent=1)
        f.write("\n")


def wall_shelf_spot(room):
    """Where a renovated room's shelf hangs, from the room's centre: flush with its north or
    south wall, whichever has no doorway, since at head height it stops whoever walks into it."""
    x0, x1, z0, z1 = ROOMS[room][:4]
    _, cz = centre(room)
    sides = {side for side, *_ in ROOMS[room][6]}
    inset = 0.15 + 0.06  # half the shelf's depth and half the wall's
    assert not {"n", "s"} <= sides, f"{room}: no wall without a doorway for the shelf"
    return [0, 1.6, (z1 - cz - inset) if "n" not in sides else (z0 - cz + inset)]


def renovated_room(room, prefab_name):
    """A renovated room's decor as a prefab: its furniture in new colours, with its own baked
    lighting."""
    x, z = centre(room)
    r = Obj(prefab_name)
    r.comp("LoadingLights", lightMapDay=[{"_light": f"{prefab_name}_day"}],
           lightMapNight=[{"_light": f"{prefab_name}_night"}])
    r.add(shape("Rug", [0, 0.015, 0], [2.4, 0.01, 1.8], [0.3, 0.75, 0.7], collider=False, register=False))
    r.add(shape("Shelf", wall_shelf_spot(room), [1.6, 0.05, 0.3], [0.95, 0.95, 0.98], register=False))
    r.add(shape("LightPlane", [0, 2.95, 0], [1.2, 0.02, 1.2], [1.0, 1.0, 0.9], collider=False, register=False))
    return r, (x, 0, z)


def toys_and_feeder(controller):
    """The toys, the TV and its remote, the music phone, the pram, the feeder and the blanket:
    their pickups, the hand models they swap in and the controller's references to them."""
    for i in range(10):
        NAMED[f"Toy_{i}"].comp("ToyPickup", id=i)
    NAMED["TVRemote"].comp("RemotePickup")
    NAMED["TV_Bedroom"].comp("TVPickup", videoClip="Videos/tv_programme")
    NAMED["MusicPhone"].comp("MusicDevicePickup")
    NAMED["Pram"].comp("PramPickup")
    NAMED["Blanket"].comp("BlanketPickup")
    feeder = NAMED["Feeder"]
    # the covers sit on the bottle, in its units: the closed one on top, the open one tipped aside
    closed = feeder.add(shape("FeederCover1", [0, 0.6, 0], [1.1, 0.25, 1.1], [0.3, 0.6, 0.95], mesh="Cylinder",
                              collider=False))
    opened = feeder.add(shape("FeederCover2", [0.9, 0.45, 0], [1.1, 0.25, 1.1], [0.3, 0.6, 0.95], mesh="Cylinder",
                              collider=False, rot=[0, 0, 70]))
    feeder.comp("FeederPickup", cover1=closed.path(), cover2=opened.path(), botle=feeder.path())
    hands = NAMED["Hands"]
    for name in ("RemoteHand", "MusicPhoneHand"):
        hands.add(shape(name, [0.25, -0.3, 0.5], [0.05, 0.02, 0.15], DARK, collider=False, active=False))
    hands.add(group("HandDropHolder", pos=[0.25, -0.3, 0.5]))
    # the pushed pram stays in view while the hands are hidden, so it hangs off the player
    NAMED["FPS Player"].add(shape("PramHand", [0, -0.8, 1.0], [0.6, 1.0, 1.0], [0.4, 0.6, 0.85], active=False))
    controller.components[0]["fields"].update(
        remote_tv_hand=P("RemoteHand"), music_phone_hand=P("MusicPhoneHand"), pram_hand=P("PramHand"),
        HandDropableObjectParent=P("HandDropHolder"))


def dish_washing(controller):
    """The dish-washing level's use targets: the sponge, the dirty plates and their stack, the
    washing point under the tap and the stand; the sponge in the hand; the sink's hand trigger."""
    NAMED["sponge"].comp("SpongePickup")
    for name in ("PlateSoapStand", "plate_soap_0", "plate_soap_1"):
        NAMED[name].comp("PlateSoapPickup")
    NAMED["plate_wash"].comp("PlateWashPickup")
    NAMED["PlateStand"].comp("PlateStandPickup")
    sx, sy, sz = world_pos("Sink")
    NAMED["Kitchen"].add(volume("SinkHands", [sx, sy + 0.3, sz], [0.7, 0.5, 0.6])).comp("SinkWaterHand")
    NAMED["Hands"].add(shape("SpongeHand", [0.25, -0.3, 0.5], [0.1, 0.04, 0.06], YELLOW, collider=False,
                             active=False))
    controller.components[0]["fields"].update(sponge_hand=P("SpongeHand"), plate_soap=P("PlateSoapStand"))


def timed_hands_controller():
    """The mother's hands with two timed poses beside the shipped ones: the plate soaping (its
    pick-up and finish moments) and the paste put on the brush (the paste shown, then done)."""
    with open(os.path.join(ROOT, "assets", "animators", "hands.json")) as f:
        c = json.loads("".join(line for line in f if not line.lstrip().startswith("//")))
    c["clips"] += [{"name": "PlateSoap", "length": 2.0, "events": [{"time": 0.2, "function": "OnPlateSoapPick"},
                                                                   {"time": 0.8, "function": "OnPlateSoapFinish"}]},
                   {"name": "PasteBrush", "length": 1.8,
                    "events": [{"time": 0.33, "function": "OnToothPasteShowEvent"},
                               {"time": 0.78, "function": "OnToothPasteCompleteEvent"}]}]
    base = c["layers"][0]
    base["states"] += [{"name": "PlateSoap", "clip": "PlateSoap"}, {"name": "PasteBrush", "clip": "PasteBrush"}]
    base["transitions"] += [
        {"from": "*", "to": "PlateSoap", "conditions": [{"parameter": "isPlateSoap", "mode": "if"}]},
        {"from": "PlateSoap", "to": "Idle", "conditions": [{"parameter": "isPlateSoap", "mode": "ifNot"}]},
        {"from": "*", "to": "PasteBrush", "conditions": [{"parameter": "is_putting_paste", "mode": "if"}]},
        {"from": "PasteBrush", "to": "Idle", "exitTime": 1}]
    return c


def later_levels(controller):
    """The controller's references to the later levels' props, and the sponge's plate by the sink;
    the hands soap the plates and put the paste on the brush in time."""
    component(NAMED["Hands"], "Animator")["fields"]["controller"] = timed_hands_controller()
    sx, sy, sz = world_pos("sponge")
    NAMED["Kitchen"].add(shape("SpongePlate", [sx, sy - 0.03, sz], [0.2, 0.01, 0.16], CERAMIC, mesh="Cylinder",
                               collider=False, active=False))
    controller.components[0]["fields"].update(baby_ut=P("BabyUT"), sponge_plate=P("SpongePlate"))


def dress_shape(name, pos, size, color, mesh="Capsule", active=False):
    """An outfit's model: its second material takes the chosen outfit's look."""
    o = shape(name, pos, size, color, mesh=mesh, collider=False, active=active)
    o.components[0]["fields"]["materials"].append({"color": [1, 1, 1, 1]})
    return o


def baby_hand_controller(name="BabyInHands"):
    """The baby in the mother's arms, or in the tub: the baby's poses and the one it rests in
    while held or shampooed."""
    with open(os.path.join(ROOT, "assets", "animators", "baby.json")) as f:
        c = json.loads("".join(line for line in f if not line.lstrip().startswith("//")))
    c["name"] = name
    return c


def reset_props(controller):
    """The looks and spots the level reset puts back and a few levels switch: the baby's bodies,
    outfits, dirty hair and the things shown with it in the cradle, in the arms, in the machine and
    in the pram; the used diaper on the changing table; the breakfast's fridge cover, slice and
    plate on the table; the baby food's plate, spoon and chair with the chair's stand-in; the oven's
    glass door; the pram's goal by the front door; the blanket in hand and on the baby."""
    skin, suit, dress, hair = [1.0, 0.85, 0.75], [0.95, 0.95, 1.0], [0.55, 0.7, 0.95], [0.45, 0.35, 0.2]
    cradle, baby_, hands, k, b = NAMED["Cradle"], NAMED["Baby"], NAMED["Hands"], NAMED["Kitchen"], NAMED["BabyRoom"]
    # the cradle baby: its skin under the suit, the bib it wears by day, its dirty hair, the
    # outfit of the bed and pram levels, the feeder and the swim tube given to it
    baby_.add(shape("BabyBody", [0, 0, -0.15], [1.0, 1.0, 0.58], skin, mesh="Capsule", collider=False))
    baby_.add(shape("BabyNonoSprite", [0, 0.5, -0.05], [0.45, 0.06, 0.3], PINK, mesh="Cylinder", collider=False))
    baby_.add(shape("BabyBadHairCrib", [0, 0.05, 0.47], [0.82, 0.9, 0.22], hair, mesh="Sphere", collider=False,
                    active=False))
    baby_.add(dress_shape("BabyDress", [0, 0, -0.1], [1.12, 1.12, 0.82], dress))
    baby_.add(shape("CribFeeder", [0.2, 0.5, 0.35], [0.12, 0.12, 0.3], [0.3, 0.6, 0.95], mesh="Cylinder",
                    collider=False, active=False))
    baby_.add(shape("CribTube", [0, 0, -0.1], [1.5, 1.5, 0.2], [1.0, 0.6, 0.2], mesh="Cylinder", collider=False,
                    active=False))
    # its seated twin, with its own body, diaper and outfit, pacifier and feeder
    twin = cradle.add(shape("Baby2", [baby_.pos[0], baby_.pos[1] + 0.1, baby_.pos[2]], [0.3, 0.35, 0.3], skin,
                            mesh="Capsule", collider=False, active=False))
    twin.add(shape("BabyBody2", [0, 0, 0], [0.95, 0.95, 0.95], skin, mesh="Capsule", collider=False))
    twin.add(shape("DiapperCrib2", [0, -0.35, 0], [1.05, 0.3, 1.05], WHITE, mesh="Capsule", collider=False))
    twin.add(dress_shape("BabyDress2", [0, -0.1, 0], [1.08, 0.8, 1.08], dress))
    twin.add(shape("CribChoosni2", [0, 0.3, 0.5], [0.3, 0.2, 0.15], YELLOW, collider=False, active=False))
    twin.add(shape("CribFeeder2", [0.35, 0.2, 0.5], [0.2, 0.5, 0.2], [0.3, 0.6, 0.95], mesh="Cylinder",
                   collider=False, active=False))
    bx, by, bz = world_pos("Baby")
    b.add(shape("BabyBlanketCrib", [bx, by + 0.12, bz - 0.1], [0.5, 0.04, 0.45], FABRIC, collider=False,
                active=False))
    tx, ty, tz = world_pos("ChangingTable")
    b.add(shape("DiaperOnTable", [tx, ty + 0.47, tz], [0.25, 0.05, 0.2], WHITE, collider=False, active=False))
    # the baby in the arms: its body, its outfit, its dirty hair and the swim tube round it
    held = NAMED["BabyHand"]
    held.comp("Animator", controller=baby_hand_controller())
    held.add(shape("BabyBodyHand", [0, 0, 0], [0.95, 0.95, 0.95], skin, mesh="Capsule", collider=False))
    held.add(dress_shape("BabyDressHand", [0, 0, 0], [1.05, 1.05, 1.05], dress))
    held.add(shape("BabyBadHairHand", [0, 0.45, 0], [0.8, 0.2, 0.8], hair, mesh="Sphere", collider=False,
                   active=False))
    held.add(shape("BabyTubeHand", [0, 0, 0], [1.5, 0.2, 1.5], [1.0, 0.6, 0.2], mesh="Cylinder", collider=False,
                   active=False))
    # the pram baby's outfit, in the pram and pushed along
    NAMED["PramBaby"].add(dress_shape("PramBabyDress", [0, 0, 0], [1.05, 1.05, 1.05], dress, active=True))
    NAMED["PramHand"].add(dress_shape("PramBabyDressHand", [0, 0.05, 0], [0.4, 0.18, 0.45], dress, active=True))
    # in the house the laundry levels' machine stands in for the old one with its own body, shown
    # by those levels only; the baby of one of them sits in its drum, seen through its door
    machine = NAMED["WashingMachineNew"]
    machine.active = False
    machine.add(shape("WashingMachineNewBody", [0, 0.45, 0], [0.6, 0.9, 0.6], [0.92, 0.94, 0.97]))
    machine.add(shape("BabyInMachine", [-0.1, 0.45, 0], [0.25, 0.25, 0.35], skin,
                                         mesh="Capsule", collider=False, active=False))
    # the models in the mother's hands
    for name, size, color in (("BlanketHand", [0.4, 0.06, 0.3], FABRIC), ("NapkinHand", [0.15, 0.02, 0.15], WHITE),
                              ("CatleHand", [0.26, 0.03, 0.26], CERAMIC),
                              ("ToastSliceHand", [0.1, 0.1, 0.02], [0.85, 0.65, 0.35])):
        hands.add(shape(name, [0.25, -0.3, 0.5], size, color, collider=False, active=False))
    NAMED["CatleHand"].add(shape("PlateSpoon", [0.2, 1.0, 0], [0.1, 1.0, 0.6], STEEL, collider=False))
    # the baby food: its plate on the chair, the napkin on the seated baby, the chair's stand-in
    # that stands in the kitchen while the chair itself waits for its level
    px, py, pz = world_pos("BabyChairPlate")
    k.add(shape("CatleChair", [px, py + 0.02, pz], [0.26, 0.03, 0.26], CERAMIC, mesh="Cylinder", collider=False,
                active=False))
    NAMED["BabyInChair"].add(shape("NapkinBabyChair", [0, 0.1, 0.45], [0.7, 0.3, 0.1], WHITE, collider=False,
                                   active=False))
    chair = NAMED["BabyChair"]
    k.add(shape("BabyChairDummy", list(world_pos("BabyChair")), list(chair.scale), [0.95, 0.85, 0.4]))
    # breakfast: the fridge kept shut, the slice in hand, the kid's plate of breads on the table
    NAMED["Fridge"].add(group("FridgeNoInteraction", active=False))
    dx, dy, dz = world_pos("DiningTableTop")
    k.add(shape("BreadPlateTable", [dx + 0.4, dy + 0.05, dz], [0.26, 0.03, 0.26], CERAMIC, mesh="Cylinder",
                collider=False, active=False))
    # the chicken level's oven shows its glass door in place of the plain one
    NAMED["microwaveoven_dummy"].parent.add(shape("MicrowaveGlassDoor", [0.02, 0, 0.24], [0.005, 0.2, 0.34],
                                                  [0.35, 0.45, 0.5], collider=False, active=False))
    # where the pram is pushed to, by the front door where the bus stops
    gx, _, gz = world_pos("Cube_bus_1")
    target = NAMED["LivingRoom"].add(shape("PramTargetPoint", [gx, 0.02, gz], [0.9, 0.01, 0.9], YELLOW,
                                           mesh="Cylinder", collider=False, active=False))
    # the pushed pram's level ends as the mother steps onto its spot, 2 m tall over the thin disc
    target.add(volume("PramStreetTrigger", [0, 100, 0], [1, 200, 1])).comp("MomEnterBabyRoom")
    fields = {
        "baby_body": "BabyBody", "baby_nono_sprite": "BabyNonoSprite", "baby_bad_hair_crib": "BabyBadHairCrib",
        "babyDressObject": "BabyDress", "feederCrib": "CribFeeder", "tubeCrib": "CribTube",
        "baby2": "Baby2", "baby_body2": "BabyBody2", "diapperCrib2": "DiapperCrib2", "babyDressObject2": "BabyDress2",
        "choosniCrib2": "CribChoosni2", "feederCribe2": "CribFeeder2", "babyBlanket": "BabyBlanketCrib",
        "diaperOnTable": "DiaperOnTable", "babyAnimHand": "BabyHand", "baby_body_hand": "BabyBodyHand",
        "babydressObjectHand": "BabyDressHand", "baby_bad_hair_hand": "BabyBadHairHand",
        "tubeBabyHand": "BabyTubeHand", "babyPramDressObject": "PramBabyDress",
        "babydressObjectPramHand": "PramBabyDressHand", "babyWM": "BabyInMachine", "handBlanket": "BlanketHand",
        "napkinHand": "NapkinHand", "catleHand": "CatleHand", "spoonPlate": "PlateSpoon", "spoonPlateHand": "handSpoon",
        "toast_slice_hand": "ToastSliceHand", "catle": "kitchen_PlateAndSpoon", "catleChair": "CatleChair",
        "napkinBabyChair": "NapkinBabyChair", "chair": "BabyChair", "baby_chair_dummy": "BabyChairDummy",
        "fridgeNoInteraction": "FridgeNoInteraction", "breads_plate_table": "BreadPlateTable",
        "microwaveOven": "MicrowaveGlassDoor", "pram_target_point": "PramTargetPoint",
        "home_exterior": "HomeExterior", "babyMatrix": "CradleMattress",
    }
    controller.components[0]["fields"].update({field: P(name) for field, name in fields.items()})


def dropped_toy():
    """The pig, the toy no level asks for, is carried as itself: it sits in the hand's holder and,
    let go, falls by physics back among the other toys and lands upright."""
    pig = NAMED["Toy_7"]
    pig.components = [c for c in pig.components if c["type"] != "ToyPickup"]
    pig.comp("Rigidbody", isKinematic=True).comp("ToyPickup1", id=7, dropScale=list(pig.scale))


def component(obj, type_):
    return next(c for c in obj.components if c["type"] == type_)


def house_props_in_place():
    """Where the house's own levels want props the shared rooms place otherwise."""
    # The chicken's level lights the upper door: the chicken waits on its shelf, shown by that
    # level alone and not by the lower door.
    NAMED["Chicken"].pos = [0.2, 1.2, -0.15]
    lower = component(NAMED["FridgeDoorLower"], "OpenDoorFridge")["fields"]
    lower["objectToOnOff"] = [p for p in lower["objectToOnOff"] if p != P("Chicken")]
    # The wardrobes have their backs on a wall (the baby's on the bathroom's, Jack's on the mother's
    # room's): their own collider is the strip over their doors, so the way to them ends at their
    # doors and not in the room behind, and what hangs inside stays in reach.
    for target in ("wardrobe_dr", "wardrobe_kr"):
        box = component(NAMED[target], "BoxCollider")["fields"]
        box.update(center=[0, 0.97, -0.32], size=[1.4, 0.06, 0.04])
    # Where a person stands to open Jack's wardrobe (its doors face -x) and take his clothes.
    x, _, z = world_pos("KidsWardrobe")
    NAMED["KidsRoom"].add(group("KidsWardrobeFront", pos=[round(x - 1.2, 3), 0, z]))
    # and the baby's, whose doors face -z, and the dust tray and floor cleaner by the baby room's door
    x, _, z = world_pos("BabyWardrobe")
    NAMED["BabyRoom"].add(group("BabyWardrobeFront", pos=[x, 0, round(z - 1.2, 3)]))
    x, _, z = world_pos("DustTray")
    NAMED["BabyRoom"].add(group("CleaningThingsFront", pos=[round(x - 1.0, 3), 0, -21.5]))
    # The dirty plates' stand takes the use over the stack on it, as the plates do.
    NAMED["PlateSoapStand"].components = [c for c in NAMED["PlateSoapStand"].components if c["type"] != "BoxCollider"]
    NAMED["PlateSoapStand"].comp("BoxCollider", center=[0, 0.55, 0], size=[1, 2.1, 1])
    # The soapy plates by the tap and the clean ones on the stand are looks: the use goes through
    # them to the washing point and the stand.
    for i in range(2):
        for name in (f"plate_wash_{i}", f"plate_stand_{i}"):
            NAMED[name].components = [c for c in NAMED[name].components if c["type"] != "BoxCollider"]
    # The clean plates' stand sits between the tap and the dirty stack, with nothing tall between it
    # and the sink: by the oven, the oven hid it from whoever turned from the tap.
    for name in ["PlateStand"] + [f"plate_stand_{i}" for i in range(2)]:
        NAMED[name].pos[2] -= 2.45


# ---------------------------------------------------------------------------------------
# The store's looks on the house, by the shipped catalogue's categories: the baby room's walls, the
# kitchen's tiles, the feeders and the crib; the baby's eyes, skin and hair; the mother's outfit on
# her sleeve and her hair in the portrait by her bed. The tables follow the catalogue's items.

CATALOGUE = os.path.join(ROOT, "assets/resources/Store/catalogue.json")
SKIN_TONES = {"Fair": [1.0, 0.86, 0.76], "Light": [0.96, 0.78, 0.64], "Tan": [0.8, 0.6, 0.42],
              "Dark": [0.45, 0.3, 0.2]}
HAIR_SHADES = {"Blond": [0.95, 0.82, 0.45], "Brown": [0.45, 0.3, 0.15], "Black": [0.1, 0.08, 0.07],
               "Red": [0.75, 0.3, 0.12]}
OUTFITS = {"Jeans and shirt": [0.3, 0.45, 0.75], "Summer dress": [0.98, 0.75, 0.3], "Tracksuit": [0.3, 0.65, 0.4],
           "Evening dress": [0.45, 0.15, 0.35]}
MOTHER_HAIR = {"Ponytail": ([0, 0.3, -0.05], [0.5, 0.25, 0.1]), "Bob": ([0, 0.18, -0.05], [0.75, 0.5, 0.1]),
               "Curls": ([0, 0.2, -0.05], [0.85, 0.6, 0.1]), "Bun": ([0, 0.42, -0.05], [0.3, 0.2, 0.1])}


def store_items(data, category, sub):
    return data["all_store_data"][category]["categories"][sub]["store_cat_items"]


def wall_pieces(room_name):
    holder = next(c for c in NAMED[room_name].children if c.name == "Walls")
    return [c.path() for c in holder.children if c.name.startswith("Wall_")]


def chosen_children(parent, items, make):
    """One child per catalogue item, the first shown: the store shows the chosen one."""
    for k, item in enumerate(items):
        parent.add(make(k, item)).active = k == 0
    return parent.path()


def store_looks():
    """The fields of the looks beside the controller, and the mother's models they dress."""
    with open(CATALOGUE) as f:
        data = json.load(f)
    images = data["store_images"]
    sleeve = next(c for c in NAMED["Hands"].children if c.name == "HandsSleeve")
    outfits = chosen_children(sleeve.add(group("MotherOutfits")), store_items(data, 4, 0), lambda k, item: Obj(
        f"Outfit{k}", scale=[1.04, 1.04, 1.02]).comp("MeshRenderer", materials=[{"color": OUTFITS.get(item["name"], FABRIC)}]))
    portrait = NAMED["MotherRoom"].add(group("MotherPortrait", pos=[6.3, 1.6, -31.85]))
    portrait.add(shape("MotherPortraitFrame", [0, 0, 0], [0.7, 0.85, 0.04], WOOD, collider=False))
    portrait.add(shape("MotherPortraitFace", [0, 0, 0.03], [0.3, 0.4, 0.02], SKIN_TONES["Light"], mesh="Sphere",
                       collider=False))
    hair = chosen_children(portrait.add(group("MotherPortraitHair", pos=[0, 0, 0.04])), store_items(data, 4, 1),
                           lambda k, item: shape(f"Hair{k}", *MOTHER_HAIR.get(item["name"], ([0, 0.25, 0], [0.6, 0.3, 0.1])),
                                                 HAIR_SHADES["Brown"], mesh="Sphere", collider=False, register=False))
    looks = [(2, 0, wall_pieces("BabyRoom")), (2, 1, [P("KitchenFloor")]), (0, 0, [P("Feeder"), P("FeederHandBottle")]),
             (0, 3, [P("CradleBase")])] + [(1, sub, [P("Baby")]) for sub in (1, 2, 3)]
    return {
        "store_models": [{"cat_id": c, "id": k, "objects": objects} for c, k, objects in looks],
        "mother_store_models": [{"cat_id": 4, "id": 0, "objects": [outfits]}, {"cat_id": 4, "id": 1, "objects": [hair]}],
        "baby_eyes": [look["model_image_clean"] for look in images[1]["c_images"][1]["sc_images"]],
        "baby_skin_color": [SKIN_TONES.get(i["name"], SKIN_TONES["Light"]) + [1] for i in store_items(data, 1, 2)],
        "baby_hair_color": [HAIR_SHADES.get(i["name"], HAIR_SHADES["Brown"]) + [1] for i in store_items(data, 1, 3)],
    }


def main():
    env = build_house()
    house_props_in_place()
    controller_props()
    baby()
    granny()
    start = START_POINTS[LEVEL_TYPES[0][1]]
    fps = player(start)
    diaper_fields = diaper_props()
    ui = canvas()
    screens = controller_screens(own_level_menu=True, hint_offer=True)
    mgrs = managers(env)
    bus_points_by_the_door()
    kid_targets()
    roots = level_roots(mgrs[0])
    list_level_props(roots)
    paths = footstep_paths(mgrs[0])
    levels = level_manager(mgrs[0], roots)
    mgrs[0].add(group("MapTarget", active=False))
    mgrs[0].add(group("PrevFpsPosition"))
    mgrs.append(named(Obj("MsgArray")).comp("MsgArray"))
    kitchen_chores(mgrs[0])
    fire_sounds()
    glow_components()
    data = slots(paths)
    rm_fields = mgrs[0].components[0]["fields"]
    rm_fields.update(controller_fields())
    # where the reset puts the milk pack back, and where the baby-food level stands it
    milk = NAMED["milk_pickup"].pos
    rm_fields.update({"milk_pos_1": list(milk), "milk_pos_2": [milk[0], milk[1], milk[2] + 0.24]})
    rm_fields.update(door_fields())
    rm_fields.update({field: P(name) for field, name in routine_props().items()})
    rm_fields.update({field: P(name) for field, name in diaper_fields.items()})
    rm_fields.update(feeding_props())
    rm_fields.update(bathing_props())
    for key in sorted(CONTROLLER_FIELDS):
        rm_fields[key] = data[key]
    toys_and_feeder(mgrs[0])
    kitchen_pickups(mgrs[0])
    kid_pickups(mgrs[0])
    bath_pickups(mgrs[0])
    room_triggers()
    sink_and_basins()
    dish_washing(mgrs[0])
    later_levels(mgrs[0])
    instruction_objects(levels)
    dropped_toy()
    # the later levels' machine, the soap's dish and the tub's tap
    rm_fields.update({"washingmachine": P("WashingMachineNew"), "soap2Plate": P("SoapDish"), "tubfillShower": P("TubTap")})
    reset_props(mgrs[0])
    mgrs[0].comp("HouseStoreLooks", **store_looks())
    grid_surfaces(env)
    finder = path_finder()
    # the sun comes from the north-east, over the street, so the rooms' inner walls catch it
    sun = Obj("Sun", rot=[50, -135, 0]).comp("Light", type=1, color=[1, 0.96, 0.88, 1], intensity=1.0)
    handler = named(Obj("RoomsLoader", pos=[0, 0, 0]))
    kx, kz = centre("KidsRoom")
    handler.add(group("RoomAnchor", pos=[kx, 0, kz]))
    lights = handler.add(group("RoomLightPlanes"))
    planes = [lights.add(group(f"LightPlane_{i}", active=False)).path() for i in range(3)]
    handler.comp("RoomsLoadUnloadHandler", roomsLightPlanes=planes, worldTransform=P("RoomAnchor"))
    write("scenes/house.json",
          ["Build scene 1, the house: kitchen, baby room, kid's room, bathroom, living room, the mother's",
           "room, the front door and the street, with the player at level 1's start point."],
          [sun.json(), fps.json(), ui.json()] + [c.json() for c in screens] + [env.json()] +
          [m.json() for m in mgrs] + [handler.json(), finder.json()])
    with open(os.path.join(ROOT, "scenes/gen/house_slots.json"), "w") as f:
        json.dump({"glowCount": GLOW_COUNT, "slots": data}, f, indent=1)
        f.write("\n")
    for room_name, prefab_name, scene_name in RENOVATED:
        prefab, pos = renovated_room(room_name, prefab_name)
        write(f"assets/resources/{prefab_name}.prefab",
              [f"The renovated {room_name} as a room object the game loads by its resource path."], prefab.json())
        write(f"scenes/rooms/{scene_name}.json",
              [f"The renovated {room_name}, loaded additively into the house."],
              [{"prefab": prefab_name, "position": list(pos)}])


if __name__ == "__main__":
    main()
