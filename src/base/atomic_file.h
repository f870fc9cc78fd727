#pragma once
// The one way zyv replaces a file: write a temporary file beside it, fsync it,
// rename it over the target and fsync the folder, so a crash leaves either the
// old or the new content, never a torn file.

#include <filesystem>
#include <string_view>

#include "base/result.h"

namespace zyv::base {

enum class FileMode {
    Default,  // 0644 less the umask
    Private,  // 0600: files holding secrets
};

/// Writes `bytes` to `temp` (created or truncated; callers name it, e.g.
/// "settings.json.tmp"), then renames it to `target`. `temp` must be in the same
/// folder as `target`. On failure the temporary file is removed and `target` is
/// untouched. Any thread.
Result<> write_file_atomic(const std::filesystem::path& target, const std::filesystem::path& temp,
                           std::string_view bytes, FileMode mode = FileMode::Default);

/// Gives `from` the name `to` unless something (a dangling link too) is
/// there: 0, EEXIST, EXDEV across file systems, or another errno. Where the
/// file system lacks the no-replace rename, a hard link (which refuses a
/// taken name just as well) and an unlink of `from` stand in; an unlink that
/// fails gives its errno with the file under both names. Any thread.
int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) noexcept;

/// fsync of a folder, so a rename inside it is durable.
Result<> sync_folder(const std::filesystem::path& folder);

/// Reads a whole file; an error names the path and the reason.
Result<std::string> read_file(const std::filesystem::path& path);

}  // namespace zyv::base
