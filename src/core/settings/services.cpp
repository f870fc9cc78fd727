/*
 * Supplies the tables that tie JSON keys to the members of the service records, with options for
 * how single keys are read and written. Each fields() builds its table once, on the first call,
 * and hands out the same constant object from then on. A member without an entry has no key in the
 * record's JSON, so a new setting needs both a member and an entry here.
 */
#include "core/settings/services.h"

#include "core/json/path_text.h"

namespace zyv::core {

const Fields<Providers>& Providers::fields() {
    using R = Providers;
    // Only lyrics_save, the one enum here, is lenient: a name that is not recognised costs that
    // choice and leaves the other provider switches readable.
    static const Fields<R> f = {
        field("lrclib", &R::lrclib),
        field("lyrics_save", &R::lyrics_save, {.lenient = true}),
        field("musicbrainz", &R::musicbrainz),
        field("itunes", &R::itunes),
        field("deezer", &R::deezer),
        field("lastfm_art", &R::lastfm_art),
        field("artist", &R::artist),
        field("acoustid", &R::acoustid),
        field("acoustid_key", &R::acoustid_key),
    };
    return f;
}

const Fields<DiscordSettings>& DiscordSettings::fields() {
    using R = DiscordSettings;
    static const Fields<R> f = {
        field("enabled", &R::enabled),
        field("show_lastfm_button", &R::show_lastfm_button),
        field("show_youtube_button", &R::show_youtube_button),
        field("first_line", &R::first_line),
        field("second_line", &R::second_line),
        field("hover_line", &R::hover_line),
        field("status_line", &R::status_line, {.lenient = true}),
    };
    return f;
}

const Fields<BackdropVisualConfig>& BackdropVisualConfig::fields() {
    using R = BackdropVisualConfig;
    // `look` has no entry on purpose, yet the defaulted operator== still compares it. Two
    // configurations that write the same JSON can therefore be unequal.
    static const Fields<R> f = {
        field("scale", &R::scale),
        field("fps", &R::fps),
        field("beat_sensitivity", &R::beat_sensitivity),
        field("hard_cuts", &R::hard_cuts),
        // A folder name kept as its bytes: one that is not UTF-8 fails the write
        // rather than coming back as another folder.
        field<OptionalPathText>("rotation_folder", &R::rotation_folder, {.omit = Omit::WhenEmpty}),
        field("favorites_only", &R::favorites_only),
        field("locked", &R::locked),
        field("duration_secs", &R::duration_secs),
        field("fade", &R::fade),
        field("fade_secs", &R::fade_secs),
        field("preset", &R::preset, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<MilkdropSettings>& MilkdropSettings::fields() {
    using R = MilkdropSettings;
    static const Fields<R> f = {field("favorites", &R::favorites), field("roots", &R::roots)};
    return f;
}

const Fields<LocalModel>& LocalModel::fields() {
    using R = LocalModel;
    // A model cannot be identified without its file and its id, hence both are required. `bytes`
    // and `mtime` may be missing; their initial value in the struct is 0.
    static const Fields<R> f = {
        field("path", &R::path, {.required = true}),
        field("id", &R::id, {.required = true}),
        field("bytes", &R::bytes),
        field("mtime", &R::mtime),
    };
    return f;
}

const Fields<UpdateCache>& UpdateCache::fields() {
    using R = UpdateCache;
    // This record is itself optional inside SessionState, where its key is read leniently, so a
    // damaged cache does not cost the session.
    static const Fields<R> f = {field("checked_at", &R::checked_at), field("latest", &R::latest),
                                field("url", &R::url)};
    return f;
}

// Relies wholly on the initialisers in the struct: presence off, both buttons on, the first line
// as status. default_settings() places the result in the accounts part.
DiscordSettings default_discord_settings() {
    return DiscordSettings{};
}

}  // namespace zyv::core
