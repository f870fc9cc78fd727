#pragma once
// The program's version text, set once by the build from the project's
// version: About shows it, `hello` and the MCP server report it, the update
// check compares releases with it, the desktop entry and the user agents
// carry it. Any thread.

#include <string_view>

namespace zyv::base {

/// "1.32.0" and the like; the same text for the whole run.
std::string_view program_version() noexcept;

}  // namespace zyv::base
