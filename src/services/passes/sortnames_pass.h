#pragma once
// The sort-name pass: asks an online directory for the sort name of every
// artist that has none and stores the answers in the library database
// (`artist_meta`, source "musicbrainz"); the files are never touched.

#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "net/musicbrainz/requests.h"
#include "services/passes/pass_status.h"

namespace zyv::services {
class Library;
}

namespace zyv::services::passes {

inline constexpr std::string_view kSortNamesTarget = "zyv::sortnames_job";

/// One look-up's answer. `found` carries the sort name in `text`, `error` the
/// error's text; `no_answer` is no matching artist or one without a sort name,
/// `busy` the service kept refusing, `cancelled` the stop was seen before or
/// while waiting for the request slot.
struct SortNameAnswer {
    enum class Kind : std::uint8_t { found, no_answer, busy, cancelled, error };
    Kind kind = Kind::no_answer;
    std::string text;
};

/// Looks one name up, blocking; `cancelled` reports the run's stop and must be
/// honoured while the look-up waits.
using SortNameLookup =
    std::function<SortNameAnswer(const std::string& name, const std::function<bool()>& cancelled)>;

/// Look-up errors in a row that end a run.
inline constexpr std::uint64_t kSortNameGiveUp = 10;

/// The work step: looks every name up in order and stores each answer;
/// returns how many names got a sort name. A failed write and ten look-up
/// errors in a row end the run with an error.
base::Result<std::uint64_t> run_sortnames(const std::filesystem::path& library_db,
                                          const std::vector<std::string>& names,
                                          const std::shared_ptr<PassStatus>& status,
                                          const SortNameLookup& lookup);

/// Starts a run over the catalogue's unsorted artist names with `lookup`
/// unless one runs. UI thread.
void start_sortnames_run(QPointer<Library> catalogue, bool scope_all, SortNameLookup lookup);

/// Makes the pass available with `lookup` as its directory (installs its starter).
void install_sortnames_lookup(SortNameLookup lookup);

/// MusicBrainz's answer for one name, as the pass reads it: a sort name is
/// found; no artist or none with a sort name, and "no such entry", are no
/// answer; busy and cancelled stay so; any other failure is an error with
/// the service's text.
SortNameAnswer musicbrainz_sort_name_answer(
    const base::Expected<std::optional<std::string>, net::MusicBrainzError>& answer);
/// The pass's directory: MusicBrainz, paced by its provider.
SortNameAnswer musicbrainz_sort_name(const std::string& name,
                                     const std::function<bool()>& cancelled);

}  // namespace zyv::services::passes
