#pragma once
// The statements through which a scan changes `tracks` and `cue_tracks`.
// All run on the caller's connection and thread.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/tags/scanned_track.h"

namespace zyv::library {

/// Writes the rows in one transaction (all or nothing). Keeps measured gains
/// and tempos while the file carries none, keeps a stored rating when the
/// file has none, never changes `added` of an existing row; clears measured
/// gains of every album that gains a new file without a track gain.
base::Result<> upsert_scanned_tracks(sqlite::Connection& conn, std::span<const ScannedTrack> rows);
/// The same, for rows held elsewhere (a scan's batch where its reads left it).
base::Result<> upsert_scanned_tracks(sqlite::Connection& conn,
                                     std::span<const ScannedTrack* const> rows);

/// Several batches in one transaction, each written as by a call of its
/// own: a batch that fails is undone alone, the batches before it stay
/// written, and its error is returned; the later ones are not written.
base::Result<> upsert_scanned_batches(
    sqlite::Connection& conn, std::span<const std::span<const ScannedTrack* const>> batches);

/// The tag index (title, artist, album) of a scan into a library that holds
/// no track yet, set aside while the scan writes and built once at its end:
/// row by row, the entries land all over the index (titles do not follow the
/// paths the rows come in by), near a third of a first scan's writing. Over a
/// library with tracks nothing is set aside. The index is built again by
/// `restore`, or as the object goes however the scan ends; a program ended
/// meanwhile gets it back from migrate_library_db.
class TagIndexSetAside {
public:
    explicit TagIndexSetAside(sqlite::Connection& conn);
    ~TagIndexSetAside();
    TagIndexSetAside(const TagIndexSetAside&) = delete;
    TagIndexSetAside& operator=(const TagIndexSetAside&) = delete;

    /// Builds the index again if it was set aside.
    base::Result<> restore();

private:
    sqlite::Connection& conn_;
    bool aside_ = false;
};

/// Deletes the local rows under `folder` whose path is none of `walked`
/// (sorted by path text, as the scan sorts them), in one transaction;
/// returns the rows deleted.
base::Result<std::int64_t> remove_vanished_tracks(sqlite::Connection& conn,
                                                  const std::filesystem::path& folder,
                                                  std::span<const std::filesystem::path> walked);

/// The same, given the walked files' path texts, already sorted byte by byte.
base::Result<std::int64_t> remove_vanished_by_text(sqlite::Connection& conn,
                                                   const std::filesystem::path& folder,
                                                   std::span<const std::string> walked_texts);

/// Its two halves: the stored local paths under `folder` that are none of
/// the walked texts (a read; any connection), and their deletion with the
/// cue rows left without a track (one transaction; returns the rows deleted).
base::Result<std::vector<std::string>> find_vanished_paths(
    sqlite::Connection& conn, const std::filesystem::path& folder,
    std::span<const std::string_view> walked_texts);
base::Result<std::int64_t> remove_vanished_paths(sqlite::Connection& conn,
                                                 std::span<const std::string> gone);

/// Deletes the local rows of `path` whose sub is none of `subs`; returns the
/// rows deleted. Callers never pass an empty list.
base::Result<std::int64_t> prune_sub_tracks(sqlite::Connection& conn, std::string_view path,
                                            std::span<const std::uint16_t> subs);

}  // namespace zyv::library
