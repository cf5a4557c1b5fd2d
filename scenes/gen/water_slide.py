#!/usr/bin/env python3
"""Writes the water-slide race "WaterPark" from its tables: the slide's path with its channel,
the player's float on the first follower, the rivals on theirs, the boost and slow pads, the
pool with a finish slot per racer, the follow camera and the race's four canvases, with the
mini-game shell, whose popup-closed event starts the race. Adds the scene to
scenes/build.json by name.

Every follower rides the same path; the finish stands across it short of its end, so each
racer passes through it whatever its roll."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import diaper_race as D  # noqa: E402  (the scene writer, the top labels, the shell)
import runner as R  # noqa: E402
from home_menu import button, fill, image, rect  # noqa: E402
from runner import labelled, node  # noqa: E402

SCENE = "WaterPark"
MANAGER = "WaterSlide"
# The slide's path, top to pool: (x, y, z).
PATH = [(0, 30, 0), (0, 27, 12), (6, 23, 26), (8, 19, 40), (2, 15, 54), (-6, 11, 68), (-4, 7, 82),
        (0, 4, 96), (0, 2, 108), (0, 1, 116)]
RIDE_DEPTH = 0.8  # how far below the path's axis a float sits
# Rivals: name on the board, base speed, boost speed, colour.
RIVALS = [("Rose", 6.6, 10.5, [0.55, 0.6, 0.95]), ("Lily", 7.1, 10.8, [0.6, 0.9, 0.55]),
          ("Ivy", 6.9, 11.0, [0.95, 0.75, 0.35])]
RACERS = 1 + len(RIVALS)
PLAYER_SPEED = 7  # the start signal's speed and what the pads return to
START_PERCENT, PERCENT_STEP = 0.012, 0.01  # the rivals line up just ahead of the player
# Pads along the path: tag, progress.
PADS = [("booster", 0.3), ("slower", 0.55), ("booster", 0.75)]
FINISH_AT = 0.95
RIPPLE = "Effects/Ripple"
BOARD = ["Rose", "Lily", "Ivy", "Mia"]  # the board's names, first place at the top
PLACES = ["1st", "2nd", "3rd", "4th"]
AI_NAMES = ["Rose", "Lily", "Ivy", "Nora", "Ella", "Ruby"]
AI_COLOURS = [[1, 1, 1, 1], [1, 0.8, 0.6, 1], [0.7, 0.9, 1, 1]]


def lengths():
    return [math.dist(a, b) for a, b in zip(PATH, PATH[1:])]


def point_at(p):
    """The path's point at progress p, by arc length."""
    left = p * sum(lengths())
    for (a, b), piece in zip(zip(PATH, PATH[1:]), lengths()):
        if left <= piece:
            return [round(a[i] + (b[i] - a[i]) * left / piece, 3) for i in range(3)]
        left -= piece
    return list(PATH[-1])


def heading(a, b):
    """Yaw and pitch (degrees) that face from a to b."""
    dx, dy, dz = (b[i] - a[i] for i in range(3))
    return [round(-math.degrees(math.atan2(dy, math.hypot(dx, dz))), 3), round(math.degrees(math.atan2(dx, dz)), 3), 0]


def channel():
    """The slide's trough, one piece a segment, under the floats."""
    pieces = []
    for k, ((a, b), piece) in enumerate(zip(zip(PATH, PATH[1:]), lengths())):
        mid = [(a[i] + b[i]) / 2 for i in range(3)]
        mid[1] -= RIDE_DEPTH + 0.35
        o = D.body(f"Piece{k}", [], mid, [3.2, 0.2, piece + 0.4], [0.93, 0.93, 0.97])
        o["rotation"] = heading(a, b)
        pieces.append(o)
    return node("Slide", [{"type": "Spline", "fields": {"points": [list(p) for p in PATH]}}], pieces)


def follower(percent):
    return {"type": "SplineFollower", "fields": {"spline": "Slide", "percent": percent, "followSpeed": 0}}


def at_start(o, p):
    """A follower stands where it starts, so the follow camera's offset is right whenever it
    is taken."""
    o["position"] = point_at(p)
    return o


def player():
    float_ = D.body("Float", [
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "SphereCollider", "fields": {"radius": 0.6}}, {"type": "AudioSource"},
        {"type": "WaterSlide.PlayerController", "fields": {
            "gameController": MANAGER, "rotationCenter": "Racers/PlayerFollower", "maxAngle": 70,
            "moveSpeedCoefForRotation": 160, "initialSpeed": PLAYER_SPEED, "boostSpeed": 11, "slowSpeed": 3.5,
            "smooth": 0.04, "roadSpeed": PLAYER_SPEED, "audioSource": "Racers/PlayerFollower/Float",
            "fasterClip": "pop", "slowerClip": "pop", "cryClip": "cry"}}],
        (0, -RIDE_DEPTH, 0), [1.1, 0.5, 1.1], [0.95, 0.45, 0.55], "Sphere",
        [D.body("Mother", [], (0, 0.9, 0), [0.5, 1.4, 0.5], [1.0, 0.8, 0.7], "Capsule")])
    float_["tag"] = "Player"
    return at_start(node("PlayerFollower", [follower(0)], [float_]), 0)


def rival(k, name, speed, boost, colour):
    path = f"Rivals/RivalFollower{k}/Rival"
    rider = D.body("Rider", [], (0, 0.9, 0), [0.5, 1.4, 0.5], [1.0, 0.8, 0.7], "Capsule")
    loose = D.body("Loose", [{"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}],
                   (0, 0.9, 0), [0.5, 1.4, 0.5], [1.0, 0.8, 0.7], "Capsule")
    loose["components"][0]["enabled"] = False  # the rider knocked off, shown only then
    o = D.body("Rival", [
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "SphereCollider", "fields": {"radius": 0.6, "isTrigger": True}}, {"type": "AudioSource"},
        {"type": "WaterSlide.AIController", "fields": {
            "initialSpeed": speed, "boostSpeed": boost, "slowSpeed": 3.5, "smooth": 0.04, "maxAngle": 50,
            "angleSmooth": 0.6, "dummyObject": f"{path}/Loose", "dummyObjectHolder": f"{path}/Rider",
            "cryClip": "cry", "rippleParticleEffect": RIPPLE, "particleTM": path}},
        {"type": "WaterSlide.CollissionTrigger", "fields": {
            "collsionTag": "Player", "collisionEnterEvent": [{"target": path, "method": "OnCollisionEnterEvent"}]}}],
        (0, -RIDE_DEPTH, 0), [1.1, 0.5, 1.1], colour, "Sphere", [rider, loose])
    o["name"] = "Rival"
    p = START_PERCENT + PERCENT_STEP * k
    return at_start(node(f"RivalFollower{k}", [follower(p)], [o]), p)


def rivals():
    return node("Rivals", [{"type": "WaterSlide.AIManager", "fields": {
        "initialPercent": START_PERCENT, "percentStep": PERCENT_STEP, "aiNames": AI_NAMES,
        "aiNamesColors": AI_COLOURS}}], [rival(k, *r) for k, r in enumerate(RIVALS)])


def gate(size):
    """A trigger centred on the path's axis, so a float at any roll is well inside it."""
    zone = D.zone(size)
    zone["fields"]["center"] = [0, 0, 0]
    return zone


def pads():
    out = []
    for k, (tag, p) in enumerate(PADS):
        o = D.body(f"Pad{k}", [gate((4, 4, 1.2))], point_at(p),
                   [1, 1, 1], [0.3, 1.0, 0.4] if tag == "booster" else [1.0, 0.35, 0.3])
        o["components"][0]["fields"]["mesh"] = "Quad"
        o["tag"] = tag
        out.append(o)
    return node("Pads", [], out)


def pool():
    end = PATH[-1]
    slots = []
    for s in range(RACERS):
        slot = node(f"Slot{s}", [])
        slot["position"] = [round((s - (RACERS - 1) / 2) * 2.2, 3), 0.3, end[2] + 6]
        slots.append(slot)
    finish = D.body("Finish", [gate((8, 6, 3)), {"type": "WaterSlide.FinishPoint", "fields": {
        "finishPoints": [f"Pool/Slot{s}" for s in range(RACERS)]}}], point_at(FINISH_AT), [1, 1, 1], [1, 1, 1, 0.3], "Quad")
    finish["tag"] = "Finish"
    water = D.body("Water", [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 1, 1]}},
                             {"type": "WaterSlide.Water", "fields": {"floatingForce": 12}}],
                   (0, -0.5, end[2] + 6), [24, 1, 16], [0.25, 0.6, 0.95])
    water["tag"] = "Water"
    surface = D.body("Surface", [{"type": "WaterSlide.animatedwater", "fields": {"speedX": 0.05, "speedY": 0.08}}],
                     (0, 0.02, end[2] + 6), [24, 1, 16], [0.35, 0.7, 1.0, 0.6], "Quad")
    surface["rotation"] = [90, 0, 0]
    return node("Pool", [], [finish, water, surface, *slots])


def effects():
    """The ripple a rival leaves in the pool, copied under it when it reaches its slot."""
    ripple = node("Ripple", [{"type": "ParticleSystem", "fields": {
        "main": {"startLifetime": 1.2, "startSpeed": 0.6, "startSize": 0.5, "startColor": [0.85, 0.95, 1, 0.7],
                 "playOnAwake": True},
        "emission": {"rateOverTime": 12}, "shape": {"angle": 80, "radius": 0.8}}},
        {"type": "WaterSlide.RippleParticleEffect"}])
    effects = node("Effects", [], [ripple])
    effects["position"] = [0, -50, 0]  # the template itself plays out of sight, under the park
    return effects


def levels():
    """The slide's one level; the level number read at the start picks nothing else yet."""
    return node("Levels", [{"type": "WaterSlide.LevelController", "fields": {
        "levelDataInstance": [{"LevelPrefabs": "Slide"}], "levelGameObject": "Slide"}}])


def cameras():
    start = PATH[0]
    main = node("Main Camera", [{"type": "Camera", "fields": {"backgroundColor": [0.7, 0.85, 0.95, 1]}},
                                {"type": "AudioListener"}, {"type": "CameraBrain"}])
    main["tag"], main["position"] = "MainCamera", [start[0], start[1] + 6, start[2] - 12]
    follow = node("FollowCam", [{"type": "VirtualCamera", "fields": {"follow": "Racers/PlayerFollower/Float"}}])
    follow["position"], follow["rotation"] = [start[0], start[1] + 9, start[2] - 20], [24, 0, 0]
    menu = node("MenuPose", [])
    menu["position"], menu["rotation"] = [start[0] + 10, start[1] + 8, start[2] - 10], [25, -40, 0]
    jump = node("JumpPose", [])
    jump["position"] = [PATH[-1][0] + 8, 8, PATH[-1][2]]
    sun = node("Sun", [{"type": "Light", "fields": {"type": 1, "intensity": 1.0}}])
    sun["rotation"] = [50, -30, 0]
    # a light over the player's float that keeps its offset down the slide, so she is lit in the trough
    lamp = node("FloatLamp", [{"type": "Light", "fields": {"type": 2, "intensity": 0.8, "range": 8}},
                              {"type": "WaterSlide.CameraController", "fields": {
                                  "target": "Racers/PlayerFollower/Float"}}])
    lamp["position"] = [start[0], start[1] + 3 - RIDE_DEPTH, start[2] - 2]
    return [main, follow, menu, jump, sun, lamp]


def group(name, children, active=True):
    return node(name, [fill(), {"type": "CanvasGroup"}], children, active)


def board():
    rows = []
    for r, name in enumerate(BOARD):
        rows.append(labelled(f"Name{r}", (-120, 240 - r * 130), (420, 110), name, 56))
        rows.append(labelled(f"Rank{r}", (220, 240 - r * 130), (200, 110), PLACES[r], 56))
    return rows


def progress():
    bar = "Canvas/MiniGame/Game/Progress"
    return node("Progress", [rect((0, -420), (700, 40), (0.5, 1)), image((1, 1, 1, 0.5)),
                             {"type": "Slider", "fields": {"fillRect": f"{bar}/Fill", "minValue": 0, "maxValue": 1}}],
                [node("Fill", [fill(), image((0.95, 0.45, 0.55, 1))])])


def hud():
    G = "Canvas/MiniGame"
    count = node("Countdown", [fill()], [labelled("Timer", (0, 200), (400, 300), "3", 200)], active=False)
    game = group("Game", [count, D.top_label("LiveRank", -150, "", 72), D.top_label("YourRank", -270, "", 48),
                          progress(), D.top_label("Coins", -520, "0", 40)])
    complete = group("LevelComplete", [node("Board", [rect((0, 0), (900, 700)), image((0.99, 0.95, 0.9, 0.9))],
                                            [labelled("Title", (0, 300), (800, 120), "Finish", 70), *board()])])
    back = button("BackButton", (0, -500), (420, 130), "Back", "", target=MANAGER)
    back["components"][2]["fields"]["onClick"] = []  # nothing binds it: the shell's way out follows the finish
    back["active"] = False
    menu = group("Menu", [D.top_label("Title", -140, "Water Slide", 64)])
    over = group("GameOver", [labelled("Lost", (0, 0), (800, 200), "Try again", 70)])
    mini = node("MiniGame", [fill()], [menu, game, complete, over, back, R.pause_panel()])
    fields = {"MENU": f"{G}/Menu", "GAME": f"{G}/Game", "LEVELCOMPLETE": f"{G}/LevelComplete",
              "GAMEOVER": f"{G}/GameOver", "timerText": f"{G}/Game/Countdown/Timer",
              "liveRankingText": f"{G}/Game/LiveRank", "yourRankText": f"{G}/Game/YourRank",
              "coinTexts": [f"{G}/Game/Coins"], "progressionSlider": f"{G}/Game/Progress",
              "namesList": [f"{G}/LevelComplete/Board/Name{r}" for r in range(len(BOARD))],
              "rankList": [f"{G}/LevelComplete/Board/Rank{r}" for r in range(len(BOARD))]}
    canvas = node("Canvas", [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {
        "uiScaleMode": 1, "referenceResolution": [1080, 2340], "screenMatchMode": 0,
        "matchWidthOrHeight": 0.5}}], [mini, R.result_panel()])
    return canvas, fields


def manager(canvas_fields):
    fields = {"aiManager": "Rivals", "playerController": "Racers/PlayerFollower/Float",
              "cameraMenuPosition": "MenuPose", "cameraJumpingPosition": "JumpPose", "cameraBrain": "Main Camera",
              "virtualCam": "Main Camera", "virtualCameras": ["FollowCam"],
              "followers": ["Racers/PlayerFollower"] + [f"Rivals/RivalFollower{k}" for k in range(len(RIVALS))]}
    fields.update(canvas_fields)
    return node(MANAGER, [{"type": "WaterSlide.GameController", "fields": fields},
                          {"type": "WaterSlide.GameRefs", "fields": {"gameController": MANAGER}},
                          {"type": "WaterSlide.GameuiController", "fields": {
                              "backButton": "Canvas/MiniGame/BackButton"}}])


def water_slide_scene():
    canvas, fields = hud()
    return [*cameras(), channel(), node("Racers", [], [player()]), rivals(), pads(), pool(), effects(), levels(),
            manager(fields), canvas, D.shell([{"target": MANAGER, "method": "SetGame"}])]


def main():
    D.write_scene("water_slide.json", "The water-slide race: the slide, the racers, the pads, the pool and the shell.",
                  water_slide_scene(), "water_slide.py")
    R.add_to_build_list([{"name": SCENE, "file": "water_slide.json"}])


if __name__ == "__main__":
    main()
