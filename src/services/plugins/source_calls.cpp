/*
 * Sends requests to a plugin's host and decodes the answers into the service's types. Each call
 * first waits for the catalogue's first load, then looks the plugin up by source key and holds it
 * until the answer is in. Listings go through fetch_page, which spawn_page_call moves to the
 * background; node_tracks instead loops over pages itself. A null answer to a link, lyrics or
 * cover request means there is none, and is kept apart from a failure except for covers, where
 * both give nothing. A search adds matching and storing on top of one page.
 */
#include "services/plugins/source_calls.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "base/log.h"
#include "plugins/host/host.h"
#include "services/player/echoes.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/picks.h"
#include "services/plugins/registry.h"
#include "services/plugins/shaping.h"

namespace zyv::services::plugins {
namespace {

using Json = core::Json;
using namespace std::chrono_literals;

constexpr auto kFirstLoadWait = 10s;

// None becomes an explicit JSON null, so the key is still present in the request.
Json text_or_null(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// The loaded plugin after the first-load wait, or the "no plugin host" text.
base::Result<std::shared_ptr<const LoadedPlugin>> loaded(const std::string& source_key) {
    // The wait has to come first: before the first reload has filled the registry, an installed
    // plugin would look as if it were not loaded.
    wait_for_catalogue(source_key);
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return base::fail(std::string(kNoPluginHost));
    return plugin;
}

}  // namespace

void wait_for_catalogue(std::string_view source_key) {
    // When the service has not started there is nothing to wait for, and the lookup that follows
    // gives the answer.
    if (!service_started() || catalogue_loaded()) return;
    const auto began = std::chrono::steady_clock::now();
    // Running out of time is not an error here. The caller goes on to its lookup, which fails in
    // the usual way if the plugin is still absent.
    const bool loaded_now = wait_catalogue_loaded(
        std::chrono::duration_cast<std::chrono::milliseconds>(kFirstLoadWait));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    base::log_info(kTarget, "{}: waited {:.0f} ms for the first apply{}", source_key, ms,
                   loaded_now ? "" : ", and gave up");
}

PageResult fetch_page(const std::string& source_key, const std::string& method,
                      const Json& params) {
    auto plugin = loaded(source_key);
    if (!plugin) return base::fail(plugin.error());
    // The shared pointer from the lookup keeps the plugin and its host alive during the call, even
    // if a reload removes the entry meanwhile.
    auto answer = zyv::plugins::plugin_call((*plugin)->host, method, params,
                                            (*plugin)->host->config.call_timeout);
    if (!answer) return base::fail(answer.error());
    auto page = zyv::plugins::decode_page(*answer);
    if (!page) return base::fail(page.error());
    PluginPage out = to_plugin_page(std::move(*page));
    // The overrides are merged after the page is converted, because they apply to the flags the
    // plugin sent with it.
    merge_flag_overrides(source_key, out.flags);
    return out;
}

Task<PageResult> spawn_page_call(std::string source_key, std::string method, Json params) {
    return in_background(
        [source_key = std::move(source_key), method = std::move(method),
         params = std::move(params)] { return fetch_page(source_key, method, params); });
}

Task<PageResult> plugin_browse(std::string source_key, std::optional<std::string> node,
                               std::optional<std::string> view, std::optional<std::string> cursor) {
    Json params = Json::object();
    params["node"] = text_or_null(node);
    params["cursor"] = text_or_null(cursor);
    // Unlike node and cursor, which are sent as null when absent, view is left out of the request
    // altogether.
    if (view) params["view"] = *view;
    return spawn_page_call(std::move(source_key), "source.browse", std::move(params));
}

// A failure on any page fails the whole call, and tracks from earlier pages are not returned.
// Reaching a limit is no failure: the tracks found so far are the answer.
base::Result<std::vector<TrackItem>> node_tracks(const std::string& source_key,
                                                 const std::string& node) {
    auto plugin = loaded(source_key);
    if (!plugin) return base::fail(plugin.error());
    const auto& host = (*plugin)->host;
    std::vector<TrackItem> items;
    std::set<std::string> seen;
    std::optional<std::string> cursor;
    // Bounding the requests as well as the tracks ends the loop even if a plugin keeps sending
    // cursors with empty or repeated pages.
    for (std::size_t request = 0; request < kNodePageLimit; ++request) {
        Json params = Json::object();
        params["node"] = node;
        params["cursor"] = text_or_null(cursor);
        auto answer =
            zyv::plugins::plugin_call(host, "source.browse", params, host->config.call_timeout);
        if (!answer) return base::fail(answer.error());
        auto page = zyv::plugins::decode_page(*answer);
        if (!page) return base::fail(page.error());
        std::vector<TrackItem> batch;
        // Entries that are not tracks are passed over, so nodes nested below this one are not
        // opened.
        for (auto& entry : page->entries)
            if (auto* t = std::get_if<zyv::plugins::Track>(&entry.item))
                batch.push_back(convert_track(std::move(*t)));
        append_new_tracks(items, std::move(batch), seen);
        // The count is taken after duplicates are dropped, so repeated tracks do not use up the
        // limit.
        if (!page->cursor || items.size() >= kNodeTrackLimit) break;
        cursor = std::move(page->cursor);
    }
    // The last page may overshoot: 990 tracks plus 50 new ones make 1040, which is cut to 1000.
    if (items.size() > kNodeTrackLimit) items.resize(kNodeTrackLimit);
    return items;
}

base::Result<std::optional<std::string>> fetch_item_link(const std::string& source_key,
                                                         const std::string& item) {
    auto plugin = loaded(source_key);
    if (!plugin) return base::fail(plugin.error());
    const auto& host = (*plugin)->host;
    auto answer = zyv::plugins::plugin_call(host, "source.link", Json{{"item", item}},
                                            host->config.call_timeout);
    if (!answer) return base::fail(answer.error());
    // Null is tested before decoding, since it is a valid answer meaning no link and not a
    // malformed one.
    if (answer->is_null()) return std::optional<std::string>();
    auto link = zyv::plugins::decode_link(*answer);
    if (!link) return base::fail(link.error());
    return std::optional<std::string>(std::move(link->url));
}

base::Result<std::optional<Lyrics>> fetch_lyrics(const std::string& source_key,
                                                 const std::string& track_key) {
    auto plugin = loaded(source_key);
    if (!plugin) return base::fail(plugin.error());
    const auto& host = (*plugin)->host;
    auto answer = zyv::plugins::plugin_call(host, "source.lyrics", Json{{"key", track_key}},
                                            host->config.call_timeout);
    if (!answer) return base::fail(answer.error());
    if (answer->is_null()) return std::optional<Lyrics>();
    auto lyrics = zyv::plugins::decode_lyrics(*answer);
    if (!lyrics) return base::fail(lyrics.error());
    return std::optional<Lyrics>(Lyrics{std::move(lyrics->text), lyrics->synced});
}

base::Result<std::optional<LyricsCandidate>> plugin_lyrics(const LyricsSource& source,
                                                           const LyricsSubject& subject) {
    auto found = fetch_lyrics(source.source_key, source.track_key);
    if (!found) return base::fail(found.error());
    if (!*found) return std::optional<LyricsCandidate>();
    // The lyrics were asked for by track key and not found by comparing names, so the subject is
    // handed back as given and the score is fixed at 1.0.
    return std::optional<LyricsCandidate>(
        LyricsCandidate{subject, std::move((*found)->text), source.label, 1.0f, (*found)->synced});
}

// Uses the host's separate cover timeout. Only a failed call leaves a log line; a missing plugin,
// a null answer and undecodable data give none silently.
std::optional<std::vector<std::uint8_t>> plugin_cover(const std::string& source_key,
                                                      const std::string& track_key) {
    wait_for_catalogue(source_key);
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return std::nullopt;
    const auto& host = plugin->host;
    auto answer = zyv::plugins::plugin_call(host, "source.cover", Json{{"key", track_key}},
                                            host->config.cover_timeout);
    if (!answer) {
        base::log_debug(kTarget, "{}: cover for {}: {}", source_key, track_key,
                        answer.error().message);
        return std::nullopt;
    }
    if (answer->is_null()) return std::nullopt;
    auto cover = zyv::plugins::decode_cover(*answer);
    if (!cover) return std::nullopt;
    auto bytes = zyv::plugins::decode_cover_data(*cover);
    // Data that decodes to zero bytes counts as no cover, so a returned picture is never empty.
    if (!bytes || bytes->empty()) return std::nullopt;
    return std::move(*bytes);
}

std::optional<std::size_t> first_matching_track(const std::vector<TrackItem>& tracks,
                                                std::string_view artist, std::string_view title) {
    std::vector<EchoRow> rows;
    // Each row carries the track's position as its id, so a match gives the position directly. A
    // track with a differing album artist has two rows with the same id.
    for (auto& c : match_candidates(tracks))
        rows.emplace_back(c.artist, std::int64_t(c.index), c.title);
    const auto index = load_echo_index(rows);
    const auto matches = echo_matches(index, artist, title);
    if (matches.empty()) return std::nullopt;
    // Taking the smallest position keeps the search's own order whatever order the matches come
    // in: matches 4 and 1 give track 1.
    return std::size_t(*std::min_element(matches.begin(), matches.end()));
}

Task<base::Result<std::optional<library::TrackLocation>>> plugin_search(QPointer<Library> catalogue,
                                                                        std::string source_key,
                                                                        std::string artist,
                                                                        std::string title) {
    using Out = base::Result<std::optional<library::TrackLocation>>;
    Json params = Json::object();
    params["query"] = artist + " " + title;
    // Only the first page is asked for, and its cursor is not followed, so a match on a later page
    // is not found.
    params["cursor"] = nullptr;
    // The source key is copied here, not moved, because the continuation needs it again to store
    // the pick.
    auto page = spawn_page_call(source_key, "source.search", std::move(params));
    return chain(page, [catalogue, source_key, artist, title](PageResult got) -> Task<Out> {
        if (!got) return Task<Out>::ready(base::fail(got.error()));
        // The position found below counts within this filtered list, not within the page's items,
        // so the pick must be taken from `tracks`.
        auto tracks = keep_track_items(std::move(got->items));
        auto at = first_matching_track(tracks, artist, title);
        // No match is a successful search with nothing found, not an error.
        if (!at) return Task<Out>::ready(std::optional<library::TrackLocation>());
        auto stored = store_plugin_picks(catalogue, source_key, {std::move(tracks[*at])});
        if (!stored) return Task<Out>::ready(base::fail(stored.error()));
        // The callback resolves its copy of this task while the caller waits on the returned one,
        // so every path in it has to resolve exactly once or the search would never finish.
        Task<Out> out;
        stored->then([out](const base::Result<std::vector<library::TrackLocation>>& locations) {
            if (!locations) return out.resolve(base::fail(locations.error()));
            if (locations->empty()) return out.resolve(std::optional<library::TrackLocation>());
            out.resolve(std::optional(locations->front()));
        });
        return out;
    });
}

}  // namespace zyv::services::plugins
