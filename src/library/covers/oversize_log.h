#pragma once

#include <cstdint>
#include <filesystem>

namespace zyv::library {

/// Warns that a file holds a picture above the cap, once per file path per
/// process, so a library scan does not repeat the line for every request.
void log_oversize_once(const std::filesystem::path& path, std::uint64_t bytes);

}  // namespace zyv::library
