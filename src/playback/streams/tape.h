/*
 * Splits the work between LiveTape, which owns the bytes and the shared state, and TapeReader,
 * which holds a position and a shared pointer that keeps the tape alive. Positions count bytes
 * from the beginning of the tape, not of the buffer, so readers, marks and reconnections stay
 * comparable after old bytes are dropped. Most DecoderTape overrides just forward to the tape's
 * own methods, so a decoder can work through that interface alone. Tapes are made with create,
 * because opening a reader needs a shared owner.
 */
#pragma once
// The time-shift tape of a live stream: a bounded window of the stream's
// encoded bytes, with the title marks and reconnection points that fell in
// it, a byte-rate estimate and a smoothed live edge. The feed thread appends,
// the decode thread reads through TapeReaders. One mutex guards the state;
// the title listener is called after it is released.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "playback/decode/track_decoder.h"
#include "playback/engine/engine_clock.h"
#include "playback/ffmpeg/byte_source.h"

namespace zyv::playback::streams {

// Down leaves a reader waiting at the head unless the interrupt flag is set; Gone makes it fail
// there.
enum class FeedState : std::uint8_t { Running = 0, Down = 1, Gone = 2 };
// End exists for callers that ask for it, but reader_seek refuses it because a live stream has no
// end.
enum class SeekOrigin { Start, Current, End };

using TitleListener = std::function<void(const std::string& artist, const std::string& title)>;

// A title and the byte at which it was announced. initial marks the title already playing when a
// connection began, which is kept for display but not listed as a change.
struct TapeMark {
    std::string artist, title;
    std::uint64_t position = 0;
    bool initial = false;
};

class TapeReader;

class LiveTape final : public DecoderTape, public std::enable_shared_from_this<LiveTape> {
public:
    /// `memory_cap` defaults to live_buffer_cap().
    static std::shared_ptr<LiveTape> create(std::uint32_t live_secs, std::uint32_t kbps, bool ogg,
                                            TitleListener listener, std::shared_ptr<std::atomic<bool>> interrupt,
                                            std::shared_ptr<EngineClock> clock = system_clock(),
                                            std::optional<std::uint64_t> memory_cap = std::nullopt);

    // Feed thread.
    void append(std::span<const std::uint8_t> chunk);
    void mark_reconnect();
    void set_feed_state(FeedState state);
    // The title takes the head at the time of the call as its position, so the bytes before a
    // title must be appended before it is pushed.
    void push_title(const std::string& artist, const std::string& title);

    // Decode thread.
    std::unique_ptr<TapeReader> open_reader(std::uint64_t position);
    std::uint64_t read_position() const;
    // Pairs with an earlier open_reader: it puts back the origin and decoded time saved there, and
    // only the latest opening is remembered.
    void restore_position(std::uint64_t position);
    void note_decoded(double secs);
    void set_output_delay(double secs);
    void set_live_buffer(std::uint32_t secs);
    // Clears what it reports, as does pause_outlasted, which calls it; whichever asks first gets
    // the answer.
    bool take_overrun();
    TapeStatus tape_status() const;
    std::vector<TitleMark> list_titles() const;
    std::vector<ReconnectMark> list_reconnects() const;
    // Grows when the listed titles or reconnections change, so a caller can compare it and skip
    // rebuilding its lists.
    std::uint64_t revision() const;
    // Also updates the shift state, just as a real jump does, although it opens no reader.
    std::uint64_t position_for_behind(double secs) const;

    // Inspection (tests, the engine's published facts).
    std::uint64_t window_start() const;
    std::uint64_t write_head() const;
    std::size_t allocation() const;
    std::vector<TapeMark> marks() const;
    FeedState feed_state() const;
    double current_rate() const;

    // DecoderTape.
    void produced_secs(double secs) override { note_decoded(secs); }
    void set_unheard_secs(double secs) override { set_output_delay(secs); }
    TapeStatus status() const override { return tape_status(); }
    // The revision serves as the identity: an unchanged number means the same lists of titles and
    // reconnections.
    std::uint64_t tags_identity() const override { return revision(); }
    std::vector<TitleMark> title_marks() const override { return list_titles(); }
    std::vector<ReconnectMark> reconnect_marks() const override { return list_reconnects(); }
    std::optional<std::pair<std::string, std::string>> segment_tags() const override;
    bool pause_outlasted() const override;
    void set_capacity_secs(std::uint32_t secs) override { set_live_buffer(secs); }
    base::Result<std::unique_ptr<ffmpeg::ByteSource>> reader_behind(double secs) override;
    void reader_behind_failed() override;

    // TapeReader.
    base::Result<std::size_t> reader_read(std::uint64_t& position, std::uint8_t* dst, std::size_t n);
    base::Result<std::uint64_t> reader_seek(std::uint64_t& position, SeekOrigin origin, std::int64_t offset);

private:
    using Instant = EngineClock::Instant;
    LiveTape(std::uint32_t live_secs, std::uint32_t kbps, bool ogg, TitleListener listener,
             std::shared_ptr<std::atomic<bool>> interrupt, std::shared_ptr<EngineClock> clock, std::uint64_t cap);

    // Everything here is guarded by mutex_. The helpers below take it by reference as a sign that
    // the caller already holds the lock.
    struct State {
        bool announced = false;
        std::uint64_t announced_position = 0;
        bool rate_known = false;
        double settled_rate = 0;
        // Set when the station announced its bitrate; measurements then never replace
        // settled_rate.
        bool rate_locked = false;
        Instant created{};
        std::uint64_t total_bytes = 0;
        // When measured rates first began to disagree with settled_rate; empty while they agree.
        std::optional<Instant> deviation_since;
        // Bytes read and seconds decoded in the current measuring window; both restart when it
        // closes.
        std::uint64_t measure_bytes = 0;
        double measure_secs = 0;
        // Empty until the first status or list call, which sets it to the head.
        std::optional<double> edge_estimate;
        Instant edge_time{};
        bool correcting = false;
        double correct_direction = 0;
        std::vector<std::uint8_t> bytes;
        // Position of the first byte held. The buffer covers start up to, but not including, head.
        std::uint64_t start = 0;
        std::deque<std::uint64_t> reconnects;
        // In order of position, because each is pushed at the head. The front one may lie before
        // start.
        std::deque<TapeMark> marks;
        std::uint64_t memory_cap = 0;
        // Where the last read or seek by any reader ended; the playhead never runs ahead of it
        // while that byte is in the window.
        std::uint64_t read_position = 0;
        double lag_baseline = 0;
        std::uint64_t revision = 0;
        std::uint64_t last_chunk = 0;
        // Where the current stretch of playback began. decoded_secs counts from here, so the two
        // must change together.
        std::uint64_t origin = 0;
        double decoded_secs = 0;
        std::uint64_t saved_origin = 0;
        double saved_decoded_secs = 0;
        double last_decoded_secs = 0;
        double output_delay_secs = 0;
        // True at the start and after a reconnection, until a new title is pushed.
        bool next_mark_initial = true;
        // True when the listener is behind by a pause or a jump and not just by buffering;
        // behind_secs stays 0 without it.
        bool shifted = false;
        bool overrun = false;
        FeedState feed_state = FeedState::Running;
        std::optional<std::pair<std::string, std::string>> announced_tags;
        std::uint64_t saved_read_position = 0;
    };

    std::uint64_t head(const State& s) const { return s.start + s.bytes.size(); }
    // These helpers run with mutex_ held and must not call the public methods, which would lock it
    // again.
    double rate_of(const State& s) const;
    std::uint64_t capacity_bytes(const State& s, double rate) const;
    void trim(State& s, std::uint64_t keep);
    // Const only in name: it advances the estimate in the State it is given.
    double live_edge(State& s, Instant now, double rate) const;
    double playhead(const State& s, double rate) const;
    double margin(const State& s, double rate) const;
    std::uint64_t behind_target(State& s, double secs) const;
    std::unique_ptr<TapeReader> open_reader_locked(State& s, std::uint64_t position);

    TitleListener listener_;
    std::shared_ptr<std::atomic<bool>> interrupt_;
    std::shared_ptr<EngineClock> clock_;
    const bool ogg_;
    // Atomic because set_live_buffer stores it before taking the mutex.
    std::atomic<std::uint32_t> live_secs_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    // Mutable because const status calls move the live edge and the lag baseline.
    mutable State s_;
};

/// A reader at its own position; not seekable for the demuxer, without length.
class TapeReader final : public ffmpeg::ByteSource {
public:
    TapeReader(std::shared_ptr<LiveTape> tape, std::uint64_t position) : tape_(std::move(tape)), position_(position) {}
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        return tape_->reader_read(position_, dst, n);
    }
    base::Result<std::uint64_t> seek(std::uint64_t pos) override {
        // Limits the position to what a signed offset can hold, so a huge value is not turned into
        // a negative one.
        return tape_->reader_seek(position_, SeekOrigin::Start, std::int64_t(std::min<std::uint64_t>(pos, INT64_MAX)));
    }
    base::Result<std::uint64_t> seek_from(SeekOrigin origin, std::int64_t offset) {
        return tape_->reader_seek(position_, origin, offset);
    }
    std::uint64_t position() const { return position_; }
    const std::shared_ptr<LiveTape>& tape() const { return tape_; }

private:
    std::shared_ptr<LiveTape> tape_;
    std::uint64_t position_;
};

/// Seconds or bytes to u64: toward zero, negative to 0, too large to the maximum.
std::uint64_t saturate_u64(double value);

}  // namespace zyv::playback::streams
