#pragma once
// A pull-style reader: the exchange returns once the head of the final
// answer is in, and the body is then read by the caller, as fast as it reads
// (the transfer pauses while 1 MiB waits unread). The reader is driven only
// from the thread that calls it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "http/curl/client.h"

namespace zyv::http::curl {

class Reader {
public:
    virtual ~Reader() = default;
    /// The head of the final answer.
    virtual const Response& response() const = 0;
    /// The header lines of the final answer as received ("Name: value" lines).
    virtual const std::string& head_text() const = 0;
    /// Up to `n` bytes; 0 at the end of the body. A body that brings nothing
    /// for the client's stall time-out fails with kind `timeout`.
    virtual base::Expected<std::size_t, Failure> read(std::uint8_t* dst, std::size_t n) = 0;
};

/// Sends the request and waits for the head of the final answer. The wait
/// fails with kind `timeout` when nothing of the head arrives within
/// `head_timeout` of the request going out (0 for no limit), and with kind
/// `aborted` as soon as `interrupt` (may be null) is raised.
base::Expected<std::unique_ptr<Reader>, Failure> open_reader(const ClientConfig& config,
                                                             const Request& request,
                                                             const std::atomic<bool>* interrupt,
                                                             std::chrono::seconds head_timeout);

}  // namespace zyv::http::curl
