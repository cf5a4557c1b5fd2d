#pragma once
// The story reminders: ten notifications over the coming days announcing the next story
// plan, rescheduled after every completed level; when the game was opened from one, the
// story position moves on to the announced plan (never backwards).

#include <vector>

#include "core/Singleton.h"

class NotificationConsole : public Singleton<NotificationConsole> {
    WM_COMPONENT(NotificationConsole, Singleton<NotificationConsole>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    static constexpr const char* kChannel = "game_channel0";
    std::vector<int> notificationDays = {1, 1, 2, 2, 3, 3, 5, 5, 7, 7};
    bool updatePendingNotifications = false;

    void EnableNotifications();
    void SetNotifications();
    void CheckNotifications();
    void InvokeNotification();
    // The story plan carried by the notification that opened the game, or -1.
    int GetlastSL() const;
    // The table row the reminders announce for a story position.
    static int ReminderRow(int plan, int level, int planCount);

private:
    void Initialize(bool withChannels);
    bool initialized_ = false;
};
