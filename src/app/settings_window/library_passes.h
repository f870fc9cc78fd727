#pragma once
// The Library page's pass sections: Acoustic Analysis, Tempo Analysis, the
// romanisation dictionary and Stored Metadata, with each pass's status line
// (coverage, or how far a running pass has got, and the time the rest would
// take) and the buttons that start it through the pass prompt or stop it.
// UI thread.

#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/services.h"

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"
#include "romanize/dictionary/catalog.h"

namespace zyv::settings_window {

void library_pass_sections(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                           PageOut& out);

/// Reloads workers (0 counts as 1), paces and the acoustic and tempo
/// coverage from the settings and the library.
void refresh_pass_figures(SettingsWindow& w);
/// Notes which passes and downloads run now; whether any does.
bool passes_running(SettingsWindow& w);

/// " (about 3 hours at 8 workers)", or empty without a known pace or work.
std::string estimate_suffix(std::uint64_t workers, std::uint64_t count, float pace);

/// The tempo status line from the coverage, without a running pass.
std::string tempo_status_text(const services::TempoCoverage& c, std::uint64_t workers, float pace);

/// The name a page shows for an acoustic model: the catalogue's name, else
/// the file name of `custom` when the id is its, else `fallback` as given.
std::string running_model_label(const std::string& id, const std::optional<core::LocalModel>& custom,
                                const std::string& fallback);

/// The status of a running pass: `main` (a message id taking `done` and
/// `total`, and `running` when given) followed by the time left, the current
/// file and the failure or no-beat count (`suffix_id`).
std::string pass_progress_text(const std::string& main, const std::string& running,
                               const services::passes::PassReading& reading, const char* suffix_id);

/// The dictionary row's description: its summary and licence, then its size
/// on disk when installed (`on_disk`), else its download size, or that this
/// build offers no download.
std::string dictionary_description(const romanize::DictionaryEntry& entry,
                                   std::optional<std::uint64_t> on_disk);

}  // namespace zyv::settings_window
