#!/usr/bin/env python3
"""Writes Services.prefab, the services that stay on through the loads: remote configuration
and the analytics start, design analytics, deep links, install attribution and the away and
story reminders. The home scene and the low-memory menu both place it; the first one loaded
stays and later copies remove themselves (remote configuration comes first and removes its
whole object when one is already kept).

Run from anywhere: python3 assets/resources/make_Services.py
"""
import prefab_file

ROOT = "Services"
MINI_GAME_SCENES = ["DiaperThrow", "MotherChildCareScene", "WaterPark", "DiaperCollect"]
AWAY_REMINDERS = ["The baby misses you, come back and cuddle him", "Jack is waiting for his mom, come back!",
                  "Your house needs you, the chores are piling up"]


def services():
    return {"name": ROOT, "components": [
        {"type": "RemoteConfigManager"}, {"type": "AnalyticsManager"},
        {"type": "DeepLinkManager", "fields": {"deeplinkScenes": MINI_GAME_SCENES}},
        {"type": "AttributionManager"},
        {"type": "NotificationsManager", "fields": {"genralNotifications": AWAY_REMINDERS}},
        {"type": "NotificationSchedule"}, {"type": "NotificationConsole"}]}


def main():
    prefab_file.write(ROOT, "The services kept across loads; written by make_Services.py.", services())


if __name__ == "__main__":
    main()
