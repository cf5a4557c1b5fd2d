#pragma once
// Lists and arrays of records saved under a string key, in the preferences database. A
// record lists its fields in a `visit` function; it is stored as a JSON object with the
// fields in that order. A stored list that does not read back as the asked type reads as
// absent and stays as it is until the game saves that key again.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"

namespace wm {

class SavePackage {
public:
    static bool HasKey(std::string_view key);
    // `list` is a std::vector or std::array of records, numbers or strings.
    template <class List>
    static void Save(std::string_view key, const List& list);
    // True and `list` replaced when the key holds such a list; otherwise `list` is untouched.
    template <class List>
    static bool Load(std::string_view key, List& list);
    static void DeleteKey(std::string_view key);
    // The stored text of `list`, as Save writes it.
    template <class List>
    static std::string Encode(const List& list);

private:
    static std::string Text(const Json& list);
    static void SaveText(std::string_view key, std::string text);
    static std::optional<Json> StoredList(std::string_view key);
    static void Malformed(std::string_view key, const std::string& why);
};

template <class List>
std::string SavePackage::Encode(const List& list) {
    Json unused = Json::object();
    FieldVisitor v(FieldVisitor::Mode::Write, unused, nullptr);
    return Text(FieldCodec<List>::Write(list, v));
}

template <class List>
void SavePackage::Save(std::string_view key, const List& list) {
    SaveText(key, Encode(list));
}

template <class List>
bool SavePackage::Load(std::string_view key, List& list) {
    std::optional<Json> stored = StoredList(key);
    if (!stored) return false;
    Json unused = Json::object();
    FieldVisitor v(FieldVisitor::Mode::Read, unused, nullptr);
    List read{};
    try {
        FieldCodec<List>::Read(*stored, read, v);
    } catch (const FieldError& e) {
        Malformed(key, e.what());
        return false;
    }
    list = std::move(read);
    return true;
}

}  // namespace wm
