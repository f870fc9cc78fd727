#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zyv::library {

/// The first lyrics field of the file's tags that is not blank, exactly as
/// stored; none when the file cannot be read or holds none. Writes nothing.
std::optional<std::string> bake_file(const std::filesystem::path& path);

}  // namespace zyv::library
