#pragma once
// The progress record every library pass shares with its readers, and the one
// application-wide slot per pass kind that says whether that pass runs.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "acoustic/pass.h"
#include "acoustic/tempo_pass.h"
#include "i18n/pace.h"

namespace zyv::services::passes {

/// The five whole-library passes, in the order the task list shows them.
enum class PassKind : std::uint8_t { acoustic, replaygain, tempo, sortnames, romanize };
inline constexpr std::array<PassKind, 5> kPassKinds = {PassKind::acoustic, PassKind::replaygain,
                                                       PassKind::tempo, PassKind::sortnames,
                                                       PassKind::romanize};

/// "acoustic", "replaygain", "tempo", "sortnames", "romanize".
std::string_view pass_name(PassKind kind);
/// Exact, case-sensitive match of one of the five names.
std::optional<PassKind> pass_kind_by_name(std::string_view name);

/// Progress of one run, created fresh for every run and shared between the UI
/// thread, the workers and the readers. The counters and the stop flag are
/// lock-free; only the current item's text sits behind the record's lock.
class PassStatus {
public:
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<std::uint64_t> failed{0};
    /// Romanisation only: names with kanji left unread for want of the dictionary.
    std::atomic<std::uint64_t> skipped_kanji{0};
    /// Set once a stop is asked for; the workers finish their item and end.
    std::atomic<bool> cancel{false};
    /// The start of the real work, for the time left.
    i18n::Pace pace;

    void set_current(std::string text) {
        std::lock_guard lock(mutex_);
        current_ = std::move(text);
    }
    std::string current() const {
        std::lock_guard lock(mutex_);
        return current_;
    }

private:
    mutable std::mutex mutex_;
    std::string current_;
};

/// Copies of the current item's text (the second serves the sort-name, tempo
/// and romanisation passes alike).
inline std::string replaygain_current_item(const PassStatus& status) {
    return status.current();
}
inline std::string sortnames_current_item(const PassStatus& status) {
    return status.current();
}

/// What the readers of a running pass show (tasks window, taskbar, control
/// socket), read from its record at the moment they ask.
struct PassReading {
    std::uint64_t done = 0, total = 0, failed = 0;
    std::string current;
    std::optional<double> eta_secs;  // none while the pace is unknown
    bool stopping = false;
};

PassReading reading_of(const PassStatus& status);
PassReading acoustic_pass_status(const acoustic::AnalysisProgress& progress);
PassReading tempo_pass_status(const acoustic::TempoProgress& progress);

/// What a slot holds while its pass runs: the shared record most passes
/// use, or the acoustic or tempo pass's own record.
using PassRecord = std::variant<std::monostate, std::shared_ptr<PassStatus>,
                                std::shared_ptr<acoustic::AnalysisProgress>,
                                std::shared_ptr<acoustic::TempoProgress>>;

/// A record's progress as of now; none for an empty record.
std::optional<PassReading> read_record(const PassRecord& record);

/// One slot per pass kind, each holding the running run's record or nothing.
/// A pass fills its slot when it starts and empties it when it ends. UI thread.
class PassStatusSlots {
public:
    /// The shared record; null when idle or when the pass keeps its own record.
    std::shared_ptr<PassStatus> get(PassKind kind) const { return record<PassStatus>(kind); }
    template <class Record>
    std::shared_ptr<Record> record(PassKind kind) const {
        const auto* held = std::get_if<std::shared_ptr<Record>>(&slots_[index(kind)]);
        return held ? *held : nullptr;
    }
    bool running(PassKind kind) const {
        return !std::holds_alternative<std::monostate>(slots_[index(kind)]);
    }
    void fill(PassKind kind, PassRecord record) { slots_[index(kind)] = std::move(record); }
    void empty(PassKind kind) { slots_[index(kind)] = std::monostate{}; }
    /// The running pass's progress as of now; none when idle.
    std::optional<PassReading> read(PassKind kind) const;
    /// The record itself, for a reader that keeps it until the run ends.
    const PassRecord& held(PassKind kind) const { return slots_[index(kind)]; }
    /// Raises the running pass's stop flag; false when idle.
    bool request_stop(PassKind kind);

private:
    static std::size_t index(PassKind kind) { return static_cast<std::size_t>(kind); }
    std::array<PassRecord, kPassKinds.size()> slots_;
};

/// The application's slots. UI thread only.
PassStatusSlots& pass_status_slots();

/// The running ReplayGain run's status; none when the pass is idle.
std::shared_ptr<PassStatus> running_replaygain_status();
/// Raises the stop flag of the running ReplayGain run; nothing when idle.
void stop_replaygain_pass();

/// A new status in the kind's slot, raised to stopping when the application
/// quits (quitting never waits for a pass). UI thread; the slot must be empty.
std::shared_ptr<PassStatus> occupy_slot(PassKind kind);
/// A pass's own record in the kind's slot; like every start, it makes the
/// progress readers follow the run (ensure_progress_loops). UI thread; the
/// slot must be empty.
void occupy_slot(PassKind kind, PassRecord record);

/// Raises `status`'s stop flag when the application quits. UI thread.
void stop_on_quit(const std::shared_ptr<PassStatus>& status);

/// Runs a pass's work step on a job thread named `name`; shutdown raises the
/// status's stop flag and joins the thread.
void spawn_pass(std::string name, std::shared_ptr<PassStatus> status,
                std::move_only_function<void()> work);

/// What the application does so that the progress readers (the launcher's
/// progress, the tasks ticker) follow a pass that starts. Set once at start-up.
void set_progress_loops_hook(std::function<void()> hook);
/// Every start calls this; nothing until the application set its hook. UI thread.
void ensure_progress_loops();

/// Calls `listener` each time a pass fills its slot, until the returned id is
/// removed: windows open while a pass starts elsewhere (the control socket,
/// the tasks window, an automatic run) follow it. UI thread.
std::uint64_t add_pass_start_listener(std::function<void()> listener);
void remove_pass_start_listener(std::uint64_t id);

/// How the application opens the tasks window, or raises it when open. Set
/// once the window exists; until then a start opens nothing.
void set_open_tasks_window_hook(std::function<void()> hook);
/// Opens the tasks window once the current update has ended. UI thread.
void open_tasks_window_later();

}  // namespace zyv::services::passes
