#pragma once
// The Last.fm play-count and history import: the account's scrobbles since
// the last import become dated listens, and its play counts are made up in
// the library with estimated listens where it has fewer. Runs like the
// loved-tracks import: one worker, the outcome published on the UI thread.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/lastfm/import_state.h"
#include "base/result.h"
#include "services/catalogue/library.h"
#include "services/player/echoes.h"

namespace zyv::lastfm {

void start_plays_import(services::Library& catalogue);
void stop_plays_import();
std::shared_ptr<ImportProgress> running_plays_import();
const std::optional<ImportOutcome<PlaysImportReport>>& plays_import_outcome();
std::string plays_import_report_text(const PlaysImportReport& report);

base::Result<PlaysImportReport> run_plays_import(const std::string& user,
                                                 const std::string& api_key,
                                                 const std::filesystem::path& db,
                                                 ImportProgress& progress);

using MatchCache = std::map<std::pair<std::string, std::string>, std::optional<services::TrackId>>;
/// The library track with the most listens among those whose names match;
/// each (artist, title) asked once per run.
std::optional<services::TrackId> match_play(
    const services::EchoIndex& index, const std::unordered_map<std::int64_t, std::uint32_t>& counts,
    MatchCache& cache, const std::string& artist, const std::string& title);

}  // namespace zyv::lastfm
