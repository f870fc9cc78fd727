#pragma once
// The build-time table behind pinyin_of (generated from the Unihan readings).

#include <cstddef>
#include <cstdint>

namespace zyv::romanize::pinyin_table {

/// Sorted by code point; each entry is code point << 11 | syllable number.
extern const std::uint32_t kEntries[];
extern const std::size_t kEntryCount;
/// kSyllableCount + 1 offsets into kSyllableText.
extern const std::uint32_t kSyllableOffsets[];
extern const std::size_t kSyllableCount;
extern const char kSyllableText[];

}  // namespace zyv::romanize::pinyin_table
