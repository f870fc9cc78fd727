#pragma once
// What the two Last.fm imports share: the start check, the key and user they
// ask with, the progress record the worker fills and the tasks window reads,
// and the application-wide state that publishes the running import and the
// last outcome of each kind. Only one import of either kind runs at a time.

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "base/result.h"
#include "i18n/pace.h"
#include "library/sqlite/connection.h"
#include "services/player/echoes.h"

namespace zyv::lastfm {

inline constexpr std::string_view kLovedImportTarget = "zyv::lastfm::import";
inline constexpr std::string_view kPlaysImportTarget = "zyv::lastfm::plays_import";

/// Shared by the UI thread and the worker; counts of different moments may
/// be read together.
struct ImportProgress {
    std::mutex lock;  // guards `status` only
    std::string status;
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    i18n::Pace pace;
    std::atomic<bool> stop{false};
    /// Play-count entries without a library track (the play-count import).
    std::atomic<std::uint64_t> unmatched{0};
    void set_status(std::string text) {
        std::lock_guard g(lock);
        status = std::move(text);
    }
};

/// A copy of the record's status line, taken under its lock; any thread.
std::string import_status(ImportProgress& progress);

struct LovedImportReport {
    std::uint64_t read = 0, matched = 0, added = 0, unknown = 0;
    bool stopped = false;
};

struct PlaysImportReport {
    std::uint64_t tracks_read = 0, scrobbles_read = 0, matched = 0, added = 0, dated = 0,
                  unknown = 0, unmatched = 0;
    bool stopped = false;
};

template <class Report>
using ImportOutcome = std::variant<Report, std::string>;  // the report, or the error text

/// The application globals of the imports; observers follow `changed`. UI thread.
class ImportState : public QObject {
    Q_OBJECT
public:
    std::shared_ptr<ImportProgress> loved_running;
    std::optional<ImportOutcome<LovedImportReport>> loved_outcome;
    std::shared_ptr<ImportProgress> plays_running;
    std::optional<ImportOutcome<PlaysImportReport>> plays_outcome;
    void notify() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};

ImportState& import_state();

/// The account's own API key when set, else the built-in one.
std::string import_api_key();
/// The user name stored with the session for that key; none without one.
std::optional<std::string> lastfm_session();
/// Why an import cannot start now, or none (the same for both kinds).
std::optional<std::string> import_blocker();
/// The library's own tracks by artist and title, each entry's value its track
/// id: what both imports match the account's songs against.
base::Result<services::EchoIndex> local_echo_index(library::sqlite::Connection& conn);

}  // namespace zyv::lastfm
