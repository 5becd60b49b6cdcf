/*
 * Serves loopback connections one after another on a background thread, with answers that can be
 * cut short, slowed or held back. The fallback answer is set before the thread starts; later
 * changes go through the mutex that also guards the request log. A held connection keeps the next
 * client waiting. Destruction raises the stop flag, wakes the thread and joins it.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace wordnauts::testing {

TinyServer::TinyServer(Mode mode, std::string body, int port) {
    others_ = {mode, std::move(body), 200};
    listen(port);
}

TinyServer::TinyServer() {
    others_ = {Mode::Full, "404 Not Found", 404};
    listen(0);
}

// Shutting the socket down wakes a blocked accept. Closing waits for the join, so the descriptor
// number cannot be reused while the thread still holds it.
TinyServer::~TinyServer() {
    stop_ = true;
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

void TinyServer::listen(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(std::uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0) {
        ::close(fd_);
        // Makes ok() false and leaves the destructor nothing to shut down, join or close.
        fd_ = -1;
        return;
    }
    // With port 0 the system picks a free port, so the real number is read back for url().
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
}

void TinyServer::answer(const std::string& path, Answer a) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(a);
}

void TinyServer::answerOthers(Answer a) {
    std::lock_guard lock(mutex_);
    others_ = std::move(a);
}

std::string TinyServer::hostPort() const { return "127.0.0.1:" + std::to_string(port_); }

std::string TinyServer::url(const std::string& path) const { return "http://" + hostPort() + path; }

std::vector<std::string> TinyServer::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

int TinyServer::requestsFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return int(std::count(paths_.begin(), paths_.end(), path));
}

// Returns a copy, so the lock is not held during a slow send and answers can change meanwhile.
TinyServer::Answer TinyServer::answerFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = answers_.find(path);
    return it != answers_.end() ? it->second : others_;
}

void TinyServer::serve() {
    while (!stop_) {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        std::string request;
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, size_t(n));
        }
        if (request.find("\r\n\r\n") == std::string::npos) {  // a bare connection (a reachability check)
            ::close(c);
            continue;
        }
        // "GET /path HTTP/1.1"
        const auto sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
        // "GET /a HTTP/1.1" has spaces at 3 and 6, which gives substr(4, 2), "/a". A query string
        // stays in the path.
        const std::string path = sp1 == std::string::npos || sp2 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        {
            // Logged before anything is sent, so a client that has its answer finds its request in
            // paths().
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
        }
        ++requests_;
        const Answer a = answerFor(path);
        // Holds the connection until the client closes it or the server stops.
        auto hold = [&] {
            // Looks at stop_ about every 20 ms; bytes that still arrive are read and dropped.
            while (!stop_) {
                pollfd p{c, POLLIN, 0};
                if (::poll(&p, 1, 20) == 1 && ::recv(c, buf, sizeof buf, 0) <= 0) break;
            }
        };
        if (a.mode == Mode::Stall) {
            hold();
        } else {
            // A 10-byte body is announced as 40 bytes, so the client sees the connection end 30
            // bytes early. An empty body announces 0 and looks complete.
            const size_t announced = a.mode == Mode::DropMidBody ? a.body.size() * 4 : a.body.size();
            std::string head = "HTTP/1.1 " + std::to_string(a.status) + (a.status < 400 ? " OK" : " Error") +
                               "\r\nContent-Length: " + std::to_string(announced) + "\r\n" +
                               (a.location.empty() ? "" : "Location: " + a.location + "\r\n") +
                               "Connection: close\r\n\r\n";
            const std::string all = a.mode == Mode::HeadersThenStall ? head : head + a.body;
            const size_t step = a.mode == Mode::Trickle ? 1 : all.size();
            const char* p = all.data();
            size_t left = all.size();
            while (left > 0 && !stop_) {
                // MSG_NOSIGNAL turns a write to a closed connection into an error return instead
                // of a SIGPIPE that would end the test program.
                ssize_t n = ::send(c, p, std::min(left, step), MSG_NOSIGNAL);
                if (n <= 0) break;  // the client gave up
                p += n;
                left -= size_t(n);
                if (a.mode == Mode::Trickle && left > 0) {
                    pollfd q{c, POLLIN, 0};
                    // The client closing its end ends the trickle too.
                    if (::poll(&q, 1, a.trickleMs) == 1 && ::recv(c, buf, sizeof buf, 0) <= 0) break;
                }
            }
            if (a.mode == Mode::HeadersThenStall) hold();
        }
        ::close(c);
    }
}

}  // namespace wordnauts::testing
