/*
 * Separates a station's audio from the metadata blocks the server puts between it. Each read
 * counts down the audio bytes left before the next block; at zero it takes the block from the
 * inner source, parses its title, sends a changed one to the sink and goes on with audio. While a
 * capture hook is set and capturing is on, the same audio and titles also go to the hook in stream
 * order. The hook is process-wide and guarded by a lock, but a reader copies it once at
 * construction and uses that copy for life.
 */
#include "playback/streams/icy.h"

#include <algorithm>
#include <shared_mutex>

#include "base/utf8.h"
#include "i18n/text_util.h"
#include "playback/streams/tape.h"

namespace zyv::playback::streams {
namespace {

struct CaptureSlot {
    std::shared_mutex mutex;
    CaptureHook hook;
};
CaptureSlot& slot() {
    static CaptureSlot* s = new CaptureSlot;  // outlives static destruction: feeders may still end late
    return *s;
}
std::atomic<bool> g_capture_enabled{false};

std::string lossy_utf8(std::span<const std::uint8_t> bytes) {
    return base::utf8::lossy(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

void set_capture_hook(CaptureHook hook) {
    std::unique_lock lock(slot().mutex);
    slot().hook = std::move(hook);
}
// Hands out a shared pointer, so the caller can run the hook without the lock and a replacement
// cannot destroy it in mid-call.
CaptureHook capture_hook() {
    std::shared_lock lock(slot().mutex);
    return slot().hook;
}
void set_capture_streams_enabled(bool on) { g_capture_enabled.store(on); }
bool capture_streams_enabled() { return g_capture_enabled.load(); }

std::optional<std::string> parse_stream_title(std::span<const std::uint8_t> block) {
    const std::string text = lossy_utf8(block);
    constexpr std::string_view key = "StreamTitle='";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return std::nullopt;
    std::string_view rest = std::string_view(text).substr(at + key.size());
    // The end is a quote followed by a semicolon, so an apostrophe inside survives:
    // StreamTitle='Don't Stop'; gives Don't Stop. Without that end, the zero padding has to go
    // first, because it hides the closing quote.
    const std::size_t close = rest.find("';");
    if (close != std::string_view::npos) {
        rest = rest.substr(0, close);
    } else {
        while (!rest.empty() && rest.back() == '\0') rest.remove_suffix(1);
        while (!rest.empty() && rest.back() == '\'') rest.remove_suffix(1);
    }
    std::string_view trimmed = i18n::text::trim(rest);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

StreamTitle split_stream_title(std::string_view text) {
    // Only the first separator counts: "A - B - C" gives artist "A" and title "B - C".
    const std::size_t at = text.find(" - ");
    if (at == std::string_view::npos) return {"", std::string(text)};
    return {std::string(i18n::text::trim(text.substr(0, at))), std::string(i18n::text::trim(text.substr(at + 3)))};
}

// An interval of 0 would leave no audio due between blocks, so it is raised to 1. The countdown is
// initialised from the corrected member, which relies on metaint_ being declared before
// remaining_.
IcyReader::IcyReader(std::unique_ptr<ffmpeg::ByteSource> inner, std::uint64_t metaint, TitleSink sink)
    : inner_(std::move(inner)), metaint_(std::max<std::uint64_t>(metaint, 1)), remaining_(metaint_),
      sink_(std::move(sink)), capture_(capture_hook()) {}

IcyReader::~IcyReader() {
    // Sent even while capturing is switched off, unlike audio and titles.
    if (capture_) (*capture_)(CaptureEvent{CaptureEvent::Kind::StreamEnded, {}, {}});
}

void IcyReader::flush_capture() {
    if (capture_buffer_.empty()) return;
    if (capture_) {
        CaptureEvent e{CaptureEvent::Kind::Audio, std::move(capture_buffer_), {}};
        // A moved-from vector has no specified content, so collecting restarts from a fresh one.
        capture_buffer_ = {};
        (*capture_)(std::move(e));
    } else {
        capture_buffer_.clear();
    }
}

void IcyReader::deliver_title(const StreamTitle& title) {
    if (auto* f = std::get_if<0>(&sink_)) {
        if (*f) (*f)({title.artist, title.title});
    } else if (auto tape = std::get<1>(sink_).lock()) {
        // The tape is held weakly; a title for one that is gone is dropped.
        tape->push_title(title.artist, title.title);
    }
}

base::Result<std::size_t> IcyReader::read(std::uint8_t* dst, std::size_t n) {
    if (n == 0) return std::size_t(0);
    if (remaining_ == 0) {
        std::uint8_t length = 0;
        auto got = inner_->read(&length, 1);
        if (!got) return got;
        if (*got == 0) return std::size_t(0);
        if (length != 0) {
            // The length byte counts units of 16 bytes: 3 means 48 bytes, and the largest block is
            // 255 * 16 = 4080.
            const std::size_t size = std::size_t(length) * 16;
            block_.assign(size, 0);
            std::size_t filled = 0;
            while (filled < size) {
                auto more = inner_->read(block_.data() + filled, size - filled);
                if (!more) return more;
                if (*more == 0) return std::size_t(0);
                filled += *more;
            }
            // A repeated title is skipped, so sink and hook hear only of changes.
            if (auto text = parse_stream_title(block_); text && *text != last_title_) {
                last_title_ = *text;
                StreamTitle title = split_stream_title(*text);
                deliver_title(title);
                if (capture_ && capture_streams_enabled()) {
                    // Audio from before the title must reach the hook first, even if less than a
                    // full chunk has been collected.
                    flush_capture();
                    (*capture_)(CaptureEvent{CaptureEvent::Kind::Title, {}, title});
                }
            }
        }
        remaining_ = metaint_;
    }
    // Stops at the next block: with n = 4096 and 1000 bytes remaining, 1000 are requested. Asking
    // for more would pass metadata to the decoder as audio.
    const std::size_t want = std::size_t(std::min<std::uint64_t>(n, remaining_));
    auto got = inner_->read(dst, want);
    if (!got) return got;
    remaining_ -= *got;
    if (*got == 0) return std::size_t(0);
    if (capture_ && capture_streams_enabled()) {
        capture_buffer_.insert(capture_buffer_.end(), dst, dst + *got);
        if (capture_buffer_.size() >= kCaptureChunk) flush_capture();
    }
    return *got;
}

std::unique_ptr<ffmpeg::ByteSource> icy_reader_new(std::unique_ptr<ffmpeg::ByteSource> inner, std::uint64_t metaint,
                                                   TitleSink sink) {
    return std::make_unique<IcyReader>(std::move(inner), metaint, std::move(sink));
}

}  // namespace zyv::playback::streams
