#!/usr/bin/env python3
"""Writes the main menu ("MainMenu") into scenes/home.json, and the game manager's store screens
(the coin store, the reward store and the traits panel, each with its close button) under
"GameManager", leaving the rest of the file as it is.

Beside them it writes the game manager's events panel ("GameManager/EventsPanel": the mini-game
entries, their details popup and its Back button) in its place among the game manager's children,
and, under the alert, the rank panel ("GameManager/Ranks"), the step tutorials
("GameManager/Tutorials"), the traits quiz ("GameManager/Quiz"), the sliding notice
("GameManager/Notice") and the update prompt ("GameManager/UpdatePrompt"), which has no address
and so never checks.

The menu is laid out for a 1080 x 2340 portrait screen: the title and the mother picture at the
top with the rank button beside them, the key wallet and the coin wallet in the top corners, Play in the middle, a row of chapter
tiles below it (each locked until its key is 1; the shopping tile carries its price), a row for
the store, the collectables and the traits, a row of small buttons
(sound, events, coins, keys, rate, more games, privacy)
and, in debug builds, the developer's level-select panel at the bottom.
Run it from the project root: python3 scenes/gen/home_menu.py
"""
import json
import pathlib

HOME = pathlib.Path(__file__).resolve().parent.parent / "home.json"
M = "MainMenu"
GM = "GameManager"
STORE_SCREENS = ("Store", "StoreCanvas", "RewardStorePanel", "ShortageAlert")


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def fill():
    return {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
        "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def image(color, raycast=False, sprite=None):
    fields = {"color": list(color), "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(words, size=48, color=(0.1, 0.1, 0.1, 1)):
    return {"type": "Text", "fields": {"text": words, "fontSize": size, "alignment": 4, "color": list(color)}}


def label(words, size=48):
    return {"name": "Label", "components": [fill(), text(words, size)]}


def button(name, pos, size, words, method, color=(0.98, 0.78, 0.35, 1), sprite=None, size_text=44, active=True,
           target=M, argument=None):
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    obj = {"name": name, "components": [rect(pos, size), image(color, True, sprite),
                                        {"type": "Button", "fields": {"onClick": [call]}}],
           "children": [label(words, size_text)]}
    if not active:
        obj["active"] = False
    return obj


def field(name, pos, words):
    path = f"{M}/LevelSelect/{name}"
    return {"name": name, "components": [rect(pos, (220, 110)), image((1, 1, 1, 1), True),
                                          {"type": "InputField", "fields": {
                                              "textComponent": f"{path}/Label", "contentType": 1,
                                              "characterLimit": 3, "text": words}}],
            "children": [label(words, 48)]}


# The chapter tiles: chapter id (its place in the blackboard's chapter keys), object name and
# title. Only the shopping chapter is sold for coins; the others open through the story.
CHAPTER_TILES = ((1, "Shopping", "Supermarket"), (2, "Hospital", "Hospital"), (3, "Puppy", "Puppy"),
                 (4, "Night", "Night"), (5, "Cleaning", "Cleaning"))
TILES = f"{M}/Buttons/Chapters"
# Every collect position a wallet run asks for by index: 0 the chapter unlock's start, 1 the
# collect entry, 2 and 3 the targets of the ad rewards' gain flights. All are the wallet's icon.
COLLECT_POSITIONS = 4


def note(name, words, active=True):
    obj = {"name": name, "components": [rect((0, -40), (190, 80)), text(words, 26)]}
    if not active:
        obj["active"] = False
    return obj


def chapter_tile(index, chapter, name, title):
    """A tile with its lock overlay; the overlay's unlock panel holds the way to open the chapter
    when the chapter before it is open (first child) and a hint otherwise (second child)."""
    path = f"{TILES}/{name}"
    previous = CHAPTER_TILES[index - 1][2] if index else "the house"
    if chapter == 1:
        ready = button("Price", (0, -40), (180, 76), "300 coins", "OnUnlockChapter_Coins", size_text=28)
    else:
        ready = note("Story", "Opens in the story")
    return {"name": name, "components": [rect((-420 + 210 * index, 0), (196, 180)), image((0.75, 0.85, 0.95, 1)),
                                         {"type": "ChapterManager", "fields": {
                                             "unlock_panel": f"{path}/Lock",
                                             "coins_btns_android_panel": f"{path}/Lock/Unlock", "id": chapter}}],
            "children": [
                {"name": "Name", "components": [rect((0, 45), (190, 70)), text(title, 30)]},
                {"name": "Lock", "components": [fill(), image((0.2, 0.2, 0.3, 0.35))], "children": [
                    {"name": "Unlock", "components": [fill()], "children": [
                        ready, note("Wait", f"Open {previous} first", active=False)]}]}]}


def wallet(name, pos, anchor, component, fields, color, count_color):
    path = f"{M}/{name}"
    icon = f"{path}/Icon"
    return {"name": name, "components": [
        rect(pos, (340, 110), anchor), image((1, 0.95, 0.75, 1)),
        {"type": component, "fields": dict({
            "coinUIText": f"{path}/Count", "animatedCoinPrefab": f"{path}/FlyingIcon",
            "coin_collect_positions": [icon] * COLLECT_POSITIONS, "targets": [icon]}, **fields)}],
        "children": [
            {"name": "Icon", "components": [rect((-120, 0), (80, 80)), image(color)]},
            {"name": "Count", "components": [rect((40, 0), (220, 100)), text("0", 52, count_color)]},
            {"name": "FlyingIcon", "active": False, "components": [rect((-120, 0), (60, 60)), image(color)]}]}


def play_button():
    """Play, with a canvas of its own that draws it above the first run's dimming."""
    play = button("Play", (0, 0), (520, 160), "Play", "OnButtonHomePlay", size_text=48)
    play["components"].append({"type": "Canvas", "fields": {"sortingOrder": 1}})
    return play


def rank_button(path):
    """The rank button: the rank's badge, a dot while a category can be claimed."""
    return {"name": "Rank", "components": [
        rect((-420, 650), (180, 180)), image((0.98, 0.8, 0.3, 1), True, "badges/unlock/1"),
        {"type": "Button", "fields": {"onClick": [{"target": path, "method": "ShowRank"}]}}, {"type": "BadgeHUD"}],
        "children": [{"name": "Dot", "active": False, "components": [rect((70, 70), (50, 50)),
                                                                    image((0.9, 0.2, 0.2, 1))]},
                     {"name": "Label", "components": [rect((0, -60), (170, 50)), text("Rank", 32)]}]}


def menu():
    buttons = f"{M}/Buttons"
    return {
        "name": M,
        "components": [
            {"type": "Canvas", "fields": {"sortingOrder": 0}},
            # the menu is one tall column: it scales to the screen's height, so a wide window shows it whole
            {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 2340],
                                                "screenMatchMode": 0, "matchWidthOrHeight": 1}},
            {"type": "AudioSource", "fields": {"loop": True, "playOnAwake": True, "volume": 0.5}},
            {"type": "HomePanel", "fields": {
                "barMain": f"{M}/LoadingBar", "bar": f"{M}/LoadingBar/Fill",
                "btnSound": f"{buttons}/Sound", "btnSoundAndroid": f"{M}/ButtonsAndroid/Sound",
                "soundEnabledImage": "ui/sound_on", "soundDisabledImage": "ui/sound_off",
                "aSource": M, "homeView": f"{M}/HomeView", "btnsView": buttons,
                "btns_view_ios": buttons, "btns_view_android": f"{M}/ButtonsAndroid",
                "bg": f"{M}/Background", "bg_mom": f"{M}/Mom",
                "mom_bg_scales": [[1, 1, 1], [1.1, 1.1, 1], [0.9, 0.9, 1]],
                "mom_positions": [[0, 420], [0, 480], [0, 380]],
                "targets": [f"{M}/Wallet/Icon", f"{M}/Wallet/Icon", f"{M}/Wallet/Icon",
                            f"{TILES}/Shopping"],
                "coin_layouts": [f"{TILES}/Shopping/Lock/Unlock/Price"],
                "level_select_panel": f"{M}/LevelSelect",
                "input_sl": f"{M}/LevelSelect/Plan", "input_si": f"{M}/LevelSelect/Position",
                "tmpPlay": f"{buttons}/Play/Label", "imgEvent": f"{buttons}/Events",
                "mainMenuTutorial": f"{M}/Tutorial", "eventsParent": f"{buttons}/Events",
                "btnPlay": f"{buttons}/Play"}},
        ],
        "children": [
            {"name": "Background", "components": [fill(), image((0.99, 0.92, 0.86, 1))]},
            {"name": "Mom", "components": [rect((0, 420), (620, 760)), image((0.93, 0.7, 0.72, 1))]},
            {"name": "Title", "components": [rect((0, 900), (900, 200)), text("Wendmoor", 110, (0.25, 0.05, 0.18, 1))]},
            {"name": "HomeView", "active": False, "components": [fill(), image((1, 1, 1, 0.6))]},
            wallet("Wallet", (-190, -90), (1, 1), "CoinsManagerCV",
                   {"maxCoins": 20, "coins_alert_panel": SHORTAGE}, (0.98, 0.75, 0.1, 1), (0.1, 0.1, 0.1, 1)),
            wallet("KeyWallet", (190, -90), (0, 1), "KeysManager", {"maxCoins": 10, "coins_alert_panel": SHORTAGE}, (0.55, 0.75, 0.95, 1),
                   (0.1, 0.1, 0.1, 1)),
            # Notches and rounded corners cover no button; the first run's hand moves with them.
            {"name": "Buttons", "components": [fill(), {"type": "SafeArea"}, {"type": "SafeAreaManager", "fields": {
                "safeAreaObjects": [{"safeArea": buttons, "relativeSafeAreaObjects": [
                    {"relativeObject": f"{M}/Tutorial"}]}]}}], "children": [
                rank_button(f"{buttons}/Rank"),
                play_button(),
                {"name": "Chapters", "components": [rect((0, -240), (1040, 180))],
                 "children": [chapter_tile(i, *tile) for i, tile in enumerate(CHAPTER_TILES)]},
                button("Store", (-290, -440), (240, 110), "Store", "OnStoreButtonClick", size_text=34),
                button("Collectables", (0, -440), (300, 110), "Collectables", "OnBonusRewardButtonClick",
                       size_text=34),
                button("Traits", (290, -440), (240, 110), "Traits", "OnTraitsButtonClick", size_text=34),
                button("Sound", (-390, -620), (150, 150), "Sound", "OnButtonHomeSound", sprite="ui/sound_on",
                       size_text=30),
                button("Events", (-195, -620), (150, 150), "Events", "ShowEventsPanel", size_text=30),
                button("Coins", (0, -620), (150, 150), "+Coins", "Get50Coins", size_text=30,
                       argument=f"{buttons}/Coins"),
                button("Keys", (195, -620), (150, 150), "+Keys", "Get1Key", size_text=30, argument=f"{buttons}/Keys"),
                button("Rate", (390, -620), (150, 150), "Rate", "RateBtn", size_text=30),
                button("Like", (-290, -820), (180, 110), "Like", "OnButtonHomeLike", size_text=30),
                button("MoreGames", (0, -820), (260, 110), "More games", "ClickADBtn", size_text=30),
                button("Privacy", (290, -820), (180, 110), "Privacy", "PrivacyClick", size_text=30)]},
            {"name": "ButtonsAndroid", "active": False, "components": [fill()], "children": [
                button("Sound", (0, -620), (150, 150), "Sound", "OnButtonHomeSound", size_text=30)]},
            {"name": "LoadingBar", "active": False, "components": [rect((0, -1000), (800, 40))], "children": [
                {"name": "Fill", "components": [fill(), {"type": "Image", "fields": {
                    "color": [0.98, 0.6, 0.3, 1], "type": 3, "fillMethod": 0}}]}]},
            {"name": "LevelSelect", "components": [rect((0, -1040), (900, 150)), image((0.9, 0.9, 0.95, 1))],
             "children": [
                 field("Plan", (-300, 0), "0"),
                 field("Position", (-60, 0), "0"),
                 button("Apply", (260, 0), (300, 110), "Set level", "Test", size_text=36)]},
            # The first run's dimming passes touches through: only the picture says "press Play".
            {"name": "Tutorial", "components": [fill(), dict(image((0, 0, 0, 0.45)), enabled=False),
                                                {"type": "MainMenuTutorial", "fields": {
                                                    "handPress": f"{M}/Tutorial/Hand",
                                                    "playButton": f"{buttons}/Play"}}],
             "children": [{"name": "Hand", "active": False,
                           "components": [rect((200, -140), (140, 140)), image((1, 0.8, 0.6, 1))]}]},
        ],
    }


def screen(name, title, close_method, children=(), active=False):
    """A full-screen panel of the game manager with its title and a close button; the gameplay
    banner hides while it is up."""
    obj = {"name": name, "components": [fill(), image((0.97, 0.95, 1, 1), True), {"type": "PanelToggler"}],
           "children": [{"name": "Title", "components": [rect((0, 950), (900, 140)), text(title, 72)]},
                        button("Close", (420, 1020), (150, 110), "X", close_method, target=GM, size_text=48)]
           + list(children)}
    if not active:
        obj["active"] = False
    return obj


def bar(name, pos, words):
    return {"name": name, "active": False, "components": [rect(pos, (340, 110)), image((1, 0.95, 0.75, 1))],
            "children": [label(words, 40)]}


# ---- The stores ----
# The coin store and the reward store read their items from the shipped catalogue (written by
# assets/resources/Store/store_catalogue.py); the cells here address its items by index.
CATALOGUE = pathlib.Path(__file__).resolve().parent.parent.parent / "assets/resources/Store/catalogue.json"
STORE = f"{GM}/StoreCanvas/StorePanel"
REWARDS = f"{GM}/RewardStorePanel"
STORE_DATA = f"{GM}/Store"
REWARD_CATEGORY = 3
CRIB_PAGE = 3  # main category 0, sub-category 3: the cribs
DECORATIONS = range(0, 29)
BOXES = range(31, 35)
SPRITES = "Store/Sprites/"
# The shortage alerts' texts, index 0 not enough coins, index 1 not enough keys.
ALERT_TITLES = ["Not enough coins", "Not enough keys"]
ALERT_MSGS = ["You need more coins for this. Watch a video for free coins!",
              "You need more keys for this. Watch a video for free keys!"]
SHORTAGE = f"{GM}/ShortageAlert"


def catalogue():
    return json.loads(CATALOGUE.read_text())


def tab_button(name, pos, size, words, method, argument, target):
    return button(name, pos, size, words, method, target=target, argument=argument, size_text=30)


def grid(index, columns, cell, top):
    """Where cell `index` of a grid of `columns` sits, from the row at `top` down."""
    row, col = divmod(index, columns)
    return (-(columns - 1) * cell / 2 + col * cell, top - row * cell)


def coin_cell(path, m, s, k, item):
    cell = f"{path}/Item{k}"
    return {"name": f"Item{k}", "components": [
        rect(grid(k, 2, 420, 260), (380, 380)), image((0.9, 0.9, 0.92, 1), True, SPRITES + "cell_locked"),
        {"type": "Button", "fields": {"onClick": [{"target": cell, "method": "OnToggleClicked"}]}},
        {"type": "StoreItem", "fields": {"id": k, "cat_id": s, "main_cat_id": m, "image": cell,
                                         "picture": f"{cell}/Picture", "tick_icon": f"{cell}/Tick"}}],
        "children": [
            {"name": "Name", "components": [rect((0, 150), (360, 60)), text(item["name"], 30)]},
            {"name": "Picture", "components": [rect((0, 10), (220, 220)), image((1, 1, 1, 1))]},
            {"name": "Price", "components": [rect((0, -150), (360, 60)), text("300 coins", 28)]},
            {"name": "Tick", "active": False, "components": [rect((140, 140), (70, 70)), image((0.3, 0.75, 0.35, 1))]}]}


def reward_title(item):
    """The cell's caption from the reward's picture name: "reward_teddy" reads "Teddy"."""
    return item["store_image"].removeprefix("reward").strip("_").capitalize()


def reward_cell(path, page, rid, item, columns, size, top, at):
    cell = f"{path}/Reward{rid}"
    price = "2 keys" if page == 0 else "5 keys"
    return {"name": f"Reward{rid}", "components": [
        rect(grid(at, columns, size + 20, top), (size, size)),
        image((0.9, 0.92, 0.98, 1), True, SPRITES + "cell_locked_keys"),
        {"type": "Button", "fields": {"onClick": [{"target": cell, "method": "OnToggleClicked"}]}},
        {"type": "RewardItemUI", "fields": {"id": rid, "cat_id": page, "image": cell, "picture": f"{cell}/Picture",
                                            "button": cell, "placedMark": f"{cell}/Placed"}}],
        "children": [
            {"name": "Picture", "components": [rect((0, 15), (size * 0.6, size * 0.6)), image((1, 1, 1, 1))]},
            {"name": "Name", "components": [rect((0, -size * 0.36), (size, 40)), text(reward_title(item), 20)]},
            {"name": "Price", "components": [rect((0, size * 0.4), (size, 36)), text(price, 22)]},
            {"name": "Placed", "active": False,
             "components": [rect((size * 0.35, size * 0.35), (44, 44)), image((0.3, 0.75, 0.35, 1))]}]}


def reward_pages(path, rewards, size, top, boxes_top=None):
    """Page 0 the decorations, page 1 the boxes: on their own tab, or shown below the
    decorations from `boxes_top` down."""
    decorations = [reward_cell(f"{path}/Page0", 0, i, rewards[i], 5, size, top, at)
                   for at, i in enumerate(DECORATIONS)]
    below = boxes_top is not None
    boxes = [reward_cell(f"{path}/Page1", 1, i, rewards[i], 4 if below else 2, size + (40 if below else 120),
                         boxes_top if below else top, at) for at, i in enumerate(BOXES)]
    return [{"name": "Page0", "components": [fill()], "children": decorations},
            {"name": "Page1", "active": below, "components": [fill()], "children": boxes}]


def sub_tabs(path, names, method, target, y):
    width = min(1000 // max(len(names), 1), 260)
    return [tab_button(f"Tab{i}", (-(len(names) - 1) * width / 2 + i * width, y), (width - 20, 90), name, method, i,
                       target) for i, name in enumerate(names)]


def crib_preview(path, cribs):
    """The cribs' page shows the chosen one: a variant per crib, then the stand under them all."""
    variants = [{"name": f"Crib{k}", "active": k == 0, "components": [
        rect((0, 40), (300, 120)), image((0.95, 0.9, 0.8, 1), sprite=SPRITES + crib["store_image"])]}
        for k, crib in enumerate(cribs)]
    return {"name": "Preview", "components": [rect((0, -560), (360, 220)), {"type": "CribTextureHandler"}],
            "children": variants + [{"name": "Stand", "components": [rect((0, -50), (340, 40)),
                                                                      image((0.5, 0.4, 0.3, 1))]}]}


def category_view(m, entry, rewards, images):
    path = f"{STORE}/Cat{m}"
    if m == REWARD_CATEGORY:
        names, pages = ["Decorations", "Boxes"], reward_pages(path, rewards, 180, 480)
    else:
        names = [sub["name"] for sub in entry["categories"]]
        pages = [{"name": f"Page{s}", "active": s == 0, "components": [fill()],
                  "children": [coin_cell(f"{path}/Page{s}", m, s, k, item)
                               for k, item in enumerate(sub["store_cat_items"])]}
                 for s, sub in enumerate(entry["categories"])]
        if m == 0 and len(pages) > CRIB_PAGE:
            pages[CRIB_PAGE]["children"].append(crib_preview(path, images[m]["c_images"][CRIB_PAGE]["sc_images"]))
    view = {"name": f"Cat{m}", "active": m == 0, "components": [fill()],
            "children": sub_tabs(path, names, "OnTabpressed", STORE, 660) + pages}
    tabs = [{"id": s, "itemView": f"{path}/Page{s}", "itemTab": f"{path}/Tab{s}"} for s in range(len(names))]
    return view, tabs


def counter(parent, name, pos, currency, words, color):
    """A coin (0) or key (1) counter that opens the reward panel on its tab when touched."""
    path = f"{parent}/{name}"
    return {"name": name, "components": [
        rect(pos, (300, 100)), image((1, 0.95, 0.75, 1), True),
        {"type": "Button", "fields": {"onClick": [{"target": path, "method": "OnCurrencyPressed"}]}},
        {"type": "KeysUIController", "fields": {"txtCount": f"{path}/Count", "currencyType": currency}}],
        "children": [{"name": "Icon", "components": [rect((-105, 0), (70, 70)), image(color)]},
                     {"name": "Count", "components": [rect((35, 0), (200, 90)), text(words, 44)]},
                     {"name": "Label", "active": False, "components": [fill(), text(words, 10)]}]}


def placed_popup(path):
    return {"name": "ItemPlaced", "active": False, "components": [
        rect((0, -700), (700, 160)), image((0.3, 0.75, 0.35, 1)), {"type": "ItemPlacedPopup"}],
        "children": [{"name": "Text", "components": [fill(), text("Placed in your house!", 44, (1, 1, 1, 1))]}]}


def coin_store(data):
    main = [entry["name"] for entry in data["all_store_data"]]
    views, items = [], []
    for m, entry in enumerate(data["all_store_data"]):
        view, tabs = category_view(m, entry, data["rewardList"], data["store_images"])
        views.append(view)
        items.append({"id": m, "mainItemView": f"{STORE}/Cat{m}", "mainItemTab": f"{STORE}/Main/Tab{m}",
                      "substoreItems": tabs})
    main_row = {"name": "Main", "components": [rect((0, 790), (1060, 110))],
                "children": sub_tabs(f"{STORE}/Main", main, "OnCatSelected", STORE, 0)}
    return [main_row] + views + [placed_popup(STORE)], items


def reward_panel(data):
    """The reward panel: the collectables, and the ways to more coins and keys."""
    names = ["Collectables", "Coins", "Keys"]
    collect = {"name": "Page0", "components": [fill()],
               "children": reward_pages(f"{REWARDS}/Page0", data["rewardList"], 150, 480, boxes_top=-620)}
    coins = {"name": "Page1", "active": False, "components": [fill()], "children": [
        button("GetCoins", (0, 200), (520, 160), "Watch a video: +300 coins", "PlayCoinsGetAnim", target=GM,
               size_text=32)]}
    keys = {"name": "Page2", "active": False, "components": [fill()], "children": [
        button("GetKeys", (0, 200), (520, 160), "Watch a video: +3 keys", "PlayKeysGetAnimAd", target=GM,
               size_text=32)]}
    tabs = [{"id": t, "itemView": f"{REWARDS}/Page{t}", "itemTab": f"{REWARDS}/Tab{t}"} for t in range(3)]
    return sub_tabs(REWARDS, names, "OnTabpressed", REWARDS, 660) + [collect, coins, keys], tabs


def shortage_alert():
    """The wallets' shortage alert; the game manager writes its title and message."""
    return {"name": "ShortageAlert", "active": False, "components": [fill(), image((0, 0, 0, 0.5), True)],
            "children": [{"name": "Box", "components": [rect((0, 0), (820, 480)), image((1, 1, 1, 1))], "children": [
                {"name": "Title", "components": [rect((0, 150), (780, 90)), text(ALERT_TITLES[0], 50)]},
                {"name": "Message", "components": [rect((0, 30), (780, 140)), text(ALERT_MSGS[0], 34)]},
                button("OK", (0, -150), (300, 120), "OK", "OnCoinsAlertYes", target=f"{M}/Wallet")]}]}


def store_data():
    """The store's data hub, alive from the start so that every scene finds the looks."""
    return {"name": "Store", "components": [{"type": "StorePanel", "fields": {
        "catalogue": "Store/catalogue", "lock_image_coins": SPRITES + "cell_locked",
        "unlock_image": SPRITES + "cell_bought", "equiped_image": SPRITES + "cell_equipped",
        "lock_image": SPRITES + "cell_locked", "lock_image_2": SPRITES + "cell_locked_keys",
        "itemPlacedPopup": f"{STORE}/ItemPlaced"}}]}


def store_screens():
    """The game manager's store canvas (coin store, coin bar, traits panel) and the reward store
    with its key bar beside it: the reward store opens without the store canvas."""
    data = catalogue()
    store_children, main_items = coin_store(data)
    store = screen("StorePanel", "Store", "OnStoreExit", store_children)
    store["components"].append({"type": "TabManager", "fields": {
        "mainStoreItems": main_items, "buttonCoins": f"{GM}/StoreCanvas/CoinsBar", "roomcatViewsId": 2,
        "itemPlacedPopup": f"{STORE}/ItemPlaced"}})
    # The counters stand above the screens' titles, clear of them and of the close button.
    coins_bar = counter(f"{GM}/StoreCanvas", "CoinsBar", (-300, 1100), 0, "0", (0.98, 0.75, 0.1, 1))
    coins_bar["active"] = False
    canvas = {"name": "StoreCanvas", "active": False, "components": [fill()], "children": [
        store, screen("TraitsPanel", "Traits", "OnStoreBonusLevelExit", quiz_buttons()), coins_bar,
        counter(f"{GM}/StoreCanvas", "KeysCount", (40, 1100), 1, "0", (0.55, 0.75, 0.95, 1))]}
    reward_children, reward_tabs = reward_panel(data)
    keys_bar = counter(REWARDS, "KeysBar", (-300, 1100), 1, "0", (0.55, 0.75, 0.95, 1))
    keys_bar["active"] = False
    rewards = screen("RewardStorePanel", "Collectables", "OnStoreBonusLevelExit", [keys_bar] + reward_children)
    rewards["components"].append({"type": "TabManagerBonusLevels", "fields": {
        "mainStoreItems": [{"id": 0, "substoreItems": reward_tabs}]}})
    fields = {"store_canvas": f"{GM}/StoreCanvas", "store_panel": f"{GM}/StoreCanvas/StorePanel",
              "traitsPanel": f"{GM}/StoreCanvas/TraitsPanel", "store_coins_bar": f"{GM}/StoreCanvas/CoinsBar",
              "store_keys_bar": f"{GM}/RewardStorePanel/KeysBar",
              "reward_store_panel": f"{GM}/RewardStorePanel", "store_bonus_penal": f"{GM}/RewardStorePanel",
              "alert_titles": ALERT_TITLES, "alert_msgs": ALERT_MSGS,
              "error_title": f"{SHORTAGE}/Box/Title", "error_msg": f"{SHORTAGE}/Box/Message"}
    return [store_data(), canvas, rewards], [shortage_alert()], fields


# The mini-games by id: title, details text, the scene the deep links name, its scene number,
# the global level index that unlocks it and the rank and level the lock names, the key price.
MINI_GAMES = (
    ("Throw and Hit", "Throw the diapers into the bins before the time runs out.", "DiaperThrow", 11, 2, 1, 3, 0),
    ("Cots Game", "Carry every baby to its cot, one stack at a time.", "MotherChildCareScene", 12, 5, 2, 1, 2),
    ("Water Slide", "Race the other mothers down the water slide.", "WaterPark", 13, 11, 3, 1, 3),
    ("Diaper Race", "Collect the most diapers on the way to the finish.", "DiaperCollect", 14, 18, 4, 1, 5),
)
EVENTS = f"{GM}/EventsPanel"
DETAILS = f"{EVENTS}/Details"


def mini_game_entry(k, game):
    path = f"{EVENTS}/Entries/Game{k}"
    title = game[0]
    return {"name": f"Game{k}", "components": [
        rect(grid(k, 2, 460, 300), (420, 420)), image((0.85, 0.9, 1, 1), True, f"events/entry{k}"),
        {"type": "Button", "fields": {"onClick": [{"target": EVENTS, "method": "OnMiniGamePressed", "argument": k}]}}],
        "children": [
            {"name": "Title", "components": [rect((0, -150), (400, 80)), text(title, 36)]},
            {"name": "Locked", "active": False, "components": [fill(), image((0.1, 0.1, 0.15, 0.6))], "children": [
                {"name": "Padlock", "components": [rect((0, 60), (120, 120)), image((0.9, 0.8, 0.3, 1))]},
                {"name": "Name", "components": [rect((0, -60), (400, 60)), text(title, 32, (1, 1, 1, 1))]},
                {"name": "Unlock", "components": [rect((0, -140), (400, 90)), text("", 28, (1, 1, 1, 1))]}]}]}


def mini_game_details():
    """The details popup of the chosen mini-game: its time left, its text and the two ways to pay."""
    play = f"{DETAILS}/Play"
    return {"name": "Details", "active": False,
            "components": [rect((0, -60), (900, 1100)), image((1, 0.97, 0.9, 1), True)],
            "children": [
                {"name": "Title", "components": [rect((0, 440), (860, 100)), text("", 50)]},
                {"name": "Description", "components": [rect((0, 200), (820, 240)), text("", 38)]},
                {"name": "Play", "components": [rect((0, -200), (520, 150)), image((0.5, 0.85, 0.45, 1), True),
                                                {"type": "Button", "fields": {"onClick": [
                                                    {"target": EVENTS, "method": "OnMiniGamePlay", "argument": 0}]}}],
                 "children": [
                     {"name": "Label", "components": [rect((-60, 0), (300, 130)), text("Play", 46)]},
                     {"name": "Keys", "components": [rect((150, 0), (120, 130)), text("0", 46)]},
                     {"name": "LabelCenter", "active": False, "components": [fill(), text("Play", 46)]}]},
                button("PlayOnAd", (0, -380), (520, 150), "Watch a video to play", "OnMiniGamePlayOnAd",
                       target=EVENTS, size_text=34, color=(0.55, 0.75, 0.95, 1))]}


def events_panel():
    """The game manager's events panel: the mini-game launcher, closed by its Back button."""
    details = [{"description": game[1], "icon_details": f"details{k}", "title": game[0],
                "disableEventLight": f"events/entry{k}_locked", "enabledEvent": f"events/entry{k}",
                "disabledTxt": f"{EVENTS}/Entries/Game{k}/Locked", "txtTile": f"{EVENTS}/Entries/Game{k}/Title"}
               for k, game in enumerate(MINI_GAMES)]
    panel = {"type": "MiniGamesPanel", "fields": {
        "miniGamesBGs": [f"{EVENTS}/Entries/Game{k}" for k in range(len(MINI_GAMES))], "gameDetails": details,
        "detailsPanel": DETAILS, "txtTitle": f"{DETAILS}/Title", "txtDescription": f"{DETAILS}/Description",
        "txtKeys": f"{DETAILS}/Play/Keys", "txtPlay": f"{DETAILS}/Play/Label",
        "txtPlayCenter": f"{DETAILS}/Play/LabelCenter", "btnPlay": f"{DETAILS}/Play",
        "btnPlayRewardedAd": f"{DETAILS}/PlayOnAd", "keygetButton": f"{DETAILS}/PlayOnAd",
        "minigameSceneIndexes": [game[3] for game in MINI_GAMES], "sceneNames": [game[2] for game in MINI_GAMES]}}
    return {"name": "EventsPanel", "active": False,
            "components": [fill(), image((0.2, 0.2, 0.3, 0.9), True), panel],
            "children": [{"name": "Title", "components": [rect((0, 800), (900, 120)),
                                                           text("Mini-games", 64, (1, 1, 1, 1))]},
                         {"name": "Entries", "components": [fill()],
                          "children": [mini_game_entry(k, game) for k, game in enumerate(MINI_GAMES)]},
                         mini_game_details(),
                         button("Back", (-380, 1020), (220, 110), "Back", "OnBackPressed", target=EVENTS,
                                size_text=44)]}


def mini_game_events():
    """What the game manager's event table holds of each mini-game beside its time window."""
    return [{"id": k, "requiredLevelsToUnlock": game[4], "requiredChapter": game[5],
             "requiredChapterLevel": game[6], "requiredeKeys": game[7]} for k, game in enumerate(MINI_GAMES)]


def add_events_panel(scene):
    game = next(o for o in scene["objects"] if o["name"] == GM)
    children = game["children"]
    at = next(i for i, c in enumerate(children) if c["name"] == "EventsPanel")
    children[at] = events_panel()
    manager = next(c for c in game["components"] if c["type"] == "StoreManager")
    manager["fields"]["minigamesEvents"] = mini_game_events()


# ---- The traits quiz ----
QUIZ = f"{GM}/Quiz"
QUIZ_OPTIONS = 3


def quiz_panel():
    """The quiz: its card of one question that slides between three points, the answers, the
    arrows, and the result popup that grows over it."""
    card = f"{QUIZ}/Card"
    options = [button(f"Option{i}", (0, 120 - 200 * i), (800, 170), "", "OnOptionClicked", target=QUIZ,
                      argument=i, size_text=40, sprite="quiz/option", color=(0.95, 0.95, 1, 1))
               for i in range(QUIZ_OPTIONS)]
    points = [{"name": name, "components": [rect((x, 0), (10, 10))]}
              for name, x in (("PointPrevious", -1200), ("PointCenter", 0), ("PointNext", 1200))]
    result = f"{QUIZ}/Result"
    quiz = {"type": "TraitsQuizManager", "fields": {
        "btnPrevious": f"{card}/Previous", "btnNext": f"{card}/Next", "pointNext": f"{card}/PointNext",
        "pointPrevious": f"{card}/PointPrevious", "pointCenter": f"{card}/PointCenter",
        "txtQuestionNo": f"{card}/Number", "txtTile": f"{card}/Title", "txtQuestion": f"{card}/Item/Question",
        "options": [f"{card}/Item/Option{i}" for i in range(QUIZ_OPTIONS)],
        "selectedSprite": "quiz/option_selected", "defaultSprite": "quiz/option", "quizTable": "Tables/quizzes",
        "currentItem": f"{card}/Item", "traitsCompletePanel": result, "quizPanel": card,
        "completeTitle": f"{result}/Title", "completeDescription": f"{result}/Description",
        "txtTraitName": f"{result}/Trait", "txtTraitAmount": f"{result}/Amount", "traitIcon": f"{result}/Icon"}}
    return {"name": "Quiz", "active": False, "components": [fill(), image((0, 0, 0, 0.5), True), quiz], "children": [
        {"name": "Card", "components": [rect((0, 0), (1000, 1500)), image((0.99, 0.95, 0.97, 1), True)], "children": [
            {"name": "Title", "components": [rect((0, 650), (900, 110)), text("", 56)]},
            {"name": "Number", "components": [rect((0, 540), (300, 80)), text("1/3", 44)]},
            {"name": "Item", "components": [rect((0, -40), (900, 1000))], "children": [
                {"name": "Question", "components": [rect((0, 360), (860, 220)), text("", 44)]}] + options},
            button("Previous", (-300, -640), (300, 130), "Previous", "MoveItemPrevious", target=QUIZ, size_text=40),
            button("Next", (300, -640), (300, 130), "Next", "MoveItemNext", target=QUIZ, size_text=40)] + points},
        {"name": "Result", "active": False, "components": [rect((0, 0), (900, 1000)), image((1, 0.97, 0.85, 1), True)],
         "children": [
             {"name": "Title", "components": [rect((0, 380), (820, 110)), text("", 60)]},
             {"name": "Description", "components": [rect((0, 220), (820, 200)), text("", 38)]},
             {"name": "Icon", "components": [rect((-200, 0), (160, 160)), image((0.6, 0.8, 0.95, 1))]},
             {"name": "Trait", "components": [rect((80, 30), (400, 80)), text("", 48)]},
             {"name": "Amount", "components": [rect((80, -50), (400, 80)), text("", 48)]},
             button("Continue", (0, -250), (520, 130), "See your traits", "OnTaptoContinue", target=QUIZ,
                    size_text=40),
             button("Exit", (0, -410), (300, 110), "Close", "OnExit", target=QUIZ, size_text=40)]}]}


def quiz_buttons():
    """The traits panel's way into the quizzes: each plays a rewarded ad first."""
    return [button("BabyQuiz", (-230, -700), (400, 140), "Baby quiz", "OnPlayQuiz", target=GM, argument=0,
                   size_text=40),
            button("MomQuiz", (230, -700), (400, 140), "Mom quiz", "OnPlayQuiz", target=GM, argument=1,
                   size_text=40)]


def place_under_alert(scene, obj, manager_field=None, path=None):
    """Puts `obj` among the game manager's screens, under the alert, the fades and the blockers,
    replacing an earlier copy; `manager_field` of the game manager then names `path`."""
    game = next(o for o in scene["objects"] if o["name"] == GM)
    children = [c for c in game["children"] if c["name"] != obj["name"]]
    at = next(i for i, c in enumerate(children) if c["name"] == "AlertDialog")
    game["children"] = children[:at] + [obj] + children[at:]
    if manager_field:
        manager = next(c for c in game["components"] if c["type"] == "StoreManager")
        manager["fields"][manager_field] = path


# ---- The notice popup ----
NOTICE = f"{GM}/Notice"


def notice_popup():
    """The sliding notice: it comes down from above the screen to the top of it and goes back."""
    return {"name": "Notice", "components": [fill(), {"type": "PopupManager", "fields": {
        "popup": f"{NOTICE}/Popup", "titleText": f"{NOTICE}/Popup/Title", "messageText": f"{NOTICE}/Popup/Message",
        "startPositionObject": f"{NOTICE}/Start", "endPositionObject": f"{NOTICE}/End",
        "blocker": f"{NOTICE}/Blocker"}}], "children": [
        {"name": "Blocker", "active": False, "components": [fill(), image((0, 0, 0, 0.2), True)]},
        {"name": "Start", "components": [rect((0, 1400), (10, 10))]},
        {"name": "End", "components": [rect((0, 900), (10, 10))]},
        {"name": "Popup", "active": False, "components": [rect((0, 1400), (960, 300)), image((1, 1, 1, 1), True)],
         "children": [{"name": "Title", "components": [rect((0, 70), (900, 90)), text("", 52)]},
                      {"name": "Message", "components": [rect((0, -50), (900, 130)), text("", 36)]}]}]}


# ---- The update prompt ----
UPDATE = f"{GM}/UpdatePrompt"


def update_prompt():
    """The update prompt's panel. No address is set, so the check never starts."""
    panel = f"{UPDATE}/Panel"
    return {"name": "UpdatePrompt", "components": [fill(), {"type": "AppReview", "fields": {
        "updatePanel": panel, "updatePanelTitle": f"{panel}/Title", "updatepanelMsg": f"{panel}/Message",
        "updateButton": f"{panel}/Update", "cancleUpdatePanelButton": f"{panel}/Cancel",
        "andridAppLink": "market://details?id=lorveth", "jsonFileUrl": ""}}], "children": [
        {"name": "Panel", "active": False, "components": [rect((0, 0), (900, 700)), image((1, 1, 1, 1), True)],
         "children": [{"name": "Title", "components": [rect((0, 230), (840, 100)), text("", 52)]},
                      {"name": "Message", "components": [rect((0, 40), (840, 240)), text("", 36)]},
                      {"name": "Update", "components": [rect((-200, -230), (320, 120)), image((0.5, 0.85, 0.45, 1), True),
                                                        {"type": "Button"}], "children": [label("Update", 44)]},
                      {"name": "Cancel", "components": [rect((200, -230), (320, 120)), image((0.9, 0.9, 0.9, 1), True),
                                                        {"type": "Button"}], "children": [label("Later", 44)]}]}]}


# ---- The step tutorials ----
TUTORIALS = f"{GM}/Tutorials"
# The store tutorial after the first plan's bonus box: the store button (given by the house),
# the cribs' tab, the second crib, then the store's close. The mini-game tutorial: the events
# button, then the first mini-game, which bounces.
STORE_STEPS = (None, f"{STORE}/Cat0/Tab{CRIB_PAGE}", f"{STORE}/Cat0/Page{CRIB_PAGE}/Item1", f"{STORE}/Close")
MINIGAME_STEPS = (None, f"{EVENTS}/Entries/Game0")


def tutorial_step(k, target, on_start=None):
    step = {"id": k, "isShowOnTop": True, "isShowBGPanel": k == 0, "delayTimeOnTaskEndEvent": 0.2}
    if target:
        step["taskObjectToActivate"] = target
    if on_start:
        step["onTaskStart"] = [{"target": TUTORIALS, "method": on_start}]
    return step


def tutorials():
    store = [tutorial_step(k, t) for k, t in enumerate(STORE_STEPS)]
    games = [tutorial_step(k, t, "OnEventEnabled" if k == 1 else None) for k, t in enumerate(MINIGAME_STEPS)]
    return {"name": "Tutorials", "components": [fill(), {"type": "StoreTutorialManager", "fields": {
        "bgTutorial": f"{TUTORIALS}/Dim", "tutorialTasks": store, "minigameTutorialTasks": games}}],
        "children": [{"name": "Dim", "active": False, "components": [fill(), image((0, 0, 0, 0.5))]}]}


# ---- The rank panel ----
RANKS = f"{GM}/Ranks"
RANK_PANEL = f"{RANKS}/Panel"
RANK_ROWS = 5


def rank_row(k):
    """One category row: logo, title, what is left, the progress bar and count, the claim."""
    path = f"{RANK_PANEL}/Content/Row{k}"
    bar_fill = {"type": "Image", "fields": {"color": [0.4, 0.75, 0.4, 1], "type": 3, "fillMethod": 0}}
    return {"name": f"Row{k}", "components": [
        rect((0, 260 - 250 * k), (980, 230)), image((1, 1, 1, 1)),
        {"type": "ItemContainer", "fields": {
            "logo": f"{path}/Logo", "title": f"{path}/Title", "description": f"{path}/Description",
            "percentCount": f"{path}/Count", "fill": f"{path}/Bar/Fill", "btnClaim": f"{path}/Claim",
            "coins": f"{path}/Claim/Coin"}}],
        "children": [
            {"name": "Logo", "components": [rect((-400, 0), (130, 130)), image((0.95, 0.75, 0.8, 1))]},
            {"name": "Title", "components": [rect((-60, 65), (540, 64)), text("", 40)]},
            {"name": "Description", "components": [rect((-60, 5), (540, 56)), text("", 24)]},
            {"name": "Bar", "components": [rect((-60, -60), (540, 30)), image((0.85, 0.85, 0.85, 1))],
             "children": [{"name": "Fill", "components": [fill(), bar_fill]}]},
            {"name": "Count", "components": [rect((360, 60), (220, 60)), text("", 34)]},
            {"name": "Claim", "components": [rect((360, -40), (220, 100)),
                                             image((0.98, 0.78, 0.35, 1), True, "badges/claim"),
                                             {"type": "Button"}],
             "children": [{"name": "Coin", "components": [rect((-70, 0), (50, 50)), image((0.98, 0.75, 0.1, 1))]},
                          {"name": "Label", "components": [rect((25, 0), (140, 90)), text("+100", 34)]}]}]}


def rank_panel():
    """The rank panel's handler and, under it, the panel the game manager shows."""
    handler = {"type": "BadgeDetailsHandler", "fields": {
        "rankTables": "Tables/ranks", "contentHolder": f"{RANK_PANEL}/Content", "spt_Claim": "badges/claim",
        "spt_Claimed": "badges/claimed", "coinsTransform": f"{M}/Wallet/Icon", "imgRank": f"{RANK_PANEL}/Badge",
        "txtRank": f"{RANK_PANEL}/Rank"}}
    panel = {"name": "Panel", "active": False,
             "components": [fill(), image((0.97, 0.95, 1, 1), True), {"type": "RankDetailPanel"}],
             "children": [
                 {"name": "Title", "components": [rect((0, 950), (900, 140)), text("Your rank", 72)]},
                 {"name": "Badge", "components": [rect((0, 720), (260, 260)), image((0.98, 0.8, 0.3, 1))]},
                 {"name": "Rank", "components": [rect((0, 540), (400, 100)), text("01", 70)]},
                 {"name": "Content", "components": [fill()], "children": [rank_row(k) for k in range(RANK_ROWS)]},
                 button("Back", (-380, 1020), (220, 110), "Back", "OnBackPresssed", target=RANK_PANEL,
                        size_text=44)]}
    return {"name": "Ranks", "components": [fill(), handler], "children": [panel]}


def add_store_screens(scene):
    """The stores go under the alert, the fades and the input blockers; the shortage alert over
    everything."""
    game = next(o for o in scene["objects"] if o["name"] == GM)
    screens, on_top, fields = store_screens()
    children = [c for c in game.get("children", []) if c["name"] not in STORE_SCREENS]
    at = next(i for i, c in enumerate(children) if c["name"] == "AlertDialog")
    game["children"] = children[:at] + screens + children[at:] + on_top
    manager = next(c for c in game["components"] if c["type"] == "StoreManager")
    manager["fields"].update(fields)
    # The game manager's screens are tall: in a wide window they scale to its height, so that the
    # stores' titles, tabs and close buttons stay on screen.
    scaler = next(c for c in game["components"] if c["type"] == "CanvasScaler")
    scaler["fields"]["matchWidthOrHeight"] = 1


def main():
    source = HOME.read_text()
    lines = source.split("\n")
    header = [line for line in lines if line.startswith("//")]
    scene = json.loads("\n".join(line for line in lines if not line.startswith("//")))
    scene["objects"] = [o for o in scene["objects"] if o["name"] != M] + [menu()]
    add_store_screens(scene)
    add_events_panel(scene)
    place_under_alert(scene, rank_panel(), "badgeDetailsPanel", RANK_PANEL)
    place_under_alert(scene, tutorials())
    place_under_alert(scene, quiz_panel(), "quizPanel", QUIZ)
    place_under_alert(scene, notice_popup(), "popupManager", NOTICE)
    place_under_alert(scene, update_prompt())
    HOME.write_text("\n".join(header) + "\n" + json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    main()
