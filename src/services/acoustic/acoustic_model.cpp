/*
 * Turns a model id into a usable model and holds the one in force behind a reader-writer lock.
 * Resolving tries the installed catalogue entries, then the local file from the settings, whose
 * size and time decide whether it must be hashed again. set_active_acoustic_model publishes the
 * result for active_acoustic_model to copy, and switch_acoustic_model adds the stored choice
 * before it and the embeddings flag after it.
 */
#include "services/acoustic/acoustic_model.h"

#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <shared_mutex>

#include "base/log.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "library/embeddings/embedding_store.h"
#include "library/store/library_db.h"

namespace zyv::services {

namespace {

constexpr std::string_view kTarget = "zyv_services::acoustic";

std::shared_mutex& active_lock() {
    static std::shared_mutex m;
    return m;
}
// Empty means the timbre sketch is in force, both before the first set and after an id that did
// not resolve. Access it under active_lock.
std::optional<acoustic::AcousticModel>& active_value() {
    static std::optional<acoustic::AcousticModel> value;
    return value;
}

struct FileStamp {
    std::uint64_t bytes = 0, mtime = 0;
    bool operator==(const FileStamp&) const = default;
};

// Size and whole-second modification time of a regular file (links followed).
std::optional<FileStamp> stamp_of(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{std::uint64_t(st.st_size),
                     st.st_mtim.tv_sec > 0 ? std::uint64_t(st.st_mtim.tv_sec) : 0};
}

}  // namespace

// Returns a copy made under the shared lock, so a later switch does not change the model a caller
// already holds.
acoustic::AcousticModel active_acoustic_model() {
    std::shared_lock lock(active_lock());
    if (active_value()) return *active_value();
    return *acoustic::find_model(acoustic::kTimbreModelId);
}

std::optional<acoustic::AcousticModel> resolve_acoustic_model(std::string_view model_id) {
    // A catalogue entry that is not installed does not end the search; the local model is still
    // compared below.
    if (const auto* entry = acoustic::find_model(model_id);
        entry && acoustic::model_installed(*entry))
        return acoustic::AcousticModel(*entry);
    const auto settings = core::load_settings();
    if (!settings.acoustic_local_model || settings.acoustic_local_model->id != model_id)
        return std::nullopt;
    core::LocalModel local = *settings.acoustic_local_model;
    const auto stamp = stamp_of(local.path);
    if (!stamp) return std::nullopt;
    // A negative stored time counts as 0, just as stamp_of reports times before the epoch, so such
    // a file can still match without hashing.
    if (*stamp == FileStamp{local.bytes, std::uint64_t(std::max<std::int64_t>(local.mtime, 0))})
        return acoustic::AcousticModel(std::make_shared<const core::LocalModel>(std::move(local)));
    auto digest = acoustic::file_sha256(local.path);
    if (!digest) return std::nullopt;
    // The id derives from the file's content. A file merely copied or touched keeps its id and
    // passes, while different weights under the same path are refused.
    if (acoustic::local_model_id(*digest) != local.id) {
        base::log_warn(kTarget, "settings: {} is no longer the checkpoint {} was named after",
                       local.path.string(), local.id);
        return std::nullopt;
    }
    // Without this the stored stamp would stay out of date and each later resolve would hash the
    // file again.
    save_local_model_stamp(local.path, stamp->bytes, stamp->mtime);
    local.bytes = stamp->bytes;
    local.mtime = std::int64_t(stamp->mtime);
    return acoustic::AcousticModel(std::make_shared<const core::LocalModel>(std::move(local)));
}

void set_active_acoustic_model(std::string_view model_id) {
    auto resolved = resolve_acoustic_model(model_id);
    {
        std::unique_lock lock(active_lock());
        active_value() = std::move(resolved);
    }
    // Called after the lock is released, because a window that asks for the active model while
    // refreshing needs the shared lock.
    core::hooks::refresh_windows();
}

acoustic::AcousticModel stored_acoustic_model() {
    const auto settings = core::load_settings();
    const std::string& id = settings.acoustic_ml_model;
    if (auto resolved = resolve_acoustic_model(id)) {
        const auto* entry = resolved->catalog();
        // A null entry means a local model. The sketch is turned away because this function
        // answers with a network.
        if (!entry || entry->id != acoustic::kTimbreModelId) return *resolved;
    }
    // Reached also when the chosen network is not installed, so the choice still shows before its
    // weights are there.
    if (const auto* entry = acoustic::find_model(id); entry && entry->weights)
        return acoustic::AcousticModel(*entry);
    return *acoustic::find_model(acoustic::kPannsModelId);
}

void save_local_model_stamp(const std::filesystem::path& path, std::uint64_t bytes,
                            std::uint64_t mtime) {
    core::update_settings([&](core::Settings& s) {
        // Checked inside the update because the user may have picked another file while the old
        // one was being hashed; its stamp must not be overwritten.
        if (!s.acoustic_local_model || s.acoustic_local_model->path != path) return;
        s.acoustic_local_model->bytes = bytes;
        s.acoustic_local_model->mtime = std::int64_t(mtime);
    });
}

void switch_acoustic_model(std::string_view model_id, const std::filesystem::path& library_db) {
    core::update_settings([&](core::Settings& s) { s.acoustic_model = std::string(model_id); });
    set_active_acoustic_model(model_id);
    // Asks for the model really in force, which is the sketch if model_id did not resolve, so the
    // flag matches the vectors in use.
    const auto active = active_acoustic_model();
    // Stays false when the library cannot be opened or the query fails.
    bool ready = false;
    if (auto conn = library::open_library_connection(library_db))
        if (auto has = library::has_embeddings(*conn, active.id())) ready = *has;
    core::set_embeddings_ready(ready);
}

}  // namespace zyv::services
