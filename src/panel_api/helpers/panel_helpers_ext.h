#pragma once
// Small pieces that each serve one panel or page of elsewhere: the head
// lines of the track table, the hover text of controls that need a playback
// position, the rows of the workspace settings page's package list, and the
// buttons of the source browser's source picker. UI thread; no state.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zyv::panel_api {

/// Expanded (2): the header lines that are not empty, or one empty line when
/// all are; compact and off: the header row alone.
std::vector<std::string> library_head_lines(std::uint8_t heading_style,
                                            const std::string& header_row,
                                            const std::vector<std::string>& header_lines);

/// "Not available while streaming".
std::string position_bound_streaming_text();

/// One child of the workspace package list: a package's row, or the open
/// workspace's details card right under its row.
struct WorkspaceListChild {
    enum class Kind : std::uint8_t { Row, Card } kind = Kind::Row;
    std::size_t entry = 0;  // the package the row or card belongs to
    bool row_option = false;
    friend bool operator==(const WorkspaceListChild&, const WorkspaceListChild&) = default;
};
/// Every package's row in order, each package named as the open workspace
/// (byte for byte) followed by the card; no card without an open name.
std::vector<WorkspaceListChild> workspace_list_children(
    const std::vector<std::string>& package_names, const std::optional<std::string>& open_name,
    bool row_option);

/// A small button of the source picker: the source's label, the globe icon,
/// and the action that makes the browser open the source.
struct SourcePickerButton {
    std::string label;
    std::string icon = "icons/globe.svg";
    bool enabled = true;
    std::function<void()> open;
};
struct PluginSourceEntry {
    std::string key;
    std::string label;
};
std::vector<SourcePickerButton> source_picker_buttons(
    const std::vector<PluginSourceEntry>& sources,
    std::function<void(const std::string& key)> open_source);

}  // namespace zyv::panel_api
