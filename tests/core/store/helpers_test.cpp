// The record helpers, the changes with rules of their own, and the small
// readers over the record.
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/store/core_helpers.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_changes.h"
#include "core/store/store_fixture.h"

namespace zyv::core {
namespace {

// Sessions are keyed by api key. The entry under the empty key is the older session, which belongs
// to no api key yet.
Lastfm with_sessions(std::map<std::string, LastfmSession> sessions) {
    Lastfm fm;
    fm.sessions = std::move(sessions);
    return fm;
}

TEST(LastfmSessions, Lookup) {
    struct Case {
        const char* name;
        std::map<std::string, LastfmSession> sessions;
        const char* api_key;
        std::optional<std::string> key;  // the chosen session's key
    };
    // An entry for the api key decides the matter even when its session key is empty, because that
    // is how signing out is stored. Falling back to the older entry there would sign the user in
    // again. An empty api key finds nothing, although an entry with that very key exists.
    const std::vector<Case> cases = {
        {"empty api key", {{"", {"old", "u"}}}, "", std::nullopt},
        {"own entry", {{"k", {"s1", "ann"}}, {"", {"old", "u"}}}, "k", "s1"},
        {"own entry signed out: no fall-back",
         {{"k", {"", ""}}, {"", {"old", "u"}}},
         "k",
         std::nullopt},
        {"no entry: the older session", {{"", {"old", "u"}}}, "k", "old"},
        {"no entry, empty older session", {{"", {"", "u"}}}, "k", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lastfm fm = with_sessions(c.sessions);
        auto s = lastfm_session_for(fm, c.api_key);
        // Turned into an optional text so that no session and a session with an empty key stay
        // distinct; a lookup that returned a blank session would fail here.
        EXPECT_EQ(s ? std::optional<std::string>(s->key) : std::nullopt, c.key);
        // The username must follow the same choice as the key: for the signed-out entry it is
        // empty and not the "u" of the older session.
        EXPECT_EQ(lastfm_username_for(fm, c.api_key), s ? s->username : "");
    }
}

TEST(LastfmSessions, StoreClearAdopt) {
    Lastfm fm = with_sessions({{"", {"old", "u"}}});
    // With just the older entry stored, k1 has no session of its own and the older one counts as
    // another.
    EXPECT_TRUE(has_other_lastfm_session(fm, "k1"));
    EXPECT_FALSE(adopt_legacy_lastfm_session(fm, ""));
    // Adopting moves the older entry under the given api key. It needs a real key, so the empty
    // one was refused above, and it works once: k2 finds nothing left to adopt.
    EXPECT_TRUE(adopt_legacy_lastfm_session(fm, "k1"));
    EXPECT_EQ(lastfm_session_for(fm, "k1")->key, "old");
    EXPECT_FALSE(lastfm_session_for(fm, "k2"));  // the older entry has moved
    EXPECT_FALSE(adopt_legacy_lastfm_session(fm, "k2"));
    // The moved session is now k1's own, so it no longer counts as another.
    EXPECT_FALSE(has_other_lastfm_session(fm, "k1"));

    store_lastfm_session(fm, "k2", "s2", "bob");
    EXPECT_EQ(lastfm_username_for(fm, "k2"), "bob");
    clear_lastfm_session(fm, "k2");
    EXPECT_FALSE(lastfm_session_for(fm, "k2"));
    // Clearing blanks the entry but keeps it. The blank entry is what stops a later lookup from
    // falling back to an older session.
    EXPECT_EQ(fm.sessions.count("k2"), 1u);
    clear_lastfm_session(fm, "");
    // For the empty key no such blank entry is wanted, so clearing it must leave nothing behind
    // under that key.
    EXPECT_EQ(fm.sessions.count(""), 0u);
}

TEST(LastfmSessions, ImportedMarks) {
    Lastfm fm;
    fm.imported["a"] = 9;
    // A mark can rise but not fall. With 9 stored, 5 is ignored and 9 comes back, then 12 replaces
    // it; the return value is the mark now in force.
    EXPECT_EQ(raise_imported_mark(fm, "a", 5), 9);
    EXPECT_EQ(raise_imported_mark(fm, "a", 12), 12);
    // A missing mark starts from 0, so -3 does not lower it. The 0 is stored as well, which the
    // next line tells apart from "c", where no mark was ever set.
    EXPECT_EQ(raise_imported_mark(fm, "b", -3), 0);
    EXPECT_EQ(imported_mark(fm, "b"), std::optional<std::int64_t>(0));
    EXPECT_FALSE(imported_mark(fm, "c"));
}

TEST(RecordHelpers, SubsonicDisplayName) {
    struct Case {
        const char* name;
        const char* url;
        const char* expected;
    };
    // A name wins once trimmed, and a blank one counts as none. Otherwise the url is trimmed, its
    // scheme removed and the rest cut at the first slash, question mark or hash. Port and user
    // part remain, so "  user@nas/path#frag" gives "user@nas".
    const std::vector<Case> cases = {
        {"", "https://music.example.org:4533/rest?x=1", "music.example.org:4533"},
        {"  Home  ", "https://h", "Home"},
        {"", "", ""},
        {" ", "  user@nas/path#frag", "user@nas"},
        {"", "host?q", "host"},
    };
    for (const auto& c : cases) {
        SubsonicAccount a;
        a.name = c.name;
        a.url = c.url;
        EXPECT_EQ(subsonic_display_name(a), c.expected) << c.url;
    }
}

TEST(RecordHelpers, PanelNameAndAssetData) {
    EXPECT_EQ(panel_name_of(PanelPreset{"p", Json{{"panel_name", "queue"}}}),
              std::optional<std::string>("queue"));
    // A name of the wrong type, or a panel that is not an object at all, means no name. Neither
    // may throw, since a panel is free-form JSON.
    EXPECT_FALSE(panel_name_of(PanelPreset{"p", Json{{"panel_name", 3}}}));
    EXPECT_FALSE(panel_name_of(PanelPreset{"p", Json::array()}));
    auto ok = decode_asset_data(ShaderAsset{"a.png", "aGk="});
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, (std::vector<std::uint8_t>{'h', 'i'}));
    // The same data without its padding sign is refused, with a message, and not decoded as far as
    // it goes.
    auto bad = decode_asset_data(ShaderAsset{"a.png", "aGk"});
    ASSERT_FALSE(bad);
    EXPECT_FALSE(bad.error().message.empty());
}

TEST(RecordHelpers, MetaDates) {
    WorkspaceMeta m;
    m.created = "2020-01-01";
    m.author = "me";
    // Stamping sets updated each time but leaves a created date that is already there.
    stamp_meta_dates(m, "2026-12-18");
    EXPECT_EQ(m.created, "2020-01-01");
    EXPECT_EQ(m.updated, "2026-12-18");
    WorkspaceMeta stored;
    stored.author = "them";
    stored.license = "CC0";
    stored.created = "2019-05-05";
    stored.updated = "2019-06-06";
    // Filling takes from the stored record what is missing here, such as the license, and keeps
    // the author. The created date is the exception: the stored 2019-05-05 replaces the 2020-01-01
    // already set, so the earlier origin is kept, while updated stays with the new stamp.
    fill_meta_from(m, stored);
    EXPECT_EQ(m.author, "me");
    EXPECT_EQ(m.license, "CC0");
    EXPECT_EQ(m.created, "2019-05-05");
    EXPECT_EQ(m.updated, "2026-12-18");
}

// A live look that has no active layout name. It holds local paths in two places, in the layout's
// shader and in the shader pool, and plugin owners in both the layout and a preset, so a snapshot
// has something to strip and to collect.
Settings look_with_live_dump() {
    Settings s = default_settings();
    s.look.layout = Json{{"root", Json{{"owner", "plugin:beta"},
                                       {"shader", {{"path", "/home/u/a.wgsl"}, {"x", 1}}}}}};
    s.windows.main = WindowState{0, 0, 800, 600, false, false};
    // Alpha appears twice, once nested under kids, and one owner has nothing after the colon.
    // Together they exercise the search in depth, the removal of duplicates and the skipping of
    // empty names.
    PanelPreset preset{
        "p", Json::array({Json{{"owner", "plugin:alpha"}}, Json{{"owner", "plugin:"}},
                          Json{{"kids", Json::array({Json{{"owner", "plugin:alpha"}}})}}})};
    s.look.bundle.panel_presets.push_back(preset);
    s.look.bundle.shaders.push_back(
        NamedShader{"s", "src", std::filesystem::path("/home/u/s.wgsl"), {}});
    return s;
}

TEST(LookSnapshot, NewUntitledLayout) {
    Settings s = look_with_live_dump();
    WorkspaceBundle b = snapshot_look_bundle(s, "Pack");
    EXPECT_EQ(b.name, "Pack");
    EXPECT_EQ(b.version, 1u);
    ASSERT_EQ(b.layouts.size(), 1u);
    // Without an active name the live layout is added as "Untitled". As the bundle had no primary
    // layout, the new one becomes it, and its size comes from the main window.
    EXPECT_EQ(b.layouts[0].name, "Untitled");
    EXPECT_EQ(b.primary_layout, std::optional<std::string>("Untitled"));
    ASSERT_TRUE(b.layouts[0].size);
    EXPECT_FLOAT_EQ(b.layouts[0].size->width, 800.0f);
    EXPECT_FALSE(b.layouts[0].dump["root"]["shader"].contains("path"));  // local path stripped
    EXPECT_EQ(b.layouts[0].dump["root"]["shader"]["x"], 1);
    EXPECT_FALSE(b.shaders[0].path);
    // Collected from the layout (beta) and from the preset panels (alpha), then sorted. The bare
    // "plugin:" adds nothing.
    EXPECT_EQ(b.requires_, (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_FALSE(b.meta.created.empty());
    // One date is used for both fields of a bundle that had neither.
    EXPECT_EQ(b.meta.created, b.meta.updated);
    EXPECT_TRUE(
        s.look.layout->at("root").at("shader").contains("path"));  // the live look is untouched
}

TEST(LookSnapshot, ActiveLayoutUpdatedInPlaceAndWindowShader) {
    Settings s = look_with_live_dump();
    s.look.active_layout = "Main";
    // The active layout stands second and another one is primary, so the snapshot has to find it
    // by name. Its place in the list and the primary choice must both survive.
    s.look.bundle.layouts = {NamedLayout{"Other", Json::object(), {}},
                             NamedLayout{"Main", Json{{"old", 1}}, {}}};
    s.look.bundle.primary_layout = "Other";
    auto shader_file = testing::temp_home() / "window.wgsl";
    testing::write_text(shader_file, "fn main() {}");
    // Only the path is set in the settings, so the source checked below can come from nowhere but
    // the file.
    s.post_shader.path = shader_file;
    WorkspaceBundle b = snapshot_look_bundle(s, "Pack");
    ASSERT_EQ(b.layouts.size(), 2u);
    // The old dump of "Main" has been replaced by the live one, which has a root.
    EXPECT_TRUE(b.layouts[1].dump.contains("root"));
    EXPECT_EQ(b.primary_layout, std::optional<std::string>("Other"));
    ASSERT_TRUE(b.post_shader);
    EXPECT_EQ(b.post_shader->source, "fn main() {}");  // read inline, then the path removed
    EXPECT_FALSE(b.post_shader->path);
}

TEST(LookChanges, Layouts) {
    LookState look;
    // An unsaved edit for A, there to show that saving the layout removes it.
    look.layout_edits["A"] = LayoutEdit{Json{{"e", 1}}, {}};
    save_layout(look, "A", Json{{"v", 1}}, LayoutSize{10, 20});
    save_layout(look, "B", Json{{"v", 2}}, std::nullopt);
    // Saving under a known name replaces the entry where it stands, so there are still two layouts
    // and A is still the first, now with 3.
    save_layout(look, "A", Json{{"v", 3}}, std::nullopt);
    ASSERT_EQ(look.bundle.layouts.size(), 2u);
    EXPECT_EQ(look.bundle.layouts[0].name, "A");
    EXPECT_EQ(look.bundle.layouts[0].dump["v"], 3);
    EXPECT_TRUE(look.layout_edits.empty());

    // Updating differs from saving: an unknown name is ignored and no layout is added.
    update_layout(look, "missing", Json::object(), std::nullopt);
    EXPECT_EQ(look.bundle.layouts.size(), 2u);

    look.bundle.primary_layout = "B";
    look.bundle.mini_layout = "A";
    record_layout_edit(look, "B", LayoutEdit{Json{{"e", 2}}, {}});
    // Deleting also removes what refers to the layout, here the primary choice and the pending
    // edit of B. The mini layout names A and is left alone.
    delete_layout(look, "B");
    EXPECT_EQ(look.bundle.layouts.size(), 1u);
    EXPECT_FALSE(look.bundle.primary_layout);
    EXPECT_EQ(look.bundle.mini_layout, std::optional<std::string>("A"));
    EXPECT_TRUE(look.layout_edits.empty());

    record_layout_edit(look, "A", LayoutEdit{Json{{"e", 3}}, {}});
    record_layout_edit(look, "C", LayoutEdit{Json{{"e", 4}}, {}});
    // Making A active discards the edit for A and leaves the one for C.
    set_active_layout(look, "A");
    EXPECT_EQ(look.layout_edits.size(), 1u);
    EXPECT_EQ(look.layout_edits.count("C"), 1u);

    Settings s;
    s.look = look;
    // The edit for C is still pending at this point, so there is something to drop.
    install_look_bundle(s, s.look.bundle);  // the same layouts still drop the edits
    EXPECT_TRUE(s.look.layout_edits.empty());
}

TEST(SettingsChanges, PresetsKeymapAccountsWindows) {
    Settings s = default_settings();
    // The panels are plain numbers so that it shows which save won. A name is unique within its
    // pool: the second "a" replaces 1 by 3, and the workspace pool keeps its own "a" with 4.
    store_panel_preset(s, PresetPool::global, PanelPreset{"a", Json(1)});
    store_panel_preset(s, PresetPool::global, PanelPreset{"b", Json(2)});
    store_panel_preset(s, PresetPool::global, PanelPreset{"a", Json(3)});
    store_panel_preset(s, PresetPool::workspace, PanelPreset{"a", Json(4)});
    ASSERT_EQ(s.presets.panel_presets.size(), 2u);
    EXPECT_EQ(s.presets.panel_presets[0].panel, Json(3));

    // Global presets come first, then those of the workspace. The name "a" is listed once for each
    // pool, so a name alone does not identify a preset.
    auto listed = all_panel_presets(s);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].pool, PresetPool::global);
    EXPECT_EQ(listed[0].preset.name, "a");
    EXPECT_EQ(listed[2].pool, PresetPool::workspace);
    EXPECT_EQ(listed[2].preset.name, "a");
    remove_panel_preset(s, PresetPool::global, "a");
    EXPECT_EQ(s.presets.panel_presets.size(), 1u);
    EXPECT_TRUE(all_panel_presets(default_settings()).empty());

    // The last argument is the list of keys to start from, and the changed list is stored whole.
    // Adding gives space and then ctrl-p; removing ctrl-n leaves n.
    keymap_add(s, "play_pause", "ctrl-p", {"space"});
    keymap_remove(s, "next", "ctrl-n", {"ctrl-n", "n"});
    EXPECT_EQ(s.keymap["play_pause"], (std::vector<std::string>{"space", "ctrl-p"}));
    EXPECT_EQ(s.keymap["next"], (std::vector<std::string>{"n"}));

    s.accounts.subsonic_servers.resize(3);
    // Two servers share an address, so the pick below accepts both.
    s.accounts.subsonic_servers[1].url = s.accounts.subsonic_servers[2].url = "https://b.example";
    const auto at_b = [](const SubsonicAccount& a) { return a.url == "https://b.example"; };
    // With no match the answer is false and the edit is not run, which the loop over the names
    // confirms.
    EXPECT_FALSE(edit_subsonic_server(
        s, [](const SubsonicAccount& a) { return a.url == "gone"; },
        [](SubsonicAccount& a) { a.name = "never"; }));
    EXPECT_TRUE(edit_subsonic_server(s, at_b, [](SubsonicAccount& a) { a.enabled = true; }));
    // Only the first the pick accepts.
    EXPECT_FALSE(s.accounts.subsonic_servers[0].enabled);
    EXPECT_TRUE(s.accounts.subsonic_servers[1].enabled);
    EXPECT_FALSE(s.accounts.subsonic_servers[2].enabled);
    for (const auto& a : s.accounts.subsonic_servers) EXPECT_NE(a.name, "never");
    PluginRecord record;
    record.id = "x";
    upsert_plugin_record(s, record);
    record.label = "X";
    // The id decides: the second call replaces the first record, so there is one record and it
    // carries the label.
    upsert_plugin_record(s, record);
    // Editing an unknown id does not create a record; that is left to the upsert.
    edit_plugin_record(s, "missing", [](PluginRecord& r) { r.enabled = true; });
    edit_plugin_record(s, "x", [](PluginRecord& r) { r.lyrics = true; });
    ASSERT_EQ(s.accounts.plugins.size(), 1u);
    EXPECT_TRUE(s.accounts.plugins[0].lyrics);
    EXPECT_EQ(s.accounts.plugins[0].label, "X");
    remove_plugin_record(s, "x");
    EXPECT_TRUE(s.accounts.plugins.empty());

    // Creates the missing entry and returns a reference into it, so range can be set at once. The
    // size stays at 0 until the window is given one.
    window_entry(s.windows.stats).range = "week";
    EXPECT_FLOAT_EQ(s.windows.stats->width, 0.0f);
    set_window_size(s.windows.signals, 300, 200);
    // Setting a size creates the entry from its own defaults, so the flags that start as true must
    // still be true afterwards.
    EXPECT_TRUE(s.windows.signals->about);
    set_window_size(s.windows.milkdrop_picker, 300, 200);
    EXPECT_FALSE(s.windows.milkdrop_picker->favorites_only);
    EXPECT_TRUE(s.windows.milkdrop_picker->nested);
    set_placement_pinned(s, "Mini", true);
    EXPECT_TRUE(s.windows.placements["Mini"].pinned);
    // Pinning creates the placement without inventing a position for it.
    EXPECT_FALSE(s.windows.placements["Mini"].origin);
}

TEST(CoreHelpers, DocumentPortal) {
    struct Case {
        const char* runtime;  // null: unset
        const char* path;
        bool inside;
    };
    // The path must be the doc folder of the runtime directory or lie below it, compared by whole
    // names: /run/user/1000/documents begins with the same letters but is outside. A slash at the
    // end of the directory makes no difference. A relative runtime directory is ignored, even when
    // the path begins with it.
    const std::vector<Case> cases = {
        {"/run/user/1000", "/run/user/1000/doc/abc/Music", true},
        {"/run/user/1000", "/run/user/1000/doc", true},
        {"/run/user/1000/", "/run/user/1000/doc/x", true},
        {"/run/user/1000", "/run/user/1000/documents", false},
        {"/run/user/1000", "/home/u/Music", false},
        {"run/user/1000", "run/user/1000/doc/x", false},
        {nullptr, "/run/user/1000/doc/x", false},
    };
    for (const auto& c : cases) {
        // The environment belongs to the process and lasts from one row to the next, so a row
        // without a directory has to remove the variable explicitly.
        if (c.runtime) {
            setenv("XDG_RUNTIME_DIR", c.runtime, 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
        // The fallback text is needed because a null character pointer must not be streamed.
        EXPECT_EQ(in_document_portal(c.path), c.inside)
            << (c.runtime ? c.runtime : "(unset)") << " " << c.path;
    }
}

TEST(CoreHelpers, NamedLayoutsAreACopy) {
    Settings s;
    s.look.bundle.layouts = {NamedLayout{"b", Json(1), {}}, NamedLayout{"a", Json(2), {}}};
    // The list comes back by value and in stored order, b before a, so renaming an entry of it
    // leaves the settings as they were.
    auto copy = named_layouts(s);
    copy[0].name = "changed";
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1].name, "a");
    EXPECT_EQ(s.look.bundle.layouts[0].name, "b");
}

}  // namespace
}  // namespace zyv::core
