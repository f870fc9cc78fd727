#pragma once
// The models page's download of a network's weights: one download at a
// time, whatever the model, stopped on request or when the application
// quits, with the last failure kept for the page. UI thread only.

#include <memory>
#include <optional>
#include <string>

#include "acoustic/download.h"

namespace zyv::services {

/// The running download, or none.
std::shared_ptr<acoustic::ModelDownload> active_model_download();

struct ModelDownloadFailure {
    std::string model_id;
    std::string text;
    bool operator==(const ModelDownloadFailure&) const = default;
};
/// The last download that failed, until the next one starts.
std::optional<ModelDownloadFailure> last_model_download_failure();

/// Starts fetching the model's weights in the background; nothing while a
/// download runs, for a model without weights or for one this build has no
/// address for.
void start_model_download(const acoustic::CatalogModel& model);
/// Asks the running download to stop; nothing when none runs.
void cancel_model_download();

}  // namespace zyv::services
