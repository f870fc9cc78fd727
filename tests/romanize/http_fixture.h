#pragma once
// A one-thread HTTP server on 127.0.0.1 for download tests. Each connection
// gets the configured reply and is closed; everything is bounded in time.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zyv::romanize::testing {

struct Reply {
    int status = 200;
    std::string body;
    /// The Content-Length header's value; none sends no header (the body
    /// then ends when the connection closes).
    std::optional<std::string> content_length;
    /// When set, only this many body bytes are sent until `release` is called.
    std::optional<std::size_t> hold_after;
};

class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void set_reply(Reply reply);
    /// Lets a held reply send the rest of its body.
    void release();
    std::string url(const std::string& path) const;
    /// Request heads received so far.
    std::vector<std::string> requests() const;

private:
    void run();
    void serve(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
    Reply reply_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace zyv::romanize::testing
