#pragma once
// The front door of romanisation: Japanese, Korean and Chinese names read in
// Latin letters ("秋ノ風" -> "Aki no kaze"). Pure; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "romanize/hangul.h"
#include "romanize/kana.h"
#include "romanize/pinyin.h"
#include "romanize/reader.h"
#include "romanize/script.h"
#include "romanize/tokenizer.h"

namespace zyv::romanize {

/// The reading of `text`, or none when it has none: empty text, a character of
/// another script, no kana/Hangul/han at all, Hangul mixed with kana or han,
/// or a run its romaniser cannot read. Han characters are Japanese when the
/// text holds kana or `han_as_japanese` is set, else Chinese. `dictionary`
/// (from `load_dictionary`, may be null) reads Japanese runs; without it only
/// kana can be read. Only the reading's first letter is capitalised.
std::optional<std::string> romanize(std::string_view text, const Tokenizer* dictionary,
                                    bool han_as_japanese);

}  // namespace zyv::romanize
