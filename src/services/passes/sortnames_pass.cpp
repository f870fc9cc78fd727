/*
 * Looks up sort names for artists one at a time on a worker and saves each one found. The lookup
 * is a function handed in from outside, so the run only deals with the five kinds of answer, and
 * the MusicBrainz functions at the end translate that service's results into them. Starting takes
 * the slot and collects the names on the UI thread; the worker posts its outcome back there, where
 * the slot is emptied and the catalogue refreshed. Installing a lookup registers a starter that
 * leads into this same path.
 */
#include "services/passes/sortnames_pass.h"

#include <fmt/format.h>

#include "base/log.h"
#include "library/name_meta/sort_name_writes.h"
#include "library/store/library_db.h"
#include "net/musicbrainz/recordings.h"
#include "services/catalogue/library.h"
#include "services/passes/ui_post.h"
#include "services/passes/unavailable_passes.h"
#include "services/passes/workloads.h"

namespace zyv::services::passes {

namespace {

// The slot is emptied first, so a run that ended with an error does not block the next one.
void finish_sortnames_job(const base::Result<std::uint64_t>& outcome, QPointer<Library> catalogue) {
    pass_status_slots().empty(PassKind::sortnames);
    if (!outcome) {
        base::log_error(kSortNamesTarget, "sortnames: {}", outcome.error().message);
        return;
    }
    if (*outcome == 0) return;
    base::log_info(kSortNamesTarget, "sortnames: {} artists filled", *outcome);
    if (catalogue) catalogue->catalog_refresh_or_defer();
}

}  // namespace

// No transaction spans the loop, so names saved before a stop or an error stay saved. The returned
// count covers only the names found.
base::Result<std::uint64_t> run_sortnames(const std::filesystem::path& library_db,
                                          const std::vector<std::string>& names,
                                          const std::shared_ptr<PassStatus>& status,
                                          const SortNameLookup& lookup) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    status->total = names.size();
    i18n::pace_start(status->pace);
    std::uint64_t filled = 0, errors_in_row = 0;
    // Holds a reference to the local `status` parameter, so a lookup may call it only while this
    // function runs and must not keep it.
    const std::function<bool()> cancelled = [&status] { return status->cancel.load(); };
    for (const std::string& name : names) {
        if (status->cancel) break;
        status->set_current(name);
        const SortNameAnswer answer = lookup(name, cancelled);
        using Kind = SortNameAnswer::Kind;
        switch (answer.kind) {
            case Kind::found: {
                errors_in_row = 0;
                if (auto saved =
                        library::save_artist_sort_name(*conn, name, answer.text, "musicbrainz");
                    !saved)
                    return base::fail(saved.error());
                ++filled;
                break;
            }
            // The directory did reply, so the row of errors is broken just as by a found name.
            case Kind::no_answer:
                errors_in_row = 0;
                base::log_debug(kSortNamesTarget, "sortnames: no answer for {}", name);
                ++status->failed;
                break;
            // Leaves `errors_in_row` as it is: nine errors, a busy answer and one more error still
            // reach the limit of ten.
            case Kind::busy:
                // A busy service says nothing about the next name.
                base::log_warn(kSortNamesTarget, "sortnames: {}: service busy, skipped", name);
                ++status->failed;
                break;
            // Returns before `done` is raised, so the interrupted name counts as neither done nor
            // failed. A stop is a normal end with the count so far.
            case Kind::cancelled: return filled;
            case Kind::error:
                base::log_warn(kSortNamesTarget, "sortnames: {}: {}", name, answer.text);
                ++status->failed;
                // The tenth error in a row ends the run. That name is already in `failed` but not
                // in `done`.
                if (++errors_in_row >= kSortNameGiveUp)
                    return base::fail(
                        fmt::format("gave up after {} failures: {}", errors_in_row, answer.text));
                break;
        }
        ++status->done;
    }
    return filled;
}

void start_sortnames_run(QPointer<Library> catalogue, bool scope_all, SortNameLookup lookup) {
    // An empty `lookup` is refused here, before the slot is taken, because calling it on the
    // worker would throw.
    if (pass_status_slots().running(PassKind::sortnames) || !catalogue || !lookup) return;
    auto status = occupy_slot(PassKind::sortnames);
    // Collected here on the UI thread, where the projection lives.
    const std::filesystem::path db = catalogue->db_path();
    std::vector<std::string> names;
    if (auto projection = catalogue->projection())
        names = unsorted_artist_names(*projection, scope_all);
    spawn_pass("sortnames", status,
               [db, names = std::move(names), status, catalogue, lookup = std::move(lookup)] {
                   auto outcome = run_sortnames(db, names, status, lookup);
                   post_to_ui([outcome = std::move(outcome), catalogue] {
                       finish_sortnames_job(outcome, catalogue);
                   });
               });
}

// Two layers are unpacked: the outer one tells success from failure, the inner optional tells
// whether there was a sort name. A default-built answer means `no_answer`, which is what the empty
// braces return.
SortNameAnswer musicbrainz_sort_name_answer(
    const base::Expected<std::optional<std::string>, net::MusicBrainzError>& answer) {
    using Kind = SortNameAnswer::Kind;
    if (answer) return *answer ? SortNameAnswer{Kind::found, **answer} : SortNameAnswer{};
    switch (answer.error().kind) {
        case net::MusicBrainzError::Kind::busy: return {Kind::busy, {}};
        case net::MusicBrainzError::Kind::cancelled: return {Kind::cancelled, {}};
        case net::MusicBrainzError::Kind::not_found: return {};
        // Leaves the switch for the error return below, the one place where the service's text is
        // kept.
        case net::MusicBrainzError::Kind::other: break;
    }
    return {Kind::error, net::musicbrainz_error_text(answer.error())};
}

SortNameAnswer musicbrainz_sort_name(const std::string& name,
                                     const std::function<bool()>& cancelled) {
    return musicbrainz_sort_name_answer(net::artist_sort_name(name, cancelled));
}

void install_sortnames_lookup(SortNameLookup lookup) {
    // The starter keeps its own `lookup` and passes a copy to each run, so it can be called any
    // number of times.
    install_pass_starter(PassKind::sortnames,
                         [lookup = std::move(lookup)](QPointer<Library> catalogue, bool scope_all) {
                             start_sortnames_run(std::move(catalogue), scope_all, lookup);
                         });
}

}  // namespace zyv::services::passes
