#!/usr/bin/env python3
"""Writes the throw-and-hit mini-game's scene "DiaperThrow": the player's stand with the hand
and the diaper, the aim point, the level holder the game's manager loads its level into, the
game's screens and the mini-game shell. Adds the scene to scenes/build.json by name.

The levels themselves are resources: assets/resources/make_FinalizedLevels.py."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from home_menu import button, fill, image, rect, text  # noqa: E402
from runner import OUTLINE, add_to_build_list, labelled, node, pause_panel  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENE = "DiaperThrow"
SHELL = "MGUIController"
UI = "Canvas"
HUD = f"{UI}/OtherUi"
GM = "ThrowGame"
RIG = "FPS"
HAND = f"{RIG}/Hand"
WEAPON = f"{HAND}/Weapon"
AIM = f"{RIG}/AimHolder/AimTarget"
LEVEL_COUNT = 4
# The aim pivot at the eyes; the aim point straight ahead of it, at the diaper's reach.
AIM_PIVOT = (0, 1.5, 0)
AIM_POINT = (0, -0.5, 11.5)
AIM_PAD_SENSITIVITY = 0.05  # drag axis per pixel dragged
WALK_SPEED = 4  # the rig's walk between groups, units a second
PLAYER_CHANCES = 5  # blows the player takes on a normal level; the last one loses it

# The category table: body chances, head chances, power and reward (every reward above 0).
CATEGORIES = {"E1": (2, 1, 100, 10), "E2": (2, 1, 100, 15), "E3": (3, 2, 150, 20), "EF": (1, 1, 50, 10),
              "B1": (10, 6, 100, 50), "B2": (12, 8, 120, 60)}
BOSS_ITEMS = [("Bottle", [0.95, 0.95, 0.6, 1]), ("Rattle", [0.9, 0.4, 0.7, 1])]
DAMAGE_UPGRADES = [50, 60, 75, 90, 110, 135]
BONUS_UPGRADES = [5, 8, 12, 16, 20, 25]
CASH_REQUIRED = [0, 100, 250, 500, 900, 1500]
PURCHASES_PER_VISIT = 2  # purchases each upgrade button allows until the scene loads again
GIFTS = 3
CASH_FLIGHT = 0.6  # seconds a collected cash icon flies
BILL_SPEED = 40  # the bill slides at this speed squared, canvas units a second


def placed(o, position, rotation=None, scale=None):
    o["position"] = list(position)
    if rotation:
        o["rotation"] = list(rotation)
    if scale:
        o["scale"] = list(scale)
    return o


def manager():
    fields = {"totalLevels": LEVEL_COUNT, "testing": False, "testLevelNo": 1,
              "otherLevelPlayerChances": PLAYER_CHANCES,
              "DamageUpgrades": DAMAGE_UPGRADES, "BonusUpgrades": BONUS_UPGRADES,
              "CashRequiredForUpgrades": CASH_REQUIRED, "senText": f"{UI}/MainMenu/Sensitivity/Value",
              "touchScript": f"{RIG}/AimHolder", "cutScene": INTRO}
    for cat, (body, head, power, reward) in CATEGORIES.items():
        fields.update({f"{cat}_bodyChances": body, f"{cat}_headChances": head, f"{cat}_power": power,
                       f"{cat}_reward": reward})
    refs = {"FPS": RIG, "PLAYER": f"{RIG}/Body", "Weapon": WEAPON, "playerTargetPoint": f"{RIG}/PlayerTarget",
            "levelHolder": "LevelHolder", "fps_Holder": f"{RIG}/AimHolder", "whiteImage": f"{UI}/WhiteFlash",
            "confletti": f"{GM}/Effects/Confetti", "LaserExplosion": f"{GM}/Effects/Burst",
            "wallHit": f"{GM}/Effects/Dust", "fallOnGround": f"{GM}/Effects/Dust", "bloodParticles": f"{GM}/Effects/Burst",
            "itemsToThrow": [f"{GM}/Items/{name}" for name, _ in BOSS_ITEMS]}
    effects = node("Effects", [], [
        node(name, [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [{"color": colour}]}}],
             active=False)
        for name, colour in (("Confetti", [1, 0.85, 0.3, 1]), ("Burst", [1, 1, 1, 1]), ("Dust", [0.6, 0.5, 0.4, 1]))])
    # What the boss throws: inactive templates, copied into its hand.
    items = node("Items", [], [
        dict(node(name, [{"type": "MeshRenderer", "fields": {"mesh": "Cube", "materials": [{"color": colour}]}},
                         {"type": "BoxCollider", "fields": {"isTrigger": True}},
                         {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}], active=False),
             layer=18, scale=[0.35, 0.35, 0.35])
        for name, colour in BOSS_ITEMS])
    refs.update({"hammerSkin": WEAPON, "hammerGreen": "throw/hammer_green"})
    grey = {"grayBg": "throw/gray_bg", "grayHammerIcon": "throw/gray_hammer", "grayCashIcon": "throw/gray_cash",
            "grayCashTextIcon": "throw/gray_cash_text", "dummy": "throw/dummy"}
    return node(GM, [{"type": "Preferences"}, {"type": "ThrowGame.ReferenceManager", "fields": refs},
                     {"type": "TimeManager"}, {"type": "MainMenuReferences", "fields": grey},
                     {"type": "ThrowGame.GameManager", "fields": fields}], [effects, items])


INTRO = "Intro"
# The intro's actors off to the left of the path's start, hidden until the menu opens.
VILLAIN_AT, GIRL_AT, INTRO_HAMMER_AT = (-2.5, 0, 6), (-3.6, 0, 6.4), (-0.4, 1.4, 2)


def intro():
    villain = placed(node("Villain", [], [
        placed(node("Body", [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [
            {"color": [0.35, 0.3, 0.3, 1]}]}}, {"type": "BoxCollider"},
            {"type": "Rigidbody", "fields": {"useGravity": False, "mass": 1}}]), (0, 0.9, 0))], active=False),
        VILLAIN_AT, (0, 150, 0))
    girl = placed(node("Girl", [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [
        {"color": [0.95, 0.6, 0.75, 1]}]}}], active=False), (GIRL_AT[0], 0.7, GIRL_AT[2]), scale=(0.6, 0.7, 0.6))
    hammer = placed(node("Hammer", [{"type": "MeshRenderer", "fields": {"materials": [
        {"color": [0.5, 0.5, 0.55, 1]}]}}], active=False), INTRO_HAMMER_AT, scale=(0.2, 0.2, 0.4))
    return node(INTRO, [{"type": "CutSceneManager", "enabled": False, "fields": {
        "villain": f"{INTRO}/Villain", "girl": f"{INTRO}/Girl", "hammer": f"{INTRO}/Hammer",
        "forcePoint": f"{INTRO}/Villain/Body"}}], [villain, girl, hammer])


def weapon():
    w = node("Weapon", [
        {"type": "MeshRenderer", "fields": {"materials": [{"color": [0.97, 0.97, 1, 1]}]}},
        {"type": "BoxCollider", "fields": {"isTrigger": True}},
        {"type": "Rigidbody", "fields": {"useGravity": False, "isKinematic": False}},
        {"type": "ThrowWeaponController", "fields": {
            "weaponPosition": HAND, "weaponHolder": HAND, "aimtarget": AIM, "aimMask": (1 << 11) | (1 << 19),
            "pathFollower": RIG, "character": f"{RIG}/Body"}}])
    return placed(w, (0, 0, 0), scale=(0.3, 0.2, 0.3))


def rig():
    # The camera turns with the aim pivot, looking through the aim point at the screen's centre.
    camera = placed(node("Main Camera", [{"type": "Camera", "fields": {"backgroundColor": [0.55, 0.75, 0.95, 1]}},
                                         {"type": "AudioListener"}]), (0, 0.2, 0), (3.6, 0, 0))
    camera["tag"] = "MainCamera"
    hand = placed(node("Hand", [], [weapon()]), (0.45, 1.35, 0.6))
    aim = placed(node("AimHolder", [{"type": "TouchCtrl", "fields": {"timeCount": 1}}],
                      [placed(node("AimTarget", []), AIM_POINT)]), AIM_PIVOT)
    body = placed(node("Body", [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [
        {"color": [0.9, 0.55, 0.6, 1]}]}}]), (0, 0.9, -0.3))
    # The rig's trigger meets the level's markers as it walks the level's path.
    walk = [{"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
            {"type": "WaypointFollower", "fields": {"speed": WALK_SPEED}},
            {"type": "MoveThePlayer"}, {"type": "CheckOpponentStatus"}]
    # What opponents throw flies onto the target point and hurts where it meets this trigger.
    hurt = node("PlayerTrigger", [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.8, 0.8, 0.8]}}])
    hurt["tag"] = "playerTrigger"
    aim["children"].append(camera)
    return node(RIG, walk, [body, hand, aim, placed(node("PlayerTarget", []), (0, 1.4, 0)),
                            placed(hurt, (0, 1.4, 0))])


def ground():
    g = node("Ground", [{"type": "MeshRenderer", "fields": {"materials": [{"color": [0.45, 0.6, 0.4, 1]}]}},
                        {"type": "BoxCollider"}])
    return placed(g, (0, -0.05, 20), scale=(30, 0.1, 70))


def counter(name, pos, words):
    return node(name, [rect(pos, (300, 110), (0.5, 1))], [
        node("Text", [rect((0, 0), (300, 110)), text(words, 56, (1, 1, 1, 1)), OUTLINE])])


def outlined(name, pos, words):
    return node(name, [rect(pos, (900, 120)), text(words, 60, (1, 1, 1, 1)), OUTLINE])


def screen(name, colour, title, buttons, active=False):
    children = [labelled("Title", (0, 300), (900, 160), title, 80)]
    children += [button(n, (0, y), (460, 130), w, m, target=GM, argument=a) for n, y, w, m, a in buttons]
    return node(name, [fill(), image(colour, True)], children, active=active)


def canvas():
    filler = node("Filler", [rect((0, 0), (500, 50)), {"type": "Image", "fields": {
        "color": [0, 1, 0, 1], "type": 3, "fillMethod": 0}}], [node("Edge", [rect((0, 0), (500, 8)), image((0, 1, 0, 1))])])
    hud = node("OtherUi", [fill()], [
        node("AimPad", [fill(), image((1, 1, 1, 0), True),
                        {"type": "TouchLookPad", "fields": {"sensitivity": AIM_PAD_SENSITIVITY}}]),
        node("LevelText", [rect((0, -120), (500, 100), (0.5, 1)), text("LEVEL 1", 56, (1, 1, 1, 1)), OUTLINE]),
        counter("Opponents", (-320, -240), "0/0"),
        node("Health", [rect((0, 200), (520, 70), (0.5, 0))], [filler], active=False),
        node("AimIdle", [rect((0, 0), (80, 80)), image((1, 1, 1, 1)),
                         {"type": "FollowWorldPoint", "fields": {"target": AIM}}], active=False),
        button("Restart", (420, -120), (180, 100), "Retry", "Retry", target=GM, argument=0.0, active=False)])
    tutorial = node("Tutorial", [fill(), image((0, 0, 0, 0.25))], [
        outlined("HandsAndGesture", (0, 300), "Drag to aim"), outlined("Release", (0, 150), "Release to throw")],
        active=False)
    fail = screen("LevelFail", (0.3, 0.05, 0.05, 0.85), "Level Failed",
                  [("Retry", 0, "Retry", "Retry", 0.0), ("Home", -180, "Home", "AtiveHomescene", None)])
    ui = {"type": "UiManager", "fields": {
        "LevelFailScreen": f"{UI}/LevelFail", "mainMenu": f"{UI}/MainMenu", "homeScreen": f"{UI}/HomeScreen",
        "blinkScreen": f"{UI}/Blink", "bloodScreen": f"{UI}/Blood", "tutorial": f"{UI}/Tutorial",
        "uiBgImg": f"{UI}/UiBg", "restartBtn": f"{HUD}/Restart", "tapToPlay": f"{UI}/TapToPlay",
        "aimIdleImg": f"{HUD}/AimIdle", "aimSetup": f"{HUD}/AimIdle", "otherUi": HUD,
        "levelText": f"{HUD}/LevelText", "opponentsCountText": f"{HUD}/Opponents/Text",
        "cashText": f"{UI}/Cash/Text", "playerFiller": f"{HUD}/Health/Filler"}}
    game = node("MiniGame", [fill()], [pause_panel()])
    c = node(UI, [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {
        "uiScaleMode": 1, "referenceResolution": [1080, 2340], "screenMatchMode": 0, "matchWidthOrHeight": 0.5}}, ui], [
        hud, tutorial, game,
        node("UiBg", [fill(), image((0, 0, 0, 0.5))], active=False),
        node("Blink", [fill(), image((1, 1, 1, 0.3))], active=False),
        node("Blood", [fill(), image((1, 0, 0, 0.3))], active=False),
        node("WhiteFlash", [fill(), image((1, 1, 1, 0))]),
        node("TapToPlay", [fill()], [outlined("Words", (0, -500), "Tap to play")], active=False),
        screen("HomeScreen", (0.15, 0.2, 0.35, 0.9), "Throw and Hit", [("Play", 0, "Play", "LoadFromTopToPlayBtn", None)]),
        screen("MainMenu", (0.15, 0.2, 0.35, 0.9), "Menu", [("Play", -350, "Back to play", "LoadFromTopToPlayBtn", None)]),
        fail])
    menus(ui, c["children"], hud)
    end_screens(ui, c["children"])
    home_status(c["children"])
    # Over every screen: the cash counter and the cash that flies into it.
    c["children"] += [counter("Cash", (320, -240), "0"), cash_fly(ui)]
    c["components"].append({"type": "CanvasLookAt"})
    return c


def menus(ui, screens, hud):
    """The main menu's upgrades and sensitivity, its two alerts and the HUD's menu button."""
    menu = next(o for o in screens if o["name"] == "MainMenu")
    path = f"{UI}/MainMenu"
    rows = (("Damage", 150, "UpgradeDamage", DAMAGE_UPGRADES), ("Bonus", -20, "UpgradeBonus", BONUS_UPGRADES))
    for icon, (name, y, method, values) in enumerate(rows, start=1):
        buy = button("Buy", (200, 0), (420, 130), "Upgrade", method, target=GM, argument=f"{path}/{name}/Buy")
        buy["children"] += [node("Icon", [rect((-160, 0), (70, 70)), image((1, 1, 1, 1))]),
                            node("CashIcon", [rect((160, 0), (50, 50)), image((1, 0.85, 0.2, 1))])]
        buy["components"].append({"type": "ColorSetter", "fields": {
            "cashRequiredToBuyText": f"{path}/{name}/Price", "totalPurchasesLeft": PURCHASES_PER_VISIT,
            "bg": f"{path}/{name}/Buy", "featureIcon": f"{path}/{name}/Buy/Icon",
            "cashIcon": f"{path}/{name}/Buy/CashIcon", "id": icon}})
        menu["children"].append(node(name, [rect((0, y), (900, 140))], [
            labelled("Value", (-300, 0), (260, 120), str(values[1]), 56),
            labelled("Price", (200, -95), (420, 60), str(CASH_REQUIRED[1]), 40), buy,
            node("Max", [rect((-300, 70), (200, 50)), text("MAX", 40, (1, 0.85, 0.2, 1)), OUTLINE], active=False)]))
    menu["children"].append(node("Sensitivity", [rect((0, -190), (900, 140))], [
        button("Less", (-300, 0), (160, 120), "-", "DecreaseSensitivity", target=GM),
        labelled("Value", (0, 0), (300, 120), "300", 56),
        button("More", (300, 0), (160, 120), "+", "IncreaseSensitivity", target=GM)]))
    for name, title in (("OutOfCash", "Not enough cash"), ("MaxPurchase", "Fully upgraded")):
        screens.append(screen(name, (0.2, 0.1, 0.1, 0.9), title, [("Close", 0, "OK", "DeActivateAlertScreen", None)]))
    hud["children"].append(button("Menu", (-420, -120), (180, 100), "Menu", "OpenMainMenu", target=GM))
    ui["fields"].update({
        "outOfCashScreen": f"{UI}/OutOfCash", "maxPurchaseLimitReachedScreen": f"{UI}/MaxPurchase",
        "damageUpgradeText": f"{path}/Damage/Value", "damageUpgradeCashRequiredText": f"{path}/Damage/Price",
        "bonusUpgradeText": f"{path}/Bonus/Value", "bonusUpgradeCashRequiredText": f"{path}/Bonus/Price",
        "damageMaxSc": f"{path}/Damage/Max", "bonusMaxSc": f"{path}/Bonus/Max"})
    return f"{path}/Sensitivity/Value"


def white(name, pos, size, words, font=56):
    return node(name, [rect(pos, size), text(words, font, (1, 1, 1, 1)), OUTLINE])


def end_screens(ui, screens):
    """A won level's own screen (the run's cash counted up, the collect and menu buttons),
    the gifts a block of five levels brings nearer and the screen of an unlocked gift."""
    done = f"{UI}/LevelComplete"
    complete = screen("LevelComplete", (0.1, 0.3, 0.2, 0.92), "Level Complete", [])
    complete["children"] += end_buttons((("Collect", "Collect", "CollectCash", f"{done}/Collect"),
                                         ("Menu", "Menu", "MainMEnu", f"{done}/Menu"), ("Gift", "Gift", "GiftSc", None)))
    for name, y in (("Reward", 150), ("Bonus", 50), ("Total", -50)):
        complete["children"].append(node(name, [rect((0, y), (700, 110))], [
            white("Label", (-170, 0), (340, 100), name), white("Value", (170, 0), (300, 100), "0")]))
    # Collecting sends the cash flying and a bill sliding from the total into the counter.
    bill = node("Bill", [rect((170, -50), (120, 60)), image((0.45, 0.8, 0.4, 1)), {
        "type": "MoveSimpleUIElement", "enabled": False, "fields": {
            "startPos": f"{done}/Total/Value", "endPos": f"{UI}/Cash", "speed": BILL_SPEED}}], active=True)
    complete["children"].append(bill)
    complete["components"].append({"type": "CashAnimScript", "fields": {"scripts": [f"{done}/Bill"]}})
    collect = next(o for o in complete["children"] if o["name"] == "Collect")
    collect["components"][2]["fields"]["onClick"] += [
        {"target": f"{UI}/CashFly", "method": "AnimateTheCash"}, {"target": done, "method": "EnableScripts"},
        {"target": f"{done}/Bill", "method": "StartMovement"}]
    gift_screen = screen("GiftScreen", (0.25, 0.15, 0.35, 0.92), "New gift!", [])
    gift_screen["children"] += end_buttons((("UseIt", "Use it", "UseIt", None), ("Menu", "Menu", "ActiveMainMenu", None)))
    # "Unlocked!" rises out of the way as the gift's screen opens.
    unlocked = white("Unlocked", (0, 150), (600, 110), "Unlocked!", 64)
    unlocked["components"].append({"type": "AnimateObject", "fields": {"duration": 1}})
    gift_screen["children"].append(unlocked)
    gifts = node("Gifts", [rect((0, -210), (900, 260))], [gift(i) for i in range(GIFTS)], active=False)
    screens += [complete, gift_screen, gifts]
    ui["fields"].update({
        "LevelCompleteScreen": done, "giftScreen": f"{UI}/GiftScreen", "gifts": f"{UI}/Gifts",
        "rewardText": f"{done}/Reward/Value", "bonusText": f"{done}/Bonus/Value", "totalText": f"{done}/Total/Value"})


def end_buttons(rows):
    """A row of buttons low on an end screen, low enough for a phone and high enough for a
    landscape window."""
    step = 320
    left = -step * (len(rows) - 1) / 2
    return [button(name, (left + step * i, -420), (290, 120), words, method, target=GM, argument=argument)
            for i, (name, words, method, argument) in enumerate(rows)]


def cash_fly(ui):
    """Cash icons over the level-complete screen, flying into the counter when collected."""
    coins = [node(f"Coin{i}", [rect((-200 + 100 * i, 0), (70, 70)), image((1, 0.85, 0.2, 1))]) for i in range(5)]
    ui["fields"]["cashAnimationObject"] = f"{UI}/CashFly"
    return node("CashFly", [fill(), {"type": "AnimateCash", "fields": {
        "duration": CASH_FLIGHT, "destinationPoint": f"{UI}/Cash"}}], coins, active=False)


def gift(i):
    """One gift: its box, the stars turning behind it, the cover that shrinks as it nears and
    how near it is in words."""
    path = f"{UI}/Gifts/Gift{i}"
    box = node(f"Gift{i}", [rect((0, 20), (180, 180)), image((0.95, 0.45, 0.55, 1)), {"type": "GiftReferences", "fields": {
        "progressSlider": f"{path}/Cover", "stars": f"{path}/Stars"}}], [
        node("Stars", [rect((0, 0), (220, 220)), image((1, 0.9, 0.3, 0.5))]),
        node("Cover", [rect((0, 0), (180, 180)), {"type": "Image", "fields": {
            "color": [0.1, 0.1, 0.15, 0.8], "type": 3, "fillMethod": 1, "fillOrigin": 1}}]),
        white("Percent", (0, -120), (260, 60), "0%", 44)], active=False)
    return box


def home_status(screens):
    """The home screen's place in the block of five levels, and this and the next level's pictures."""
    home = next(o for o in screens if o["name"] == "HomeScreen")
    path = f"{UI}/HomeScreen"
    bars = node("StatusBars", [rect((0, -250), (700, 100))], [
        node(f"Bar{i}", [rect((-240 + 120 * i, 0), (90, 60)), image((0.6, 0.6, 0.65, 1))], [
            node("Shine", [rect((0, 0), (100, 70)), image((1, 1, 1, 0.35))], active=False)]) for i in range(5)])
    home["children"] += [bars, node("Arrow", [rect((0, -160), (50, 50)), image((1, 0.85, 0.2, 1))]),
                         node("CurrentRender", [rect((-150, 130), (220, 130)), image((1, 1, 1, 1))]),
                         node("NextRender", [rect((150, 130), (220, 130)), image((1, 1, 1, 1))])]
    home["components"].append({"type": "HomeScreenReferences", "fields": {
        "statusBars": f"{path}/StatusBars", "currentLevelRender": f"{path}/CurrentRender",
        "nextLevelRender": f"{path}/NextRender", "arrow": f"{path}/Arrow",
        "render1": "throw/render1", "render2": "throw/render2", "render3": "throw/render3",
        "greenRender": "throw/bar_green", "yellowRender": "throw/bar_yellow"}})


# The game's forty sounds in declaration order, with the placeholder clip each plays (None: silent).
SOUNDS = (("wallBreak", "put_down"), ("glassBreak", "pop"), ("bodyHit", "pop"), ("doorBreak", "door_close"),
          ("hit", "pop"), ("hit2", "pop"), ("hit3", "pop"), ("head", "tick"), ("headShotVoice", "laugh"),
          ("objectFall", "put_down"), ("tootaHua", None), ("rockBreak", "put_down"), ("mudBreak", "splash"),
          ("HammerThrow", "whoosh"), ("collectHammer", None), ("pullHammerBack", "whoosh"), ("maleScream", None),
          ("femaleScream", None), ("monsterBossScream", "error"), ("levelCompleteEffect", None),
          ("upgradeSound", "complete"), ("cantDoEffect", "error"), ("buyFeature", "coin"), ("clickSound", "click"),
          ("coinCollect", "coin"), ("paperCash", None), ("giftUnlock", "fanfare"), ("walkSound", "tick_tock"),
          ("armourHit", "tock"), ("armourBreak", "pop"), ("gameOver", "game_over"), ("jump", "whoosh"),
          ("land", "put_down"), ("blip", "tick"), ("pain1", "cry"), ("pain2", "cry"), ("pain3", "cry"),
          ("pain4", "cry"), ("femalePain", "cry"))


LOOPED = {"walkSound"}  # plays from the walk's start until a marker stops it


def sounds():
    """The sound manager and one source per sound, none playing on its own."""
    children, fields = [], {}
    for name, clip in SOUNDS:
        source = {"playOnAwake": False}
        if name in LOOPED:
            source["loop"] = True
        if clip:
            source["clip"] = clip
        children.append(node(name, [{"type": "AudioSource", "fields": source}]))
        fields[name] = f"Sounds/{name}"
    return node("Sounds", [{"type": "ThrowGame.SoundManager", "fields": fields}], children)


def loose_parts(objects):
    """The game's own splash and the hammer, both waiting inactive, and the camera's sway,
    off until a throw's return switches it on."""
    rig_node = next(o for o in objects if o["name"] == RIG)
    holder = next(o for o in rig_node["children"] if o["name"] == "AimHolder")
    camera = next(o for o in holder["children"] if o["name"] == "Main Camera")
    camera["components"].append({"type": "Wobble", "enabled": False})
    hammer = placed(node("Hammer", [
        {"type": "MeshRenderer", "fields": {"materials": [{"color": [0.5, 0.5, 0.55, 1]}]}},
        {"type": "BoxCollider", "fields": {"isTrigger": True}},
        {"type": "Rigidbody", "fields": {"useGravity": False, "isKinematic": False}},
        {"type": "HammerController", "fields": {
            "holder": RIG, "weaponPosition": HAND, "weaponHolder": HAND, "aimtarget": AIM}}], active=False),
        (0.45, 1.35, 0.6), scale=(0.2, 0.2, 0.4))
    splash = node("Splash", [fill(), image((0.1, 0.12, 0.2, 1))], [
        node("Bar", [rect((0, -400), (700, 50)), {"type": "Image", "fields": {
            "color": [1, 0.8, 0.3, 1], "type": 3, "fillMethod": 0, "fillAmount": 0.1}}]),
        labelled("Progress", (0, -300), (400, 100), "10%", 56)], active=False)
    splash["components"].append({"type": "SplashScreen", "fields": {
        "slidderFillerImg": f"{UI}/Splash/Bar", "progressText": f"{UI}/Splash/Progress"}})
    canvas_node = next(o for o in objects if o["name"] == UI)
    canvas_node["children"].append(splash)
    objects.append(hammer)
    return objects


def scene():
    shell = {"type": SHELL, "fields": {
        "pausePanel": f"{UI}/MiniGame/PausePanel", "minigameCamera": f"{RIG}/AimHolder/Main Camera",
        "minigameCanvas": UI, "onMiniGamePopup": []}}
    sun = placed(node("Sun", [{"type": "Light", "fields": {"type": 1, "intensity": 1.0}},
                              {"type": "ThrowGame.FollowTarget", "fields": {"target": RIG}}]), (0, 10, 0), (50, -30, 0))
    shadow = placed(node("RigShadow", [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [
        {"color": [0.2, 0.25, 0.2, 0.6]}]}}, {"type": "FollowTargetGeneric", "fields": {"target": RIG}}]),
        (0, 0.01, 0), scale=(0.9, 0.005, 0.9))
    # The managers come first, so that their stored values are loaded before the screens read them.
    return loose_parts([manager(), sounds(), sun, shadow, ground(), rig(), node("LevelHolder", []), canvas(),
                        node(SHELL, [shell]), intro()])


def main():
    with open(os.path.join(ROOT, "scenes", "diaper_throw.json"), "w") as f:
        f.write("// The throw-and-hit mini-game: the stand, the diaper, the screens and the shell.\n"
                "// Written by scenes/gen/throw_game.py; edit the generator, not this file.\n")
        json.dump({"objects": scene()}, f, indent=1)
        f.write("\n")
    add_to_build_list([{"name": SCENE, "file": "diaper_throw.json"}])


if __name__ == "__main__":
    main()
