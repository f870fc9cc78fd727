#pragma once
// A short label for something the player can open, derived without touching
// the file system or the network.

#include <filesystem>
#include <string>
#include <variant>

namespace zyv::library {

/// The four forms of a playable location.
struct PlayableFile {
    std::filesystem::path path;
};
struct PlayableStream {
    std::string address;
};
struct PlayableItem {
    std::string display;
};
struct PlayablePlaceholder {};
using PlayableLocation = std::variant<PlayableFile, PlayableStream, PlayableItem, PlayablePlaceholder>;

/// A file's name, a stream address's last path piece (else its host), an
/// item's own text, or the empty text. Never fails.
std::string playable_label(const PlayableLocation& location);

/// The label of a stream address alone.
std::string stream_label(std::string_view address);

}  // namespace zyv::library
