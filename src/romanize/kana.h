#pragma once
// Hepburn-style reading of hiragana and katakana, one character of look-ahead.

#include <string>
#include <string_view>

namespace zyv::romanize {

/// Appends the Latin reading of a kana run to `out`. False at the first
/// character that is not kana (what was appended stays; callers drop the
/// reading). The prolonged sound mark repeats the last vowel already in `out`,
/// also from earlier runs.
bool romanize_kana(std::string_view run, std::string& out);

}  // namespace zyv::romanize
