#pragma once
// Which rows the library views show (hidden remote sources, unlisted plugin
// items), the derived album lists, and the small lookups views ask of a
// projection.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/result.h"
#include "library/projection/projection.h"

namespace zyv::library {

/// Recomputes `hidden_sources` and `in_library` from the available sources.
/// Exclusive access; run before mark_unlisted_rows. A row whose source id lies
/// outside the source pool (or a source column shorter than the rows) is a
/// broken projection: the call fails and changes nothing.
base::Result<> apply_hidden_sources(Projection& p,
                                    const std::unordered_set<std::string>& available);

/// Marks plugin items that belong to no collection and are not saved; they
/// leave the library views. Exclusive access.
void mark_unlisted_rows(Projection& p, const std::vector<TrackId>& ids,
                        const std::unordered_map<TrackId, RowIndex>& row_of);

/// Replaces `saved_rows` by the rows of the given saved plugin items.
void fill_saved_rows(Projection& p, const std::vector<TrackId>& ids,
                     const std::unordered_map<TrackId, RowIndex>& row_of);

/// The library's tracks: the rows the library views show. Every count of
/// tracks a user reads is this one (a kept station is a row but no track).
std::uint64_t visible_row_count(const Projection& p);
/// Whether the library views show any row; stops at the first.
bool any_visible_row(const Projection& p);
/// The non-zero years of visible rows, largest first, each once.
std::vector<std::uint16_t> distinct_years(const Projection& p);
std::optional<CueRange> cue_range(const Projection& p, RowIndex row);

/// The pieces between ',' and ';', empty pieces included, nothing trimmed.
std::vector<std::string> split_list_text(std::string_view text);

std::vector<AlbumListEntry> build_album_list(const Projection& p);
std::vector<AlbumArtistListEntry> build_album_artist_list(const Projection& p);
/// The distinct albums and album artists of the shown rows, each at its
/// first row, in the order of those rows; built on first use.
const std::vector<AlbumListEntry>& album_list(const Projection& p);
const std::vector<AlbumArtistListEntry>& album_artist_list(const Projection& p);
/// The same lists in lookup order (album artist's name, then the album's,
/// byte-wise; equal names in row order), built on first use, so a lookup
/// that wants the first hits stops early instead of sorting them all.
const std::vector<AlbumListEntry>& albums_in_name_order(const Projection& p);
const std::vector<AlbumArtistListEntry>& album_artists_in_name_order(const Projection& p);

/// Orders album hits by album artist display name, then album display name,
/// byte-wise (stable).
void order_album_hits(const Projection& p, std::vector<AlbumListEntry>& hits);
void order_album_artist_hits(const Projection& p, std::vector<AlbumArtistListEntry>& hits);

/// Quick play's lookups over the album index: its first `limit` hits.
std::vector<AlbumListEntry> search_albums(const Projection& p, std::string_view query,
                                          std::size_t limit = SIZE_MAX);
std::vector<AlbumArtistListEntry> search_album_artists(const Projection& p,
                                                       std::string_view query,
                                                       std::size_t limit = SIZE_MAX);

/// A per-row byte column picked at the listed positions.
std::vector<std::uint8_t> gather_row_bytes(const std::vector<RowIndex>& rows,
                                           const std::vector<std::uint8_t>& column);

}  // namespace zyv::library
