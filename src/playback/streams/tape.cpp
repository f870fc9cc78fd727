/*
 * Keeps a sliding window of a live stream's bytes and works out where the listener is in it, in
 * bytes and in seconds. append adds at the head and trim drops from the front, while reader_read
 * copies bytes out, waits at the head and reports title changes. note_decoded turns decoded audio
 * into a byte rate, and playhead uses that rate to find the byte being heard. The status and list
 * methods compare it with live_edge, a smoothed head that moves on when they call it.
 * reader_behind jumps back in time and reader_behind_failed undoes the jump.
 */
#include "playback/streams/tape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/log.h"
#include "playback/streams/live_buffer.h"

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::tape";
constexpr double kDefaultRate = 16384;
// These bounds apply only when the window is sized, so an odd rate estimate can neither starve nor
// inflate the buffer. Converting bytes to seconds uses the unclamped rate.
constexpr double kRateFloor = 16384, kRateCeiling = 1048576;
constexpr std::uint64_t kOggSpan = 1048576;
constexpr double kInf = std::numeric_limits<double>::infinity();

double seconds_between(EngineClock::Instant a, EngineClock::Instant b) {
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace

std::uint64_t saturate_u64(double value) {
    if (!(value > 0)) return 0;  // negative and NaN
    // The literal has no exact double and rounds up to 2 to the 64th, so this catches the first
    // value that does not fit. Casting such a value to an integer would be undefined.
    if (value >= 18446744073709551615.0) return UINT64_MAX;
    return std::uint64_t(value);
}

std::shared_ptr<LiveTape> LiveTape::create(std::uint32_t live_secs, std::uint32_t kbps, bool ogg,
                                           TitleListener listener, std::shared_ptr<std::atomic<bool>> interrupt,
                                           std::shared_ptr<EngineClock> clock, std::optional<std::uint64_t> cap) {
    if (!clock) clock = system_clock();
    // The private constructor rules out make_shared, yet a shared_ptr must own the tape from the
    // start because open_reader_locked calls shared_from_this.
    return std::shared_ptr<LiveTape>(new LiveTape(live_secs, kbps, ogg, std::move(listener), std::move(interrupt),
                                                  std::move(clock), cap.value_or(live_buffer_cap())));
}

LiveTape::LiveTape(std::uint32_t live_secs, std::uint32_t kbps, bool ogg, TitleListener listener,
                   std::shared_ptr<std::atomic<bool>> interrupt, std::shared_ptr<EngineClock> clock,
                   std::uint64_t cap)
    : listener_(std::move(listener)),
      interrupt_(std::move(interrupt)),
      clock_(std::move(clock)),
      ogg_(ogg),
      live_secs_(live_secs) {
    // A nonzero kbps fixes the rate for good: 128 becomes 128 * 1000 * 0.125 = 16000 bytes per
    // second, and note_decoded then leaves it alone. With 0 the rate has to be measured.
    s_.rate_known = s_.rate_locked = kbps != 0;
    s_.settled_rate = double(kbps) * 1000.0 * 0.125;
    s_.created = s_.edge_time = clock_->now();
    s_.memory_cap = cap;
    // Infinity stands for no baseline yet; the next tape_status replaces it with the lag it finds.
    s_.lag_baseline = kInf;
}

// Bytes per second from the best source so far: the announced or measured rate, then the average
// since creation once five whole seconds have passed, then the default. 100000 bytes after 5 s
// give 20000. The early default keeps a burst at connection from being read as a huge rate.
double LiveTape::rate_of(const State& s) const {
    if (s.rate_known) return s.settled_rate;
    const double elapsed = seconds_between(s.created, clock_->now());
    if (std::floor(elapsed) >= 5) return double(s.total_bytes) / elapsed;
    return kDefaultRate;
}

// Bytes the window should hold for the configured seconds, never above the memory cap. At 16000
// bytes per second the floor applies, so 60 s ask for 16384 * 60 = 983040 bytes.
std::uint64_t LiveTape::capacity_bytes(const State& s, double rate) const {
    const double r = std::clamp(rate, kRateFloor, kRateCeiling);
    return std::min(saturate_u64(r * double(live_secs_.load())), s.memory_cap);
}

void LiveTape::append(std::span<const std::uint8_t> chunk) {
    if (chunk.empty()) return;
    {
        std::lock_guard lock(mutex_);
        State& s = s_;
        // Counted before rate_of runs, so an average taken from total_bytes includes this chunk.
        s.total_bytes += chunk.size();
        s.last_chunk = chunk.size();
        const std::uint64_t cap = capacity_bytes(s, rate_of(s));
        const std::size_t len = s.bytes.size();
        // Growth is reserved by hand, with at most a sixteenth of the cap as spare room. The
        // vector's own growth policy could overshoot the memory cap by far more.
        if (s.bytes.capacity() - len < chunk.size())
            s.bytes.reserve(len + chunk.size() + std::size_t(std::min<std::uint64_t>(len, cap / 16)));
        s.bytes.insert(s.bytes.end(), chunk.begin(), chunk.end());
        trim(s, cap);
    }
    // Wakes readers waiting at the head, after the lock is released so that they can take it at
    // once.
    cv_.notify_all();
}

// Cuts the window back to keep bytes, but only once it is more than a sixteenth over. With keep at
// 160000 nothing happens up to 170000, and 170001 bytes drop 10001 in one go, so the costly erase
// at the front does not run for each chunk. The newest mark at or before the new start stays,
// because it names the title playing there.
void LiveTape::trim(State& s, std::uint64_t keep) {
    const std::uint64_t slack = keep + keep / 16;
    if (s.bytes.size() <= slack) return;
    auto count = [&](std::uint64_t from, std::uint64_t to) {
        std::size_t n = 0;
        for (const auto& m : s.marks)
            if (!m.initial && m.position >= from && m.position <= to) ++n;
        return n;
    };
    // Counted before and after the cut, so that revision changes only if a listed title left the
    // window. Initial marks are not listed and do not count.
    const std::size_t before = count(s.start, head(s));
    const std::size_t drop = s.bytes.size() - std::size_t(keep);
    s.bytes.erase(s.bytes.begin(), s.bytes.begin() + std::ptrdiff_t(drop));
    // Must move together with the erase: a byte at position p is found at index p - start.
    s.start += drop;
    bool popped = false;
    while (!s.reconnects.empty() && s.reconnects.front() <= s.start) {
        s.reconnects.pop_front();
        popped = true;
    }
    while (s.marks.size() >= 2 && s.marks[1].position <= s.start) s.marks.pop_front();
    if (count(s.start, head(s)) != before || popped) ++s.revision;
    // Erasing keeps a vector's allocation, so after a large cut, such as a smaller live buffer,
    // the bytes move to a new vector and the old memory is given back.
    if (s.bytes.capacity() > slack + keep / 2) {
        std::vector<std::uint8_t> fresh;
        fresh.reserve(std::size_t(keep < 16 ? keep : slack));
        fresh.assign(s.bytes.begin(), s.bytes.end());
        s.bytes.swap(fresh);
    }
}

void LiveTape::mark_reconnect() {
    std::lock_guard lock(mutex_);
    // The head is the position of the first byte the new connection will deliver.
    s_.reconnects.push_back(head(s_));
    ++s_.revision;
    // The next title pushed describes what was already playing at the join, so it is marked
    // initial and not listed as a change.
    s_.next_mark_initial = true;
}

void LiveTape::set_feed_state(FeedState state) {
    {
        std::lock_guard lock(mutex_);
        s_.feed_state = state;
    }
    // A reader blocked at the head has to see Down or Gone without waiting out its timeout.
    cv_.notify_all();
}

void LiveTape::push_title(const std::string& artist, const std::string& title) {
    std::lock_guard lock(mutex_);
    // A title equal to the newest mark adds nothing, so repeated announcements do not cut one
    // title into pieces.
    if (!s_.marks.empty() && s_.marks.back().artist == artist && s_.marks.back().title == title) return;
    TapeMark m{artist, title, head(s_), s_.next_mark_initial};
    s_.next_mark_initial = false;
    if (!m.initial) ++s_.revision;
    s_.marks.push_back(std::move(m));
}

// Starts a new stretch of playback at a position clamped into the window. origin and decoded_secs
// restart together because playhead adds one to the other; their old values are saved for
// restore_position. Clearing announced makes the first read report its title even if it is the
// same mark as before.
std::unique_ptr<TapeReader> LiveTape::open_reader_locked(State& s, std::uint64_t position) {
    position = std::clamp(position, s.start, head(s));
    s.read_position = position;
    s.saved_origin = s.origin;
    s.saved_decoded_secs = s.decoded_secs;
    s.origin = position;
    s.decoded_secs = 0;
    s.announced = false;
    return std::make_unique<TapeReader>(shared_from_this(), position);
}

std::unique_ptr<TapeReader> LiveTape::open_reader(std::uint64_t position) {
    std::lock_guard lock(mutex_);
    return open_reader_locked(s_, position);
}

std::uint64_t LiveTape::read_position() const {
    std::lock_guard lock(mutex_);
    return s_.read_position;
}

// The closest a listener may be placed to the head, in bytes: two seconds, or one and a half
// chunks if that is more. At 16000 bytes per second a 4096 byte chunk gives 32000, a 65536 byte
// chunk 98304.
double LiveTape::margin(const State& s, double rate) const {
    return std::max(2 * rate, 1.5 * double(s.last_chunk));
}

// Goes back to the stretch that open_reader_locked saved. shifted is worked out again from the
// distance to the head, since the abandoned jump may have changed it.
void LiveTape::restore_position(std::uint64_t position) {
    std::lock_guard lock(mutex_);
    State& s = s_;
    s.read_position = position;
    s.origin = s.saved_origin;
    s.decoded_secs = s.saved_decoded_secs;
    const std::uint64_t h = head(s);
    const double lag = h > position ? double(h - position) : 0.0;
    s.shifted = margin(s, rate_of(s)) < lag;
    s.lag_baseline = kInf;
}

// Adds decoded audio to the playhead and measures the rate in windows of at least 10 s: 200000
// bytes read over 10 s give 20000 bytes per second. Zero, negative and NaN durations are ignored.
void LiveTape::note_decoded(double secs) {
    if (!(secs > 0)) return;
    std::lock_guard lock(mutex_);
    State& s = s_;
    // Bytes read before the window's first decoded audio belong to no measured time and are left
    // out.
    if (s.measure_secs == 0) s.measure_bytes = 0;
    s.measure_secs += secs;
    if (s.measure_secs >= 10) {
        const double measured = double(s.measure_bytes) / s.measure_secs;
        s.measure_bytes = 0;
        s.measure_secs = 0;
        const auto now = clock_->now();
        // No bytes in a window means one read covered more audio than the
        // window, not a silent station: the rate stays as it was.
        if (measured <= 0) {
        } else if (!s.rate_known) {
            s.rate_known = true;
            // The first full window settles the rate at once; later ones have to prove themselves
            // first.
            s.settled_rate = measured;
        } else if (s.rate_locked) {
        } else if (std::abs(measured - s.settled_rate) <= 0.2 * s.settled_rate) {
            // Within a fifth of the settled rate counts as agreement: at 16000, 19200 still passes
            // and 20000 does not. One such window cancels a deviation under way.
            s.deviation_since.reset();
        } else if (!s.deviation_since) {
            s.deviation_since = now;
        } else if (std::chrono::duration_cast<std::chrono::seconds>(now - *s.deviation_since).count() > 29) {
            // Reached only when windows have kept disagreeing for 30 whole seconds, so one odd
            // window can't change the rate. Logged before the assignment, while the old rate is
            // still there to print.
            base::log_info(kTarget, "station rate re-settled at {} bytes/s from {}", measured, s.settled_rate);
            s.settled_rate = measured;
            s.deviation_since.reset();
        }
    }
    s.decoded_secs += secs;
}

void LiveTape::set_output_delay(double secs) {
    std::lock_guard lock(mutex_);
    s_.output_delay_secs = std::max(secs, 0.0);
}

void LiveTape::set_live_buffer(std::uint32_t secs) {
    live_secs_.store(secs);
    std::lock_guard lock(mutex_);
    // Trims at once, so a smaller setting frees memory without waiting for the next chunk. A
    // larger one brings no dropped bytes back.
    trim(s_, capacity_bytes(s_, rate_of(s_)));
}

bool LiveTape::take_overrun() {
    std::lock_guard lock(mutex_);
    // Reading clears the flag, so one overrun is reported once.
    return std::exchange(s_.overrun, false);
}

double LiveTape::live_edge(State& s, Instant now, double rate) const {
    const double h = double(head(s));
    if (!s.edge_estimate) {
        s.edge_estimate = h;
        s.edge_time = now;
        return h;
    }
    const double dt = seconds_between(s.edge_time, now);
    s.edge_time = now;
    const double allowance = std::max(1.5 * std::min(double(s.last_chunk) / rate, 4.0), 0.75);
    const double lead = (h - *s.edge_estimate) / rate;
    const double err = lead - 1.25 * allowance;
    const double direction = err >= 0 ? 1.0 : -1.0;
    // Correction ends when the error changes sign, not when the lead re-enters the band; otherwise
    // the speed would flicker at the band's border.
    if (s.correcting && direction != s.correct_direction) s.correcting = false;
    double speed = 1;
    // The factor stays between 0 and 2, so it can halt the estimate but not reverse it. With a 1.5
    // s allowance, a lead of 3.5 s gives an error of 1.625 and a speed of 1.8125.
    const double steer = 1 + std::clamp(err / 2, -1.0, 1.0);
    if (lead < 0.5 * allowance || lead > 2 * allowance) {
        s.correcting = true;
        s.correct_direction = direction;
        speed = steer;
    } else if (s.correcting) {
        speed = steer;
    }
    double estimate = std::min(*s.edge_estimate + dt * rate * speed, h);
    // Too far behind to catch up smoothly, for instance after a large burst, so the estimate jumps
    // to the head.
    if (h - estimate > std::max(4 * allowance, 4.0) * rate) estimate = h;
    s.edge_estimate = estimate;
    return estimate;
}

// The byte being heard: the start of this stretch plus the audio decoded but no longer waiting in
// the output. The rate is an estimate, so the result is held at or below what was read, and then
// raised to the window's start.
double LiveTape::playhead(const State& s, double rate) const {
    double p = double(s.origin) + std::max(s.decoded_secs - s.output_delay_secs, 0.0) * rate;
    p = std::min(p, double(s.read_position));
    return std::max(p, double(s.start));
}

TapeStatus LiveTape::tape_status() const {
    std::lock_guard lock(mutex_);
    State& s = s_;
    const double rate = rate_of(s);
    const double edge = live_edge(s, clock_->now(), rate);
    const double p = playhead(s, rate);
    const TapeMark* found = nullptr;
    const TapeMark* next = nullptr;
    // Marks are in order of position, so the last one at or before the playhead is the title being
    // heard.
    for (std::size_t i = 0; i < s.marks.size(); ++i) {
        if (double(s.marks[i].position) <= p) {
            found = &s.marks[i];
            next = i + 1 < s.marks.size() ? &s.marks[i + 1] : nullptr;
        }
    }
    const double behind = std::max(edge - p, 0.0) / rate;
    const double chunk = std::min(double(s.last_chunk) / rate, 4.0);
    // While audio is being decoded the baseline follows the lag. Once decoding stands still, as in
    // a pause, the lag grows past it and the listener counts as shifted: with 1 s chunks and a
    // baseline of 2 s, that happens above 3.5 s.
    if (s.decoded_secs != s.last_decoded_secs || std::isinf(s.lag_baseline)) s.lag_baseline = behind;
    else if (behind > s.lag_baseline + std::max(1.5 * chunk, 0.75)) s.shifted = true;
    s.last_decoded_secs = s.decoded_secs;

    TapeStatus st;
    // The memory cap can make the real window shorter than the setting: 600 s at 16000 bytes per
    // second under a cap of 4800000 bytes come to 300 s.
    st.cap_secs = rate > 0 ? std::min(double(live_secs_.load()), double(capacity_bytes(s, rate)) / rate)
                           : double(live_secs_.load());
    if (found) {
        const double h = double(found->position);
        st.title_elapsed_secs = std::max(p - h, 0.0) / rate;
        // A length needs both ends. It is left out for the newest title and for one that began
        // before the window.
        if (next && found->position >= s.start) st.title_length_secs = std::max(double(next->position) - h, 0.0) / rate;
    }
    // Small lags are normal buffering and are reported as 0.
    st.behind_secs = s.shifted && behind >= std::max(chunk, 2.0) ? behind : 0.0;
    st.window_secs = std::max(edge - double(s.start), 0.0) / rate;
    st.byte_rate = rate;
    return st;
}

std::vector<TitleMark> LiveTape::list_titles() const {
    std::lock_guard lock(mutex_);
    State& s = s_;
    const double rate = rate_of(s);
    const double edge = live_edge(s, clock_->now(), rate);
    std::vector<TitleMark> out;
    for (const auto& m : s.marks)
        if (!m.initial && m.position >= s.start && m.position <= head(s))
            out.push_back({m.artist, m.title, std::max(edge - double(m.position), 0.0) / rate});
    return out;
}

std::vector<ReconnectMark> LiveTape::list_reconnects() const {
    std::lock_guard lock(mutex_);
    State& s = s_;
    const double rate = rate_of(s);
    const double edge = live_edge(s, clock_->now(), rate);
    const double p = playhead(s, rate);
    std::vector<ReconnectMark> out;
    for (std::uint64_t q : s.reconnects)
        out.push_back({std::max(edge - double(q), 0.0) / rate, (p - double(q)) / rate});
    return out;
}

std::uint64_t LiveTape::revision() const {
    std::lock_guard lock(mutex_);
    return s_.revision;
}

// Finds the byte to start from for a wanted lag and resets the shift state to match. At 16000
// bytes per second with small chunks and a head of 1600000, 0 s gives the margin of 32000 and so
// 1568000.
std::uint64_t LiveTape::behind_target(State& s, double secs) const {
    const double rate = rate_of(s);
    const double m = margin(s, rate);
    const double wanted = std::max(secs, 0.0) * rate;
    s.shifted = wanted > m;
    s.lag_baseline = kInf;
    // A real shift is measured from the smoothed edge, the one the status shows; a return to live
    // uses the true head.
    const double reference = wanted > m && s.edge_estimate ? *s.edge_estimate : double(head(s));
    double t = std::max(reference - std::max(wanted, m), 0.0);
    std::uint64_t target = std::max(saturate_u64(t), s.start);
    target = std::min(target, head(s));
    // Starting before the newest reconnection would lead the reader across the join between two
    // connections.
    if (!s.reconnects.empty() && s.reconnects.back() > target) target = s.reconnects.back();
    // An Ogg page begins with the bytes OggS, so the start moves forward to the next such pattern
    // within kOggSpan. If none is found, the reader starts at the head and waits for new data.
    if (ogg_) {
        const std::uint64_t h = head(s);
        const std::uint64_t end = std::min(target + kOggSpan, h);
        std::uint64_t found = h;
        if (end >= target + 4) {
            const std::uint8_t* base = s.bytes.data() + (target - s.start);
            const std::size_t len = std::size_t(end - target);
            for (std::size_t i = 0; i + 4 <= len; ++i) {
                if (std::memcmp(base + i, "OggS", 4) == 0) {
                    found = target + i;
                    break;
                }
            }
        }
        target = found;
    }
    return target;
}

std::uint64_t LiveTape::position_for_behind(double secs) const {
    std::lock_guard lock(mutex_);
    return behind_target(s_, secs);
}

std::uint64_t LiveTape::window_start() const {
    std::lock_guard lock(mutex_);
    return s_.start;
}
std::uint64_t LiveTape::write_head() const {
    std::lock_guard lock(mutex_);
    return head(s_);
}
std::size_t LiveTape::allocation() const {
    std::lock_guard lock(mutex_);
    return s_.bytes.capacity();
}
std::vector<TapeMark> LiveTape::marks() const {
    std::lock_guard lock(mutex_);
    return {s_.marks.begin(), s_.marks.end()};
}
FeedState LiveTape::feed_state() const {
    std::lock_guard lock(mutex_);
    return s_.feed_state;
}
double LiveTape::current_rate() const {
    std::lock_guard lock(mutex_);
    return rate_of(s_);
}

std::optional<std::pair<std::string, std::string>> LiveTape::segment_tags() const {
    std::lock_guard lock(mutex_);
    return s_.announced_tags;
}

bool LiveTape::pause_outlasted() const { return const_cast<LiveTape*>(this)->take_overrun(); }

base::Result<std::unique_ptr<ffmpeg::ByteSource>> LiveTape::reader_behind(double secs) {
    std::lock_guard lock(mutex_);
    // Saved before open_reader_locked overwrites read_position. One lock covers the whole jump, so
    // no append can trim the window between choosing the target and opening the reader.
    s_.saved_read_position = s_.read_position;
    const std::uint64_t target = behind_target(s_, secs);
    return std::unique_ptr<ffmpeg::ByteSource>(open_reader_locked(s_, target));
}

void LiveTape::reader_behind_failed() {
    std::uint64_t saved;
    {
        std::lock_guard lock(mutex_);
        saved = s_.saved_read_position;
    }
    // restore_position takes the mutex itself, and std::mutex can't be locked twice by one thread,
    // hence the scope above.
    restore_position(saved);
}

// Copies what is buffered, up to n bytes, and blocks only when the reader stands at the head.
// Buffered bytes are handed out before the feed state is looked at, so a station that is gone
// still plays to the end of the tape.
base::Result<std::size_t> LiveTape::reader_read(std::uint64_t& position, std::uint8_t* dst, std::size_t n) {
    if (n == 0) return std::size_t(0);
    std::unique_lock lock(mutex_);
    State& s = s_;
    for (;;) {
        // The window moved past this reader: at position 1000 with start at 5000, 4000 bytes are
        // lost and reading goes on at 5000.
        if (position < s.start) {
            position = s.start;
            s.overrun = true;
        }
        const std::uint64_t h = head(s);
        if (position < h) {
            const std::size_t take = std::size_t(std::min<std::uint64_t>(h - position, n));
            std::memcpy(dst, s.bytes.data() + (position - s.start), take);
            position += take;
            s.read_position = position;
            s.measure_bytes += take;
            const TapeMark* mark = nullptr;
            for (const auto& m : s.marks)
                if (m.position <= position) mark = &m;
            // Only the newest mark reached is announced, so titles that begin and end within one
            // read are passed over.
            if (mark && (!s.announced || s.announced_position != mark->position)) {
                s.announced = true;
                s.announced_position = mark->position;
                // Copied under the lock, because the feed thread may drop the mark once it is
                // released.
                std::string artist = mark->artist, title = mark->title;
                s.announced_tags = std::pair(artist, title);
                lock.unlock();
                if (listener_) listener_(artist, title);
            }
            return take;
        }
        if (s.feed_state == FeedState::Gone) return base::fail("the station is gone");
        if (s.feed_state == FeedState::Down && interrupt_ && interrupt_->load())
            return base::fail("the station is down and a command is waiting");
        // append and set_feed_state notify this wait. The timeout lets the interrupt flag be
        // looked at again without a notification.
        cv_.wait_for(lock, clock_->real_wait(std::chrono::milliseconds(100)));
    }
}

// Moves a reader within the window, or fails and leaves its position as it was. A target equal to
// the head is allowed; the next read then waits there.
base::Result<std::uint64_t> LiveTape::reader_seek(std::uint64_t& position, SeekOrigin origin, std::int64_t offset) {
    std::lock_guard lock(mutex_);
    State& s = s_;
    std::uint64_t target = 0;
    switch (origin) {
        case SeekOrigin::Start:
            if (offset < 0) return base::fail("seek outside the buffered window");
            target = std::uint64_t(offset);
            break;
        case SeekOrigin::Current:
            if (offset >= 0) {
                if (position > UINT64_MAX - std::uint64_t(offset)) return base::fail("seek out of range");
                target = position + std::uint64_t(offset);
            } else {
                // Negates without overflow, since the smallest int64 has no positive counterpart:
                // -5 gives 4 + 1 = 5.
                const std::uint64_t back = std::uint64_t(-(offset + 1)) + 1;
                if (back > position) return base::fail("seek out of range");
                target = position - back;
            }
            break;
        case SeekOrigin::End:
            return base::fail("a live stream has no end to seek from");
    }
    if (target < s.start || target > head(s)) return base::fail("seek outside the buffered window");
    position = target;
    s.read_position = target;
    return target;
}

}  // namespace zyv::playback::streams
