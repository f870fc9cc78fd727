#pragma once
// The one modal dialog a workspace shows at a time, and what it shows: its
// title, body lines, optional name input, the overlay-shader hint row and
// its buttons, with what each button does. Texts are looked up in the
// active locale when the view is built. Pure: the workspace acts on the
// chosen button (workspace_dialogs.cpp).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/panel/panel_view.h"

namespace zyv::dock {
class TabPanel;
}

namespace zyv::workspace {

/// A shader of a package that is not approved on this machine yet.
struct PendingShader {
    std::string name;
    std::string source;
    bool operator==(const PendingShader&) const = default;
};

/// What the apply dialog of a package shows and needs.
struct ApplyWorkspaceData {
    std::optional<std::string> byline;
    std::optional<std::string> description;
    std::optional<std::string> screen_shader_line;
    std::optional<std::string> requirements;
    std::string name;
    /// The name the package was listed by and is found by again (a stored
    /// file's stem), which can differ from `name`, the package's own.
    std::string listed;
    std::vector<PendingShader> pending_shaders;
    bool has_shaders = false;
    bool imported = false;
    /// The last confirm found no package to apply: the dialog stays and says so.
    bool failed = false;
    /// The name the package is loaded by.
    const std::string& load_name() const { return listed.empty() ? name : listed; }
    /// Shaders are at stake: the package carries one, or one needs approval.
    bool shaders_at_stake() const { return has_shaders || !pending_shaders.empty(); }
};

struct WorkspaceDialog {
    enum class Kind : std::uint8_t {
        save_layout,
        overwrite_layout,
        apply_layout,
        save_workspace,
        overwrite_workspace,
        apply_workspace,
        close_panel,
    };
    Kind kind = Kind::save_layout;
    /// The layout or package name (overwrite, apply), the panel's name (close).
    std::string name;
    /// The text typed into the name input of the two save dialogs.
    std::string input;
    ApplyWorkspaceData apply;
    std::shared_ptr<panel_api::PanelView> panel;
    std::weak_ptr<dock::TabPanel> group;

    bool has_input() const { return kind == Kind::save_layout || kind == Kind::save_workspace; }
};

/// What a dialog button runs.
enum class DialogAction : std::uint8_t {
    cancel,
    save_layout,
    overwrite_layout,
    apply_layout,
    save_workspace,
    overwrite_workspace,
    apply_without_shaders,
    apply_with_shaders,
    close_panel,
};

struct DialogButton {
    std::string label;
    bool primary = false;
    DialogAction action = DialogAction::cancel;
    bool operator==(const DialogButton&) const = default;
};

/// The dialog as drawn.
struct DialogView {
    std::string title;
    std::vector<std::string> lines;
    /// The placeholder of the name input; none for dialogs without one.
    std::optional<std::string> input_placeholder;
    /// The overlay-shader line is followed by the hint row.
    bool shader_hint = false;
    /// The lines after which the hint row stands (the screen-shader line's index).
    std::size_t hint_after = 0;
    std::vector<DialogButton> buttons;
};

DialogView dialog_view(const WorkspaceDialog& dialog);

/// The action Enter runs while the dialog card has the focus, if any: the
/// dialogs without an input confirm, the apply dialog of a package only
/// when no shader is at stake.
std::optional<DialogAction> enter_action(const WorkspaceDialog& dialog);

/// "workspace-apply-shader-count" with the count and the names joined with
/// ", "; none when nothing waits for approval.
std::optional<std::string> shader_apply_summary(const ApplyWorkspaceData& data);

/// The hint row's six parts: texts and chips alternating, chips first after
/// the opening text.
struct HintPart {
    std::string text;
    bool chip = false;
};
std::vector<HintPart> screen_shader_hint_parts();

}  // namespace zyv::workspace
