#pragma once
// The one error type of zyv and the Result alias every fallible call returns.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#if __has_include(<expected>)
#include <expected>
#endif

namespace zyv::base {

/// A named argument of a user-facing message (Fluent variable).
struct MessageArg {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// An error: a message for logs and developers, plus, when the user must see it,
/// the id of a localised message and its arguments.
struct Error {
    std::string message;
    std::optional<std::string> message_id;
    std::vector<MessageArg> args;

    Error() = default;
    explicit Error(std::string text) : message(std::move(text)) {}
    Error(std::string text, std::string id, std::vector<MessageArg> arguments = {})
        : message(std::move(text)), message_id(std::move(id)), args(std::move(arguments)) {}

    friend bool operator==(const Error& a, const Error& b) {
        return a.message == b.message && a.message_id == b.message_id;
    }
};

}  // namespace zyv::base

#if defined(__cpp_lib_expected)

namespace zyv::base {
template <class T, class E = Error>
using Expected = std::expected<T, E>;
template <class E>
using Unexpected = std::unexpected<E>;
}  // namespace zyv::base

#else
// clang 14 (the fuzzing compiler) cannot use libstdc++'s <expected>; this is the
// subset of it zyv uses, with the same spelling.
#include "base/expected_fallback.h"
#endif

namespace zyv::base {

/// Either a value or an Error. Never throws across a module boundary.
template <class T = void>
using Result = Expected<T, Error>;

/// `return fail("text");` inside a function returning Result<T>.
inline Unexpected<Error> fail(std::string message) { return Unexpected<Error>(Error(std::move(message))); }
inline Unexpected<Error> fail(Error error) { return Unexpected<Error>(std::move(error)); }

}  // namespace zyv::base
