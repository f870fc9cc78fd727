// The eight built-in workspace packages: listed with their titles and
// previews, each a coherent look (layouts the dock restores, panels of kinds
// the program knows with only their own configuration keys, full palettes,
// pools that hold what the looks name), and shadowed by stored packages.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "app/startup/test_support.h"
#include "app/workspaces/package_description.h"
#include "app/workspaces/package_file.h"
#include "app/workspaces/package_store.h"
#include "core/panel/dock_state.h"
#include "core/settings/paths.h"
#include "core/store/record_helpers.h"
#include "design/contrast_support.h"
#include "design/palette.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "panels/biography/biography_config.h"
#include "panels/catalog/panel_catalog.h"
#include "panels/menu/menu_config.h"
#include "panels/metadata/metadata_config.h"
#include "panels/queue_widget/queue_widget_config.h"

namespace zyv::workspaces {
namespace {

namespace fs = std::filesystem;
using Keys = std::set<std::string>;

// The keys every kind shares, then each kind's own keys.
const Keys kChromeKeys = {"title",         "theme",     "locked",     "anchor",
                          "hide_controls", "max_width", "max_height", "min_width",
                          "min_height",    "shader",    "owner"};

// The table is a function-local static returned by reference: it is built on the first call, and
// an iterator found through one call can be compared with the end() of another. walk_panels does
// just that, so returning a copy would break its lookup. An entry lists what a kind accepts beyond
// kChromeKeys; a new configuration key has to be added here before a built-in layout may store it.
const std::map<std::string, Keys>& own_keys() {
    // Album, artist and genre grid share this one set, which is copied into their three entries
    // below. A key added here is therefore accepted for all three kinds, even if only one of them
    // reads it.
    static const Keys grid = {"query",
                              "search",
                              "query_source",
                              "group",
                              "vertical",
                              "sort",
                              "letters",
                              "letters_compact",
                              "letters_side",
                              "tile",
                              "pick_filters",
                              "portraits",
                              "follow_playing",
                              "resume_playing",
                              "smooth_follow",
                              "dim_playing",
                              "desaturate_playing",
                              "dim_always",
                              "dim",
                              "face",
                              "rounding",
                              "gap",
                              "labels",
                              "label_align",
                              "label_artist",
                              "label_genre",
                              "label_year",
                              "label_added",
                              "label_last_played",
                              "label_duration",
                              "label_tracks",
                              "counts",
                              "scroll"};
    // A kind with an empty set, such as "stations", may still store the shared chrome keys. A kind
    // missing from the map is different: walk_panels stops at that panel with "no key table for"
    // and its name.
    static const std::map<std::string, Keys> keys = {
        {"library",
         {"query",
          "search",
          "query_source",
          "row_height",
          "head_height",
          "row_spacing",
          "head_text",
          "density",
          "headers",
          "group_by",
          "group_search_results",
          "collapsed",
          "column_layout",
          "sort_key",
          "sort_desc",
          "scroll_row",
          "follow_playing",
          "resume_playing",
          "smooth_follow",
          "art_rounding",
          "art_side",
          "art_margin",
          "header_gap_above",
          "header_gap_below",
          "header_art",
          "portrait_circle",
          "genre_face",
          "header_flush",
          "header_compact",
          "header_lines",
          "header_year",
          "header_details",
          "compact_plays",
          "stripes",
          "row_borders",
          "column_headers"}},
        {"album grid", grid},
        {"artist grid", grid},
        {"genre grid", grid},
        {"art view",
         {"query",
          "search",
          "query_source",
          "vertical",
          "fill",
          "follow_playing",
          "resume_playing",
          "smooth_follow",
          "dim_playing",
          "desaturate_playing",
          "dim_always",
          "dim",
          "rounding",
          "reflection",
          "shadow",
          "glow",
          "disc_style",
          "perspective",
          "tilt",
          "spacing",
          "stride",
          "visible",
          "recede",
          "letters",
          "letters_compact",
          "letters_side",
          "label",
          "center"}},
        {"cover art",
         {"source", "art", "align", "stretch", "spin", "spin_rpm", "spin_ramp", "disc_style"}},
        {"lyrics", {"source",       "align",     "font",          "bold",       "font_size",
                    "line_spacing", "follow",    "pre_scroll",    "fade_lines", "word_by_word",
                    "word_style",   "word_dim",  "hide_upcoming", "wrap_lines", "intro_rest",
                    "gap_rest",     "gap_secs",  "dim",           "dim_edge",   "search_button",
                    "auto_search",  "show_name", "show_title",    "rest_mark"}},
        {"metadata",
         {"source", "align", "valign", "cover", "cover_opacity", "hide_empty", "display", "stripes",
          "row_borders", "fields"}},
        {"biography", {"source",        "name_source",
                       "portrait",      "header_aspect",
                       "header_fill",   "header_blur",
                       "header_height", "header_overlay",
                       "header_banner", "header_fanart",
                       "cycle",         "cycle_secs",
                       "background",    "background_opacity",
                       "profile",       "flag",
                       "stats",         "tags",
                       "top_tracks",    "top_tracks_count",
                       "similar"}},
        {"folder tree",
         {"cover", "stripes", "folders", "songs", "follow_playing", "resume_playing",
          "smooth_follow", "search", "query_source", "query", "expanded", "expanded_cues"}},
        {"filter", {"columns"}},
        {"search", {"chips"}},
        {"queue", {"headers", "columns", "search", "query_source", "query"}},
        {"history",
         {"view", "headers", "never_sort", "never_desc", "columns", "stripes", "search",
          "query_source", "query"}},
        {"playlists",
         {"expanded",         "reversed",      "headers",      "columns",        "search",
          "query_source",     "query",         "row_height",   "head_height",    "row_spacing",
          "head_text",        "art_rounding",  "art_side",     "art_margin",     "header_gap_above",
          "header_gap_below", "header_art",    "header_flush", "header_compact", "header_name_line",
          "header_meta_line", "compact_plays", "stripes",      "row_borders",    "follow_playing",
          "resume_playing",   "smooth_follow", "scroll_row"}},
        {"bookmarks", {"columns"}},
        {"stations", {}},
        {"spectrum",
         {"style",       "orientation",    "symmetry",     "freq_lo",       "freq_hi",
          "bar_width",   "bar_gap",        "block_height", "block_gap",     "fft_size",
          "split",       "split_hz",       "fft_size_hi",  "gradient",      "gradient_lo",
          "gradient_hi", "gradient_curve", "outline",      "outline_width", "caps",
          "freeze",      "cap_gravity",    "labels"}},
        {"oscilloscope",
         {"window_ms", "gain", "trigger", "trigger_level", "channels", "line_width", "fill", "grid",
          "gradient", "gradient_lo", "gradient_hi", "gradient_curve", "persistence", "freeze"}},
        {"vu meter",
         {"channels", "style", "orientation", "ballistics", "gradient", "gradient_lo",
          "gradient_hi", "gradient_curve", "seg_height", "seg_gap", "caps", "cap_gravity", "freeze",
          "scale"}},
        {"waveform",
         {"bar_width", "bar_gap", "outline", "loudness", "shade_played", "split_bars",
          "played_bars", "unplayed_bars", "gradient", "gradient_lo", "gradient_hi",
          "split_channels", "scrobble_marker", "bookmarks", "live_secs", "live", "live_motion"}},
        {"shader", {"enabled", "source", "name", "path", "routes", "manual", "run_when_idle"}},
        {"track info",
         {"align", "marquee", "marquee_speed", "marquee_delay", "swap", "swap_secs", "output_tint",
          "items", "scales"}},
        {"seek",
         {"show_total", "scrobble_marker", "bookmarks", "thickness", "rounding", "playhead",
          "playhead_width", "playhead_full", "playhead_max", "live_lead_in", "live_dash_len",
          "live_sweep", "items"}},
        {"volume", {"align", "stretch", "percent_db", "items"}},
        {"playback", {"align", "play_highlight", "items", "random_mode"}},
        {"status", {"align", "items"}},
        {"menu", {"align"}},
        {"window controls", {"style", "items", "pin_mini_only", "align"}},
        {"queue widget", {"open_on_click", "always_modal"}},
        {"group", {"stacked", "ratio", "dividers"}},
        {"slide", {"active"}},
        {"drawer", {"edge", "reveal", "dim", "open_on", "scope", "hide_handle"}},
        {"overlay", {"revealed", "dim"}},
    };
    return keys;
}

// Each panel of a layout tree, with every stored configuration key.
void walk_panels(const core::dock::PanelState& state, const std::string& where,
                 const core::WorkspaceBundle& bundle, std::set<std::string>& kinds) {
    // The node's variant decides the checks: a panel with its configuration, a tab group, or a
    // split. The function returns void because the ASSERT macros need that, so the kinds found go
    // out through the last parameter. A failed ASSERT leaves only the current call: that node's
    // children are not visited, but its siblings still are, since the caller's loop goes on.
    if (const auto* payload = std::get_if<core::dock::PanelPayload>(&state.info)) {
        const std::string& kind = state.panel_name;
        // Only panels are collected, containers such as "group" included; tab groups and splits
        // add nothing. The set drops duplicates, so two queues in one layout count as one kind
        // when the caller asks for at least four.
        kinds.insert(kind);
        EXPECT_TRUE(dock::find_panel_kind(kind)) << where << ": " << kind;
        EXPECT_TRUE(panels::panel_catalog_item(kind)) << where << ": " << kind;
        // This has to stop the node rather than just report, because the code below iterates the
        // configuration by key and looks up members in it.
        ASSERT_TRUE(payload->config.is_object()) << where << ": " << kind;
        auto own = own_keys().find(kind);
        ASSERT_NE(own, own_keys().end()) << "no key table for " << kind;
        // Each key must be known either to every kind or to this one. For a "volume" panel,
        // "locked" passes through the chrome keys and "percent_db" through its own, while
        // "columns" would fail although the queue has it.
        for (const auto& [key, value] : payload->config.items())
            EXPECT_TRUE(kChromeKeys.contains(key) || own->second.contains(key))
                << where << ": " << kind << " has no key " << key;
        // The detail panels' records decode whole (else the panel would be
        // restored at its defaults, with a warning).
        if (kind == "metadata") {
            // The key check above looks at names alone; decoding also catches a known key that
            // holds a value the record can't take.
            auto c = core::config_from_json<panels::metadata::MetadataConfig>(payload->config);
            EXPECT_TRUE(c) << where << ": " << (c ? "" : c.error().message);
        }
        if (kind == "biography") {
            auto c = core::config_from_json<panels::biography::BiographyConfig>(payload->config);
            EXPECT_TRUE(c) << where << ": " << (c ? "" : c.error().message);
        }
        // The pool holds every shader a panel names.
        for (const core::Json* shader :
             {payload->config.contains("shader") ? &payload->config["shader"] : nullptr,
              kind == "shader" ? &payload->config : nullptr}) {
            // There are two places to look: the "shader" entry that any panel may carry, and the
            // whole configuration when the panel itself is a shader panel. A null pointer marks
            // the place that does not apply. A record without a name refers to nothing in the pool
            // and is passed over. The contains() test in the list above must come first, since
            // reading a missing key of a const object is not allowed.
            if (!shader || !shader->contains("name")) continue;
            const auto name = (*shader)["name"].get<std::string>();
            EXPECT_TRUE(std::any_of(bundle.shaders.begin(), bundle.shaders.end(),
                                    [&](const auto& s) { return s.name == name; }))
                << where << ": " << name;
        }
        // These four panel kinds hold other panels, so they are the ones that may have children
        // despite being a panel and not a split or tab group.
        const bool container =
            kind == "group" || kind == "slide" || kind == "drawer" || kind == "overlay";
        const std::size_t children = state.children.size();
        EXPECT_TRUE(container || children == 0) << where << ": " << kind;
        // The three expectations work together: any other kind must be a leaf, a drawer or overlay
        // has exactly two children, and a group two or more. A slide meets them with any number,
        // even none.
        EXPECT_TRUE((kind != "drawer" && kind != "overlay") || children == 2) << where;
        EXPECT_TRUE(kind != "group" || children >= 2) << where;
    } else if (std::holds_alternative<core::dock::TabsInfo>(state.info)) {
        EXPECT_EQ(state.panel_name, "TabPanel") << where;
        EXPECT_FALSE(state.children.empty()) << where;
    } else if (const auto* stack = std::get_if<core::dock::StackInfo>(&state.info)) {
        EXPECT_EQ(state.panel_name, "StackPanel") << where;
        // Sizes and children are matched by index, so a split with three children needs three
        // sizes. The width and height helpers further down rely on the same pairing.
        EXPECT_EQ(stack->sizes.size(), state.children.size()) << where;
    }
    // The recursion runs for every node type, so panels nested in a group or drawer are checked
    // like those placed directly in a split.
    for (const auto& child : state.children) walk_panels(child, where, bundle, kinds);
}

// What one built-in look must contain. The name is what load_workspace_package is asked for; the
// stem only labels failures, and the two differ for "(Default)" and "Llama (Klangor)". The first
// layout listed is also the expected primary one. Signals and pool are the exact sizes of the
// bundle's signal and shader lists, while post and backdrop are the names of the window shaders,
// empty when the look has none.
struct Expected {
    std::string stem, name;
    std::vector<std::pair<std::string, core::LayoutSize>> layouts;
    std::optional<std::string> mini;
    bool palettes;
    std::size_t signals, pool;
    std::optional<std::string> post, backdrop;
};

// This one list drives nearly all the tests below, so a look added here is at once held to the
// layout, frame, filter, slot and contrast rules as well. The listing test keeps its own list of
// names, which has to be changed along with it.
const std::vector<Expected>& expected() {
    static const std::vector<Expected> all = {
        {"Vinylux", "Vinylux", {{"Vinylux", {1000, 760}}}, std::nullopt, true, 0, 0, {}, {}},
        {"Critters",
         "Critters",
         {{"Critters", {1200, 1100}}, {"Critters Mini", {460, 400}}},
         "Critters Mini",
         true,
         5,
         4,
         "Dither",
         {}},
        {"Default",
         "(Default)",
         {{"Default", {1170, 910}}, {"Default Mini", {650, 160}}},
         "Default Mini",
         false,
         0,
         0,
         {},
         {}},
        {"Diffuse",
         "Diffuse",
         {{"Diffuse", {1386, 690}}},
         std::nullopt,
         true,
         2,
         2,
         {},
         "Glass Slab"},
        {"Dentreck", "Dentreck", {{"Dentreck", {1160, 760}}}, std::nullopt, true, 0, 0, {}, {}},
        {"Llama",
         "Llama (Klangor)",
         {{"Llama", {520, 680}}, {"Llama Shade", {510, 216}}},
         "Llama Shade",
         true,
         0,
         0,
         {},
         {}},
        {"Metro",
         "Metro",
         {{"Metro", {1280, 820}}, {"Metro Mini", {320, 440}}},
         "Metro Mini",
         true,
         0,
         0,
         {},
         {}},
        {"Phosphor",
         "Phosphor",
         {{"Phosphor", {1080, 800}}, {"Phosphor Mini", {540, 180}}},
         "Phosphor Mini",
         true,
         0,
         1,
         "Phosphor",
         {}},
    };
    return all;
}

TEST(BuiltinPackages, TheListShowsEightWithTitlesPreviewsAndAuthor) {
    // The entries come from the built-in list alone, not from list_workspaces, so packages stored
    // on disk can't change the count or the order checked here.
    const auto entries = builtin_workspace_entries();
    std::vector<std::string> names;
    for (const auto& e : entries) {
        names.push_back(e.name);
        EXPECT_TRUE(e.builtin);
        EXPECT_FALSE(e.path);
        EXPECT_EQ(e.author, "quellmarrow") << e.name;
        // Only the default look has a translated title; the others show their package name
        // unchanged in whatever language is selected.
        EXPECT_EQ(e.title, e.name == "(Default)" ? i18n::tr("workspace-shipped-default") : e.name);
        // Both previews are dereferenced next, so a missing one must end the test here.
        ASSERT_TRUE(e.preview_dark && e.preview_light) << e.name;
        EXPECT_TRUE(e.preview_dark->ends_with("_Dark.png")) << *e.preview_dark;
        EXPECT_TRUE(e.preview_light->ends_with("_Light.png")) << *e.preview_light;
    }
    // Sorted by bytes: the parenthesis before the capitals.
    EXPECT_EQ(names, (std::vector<std::string>{"(Default)", "Critters", "Dentreck", "Diffuse",
                                               "Llama (Klangor)", "Metro", "Phosphor", "Vinylux"}));
}

TEST(BuiltinPackages, EachIsACoherentLook) {
    for (const Expected& x : expected()) {
        SCOPED_TRACE(x.stem);
        // The lookup goes by the full name, parentheses included: "(Default)", not the stem
        // "Default".
        auto bundle = load_workspace_package(x.name);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->version, 1u);
        EXPECT_EQ(bundle->meta.author, "quellmarrow");
        EXPECT_TRUE(bundle->panel_presets.empty());
        EXPECT_TRUE(bundle->requires_.empty());
        EXPECT_EQ(bundle->primary_layout, x.layouts.front().first);
        EXPECT_EQ(bundle->mini_layout, x.mini);
        // The loop below indexes both lists together, so a difference in length has to stop the
        // test before it reads past the shorter one.
        ASSERT_EQ(bundle->layouts.size(), x.layouts.size());
        for (std::size_t i = 0; i < x.layouts.size(); ++i) {
            const auto& layout = bundle->layouts[i];
            EXPECT_EQ(layout.name, x.layouts[i].first);
            // Layouts are compared by position, so their order in the package matters too. For
            // Metro, index 0 must be "Metro" at 1280 x 820 and index 1 "Metro Mini" at 320 x 440.
            EXPECT_EQ(layout.size, x.layouts[i].second) << layout.name;
            // What the window accepts as a layout: version 1 with a stack centre.
            auto dump = core::dock::read_dock<core::dock::DockAreaState>(layout.dump);
            ASSERT_TRUE(dump) << layout.name << ": " << dump.error().message;
            EXPECT_EQ(dump->version, std::optional<std::uint64_t>(1));
            // The std::get on the next line throws when the centre is something other than a
            // split, so the type is asserted first.
            ASSERT_TRUE(std::holds_alternative<core::dock::StackInfo>(dump->center.info));
            const auto& root = std::get<core::dock::StackInfo>(dump->center.info);
            // The root's sizes must add up to the layout's own extent along its axis, height for
            // axis 1 and width otherwise. For "Metro" at 1280 x 820, a root with axis 1 and sizes
            // 40, 700 and 80 passes with 820, while the same sizes with axis 0 would be held
            // against 1280 and fail. The float comparison leaves room for rounding in the sum.
            float total = 0;
            for (float s : root.sizes) total += s;
            EXPECT_FLOAT_EQ(total, root.axis == 1 ? layout.size->height : layout.size->width)
                << layout.name;
            // The set is new for each layout, so a mini layout must reach four different kinds by
            // itself and can't borrow from the main one.
            std::set<std::string> kinds;
            walk_panels(dump->center, layout.name, *bundle, kinds);
            EXPECT_GE(kinds.size(), 4u) << layout.name;
        }
        // A look either replaces all 25 colour roles in both palettes or none at all. A partial
        // palette would mix its colours with those of the program's own palette.
        const std::size_t roles = x.palettes ? 25 : 0;
        EXPECT_EQ(bundle->palette_dark.size(), roles);
        EXPECT_EQ(bundle->palette_light.size(), roles);
        // The two palettes must differ only where the look brings some; two empty ones are equal
        // and still right.
        EXPECT_TRUE(!x.palettes || bundle->palette_dark != bundle->palette_light);
        EXPECT_EQ(bundle->signals.size(), x.signals);
        EXPECT_EQ(bundle->shaders.size(), x.pool);
        // The shader's name is itself optional, so a shader without a name compares the same as no
        // shader. A look expected to have one therefore fails in both cases.
        EXPECT_EQ(bundle->post_shader ? bundle->post_shader->name : std::nullopt, x.post);
        EXPECT_EQ(bundle->backdrop_shader ? bundle->backdrop_shader->name : std::nullopt,
                  x.backdrop);
        // Both window shaders go through the same check: each route must name a signal by an id
        // that the bundle's own list holds. The pointer is to an optional, hence the double
        // dereference. Phosphor expects no signals, so its post shader can't have a single route,
        // whereas the three routes of Critters have five signals to draw from.
        for (const auto* window : {&bundle->post_shader, &bundle->backdrop_shader}) {
            if (!*window) continue;
            for (const auto& route : (*window)->routes)
                EXPECT_TRUE(std::any_of(bundle->signals.begin(), bundle->signals.end(),
                                        [&](const auto& s) { return s.id == route.signal; }))
                    << route.target;
        }
        for (const auto& shader : bundle->shaders) {
            // The entry point is searched for as plain text, so the parameter name and the spacing
            // count as well: a source with "uv : vec2<f32>" would fail even though it means the
            // same in the shader language.
            EXPECT_NE(shader.source.find("fn fs_user(uv: vec2<f32>) -> vec4<f32>"),
                      std::string::npos)
                << shader.name;
            // The source text travels inside the package, so a built-in shader must not point to a
            // file on the user's disk.
            EXPECT_FALSE(shader.path);
        }
        // The blurb comes from the shipped message of the name's slug.
        const auto d = describe_workspace_package(*bundle, [](std::string_view) { return false; });
        // The message key is put together from the slug of the full name, so renaming a look also
        // changes the key under which its blurb has to be found.
        EXPECT_EQ(d.blurb, i18n::tr("workspace-shipped-" + workspace_slug(x.name) + "-blurb"));
        EXPECT_EQ(d.byline, "by quellmarrow, version 1");
    }
}

TEST(BuiltinPackages, WindowShadersAndAppearanceFollowTheirLooks) {
    // From here on single settings are pinned look by look. They are values the layouts and
    // shaders of that look were made to go with, so a change to one of them in a package should be
    // deliberate and made here too.
    auto critters = *load_workspace_package("Critters");
    EXPECT_EQ(critters.post_shader->routes.size(), 3u);
    EXPECT_TRUE(critters.appearance.hide_menubar);
    EXPECT_FALSE(critters.appearance.os_decorations);
    EXPECT_TRUE(critters.appearance.keep_theme);
    EXPECT_FALSE(critters.appearance.quick_play.show_cover);
    // Counted over all shaders of the pool, and checked after the loop. Without the count, a
    // package that had lost its image would pass, because the loop body would never run.
    std::size_t with_images = 0;
    for (const auto& shader : critters.shaders) {
        for (const auto& asset : shader.assets) {
            ++with_images;
            // The asset's data is stored in encoded form in the package and has to be decoded
            // before the image loader can read it.
            auto bytes = core::decode_asset_data(asset);
            ASSERT_TRUE(bytes);
            QImage image;
            // Naming the format makes the loader accept PNG data only; without it Qt would try to
            // detect the format, and other image types could pass.
            EXPECT_TRUE(image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "PNG"))
                << asset.file;
            // The shader's source must carry a comment line that ties the name "grain" to this
            // very file name. Renaming the asset without editing the source breaks the pair.
            EXPECT_NE(shader.source.find("// @asset grain: " + asset.file), std::string::npos);
        }
    }
    EXPECT_EQ(with_images, 1u);

    auto phosphor = *load_workspace_package("Phosphor");
    EXPECT_TRUE(phosphor.post_shader->all_windows);
    EXPECT_TRUE(phosphor.post_shader->run_when_idle);
    EXPECT_EQ(phosphor.post_shader->manual.size(), 10u);
    EXPECT_EQ(phosphor.appearance.app_font, "Consolas");

    auto diffuse = *load_workspace_package("Diffuse");
    EXPECT_EQ(diffuse.backdrop_shader->routes.size(), 1u);
    EXPECT_FALSE(diffuse.backdrop_shader->manual.empty());
    // Zero is exact in a float, so plain equality will do here. The opacity and strength of the
    // default look below are decimals that a float can only approximate, which is why they use the
    // tolerant comparison.
    EXPECT_EQ(diffuse.appearance.surface_opacity, 0.0f);
    EXPECT_FALSE(diffuse.appearance.seams);
    EXPECT_TRUE(diffuse.appearance.art_theming);
    EXPECT_FALSE(diffuse.appearance.backdrop_all_windows);

    auto fallback = *load_workspace_package("(Default)");
    EXPECT_FLOAT_EQ(fallback.appearance.surface_opacity, 0.6036f);
    EXPECT_FLOAT_EQ(fallback.appearance.backdrop_strength, 0.8f);
    // This matches the expected table, where the default look is the only one marked as having no
    // palettes.
    EXPECT_TRUE(fallback.palette_dark.empty());

    auto vinylux = *load_workspace_package("Vinylux");
    EXPECT_TRUE(vinylux.appearance.rating_dots);
    EXPECT_FALSE(vinylux.appearance.slider.knob);
    EXPECT_FALSE(vinylux.appearance.seams);
    EXPECT_TRUE(vinylux.appearance.os_decorations);

    auto dentreck = *load_workspace_package("Dentreck");
    EXPECT_EQ(dentreck.appearance.slider.rounding, 2.0f);
    EXPECT_TRUE(dentreck.appearance.slider.knob);
    EXPECT_FALSE(dentreck.appearance.hide_menubar);

    EXPECT_EQ(load_workspace_package("Llama (Klangor)")->appearance.app_font, "Tahoma");
    auto metro = *load_workspace_package("Metro");
    EXPECT_EQ(metro.appearance.app_font, "Segoe UI");
    EXPECT_TRUE(metro.appearance.art_theming);
}

// Every panel inherits the frame defaults a look carries. The built-in
// layouts were tuned with their panels drawn without a frame, as a fresh
// program's own defaults draw them, so each look carries none: applying one
// moves no panel.
TEST(BuiltinPackages, EachLooksFrameIsTheOneItsLayoutsWereTunedFor) {
    // A default-constructed frame stands for "no frame". The program's own default is compared
    // with it first, so a change to that default shows up as its own failure before any look is
    // examined.
    const core::Frame none;
    EXPECT_EQ(core::default_settings().look.bundle.appearance.frame, none);
    for (const Expected& x : expected()) {
        auto bundle = load_workspace_package(x.name);
        ASSERT_TRUE(bundle) << x.name;
        const core::Frame& f = bundle->appearance.frame;
        // The whole frame is compared; the message prints only the top margin, padding and border
        // along with the rounding, so a difference on another side shows as a failure with
        // unremarkable numbers.
        EXPECT_EQ(f, none) << x.name << ": margin " << f.margin.top << ", padding " << f.padding.top
                           << ", rounding " << f.rounding << ", border " << f.border.top;
    }
}

// The width every filter panel of a layout gets at the layout's own size:
// a horizontal split shares its width by its sizes, a vertical one hands it
// down whole.
void filter_widths(const core::dock::PanelState& state, float width,
                   std::vector<std::pair<float, std::size_t>>& out) {
    // A filter panel without a "columns" entry is not recorded, as the package then says nothing
    // about how many columns to expect. Recording doesn't end the walk; the children are still
    // visited below.
    if (const auto* payload = std::get_if<core::dock::PanelPayload>(&state.info)) {
        if (state.panel_name == "filter" && payload->config.contains("columns"))
            out.emplace_back(width, payload->config["columns"].size());
    }
    const auto* stack = std::get_if<core::dock::StackInfo>(&state.info);
    // Only a horizontal split, axis 0, gets a total. For every other node it stays zero, which
    // makes the loop below pass the full width on.
    float total = 0;
    if (stack && stack->axis == 0)
        for (float s : stack->sizes) total += s;
    for (std::size_t i = 0; i < state.children.size(); ++i) {
        // The total must be above zero before dividing by it, and the index must lie within the
        // sizes. With width 1000 and sizes 300 and 700, the second child gets 1000 * 700 / 1000 =
        // 700. Sizes act as proportions: 3 and 7 would give the same result.
        const bool shared = stack && stack->axis == 0 && total > 0 && i < stack->sizes.size();
        filter_widths(state.children[i], shared ? width * stack->sizes[i] / total : width, out);
    }
}

// Every menu panel and queue widget of a layout tree, with where it is.
void small_chrome_panels(const core::dock::PanelState& state,
                         std::vector<const core::dock::PanelState*>& out) {
    // The pointers lead into the caller's tree and own nothing, so the decoded dump has to outlive
    // the list. In the test below both live in the same loop body, the dump declared first.
    if (state.panel_name == "menu" || state.panel_name == "queue widget") out.push_back(&state);
    for (const auto& child : state.children) small_chrome_panels(child, out);
}

// The built-in layouts dock the menu panel locked, anchored and at most
// 24 px high, and the queue widget locked, at most 64 x 24 px, opening the
// queue on a click and always as a modal.
TEST(BuiltinPackages, TheMenuPanelAndTheQueueWidgetAreDockedLockedAndSmall) {
    std::map<std::string, int> seen;
    for (const Expected& x : expected()) {
        auto bundle = load_workspace_package(x.name);
        ASSERT_TRUE(bundle);
        for (const auto& layout : bundle->layouts) {
            auto dump = core::dock::read_dock<core::dock::DockAreaState>(layout.dump);
            ASSERT_TRUE(dump) << layout.name;
            std::vector<const core::dock::PanelState*> found;
            small_chrome_panels(dump->center, found);
            for (const auto* state : found) {
                const auto* payload = std::get_if<core::dock::PanelPayload>(&state->info);
                ASSERT_TRUE(payload) << layout.name;
                const std::string where = layout.name + ": " + state->panel_name;
                // Counted by kind over all looks, so that the test can tell at the end whether it
                // met both kinds at all.
                ++seen[state->panel_name];
                if (state->panel_name == "menu") {
                    auto c = core::config_from_json<panels::menu::MenuConfig>(payload->config);
                    ASSERT_TRUE(c) << where;
                    EXPECT_TRUE(c->chrome.locked) << where;
                    EXPECT_TRUE(c->chrome.anchor) << where;
                    // A missing limit is replaced by a huge number, so a menu panel with no
                    // maximum height fails instead of passing as unset. The queue widget's two
                    // limits below work the same way.
                    EXPECT_LE(c->chrome.max_height.value_or(1e9f), 24.0f) << where;
                } else {
                    auto c = core::config_from_json<panels::queue_widget::QueueWidgetConfig>(
                        payload->config);
                    ASSERT_TRUE(c) << where;
                    EXPECT_TRUE(c->chrome.locked) << where;
                    EXPECT_LE(c->chrome.max_width.value_or(1e9f), 64.0f) << where;
                    EXPECT_LE(c->chrome.max_height.value_or(1e9f), 24.0f) << where;
                    // Both switches are needed: the first makes a click open the queue, the second
                    // makes it open as a modal every time.
                    EXPECT_TRUE(c->open_on_click && c->always_modal) << where;
                }
            }
        }
    }
    // With no such panel in any layout the loops would check nothing and still succeed, so each
    // kind must have turned up at least once.
    EXPECT_GT(seen["menu"], 0);
    EXPECT_GT(seen["queue widget"], 0) << "(Default) docks one";
}

// A filter column of a built-in layout has room for a name like "Amber
// Amber" beside its count at the layout's size: the columns share the
// panel's width after the strip of the add button.
TEST(BuiltinPackages, EveryFilterColumnHasRoomForAName) {
    // Widths in pixels: the strip for the add button is taken off once per panel and the rest
    // divided evenly. A panel 632 px wide with four columns gives (632 - 32) / 4 = 150 and just
    // passes; at 631 it fails. An empty column list counts as one column, which avoids dividing by
    // zero.
    constexpr float kAddStrip = 32, kColumn = 150;
    for (const Expected& x : expected()) {
        auto bundle = load_workspace_package(x.name);
        ASSERT_TRUE(bundle);
        for (const auto& layout : bundle->layouts) {
            auto dump = core::dock::read_dock<core::dock::DockAreaState>(layout.dump);
            // The size is optional and dereferenced below, so it is asserted together with the
            // dump.
            ASSERT_TRUE(dump && layout.size) << layout.name;
            std::vector<std::pair<float, std::size_t>> filters;
            filter_widths(dump->center, layout.size->width, filters);
            for (const auto& [width, columns] : filters)
                EXPECT_GE((width - kAddStrip) / float(std::max<std::size_t>(columns, 1)), kColumn)
                    << layout.name << ": " << columns << " columns in " << width << " px";
        }
    }
}

// The height of each slot of every stacked group of a layout at the layout's
// size: a vertical split shares its height by its sizes, a horizontal one
// hands it down whole; the group's slots share what its 5 px dividers leave
// by its divider places (or its ratio, for two slots without them).
void stacked_slot_heights(const core::dock::PanelState& state, float height,
                          std::vector<std::pair<std::string, float>>& out) {
    // Only a group with "stacked" set is measured; a missing entry counts as false. The test for
    // children matters because n - 1 is unsigned and would wrap to an enormous number for an empty
    // group.
    if (const auto* payload = std::get_if<core::dock::PanelPayload>(&state.info);
        payload && state.panel_name == "group" && payload->config.value("stacked", false) &&
        !state.children.empty()) {
        const std::size_t n = state.children.size();
        std::vector<float> cuts;
        // The cuts are fractions of the height, found in this order: the stored dividers, then for
        // two slots the stored ratio or one half, and last an even split. Three slots without
        // dividers get cuts at 1/3 and 2/3.
        if (payload->config.contains("dividers"))
            for (const auto& d : payload->config["dividers"]) cuts.push_back(d.get<float>());
        if (cuts.empty() && n == 2) cuts.push_back(payload->config.value("ratio", 0.5f));
        if (cuts.empty())
            for (std::size_t i = 1; i < n; ++i) cuts.push_back(float(i) / float(n));
        // The dividers are taken off first and the fractions applied to what is left. A group 105
        // px high with two slots and a ratio of 0.6 has 100 px of room, so its slots are 60 and 40
        // px high.
        const float room = height - 5.0f * float(n - 1);
        for (std::size_t i = 0; i < n; ++i) {
            // The first slot starts at 0 and the last ends at 1, so neither edge needs a stored
            // cut.
            const float start = i > 0 ? cuts[i - 1] : 0.0f, end = i < cuts.size() ? cuts[i] : 1.0f;
            out.emplace_back(state.children[i].panel_name, (end - start) * room);
        }
    }
    const auto* stack = std::get_if<core::dock::StackInfo>(&state.info);
    float total = 0;
    if (stack && stack->axis == 1)
        for (float s : stack->sizes) total += s;
    for (std::size_t i = 0; i < state.children.size(); ++i) {
        // The same sharing as in filter_widths, but along axis 1. In a tab group or a horizontal
        // split each child gets the full height.
        const bool shared = stack && stack->axis == 1 && total > 0 && i < stack->sizes.size();
        stacked_slot_heights(state.children[i], shared ? height * stack->sizes[i] / total : height,
                             out);
    }
}

// Each slot of a stacked group in a built-in layout holds a slot's menu
// button (22 px) with 4 px above and below, so a one-line child such as the
// status line lies clear of the slot's edges and of the button in design
// mode, at the layout's own size.
TEST(BuiltinPackages, EachSlotOfAStackedGroupHoldsALineAndItsButton) {
    // This comes to 30 px. Two equal slots with the 5 px divider between them therefore need a
    // group at least 65 px high.
    constexpr float kSlot = 22 + 2 * 4;
    // Counts slots, not groups, and guards against a run in which no layout has a stacked group
    // and nothing is measured.
    int slots = 0;
    for (const Expected& x : expected()) {
        auto bundle = load_workspace_package(x.name);
        ASSERT_TRUE(bundle);
        for (const auto& layout : bundle->layouts) {
            auto dump = core::dock::read_dock<core::dock::DockAreaState>(layout.dump);
            ASSERT_TRUE(dump && layout.size) << layout.name;
            std::vector<std::pair<std::string, float>> heights;
            stacked_slot_heights(dump->center, layout.size->height, heights);
            for (const auto& [kind, height] : heights) {
                ++slots;
                EXPECT_GE(height, kSlot)
                    << layout.name << ": " << kind << " in " << height << " px";
            }
        }
    }
    EXPECT_GT(slots, 0) << "(Default) stacks the status line over the queue widget";
}

using design::testing::contrast;

// Every text colour of every look, light and dark, stays readable on every
// surface a prompt, card or panel draws it on: body texts at WCAG's 4.5, the
// secondary inks at 3, muted at 2.4 and faint at 2, as the program's own
// palettes keep them.
TEST(BuiltinPackages, EveryLooksTextsReadOnItsSurfaces) {
    using design::Palette;
    // Each row pairs a colour role with its lowest accepted contrast. The role is a pointer to a
    // member of Palette, so the same row can be applied to every look's palette.
    const struct {
        const char* name;
        design::Color Palette::*ink;
        double floor;
    } inks[] = {
        {"text", &Palette::text, 4.5},
        {"text_bright", &Palette::text_bright, 4.5},
        {"text_secondary", &Palette::text_secondary, 3.0},
        {"text_dim", &Palette::text_dim, 3.0},
        {"text_muted", &Palette::text_muted, 2.4},
        {"text_faint", &Palette::text_faint, 2.0},
    };
    const std::pair<const char*, design::Color Palette::*> surfaces[] = {
        {"bg_root", &Palette::bg_root},         {"bg_panel", &Palette::bg_panel},
        {"bg_elevated", &Palette::bg_elevated}, {"bg_menu", &Palette::bg_menu},
        {"bg_control", &Palette::bg_control},   {"bg_input", &Palette::bg_input},
    };
    // The program's own two palettes go in first and are held to the same floors, so a failure
    // there points to the base colours and not to a package.
    std::vector<std::pair<std::string, Palette>> looks = {
        {"built-in dark", design::dark_palette()}, {"built-in light", design::light_palette()}};
    for (const Expected& x : expected()) {
        auto bundle = load_workspace_package(x.name);
        ASSERT_TRUE(bundle) << x.name;
        // A look's colours are laid over the program's palette of the same brightness, dark on
        // dark and light on light, so the pairs tested are those of a complete palette.
        looks.emplace_back(x.stem + " dark", design::apply_color_overrides(design::dark_palette(),
                                                                           bundle->palette_dark));
        looks.emplace_back(x.stem + " light", design::apply_color_overrides(design::light_palette(),
                                                                            bundle->palette_light));
    }
    // Every ink is tested on every surface in every palette: 2 built-in and 8 x 2 from the looks
    // make 18 palettes, with 6 inks and 6 surfaces each, 648 pairs in all. The expectation doesn't
    // stop the test, so one run lists all pairs that fall short.
    for (const auto& [look, palette] : looks)
        for (const auto& ink : inks)
            for (const auto& [surface, bg] : surfaces)
                EXPECT_GE(contrast(palette.*ink.ink, palette.*bg), ink.floor)
                    << look << ": " << ink.name << " on " << surface;
}

// A look whose screen shader draws over every window (dots, scanlines, a
// glow) takes contrast from its texts: its muted inks, which prompts and
// dialogs set their body text in, are kept at body contrast instead, and
// its faint ink at 3.
TEST(BuiltinPackages, ALookDrawnThroughAScreenShaderKeepsItsMutedTextsAtBodyContrast) {
    using design::Palette;
    // The "text" and "text_bright" inks are left out because the test above already holds them to
    // 4.5 in every look.
    const std::pair<const char*, design::Color Palette::*> inks[] = {
        {"text_secondary", &Palette::text_secondary},
        {"text_dim", &Palette::text_dim},
        {"text_muted", &Palette::text_muted},
        {"text_faint", &Palette::text_faint},
    };
    const std::pair<const char*, design::Color Palette::*> surfaces[] = {
        {"bg_root", &Palette::bg_root},         {"bg_panel", &Palette::bg_panel},
        {"bg_elevated", &Palette::bg_elevated}, {"bg_menu", &Palette::bg_menu},
        {"bg_control", &Palette::bg_control},   {"bg_input", &Palette::bg_input},
    };
    int shaded = 0;
    for (const Expected& x : expected()) {
        auto bundle = load_workspace_package(x.name);
        ASSERT_TRUE(bundle) << x.name;
        // Only an enabled post shader raises the floors. A backdrop shader doesn't count, so
        // Diffuse is skipped here and keeps the lower floors of the test above.
        if (!bundle->post_shader || !bundle->post_shader->enabled) continue;
        ++shaded;
        const std::pair<std::string, Palette> looks[] = {
            {x.stem + " dark",
             design::apply_color_overrides(design::dark_palette(), bundle->palette_dark)},
            {x.stem + " light",
             design::apply_color_overrides(design::light_palette(), bundle->palette_light)}};
        // The ink's name picks the floor: 3 for "text_faint" and 4.5 for the other three. It is
        // wrapped in a string_view so that the characters are compared and not two pointers.
        for (const auto& [look, palette] : looks)
            for (const auto& [ink, colour] : inks)
                for (const auto& [surface, bg] : surfaces)
                    EXPECT_GE(contrast(palette.*colour, palette.*bg),
                              std::string_view(ink) == "text_faint" ? 3.0 : 4.5)
                        << look << ": " << ink << " on " << surface;
    }
    // An exact count, so a look that gains or loses its enabled post shader has to be acknowledged
    // here, and the loop can't pass by skipping everything.
    EXPECT_EQ(shaded, 2) << "Critters and Phosphor";
}

// Gives a test the real workspaces folder of the data home that main sets up, and clears it
// afterwards so that stored packages don't leak into the tests that expect the built-in ones.
class StoredOverBuiltin : public ::testing::Test {
protected:
    void TearDown() override {
        // This must come before any deletion. Should the folder lie outside the test's own data
        // home, the failed ASSERT leaves TearDown at once and nothing is removed, which protects
        // the workspaces of whoever runs the tests.
        ASSERT_TRUE(zyv::test::inside_own_data_home(folder)) << folder;
        // With an error code remove_all reports problems through it instead of throwing. A folder
        // that was never created is no error, so a test need not have made all three.
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::remove_all(folder.parent_path() / "schemas", ec);
        fs::remove_all(folder.parent_path() / "import", ec);
    }
    // Set when the fixture object is constructed, which googletest does for each test while
    // RUN_ALL_TESTS runs. By then main has pointed XDG_DATA_HOME at the temporary folder.
    const fs::path folder = core::workspaces_dir();
};

TEST_F(StoredOverBuiltin, AStoredPackageShadowsTheBuiltInOneOfItsName) {
    core::WorkspaceBundle mine;
    mine.name = "Metro";
    mine.meta.author = "me";
    // Saved with a built-in's name and a different author, so the author tells which of the two a
    // later load returned.
    ASSERT_TRUE(save_workspace_bundle(folder, mine));
    EXPECT_TRUE(fs::exists(folder / "Metro.json"));
    EXPECT_EQ(load_workspace_package("Metro")->meta.author, "me");
    std::size_t metros = 0;
    // Shadowing affects loading, not listing: the stored package wins when loaded by name, yet
    // both stay in the list.
    for (const auto& e : list_workspaces()) metros += e.name == "Metro" ? 1 : 0;
    EXPECT_EQ(metros, 2u) << "the built-in and the stored one";
    // The stored package comes after all built-in ones, even after Vinylux, so the list is not
    // sorted by name as a whole.
    EXPECT_EQ(list_workspaces().back().name, "Metro");
    EXPECT_FALSE(list_workspaces().back().builtin);

    // An import of a built-in's name is numbered; so is one whose file would be another's.
    const fs::path scratch = folder.parent_path() / "import";
    fs::create_directories(scratch);
    // Writes a package with the given name to the scratch file and imports it, returning the
    // import's result. The same file is reused and truncated each time, so the number can't come
    // from the file's name, only from the name inside.
    auto copy_of = [&](const std::string& name) {
        core::WorkspaceBundle b;
        b.name = name;
        auto text = workspace_package_text(b);
        // The stream is a temporary that is destroyed at the end of this statement. That flushes
        // and closes the file before the import on the next line reads it.
        std::ofstream(scratch / "in.json", std::ios::binary | std::ios::trunc) << *text;
        return import_workspace_package(scratch / "in.json");
    };
    // Numbering starts at 2, the built-in itself being the first of that name.
    EXPECT_EQ(copy_of("Critters")->name, "Critters (2)");
    core::WorkspaceBundle second;
    second.name = "Critters (2)";
    // With "Critters (2)" now stored, the next import of "Critters" finds both names taken and
    // moves on to 3.
    ASSERT_TRUE(save_workspace_bundle(folder, second));
    EXPECT_EQ(copy_of("Critters")->name, "Critters (3)");
    // The name differs from "Metro" but still gets a number, and the question mark is kept in the
    // result: the clash is about the file, not the displayed name.
    EXPECT_EQ(copy_of("Metro?")->name, "Metro? (2)");
    // This test stores no Phosphor, so here the clash is with the built-in package alone.
    EXPECT_EQ(copy_of("Phosphor/")->name, "Phosphor/ (2)");
}

}  // namespace
}  // namespace zyv::workspaces

// The program has its own main because the data home must be redirected before any test asks for a
// path.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Declared before the tests run and destroyed when main returns, so the folder exists for the
    // whole run. The variable is set with overwriting on, which replaces a value inherited from
    // the user's session.
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    return RUN_ALL_TESTS();
}
