// The player's lifecycle: construction, engine start, restart and stop, the
// command path and the 16 ms poll.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <time.h>

#include "base/log.h"
#include "base/thread.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/projection/playable_label.h"
#include "library/scanner/cue_store.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "playback/decode/analysis.h"
#include "playback/dsp/convolver.h"
#include "playback/dsp/eq.h"
#include "playback/engine/engine.h"
#include "playback/output/open_output.h"
#include "services/player/eq_control.h"
#include "services/player/player_internal.h"
#include "services/player/player_jobs.h"
#include "services/sources/stream_resolvers.h"

namespace zyv::services {

namespace {
// start_engine drops ids from the front of recent_ once it holds more than this, so the oldest go
// first.
constexpr std::size_t kRecentLimit = 1000;
constexpr std::chrono::milliseconds kTick{16};
constexpr std::chrono::milliseconds kRestingTick{250};
// At kTick this is 32 × 16 ms = 512 ms without change before the poll slows.
constexpr int kQuietTicksBeforeRest = 32;

// The lookup used when the environment brings none. An item without a library row gets empty
// facts: no track id, no gains and no cue bounds.
LibraryFacts default_facts(library::sqlite::Connection& conn, const ItemKey& item) {
    LibraryFacts facts;
    auto found = library::replaygain_for_path(conn, item.source, item.path, item.sub_track);
    if (!found) return facts;
    facts.track_id = found->track_id;
    facts.album_identity = found->album_key;
    facts.gains = playback::ReplayGainInfo{found->rg_track_gain, found->rg_track_peak, found->rg_album_gain,
                                           found->rg_album_peak};
    if (found->cue) facts.cue = LibraryFacts::Cue{found->cue->start_ms, found->cue->end_ms};
    // A remote address is looked up just for an item with a known track id, passed as a span of
    // one. A failed lookup, an empty answer or a target of another kind leaves remote_url unset,
    // and the other facts still stand.
    if (source_kind_of(item.source) == SourceKind::subsonic && found->track_id) {
        const TrackId id = *found->track_id;
        if (auto targets = library::play_targets(conn, std::span(&id, 1)); targets && !targets->empty())
            if (auto* remote = std::get_if<library::RemoteTarget>(&targets->front()))
                facts.remote_url = remote->url;
    }
    return facts;
}

// What the engine names an entry by in its log lines and skip notices: a
// file's name, a stream address's last piece (never its query, which may
// carry a server's credentials), a plugin item's id.
std::string short_entry_label(const playback::QueueEntry& entry) {
    if (const auto* l = std::get_if<playback::LocalEntry>(&entry))
        return library::playable_label(library::PlayableFile{l->path});
    if (const auto* r = std::get_if<playback::RemoteEntry>(&entry))
        return library::playable_label(library::PlayableStream{r->url});
    if (const auto* p = std::get_if<playback::PluginEntry>(&entry))
        return library::playable_label(library::PlayableItem{p->item_id});
    return library::playable_label(library::PlayablePlaceholder{});
}
}  // namespace

// The interrupt goes up before Shutdown is sent, so an engine held up in an open can let go and
// come to read the command. shared is still null in a link dropped before start_engine filled it
// in, as when the decode thread could not be spawned.
Player::EngineLink::~EngineLink() {
    // Not joined here, which would hold the UI thread up to an open in hand:
    // the decode thread ends on its own after Shutdown, and the player joins
    // it when it goes.
    if (shared) shared->set_interrupt();
    tx.send(playback::cmd::Shutdown{});
}

Player::Player(PlayerEnv env, QObject* parent) : QObject(parent), env_(std::move(env)) {
    settings_ = core::load_settings();
    feed_ = analysis_feed_new();
    if (!env_.open_output) env_.open_output = [](const playback::OutputRequest& r, auto shared) {
        return playback::open_output(r, std::move(shared));
    };
    if (!env_.lookup_facts) env_.lookup_facts = default_facts;
    // Any mode other than weighted is remembered as continue_.
    remembered_continuation_ = settings_.session.continuation == core::ContinuationMode::weighted
                                   ? core::ContinuationMode::weighted
                                   : core::ContinuationMode::continue_;
    tick_timer_.setInterval(kTick);
    tick_timer_.setTimerType(Qt::PreciseTimer);
    connect(&tick_timer_, &QTimer::timeout, this, [this] {
        // A rebuild inside the tick hands this timer to the new engine; only
        // a tick that still owns it may stop it.
        const std::uint64_t owner = tick_owner_;
        if (!tick() && tick_owner_ == owner) tick_timer_.stop();
    });
}

// The order matters: stop_engine sends Shutdown, and clearing the list then joins the threads. The
// other way round, the join would wait for a thread that was not yet told to end.
Player::~Player() {
    stop_engine();
    decode_threads_.clear();
}

std::shared_ptr<playback::EngineShared> Player::engine_shared() const {
    return link_ ? link_->shared : nullptr;
}

std::filesystem::path Player::library_path() const {
    return env_.library_db ? *env_.library_db : core::data_dir() / "library.db";
}

// Opened at the first call that succeeds and kept from then on. The pointer leads into the member
// library_, so callers must not hold it beyond the player, and must expect null.
library::sqlite::Connection* Player::library_connection() {
    if (!library_) {
        // A failed open is not reported; the next call tries again.
        auto conn = library::open_library_connection(library_path());
        if (conn) library_.emplace(std::move(*conn));
    }
    return library_ ? &*library_ : nullptr;
}

// The result has one slot per item in the same order, even when the library cannot be opened.
// start_engine relies on that when it indexes facts by queue position.
std::vector<LibraryFacts> Player::queue_entry_facts(const std::vector<ItemKey>& items) {
    std::vector<LibraryFacts> out(items.size());
    auto* conn = library_connection();
    if (!conn) return out;
    for (std::size_t i = 0; i < items.size(); ++i) out[i] = env_.lookup_facts(*conn, items[i]);
    return out;
}

playback::OutputRequest Player::output_request() const {
    const auto& o = settings_.output;
    playback::OutputRequest r;
    r.exclusive = o.exclusive;
    r.device = o.exclusive ? o.exclusive_device : o.device;
    // A rate fixed in the settings wins over the followed one. With neither, r.rate keeps its
    // default.
    if (o.rate) r.rate = o.rate;
    else if (rate_follow_) r.rate = rate_follow_;
    r.format = o.format;
    r.period_ms = o.period_ms;
    return r;
}

std::uint32_t Player::live_buffer_secs() const { return core::clamp_live_buffer_secs(settings_.live_buffer_secs); }
float Player::step_preview_ms() const { return clamp_preview_ms(settings_.step_preview_ms); }
float Player::step_ms() const { return clamp_step_ms(settings_.step_ms); }

std::optional<std::chrono::nanoseconds> Player::sleep_timer_remaining() const {
    if (!sleep_deadline_) return std::nullopt;
    auto left = *sleep_deadline_ - std::chrono::steady_clock::now();
    // Between the deadline and the tick that handles it the difference is negative; it is shown as
    // zero.
    return std::max<std::chrono::nanoseconds>(left, std::chrono::nanoseconds(0));
}

std::pair<bool, float> Player::eq_response_db(float hz) const {
    auto eq = eq_shared();
    if (!eq->enabled()) return {false, 0.0f};
    // Without an engine the curve is worked out for 48000 Hz, so it can be read before anything
    // plays.
    return {true, eq->response_db(link_ ? link_->rate : 48000, hz)};
}

// Replaces the whole queue and engine. An empty list returns at once and leaves the old queue
// alone. After that the old state is cleared and the old engine told to stop before the new output
// is opened, so a failure further on leaves no engine, just a notice. keep_order means the given
// order is final: neither the shuffle command nor the similar rerank is sent.
void Player::start_engine(std::vector<ItemKey> items, std::size_t start_index, bool paused,
                          std::vector<std::uint8_t> queued_marks, bool keep_order, double start_seconds,
                          std::vector<std::optional<std::uint64_t>> album_identities) {
    if (items.empty()) return;
    auto facts = queue_entry_facts(items);
    // An identity handed in replaces the one from the library; an unset one keeps it. The list may
    // be shorter or longer than the queue.
    for (std::size_t i = 0; i < album_identities.size() && i < facts.size(); ++i)
        if (album_identities[i]) facts[i].album_identity = album_identities[i];
    // With 3 items, a start index of 7 becomes 2. The subtraction is sound because an empty list
    // has already returned.
    start_index = std::min(start_index, items.size() - 1);
    start_seconds = std::max(start_seconds, 0.0);

    // The old queue's tracks become the most recently queued ones.
    for (TrackId id : queue_track_ids()) {
        // Erasing before appending keeps an id in the list once and moves it to the newest end: 4,
        // 7, 9 with 7 in the old queue becomes 4, 9, 7.
        std::erase(recent_, id);
        recent_.push_back(id);
    }
    while (recent_.size() > kRecentLimit) recent_.pop_front();
    // A new queue replaces the one a stop kept.
    stopped_.reset();

    // All of this belongs to the old queue. restart_engine, which keeps the same queue, copies
    // what it needs before calling here and puts it back afterwards.
    origin_.reset();
    continuation_.reset();
    label_.reset();
    last_audible_index_.reset();
    pending_next_.reset();
    handed_placeholders_.clear();
    removed_placeholders_.clear();
    resolved_.clear();
    attach_on_play_.clear();
    lookup_plugin_.reset();
    ++resolver_generation_;
    fill_in_progress_ = false;
    filled_once_ = false;
    skip_mark_ = 2;
    live_title_.reset();

    stop_engine();

    const std::uint8_t loop = loop_code(settings_.session.loop_mode);
    auto shared = playback::engine_shared_new(items.size());
    // Muting sets the engine's volume to zero and leaves the saved volume as it was, so unmuting
    // can return to it.
    shared->volume.store(settings_.session.muted ? 0.0f : settings_.session.volume);
    const auto request = output_request();

    // Used after stop_engine and before link_ is set, so observers told here find no engine, and
    // the notice says why.
    auto fail = [&](const std::string& reason) {
        notice_ = "audio output: " + reason;
        notify();
    };
    auto opened = env_.open_output(request, shared);
    if (!opened) {
        fail(opened.error().message);
        return;
    }
    auto output = std::make_shared<playback::AudioOutput>(std::move(*opened));
    // An engine_rate of 0 means the engine runs at the device's own rate. reopen_output_after_loss
    // makes the same choice, which is what lets it compare the old and new rates.
    const std::uint32_t rate = output->engine_rate ? output->engine_rate : output->rate;

    // The commands sent below wait in the channel until the decode thread reads them, so these
    // settings are in line before any command sent later through link_.
    auto [tx, rx] = base::make_channel<playback::EngineCommand>();
    tx.send(playback::cmd::SetLoopMode{loop});
    if (!keep_order) tx.send(playback::cmd::SetShuffle{settings_.session.shuffle});
    if (stop_after_) tx.send(playback::cmd::SetStopAfter{true});
    const bool start_live = item_is_live(items[start_index]);
    // The flag is written straight into the shared state before the thread exists, so the engine
    // does not begin playing and then pause. A live entry gets no seek, whether paused or not.
    if (paused) {
        shared->playing.store(false);
        if (!start_live) tx.send(playback::cmd::SeekTo{start_seconds});
    } else if (start_seconds > 0 && !start_live) {
        // The seek is the first command the engine reads, so nothing sounds
        // from the start of the entry first.
        tx.send(playback::cmd::SeekTo{start_seconds});
    }
    tx.send(playback::cmd::SetCrossfade{settings_.crossfade_secs, settings_.crossfade_albums});
    const auto& rg = settings_.replay_gain;
    tx.send(playback::cmd::SetReplayGain{rg.preamp_db, rg.fallback_db, std::uint8_t(rg.mode)});
    tx.send(playback::cmd::AddStage{std::make_shared<playback::EqStage>(eq_shared())});
    tx.send(playback::cmd::AddStage{std::shared_ptr<playback::ProcessingStage>(
        playback::new_convolver_stage(convolver_shared()))});

    playback::EngineInit init;
    init.start_position = start_index;
    init.live_buffer_secs = live_buffer_secs();
    auto opener = std::make_shared<playback::OpenerContext>();
    opener->plugin_opener = plugin_stream_opener();
    opener->playable_label = short_entry_label;
    // A remote track's source signs its request at each open.
    if (env_.station_opener) opener->station_opener = sources::resolving_station_opener(env_.station_opener);
    init.opener = opener;
    auto link = std::make_unique<EngineLink>();
    // The lists in init and link run parallel: position i means the same entry in each of them, so
    // skipping an item in one would shift the facts of those after it. A missing queued mark
    // counts as 0.
    for (std::size_t i = 0; i < items.size(); ++i) {
        init.entries.push_back(queue_entry_of(items[i], facts[i].remote_url));
        init.album_identities.push_back(facts[i].album_identity);
        init.replaygain.push_back(facts[i].gains);
        init.hints.push_back(cue_hint(facts[i]));
        link->items.push_back(ItemRow{items[i], facts[i].gains, item_is_live(items[i]), facts[i].track_id});
        link->start_marks.push_back(i < queued_marks.size() ? queued_marks[i] : 0);
    }
    auto state = playback::engine_new(std::move(init), shared, output, rate, std::move(rx), env_.clock);
    // Threads of earlier engines that have finished are dropped here. Their flag is set after
    // engine_run returns, so the join has next to nothing to wait for; those still running stay in
    // the list until a later start or the destructor.
    std::erase_if(decode_threads_, [](const DecodeThread& d) { return d.ended->load(); });
    try {
        // Shared between the thread and its list entry, because either may outlast the other's use
        // of it.
        auto ended = std::make_shared<std::atomic<bool>>(false);
        std::jthread thread = base::spawn_named("decode", [s = std::move(state), ended]() mutable {
            playback::engine_run(std::move(s));
            ended->store(true);
        });
        decode_threads_.push_back(DecodeThread{std::move(thread), std::move(ended)});
    } catch (const std::system_error& e) {
        fail(std::string("spawn decode thread: ") + e.what());
        return;
    }

    // link_ is set last, once the thread is running, so the rest of the player does not see a
    // half-built engine.
    link->start_index = start_index;
    link->tx = std::move(tx);
    link->shared = shared;
    link->output = output;
    link->rate = rate;
    link->requested_rate = request.rate;
    link_ = std::move(link);
    // Kept so that a later output_request, when the settings name no rate, asks for this one
    // again.
    if (request.rate) rate_follow_ = request.rate;
    feed_->set_sample_rate(rate);
    notice_.reset();
    refusal_.reset();
    start_tick();

    if (paused && std::holds_alternative<playback::LocalEntry>(queue_entry_of(items[start_index]))) {
        double at = start_seconds;
        // A cue track is a stretch of a larger file, while start_seconds counts from the track's
        // own start. With a cue start of 90000 ms and a start at 12.5 s, the window is decoded at
        // 102.5 s of the file.
        if (facts[start_index].cue) at += facts[start_index].cue->start_ms / 1000.0;
        start_decode_window(items[start_index].path, at);
    }
    if (!keep_order && settings_.session.shuffle && settings_.session.shuffle_mode == core::ShuffleMode::similar &&
        similar_available())
        request_similar_rerank(1, std::nullopt, false);
    notify();
}

// Gives the visualizers something to show for a paused track, as no sound reaches the output to
// feed them. The samples are decoded in a job and handed back with the player.
void Player::start_decode_window(const std::filesystem::path& file, double position) {
    const std::uint64_t generation = feed_->generation();
    run_job(
        "zyv-decode-window",
        [file, position, rate = link_ ? link_->rate : 48000u] {
            return decode_window_job(playback::LocalEntry{file}, rate, position);
        },
        [generation](Player& p, base::Result<std::vector<float>> samples) {
            if (!samples) return;
            // The job may end late. Its samples are dropped if the feed has moved to another
            // generation since the request, or if playing has begun and real output is arriving.
            if (p.feed_->generation() != generation || p.is_playing()) return;
            p.feed_->push(*samples);
            p.notify();
        });
}

// Dropping the link runs its destructor, which asks the engine to end without waiting. The thread
// itself stays in decode_threads_. Without an engine this does nothing.
void Player::stop_engine() { link_.reset(); }

void Player::restore_queue(std::vector<ItemKey> items, std::vector<std::uint8_t> queued_marks,
                           std::size_t start_index, double position) {
    start_engine(std::move(items), start_index, true, std::move(queued_marks), true, std::max(position, 0.0));
}

// Loads a single item paused at the position; play_entry_from does the same with sound.
void Player::play_item_at(ItemKey item, double position) {
    start_engine({std::move(item)}, 0, true, {}, true, std::max(position, 0.0));
}

void Player::play_entry_from(ItemKey item, double position) {
    start_engine({std::move(item)}, 0, false, {}, true, std::max(position, 0.0));
}

// To be called after the queue is started, since start_engine clears the origin. A reference that
// cannot be parsed leaves the origin as it is.
void Player::restore_queue_origin(const std::string& reference) {
    if (!env_.parse_origin) return;
    if (auto origin = env_.parse_origin(reference)) origin_ = std::move(origin);
}

// Rebuilds the engine around the same queue, for a new output or rate. False means there was no
// engine or no entry to carry over. True means the queue was handed to start_engine, which may
// still have failed to open the output and left a notice.
bool Player::restart_engine() {
    if (!link_) return false;
    // With what was sent and not yet read in: a rebuild right after an edit keeps it.
    auto [entries, current] = expected_queue();
    if (entries.empty()) return false;
    std::vector<ItemKey> items;
    std::vector<std::uint8_t> marks;
    for (const auto& e : entries) {
        auto item = item_of_entry(e);
        // An entry without an item keeps its place as an empty key, so that current and the marks
        // still point at the right entries.
        items.push_back(item ? *item : ItemKey{});
        marks.push_back(entry_queued(e) ? 1 : 0);
    }
    std::size_t index = current;
    double position = 0;
    if (auto a = audible()) position = a->second;
    const bool was_playing = play_requested();
    auto origin = origin_;
    auto continuation = continuation_;
    auto label = label_;
    auto resolved = resolved_;
    auto attach = attach_on_play_;
    auto lookup = lookup_plugin_;
    start_engine(std::move(items), index, true, std::move(marks), true, position);
    origin_ = std::move(origin);
    continuation_ = std::move(continuation);
    label_ = std::move(label);
    resolved_ = std::move(resolved);
    attach_on_play_ = std::move(attach);
    lookup_plugin_ = std::move(lookup);
    // The new engine starts paused and resumes here, after the queue's saved state is back in
    // place. link_ is tested again because start_engine may have failed.
    if (was_playing && link_) send_engine_command(playback::cmd::TogglePause{});
    return true;
}

// The way to the engine for commands once it runs. Without an engine the command is dropped
// silently.
void Player::send_engine_command(playback::EngineCommand command) {
    if (!link_) return;
    // Any other command that moves the playhead or plays wins over a step's return.
    if (std::holds_alternative<playback::cmd::SeekTo>(command) ||
        std::holds_alternative<playback::cmd::SeekLive>(command) ||
        std::holds_alternative<playback::cmd::TogglePause>(command) ||
        std::holds_alternative<playback::cmd::Next>(command) ||
        std::holds_alternative<playback::cmd::Previous>(command) ||
        std::holds_alternative<playback::cmd::JumpTo>(command))
        step_return_.reset();
    // Raised before the send, so that an engine busy with something slow can break off and reach
    // the command.
    if (playback::command_is_urgent(command)) link_->shared->set_interrupt();
    link_->tx.send(std::move(command));
    // What the command changes shows on the next tick, not a slow one.
    wake_tick();
}

// ---- polling ----------------------------------------------------------------

std::optional<std::pair<std::uint64_t, double>> Player::audible() const {
    if (!link_) return std::nullopt;
    return link_->shared->audible_at_clock(link_->rate);
}

// Looks in the running engine's rows, or in those a stop kept. The result is null past the end,
// and the pointer holds just as long as that list is unchanged.
const Player::ItemRow* Player::item_row(std::uint64_t index) const {
    const std::vector<ItemRow>* items = link_      ? &link_->items
                                        : stopped_ ? &stopped_->items
                                                   : nullptr;
    if (!items || index >= items->size()) return nullptr;
    return &(*items)[index];
}

std::optional<Player::TickState::Paused> Player::paused_timeline() const {
    auto a = audible();
    if (!a) return std::nullopt;
    TickState::Paused p;
    p.index = a->first;
    // Kept as bits so that two readings compare exactly. A NaN position would differ from itself
    // as a double, and a paused player would then report a change on each tick.
    p.position_bits = std::bit_cast<std::uint64_t>(a->second);
    if (auto t = link_->shared->entry_timing(a->first)) {
        // Elapsed time plus length, counted in thirtieths of a second: 10.5 s and 200 s give 6315.
        // Smaller shifts mostly vanish in the truncation. Zero, negative and non-finite sums
        // become 0, and values from 2^64 up are capped, as converting them would be undefined.
        double v = (t->title_elapsed_secs.value_or(0) + t->title_length_secs.value_or(0)) * 30.0;
        p.timing = v <= 0 || !std::isfinite(v) ? 0
                   : v >= 1.8446744073709552e19 ? std::numeric_limits<std::uint64_t>::max()
                                                : std::uint64_t(v);
    }
    return p;
}

// Needs link_ to be set. It records the engine's present state as the baseline, so the first tick
// reports just what has changed since.
void Player::start_tick() {
    tick_state_ = TickState{};
    tick_state_.was_playing = link_->shared->playing.load();
    tick_state_.engine_seen = true;
    tick_state_.revision = link_->shared->engine_queue_revision();
    tick_state_.paused = paused_timeline();
    // A tick that is still running further up the stack sees by this number that the timer now
    // serves another engine, and leaves it going.
    ++tick_owner_;
    quiet_ticks_ = 0;
    tick_timer_.start(kTick);
}

std::chrono::milliseconds Player::poll_interval() const { return tick_timer_.intervalAsDuration(); }

// A paused engine changes only when asked to (or on a rare event of its own,
// such as a lost device), so once half a second has passed with nothing new
// the poll slows to a quarter second; the sleep timer's deadline is still
// met on time.
void Player::pace_tick(bool moved) {
    if (moved || link_->shared->preview_frames.load() > 0) quiet_ticks_ = 0;
    else if (quiet_ticks_ < kQuietTicksBeforeRest) ++quiet_ticks_;
    auto interval = quiet_ticks_ >= kQuietTicksBeforeRest ? kRestingTick : kTick;
    if (sleep_deadline_) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(*sleep_deadline_ - std::chrono::steady_clock::now());
        // With the poll at rest, a deadline 100 ms away gives 100 ms, one 5 ms away gives 16, and
        // one 10 s away stays at 250. Rounding up keeps the timer from firing just short of the
        // deadline.
        interval = std::clamp(left, kTick, interval);
    }
    // Setting the interval of a running timer restarts it, so this is done just when the value
    // differs.
    if (tick_timer_.intervalAsDuration() != interval) tick_timer_.setInterval(interval);
}

void Player::wake_tick() {
    quiet_ticks_ = 0;
    // A stopped timer stays stopped; starting it is the job of start_tick.
    if (tick_timer_.isActive() && tick_timer_.intervalAsDuration() != kTick) tick_timer_.start(kTick);
}

// One round of the poll; false lets the timer stop. A lost device and a change of rate come first,
// as either may replace the engine the rest would read from.
bool Player::tick() {
    if (!link_) return false;
    auto& shared = *link_->shared;
    if (shared.device_lost.load()) return reopen_output_after_loss();
    if (follow_source_rate()) return false;

    // What reached the device goes to the visualizers, oldest first.
    if (auto& tap = link_->output->tap) {
        const float *a, *b;
        std::size_t na, nb;
        tap.peek(a, na, b, nb);
        // Read after the peek: a gap beyond what it saw waits for the next tick.
        const std::uint64_t gap = shared.tap_gap.load(std::memory_order_acquire);
        // Positions count values since the tap began. With from 1000, na 300, nb 200 and a gap at
        // 1400, before_gap is 400: all of a and 100 values of b are pushed, then the mark, then
        // the last 100. A gap at 1600 lies beyond the 1500 seen and waits. One at or before from
        // is marked first.
        const std::uint64_t from = tap.read_position();
        std::size_t before_gap = na + nb;
        const bool gap_now = gap != link_->tap_gap_seen && gap <= from + na + nb;
        if (gap_now) before_gap = gap > from ? std::size_t(gap - from) : 0;
        // The values [begin, end) of the two pieces taken as one.
        const auto push = [&](std::size_t begin, std::size_t end) {
            const std::size_t in_a = std::min(end, na);
            if (begin < in_a) feed_->push(std::span<const float>(a + begin, in_a - begin));
            const std::size_t from_b = std::max(begin, na);
            if (end > from_b) feed_->push(std::span<const float>(b + (from_b - na), end - from_b));
        };
        push(0, before_gap);
        if (gap_now) {
            feed_->mark_gap();
            link_->tap_gap_seen = gap;
            push(before_gap, na + nb);
        }
        // The spans point into the tap's own storage, so the room is given back after the pushes.
        tap.advance(na + nb);
    }
    feed_->feed_set_track(now_playing_entry_key());

    // The deadline does not cut the sound off. It turns on stop_after_, unless that is already on,
    // and the timer is then done.
    if (sleep_deadline_ && std::chrono::steady_clock::now() >= *sleep_deadline_) {
        if (!stop_after_) {
            stop_after_ = true;
            send_engine_command(playback::cmd::SetStopAfter{true});
            notify();
        }
        sleep_deadline_.reset();
        notify();
    }

    // The section asked for is looping: the mark that stood for it goes.
    if (ab_marker_ && ab_marker_->asked && link_->shared->ab_section()) ab_marker_.reset();
    // These duties may drop or replace the engine, so the code after them goes through link_ again
    // and not through the reference taken at the top.
    continue_queue(false);
    on_audible_item_change();
    track_live_title();
    stream_refused_notice();
    if (!link_) {
        // The engine went during the duties above: observers learn it now.
        if (tick_state_.engine_seen) notify();
        tick_state_ = TickState{};
        return false;
    }

    return_after_preview();
    const bool playing = link_->shared->playing.load();
    const std::uint64_t revision = link_->shared->engine_queue_revision();
    // While playing, each tick notifies, because the position moves. While paused, a tick notifies
    // just when the revision, the timeline or the play state differs from the last one.
    if (playing) {
        notify_steady(playing, revision);
        tick_state_ = TickState{true, true, revision, std::nullopt};
        pace_tick(true);
        return true;
    }
    auto paused = paused_timeline();
    const bool changed = tick_state_.was_playing || !tick_state_.engine_seen || tick_state_.revision != revision ||
                         tick_state_.paused != paused;
    if (changed) notify();
    tick_state_ = TickState{false, true, revision, paused};
    pace_tick(changed);
    return true;
}

namespace {
// A few milliseconds' resolution is ample against the steady slack, and it is
// cheaper to read on every tick.
std::chrono::steady_clock::time_point coarse_clock() noexcept {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return std::chrono::steady_clock::time_point(std::chrono::seconds(ts.tv_sec) +
                                                 std::chrono::nanoseconds(ts.tv_nsec));
}
}  // namespace

Player::Observed Player::observe(bool playing, std::uint64_t queue_revision,
                                 const std::optional<std::pair<std::uint64_t, double>>& audible) const {
    Observed seen;
    // A queue played to its end plays nothing though the engine keeps its
    // play flag: observers read that as not playing, so it is a change.
    seen.playing = playing && !queue_ended();
    seen.queue = queue_revision;
    if (!link_) return seen;
    seen.tags = link_->shared->engine_tags_revision();
    if (audible) {
        // Once the facts were seen for this index the lookup is skipped; a new index asks again.
        seen.index = audible->first;
        // The facts of an entry arrive once, maybe after it became audible.
        seen.facts = (observed_.index == seen.index && observed_.facts) ||
                     link_->shared->entry_facts(audible->first).has_value();
    }
    return seen;
}

// Takes the present state and position as the new reference that notify_steady measures against.
void Player::move_revision(const Observed& seen, double position,
                           std::chrono::steady_clock::time_point now) {
    ++change_revision_;
    observed_ = seen;
    anchor_position_ = position;
    anchor_at_ = now;
}

// For real changes: the revision moves even if nothing observed differs. A missing or non-finite
// position counts as 0.
void Player::notify() {
    const auto a = audible();
    const bool playing = link_ && link_->shared->playing.load();
    const double position = a && std::isfinite(a->second) ? a->second : 0;
    move_revision(observe(playing, queue_revision().value_or(0), a), position, coarse_clock());
    notified_position_ = position;
    Q_EMIT changed();
}

void Player::notify_steady(bool playing, std::uint64_t queue_revision) {
    const auto a = audible();
    const double position = a && std::isfinite(a->second) ? a->second : 0;
    const auto seen = observe(playing, queue_revision, a);
    const auto now = coarse_clock();
    // Where the position should be if nothing but time has passed. Anchored at 30 s while playing,
    // it should read 32 s two seconds later, and the revision stays put. A seek to 90 s is 58 s
    // off and moves it. The signal goes out in both cases.
    const double expected =
        anchor_position_ +
        (observed_.playing ? std::chrono::duration<double>(now - anchor_at_).count() : 0.0);
    if (seen != observed_ || std::abs(position - expected) > kSteadySlack)
        move_revision(seen, position, now);
    notified_position_ = position;
    Q_EMIT changed();
}

bool Player::reopen_output_after_loss() {
    if (!link_) return false;
    const auto request = output_request();
    // Cleared before the reopen, so that a device lost again meanwhile is noticed by a later tick.
    link_->shared->device_lost.store(false);
    const std::uint32_t old_rate = link_->rate;
    // The old stream is closed first, since a device held by it may refuse a second one.
    link_->output->stream.reset();
    auto opened = env_.open_output(request, link_->shared);
    const std::uint32_t new_rate = !opened               ? 0
                                   : opened->engine_rate ? opened->engine_rate
                                                         : opened->rate;
    if (!opened) {
        base::log_warn(kPlayerTarget, "audio output: reopen after device loss failed: {}", opened.error().message);
    } else if (new_rate == old_rate) {
        base::log_info(kPlayerTarget, "audio output reopened on {}, keeping the engine", opened->device_name);
        // The link and the engine must share the same new output: the engine writes to it, and
        // tick reads its tap through the link.
        auto output = std::make_shared<playback::AudioOutput>(std::move(*opened));
        link_->output = output;
        send_engine_command(playback::cmd::ReplaceOutput{output});
        notice_.reset();
        notify();
        return true;
    } else {
        base::log_info(kPlayerTarget,
                       "audio output came back at {} Hz, was {}; rebuilding the session", new_rate,
                       old_rate);
        // This stream is closed too, because restart_engine opens its own.
        opened->stream.reset();
    }
    // False here does not stop the poll of a rebuilt engine, whose start_tick has changed the
    // owner. With nothing to rebuild, the player stops and says why.
    if (restart_engine()) return false;
    stop();
    notice_ = "audio output: device lost";
    notify();
    return false;
}

void Player::track_live_title() {
    auto a = audible();
    const ItemRow* row = a ? item_row(a->first) : nullptr;
    if (!row || !row->live) {
        live_title_.reset();
        return;
    }
    const std::uint64_t revision = link_->shared->engine_tags_revision();
    if (live_title_ && live_title_->index == a->first && live_title_->revision == revision) return;
    auto tags = link_->shared->entry_live_tags(a->first);
    if (!tags) {
        live_title_.reset();
        return;
    }
    // The revision can move without this entry's title changing. Taking the new number and keeping
    // the rest preserves the position at which the title began.
    if (live_title_ && live_title_->index == a->first && live_title_->tags == *tags) {
        live_title_->revision = revision;
        return;
    }
    const bool had = live_title_.has_value();
    live_title_ = LiveTitle{*tags, a->first, revision, a->second, had};
}

// ---- persistence ------------------------------------------------------------

void Player::save_at_once(const std::function<void(core::Settings&)>& change) { core::update_settings(change); }

// Each call outdates the ones before it. Calls at 0, 100 and 150 ms lead to one save at about 350
// ms, with the settings as they are by then. Being tied to this object, a waiting timer does not
// fire once the player is gone.
void Player::debounced_save() {
    const std::uint64_t mine = ++save_counter_;
    QTimer::singleShot(200, this, [this, mine] {
        if (save_counter_ != mine) return;
        save_player_settings(PlayerSettingsSnapshot::of(settings_));
    });
}

}  // namespace zyv::services
