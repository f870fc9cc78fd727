#pragma once
// Extended M3U playlist text, and lookups of free-form tag items by key.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zyv::library {

struct PlaylistFileEntry {
    std::string path;
    std::string title;
    std::string artist;
    std::int64_t duration = 0;  // whole seconds
};

/// "#EXTM3U", then per entry "#EXTINF:<seconds>,<label>" and the path; line
/// feeds only, texts as they are.
std::string write_m3u(std::span<const PlaylistFileEntry> entries);

/// A tag item as the tag reader presents it.
struct TagItemView {
    bool free_form = false;  // the key is none of the reader's known fields
    std::string_view key;
    std::string_view value;
};

/// The value of the first free-form item whose key equals `key` with ASCII
/// letters compared without case.
std::optional<std::string> find_custom_tag_text(std::span<const TagItemView> items,
                                                std::string_view key);

/// One Vorbis comment item.
using CommentItem = std::pair<std::string, std::string>;

/// For each custom-field key of a write (in edit order), the value the
/// written file's comment block holds under it: none for a key that cannot
/// be a Vorbis field name (empty, '=', bytes outside 0x20..0x7D) or that no
/// item has.
std::vector<std::pair<std::string, std::optional<std::string>>> read_back_custom_fields(
    std::span<const std::string> custom_keys, std::span<const CommentItem> block);

/// ASCII letters without case, other bytes exactly, equal lengths.
bool ascii_case_equal(std::string_view a, std::string_view b) noexcept;

}  // namespace zyv::library
