#pragma once
// What kind of source a `tracks.source` text names, and the label shown for it.

#include <cstdint>
#include <string>
#include <string_view>

namespace zyv::library {

enum class SourceKind : std::uint8_t { Local, Subsonic, Radio, Plugin, Unknown };

/// By exact bytes: "radio", "subsonic:…", "plugin:…", "unknown"; anything
/// else (the empty text included) is local. Pure.
SourceKind source_kind(std::string_view source) noexcept;

/// The label table's text for the source, or the source itself when the
/// table has none. Read lock only.
std::string source_label(std::string_view source);

}  // namespace zyv::library
