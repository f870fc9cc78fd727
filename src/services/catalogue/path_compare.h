#pragma once
// Paths compared component by component, so "/music/" equals "/music" and
// "/music2" does not lie inside "/music".

#include <filesystem>
#include <optional>
#include <vector>

namespace zyv::services {

/// Whether `path` equals `folder` or lies below it.
bool path_inside(const std::filesystem::path& path, const std::filesystem::path& folder);
bool path_equal(const std::filesystem::path& a, const std::filesystem::path& b);

/// The configured folders with nested ones dropped, outermost first-come.
std::vector<std::filesystem::path> outermost_roots(
    const std::vector<std::filesystem::path>& folders);

/// The first root that is a proper ancestor of `path`.
std::optional<std::filesystem::path> enclosing_root(const std::vector<std::filesystem::path>& roots,
                                                    const std::filesystem::path& path);

}  // namespace zyv::services
