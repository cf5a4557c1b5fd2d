#!/usr/bin/env python3
"""Writes the widgets yard (scenes/widgets.json, the scene "Widgets", loaded by name): the pieces
no story scene carries. A floor with booster pick-ups: a manager that spawns the time-based kind
on its timer (a few alive at most) and the event-based kind on request; a crate that drops onto
the floor, a capsule the view's centre is checked against and an arrow that turns towards the
camera; a canvas with the story-plan and level picker, the older home screen with its chapter
slider (its Play loads the house straight away, behind its own loading bar), the small menu
switches and effects, and the reward box with buttons for its moves.

Open it with: build/release/wendmoor --scene Widgets
Run it from anywhere: python3 scenes/gen/widgets.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "scenes", "widgets.json")
SPAWNS = [[-3, 0.5, 2], [0, 0.5, 3], [3, 0.5, 2], [-2, 0.5, -1], [2, 0.5, -1]]
PICKER = "Canvas/Picker"


def booster(name, kind, color):
    """A template booster, inactive: the manager copies it to a spawn point."""
    return {"name": name, "active": False, "position": [0, 0.5, 0], "scale": [0.6, 0.6, 0.6], "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [{"color": color}]}},
        {"type": "SphereCollider", "fields": {"isTrigger": True}},
        {"type": "Rigidbody", "fields": {"isKinematic": True}},
        {"type": kind, "fields": {"spawnPositions": SPAWNS, "interactionLayerMask": 1,
                                  "boosterGroundObject": f"Boosters/{name}/Ground"}}],
        "children": [{"name": "Ground", "active": False, "position": [0, -0.8, 0], "scale": [2, 0.05, 2],
                      "components": [{"type": "MeshRenderer", "fields": {"materials": [{"color": color}]}}]}]}


def rect(pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def arrow(name, pos, words, method):
    return {"name": name, "components": [rect(pos, (120, 100)), {"type": "Image", "fields": {
        "color": [0.98, 0.78, 0.35, 1], "raycastTarget": True}},
        {"type": "Button", "fields": {"onClick": [{"target": PICKER, "method": method}]}}],
        "children": [{"name": "Label", "components": [rect((0, 50), (120, 100)), {"type": "Text", "fields": {
            "text": words, "fontSize": 48, "alignment": 4, "color": [0.1, 0.1, 0.1, 1]}}]}]}


def number(name, pos):
    return {"name": name, "components": [rect(pos, (160, 100)), {"type": "Image", "fields": {
        "color": [1, 1, 1, 1]}}, {"type": "Text", "fields": {"text": "1", "fontSize": 48, "alignment": 4,
                                                            "color": [0.1, 0.1, 0.1, 1]}}]}


OLD = "Canvas/OldHome"


def top(pos, size):
    r = rect(pos, size)
    r["fields"]["anchorMin"] = r["fields"]["anchorMax"] = [0.5, 1]
    return r


def old_button(name, pos, words, method, target=OLD, argument=None):
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    return {"name": name, "components": [top(pos, (300, 110)), {"type": "Image", "fields": {
        "color": [0.98, 0.78, 0.35, 1], "raycastTarget": True}}, {"type": "Button", "fields": {"onClick": [call]}}],
        "children": [{"name": "Label", "components": [rect((0, 55), (300, 110)), {"type": "Text", "fields": {
            "text": words, "fontSize": 40, "alignment": 4, "color": [0.1, 0.1, 0.1, 1]}}]}]}


def old_home():
    """The older home screen: its buttons, its loading bar and its network dialog."""
    buttons = f"{OLD}/Buttons"
    return {"name": "OldHome", "components": [{"type": "AudioSource"}, {"type": "HomeMenu", "fields": {
        "bar": f"{OLD}/Bar/Fill", "barMain": f"{OLD}/Bar", "btnSound": f"{buttons}/Sound",
        "soundEnabledImage": "ui/sound_on", "soundDisabledImage": "ui/sound_off",
        "network_home_dialog": f"{OLD}/NetworkDialog", "aSource": OLD, "homeView": f"{OLD}/HomeView",
        "btnsView": buttons}}, {"type": "SliderPanel"}], "children": [
        {"name": "Buttons", "children": [
            old_button("Play", (-340, -100), "Play", "OnButtonHomePlay"),
            old_button("Like", (0, -100), "Like", "OnButtonHomeLike"),
            old_button("MoreGames", (340, -100), "More games", "OnButtonHomeMoreGames"),
            old_button("Sound", (-340, -240), "Sound", "OnButtonHomeSound"),
            old_button("House", (0, -240), "House", "OnSliderClick", argument=0),
            old_button("Supermarket", (340, -240), "Supermarket", "OnSliderClick", argument=1)]},
        {"name": "HomeView", "active": False, "components": [top((0, -170), (1000, 260)), {"type": "Image", "fields": {
            "color": [1, 1, 1, 0.6]}}]},
        {"name": "Bar", "active": False, "components": [top((0, -380), (800, 40))], "children": [
            {"name": "Fill", "components": [rect((0, 20), (800, 40)), {"type": "Image", "fields": {
                "color": [0.98, 0.6, 0.3, 1], "type": 3, "fillMethod": 0}}]}]},
        {"name": "NetworkDialog", "active": False, "components": [top((0, -600), (900, 300)), {
            "type": "Image", "fields": {"color": [1, 1, 1, 1], "raycastTarget": True}}], "children": [
            {"name": "Message", "components": [rect((0, 200), (860, 120)), {"type": "Text", "fields": {
                "text": "No network: connect and try again", "fontSize": 40, "alignment": 4,
                "color": [0.1, 0.1, 0.1, 1]}}]},
            old_button("OK", (0, -200), "OK", "OnNetworkDialogClosed")]}]}


BENCH = "Canvas/Bench"
BOX = f"{BENCH}/Box"


def centre(pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def tile(name, pos, words, extra=(), children=(), size=(300, 110), color=(0.98, 0.78, 0.35, 1), active=True):
    return {"name": name, "active": active, "components": [centre(pos, size), {"type": "Image", "fields": {
        "color": list(color), "raycastTarget": True}}] + list(extra), "children": [
        {"name": "Label", "components": [centre((0, 0), size), {"type": "Text", "fields": {
            "text": words, "fontSize": 34, "alignment": 4, "color": [0.1, 0.1, 0.1, 1]}}]}] + list(children)}


def box_button(name, pos, words, method, target=BOX):
    return tile(name, pos, words, [{"type": "Button", "fields": {"onClick": [{"target": target, "method": method}]}}],
                size=(230, 100))


def reward_box():
    """The reward box and the buttons that run its moves."""
    return [
        {"name": "Box", "components": [centre((0, 260), (260, 220)), {"type": "Image", "fields": {
            "color": [0.85, 0.45, 0.6, 1]}}, {"type": "ScaleUpDownAnimation", "fields": {
            "boxAnimatorManager": f"{BENCH}/BoxAnimator", "ObjectToShake": f"{BOX}/Lid",
            "textCoinsGet": f"{BOX}/Coins", "AllRewards": [f"{BOX}/Gift"]}}], "children": [
            {"name": "Lid", "components": [centre((0, 130), (280, 60)), {"type": "Image", "fields": {
                "color": [0.95, 0.6, 0.75, 1]}}]},
            {"name": "Coins", "components": [centre((0, 0), (300, 80)), {"type": "Text", "fields": {
                "text": "+100", "fontSize": 56, "alignment": 4, "color": [0.2, 0.1, 0.15, 1]}}]},
            {"name": "Gift", "components": [centre((0, 200), (120, 120)), {"type": "Image", "fields": {
                "color": [1, 0.85, 0.3, 1]}}]}]},
        {"name": "BoxAnimator", "components": [{"type": "BoxAnimatorManager", "fields": {
            "TweenObjects": [BOX, f"{BOX}/Lid"], "UpDownAnim": BOX}}]},
        box_button("Pulse", (-375, 60), "Pulse", "StartScaleLoop"),
        box_button("Freeze", (-125, 60), "Freeze", "StopAnimation"),
        box_button("Open", (125, 60), "Open", "OpenBox"),
        box_button("Shake", (375, 60), "Shake", "ShakeObject")]


def switches():
    """The menu switches: the platform's button row, a coin layout, an animated and a watched button."""
    return [
        {"name": "Platform", "components": [centre((0, -120), (10, 10)), {"type": "SwitchPlatform", "fields": {
            "btns_android": f"{BENCH}/Platform/Android", "btn_ios": f"{BENCH}/Platform/Ios"}}], "children": [
            tile("Android", (-300, 0), "Android row", active=False), tile("Ios", (-300, 0), "Other row")]},
        {"name": "CoinLayout", "components": [centre((0, -120), (10, 10)), {"type": "CoinLayoutEnabled"}],
         "children": [tile("Buy", (300, 0), "Buy", [{"type": "Button", "fields": {"interactable": False}}])]},
        tile("Animated", (-300, -240), "Animated", [{"type": "Animator"}, {"type": "ButtonAnimatorEnabler"},
                                                    {"type": "CheckClicks"}, {"type": "Button"}]),
        tile("Tick", (-300, -360), "Tick", [{"type": "TickShowEffect"}], size=(110, 110)),
        tile("Bubble", (-150, -360), "Hi!", [{"type": "CoustomScaleEffect", "fields": {
            "isScaleUpAndDownOnToggle": True, "maxScaleUp": 1, "upTime": 0.4, "downTime": 0.2}}], size=(110, 110)),
        tile("Badge", (60, -360), "Badge", [{"type": "UIAlignment", "fields": {
            "iphoneMaxRectConfig": {"positionOffset": [60, -380], "scaleOffset": [0.9, 0.9, 1]},
            "ipadRectConfig": {"positionOffset": [60, -340], "scaleOffset": [1.2, 1.2, 1]},
            "iphoneRectConfig": {"positionOffset": [60, -360], "scaleOffset": [1, 1, 1]}}}], size=(180, 110)),
        tile("PlayFace", (300, -360), "Play", [{"type": "PlayImageHandler", "fields": {
            "withKeys": "ui/sound_on", "withoutKeys": "ui/sound_off"}}], size=(180, 110)),
        {"name": "Days", "components": [centre((-200, -500), (300, 100)), {"type": "Image", "fields": {
            "color": [1, 1, 1, 1], "raycastTarget": True}}, {"type": "Dropdown", "fields": {
            "captionText": f"{BENCH}/Days/Caption"}}, {"type": "AddValuesScript", "fields": {"startValue": 0,
                                                                                        "endValue": 31}}],
         "children": [{"name": "Caption", "components": [centre((0, 0), (300, 100)), {"type": "Text", "fields": {
             "text": "", "fontSize": 40, "alignment": 4, "color": [0.1, 0.1, 0.1, 1]}}]}]},
        tile("FillDays", (200, -500), "Fill days", [{"type": "Button", "fields": {"onClick": [
            {"target": f"{BENCH}/Days", "method": "AddValues"}]}}, {"type": "ValidateHandler", "fields": {
            "onValidateEvent": [{"target": f"{BENCH}/Days", "method": "AddValues"}]}}]),
        {"name": "List", "components": [centre((0, -680), (600, 160)), {"type": "VerticalLayoutGroup"},
                                        {"type": "RefreshVerticalLayout", "fields": {"verticalLayout": f"{BENCH}/List"}}],
         "children": [tile(f"Row{k}", (0, 0), f"Row {k + 1}", size=(600, 70)) for k in range(2)]}]


def bench():
    return {"name": "Bench", "components": [centre((0, 0), (1080, 1600))], "children": reward_box() + switches()}


def props():
    """The yard's 3-D pieces: a crate dropping to the floor, a capsule, an arrow turning to the camera."""
    return [
        {"name": "Crate", "position": [-4, 6, 1], "scale": [0.8, 0.8, 0.8], "components": [
            {"type": "MeshRenderer", "fields": {"materials": [{"color": [0.7, 0.5, 0.3, 1]}]}},
            {"type": "FallingObjectOptimized", "fields": {"fallSpeed": 5}}]},
        {"name": "Capsule", "position": [0, 1, 0], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [{"color": [0.8, 0.8, 0.9, 1]}]}},
            {"type": "CapsuleCollider"}]},
        {"name": "Sides", "components": [{"type": "CapsuleSideDetector", "fields": {
            "mainCamera": "Main Camera", "capsule": "Capsule"}}]},
        {"name": "Arrow", "position": [4, 1, 1], "scale": [0.3, 0.3, 1.2], "components": [
            {"type": "MeshRenderer", "fields": {"materials": [{"color": [0.3, 0.5, 0.9, 1]}]}},
            {"type": "SmoothLookAt", "fields": {"TargetObject": "Main Camera"}}]}]


def picker():
    return {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 0}}, {
        "type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 2340],
                                           "screenMatchMode": 0, "matchWidthOrHeight": 1}}], "children": [
        {"name": "Picker", "components": [{"type": "TextHandler", "fields": {
            "btnslRight": f"{PICKER}/PlanRight", "btnslLeft": f"{PICKER}/PlanLeft",
            "txtStoryLevel": f"{PICKER}/Plan", "txtLevel": f"{PICKER}/Level"}}], "children": [
            arrow("PlanLeft", (-420, 120), "<", "OnBtnSLLeft"), number("Plan", (-280, 120)),
            arrow("PlanRight", (-140, 120), ">", "OnBtnSLRight"),
            arrow("LevelLeft", (140, 120), "<", "OnBtnLevelLeft"), number("Level", (280, 120)),
            arrow("LevelRight", (420, 120), ">", "OnBtnLevelRight")]}, old_home(), bench()]}


def scene():
    return {"objects": [
        {"name": "Floor", "components": [{"type": "MeshRenderer", "fields": {
            "mesh": "Plane", "materials": [{"color": [0.6, 0.7, 0.55]}]}}, {"type": "MeshCollider", "fields": {
                "mesh": "plane"}}]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "fields": {
            "type": 1, "color": [1, 0.96, 0.88, 1], "intensity": 0.9}}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 8, -9], "rotation": [40, 0, 0], "components": [
            {"type": "Camera", "fields": {"clearFlags": 1, "backgroundColor": [0.62, 0.78, 0.95, 1]}},
            {"type": "AudioListener"}]},
        {"name": "Boosters", "components": [
            {"type": "BoosterManager", "fields": {"timeBasedBoosterPrefab": "Boosters/TimeBooster",
                                                  "eventBasedBoosterPrefab": "Boosters/EventBooster",
                                                  "spawnPositions": SPAWNS}},
            {"type": "GameEventManager", "fields": {"boosterManager": "Boosters"}}],
         "children": [booster("TimeBooster", "TimeBasedBooster", [0.95, 0.6, 0.2, 1]),
                      booster("EventBooster", "EventBasedBooster", [0.4, 0.6, 0.95, 1])]},
        *props(),
        picker()]}


def main():
    header = "// The widgets yard, written by scenes/gen/widgets.py: boosters, the plan picker and the small widgets.\n"
    with open(OUT, "w") as f:
        f.write(header + json.dumps(scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()
