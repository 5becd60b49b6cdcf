// A small HTTP server on 127.0.0.1 for tests that download: one connection at a time, an
// answer chosen by the request's path, and a log of the paths asked for.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wordnauts::testing {

class TinyServer {
public:
    enum class Mode {
        Full,         // status line, headers and the whole body
        DropMidBody,  // announces four times the body, sends the body, closes
        Stall,        // reads the request and never answers (until the client gives up)
        HeadersThenStall,  // status line and headers, then nothing more
        Trickle,           // the whole answer, one byte every trickleMs
    };
    struct Answer {
        Mode mode = Mode::Full;
        std::string body;
        int status = 200;
        std::string location;  // sent as a Location header when not empty
        int trickleMs = 100;
    };

    // Every path gets the same answer.
    TinyServer(Mode mode, std::string body, int port = 0);
    // Paths without an answer of their own get a 404 whose body says "404 Not Found".
    TinyServer();
    ~TinyServer();
    TinyServer(const TinyServer&) = delete;
    TinyServer& operator=(const TinyServer&) = delete;

    void answer(const std::string& path, Answer a);
    void answerOthers(Answer a);

    bool ok() const { return fd_ >= 0; }
    int port() const { return port_; }
    std::string hostPort() const;                  // "127.0.0.1:PORT"
    std::string url(const std::string& path) const;  // "http://127.0.0.1:PORT" + path
    int requests() const { return requests_; }
    std::vector<std::string> paths() const;  // request paths in order, as sent
    int requestsFor(const std::string& path) const;

private:
    void listen(int port);
    void serve();
    Answer answerFor(const std::string& path) const;

    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    Answer others_;
    std::vector<std::string> paths_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace wordnauts::testing
