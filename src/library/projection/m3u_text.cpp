/*
 * Writes playlist entries as M3U text and looks up tag values by key, comparing ASCII letters
 * without case. Both lookups return copies of the first match, so results don't depend on the
 * lifetime of the items passed in.
 */
#include "library/projection/m3u_text.h"

#include <fmt/format.h>

namespace zyv::library {
namespace {

// Works on the byte value alone, so the result doesn't depend on the locale and the bytes of
// multi-byte characters pass unchanged.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool valid_field_name(std::string_view key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c < 0x20 || c > 0x7D || c == '=') return false;
    return true;
}

}  // namespace

bool ascii_case_equal(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

std::string write_m3u(std::span<const PlaylistFileEntry> entries) {
    std::string out = "#EXTM3U\n";
    for (const auto& e : entries) {
        // A duration below one second is written as -1, so 0 gives "#EXTINF:-1,".
        const std::int64_t seconds = e.duration >= 1 ? e.duration : -1;
        // An empty artist drops the separator too, leaving the bare title instead of " - Title".
        const std::string label = e.artist.empty() ? e.title : e.artist + " - " + e.title;
        out += fmt::format("#EXTINF:{},{}\n{}\n", seconds, label, e.path);
    }
    return out;
}

std::optional<std::string> find_custom_tag_text(std::span<const TagItemView> items,
                                                std::string_view key) {
    for (const auto& item : items)
        if (item.free_form && ascii_case_equal(item.key, key)) return std::string(item.value);
    return std::nullopt;
}

// The output has one pair per requested key, in the same order and with the caller's spelling, so
// it can be compared with the edits by index. A found but empty value stays distinct from none.
std::vector<std::pair<std::string, std::optional<std::string>>> read_back_custom_fields(
    std::span<const std::string> custom_keys, std::span<const CommentItem> block) {
    std::vector<std::pair<std::string, std::optional<std::string>>> out;
    for (const auto& key : custom_keys) {
        std::optional<std::string> value;
        if (valid_field_name(key)) {
            for (const auto& [k, v] : block) {
                if (ascii_case_equal(k, key)) {
                    value = v;
                    break;
                }
            }
        }
        out.emplace_back(key, std::move(value));
    }
    return out;
}

}  // namespace zyv::library
