/*
 * Numbers each event, appends it as one JSON line to a file and keeps the latest in memory for
 * queries. Append and Since both go through Open, which reads the file once until Reset, to refill
 * the memory and find the next number. Append writes through a handle that is reused until the
 * path changes.
 */
#include "engine/platform/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/time/Time.h"

namespace wm {

namespace {
constexpr size_t kKept = 5000;
}

std::string AnalyticsLog::path() {
    return Application::persistentDataPath() + "/analytics.jsonl";
}

void AnalyticsLog::Open() {
    if (open_) return;
    open_ = true;
    std::ifstream in(path());
    std::string line;
    while (std::getline(in, line)) {
        // A last line without its end (a crash mid-write) is ended, so the next event starts its own.
        if (in.eof() && !line.empty()) std::ofstream(path(), std::ios::app) << '\n';
        // A damaged line (a crash mid-write) is skipped, never a reason to stop.
        Json entry = Json::parse(line, nullptr, false);
        if (entry.is_discarded() || !entry.is_object() || !entry.contains("seq") ||
            !entry["seq"].is_number_unsigned())
            continue;
        // The highest number counts, not the last one read: after lines numbered 7 and 3 the next
        // event gets 8.
        nextSeq_ = std::max(nextSeq_, entry["seq"].get<uint64_t>() + 1);
        recent_.push_back(std::move(entry));
        if (recent_.size() > kKept) recent_.pop_front();
    }
}

void AnalyticsLog::Append(std::string_view sdk, std::string_view kind, const std::string& name,
                          Json params) {
    Open();
    Json entry = {{"seq", nextSeq_++},
                  {"sdk", sdk},
                  {"kind", kind},
                  {"name", name},
                  {"params", std::move(params)},
                  {"date", Device::FormatDate(Device::Now())},
                  {"frame", Time::frameCount()}};
    // Invalid UTF-8 in a name or parameter becomes the replacement character; the default handler
    // would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // Flushed at once: a crash loses no event that was appended before it.
    std::FILE* out = Writer();
    if (!out || std::fwrite(line.data(), 1, line.size(), out) != line.size() || std::fflush(out) != 0) {
        Log::Once("analytics-log-write", "analytics: cannot append to " + path());
        // Dropping the handle makes the next event open the file afresh; this event still goes
        // into memory below.
        CloseWriter();
    }
    recent_.push_back(std::move(entry));
    if (recent_.size() > kKept) recent_.pop_front();
}

std::FILE* AnalyticsLog::Writer() {
    const std::string p = path();
    if (writer_ && writerPath_ == p) return writer_;
    CloseWriter();
    writer_ = std::fopen(p.c_str(), "a");
    writerPath_ = p;
    return writer_;
}

void AnalyticsLog::CloseWriter() {
    if (writer_) std::fclose(writer_);
    writer_ = nullptr;
    writerPath_.clear();
}

std::vector<AnalyticsLog::Json> AnalyticsLog::Since(uint64_t seq) {
    Open();
    std::vector<Json> out;
    // Events already pushed out of recent_ are not returned, even if the file holds them.
    for (const Json& e : recent_)
        if (e["seq"].get<uint64_t>() >= seq) out.push_back(e);
    return out;
}

void AnalyticsLog::Reset() {
    CloseWriter();
    open_ = false;
    // The next Open raises this again from the numbers in the file.
    nextSeq_ = 0;
    recent_.clear();
}

}  // namespace wm
