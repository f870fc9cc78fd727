/*
 * Registers the built-in presets of the panel kinds, each under a text key. The panels describe
 * their presets in three shapes: entries with label_id and config, entries with name_id and
 * config, and pairs. from() turns any of them into one callable type with the help of two
 * accessors, and from_labelled() and from_named() supply the accessors for the first two shapes.
 * Installing only stores these callables; a panel's list is asked for when its callable is run.
 */
#include "app/preset_sources/kind_presets.h"

#include <string>
#include <utility>
#include <vector>

#include "app/preset_sources/preset_sources.h"
#include "core/panel/chrome.h"
#include "panels/art/art_config.h"
#include "panels/biography/biography_config.h"
#include "panels/cover/cover_config.h"
#include "panels/folder_tree/folder_tree_config.h"
#include "panels/grid/grid_presets.h"
#include "panels/history/history_settings.h"
#include "panels/library/columns/column_catalog.h"
#include "panels/lyrics/lyrics_config.h"
#include "panels/metadata/metadata_config.h"
#include "panels/playlists/playlists_presets.h"
#include "panels/queue/queue_config.h"
#include "panels/transport/playback/transport_config.h"
#include "panels/transport/seek/seek_config.h"
#include "panels/transport/track_info/track_info_config.h"
#include "panels/transport/volume/volume_config.h"
#include "panels/milkdrop/milkdrop_config.h"
#include "panels/oscilloscope/oscilloscope_config.h"
#include "panels/particles/particles_config.h"
#include "panels/spectrogram/spectrogram_config.h"
#include "panels/spectrum/spectrum_config.h"
#include "panels/vu/vu_config.h"
#include "panels/waveform/waveform_config.h"

namespace zyv::preset_sources {

namespace {

// A kind's list, asked anew at every call, as (name, configuration) pairs;
// each configuration becomes JSON only when the entry is listed.
template <class Presets, class Name, class Config>
BuiltinPresets from(Presets list, Name name, Config config) {
    // The list function and both accessors are captured by value, since this callable is kept and
    // run long after from() has returned.
    return [list, name, config] {
        std::vector<BuiltinPreset> out;
        // Each entry takes its own string and its own copy of the configuration, so the result
        // stays valid after the list it was read from is gone. The copy is made in this loop,
        // while config_to_json() waits until the entry's inner callable is run. A list of ten
        // presets thus costs ten copies here and no conversion.
        for (auto& p : list())
            out.push_back(
                {std::string(name(p)), [c = config(p)] { return core::config_to_json(c); }});
        return out;
    };
}

// The accessors are generic lambdas, so one adapter serves entry types that share nothing but
// these two member names. They return by value, which keeps references into the list from
// escaping.
template <class Presets>
BuiltinPresets from_labelled(Presets list) {
    return from(
        list, [](const auto& p) { return p.label_id; }, [](const auto& p) { return p.config; });
}

// The same adapter for entries that call their text name_id.
template <class Presets>
BuiltinPresets from_named(Presets list) {
    return from(
        list, [](const auto& p) { return p.name_id; }, [](const auto& p) { return p.config; });
}

}  // namespace

// The keys are plain strings that the compiler cannot check, and several differ from the namespace
// they draw on, such as "art view" for art and "vu meter" for vu. For a new kind, pick the adapter
// by the shape of its entries; one that asks for a member the entry lacks does not compile.
void install_panel_kind_presets() {
    namespace transport = panels::transport;
    // The function is passed by name and not called, so seek_presets does not run here.
    install_builtin_presets("seek", from_labelled(transport::seek::seek_presets));
    install_builtin_presets("playback", from_labelled(transport::playback::transport_presets));
    install_builtin_presets("volume", from_labelled(transport::volume::volume_presets));
    install_builtin_presets("track info", from_labelled(transport::track_info::track_info_presets));
    install_builtin_presets("queue", from_labelled(panels::queue::queue_presets));
    install_builtin_presets("history", from_named(panels::history::history_presets));
    install_builtin_presets("folder tree", from_named(panels::folder_tree::folder_tree_presets));
    install_builtin_presets("playlists", from_named(panels::playlists::playlists_presets));
    // The remaining kinds list their presets as pairs, the name first and the configuration
    // second. These two accessors are copied into each callable, so it does not matter that they
    // are locals of this function.
    const auto first = [](const auto& p) { return p.first; };
    const auto second = [](const auto& p) { return p.second; };
    // The three grids share a namespace but have a list and a key each, so their presets stay
    // apart.
    install_builtin_presets("genre grid",
                            from(panels::grid::genre_grid_builtin_presets, first, second));
    install_builtin_presets("artist grid",
                            from(panels::grid::artist_grid_builtin_presets, first, second));
    install_builtin_presets("album grid",
                            from(panels::grid::album_grid_builtin_presets, first, second));
    install_builtin_presets("biography", from(panels::biography::biography_presets, first, second));
    install_builtin_presets("lyrics", from(panels::lyrics::lyrics_presets, first, second));
    install_builtin_presets("spectrum", from(panels::spectrum::spectrum_presets, first, second));
    install_builtin_presets(
        "spectrogram", from(panels::spectrogram::spectrogram_builtin_presets, first, second));
    install_builtin_presets("oscilloscope",
                            from(panels::oscilloscope::oscilloscope_presets, first, second));
    install_builtin_presets("milkdrop", from(panels::milkdrop::milkdrop_presets, first, second));
    install_builtin_presets("particles",
                            from(panels::particles::particles_builtin_presets, first, second));
    install_builtin_presets("vu meter", from(panels::vu::vu_meter_builtin_presets, first, second));
    install_builtin_presets("waveform",
                            from(panels::waveform::waveform_builtin_presets, first, second));
    install_builtin_presets("cover art", from(panels::cover::cover_presets, first, second));
    install_builtin_presets("art view", from(panels::art::art_presets, first, second));
    // Metadata and library entries are pairs too; the accessors written out here do the same as
    // first and second above.
    install_builtin_presets(
        "metadata", from(
                        panels::metadata::metadata_presets, [](const auto& p) { return p.first; },
                        [](const auto& p) { return p.second; }));
    install_builtin_presets("library", from(
                                           panels::library::columns::library_layout_presets,
                                           [](const auto& p) { return p.first; },
                                           [](const auto& p) { return p.second; }));
}

}  // namespace zyv::preset_sources
