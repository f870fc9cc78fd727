/*
 * Converts a list of audio files by running ffmpeg once per file, several at a time. Each output
 * is first written under a hidden partial name and renamed only when ffmpeg has succeeded, so an
 * existing destination is not replaced. start_conversion_run sets up the shared status and a
 * background thread; run_conversion spreads the items over workers that call convert_file; the end
 * is posted to the UI thread, where finish_conversion stores the summary and calls the caller's
 * callback.
 */
#include "services/passes/convert/conversion.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "base/atomic_file.h"
#include "base/log.h"
#include "base/thread.h"
#include "i18n/messages.h"
#include "services/passes/convert/child_run.h"
#include "services/passes/convert/ffmpeg.h"
#include "services/passes/ui_post.h"

namespace zyv::services::passes {

namespace {

namespace fs = std::filesystem;

// Looks at the name itself without following a link, so a dangling symlink also counts as taken.
bool exists_at(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

void remove_quietly(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

struct Globals {
    std::shared_ptr<ConvertStatus> running;
    std::optional<ConvertSummary> summary;
    std::optional<std::string> error;
};

Globals& globals() {
    static Globals g;
    return g;
}

// `running` is cleared and the summary stored before the callback is called, so `finished` can
// read the result or start the next run.
void finish_conversion(const std::optional<std::string>& first_error, const fs::path& destination,
                       const std::shared_ptr<ConvertStatus>& status,
                       const std::function<void()>& finished) {
    Globals& g = globals();
    g.running.reset();
    g.summary = ConvertSummary{destination, status->converted, status->skipped, status->failed,
                               status->cancel};
    if (first_error) {
        base::log_warn(kConvertTarget, "convert: {}", *first_error);
        g.error = first_error;
    }
    if (finished) finished();
}

}  // namespace

// /out/Song.opus becomes /out/.Song.zyv-part.opus. The same folder lets the final rename stay
// within one file system, and the kept extension is what ffmpeg goes by when it chooses a
// container by name.
fs::path partial_sibling(const fs::path& destination) {
    return destination.parent_path() / fmt::format(".{}.zyv-part{}", destination.stem().string(),
                                                   destination.extension().string());
}

// Returns the outcome, or a text when the item failed. The partial file is removed on a stop, a
// failed exit and a failed rename.
std::variant<ConvertOutcome, std::string> convert_file(const ConvertItem& item,
                                                       const ConvertFormat& format,
                                                       const std::string& ffmpeg,
                                                       ConvertStatus& status) {
    const fs::path& dest = item.destination;
    // Saves a needless ffmpeg run; it does not reserve the name, which is why the rename below
    // checks again.
    if (exists_at(dest)) return ConvertOutcome::skipped;
    const fs::path parent = dest.parent_path();
    std::error_code ec;
    // A bare file name has an empty parent, for which there is no folder to create; `ec` then
    // stays clear.
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) return fmt::format("{}: {}", parent.string(), ec.message());
    const fs::path part = partial_sibling(dest);
    remove_quietly(part);  // a leftover of a run that did not end
    auto run = run_child(
        [&] {
            std::vector<std::string> argv = {ffmpeg};
            auto args = ffmpeg_args(item, format, part);
            argv.insert(argv.end(), args.begin(), args.end());
            return argv;
        }(),
        [&status] { return status.cancel.load(); });
    if (!run) return fmt::format("{}: {}", ffmpeg, run.error().message);
    // Tested before the exit status, which is -1 for a stopped child and would otherwise be
    // reported as an ffmpeg failure.
    if (run->stopped) {
        remove_quietly(part);
        return ConvertOutcome::stopped;
    }
    if (run->exit_status != 0) {
        remove_quietly(part);
        // Error output that is not valid UTF-8 is replaced by an empty string, and the translated
        // message is passed along with it.
        return ffmpeg_error_text(valid_utf8(run->err) ? run->err : std::string(),
                                 i18n::tr("convert-ffmpeg-silent-failure"));
    }
    // ffmpeg ended with 0 but wrote no file: counted as skipped, not failed.
    if (!exists_at(part)) return ConvertOutcome::skipped;
    if (const int err = base::rename_no_replace(part, dest); err != 0) {
        remove_quietly(part);
        // Someone else's file took the name meanwhile: theirs stays.
        if (err == EEXIST) return ConvertOutcome::skipped;
        return fmt::format("{}: {}", dest.string(), std::strerror(err));
    }
    return ConvertOutcome::converted;
}

// 6 processors give 3 workers, 16 give 4, and a single one gives 0, raised to 1.
std::size_t convert_workers() {
    const std::size_t cpus = base::usable_cpu_count();
    return std::clamp<std::size_t>(cpus / 2, 1, 4);
}

std::optional<std::string> run_conversion(const std::vector<ConvertItem>& items,
                                          const ConvertFormat& format, const std::string& ffmpeg,
                                          ConvertStatus& status,
                                          std::optional<std::size_t> workers) {
    i18n::pace_start(status.pace);
    // Never more threads than items: 2 items with 4 workers use 2. An empty list still gets one
    // thread, which ends at once.
    const std::size_t threads =
        std::max<std::size_t>(1, std::min(workers.value_or(convert_workers()), items.size()));
    std::atomic<std::size_t> next{0};
    std::mutex error_mutex;
    std::optional<std::string> first_error;
    auto worker = [&] {
        for (;;) {
            // Between items this ends the worker; during one, the same flag reaches run_child
            // through convert_file and kills ffmpeg.
            if (status.cancel) return;
            const std::size_t i = next.fetch_add(1);
            if (i >= items.size()) return;
            const ConvertItem& item = items[i];
            status.set_current(item.source.string());
            auto outcome = convert_file(item, format, ffmpeg, status);
            if (auto* error = std::get_if<std::string>(&outcome)) {
                base::log_warn(kConvertTarget, "convert: {}: {}", item.source.string(), *error);
                ++status.failed;
                std::lock_guard lock(error_mutex);
                // Later failures are logged and counted, but only this first text is returned.
                if (!first_error) first_error = *error;
            } else if (std::get<ConvertOutcome>(outcome) == ConvertOutcome::converted) {
                ++status.converted;
            } else if (std::get<ConvertOutcome>(outcome) == ConvertOutcome::skipped) {
                ++status.skipped;
            }
            // Raised for every item taken, including one stopped midway, which adds to none of the
            // other three counters.
            ++status.done;
        }
    };
    {
        // The block's end joins the workers, so `first_error` is final when it is returned.
        std::vector<std::jthread> pool;
        for (std::size_t i = 0; i < threads; ++i)
            pool.push_back(base::spawn_named("convert-" + std::to_string(i), worker));
    }
    return first_error;
}

std::shared_ptr<ConvertStatus> running_conversion() {
    return globals().running;
}
const std::optional<ConvertSummary>& last_convert_summary() {
    return globals().summary;
}
const std::optional<std::string>& last_convert_error() {
    return globals().error;
}

// Returns false, without calling `finished`, while another run is on. An empty list is accepted:
// the run ends at once and `finished` is still called.
bool start_conversion_run(std::vector<ConvertItem> items, ConvertFormat format,
                          fs::path destination, std::uint64_t skipped,
                          std::function<void()> finished) {
    Globals& g = globals();
    if (g.running) return false;
    auto status = std::make_shared<ConvertStatus>();
    status->total = items.size();
    // Starts at the caller's count, and the run adds its own: 3 given here and 1 existing
    // destination among 10 items end as 4, while `total` stays 10.
    status->skipped = skipped;
    g.running = status;
    g.summary.reset();
    g.error.reset();
    ensure_progress_loops();
    stop_on_quit(status);
    // Looked up once before the thread starts, so the whole run uses the same program.
    const std::string ffmpeg = ffmpeg_path();
    spawn_pass("convert", status,
               [items = std::move(items), format = std::move(format), ffmpeg, status,
                destination = std::move(destination), finished = std::move(finished)]() mutable {
                   auto first_error = run_conversion(items, format, ffmpeg, *status);
                   items.clear();
                   post_to_ui([first_error = std::move(first_error), destination, status,
                               finished = std::move(finished)] {
                       finish_conversion(first_error, destination, status, finished);
                   });
               });
    return true;
}

ConvertSnapshot convert_status(const ConvertStatus& status) {
    // Each counter is loaded once, so the time left and the numbers in the snapshot rest on the
    // same values while the workers go on counting.
    const std::uint64_t done = status.done, total = status.total;
    ConvertSnapshot s;
    s.time_left = i18n::pace_time_left(status.pace, done, total);
    s.current = status.current();
    s.done = done;
    s.total = total;
    s.failed = status.failed;
    s.stopping = status.cancel;
    return s;
}

}  // namespace zyv::services::passes
