#!/usr/bin/env python3
"""Writes the story-chat template (Chating3D.prefab), the chat cut-scene player
(ChatCutScenePlayer.prefab) and the intro cut-scene player (IntroCutScene.prefab).

The chats themselves are written below, one per story plan, the chat id being the plan's
number. Run it from anywhere after editing: python3 assets/resources/chat_prefabs.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

MOM, OTHER = 0, 1  # who speaks a line: the mother (second bubble) or the other character
PAUSE = 0.8        # seconds after a line is written

# Each chat: (plan, [(speaker, text, event), ...], question) where a line's event names a
# controller operation to run ("" for none) and question is (after line, yes label, no
# label, line after "no", line after "yes") or None. The line after the question is a
# stand-in that the answer replaces.
CHATS = [
    (0, [(OTHER, "Mom! Mom! The baby is crying again!", "SetBabyCry"),
         (MOM, "Oh no, he must be hungry. Thank you, Jack.", ""),
         (OTHER, "Can I help?", ""),
         (MOM, "Keep him company while I find his soother.", ""),
         (MOM, "Then I'll warm up a bottle of milk for him.", "")], None),
    (1, [(OTHER, "Mom, I can't find my school bag!", "PlayKidHi"),
         (MOM, "Again? Look under your bed, sweetheart.", ""),
         (OTHER, "The bus comes in ten minutes!", ""),
         (MOM, "Breakfast first, quickly. I'll pack your lunch.", "")], None),
    (2, [(OTHER, "Dear, do you smell smoke?", ""),
         (MOM, "The kitchen! I left the pan on the stove!", ""),
         (OTHER, "Shall I look after the little one while you deal with it?", ""),
         (OTHER, "...", ""),
         (MOM, "Let's put this fire out!", "")],
        (2, "I'll manage", "Please, Granny",
         "Leave it to me. These old hands still know a thing or two!",
         "All right, dear. I'll keep the baby safe in his crib.")),
    (3, [(OTHER, "Mom, Aunt Rose is visiting this weekend!", ""),
         (MOM, "And the house looks like a storm went through it.", ""),
         (OTHER, "I'll help... after my cartoon?", ""),
         (MOM, "Nice try. We start with the living room.", "")], None),
    (4, [(MOM, "We're almost out of diapers and milk.", ""),
         (OTHER, "Can we buy cookies too?", ""),
         (MOM, "If you help me push the cart, maybe.", ""),
         (OTHER, "Deal! To the supermarket!", "")], None),
    (5, [(OTHER, "The little one won't sleep tonight.", ""),
         (MOM, "A warm bath always calms him down.", ""),
         (OTHER, "And don't forget his vitamins.", ""),
         (MOM, "Bath, a fresh diaper, vitamins. Got it.", "")], None),
    (6, [(OTHER, "I'm home! I spilled juice on my shirt...", ""),
         (MOM, "Oh, Jack. Let's find you some clean clothes.", ""),
         (OTHER, "And the toys are all over the floor.", ""),
         (MOM, "Then we tidy up together.", "")], None),
    (7, [(MOM, "Today is check-up day, kids.", ""),
         (OTHER, "Will there be a needle?", ""),
         (MOM, "Just a tiny one, and you'll be brave.", ""),
         (OTHER, "Can I have a sticker after?", ""),
         (MOM, "The doctor always has stickers.", "")], None),
    (8, [(OTHER, "The cupboards are a mess, dear.", ""),
         (MOM, "Eggs with eggs, tomatoes with tomatoes.", ""),
         (OTHER, "You'll be done before the kettle boils.", "")], None),
    (9, [(OTHER, "Mom! Is that... a puppy?!", ""),
         (MOM, "He's ours now. He needs food and a lot of love.", ""),
         (OTHER, "I'll call him Biscuit!", ""),
         (MOM, "Then let's feed Biscuit together.", "")], None),
    (10, [(OTHER, "It's getting late. The baby is yawning.", ""),
          (MOM, "One fresh diaper, then into the crib.", ""),
          (OTHER, "Don't forget his blanket, the night is cold.", ""),
          (MOM, "Goodnight, little one.", "")], None),
    (11, [(OTHER, "Mom, why is the baby kicking his legs?", ""),
          (MOM, "It's his stretching time. It makes him strong.", ""),
          (OTHER, "Can I stretch too?", ""),
          (MOM, "Of course! Everybody, arms up!", "")], None),
    (12, [(OTHER, "Your aunt just called. She's on her way!", ""),
          (MOM, "Now? The kitchen is a mess!", ""),
          (OTHER, "Start with the microwave and the floor. Quickly!", "")], None),
    (13, [(MOM, "The fridge is empty again.", ""),
          (OTHER, "I ate the last yogurt... sorry.", ""),
          (MOM, "Then it's back to the supermarket for us.", "")], None),
    (14, [(OTHER, "Look at his little arm, the rash is spreading.", ""),
          (MOM, "We're going to the hospital right now.", ""),
          (OTHER, "I'll get the car keys!", "")], None),
    (15, [(MOM, "Jack will be home soon, and it's his special day.", ""),
          (OTHER, "His favourite dish, then?", ""),
          (MOM, "Pancakes with honey. Let's get cooking!", "")], None),
    (16, [(OTHER, "The school picnic is tomorrow!", ""),
          (MOM, "Tomorrow? Why didn't you tell me?", ""),
          (OTHER, "I forgot... Can you help me pack?", ""),
          (MOM, "Sandwiches, a water bottle and your cap. Let's go.", "")], None),
    (17, [(MOM, "Time for the vaccinations, kids.", ""),
          (OTHER, "I'll hold the baby's hand.", ""),
          (MOM, "That's my brave boy.", "")], None),
    (18, [(OTHER, "The shopping bags are still on the table, dear.", ""),
          (MOM, "I'll put everything away before dinner.", "")], None),
    (19, [(OTHER, "Biscuit is hungry again!", ""),
          (MOM, "Puppies are always hungry. Fetch his bowl.", "")], None),
    (20, [(OTHER, "The baby's eyes are closing.", ""),
          (MOM, "Diaper, blanket, crib. Off to sleep.", "")], None),
    (21, [(MOM, "What a long day.", ""),
          (OTHER, "You did well, dear. Lock the door and rest.", ""),
          (MOM, "Goodnight, everyone.", "")], None),
]


def chat_data():
    data = []
    for plan, lines, question in CHATS:
        entry = {"id": plan, "hasChoiceOption": question is not None, "choiceId": 0,
                 "choiceItems": [], "choiceTriggerPoints": [],
                 "_Single_Dialog": [{"Message": text, "Delay": PAUSE, "playerType": who, "EventName": event}
                                    for who, text, event in lines]}
        if question:
            after, yes, no, after_no, after_yes = question
            entry["choiceTriggerPoints"] = [after]
            entry["choiceItems"] = [{"choiceMsg": lines[after][1], "choiceBtnYesTxt": yes, "choiceBtnNoTxt": no,
                                     "choiceYesMsg": after_no, "choiceNoMsg": after_yes}]
        data.append(entry)
    return data


def rect(anchor_min, anchor_max, pivot, position, size):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                                                "anchoredPosition": position, "sizeDelta": size}}


def fill():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def image(color, raycast=True):
    return {"type": "Image", "fields": {"color": color, "raycastTarget": raycast}}


def text(words, size, color=(0.1, 0.1, 0.1, 1), alignment=4):
    return {"type": "Text", "fields": {"text": words, "fontSize": size, "alignment": alignment, "color": list(color)}}


def button(name, at, size, color, calls, label, active=True):
    return {"name": name, "active": active,
            "components": [rect([0, 0], [0, 0], [0.5, 0.5], at, size), image(color),
                           {"type": "Button", "fields": {"onClick": calls}}],
            "children": [{"name": "Label", "components": [fill(), text(label, 44)]}]}


def canvas(name, order, children, active=True):
    return {"name": name, "active": active,
            "components": [{"type": "Canvas", "fields": {"sortingOrder": order}},
                           {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 2340],
                                                               "screenMatchMode": 0, "matchWidthOrHeight": 0.5}}],
            "children": children}


def bubble(name, at, color):
    return {"name": name, "active": False,
            "components": [rect([0, 0], [0, 0], [0.5, 0.5], at, [900, 300]), image(color, False)],
            "children": [{"name": "Text", "components": [
                rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-60, -40]), text("", 46, alignment=0),
                {"type": "AudioSource", "fields": {"clip": "tick", "loop": True, "playOnAwake": False, "volume": 0.3}}]}]}


def face_shape(shape, cycle, pause, amp):
    return {"BlendShapeId": shape, "TimeToComplete": cycle, "CanLoop": True, "frequency": 0,
            "BlendShapeBehaviour": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1},
                                             {"time": 1, "value": 0}]},
            "min_interval": pause[0], "max_interval": pause[1], "min_amp": amp[0], "max_amp": amp[1], "speed": 1}


def chat_template():
    root = "Chating3D"
    ui = root + "/UI"
    call = lambda method: [{"target": root, "method": method}]
    return {
        "name": root,
        "position": [0, -50, 0],  # its own little stage, away from the chapter's rooms
        "components": [
            {"type": "ChatingDialog3D", "fields": {
                "chatCharactor1": root + "/Partner", "chatCharactor2": root + "/Mother",
                "messageView1": ui + "/Bubble1", "messageView2": ui + "/Bubble2",
                "tmp1": ui + "/Bubble1/Text", "tmp2": ui + "/Bubble2/Text",
                "Next_Dialog_Button": ui + "/Next",
                "chatDialogData": chat_data(),
                "choiceBtnYes": ui + "/Yes", "choiceBtnNo": ui + "/No",
                "textSkip": ui + "/Skip/Label", "btnSkip": ui + "/Skip",
                "chatCame": root + "/ChatCamera"}},
            {"type": "AudioSource", "fields": {"clip": "pop", "playOnAwake": False, "volume": 0.5}}],
        "children": [
            {"name": "ChatCamera", "position": [0, 1.5, -2.6],
             "components": [{"type": "Camera", "fields": {"depth": 5, "backgroundColor": [0.93, 0.86, 0.8, 1]}},
                            {"type": "AudioListener"}]},
            {"name": "Partner", "position": [-0.6, 0.9, 0], "scale": [0.6, 0.9, 0.6],
             "components": [
                 {"type": "SkinnedMeshRenderer", "fields": {"materials": [{"color": [0.35, 0.55, 0.85]}],
                                                            "blendShapes": ["lips", "eyes"],
                                                            "blendShapeWeights": [0, 0]}},
                 {"type": "BlendController2", "fields": {"_Skin": root + "/Partner", "blendshapedata": [
                     face_shape(0, 0.25, (0.05, 0.15), (0.6, 1)), face_shape(1, 0.15, (2, 4), (1, 1))]}}]},
            {"name": "Mother", "position": [0.6, 0.95, 0], "scale": [0.6, 0.95, 0.6],
             "components": [
                 {"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [{"color": [0.9, 0.45, 0.55]}]}},
                 {"type": "Animator", "fields": {"controller": "chat_mother"}}]},
            canvas("UI", 5, [
                bubble("Bubble1", [540, 1950], [1, 1, 1, 0.95]),
                bubble("Bubble2", [540, 1550], [1, 0.92, 0.95, 0.95]),
                button("Next", [540, 260], [420, 150], [0.98, 0.78, 0.35, 1], call("Next_Instruction_Pressed"),
                       "NEXT", active=False),
                button("Yes", [300, 480], [420, 150], [0.55, 0.85, 0.55, 1], call("OnChoiceBtnYes"), "Yes",
                       active=False),
                button("No", [780, 480], [420, 150], [0.95, 0.6, 0.55, 1], call("OnChoiceBtnNo"), "No",
                       active=False),
                {"name": "Skip", "components": [
                    rect([1, 1], [1, 1], [1, 1], [-40, -120], [300, 120]), image([0.15, 0.15, 0.15, 0.92]),
                    {"type": "Button", "fields": {"onClick": call("OnChatingSkiped")}}],
                 # while the skip waits its button fades: the rim keeps the count readable
                 "children": [{"name": "Label", "components": [fill(), text("SKIP", 40, (1, 1, 1, 1)),
                                                               {"type": "Outline"}]}]}])]}


def cut_scene_player(root, from_resources, clip_path):
    """A video on its own camera with a skip button; its first two children are what shows."""
    skip = root + "/Canvas/Skip"
    fields = {"VP": root, "btnSkip": skip, "isLoadVideoFromResources": from_resources,
              "camera": root + "/CutSceneCamera", "textSkip": skip + "/Label"}
    if clip_path:
        fields["videoClipPath"] = clip_path
    return {
        "name": root,
        "components": [
            {"type": "VideoPlayer", "fields": {"playOnAwake": False, "renderMode": 1,
                                               "targetCamera": root + "/CutSceneCamera"}},
            {"type": "VideoPlayingControl", "fields": fields}],
        "children": [
            {"name": "CutSceneCamera", "active": False,
             "components": [{"type": "Camera", "fields": {"depth": 20, "backgroundColor": [0, 0, 0, 1]}}]},
            canvas("Canvas", 30, [
                {"name": "Skip", "active": False, "components": [
                    rect([1, 1], [1, 1], [1, 1], [-40, -120], [300, 120]), image([0.15, 0.15, 0.15, 0.92]),
                    {"type": "Button", "fields": {"onClick": [{"target": root,
                                                               "method": "SkipVideoBeforeCompletion"}]}}],
                 "children": [{"name": "Label", "components": [fill(), text("SKIP", 40, (1, 1, 1, 1)),
                                                               {"type": "Outline"}]}]}],
                active=not from_resources)]}


def write(name, comment, obj):
    with open(os.path.join(HERE, name), "w") as f:
        f.write("// " + comment + " Written by chat_prefabs.py; edit that, not this.\n")
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


write("Chating3D.prefab", "The story chat: one chat per story plan, chat id = plan number.", chat_template())
write("ChatCutScenePlayer.prefab", "A story chat's cut-scene: its clip is the game manager's chosen path.",
      cut_scene_player("ChatCutScenePlayer", True, None))
write("IntroCutScene.prefab", "The house's one-time intro cut-scene.",
      cut_scene_player("IntroCutScene", False, "Videos/intro"))
