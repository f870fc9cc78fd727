/*
 * Opens a plugin's stream with "source.open" and serves byte ranges of it from "source.read"
 * answers. stream_open builds the PluginStream, and stream_read then works on two queues under the
 * stream's mutex: pending_ holds requests in flight, cache_ holds decoded chunks. Requests are
 * appended in rising offset order and collected from the front, so both queues stay sorted; a jump
 * outside them empties both. The destructor sends "source.close" if the process is still alive.
 */
#include "plugins/stream/plugin_stream.h"

#include <algorithm>

#include "base/log.h"
#include "plugins/host/host.h"

namespace zyv::plugins {

base::Result<std::unique_ptr<PluginStream>> stream_open(const std::shared_ptr<PluginHost>& host, const std::string& key,
                                                        std::size_t read_ahead, std::uint32_t request_size) {
    auto process = host_start(host);
    if (!process) return base::fail(process.error());
    auto call = send_request(*host, *process, "source.open", core::Json{{"key", key}}, host->config.open_timeout);
    if (!call) return base::fail(call.error());
    // A stream the plugin opens after we gave up would stay open at its side.
    auto close_late = [weak_host = std::weak_ptr<PluginHost>(host),
                       weak_process = std::weak_ptr<PluginProcess>(*process)](Answer late) {
        // An error means there is no stream to close. The weak pointers keep a callback that waits
        // for a late answer from holding the host or process alive.
        if (!late) return;
        auto open = decode_open(*late);
        auto h = weak_host.lock();
        auto p = weak_process.lock();
        if (!open || !h || !p || p->dead.load()) return;
        base::log_debug("zyv_plugins::host", "plugin {}: closing {}, opened after its open gave up",
                        p->plugin_id, open->stream);
        (void)send_request(*h, p, "source.close", core::Json{{"stream", open->stream}},
                           h->config.read_timeout);
    };
    Answer answer = await_answer_or_late(std::move(*call), std::move(close_late));
    if (!answer) return base::fail(answer.error());
    auto open = decode_open(*answer);
    if (!open) return base::fail(open.error());
    // The constructor is private, so std::make_unique could not call it; this function is a
    // friend.
    std::unique_ptr<PluginStream> s(new PluginStream());
    s->length = open->length;
    if (open->duration_ms && *open->duration_ms != 0) s->duration = open->duration_ms;
    s->stream_id = open->stream;
    s->hint = open->hint;
    s->chapters = open->chapters;
    s->seekable = open->seekable && !open->live;
    s->live = open->live;
    s->whole = open->buffer != Buffer::ahead;
    s->host_ = host;
    s->process_ = std::move(*process);
    s->read_ahead_ = read_ahead;
    // A size of 0 would allow only empty answers, which stream_read takes for the end of the
    // stream. 1000000 becomes 524288.
    s->request_size_ = std::clamp<std::uint32_t>(request_size, 1, kMaxRequestSize);
    return s;
}

PluginStream::~PluginStream() {
    if (!process_ || process_->dead.load()) return;
    // Not waited for: the answer is dropped when it comes.
    (void)send_request(*host_, process_, "source.close", core::Json{{"stream", stream_id}}, host_->config.read_timeout);
}

// Takes no lock, so it does not wait for a stream_read in progress on another thread.
bool stream_process_alive(const PluginStream& s) { return !s.process_->dead.load(); }

// The answer carries data but no position, so the offset and the size asked are kept beside the
// call to place and check the bytes later.
base::Result<PluginStream::PendingRead> PluginStream::request_stream_chunk(std::uint64_t offset) {
    core::Json params{{"stream", stream_id}, {"offset", offset}, {"len", request_size_}};
    auto call = send_request(*host_, process_, "source.read", params, host_->config.read_timeout);
    if (!call) return base::fail(call.error());
    return PendingRead{std::move(*call), offset, request_size_};
}

base::Result<std::vector<std::uint8_t>> stream_read(PluginStream& s, std::uint64_t offset, std::size_t max) {
    if (s.process_->dead.load()) return base::fail("the plugin exited");
    std::lock_guard lock(s.mutex_);
    // An end the plugin has shown by an empty answer outranks the length it announced.
    std::optional<std::uint64_t> limit = s.end_seen_ ? std::optional(s.end_offset_) : s.length;
    if (max == 0 || (limit && offset >= *limit)) return std::vector<std::uint8_t>{};
    while (!s.cache_.empty() && s.cache_.front().end() <= offset) s.cache_.pop_front();
    // On a miss, one pass sends the request, the next waits for its answer, and a further pass
    // finds the bytes in the cache or the end marked.
    while (true) {
        auto hit = std::find_if(s.cache_.begin(), s.cache_.end(),
                                [&](const auto& c) { return c.offset <= offset && offset < c.end(); });
        if (hit != s.cache_.end()) {
            std::size_t from = std::size_t(offset - hit->offset);
            std::size_t n = std::min<std::size_t>(max, hit->bytes.size() - from);
            std::vector<std::uint8_t> out(hit->bytes.begin() + std::ptrdiff_t(from),
                                          hit->bytes.begin() + std::ptrdiff_t(from + n));
            const std::uint64_t p = offset + n;
            // Tops up read-ahead before returning. With read_ahead_ 1 and requests of 262144, a
            // first read at 0 caches 0 to 262143 and leaves a request for 262144 in flight. Later
            // reads inside that first chunk find one queued and send nothing. A failed request
            // just ends the top-up, since the bytes for this read are already in hand.
            while (!s.end_seen_ && !s.process_->dead.load()) {
                std::size_t ahead = std::size_t(std::count_if(s.cache_.begin(), s.cache_.end(),
                                                             [&](const auto& c) { return c.offset >= p; }));
                std::size_t queued = s.pending_.size();
                // A second queued request guesses its offset from the size asked, and a short
                // answer to the first would force a step back. Streams that can't seek therefore
                // have one request in flight at a time.
                if (ahead + queued >= s.read_ahead_ || (queued != 0 && !s.seekable)) break;
                std::uint64_t last_end = queued ? s.pending_.back().offset + s.pending_.back().asked
                                                : (s.cache_.empty() ? p : s.cache_.back().end());
                std::uint64_t next = std::max(p, last_end);
                if (s.length && next >= *s.length) break;
                auto req = s.request_stream_chunk(next);
                if (!req) break;
                s.pending_.push_back(std::move(*req));
            }
            return out;
        }
        if (s.end_seen_ && offset >= s.end_offset_) return std::vector<std::uint8_t>{};
        auto covering = std::find_if(s.pending_.begin(), s.pending_.end(),
                                     [&](const auto& r) { return r.offset <= offset && offset < r.offset + r.asked; });
        if (covering != s.pending_.end()) {
            // Earlier requests are collected too, which keeps the cache in offset order; later
            // ones stay queued.
            std::size_t take = std::size_t(covering - s.pending_.begin()) + 1;
            for (std::size_t k = 0; k < take; ++k) {
                PluginStream::PendingRead read = std::move(s.pending_.front());
                s.pending_.pop_front();
                Answer answer = await_answer(std::move(read.call));
                if (!answer) return base::fail(answer.error());
                auto decoded = decode_read(*answer);
                if (!decoded) return base::fail(decoded.error());
                auto bytes = decode_read_data(*decoded, read.asked);
                if (!bytes) return base::fail(bytes.error());
                // An empty answer marks the end at the offset it was asked for; a merely short one
                // does not.
                if (bytes->empty()) {
                    s.end_seen_ = true;
                    s.end_offset_ = read.offset;
                } else {
                    s.cache_.push_back({read.offset, std::move(*bytes)});
                }
            }
            continue;
        }
        // Reached on the first read, after a jump, or when a short answer stopped before offset.
        // Both queues are emptied so that the new request can't break their order.
        s.pending_.clear();
        s.cache_.clear();
        auto req = s.request_stream_chunk(offset);
        if (!req) return base::fail(req.error());
        s.pending_.push_back(std::move(*req));
    }
}

}  // namespace zyv::plugins
