/*
 * Downloads a small JSON file, reads it into AppData and shows the update panel when the file
 * passes the checks in CheckUpdateIsAvilabal. RequestForFile starts the download and its callback
 * does the rest later, so the callback first tests that the component still exists. OnEnable wires
 * the two panel buttons, and OnDestroy cancels the request.
 */
#include "frontend/AppReview.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/SetShown.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "frontend/AppRating.h"

WM_REGISTER_COMPONENT(AppReview)

namespace {
// Nine digits reach at most 999999999, which fits a 32-bit long, so std::stol in VersionParts
// cannot throw for range.
constexpr size_t kMaxPartDigits = 9;

// A key that is absent or holds another type gives the fallback, so "title": 5 reads as no title
// instead of throwing.
std::string StringAt(const nlohmann::json& j, const char* key, const std::string& fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Integers alone count: 1.0, "1" and true all give the fallback.
int IntAt(const nlohmann::json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
}  // namespace

std::optional<AppData> AppData::Parse(const std::string& body) {
    // The false turns off exceptions: malformed text gives a discarded value, which fails the
    // object test below.
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    AppData d;
    d.id = IntAt(j, "id", d.id);
    d.title = StringAt(j, "title", d.title);
    d.msg = StringAt(j, "msg", d.msg);
    d.title_Ios = StringAt(j, "title_Ios", d.title_Ios);
    d.msg_ios = StringAt(j, "msg_ios", d.msg_ios);
    d.android_version_code = StringAt(j, "android_version_code", d.android_version_code);
    d.ios_version_code = StringAt(j, "ios_version_code", d.ios_version_code);
    d.android_enabled = IntAt(j, "android_enabled", d.android_enabled);
    d.ios_enabled = IntAt(j, "ios_enabled", d.ios_enabled);
    return d;
}

void AppReview::BindMethods(wm::MethodTable& t) {
    t.Add("OnUpdateButtonClick", &AppReview::OnUpdateButtonClick);
    t.Add("OnCancleButtonClick", &AppReview::OnCancleButtonClick);
    // The wrapper drops the bool of RequestForFile and reports the call as handled even when the
    // address was refused.
    t.AddRaw("RequestForFile", [](wm::Component* c, const wm::Arg&) {
        static_cast<AppReview*>(c)->RequestForFile();
        return true;
    });
}

void AppReview::visit(wm::FieldVisitor& v) {
    v.field("updatePanel", updatePanel);
    v.field("updatePanelTitle", updatePanelTitle);
    v.field("updatepanelMsg", updatepanelMsg);
    v.field("updateButton", updateButton);
    v.field("cancleUpdatePanelButton", cancleUpdatePanelButton);
    v.field("andridAppLink", andridAppLink);
    v.field("jsonFileUrl", jsonFileUrl);
    v.field("appVersion", appVersion);
}

void AppReview::OnEnable() {
    // The listeners hold a checked reference, since the buttons may outlive this component.
    const wm::Ref<AppReview> self(this);
    if (updateButton) {
        // OnEnable can run many times; without clearing first, one click would run the handler
        // once per enabling. Listeners added elsewhere go too.
        updateButton->onClick.RemoveAllListeners();
        updateButton->onClick.AddListener([self] {
            if (self) self->OnUpdateButtonClick();
        });
    }
    if (cancleUpdatePanelButton) {
        cancleUpdatePanelButton->onClick.RemoveAllListeners();
        cancleUpdatePanelButton->onClick.AddListener([self] {
            if (self) self->OnCancleButtonClick();
        });
    }
}

void AppReview::OnDestroy() {
    // The handle is empty until RequestForFile has started a request.
    if (request_) request_->Cancel();
}

// The link is the game's own setting, never one the file names.
void AppReview::OnUpdateButtonClick() { AppRating::OpenLink(andridAppLink); }

void AppReview::OnCancleButtonClick() { SetShown(updatePanel, false); }

bool AppReview::RequestForFile() {
    if (jsonFileUrl.rfind("https://", 0) != 0) {
        // The address is stripped and capped before it reaches the log.
        wm::Log::Warning("update check: refused '" + PlainText(jsonFileUrl, 80) + "': only https addresses");
        return false;
    }
    wm::HttpOptions options;
    options.maxBytes = kMaxFileBytes;
    const wm::Ref<AppReview> self(this);
    request_ = wm::Http::GetText(
        jsonFileUrl,
        [self](const wm::HttpResult& result) {
            if (!self) return;
            if (!result.ok()) return wm::Log::Info("update check: " + result.message);
            if (const auto data = AppData::Parse(result.body)) self->CheckUpdateIsAvilabal(*data);
        },
        options);
    return true;
}

// Tests run from version to texts to the enabled flag, and the first that fails ends the check
// with the panel untouched. The texts are set before the panel appears, so it never opens with old
// words.
void AppReview::CheckUpdateIsAvilabal(const AppData& appData) {
    wm::Log::Info("update check: file version '" + PlainText(appData.android_version_code, 20) + "', ours '" +
                  appVersion + "'");
    if (!IsNewer(appData.android_version_code, appVersion)) return;
    if (appData.title.empty() || appData.msg.empty()) return;
    if (appData.android_enabled != 1) return;
    if (updatePanelTitle) updatePanelTitle->text = PlainText(appData.title, kTitleCap);
    if (updatepanelMsg) updatepanelMsg->text = PlainText(appData.msg, kMessageCap);
    SetShown(updatePanel, true);
}

// Splits at the dots and rejects the whole version if one part is empty, too long or not all
// digits. "2.0.3" gives 2, 0, 3; "1.", "" and "1.0b" give none.
std::optional<std::vector<long>> AppReview::VersionParts(const std::string& version) {
    std::vector<long> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > kMaxPartDigits ||
            !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        parts.push_back(std::stol(part));
        // No further dot means this was the last part; the loop ends here or at a rejected part.
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

bool AppReview::IsNewer(const std::string& candidate, const std::string& current) {
    auto a = VersionParts(current), b = VersionParts(candidate);
    // A version that cannot be read never counts as newer, so a damaged file shows no prompt.
    if (!a || !b) return false;
    const size_t n = std::max(a->size(), b->size());
    // Missing parts count as zero: "1" against "1.0" becomes 1.0 on both sides and is not newer.
    a->resize(n, 0);
    b->resize(n, 0);
    // Vectors compare from the left, number by number, so 1.10 beats 1.9, which a text comparison
    // would get wrong.
    return *b > *a;
}

std::string AppReview::PlainText(const std::string& text, size_t cap) {
    std::string plain;
    bool inTag = false;
    // Read as unsigned, bytes of multi-byte characters stay above 0x7f; as signed values they
    // could fall below the blank and be replaced.
    for (unsigned char c : text) {
        // Markup tags go whole; line breaks and other control codes read as blanks.
        if (inTag || c == '<') {
            // Both brackets are dropped with what lies between: "<b>Hi</b>" gives "Hi". A '<' that
            // is never closed drops the rest of the text.
            inTag = c != '>';
            continue;
        }
        plain.push_back(c < ' ' || c == 0x7f ? ' ' : static_cast<char>(c));
    }
    if (plain.size() <= cap) return plain;
    // UTF-8 continuation bytes look like 10xxxxxx; stepping back to a lead byte drops the split
    // character whole. With a cap of 3, "aaé" takes four bytes and is cut to "aa".
    size_t cut = cap;
    while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80) --cut;
    return plain.substr(0, cut);
}
