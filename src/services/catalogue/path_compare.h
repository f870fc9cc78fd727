#pragma once
// Paths compared component by component, so "/music/" equals "/music" and
// "/music2" does not lie inside "/music": the components of
// core::path_starts_with, which tells whether a path lies in a folder.

#include <filesystem>
#include <optional>
#include <vector>

namespace zyv::services {

bool path_equal(const std::filesystem::path& a, const std::filesystem::path& b);

/// The configured folders with nested ones dropped, outermost first-come.
std::vector<std::filesystem::path> outermost_roots(
    const std::vector<std::filesystem::path>& folders);

/// The first root that is a proper ancestor of `path`.
std::optional<std::filesystem::path> enclosing_root(const std::vector<std::filesystem::path>& roots,
                                                    const std::filesystem::path& path);

}  // namespace zyv::services
