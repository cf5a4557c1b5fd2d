#pragma once
// The script verbs of the phone: app-pause, app-resume, events [SINCE], ads [SINCE],
// platform [SINCE], notifications, set-online, set-ad-fill, set-ad, set-date, deeplink.

namespace wm {

class ScriptDriver;

class PlatformVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
