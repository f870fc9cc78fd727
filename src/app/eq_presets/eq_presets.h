#pragma once
// Named equaliser presets: one profile-text file per preset in the data
// folder's eq/presets, named by the preset's safe stem. The listing, the
// reading of a file into ten bands, saving (atomically, so a crash never
// leaves a torn preset) and deleting; every save and delete is announced by
// EqSignals::presets_changed. File errors are logged, never shown. UI thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/autoeq/profile_text.h"

namespace zyv::eq_presets {

using Band = net::ParametricFilter;
using Bands = std::array<Band, 10>;

/// The file stem of a preset name ("preset" when nothing usable remains).
std::string preset_stem(std::string_view name);
/// The stems of the folder's ".txt" files, sorted byte-wise.
std::vector<std::string> list_eq_presets();
/// Writes the preset text under the name's stem, replacing any such file;
/// the stem, or none (logged) when the folder or the file could not be written.
std::optional<std::string> save_eq_preset(std::string_view name, const std::vector<Band>& bands,
                                          std::optional<float> preamp);
/// The ten bands of a preset file: its filters when there are exactly ten,
/// else its profile's gains at the default bands; none when unreadable.
std::optional<Bands> read_eq_preset(std::string_view name);
/// Removes the preset's file (a missing one is no error) and announces it.
void delete_eq_preset(std::string_view name);
/// Whether every frequency, gain and Q differs by less than 0.01.
bool same_bands(const Bands& a, const Bands& b);

}  // namespace zyv::eq_presets
