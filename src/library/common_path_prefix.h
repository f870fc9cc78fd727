#pragma once

#include <filesystem>

namespace zyv::library {

/// Appends to `out` each leading component that `a` and `b` share, walking
/// both from the start and stopping at the first difference. Never fails.
void common_path_prefix(const std::filesystem::path& a, const std::filesystem::path& b,
                        std::filesystem::path& out);

}  // namespace zyv::library
