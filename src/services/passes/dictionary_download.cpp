/*
 * Runs a dictionary download as a background job and reports its end on the UI thread. Starting
 * fills the running slot, the job installs and posts its outcome, and the finish step empties the
 * slot so another download can start. The job works on its own shared record and doesn't touch the
 * slots, which therefore have no lock.
 */
#include "services/passes/dictionary_download.h"

#include <QCoreApplication>

#include <stop_token>

#include "base/log.h"
#include "romanize/dictionary/install.h"
#include "romanize/reader.h"
#include "services/jobs/job_threads.h"
#include "services/passes/ui_post.h"
#include "services/passes/workloads.h"

namespace zyv::services::passes {

namespace {

struct DownloadSlots {
    std::shared_ptr<romanize::DictionaryDownload> running;
    std::optional<DictionaryFailure> failure;
};

DownloadSlots& slots() {
    static DownloadSlots s;
    return s;
}

}  // namespace

std::shared_ptr<romanize::DictionaryDownload> running_dictionary_download() {
    return slots().running;
}

const std::optional<DictionaryFailure>& last_dictionary_failure() {
    return slots().failure;
}

void finish_dictionary_download(const std::string& name, const base::Result<>& outcome) {
    if (outcome) {
        base::log_info(kDictionaryTarget, "dictionary download: {} installed", name);
        romanize::unload_dictionary();
    } else {
        base::log_error(kDictionaryTarget, "dictionary download: {}: {}", name,
                        outcome.error().message);
        slots().failure = DictionaryFailure{outcome.error().message, name};
    }
    // Emptied after success and failure alike; a slot left filled would block each later start.
    slots().running.reset();
}

void start_dictionary_download(const romanize::DictionaryEntry& entry) {
    if (slots().running) return;
    auto record = std::make_shared<romanize::DictionaryDownload>(entry);
    slots().running = record;
    slots().failure.reset();
    if (auto* app = QCoreApplication::instance()) {
        // The connection lasts as long as the application, so it holds the record weakly and does
        // nothing once the record is gone.
        std::weak_ptr<romanize::DictionaryDownload> weak = record;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [weak] {
            if (auto r = weak.lock()) r->cancel();
        });
    }
    spawn_job("dictionary", [entry, record](std::stop_token st) {
        // Destroyed when the job's body ends, before the captured `record` it refers to. If a stop
        // was already requested, it cancels at once.
        std::stop_callback stop(st, [&record] { record->cancel(); });
        auto outcome = romanize::install_dictionary(entry, *record, models_dir());
        post_to_ui([name = entry.label, outcome = std::move(outcome)] {
            finish_dictionary_download(name, outcome);
        });
    });
}

}  // namespace zyv::services::passes
