/*
 * Declares the closed choices that settings and state records hold, and attaches description texts
 * to some of them. The texts come from overloads of enum_doc and enum_variant_docs, which are
 * picked by the argument's type and ignore its value.
 */
#pragma once
// The closed choices the state files store, each as the text of its variant.

#include "core/json/saved_enum.h"

namespace zyv::core {

// The stored text follows the variant's name, so renaming a variant changes the file format: files
// written earlier still hold the old word.
ZYV_SAVED_ENUM(Theme, dark, light, system)
ZYV_SAVED_ENUM(AcousticSave, database, tags)
ZYV_SAVED_ENUM(ReplayGainSave, database, tags)
ZYV_SAVED_ENUM(GainModeSetting, off, track, album)
ZYV_SAVED_ENUM(AnalyzerStyle, wave, bars, off)
ZYV_SAVED_ENUM(ConvolverMode, virtual_stereo, surround7_1)
ZYV_SAVED_ENUM(BuiltinHesuviProfile, none, atmos, gsx, dtshx, cmss_game, sbx67, razer, sonic,
               dolby_headphone)
ZYV_SAVED_ENUM(LyricsSave, tag, sidecar, store)
ZYV_SAVED_ENUM(DiscordStatusLine, app, first, second)
ZYV_SAVED_ENUM(RatingStyle, stars, numeric)
ZYV_SAVED_ENUM(ChromeStyle, icons, traffic)
ZYV_SAVED_ENUM(ChromeSide, left, right)
ZYV_SAVED_ENUM(MilkdropColor, preset, theme, palette, cover)
ZYV_SAVED_ENUM(ShuffleMode, random, similar)
/// What plays when the queue runs out; read by its own rule (session.h).
ZYV_SAVED_ENUM(ContinuationMode, off, continue_, weighted)

inline std::string_view enum_doc(RatingStyle) {
    return "Five stars or a 0-10 number in half steps, both over the library's 0-100\nvalue.";
}
inline std::string_view enum_doc(ChromeStyle) {
    return "Zyv's own window buttons: flat icons or macOS traffic lights.";
}
inline std::string_view enum_doc(ChromeSide) {
    return "Which end of the fallback titlebar the buttons sit at.";
}
inline std::string_view enum_doc(MilkdropColor) {
    return "How a Milkdrop frame's colours are treated before they reach the screen.";
}
// One text per variant in the order of the declaration: preset, theme, palette, cover. Nothing
// here ties a text to its variant but its position, so adding or moving a variant needs the same
// change in this list.
inline const std::vector<std::string_view>& enum_variant_docs(MilkdropColor) {
    static const std::vector<std::string_view> docs = {
        "The preset's own colours, whatever the theme.",
        "The preset's own colours, lightness inverted on the light theme.",
        "Lightness mapped onto a ramp from the theme's background to its accent.",
        "A ramp through the playing cover's dominant colour, or the accent\nwhile nothing plays.",
    };
    return docs;
}

}  // namespace zyv::core
