/*
 * Brings up the analytics service and fills in the time windows of the minigame events. Start runs
 * InitFB after a delay; its dependency check answers in OnDependencyChecked, which on success
 * sends the events queued so far. Separately, SetupData builds a date window around today from the
 * device clock, and SetupCustumDates passes it to SetupEventData for each event. The results land
 * in StoreManager, where GetNextActiveMinigame later reads them to choose the upcoming event.
 */
#include "services/RemoteConfigManager.h"

#include <cmath>
#include <cstdio>

#include "core/ServiceCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

WM_REGISTER_COMPONENT(RemoteConfigManager)

namespace {
// Core asks through its own calls; these are the RemoteConfigManager's answers.
const bool hooked [[maybe_unused]] =
    ServiceCalls::InitFB.Set(&OnInstance<&RemoteConfigManager::InitFB>) &&
    ServiceCalls::SetupRemoteConfig.Set([] {
        RemoteConfigManager* config = RemoteConfigManager::Instance();
        if (!config) return;
        config->SetupData();
        if (config->isRemoteConfigUpdated) config->SetupCustumDates();
    });
}  // namespace

void RemoteConfigManager::Awake() {
    // A second instance destroys its own object and leaves `instance` pointing at the first.
    if (instance) {
        wm::Destroy(gameObject());
        return;
    }
    instance = this;
    wm::DontDestroyOnLoad(gameObject());
}

void RemoteConfigManager::Start() { Invoke("InitFB", 1); }

void RemoteConfigManager::InitFB() {
    // One check at a time, and none once the service is up.
    if (checking_ || VariableConstants::Analytics_Ready || !VariableConstants::IsNetworkAvailable()) return;
    checking_ = true;
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before the call.
    wm::Ref<RemoteConfigManager> self(this);
    wm::AnalyticsSdk::CheckAndFixDependencies([self](wm::DependencyStatus status) {
        if (self) self->OnDependencyChecked(status);
    });
}

void RemoteConfigManager::OnDependencyChecked(wm::DependencyStatus status) {
    // Cleared on failure as well, so that a later InitFB can try again.
    checking_ = false;
    dependencyStatus = status;
    if (status == wm::DependencyStatus::Available) {
        wm::AnalyticsSdk::SetCollectionEnabled(true);
        VariableConstants::Analytics_Ready = true;
        StartCoroutine(SendPendingEvents());
    } else {
        VariableConstants::Analytics_Ready = false;
        wm::Log::Error(std::string("Could not resolve all analytics dependencies: ") + wm::DependencyStatusName(status));
    }
    VariableConstants::FBLoadCounter = 1;
}

wm::Coroutine RemoteConfigManager::SendPendingEvents() {
    auto& pending = VariableConstants::pendingEvents;
    if (pending.empty()) co_return;
    co_await wm::WaitForSeconds{1};
    // Each queued event goes out once and leaves the queue, so a later start sends nothing twice.
    while (!pending.empty()) {
        // The name is copied because the erase destroys the element. The queue is tested again
        // after each wait, so events added meanwhile are sent too.
        const std::string name = pending.front();
        pending.erase(pending.begin());
        VariableConstants::LogFBEvent(name);
        co_await wm::WaitForSeconds{1};
    }
}

void RemoteConfigManager::BindMethods(wm::MethodTable& t) {
    t.Add("InitFB", &RemoteConfigManager::InitFB);
    t.Add("SetupData", &RemoteConfigManager::SetupData);
    t.Add("GetNextActiveMinigame", &RemoteConfigManager::GetNextActiveMinigame);
}

void RemoteConfigManager::visit(wm::FieldVisitor& v) {
    v.field("isRemoteConfigUpdated", isRemoteConfigUpdated);
    v.field("customeDate", customeDate);
}

void RemoteConfigManager::Update() {
    if (wm::Input::GetKeyDown(wm::KeyCode::Escape)) wm::Application::Quit();
}

std::string RemoteConfigManager::FormatDay(std::chrono::local_days day) {
    const std::chrono::year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

// The trailing %c catches leftover text: exactly 3 conversions mean that nothing follows the day.
// Leading spaces are accepted, so a date may have one after the comma. ok() then refuses days the
// calendar lacks, such as 2023/02/30.
std::optional<std::chrono::local_days> RemoteConfigManager::ParseDay(const std::string& text) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), " %4d/%2u/%2u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::local_days{ymd};
}

void RemoteConfigManager::SetupData() {
    const auto today = std::chrono::floor<std::chrono::days>(wm::Device::Now());
    // The window opens at yesterday's midnight, so it has already begun, and closes 30 days after
    // today's. At noon the start is -36 hours away and the end 708.
    customeDate = FormatDay(today - std::chrono::days(1)) + "," + FormatDay(today + std::chrono::days(30));
    SetupCustumDates();
    isRemoteConfigUpdated = true;
}

// The order matters: each event with an open window overwrites `activeMinigameEvent`, so with one
// shared window the last call, id 1, decides it.
void RemoteConfigManager::SetupCustumDates() {
    SetupEventData(3, keyDiaperCollect, customeDate);
    SetupEventData(0, keyDiaperThrow, customeDate);
    SetupEventData(2, keyWaterPark, customeDate);
    SetupEventData(1, keyChildCare, customeDate);
}

// Counts from now to midnight at the start of the date, so a past day, and today once begun, is
// negative. An unreadable date gives 0, but SetupEventData checks both dates before it calls this.
double RemoteConfigManager::GetTimeLeftInHours(const std::string& date) {
    const auto day = ParseDay(date);
    if (!day) return 0;
    const auto left = std::chrono::local_time<std::chrono::milliseconds>(*day) - wm::Device::Now();
    return std::chrono::duration<double, std::ratio<3600>>(left).count();
}

void RemoteConfigManager::SetupEventData(int id, const std::string& eventNam, const std::string& eventTime) {
    StoreManager* manager = StoreManager::Instance();
    if (!manager || eventNam.empty() || eventTime.empty()) return;
    if (id < 0 || id >= static_cast<int>(manager->minigamesEvents.size())) return;
    const size_t comma = eventTime.find(',');
    // A window that does not read as two dates leaves the event as it was.
    if (comma == std::string::npos || !ParseDay(eventTime.substr(0, comma)) || !ParseDay(eventTime.substr(comma + 1)))
        return;
    // Works on a copy and stores it back at the end, so fields not set here keep their values.
    MGEventData event = manager->minigamesEvents[static_cast<size_t>(id)];
    event.defaultTime = eventTime;
    event.eventName = eventNam;
    event.id = id;
    event.hImage = "eventh" + std::to_string(id);
    event.timeLeftInHours = GetTimeLeftInHours(eventTime.substr(0, comma));
    event.endTimeLeftInHours = GetTimeLeftInHours(eventTime.substr(comma + 1));
    // Active means begun but not yet over. An event outside its window leaves the active id alone,
    // even if it was the active one.
    if (event.endTimeLeftInHours > 0 && event.timeLeftInHours < 0) manager->activeMinigameEvent = id;
    event.isUnlocked = true;
    event.timeleftWRTCurrentDate = GetTimeLeftMsg(event.timeLeftInHours, event.endTimeLeftInHours);
    manager->minigamesEvents[static_cast<size_t>(id)] = event;
}

// An event in progress counts down to its end, others to their start. A month is taken as 720
// hours: 745.5 gives m = 1 and r = 25, so "1 Month 1 Days", while 708 gives "29 Days 12 Hours".
// From two months up the remaining days are dropped.
std::string RemoteConfigManager::GetTimeLeftMsg(double startTime, double endtime) {
    const double h = endtime > 0 && startTime < 0 ? endtime : startTime;
    const long long m = static_cast<long long>(h / 720);
    const long long r = static_cast<long long>(std::fmod(h, 720));
    const long long d = r / 24, k = r % 24;
    if (m >= 2) return std::to_string(m) + " Months";
    if (m == 1) return r >= 24 ? "1 Month " + std::to_string(d) + " Days" : "1 Month";
    if (r < 24) return std::to_string(k) + " Hours";
    if (k >= 1) return std::to_string(d) + " Days " + std::to_string(k) + " Hours";
    return std::to_string(d) + " Days";
}

// Picks the event with the shortest wait among those yet to start, leaving out the active one. On
// a tie the lower index stays, because the comparison is strict. With no candidate the stored
// result is 0, the same value as for the first event.
void RemoteConfigManager::GetNextActiveMinigame() {
    StoreManager* manager = StoreManager::Instance();
    if (!manager) return;
    int best = -1;
    const auto& events = manager->minigamesEvents;
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        if (i == manager->activeMinigameEvent || events[static_cast<size_t>(i)].timeLeftInHours <= 0) continue;
        if (best < 0 || events[static_cast<size_t>(i)].timeLeftInHours < events[static_cast<size_t>(best)].timeLeftInHours)
            best = i;
    }
    manager->nextActiveminigameevent = best < 0 ? 0 : best;
}
