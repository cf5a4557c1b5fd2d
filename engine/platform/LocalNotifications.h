#pragma once
// Stand-in for the device's local notifications: channels, a schedule of notifications
// at local times, cancelling, and the notification that opened the application. The
// channels and the schedule are kept in notifications.json in the data folder, written once
// at the end of a frame in which they changed.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Device.h"

namespace wm {

enum class NotificationImportance { None, Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
    int id = 0;  // given by Schedule
    std::string channel;
    std::string title;
    std::string body;
    int badgeNumber = 0;  // 0: none
    DateTime fireTime{};
    std::string intentData;
    std::string group;
};

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    static std::vector<NotificationChannel> channels();

    // Returns the notification's id. Past its fire time it moves to the displayed list.
    static int Schedule(Notification notification);
    static std::vector<Notification> scheduled();
    static std::vector<Notification> displayed();
    static void CancelAllDisplayed();
    static void CancelAllScheduled();
    static void CancelAll();

    // The notification the player tapped to open the application, if any.
    static const std::optional<Notification>& lastOpened();
    static void SetOpenedWith(const std::string& intentData);

    static Event<const Notification&>& Delivered();
    // Frame work: delivers the notifications whose time has come.
    static void Deliver();
    // Writes the file if anything changed since it was last written: at the end of every
    // frame, after a pause or quit has been told to the game, and before a reset.
    static void Flush();
    static std::string path();
    static void Reset();
};

}  // namespace wm
