#pragma once
// Renderers in a host process of their own, so that a preset that brings the
// engine or the driver down ends only its host. The owner keeps the handle;
// commands and audio go to the host over a socket pair, status, events and
// frame notices come back, and the pixels travel through a shared memory ring
// of three slots, each reused once the owner released it.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/channel.h"
#include "milkdrop/renderer.h"

namespace zyv::milkdrop {

/// The host program: "zyv-milkdrop-host" beside the running executable, or
/// the one a test named.
std::filesystem::path milkdrop_host_program();

/// The owner's side: starts the host, relays until the channel closes and the
/// host ended (killed 350 ms after the hang-up at the latest). Runs on the
/// renderer's own thread.
void run_host_client(base::Receiver<RenderCommand> commands, RendererConfig config,
                     std::shared_ptr<RendererShared> shared, base::Sender<int> end);

/// The buffers the owner keeps between takes: the one the next take fills,
/// and one a reader still held when it was displaced.
struct RingBuffers {
    PixelBuffer spare;
    std::shared_ptr<const PixelBuffer> parked;
};

/// The owner's take of one frame from a ring slot: its bytes copied into a
/// pixel buffer and published. The buffer it displaced becomes the spare
/// when no reader kept it, else it is parked and becomes the spare once its
/// reader let go (a panel holds its picture until the next frame), so a
/// steady stream of frames allocates nothing.
void take_ring_frame(const std::uint8_t* slot, std::uint32_t width, std::uint32_t height, std::uint64_t seq,
                     RingBuffers& buffers, RendererShared& shared);

/// The host program's body: `fd` is its end of the socket pair.
int serve_host(int fd);

/// Status texts of the host path.
inline constexpr const char* kHostStoppedText = "the Milkdrop host stopped unexpectedly ({})";

namespace testing {
/// Makes milkdrop_host_program() answer `program` (empty: back to the default).
void set_host_program(std::filesystem::path program);
}  // namespace testing

}  // namespace zyv::milkdrop
