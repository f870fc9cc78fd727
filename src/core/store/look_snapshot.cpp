// The live look as a shareable workspace package.
#include <time.h>

#include <algorithm>
#include <set>

#include "base/atomic_file.h"
#include "core/settings/panel_walks.h"
#include "core/store/record_helpers.h"

namespace zyv::core {

namespace {

// The live dock layout replaces the bundle's layout of the active name, or is appended when no
// layout has it. With a live layout and no active name it goes under "Untitled", replacing a
// layout already called that.
void put_live_layout(WorkspaceBundle& b, const Settings& s) {
    if (!s.look.layout) return;
    std::string name = s.look.active_layout.value_or("Untitled");
    std::optional<LayoutSize> size;
    if (s.windows.main) size = LayoutSize{s.windows.main->width, s.windows.main->height};
    auto it = std::find_if(b.layouts.begin(), b.layouts.end(),
                           [&](const NamedLayout& l) { return l.name == name; });
    if (it != b.layouts.end()) {
        it->dump = *s.look.layout;
        it->size = size;
    } else {
        b.layouts.push_back(NamedLayout{name, *s.look.layout, size});
    }
    // A primary layout the bundle already names is kept; the live layout becomes primary only when
    // there was none.
    if (!b.primary_layout) b.primary_layout = name;
}

// A disabled shader still counts as set when it has a source, a name or a path, so switching it
// off does not drop it from the package.
bool window_shader_set(const PostShaderConfig& c) {
    return c.enabled || !c.source.empty() || c.name.has_value() || c.path;
}

// Text already in `source` wins and the file is not read. A failed read leaves the shader
// unchanged.
void inline_source(std::optional<PostShaderConfig>& shader) {
    if (!shader || !shader->source.empty() || !shader->path) return;
    if (auto text = base::read_file(*shader->path)) shader->source = std::move(*text);
}

std::string today() {
    time_t now = ::time(nullptr);
    struct tm local {};
    ::localtime_r(&now, &local);
    // The date is in local time and takes ten characters and a terminator, so 16 bytes hold it.
    char text[16] = {};
    ::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace

void inline_window_shader_sources(WorkspaceBundle& bundle) {
    inline_source(bundle.post_shader);
    inline_source(bundle.backdrop_shader);
}

void strip_local_paths(WorkspaceBundle& bundle) {
    for (auto& shader : bundle.shaders) shader.path.reset();
    if (bundle.post_shader) bundle.post_shader->path.reset();
    if (bundle.backdrop_shader) bundle.backdrop_shader->path.reset();
    for (auto& layout : bundle.layouts) strip_panel_shader_paths(layout.dump);
    // Presets travel too: a path they carry would run an unapproved file.
    for (auto& preset : bundle.panel_presets) strip_panel_shader_paths(preset.panel);
}

std::vector<std::string> collect_requires(const WorkspaceBundle& bundle) {
    std::set<std::string> ids;
    for (const auto& layout : bundle.layouts) plugin_owner_ids(layout.dump, ids);
    for (const auto& preset : bundle.panel_presets) plugin_owner_ids(preset.panel, ids);
    return {ids.begin(), ids.end()};
}

WorkspaceBundle snapshot_look_bundle(const Settings& settings, std::string_view name) {
    const WorkspaceBundle& live = settings.look.bundle;
    WorkspaceBundle b;
    b.layouts = live.layouts;
    b.panel_presets = live.panel_presets;
    b.primary_layout = live.primary_layout;
    b.mini_layout = live.mini_layout;
    b.palette_dark = live.palette_dark;
    b.palette_light = live.palette_light;
    b.signals = live.signals;
    b.shaders = live.shaders;
    b.meta = live.meta;
    b.post_shader = live.post_shader;
    b.backdrop_shader = live.backdrop_shader;
    b.appearance = live.appearance;
    b.version = 1;
    b.name = std::string(name);
    put_live_layout(b, settings);
    // The shader in the preferences replaces the bundle's own only when it is set; otherwise the
    // copy made above stays.
    if (window_shader_set(settings.post_shader))
        b.post_shader = clone_post_shader_config(settings.post_shader);
    // The order matters from here: sources are read through the paths, so inlining must come
    // before the paths are stripped. Plugin ids are collected after put_live_layout, so the live
    // layout's plugins are included.
    inline_window_shader_sources(b);
    strip_local_paths(b);
    b.requires_ = collect_requires(b);
    stamp_meta_dates(b.meta, today());
    return b;
}

}  // namespace zyv::core
