#pragma once
// The tasks window's survey of what each idle pass would take on: the inputs
// are taken on the UI thread, the counting runs on a job thread over its own
// read connection to the library store.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/tools/tasks/task_rows.h"
#include "core/settings/settings.h"
#include "library/projection/projection.h"

namespace zyv::services {
class Library;
}

namespace zyv::tools::tasks {

struct SurveyInputs {
    std::filesystem::path library_db;
    std::shared_ptr<const library::Projection> projection;
    std::string model_id, model_label;
    std::uint64_t music_folders = 0;
    core::Settings settings;
};
/// Copies what the survey reads from the catalogue and the settings. UI thread.
SurveyInputs survey_inputs(services::Library& library);

/// Counts and estimates. Any thread; a store that cannot be read gives zero
/// counts, which read as nothing scanned.
PassWorkloads survey_pass_workloads(const SurveyInputs& in);

}  // namespace zyv::tools::tasks
