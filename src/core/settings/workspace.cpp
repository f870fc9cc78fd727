/*
 * Defines the JSON shape of layouts, panel presets and the workspace bundle that carries them
 * together with palettes, signals and shaders. The bundle's table nests the smaller ones: its list
 * codecs decode each entry through that entry's own table, where the required keys decide whether
 * it is usable. Dock dumps go through a dedicated layout codec wherever they appear. The last
 * function reads a separate map of layout edits from a JSON value already in memory.
 */
#include "core/settings/workspace.h"

#include "core/json/layout_value.h"

namespace zyv::core {

// Also the size record of several windows.json entries, such as `console` and `eq`, so a changed
// key here alters both formats.
const Fields<LayoutSize>& LayoutSize::fields() {
    using R = LayoutSize;
    static const Fields<R> f = {field("width", &R::width), field("height", &R::height)};
    return f;
}

// A layout without a name or a dump is an error for this record; only the size may be absent.
const Fields<NamedLayout>& NamedLayout::fields() {
    using R = NamedLayout;
    static const Fields<R> f = {
        field("name", &R::name, {.required = true}),
        field<LayoutValueCodec>("dump", &R::dump, {.required = true}),
        field("size", &R::size,
              {.omit = Omit::WhenEmpty,
               .doc = "The window size the preset restores to. None keeps the current size."}),
    };
    return f;
}

// `panel` uses the default codec of its member, not the LayoutValueCodec that the dock dumps need.
const Fields<PanelPreset>& PanelPreset::fields() {
    using R = PanelPreset;
    static const Fields<R> f = {
        field("name", &R::name, {.required = true}),
        field("panel", &R::panel, {.required = true, .doc = "The dock's `PanelState` as JSON."}),
    };
    return f;
}

// Has the dump and size of a NamedLayout but no name: read_layout_edit_map reads these as the
// values of a map, where the string key tells them apart.
const Fields<LayoutEdit>& LayoutEdit::fields() {
    using R = LayoutEdit;
    static const Fields<R> f = {
        field<LayoutValueCodec>("dump", &R::dump, {.required = true}),
        field("size", &R::size, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

// Each entry is omitted when empty, so blank metadata adds no keys of its own. The date format is
// stated only in the docs; the table does not check it.
const Fields<WorkspaceMeta>& WorkspaceMeta::fields() {
    using R = WorkspaceMeta;
    static const Fields<R> f = {
        field("author", &R::author, {.omit = Omit::WhenEmpty, .doc = "Who made it."}),
        field("description", &R::description,
              {.omit = Omit::WhenEmpty, .doc = "What the look is going for."}),
        field("website", &R::website, {.omit = Omit::WhenEmpty, .doc = "Where to find it."}),
        field("version", &R::version,
              {.omit = Omit::WhenEmpty,
               .doc = "The author's own version string, unrelated to the file format's."}),
        field("license", &R::license,
              {.omit = Omit::WhenEmpty, .doc = "The terms it's shared under."}),
        field("created", &R::created,
              {.omit = Omit::WhenEmpty, .doc = "When it was first exported, ISO `YYYY-MM-DD`."}),
        field("updated", &R::updated,
              {.omit = Omit::WhenEmpty, .doc = "When it was last exported, same shape."}),
    };
    return f;
}

// Only `version`, `name` and `appearance` are written even when empty. The lenient lists confine
// damage to one entry: of three panel presets where one lacks its required `panel`, the other two
// still load. The version is a plain field in this table, so comparing it with the supported
// format is up to the reader of the bundle. The member `requires_` has its underscore because
// `requires` is a C++20 keyword; the JSON key stays without it.
const Fields<WorkspaceBundle>& WorkspaceBundle::fields() {
    using R = WorkspaceBundle;
    // The pools and palettes are left out when empty but the schema still
    // shows their empty default, as a new bundle holds them.
    static const Fields<R> f = {
        field("version", &R::version,
              {.doc = "Format version; a reader refuses a bundle from a newer format."}),
        field("name", &R::name, {.doc = "The bundle's name. Empty falls back to the file stem."}),
        field<LenientLayoutListCodec<Codec<NamedLayout>, NamedLayout>>(
            "layouts", &R::layouts,
            {.omit = Omit::WhenEmpty,
             .doc = "The layout presets, each a named dock dump."}),
        field<LenientListCodec<Codec<PanelPreset>, PanelPreset>>(
            "panel_presets", &R::panel_presets,
            {.omit = Omit::WhenEmpty,
             .doc = "The panel presets. In the bundle because they can name pool shaders."}),
        field("primary_layout", &R::primary_layout,
              {.omit = Omit::WhenEmpty,
               .doc = "The mini-player button's primary layout, by preset name."}),
        field("mini_layout", &R::mini_layout, {.omit = Omit::WhenEmpty}),
        field("palette_dark", &R::palette_dark,
              {.omit = Omit::WhenEmpty,
               .doc = "Role name to `#rrggbb`. Empty means the designed defaults."}),
        field("palette_light", &R::palette_light,
              {.omit = Omit::WhenEmpty}),
        field<LenientListCodec<Codec<Signal>, Signal>>(
            "signals", &R::signals,
            {.omit = Omit::WhenEmpty,
             .doc = "The signal pool the looks route from. An apply replaces it wholesale."}),
        field<LenientListCodec<Codec<NamedShader>, NamedShader>>(
            "shaders", &R::shaders,
            {.omit = Omit::WhenEmpty,
             .doc = "The named WGSL the looks point into. An apply replaces it wholesale."}),
        field("meta", &R::meta,
              {.omit = Omit::WhenEmpty,
               .doc = "Who made this workspace and what it is."}),
        field("post_shader", &R::post_shader,
              {.omit = Omit::WhenEmpty,
               .doc = "The whole-window shader. None applies as disabled, never as \"leave\nwhat's "
                      "there\"."}),
        field("backdrop_shader", &R::backdrop_shader,
              {.omit = Omit::WhenEmpty,
               .doc = "The shader over the backdrop and under the panels. None means a "
                      "bare\nbackdrop."}),
        field("appearance", &R::appearance, {.doc = "The appearance knobs."}),
        field<LenientListCodec<Codec<std::string>, std::string>>(
            "requires", &R::requires_,
            {.omit = Omit::WhenEmpty,
             .doc = "The ids of the plugins whose panels the layouts and panel presets\nhold, "
                    "worked out on save. "
                    "Applying names the ones not running; the\npanels still restore without them."}),
    };
    return f;
}

// Asks for a plain map rather than the lenient one used for window placements, and passes the
// result on unchanged, so callers must check it before using the map. An entry may leave out
// `size`, but not `dump`.
base::Result<std::map<std::string, LayoutEdit>> read_layout_edit_map(const Json& value) {
    return from_value<std::map<std::string, LayoutEdit>>(value);
}

}  // namespace zyv::core
