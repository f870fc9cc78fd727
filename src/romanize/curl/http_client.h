#pragma once
// The dictionary download's HTTP access, over the program's one HTTP client.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zyv::romanize::curl {

/// Called once before the first piece of the body (also for an empty body)
/// with the final response's "Content-Length" value, if it sent one. An error
/// stops the transfer and is returned by `get`.
using ResponseHandler = std::function<base::Result<>(const std::optional<std::string>& length)>;
/// Called for each piece of the body (at most 65,536 bytes). An error stops
/// the transfer and is returned by `get`.
using DataHandler = std::function<base::Result<>(std::span<const std::uint8_t> piece)>;

/// A plain GET through the download client (15 s to connect, 30 s without
/// data ends a read, redirects followed, http and https only, the program's
/// user agent). Transport failures fail with the client's own text, 4xx/5xx
/// statuses with "the server returned {status}". Blocks; any thread.
base::Result<> get(const std::string& url, const ResponseHandler& on_response,
                   const DataHandler& on_data);

/// "zyv/<version> (<project address>)".
std::string user_agent();

}  // namespace zyv::romanize::curl
