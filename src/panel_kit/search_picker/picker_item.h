#pragma once
// One choice of the search picker, and the shared, immutable lists of them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyv::panel_kit {

struct PickerItem {
    std::string label;                 // shown and searched
    std::optional<std::string> value;  // handed back when chosen; none: no choice (a default entry)
    std::optional<std::string> icon;   // icon path shown before the label
    std::vector<std::string> keywords;  // also searched, as stored (callers give lower case)
    friend bool operator==(const PickerItem&, const PickerItem&) = default;
};

using PickerItems = std::shared_ptr<const std::vector<PickerItem>>;

}  // namespace zyv::panel_kit
