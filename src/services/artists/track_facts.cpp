/*
 * Looks up one track's statistics or release facts behind a file cache. Both fetches trim and
 * check the names, read the entry whose file name comes from a folded key, answer from it while it
 * is current, and otherwise ask the service and store the answer. "Nothing known" is stored too,
 * as an entry without a record, so it is not asked again until it ages out. A failed request
 * stores nothing and leaves the old entry in place.
 */
#include "services/artists/track_facts.h"

#include "library/text_trim.h"
#include "library/unicode_text.h"
#include "net/providers/matching.h"

namespace zyv::services::artists {
namespace {

std::string fold(std::string_view text) {
    return net::normalize_match_text(library::trim_unicode(text));
}

// A file that does not decode looks the same to the caller as a missing one, so a damaged entry
// counts as no entry and not as a failure.
template <class E>
std::optional<E> read_entry(const std::filesystem::path& file) {
    auto text = read_cache_file(file);
    if (!text) return std::nullopt;
    auto entry = decode_entry<E>(*text);
    if (!entry) return std::nullopt;
    return std::move(*entry);
}

// A record without tags takes the album's, else the artist's.
void complete_tags(TrackStats& stats, const std::string& artist, const std::string& album,
                   const ArtistDeps& deps) {
    if (!stats.tags.empty()) return;
    const std::string record_album(library::trim_unicode(stats.album));
    // The caller's album is tried before the one named in the record.
    for (const std::string* a : {&album, &record_album}) {
        if (a->empty()) continue;
        if (auto tags = deps.album_tags(artist, *a); !tags.empty()) {
            stats.tags = std::move(tags);
            stats.tags_scope = "album";
            return;
        }
    }
    if (auto tags = deps.artist_tags(artist); !tags.empty()) {
        stats.tags = std::move(tags);
        stats.tags_scope = "artist";
        return;
    }
    // "none" marks the search as done: with an empty scope fetch_track_stats would take the
    // tagless record for incomplete and fetch it again on the next call.
    stats.tags_scope = "none";
}

}  // namespace

// The line breaks keep the parts apart: "ab" with "c" and "a" with "bc" give different keys.
std::string track_stats_key(std::string_view artist, std::string_view title,
                            std::string_view user) {
    return fold(artist) + "\n" + fold(title) + "\n" +
           library::lower_full(library::trim_unicode(user));
}

std::string release_facts_key(std::string_view artist, std::string_view title,
                              std::string_view album) {
    return net::normalize_match_text(artist) + "\n" + net::normalize_match_text(title) + "\n" +
           net::normalize_match_text(album);
}

base::Result<std::optional<TrackStats>> fetch_track_stats(std::string_view artist_in,
                                                          std::string_view title_in,
                                                          std::string_view album_in,
                                                          std::string_view user_in,
                                                          const ArtistDeps& deps) {
    const std::string artist(library::trim_unicode(artist_in));
    const std::string title(library::trim_unicode(title_in));
    if (artist.empty() || title.empty()) return std::optional<TrackStats>();
    const std::string user(library::trim_unicode(user_in));
    const auto file = deps.folder() / "tracks" /
                      (cache_file_stem(track_stats_key(artist, title, user)) + ".json");
    const auto cached = read_entry<TrackStatsEntry>(file);
    const auto now = deps.now();
    if (cached) {
        const auto age = entry_age(cached->fetched, now);
        // A record with neither tags nor their scope predates the tag fill.
        const bool complete =
            !cached->stats || !cached->stats->tags.empty() || !cached->stats->tags_scope.empty();
        // An unknown age counts as current. A record 604799 seconds old still answers; at 604800,
        // exactly 7 days, it does not.
        if ((!age || *age <= kTrackStatsLife) && complete) return cached->stats;
    }
    // With Last.fm off an entry of whatever age answers, complete or not.
    if (!deps.lastfm_enabled()) return cached ? cached->stats : std::nullopt;

    auto fetched = deps.track_stats(
        artist, title, user.empty() ? std::nullopt : std::optional<std::string_view>(user));
    if (!fetched) {
        // Only an entry with statistics hides the failure; a stale "nothing known" lets it through
        // to the caller.
        if (cached && cached->stats) return cached->stats;
        return base::fail(fetched.error());
    }
    std::optional<TrackStats> stats;
    if (*fetched) {
        stats = track_stats_of(**fetched);
        // Filled in before the write, so borrowed tags are stored with the record and a cached
        // answer needs no tag requests.
        complete_tags(*stats, artist, std::string(library::trim_unicode(album_in)), deps);
    }
    write_cache_file(file, encode_entry(TrackStatsEntry{now.value_or(0), stats}));
    return stats;
}

base::Result<std::optional<ReleaseFacts>> fetch_release_facts(const ReleaseQuery& query,
                                                              const ArtistDeps& deps) {
    const std::string_view artist = library::trim_unicode(query.artist);
    const std::string_view title = library::trim_unicode(query.title);
    if (artist.empty() || title.empty()) return std::optional<ReleaseFacts>();
    const auto file =
        deps.folder() / "releases" /
        (cache_file_stem(release_facts_key(query.artist, query.title, query.album)) + ".json");
    const auto cached = read_entry<ReleaseFactsEntry>(file);
    const auto now = deps.now();
    if (cached) {
        const auto age = entry_age(cached->fetched, now);
        // With MusicBrainz off the age does not matter. An entry of exactly 30 days is already
        // stale, unlike the inclusive limit of the statistics.
        if (!deps.musicbrainz_enabled() || !age || *age < kReleaseFactsLife) return cached->facts;
    } else if (!deps.musicbrainz_enabled()) {
        return std::optional<ReleaseFacts>();
    }
    auto fetched = deps.release_facts(query);
    if (!fetched) {
        if (cached && cached->facts) return cached->facts;
        return base::fail(fetched.error());
    }
    std::optional<ReleaseFacts> facts;
    if (*fetched) facts = release_facts_of(**fetched);
    write_cache_file(file, encode_entry(ReleaseFactsEntry{now.value_or(0), facts}));
    return facts;
}

}  // namespace zyv::services::artists
