// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/providers_page.h"

#include "app/lyrics/lyrics_watch.h"
#include "app/settings_window/integrations_page.h"
#include "app/settings_window/page_dispatch.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "net/providers/switches.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::settings_window {

namespace {

using Kind = panel_api::SettingRow::Kind;
using S = ProviderSwitch;

// Fills the window's copy from the shared settings on first use and returns that same copy
// afterwards. Edits therefore build on each other, while a later change to the shared settings
// does not show here as long as the copy is held. The reference points into the window's record,
// so it must not outlive it.
core::Providers& providers_of(SettingsWindow& w) {
    auto& r = w.record();
    if (!r.providers) r.providers = core::shared_settings()->accounts.providers;
    return *r.providers;
}

// Returns a reference so that one mapping serves both sides: provider_switch reads the flag
// through it and set_provider writes it. A new provider needs a case here and in set_live_flag.
bool& flag_of(core::Providers& p, ProviderSwitch which) {
    switch (which) {
        case S::Lrclib: return p.lrclib;
        case S::Musicbrainz: return p.musicbrainz;
        case S::Acoustid: return p.acoustid;
        case S::Itunes: return p.itunes;
        case S::Deezer: return p.deezer;
        case S::LastfmArt: return p.lastfm_art;
        case S::Artist: return p.artist;
    }
    // Reached only when no case matched; a reference has to name some flag.
    return p.lrclib;
}

// Sets the switch held by the net layer, which is separate from the saved record. Artist goes to
// the lastfm_artist setter, although its field is plain `artist`. A value without a case changes
// nothing.
void set_live_flag(ProviderSwitch which, bool on) {
    switch (which) {
        case S::Lrclib: net::set_lrclib_enabled(on); break;
        case S::Musicbrainz: net::set_musicbrainz_enabled(on); break;
        case S::Acoustid: net::set_acoustid_enabled(on); break;
        case S::Itunes: net::set_itunes_enabled(on); break;
        case S::Deezer: net::set_deezer_enabled(on); break;
        case S::LastfmArt: net::set_lastfm_art_enabled(on); break;
        case S::Artist: net::set_lastfm_artist_enabled(on); break;
    }
}

// The whole record from the window's copy; the key is the field's.
void store(SettingsWindow& w) {
    // Taken by value before the update, so the callback works from a finished snapshot and does
    // not reach back into the window.
    const core::Providers copy = providers_of(w);
    core::update_settings([&](core::Settings& s) {
        // Read before the whole record is assigned and put back after it. If the window's copy
        // still has an empty key while the settings hold "abc", switching Deezer off must leave
        // "abc" in place.
        const std::string key = s.accounts.providers.acoustid_key;
        s.accounts.providers = copy;
        s.accounts.providers.acoustid_key = key;
    });
}

// The toggle starts from the window's copy and reports changes to set_provider. The callback keeps
// a reference to the window, which must outlive the row, but takes `which` by value because the
// parameter is gone once this returns.
void provider_switch(SettingsWindow& w, panel_api::SectionBuilder& b, const char* id,
                     std::vector<std::string> words, ProviderSwitch which) {
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)), flag_of(providers_of(w), which),
                      [&w, which](bool on) { set_provider(w, which, on); });
}

}  // namespace

// The window's copy must change first, because store writes the settings from it. Turning Lrclib
// off clears p.lrclib, then the live switch, then saves the record and finally redraws the lyrics
// panels; the other providers stop after saving.
void set_provider(SettingsWindow& w, ProviderSwitch which, bool on) {
    flag_of(providers_of(w), which) = on;
    set_live_flag(which, on);  // the next look-up already obeys it
    store(w);
    // The lyrics panels' Search Online and automatic search follow it now,
    // not at their next redraw.
    if (which == S::Lrclib) lyrics::redraw_watched_lyrics();
}

// Has no live switch to set, unlike set_provider: the choice is only recorded and saved. The
// page's choice row deals in ints, so the value arrives cast back from one of its three options.
void set_lyrics_save(SettingsWindow& w, core::LyricsSave save) {
    providers_of(w).lyrics_save = save;
    store(w);
}

void providers_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    // The window's copy, not the shared settings, so the page shows edits made through this
    // window. This call also fills the copy when the page is the first to need it.
    const core::Providers& p = providers_of(w);
    {
        panel_api::SectionBuilder b(search, "settings-providers-section-lyrics", "icons/mic.svg");
        // add may give no row, so the pointer is tested before its fields are touched.
        if (auto* row = b.add(Kind::Custom, "settings-providers-lyrics-intro",
                              {"online", "network", "offline", "privacy"})) {
            row->description.reset();
            note(out, row, "muted");
        }
        provider_switch(w, b, "settings-providers-lrclib", {"online", "fetch"}, S::Lrclib);
        // Data Folder first, although `store` is the record's last value.
        panel_api::choice(
            b.add(Kind::Choice, "settings-providers-save-lyrics", {"sidecar", "store"}),
            {{"settings-providers-save-lyrics-data-folder", int(core::LyricsSave::store)},
             {"settings-providers-save-lyrics-sidecar", int(core::LyricsSave::sidecar)},
             {"settings-providers-save-lyrics-tag", int(core::LyricsSave::tag)}},
            int(p.lyrics_save), [&w](int v) { set_lyrics_save(w, core::LyricsSave(v)); });
        // Hands the section over once its rows are in. Each block has its own builder, and the
        // order of the blocks is the order of the sections on the page.
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-providers-section-metadata",
                                    "icons/tag.svg");
        provider_switch(w, b, "settings-providers-musicbrainz", {"lookup", "online"},
                        S::Musicbrainz);
        provider_switch(w, b, "settings-providers-acoustid",
                        {"lookup", "online", "fingerprint", "identify"}, S::Acoustid);
        // Shown whether or not the AcoustID switch is on; not masked.
        if (auto* row = b.add(Kind::Custom, "settings-providers-acoustid-key",
                              {"lookup", "online", "fingerprint", "identify", "key"},
                              "settings-providers-acoustid-key-hint")) {
            // The key is typed into an input field and does not pass through set_provider, which
            // is why store leaves the saved key alone.
            single_input_row(w, out, row, "acoustid-key",
                             i18n::tr("settings-providers-acoustid-key-placeholder"), 240);
        }
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-providers-section-cover-art",
                                    "icons/disc-3.svg");
        // One list serves all three switches, since provider_switch takes its words by value and
        // each call moves from its own copy.
        const std::vector<std::string> words{"artwork", "covers", "album art"};
        provider_switch(w, b, "settings-providers-itunes", words, S::Itunes);
        provider_switch(w, b, "settings-providers-deezer", words, S::Deezer);
        provider_switch(w, b, "settings-providers-lastfm-art", words, S::LastfmArt);
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-providers-section-artist",
                                    "icons/user-round.svg");
        provider_switch(w, b, "settings-providers-artist", {}, S::Artist);
        b.into(out.sections);
    }
}

}  // namespace zyv::settings_window
