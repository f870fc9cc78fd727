#pragma once
// The genre tagger's data side: the queue of tracks without a genre, what a
// pick applies to (the track, or its album: the rows with the same album name
// in the same folder), the suggestions for a track, and writing a genre into
// the files (and undoing it). No Qt; the window's controller calls these.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/tags/editor/write_failure.h"
#include "base/result.h"
#include "library/projection/projection.h"
#include "library/scanner/genre_suggest.h"

namespace zyv::genre_tagger {

using library::Projection;
using library::RowIndex;
using library::TrackId;

/// One queued track, or one track a pick writes to.
struct GenreTarget {
    bool album_known = false;  // the album name is not empty
    library::PoolId album = 0;
    TrackId track = 0;
    RowIndex row = 0;
    library::PoolId folder = 0;
    std::uint16_t sub = 0;  // cue sub-track number; 0 a whole file
    friend bool operator==(const GenreTarget&, const GenreTarget&) = default;
};

/// Live rows whose genre holds no genre name, ascending.
std::vector<RowIndex> untagged_rows(const Projection& p);
GenreTarget target_for_row(const Projection& p, RowIndex row);
/// The live rows of one album: the same album name and the same folder (so
/// two artists' "Greatest Hits" stay apart), ascending.
std::vector<RowIndex> album_rows(const Projection& p, library::PoolId album,
                                 library::PoolId folder);
/// What picking a genre for `target` writes: the album's rows when asked for
/// and the album name is known, else the track alone.
std::vector<RowIndex> pick_rows(const Projection& p, const GenreTarget& target, bool whole_album);

/// Puts restored targets back in row order unless their track is queued;
/// returns the queue index of the lowest restored one (0 when none).
std::size_t reinsert_targets(std::vector<GenreTarget>& queue, std::vector<GenreTarget> restored);

/// The `keep` most similar of `similar`, most similar first: scores in IEEE
/// 754 total order (+0 before -0, a positive NaN first), ties by track id.
std::vector<library::SimilarTrack> best_neighbours(std::vector<library::SimilarTrack> similar,
                                                   std::size_t keep = 24);

/// Up to `limit` suggestions from the album, the artist, the track's acoustic
/// neighbours under `model` (the 24 closest) and the looked-up tags. Opens
/// its own connection; an unopenable library gives no neighbours.
std::vector<library::GenreSuggestion> suggestions_for_row(
    const std::filesystem::path& library_db, const std::string& model, const Projection& p,
    RowIndex row, const std::vector<std::string>& lookup_tags, std::size_t limit = 8);

/// The target of the first row holding `track`; none without one.
std::optional<GenreTarget> target_for_track(const Projection& p, std::optional<TrackId> track);
/// Where a queue entry is auditioned from: a third of the way in, at most
/// 30 s (whole milliseconds divided by 3), in seconds.
double preview_start_seconds(std::uint32_t duration_ms);

/// An artist's tags as an online directory spells them.
struct ArtistTags {
    std::string name;
    std::vector<std::string> tags;
};
/// The artist look-up and whether it is switched on; replaceable for tests.
struct ArtistLookup {
    std::function<base::Result<std::optional<ArtistTags>>(const std::string& artist)> ask;
    std::function<bool()> enabled;
};
/// Last.fm's artist information in English, behind its provider switch.
ArtistLookup lastfm_artist_lookup();

/// One file a write reaches, with the genre its track had.
struct WriteItem {
    std::filesystem::path path;
    std::uint16_t sub = 0;
    std::optional<std::string> previous;
    GenreTarget target{};     // what the queue needs back after an undo
    bool from_queue = false;  // the target was an entry of the untagged queue
};

struct WriteOutcome {
    std::vector<WriteItem> written;
    std::optional<tags::editor::WriteFailure> first_error;  // the first failure
    bool undo = false;
};

/// Writes `genre` (or, for an undo, each item's previous genre) into every
/// file in order through the verified tag writer, until `stop` is raised;
/// `done` counts the files handled and `each` is told after every one. Any
/// background thread.
WriteOutcome write_genres(const std::vector<WriteItem>& items,
                          const std::optional<std::string>& genre, const std::atomic<bool>& stop,
                          std::atomic<std::uint64_t>& done, const std::function<void()>& each = {});

/// The targets a write covers in queue mode with the whole album asked for:
/// the queued entries on the current entry's album (so only its untagged
/// tracks), in queue order; the entry alone when its album is unknown.
std::vector<GenreTarget> queued_album(const std::vector<GenreTarget>& queue, std::size_t position);

/// Drops the written tracks from the queue; returns where it continues: the
/// first remaining entry at or after the lowest written row, else the last,
/// 0 for an empty queue or nothing written.
std::size_t remove_written(std::vector<GenreTarget>& queue,
                           const std::vector<GenreTarget>& written);

/// The box's genres with `name` added unless one of them folds equal to it
/// (lower case, "ß" as "ss"), joined with "; "; the box unchanged but
/// tidied when it is already there. An empty name leaves `box` as it is.
std::string add_genre_to_box(std::string_view box, std::string_view name);

}  // namespace zyv::genre_tagger
