#pragma once
// The two frames on a plugin's pipes: the request line the host writes and
// the answer line the plugin writes back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/result.h"
#include "core/json/codec.h"

namespace zyv::plugins {

struct RpcError {
    std::int64_t code = 0;
    std::string message;
    std::optional<core::Json> data;
    ZYV_RECORD(RpcError)
};

struct Response {
    std::optional<std::string> jsonrpc;
    core::Json id;
    std::optional<core::Json> result;  // present (null included) means success
    std::optional<RpcError> error;
    /// The first member an object result gives twice; empty when none.
    std::string repeated_member;
    ZYV_RECORD(Response)
};

/// A routed answer: the call id and either the result or a failure text.
struct RoutedAnswer {
    std::uint64_t id = 0;
    base::Result<core::Json> outcome;
    /// The first member an object result gives twice (the value keeps the
    /// later one); empty when none.
    std::string repeated_member;
};

/// An answer that matches no call; the text is for the log.
struct UnroutableAnswer {
    std::string text;
};

using AnswerFrame = std::variant<RoutedAnswer, UnroutableAnswer>;

/// Longest error message handed to a caller, in bytes.
inline constexpr std::size_t kMaxErrorMessage = 4096;

/// Checks one answer line (without its line feed).
AnswerFrame parse_answer_frame(std::string_view line);

/// One compact request line ending in "\n"; `params` null leaves the member out.
std::string encode_request(std::uint64_t id, std::string_view method, const core::Json& params);

}  // namespace zyv::plugins
