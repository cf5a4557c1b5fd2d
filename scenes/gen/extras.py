#!/usr/bin/env python3
"""Writes the extras room (scenes/extras.json, the scene "Extras", loaded by name): a small
walled room with a capsule to walk, a camera that turns after it, and the small widgets,
movers, animators and markers that no chapter scene carries, each on objects of the room so
that it does its work when the scene runs. A canvas labels each thing. Also the relay with a
loading bar (scenes/loading_relay.json, "LoadingRelay"), the relay the story does not take.

Open it with: build/release/wendmoor --scene Extras
Run it from anywhere: python3 scenes/gen/extras.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "scenes", "extras.json")

ROOM = 5.0  # half the room's side: the floor plane is 10 m across
WALL_H = 2.0
UI = "Canvas"
ACCENT = [0.98, 0.78, 0.35, 1]

# ---------------------------------------------------------------------------------------
# A small object builder, as the house's: every object knows its scene path.


class Obj:
    def __init__(self, name, pos=None, rot=None, scale=None, tag=None, active=True):
        self.name, self.pos, self.rot, self.scale, self.tag, self.active = name, pos, rot, scale, tag, active
        self.components, self.children, self.parent = [], [], None

    def path(self):
        return self.name if self.parent is None else self.parent.path() + "/" + self.name

    def add(self, child):
        assert all(c.name != child.name for c in self.children), f"two children named {child.name}"
        child.parent = self
        self.children.append(child)
        return child

    def comp(self, type_, enabled=True, **fields):
        c = {"type": type_}
        if fields:
            c["fields"] = fields
        if not enabled:
            c["enabled"] = False
        self.components.append(c)
        return self

    def json(self):
        j = {"name": self.name}
        if self.tag:
            j["tag"] = self.tag
        if not self.active:
            j["active"] = False
        for key, value in (("position", self.pos), ("rotation", self.rot), ("scale", self.scale)):
            if value is not None:
                j[key] = list(value)
        if self.components:
            j["components"] = resolve(self.components)
        if self.children:
            j["children"] = [c.json() for c in self.children]
        return j


def resolve(value):
    """Scene references are kept as objects until written, so that a path is taken once the
    object stands in its final place."""
    if isinstance(value, Obj):
        return value.path()
    if isinstance(value, list):
        return [resolve(v) for v in value]
    if isinstance(value, dict):
        return {k: resolve(v) for k, v in value.items()}
    return value


def shape(name, pos, size, color, mesh=None, collider="BoxCollider", **kw):
    o = Obj(name, pos=pos, scale=size, **kw)
    o.comp("MeshRenderer", **({"mesh": mesh} if mesh else {}), materials=[{"color": color}])
    if collider:
        o.comp(collider)
    return o


def event(target, method, argument=None):
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    return call


# ---------------------------------------------------------------------------------------
# UI builders, as the home menu's.


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def ui(name, pos, size, anchor=(0.5, 0.5)):
    return Obj(name).comp("RectTransform", **rect(pos, size, anchor))


def fill(name):
    return Obj(name).comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])


def words(name, pos, size, text, font=34):
    return ui(name, pos, size).comp("Text", text=text, fontSize=font, alignment=4, color=[0.1, 0.1, 0.1, 1],
                                   raycastTarget=False)


def button(name, pos, size, label, calls, anchor=(0.5, 0.5), kind="Button"):
    b = ui(name, pos, size, anchor).comp("Image", color=ACCENT, raycastTarget=True)
    b.comp(kind, onClick=calls)
    b.add(fill("Label").comp("Text", text=label, fontSize=30, alignment=4, color=[0.1, 0.1, 0.1, 1],
                             raycastTarget=False))
    return b


# ---------------------------------------------------------------------------------------
# The room.


def room():
    floor = shape("Floor", [0, 0, 0], [1, 1, 1], [0.62, 0.58, 0.5], mesh="Plane", collider=None)
    # the walker's rigid body stands on the floor's plane; the floor is the navigation mesh's ground
    floor.comp("MeshCollider", mesh="plane").comp("NavMeshStatic", area=0)
    walls = Obj("Walls")
    for name, pos, size in (("North", [0, WALL_H / 2, ROOM], [2 * ROOM, WALL_H, 0.2]),
                            ("South", [0, WALL_H / 2, -ROOM], [2 * ROOM, WALL_H, 0.2]),
                            ("East", [ROOM, WALL_H / 2, 0], [0.2, WALL_H, 2 * ROOM]),
                            ("West", [-ROOM, WALL_H / 2, 0], [0.2, WALL_H, 2 * ROOM])):
        walls.add(shape(name, pos, size, [0.9, 0.86, 0.8]))
    return [floor, walls, Obj("Sun", rot=[50, -30, 0]).comp("Light", type=1, color=[1, 0.96, 0.88, 1],
                                                            intensity=0.9)]


def walker():
    """The little capsule the joystick walks: a rigid body moved by the input axes, its eye
    turned by the look axes. It is the room's player, so sounds measure their delay to it."""
    w = shape("Walker", [0, 1, -2], [1, 1, 1], [0.3, 0.5, 0.9], mesh="Capsule", collider=None, tag="Player")
    w.comp("CapsuleCollider", radius=0.5, height=2)
    w.comp("Rigidbody", mass=1, constraints=112)  # upright: only the motor turns it
    eye = w.add(Obj("Eye", pos=[0, 0.6, 0.3]))
    # the motor's camera: it tilts with the look, but draws nothing over the room camera
    eye.comp("Camera", enabled=False)
    w.comp("PlayerMotor", cam=eye).comp("PlayerController", speed=2, senstivity=3)
    # the arrow on its head points at the goal wherever the walker goes
    arrow = w.add(shape("Arrow", [0, 1.2, 0], [0.15, 0.15, 0.6], [0.95, 0.3, 0.2], collider=None))
    w.comp("Navigation", NavigationPointerHolder=arrow, isNavigationPointer=True, navigatePointerTarget="Goal")
    w.comp("MiniMapMarker", mapCenter=[0, 0, 0], mapExtent=ROOM)
    return w


def follow_camera(target):
    # high behind the south wall, so that the whole floor shows on a tall screen
    cam = Obj("Main Camera", pos=[0, 11, -13], rot=[38, 0, 0], tag="MainCamera")
    cam.comp("Camera", clearFlags=1, backgroundColor=[0.62, 0.78, 0.95, 1])
    cam.comp("AudioListener")
    cam.comp("CameraFollowObject", TargetObject=target, RotationSpeed=6)
    return cam


def goal():
    """The navigation target on the mesh, pulsing its outline and glow."""
    g = Obj("Goal", pos=[3, 0.5, 3])
    g.comp("MeshRenderer", mesh="Cube", materials=[{"color": [0.2, 0.7, 0.3]}])
    g.comp("BoxCollider")
    g.comp("AnimateOutline", glowMaterial={"name": "Glow", "color": [0, 1, 0, 0]},
           outlineMaskMaterial={"name": "OutlineMask"}, outlineFillMaterial={"name": "OutlineFill"})
    g.comp("HNSPGizmoDrawer", radius=0.3)
    return g


def hud(target, checkpoint):
    """The indicator hand-out: two hidden templates under the manager; the signal's animation
    events and the canvas's buttons ask for indicators on the goal and the checkpoint."""
    h = Obj("HUD Navigation")
    general = h.add(Obj("GeneralItem", active=False).comp("HudIndicator", label="Goal", color=[0.2, 1, 0.3, 1]))
    check = h.add(Obj("CheckPoint", active=False).comp("HudIndicator", label="Checkpoint", color=[1, 0.6, 0.1, 1]))
    h.comp("HUDNavigationManager", HNS_General_Item_Element=general, HNS_CheckPoint_Element=check)
    # a clip with two events: the first marks the goal, the second the checkpoint
    signal = Obj("Signal", pos=[-4, 0.1, 4])
    signal.comp("Animator", controller={
        "name": "Signal", "parameters": [],
        "clips": [{"name": "Beep", "length": 1.5, "loop": False, "events": [
            {"time": 0.5, "function": "Call_Animation_Event"}, {"time": 1.0, "function": "Call_Animation_Event"}]}],
        "layers": [{"name": "Base", "states": [{"name": "Beep", "clip": "Beep"}]}]})
    signal.comp("AnimmationEventHandler", My_events=[
        [event(h, "Set_NHS_General_Element_Indicator", target)],
        [event(h, "Set_NHS_CheckPoint_Element_Indicator", checkpoint)]])
    return [h, signal]


def animated():
    """Scale pulses, the surprise box, the crying cot, the kid, the hands and the aiming dummy."""
    pulse = shape("Pulse Box", [-3, 0.4, 0], [0.8, 0.8, 0.8], [0.9, 0.5, 0.6])
    pulse.comp("ObjectScaleAnimator", repeatable=True, scaleMultiplyer=1.2, speed=2, duration=2)
    scaler = shape("Scaler Box", [-3, 0.4, -2], [0.8, 0.8, 0.8], [0.6, 0.5, 0.9])
    # one pass grows it by a third and back, so the restarts are seamless
    scaler.comp("ObjectScaler", repeatable=True, speed=1, duration=1.5, MoveCurve={"keys": [
        {"time": 0, "value": 1}, {"time": 0.5, "value": 1.3}, {"time": 1, "value": 1}]})
    surprise = shape("Surprise Box", [-1.5, 0.3, 3], [0.6, 0.6, 0.6], [0.95, 0.8, 0.2])
    surprise.comp("SurpriseBoxAnimation", bounceHeight=0.2, bounceDuration=1)
    cot = shape("Cot", [1.5, 0.3, 4], [1.2, 0.6, 0.7], [0.95, 0.9, 0.95])
    cot.comp("Animator", controller={
        "name": "Cot", "parameters": [{"name": "cry", "type": "bool"}],
        "clips": [{"name": "Rest", "length": 1, "loop": True}],
        "layers": [{"name": "Base", "states": [{"name": "Rest", "clip": "Rest"}]}]})
    cot.comp("SwitchAnimation")
    kid = shape("Kid", [4, 0.6, -1], [0.5, 1.2, 0.5], [0.95, 0.75, 0.6], mesh="Capsule", collider="CapsuleCollider")
    kid.comp("Animator", controller="kid2")
    kid.comp("Kid2", kidAnimator=kid)
    hands = Obj("Hands", pos=[4, 1.2, -3])
    # The hands' clips send the chores' events: the forwarder takes them, as on the house's hands.
    hands.comp("Animator", controller="hands").comp("HandAnimEvents").comp("PlayerMain", handsAnim=hands)
    dummy = aiming_dummy()
    return [pulse, scaler, surprise, cot, kid, hands, dummy]


def aiming_dummy():
    """A humanoid's chest and spines turned toward the goal after each animation."""
    d = Obj("Dummy", pos=[-1.5, 0, -3.5])
    d.comp("Animator", controller={"name": "Dummy", "parameters": [],
                                   "clips": [{"name": "Stand", "length": 1, "loop": True}],
                                   "layers": [{"name": "Base", "states": [{"name": "Stand", "clip": "Stand"}]}]})
    spine = d.add(Obj("Spine", pos=[0, 0.9, 0]))
    chest = spine.add(shape("Chest", [0, 0.3, 0], [0.5, 0.4, 0.3], [0.7, 0.7, 0.75], collider=None))
    chest.add(shape("UpperChest", [0, 0.5, 0], [0.8, 0.6, 0.8], [0.75, 0.75, 0.8], collider=None))
    d.comp("AimScript", target_chest="Goal", enable_chest=True, offset_chest=[0, 0, 0])
    # the hand and gaze targets for an inverse-kinematics pass, handed over while enabled
    hand = d.add(Obj("HandTarget", pos=[0.4, 1.2, 0.4]))
    d.comp("Ik_Updater", RH=hand, LookAt="Goal")
    return d


def props():
    """The colliders, the obstacle, the fountain, the doorway trigger, the mover and the
    scene scripts that only carry settings."""
    ball = shape("Ball", [2, 0.4, -3], [0.8, 0.8, 0.8], [0.9, 0.9, 0.9], mesh="Sphere", collider="SphereCollider")
    crate = shape("Crate", [0, 0.5, 2], [1, 1, 1], [0.6, 0.45, 0.3])
    crate.comp("NavMeshObstacle", size=[1, 1, 1])
    fountain = Obj("Fountain", pos=[-3.5, 0.2, -4])
    fountain.comp("ParticleSystem", main={"startLifetime": 1.5, "startSpeed": 2, "startSize": 0.15,
                                          "maxParticles": 20, "looping": True},
                  emission={"rateOverTime": 2})
    fountain.comp("AudioSource", volume=0.4)
    fountain.comp("ParticlesSoundSystem", isPlayBornSound=True, BornSounds=["whoosh"], sound=fountain)
    doorway = Obj("Doorway", pos=[0, 1, 0], scale=[1.5, 2, 0.5])
    doorway.comp("BoxCollider", isTrigger=True).comp("TestScripts")
    car = shape("Toy Car", [3.5, 0.15, -4], [0.4, 0.3, 0.6], [0.2, 0.2, 0.25], collider=None)
    # pushed along by the same axes as the walker, at its own pace
    car.comp("Movement")
    paint = shape("Paint Box", [-4, 0.4, 2], [0.8, 0.8, 0.8], [1, 1, 1])
    holder = Obj("Holder", pos=[1, 0.5, -4]).comp("ItemPositionManager", pickup_position=[0, 0.5, 0],
                                                    hand_position=[0.2, -0.2, 0.4], target_position=[0, 0.8, 0.5],
                                                    pickup_scale=[1, 1, 1], hand_scale=[0.5, 0.5, 0.5],
                                                    target_scale=[1, 1, 1])
    scripts = Obj("Settings")
    scripts.comp("TestBase", p1=1, p2=2).comp("TestMain2", v1=3).comp("TestMain3", v1=4)
    scripts.comp("NewBehaviourScript").comp("AdManagerSetting")
    scripts.comp("GameOverDialogHandle", dialogObjects=f"{UI}/Dialog")
    checkpoint = Obj("Checkpoint", pos=[-3, 0.05, 3]).comp("MeshRenderer", mesh="Plane", materials=[
        {"color": [1, 0.6, 0.1]}])
    checkpoint.scale = [0.1, 1, 0.1]
    return [ball, crate, fountain, doorway, car, paint, holder, scripts, checkpoint], paint, checkpoint


def services():
    """The plain ad wrapper, the online probe and the social start-up line, as a scene may hold them."""
    s = Obj("Services")
    s.comp("MediationAdManager").comp("OnlineCheck", RunOnStart=True, Delay=1).comp("SocialSdkInitializer")
    return s


# ---------------------------------------------------------------------------------------
# The canvas: what each thing is, and the buttons that drive them.

LEGEND = [
    "Blue capsule: walks with the joystick; its red arrow points at the goal",
    "The camera turns to follow the capsule",
    "Green goal: pulsing outline; HUD marks on the goal and the orange checkpoint",
    "Pink box pulses; purple box scales; yellow box bounces",
    "Cot cries on and off; kid and hands animate from the buttons",
    "Grey dummy turns its chest to the goal",
    "Fountain: a sound for each drop; the doorway logs enter and exit",
    "Crate blocks the navigation mesh; the ball rolls on a sphere",
]


def legend():
    # the top right corner is the mini-map's
    panel = ui("Legend", [20, -20], [800, 560], (0, 1))
    panel.components[0]["fields"]["pivot"] = [0, 1]
    panel.comp("Image", color=[1, 1, 1, 0.75]).comp("CanvasGroup", alpha=0.9, blocksRaycasts=False)
    panel.comp("RectMask")
    lines = panel.add(fill("Lines"))
    lines.comp("VerticalLayoutGroup", spacing=6, childControlWidth=True, childControlHeight=False,
               childForceExpandWidth=True, childForceExpandHeight=False)
    lines.add(words("Heading", [0, 0], [780, 70], "Extras", 52))
    for i, line in enumerate(LEGEND):
        lines.add(words(f"Line{i}", [0, 0], [780, 56], line, 22))
    return panel


def links():
    """A label whose link words are buttons made by the label itself."""
    label = ui("Links", [0, 480], [1000, 100])
    label.comp("Text", text="", fontSize=40, alignment=4, color=[0.1, 0.1, 0.3, 1])
    label.comp("TextWithEvents", nonParsedStr="Visit <color=#3050E0FF><a href=kid>the kid</a></color> or "
                                              "<color=#3050E0FF><a href=goal>the goal</a></color>")
    return label


def panels():
    """The pop-up panel with its effects and banner, the network dialog, the mystery-box alert
    and the chapter list, each shown once and closed from its own buttons."""
    pop = ui("Popup", [-360, -520], [340, 260])
    pop.comp("Image", color=[0.95, 0.9, 1, 1]).comp("CoustomScaleEffect2", isScaleUpAndDownOnToggle=True,
                                                    maxScaleUp=[1, 1, 1], minScaleDown=[0, 0, 0], upTime=0.5,
                                                    downTime=0.3)
    pop.comp("UIEffects", effectType=1, duration=1).comp("BasePanelPopup")
    pop.add(words("Title", [0, 60], [320, 100], "A panel that pops and fades in", 26))
    pop.add(button("Close", [0, -70], [200, 80], "Close", [event(pop, "ScaleDown")]))
    dialog = ui("Dialog", [0, -520], [340, 260])
    dialog.comp("Image", color=[1, 0.93, 0.85, 1])
    dialog.add(words("Message", [0, 60], [320, 100], "No connection", 28))
    # OK hides the dialog only, not the canvas it stands on
    dialog.comp("NetworkDialog").add(button("OK", [0, -70], [200, 80], "OK", [event(dialog, "OnDialogClose", False)]))
    alert = ui("BoxAlert", [360, -520], [340, 260])
    alert.comp("Image", color=[0.9, 0.95, 1, 1])
    keys = alert.add(button("GetKeys", [0, -70], [260, 80], "Keys for an ad", []))
    alert.comp("BoxAlertPanel", btnGetKeys=keys)
    alert.add(words("Message", [0, 60], [320, 100], "Mystery box: more keys needed", 26))
    chapters = ui("Chapters", [20, -600], [800, 60], (0, 1)).comp("ChaptersList")
    chapters.components[0]["fields"]["pivot"] = [0, 1]
    chapters.add(words("Label", [0, 0], [800, 60], "Chapters: coins read again when shown", 24))
    return [pop, dialog, alert, chapters]


def controls(paint):
    """The bottom rows: buttons with their tint, the rewarded one, the tool row, the sliders
    and the marks toggle."""
    hud = "HUD Navigation"
    row = ui("Buttons", [0, 170], [1060, 110], (0.5, 0))
    row.comp("HorizontalLayoutGroup", spacing=12, childControlWidth=True, childForceExpandWidth=True)
    for name, label, calls in (
            ("MarkGoal", "Mark goal", [event(hud, "Set_NHS_General_Element_Indicator", "Goal")]),
            ("ClearMarks", "Clear marks", [event(hud, "Clear_HNS_GeneralItemElementPool")]),
            ("KidWalk", "Kid walks", [event("Kid", "PlayKidWalkAnim", 1)]),
            ("HandsRest", "Hands rest", [event("Hands", "StopAllAnims")]),
            ("PopAgain", "Pop", [event(f"{UI}/Popup", "ScaleUp"), event(f"{UI}/Popup", "FadeIn")])):
        # the tinting button: its label greys when it is disabled
        row.add(button(name, [0, 0], [200, 100], label, calls, kind="CustomButton"))
    rewarded = ui("Rewarded", [-400, 300], [240, 100], (0.5, 0)).comp("Image", color=ACCENT, raycastTarget=True)
    # interactable only while a rewarded ad is loaded; its label greys with it
    rewarded.comp("CustomButton", onClick=[], colors={"disabledColor": [0.78, 0.78, 0.78, 1]}).comp("AdChecker")
    rewarded.add(fill("Label").comp("Text", text="Watch ad", fontSize=30, alignment=4, raycastTarget=False))
    rewarded.comp("StoreButtonSettings", posionSettings=[[-400, 300, 0], [-400, 320, 0], [-400, 280, 0]])
    tools = ui("Tools", [120, 300], [360, 100], (0.5, 0))
    tools.comp("HorizontalLayoutGroup", spacing=10, childControlWidth=True, childForceExpandWidth=True)
    tools.comp("WeaponSelection")
    for i in range(3):
        # locked at first: not interactable, the lock image (its first child) showing
        tool = tools.add(Obj(f"Tool{i}").comp("RectTransform", **rect((0, 0), (120, 100))).comp(
            "Image", color=ACCENT, raycastTarget=True).comp("Button", interactable=False))
        tool.add(Obj("Lock").comp("RectTransform", **rect((40, 30), (30, 30))).comp(
            "Image", color=[0.3, 0.3, 0.3, 1], raycastTarget=False))
        tool.add(fill("Label").comp("Text", text=f"Tool {i + 1}", fontSize=28, alignment=4, raycastTarget=False))
    unlock = button("Unlock", [-200, 300], [120, 100], "Unlock 2", [event(tools, "EnableTool", 2)],
                    anchor=(0.5, 0))
    sliders = ui("Paint", [0, 430], [1000, 90], (0.5, 0))
    brightness = sliders.add(slider("Brightness", [-260, 0], "OnBrigtness_Change", paint))
    colour = sliders.add(slider("Colour", [260, 0], "OnColor_Change", paint))
    paint.comp("ColorChanger", _Brigness_control=brightness, _Color_control=colour,
               color_1=[1, 0.3, 0.3, 1], color_2=[0.3, 0.3, 1, 1], __renderers=[{"_renderer": paint}])
    marks = ui("Marks", [420, 300], [200, 100], (0.5, 0)).comp("Image", color=[1, 1, 1, 1], raycastTarget=True)
    check = marks.add(Obj("Check").comp("RectTransform", **rect((-60, 0), (50, 50))).comp(
        "Image", color=[0.2, 0.7, 0.3, 1], raycastTarget=False))
    marks.add(words("Label", [30, 0], [130, 90], "Marks", 28))
    # off hides every general mark; on leaves them as they are
    marks.comp("Toggle", isOn=True, graphic=check,
               onValueChanged=[event(hud, "Set_NHS_General_Element_Indicator")])
    return [row, rewarded, tools, unlock, sliders, marks]


def slider(name, pos, method, paint):
    s = ui(name, pos, [460, 60])
    s.comp("Image", color=[0.85, 0.85, 0.85, 1], raycastTarget=True)
    area = s.add(fill("Fill Area"))
    fill_rect = area.add(fill("Fill").comp("Image", color=[0.95, 0.6, 0.3, 1], raycastTarget=False))
    s.comp("Slider", fillRect=fill_rect, minValue=0, maxValue=1, value=0.5,
           onValueChanged=[event(paint, method)])
    s.add(words("Label", [0, 50], [460, 40], name, 24))
    return s


def overlays():
    """Under the mini-map: the cursor that opens and closes its hand and a swatch that the
    fader makes opaque; along the bottom, a strip that follows the safe area."""
    cursor = ui("Cursor", [-100, -740], [120, 120], (1, 1)).comp("OLV_Cursor")
    open_hand = cursor.add(ui("Open", [0, 0], [100, 100]).comp("Image", color=[1, 0.85, 0.7, 1], raycastTarget=False))
    closed = cursor.add(ui("Closed", [0, 0], [80, 80]).comp("Image", color=[0.85, 0.6, 0.45, 1], raycastTarget=False))
    cursor.components[1]["fields"] = {"Hand_Grab_Open_Image": open_hand,
                                      "Hand_Grab_Close_Image": closed, "isHandGrabToggle": True}
    swatch = ui("Fader", [-100, -880], [120, 60], (1, 1))
    swatch.comp("Image", color=[0.2, 0.2, 0.3, 0.2], raycastTarget=False)
    swatch.comp("ScreenFader", image=swatch)
    safe = Obj("SafeStrip").comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0.02], sizeDelta=[0, 0])
    safe.comp("Image", color=[0.3, 0.3, 0.3, 0.3], raycastTarget=False).comp("SafeAreaDelegate")
    return [cursor, swatch, safe]


def outline_texts(obj):
    """Every label of the room stands over the 3-D world or a pale button, and some turn white
    when their control does: light letters on a black rim read wherever they land."""
    for c in obj.components:
        if c["type"] == "Text":
            c.setdefault("fields", {})["color"] = [1, 1, 1, 1]
            obj.comp("Outline", effectColor=[0, 0, 0, 1])
            break
    for child in obj.children:
        outline_texts(child)


def canvas(paint):
    c = Obj(UI)
    # Scaled to the screen's height, so that a wide window shows the whole tall layout.
    c.comp("Canvas").comp("CanvasScaler", uiScaleMode=1, referenceResolution=[1080, 2340], screenMatchMode=0,
                          matchWidthOrHeight=1)
    for child in [legend(), links()] + panels() + controls(paint) + overlays():
        c.add(child)
    outline_texts(c)
    return c


def scene():
    w = walker()
    g = goal()
    extra, paint, checkpoint = props()
    objects = room() + [follow_camera(w), w, g] + hud(g, checkpoint) + animated() + extra + [services()]
    objects.append(canvas(paint))
    return {"objects": [o.json() for o in objects]}


HEADER = """// Generated by scenes/gen/extras.py: the extras room, a walled floor with a walking capsule,
// a following camera, animated props, HUD marks and a canvas of small widgets with labels.
"""


RELAY_HEADER = """// Generated by scenes/gen/extras.py: the relay with a loading bar. It loads the build scene
// "Scene_no" names, filling the game manager's bar when there is one, and fades to black at the end.
"""


def relay_scene():
    camera = Obj("Main Camera", pos=[0, 1.6, -6], tag="MainCamera").comp(
        "Camera", backgroundColor=[0.98, 0.85, 0.88, 1])
    ui_root = Obj("Canvas").comp("RectTransform").comp("Canvas", sortingOrder=30).comp(
        "CanvasScaler", uiScaleMode=1, referenceResolution=[1080, 2340], screenMatchMode=0, matchWidthOrHeight=0.5)
    black = ui_root.add(fill("BlackScreen").comp("Image", color=[0, 0, 0, 0], raycastTarget=False))
    relay = Obj("LoadingScene").comp("LoadingScene", blackscreen=black.path(), wait=0.5)
    return {"objects": [o.json() for o in (camera, ui_root, relay)]}


def main():
    with open(OUT, "w") as f:
        f.write(HEADER + json.dumps(scene(), indent=1) + "\n")
    with open(os.path.join(ROOT, "scenes", "loading_relay.json"), "w") as f:
        f.write(RELAY_HEADER + json.dumps(relay_scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()
