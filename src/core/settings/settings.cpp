/*
 * Defines the key table of the main settings record, builds its default value and splits the text
 * form of the program folder list. The session, accounts, look and presets parts are members of
 * Settings too, but have no entry in this table, so they are not part of this record's JSON. Both
 * a fresh start value and the base for reading come from default_settings(), which keeps the two
 * from drifting apart.
 */
#include "core/settings/settings.h"
#include "core/settings/white_space.h"

namespace zyv::core {

// `library_root` is the one key that is accepted but never written: Omit::Always drops it from
// output, while `library_roots` is written. Optional parts such as `language` and `keymap` leave
// no key behind when empty.
const Fields<Settings>& Settings::fields() {
    using R = Settings;
    // `theme` and `acoustic_save` are read leniently so that a variant written
    // by another version costs only that preference, not the whole file.
    static const Fields<R> f = {
        field("library_roots", &R::library_roots),
        field("library_root", &R::library_root, {.omit = Omit::Always}),
        field("library_exclude", &R::library_exclude),
        field("watch_library", &R::watch_library),
        field("fold_case", &R::fold_case),
        field("split_genre_compounds", &R::split_genre_compounds),
        field("show_readings", &R::show_readings),
        field("theme", &R::theme, {.lenient = true}),
        field("language", &R::language, {.omit = Omit::WhenEmpty}),
        field("app_font_size", &R::app_font_size),
        field("restore_last_track", &R::restore_last_track),
        field("scrobbling", &R::scrobbling),
        field("scrobble_threshold", &R::scrobble_threshold),
        field("eq", &R::eq),
        field("crossfade_secs", &R::crossfade_secs),
        field("crossfade_restore_secs", &R::crossfade_restore_secs),
        field("crossfade_albums", &R::crossfade_albums),
        field("step_ms", &R::step_ms),
        field("step_preview_ms", &R::step_preview_ms),
        field("replay_gain", &R::replay_gain),
        field("output", &R::output),
        field("broadcast", &R::broadcast),
        field("capture", &R::capture),
        field("live_buffer_secs", &R::live_buffer_secs),
        field("quit_to_tray", &R::quit_to_tray),
        field("design_mode", &R::design_mode),
        field("resize_lock", &R::resize_lock),
        field("check_updates", &R::check_updates),
        field("prerelease_updates", &R::prerelease_updates),
        field("download_updates", &R::download_updates),
        field("experimental", &R::experimental),
        field("ai_enabled", &R::ai_enabled),
        field("plugins_enabled", &R::plugins_enabled),
        field("plugin_favourites", &R::plugin_favourites),
        field("unknown_plugin", &R::unknown_plugin),
        field("program_folders", &R::program_folders),
        field("mcp_enabled", &R::mcp_enabled),
        field("mcp_plugins", &R::mcp_plugins),
        field("acoustic_analysis", &R::acoustic_analysis),
        field("acoustic_auto", &R::acoustic_auto),
        field("tempo_analysis", &R::tempo_analysis),
        field("tempo_auto", &R::tempo_auto),
        field("acoustic_workers", &R::acoustic_workers),
        field("replaygain_workers", &R::replaygain_workers),
        field("tempo_workers", &R::tempo_workers),
        field("acoustic_model", &R::acoustic_model),
        field("acoustic_ml_model", &R::acoustic_ml_model),
        field("acoustic_local_model", &R::acoustic_local_model, {.omit = Omit::WhenEmpty}),
        field("acoustic_save", &R::acoustic_save, {.lenient = true}),
        field("post_shader", &R::post_shader),
        field("backdrop_visual", &R::backdrop_visual),
        field("milkdrop", &R::milkdrop),
        field("convert", &R::convert),
        field("keymap", &R::keymap, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

// Returns the assembled defaults rather than a bare Settings{}, which would lack what the helper
// functions put into the equaliser, broadcast and capture parts.
Settings Settings::read_base() {
    return default_settings();
}

// Parts with a default function of their own are assigned here; everything else keeps its
// initialiser. A new part whose defaults come from a function has to be added here, or neither new
// settings nor read_base() will carry them.
Settings default_settings() {
    Settings s;
    s.eq = default_eq_settings();
    s.broadcast = default_broadcast_settings();
    s.capture = default_capture_settings();
    s.session = default_session_state();
    s.accounts.discord = default_discord_settings();
    return s;
}

// Splits at each colon, trims white space and drops empty pieces, keeping order and duplicates. "
// /a : :/b:" yields "/a" and "/b"; an empty text yields an empty list. There is no escape, so a
// folder whose name contains a colon cannot be expressed.
std::vector<std::string> split_program_folders(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t colon = text.find(':', start);
        // Without a further colon the piece runs to the end of the text. After a trailing colon
        // `start` equals the text's length, which substr accepts, giving an empty piece.
        std::string_view piece = text.substr(
            start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        piece = trim_white(piece);
        // The pieces are views into the caller's text, so each one kept is copied into a string of
        // its own.
        if (!piece.empty()) out.emplace_back(piece);
        // Tested only after the piece is stored; leaving the loop earlier would lose the last
        // folder, which has no colon behind it.
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return out;
}

}  // namespace zyv::core
