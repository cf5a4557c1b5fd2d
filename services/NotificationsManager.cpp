/*
 * Schedules one reminder when the application pauses or quits and cancels notifications when it
 * resumes. A flag on StoreManager keeps a pause followed by a quit from scheduling two; resuming
 * clears it, so the next pause schedules again.
 */
#include "services/NotificationsManager.h"

#include "core/StoreManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/NotificationSchedule.h"

WM_REGISTER_COMPONENT(NotificationsManager)

void NotificationsManager::visit(wm::FieldVisitor& v) {
    v.field("genralNotifications", genralNotifications);
    v.field("timeforNotifications", timeforNotifications);
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleAwayReminder();
        return;
    }
    wm::LocalNotifications::CancelAllDisplayed();
    wm::LocalNotifications::CancelAllScheduled();
    wm::LocalNotifications::CancelAll();
    if (StoreManager* manager = StoreManager::Instance()) manager->isNotificationsSchedualForThisGame = false;
}

void NotificationsManager::OnApplicationQuit() { ScheduleAwayReminder(); }

void NotificationsManager::ScheduleAwayReminder() {
    StoreManager* manager = StoreManager::Instance();
    if (!manager || manager->isNotificationsSchedualForThisGame || genralNotifications.empty()) return;
    NotificationSchedule* schedule = gameObject()->GetComponent<NotificationSchedule>();
    if (!schedule) return;
    // A negative stored count would turn into a huge index after the cast, hence the floor of 0.
    // The texts take turns: count 7 with 3 texts picks index 1.
    const int n = std::max(0, wm::PlayerPrefs::GetInt(kCountKey, 0));
    const std::string text = genralNotifications[static_cast<size_t>(n) % genralNotifications.size()] + " \U0001F451 \U0001F451";
    schedule->Schedule_Notification(wm::Device::productName(), text, 1, timeforNotifications, "generalNotification");
    // Count and flag change only after scheduling, so an early return above uses up neither a text
    // nor the one reminder.
    wm::PlayerPrefs::SetInt(kCountKey, n + 1);
    manager->isNotificationsSchedualForThisGame = true;
}
