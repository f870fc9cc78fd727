#pragma once
// Lexer and parser of the WGSL subset our shaders use. Throws CompileError
// (diagnostic.h) on the first fault; the translator catches and renders it.

#include <string_view>

#include "viz/wgsl/ast.h"

namespace zyv::viz::wgsl {

/// Statements and expressions nest at most this deep, so a hostile source
/// cannot exhaust the stack.
inline constexpr int kMaxNesting = 64;

Module parse_module(std::string_view text);

}  // namespace zyv::viz::wgsl
