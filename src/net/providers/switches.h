#pragma once
// The provider switches of the providers settings page: seven process-wide
// flags any thread reads without a lock. All are on until the settings are
// applied; the UI thread writes them.

#include "core/settings/services.h"

namespace zyv::net {

bool lrclib_enabled();
bool musicbrainz_enabled();
bool acoustid_enabled();
/// Last.fm artist facts and tags (the artist service, genre tagging).
bool lastfm_artist_enabled();
/// iTunes, Deezer or Last.fm album art is on.
bool cover_lookup_enabled();

void set_lrclib_enabled(bool on);
void set_musicbrainz_enabled(bool on);
void set_acoustid_enabled(bool on);
void set_itunes_enabled(bool on);
void set_deezer_enabled(bool on);
void set_lastfm_art_enabled(bool on);
void set_lastfm_artist_enabled(bool on);

/// The three cover switches as read at one moment.
struct CoverSwitches {
    bool itunes = true;
    bool deezer = true;
    bool lastfm_art = true;
};
CoverSwitches cover_switches();

/// Start-up: every switch from the stored record, in the order lrclib,
/// musicbrainz, acoustid, itunes, deezer, lastfm_art, artist.
void apply_provider_switches(const core::Providers& providers);

}  // namespace zyv::net
