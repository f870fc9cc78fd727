/*
 * Opens plugin tracks for the engine, ahead of time where it can. PreopenWatch follows the player
 * and, near the end of the playing entry, hands its picks to pre_open, which puts a pending slot
 * in a shared table and fills it from a pool job. open_plugin_track later removes that slot and
 * uses its stream, waits for it, or opens a fresh one, then wraps the stream in a
 * PluginTrackReader. The table, the counters and the chapter memory are process-wide, and streams
 * are opened and waited for with the table unlocked.
 */
#include "services/plugins/plugin_playback.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include "base/log.h"
#include "library/projection/text_helpers.h"
#include "plugins/host/host.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {
namespace {

using namespace std::chrono_literals;
using zyv::plugins::PluginStream;
using Clock = std::chrono::steady_clock;

// ---- pre-open table

// Pending until the pre-open job fills it with a stream or a failure; the
// opener that takes what is there leaves it pending again.
struct Slot {
    std::mutex mutex;
    std::condition_variable cv;
    bool filled = false;
    std::unique_ptr<PluginStream> stream;
    std::string failure;
};

struct Taken {
    bool filled = false;
    bool was_pending = false;
    std::unique_ptr<PluginStream> stream;  // null when it failed
    std::string failure;
};

// Keyed by source key and item key; the time is when the pre-open began, not when its stream
// arrived. The mutex covers the map only and is never held together with a slot's mutex, so the
// two cannot deadlock.
struct PreOpenTable {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>,
             std::pair<std::shared_ptr<Slot>, Clock::time_point>>
        entries;
};

PreOpenTable& pre_opens() {
    static PreOpenTable t;
    return t;
}

std::atomic<std::uint64_t> g_pre_opened{0}, g_joined{0}, g_cold{0};

// ---- chapter memory

struct ChapterEntry {
    std::string source_key;
    std::string item_key;
    ChapterList marks;
};

struct ChapterMemory {
    std::mutex mutex;
    std::vector<ChapterEntry> entries;  // oldest first
};

ChapterMemory& chapter_memory() {
    static ChapterMemory m;
    return m;
}

// The old entry is erased before the empty check, so an opening without chapters also forgets the
// item's earlier list. Re-opening an item moves it to the back, and a ninth item pushes out the
// one at the front.
void remember_chapters(const std::string& source_key, const std::string& item_key,
                       const std::vector<zyv::plugins::Chapter>& chapters) {
    auto marks = chapters_from_stream(chapters);
    auto& m = chapter_memory();
    std::lock_guard lock(m.mutex);
    std::erase_if(m.entries, [&](const ChapterEntry& e) {
        return e.source_key == source_key && e.item_key == item_key;
    });
    if (marks.empty()) return;
    m.entries.push_back(
        {source_key, item_key, std::make_shared<const std::vector<ChapterMark>>(std::move(marks))});
    if (m.entries.size() > kChapterMemory) m.entries.erase(m.entries.begin());
}

// Takes what the slot holds, waiting while it is pending for at most `limit`.
Taken take_slot(Slot& slot, zyv::plugins::Duration limit) {
    std::unique_lock lock(slot.mutex);
    Taken out;
    out.was_pending = !slot.filled;
    // Returns at once for a filled slot. On a timeout filled is still false and the caller opens
    // its own stream; the job co-owns the slot and can still fill it.
    slot.cv.wait_for(lock, limit, [&] { return slot.filled; });
    out.filled = slot.filled;
    out.stream = std::move(slot.stream);
    out.failure = std::move(slot.failure);
    slot.filled = false;
    return out;
}

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

// ---- reader

PluginTrackReader::PluginTrackReader(std::unique_ptr<PluginStream> stream, std::string source_key,
                                     std::string item_key,
                                     std::shared_ptr<zyv::plugins::PluginHost> host)
    : stream_(std::move(stream)),
      source_key_(std::move(source_key)),
      item_key_(std::move(item_key)),
      host_(std::move(host)) {}

PluginTrackReader::~PluginTrackReader() {
    // Closes the stream before the flags are asked for; left to member destruction, it would close
    // only after the request.
    stream_.reset();
    request_item_flags(source_key_, item_key_, host_, 10s);
}

base::Result<std::vector<std::uint8_t>> PluginTrackReader::read_at(std::uint64_t offset,
                                                                   std::size_t length) {
    auto bytes = zyv::plugins::stream_read(*stream_, offset, length);
    // With a length of 1000, a read of 100 bytes at 900 reaches the end. The exchange comes last,
    // so only such a read sets asked_, and repeated reads of the end ask once. Without an
    // announced length the request is left to the destructor, which asks whatever asked_ holds.
    if (bytes && stream_->length && offset + bytes->size() >= *stream_->length &&
        !asked_.exchange(true))
        request_item_flags(source_key_, item_key_, host_, 0s);
    return bytes;
}

// ---- opening

std::vector<ChapterMark> chapters_from_stream(const std::vector<zyv::plugins::Chapter>& chapters) {
    // A at 5000 ms, B at 0 and C at 5000 come out as B at 0 s and A at 5 s: the stable sort keeps
    // the first listed of equal starts in front. Blank titles go first, so one cannot displace a
    // titled chapter with the same start.
    std::vector<ChapterMark> marks;
    for (const auto& c : chapters) {
        std::string title(library::trim_white_space(c.title));
        if (title.empty()) continue;
        marks.push_back(ChapterMark{std::move(title), double(c.start_ms) / 1000.0});
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const ChapterMark& a, const ChapterMark& b) { return a.start < b.start; });
    std::vector<ChapterMark> kept;
    for (auto& m : marks)
        if (kept.empty() || kept.back().start != m.start) kept.push_back(std::move(m));
    return kept;
}

// The shared list is immutable and stays valid after its entry leaves the memory. A miss gives an
// empty list, not a null pointer.
ChapterList plugin_chapters(const std::string& source_key, const std::string& item_key) {
    auto& m = chapter_memory();
    std::lock_guard lock(m.mutex);
    for (const auto& e : m.entries)
        if (e.source_key == source_key && e.item_key == item_key) return e.marks;
    return std::make_shared<const std::vector<ChapterMark>>();
}

base::Result<PluginTrackOpen> open_plugin_track(const std::string& source_key,
                                                const std::string& item_key, std::uint8_t flag) {
    wait_for_catalogue(source_key);
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return base::fail(std::string(kNoPluginHost));
    const auto host = plugin->host;
    const auto began = Clock::now();

    std::shared_ptr<Slot> slot;
    {
        // Taking the entry out makes this caller the slot's only opener, and the sweep can no
        // longer drop it. The wait below runs with the table unlocked, so other openings and
        // pre-opens are not held up.
        auto& t = pre_opens();
        std::lock_guard lock(t.mutex);
        if (auto it = t.entries.find({source_key, item_key}); it != t.entries.end()) {
            slot = std::move(it->second.first);
            t.entries.erase(it);
        }
    }
    std::unique_ptr<PluginStream> stream;
    const char* way = "cold";
    if (slot) {
        Taken taken = take_slot(*slot, host->config.open_timeout);
        // A failed pre-open, a timed-out wait and a stream whose process has died all leave stream
        // null, so each falls through to a cold open.
        if (taken.filled && !taken.stream) {
            base::log_info(kTarget, "{}: the pre-open of {} failed: {}", source_key, item_key,
                           taken.failure);
        } else if (taken.stream && zyv::plugins::stream_process_alive(*taken.stream)) {
            stream = std::move(taken.stream);
            way = taken.was_pending ? "joined a pre-open" : "pre-opened";
            (taken.was_pending ? g_joined : g_pre_opened).fetch_add(1);
        }
    }
    if (!stream) {
        g_cold.fetch_add(1);
        auto opened =
            zyv::plugins::stream_open(host, item_key, kPlayerReadAhead, kPlayerRequestSize);
        if (!opened) return base::fail(opened.error());
        stream = std::move(*opened);
    }
    base::log_info(kTarget,
                   "{}: open {} {} in {:.0f} ms (pre-opened {}, joined {}, cold {} this run)",
                   source_key, item_key, way, ms_since(began), g_pre_opened.load(), g_joined.load(),
                   g_cold.load());
    // The chapters and the fields below must be read before the stream is moved into the reader.
    if (flag == 0) remember_chapters(source_key, item_key, stream->chapters);

    PluginTrackOpen out;
    out.length = stream->length;
    out.duration = stream->duration;
    out.hint = stream->hint;
    out.seekable = stream->seekable;
    out.whole = stream->whole;
    out.live = stream->live;
    out.reader = std::make_unique<PluginTrackReader>(std::move(stream), source_key, item_key, host);
    return out;
}

base::Result<playback::PluginOpenAnswer> ServiceStreamOpener::stream_open(
    const std::string& plugin_id, const std::string& item_id, std::uint8_t flag) {
    auto opened = open_plugin_track(source_key_of(plugin_id), item_id, flag);
    if (!opened) return base::fail(opened.error());
    playback::PluginOpenAnswer answer;
    if (!opened->hint.empty()) answer.hint = opened->hint;
    answer.length = opened->length;
    answer.seekable = opened->seekable;
    answer.live = opened->live;
    // A plugin that does not ask to be read only ahead lets the whole stream be fetched.
    answer.downloadable = opened->whole;
    // Durations above 4294967295 ms, about 49.7 days, are left out instead of being cut to 32
    // bits.
    if (auto d = opened->duration; d && *d <= std::numeric_limits<std::uint32_t>::max())
        answer.duration_ms = std::uint32_t(*d);
    answer.handle = std::move(opened->reader);
    return answer;
}

// ---- pre-opening

std::vector<UpcomingEntry> upcoming_entries(const Player& player, std::size_t count) {
    std::vector<UpcomingEntry> out;
    for (const auto& e : player.upcoming()) {
        if (out.size() >= count) break;
        UpcomingEntry u;
        if (const auto* p = std::get_if<playback::PluginEntry>(&e.entry)) {
            u.plugin = true;
            // Built as in ServiceStreamOpener::stream_open, so that the pre-open's table key
            // matches the one the engine's opening looks up.
            u.source_key = source_key_of(p->plugin_id);
            u.item_key = p->item_id;
            if (p->has_duration) u.duration_ms = p->duration_ms;
            u.skip = p->live != 0;
        }
        out.push_back(std::move(u));
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> pick_pre_opens(
    const std::vector<UpcomingEntry>& upcoming, bool playing_duration_known, double seconds_left) {
    std::vector<std::pair<std::string, std::string>> taken;
    // The time until entry i starts. With 20 s left and a first entry of 30000 ms, the second
    // starts at 50 s and passes the limit; at 45000 ms it starts at 65 s and the walk stops. The
    // first entry is not held to the limit, and an unknown duration ends the walk because no later
    // start can be worked out.
    double left = seconds_left;
    for (std::size_t i = 0; i < upcoming.size(); ++i) {
        const auto& e = upcoming[i];
        if (i > 0) {
            const auto& previous = upcoming[i - 1];
            if (!previous.duration_ms || (i == 1 && !playing_duration_known)) break;
            left += *previous.duration_ms / 1000.0;
            if (left >= kPreOpenHorizonSecs) break;
        }
        if (!e.plugin) break;
        if (!e.skip) taken.emplace_back(e.source_key, e.item_key);
    }
    return taken;
}

void pre_open(const std::string& source_key, const std::string& item_key) {
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return;
    auto slot = std::make_shared<Slot>();
    {
        auto& t = pre_opens();
        std::lock_guard lock(t.mutex);
        // Check and insert share one lock, so two callers cannot both start opening the item. The
        // entry goes in before the job starts, so an opener arriving meanwhile joins it. A failed
        // pre-open keeps its place too, until taken or swept.
        if (t.entries.contains({source_key, item_key})) return;
        t.entries.emplace(std::pair{source_key, item_key}, std::pair{slot, Clock::now()});
    }
    plugin_pool().start([source_key, item_key, host = plugin->host, slot] {
        const auto began = Clock::now();
        auto opened =
            zyv::plugins::stream_open(host, item_key, kPlayerReadAhead, kPlayerRequestSize);
        base::log_debug(kTarget, "{}: pre-opened {} in {:.0f} ms", source_key, item_key,
                        ms_since(began));
        {
            std::lock_guard lock(slot->mutex);
            if (opened) {
                slot->stream = std::move(*opened);
            } else {
                slot->failure = opened.error().message;
            }
            slot->filled = true;
        }
        slot->cv.notify_all();
    });
}

void sweep_pre_opens() {
    auto& t = pre_opens();
    // Locals are destroyed in reverse order, so this must stay declared above the lock.
    std::vector<std::shared_ptr<Slot>> dropped;  // closed off the lock
    std::lock_guard lock(t.mutex);
    const auto now = Clock::now();
    for (auto it = t.entries.begin(); it != t.entries.end();) {
        // The cast drops fractions: 59.9 s counts as 59 and stays, 60 s goes. A pending slot can
        // go too; its job keeps it alive until the opening ends.
        if (std::chrono::duration_cast<std::chrono::seconds>(now - it->second.second) >=
            kPreOpenLife) {
            dropped.push_back(std::move(it->second.first));
            it = t.entries.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t pre_open_count() {
    auto& t = pre_opens();
    std::lock_guard lock(t.mutex);
    return t.entries.size();
}

// ---- the watch

PreopenWatch::PreopenWatch(Player* player)
    : QObject(player), player_(player), since_(Clock::now()) {
    connect(player, &Player::changed, this, &PreopenWatch::on_player_changed);
    sweep_.setInterval(30000);
    connect(&sweep_, &QTimer::timeout, this, [] { sweep_pre_opens(); });
    sweep_.start();
}

void PreopenWatch::on_player_changed() {
    if (!player_) return;
    const auto np = player_->now_playing();
    const auto entry = player_->now_playing_entry_key();
    if (!np || !entry) {
        if (tracked_) {
            tracked_.reset();
            since_ = Clock::now();
            fired_ = false;
            sweep_pre_opens();
        }
        return;
    }
    if (tracked_ != entry) {
        tracked_ = entry;
        since_ = Clock::now();
        fired_ = false;
        sweep_pre_opens();
    }
    std::optional<double> left;
    if (np->duration) left = std::max(*np->duration - np->position, 0.0);
    // Counts from when the entry was first seen, not from its position, so a track begun near its
    // end also waits.
    if (std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - since_) < 2s) {
        fired_ = false;
        return;
    }
    const double crossfade = std::max<double>(player_->settings().crossfade_secs, 0.0);
    // With a 5 s crossfade this holds while more than 25 s remain. Clearing fired_ re-arms the
    // watch, so seeking back and nearing the end again picks anew.
    if (left && *left > crossfade + 20.0) {
        fired_ = false;
        return;
    }
    if (fired_) return;
    fired_ = true;
    const auto upcoming = upcoming_entries(*player_, 2);
    // With an unknown length, false limits the picks to the next entry.
    for (const auto& [source, item] :
         pick_pre_opens(upcoming, left.has_value(), left.value_or(0.0)))
        pre_open(source, item);
}

}  // namespace zyv::services::plugins
