#pragma once
// The Providers page: which online services lyrics, tags, cover art and
// artist facts may be asked of, where fetched lyrics go, and the AcoustID
// key. A switch takes effect at once through its live flag and is stored
// with the whole providers record. UI thread.

#include "app/settings_window/settings_window.h"
#include "core/settings/services.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void providers_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The switches of the record, each with the live flag it drives.
enum class ProviderSwitch : std::uint8_t {
    Lrclib,
    Musicbrainz,
    Acoustid,
    Itunes,
    Deezer,
    LastfmArt,
    Artist
};
/// Flips one switch in the window's copy, sets its live flag and stores the
/// record.
void set_provider(SettingsWindow& w, ProviderSwitch which, bool on);
/// Stores the record with `save` as where fetched lyrics go.
void set_lyrics_save(SettingsWindow& w, core::LyricsSave save);

}  // namespace zyv::settings_window
