/*
 * Fills a settings record with changed values, hands it once to push_live_settings and reads the
 * live copies back through their getters in core and plugins. The record stays in scope, so most
 * expectations compare a live copy with the field it was pushed from. The getters take no record,
 * so a value can reach them through the push alone.
 */
#include <gtest/gtest.h>

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include "app/startup/live_push.h"
#include "plugins/process/search_path.h"

namespace zyv::startup {
namespace {

// Every value differs from its default, so a setting that is pushed into the
// wrong live copy, or not at all, shows.
TEST(PushLiveSettings, EveryLoadedValueReachesItsLiveCopy) {
    core::Settings s = core::default_settings();
    // A reference into s, not a copy: what is set through it is part of the record pushed below.
    auto& a = s.look.bundle.appearance;
    a.chrome_side = core::ChromeSide::left;
    // Flipping the default instead of naming a value keeps the field different even if the default
    // changes.
    a.rating_dots = !a.rating_dots;
    a.hide_menubar = !a.hide_menubar;
    a.os_decorations = !a.os_decorations;
    a.bare_child_windows = !a.bare_child_windows;
    a.child_titlebar = !a.child_titlebar;
    a.resize_border = !a.resize_border;
    a.seams = !a.seams;
    a.app_font = "Inter";
    s.theme = core::Theme::light;
    s.fold_case = !s.fold_case;
    s.show_readings = !s.show_readings;
    s.quit_to_tray = !s.quit_to_tray;
    s.design_mode = !s.design_mode;
    s.resize_lock = !s.resize_lock;
    s.experimental = !s.experimental;
    s.plugins_enabled = !s.plugins_enabled;
    s.plugin_favourites = !s.plugin_favourites;
    s.acoustic_analysis = !s.acoustic_analysis;
    s.tempo_analysis = !s.tempo_analysis;
    s.unknown_plugin = "some.plugin";
    // One string holds the whole list, parted by colons. The blanks around the entries must be
    // gone in the live copy, which gives the two paths /opt/tools and /home/me/bin.
    s.program_folders = " /opt/tools : /home/me/bin ";

    push_live_settings(s);

    EXPECT_EQ(core::chrome_side(), core::ChromeSide::left);
    EXPECT_EQ(core::rating_dots(), a.rating_dots);
    EXPECT_EQ(core::hide_menubar(), a.hide_menubar);
    EXPECT_EQ(core::os_decorations(), a.os_decorations);
    EXPECT_EQ(core::bare_child_windows(), a.bare_child_windows);
    EXPECT_EQ(core::child_titlebar(), a.child_titlebar);
    EXPECT_EQ(core::resize_border(), a.resize_border);
    EXPECT_EQ(core::seams(), a.seams);
    EXPECT_EQ(core::app_font(), a.app_font);
    EXPECT_EQ(core::theme(), core::Theme::light);
    EXPECT_EQ(core::fold_case(), s.fold_case);
    EXPECT_EQ(core::show_readings(), s.show_readings);
    EXPECT_EQ(core::quit_to_tray(), s.quit_to_tray);
    EXPECT_EQ(core::design_mode(), s.design_mode);
    EXPECT_EQ(core::resize_lock(), s.resize_lock);
    EXPECT_EQ(core::experimental(), s.experimental);
    EXPECT_EQ(core::plugins_enabled(), s.plugins_enabled);
    EXPECT_EQ(core::plugin_favourites(), s.plugin_favourites);
    EXPECT_EQ(core::acoustic_analysis(), s.acoustic_analysis);
    EXPECT_EQ(core::tempo_analysis(), s.tempo_analysis);
    EXPECT_EQ(core::unknown_plugin(), s.unknown_plugin);
    // The stored program folders come before PATH in a plugin's search path.
    EXPECT_EQ(plugins::extra_program_folders(),
              (std::vector<std::filesystem::path>{"/opt/tools", "/home/me/bin"}));
    // Compares the beginning alone, so whatever follows the two folders is left open.
    EXPECT_TRUE(plugins::plugin_search_path(std::nullopt).starts_with("/opt/tools:/home/me/bin"));
}

}  // namespace
}  // namespace zyv::startup
