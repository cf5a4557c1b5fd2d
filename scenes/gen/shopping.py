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
import touch_controls as TC  # noqa: E402
import house as H  # noqa: E402
import hospital as HS  # noqa: E402
from house import Obj, group, named, shape, P, NAMED  # noqa: E402

CONTROLLER = "ReferenceManager_Shoping"
HS.CONTROLLER = CONTROLLER  # the shared screens' buttons answer this chapter's controller

FLOOR = [0.88, 0.87, 0.84]
WALL = [0.95, 0.94, 0.9]
SHELF = [0.7, 0.72, 0.78]
RING = [0.2, 0.85, 0.4]
PAPER = [0.8, 0.65, 0.45]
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
        tv = tvs.add(shape(f"TVSet_{i}", [0, 1.2, -2.0 + 2.0 * i], [0.1, 0.7, 1.2], TV_MODELS[i], tag="Usable"))
        tv.comp("TVPickup_Shoping", id=i)
        next(c for c in tv.components if c["type"] == "BoxCollider")["enabled"] = False  # the clerk opens them
    m.add(shape("CashierCounter", [120.0, 0.5, -184.5], [3.0, 1.0, 1.0], [0.8, 0.3, 0.3]))
    for name in ("IceCreamCounter", "BookStall", "InformationDesk", "CashierCounter"):
        NAMED[name].comp("NavMeshStatic", area=1)
    return m


def road(env):
    return HS.road_of(env, "MarketRoad", [("RoadToMarket1", [66.0, -0.04, 14.0], [100.0, 0.08, 8.0]),
                                          ("RoadToMarket2", [112.0, -0.04, -83.0], [8.0, 0.08, 194.0]),
                                          ("MarketParking", [112.0, -0.04, -174.0], [14.0, 0.08, 12.0])])


# The driven car's poses: 0 home before the drive there, 1 home after the drive back, 2 the
# supermarket after the drive there, 3 the supermarket before the drive back. The parked cars
# stand where it stops: the second at the supermarket, the third at home.
HOME_CAR = ((24.0, 0.6, 14.0), (0, 0, 0))
MARKET_CAR = ((110.0, 0.6, -172.0), (0, 180, 0))
CAR_POSES = [HOME_CAR, HOME_CAR, MARKET_CAR, MARKET_CAR]


def cars(env):
    row = HS.car_row(env, "MarketCars", (HOME_CAR[0], MARKET_CAR[0], HOME_CAR[0]), roof=False)
    for car in row.children:
        car.comp("Car")
    # the bags put in the parked car's boot at the supermarket
    NAMED["Car2"].add(shape("shoping_bags_in_car_obj", [0, 0.5, 1.5], [0.8, 0.4, 0.4], PAPER, collider=False,
                            active=False))
    HS.car_camera(env)
    return {"car1": P("Car1"), "car2": P("Car2"), "car3": P("Car3"), "car_camera": P("CarCamera"),
            "shoping_bags_in_car": P("shoping_bags_in_car_obj"),
            "carPositions": [{"localPosition": list(p), "localRotaion": list(r), "localScale": [1, 1, 1]}
                             for p, r in CAR_POSES]}


# ---------------------------------------------------------------------------------------
# Hand twins under the hands, and the room props the levels show and hide.

HAND_TWINS = ["handBlanket", "purse_hand", "credit_card_hand", "paper_bag_hand_l", "paper_bag_hand_r", "toy_hand",
              "color_box_hand", "key_hand", "rubic_cube_hand",
              "tv_remote_hand", "icecream_hand", "book_hand"]

ROOM_PROPS = {
    "babyBlanket": ([-8.4, 0.8, -19.3], [0.7, 0.05, 0.9], H.FABRIC),
    "roomBlanket": ([-6.4, 0.5, -15.0], [0.6, 0.15, 0.3], H.FABRIC),
    "shoping_bags_in_car_2": ([24.0, 0.9, 11.9], [0.8, 0.4, 0.4], PAPER),
    "paper_bag_kitchen": ([-7.5, 0.95, -27.0], [0.35, 0.4, 0.25], PAPER),
    "paper_bag_baby": ([-8.0, 0.65, -16.5], [0.35, 0.4, 0.25], PAPER),
    "baby_toy_in_bag": ([-8.0, 0.9, -16.5], [0.12, 0.12, 0.12], [0.95, 0.5, 0.7]),
    "toy_baby_hand": ([-8.4, 0.85, -19.1], [0.12, 0.12, 0.12], [0.95, 0.5, 0.7]),
    "ring_table_k": ([-7.5, 0.02, -26.0], [1.2, 0.02, 1.2], RING),
    "ring_table_b": ([-8.0, 0.02, -15.7], [1.2, 0.02, 1.2], RING),
    "ring_table_kid": ([4.0, 0.02, -21.0], [1.2, 0.02, 1.2], RING),
    "color_box_kid_table": ([4.0, 0.55, -21.0], [0.2, 0.1, 0.15], [0.3, 0.7, 0.95]),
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
    # the colour box comes home in the toys' bag and shows with it
    NAMED["paper_bag_baby_obj"].add(shape("color_box_in_bag_obj", [0.2, 0.3, -0.1], [0.2, 0.1, 0.15],
                                          [0.3, 0.7, 0.95], collider=False))
    fields["color_box_in_bag"] = P("color_box_in_bag_obj")
    # the cart is pushed with the hands put away: it hangs under the view, not under the hands
    cart = NAMED["Main Camera"].add(shape("cart_hand_obj", [0, -0.75, 1.1], [0.6, 0.4, 0.5], H.STEEL, collider=False,
                                          active=False))
    fields["cart_hand"] = cart.path()
    fields["market_items_in_cart"] = [
        cart.add(shape(f"CartItem_{i}", [-0.3 + 0.2 * i, 0.6, 0], [0.25, 0.4, 0.4], GOODS[i], collider=False,
                       active=False)).path() for i in range(len(GOODS))]
    return fields


# The clerk's poses (the people's group stands at the origin): 1 behind the desk, 2 by the TV sets.
CLERK_POSES = [(126.4, 0.0, -196.5), (130.0, 0.0, -198.2)]


def desk_clerk(people):
    """The clerk walks to the TV sets after the desk chat; her booking's end closes the choice."""
    clerk = NAMED["InformationDesker"]
    goal = people.add(group("InformationDeskerGoal", pos=list(CLERK_POSES[1])))
    clerk.comp("Animator", controller="desk_clerk")
    H.off(clerk, "NavMeshAgent", speed=1.4, angularSpeed=360, acceleration=6, stoppingDistance=0.3, radius=0.25,
          height=1.7)
    clerk.comp("InformationDeskPickup", position_1=list(CLERK_POSES[0]), rotation_1=[0, -90, 0], scale_1=[1, 1, 1],
               position_2=list(CLERK_POSES[1]), rotation_2=[0, -90, 0], scale_2=[1, 1, 1], target1=goal.path())
    clerk.comp("AnimmationEventHandler", My_events=[[{"target": P("TVSet_0"), "method": "NextInst"}]])


def actors(env):
    people = env.add(group("MarketPeople"))
    granny = people.add(group("Granny", pos=[2.0, 0.0, -12.0]))
    granny.add(shape("GrannyBody", [0, 0.85, 0], [0.5, 1.7, 0.4], [0.7, 0.6, 0.8]))
    for name, pos, color in (("Cashier", [120.0, 0.0, -183.4], [0.9, 0.5, 0.5]),
                             ("InformationDesker", list(CLERK_POSES[0]), [0.85, 0.6, 0.75])):
        p = people.add(group(name, pos=pos))
        p.add(shape(f"{name}Body", [0, 0.9, 0], [0.5, 1.8, 0.4], color))
    desk_clerk(people)
    baby = env.add(group("MarketBaby", pos=list(HS.HOME_CRADLE)))
    baby.add(shape("MarketBabyBody", [0, 0, 0], [0.3, 0.2, 0.5], H.PINK, collider=False))
    baby.comp("Animator", controller="baby").comp("AudioSource", playOnAwake=False)
    sleeping = env.add(group("MarketBabyAsleep", pos=list(HS.HOME_CRADLE), active=False))
    sleeping.add(shape("MarketBabyAsleepBody", [0, 0, 0], [0.3, 0.2, 0.5], H.PINK, collider=False))
    sleeping.comp("Animator", controller="baby")
    return {"granny_ai_obj": P("Granny"), "baby": P("MarketBaby"), "baby2": P("MarketBabyAsleep"),
            "market_cashier": P("Cashier"), "information_desker": P("InformationDesker"), "tv_market": P("TVSets")}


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
        ("L1_CarKey", (-3.7, 1.4, -13.0), "use", "KeysPickup"),
        ("L1_KidsRoomDoor", (0.5, 1.0, -21.0), "walk", "MomEnterKidsRoom"),
        ("L1_TowardsCar", (20.0, 1.0, 12.0), "walk", "MomEnterKitchen"),
        ("L1_Car", (24.0, 1.0, 11.7), "use", "CarPickup")]),
    ("LEVEL_MARKET_MARKET_ITEMS", 2, 240, [
        ("L2_Cart", (112.0, 0.6, -184.0), "use", "ItemCartPickup"),
        ("L2_Shelves", (113.0, 1.0, -202.0), "spot", None)]),
    ("LEVEL_MARKET_BAGS_CAR_HOME", 4, 180, [
        ("L3_Bags", (113.0, 0.6, -178.0), "use", "ShopingBagsPickup"),
        ("L3_CarBoot", (110.0, 0.9, -169.7), "use", "PaperBagsInCarPutup"),
        ("L3_Car", (111.2, 1.0, -172.0), "use", "CarPickup")]),
    ("LEVEL_MARKET_BAG_KITCHEN_BABY_TOY_KID_COLORS", 3, 240, [
        ("L4_CarBags", (24.0, 0.9, 11.6), "use", "CarBagsPickup"),
        ("L4_KitchenTable", (-7.5, 0.9, -27.0), "use", "TableItemPutup"),
        ("L4_BabyRoomTable", (-8.0, 0.6, -16.5), "use", "TableItemPutup"),
        ("L4_ToyBag", (-8.0, 0.7, -16.3), "use", "PaperBagPickup"),
        ("L4_Baby", CRADLE, "use", "CribToyPickup"),
        # a second toy, a cube toy and Jack's colour box from the same bag, all taken to his table
        # (past the texts: the line stays)
        ("L4_SecondToy", (-8.2, 0.75, -16.4), "use", "ToyPickup2", 3),
        ("L4_Cube", (-8.1, 0.75, -16.9), "use", "CubePickup", 3),
        ("L4_ColorBox", (-7.8, 0.75, -16.7), "use", "ColorBoxPickup", 3),
        ("L4_KidTable", (4.0, 0.6, -21.0), "use", "TableItemPutup", 5)]),
    ("LEVEL_MARKET_BUY_ICE_CREAM", 5, 180, [
        ("L5_IceCreamPlace", (128.0, 1.0, -186.0), "walk", "MomEnterIcecreamPosition"),
        ("L5_IceCream", (127.4, 1.2, -184.0), "use", "IcecreamPickup"),
        ("L5_Kid", (126.0, 0.0, -187.0), "kid", "KidPickup_Shoping")]),
    ("LEVEL_MARKET_BUY_BOOK", 6, 180, [
        ("L6_BookPlace", (132.5, 1.0, -190.0), "walk", "MomEnterBookPos"),
        ("L6_Book", (133.6, 1.2, -190.0), "use", "BookPickup"),
        ("L6_Kid", (131.0, 0.0, -191.0), "kid", "KidPikup_Book")]),
    ("LEVEL_MARKET_BUY_TV", 7, 180, [
        ("L7_DeskPlace", (124.0, 1.0, -196.5), "walk", "MomEnterBookPos"),
        ("L7_Follow", (128.6, 1.0, -200.6), "walk", "MomEnterBookPos"),
        ("L7_TVSets", (131.0, 1.2, -200.0), "spot", None)]),
    ("LEVEL_MARKET_CHECK_OUT", 8, 180, [
        ("L8_CashierPlace", (120.0, 1.0, -186.5), "walk", "MomEnterKitchen"),
        # the card taken on its own from the counter, then paid with at the machine
        ("L8_Card", (121.0, 1.05, -184.8), "use", "CreditCardPickup", 1),
        ("L8_CardMachine", (119.2, 1.3, -184.5), "use", "CheckOut")]),
    ("LEVEL_MARKET_TV_ON_WALL", 9, 240, [
        ("L9_TVGarage", (23.4, 0.8, 7.5), "use", "TVGPickup"),
        ("L9_TVWall", (11.3, 1.2, -26.0), "use", "TVGPutup1"),
        ("L9_Remote", (9.0, 0.7, -27.0), "use", "TVRemotePickup"),
        ("L9_Play", (11.3, 1.2, -26.0), "spot", None)]),
]

# Start poses: (root position, look yaw). 3 is home after the drive back, 10 the supermarket
# after the drive there.
START_POSES = [
    ((-6.0, 1.3, -17.0), -120.0),    # 0 home, by the baby room's door
    ((-2.0, 1.3, -14.0), -90.0),     # 1 the living room, by the key stand
    ((112.0, 1.3, -181.0), 180.0),   # 2 inside the supermarket's door
    ((23.6, 1.3, 9.0), -90.0),       # 3 home, by the car after the drive back
    ((113.0, 1.3, -182.0), 180.0),   # 4 the supermarket, by the bags at the door
    ((126.0, 1.3, -188.0), 0.0),     # 5 the supermarket, towards the ice-cream counter
    ((130.0, 1.3, -188.0), 90.0),    # 6 the supermarket, towards the bookstall
    ((118.0, 1.3, -196.5), 90.0),    # 7 the supermarket, towards the information desk
    ((118.0, 1.3, -190.0), 0.0),     # 8 the supermarket, towards the cashier
    ((24.0, 1.3, 5.0), 0.0),         # 9 home, by the garage
    ((112.0, 1.3, -178.0), 0.0),     # 10 the supermarket's parking after the drive there, facing its door
]

# The map points the drives show while the car camera has the view, past the steps' own: 32 the
# drive home, 33 the drive to the supermarket.
DRIVE_POINTS = [("DriveHome", (24.0, 1.0, 14.0)), ("DriveToMarket", (110.0, 1.0, -172.0))]
FIRST_DRIVE_POINT = 32


# Glow targets: 0 the blanket at staging (it stands before the wardrobe), 1 the blanket once
# the wardrobe opens, 2 the bag on the bed, 3 the garage TV, 4 the wall TV.
GLOWS = ["L0_Blanket", "L0_Blanket", "L0_Purse", "L9_TVGarage", "L9_TVWall"]


# Steps done on one of a group's objects: the goods on the shelves, the screen of the TV on the wall.
GROUP_TARGETS = {"L2_Shelves": "MarketItems", "L7_TVSets": "TVSets", "L9_Play": "TVOnWall"}

# The places a bag is put down: 1 the kitchen, 0 the baby's room.
STEP_IDS = {"L4_KitchenTable": 1, "L4_BabyRoomTable": 0, "L4_KidTable": 2}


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
    o = HS.step_object(root, name, pos, kind if cls else "spot", cls)
    if name in STEP_IDS:
        next(c for c in o.components if c["type"] == cls).setdefault("fields", {})["id"] = STEP_IDS[name]
    return o


TV_MODELS = [H.DARK, [0.35, 0.35, 0.4], [0.55, 0.3, 0.25]]


def tvs_at_home(fields):
    """The three TV models in the garage (on the garage TV's use box), in the hands and on the
    bedroom's wall, where each model's first child is its screen; and the hands' body with the
    mother's bracelet, which the carried TV hides."""
    garage = NAMED["L9_TVGarage"]
    held = garage.add(group("TVGarageModels", pos=[0, 0, 0]))
    for m, color in enumerate(TV_MODELS):
        held.add(shape(f"TVGarageModel_{m}", [0, 0.5, 0], [0.25, 1.75, 3.0], color, collider=False))
    hands_tv = NAMED["Main Camera"].add(group("TVInHands", pos=[0, -0.45, 0.9], active=False))
    wall = NAMED["L9_TVWall"].parent.add(group("TVOnWall", pos=[11.45, 1.2, -26.0], active=False))
    for m, color in enumerate(TV_MODELS):
        hands_tv.add(shape(f"TVHandsModel_{m}", [0, 0, 0], [1.0, 0.6, 0.08], color, collider=False))
        model = wall.add(group(f"TVWallModel_{m}"))
        screen = model.add(shape(f"TVWallScreen_{m}", [0, 0, 0], [0.1, 0.6, 1.0], color, tag="Usable"))
        screen.comp("TVPlay1", videoClip="Videos/tv_programme")
        next(c for c in screen.components if c["type"] == "BoxCollider")["enabled"] = False
    body = NAMED["Hands"].add(group("HandsBody"))
    body.add(shape("MotherBracelet", [-0.25, -0.3, 0.5], [0.08, 0.03, 0.08], [0.9, 0.8, 0.3], collider=False))
    fields.update({"tv_garage": held.path(), "tv_hands": hands_tv.path(), "tv_on_wall": wall.path(),
                   "hands_body": body.path(),
                   "mother_store_models": [{"cat_id": 1, "id": 0, "objects": [P("MotherBracelet")]}]})


# The counters' levels: the seller first under the level's object (the one who puts the item down),
# then two free places, then the level's Jack; the chat each place opens, and Jack's walk.
COUNTERS = {
    5: ("IceCreamSeller", (128.0, 0.0, -183.2), [0.95, 0.95, 0.98], "icecream_shop_hand", [0.95, 0.9, 0.7]),
    6: ("BookKeeper", (134.8, 0.0, -190.0), [0.5, 0.6, 0.4], "bookkeeper_hand_book", [0.3, 0.4, 0.8]),
}
COUNTER_CHATS = {
    "L1_KidsRoomDoor": [("Mom, are we going somewhere?", "To the supermarket, Jack. Come with me."),
                        ("Can I have an ice cream there?", "We will see. Let's go to the car.")],
    "L5_IceCreamPlace": [("Hello! Which ice cream would you like?", "A chocolate one for Jack, please."),
                         ("Here you are.", "Thank you!")],
    "L6_BookPlace": [("Good morning! Looking for a book?", "A picture book for my son, please."),
                     ("This one is very popular.", "We will take it, thank you.")],
    "L7_DeskPlace": [("Welcome! How can I help you?", "I am looking for a new LED TV for our bedroom."),
                     ("Please follow me, the TV sets are this way.", "Thank you.")],
}
# Jack's poses: 1 where the level finds him, 2 where his walk ends (local to the level's object).
KID_POSES = {5: ((125.0, 0.0, -189.0), (126.0, 0.0, -187.0)), 6: ((130.0, 0.0, -189.5), (131.0, 0.0, -191.0))}
KID_TWINS = {5: "icecream_kid_hand", 6: "book_kid_hand"}


def counter_level(root, i, steps, fields):
    """The seller, the two free places and Jack, in their child order; the item in the seller's hand
    and in Jack's hand."""
    name, pos, color, in_hand, item_color = COUNTERS[i]
    seller = root.add(group(name, pos=list(pos)))
    seller.add(shape(f"{name}Body", [0, 0.9, 0], [0.5, 1.8, 0.4], color))
    seller.comp("Animator", controller="market_seller").comp("ShopingAnimEvents")
    held = seller.add(shape(f"{in_hand}_obj", [0, 1.1, -0.4], [0.15, 0.2, 0.15], item_color, collider=False,
                            active=False))
    fields[in_hand] = held.path()
    for c in (1, 2):
        root.add(group(f"Level_{i}_Place_{c}"))
    start, end = KID_POSES[i]
    kid = jack(root, next(n for n, *_ in steps if n.endswith("_Kid")), {1: start, 2: end}, {2: end})
    kid.tag = "Usable"
    kid.comp("BoxCollider", center=[0, 0.6, 0], size=[0.5, 1.2, 0.4])
    kid.components[-1]["enabled"] = False
    twin = kid.add(shape(f"{KID_TWINS[i]}_obj", [0.2, 0.8, 0.2], [0.12, 0.15, 0.12], item_color, collider=False,
                         active=False))
    fields[KID_TWINS[i]] = twin.path()
    if i == 6:
        kid.comp("KidPikup_Book")  # the use gives him the book; the walk is his other part
    kid.components.append(kid.components.pop(next(n for n, c in enumerate(kid.components)
                                                  if c["type"] == "KidPickup_Shoping")))


def jack(root, name, poses, targets):
    """A level's Jack (off until the level shows him) at his first pose, with his poses by number
    and the places his walks head for (local to the level's object, which stands at the origin)."""
    kid = root.add(group(name, pos=list(poses[1]), active=False))
    kid.add(shape(f"{name}Body", [0, 0.6, 0], [0.35, 1.2, 0.3], [0.3, 0.6, 0.9], collider=False))
    kid.comp("Animator", controller="hospital_kid")
    H.off(kid, "NavMeshAgent", speed=1.6, angularSpeed=360, acceleration=6, stoppingDistance=0.3, radius=0.25,
          height=1.2)
    fields = {}
    for n, pos in poses.items():
        fields.update({f"position_{n}": list(pos), f"rotation_{n}": [0, 0 if n == 1 else 180, 0],
                       f"scale_{n}": [1, 1, 1]})
    for n, pos in targets.items():
        fields[f"target{n}"] = root.add(group(f"{name}Goal{n}", pos=list(pos))).path()
    kid.comp("KidPickup_Shoping", **fields)
    return kid


# The car levels' Jack (child 3 of the level's object, after three free places): 1 at the level's
# start, 2 by the car, 3 out of the car at home and 4 where he ends up in the house; his walks'
# goals, the car (2) and the house (3).
CAR_KIDS = {
    1: ({1: (1.0, 0.0, -27.0), 2: (22.5, 0.0, 11.0)}, {2: (22.5, 0.0, 11.0)}),
    3: ({1: (114.5, 0.0, -178.5), 2: (111.8, 0.0, -171.0), 3: (22.5, 0.0, 11.5), 4: (2.0, 0.0, -10.0)},
        {2: (111.8, 0.0, -171.0), 3: (2.0, 0.0, -10.0)}),
}


def car_level(root, i):
    for c in range(3):
        root.add(group(f"Level_{i}_Place_{c}"))
    poses, targets = CAR_KIDS[i]
    jack(root, f"Level_{i}_Kid", poses, targets)


def kids_room_triggers(root):
    """The kids' room's door: the step's own trigger, which the key arms and which opens the chat
    with Jack, and a second one the chat's end shows, on which Jack sets off for the car."""
    second = root.add(H.volume("L1_KidsRoomDoor2", [0.5, 1.0, -21.0], [2.4, 2.4, 2.4], active=False))
    second.comp("MomEnterKidsRoom")
    return {"mom_kidsroom_collider1": P("L1_KidsRoomDoor"), "mom_kidsroom_collider2": second.path()}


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
        if i in COUNTERS:
            counter_level(root, i, steps, fields)
        if i in CAR_KIDS:
            car_level(root, i)
        for name, pos, kind, cls, *_ in steps:
            if kind != "kid":
                o = step_object(root, name, pos, kind, cls)
                if name in COUNTER_CHATS:
                    HS.chat_data(o, COUNTER_CHATS[name])
        if i == 2:
            fields.update(shelves(root))
        if i == 9:
            tvs_at_home(fields)
        if i == 1:
            fields.update(kids_room_triggers(root))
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
    """Per step in level order, its map point: the next one the drives leave free."""
    drives = range(FIRST_DRIVE_POINT, FIRST_DRIVE_POINT + len(DRIVE_POINTS))
    free = (n for n in range(1000) if n not in drives)
    return [next(free) for _, _, _, steps in LEVELS for _ in steps]


def map_points():
    places = [(name, pos) for _, _, _, level in LEVELS for name, pos, *_ in level]
    places += DRIVE_POINTS
    ids = point_ids() + list(range(FIRST_DRIVE_POINT, FIRST_DRIVE_POINT + len(DRIVE_POINTS)))
    points = [None] * len(places)
    for (name, pos), n in zip(places, ids):
        points[n] = {"name": name, "position": [round(v, 3) for v in pos]}
    assert None not in points, "every map point belongs to a step or a drive"
    return points


def level_manager(parent, roots):
    levels, story = [], []
    ids = iter(point_ids())
    for i, (constant, start, seconds, steps) in enumerate(LEVELS):
        instructions = []
        for s, step in enumerate(steps):
            target = P(GROUP_TARGETS.get(step[0], step[0]))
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
        "canvas_progress": P("ProgressCanvas"), "canvas_cf": P("PlayScreen"), "CFCanvas": P("Cover"), "hintButton": P("HintButton"),
        "footSteps": P("FootSteps"), "mapObject": P("MapMarker"), "miniMap": P("MiniMap"),
        "currentTaskMsg": P("TaskText"), "game_finsh_d_msg_text": P("CompleteDialogText"),
        "fps_start_positions": [list(p) for p, _ in START_POSES], "fps_start_rotations": [y for _, y in START_POSES],
        "highlightedObjects": [P(n) for n in GLOWS],
        "houseReletadObjects": [P("Street")], "marketRelatedObjects": [P("Supermarket")],
        "information_desk_enter_1": P("L7_DeskPlace"), "information_desk_enter_2": P("L7_Follow"),
        "icecream_shop": P("L5_IceCream"), "book_market": P("L6_Book"), "mom_book_store_trigger": P("L6_BookPlace"),
        "dialog_chatings": P("ChatDialog"), "Dialog_Text": P("ChatText"), "Next_Dialog_Button": P("ChatNext"),
    })
    c.comp(CONTROLLER, **fields)
    return c


def main():
    env = H.build_house()
    HS.untag(env)
    market_building(env)
    road(env)
    car_fields = cars(env)
    fps = H.player(START_POSES[0])
    H.NAMED["Main Camera"].comp("AudioListener")
    NAMED["Hands"].comp("Animator", controller="hands").comp("HandAnimEvents")
    fields = props(env, NAMED["Hands"])
    fields.update(car_fields)
    fields.update(actors(env))
    roots, level_fields = level_objects(env)
    fields.update(level_fields)
    ui = H.canvas()
    outs = HS.screens()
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
    TC.add_touch_controls(objects)
    CS.write("scenes/shopping.json", "shopping.py",
          ["Build scene 2, the supermarket: the house, its garage and street, the road and the supermarket",
           "(aisle, cart, ice-cream counter, bookstall, information desk with TVs, cashier), and the ten levels."],
          objects)


if __name__ == "__main__":
    main()
