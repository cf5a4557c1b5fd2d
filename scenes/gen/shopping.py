#!/usr/bin/env python3
"""Writes the supermarket: build scene 2 (scenes/shopping.json). The house, its garage and
street come from the house generator's builders; a road leads to the supermarket with its
aisle of shelves, the cart, the ice-cream counter, the bookstall, the information desk with
its TV sets and the cashier's counter. The ten levels' steps stand on objects placed where
they are done; the screens, the dialog hub and the level menu are the hospital's.

Run it from anywhere: python3 scenes/gen/shopping.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import chapter_scene as CS  # noqa: E402
import house as H  # noqa: E402
import hospital as HS  # noqa: E402
from house import Obj, group, named, shape, P, NAMED  # noqa: E402

CONTROLLER = "ReferenceManager_Shoping"
HS.CONTROLLER = CONTROLLER  # the shared screens' buttons answer this chapter's controller

FLOOR = [0.88, 0.87, 0.84]
WALL = [0.95, 0.94, 0.9]
SHELF = [0.7, 0.72, 0.78]
ROAD = [0.3, 0.3, 0.33]
RING = [0.2, 0.85, 0.4]
GOODS = [[0.9, 0.4, 0.3], [0.95, 0.8, 0.3], [0.4, 0.7, 0.95], [0.6, 0.85, 0.5]]

# ---------------------------------------------------------------------------------------
# The supermarket: one floor from x 105 to 140 and z -215 to -180, its door on the north side
# at x 112; the information desk is at its east end, where the player stands at (122.71, -196.8).

MARKET = (105.0, 140.0, -215.0, -180.0)
DESK_AT = (122.71, 1.3, -196.8)


def wall(parent, name, pos, size):
    return parent.add(shape(name, pos, size, WALL)).comp("NavMeshStatic", area=1)


def market_building(env):
    x0, x1, z0, z1 = MARKET
    m = env.add(group("Supermarket"))
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    m.add(shape("MarketFloor", [cx, -0.05, cz], [x1 - x0, 0.1, z1 - z0], FLOOR)).comp("NavMeshStatic", area=0)
    wall(m, "MarketWallS", [cx, 1.75, z0], [x1 - x0, 3.5, 0.2])
    wall(m, "MarketWallW", [x0, 1.75, cz], [0.2, 3.5, z1 - z0])
    wall(m, "MarketWallE", [x1, 1.75, cz], [0.2, 3.5, z1 - z0])
    wall(m, "MarketWallN1", [(x0 + 110) / 2, 1.75, z1], [110 - x0, 3.5, 0.2])
    wall(m, "MarketWallN2", [(114 + x1) / 2, 1.75, z1], [x1 - 114, 3.5, 0.2])
    for i, x in enumerate((110.0, 116.0)):
        m.add(shape(f"MarketShelf_{i}", [x, 0.9, -202.0], [1.0, 1.8, 12.0], SHELF)).comp("NavMeshStatic", area=1)
    m.add(shape("IceCreamCounter", [128.0, 0.55, -184.0], [3.0, 1.1, 1.0], [0.95, 0.85, 0.9]))
    m.add(shape("BookStall", [134.0, 0.55, -190.0], [1.0, 1.1, 3.0], [0.6, 0.45, 0.3]))
    m.add(shape("InformationDesk", [125.6, 0.55, -196.5], [1.0, 1.1, 3.0], [0.5, 0.6, 0.75]))
    tvs = m.add(group("TVSets", pos=[131.0, 0, -200.0]))
    for i in range(3):
        tvs.add(shape(f"TVSet_{i}", [0, 1.2, -2.0 + 2.0 * i], [0.1, 0.7, 1.2], H.DARK))
    m.add(shape("CashierCounter", [120.0, 0.5, -184.5], [3.0, 1.0, 1.0], [0.8, 0.3, 0.3]))
    for name in ("IceCreamCounter", "BookStall", "InformationDesk", "CashierCounter"):
        NAMED[name].comp("NavMeshStatic", area=1)
    return m


def road(env):
    r = env.add(group("MarketRoad"))
    r.add(shape("RoadToMarket1", [66.0, -0.04, 14.0], [100.0, 0.08, 8.0], ROAD)).comp("NavMeshStatic", area=0)
    r.add(shape("RoadToMarket2", [112.0, -0.04, -83.0], [8.0, 0.08, 194.0], ROAD)).comp("NavMeshStatic", area=0)
    r.add(shape("MarketParking", [112.0, -0.04, -174.0], [14.0, 0.08, 12.0], ROAD)).comp("NavMeshStatic", area=0)
    return r


CAR_POSES = [((24.0, 0.6, 14.0), (0, 0, 0)), ((110.0, 0.6, -172.0), (0, 180, 0)),
             ((110.0, 0.6, -172.0), (0, 180, 0)), ((24.0, 0.6, 14.0), (0, 0, 0))]


def cars(env):
    c = env.add(group("MarketCars"))
    for name, (pos, _), color in (("Car1", CAR_POSES[0], HS.CAR_RED), ("Car2", CAR_POSES[1], HS.CAR_GREY),
                                  ("Car3", ((26.0, 0.6, 10.0), None), HS.CAR_BLUE)):
        car = c.add(group(name, pos=list(pos)))
        car.add(shape(f"{name}Body", [0, 0, 0], [1.8, 1.2, 4.0], color))
        if name == "Car1":
            car.comp("Animator", controller="hospital_car").comp("ShopingAnimEvents")
        else:
            car.comp("Animator", controller="house_door")
    return c


# ---------------------------------------------------------------------------------------
# Hand twins under the hands, and the room props the levels show and hide.

HAND_TWINS = ["handBlanket", "purse_hand", "credit_card_hand"]

ROOM_PROPS = {
    "babyBlanket": ([-8.4, 0.8, -19.3], [0.7, 0.05, 0.9], H.FABRIC),
    "roomBlanket": ([-6.4, 0.5, -15.0], [0.6, 0.15, 0.3], H.FABRIC),
    "megic_ring_market": ([120.0, 0.02, -186.0], [1.4, 0.02, 1.4], RING),
    "credit_card_soping": ([119.6, 1.02, -184.5], [0.1, 0.01, 0.06], [0.2, 0.4, 0.8]),
    "credit_card_soping_man_hand": ([120.0, 1.2, -183.6], [0.1, 0.01, 0.06], [0.2, 0.4, 0.8]),
}


def props(env, hands):
    holder = env.add(group("MarketProps"))
    fields = {}
    for field in HAND_TWINS:
        hands.add(shape(f"{field}_obj", list(H.HELD), [0.12, 0.1, 0.16], H.PINK, collider=False, active=False))
        fields[field] = P(f"{field}_obj")
    for field, (pos, size, color) in ROOM_PROPS.items():
        holder.add(shape(f"{field}_obj", pos, size, color, collider=False, active=False))
        fields[field] = P(f"{field}_obj")
    # the cart is pushed with the hands put away: it hangs under the view, not under the hands
    cart = NAMED["Main Camera"].add(shape("cart_hand_obj", [0, -0.75, 1.1], [0.6, 0.4, 0.5], H.STEEL, collider=False,
                                          active=False))
    fields["cart_hand"] = cart.path()
    fields["market_items_in_cart"] = [
        cart.add(shape(f"CartItem_{i}", [-0.3 + 0.2 * i, 0.6, 0], [0.25, 0.4, 0.4], GOODS[i], collider=False,
                       active=False)).path() for i in range(len(GOODS))]
    return fields


def actors(env):
    people = env.add(group("MarketPeople"))
    granny = people.add(group("Granny", pos=[2.0, 0.0, -12.0]))
    granny.add(shape("GrannyBody", [0, 0.85, 0], [0.5, 1.7, 0.4], [0.7, 0.6, 0.8]))
    for name, pos, color in (("Cashier", [120.0, 0.0, -183.4], [0.9, 0.5, 0.5]),
                             ("IceCreamSeller", [128.0, 0.0, -183.2], [0.95, 0.95, 0.98]),
                             ("BookKeeper", [134.8, 0.0, -190.0], [0.5, 0.6, 0.4]),
                             ("InformationDesker", [126.4, 0.0, -196.5], [0.85, 0.6, 0.75])):
        p = people.add(group(name, pos=pos))
        p.add(shape(f"{name}Body", [0, 0.9, 0], [0.5, 1.8, 0.4], color))
    baby = env.add(group("MarketBaby", pos=list(HS.HOME_CRADLE)))
    baby.add(shape("MarketBabyBody", [0, 0, 0], [0.3, 0.2, 0.5], H.PINK, collider=False))
    baby.comp("Animator", controller="baby").comp("AudioSource", playOnAwake=False)
    sleeping = env.add(group("MarketBabyAsleep", pos=list(HS.HOME_CRADLE), active=False))
    sleeping.add(shape("MarketBabyAsleepBody", [0, 0, 0], [0.3, 0.2, 0.5], H.PINK, collider=False))
    sleeping.comp("Animator", controller="baby")
    return {"granny_ai_obj": P("Granny"), "baby": P("MarketBaby"), "baby2": P("MarketBabyAsleep"),
            "market_cashier": P("Cashier")}


# ---------------------------------------------------------------------------------------
# The ten levels: per step the object it is done on, where it stands and its text id (the
# step's index unless given). A step's kind: "use" a usable object carrying the class,
# "walk" a volume the mother walks into, "spot" a place the level's own sequence (a chat, a
# drive, an animation) ends. Steps without a class are placed for levels still to come.

CRADLE = (-8.4, 0.9, -19.3)
LEVELS = [
    # (constant, start pose, seconds, [(object, position, kind, class[, text id])])
    ("LEVEL_MARKET_BLANKET_PURSE_CARD", 0, 180, [
        ("L0_Blanket", (-6.4, 0.5, -15.8), "use", "BlanketPickup2"),
        ("L0_CribBlanket", CRADLE, "use", "CribBlanketPickup"),
        ("L0_Purse", (8.0, 0.7, -30.0), "use", "PursePickup")]),
    ("LEVEL_MARKET_KEY_CAR_TO_MARKET", 1, 240, [
        ("L1_CarKey", (-3.7, 1.4, -13.0), "use", None),
        ("L1_KidsRoomDoor", (0.5, 1.0, -21.0), "walk", None),
        ("L1_TowardsCar", (20.0, 1.0, 12.0), "walk", None),
        ("L1_Car", (24.0, 0.9, 12.4), "use", None),
        ("L1_CarDrive", (24.0, 1.0, 14.0), "spot", None)]),
    ("LEVEL_MARKET_MARKET_ITEMS", 2, 240, [
        ("L2_Cart", (112.0, 0.6, -184.0), "use", "ItemCartPickup"),
        ("L2_Shelves", (113.0, 1.0, -202.0), "spot", None)]),
    ("LEVEL_MARKET_BAGS_CAR_HOME", 4, 180, [
        ("L3_Bags", (113.0, 0.6, -178.0), "use", None),
        ("L3_CarBoot", (110.0, 0.9, -170.0), "use", None),
        ("L3_Car", (110.0, 0.9, -172.0), "use", None),
        ("L3_CarDrive", (110.0, 1.0, -172.0), "spot", None)]),
    ("LEVEL_MARKET_BAG_KITCHEN_BABY_TOY_KID_COLORS", 3, 240, [
        ("L4_CarBags", (24.0, 0.9, 11.6), "use", None),
        ("L4_KitchenTable", (-7.5, 0.9, -27.0), "use", None),
        ("L4_BabyRoomTable", (-8.0, 0.6, -16.5), "use", None),
        ("L4_ToyBag", (-8.0, 0.7, -16.3), "use", None),
        ("L4_Baby", CRADLE, "use", None)]),
    ("LEVEL_MARKET_BUY_ICE_CREAM", 5, 180, [
        ("L5_IceCreamPlace", (128.0, 1.0, -186.0), "walk", None),
        ("L5_IceCream", (127.4, 1.2, -184.0), "use", None),
        ("L5_Kid", (126.0, 1.0, -187.0), "use", None),
        ("L5_Eating", (126.0, 1.0, -187.0), "spot", None)]),
    ("LEVEL_MARKET_BUY_BOOK", 6, 180, [
        ("L6_BookPlace", (132.5, 1.0, -190.0), "walk", None),
        ("L6_Book", (133.6, 1.2, -190.0), "use", None),
        ("L6_Kid", (131.0, 1.0, -191.0), "use", None)]),
    ("LEVEL_MARKET_BUY_TV", 7, 180, [
        ("L7_DeskPlace", (124.0, 1.0, -196.5), "walk", None),
        ("L7_Follow", (129.5, 1.0, -200.0), "walk", None),
        ("L7_TVSets", (131.0, 1.2, -200.0), "spot", None)]),
    ("LEVEL_MARKET_CHECK_OUT", 8, 180, [
        ("L8_CashierPlace", (120.0, 1.0, -186.5), "walk", "MomEnterKitchen"),
        ("L8_CardMachine", (119.2, 1.3, -184.5), "use", "CheckOut")]),
    ("LEVEL_MARKET_TV_ON_WALL", 9, 240, [
        ("L9_TVGarage", (20.0, 1.0, 8.0), "use", None),
        ("L9_TVWall", (11.8, 1.4, -26.0), "use", None),
        ("L9_Remote", (9.0, 0.7, -27.0), "use", None),
        ("L9_Play", (11.8, 1.4, -26.0), "use", None)]),
]

# Start poses: (root position, look yaw). 3 is home after the drive back, 10 the supermarket
# after the drive there.
START_POSES = [
    ((-6.0, 1.3, -17.0), -120.0),    # 0 home, by the baby room's door
    ((-2.0, 1.3, -14.0), -90.0),     # 1 the living room, by the key stand
    ((112.0, 1.3, -181.0), 180.0),   # 2 inside the supermarket's door
    ((22.0, 1.3, 10.0), -90.0),      # 3 home, by the car after the drive back
    ((113.0, 1.3, -182.0), 180.0),   # 4 the supermarket, by the bags at the door
    ((126.0, 1.3, -188.0), 0.0),     # 5 the supermarket, towards the ice-cream counter
    ((130.0, 1.3, -188.0), 90.0),    # 6 the supermarket, towards the bookstall
    ((118.0, 1.3, -196.5), 90.0),    # 7 the supermarket, towards the information desk
    ((118.0, 1.3, -190.0), 0.0),     # 8 the supermarket, towards the cashier
    ((20.0, 1.3, 10.0), 180.0),      # 9 home, by the garage
    ((112.0, 1.3, -178.0), 180.0),   # 10 the supermarket's parking after the drive there
]

# The drives' steps show the map points the car routines also set: 32 the drive home, 33 the
# drive to the supermarket. Every other step takes the next free point.
DRIVE_POINTS = {"L3_CarDrive": 32, "L1_CarDrive": 33}


# Glow targets: 0 the blanket at staging (it stands before the wardrobe), 1 the blanket once
# the wardrobe opens, 2 the bag on the bed, 3 the garage TV, 4 the wall TV.
GLOWS = ["L0_Blanket", "L0_Blanket", "L0_Purse", "L9_TVGarage", "L9_TVWall"]


def step_text(step, index):
    return step[4] if len(step) > 4 else index


def step_object(root, name, pos, kind, cls):
    """The object a step is done on, with the class that does it (the hospital's step kinds)."""
    if name == "L0_Purse":
        # the bag on the bed is the purse holder's second child
        holder = root.add(group("PurseRoom", pos=list(pos)))
        holder.add(shape("PurseRoomCard", [0.3, -0.05, 0], [0.1, 0.01, 0.06], [0.2, 0.4, 0.8], collider=False))
        return HS.step_object(holder, name, (0, 0, 0), kind, cls)
    # a step whose class is still to come is only its place: nothing there takes the use yet
    return HS.step_object(root, name, pos, kind if cls else "spot", cls)


def shelves(root):
    """The goods on the shelves, each usable once with its own map icon and floor ring."""
    goods = root.add(group("MarketItems"))
    rings = root.add(group("MarketItemRings"))
    ring_paths = []
    for i, color in enumerate(GOODS):
        x, z = (110.8 if i % 2 == 0 else 115.2), -206.0 + 4.0 * (i // 2) * 2
        g = goods.add(shape(f"MarketItem_{i}", [x, 1.1, z], [0.3, 0.3, 0.3], color, tag="Usable"))
        g.comp("MarketItemPickup", id=i)
        g.comp("MiniMapMarker", mapCenter=[60, 0, -100], mapExtent=130)
        g.components[-1]["enabled"] = False  # the cart brings the icons
        ring_paths.append(rings.add(shape(f"MarketItemRing_{i}", [113.0, 0.02, z],
                                          [0.9, 0.02, 0.9], RING, collider=False, active=False)).path())
    return {"market_items_object": goods.path(), "shoping_point_rings": ring_paths}


def level_objects(env):
    holder = env.add(group("MarketLevels"))
    roots, fields = [], {}
    for i, (_, _, _, steps) in enumerate(LEVELS):
        root = holder.add(group(f"Level_{i}_Objects", active=False))  # the level shows its own
        for name, pos, kind, cls, *_ in steps:
            step_object(root, name, pos, kind, cls)
        if i == 2:
            fields.update(shelves(root))
        roots.append(root.path())
    fields["purse_room"] = P("PurseRoom")
    for name in dict.fromkeys(GLOWS):
        o = NAMED[name]
        if not any(c["type"] == "MeshRenderer" for c in o.components):  # a place glows by a patch on it
            o.add(shape(f"{name}Patch", [0, 0, 0], [0.4, 0.4, 0.4], [0.95, 0.75, 0.3], collider=False))
            o.comp("GlowingMaterial_Setting", all_Renders=[P(f"{name}Patch")])
        else:
            o.comp("GlowingMaterial_Setting", all_Renders=[o.path()])
    return roots, fields


def point_ids():
    """Per step in level order, its map point."""
    ids, n = [], 0
    for _, _, _, steps in LEVELS:
        for step in steps:
            while n in DRIVE_POINTS.values():
                n += 1
            ids.append(DRIVE_POINTS.get(step[0], n))
            n += step[0] not in DRIVE_POINTS
    return ids


def map_points():
    steps = [step for _, _, _, level in LEVELS for step in level]
    points = [None] * (max(point_ids()) + 1)
    for (name, pos, *_), n in zip(steps, point_ids()):
        points[n] = {"name": name, "position": [round(v, 3) for v in pos]}
    assert None not in points, "every map point belongs to a step"
    return points


def level_manager(parent, roots):
    levels, story = [], []
    ids = iter(point_ids())
    for i, (constant, start, seconds, steps) in enumerate(LEVELS):
        instructions = []
        for s, step in enumerate(steps):
            target = P("MarketItems") if step[0] == "L2_Shelves" else P(step[0])
            n = next(ids)
            instructions.append({"instruction_id": step_text(step, s), "map_point_id": n, "foot_step_id": n,
                                 "instruction_object": target, "instruction_type": 1})
        levels.append({"_id": i, "_name": constant, "_level_time": seconds, "_player_transform_id": start,
                       "_instructions": instructions})
        story.append({"id": i, "name": constant})
    lm = parent.add(group("LevelManager"))
    lm.comp("LevelManager", levels_data=levels, mapPositions=map_points(), LevelMainObjectList=roots,
            levelSelectiveIds=story)
    return lm


def footsteps(parent):
    holder = parent.add(group("FootSteps", active=False))
    paths = []
    for n, point in enumerate(map_points()):
        x, _, z = point["position"]
        paths.append(holder.add(shape(f"FootPath_{n}", [x, 0.02, z], [0.5, 0.01, 0.5], [1, 1, 1], collider=False,
                                      active=False)).path())
    holder.comp("FootSteps", levelPaths=paths)
    return holder


# ---------------------------------------------------------------------------------------
# Sounds: six slots (0 music, 1 the baby's laugh, 2 its cry, 3 at the player, 4 the clock,
# 5 the car) and the clip table by index.

SLOTS = [("Music", "music", True, 0.22), ("BabyHappy", "laugh", False, 1.0), ("BabyCry", "cry", False, 1.0),
         ("AtPlayer", None, False, 1.0), ("Clock", "tick_tock", True, 1.0), ("CarEngine", "car_engine", True, 0.88)]


def sounds():
    return CS.sound_manager("SoundManager_Shoping", "ShopingSound", SLOTS, HS.CLIPS, pickup_clip="pickup")


def controller(fields):
    c = named(Obj(CONTROLLER))
    fields.update({
        "levelManager": P("LevelManager"), "maxLevelNo": 10, "moreTimeCounter": 0,
        "fpsPlayer": P("FPS Player"), "fpsCamera": P("Pivot"), "hands": P("Hands"),
        "canvas_progress": P("ProgressCanvas"), "CFCanvas": P("Cover"), "hintButton": P("HintButton"),
        "footSteps": P("FootSteps"), "mapObject": P("MapMarker"), "miniMap": P("MiniMap"),
        "currentTaskMsg": P("TaskText"), "game_finsh_d_msg_text": P("CompleteDialogText"),
        "fps_start_positions": [list(p) for p, _ in START_POSES], "fps_start_rotations": [y for _, y in START_POSES],
        "highlightedObjects": [P(n) for n in GLOWS],
        "houseReletadObjects": [P("Street")], "marketRelatedObjects": [P("Supermarket")],
    })
    c.comp(CONTROLLER, **fields)
    return c


def main():
    env = H.build_house()
    HS.untag(env)
    market_building(env)
    road(env)
    cars(env)
    fps = H.player(START_POSES[0])
    H.NAMED["Main Camera"].comp("AudioListener")
    NAMED["Hands"].comp("Animator", controller="hands").comp("HandAnimEvents")
    fields = props(env, NAMED["Hands"])
    fields.update(actors(env))
    roots, level_fields = level_objects(env)
    fields.update(level_fields)
    ui = H.canvas()
    outs = HS.screens()
    # the in-level chats come with their triggers: until then the chat box has no next button
    chat = NAMED["ChatDialog"]
    chat.children = [c for c in chat.children if c.name != "ChatNext"]
    # the mini-map's marker: a point in the world the map draws (the house and the supermarket on one map)
    marker = named(Obj("MapMarker", pos=[0, 0, 0]))
    marker.comp("MiniMapMarker", mapCenter=[60, 0, -100], mapExtent=130)
    managers = named(Obj("Managers"))
    footsteps(managers)
    level_manager(managers, roots)
    managers.add(named(Obj("MsgArrayMarket")).comp("MsgArrayMarket"))
    managers.add(named(Obj("CountDownTimer")).comp("CountDownTimer", uiText=P("Timer"), timerMinSecText=P("TimerUnit")))
    managers.add(named(Obj("ProgressUtils")).comp("ProgressUtils", ProgressPanel=P("ProgressPanel"),
                                                   progressbar=P("ProgressPanel"),
                                                   progressText=P("ProgressPanelLabel")))
    managers.add(named(Obj("AnimEvents")).comp("ShopingAnimEvents"))
    sun = Obj("Sun", rot=[50, 20, 0]).comp("Light", type=1, color=[1, 0.96, 0.88, 1], intensity=1.0)
    rm = controller(fields)
    # the house's rooms as the levels use them: the baby room's wardrobe and the garage gate
    rooms = named(Obj("EnvironmentManager"))
    rooms.comp("EnvironmentManager", wardrobe_dr=P("wardrobe_dr"), garage_gate=P("GarageGate"))
    objects = [sun.json(), fps.json(), ui.json()] + [o.json() for o in outs] + [
        env.json(), managers.json(), HS.hub().json(), sounds().json(), marker.json(), rooms.json(), rm.json()]
    CS.write("scenes/shopping.json", "shopping.py",
          ["Build scene 2, the supermarket: the house, its garage and street, the road and the supermarket",
           "(aisle, cart, ice-cream counter, bookstall, information desk with TVs, cashier), and the ten levels."],
          objects)


if __name__ == "__main__":
    main()
