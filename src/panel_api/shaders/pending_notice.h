#pragma once
// The notice of a shader that arrived from outside and waits for approval
// on this machine: why it waits, where it comes from, its digest, and its
// text, cut to the first 400 lines with the count of the rest. Pure apart
// from the message lookup. UI thread.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_api {

inline constexpr std::size_t kPendingShownLines = 400;

struct PendingShaderNotice {
    std::string explanation;  // fixed English, never looked up
    std::string origin;
    std::string hash;  // "Hash " and the digest of the trimmed source
    std::vector<std::string> lines;
    std::size_t hidden = 0;
    std::string more;  // "shader-pending-more-lines" while lines are hidden
};

/// Lines split at each line feed, a carriage return before it dropped, no
/// empty last line after a final line feed.
std::vector<std::string_view> shader_source_lines(std::string_view source);

PendingShaderNotice pending_shader_notice(std::string_view source,
                                          const std::optional<std::filesystem::path>& path);

}  // namespace zyv::panel_api
