#pragma once
// Static notification helpers: the default channel, delivery times from a delay and a
// unit, and cancelling everything. The other operations are shells kept for a second
// platform and send nothing.

#include <chrono>
#include <string>

#include "engine/platform/Device.h"

class NotificationManagerG {
public:
    enum TimeForm { HOURS = 0, MINUTES = 1, SECONDS = 2 };

    static void CreateChannelId();
    // Now plus the delay; a unit other than the three counts as milliseconds.
    static wm::DateTime GetTime(int delay, int unit);
    // MINUTES gives minutes, HOURS hours, any other unit seconds.
    static std::chrono::milliseconds GetTimeSpan(int delay, int unit);
    static void CancelAllNotifications();
    void OnAction();
    static bool IsNotificationPermitted() { return false; }
    static int GetLastDelieverdNotificationData() { return -1; }
    static void SetAndroidNotification(const std::string& title, const std::string& text, int time, int unit);
    static void SetNotification(const std::string& message, int delay, int unit, int badge, const std::string& title);
};
