/*
 * Works out delivery times and time spans from a delay and a unit, registers a channel and cancels
 * notifications. The methods share no state; GetTime is the one NotificationConsole and
 * NotificationSchedule use for their fire times.
 */
#include "services/NotificationManagerG.h"

#include "core/StoreManager.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"

// NotificationSchedule registers the same channel id with further settings, so a change of id or
// name has to be made in both places.
void NotificationManagerG::CreateChannelId() {
    wm::NotificationChannel channel;
    channel.id = "channel_id";
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = wm::NotificationImportance::High;
    wm::LocalNotifications::RegisterChannel(channel);
}

wm::DateTime NotificationManagerG::GetTime(int delay, int unit) {
    const auto now = wm::Device::Now();
    switch (unit) {
        case HOURS: return now + std::chrono::hours(delay);
        case MINUTES: return now + std::chrono::minutes(delay);
        case SECONDS: return now + std::chrono::seconds(delay);
        default: return now + std::chrono::milliseconds(delay);
    }
}

// Converting to milliseconds loses nothing: 2 with HOURS becomes 7,200,000.
std::chrono::milliseconds NotificationManagerG::GetTimeSpan(int delay, int unit) {
    if (unit == MINUTES) return std::chrono::minutes(delay);
    if (unit == HOURS) return std::chrono::hours(delay);
    return std::chrono::seconds(delay);
}

void NotificationManagerG::CancelAllNotifications() {
    wm::LocalNotifications::CancelAll();
    wm::Log::Info("Cancel.Notifc");
}

void NotificationManagerG::OnAction() { wm::Log::Info("Printed localnotificaiton"); }

// The computed time is dropped and nothing is scheduled.
void NotificationManagerG::SetAndroidNotification(const std::string&, const std::string&, int time, int unit) {
    GetTime(time, unit);
}

void NotificationManagerG::SetNotification(const std::string&, int delay, int unit, int, const std::string&) {
    GetTime(delay, unit);
}
