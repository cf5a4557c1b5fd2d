#!/usr/bin/env python3
"""Writes ParticlesCamera3.prefab, the level-complete screen, laid out for 1080 x 2340.

Run from anywhere: python3 assets/resources/make_ParticlesCamera3.py
"""
import json
import os

ROOT = "ParticlesCamera3"
PANEL = ROOT + "/Canvas/Panel"


def rect(x, y, w, h):
    return {"type": "RectTransform",
            "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                       "anchoredPosition": [x, y], "sizeDelta": [w, h]}}


def stretch():
    return {"type": "RectTransform",
            "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                       "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def image(r, g, b, a=1.0):
    return {"type": "Image", "fields": {"color": [r, g, b, a]}}


def text(value, size, colour=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": 4, "color": list(colour)}}


def node(name, components, children=(), active=True):
    o = {"name": name, "components": components}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def label(value, size=56):
    return node("Label", [stretch(), text(value, size)])


def button(name, x, y, w, h, caption, colour, method=None, argument=None, children=(), active=True):
    fields = {}
    if method:
        call = {"target": ROOT, "method": method}
        if argument is not None:
            call["argument"] = argument
        fields["onClick"] = [call]
    return node(name, [rect(x, y, w, h), image(*colour), {"type": "Button", "fields": fields}],
                list(children) + [label(caption)], active)


# dark enough for the white captions on them
GREEN, ORANGE, GREY = (0.1, 0.45, 0.2), (0.7, 0.3, 0.0), (0.4, 0.4, 0.45)

coins = node("Coins", [rect(0, 420, 700, 160), image(0.15, 0.15, 0.25, 0.8), {
    "type": "CoinsManager", "fields": {
        "coinUIText": PANEL + "/Coins/Counter", "animatedCoinPrefab": PANEL + "/Coins/CoinIcon",
        "targets": [PANEL + "/Coins/Target"], "blocker": ROOT + "/Canvas/Blocker", "maxCoins": 40,
        "btn_2x_coins": PANEL + "/CoinButtons/Btn2x", "spread": 60,
        "coin_collect_positions": [PANEL + "/Coins/Start"], "coin_btns": PANEL + "/CoinButtons",
        "level_complete_buttons": PANEL + "/LevelButtons"}}], [
    node("Counter", [rect(-120, 0, 360, 120), text("0", 72, (1, 0.85, 0.2, 1))]),
    node("CoinsGiven", [rect(220, 0, 240, 120), text("40", 64)]),
    node("Target", [rect(-300, 0, 80, 80), image(1, 0.8, 0.1)]),
    node("Start", [rect(0, -500, 10, 10)]),
    node("CoinIcon", [rect(0, 0, 60, 60), image(1, 0.8, 0.1)], active=False),
])

coin_buttons = node("CoinButtons", [rect(0, -600, 900, 360)], [
    button("Btn2x", 0, 90, 640, 150, "2x Coins", ORANGE, "On2xCoins"),
    button("BtnNoThanks", 0, -90, 480, 120, "No thanks", GREY,
           children=[node("AdUnavailable", [rect(-200, 0, 40, 40), image(0.9, 0.2, 0.2)], active=False)],
           active=False),
])

# One row per trait a level can raise: icon, name and "+N".
TRAIT_ROWS = 3
trait_panel = node("TraitPanel", [rect(0, 0, 900, 500), image(0.2, 0.2, 0.35, 0.9)], [
    node("TitleTrait", [rect(0, 190, 800, 100), text("", 56)]),
    node("TraitDescription", [rect(0, 80, 800, 120), text("", 40)]),
] + [node("Trait%d" % i, [rect(0, -40 - 90 * i, 800, 80)], [
    node("Icon", [rect(-340, 0, 70, 70), image(1, 1, 1)]),
    node("Name", [rect(-40, 0, 480, 80), text("", 40)]),
    node("Amount", [rect(300, 0, 160, 80), text("", 44, (0.5, 1, 0.5, 1))]),
], active=False) for i in range(TRAIT_ROWS)], active=False)

# The plan's progress, one cell per level and the next rank's badge, in two bars: a short bar
# for plans under eight levels and a scrolling bar of ten cells (the longest plan) for the rest.
# The bars' handler shows the one that fits when the screen first shows the progress.
BAR = PANEL + "/StoryLevelBar"
SHORT_CELLS, SCROLL_CELLS = 7, 10


def filled(r, g, b, a=1.0):
    return {"type": "Image", "fields": {"color": [r, g, b, a], "type": 3, "fillMethod": 0, "fillAmount": 0}}


def bar_cell(i, width):
    return node("Cell%d" % i, [rect(0, 0, width, 70), image(0.25, 0.25, 0.3)], [
        node("Line", [rect(width / 2, 0, 40, 10), image(0.3, 0.8, 0.4)]),
        node("Fill", [rect(0, 0, width - 20, 50), filled(0.1, 0.45, 0.2)]),
        node("Hover", [rect(0, 0, width - 10, 60), filled(1, 1, 1, 0.1)]),
        node("Number", [rect(0, 0, width - 20, 50), text(str(i + 1), 36)], [
            node("Marker", [rect(0, -40, 20, 20), image(1, 0.85, 0.2)], active=False)], active=False),
    ])


def story_level_bar(name, kind, cells, row, row_path, cell_width):
    path = "%s/%s" % (BAR, name)
    cell_path = path + "/" + row_path
    return node(name, [stretch(), {
        "type": "StoryLevelBar", "fields": {
            "bar": path + "/Row", "type": kind, "slitemsCount": cells,
            "lockedBadge": path + "/LockedBadge", "unlockedBadge": path + "/UnlockedBadge",
            "barCells": [{"barCell": "%s/Cell%d" % (cell_path, i),
                          "barCompleteLine": "%s/Cell%d/Line" % (cell_path, i),
                          "barFillProgress": "%s/Cell%d/Fill" % (cell_path, i),
                          "hoverImage": "%s/Cell%d/Hover" % (cell_path, i),
                          "levelNumberhighlighted": "%s/Cell%d/Number" % (cell_path, i)}
                         for i in range(cells)]}}], [
        row([bar_cell(i, cell_width) for i in range(cells)]),
        node("LockedBadge", [rect(460, 0, 80, 80), image(0.6, 0.6, 0.6)]),
        node("UnlockedBadge", [rect(460, 0, 80, 80), image(1, 1, 1)], active=False),
    ], active=False)


def grid_row(cells):
    return node("Row", [rect(-40, 0, 820, 80), {"type": "GridLayoutGroup"}], cells)


def scroll_row(cells):
    content = BAR + "/Scroll/Row/Content"
    return node("Row", [rect(-40, 0, 820, 80), image(0, 0, 0, 0.01), {"type": "ScrollRect", "fields": {
        "content": content, "viewport": BAR + "/Scroll/Row", "horizontal": True, "vertical": False}}], [
        node("Content", [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [SCROLL_CELLS * 150, 80]}},
            {"type": "GridLayoutGroup", "fields": {"cellSize": [150, 70]}}], cells)])


story_bar = node("StoryLevelBar", [rect(0, 180, 1000, 80), {
    "type": "BarsHandler", "fields": {
        "barController": BAR + "/Short", "barControllerfor10": BAR + "/Scroll", "scrollbar": BAR + "/Scroll/Row"}}], [
    story_level_bar("Short", 0, SHORT_CELLS, grid_row, "Row", 110),
    story_level_bar("Scroll", 1, SCROLL_CELLS, scroll_row, "Row/Content", 150),
], active=False)

# The last race's board: one row per racer, name and score.
BOARD_ROWS = 4
BOARD = PANEL + "/DiapersCollectPanel"
leaderboard = node("DiapersCollectPanel", [rect(0, 0, 900, 700), image(0.2, 0.25, 0.4, 0.95), {
    "type": "MiniGameLeaderBoardHandler", "fields": {
        "itemsList": ["%s/Row%d" % (BOARD, i) for i in range(BOARD_ROWS)],
        "txtKeys": ["%s/Row%d/Name" % (BOARD, i) for i in range(BOARD_ROWS)],
        "txtValues": ["%s/Row%d/Score" % (BOARD, i) for i in range(BOARD_ROWS)]}}], [
    node("Row%d" % i, [rect(0, 240 - 150 * i, 820, 130)], [
        node("Name", [rect(-160, 0, 480, 120), text("", 48)]),
        node("Score", [rect(280, 0, 220, 120), text("", 48)]),
    ]) for i in range(BOARD_ROWS)], active=False)

bonus_popup = node("BonusPopup", [rect(0, 0, 1000, 1400)], [
    node("RedBox", [rect(0, 200, 400, 400), image(0.85, 0.15, 0.2), {"type": "Animator",
                                                                    "fields": {"controller": "gift_box"}}]),
    button("BtnTapToOpen", 0, -150, 520, 140, "Tap to open", ORANGE, "onTaptoOpen"),
    button("BtnClaim", 0, -400, 520, 140, "Claim 600", GREEN, "OnBtnClaim"),
], active=False)

# Next stays dead for the first second after the screen opens; the paid replay answers at once.
panel = node("Panel", [rect(0, 0, 1000, 2000), image(0.1, 0.1, 0.2, 0.92), {
    "type": "CompleteDialogButtons", "fields": {"btnNext": PANEL + "/BtnNext"}}], [
    node("Title", [rect(0, 800, 960, 220), text("", 64)]),
    node("Welldone", [rect(0, 620, 700, 120), text("Well done!", 72, (1, 0.85, 0.2, 1))]),
    # the thumbs-up hands wave once, then their clip's event hides them
    node("Hands", [rect(0, 180, 600, 300), image(1, 0.8, 0.7, 0.6),
                   {"type": "Animator", "fields": {"controller": "thumb_hands"}}, {"type": "ThumbHandEvent"}],
         active=False),
    # the flash over the screen takes no taps: Next under it stays pressable
    node("ParticlePanel", [rect(0, 0, 1000, 2000), {"type": "Image", "fields": {"color": [1, 1, 1, 0.08],
                                                                              "raycastTarget": False}}],
         active=False),
    node("Badge", [rect(-380, 620, 160, 160), image(1, 1, 1)]),
    coins,
    story_bar,
    trait_panel,
    coin_buttons,
    node("LevelButtons", [rect(0, -860, 900, 160)]),
    button("BtnNext", 0, -860, 520, 150, "Next", GREEN, active=False),
    bonus_popup,
    leaderboard,
    button("BtnReplay", 0, -860, 520, 150, "Replay (10 keys)", ORANGE, "OnReplayButtonClick", 10, active=False),
])

canvas = node("Canvas", [
    {"type": "Canvas", "fields": {"sortingOrder": 20}},
    # the screen is one tall column: it scales to the screen's height, so Next shows on a wide window too
    {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 2340],
                                        "screenMatchMode": 0, "matchWidthOrHeight": 1}}], [
    panel,
    node("Blocker", [stretch(), image(0, 0, 0, 0.01)], active=False),
])

screen = {"type": "LevelCompleteManager", "fields": {
    "btn_2x": PANEL + "/CoinButtons/Btn2x", "btn_no_thanks": PANEL + "/CoinButtons/BtnNoThanks",
    "btn_next": PANEL + "/BtnNext", "level_complete_panel": PANEL, "lc_canvas": ROOT + "/Canvas",
    "lc_hands": PANEL + "/Hands", "coins_popup": PANEL + "/Coins", "coins_manager": PANEL + "/Coins",
    "lc_particles": ROOT + "/Particles", "particlePanel": PANEL + "/ParticlePanel",
    "coin_btns": PANEL + "/CoinButtons", "level_title": PANEL + "/Title", "storylevelBar": PANEL + "/StoryLevelBar",
    "txtCoinsGiven": PANEL + "/Coins/CoinsGiven", "badge": PANEL + "/Badge", "welldone": PANEL + "/Welldone",
    "redboxAnimated": PANEL + "/BonusPopup/RedBox", "bonusPopupObjects": [PANEL + "/BonusPopup"],
    "normalObjects": [PANEL + "/Welldone", PANEL + "/Badge"], "btnTaptoOpen": PANEL + "/BonusPopup/BtnTapToOpen",
    "traitPanel": PANEL + "/TraitPanel", "titleTrait": PANEL + "/TraitPanel/TitleTrait",
    "traitDescription": PANEL + "/TraitPanel/TraitDescription",
    "traitItems": [{"item": "%s/TraitPanel/Trait%d" % (PANEL, i),
                    "txtTraitName": "%s/TraitPanel/Trait%d/Name" % (PANEL, i),
                    "txtTraitAmount": "%s/TraitPanel/Trait%d/Amount" % (PANEL, i),
                    "traitIcon": "%s/TraitPanel/Trait%d/Icon" % (PANEL, i)} for i in range(TRAIT_ROWS)],
    "diapersCollectPanel": PANEL + "/DiapersCollectPanel", "btnReplay": PANEL + "/BtnReplay",
    "coinsGetOffsets": [120, 150, 90], "gotCoinsOffset": PANEL + "/Coins"}}

prefab = node(ROOT, [screen], [canvas, node("Particles", [], active=False)], active=False)

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, ROOT + ".prefab"), "w", encoding="utf-8") as out:
    out.write("// The level-complete screen, made not yet shown; written by make_ParticlesCamera3.py.\n")
    json.dump(prefab, out, indent=1)
    out.write("\n")
