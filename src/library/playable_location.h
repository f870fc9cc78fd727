#pragma once
// Where something playable lives: a URL or a local path.

#include <filesystem>
#include <string>
#include <variant>

namespace zyv::library {

struct UrlLocation {
    std::string url;
};

/// std::monostate: nowhere known.
using PlayableLocation = std::variant<std::monostate, UrlLocation, std::filesystem::path>;

/// A short label: a URL's last non-empty path segment (query and fragment
/// cut, scheme dropped), so a host-only URL gives host and port; a path's
/// file name; empty otherwise. Never fails.
std::string playable_label(const PlayableLocation& location);

}  // namespace zyv::library
