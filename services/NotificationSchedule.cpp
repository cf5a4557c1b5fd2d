/*
 * Registers the default channel and then schedules a single notification on it, with the fire time
 * counted in hours from now by NotificationManagerG::GetTime.
 */
#include "services/NotificationSchedule.h"

#include "engine/platform/LocalNotifications.h"
#include "services/NotificationManagerG.h"

WM_REGISTER_COMPONENT(NotificationSchedule)

void NotificationSchedule::Schedule_Notification(const std::string& title, const std::string& text, int badge,
                                                 int hoursToFire, const std::string& data) {
    wm::NotificationChannel channel;
    channel.id = "channel_id";
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = wm::NotificationImportance::High;
    channel.canShowBadge = channel.enableLights = channel.enableVibration = true;
    channel.lockScreenVisibility = wm::LockScreenVisibility::Public;
    // The channel is registered on each call and ahead of Schedule, so the notification does not
    // depend on someone else having created it.
    wm::LocalNotifications::RegisterChannel(channel);
    wm::Notification n;
    // Must equal the channel id registered above.
    n.channel = "channel_id";
    n.title = title;
    n.body = text;
    n.badgeNumber = badge;
    n.fireTime = NotificationManagerG::GetTime(hoursToFire, NotificationManagerG::HOURS);
    n.intentData = data;
    wm::LocalNotifications::Schedule(n);
}
