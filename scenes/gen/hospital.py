#!/usr/bin/env python3
"""Writes the hospital: build scene 3 (scenes/hospital.json), and the same hospital played from
its level menu (scenes/hospital_menu.json, the scene "HospitalMenu", loaded by name). The house and its street come from
the house generator's builders (levels 0 and 8 end at home, level 9 plays there); a road leads
to the hospital with its reception, waiting area, paediatrician's room and vaccination room.
The ten levels' instructions stand on objects placed where their steps are done.

Run it from anywhere: python3 scenes/gen/hospital.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import chapter_scene as CS  # noqa: E402
import touch_controls as TC  # noqa: E402
import house as H  # noqa: E402
from house import Obj, group, named, panel, label, shape, P, NAMED  # noqa: E402
from runner import add_to_build_list  # noqa: E402

CONTROLLER = "ReferenceManager_Hospital"
HUB = "DialogUtils"

SKY = [0.62, 0.78, 0.95, 1]
TILE = [0.85, 0.88, 0.9]
WALL = [0.92, 0.95, 0.97]
ROAD = [0.3, 0.3, 0.33]
BLUE = [0.35, 0.55, 0.85]
CAR_RED, CAR_GREY, CAR_BLUE = [0.8, 0.2, 0.2], [0.6, 0.6, 0.62], [0.25, 0.4, 0.8]

# ---------------------------------------------------------------------------------------
# The hospital: one floor from x 150 to 190 and z 145 to 180; the doctor's room is around
# (168, 161), where the player sits by the desk.

HOSPITAL = (150.0, 190.0, 145.0, 180.0)
PARKING = (152.0, 0.0, 138.0)  # where the car stops at the hospital


def wall(parent, name, pos, size):
    return parent.add(shape(name, pos, size, WALL)).comp("NavMeshStatic", area=1)


def blocks(*names):
    """Furniture the walkers and the route finder go round."""
    for name in names:
        NAMED[name].comp("NavMeshStatic", area=1)


def hospital_building(env):
    x0, x1, z0, z1 = HOSPITAL
    hosp = env.add(group("Hospital"))
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    floor = hosp.add(shape("HospitalFloor", [cx, -0.05, cz], [x1 - x0, 0.1, z1 - z0], TILE))
    floor.comp("NavMeshStatic", area=0)
    # outer walls, with the entrance on the south side at x 158
    wall(hosp, "HospitalWallN", [cx, 1.5, z1], [x1 - x0, 3.0, 0.2])
    wall(hosp, "HospitalWallW", [x0, 1.5, cz], [0.2, 3.0, z1 - z0])
    wall(hosp, "HospitalWallE", [x1, 1.5, cz], [0.2, 3.0, z1 - z0])
    wall(hosp, "HospitalWallS1", [(x0 + 156) / 2, 1.5, z0], [156 - x0, 3.0, 0.2])
    wall(hosp, "HospitalWallS2", [(160 + x1) / 2, 1.5, z0], [x1 - 160, 3.0, 0.2])
    # reception and waiting area, left of the entrance
    hosp.add(shape("ReceptionDesk", [153.0, 0.55, 150.0], [3.0, 1.1, 0.8], BLUE))
    hosp.add(shape("ReceptionSign", [153.0, 2.4, 150.5], [2.0, 0.4, 0.05], [0.2, 0.5, 0.3], collider=False))
    waiting = hosp.add(group("WaitingArea"))
    for i in range(4):
        waiting.add(shape(f"WaitingChair_{i}", [156.5 + 1.2 * i, 0.45, 158.0], [0.9, 0.9, 0.9], [0.3, 0.5, 0.7]))
    waiting.add(shape("WaitingTable", [158.3, 0.3, 160.5], [2.0, 0.6, 1.0], H.WOOD))
    # the paediatrician's room: x 164 to 174, z 156 to 166, its door on the west wall
    room = hosp.add(group("DoctorRoom"))
    wall(room, "DoctorRoomWallS", [169.0, 1.5, 156.0], [10.0, 3.0, 0.15])
    wall(room, "DoctorRoomWallN", [169.0, 1.5, 166.0], [10.0, 3.0, 0.15])
    wall(room, "DoctorRoomWallE", [174.0, 1.5, 161.0], [0.15, 3.0, 10.0])
    wall(room, "DoctorRoomWallW1", [164.0, 1.5, 158.0], [0.15, 3.0, 4.0])
    wall(room, "DoctorRoomWallW2", [164.0, 1.5, 164.0], [0.15, 3.0, 4.0])
    door = room.add(group("DoctorRoomDoor", pos=[164.0, 0, 160.8]))
    door.add(shape("DoctorRoomDoorLeaf", [0, 1.1, 0.8], [0.08, 2.2, 1.6], H.WOOD, collider=False))
    door.comp("Animator", controller="house_door")
    room.add(shape("DoctorDesk", [170.0, 0.4, 162.5], [1.6, 0.8, 0.9], H.WOOD))
    room.add(shape("DoctorChair", [171.2, 0.45, 162.5], [0.7, 0.9, 0.7], H.DARK))
    room.add(group("ChairPos", pos=[171.2, 0.45, 162.5]))
    room.add(shape("VisitorChair", [168.0, 0.45, 161.2], [0.7, 0.9, 0.7], [0.4, 0.4, 0.5]))
    bed = room.add(group("ExamBed", pos=[172.0, 0.0, 164.6]))
    bed.add(shape("ExamBedTop", [0, 0.55, 0], [2.0, 0.2, 0.9], H.WHITE))
    bed.comp("Animator", controller="hospital_bed")
    room.add(shape("WeightMachine", [166.0, 0.45, 157.2], [0.8, 0.9, 0.6], H.STEEL))
    # the vaccination room, right of the doctor's
    vac = hosp.add(group("VaccinationRoom"))
    wall(vac, "VaccinationWallS", [181.0, 1.5, 156.0], [10.0, 3.0, 0.15])
    wall(vac, "VaccinationWallN", [181.0, 1.5, 166.0], [10.0, 3.0, 0.15])
    vac.add(shape("VaccinationBench", [182.0, 0.4, 163.0], [2.0, 0.8, 0.8], [0.6, 0.8, 0.9]))
    vac.add(shape("NurseTable", [184.0, 0.45, 158.0], [1.2, 0.9, 0.7], H.WHITE))
    blocks("ReceptionDesk", "WaitingArea", "DoctorDesk", "DoctorChair", "VisitorChair", "ExamBed", "WeightMachine",
           "VaccinationBench", "NurseTable")
    return hosp


def road_of(env, name, pieces):
    """A road of walkable pieces: (name, position, size) each."""
    r = env.add(group(name))
    for piece, pos, size in pieces:
        r.add(shape(piece, pos, size, ROAD)).comp("NavMeshStatic", area=0)
    return r


def road(env):
    return road_of(env, "HospitalRoad", [("RoadToHospital1", [98.0, -0.04, 14.0], [104.0, 0.08, 8.0]),
                                         ("RoadToHospital2", [150.0, -0.04, 77.0], [8.0, 0.08, 134.0]),
                                         ("HospitalParking", [154.0, -0.04, 140.0], [14.0, 0.08, 12.0])])


def car_row(env, name, positions, roof):
    """The family's car (driven, with its event relay) and two parked ones, red, grey and blue."""
    c = env.add(group(name))
    for car_name, pos, color in zip(("Car1", "Car2", "Car3"), positions, (CAR_RED, CAR_GREY, CAR_BLUE)):
        car = c.add(group(car_name, pos=list(pos)))
        car.add(shape(f"{car_name}Body", [0, 0, 0], [1.8, 1.2, 4.0], color))
        if roof:
            car.add(shape(f"{car_name}Roof", [0, 0.9, -0.2], [1.6, 0.6, 2.2], [0.8, 0.9, 0.95], collider=False))
        if car_name == "Car1":
            car.comp("Animator", controller="hospital_car").comp("ShopingAnimEvents")
        else:
            car.comp("Animator", controller="house_door")
    return c


def cars(env):
    return car_row(env, "HospitalCars", ([24.0, 0.6, 14.0], [148.0, 0.6, 138.0], [26.0, 0.6, 10.0]), roof=True)


# ---------------------------------------------------------------------------------------
# Props: every object the controller shows, hides and swaps. Hand twins hang under the hands.

HAND_TWINS = ["carry_cot_hand", "toy_hand", "keys_hand", "file_hand", "drop_hand", "recipt_hand",
              "drop_in_cot_hand", "baby_hand", "baby_hand_left"]

ROOM_PROPS = {
    # field: (position, size, colour)
    "carry_cot_dr": ([-7.0, 0.35, -18.0], [0.6, 0.35, 0.9], H.PINK),
    "baby_in_carry_cot": ([-7.0, 0.6, -18.0], [0.3, 0.2, 0.5], H.PINK),
    "carry_cot_hospital": ([168.6, 0.35, 160.2], [0.6, 0.35, 0.9], H.PINK),  # put down in the doctor's room
    "baby_in_carry_cot_hospital": ([168.6, 0.6, 160.2], [0.3, 0.2, 0.5], H.PINK),
    "carry_cot_in_car": ([24.0, 1.1, 13.0], [0.5, 0.3, 0.8], H.PINK),
    "carry_cot_in_car_hospital": ([152.0, 1.1, 137.0], [0.5, 0.3, 0.8], H.PINK),
    "baby_in_weight_machin": ([166.0, 1.0, 157.2], [0.3, 0.2, 0.5], H.PINK),
    "toy_doctor_room": ([170.2, 0.9, 162.3], [0.15, 0.15, 0.15], H.YELLOW),
    "toy_baby_hand": ([172.0, 0.8, 164.4], [0.1, 0.1, 0.1], H.YELLOW),
    "toy_baby_hand_dr_room": ([172.0, 0.8, 164.5], [0.1, 0.1, 0.1], H.YELLOW),
    "toy_baby_in_carry_cot": ([168.6, 0.7, 160.4], [0.1, 0.1, 0.1], H.YELLOW),
    "flash_room": ([169.6, 0.85, 162.8], [0.05, 0.05, 0.2], H.DARK),
    "stetho_hand_obj": ([171.0, 1.3, 163.0], [0.05, 0.05, 0.05], H.STEEL),
    "stetho_hand_obj_2": ([171.0, 1.3, 163.1], [0.05, 0.05, 0.05], H.STEEL),
    "injection_room": ([169.5, 0.85, 162.2], [0.03, 0.03, 0.15], H.WHITE),
    "cotton_room": ([169.4, 0.85, 162.6], [0.06, 0.06, 0.06], H.WHITE),
    "drops_dr_room": ([170.4, 0.85, 162.4], [0.06, 0.12, 0.06], [0.8, 0.4, 0.2]),
    "drop_room": ([-9.0, 0.9, -19.0], [0.06, 0.12, 0.06], [0.8, 0.4, 0.2]),
    "drops_in_car": ([24.0, 1.1, 14.8], [0.06, 0.12, 0.06], [0.8, 0.4, 0.2]),
    "drop_in_cot_dr": ([-7.0, 0.6, -17.7], [0.06, 0.12, 0.06], [0.8, 0.4, 0.2]),
    "drop_in_cot_hospital": ([168.6, 0.6, 160.0], [0.06, 0.12, 0.06], [0.8, 0.4, 0.2]),
    "recipt_hospital": ([153.0, 1.12, 149.8], [0.2, 0.01, 0.3], H.WHITE),
    "recipt_nurse_room": ([184.0, 0.92, 158.0], [0.2, 0.01, 0.3], H.WHITE),
    "kid_drop": ([184.2, 0.95, 158.2], [0.05, 0.1, 0.05], [0.3, 0.6, 0.9]),
    "house_exterior": ([4.0, 1.5, 6.0], [30.0, 0.05, 0.05], WALL),
    "baby_on_bed2": ([172.0, 0.8, 164.6], [0.3, 0.15, 0.5], H.PINK),
}

# Usable objects that stand ready though no level's steps name them: the patient's file on the
# reception desk, and the syrup's place on the baby room's table at home.
LOOSE_USES = {
    "PatientFile": ([154.2, 1.13, 150.0], [0.25, 0.03, 0.32], H.WHITE, "FilePickup"),
    "SyrupTableSpot": ([-9.0, 0.8, -19.0], [0.3, 0.05, 0.3], [0.8, 0.4, 0.2], "BabyDropsPutupOnTable"),
}

DOCTOR_HAND = ["flash_dr_hand", "stethoscop_dr_hand", "injection_dr_hand", "injection_dr_hand_left",
               "cotton_dr_hand", "cotton_dr_hand_left", "pencil_dr_hand", "drops_dr_hand", "toy_dr_hand"]


def props(env, hands):
    holder = env.add(group("HospitalProps"))
    fields = {}
    for field in HAND_TWINS:
        hands.add(shape(f"{field}_obj", list(H.HELD), [0.12, 0.1, 0.16], H.PINK, collider=False, active=False))
        fields[field] = P(f"{field}_obj")
    for field, (pos, size, color) in ROOM_PROPS.items():
        holder.add(shape(f"{field}_obj", pos, size, color, collider=False, active=False))
        fields[field] = P(f"{field}_obj")
    for name, (pos, size, color, cls) in LOOSE_USES.items():
        use = holder.add(shape(name, pos, size, color, tag="Usable")).comp(cls)
        for c in use.components:
            if c["type"] == "BoxCollider":
                c["enabled"] = False  # no level makes them a step: the controller never enables them
    return fields


NURSE_AT = (184.0, 1.3, 159.0)
# The doctor's poses: 0 seated at the desk (and the start of his walk), 1 by the bed at the
# end of it, 2 standing by the bed for the injection, 3 writing at the desk.
DOCTOR_POSES = [((171.2, 0.0, 162.5), (0, -90, 0)), ((172.0, 0.0, 163.4), (0, 0, 0)),
                ((172.8, 0.0, 163.8), (0, -60, 0)), ((171.2, 0.0, 162.5), (0, -90, 0))]


def person(people, name, pos, color, controller, usable=False):
    p = people.add(group(name, pos=pos))
    p.add(shape(f"{name}Body", [0, 0.9, 0], [0.5, 1.8, 0.4], color, collider=not usable))
    p.comp("Animator", controller=controller).comp("HandAnimEvents")
    if usable:
        p.tag = "Usable"
        p.comp("BoxCollider", center=[0, 0.9, 0], size=[0.6, 1.8, 0.5])
    return p


def walker_agent(o):
    H.off(o, "NavMeshAgent", speed=1.4, angularSpeed=360, acceleration=6, stoppingDistance=0.3, radius=0.3,
          height=1.8)


def doctor_parts(doctor, points):
    poses = [points.add(group(f"DoctorPose_{i}", pos=list(p), rot=list(r))).path() for i, (p, r) in
             enumerate(DOCTOR_POSES)]
    walker_agent(doctor)
    doctor.comp("Docktor_AI_Hospital", targets=[poses[0], poses[1]])
    doctor.comp("DoctorCharactor", positions=poses)
    doctor.comp("TestStetho", stetho_hand_obj=P("stetho_hand_obj_obj"), stetho_hand_obj_2=P("stetho_hand_obj_2_obj"))


def nurse_parts(nurse, points):
    targets = [points.add(group(f"NurseTarget_{i}", pos=list(p))).path() for i, p in
               enumerate([(184.0, 0.0, 159.0), (182.6, 0.0, 162.2), (180.0, 0.0, 160.0)])]
    walker_agent(nurse)
    nurse.comp("NurseAI_Hospital", target1=targets[0], target2=targets[1], target3=targets[2],
               position_1=[184.0, 0.0, 159.0], rotation_1=[0, -90, 0], scale_1=[1, 1, 1],
               position_2=[182.6, 0.0, 162.2], rotation_2=[0, 0, 0], scale_2=[1, 1, 1])


def baby(holder, name, pos, size, active=True, parent_anim=True):
    """A copy of the baby with its animation and voice."""
    b = holder.add(shape(name, pos, size, H.PINK, collider=False, active=active))
    b.comp("Animator", controller="baby").comp("AudioSource", playOnAwake=False)
    b.comp("BabyHospital", babyAnimator=b.path(), babySource=b.path())
    return b


def actors(env):
    """The doctor, the nurse and the receptionist with their hands' props; the granny at home."""
    people = env.add(group("People"))
    points = env.add(group("WalkPoints"))
    fields = {}
    doctor = person(people, "Doctor", list(DOCTOR_POSES[0][0]), [0.95, 0.95, 0.98], "doctor")
    nurse = person(people, "Nurse", [NURSE_AT[0], 0.0, NURSE_AT[2]], [0.95, 0.7, 0.8], "nurse", usable=True)
    person(people, "Receptionist", [153.0, 0.0, 151.0], [0.6, 0.75, 0.95], "receptionist")
    for field in DOCTOR_HAND:
        doctor.add(shape(f"{field}_obj", [0.3, 1.1, 0.3], [0.05, 0.05, 0.15], H.STEEL, collider=False, active=False))
        fields[field] = P(f"{field}_obj")
    doctor.add(shape("stethoscop_dr_neck_obj", [0, 1.5, 0.2], [0.2, 0.05, 0.05], H.STEEL, collider=False))
    fields["stethoscop_dr_neck"] = P("stethoscop_dr_neck_obj")
    doctor.add(shape("flash_light_obj", [0.3, 1.2, 0.4], [0.02, 0.02, 0.3], H.YELLOW, collider=False, active=False))
    fields["flash_light"] = P("flash_light_obj")
    doctor_parts(doctor, points)
    for field in ("recipt_nurse_hand", "kid_drop_nurs_hand"):
        nurse.add(shape(f"{field}_obj", [0.3, 1.1, 0.3], [0.1, 0.02, 0.15], H.WHITE, collider=False, active=False))
        fields[field] = P(f"{field}_obj")
    nurse_parts(nurse, points)
    NAMED["Receptionist"].add(shape("recipt_receptionist_hand_obj", [0.3, 1.1, 0.3], [0.1, 0.02, 0.15], H.WHITE,
                                    collider=False, active=False))
    fields["recipt_receptionist_hand"] = P("recipt_receptionist_hand_obj")
    granny = people.add(group("Granny", pos=[2.0, 0.0, -12.0]))
    granny.add(shape("GrannyBody", [0, 0.85, 0], [0.5, 1.7, 0.4], [0.7, 0.6, 0.8]))
    home_baby = env.add(group("HospitalBaby", pos=[-8.4, 0.7, -19.3]))
    home_baby.add(shape("HospitalBabyBody", [0, 0, 0], [0.3, 0.2, 0.5], H.PINK, collider=False))
    home_baby.comp("Animator", controller="baby").comp("AudioSource", playOnAwake=False)
    home_baby.comp("BabyHospital", babyAnimator=home_baby.path(), babySource=home_baby.path())
    baby(env, "HospitalBaby2", [-8.4, 0.7, -19.3], [0.3, 0.2, 0.5], active=False)
    # the hand rig that lifts and turns the baby on the bed
    rig = env.add(group("ik_object", pos=[172.0, 0.8, 164.6]))
    H.off(rig, "Animator", controller="ik_object").comp("HandAnimEvents")
    fields.update(doctor=P("Doctor"), nurse=P("Nurse"), receptionist=P("Receptionist"), granny_ai_obj=P("Granny"),
                  baby=P("HospitalBaby"), baby2=P("HospitalBaby2"), ik_object=P("ik_object"))
    return fields


# ---------------------------------------------------------------------------------------
# The ten levels: per step the object it is done on, where that object stands, and its map point.
# Each level's steps follow its text table (assets/resources/Texts/HospitalMessages.json).

HOME_CRADLE = (-8.4, 0.9, -19.3)
# A step's kind: "use" a usable object carrying the class, "walk" a volume the mother walks
# into, "spot" a place the marker shows while the level's own sequence (a chat, an animation,
# a drive) ends the step, "nurse" the nurse herself. The text id is the step's own unless given.
LEVELS = [
    # (constant, start pose, seconds, [(object, position, kind, class[, text id])])
    ("LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL", 0, 240, [
        ("L0_BabyInCradle", HOME_CRADLE, "use", "BabyCribPickup"),
        ("L0_CarryCot", (-7.0, 0.5, -18.0), "use", "CarryCotPutup"),
        ("L0_CarKey", (-3.7, 1.4, -13.0), "use", "KeysPickupH"),
        ("L0_KidsRoomDoor", (0.5, 1.0, -21.0), "walk", "MomEnterKidsRoomH"),
        ("L0_CarryCotUp", (-7.0, 0.5, -18.0), "use", "CarryCotPikup"),
        ("L0_TowardsCar", (20.0, 1.0, 12.0), "walk", "MotherNeerBedTrigger"),
        ("L0_CarBoot", (24.0, 0.9, 11.6), "use", "CarryCotPutupCar"),
        ("L0_CarDrive", (24.0, 1.0, 14.0), "spot", None)]),
    ("LEVEL_HOSPITAL_ENTER_TO_HOSPITAL", 1, 150, [
        ("L1_CarryCot", (152.0, 1.1, 136.4), "use", "CarryCotPikupCar"),
        ("L1_WaitingArea", (158.0, 1.0, 156.0), "walk", "CarryCotHospitalPutUp"),
        ("L1_Kid", (157.5, 1.0, 158.5), "spot", None)]),
    ("LEVEL_HOSPITAL_BABY_WEIGHT", 2, 240, [
        ("L2_DoctorDoor", (163.0, 1.0, 160.8), "walk", "MomEnterDoctorRoomDoor"),
        ("L2_DoctorRoom", (166.0, 1.0, 160.8), "walk", "MomEnterDoctorRoom"),
        ("L2_Toy", (170.2, 0.9, 162.3), "use", "BabyToyPickup"),
        ("L2_BabyForToy", (168.6, 0.8, 160.8), "use", "BabyToyGiveup"),
        ("L2_BabyInCot", (168.6, 0.8, 160.8), "use", "BabyCarryCotPickup"),
        ("L2_WeightMachine", (166.0, 1.0, 157.2), "use", "WeightMachinPutup")]),
    ("LEVEL_HOSPITAL_BABY_CHECKUP", 5, 180, [
        ("L3_BabyOnScale", (166.0, 1.0, 157.2), "use", "BabyBedPickup"),
        ("L3_NearBed", (170.5, 1.0, 163.6), "walk", "MotherNeerBedTrigger"),
        ("L3_Bed", (172.0, 0.8, 164.6), "use", "BabyBedPutup"),
        ("L3_Examining", (172.0, 1.0, 164.2), "spot", None)]),
    ("LEVEL_HOSPITAL_BABY_INJECTION", 6, 180, [
        ("L4_BabyOnBed", (172.0, 0.8, 164.6), "use", "BabyBedPickup"),
        ("L4_Injection", (171.6, 1.0, 164.2), "spot", None),
        ("L4_Toy", (169.4, 0.9, 162.0), "use", "BabyToyPickup", 2),
        ("L4_BabyForToy", (172.0, 0.8, 164.5), "use", "BabyBedPickup", 2)]),
    ("LEVEL_HOSPITAL_BABY_MEDICINE", 6, 240, [
        ("L5_BabyOnBed", (172.0, 0.8, 164.6), "use", "BabyBedPickup"),
        ("L5_CarryCot", (168.6, 0.6, 160.6), "use", "BabyCarryCotPutup"),
        ("L5_DoctorFetch", (170.4, 1.0, 162.4), "spot", None, 2),
        ("L5_Syrup", (170.4, 0.9, 162.4), "use", "BabyDropsPickup", 2),
        ("L5_CotForSyrup", (168.6, 0.7, 160.4), "use", "DropsPutupHospital", 3),
        ("L5_CarryCotUp", (168.6, 0.5, 160.2), "use", "CarryCotPikup", 4),
        ("L5_RoomDoor", (163.0, 1.0, 160.8), "walk", "MomEnterDoctorRoom", 5)]),
    ("LEVEL_HOSPITAL_KID_CHECKUP", 3, 180, [
        ("L6_Kid", (157.5, 1.0, 158.5), "spot", None),
        ("L6_Counter", (153.0, 1.0, 152.0), "walk", "MomEnterDoctorRoom"),
        ("L6_Slip", (153.0, 1.15, 149.8), "use", "AppointmentReciptPickup", 3)]),
    ("LEVEL_HOSPITAL_KID_DROPS", 7, 180, [
        ("L7_VaccinationDoor", (177.0, 1.0, 158.0), "walk", "MomEnterDoctorRoom"),
        ("L7_Nurse", None, "nurse", None),
        ("L7_NurseWalk", (182.6, 1.0, 162.2), "spot", None, 2),
        ("L7_KidOnBench", (182.0, 1.0, 163.0), "spot", None, 2)]),
    ("LEVEL_HOSPITAL_LEAVE_HOSPITAL", 8, 180, [
        ("L8_Parking", (152.0, 1.0, 142.0), "walk", "MotherNeerBedTrigger"),
        ("L8_CarBoot", (152.0, 0.9, 135.6), "use", "CarryCotPutupCar"),
        ("L8_CarDrive", (151.0, 1.0, 138.0), "use", "CarHPickup")]),
    ("LEVEL_HOSPITAL_DROPS_BABY", 9, 240, [
        ("L9_CarryCot", (24.0, 1.1, 12.4), "use", "CarryCotPikupCar"),
        ("L9_BabyRoom", (-8.0, 0.5, -16.5), "use", "CarryCotPutupOnTable"),
        ("L9_BabyInCot", (-8.0, 0.7, -16.5), "use", "BabyCarryCotDrPickup"),
        ("L9_Cradle", HOME_CRADLE, "use", "BabyCribPutup"),
        ("L9_Syrup", (-8.0, 0.7, -16.2), "use", "DropsPickupHome"),
        ("L9_BabyForSyrup", HOME_CRADLE, "use", "BabyCribDropsPickup")]),
]


def step_text(step, index):
    return step[4] if len(step) > 4 else index


# Start poses: (root position, look yaw). The drive ends use 1 (at the hospital) and 4 (home).
START_POSES = [
    ((-6.0, 1.3, -17.0), -120.0),     # 0 home, by the baby room's door
    ((158.0, 1.3, 146.5), 0.0),       # 1 inside the hospital's door, facing the waiting area
    ((167.0, 1.34, 160.0), 90.0),     # 2 outside the doctor's room
    ((157.0, 1.3, 155.5), -150.0),    # 3 the waiting area, facing the reception
    ((22.0, 1.3, 10.0), -90.0),       # 4 home, by the car after the drive back
    ((168.0, 1.34, 161.0), 88.0),     # 5 the doctor's room, by the desk
    ((170.5, 1.34, 163.4), 60.0),     # 6 the doctor's room, by the bed
    ((158.0, 1.3, 157.0), 90.0),      # 7 the waiting area, towards the vaccination room
    ((158.0, 1.3, 148.0), 180.0),     # 8 the hospital's door, leaving
    ((20.0, 1.3, 10.0), -100.0),      # 9 home, the street by the car
    ((170.55, 1.34, 163.7), 102.54),  # 10 the bed's side, turning the baby for the injection
]

# The car's poses (local to its parent): 0 home before the drive, 1 the hospital before the
# drive home, 2 home after it, 3 the hospital after the first drive.
CAR_POSES = [((24.0, 0.6, 14.0), (0, 0, 0)), ((152.0, 0.6, 138.0), (0, 180, 0)),
             ((24.0, 0.6, 14.0), (0, 0, 0)), ((152.0, 0.6, 138.0), (0, 0, 0))]
COT_POSES = [((-7.0, 0.35, -18.0), (0, 0, 0)), ((-8.0, 0.35, -16.5), (0, 90, 0))]
# Glow targets 0 to 4: the doctor's toy, the cot at home, the reception counter, the baby on
# the scale, the crying baby at home.
GLOWS = ["L4_Toy", "L9_CarryCot", "L6_Counter", "L3_BabyOnScale", "L0_BabyInCradle"]


def step_object(root, name, pos, kind, cls):
    """The object a step is done on, with the class that does it."""
    if kind == "nurse":
        return NAMED["Nurse"]
    if kind == "walk":
        o = root.add(H.volume(name, list(pos), [2.4, 2.4, 2.4]))
    elif cls == "CarryCotPikup":
        # lifting the cot takes the cot away: the use sits on the cot itself
        o = NAMED[COT_UNDER[name]].add(H.use_target(name, [0, 0, 0], [1.2, 1.6, 1.2]))
    elif cls == "CarryCotPutupCar" and name == "L0_CarBoot":
        # the cot put in the home car is the boot's first child
        boot = root.add(group("L0_Boot", pos=list(pos)))
        boot.add(shape("L0_CotInBoot", [0, 0.1, 0], [0.5, 0.3, 0.8], H.PINK, collider=False, active=False))
        o = boot.add(shape(name, [0, 0, 0], [0.4, 0.4, 0.4], [0.95, 0.75, 0.3], tag="Usable"))
    elif kind == "use":
        o = root.add(shape(name, list(pos), [0.4, 0.4, 0.4], [0.95, 0.75, 0.3], tag="Usable"))
    else:
        o = root.add(group(name, pos=list(pos)))
    if cls:
        o.comp(cls)
    # the level enables a step's collider when the step is current
    for c in o.components:
        if c["type"] == "BoxCollider":
            c["enabled"] = False
    return o


# The cots the lifting steps sit on.
COT_UNDER = {"L0_CarryCotUp": "carry_cot_dr_obj", "L5_CarryCotUp": "carry_cot_hospital_obj"}

# The chats whose lines a step's own trigger carries.
TRIGGER_CHATS = {
    "L0_KidsRoomDoor": [("Mom, where are we going?", "To the hospital, Jack. Come with me.")],
    "L1_WaitingArea": [("Can I sit here, Mom?", "Yes, stay here and wait for us.")],
    "L2_DoctorRoom": [("Hello! How is the little one?", "He is fine, doctor, just his check-up.")],
    "L6_Counter": [("Hello, how can I help you?", "A slip for Jack's vaccination, please.")],
}


def chat_data(obj, lines):
    obj.comp("Dialog_System_Manager", Level_Dialogs={
        "_Single_Dialog": [{"Other_Dialog": o, "OtherDelay": 0.3, "Player_Dialog": m, "PlayerDelay": 0.3}
                           for o, m in lines],
        "Dialog_Completed_Action_Event": [{"target": CONTROLLER, "method": "OnChatDialogComplete"}]})


def kid(root, i, pos):
    """The level's Jack: shown at his first pose, walked to his second target."""
    x, _, z = pos
    k = root.add(group(f"Level_{i}_Kid", pos=[x + 1.0, 0.0, z + 1.0]))
    k.add(shape(f"Level_{i}_KidBody", [0, 0.6, 0], [0.35, 1.2, 0.3], [0.3, 0.6, 0.9], collider=False))
    k.comp("Animator", controller="hospital_kid")
    H.off(k, "NavMeshAgent", speed=1.6, angularSpeed=360, acceleration=6, stoppingDistance=0.3, radius=0.25,
          height=1.2)
    return k


def level_objects(env):
    holder = env.add(group("HospitalLevels"))
    roots = []
    for i, (_, _, _, steps) in enumerate(LEVELS):
        root = holder.add(group(f"Level_{i}_Objects", active=False))  # the level shows its own
        for c in range(3):
            root.add(group(f"Level_{i}_Slot_{c}"))
        x, y, z = steps[0][1]
        k = kid(root, i, steps[0][1])
        extra = root.add(group(f"Level_{i}_Extra", pos=[x, 0.0, z]))
        if i == 8:  # the kid who walks to the car home
            extra.add(shape("Level_8_Kid2Body", [0, 0.6, 0], [0.35, 1.2, 0.3], [0.3, 0.6, 0.9], collider=False))
        extra.comp("Animator", controller="house_door")
        kid_poses(root, i, k, extra, steps)
        for name, pos, kind, cls, *_ in steps:
            o = step_object(root, name, pos, kind, cls)
            if name in TRIGGER_CHATS:
                chat_data(o, TRIGGER_CHATS[name])
        roots.append(root.path())
    for name in GLOWS:
        o = NAMED[name]
        if o.layer == H.IGNORE_RAYCAST:  # a volume glows by a patch on the floor inside it
            o.add(shape(f"{name}Patch", [0, -0.45, 0], [0.8, 0.02, 0.8], [0.95, 0.75, 0.3], collider=False))
            o.comp("GlowingMaterial_Setting", all_Renders=[P(f"{name}Patch")])
        else:
            o.comp("GlowingMaterial_Setting", all_Renders=[o.path()])
    return roots


# Where each level's Jack stands and where he walks (world points; his root has no parent
# transform of its own besides the level holders).
KID_WALKS = {
    0: ((1.0, 0.0, -26.0), (21.0, 0.0, 10.0)),     # his room, then by the car
    1: ((153.0, 0.0, 139.0), (157.5, 0.0, 158.0)),  # by the car, then a waiting-area chair
    6: ((157.5, 0.0, 158.0), (154.5, 0.0, 152.0)),  # the chair, then by the counter
    7: ((157.5, 0.0, 158.0), (182.0, 0.0, 163.0)),  # the chair, then the vaccination bench
    8: ((156.0, 0.0, 146.0), (150.0, 0.0, 138.0)),  # the door, then by the car
    9: ((22.0, 0.0, 12.0), (2.0, 0.0, -10.0)),      # by the car, then the lounge
}


def kid_poses(root, i, k, extra, steps):
    start, end = KID_WALKS.get(i, ((steps[0][1][0] + 1.0, 0.0, steps[0][1][2] + 1.0),) * 2)
    points = []
    for n, p in enumerate((start, end)):
        points.append(root.add(group(f"Level_{i}_KidPoint_{n}", pos=list(p))).path())
    fields = {"kid_positions": points, "kid_nav_targets": points, "target2": points[1]}
    k.comp("KidPickup_Hospital", **fields)
    if i == 8:
        extra.comp("KidPickup_Hospital", **fields)
        H.off(extra, "NavMeshAgent", speed=1.6, angularSpeed=360, acceleration=6, stoppingDistance=0.3,
              radius=0.25, height=1.2)


def footsteps(parent):
    holder = parent.add(group("FootSteps", active=False))
    paths = []
    n = 0
    for _, _, _, steps in LEVELS:
        for name, pos, *_ in steps:
            x, _, z = pos if pos else NURSE_AT
            p = holder.add(shape(f"FootPath_{n}", [x, 0.02, z], [0.5, 0.01, 0.5], [1, 1, 1], collider=False,
                                 active=False))
            paths.append(p.path())
            n += 1
    holder.comp("FootSteps", levelPaths=paths)
    return holder


def level_manager(parent, roots):
    levels, points, story = [], [], []
    n = 0
    for i, (constant, start, seconds, steps) in enumerate(LEVELS):
        instructions = []
        for s, step in enumerate(steps):
            name, pos = step[0], step[1] or NURSE_AT
            target = P("Nurse") if step[2] == "nurse" else P(name)
            instructions.append({"instruction_id": step_text(step, s), "map_point_id": n, "foot_step_id": n,
                                 "instruction_object": target, "instruction_type": 1})
            points.append({"name": name, "position": [round(v, 3) for v in pos]})
            n += 1
        levels.append({"_id": i, "_name": constant, "_level_time": seconds, "_player_transform_id": start,
                       "_instructions": instructions})
        story.append({"id": i, "name": constant})
    lm = parent.add(group("LevelManager"))
    lm.comp("LevelManager", levels_data=levels, mapPositions=points, LevelMainObjectList=roots,
            levelSelectiveIds=story)
    return lm


# ---------------------------------------------------------------------------------------
# Screens: the house generator's play screen and dialogs, their buttons answering through
# the dialog hub; the hub's own hint and chat dialogs; the level menu.

HUB_METHODS = {
    "OnMsgPositiveBtnClick": "OnMsgPositiveBtnClick", "OnMoreTimeClickYes": "OnMoreTimeClickYes",
    "OnMoreTimeClickNo": "OnMoreTimeClickNo", "onCompleteRetry": "onCompleteRetry", "onCompleteHome": "onCompleteHome",
    "OnButtonGameOverSkip": "OnButtonGameOverSkip", "OnButtonUnlockLevelYes": "OnButtonUnlockLevelYes",
    "OnButtonUnlockLevelNo": "OnButtonUnlockLevelNo", "OnRewardButtonOK": "OnRewardButtonOK",
    "OnRetryDialogYes": "OnRetryDialogYes", "OnRetryDialogNo": "OnRetryDialogNo",
    "OnNetworkDialogClosed": "OnNetworkDialogClosed", "OnCloseRateDialog": "OnClosehint_dialog",
    "OnOpenRating": "OnOpenRating", "OnCloseRatingDialog": "OnCloseRatingDialog", "OnButtonResume": "OnButtonResume",
    "onButtonExit": "OnButtonExit", "OnButtonPause": "OnButtonPause", "OnButtonHomeSound": "OnButtonHomeSound",
}


def retarget(obj):
    for c in obj.components:
        if c["type"] != "Button":
            continue
        for call in c["fields"].get("onClick", []):
            method = call["method"]
            call["target"], call["method"] = (HUB, HUB_METHODS[method]) if method in HUB_METHODS else \
                (CONTROLLER, method)
    for child in obj.children:
        retarget(child)


def screens():
    out = H.controller_screens()
    for o in out:
        retarget(o)
    msg = NAMED["MsgCanvas"]
    H.dialog(msg, "HintDialog", "Hint", "Watch an ad to see the way?",
             [("Yes", "OnHintDialogYes"), ("No", "OnClosehint_dialog")])
    H.dialog(msg, "MoreGamesPanel", "More games", "", [("OK", "OnMoreGamesNo")])
    for call in ("OnHintDialogYes", "OnClosehint_dialog", "OnMoreGamesNo"):
        for c in NAMED[f"{'HintDialog' if call != 'OnMoreGamesNo' else 'MoreGamesPanel'}_{call}"].components:
            if c["type"] == "Button":
                c["fields"]["onClick"][0]["target"] = HUB
    chat = H.screen_canvas("ChatCanvas", 4)
    box = chat.add(panel("ChatDialog", (0, 300), (1000, 360), (0.5, 0), (1, 1, 1, 0.95), active=False, touches=True))
    box.add(label("ChatText", "", (0, 40), (920, 200), (0.5, 0.5)))
    nxt = box.add(H.ui_button("ChatNext", "Continue", None, (330, -120), (240, 100)))
    nxt.components[-1]["fields"]["onClick"] = [{"target": CONTROLLER, "method": "Next_Instruction_Pressed"}]
    out.append(chat)
    menu = H.screen_canvas("LevelMenuCanvas", 3)
    lm = menu.add(panel("LevelMenu", color=(0.95, 0.95, 1, 1), active=False, touches=True))
    for i in range(10):
        b = lm.add(panel(f"LevelButton_{i}", (-300 + 300 * (i % 3), 330 - 220 * (i // 3)), (240, 180), (0.5, 0.5),
                         (0.7, 0.85, 1, 1), touches=True))
        b.add(label(f"LevelButton_{i}Label", str(i + 1), font=56))
        b.comp("LevelItem_Shoping", levelNo=i, lockedImage="locked", unlockedImage="unlocked")
        b.comp("Button", onClick=[{"target": b.path(), "method": "OnLevelSelected"}])
    out.append(menu)
    return out


def hub():
    d = named(Obj(HUB))
    d.comp(HUB, MsgCanvas=P("MsgCanvas"), mgsDialog=P("MessageDialog"), dialogTitleTxt=P("MessageDialogTitle"),
           msgTxt=P("MessageDialogText"), MsgCompleteDialog=P("CompleteDialog"), msgTxt_complete=P("CompleteDialogText"),
           timesUpDialog=P("TimesUpDialog"), gameOverPanel=P("GameOverPanel"), unlock_level_dialog=P("UnlockLevelDialog"),
           rewardDialog=P("RewardDialog"), retryDialog=P("RetryDialog"), loadingDialog=P("LoadingDialog"),
           networkDialog=P("NetworkDialog"), network_home_dialog=P("NetworkHomeDialog"), ratingDialog=P("RatingDialog"),
           hint_dialog=P("HintDialog"), PauseMenu=P("PauseMenu"), btn_skip=P("GameOverSkip"),
           currenTaskContent=P("TaskContent"), chating_dialog=P("ChatDialog"), LevelMenu=P("LevelMenu"),
           more_games_panel=P("MoreGamesPanel"), HomeMenu=P("LevelMenu"), btnSound=P("SoundButton"),
           soundEnabledImage="sound_on", soundDisabledImage="sound_off")
    return d


# ---------------------------------------------------------------------------------------
# Sounds: six slots (0 music, 2 the baby, 3 at the player, 4 clock and jingles, 5 the car)
# and the clip table by index.

SLOTS = [("Music", "music", True, 0.22), ("Spare", None, False, 1.0), ("BabyVoice", "cry", False, 1.0),
         ("AtPlayer", None, False, 1.0), ("Clock", "tick_tock", True, 1.0), ("CarEngine", "car_engine", True, 0.88)]
CLIPS = ["tick_tock", "game_over", "level_complete", "error", "click", "error2", "pickup", "fanfare", "pop", "cry",
         "kid_hi", "put_down", "put_down", "laugh"]


def sounds():
    return CS.sound_manager("SoundManager_Hospital", "HospitalSound", SLOTS, CLIPS)  # the pause keepers come by code


# ---------------------------------------------------------------------------------------


def controller(prop_fields, actor_fields, roots):
    level_paths = NAMED["FootSteps"]
    c = named(Obj(CONTROLLER))
    fields = {
        "levelManager": P("LevelManager"), "maxLevelNo": 10, "moreTimeCounter": 0,
        "fpsPlayer": P("FPS Player"), "fpsCamera": P("Pivot"), "weaponCamera": P("HandsCamera"), "hands": P("Hands"),
        "particlesCamera": P("ParticlesCamera"), "canvas_particles": P("ParticlesCanvas"),
        "canvas_cf": P("PlayScreen"), "canvas_mini_map": P("MiniMapCanvas"), "canvas_progress": P("ProgressCanvas"),
        "canvas_fps": P("Canvas"), "CFCanvas": P("Cover"), "msg_box": P("TaskContent"), "btnUse": P("UseButton"),
        "hintButton": P("HintButton"), "footSteps": level_paths.path(), "mapObject": P("MapMarker"),
        "miniMap": P("MiniMap"), "currentTaskMsg": P("TaskText"), "game_finsh_d_msg_text": P("CompleteDialogText"),
        "car1": P("Car1"), "car2": P("Car2"), "car3": P("Car3"), "garage_gate": P("GarageGate"),
        "car_camera": P("CarCamera"), "doctor_room_camera": P("DoctorRoomCamera"),
        "door_dctr_room": P("DoctorRoomDoor"), "doctor_chair": P("DoctorChair"), "dialog_chatings": P("ChatDialog"), "Dialog_Text": P("ChatText"),
        "Next_Dialog_Button": P("ChatNext"),
        "fps_start_positions": [list(p) for p, _ in START_POSES], "fps_start_rotations": [y for _, y in START_POSES],
        "carPositions": [{"localPosition": list(p), "localRotaion": list(r), "localScale": [1, 1, 1]}
                         for p, r in CAR_POSES],
        "cot_positons": [{"localPosition": list(p), "localRotaion": list(r), "localScale": [1, 1, 1]}
                         for p, r in COT_POSES],
        "highlightedObjects": [P(n) for n in GLOWS],
        "houseReletadObjects": [P("Street")], "marketRelatedObjects": [P("Hospital")],
        "images": ["use_hand", "use_1", "use_2", "use_3", "use_wash", "use_basket", "use_6", "use_food", "use_8",
                   "use_toilet", "use_tap", "use_oven", "use_cup", "use_switch"],
    }
    fields.update(prop_fields)
    fields.update(actor_fields)
    # the baby on the bed lies on the bed: the bed is its parent
    bed = NAMED["ExamBed"]
    for name in ("baby_on_bed", "baby_on_bed2"):
        o = bed.add(shape(f"{name}_bed", [0, 0.75, 0], [0.3, 0.15, 0.5], H.PINK, collider=False, active=False))
        fields[name] = o.path()
    for field in ("baby_in_weight_machin", "baby_on_bed", "baby_on_bed2", "baby_hand", "baby_in_carry_cot",
                  "baby_in_carry_cot_hospital"):
        o = NAMED[fields[field].split("/")[-1]]
        o.comp("Animator", controller="baby").comp("AudioSource", playOnAwake=False)
        o.comp("BabyHospital", babyAnimator=o.path(), babySource=o.path())
    NAMED["baby_hand_obj"].comp("BabyHandPositions", position_1=[0.0, -0.3, 0.5], rotation_1=[-82, 90, 0],
                                scale_1=[1, 1, 1], position_2=[-0.1, -0.3, 0.45], rotation_2=[-82, 60, 0],
                                scale_2=[1, 1, 1])
    second = NAMED["Level_0_Objects"].add(H.volume("L0_KidsRoomDoor2", [0.5, 1.0, -21.0], [2.4, 2.4, 2.4],
                                                   active=False))
    second.comp("MomEnterKidsRoomH")
    fields.update(mom_kidsroom_collider1=P("L0_KidsRoomDoor"), mom_kidsroom_collider2=second.path())
    # leaving the hospital ticks the checklist's line once
    NAMED["Level_8_Objects"].add(H.volume("HospitalExit", [158.0, 1.0, 144.0], [4.0, 2.4, 1.0])).comp("MomHospitalExit")
    c.comp(CONTROLLER, **fields)
    return c


# The scripted chats: the trigger that carries each, and its exchanges (partner, mother).
CHATS = {
    "baby_weight_chat_d_trigger": ("WeightChat", [("Let's check his weight.", "Here he is.")]),
    "baby_checkup_chat_d_trigger": ("CheckupChat", [("Put him on the bed, please.", "All right, doctor.")]),
    "baby_checkup_chat_d_trigger_2": ("CheckupChat2", [("He is healthy and strong.", "That is good to hear.")]),
    "baby_injection_chat_d_trigger": ("InjectionChat", [("Hold him, it will be quick.", "I have him.")]),
    "baby_medicine_chat_d_trigger": ("MedicineChat", [("Give him this syrup twice a day.", "Thank you, doctor.")]),
    "kid_checkup_trigger": ("KidChat", [("Mom, is it my turn now?", "Yes Jack, follow me.")]),
}


def chats(env):
    holder = env.add(group("HospitalChats"))
    fields = {}
    for field, (name, lines) in CHATS.items():
        t = holder.add(group(name))
        t.comp("Dialog_System_Manager", Level_Dialogs={
            "_Single_Dialog": [{"Other_Dialog": o, "OtherDelay": 0.3, "Player_Dialog": m, "PlayerDelay": 0.3}
                               for o, m in lines],
            "Dialog_Completed_Action_Event": [{"target": CONTROLLER, "method": "OnChatDialogComplete"}]})
        fields[field] = t.path()
    return fields


# The doctor-room camera's poses: the check-up (the bed and the doctor beside it in view, narrow
# as the phone's portrait is), the injection, the vaccination.
ROOM_CAMERA_POSES = [((170.0, 2.3, 158.6), (14, 20, 0)), ((170.0, 2.4, 161.0), (35, 45, 0)),
                     ((179.0, 2.4, 158.5), (30, 40, 0))]


def car_camera(env):
    """The camera that follows the driven car."""
    car = env.add(group("CarCamera", pos=[24.0, 4.0, 6.0], rot=[20, 0, 0], active=False))
    car.comp("Camera", backgroundColor=SKY, depth=2)
    H.off(car, "AudioListener")
    car.comp("CamFollowPlayer", cameraTarget=P("Car1"), lookTarget=P("Car1"), dist=[0, 4.0, -8.0], sSpeed=10)
    return car


def cameras(env):
    car_camera(env)
    (at, turn) = ROOM_CAMERA_POSES[0]
    room = env.add(group("DoctorRoomCamera", pos=list(at), rot=list(turn), active=False))
    room.comp("Camera", backgroundColor=SKY, depth=2)
    H.off(room, "AudioListener")
    poses = [env.add(group(f"DoctorRoomCameraPose_{i}", pos=list(p), rot=list(r))).path()
             for i, (p, r) in enumerate(ROOM_CAMERA_POSES)]
    room.comp("CamFollowPlayer", cameraTarget=P("ExamBed"), lookTarget=P("ExamBed"), dist=[-3.5, 2.4, -6.6],
              movement_enabled=False, cam_positions=poses)


def untag(obj):
    """The house's usable props are only scenery here: their pickups belong to the house."""
    if obj.tag == "Usable":
        obj.tag = None
    for child in obj.children:
        untag(child)


# The menu-played hospital's controller: the fields it shares with the story's, its own garage
# gate, and the menu's ten positions all playable.
MENU_CONTROLLER = "ReferenceManager_Night"
MENU_FIELDS = {
    "levelManager", "maxLevelNo", "moreTimeCounter", "fpsPlayer", "fpsCamera", "weaponCamera", "car_camera",
    "doctor_room_camera", "particlesCamera", "canvas_particles", "canvas_progress", "canvas_dialog", "CFCanvas",
    "hintButton", "footSteps", "mapObject", "miniMap", "coins_manager", "baby", "active_kid", "toy_hand",
    "house_exterior", "mom_kidsroom_collider2", "fps_start_positions", "fps_start_rotations", "currentTaskMsg",
    "game_finsh_d_msg_text", "highlightedObjects"}


def menu_controller(rm):
    fields = {k: v for k, v in rm.components[-1]["fields"].items() if k in MENU_FIELDS}
    fields.update(gate_gaurage=P("GarageGate"), maxLevelNo=10)
    c = Obj(MENU_CONTROLLER)
    c.comp(MENU_CONTROLLER, **fields)
    return c


def menu_extras():
    """The menu scene's own text table and second sound singleton, which nothing plays."""
    holder = Obj("MenuExtras")
    holder.add(Obj("MsgArray_Night")).comp("MsgArray_Night")
    sm = holder.add(Obj("SoundManager_Night"))
    sources = []
    for name, clip, loop, vol in SLOTS:
        o = sm.add(Obj(f"MenuSound_{name}"))
        o.comp("AudioSource", playOnAwake=False, loop=loop, volume=vol, **({"clip": clip} if clip else {}))
        sources.append(o.path())
    sm.comp("SoundManager_Night", sound_AS=sources, soundClips=CLIPS)
    return holder


def find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        hit = find(o.get("children", []), name)
        if hit:
            return hit
    return None


# A completed level's offer in the menu scene: the hub's next, retry and home.
COMPLETE_BUTTONS = [("Next", "OnCompleteNext", (-280, -250)), ("Retry", "onCompleteRetry", (0, -250)),
                    ("Home", "onCompleteHome", (280, -250))]


def menu_scene(objects, rm):
    """The hospital's objects with the menu's controller in the story's place, every call to the
    story's controller made to it, and the completion dialog's buttons."""
    text = json.dumps([o for o in objects if o.get("name") != CONTROLLER])
    text = text.replace(json.dumps(CONTROLLER), json.dumps(MENU_CONTROLLER))
    out = json.loads(text)
    # no chat plays its lines here: its next button has nothing to move on
    for c in find(out, "ChatNext")["components"]:
        if c["type"] == "Button":
            c["fields"]["onClick"] = []
    card = find(out, "CompleteDialogCard")
    for words, method, pos in COMPLETE_BUTTONS:
        b = H.ui_button(f"CompleteDialog_{method}", words, None, pos, (240, 120))
        b.components[-1]["fields"]["onClick"] = [{"target": HUB, "method": method}]
        card.setdefault("children", []).append(b.json())
    return out + [menu_controller(rm).json(), menu_extras().json()]


def main():
    env = H.build_house()
    untag(env)
    hospital_building(env)
    road(env)
    cars(env)
    cameras(env)
    fps = H.player(START_POSES[1])
    H.NAMED["Main Camera"].comp("AudioListener")
    NAMED["Hands"].comp("Animator", controller="hands").comp("HandAnimEvents")
    prop_fields = props(env, NAMED["Hands"])
    actor_fields = actors(env)
    roots = level_objects(env)
    actor_fields.update(chats(env))
    ui = H.canvas()
    outs = screens()
    # the mini-map's marker: a point in the world the map draws (both sites on one map)
    marker = named(Obj("MapMarker", pos=[0, 0, 0]))
    marker.comp("MiniMapMarker", mapCenter=[80, 0, 72], mapExtent=115)
    managers = named(Obj("Managers"))
    footsteps(managers)
    level_manager(managers, roots)
    managers.add(named(Obj("MsgArrayHospital")).comp("MsgArrayHospital"))
    managers.add(named(Obj("CountDownTimer")).comp("CountDownTimer", uiText=P("Timer"), timerMinSecText=P("TimerUnit")))
    managers.add(named(Obj("ProgressUtils")).comp("ProgressUtils", ProgressPanel=P("ProgressPanel"),
                                                   progressbar=P("ProgressPanel"),
                                                   progressText=P("ProgressPanelLabel")))
    managers.add(named(Obj("AnimEvents")).comp("ShopingAnimEvents"))
    sun = Obj("Sun", rot=[50, 20, 0]).comp("Light", type=1, color=[1, 0.96, 0.88, 1], intensity=1.0)
    rm = controller(prop_fields, actor_fields, roots)  # adds the bed's babies to the room
    objects = [sun.json(), fps.json(), ui.json()] + [o.json() for o in outs] + [
        env.json(), managers.json(), hub().json(), sounds().json(), marker.json(), rm.json()]
    TC.add_touch_controls(objects)
    CS.write("scenes/hospital.json", "hospital.py",
            ["Build scene 3, the hospital: the house and its street, the road and the hospital (reception,",
             "waiting area, paediatrician's room, vaccination room), three cars, and the ten levels' objects."],
            objects)
    CS.write("scenes/hospital_menu.json", "hospital.py",
             ["The hospital played from its level menu (scene \"HospitalMenu\", loaded by name): the hospital's",
              "objects, the menu's controller in the story's place, its text table and second sound singleton."],
             menu_scene(objects, rm))
    add_to_build_list([{"name": "HospitalMenu", "file": "hospital_menu.json"}])


if __name__ == "__main__":
    main()
