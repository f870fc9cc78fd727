#pragma once
// When one (artist, title) pair names the same recording as another, and the
// library operations that rest on that rule: pruning imported listens that
// duplicate our own plays, and moving placeholder tracks onto real ones.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "net/providers/matching.h"

namespace zyv::services {

using net::normalize_match_text;

/// The text without its bracketed parts (any bracket kind closes any other).
std::string strip_brackets(std::string_view text);

struct EchoEntry {
    std::string title_key, featuring_key, bracket_key;
    std::int64_t value = 0;
};
using EchoIndex = std::unordered_map<std::string, std::vector<EchoEntry>>;
using EchoRow = std::tuple<std::string, std::int64_t, std::string>;  // artist, value, title

EchoIndex load_echo_index(const std::vector<EchoRow>& rows);
std::vector<std::int64_t> echo_matches(const EchoIndex& index, std::string_view artist, std::string_view title);
/// Whether (a) echoes (b); only b's artist is split at ", ".
bool is_echo(std::string_view artist_a, std::string_view title_a, std::string_view artist_b,
             std::string_view title_b);
std::optional<std::int64_t> pick_most_played(const std::vector<std::int64_t>& ids,
                                             const std::unordered_map<std::int64_t, std::uint32_t>& counts);

base::Result<std::uint64_t> prune_lastfm_echoes(library::sqlite::Connection& conn);
base::Result<bool> echoes_own_listen(library::sqlite::Connection& conn, std::string_view artist,
                                     std::string_view title, std::int64_t played_at);

/// Placeholder rows to move, the candidate rows of the index, for one relink.
using RowsRead = std::function<base::Result<std::vector<EchoRow>>(library::sqlite::Connection&)>;
/// Each placeholder row (artist, id, title) onto the most played echoing candidate.
base::Result<std::uint64_t> relink_rows(library::sqlite::Connection& conn, const std::vector<EchoRow>& placeholders,
                                        const std::vector<EchoRow>& candidates);
/// Favourites kept under `unknown` onto plugin tracks; `plugin_index` gives
/// the plugin tracks' (artist, id, title) rows.
base::Result<std::uint64_t> relink_unknown_favourites(library::sqlite::Connection& conn, const RowsRead& plugin_index);
/// `unknown` tracks onto local ones; `unknown_rows` gives the placeholders.
base::Result<std::uint64_t> relink_unknown_tracks(library::sqlite::Connection& conn, const RowsRead& unknown_rows);

/// When the track comes from a plugin source, favourites kept under
/// `unknown` that echo its artist and title are merged into it.
base::Result<bool> move_unknown_hearts(library::sqlite::Connection& conn, std::int64_t track_id);

}  // namespace zyv::services
