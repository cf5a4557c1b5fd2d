/*
 * Keeps the main thread's book of web requests. Start and Answer enter a request under a new id;
 * its result comes from the worker or straight from Answer, and both wait in one list. Deliver
 * matches results to requests by id, so cancelling only has to remove the id for a late result to
 * find no taker.
 */
#include "engine/net/Http.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/net/HttpWorker.h"
#include "engine/time/Time.h"

namespace wm {

namespace {
struct State {
    uint64_t nextId = 1;
    bool workerStarted = false;  // the thread starts with the first transfer, not before
    // Holds a handle, so a request lives until it is answered or cancelled, even if the caller
    // drops its own.
    std::map<uint64_t, HttpHandle> pending;
    std::vector<HttpWorker::Finished> arrived;  // taken from the worker, not yet delivered
};
State& S() {
    static State state;
    return state;
}
}  // namespace

const char* HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::BadAddress:
            return "bad-address";
        case HttpError::CannotConnect:
            return "cannot-connect";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::TooLarge:
            return "too-large";
        case HttpError::HttpStatus:
            return "http-status";
        case HttpError::ClosedEarly:
            return "closed-early";
        case HttpError::Certificate:
            return "certificate";
        case HttpError::TooManyRedirects:
            return "too-many-redirects";
        case HttpError::NotAnImage:
            return "not-an-image";
        case HttpError::Other:
            return "other";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn about a
    // missing name.
    return "other";
}

HttpHandle Http::GetText(const std::string& url, HttpRequest::Done done,
                         const HttpOptions& options) {
    return Start(url, false, std::move(done), options);
}

HttpHandle Http::GetImage(const std::string& url, HttpRequest::Done done,
                          const HttpOptions& options) {
    return Start(url, true, std::move(done), options);
}

HttpHandle Http::Start(const std::string& url, bool image, HttpRequest::Done done,
                       const HttpOptions& options) {
    auto request =
        std::make_shared<HttpRequest>(S().nextId++, url, std::move(done), Time::frameCount());
    // Entered before the worker hears of it, as a result without an entry is dropped.
    S().pending[request->id()] = request;
    S().workerStarted = true;
    HttpWorker::Get().Submit({request->id(), url, image, options});
    return request;
}

HttpHandle Http::Answer(const std::string& url, HttpResult result, HttpRequest::Done done) {
    auto request =
        std::make_shared<HttpRequest>(S().nextId++, url, std::move(done), Time::frameCount());
    S().pending[request->id()] = request;
    // Goes straight to the list of results, so the worker is not started for it.
    S().arrived.push_back({request->id(), std::move(result)});
    return request;
}

void Http::Cancel(uint64_t id) {
    S().pending.erase(id);
    std::erase_if(S().arrived, [&](const HttpWorker::Finished& f) { return f.id == id; });
    // Asking for the worker would create it, so it is left alone if there was no transfer.
    if (S().workerStarted) HttpWorker::Get().Cancel(id);
}

void Http::CancelAll() {
    // The map is emptied first; the loop runs over the old contents, which keep the requests alive
    // meanwhile.
    for (auto& [id, request] : std::exchange(S().pending, {})) request->cancelled_ = true;
    S().arrived.clear();
    if (S().workerStarted) HttpWorker::Get().CancelAll();
}

size_t Http::pendingCount() {
    return S().pending.size();
}

void Http::Deliver() {
    State& s = S();
    if (s.pending.empty()) return;
    if (s.workerStarted)
        for (auto& f : HttpWorker::Get().TakeFinished()) s.arrived.push_back(std::move(f));
    // An answer is never delivered in the frame that asked for it.
    std::vector<HttpWorker::Finished> later;
    std::vector<std::pair<HttpHandle, HttpResult>> now;
    for (auto& f : s.arrived) {
        auto it = s.pending.find(f.id);
        // Cancelled in the meantime.
        if (it == s.pending.end()) continue;
        // Asked in frame 10, an answer waits in later until frame 11.
        if (it->second->issuedFrame_ >= Time::frameCount()) {
            later.push_back(std::move(f));
            continue;
        }
        now.emplace_back(it->second, std::move(f.result));
        s.pending.erase(it);
    }
    // Put back before the callbacks run, so that an Answer made inside one is added to the list
    // and not overwritten.
    s.arrived = std::move(later);
    // Callbacks may start or cancel requests, which changes pending and arrived, so they run only
    // after the loop over both.
    for (auto& [request, result] : now) request->Complete(std::move(result));
}

void Http::Reset() {
    // Ids keep counting, so a late answer to a dropped request can never match a new one.
    CancelAll();
}

}  // namespace wm
