#pragma once
// The worker thread under Http: runs every transfer through one curl multi handle and
// queues finished results for the main thread. Internal to engine/net.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpResult.h"

namespace wm {

class CurlLibrary;

class HttpWorker {
public:
    struct Job {
        uint64_t id = 0;
        std::string url;
        bool image = false;
        HttpOptions options;
    };
    struct Finished {
        uint64_t id = 0;
        HttpResult result;
    };

    static HttpWorker& Get();
    // Transfers through `curl`; when it did not load, each one fails at once as unconnected.
    explicit HttpWorker(const CurlLibrary& curl);
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(Job job);
    void Cancel(uint64_t id);
    // Drops every queued, running and finished transfer.
    void CancelAll();
    std::vector<Finished> TakeFinished();

private:
    struct Transfer;
    void Wake();
    void Loop();
    void StartTransfers(std::vector<Job>& jobs, std::vector<Transfer*>& running);
    void DropCancelled(std::vector<uint64_t>& ids, bool all, std::vector<Transfer*>& running);
    void FinishDone(std::vector<Transfer*>& running);

    const CurlLibrary& curl_;
    void* multi_ = nullptr;  // null when the library did not load
    std::string offline_;    // and why
    std::mutex mutex_;
    std::vector<Job> queued_;
    std::vector<uint64_t> cancelled_;
    bool cancelAll_ = false;
    std::vector<Finished> finished_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace wm
