#pragma once
// The ML Models page: the model that describes each track for similarity,
// picked among the catalogue's downloadable networks (downloaded, deleted and
// used from their rows) or a PANNs CNN10 checkpoint the user points at, which
// is checked in the background before it is used; and one status line for
// the download or the last failure. UI thread, but verify_custom_weights.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "acoustic/describe.h"
#include "acoustic/models.h"
#include "app/settings_window/settings_window.h"
#include "base/result.h"
#include "core/settings/services.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void ml_models_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The picker's two entries, Recommended then Custom, in the language in force.
std::vector<std::string> model_kind_tabs();

/// Proves `path` is a PANNs CNN10 checkpoint: its stamp, the id named by its
/// content's digest ("local-" and 16 hex digits) and its path; or the text
/// that says why not. Blocking; any thread.
base::Result<core::LocalModel> verify_custom_weights(const std::filesystem::path& path);

/// The download's percentage text: done over total, at most 1, 0 without a total.
std::string download_percent(std::uint64_t done, std::uint64_t total);
/// The line under the rows: the download, its failure or the pass's stop; none.
std::optional<std::string> model_status_line(const SettingsWindow& w);

/// Row handlers.
void use_model(SettingsWindow& w, const acoustic::AcousticModel& choice);
void delete_model(SettingsWindow& w, const acoustic::CatalogModel& entry);
void check_custom_file(SettingsWindow& w, const std::filesystem::path& path);
void accept_custom_model(SettingsWindow& w, const core::LocalModel& model);
void use_custom_model(SettingsWindow& w);
void clear_custom_model(SettingsWindow& w);

}  // namespace zyv::settings_window
