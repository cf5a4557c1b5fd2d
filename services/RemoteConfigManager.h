#pragma once
// Kept across scene loads: starts the analytics service a second after the game starts
// and, once it is ready, sends the events queued while it was not; computes the windows
// of the timed mini-game events from today's date; quits on the back key.

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/platform/AnalyticsSdk.h"

class RemoteConfigManager : public wm::MonoBehaviour {
    WM_COMPONENT(RemoteConfigManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    static RemoteConfigManager* Instance() { return instance.get(); }
    wm::DependencyStatus dependencyStatus = wm::DependencyStatus::UnavailableOther;

    std::string keyDiaperThrow = "DiaperThrow";
    std::string keyChildCare = "MotherChildCareScene";
    std::string keyWaterPark = "WaterPark";
    std::string keyDiaperCollect = "DiaperCollect";
    bool isRemoteConfigUpdated = false;
    std::string customeDate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void InitFB();

    // The mini-game event windows, from today's date.
    void SetupData();
    void SetupCustumDates();
    void SetupEventData(int id, const std::string& eventNam, const std::string& eventTime);
    void GetNextActiveMinigame();
    void UpdatedData() { SetupData(); }
    static double GetTimeLeftInHours(const std::string& date);
    static std::string GetTimeLeftMsg(double startTime, double endtime);
    // "yyyy/MM/dd" of a day; the day at midnight of such a text, or nothing.
    static std::string FormatDay(std::chrono::local_days day);
    static std::optional<std::chrono::local_days> ParseDay(const std::string& text);

private:
    void OnDependencyChecked(wm::DependencyStatus status);
    wm::Coroutine SendPendingEvents();
    static inline wm::Ref<RemoteConfigManager> instance;
    bool checking_ = false;
};
