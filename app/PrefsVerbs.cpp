/*
 * Reads and edits the saved preferences, and reads the saved records and the clocks, for script
 * lines. Changes go through PlayerPrefs, while values are read from PrefsStorage in the type they
 * are stored in. Records are JSON text and are only read here; one that isn't a list is reported
 * as damaged and does not fail the line.
 */
#include "app/PrefsVerbs.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/ScriptDriver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// The type held in the variant picks the JSON type, so the number 1 and the text "1" stay distinct
// in the answer.
Json ValueJson(const PrefValue& v) {
    return std::visit([](const auto& x) { return Json(x); }, v);
}

// null means the key is absent, which a stored 0 or empty string is not.
Json StoredJson(const std::string& key) {
    const PrefValue* v = PrefsStorage::FindPref(key);
    return v ? ValueJson(*v) : Json(nullptr);
}

// from_chars stops at the first character that doesn't fit, so the end test is what refuses
// "12abc". Parsing into long long lets 3000000000 be read and then fail the range test instead of
// wrapping.
int ParseInt(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw ScriptError("VALUE must be a whole number that fits an int, not '" + text + "'");
    return static_cast<int>(value);
}

void Pref(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "pref KEY");
    answer["key"] = line.arg(0);
    answer["value"] = StoredJson(line.arg(0));
}

void Prefs(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "prefs");
    Json all = Json::object();
    for (const auto& [key, value] : PrefsStorage::prefs()) all[key] = ValueJson(value);
    answer["prefs"] = all;
}

// A string value is the rest of the line, or the one quoted word that stands there.
std::string StringValue(const ScriptLine& line) {
    // Holds for a single quoted word only. If more words follow it, the value is the whole rest of
    // the line.
    if (line.argCount() == 3 && line.quoted(2)) return line.arg(2);
    return line.restFrom(2);
}

void SetPref(const ScriptLine& line, Json& answer) {
    const char* usage = "set-pref KEY int|float|string VALUE";
    // Only a minimum is checked here, because a string may run over many words; the number types
    // ask for exactly three arguments in their own branches.
    if (line.argCount() < 3) throw ScriptError(std::string("usage: ") + usage);
    const std::string& key = line.arg(0);
    const std::string& type = line.arg(1);
    if (type == "int") {
        ScriptDriver::NeedArgs(line, 3, 3, usage);
        PlayerPrefs::SetInt(key, ParseInt(line.arg(2)));
    } else if (type == "float") {
        ScriptDriver::NeedArgs(line, 3, 3, usage);
        const double value = ScriptDriver::Number(line.arg(2), "VALUE");
        // Tested before the cast, because converting a double beyond the range of float is
        // undefined: 1e39 is refused, 1e38 passes.
        if (std::abs(value) > std::numeric_limits<float>::max()) throw ScriptError("VALUE is too large for a float");
        PlayerPrefs::SetFloat(key, static_cast<float>(value));
    } else if (type == "string") {
        PlayerPrefs::SetString(key, StringValue(line));
    } else {
        throw ScriptError("the type must be int, float or string, not '" + type + "'");
    }
    answer["key"] = key;
    // Read back from storage, so the answer shows the value and type that were really kept.
    answer["value"] = StoredJson(key);
}

void DeletePref(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "delete-pref KEY");
    answer["key"] = line.arg(0);
    // Must be asked before the delete. A missing key is no error, only existed = false.
    answer["existed"] = PlayerPrefs::HasKey(line.arg(0));
    PlayerPrefs::DeleteKey(line.arg(0));
}

// A stored list as the JSON it is, or null when it does not read back as a list.
Json RecordJson(const std::string& text) {
    // With exceptions turned off, broken text yields a discarded value instead of ending the
    // script line with a parse error.
    Json list = Json::parse(text, nullptr, false);
    return !list.is_discarded() && list.is_array() ? list : Json(nullptr);
}

void Records(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "records");
    Json all = Json::object();
    Json damaged = Json::array();
    for (const auto& [key, text] : PrefsStorage::records()) {
        all[key] = RecordJson(text);
        // null stands for damaged here; an empty list is [] and so is not counted.
        if (all[key].is_null()) damaged.push_back(key);
    }
    answer["records"] = all;
    answer["damaged"] = damaged;
}

void Record(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "record KEY");
    answer["key"] = line.arg(0);
    const std::string* text = PrefsStorage::FindRecord(line.arg(0));
    answer["value"] = text ? RecordJson(*text) : Json(nullptr);
    // The flag tells a damaged record from a missing one, as both have the value null.
    if (text && answer["value"].is_null()) answer["damaged"] = true;
}

void TimeVerb(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "time");
    answer["time"] = Time::time();
    answer["unscaledTime"] = Time::unscaledTime();
    answer["timeScale"] = Time::timeScale();
    answer["frameCount"] = Time::frameCount();
}

}  // namespace

void PrefsVerbs::Register(ScriptDriver& d) {
    d.Add("pref", Pref);
    d.Add("prefs", Prefs);
    d.Add("set-pref", SetPref);
    d.Add("delete-pref", DeletePref);
    d.Add("records", Records);
    d.Add("record", Record);
    d.Add("time", TimeVerb);
}

}  // namespace wm
