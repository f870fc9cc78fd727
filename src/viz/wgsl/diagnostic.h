#pragma once
// The error form of the WGSL translator: "wgsl:{line}:{column}: error: {message}",
// then the offending line and a caret under the span. Inside the translator
// a fault travels as CompileError and is rendered once at the top.

#include <string>
#include <string_view>

#include "viz/wgsl/ast.h"

namespace zyv::viz::wgsl {

struct CompileError {
    Span span;
    std::string message;
};

[[noreturn]] inline void fail_at(const Span& span, std::string message) {
    throw CompileError{span, std::move(message)};
}

/// The full diagnostic of `error` against the module text it came from.
std::string render_diagnostic(std::string_view text, const CompileError& error);

/// Code points in `text` (UTF-8; a stray byte counts as one).
std::uint32_t count_code_points(std::string_view text);

}  // namespace zyv::viz::wgsl
