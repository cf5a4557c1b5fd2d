/*
 * Keeps one event's timing, display flags and unlock requirements as plain values. It computes
 * nothing: times are held side by side as text and as numbers of hours, and whoever uses the
 * record has to keep them in step.
 */
#pragma once
// One timed mini-game event of the game manager's event table: its window and the time left.

#include <string>

#include "engine/core/FieldVisitor.h"

struct MGEventData {
    int id = 0;
    std::string eventName;
    std::string defaultTime;
    // Being a double, the value can hold part of an hour: 1.5 is ninety minutes.
    double timeLeftInHours = 0;
    double endTimeLeftInHours = 0;
    std::string timeleftWRTCurrentDate;
    std::string hImage;
    bool isHideTime = false;
    bool isUnlocked = false;
    int requiredLevelsToUnlock = 0;
    int requiredeKeys = 0;
    int requiredChapter = 0;
    int requiredChapterLevel = 0;

    // The strings are the names the visitor sees, unusual spellings included, so changing one
    // changes the name under which that value is read or written.
    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("eventName", eventName);
        v.field("defaultTime", defaultTime);
        v.field("timeLeftInHours", timeLeftInHours);
        v.field("endTimeLeftInHours", endTimeLeftInHours);
        v.field("timeleftWRTCurrentDate", timeleftWRTCurrentDate);
        v.field("hImage", hImage);
        v.field("isHideTime", isHideTime);
        v.field("isUnlocked", isUnlocked);
        v.field("requiredLevelsToUnlock", requiredLevelsToUnlock);
        v.field("requiredeKeys", requiredeKeys);
        v.field("requiredChapter", requiredChapter);
        v.field("requiredChapterLevel", requiredChapterLevel);
    }
};
