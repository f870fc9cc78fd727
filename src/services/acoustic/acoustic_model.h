#pragma once
// The acoustic model in force for the whole application: the stored choice
// resolved against the model catalogue and the weights file the user may
// have picked. An id that does not resolve to a usable model leaves the
// built-in timbre sketch in force.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "acoustic/describe.h"

namespace zyv::services {

/// The model in force; the timbre sketch until start-up sets one. Any thread.
acoustic::AcousticModel active_acoustic_model();

/// A catalogue entry that is installed, or the stored local model when its
/// id is `model_id` and its file is still that checkpoint (a changed size or
/// time is checked against the file's digest, and confirmed in settings.json).
std::optional<acoustic::AcousticModel> resolve_acoustic_model(std::string_view model_id);

/// Resolves `model_id` (before taking the lock: it may hash a large file) and
/// puts the result, or the sketch, in force; then refreshes the windows.
/// UI thread.
void set_active_acoustic_model(std::string_view model_id);

/// The network model the models page shows as chosen: acoustic_ml_model
/// when it resolves to a local model or a network, else its catalogue entry
/// when that has weights, else "panns-cnn10".
acoustic::AcousticModel stored_acoustic_model();

/// Records a confirmed stamp of the stored local model at `path`; nothing
/// when none is stored or its path differs.
void save_local_model_stamp(const std::filesystem::path& path, std::uint64_t bytes,
                            std::uint64_t mtime);

/// The model switch of the models page: stores the id, puts it in force and
/// sets the live flag of available vectors from what the store holds for the
/// model now in force. UI thread.
void switch_acoustic_model(std::string_view model_id, const std::filesystem::path& library_db);

}  // namespace zyv::services
