#pragma once
// The update prompt: reads a small JSON file over HTTPS and, when it announces a newer Android
// version, shows a panel whose Update button opens the game's own store link. Versions are
// dot-separated numbers compared part by part; the file's texts show as plain, capped text.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// What the update file says; absent keys keep these defaults.
struct AppData {
    int id = 0;
    std::string title, msg, title_Ios, msg_ios;
    std::string android_version_code, ios_version_code;
    int android_enabled = 0, ios_enabled = 0;

    // The file's object read field by field; none when it is not a JSON object.
    static std::optional<AppData> Parse(const std::string& body);
};

class AppReview : public wm::MonoBehaviour {
    WM_COMPONENT(AppReview, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> updatePanel;
    wm::Ref<wm::Text> updatePanelTitle, updatepanelMsg;
    wm::Ref<wm::Button> updateButton, cancleUpdatePanelButton;
    std::string andridAppLink;
    std::string jsonFileUrl;
    std::string appVersion = "1.0";  // the running application's version

    static constexpr size_t kMaxFileBytes = 16 * 1024;
    static constexpr size_t kTitleCap = 60, kMessageCap = 300;

    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdateButtonClick();
    void OnCancleButtonClick();
    // One GET of `jsonFileUrl`, https only; false when refused before any request.
    bool RequestForFile();
    void CheckUpdateIsAvilabal(const AppData& appData);

    // "1", "1.10", "2.0.3": the parts; none for anything else.
    static std::optional<std::vector<long>> VersionParts(const std::string& version);
    static bool IsNewer(const std::string& candidate, const std::string& current);
    // Printable text without markup, at most `cap` bytes, never cut inside a character.
    static std::string PlainText(const std::string& text, size_t cap);

private:
    wm::HttpHandle request_;
};
