#pragma once
// A shipped table file (a JSON text resource) read into a record through its visit: the
// rank tables, the quizzes and the store's catalogue. A missing or unreadable file leaves
// the record as it was and says why once.

#include <exception>
#include <optional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

template <class Record>
bool ReadTableFile(const std::string& path, Record& out, const char* what) {
    if (path.empty()) return false;
    auto file = wm::Resources::Load<wm::TextAsset>(path);
    if (!file) return false;
    Record read;
    try {
        wm::Json unused = wm::Json::object();
        wm::FieldVisitor v(wm::FieldVisitor::Mode::Read, unused, nullptr);
        // The quick reader first; the library's parser words the error of a broken file.
        std::optional<wm::Json> quick = wm::JsonReader::Read(file->text);
        wm::FieldCodec<Record>::Read(quick ? std::move(*quick) : wm::Json::parse(file->text), read, v);
    } catch (const std::exception& e) {
        wm::Log::Error(std::string(what) + ": the table '" + path + "' is unreadable: " + e.what());
        return false;
    }
    out = std::move(read);
    return true;
}
