/*
 * Speaks JSON-RPC over a Unix socket, one JSON value per line. ipc_connect opens the socket and
 * sends `hello` through the same call method that later requests use, so a client is handed out
 * only after a successful handshake. Each call writes its whole line, then reads lines until one
 * is an answer. Bytes read past a line stay in the buffer for the next read, which is why a client
 * must be kept for the life of its connection and not shared by concurrent calls.
 */
#include "mcp/ipc_client.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "mcp/utf8.h"

namespace zyv::mcp {
namespace {

std::string os_reason(int err) {
    return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
}

// An error member is an object {code, message} or the pair [code, message].
std::optional<RpcError> read_error(const Json& e) {
    const Json* code = nullptr;
    const Json* message = nullptr;
    if (e.is_object()) {
        code = member(e, "code");
        message = member(e, "message");
    } else if (e.is_array() && e.size() == 2) {
        code = &e[0];
        message = &e[1];
    }
    if (!code || !message || !message->is_string()) return std::nullopt;
    // The JSON library stores non-negative integers as unsigned, so -32601 takes this branch and 5
    // the next. A code above INT64_MAX, or one with a fraction, makes the error unreadable.
    if (code->is_number_integer() && !code->is_number_unsigned())
        return RpcError{code->get<std::int64_t>(), message->get<std::string>()};
    if (code->is_number_unsigned() && code->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
        return RpcError{static_cast<std::int64_t>(code->get<std::uint64_t>()), message->get<std::string>()};
    return std::nullopt;
}

// The result stays empty, so ok() is false; `written` lets the caller judge whether a repeat could
// do the work twice.
CallResult lost(std::string why, bool written) {
    CallResult r;
    r.error = {kConnectionLost, std::move(why)};
    r.written = written;
    return r;
}

}  // namespace

std::string RpcError::text() const { return message + " (" + std::to_string(code) + ")"; }

std::string request_line(std::uint64_t id, std::string_view method, const Json& params) {
    Json req = Json::object();
    req["jsonrpc"] = "2.0";
    req["id"] = id;
    req["method"] = method;
    req["params"] = params;
    std::string line = dump_compact(req);
    // The line feed ends the request. Line feeds inside strings are escaped in JSON, so they can't
    // split it.
    line.push_back('\n');
    return line;
}

// Takes ownership of both descriptors. They must be different numbers, since the destructor closes
// each.
IpcClient::IpcClient(int recv_fd, int send_fd) : recv_fd_(recv_fd), send_fd_(send_fd), buf_(8192) {}

IpcClient::~IpcClient() {
    ::close(recv_fd_);
    ::close(send_fd_);
}

// Returns the next line with its line feed, however many reads it takes. `why` is set only for
// Read::Fail.
IpcClient::Read IpcClient::read_line(std::string& line, std::string& why) {
    line.clear();
    for (;;) {
        // Unread bytes lie in [begin_, end_). If one read brings "A\nB", this call returns "A\n"
        // and leaves "B" to start the next line.
        if (begin_ < end_) {
            const char* start = buf_.data() + begin_;
            const void* nl = std::memchr(start, '\n', end_ - begin_);
            std::size_t take = nl ? static_cast<const char*>(nl) - start + 1 : end_ - begin_;
            line.append(start, take);
            begin_ += take;
            if (nl) return Read::Line;
        }
        ssize_t n = ::read(recv_fd_, buf_.data(), buf_.size());
        if (n < 0 && errno == EINTR) continue;
        // A reset means zyv closed its end with our request unread.
        if (n < 0 && errno == ECONNRESET) return line.empty() ? Read::End : Read::Line;
        if (n < 0) {
            why = os_reason(errno);
            return Read::Fail;
        }
        // Text left at the end of the stream without a line feed still counts as a line, so a last
        // answer is not lost.
        if (n == 0) return line.empty() ? Read::End : Read::Line;
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
    }
}

CallResult IpcClient::call(std::string_view method, const Json& params) {
    std::string out = request_line(++counter_, method, params);
    // A failed write may still have an answer waiting: zyv refuses a line
    // that is too long and closes while the rest of it is being sent.
    std::optional<std::string> write_failed;
    for (std::size_t done = 0; done < out.size();) {
        // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error here; without it SIGPIPE could end the process.
        ssize_t n = ::send(send_fd_, out.data() + done, out.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            write_failed = os_reason(errno);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool written = !write_failed;
    // Without an answer, the write's failure is the reason the call failed.
    auto broken = [&](std::string why) {
        return lost(write_failed.value_or(std::move(why)), written);
    };
    std::string line, why;
    for (;;) {
        switch (read_line(line, why)) {
            case Read::End: return broken("zyv closed the connection");
            case Read::Fail: return broken(why);
            case Read::Line: break;
        }
        // A line that can't be decoded is reported as a lost connection, as the stream can no
        // longer be relied on to line up with requests.
        if (!is_valid_utf8(line)) return broken("stream did not contain valid UTF-8");
        auto parsed = parse_json(line);
        if (!parsed) return broken(parsed.error().message);
        // Not comparing ids works because one request is outstanding at a time.
        const Json& answer = *parsed;
        // Events and stray values are not answers; the id is not compared.
        if (!answer.is_object() || !answer.contains("id")) continue;
        CallResult r;
        r.written = written;
        if (const Json* e = member(answer, "error")) {
            auto err = read_error(*e);
            // An error in neither known form is kept whole, as JSON text under the general code
            // -32000.
            r.error = err ? *err : RpcError{-32000, dump_compact(*e)};
            return r;
        }
        const Json* result = member(answer, "result");
        // A missing result becomes JSON null, so the call still counts as a success.
        r.result = result ? *result : Json(nullptr);
        return r;
    }
}

// `reached` is false for failures up to and including connect, and true from then on; the gate
// picks its message by it.
ConnectResult ipc_connect(const std::string& path) {
    auto refused = [&](const std::string& reason) {
        return ConnectResult{nullptr, "no zyv listening at " + lossy_utf8(path) + ": " + reason};
    };
    sockaddr_un addr{};
    if (path.find('\0') != std::string::npos) return refused("paths must not contain interior null bytes");
    // Equal length is refused too, which leaves room for the closing null byte: on Linux the field
    // has 108 bytes, so 107 is the longest path.
    if (path.size() >= sizeof(addr.sun_path)) return refused("path must be shorter than SUN_LEN");
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return refused(os_reason(errno));
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.data(), path.size());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved first because close may overwrite errno.
        int err = errno;
        ::close(fd);
        return refused(os_reason(err));
    }
    // A second descriptor for the same socket, so the client can own and close its two ends
    // separately.
    int send_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (send_fd < 0) {
        int err = errno;
        ::close(fd);
        return {nullptr, os_reason(err), true};
    }
    auto client = std::make_unique<IpcClient>(fd, send_fd);
    Json hello = Json::object();
    hello["protocol"] = 1;
    CallResult r = client->call("hello", hello);
    // Returning destroys the client, which closes both descriptors.
    if (!r.ok()) return {nullptr, "handshake refused: " + r.error.text(), true};
    return {std::move(client), {}, true};
}

}  // namespace zyv::mcp
