/*
 * Writes tag edits for a list of files on a few threads, and turns the raw error texts of the tag
 * writer and reader into messages in the active language. run_save_jobs() keeps the writer's error
 * untranslated in its outcome; WriteFailure::text() translates it when the message is wanted. The
 * translation goes by fixed English prefixes, so a change of wording in the writer or reader sends
 * the text to the general fallback.
 */
#include "app/tags/editor/save_pool.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/tag_writer/write_tags_atomic.h"

namespace zyv::tags::editor {

std::string write_error_text(std::string_view error) {
    // The writer names its step in fixed words for the log; the user reads
    // the step in the language and only the system's reason as it came.
    struct Step {
        // The part of the error that is matched and then cut off; what remains becomes the reason.
        std::string_view prefix;
        const char* id;
    };
    static constexpr Step kSteps[] = {
        {"copy for write: ", "tags-write-error-copy"},
        {"open for write: ", "tags-write-error-open"},
        {"sync clone: ", "tags-write-error-sync"},
        {"rename over original: ", "tags-write-error-replace"},
        {"write: ", "tags-write-error-write"},
        {"read: ", "tags-write-error-read"},
        {"open: ", "tags-write-error-read"},
        {"seek: ", "tags-write-error-read"},
    };
    if (error.starts_with("audio stream changed"))
        return i18n::tr("tags-write-error-audio-changed");
    // The writer's refusals of a format are its own fixed words as well.
    constexpr std::string_view kUnsupported = "writing ",
                               kUnsupportedEnd = " tags is not supported yet";
    // The size test demands at least one character for the format. "writing tags is not supported
    // yet" passes both other tests because they share one space, and the length computed below
    // would then wrap around.
    if (error.starts_with(kUnsupported) && error.ends_with(kUnsupportedEnd) &&
        error.size() > kUnsupported.size() + kUnsupportedEnd.size())
        return i18n::tr("tags-write-error-unsupported",
                        {{"format", std::string(error.substr(kUnsupported.size(),
                                                             error.size() - kUnsupported.size() -
                                                                 kUnsupportedEnd.size()))}});
    if (error.starts_with("writing tags into a fragmented MP4"))
        return i18n::tr("tags-write-error-fragmented");
    // The detail after this prefix is not shown; the message stands alone.
    if (error.starts_with("verify: ")) return i18n::tr("tags-write-error-verify");
    for (const auto& step : kSteps)
        if (error.starts_with(step.prefix))
            return i18n::tr(step.id,
                            {{"reason", i18n::reason_text(error.substr(step.prefix.size()))}});
    // An unknown step loses nothing: the whole text serves as the reason.
    return i18n::tr("tags-write-error-other", {{"reason", i18n::reason_text(error)}});
}

std::string WriteFailure::text() const {
    return name + ": " + write_error_text(error);
}

std::string read_error_text(std::string_view error) {
    // The reader's own steps read as the writer's read step does; any other
    // text is the reader's reason, shown through the one mapping of reasons.
    for (std::string_view step : {"open: ", "seek: ", "read: "})
        if (error.starts_with(step))
            return i18n::tr("tags-write-error-read",
                            {{"reason", i18n::reason_text(error.substr(step.size()))}});
    // The reader's own words for a file that is not what its name says; a
    // parser's own text after "parse: " stays as it came.
    constexpr std::string_view parse = "parse: ", valid = "not a valid ", file = " file";
    // "parse: not a valid XYZ file" gives the format "XYZ"; the size test again keeps the two
    // fixed parts from overlapping. Any other parse text falls through to the last line with its
    // prefix still on.
    if (error.starts_with(parse)) {
        const std::string_view said = error.substr(parse.size());
        if (said == "no MPEG audio frames found") return i18n::tr("tags-read-error-no-frames");
        if (said.starts_with(valid) && said.ends_with(file) &&
            said.size() > valid.size() + file.size())
            return i18n::tr(
                "tags-read-error-not-valid",
                {{"format", std::string(said.substr(valid.size(),
                                                    said.size() - valid.size() - file.size()))}});
    }
    return i18n::reason_text(error);
}

std::size_t save_workers(std::size_t jobs) {
    // The library returns 0 when it cannot tell the parallelism, which counts as one here. On 16
    // threads, 10 jobs get 4 workers and 2 jobs get 2; no jobs get none.
    const unsigned hw = std::thread::hardware_concurrency();
    const std::size_t cap = std::clamp<std::size_t>(hw == 0 ? 1 : hw, 1, 4);
    return std::min(jobs, cap);
}

SaveOutcome run_save_jobs(std::span<const SaveJob> jobs, const std::function<void()>& progress,
                          const std::function<bool()>& stop) {
    std::mutex queue_mutex;
    std::deque<std::size_t> queue;
    for (std::size_t i = 0; i < jobs.size(); ++i) queue.push_back(i);
    // Separate from the queue's lock, so a worker storing its result does not keep others from
    // taking jobs.
    std::mutex result_mutex;
    SaveOutcome out;
    std::optional<std::size_t> error_at;
    auto worker = [&] {
        for (;;) {
            std::size_t at = 0;
            {
                std::lock_guard lock(queue_mutex);
                // `stop` is asked under the queue lock, so by one worker at a time. Jobs left in
                // the queue count neither as written nor as failed.
                if (queue.empty() || (stop && stop())) return;
                at = queue.front();
                queue.pop_front();
            }
            const SaveJob& job = jobs[at];
            // Runs with no lock held; this is what lets the files be written in parallel.
            auto written = library::write_tags(job.path, job.sub != 0, false, job.edits, {});
            std::lock_guard lock(result_mutex);
            if (written) {
                // Entries stand in the order the writes finished, which can differ from job order.
                out.written.push_back({job.path, job.edits, job.sub});
            } else {
                ++out.failed;
                // If job 5 fails first and job 2 later, job 2 takes its place; a later failure of
                // job 7 changes nothing.
                if (!error_at || at < *error_at) {
                    error_at = at;
                    out.first_error =
                        WriteFailure{file_name_text(job.path), written.error().message};
                }
            }
            // Called with the result lock held: a slow callback holds up the other workers'
            // results.
            if (progress) progress();
        }
    };
    std::vector<std::jthread> workers;
    for (std::size_t w = 0; w < save_workers(jobs.size()); ++w) workers.emplace_back(worker);
    // Destroying the threads joins them. This has to happen before `out` is returned, since the
    // workers write to it and to the other locals by reference.
    workers.clear();
    return out;
}

}  // namespace zyv::tags::editor
