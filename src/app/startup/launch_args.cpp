/*
 * Reads the argument list, for the files to play, for the window size and for the new-instance
 * switch. Each scan walks the list on its own and leaves it unchanged, so their order is free. The
 * one state kept is the fixed window size, in a function-local slot that its setter and getter
 * share.
 */
#include "app/startup/launch_args.h"

#include <algorithm>
#include <charconv>

#include "library/scanner/launch_paths.h"

namespace zyv::startup {

bool wants_new_instance(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--new-instance") != args.end();
}

namespace {

std::optional<double> side_of(std::string_view text) {
    // Nine digits at most keep the value, up to 999999999, inside a 32-bit unsigned.
    if (text.empty() || text.size() > 9) return std::nullopt;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1280x720x2" splits at its first x, and the height "720x2"
    // is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return std::max<double>(value, kMinWindowSide);
}

// "WxH", each side a decimal number.
std::optional<WindowSize> size_value(std::string_view value) {
    const auto x = value.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = side_of(value.substr(0, x));
    auto height = side_of(value.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

std::optional<WindowSize>& fixed_size_slot() {
    static std::optional<WindowSize> size;
    return size;
}

}  // namespace

Launch parse_launch_args(const std::vector<std::string>& args) {
    // The window size's value is no path to play; an argument after the
    // switch that is no size is not its value and stays.
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--window-size") {
            // "--window-size 800x600 a.mp3" loses two arguments, "--window-size a.mp3" only the
            // switch.
            if (i + 1 < args.size() && size_value(args[i + 1])) ++i;
            continue;
        }
        paths.push_back(args[i]);
    }
    auto expanded = library::parse_launch_args(paths);
    return Launch{expanded.enqueue, std::move(expanded.files)};
}

std::optional<WindowSize> window_size_arg(const std::vector<std::string>& args) {
    auto it = std::find(args.begin(), args.end(), "--window-size");
    // Only the first switch counts, even when its value is malformed.
    if (it == args.end() || ++it == args.end()) return std::nullopt;
    return size_value(*it);
}

void set_fixed_window_size(std::optional<WindowSize> size) {
    fixed_size_slot() = size;
}

std::optional<WindowSize> fixed_window_size() {
    return fixed_size_slot();
}

}  // namespace zyv::startup
