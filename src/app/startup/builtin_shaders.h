#pragma once
// The shaders that ship with the program in its built-in workspace packages
// run without asking: the shader approval is told at start-up how to find
// their digests.

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zyv::startup {

/// Digests of every shader source in the given packages (name, JSON bytes):
/// the shader pool and the window and backdrop shaders. A package that does
/// not read as a workspace is skipped with a warning.
std::set<std::string> shader_digests_of(
    const std::vector<std::pair<std::string, std::span<const std::uint8_t>>>& packages);

/// Start-up: the digests of the built-in packages and of the example
/// shaders become the approval's built-in set, worked out when a shader is
/// first judged (every package read and every source hashed: a session that
/// runs no shader never needs them).
void fill_builtin_shader_digests();

}  // namespace zyv::startup
