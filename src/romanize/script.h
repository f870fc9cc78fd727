#pragma once
// Which script a character belongs to, and the cheap script tests callers run
// before deciding whether the Japanese dictionary must be loaded. Pure; any thread.

#include <string_view>

namespace zyv::romanize {

enum class ScriptClass { Kana, Hangul, Han, Neutral, Foreign };

/// The class of one code point (kana, precomposed Hangul, han, characters
/// copied or mapped as punctuation, everything else).
ScriptClass script_class(char32_t c);

struct ScriptFlags {
    bool kana = false;
    bool hangul = false;
    bool han = false;
};

/// Raises the flag of each script class met in `text`; never lowers one.
/// All-ASCII text is passed over a word at a time.
void script_flags(std::string_view text, ScriptFlags& flags);

/// True when the text holds Han ideographs; the iteration marks count only
/// with `japanese`.
bool has_han(std::string_view text, bool japanese);

/// True when the text holds hiragana, katakana or the prolonged sound mark.
bool has_kana(std::string_view text);

/// True when romanising `text` would read han characters as Japanese, so
/// that the dictionary is needed.
bool needs_dictionary(std::string_view text, bool han_as_japanese);

}  // namespace zyv::romanize
