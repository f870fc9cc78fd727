#pragma once
// What three panels keep of the player to decide whether a notification
// changes what they draw, the press on a queue row, the end of a find request
// and the distinct images of an artist record. Written over any player-like
// object `P` (the player service, or a stand-in in tests), so the panels that
// come later only hold the caches.

#include <cmath>
#include <functional>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "services/player/player_types.h"

namespace zyv::services {

// ---- refresh tests ---------------------------------------------------------------

struct SourceBrowserCache {
    std::optional<ItemKey> now_item;
    std::optional<ItemKey> pending_item;
    std::optional<std::uint64_t> queue_revision;
    bool playing = false;
    std::vector<std::pair<std::uint64_t, ItemKey>> up_next;
    std::optional<std::uint64_t> selected_entry;
};

struct StationsCache {
    std::optional<ItemKey> now_item;
    std::uint64_t second = 0;
    std::uint64_t tag_revision = 0;
};

struct BookmarksCache {
    std::optional<ItemKey> now_item;
};

/// Whole seconds of a position: truncated, 0 below zero or for NaN, saturated.
inline std::uint64_t whole_second(double position) {
    if (!(position > 0)) return 0;
    if (position >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return std::uint64_t(position);
}

template <class P>
std::optional<ItemKey> now_item_of(const P& player) {
    auto np = player.now_playing();
    if (!np) return std::nullopt;
    return np->item;
}

/// True when the source browser must re-render.
template <class P>
bool source_browser_observe_player(SourceBrowserCache& cache, const P& player) {
    auto now = now_item_of(player);
    auto pending = player.playing_item_key();
    auto revision = player.queue_revision();
    const bool playing = player.is_playing();
    const bool now_changed = !same_item(now, cache.now_item);
    const bool revision_changed = revision != cache.queue_revision;
    if (!now_changed && !revision_changed && same_item(pending, cache.pending_item) && playing == cache.playing)
        return false;
    if (now_changed || revision_changed) {
        cache.up_next = player.upcoming_rows(3);
        if (cache.selected_entry) {
            bool keep = player.now_playing_entry_key() == cache.selected_entry;
            for (const auto& row : cache.up_next) keep = keep || row.first == *cache.selected_entry;
            if (!keep) cache.selected_entry.reset();
        }
    }
    cache.now_item = std::move(now);
    cache.pending_item = std::move(pending);
    cache.queue_revision = revision;
    cache.playing = playing;
    return true;
}

template <class P>
bool stations_observe_player(StationsCache& cache, const P& player) {
    auto now = now_item_of(player);
    auto np = player.now_playing();
    const std::uint64_t second = np ? whole_second(np->position) : 0;
    const std::uint64_t tags = player.tags_revision().value_or(0);
    if (same_item(now, cache.now_item) && second == cache.second && tags == cache.tag_revision) return false;
    cache = StationsCache{std::move(now), second, tags};
    return true;
}

template <class P>
bool bookmarks_observe_player(BookmarksCache& cache, const P& player) {
    auto now = now_item_of(player);
    if (same_item(now, cache.now_item)) return false;
    cache.now_item = std::move(now);
    return true;
}

/// A press on a Now Playing or Up Next row: one click selects the entry
/// (and only it), two play it, starting a paused player.
template <class P>
void up_next_row_pressed(SourceBrowserCache& cache, P& player, std::uint64_t key, int click_count,
                         const std::function<void()>& clear_other_selections) {
    if (click_count <= 1) {
        if (clear_other_selections) clear_other_selections();
        cache.selected_entry = key;
        return;
    }
    cache.selected_entry.reset();
    player.play_entry_now(key);
    if (!player.is_playing()) player.toggle_pause();
}

// ---- find completion -----------------------------------------------------------------

struct UnknownPlayStatus {
    std::string first_text;
    std::string title;
    std::optional<std::string> message;
};

struct FindRequest {
    struct Error {
        std::string reason;
    };
    struct NothingFound {};
    std::string source_label;
    std::string title;
    std::string first_text;
    std::uint64_t generation = 0;
    bool queue = false;
    std::variant<Error, NothingFound, ItemKey> outcome;
};

/// Applies a finished find to the panel's status; false when the request is
/// stale (nothing changes, no re-render).
template <class P>
bool biography_find_completed(std::uint64_t find_generation, std::optional<UnknownPlayStatus>& status, P& player,
                              FindRequest request) {
    if (request.generation != find_generation) return false;
    if (auto* e = std::get_if<FindRequest::Error>(&request.outcome)) {
        status = UnknownPlayStatus{
            request.first_text, request.title,
            i18n::tr("history-find-failed",
                     {{"source", request.source_label}, {"reason", i18n::reason_text(e->reason)}})};
    } else if (std::holds_alternative<FindRequest::NothingFound>(request.outcome)) {
        status = UnknownPlayStatus{request.first_text, request.title,
                                   i18n::tr("history-not-found",
                                            {{"source", request.source_label}, {"title", request.title}})};
    } else {
        std::vector<ItemKey> items{std::get<ItemKey>(request.outcome)};
        if (request.queue) player.enqueue_end(std::move(items));
        else player.enqueue_now(std::move(items));
        status.reset();
    }
    return true;
}

// ---- artist image set ------------------------------------------------------------------

/// One image place of an artist record: an image, an optional second image.
template <class Image>
struct ImagePair {
    Image image;
    std::optional<Image> second;
    float value = 0;
};

template <class Image>
struct ArtistImages {
    std::optional<ImagePair<Image>> header_a;
    std::optional<ImagePair<Image>> header_b;
    std::vector<ImagePair<Image>> list;
    std::optional<Image> last;
};

/// The record's distinct images by id (`id_of`), in order of first appearance.
template <class Image, class IdOf>
std::vector<Image> artist_image_set(const ArtistImages<Image>& record, IdOf id_of) {
    std::vector<Image> kept;
    auto keep = [&](const Image& image) {
        for (const auto& k : kept)
            if (id_of(k) == id_of(image)) return;
        kept.push_back(image);
    };
    auto pair = [&](const ImagePair<Image>& p) {
        keep(p.image);
        if (p.second) keep(*p.second);
    };
    if (record.header_a) pair(*record.header_a);
    if (record.header_b) pair(*record.header_b);
    for (const auto& p : record.list) pair(p);
    if (record.last) keep(*record.last);
    return kept;
}

}  // namespace zyv::services
