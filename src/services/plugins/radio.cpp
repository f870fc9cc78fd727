/*
 * Starts a plugin radio and keeps it supplied with tracks. The opening fetch runs in the
 * background; its tracks are merged without repeats, stored as picks and handed to the player
 * together with a continuation. When asked for more, that continuation goes through radio_more,
 * which requests a page, moves the shared RadioState on and turns the tracks into library ids the
 * queue doesn't know yet. The same state can be written out as text by save_radio, and
 * restore_radio builds a fresh continuation from that text.
 */
#include "services/plugins/radio.h"

#include <set>
#include <unordered_set>

#include "base/log.h"
#include "library/sources/membership.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "plugins/host/host.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/picks.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"
#include "services/plugins/wiring.h"

namespace zyv::services::plugins {
namespace {

using Json = core::Json;
using Done = base::Result<std::monostate>;

// Forwards both calls to the free functions and shares ownership of the state, so the radio lives
// as long as its continuation does.
class RadioContinuation final : public QueueContinuation {
public:
    explicit RadioContinuation(std::shared_ptr<RadioState> state) : state_(std::move(state)) {}
    std::vector<TrackId> more(library::sqlite::Connection& conn, const std::vector<TrackId>& known,
                              std::size_t wanted) override {
        return radio_more(*state_, conn, known, wanted);
    }
    base::Result<std::string> save() override { return save_radio(*state_); }

private:
    std::shared_ptr<RadioState> state_;
};

// The path of the most recent known track of the radio's source.
std::optional<std::string> derive_seed(const RadioState& state, library::sqlite::Connection& conn,
                                       const std::vector<std::int64_t>& known) {
    // Walks backwards because the last known track is the newest. Tracks whose look-up fails or
    // finds nothing are passed over, as are those of other sources, so a mixed queue still gives a
    // seed this plugin understands.
    for (auto it = known.rbegin(); it != known.rend(); ++it) {
        auto at = library::track_location(conn, *it);
        if (!at || !*at) continue;
        if ((*at)->source && *(*at)->source == state.source) return (*at)->path;
    }
    return std::nullopt;
}

// What the background fetch brings back: for a node seed, first holds the node's own tracks and
// skip stays empty; for a track seed, first is empty and skip holds that track's key.
struct Opening {
    std::vector<TrackItem> first;
    RadioBatch batch;
    std::string seed_text;
    std::optional<std::string> skip;
};

// Makes one request for a track seed and two for a node seed. Either one failing fails the whole
// opening, so a node's tracks are not played without a radio behind them.
base::Result<Opening> opening_fetch(const std::string& source_key, const RadioSeed& seed) {
    Opening o;
    if (const auto* node = std::get_if<std::string>(&seed)) {
        auto tracks = node_tracks(source_key, *node);
        if (!tracks) return base::fail(tracks.error());
        o.first = std::move(*tracks);
        o.seed_text = *node;
    } else {
        o.seed_text = std::get<TrackItem>(seed).key;
        o.skip = o.seed_text;
    }
    auto batch = plugin_radio(source_key, o.seed_text, std::nullopt);
    if (!batch) return base::fail(batch.error());
    o.batch = std::move(*batch);
    return o;
}

}  // namespace

const core::Fields<SavedStation>& SavedStation::fields() {
    static const core::Fields<SavedStation> f = {
        core::field("source", &SavedStation::source, {.required = true}),
        core::field("seed", &SavedStation::seed, {.required = true}),
        core::field("cursor", &SavedStation::cursor, {.array_required = true}),
        core::field("skip", &SavedStation::skip, {.array_required = true}),
    };
    return f;
}

base::Result<RadioBatch> plugin_radio(const std::string& source_key, const std::string& seed,
                                      const std::optional<std::string>& cursor) {
    wait_for_catalogue(source_key);
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return base::fail(std::string(kNoPluginHost));
    Json params = Json::object();
    params["seed"] = seed;
    // The cursor member is sent in every request, as an explicit JSON null when a seed is asked
    // for the first time.
    params["cursor"] = cursor ? Json(*cursor) : Json(nullptr);
    params["count"] = kRadioCount;
    auto answer = zyv::plugins::plugin_call(plugin->host, "source.radio", params,
                                            plugin->host->config.call_timeout);
    if (!answer) return base::fail(answer.error());
    auto page = zyv::plugins::decode_radio_page(*answer);
    if (!page) return base::fail(page.error());
    RadioBatch out;
    for (auto& t : page->tracks) out.tracks.push_back(convert_track(std::move(t)));
    out.cursor = std::move(page->cursor);
    return out;
}

Task<Done> start_plugin_radio(QPointer<Library> catalogue, QPointer<Player> player,
                              std::string source_key, RadioSeed seed) {
    auto fetched = in_background([source_key, seed] { return opening_fetch(source_key, seed); });
    return chain(fetched, [catalogue, player, source_key](base::Result<Opening> got) -> Task<Done> {
        if (!got) return Task<Done>::ready(base::fail(got.error()));
        // Taken out before the batch is merged, so a node's own tracks play ahead of the radio's.
        std::vector<TrackItem> list = std::move(got->first);
        std::set<std::string> keys;
        for (const auto& t : list) keys.insert(t.key);
        // Entering the seed track's key as already seen keeps it out of the queue. With seed a and
        // a batch of a, b, b, only one b is queued; with a node holding a, b and a batch of b, c,
        // the queue is a, b, c.
        if (got->skip) keys.insert(*got->skip);
        for (auto& t : got->batch.tracks)
            if (keys.insert(t.key).second) list.push_back(std::move(t));
        if (list.empty()) return Task<Done>::ready(base::fail(std::string(kRadioEmpty)));
        auto stored = store_plugin_picks(catalogue, source_key, std::move(list));
        if (!stored) return Task<Done>::ready(base::fail(stored.error()));
        // Filled in completely before anything else can see it, so no lock is taken here. The
        // cursor is the one that came with the first batch, so the continuation's first request
        // asks for the page after it.
        auto state = std::make_shared<RadioState>();
        state->source = source_key;
        state->library_path = library_path_of(catalogue);
        state->skip = got->skip;
        state->seed = got->seed_text;
        state->cursor = got->batch.cursor;
        Task<Done> out;
        // Runs once the picks are stored. Each path through it resolves out, since a caller
        // waiting on that task would otherwise never hear back.
        stored->then([out, player,
                      state](const base::Result<std::vector<library::TrackLocation>>& locations) {
            if (!locations) return out.resolve(base::fail(locations.error()));
            // The player may have been destroyed while the fetch and the store were under way; the
            // QPointer is null by then.
            if (!player) return out.resolve(base::fail(std::string(kAppGone)));
            std::vector<ItemKey> items;
            for (const auto& at : *locations)
                items.push_back(ItemKey{at.path, at.source ? *at.source : std::string(), at.sub});
            player->play_with_continuation(std::move(items), radio_continuation(state));
            out.resolve(std::monostate{});
        });
        return out;
    });
}

// An empty optional means no radio was attempted, because the entry isn't a plugin's, the plugin
// offers none or the track's details can't be read. Once a task is returned, failures arrive
// through it instead.
std::optional<Task<Done>> start_radio_from_entry(QPointer<Player> player,
                                                 QPointer<Library> catalogue,
                                                 const ItemKey& entry) {
    if (!plugin_id_of(entry.source)) return std::nullopt;
    if (!plugin_has_radio(entry.source) || !catalogue) return std::nullopt;
    auto conn = library::open_library_connection(catalogue->db_path());
    if (!conn) return std::nullopt;
    auto details = library::plugin_track_details(*conn, entry.source, entry.path);
    if (!details || !*details) return std::nullopt;
    return start_plugin_radio(catalogue, player, entry.source, RadioSeed(std::move(**details)));
}

std::optional<Task<Done>> start_radio_from_playing(QPointer<Player> player,
                                                   QPointer<Library> catalogue) {
    if (!player) return std::nullopt;
    auto np = player->now_playing();
    if (!np) return std::nullopt;
    return start_radio_from_entry(player, catalogue, np->item);
}

// Tries up to kRadioAttempts pages, since a page may hold nothing but tracks already known. The
// first page with a new track ends the search, and an empty result means that the attempts ran
// out, the request failed or no seed could be found.
std::vector<std::int64_t> radio_more(RadioState& state, library::sqlite::Connection& conn,
                                     const std::vector<std::int64_t>& known, std::size_t wanted) {
    const std::unordered_set<std::int64_t> known_set(known.begin(), known.end());
    for (std::size_t attempt = 0; attempt < kRadioAttempts; ++attempt) {
        RadioBatch batch;
        {
            // Held from reading the seed and cursor until both are updated, so two callers can't
            // request the same page. The database work below happens after its release.
            std::lock_guard lock(state.lock);
            std::string seed = state.seed;
            // Without a stored seed the radio continues from the newest known track of its source;
            // if there is none, there is nothing to ask for.
            if (seed.empty()) {
                auto derived = derive_seed(state, conn, known);
                if (!derived) return {};
                seed = std::move(*derived);
            }
            auto got = plugin_radio(state.source, seed, state.cursor);
            // Returns with seed and cursor untouched, so the next call repeats the same request
            // rather than losing a page.
            if (!got) {
                base::log_warn(kTarget, "{}: radio from {}: {}", state.source, seed,
                               got.error().message);
                return {};
            }
            // A cursor means the same seed has further pages. Without one the seed is used up, so
            // the next request starts over from the newest known track, or from the same seed when
            // none is found. The old cursor must go too, as it belonged to the earlier seed.
            if (got->cursor) {
                state.seed = seed;
                state.cursor = got->cursor;
            } else {
                state.seed = derive_seed(state, conn, known).value_or(seed);
                state.cursor.reset();
            }
            batch = std::move(*got);
        }
        // skip is read without the lock because nothing changes it once the state is shared.
        std::erase_if(batch.tracks,
                      [&](const TrackItem& t) { return state.skip && t.key == *state.skip; });
        std::vector<std::int64_t> ids;
        auto writer = library::open_library_connection(state.library_path);
        auto stored =
            writer ? library::remember_picks(*writer, state.source, batch.tracks)
                   : base::Result<std::vector<library::TrackLocation>>(base::fail(writer.error()));
        // A failed store leaves ids empty, so the loop goes on to the next page instead of giving
        // up.
        if (!stored) {
            base::log_warn(kTarget, "{}: radio rows: {}", state.source, stored.error().message);
        } else {
            // A batch may name one track twice; the player would queue it twice in a row.
            std::unordered_set<std::int64_t> taken;
            for (const auto& at : *stored) {
                // Duplicates are judged by library id. With stored ids 5, 7, 7, 9, a known 5 and
                // wanted at 2, the result is 7, 9.
                auto id = library::track_id_by_path(*writer, state.source, at.path);
                if (id && *id && !known_set.contains(**id) && taken.insert(**id).second)
                    ids.push_back(**id);
                if (ids.size() >= wanted) break;
            }
        }
        if (!ids.empty()) return ids;
    }
    return {};
}

base::Result<std::string> save_radio(RadioState& state) {
    SavedStation saved;
    saved.source = state.source;
    saved.skip = state.skip;
    {
        // Seed and cursor are copied together so that the saved pair matches. A request in flight
        // holds this lock, so saving waits for it to finish.
        std::lock_guard lock(state.lock);
        saved.seed = state.seed;
        saved.cursor = state.cursor;
    }
    return core::to_compact(saved);
}

// Returns null rather than an error for anything it can't restore. The library path isn't part of
// the saved text and is taken from the running service.
std::shared_ptr<QueueContinuation> restore_radio(std::string_view text) {
    auto saved = core::from_text<SavedStation>(text);
    if (!saved || !plugin_id_of(saved->source)) return nullptr;
    Wiring* w = wiring();
    if (!w) return nullptr;
    auto state = std::make_shared<RadioState>();
    state->source = saved->source;
    state->library_path = library_path_of(w->library);
    state->skip = saved->skip;
    state->seed = saved->seed;
    state->cursor = saved->cursor;
    return radio_continuation(std::move(state));
}

std::shared_ptr<QueueContinuation> radio_continuation(std::shared_ptr<RadioState> state) {
    return std::make_shared<RadioContinuation>(std::move(state));
}

}  // namespace zyv::services::plugins
