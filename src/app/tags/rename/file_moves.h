#pragma once
// Moving a track's file (and its lyrics sidecars) to a new name for the
// rename window. No step ever replaces a file: a name that is taken when the
// move runs fails that move, whatever the plan saw earlier. Each move holds
// the tag writer's lock of both paths, so a tag write of either file waits.
// Background thread; touches only the file system.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyv::tags::rename {

/// One planned move, in the order the window runs them.
struct PlannedMove {
    std::filesystem::path from;
    std::filesystem::path to;
    /// The file name (the whole path when it has none), for messages.
    std::string name;
    /// The names differ only in letter case: the move goes through a
    /// temporary name, so it works where case does not tell files apart.
    bool case_only = false;
};

using MovedPairs = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;

/// The path with ".zyv-write" added to its file name, beside it.
std::filesystem::path temp_sibling_path(const std::filesystem::path& path);

/// Moves `from` to `to`, creating `to`'s missing folders. None on success,
/// else the display text of the failure: the system's words; a taken target
/// (also one taken since the plan) gives "a file is already there"; a folder
/// that cannot be made gives "<folder>: <error>". Across file systems the
/// file is copied beside the target, flushed, named, its folder flushed, and
/// only then is the source deleted. A failed case-only second step puts the
/// file back, or says where it now is.
std::optional<std::string> move_file(const std::filesystem::path& from,
                                     const std::filesystem::path& to, bool case_only);

/// Brings the lyrics sidecars of a moved audio file along (extension
/// replaced by lrc, name plus .lrc, the same with txt), each only when it
/// exists beside `from` and nothing is at its new name. The pairs that
/// moved; failures are skipped.
MovedPairs move_lyrics_sidecars(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zyv::tags::rename
