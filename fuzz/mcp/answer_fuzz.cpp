// Any bytes zyv's socket could send: the client reads answers from them, one
// call at a time, until the stream ends, and never crashes or loops.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "mcp/ipc_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return 0;
    for (std::size_t done = 0; done < size;) {
        ssize_t n = ::write(fds[1], data + done, size - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::shutdown(fds[1], SHUT_WR);
    {
        zyv::mcp::IpcClient client(fds[0], ::dup(fds[0]));
        // Every call consumes at least one line, so this ends with the stream.
        for (std::size_t calls = 0; calls <= size + 1; ++calls) {
            zyv::mcp::CallResult r = client.call("m", zyv::mcp::Json::object());
            if (!r.ok() && r.error.code == zyv::mcp::kConnectionLost) break;
            if (calls == size + 1) std::abort();
        }
    }
    ::close(fds[1]);
    return 0;
}
