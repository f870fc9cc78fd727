#pragma once
// The desktop services menu entries use: the clipboard (plain text), opening
// a link with the default handler, opening a local file with the desktop's
// application for it, and showing a file in the file manager.
// Tests replace them. UI thread.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zyv::panel_api {

struct DesktopOps {
    std::function<void(const std::string&)> copy_text;
    std::function<void(const std::string&)> open_url;
    std::function<void(const std::filesystem::path&)> reveal_path;
    /// A local file, with the desktop's application for its type.
    std::function<void(const std::filesystem::path&)> open_file;
};

/// Links handed on to the desktop are web pages: "http://" or "https://"
/// (scheme in any case) with something after it. Any other scheme could open
/// a local file or start another program's handler.
bool is_web_link(std::string_view link);

/// The ops in force: the platform's unless replaced.
const DesktopOps& desktop_ops();
void set_desktop_ops(DesktopOps ops);

}  // namespace zyv::panel_api
