/*
 * Splits a client's track key into source, path and sub-track, asking the file system first so
 * that a real file with '|' or '#' in its name is not cut apart.
 */
#include "app/control/queue_keys.h"

#include <system_error>

#include "library/scanner/launch_paths.h"
#include "library/scanner/playlist_files.h"

namespace zyv::control {
namespace {

bool is_regular_file(const std::filesystem::path& p) {
    // With an error_code, a path that can't be examined counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

ParsedKey parse_track_key(std::string_view key) {
    const std::string whole(key);
    if (is_regular_file(whole)) return {"local", whole, 0};

    ParsedKey parsed{"local", whole, 0};
    if (auto bar = key.find('|'); bar != std::string_view::npos && bar > 0 && key.substr(0, bar) != "local") {
        parsed.source = std::string(key.substr(0, bar));
        parsed.path = std::string(key.substr(bar + 1));
    }
    if (auto split = library::split_sub_track_suffix(parsed.path)) {
        std::string shortened(split->first);
        if (parsed.source != "local") return {parsed.source, std::move(shortened), split->second};
        if (is_regular_file(shortened)) return {"local", std::move(shortened), split->second};
        // "a.flac#3" without a file a.flac keeps its suffix as part of the path.
        return {"local", whole, 0};
    }
    return parsed;
}

std::vector<std::filesystem::path> expand_queue_path(const std::filesystem::path& path) {
    return library::expand_launch_path(path);
}

}  // namespace zyv::control
