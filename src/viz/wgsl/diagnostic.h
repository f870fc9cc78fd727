#pragma once
// The error form of the WGSL translator: "wgsl:{line}:{column}: error: {message}",
// then the offending line and a caret under the span. Inside the translator
// a fault travels as CompileError and is rendered once at the top.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viz/wgsl/ast.h"

namespace zyv::viz::wgsl {

struct CompileError {
    Span span;
    std::string message;
};

[[noreturn]] inline void fail_at(const Span& span, std::string message) {
    throw CompileError{span, std::move(message)};
}

/// Where the user's own text sits in a module: module line `first_line`
/// on holds the user's lines `user_lines[0]`, `user_lines[1]`, … Past the
/// last one the count goes on from it (the end of the text).
struct UserLines {
    std::uint32_t first_line = 1;
    std::vector<std::uint32_t> user_lines;
};

/// The full diagnostic of `error` against the module text it came from.
/// With `user`, the line is the user's and a fault inside the template,
/// which the user never sees, names no line.
std::string render_diagnostic(std::string_view text, const CompileError& error,
                              const UserLines* user = nullptr);

/// Code points in `text` (UTF-8; a stray byte counts as one).
std::uint32_t count_code_points(std::string_view text);

}  // namespace zyv::viz::wgsl
