/*
 * Looks packages up in Device's installed list and passes web links to the desktop's link opener.
 * Each public call settles its outcome first and then writes one journal entry that carries it.
 */
#include "engine/platform/AndroidBridge.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformJournal.h"

extern char** environ;

namespace wm {

namespace {

bool Installed(const std::string& id) {
    const auto& apps = Device::installedApps();
    return !id.empty() && std::find(apps.begin(), apps.end(), id) != apps.end();
}

bool IsWebLink(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Hands the link to the desktop's opener in its own session; the game does not wait for
// the browser, and the short-lived launcher is reaped at once.
bool OpenInBrowser(const std::string& url) {
    std::string setsid = "setsid", detach = "-f", opener = "xdg-open";
    // The url travels as one argument with no shell between, so spaces or "&" in it are not
    // interpreted. The list must end in a null pointer.
    char* argv[] = {setsid.data(), detach.data(), opener.data(), const_cast<char*>(url.c_str()),
                    nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "setsid", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("bridge: cannot start the desktop's link opener");
        return false;
    }
    // With -f, setsid forks and exits at once, which keeps this wait short. The exit status
    // therefore speaks for the launcher, not for the browser.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool AndroidBridge::IsApplicationInstalled(const std::string& packageId) {
    const bool installed = Installed(packageId);
    PlatformJournal::Record("bridge", "is-installed",
                            {{"package", packageId}, {"installed", installed}});
    return installed;
}

bool AndroidBridge::LaunchApplication(const std::string& packageId) {
    const bool installed = Installed(packageId);
    PlatformJournal::Record("bridge", "launch", {{"package", packageId}, {"launched", installed}});
    return installed;
}

void AndroidBridge::OpenUrl(const std::string& url) {
    const bool web = IsWebLink(url);
    // The order matters: the opener starts only after the link has passed as a web link and
    // openLinks_ allows it.
    const bool opened = web && openLinks_ && OpenInBrowser(url);
    PlatformJournal::Record(
        "bridge", "open-url",
        {{"url", url}, {"kind", web ? "web" : "store-or-app"}, {"opened", opened}});
}

}  // namespace wm
