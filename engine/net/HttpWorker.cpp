/*
 * Moves HTTP transfers off the calling thread. Callers leave jobs and cancellations in lists
 * guarded by mutex_ and wake the worker thread, whose loop swaps the lists out, drops what was
 * cancelled, starts new transfers, lets curl advance them and puts the results where TakeFinished
 * collects them. Running transfers sit in a list local to the loop, so they need no lock. A null
 * multi_ means there is no thread, and Submit then produces failed results itself.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>
#include <stb_image.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"

namespace wm {

// One transfer in progress. The curl handle holds raw pointers to this object and to errorText, so
// it must stay at one address and be deleted after easy_cleanup.
struct HttpWorker::Transfer {
    Job job;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

HttpError ErrorOf(CURLcode code, bool tooLarge) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::BadAddress;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpError::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_WRITE_ERROR:
            // The write callback refuses data by returning 0, which curl reports as a general
            // write error; the flag tells the size cap apart from other causes.
            return tooLarge ? HttpError::TooLarge : HttpError::Other;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpError::ClosedEarly;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CONNECT_ERROR:
            return HttpError::Certificate;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpError::TooManyRedirects;
        default:
            return HttpError::Other;
    }
}

void DecodeImage(HttpResult& r) {
    int w = 0, h = 0, channels = 0;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(r.body.data());
    // stb takes the length as an int, so a larger body is refused before the cast could change its
    // value.
    stbi_uc* pixels =
        r.body.size() > static_cast<size_t>(INT32_MAX)
            ? nullptr
            : stbi_load_from_memory(bytes, static_cast<int>(r.body.size()), &w, &h, &channels, 4);
    if (!pixels) {
        r.error = HttpError::NotAnImage;
        r.message = std::string("not a picture: ") +
                    (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return;
    }
    r.image.width = w;
    r.image.height = h;
    // Widening w first keeps the product in size_t. A 2 by 3 picture gives 2 * 3 * 4 = 24 bytes.
    r.image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
}

}  // namespace

HttpWorker& HttpWorker::Get() {
    static HttpWorker worker(CurlLibrary::Get());
    return worker;
}

HttpWorker::HttpWorker(const CurlLibrary& curl) : curl_(curl) {
    if (curl_.loaded()) {
        curl_.global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_.multi_init();
    }
    if (!multi_) {
        offline_ = curl_.loaded() ? std::string("libcurl made no transfer handle") : curl_.error();
        Log::Error("Working without network: " + offline_);
        return;
    }
    // Started last, because Loop reads multi_ without the lock.
    thread_ = std::thread([this] { Loop(); });
}

HttpWorker::~HttpWorker() {
    if (!multi_) return;
    {
        // Setting cancelAll_ along with stop_ makes the loop's last pass free the running
        // transfers. The wakeup then cuts a poll short, and the join must precede multi_cleanup
        // because the thread uses the handle until it ends.
        std::lock_guard lock(mutex_);
        stop_ = true;
        cancelAll_ = true;
    }
    curl_.multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_.multi_cleanup(static_cast<CURLM*>(multi_));
    curl_.global_cleanup();
}

void HttpWorker::Submit(Job job) {
    std::lock_guard lock(mutex_);
    if (!multi_) {
        // Without the library every transfer fails as it would with no network.
        Finished f;
        f.id = job.id;
        f.result.error = HttpError::CannotConnect;
        f.result.message = "no network library: " + offline_;
        finished_.push_back(std::move(f));
        return;
    }
    queued_.push_back(std::move(job));
    Wake();
}

// Waiting and finished jobs are erased here. A running one belongs to the worker, so its id is
// left in cancelled_ for the next pass. An unknown id matches nothing.
void HttpWorker::Cancel(uint64_t id) {
    std::lock_guard lock(mutex_);
    cancelled_.push_back(id);
    std::erase_if(queued_, [&](const Job& j) { return j.id == id; });
    std::erase_if(finished_, [&](const Finished& f) { return f.id == id; });
    Wake();
}

void HttpWorker::CancelAll() {
    std::lock_guard lock(mutex_);
    queued_.clear();
    finished_.clear();
    // Makes the worker drop what is running. A job submitted after this call still runs, because
    // the loop acts on the flag before it starts new jobs.
    cancelAll_ = true;
    Wake();
}

void HttpWorker::Wake() {
    if (multi_) curl_.multi_wakeup(static_cast<CURLM*>(multi_));
}

std::vector<HttpWorker::Finished> HttpWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void HttpWorker::Loop() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<Transfer*> running;
    for (;;) {
        std::vector<Job> jobs;
        std::vector<uint64_t> cancelled;
        bool all = false, stop = false;
        {
            std::lock_guard lock(mutex_);
            jobs.swap(queued_);
            cancelled.swap(cancelled_);
            all = std::exchange(cancelAll_, false);
            stop = stop_;
        }
        // Comes before the stop test because on shutdown this is what frees the running transfers.
        DropCancelled(cancelled, all, running);
        if (stop) break;
        StartTransfers(jobs, running);
        int still = 0;
        curl_.multi_perform(multi, &still);
        FinishDone(running);
        // Sleeps until a socket is ready, a wakeup arrives or 100 ms pass. A wakeup sent just
        // before the poll still ends it, so a job queued since the swap is not left waiting.
        curl_.multi_poll(multi, nullptr, 0, 100, nullptr);
    }
}

void HttpWorker::StartTransfers(std::vector<Job>& jobs, std::vector<Transfer*>& running) {
    for (Job& job : jobs) {
        // On the heap because curl keeps the pointer while the running vector may reallocate.
        auto* t = new Transfer;
        t->job = std::move(job);
        CURL* e = curl_.easy_init();
        t->easy = e;
        const HttpOptions& o = t->job.options;
        curl_.easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
        curl_.easy_setopt(e, CURLOPT_PRIVATE, t);
        curl_.easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        // Keeps curl from using signals for timeouts, which do not mix with threads.
        curl_.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easy_setopt(e, CURLOPT_MAXREDIRS, o.maxRedirects);
        curl_.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeoutSeconds * 1000));
        curl_.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(o.connectTimeoutSeconds * 1000));
        curl_.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
        curl_.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_.easy_setopt(e, CURLOPT_USERAGENT, "wendmoor");
        curl_.easy_setopt(e, CURLOPT_WRITEDATA, t);
        curl_.easy_setopt(
            e, CURLOPT_WRITEFUNCTION,
            +[](char* data, size_t size, size_t count, void* user) -> size_t {
                auto* tr = static_cast<Transfer*>(user);
                const size_t n = size * count;
                // A server that sends no length, or lies about it, is stopped at the cap too.
                if (tr->body.size() + n > tr->job.options.maxBytes) {
                    // Reaching the cap exactly is allowed: with maxBytes 10 and 8 bytes held, 2
                    // more pass but 3 more end the transfer.
                    tr->tooLarge = true;
                    return 0;
                }
                tr->body.append(data, n);
                return n;
            });
        curl_.multi_add_handle(static_cast<CURLM*>(multi_), e);
        running.push_back(t);
    }
}

void HttpWorker::DropCancelled(std::vector<uint64_t>& ids, bool all,
                               std::vector<Transfer*>& running) {
    std::erase_if(running, [&](Transfer* t) {
        if (!all && std::find(ids.begin(), ids.end(), t->job.id) == ids.end()) return false;
        curl_.multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_.easy_cleanup(t->easy);
        delete t;
        return true;
    });
}

void HttpWorker::FinishDone(std::vector<Transfer*>& running) {
    int left = 0;
    while (CURLMsg* msg = curl_.multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        Finished f;
        f.id = t->job.id;
        HttpResult& r = f.result;
        curl_.easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.error = ErrorOf(msg->data.result, t->tooLarge);
        if (r.error == HttpError::TooLarge) {
            r.message = "answer larger than " + std::to_string(t->job.options.maxBytes) + " bytes";
        } else if (r.error != HttpError::None) {
            r.message = t->errorText[0] ? t->errorText : curl_.easy_strerror(msg->data.result);
        } else if (r.status >= 400) {
            // To curl a 404 is a completed transfer, so the error is set here. The body is kept
            // for the caller.
            r.error = HttpError::HttpStatus;
            r.message = "HTTP " + std::to_string(r.status);
        }
        r.body = std::move(t->body);
        if (r.error == HttpError::TooLarge) r.body.clear();
        // Decoding happens before the lock is taken, so a large picture does not block callers.
        if (r.ok() && t->job.image) DecodeImage(r);
        // Removing the handle invalidates msg, so its result has to be read before this point.
        curl_.multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        curl_.easy_cleanup(t->easy);
        std::erase(running, t);
        delete t;
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(f));
    }
}

}  // namespace wm
