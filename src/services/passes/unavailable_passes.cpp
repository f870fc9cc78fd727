/*
 * Keeps one replaceable start function for each pass whose engine is installed from elsewhere.
 * Installing fills an entry, the availability check tests whether it is filled, and the start
 * operations call it or log a warning.
 */
#include "services/passes/unavailable_passes.h"

#include "base/log.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"

namespace zyv::services::passes {

namespace {

// The entries are local statics, created on first use, so a starter can be installed at any point
// of start-up. `none` is shared by all other kinds.
PassStarter& starter(PassKind kind) {
    static PassStarter acoustic, tempo, sortnames, none;
    switch (kind) {
        case PassKind::acoustic: return acoustic;
        case PassKind::tempo: return tempo;
        case PassKind::sortnames: return sortnames;
        default: return none;
    }
}

void start_or_say(PassKind kind, QPointer<Library> catalogue, bool option, std::string_view target,
                  std::string_view what) {
    if (pass_status_slots().running(kind)) return;
    if (auto& start = starter(kind)) {
        start(std::move(catalogue), option);
        return;
    }
    base::log_warn(target, "{}: not available in this build", what);
}

}  // namespace

// A second install replaces the first. Other kinds are ignored; otherwise `none` would be filled
// and count as a starter for each of them.
void install_pass_starter(PassKind kind, PassStarter start) {
    if (kind == PassKind::acoustic || kind == PassKind::tempo || kind == PassKind::sortnames)
        starter(kind) = std::move(start);
}

bool pass_available(PassKind kind) {
    if (kind == PassKind::replaygain || kind == PassKind::romanize) return true;
    return static_cast<bool>(starter(kind));
}

void run_embeddings_job(QPointer<Library> catalogue) {
    start_or_say(PassKind::acoustic, std::move(catalogue), false, "zyv::embeddings",
                 "the acoustic pass");
}

void run_tempo_job(QPointer<Library> catalogue, bool retry_refused) {
    start_or_say(PassKind::tempo, std::move(catalogue), retry_refused, "zyv::tempo_job",
                 "the tempo pass");
}

void start_sortnames_job(QPointer<Library> catalogue, bool scope_all) {
    start_or_say(PassKind::sortnames, std::move(catalogue), scope_all, "zyv::sortnames_job",
                 "the sort-name pass (online look-ups)");
}

}  // namespace zyv::services::passes
