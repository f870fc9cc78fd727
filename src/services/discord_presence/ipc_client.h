#pragma once
// The local connection to the Discord desktop client: its socket found in the
// runtime or temporary folders, the framed handshake, and the activity
// commands. Every call blocks the calling thread (the presence task) and is
// bounded by the socket's time-outs.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"

namespace zyv::services::discord_presence {

/// Frames larger than this are refused: a reply is a short JSON object.
inline constexpr std::uint32_t kMaxFrame = 64 * 1024;

/// opcode, payload length (both 32-bit little-endian), payload.
std::string encode_frame(std::uint32_t opcode, std::string_view payload);

/// The socket paths tried, in order: `discord-ipc-0` to `-9` in each of the
/// runtime folder, TMPDIR, TMP, TEMP and /tmp, and their Flatpak and Snap
/// sub-folders.
std::vector<std::filesystem::path> ipc_socket_candidates();

class IpcClient {
public:
    explicit IpcClient(std::string application_id);
    ~IpcClient();
    IpcClient(const IpcClient&) = delete;
    IpcClient& operator=(const IpcClient&) = delete;

    /// Connects to the first socket whose peer runs as this user, sends the
    /// handshake and reads its reply.
    base::Result<> connect();
    base::Result<> set_activity(const core::Json& activity);
    base::Result<> clear_activity();
    /// Sends the close frame and closes the socket.
    base::Result<> close();
    bool connected() const { return fd_ >= 0; }

private:
    base::Result<> send_frame(std::uint32_t opcode, const std::string& payload);
    base::Result<std::pair<std::uint32_t, std::string>> read_frame();
    base::Result<> send_command(core::Json activity);
    void drain();
    void drop();

    std::string application_id_;
    int fd_ = -1;
};

}  // namespace zyv::services::discord_presence
