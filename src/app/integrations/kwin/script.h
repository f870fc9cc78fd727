#pragma once
// The placement script that runs inside KWin for the life of one process: it
// finds our main windows by a title tag, reports their frames and applies the
// moves and pins we send. Any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace zyv::integrations::kwin {

inline constexpr std::string_view kObjectPath = "/com/quellmarrow/zyv/KWin";
inline constexpr std::string_view kInterface = "com.quellmarrow.zyv.KWin";

/// "zyv-" and the process id: KWin's name for the script, and its file's stem.
std::string plugin_name(std::int64_t pid);

/// The whole script: five constant lines (our unique bus name, object path,
/// interface, process id and plugin name) followed by the fixed body.
std::string script_text(std::string_view unique_name, std::int64_t pid);

}  // namespace zyv::integrations::kwin
