/*
 * Decides how a plugin's byte stream is read. A short, seekable stream that the plugin allows to
 * be downloaded is fetched by a download and read back from it; others are read through the
 * plugin's handle directly. Live streams take a separate path: a feeder pulls bytes in order into
 * a tape, reopening the plugin stream to reconnect, and the caller reads from the tape. The handle
 * is moved along each path, so one object holds it at a time.
 */
#include "playback/plugin/plugin_stream.h"

#include <cstring>

#include "base/log.h"
#include "playback/streams/station.h"

namespace zyv::playback {
namespace {

constexpr std::string_view kTarget = "zyv_playback::plugin";

// The download fetches through the plugin's own reads.
class PluginRangeSource final : public streams::RangeSource {
public:
    explicit PluginRangeSource(std::unique_ptr<PluginStreamHandle> handle)
        : handle_(std::move(handle)) {}
    base::Result<std::vector<std::uint8_t>> fetch(std::uint64_t offset, std::size_t n) override {
        if (!handle_) return base::fail("the stream is closed");
        return handle_->read_at(offset, n);
    }
    // Gives the handle back when the download could not start; a fetch after that reports the
    // stream closed.
    std::unique_ptr<PluginStreamHandle> take() { return std::move(handle_); }

private:
    std::unique_ptr<PluginStreamHandle> handle_;
};

// The chunk reader's backend over a running download.
class DownloadBackend final : public PluginStreamHandle {
public:
    explicit DownloadBackend(std::unique_ptr<streams::DownloadHandle> handle)
        : handle_(std::move(handle)) {}
    base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset,
                                                    std::size_t length) override {
        return handle_->read_at(offset, length);
    }

private:
    std::unique_ptr<streams::DownloadHandle> handle_;
};

// What the live feeder reads: the plugin's bytes in order, from byte 0 of
// each opening.
class PluginFeed final : public streams::FeedSource {
public:
    PluginFeed(std::unique_ptr<PluginStreamHandle> handle, PluginReopen reopen)
        : handle_(std::move(handle)), reopen_(std::move(reopen)) {}
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        if (!handle_) return base::fail("the stream is closed");
        auto got = handle_->read_at(offset_, n);
        if (!got) return base::fail(got.error());
        // The answer may be shorter or longer than asked. Only what fits dst is copied, and the
        // offset moves by that amount: 1000 bytes for a first request of 4096 put the next read at
        // 1000.
        const std::size_t k = std::min(n, got->size());
        if (k > 0) std::memcpy(dst, got->data(), k);
        offset_ += k;
        return k;
    }
    base::Result<> reconnect() override {
        handle_.reset();  // the plugin closes the old stream before opening anew
        if (!reopen_) return base::fail("no plugin opener");
        // A failed reopening leaves no handle, so read keeps failing until a later reconnect
        // succeeds.
        auto opened = reopen_();
        if (!opened) return base::fail(opened.error());
        if (!opened->handle) return base::fail("the stream is closed");
        handle_ = std::move(opened->handle);
        // A new opening counts from its own byte 0, so keeping the old offset would skip its
        // start.
        offset_ = 0;
        return {};
    }

private:
    std::unique_ptr<PluginStreamHandle> handle_;
    PluginReopen reopen_;
    std::uint64_t offset_ = 0;
};

}  // namespace

std::unique_ptr<PluginStreamHandle> download_backend(
    std::unique_ptr<streams::DownloadHandle> handle) {
    return std::make_unique<DownloadBackend>(std::move(handle));
}

PluginStream plugin_stream_of(PluginOpenAnswer answer, std::string label) {
    PluginStream s;
    // An unknown length stays unset, which later rules out the download.
    s.byte_len = answer.length;
    s.label = std::move(label);
    s.backend = std::move(answer.handle);
    s.downloadable = answer.downloadable;
    s.seekable = answer.seekable;
    s.hint = answer.hint.value_or("");
    return s;
}

PluginBackend plugin_stream_backend(PluginStream stream, std::shared_ptr<EngineClock> clock) {
    PluginBackend out;
    // An unset or zero length fails here, so the dereference in the start_download call below is
    // reached only with a value.
    const bool small =
        stream.byte_len && *stream.byte_len >= 1 && *stream.byte_len <= kPluginDownloadMax;
    if (!(stream.seekable && small && stream.downloadable)) {
        out.backend = std::move(stream.backend);
        return out;
    }
    // Shared so that this function keeps a way to the handle after passing the source to the
    // download; if the start fails, take recovers it and the stream is read directly.
    auto fetcher = std::make_shared<PluginRangeSource>(std::move(stream.backend));
    auto started = streams::start_download(fetcher, *stream.byte_len, stream.label,
                                           clock ? std::move(clock) : system_clock());
    if (!started) {
        base::log_warn(kTarget, "plugin stream: {}; reading it as it plays instead",
                       started.error().message);
        out.backend = fetcher->take();
        return out;
    }
    out.backend = download_backend(std::move(started->handle));
    out.view = std::move(started->view);
    return out;
}

// Matches the whole hint with ASCII letters folded, whatever the locale: OPUS matches, audio/ogg
// does not. The words compared against must be lower case, as only the hint's letters are folded.
bool plugin_hint_is_ogg(std::string_view hint) {
    auto equals = [&](std::string_view word) {
        if (hint.size() != word.size()) return false;
        for (std::size_t i = 0; i < hint.size(); ++i) {
            char c = hint[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    return equals("opus") || equals("ogg");
}

base::Result<LivePluginStream> open_live_plugin_stream(PluginReopen reopen, PluginStream stream,
                                                       std::function<void(std::uint8_t)> on_state,
                                                       std::shared_ptr<std::atomic<bool>> interrupt,
                                                       std::uint32_t live_buffer_secs,
                                                       std::shared_ptr<EngineClock> clock) {
    // Settled once, so that the tape and the feeder run on the same clock.
    if (!clock) clock = system_clock();
    // A plugin gives no bit rate and no in-band titles.
    auto tape = streams::LiveTape::create(
        live_buffer_secs, 0, plugin_hint_is_ogg(stream.hint),
        [](const std::string&, const std::string&) {}, interrupt, clock);
    auto feed = std::make_unique<PluginFeed>(std::move(stream.backend), std::move(reopen));
    if (auto spawned = streams::spawn_feeder(tape, std::move(feed), "plugin stream",
                                             std::move(on_state), std::move(interrupt), clock);
        !spawned)
        return base::fail(spawned.error());
    LivePluginStream out;
    // The reader starts at position 0 and has to be opened before the tape is moved into the
    // result.
    out.reader = tape->open_reader(0);
    out.tape = std::move(tape);
    return out;
}

}  // namespace zyv::playback
