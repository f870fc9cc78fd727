#pragma once
// One control-socket connection: the reader (framing, handshake, forwarding,
// waiting for the answer) on the calling thread, and a writer thread that sends
// queued lines one by one.

#include <memory>

#include "base/channel.h"
#include "ipc/event_hub.h"
#include "ipc/server.h"
#include "ipc/unique_fd.h"

namespace zyv::ipc {

/// Runs the connection until its input ends, a line is too long or its answers
/// can no longer be written. Blocks; called on a thread of its own.
void serve_connection(UniqueFd conn, base::Sender<AppRequest> requests, std::shared_ptr<EventHub> hub,
                      ServerOptions options);

}  // namespace zyv::ipc
