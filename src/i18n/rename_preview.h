#pragma once
// The tag editor's rename-by-pattern preview: for each selected track, where it
// would move or why it cannot. Nothing is moved here.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "i18n/pattern.h"

namespace zyv::i18n {

/// One selected track as the rename window holds it.
struct RenameSource {
    std::filesystem::path path;
    std::optional<std::filesystem::path> root;  // the library root holding the file
    std::optional<PatternValues> tags;          // absent when not in the catalogue
    bool cue = false;                           // a sub-track without a file of its own
};

struct RenameMove {
    std::filesystem::path target;
    bool unchanged = false;  // the target is the current path
    bool case_only = false;  // the paths differ only in letter case
};

enum class RenameBlock { Cue, OutsideRoots, Unresolved, Duplicate, Occupied };

/// The message id that tells a block reason ("tags-rename-blocked-…").
std::string_view message_id(RenameBlock reason);

struct RenamePreviewEntry {
    std::filesystem::path current;
    /// A move, a block, or the render's error text.
    std::variant<RenameMove, RenameBlock, std::string> outcome;
};

struct RenameWindow {
    std::string pattern;
    std::vector<RenameSource> sources;
    std::vector<RenamePreviewEntry> preview;
    std::optional<std::string> pattern_error;  // set instead of entries when the pattern fails
};

/// Recomputes the preview from the window's pattern and sources (UI thread). The
/// existence test at a target does not follow a symbolic link there, so a
/// dangling link counts as occupied; a failed test counts as nothing there.
void recompute_rename_preview(RenameWindow& window, const SafeFileStem& safe_file_stem);

}  // namespace zyv::i18n
