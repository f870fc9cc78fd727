#pragma once
// Tallies of the whole listening record that library.db keeps current as
// listens and tracks are written, so the statistics window's all-time lists
// read a few thousand kept rows instead of grouping every listen joined to
// its track. Triggers on `listens` and `tracks` maintain them inside the
// writer's own statement, whichever connection writes:
// - `listen_names`: listens per (facet, name), the name resolved as the
//   lists resolve it (the track's value while the track row exists, else the
//   listen's own copy; empty names are not kept);
// - `listen_tracks`: listens and the latest listen per top-track group (the
//   track, and for a station the song on air: its artist and title, empty
//   for every other track);
// - `listen_orphans`: the ids of listens whose track row is gone.
// Each read answers exactly what the plain query over `listens` answers.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/result.h"
#include "library/listens/history_lists.h"
#include "library/listens/top_lists.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Creates the tallies, their triggers and the index of imported listens,
/// and fills the tallies from the listens already stored (a ladder step).
base::Result<> create_listen_tallies(sqlite::Transaction& tx);

/// Runs `write`, statements of the caller's open transaction that add or
/// remove about `rows` listens. When that many rows would cost their
/// triggers more than counting the tallies afresh, the tallies and their
/// triggers are set aside for the write and made again from the listens it
/// leaves. On failure the caller rolls back. The caller's thread and
/// connection.
base::Result<> write_listens_in_bulk(sqlite::Connection& conn, std::uint64_t rows,
                                     const std::function<base::Result<>()>& write);

/// Deletes every listen, or only those with a non-empty origin, in one
/// transaction (a bulk write). Returns how many listens went; on failure
/// nothing changed.
base::Result<std::int64_t> delete_listens(sqlite::Connection& conn, bool only_imported);

/// The most played names of the whole record: `top_list` over every
/// listen, from the tallies. Any thread, on the caller's connection.
base::Result<std::vector<TopListRow>> top_list_all_time(sqlite::Connection& conn, TopListKind facet,
                                                        std::uint64_t limit, bool fold);
/// `top_list` of artists, albums and genres (in that order, cut to
/// `limits`) over [from, to), read in one pass: listens are counted per
/// track before the tracks are read, and those whose track is gone are
/// found through `listen_orphans`. Several times quicker than the three
/// grouping queries over a large part of the record; the same lines.
base::Result<std::array<std::vector<TopListRow>, 3>> top_lists_in_period(
    sqlite::Connection& conn, std::int64_t from, std::int64_t to,
    const std::array<std::uint64_t, 3>& limits, bool fold);

// `top_tracks_all_time` (history_lists.h) reads `listen_tracks`.

/// Listens with a non-empty origin (imported or estimated), counted over
/// their own index.
base::Result<std::int64_t> imported_listens(sqlite::Connection& conn);

}  // namespace zyv::library
