#pragma once
// What every shader chooser shares: the text a shader setting runs, which
// kind of choice it is (no shader, a pool shader, a file, an example, a
// text of its own) and the label of that choice, and the pick menu that
// offers none, a file, the examples and the workspace's pool shaders,
// grouped into scenes and overlays. The menu only lists and reports the
// pick; applying it is the caller's. UI thread.

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/panel/chrome.h"
#include "core/settings/shaders.h"
#include "panel_api/menu/menu.h"

namespace zyv::panel_api {

/// The text a setting runs: the pool entry's source when it names one (none
/// when the pool lacks it, whatever its own text), else its own source when
/// not blank.
std::optional<std::string> resolve_panel_shader(const std::optional<std::string>& name,
                                                const std::string& source);

/// The kind of a shader setting. Also where its text comes from, as the
/// settings pages tell it: one classification for the pick field, the
/// origin note and the actions.
struct ShaderChoice {
    struct None {
        bool operator==(const None&) const = default;
    };
    struct Pool {
        std::string name;
        bool missing = false;  // the pool has no shader of that name
        bool operator==(const Pool&) const = default;
    };
    struct File {
        std::filesystem::path path;
        bool operator==(const File&) const = default;
    };
    struct Example {
        std::size_t index = 0;
        bool operator==(const Example&) const = default;
    };
    struct Custom {
        bool operator==(const Custom&) const = default;
    };
    std::variant<None, Pool, File, Example, Custom> value;
    bool operator==(const ShaderChoice&) const = default;
};

/// In this order: a pool name; a blank text; a path; an example's text
/// (trimmed); otherwise a text of its own.
ShaderChoice shader_choice(const std::optional<std::string>& name,
                           const std::optional<std::filesystem::path>& path,
                           const std::optional<std::string>& effective_source);
/// The text of the pick field.
std::string shader_choice_label(const ShaderChoice& choice);
/// The setting draws something: enabled, with a pool name or a text.
bool shader_is_active(const core::PanelShader& shader);
/// The example's one-line note, looked up.
std::string example_note(std::size_t index);

struct ShaderPickGroup {
    std::string label;
    bool overlay = false;         // the kind of shader the group lists
    std::string workspace_label;  // the header above its pool shaders
};
std::vector<ShaderPickGroup> shader_pick_groups(bool overlays_only);

struct ShaderPickMenu {
    std::vector<core::NamedShader> pool;
    ShaderChoice current;
    /// The object whose handlers run; a click after it is gone does nothing.
    QPointer<QObject> target;
    std::function<void()> on_none;  // no "none" entry when empty
    std::function<void()> on_file;
    std::function<void(std::size_t index)> on_example;
    std::function<void(const std::string& name)> on_pool;
    bool overlays_only = false;
};
/// None (when offered), From File..., a separator, then per group its
/// header, its examples and, when the pool has any of its kind, the
/// workspace header and those pool shaders.
Menu shader_pick_menu(const ShaderPickMenu& input);

}  // namespace zyv::panel_api
