#pragma once
// How much memory one live stream's tape may hold.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zyv::playback::streams {

/// The machine's memory in bytes from /proc/meminfo (read once).
std::optional<std::uint64_t> total_memory();
/// A tenth of the memory, at least 32 MiB; 800 MiB when the size is unknown.
std::uint64_t live_buffer_cap();

/// The MemTotal of a meminfo text, in bytes; none unless given in kB and not 0.
std::optional<std::uint64_t> meminfo_total(std::string_view meminfo);
std::uint64_t live_buffer_cap_for(std::optional<std::uint64_t> total);

}  // namespace zyv::playback::streams
