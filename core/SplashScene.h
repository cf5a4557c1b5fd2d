#pragma once
// The first scene: classifies the device by memory and screen shape, shows the birth-date
// gate on the very first launch only, then loads the home scene (or its reduced copy).

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

class SplashScene : public wm::MonoBehaviour {
    WM_COMPONENT(SplashScene, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Image> bg;
    wm::Ref<wm::GameObject> mainCamera;
    wm::Ref<wm::GameObject> ageCheckPanel;
    bool isDaySelected = false, isMonthSelected = false, isYearSelected = false;
    wm::Ref<wm::Button> btnOk;
    int day = 0, month = 0, year2 = 0;
    wm::Ref<wm::Dropdown> dayDropDown, monthDropDown, yearDropDown;
    bool canEnabled = false;
    int isfirst = 0;
    std::string privacyPolicyUrl = "https://wendmoor.example/privacy";

    void Start() override;
    int GetDeviceId();
    void GotoNextScene();
    void SetBoolEnabled() { canEnabled = true; }
    void ShowCheckAgePopup();
    void OnAgeDoneClicked() {}
    void GetPrivacyPolicy();
    void GetUserAge();
    int getUserAge(int month, int year);
    void GetUserAge2();
    void OnArrowPressed(int selection);
    void OnDayValueChanged(int value);
    void OnMonthValueChanged(int value);
    void OnYearValueChanged(int value);
    void CheckAgeDone();
    void DisableValues();

    // Screen class from a pixel size: 0 ordinary phone, 1 tall phone, 2 tablet.
    static int ScreenClass(float width, float height);

private:
    void StoreAge(int age);
    static std::optional<int> ParseWhole(const std::string& text);
    static std::optional<int> OptionNumber(const wm::Ref<wm::Dropdown>& list, int value);
};
