#!/usr/bin/env python3
"""Writes AdManager.prefab, the ad layer that stays on through the loads: the interstitial and
rewarded manager with its review, banner and house-ad helpers, and the popup it shows while an
ad loads. The home scene and the low-memory menu both place it; the first one loaded stays and
later copies remove themselves.

Run from anywhere: python3 assets/resources/make_AdManager.py
"""
import prefab_file

ROOT = "AdManager"
POPUP = ROOT + "/NoAdPopup"
PANEL = POPUP + "/Panel"
DARK = [0.1, 0.1, 0.1, 1]


def rect(x=0, y=0, w=0, h=0, stretch=False):
    anchors = ([0, 0], [1, 1]) if stretch else ([0.5, 0.5], [0.5, 0.5])
    return {"type": "RectTransform", "fields": {"anchorMin": anchors[0], "anchorMax": anchors[1], "pivot": [0.5, 0.5],
                                                "anchoredPosition": [x, y], "sizeDelta": [w, h]}}


def image(colour):
    return {"type": "Image", "fields": {"color": colour, "raycastTarget": True}}


def text(value, size):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": 4, "color": DARK}}


def button(name, x, caption, method):
    return {"name": name, "active": False,
            "components": [rect(x, -180, 300, 110), image([0.98, 0.78, 0.35, 1]),
                           {"type": "Button", "fields": {"onClick": [{"target": POPUP, "method": method}]}}],
            "children": [{"name": "Label", "components": [rect(stretch=True), text(caption, 48)]}]}


def popup():
    panel = {"name": "Panel", "active": False, "components": [rect(stretch=True), image([0, 0, 0, 0.6])],
             "children": [{"name": "Box", "components": [rect(w=900, h=600), image([1, 1, 1, 1])]},
                          {"name": "Message", "components": [rect(0, 30, 860, 180),
                                                             text("AD IS LOADING PLEASE WAIT!", 44)]},
                          {"name": "Loading", "active": False, "components": [rect(w=900, h=600),
                                                                              image([1, 1, 1, 1])]},
                          button("Retry", -170, "Retry", "OnRetryClick"),
                          button("Close", 170, "Close", "OnCloseClick")]}
    return {"name": "NoAdPopup", "components": [
        {"type": "RectTransform"},
        {"type": "NoAdPopup", "fields": {"btnRetry": f"{PANEL}/Retry", "btnClose": f"{PANEL}/Close",
                                         "imgLoadingProgress": f"{PANEL}/Loading", "txtDescription": f"{PANEL}/Message",
                                         "popupPanel": PANEL}}],
            "children": [panel]}


def ad_manager():
    return {"name": ROOT, "components": [
        {"type": "AdManager_Intersititial", "fields": {"noAdPopupPanel": POPUP, "reviewManager": ROOT,
                                                       "houseAdServerData": ROOT}},
        {"type": "AndroidReviewManager"}, {"type": "BannerAdsManager"}, {"type": "HouseAdServerData"},
        {"type": "Canvas", "fields": {"sortingOrder": 10}}],
            "children": [popup()]}


def main():
    prefab_file.write(ROOT, "The ad layer kept across loads; written by make_AdManager.py.", ad_manager())


if __name__ == "__main__":
    main()
