#pragma once
// The user's exclusion patterns, compiled once per change of the list and
// handed to every walk.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/scanner/glob.h"

namespace zyv::library {

/// Compiled globs, any of which may match.
struct GlobSet {
    std::vector<Glob> globs;
};

/// Name patterns (no '/') test an entry's own name; path patterns its path
/// relative to the music folder. A set is absent when nothing of its kind was
/// given. Immutable once built; share it freely between threads.
struct LibraryExclude {
    std::optional<GlobSet> names;
    std::optional<GlobSet> paths;

    bool empty() const noexcept { return !names && !paths; }
};

/// Never fails: a bad pattern is logged under "zyv_library::exclude" and left
/// out; blank ones and "/" are ignored.
LibraryExclude build_library_exclude(const std::vector<std::string>& patterns);

/// None when the pattern is usable or ignored; otherwise the kind of glob
/// error, for the settings page.
std::optional<std::string> check_exclude_pattern(std::string_view pattern);

/// Whether any glob of the set matches the name or relative path (raw bytes).
bool exclude_matches(const GlobSet& set, std::string_view text);

}  // namespace zyv::library
