/*
 * Start fetches the promotion list, ReadList turns it into adData, and LoadHouseAd picks an entry
 * whose picture Download stores in `ad`. ClickADBtn then works from `ad`, not from the list, so it
 * has no effect until a picture has arrived. The position in the list and the tap count of each
 * application are kept in PlayerPrefs and so carry over between runs.
 */
#include "services/HouseAdServerData.h"

#include <nlohmann/json.hpp>

#include "core/ServiceCalls.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "services/WebRequests.h"

WM_REGISTER_COMPONENT(HouseAdServerData)

namespace {
// Core asks through its own calls; these are the HouseAdServerData's answers.
const bool hooked [[maybe_unused]] =
    ServiceCalls::StopImageDownload.Set(&OnInstance<&HouseAdServerData::StopImageDownload>);
}  // namespace

namespace {

// A member in its text form: strings as they are, other values as JSON text.
bool Text(const nlohmann::json& entry, const char* name, std::string& out) {
    auto it = entry.find(name);
    if (it == entry.end()) return false;
    // A number 1 and a string "1" both become "1", so either form marks an entry as active; a JSON
    // true becomes "true" and does not.
    out = it->is_string() ? it->get<std::string>() : it->dump();
    return true;
}

bool IdPart(const std::string& part) {
    // The cast matters: passing a negative char to the character functions is undefined behaviour.
    // An empty part fails here, before its first character is read.
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
    for (char c : part)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

void HouseAdServerData::BindMethods(wm::MethodTable& t) {
    t.Add("LoadHouseAd", &HouseAdServerData::LoadHouseAd);
    t.Add("DisableAd", &HouseAdServerData::DisableAd);
    t.Add("ClickADBtn", &HouseAdServerData::ClickADBtn);
    t.Add("StopImageDownload", &HouseAdServerData::StopImageDownload);
}

void HouseAdServerData::visit(wm::FieldVisitor& v) {
    v.field("listUrl", listUrl);
    v.field("currentAd", currentAd);
    v.field("isLoaded", isLoaded);
    v.field("isLoadingAd", isLoadingAd);
    v.field("AdImage", AdImage);
    v.field("panel", panel);
    v.field("IsAdAvailableForThisUser", IsAdAvailableForThisUser);
    v.field("maxAdCounter", maxAdCounter);
    v.field("maxRecheckCounter", maxRecheckCounter);
}

void HouseAdServerData::Awake() {
    // A second copy removes itself, and Instance() keeps pointing to the first.
    if (instance && instance.get() != this) {
        wm::Destroy(gameObject());
        return;
    }
    instance = this;
}

void HouseAdServerData::OnDestroy() { StopAllCoroutines(); }

void HouseAdServerData::Start() {
    currentAd = wm::PlayerPrefs::GetInt(kCursorKey, 0);
    url = listUrl;
    // Without an address or a network nothing is fetched; adData stays empty and LoadHouseAd
    // returns at once.
    if (url.empty() || !VariableConstants::IsNetworkAvailable()) return;
    // The answer may come after this component is destroyed, so the callback holds a reference it
    // can test.
    wm::Ref<HouseAdServerData> self(this);
    WebRequests::Get(url, [](const std::string&) {}, [self](const std::string& text) {
        if (self) self->ReadList(text);
    });
}

bool HouseAdServerData::IsApplicationId(const std::string& id) {
    // At least two parts, each a letter then letters, digits or underscores.
    size_t start = 0, parts = 0;
    while (true) {
        const size_t dot = id.find('.', start);
        // Checks the text between two dots, or up to the end after the last one. "com.game" passes
        // with two parts, "game" fails with one, and "com..game" fails on its empty middle part.
        if (!IdPart(id.substr(start, dot == std::string::npos ? std::string::npos : dot - start))) return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts >= 2 && id.size() <= 255;
}

std::string HouseAdServerData::StoreLink(const std::string& id) {
    static const char* hex = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are read as unsigned so that the shift below gives a table index from 0 to 15. A
    // slash, 0x2F, splits into 2 and 15 and becomes "%2F".
    for (unsigned char c : id) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return "market://details?id=" + encoded;
}

void HouseAdServerData::ReadList(const std::string& text) {
    // With exceptions switched off, bad text gives a discarded value instead of a throw, which the
    // next test catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        wm::Log::Info("Cross-promotion list unreadable");
        return;
    }
    // Counts all elements of the list, including those left out below for a malformed id.
    maxRecheckCounter = static_cast<int>(json.size());
    for (const auto& element : json) {
        AdDateFromServer entry;
        if (!element.is_object() || !Text(element, "id", entry.id) || !Text(element, "name", entry.name) ||
            !Text(element, "image_url", entry.image_url) || !Text(element, "value", entry.value) ||
            !Text(element, "desc", entry.desc))
            return;  // the reading stops at a faulty element, and no ad is chosen
        if (!IsApplicationId(entry.id)) {
            wm::Log::Info("Cross-promotion entry with a malformed id left out");
            continue;
        }
        adData.push_back(std::move(entry));
    }
    LoadHouseAd();
}

bool HouseAdServerData::Exhausted(int index) const {
    // Zero or less means no limit. The stored count rises in ClickADBtn, so the limit is on taps:
    // with maxAdCounter at 3, the third tap rules the application out.
    if (maxAdCounter <= 0) return false;
    return wm::PlayerPrefs::GetInt(kShownPrefix + adData[static_cast<size_t>(index)].id, 0) >= maxAdCounter;
}

void HouseAdServerData::SaveCursor() { wm::PlayerPrefs::SetInt(kCursorKey, currentAd); }

void HouseAdServerData::LoadHouseAd() {
    if (!VariableConstants::IsNetworkAvailable() || adData.empty()) return;
    const int n = static_cast<int>(adData.size());
    // The saved position may not fit a list that has since become shorter or had this entry
    // switched off. The search then restarts at 0; if no entry is active, 0 is saved and nothing
    // is loaded.
    if (currentAd < 0 || currentAd >= n || !IsActive(currentAd)) {
        currentAd = 0;
        while (currentAd < n && !IsActive(currentAd)) ++currentAd;
        if (currentAd == n) currentAd = 0;
        SaveCursor();
        if (!IsActive(currentAd)) return;
    }
    isLoadingAd = true;
    // Tries each entry at most once, wrapping at the end: with n = 3 and currentAd = 2 the order
    // is 2, 0, 1. Installed and exhausted applications are passed over.
    for (int step = 0; step < n; ++step) {
        if (!CheckAppInstall(adData[static_cast<size_t>(currentAd)].id) && !Exhausted(currentAd)) {
            Download(adData[static_cast<size_t>(currentAd)]);
            return;
        }
        currentAd = (currentAd + 1) % n;
    }
    IsAdAvailableForThisUser = false;
    // After n steps the position is back where it began, so it is moved on by one before saving;
    // in the example above, from 2 to 0.
    currentAd = (currentAd + 1) % n;
    SaveCursor();
}

// The entry is copied into the callback, so the answer does not depend on adData staying
// unchanged. `ad` and isLoaded change only once a texture has arrived; until then the previous ad
// stays in place.
void HouseAdServerData::Download(const AdDateFromServer& entry) {
    wm::Resources::UnloadUnusedAssets();
    downloadStarted_ = true;
    wm::Ref<HouseAdServerData> self(this);
    WebRequests::GetTexture(
        entry.image_url, [](const std::string& error) { wm::Log::Info("ExceptionHouseAd " + error); },
        [self, entry](std::shared_ptr<wm::Texture2D> texture) {
            if (!self || !texture) return;
            auto sprite = std::make_shared<wm::Sprite>();
            sprite->texture = texture;
            // The sprite covers the whole texture.
            sprite->rect = {0, 0, texture->width, texture->height};
            self->ad = {entry.id, entry.name, sprite, entry.value, entry.desc};
            self->isLoaded = true;
            self->isLoadingAd = false;
        });
}

void HouseAdServerData::DisableAd(bool reload) {
    // With the panel missing or already closed, nothing happens, and a requested reload is skipped
    // too.
    if (!panel || !panel->activeSelf()) return;
    if (panel->transform()->childCount() > 0) panel->transform()->GetChild(0)->gameObject()->SetActive(false);
    panel->SetActive(false);
    wm::Resources::UnloadUnusedAssets();
    if (reload) LoadHouseAd();
}

void HouseAdServerData::ClickADBtn() {
    // `ad.id` is empty until a download has finished, and an empty id fails this check, so an
    // early tap opens nothing and is not counted.
    if (!IsApplicationId(ad.id)) return;
    wm::AndroidBridge::OpenUrl(StoreLink(ad.id));
    const std::string key = kShownPrefix + ad.id;
    wm::PlayerPrefs::SetInt(key, wm::PlayerPrefs::GetInt(key, 0) + 1);
    VariableConstants::LogAnalyticsCrossClickEvent();
    // Passing false closes the panel without picking another ad.
    DisableAd(false);
}

void HouseAdServerData::StopImageDownload() {
    // There is nothing to stop before Download has run for the first time.
    if (!downloadStarted_ || !VariableConstants::IsNetworkAvailable()) return;
    WebRequests::StopAllCoroutines();
    StopAllCoroutines();
}

bool HouseAdServerData::CheckAppInstall(const std::string& packageId) {
    return wm::AndroidBridge::IsApplicationInstalled(packageId);
}
