/*
 * Sorts the device into a memory group and a screen class, then either asks for a birth date or
 * moves straight on. Start stores the results in VariableConstants and PlayerPrefs before anything
 * else, because the background and the next scene depend on them. The dropdown handlers collect
 * day, month and year and unlock the OK button once all three are known. GetUserAge and
 * GetUserAge2 are two ways to finish: both mark the question as answered, store an age of at least
 * 1 and load the next scene.
 */
#include "core/SplashScene.h"

#include <charconv>
#include <chrono>

#include "core/FrontendCalls.h"
#include "core/ServiceCalls.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

WM_REGISTER_COMPONENT(SplashScene)

void SplashScene::BindMethods(wm::MethodTable& t) {
    // Start passes this name to Invoke, so the string there and here must stay the same.
    t.Add("SetBoolEnabled", &SplashScene::SetBoolEnabled);
    t.Add("ShowCheckAgePopup", &SplashScene::ShowCheckAgePopup);
    t.Add("OnAgeDoneClicked", &SplashScene::OnAgeDoneClicked);
    t.Add("GetPrivacyPolicy", &SplashScene::GetPrivacyPolicy);
    t.Add("GetUserAge", &SplashScene::GetUserAge);
    t.Add("GetUserAge2", &SplashScene::GetUserAge2);
    t.Add("OnArrowPressed", &SplashScene::OnArrowPressed);
    t.Add("OnDayValueChanged", &SplashScene::OnDayValueChanged);
    t.Add("OnMonthValueChanged", &SplashScene::OnMonthValueChanged);
    t.Add("OnYearValueChanged", &SplashScene::OnYearValueChanged);
    t.Add("CheckAgeDone", &SplashScene::CheckAgeDone);
    t.Add("DisableValues", &SplashScene::DisableValues);
}

void SplashScene::visit(wm::FieldVisitor& v) {
    v.field("bg", bg);
    v.field("mainCamera", mainCamera);
    v.field("ageCheckPanel", ageCheckPanel);
    v.field("btnOk", btnOk);
    v.field("dayDropDown", dayDropDown);
    v.field("monthDropDown", monthDropDown);
    v.field("yearDropDown", yearDropDown);
    v.field("privacyPolicyUrl", privacyPolicyUrl);
}

int SplashScene::ScreenClass(float w, float h) {
    const float r = w > h ? w / h : h / w;
    if (r > 1.6f && r < 1.91f) return 0;
    if (r > 1.9f && r < 2.43f) return 1;
    if (r > 1.3f && r < 1.55f) return 2;
    return 0;
}

int SplashScene::GetDeviceId() {
    wm::Camera* camera = mainCamera ? mainCamera->GetComponent<wm::Camera>() : nullptr;
    const float w = static_cast<float>(camera ? camera->pixelWidth() : wm::Device::screenWidth());
    const float h = static_cast<float>(camera ? camera->pixelHeight() : wm::Device::screenHeight());
    wm::Log::Info("screen " + std::to_string(static_cast<int>(w)) + " x " + std::to_string(static_cast<int>(h)));
    // A zero side would mean dividing by zero in ScreenClass, so it counts as class 0.
    return h > 0 && w > 0 ? ScreenClass(w, h) : 0;
}

void SplashScene::Start() {
    wm::Log::Info("system memory " + std::to_string(wm::Device::systemMemorySize()) + " MB");
    VariableConstants::Is_Lower_Device = wm::Device::systemMemorySize() < 2296;
    const int screenClass = GetDeviceId();
    VariableConstants::DEVICE_RESULATION_ID = screenClass;
    // StoreButtonSettings reads this key in its Awake to choose a position.
    wm::PlayerPrefs::SetInt(VariableConstants::DEVICE_ID_KEY, screenClass);
    // The class is used as an index, so bgs needs an entry for each of 0, 1 and 2.
    if (bg) bg->sprite = VariableConstants::bgs[screenClass];
    if (btnOk) btnOk->SetInteractable(false);
    // Non-zero means the question was already answered. The key is written on answering, not on
    // showing, so leaving with the panel open brings it back next time.
    isfirst = wm::PlayerPrefs::GetInt("show_age_once1", 0);
    if (isfirst != 0) {
        GotoNextScene();
        return;
    }
    canEnabled = false;
    // For the first second OnArrowPressed cannot unlock the button; CheckAgeDone does not look at
    // this flag.
    Invoke("SetBoolEnabled", 1);
    ShowCheckAgePopup();
}

void SplashScene::GotoNextScene() { wm::SceneManager::LoadScene(VariableConstants::Is_Lower_Device ? 9 : 8); }

void SplashScene::ShowCheckAgePopup() {
    if (ageCheckPanel) ageCheckPanel->SetActive(true);
}

void SplashScene::GetPrivacyPolicy() { wm::AndroidBridge::OpenUrl(privacyPolicyUrl); }

namespace {
std::chrono::year_month_day Today() {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(wm::Device::Now())};
}
int CurrentYear() { return static_cast<int>(Today().year()); }
int CurrentMonth() { return static_cast<int>(static_cast<unsigned>(Today().month())); }
}  // namespace

// Takes a year off when the birth month is still to come; the day is not considered. Born in
// September 2015 and asked in May 2024: 2024 - 2015 = 9, less 1 is 8.
int SplashScene::getUserAge(int birthMonth, int birthYear) {
    int age = CurrentYear() - birthYear;
    if (CurrentMonth() < birthMonth) --age;
    return age;
}

void SplashScene::StoreAge(int age) {
    // The age is personal: it is kept for the ad settings and never written to the log.
    wm::PlayerPrefs::SetInt(VariableConstants::AGE_CHECK_KEY, age);
    if (ageCheckPanel) ageCheckPanel->SetActive(false);
}

void SplashScene::GetUserAge() {
    // Written before the year is parsed, so an unreadable answer still counts and the player moves
    // on.
    wm::PlayerPrefs::SetInt("show_age_once1", 1);
    const std::optional<std::string> picked = FrontendCalls::PickedYear();
    const auto born = picked ? ParseWhole(*picked) : std::nullopt;
    // The age, not the year, decides: a birth year of this year stores nothing.
    if (born && *born >= 1) {
        // Only the years are subtracted here; the month correction belongs to getUserAge.
        const int age = CurrentYear() - *born;
        if (age >= 1) {
            StoreAge(age);
            ServiceCalls::DesignEvents("Birth");
        }
    }
    GotoNextScene();
}

void SplashScene::GetUserAge2() {
    wm::PlayerPrefs::SetInt("show_age_once1", 1);
    const int age = getUserAge(month, year2);
    if (age >= 1) StoreAge(age);
    GotoNextScene();
}

void SplashScene::OnArrowPressed(int) {
    if (canEnabled && btnOk) btnOk->SetInteractable(true);
}

// Accepts text only if all of it is one number: "2015" passes, while "2015a", an empty text or a
// value too large for int gives nullopt.
std::optional<int> SplashScene::ParseWhole(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The value is a position in the list; the number comes from that option's text. An option that is
// not a number changes neither the stored value nor its selected flag.
std::optional<int> SplashScene::OptionNumber(const wm::Ref<wm::Dropdown>& list, int value) {
    if (!list || value < 0 || value >= static_cast<int>(list->options.size())) return std::nullopt;
    return ParseWhole(list->options[value].text);
}

void SplashScene::OnDayValueChanged(int value) {
    if (auto n = OptionNumber(dayDropDown, value)) day = *n, isDaySelected = true;
    CheckAgeDone();
}

void SplashScene::OnMonthValueChanged(int value) {
    if (auto n = OptionNumber(monthDropDown, value)) month = *n, isMonthSelected = true;
    CheckAgeDone();
}

void SplashScene::OnYearValueChanged(int value) {
    if (auto n = OptionNumber(yearDropDown, value)) year2 = *n, isYearSelected = true;
    CheckAgeDone();
}

// Runs after every dropdown change and only ever unlocks the button, so the three picks may come
// in any order.
void SplashScene::CheckAgeDone() {
    if (isDaySelected && isMonthSelected && isYearSelected && btnOk) btnOk->SetInteractable(true);
}

void SplashScene::DisableValues() { isDaySelected = isMonthSelected = isYearSelected = false; }
