/*
 * Declares a component that turns a title, a text, a badge number, a delay in hours and a data
 * string into one scheduled notification; both of its scheduling methods end in the same code.
 */
#pragma once
// Sends the away reminder on the default channel.

#include <string>

#include "engine/core/MonoBehaviour.h"

class NotificationSchedule : public wm::MonoBehaviour {
    WM_COMPONENT(NotificationSchedule, wm::MonoBehaviour)
public:
    void ScheduleNotification(const std::string& title, const std::string& massage, int badge, int hoursToFire,
                              const std::string& data) {
        Schedule_Notification(title, massage, badge, hoursToFire, data);
    }
    void Schedule_Notification(const std::string& title, const std::string& text, int badge, int hoursToFire,
                               const std::string& data);
};
