#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: each path answers in a chosen way
// (a body, a status, a redirect, silence, or a connection cut mid-answer).

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wm::test {

class LocalHttpServer {
public:
    enum class Mode { Answer, NoLength, Hang, CloseMidway, Redirect };
    struct Route {
        Route(Mode m = Mode::Answer, int s = 200, std::string b = "", std::string where = "")
            : mode(m), status(s), body(std::move(b)), location(std::move(where)) {}
        Mode mode;
        int status;
        std::string body;
        std::string location;  // Redirect
    };

    LocalHttpServer();
    ~LocalHttpServer();
    void Add(const std::string& path, Route route);
    int port() const { return port_; }
    std::string Url(const std::string& path) const;
    int requestCount() const { return requests_.load(); }

private:
    void Accept();
    void Serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Route> routes_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace wm::test
