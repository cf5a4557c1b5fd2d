#pragma once
// The away reminder: one notification a day ahead when the application goes to the
// background or quits, cancelled when it comes back.

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class NotificationsManager : public wm::MonoBehaviour {
    WM_COMPONENT(NotificationsManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    static constexpr const char* kCountKey = "genralNotificationsCount";
    std::vector<std::string> genralNotifications;
    int timeforNotifications = 24;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ScheduleAwayReminder();
};
