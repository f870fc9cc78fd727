#pragma once
// Sending what plays to an Icecast server as a source client: the output
// blocks the engine's tap offers are encoded to MP3 on one broadcast thread
// and written over a plain TCP connection opened with the source protocol
// (PUT with "Expect: 100-continue"); the now-playing text goes to the
// server's metadata endpoint. Playback never waits for any of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/settings/audio.h"

namespace zyv::playback::broadcast {

/// Applies settings (none: broadcasting off), stopping a running broadcast.
void broadcast_start(std::optional<core::BroadcastSettings> settings);
/// The now-playing text to send; sent once connected and on every change.
void broadcast_set_title(std::optional<std::string> title);
/// Enabled settings were given to the last broadcast_start.
bool broadcast_active();

// Pieces of the protocol, exposed for their tests.

/// "radio", "/radio" and "//radio" give "/radio"; nothing left gives "/zyv".
std::string normalise_mount(std::string_view mount);
/// 0 means 192; then the nearest of the LAME rates, the lower on a tie.
std::uint32_t snap_bitrate(std::uint32_t kbps);
/// Letters, digits and "-._~/" stay; every other byte becomes %XX.
std::string percent_encode(std::string_view text);
/// Clamped to [-1, 1], times 32767, truncated.
void to_pcm16(const std::vector<float>& samples, std::vector<std::int16_t>& out);
/// The source request, as one block of bytes.
std::string source_request(const core::BroadcastSettings& settings, const std::string& mount_path);
/// Whether the status line holds the code with a blank on each side.
bool status_says(std::string_view line, std::string_view code);

/// Connects and performs the handshake; the open socket on success. The
/// error texts are those the broadcast logs.
base::Result<int> open_source(const core::BroadcastSettings& settings, const std::string& mount_path);
/// One metadata update on its own connection; the answer is not examined.
base::Result<> send_metadata(const core::BroadcastSettings& settings, const std::string& mount_path,
                             const std::string& title);

}  // namespace zyv::playback::broadcast
