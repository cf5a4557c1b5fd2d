/*
 * Holds the channels, the schedule and the displayed list in one in-memory state, read from a JSON
 * file the first time a call needs it. Calls that change a list journal the change and mark the
 * file as unsaved; Flush writes the marked file later. Deliver moves due notifications to the
 * displayed list and then tells the listeners. The notification that opened the application is
 * held apart from this state and never goes into the file.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformJournal.h"

namespace wm {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Load replaces it as a whole after a good read, and Reset puts a default one in its place, so the
// defaults of the fields must describe an empty schedule that has not been read yet.
struct State {
    bool loaded = false;
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::vector<Notification> displayed;
    std::string unsaved;  // the file the last changes are for; empty once written
};
// Outside State, so that a Load, which replaces State, does not wipe the notification set before
// it.
std::optional<Notification>& Opened() {
    static std::optional<Notification> opened;
    return opened;
}
State& S() {
    static State state;
    return state;
}

long long Millis(DateTime t) {
    return t.time_since_epoch().count();
}
DateTime FromMillis(long long ms) {
    return DateTime(std::chrono::milliseconds(ms));
}

// A whole number of the file that fits T; a fraction or a number out of range makes the file
// damaged, as a missing required key does.
template <class T>
T Whole(const Json& j, const char* key, std::optional<T> absent = std::nullopt) {
    const auto it = j.find(key);
    if (it == j.end()) {
        if (absent) return *absent;
        throw std::runtime_error(std::string("'") + key + "' is missing");
    }
    // A non-negative number is parsed as unsigned and compared as uint64_t, because one above the
    // int64_t range would turn negative if read as signed. For int, 3000000000 is refused here,
    // while -1 takes the signed branch and fits. A fraction, a string or null fits neither branch.
    const bool fits = it->is_number_unsigned()
                          ? it->template get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                          : it->is_number_integer() && it->template get<int64_t>() >= std::numeric_limits<T>::min() &&
                                it->template get<int64_t>() <= std::numeric_limits<T>::max();
    if (!fits) throw std::runtime_error(std::string("'") + key + "' is not a whole number in range");
    return static_cast<T>(it->template get<int64_t>());
}

// Serves both the file and the journal. The enums are stored as numbers, so reordering their
// enumerators would change the meaning of files already written.
Json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)},
            {"bypass-dnd", c.canBypassDnd},
            {"badge", c.canShowBadge},
            {"lights", c.enableLights},
            {"vibration", c.enableVibration},
            {"lock-screen", static_cast<int>(c.lockScreenVisibility)}};
}

NotificationChannel ChannelFrom(const Json& j) {
    NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    // A missing importance reads as 2 (Default), and a number beyond the enum is pulled to its
    // nearest end: 7 becomes 3 (High). By contrast, value() covers only a missing key; a value of
    // the wrong type throws, and Load then treats the file as damaged.
    c.importance = static_cast<NotificationImportance>(std::clamp(Whole<int>(j, "importance", 2), 0, 3));
    c.canBypassDnd = j.value("bypass-dnd", false);
    c.canShowBadge = j.value("badge", false);
    c.enableLights = j.value("lights", false);
    c.enableVibration = j.value("vibration", false);
    c.lockScreenVisibility =
        static_cast<LockScreenVisibility>(std::clamp(Whole<int>(j, "lock-screen", 1), 0, 2));
    return c;
}

// Only fire-ms is read back; editing fire-time in the file changes nothing.
Json ToJson(const Notification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"body", n.body},
            {"badge", n.badgeNumber},
            {"fire-time", Device::FormatDate(n.fireTime)},
            {"fire-ms", Millis(n.fireTime)},
            {"data", n.intentData},
            {"group", n.group}};
}

Notification NotificationFrom(const Json& j) {
    Notification n;
    n.id = Whole<int>(j, "id");
    n.channel = j.value("channel", "");
    n.title = j.value("title", "");
    n.body = j.value("body", "");
    n.badgeNumber = Whole<int>(j, "badge", 0);
    n.fireTime = FromMillis(Whole<long long>(j, "fire-ms"));
    n.intentData = j.value("data", "");
    n.group = j.value("group", "");
    return n;
}

// A file that cannot be read is moved aside, not overwritten, and the schedule starts empty.
void Load() {
    State& s = S();
    if (s.loaded) return;
    // Set before the file is read, so a missing or damaged file is not tried again by every call;
    // only Reset makes the next call read once more.
    s.loaded = true;
    const std::string file = LocalNotifications::path();
    std::ifstream in(file);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    try {
        const Json j = Json::parse(text.str());
        // Filled apart from the live state, so an exception halfway through the lists leaves the
        // live one empty rather than half loaded.
        State fresh;
        fresh.loaded = true;
        fresh.nextId = std::max(1, Whole<int>(j, "next-id", 1));
        for (const Json& c : j.at("channels")) fresh.channels.push_back(ChannelFrom(c));
        for (const Json& n : j.at("scheduled")) fresh.scheduled.push_back(NotificationFrom(n));
        for (const Json& n : j.at("displayed")) fresh.displayed.push_back(NotificationFrom(n));
        // What fired while the application was closed is on the device's list now.
        const DateTime now = Device::Now();
        // A fire time equal to now counts as due, as in Deliver. These notifications are neither
        // journaled nor raised through Delivered, and the move alone does not mark the file as
        // unsaved.
        std::erase_if(fresh.scheduled, [&](Notification& n) {
            if (n.fireTime > now) return false;
            fresh.displayed.push_back(std::move(n));
            return true;
        });
        s = std::move(fresh);
    } catch (const std::exception& e) {
        // The error code keeps a failed rename from throwing out of the handler.
        std::error_code ec;
        fs::rename(file, file + ".damaged", ec);
        Log::Warning("notifications: " + file + " is damaged (" + e.what() + "); kept as " + file +
                     ".damaged, starting with an empty schedule");
    }
}

// The file is written at the end of the frame, not at every change: the game schedules ten
// reminders in one call. A crash within the frame loses only that frame's changes.
void Save() {
    // The path is taken at the time of the change, so Flush writes to the data folder that was in
    // use then, even if the folder is another one by that time.
    S().unsaved = LocalNotifications::path();
}

void Write(const std::string& file) {
    const State& s = S();
    Json j = {{"next-id", s.nextId},
              {"channels", Json::array()},
              {"scheduled", Json::array()},
              {"displayed", Json::array()}};
    for (const auto& c : s.channels) j["channels"].push_back(ToJson(c));
    for (const auto& n : s.scheduled) j["scheduled"].push_back(ToJson(n));
    for (const auto& n : s.displayed) j["displayed"].push_back(ToJson(n));
    const std::string temp = file + ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes it, before the rename
        // below puts the file in place.
        std::ofstream out(temp, std::ios::trunc);
        // With the replace handler, text that is not valid UTF-8 is written with substitute
        // characters; the default handler would throw here.
        if (!(out << j.dump(2, ' ', false, Json::error_handler_t::replace) << '\n')) {
            Log::Once("notifications-write", "notifications: cannot write " + temp);
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);  // whole or not at all: a crash never leaves half a schedule
    if (ec)
        Log::Once("notifications-write",
                  "notifications: cannot replace " + file + ": " + ec.message());
}

void Journal(std::string_view call, Json details = Json::object()) {
    PlatformJournal::Record("notifications", call, std::move(details));
}

}  // namespace

std::string LocalNotifications::path() {
    return Application::persistentDataPath() + "/notifications.json";
}

// Registering an id again replaces that channel where it stands in the list, so there is one entry
// for an id.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Load();
    Journal("register-channel", ToJson(channel));
    auto& list = S().channels;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != list.end())
        *it = channel;
    else
        list.push_back(channel);
    Save();
}

std::vector<NotificationChannel> LocalNotifications::channels() {
    Load();
    return S().channels;
}

int LocalNotifications::Schedule(Notification n) {
    Load();
    // An id set by the caller is overwritten. The counter is saved with the lists, so numbering
    // goes on after a restart: with next-id 7 this returns 7 and the file then holds 8.
    n.id = S().nextId++;
    Journal("schedule", ToJson(n));
    S().scheduled.push_back(std::move(n));
    Save();
    return S().scheduled.back().id;
}

std::vector<Notification> LocalNotifications::scheduled() {
    Load();
    return S().scheduled;
}

std::vector<Notification> LocalNotifications::displayed() {
    Load();
    return S().displayed;
}

void LocalNotifications::CancelAllDisplayed() {
    Load();
    Journal("cancel-displayed", {{"count", S().displayed.size()}});
    S().displayed.clear();
    Save();
}

void LocalNotifications::CancelAllScheduled() {
    Load();
    // Journaled before the clear, while the count is still there. The id counter is left as it is,
    // so cancelled ids are not given out again.
    Journal("cancel-scheduled", {{"count", S().scheduled.size()}});
    S().scheduled.clear();
    Save();
}

void LocalNotifications::CancelAll() {
    Load();
    Journal("cancel-all", {{"count", S().scheduled.size() + S().displayed.size()}});
    S().scheduled.clear();
    S().displayed.clear();
    Save();
}

const std::optional<Notification>& LocalNotifications::lastOpened() {
    return Opened();
}

// Only the intent data is filled in; the id stays 0 and the other fields keep their defaults.
void LocalNotifications::SetOpenedWith(const std::string& intentData) {
    Notification n;
    n.intentData = intentData;
    Opened() = n;
}

Event<const Notification&>& LocalNotifications::Delivered() {
    static Event<const Notification&> event;
    return event;
}

void LocalNotifications::Deliver() {
    State& s = S();
    // Does not load the file itself. Until another call has loaded it nothing is delivered here,
    // and that load moves what is already due to the displayed list.
    if (!s.loaded || s.scheduled.empty()) return;
    const DateTime now = Device::Now();
    std::vector<Notification> due;
    std::erase_if(s.scheduled, [&](Notification& n) {
        if (n.fireTime > now) return false;
        due.push_back(std::move(n));
        return true;
    });
    if (due.empty()) return;
    for (const auto& n : due) {
        Journal("delivered", {{"id", n.id}, {"channel", n.channel}});
        s.displayed.push_back(n);
    }
    Save();
    // Raised last, from a separate list, when both lists are up to date and the file is marked. A
    // listener can therefore schedule or cancel without disturbing this loop.
    for (const auto& n : due) Delivered().Raise(n);
}

void LocalNotifications::Flush() {
    State& s = S();
    if (s.unsaved.empty()) return;
    const std::string file = std::move(s.unsaved);
    // A moved-from string has no promised content, so it is cleared explicitly. The mark goes
    // before the write: after a failed write, the next change is what marks the file again.
    s.unsaved.clear();
    Write(file);
}

void LocalNotifications::Reset() {
    Flush();  // a restart finds what was changed, as after a quit
    S() = State{};
    Opened().reset();
}

}  // namespace wm
