"""The touch controls every walking scene shares: the stick in the bottom-left corner, the
drag-to-look pad on the right, and the use button that takes touches. The house's tutorial
canvas holds the stick and pad; the chapters get a canvas of their own drawn under their HUD,
so their buttons and dialogs take the touches they cover."""

TOUCH_CANVAS = "TouchControls"
SCALER = {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 2340],
                                             "screenMatchMode": 0, "matchWidthOrHeight": 0.5}}


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": [0.5, 0.5], "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def fill():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def node(name, components, children=(), active=True):
    o = {"name": name, "components": components, "children": list(children)}
    if not active:
        o["active"] = False
    return o


def joystick(canvas):
    """The on-screen stick: its ring takes the touches, its knob follows them."""
    knob = node("Knob", [rect((0, 0), (140, 140)), {"type": "Image", "fields": {"color": [1, 1, 1, 0.8],
                                                                               "raycastTarget": False}}])
    return node("Joystick", [fill(), {"type": "Image", "fields": {"color": [1, 1, 1, 0.25], "raycastTarget": True}},
                             {"type": "OnScreenJoystick", "fields": {"knob": f"{canvas}/JoyPanel/Joystick/Knob"}}],
                [knob])


def joy_panel(canvas, active):
    # in the screen's corners, clear of the use button, whichever way the screen is held
    return node("JoyPanel", [rect((260, 260), (360, 360), anchor=(0, 0))], [joystick(canvas)], active=active)


def look_pad(active):
    return node("DragField", [rect((-330, 150), (500, 500), anchor=(1, 0.5)),
                              {"type": "Image", "fields": {"color": [1, 1, 1, 0.01], "raycastTarget": True}},
                              {"type": "TouchLookPad", "fields": {"sensitivity": 0.5}}], active=active)


def touch_use_button(canvas):
    """The use button of the player's canvas holds "Use" while a finger is on it."""
    use = next(c for c in canvas["children"] if c["name"] == "UseButton")
    comps = [c for c in use.get("components", []) if c["type"] != "TouchButton"]
    for c in comps:
        if c["type"] == "Image":
            c.setdefault("fields", {})["raycastTarget"] = True
    use["components"] = comps + [{"type": "TouchButton", "fields": {"buttonName": "Use"}}]
    return use


def add_touch_controls(objects, canvas=TOUCH_CANVAS):
    """Gives a chapter's objects (as written) the touch use button and the stick and pad, shown
    from the start, on a canvas under every other one."""
    touch_use_button(next(o for o in objects if o["name"] == "Canvas"))
    objects.append(node(canvas, [{"type": "Canvas", "fields": {"sortingOrder": -1}}, SCALER],
                        [joy_panel(canvas, True), look_pad(True)]))
    return objects
