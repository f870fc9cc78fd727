/*
 * Serves one socket with two threads: the calling thread reads lines and works out one answer at a
 * time, while a detached writer drains a bounded queue to the socket. Answers and hub events share
 * that queue, so their lines never mix on the wire. Requests must pass the handshake before they
 * can subscribe or be forwarded to the application. A response that cannot be queued ends the
 * reading loop.
 */
#include "ipc/connection.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>
#include <thread>

#include "ipc/line_reader.h"
#include "ipc/wire.h"

namespace zyv::ipc {
namespace {

// One send may take only part of the buffer, so the loop resumes at `done`: if 4 of 10 bytes go
// out, the next call offers the 6 from offset 4. MSG_NOSIGNAL turns a closed peer into a failed
// call instead of a SIGPIPE for the process.
bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Each line leaves whole and at once; the first failed write ends the writer,
// and with it the queue's receiving end, so later sends to it fail.
void run_writer(UniqueFd out, LineReceiver lines) {
    while (auto line = lines.recv()) {
        if (!*line || !write_all(out.get(), **line)) return;
    }
}

struct ConnectionState {
    bool handshaken = false;
    bool subscribed = false;
};

class Connection {
public:
    Connection(base::Sender<AppRequest> requests, std::shared_ptr<EventHub> hub, ServerOptions options,
               LineSender lines, DisconnectAction disconnect)
        : requests_(std::move(requests)),
          hub_(std::move(hub)),
          options_(options),
          lines_(std::move(lines)),
          disconnect_(std::move(disconnect)) {}

    /// False when the answer could not be queued: the connection ends.
    bool handle(const std::string& text) {
        auto frame = parse_request_frame(text);
        if (!frame) return send_response("null", answer_error(frame.error()));
        // answer() may move the method and params out of the frame but leaves id_text alone, so
        // the id stays readable here.
        return send_response(frame->id_text, answer(*frame));
    }

    bool send_response(std::string_view id_text, const IpcAnswer& answer) {
        SharedLine line;
        try {
            line = std::make_shared<const std::string>(write_response_text(id_text, answer));
        } catch (const std::exception&) {
            return false;
        }
        return lines_.send(std::move(line));
    }

private:
    IpcAnswer answer(RequestFrame& frame) {
        // Tested before the handshake gate, since this method opens it; a refused hello leaves the
        // flag as it was.
        if (frame.method == "hello") {
            IpcAnswer reply = answer_hello(frame.params_text);
            if (reply) state_.handshaken = true;
            return reply;
        }
        if (!state_.handshaken) return answer_error(handshake_required());
        if (frame.method == "subscribe") {
            // A repeated subscribe gets the same answer without a second registration, which would
            // queue each event twice. Registration precedes the answer, so an event line may reach
            // the client first.
            if (!state_.subscribed) {
                ipc_subscribe(*hub_, lines_, disconnect_);
                state_.subscribed = true;
            }
            Json result = Json::object();
            result["subscribed"] = true;
            return result;
        }
        return forward(std::move(frame.method), std::move(frame.params));
    }

    IpcAnswer forward(std::string method, Json params) {
        auto [tx, rx] = base::make_channel<IpcAnswer>(1);
        if (!requests_.send(AppRequest{std::move(method), std::move(params), Replier(std::move(tx))}))
            return answer_error(shutting_down());
        // The reading thread waits here, so the next request is not read until this one is
        // answered or given up, and answers keep the order of requests.
        auto [status, answer] = rx.recv_for(options_.reply_timeout);
        switch (status) {
            case base::RecvStatus::Ok: return std::move(*answer);
            case base::RecvStatus::Closed: return answer_error(dropped_unanswered());
            case base::RecvStatus::Timeout: break;
        }
        // Dropping the receiver makes a late answer fail quietly.
        return answer_error(no_answer_in_time());
    }

    base::Sender<AppRequest> requests_;
    std::shared_ptr<EventHub> hub_;
    ServerOptions options_;
    LineSender lines_;
    DisconnectAction disconnect_;
    ConnectionState state_;
};

}  // namespace

void serve_connection(UniqueFd conn, base::Sender<AppRequest> requests, std::shared_ptr<EventHub> hub,
                      ServerOptions options) {
    UniqueFd write_fd(::fcntl(conn.get(), F_DUPFD_CLOEXEC, 0));
    if (!write_fd.valid()) return;
    auto shut_fd = std::make_shared<UniqueFd>(::fcntl(conn.get(), F_DUPFD_CLOEXEC, 0));
    // Copies of this action share one duplicate descriptor, so a late call cannot hit a reused
    // descriptor number. shutdown acts on the socket itself and so also ends reads and writes
    // through the other duplicates.
    DisconnectAction disconnect = [shut_fd] {
        if (shut_fd->valid()) ::shutdown(shut_fd->get(), SHUT_RDWR);
    };

    auto [lines_tx, lines_rx] = base::make_channel<SharedLine>(kLineQueueCapacity);
    try {
        std::thread(run_writer, std::move(write_fd), std::move(lines_rx)).detach();
    } catch (const std::system_error&) {
        return;
    }

    Connection connection(std::move(requests), std::move(hub), options, std::move(lines_tx),
                          std::move(disconnect));
    LineReader reader(conn.get(), kMaxLineBytes);
    std::string line;
    for (;;) {
        LineStatus status = reader.next(line);
        if (status == LineStatus::End) break;
        if (status == LineStatus::TooLong) {
            connection.send_response("null", answer_error(frame_too_long()));
            break;
        }
        if (is_blank_line(line)) continue;
        if (!connection.handle(line)) break;
    }
}

}  // namespace zyv::ipc
