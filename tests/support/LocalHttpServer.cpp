/*
 * Serves canned answers over loopback sockets, one thread for each connection. The constructor
 * opens the port and starts the accepting thread, which hands every connection to a thread of its
 * own; that thread reads the request head, looks up the path and answers in the route's mode. The
 * mutex guards the routes and the connection list, so routes can be added while the server runs.
 * The destructor ends the accepting thread before it joins the others.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace wm::test {

namespace {

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL makes a client that has hung up show as an error return here; without it
        // SIGPIPE could end the whole test process.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::string ReadHead(int fd) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // A client silent for two seconds ends the read, and the caller gets whatever part of the
        // head has come.
        if (poll(&p, 1, 2000) <= 0) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
    }
    return head;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listenFd_, 16);
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    stopped_.notify_all();
    shutdown(listenFd_, SHUT_RDWR);
    // Joined before the list is taken, so no connection can be added afterwards.
    acceptor_.join();
    close(listenFd_);
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        // The threads are moved out so that the joins run without the mutex, which Serve needs to
        // finish.
        threads.swap(connections_);
    }
    for (auto& t : threads) t.join();
}

void LocalHttpServer::Add(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Accept() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The wait ends every 100 ms at the latest, so the loop gets to look at the stop flag even
        // when nobody connects.
        if (poll(&p, 1, 100) <= 0) continue;
        const int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LocalHttpServer::Serve(int fd) {
    const std::string head = ReadHead(fd);
    ++requests_;
    // For "GET /a HTTP/1.1" the first space is at 3 and the next at 6, so the path is the two
    // characters from 4, "/a". An empty head gives an empty path, since npos + 1 wraps to 0.
    const size_t start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);
    Route route;
    bool found = false;
    {
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(path); it != routes_.end()) {
            // Copied, so the answer is sent without holding the mutex.
            route = it->second;
            found = true;
        }
    }
    if (!found) route = {Mode::Answer, 404, "not here"};
    const std::string status = "HTTP/1.1 " + std::to_string(route.status) + " X\r\n";
    switch (route.mode) {
        case Mode::Answer:
            SendAll(fd, status + "Content-Length: " + std::to_string(route.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + route.body);
            break;
        case Mode::NoLength:  // the end of the connection ends the body
            SendAll(fd, status + "Connection: close\r\n\r\n" + route.body);
            break;
        case Mode::CloseMidway:
            // Announces twice what it sends: a 10-byte body is declared as 20, and the close comes
            // 10 bytes short. An empty body would not look cut.
            SendAll(fd, status + "Content-Length: " + std::to_string(route.body.size() * 2) +
                            "\r\nConnection: close\r\n\r\n" + route.body);
            break;
        case Mode::Redirect:
            SendAll(fd, "HTTP/1.1 302 Found\r\nLocation: " + route.location +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            break;
        case Mode::Hang: {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other paths are still answered meanwhile.
            stopped_.wait_for(lock, std::chrono::seconds(30), [this] { return stopping_.load(); });
            break;
        }
    }
    close(fd);
}

}  // namespace wm::test
