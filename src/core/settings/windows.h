#pragma once
// windows.json: the main window's geometry, the sizes and view options of the
// tool windows and dialogs, the queue view's own state and a placement per
// named layout; and the convert dialog's choices kept in settings.json.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/settings/workspace.h"

namespace zyv::core {

struct WindowState {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool maximized = false;
    bool pinned = false;
    ZYV_RECORD(WindowState)
};

struct WindowOrigin {
    float x = 0.0f;
    float y = 0.0f;
    ZYV_RECORD(WindowOrigin)
};

struct LayoutPlacement {
    std::optional<WindowOrigin> origin;
    bool pinned = false;
    ZYV_RECORD(LayoutPlacement)
};

struct TagEditorState {
    float width = 0.0f;
    float height = 0.0f;
    std::vector<float> columns;
    std::vector<std::string> hidden;
    std::vector<std::string> shown;
    std::map<std::string, float> tag_columns;
    bool sort_fields = false;
    std::string pattern;
    bool replace_regex = false;
    bool replace_ignore_case = false;
    ZYV_RECORD(TagEditorState)
};

struct RenameDialogState {
    float width = 0.0f;
    float height = 0.0f;
    std::vector<std::string> patterns;
    ZYV_RECORD(RenameDialogState)
};

struct StatsWindowState {
    float width = 0.0f;
    float height = 0.0f;
    std::string range;
    ZYV_RECORD(StatsWindowState)
};

struct HealthWindowState {
    float width = 0.0f;
    float height = 0.0f;
    ZYV_RECORD(HealthWindowState)
};

struct SearchWindowState {
    float width = 0.0f;
    float height = 0.0f;
    ZYV_RECORD(SearchWindowState)
};

struct SignalsWindowState {
    float width = 0.0f;
    float height = 0.0f;
    bool about = true;
    ZYV_RECORD(SignalsWindowState)
};

struct MilkdropPickerWindowState {
    float width = 0.0f;
    float height = 0.0f;
    bool favorites_only = false;
    bool nested = true;
    ZYV_RECORD(MilkdropPickerWindowState)
};

/// The whole of windows.json. Each window entry is read on its own: one that
/// no longer decodes is dropped with the lenient warning and the rest loads.
/// Six older key names of the single settings file are still read.
struct WindowsState {
    std::optional<WindowState> main;
    std::optional<TagEditorState> tag_editor;
    std::optional<RenameDialogState> rename_dialog;
    std::optional<StatsWindowState> stats;
    std::optional<HealthWindowState> health;
    std::optional<SearchWindowState> search;
    std::optional<LayoutSize> settings;
    std::optional<LayoutSize> console;
    std::optional<LayoutSize> tasks;
    std::optional<LayoutSize> convert_dialog;
    std::optional<LayoutSize> bake_dialog;
    std::optional<LayoutSize> eq;
    std::optional<MilkdropPickerWindowState> milkdrop_picker;
    std::optional<SignalsWindowState> signals;
    std::optional<LayoutSize> panel_settings;
    std::optional<Json> queue_view;  // the queue view's own state, kept raw
    std::map<std::string, LayoutPlacement> placements;
    ZYV_RECORD(WindowsState)
};

/// The convert dialog's choices (`convert` of settings.json).
struct ConvertSettings {
    std::string preset;
    std::optional<std::filesystem::path> destination;
    std::string pattern;
    std::string custom_ext;
    std::string custom_args;
    bool mirror = false;
    std::string ffmpeg;
    ZYV_RECORD(ConvertSettings)
};

}  // namespace zyv::core
