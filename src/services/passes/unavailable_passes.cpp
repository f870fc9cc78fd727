#include "services/passes/unavailable_passes.h"

#include "base/log.h"
#include "services/catalogue/library.h"
#include "services/catalogue/neighbours.h"
#include "services/passes/pass_status.h"

namespace zyv::services::passes {

namespace {

struct KnownModel {
    std::string_view id, name;
};
constexpr KnownModel kModels[] = {{"dsp-timbre-1", "Timbre sketch"},
                                  {"panns-cnn10", "PANNs CNN10"}};

void not_in_this_build(PassKind kind, std::string_view target, std::string_view what) {
    if (pass_status_slots().running(kind)) return;
    base::log_warn(target, "{}: not available in this build", what);
}

}  // namespace

std::string active_acoustic_model() {
    return services::active_acoustic_model().id;
}

std::string model_display_name(std::string_view model, const core::Settings& settings) {
    for (const auto& known : kModels)
        if (known.id == model) return std::string(known.name);
    if (settings.acoustic_local_model && settings.acoustic_local_model->id == model)
        return settings.acoustic_local_model->path.stem().string();
    return std::string(model);
}

void stop_acoustic_pass() {
    if (auto status = pass_status_slots().get(PassKind::acoustic)) status->cancel = true;
}

void run_embeddings_job(QPointer<Library>) {
    not_in_this_build(PassKind::acoustic, "zyv::acoustic_job", "the acoustic pass");
}

void run_tempo_job(QPointer<Library>, bool) {
    not_in_this_build(PassKind::tempo, "zyv::tempo_job", "the tempo pass");
}

void start_sortnames_job(QPointer<Library>, bool) {
    not_in_this_build(PassKind::sortnames, "zyv::sortnames_job",
                      "the sort-name pass (online look-ups)");
}

}  // namespace zyv::services::passes
