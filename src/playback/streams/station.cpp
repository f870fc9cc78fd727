/*
 * Opens a remote entry with one GET from byte 0 and picks the reader by the answer. An error
 * document fails the open, a live request gets a tape filled by a detached feeder thread, a small
 * file served by range goes to the downloader, and the rest is read through HttpStream. The feeder
 * reconnects after a drop and locks its weak tape only for short spells, so releasing the tape
 * ends it. HttpStream answers from recent bytes where it can and otherwise requests the file again
 * from an offset. Running feeders are listed process-wide under a mutex.
 */
#include "playback/streams/station.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "base/thread.h"
#include "i18n/text_util.h"
#include "playback/decode/chunk_reader.h"
#include "playback/plugin/plugin_stream.h"
#include "playback/streams/icy.h"

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::http";
// 64 MiB, the largest file handed to the background downloader.
constexpr std::uint64_t kDownloadMax = 67108864;
constexpr std::size_t kFeedChunk = 16384;
constexpr int kMaxAttempts = 4;

std::string elapsed_text(std::chrono::nanoseconds d) {
    return fmt::format("{:.3f}s", std::chrono::duration<double>(d).count());
}

// Moves the body out of the response either way, so r.body is empty afterwards.
std::unique_ptr<ffmpeg::ByteSource> wrap_icy(StreamResponse& r, TitleSink sink) {
    if (r.metaint) return icy_reader_new(std::move(r.body), *r.metaint, std::move(sink));
    return std::move(r.body);
}

// Holds the tape weakly, because the feeder thread owns this object and a strong pointer would
// keep the tape alive from inside its own feeder.
class StationFeed final : public FeedSource {
public:
    StationFeed(std::string url, RequestHeaders headers, std::unique_ptr<ffmpeg::ByteSource> body,
                std::weak_ptr<LiveTape> tape)
        : url_(std::move(url)), headers_(std::move(headers)), body_(std::move(body)), tape_(std::move(tape)) {}
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        // The body is missing after a failed reconnect. Failing here brings the feeder back to its
        // retry path, where the attempt is counted.
        if (!body_) return base::fail("no connection");
        return body_->read(dst, n);
    }
    base::Result<> reconnect() override {
        body_.reset();  // the old reader ends its capture stream first
        // No start offset is given: a live station is picked up where it is now, not where it
        // dropped.
        auto r = stream_get(url_, headers_, std::nullopt);
        if (!r) return base::fail(r.error());
        if (r->status >= 300) return base::fail(fmt::format("server returned {}", r->status));
        body_ = wrap_icy(*r, tape_);
        return {};
    }

private:
    std::string url_;
    RequestHeaders headers_;
    std::unique_ptr<ffmpeg::ByteSource> body_;
    std::weak_ptr<LiveTape> tape_;
};

void run_feeder(std::weak_ptr<LiveTape> weak, std::unique_ptr<FeedSource> source, const std::string& label,
                const StateCallback& on_state, const std::shared_ptr<std::atomic<bool>>& interrupt,
                const std::shared_ptr<EngineClock>& clock) {
    // Indexed by the attempts already made: the first retry is immediate, and the later ones wait
    // 1, 2 and 4 seconds, 7 seconds in total.
    static constexpr int kDelays[kMaxAttempts] = {0, 1, 2, 4};
    std::vector<std::uint8_t> buffer(kFeedChunk);
    int attempts = 0;
    bool first = true;
    // The callback gets 2 on each drop, 1 once bytes flow again and 3 when the feeder gives up. A
    // first connection that works reports nothing.
    auto state = [&](std::uint8_t v) {
        if (on_state) on_state(v);
    };
    for (;;) {
        auto got = source->read(buffer.data(), buffer.size());
        std::string error;
        if (got && *got > 0) {
            auto tape = weak.lock();
            if (!tape) return;
            tape->append(std::span<const std::uint8_t>(buffer.data(), *got));
            if (first) {
                first = false;
                base::log_debug(kTarget, "stream open: first byte off the {}", label);
            }
            // Only received bytes reset the count. A server that accepts each connection and
            // closes it at once therefore still runs out of attempts.
            if (attempts > 0) {
                base::log_info(kTarget, "{} recovered after {} attempt(s)", label, attempts);
                tape->set_feed_state(FeedState::Running);
                state(1);
                attempts = 0;
            }
            continue;
        }
        // An end of stream is treated like an error, since a live station is not expected to
        // finish.
        error = got ? fmt::format("the {} closed the connection", label) : got.error().message;
        {
            // This strong pointer lives only inside the block, so the tape is not held during the
            // reconnect that follows, however long that takes.
            auto tape = weak.lock();
            if (!tape) return;
            // Has to come before the table lookup, which would otherwise read past the last delay.
            if (attempts == kMaxAttempts) {
                base::log_warn(kTarget, "{} gone after {} attempts: {}", label, attempts, error);
                tape->set_feed_state(FeedState::Gone);
                state(3);
                return;
            }
            const int delay = kDelays[attempts];
            ++attempts;
            tape->set_feed_state(FeedState::Down);
            state(2);
            base::log_info(kTarget, "{} dropped ({}), reconnecting in {}s (attempt {} of {})", label, error, delay,
                           attempts, kMaxAttempts);
            // Only a wait is cut short by a command: without one the
            // reconnect is made at once.
            auto left = std::chrono::nanoseconds(std::chrono::seconds(delay));
            const auto waiting = [&] { return interrupt && interrupt->load(); };
            bool abandoned = left.count() > 0 && waiting();
            while (left.count() > 0 && !abandoned) {
                // Waiting in slices of at most 250 ms lets the feeder notice a released tape or a
                // raised interrupt between them; a 1 second delay takes four.
                const auto slice = std::min<std::chrono::nanoseconds>(left, std::chrono::milliseconds(250));
                tape.reset();  // never keep the tape alive while waiting
                std::this_thread::sleep_for(clock->real_wait(slice));
                left -= slice;
                tape = weak.lock();
                if (!tape) return;
                abandoned = waiting();
            }
            if (abandoned) {
                base::log_info(kTarget, "{} retry abandoned: a command is waiting", label);
                tape->set_feed_state(FeedState::Gone);
                state(3);
                return;
            }
        }
        auto reconnected = source->reconnect();
        if (reconnected) {
            // The tape learns of the new connection now, but it stays marked as down until the
            // first bytes arrive.
            if (auto tape = weak.lock()) tape->mark_reconnect();
            else return;
        } else {
            base::log_warn(kTarget, "{} reconnect failed: {}", label, reconnected.error().message);
        }
    }
}

}  // namespace

std::string media_type_of(std::string_view content_type) {
    // Without a semicolon, find gives npos and substr takes the whole text. "Audio/MPEG;
    // charset=x" ends up as "audio/mpeg".
    std::string_view head = content_type.substr(0, content_type.find(';'));
    std::string out(i18n::text::trim(head));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool is_document_type(std::string_view t) {
    // The plus forms catch structured types such as "application/problem+json".
    return t.ends_with("/json") || t.ends_with("+json") || t.ends_with("/xml") || t.ends_with("+xml");
}

std::optional<std::string> error_document_message(std::string_view media_type, std::string_view body) {
    if (media_type.ends_with("json")) {
        // Parsing without exceptions: malformed text, or a document cut off by the caller's size
        // limit, gives a discarded value and so no message.
        auto doc = nlohmann::json::parse(body, nullptr, false);
        if (doc.is_discarded()) return std::nullopt;
        try {
            const nlohmann::json::json_pointer ptr("/subsonic-response/error/message");
            if (!doc.contains(ptr)) return std::nullopt;
            const auto& m = doc.at(ptr);
            if (!m.is_string()) return std::nullopt;
            return m.get<std::string>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // The XML is searched, not parsed. The first double-quoted message attribute is taken as it
    // stands, with entities such as &amp; left undecoded.
    constexpr std::string_view key = "message=\"";
    const std::size_t at = body.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t from = at + key.size();
    const std::size_t close = body.find('"', from);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(body.substr(from, close - from));
}

namespace {

// The feeders still running, each with the tape it fills. Never destroyed: a
// feeder may end while the process tears its statics down.
struct Feeders {
    std::mutex mutex;
    std::condition_variable ended;
    // A list, because inserting or erasing one entry leaves iterators to the others valid, and
    // each feeder keeps the iterator to its own entry.
    std::list<std::weak_ptr<LiveTape>> running;
};

Feeders& feeders() {
    static Feeders* all = new Feeders();
    return *all;
}

// Held by a feeder thread until the last thing it owns is gone.
class FeederEnd {
public:
    explicit FeederEnd(std::list<std::weak_ptr<LiveTape>>::iterator at) : at_(at) {}
    ~FeederEnd() {
        Feeders& f = feeders();
        {
            std::lock_guard lock(f.mutex);
            // Removed under the lock, since a waiter scans this list. The notification then makes
            // it check again.
            f.running.erase(at_);
        }
        f.ended.notify_all();
    }

private:
    std::list<std::weak_ptr<LiveTape>>::iterator at_;
};

}  // namespace

base::Result<> spawn_feeder(const std::shared_ptr<LiveTape>& tape, std::unique_ptr<FeedSource> source,
                            std::string label, StateCallback on_state, std::shared_ptr<std::atomic<bool>> interrupt,
                            std::shared_ptr<EngineClock> clock) {
    std::weak_ptr<LiveTape> weak = tape;
    if (!clock) clock = system_clock();
    Feeders& f = feeders();
    std::list<std::weak_ptr<LiveTape>>::iterator at;
    {
        std::lock_guard lock(f.mutex);
        // Registered before the thread exists, so a waiter cannot miss a feeder that has been
        // started but has not run yet.
        at = f.running.insert(f.running.end(), weak);
    }
    try {
        // The label is copied, not moved, because the error message below still needs it if the
        // thread cannot be created.
        std::thread t([at, weak, src = std::move(source), label, on_state = std::move(on_state),
                       interrupt = std::move(interrupt), clock = std::move(clock)]() mutable {
            // What the thread holds moves into locals, so all of it is gone
            // before `end` lets a waiter go on.
            const FeederEnd end(at);
            auto filled = std::move(weak);
            auto read = std::move(src);
            const std::string name = std::move(label);
            const auto state = std::move(on_state);
            const auto stop = std::move(interrupt);
            const auto feeder_clock = std::move(clock);
            base::set_current_thread_name(name);
            run_feeder(std::move(filled), std::move(read), name, state, stop, feeder_clock);
        });
        t.detach();
    } catch (const std::system_error& e) {
        {
            std::lock_guard lock(f.mutex);
            // The thread body never ran, so no FeederEnd exists to remove the entry.
            f.running.erase(at);
        }
        return base::fail(fmt::format("spawn {} thread: {}", label, e.what()));
    }
    return {};
}

void wait_for_orphaned_feeders() {
    Feeders& f = feeders();
    std::unique_lock lock(f.mutex);
    f.ended.wait(lock, [&] {
        // A feeder whose tape is still alive does not hold up the wait, as it may run for as long
        // as the tape does. The wait releases the mutex, which lets ending feeders remove
        // themselves.
        return std::none_of(f.running.begin(), f.running.end(),
                            [](const std::weak_ptr<LiveTape>& t) { return t.expired(); });
    });
}

HttpStream::HttpStream(std::string url, RequestHeaders headers, std::unique_ptr<ffmpeg::ByteSource> body,
                       std::optional<std::uint64_t> byte_len, bool seekable, TagsCallback on_tags,
                       EngineClock::Instant opened_at, std::shared_ptr<EngineClock> clock)
    : byte_len_(byte_len),
      url_(std::move(url)),
      headers_(std::move(headers)),
      body_(std::move(body)),
      seekable_(seekable),
      opened_at_(opened_at),
      on_tags_(std::move(on_tags)),
      clock_(std::move(clock)) {}

base::Result<std::size_t> HttpStream::read(std::uint8_t* dst, std::size_t n) {
    if (n == 0) return std::size_t(0);
    // The history ends exactly at the next byte the body will deliver. A position inside it is
    // served from memory, and a position at its end continues with the body.
    const std::uint64_t history_end = history_start_ + history_.size();
    if (position_ >= history_start_ && position_ < history_end) {
        // May return fewer than n bytes at the end of the history; the next call goes on with the
        // body.
        const std::size_t take = std::size_t(std::min<std::uint64_t>(n, history_end - position_));
        std::memcpy(dst, history_.data() + (position_ - history_start_), take);
        position_ += take;
        return take;
    }
    auto got = body_ ? body_->read(dst, n) : base::Result<std::size_t>(base::fail("no connection"));
    if (!got) {
        // One reopen is tried per failure. The flag is cleared only when bytes arrive, so a second
        // failure in a row goes to the caller.
        if (retrying_) return got;
        retrying_ = true;
        // Resuming at position_ neither skips nor repeats a byte, but it empties the history.
        if (auto reopened = reopen(position_); !reopened) return base::fail(reopened.error());
        got = body_->read(dst, n);
        if (!got) return got;
    }
    if (*got > 0) {
        if (!first_byte_logged_) {
            first_byte_logged_ = true;
            base::log_debug(kTarget, "stream open: first byte {} after the open began",
                            elapsed_text(clock_->now() - opened_at_));
        }
        retrying_ = false;
        history_.insert(history_.end(), dst, dst + *got);
        position_ += *got;
        if (history_.size() > kHistoryMax) {
            // Cutting back to half the maximum means the erase, which shifts all kept bytes, does
            // not run on every read. With 1050000 bytes, 525712 are dropped and history_start_
            // rises by the same amount, so offsets still match.
            const std::size_t drop = history_.size() - kHistoryKeep;
            history_.erase(history_.begin(), history_.begin() + std::ptrdiff_t(drop));
            history_start_ += drop;
        }
    }
    return got;
}

base::Result<std::uint64_t> HttpStream::seek_from(SeekOrigin origin, std::int64_t offset) {
    std::uint64_t base_pos = 0;
    if (origin == SeekOrigin::End) {
        if (!byte_len_) return base::fail("no length to seek from the end of");
        base_pos = *byte_len_;
    } else if (origin == SeekOrigin::Current) {
        base_pos = position_;
    }
    std::uint64_t target;
    if (offset >= 0) {
        if (base_pos > UINT64_MAX - std::uint64_t(offset)) return base::fail("seek out of range");
        target = base_pos + std::uint64_t(offset);
    } else {
        // Negating the smallest int64 directly would overflow, so 1 is added before the negation
        // and again after it: -5 becomes 4, then 5.
        const std::uint64_t back = std::uint64_t(-(offset + 1)) + 1;
        if (back > base_pos) return base::fail("seek out of range");
        target = base_pos - back;
    }
    // The end is included, because the body already stands there. Seeks within this range work on
    // streams that are not seekable too.
    if (target >= history_start_ && target <= history_start_ + history_.size()) {
        position_ = target;
        return target;
    }
    if (!seekable_) return base::fail("stream is not seekable");
    if (auto r = reopen(target); !r) return base::fail(r.error());
    return target;
}

base::Result<> HttpStream::reopen(std::uint64_t offset) {
    auto r = stream_get(url_, headers_, offset);
    if (!r) return base::fail(r.error());
    if (r->status >= 300) return base::fail(fmt::format("server returned {}", r->status));
    // A 200 answer carries the file from its beginning. That is right for offset 0, but anywhere
    // else the bytes would not belong to the position.
    if (offset != 0 && r->status != 206)
        return base::fail(fmt::format("server ignored the range request at byte {}", offset));
    // State changes only after the checks have passed, so a failed reopen leaves body, history and
    // position as they were.
    body_ = wrap_icy(*r, on_tags_);
    history_.clear();
    history_start_ = offset;
    position_ = offset;
    return {};
}

base::Result<OpenedStream> open_station_stream(const StreamRequest& request, TagsCallback on_tags,
                                               StateCallback on_state, std::shared_ptr<std::atomic<bool>> interrupt,
                                               std::uint32_t live_buffer_secs, std::shared_ptr<EngineClock> clock) {
    if (!clock) clock = system_clock();
    const auto began = clock->now();
    // An explicit start of 0 sends a range header, so a 206 status shows that the server honours
    // ranges. The download and seek decisions below depend on it.
    auto got = stream_get(request.url, request.headers, std::uint64_t(0), interrupt.get());
    if (!got) return base::fail(got.error());
    StreamResponse& r = *got;
    base::log_debug(kTarget, "stream open: response headers in {}", elapsed_text(clock->now() - began));
    if (r.status >= 300) return base::fail(fmt::format("server returned {}", r.status));

    const std::string media = media_type_of(r.content_type.value_or(""));
    if (is_document_type(media)) {
        std::string body;
        std::vector<std::uint8_t> chunk(4096);
        while (body.size() < 4096) {
            // The request shrinks as the body fills, so no more than 4096 bytes are collected. An
            // error or early end stops the loop, and what has arrived is still searched for a
            // message.
            auto n = r.body->read(chunk.data(), 4096 - body.size());
            if (!n || *n == 0) break;
            body.append(reinterpret_cast<const char*>(chunk.data()), *n);
        }
        if (auto message = error_document_message(media, body))
            return base::fail(fmt::format("the server refused the stream: {}", *message));
        return base::fail(fmt::format("the server answered {} rather than audio", media));
    }

    OpenedStream out;
    out.info = HeaderTags{r.name, r.genre, r.url, r.description, r.content_type.value_or(""), r.bitrate};
    const std::optional<std::string> extension = mime_to_extension(r.content_type.value_or(""));

    if (request.live) {
        const bool ogg = extension == "ogg" || request.hint == "ogg";
        TitleListener listener = [on_tags](const std::string& artist, const std::string& title) {
            if (on_tags) on_tags({artist, title});
        };
        auto tape = LiveTape::create(live_buffer_secs, r.bitrate, ogg, std::move(listener), interrupt, clock);
        // The title sink is weak for the same reason as the feed's pointer: the feeder owns the
        // body, and the tape must be able to go away under it.
        auto body = wrap_icy(r, std::weak_ptr<LiveTape>(tape));
        auto feed = std::make_unique<StationFeed>(request.url, request.headers, std::move(body), tape);
        if (auto spawned = spawn_feeder(tape, std::move(feed), "station", std::move(on_state), interrupt, clock);
            !spawned)
            return base::fail(spawned.error());
        out.source = tape->open_reader(0);
        out.tape = std::move(tape);
        return out;
    }

    // A download needs a known, non-zero size within the limit, proven range support and no
    // interleaved metadata, which would end up among the file's bytes.
    if (r.total_length && *r.total_length >= 1 && *r.total_length <= kDownloadMax && !r.metaint && r.status == 206) {
        // Nothing of this body is read; the fetcher is given the URL and headers instead.
        r.body.reset();
        auto fetcher = std::make_shared<RangeFetcher>(request.url, request.headers);
        auto started = start_download(std::move(fetcher), *r.total_length, request.url, clock);
        if (!started) return base::fail(started.error());
        // The reader holds the progress view, which the entry only sees weakly.
        out.source = std::make_unique<ChunkReader>(download_backend(std::move(started->handle)), *r.total_length,
                                                   true, std::nullopt, started->view);
        out.download = std::move(started->view);
        return out;
    }

    std::optional<std::uint64_t> byte_len;
    // With interleaved titles the server's length would count metadata as well as audio, so no
    // length is reported.
    if (!r.metaint) byte_len = r.total_length ? r.total_length : r.content_length;
    // Metadata also rules out seeking by range, as audio offsets differ from the server's: with an
    // interval of 16000, audio byte 16000 lies at 16001 or later, behind at least the length byte.
    const bool seekable = r.status == 206 && r.total_length && !r.metaint;
    auto body = wrap_icy(r, on_tags);
    out.source = std::make_unique<HttpStream>(request.url, request.headers, std::move(body), byte_len, seekable,
                                              on_tags, began, clock);
    return out;
}

StationOpener station_opener(std::shared_ptr<EngineClock> clock) {
    // The clock is captured by value, so the opener keeps it alive for as long as it exists
    // itself.
    return [clock](const RemoteEntry& entry, const EntryHooks& hooks, std::shared_ptr<std::atomic<bool>> interrupt,
                   std::uint32_t live_buffer_secs) -> base::Result<StationStream> {
        StreamRequest request{entry.url, entry.extra_headers, entry.extension_hint, entry.live};
        auto opened = open_station_stream(request, hooks.on_tags, hooks.on_state, std::move(interrupt),
                                          live_buffer_secs, clock);
        if (!opened) return base::fail(opened.error());
        StationStream s;
        // The source has a single owner and is moved, while the tape and the download view are
        // shared pointers and are copied.
        s.source = std::move(opened->source);
        s.content_type = opened->info.content_type;
        s.header_tags = opened->info;
        s.download = opened->download;
        s.tape = opened->tape;
        return s;
    };
}

}  // namespace zyv::playback::streams
