#pragma once
// Stand-in for the calls into the phone's operating system: whether an application is
// installed (from the device's installed list), launching one, and opening a link.
// Store pages ("market://details?id=…") are recorded, never opened; http(s) links open in
// the desktop's browser only when the windowed front end allows it.

#include <string>

namespace wm {

class AndroidBridge {
public:
    static bool IsApplicationInstalled(const std::string& packageId);
    // True when the package has a launch intent (it is installed) and was started.
    static bool LaunchApplication(const std::string& packageId);
    static void OpenUrl(const std::string& url);

    static void SetOpenLinksInBrowser(bool allowed) { openLinks_ = allowed; }
    static void Reset() { openLinks_ = false; }

private:
    static inline bool openLinks_ = false;
};

}  // namespace wm
