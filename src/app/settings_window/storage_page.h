#pragma once
// The Storage page: the six cards of what the program keeps on disk, the
// clears of the caches that rebuild themselves (at once) and of the stored
// descriptions, measured tempos and history (through the confirmation).
// UI thread.

#include <string>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void storage_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The description of a stored model's row: known models by name, others
/// as left over.
std::string stored_model_description(const StoredModel& model, const core::Settings& settings);

}  // namespace zyv::settings_window
