/*
 * Turns the JSON text of the ad settings into a MediationAdIds value. Load reads the file named by
 * Path and hands its text to Parse, which checks types through ReadText and gives up at the first
 * fault with a message in `error`. Load logs that message and falls back to a default-constructed
 * value, so its caller gets a result either way.
 */
#include "services/MediationAdIds.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

// An absent name counts as success and leaves `out` as it was; a present value of another type,
// null included, is refused. The message carries the field name and not its value, because Load
// writes it to the log.
bool ReadText(const nlohmann::json& object, const char* name, std::string& out, std::string& error) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + name + "\" must be text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<MediationAdIds> MediationAdIds::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off, bad syntax comes back as a discarded value, which must be tested
    // before the lookups.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    MediationAdIds ids;
    if (!ReadText(json, "MediationSdkKey", ids.MediationSdkKey, error) ||
        !ReadText(json, "attributionApiKey", ids.attributionApiKey, error) ||
        !ReadText(json, "networkBannerAdUnitId", ids.networkBannerAdUnitId, error))
        return std::nullopt;
    auto list = json.find("platformBasedIDs");
    if (list == json.end()) return ids;
    if (!list->is_array()) {
        error = "\"platformBasedIDs\" must be a list";
        return std::nullopt;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            error = "each of \"platformBasedIDs\" must be an object";
            return std::nullopt;
        }
        PlatformBasedIDs p;
        // One bad field rejects the whole text, entries already read included.
        if (!ReadText(entry, "idsTitle", p.idsTitle, error) ||
            !ReadText(entry, "InterstitialAdUnitId", p.InterstitialAdUnitId, error) ||
            !ReadText(entry, "RewardedAdUnitId", p.RewardedAdUnitId, error) ||
            !ReadText(entry, "OpenAppAdUnitId", p.OpenAppAdUnitId, error) ||
            !ReadText(entry, "RewardedInterstitialAdUnitId", p.RewardedInterstitialAdUnitId, error) ||
            !ReadText(entry, "BannerAdUnitId", p.BannerAdUnitId, error) ||
            !ReadText(entry, "BannerAdUnitIdGameplay", p.BannerAdUnitIdGameplay, error) ||
            !ReadText(entry, "MRecAdUnitId", p.MRecAdUnitId, error))
            return std::nullopt;
        ids.platformBasedIDs.push_back(std::move(p));
    }
    return ids;
}

std::string MediationAdIds::Path() { return wm::Application::contentRoot() + "/assets/settings/ads.json"; }

MediationAdIds MediationAdIds::Load() {
    std::ifstream in(Path(), std::ios::binary);
    if (!in) {
        wm::Log::Error("Ad settings missing: " + Path());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto ids = Parse(text.str(), error);
    if (!ids) {
        wm::Log::Error("Ad settings unreadable (" + Path() + "): " + error);
        return {};
    }
    return *ids;
}
