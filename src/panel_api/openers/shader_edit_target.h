#pragma once
// What the shader editor edits, as its caller describes it: the heading,
// the text it starts with, where the text's images are looked up, the file
// an apply writes as well, the identity that keeps one editor window per
// target, and what an apply does with the text. Built by the panels (their
// own shader or a pool shader) and by the settings window (the screen and
// backdrop shaders); owned by the editor once handed over. UI thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {

class PanelView;

/// The identity of an edit target: two are the same when their kinds are,
/// and for Pool their names are byte-equal, for Panel their panel ids.
struct ShaderEditKey {
    enum class Kind { Pool, Panel, Screen, Backdrop };
    Kind kind = Kind::Screen;
    std::string name;         // Pool
    std::uint64_t panel = 0;  // Panel
    static ShaderEditKey pool(std::string name) { return {Kind::Pool, std::move(name), 0}; }
    static ShaderEditKey of_panel(std::uint64_t id) { return {Kind::Panel, {}, id}; }
    friend bool operator==(const ShaderEditKey& a, const ShaderEditKey& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == Kind::Pool) return a.name == b.name;
        if (a.kind == Kind::Panel) return a.panel == b.panel;
        return true;
    }
};

struct ShaderEditTarget {
    std::string title;
    std::string source;
    ShaderOrigin origin;
    /// The file an apply writes the text to as well.
    std::optional<std::filesystem::path> file;
    ShaderEditKey key;
    /// Runs after the text was approved and written; the target's business.
    std::function<void(const std::string& text)> apply;
};

/// The target editing the pool shader of exactly this name (apply: the
/// text becomes that entry's source), or none when the pool lacks it.
std::optional<ShaderEditTarget> pool_shader_copy(const std::string& name);

/// The target of a panel's shader (its chrome's shader setting): the pool
/// shader it names (none when the pool lacks it), else its own text, bound
/// file and title ("shader" without a custom title). The apply, holding the
/// panel weakly, turns the shader on and stores the text (name and file
/// stay) and forgets the panel's stored error; a panel gone by then is left.
std::optional<ShaderEditTarget> panel_shader_edit_target(const std::shared_ptr<PanelView>& panel);

}  // namespace zyv::panel_api
