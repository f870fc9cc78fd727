#pragma once
// The built-in icons a custom button may show, in a fixed order, each with a
// display name and search words from its file name. Built once; any thread.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_kit {

struct IconEntry {
    std::string label;               // "skip forward"
    std::vector<std::string> words;  // "skip", "forward"
    std::string value;               // the icon path, what the picker returns
    std::string icon;                // the icon path again, drawn beside the label
    friend bool operator==(const IconEntry&, const IconEntry&) = default;
};

/// The 133 built-in icon paths, "icons/<name>.svg", in catalogue order.
std::span<const std::string_view> builtin_icon_paths();

/// The entry of one path: the name after the last "/" without ".svg" (when
/// longer than 3 bytes), its "-" pieces as words unless it has none, and the
/// name with "-" as spaces as the label.
IconEntry icon_entry(std::string_view path);

/// The shared catalogue, built on the first call.
const std::vector<IconEntry>& icon_catalogue();

}  // namespace zyv::panel_kit
