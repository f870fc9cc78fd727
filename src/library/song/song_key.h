#pragma once
// Song keys: one text shared by the versions of a song (album take, live
// take, remaster, single with a guest).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zyv::library {

/// Main-artist part, U+0001, title part (lower-case alphanumerics); none when
/// either part is empty. Pure.
std::optional<std::string> song_key(std::string_view artist, std::string_view title);

/// True when a word of the (lower-case) text is a version word ("live",
/// "remaster", …); words are runs of alphanumeric characters.
bool has_version_word(std::string_view text);

/// At most `limit` ids in order: ids without a key are kept, the first id of
/// each key is kept, ids whose key is excluded are dropped.
std::vector<std::int64_t> dedupe_by_song(const std::vector<std::int64_t>& ids,
                                         const std::unordered_map<std::int64_t, std::string>& keys,
                                         const std::unordered_set<std::string>& exclude,
                                         std::size_t limit);

}  // namespace zyv::library
