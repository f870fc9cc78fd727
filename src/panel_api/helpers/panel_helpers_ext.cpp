/*
 * Builds small lists and texts for several panels from the arguments alone, with nothing kept
 * between calls. The one thing that outlives a call is the action in each source button, which
 * holds its own copies.
 */
#include "panel_api/helpers/panel_helpers_ext.h"

#include "i18n/messages.h"

namespace zyv::panel_api {

std::vector<std::string> library_head_lines(std::uint8_t heading_style,
                                            const std::string& header_row,
                                            const std::vector<std::string>& header_lines) {
    // Any style but 2 ignores header_lines and returns header_row even when it is empty.
    if (heading_style != 2) return {header_row};
    std::vector<std::string> out;
    for (const auto& line : header_lines)
        if (!line.empty()) out.push_back(line);
    if (out.empty()) out.emplace_back();
    return out;
}

std::string position_bound_streaming_text() {
    return i18n::tr("position-bound-streaming");
}

std::vector<WorkspaceListChild> workspace_list_children(
    const std::vector<std::string>& package_names, const std::optional<std::string>& open_name,
    bool row_option) {
    std::vector<WorkspaceListChild> out;
    for (std::size_t i = 0; i < package_names.size(); ++i) {
        // Packages a, b, a with a open give row 0, card 0, row 1, row 2, card 2; `i` tells equal
        // names apart.
        out.push_back({WorkspaceListChild::Kind::Row, i, row_option});
        if (open_name && package_names[i] == *open_name)
            out.push_back({WorkspaceListChild::Kind::Card, i, row_option});
    }
    return out;
}

std::vector<SourcePickerButton> source_picker_buttons(
    const std::vector<PluginSourceEntry>& sources,
    std::function<void(const std::string& key)> open_source) {
    std::vector<SourcePickerButton> out;
    for (const auto& s : sources) {
        SourcePickerButton b;
        b.label = s.label;
        // The key is copied, since `s` belongs to the caller's list and the button may be pressed
        // much later. An empty open_source makes the press do nothing.
        b.open = [open_source, key = s.key] {
            if (open_source) open_source(key);
        };
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace zyv::panel_api
