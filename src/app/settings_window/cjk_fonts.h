#pragma once
// Whether the library holds Japanese, Chinese or Korean text that no
// installed regular, upright, normal-width face covers (a Noto Sans CJK
// family, or any other face whose characters cover the language): such text
// makes the text system try every font for each glyph. The settings
// window runs the check once when it opens, off the UI thread, and the
// Typography section shows a notice while a face is missing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "romanize/script.h"

namespace zyv::library {
struct Projection;
}

namespace zyv::settings_window {

class SettingsWindow;

/// The scripts met in the artist, album-artist and album names, then in the
/// titles of the rows not removed; stops once all three are seen.
romanize::ScriptFlags library_scripts(const library::Projection& projection);

/// The user's language tag ("ja", "zh-TW"): the first of LANGUAGE, LC_ALL,
/// LC_MESSAGES and LANG that is set, its encoding and modifier dropped and
/// '_' written as '-'; "en-US" when none is (or it is "C" or "POSIX").
/// `env` reads a variable (null: unset); null reads the environment.
std::string user_locale_tag(const std::function<const char*(const char*)>& env = nullptr);

/// The Noto Sans CJK families the scripts need, sorted, each once: kana
/// wants JP, Hangul KR, Han the one of the locale (zh-HK HK, zh-TW TC, ja
/// JP, ko KR, any other SC).
std::vector<std::string> needed_cjk_families(const romanize::ScriptFlags& flags,
                                             std::string_view locale);

/// One installed face: its family names, OpenType weight (400 regular),
/// whether it is upright (neither italic nor oblique) and of normal width,
/// and which of the CJK languages ("ja", "ko", "zh-cn", "zh-tw", "zh-hk",
/// fontconfig's tags) its characters cover.
struct FontFace {
    std::vector<std::string> families;
    int weight = 400;
    bool upright = true;
    bool normal_width = true;
    std::vector<std::string> languages;
};

/// The CJK language a needed family stands for ("Noto Sans CJK TC" → "zh-tw").
std::string_view cjk_family_language(std::string_view family);

/// The installed faces as fontconfig lists them; none when it cannot.
std::vector<FontFace> system_font_faces();

/// True when a needed family has no regular upright normal-width face, of
/// that family or of another that covers the family's language (the font
/// fallback draws the text with it as well). `faces` is asked only when a
/// script was seen.
bool cjk_fonts_missing(const romanize::ScriptFlags& flags, std::string_view locale,
                       const std::function<std::vector<FontFace>()>& faces);

/// Runs the check over the window's library in the background and stores
/// the answer in the window (when it is still open), then rebuilds it.
void check_cjk_fonts(SettingsWindow& w);

}  // namespace zyv::settings_window
