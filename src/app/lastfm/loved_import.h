#pragma once
// The Last.fm loved-tracks import: every loved track of the connected
// account becomes a favourite; songs not in the library get a stub track of
// source `unknown`. Runs on a worker of its own; the outcome is published on
// the UI thread.

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/lastfm/import_state.h"
#include "base/result.h"
#include "services/catalogue/library.h"
#include "services/lastfm/scrobbler.h"

namespace zyv::lastfm {

struct LovedImportResult {
    std::vector<services::TrackId> ids;  // ascending, once each
    std::uint64_t read = 0, matched = 0, unknown = 0;
};

/// UI thread. Nothing happens while `import_blocker` gives a reason.
void start_loved_import(services::Library& catalogue, services::Scrobbler* scrobbler);
void stop_loved_import();
std::shared_ptr<ImportProgress> running_loved_import();
const std::optional<ImportOutcome<LovedImportReport>>& loved_import_outcome();
std::string loved_import_report_text(const LovedImportReport& report);

/// The worker's part: pages of loved tracks (250 ms apart, at most 500),
/// then the matching on a connection of its own to `db`.
base::Result<LovedImportResult> run_loved_import(const std::string& user,
                                                 const std::string& api_key,
                                                 const std::filesystem::path& db,
                                                 ImportProgress& progress);
/// Marks the result favourite, has the scrobbler take a new snapshot (so the
/// imported loves are not sent back) and refreshes the plugin favourites.
LovedImportReport apply_loved_favourites(const LovedImportResult& result,
                                         services::Library& catalogue,
                                         services::Scrobbler* scrobbler, bool stopped);

/// Test seam: the wait between pages (250 ms).
void set_page_wait(std::chrono::milliseconds wait);
std::chrono::milliseconds page_wait();

}  // namespace zyv::lastfm
