// The application callback table: openers before and after it is installed.
#include <gtest/gtest.h>

#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/panel_settings/settings_page_request.h"
#include "panel_api_support.h"
#include "panel_kit/actions/action_registry.h"

namespace zyv::panel_api {
namespace {

using testing::LogLines;

// Exercises the opener functions around one process-wide callback table: first with no table,
// where each listed call must log one warning, give a neutral result and release what it was
// handed, then with a table installed. The panel, the context and the picker host are held by
// shared pointers, so their use counts show whether an opener kept a copy. Order matters, because
// the first table stays for the rest of the process and a second install is ignored. The other
// tests cover bookmark positions and a settings page asked for while its action is not registered.
class KindPanel final : public PanelView {
public:
    std::string panel_name() const override { return "spacer"; }
};

// A context whose last member shares `owner`, so a test sees when every copy
// of the context was released.
PanelContext context_sharing(const std::shared_ptr<int>& owner) {
    PanelContext c;
    // The aliasing constructor shares the owner's control block but stores a null pointer, so the
    // member counts in owner.use_count() without a router behind it. A context that is kept shows
    // as a count above 1.
    c.signals = std::shared_ptr<viz::SignalRouter>(owner, nullptr);
    return c;
}

// Counts every call the picker could make.
struct IdleHost final : preset_browser::PickerHost {
    int calls = 0;
    std::string name() override { return ++calls, ""; }
    std::vector<std::string> library() override { return ++calls, std::vector<std::string>{}; }
    std::optional<std::string> current() override { return ++calls, std::nullopt; }
    void load(const std::string&) override { ++calls; }
    void random() override { ++calls; }
    preset_browser::PickerWatch watch(std::function<void()>, std::function<void()>) override {
        ++calls;
        return {};
    }
};

// The level prefix matches what LogLines puts before the text, so a whole recorded line can be
// compared: early("Go to") gives "WARN Go to was called before the app installed its openers".
std::string early(std::string_view label) {
    return "WARN " + std::string(label) + " was called before the app installed its openers";
}

// One binary, one order: the cell starts empty, is filled once, and stays.
TEST(Openers, BeforeAndAfterInstallation) {
    LogLines log{std::string(kOpenersTarget)};
    auto owner = std::make_shared<int>(0);
    struct Call {
        const char* label;
        std::function<void()> run;
    };
    auto panel = std::make_shared<KindPanel>();
    Menu given;
    given.action("given", "Given", "", nullptr);
    const Call calls[] = {
        {"the tag editor",
         [&] {
             open_tag_editor(context_sharing(owner), {1, 2});
         }},
        {"the cover editor", [&] { open_cover_editor(context_sharing(owner), {1}); }},
        {"the rename dialog", [&] { open_rename_dialog(context_sharing(owner), {1}); }},
        {"the convert dialog", [&] { open_convert_dialog(context_sharing(owner), {1}); }},
        {"the new-bookmark prompt",
         [&] { open_new_bookmark_prompt(context_sharing(owner), {}, -3.0); }},
        {"the preset picker",
         [&] {
             auto host = std::make_shared<IdleHost>();
             open_preset_picker(host);
             EXPECT_EQ(host.use_count(), 1) << "the host is released";
             EXPECT_EQ(host->calls, 0);
         }},
        {"the console notice", [&] { EXPECT_FALSE(console_notice("boom")); }},
        {"the Add Panel flyout",
         [&] { EXPECT_EQ(add_panel_flyout(given, nullptr, 7).ids(), given.ids()); }},
        {"the host settings row",
         [&] { EXPECT_EQ(host_settings_entry(given, 3).ids(), given.ids()); }},
        {"the composite host check", [&] { EXPECT_FALSE(check_composite_host(3)); }},
        {"the preset sources", [&] { EXPECT_TRUE(open_preset_sources("queue").empty()); }},
        {"the preset apply",
         [&] {
             apply_panel_preset(panel, {}, context_sharing(owner),
                                [](std::shared_ptr<PanelView>) {});
             EXPECT_EQ(panel.use_count(), 1);
         }},
        {"the pinned-panel close confirm",
         [&] {
             confirm_pinned_panel_close(panel, {}, 7);
             EXPECT_EQ(panel.use_count(), 1);
         }},
        {"Go to", [&] { open_go_to(context_sharing(owner), "plugin:x", {}, 7); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.label);
        // Cleared for each call, so that one that logs twice or not at all fails the exact
        // one-line comparison below.
        log.clear();
        c.run();
        EXPECT_EQ(log.lines(), std::vector<std::string>{early(c.label)});
        EXPECT_EQ(owner.use_count(), 1) << "the context was kept";
    }
    log.clear();
    // Unlike the openers above, this is a question and stays quiet before installation: it answers
    // false and logs nothing.
    EXPECT_FALSE(converter_available());
    EXPECT_TRUE(log.lines().empty());

    std::vector<std::string> seen;
    AppCallbacks table;
    table.open_tag_editor = [&](PanelContext, TrackIds ids) {
        seen.push_back("tags " + std::to_string(ids.size()));
    };
    table.conversion_available = [] { return true; };
    table.add_panel_flyout = [](Menu menu, QPointer<QObject>, WindowId) {
        return std::move(menu.action("workspace-context-add-panel", "Add Panel", "", nullptr));
    };
    install_app_callbacks(std::move(table));
    AppCallbacks second;
    second.conversion_available = [] { return false; };
    // A second install must not replace the first: its converter answers false, so the true
    // further down can only come from the first table.
    install_app_callbacks(std::move(second));

    open_tag_editor(context_sharing(owner), {4, 5, 6});
    EXPECT_EQ(seen, std::vector<std::string>{"tags 3"});
    EXPECT_TRUE(converter_available()) << "the first table stays";
    EXPECT_EQ(add_panel_flyout(given, nullptr, 1).ids(),
              (std::vector<std::string>{"given", "workspace-context-add-panel"}));
    // A slot the program left empty does nothing rather than fail.
    log.clear();
    open_equalizer_window();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(owner.use_count(), 1);
}

TEST(Openers, BookmarkPositions) {
    // Seconds become whole milliseconds, rounded to the nearest and held to the 32-bit range:
    // 0.0005 s is 0.5 ms and gives 1, 0.0004 s gives 0, and 1e12 s is held at 4294967295. Negative
    // and NaN positions give 0.
    const std::pair<double, std::uint32_t> cases[] = {
        {-3.0, 0},           {0.0, 0},          {61.234, 61234},
        {0.0005, 1},         {0.0004, 0},       {4294967.295, 4294967295u},
        {1e12, 4294967295u}, {std::nan(""), 0},
    };
    for (const auto& [seconds, ms] : cases) EXPECT_EQ(bookmark_position_ms(seconds), ms) << seconds;
}

// A page asked for while the settings window's action is missing: the
// warning goes under the panel settings' own target, nothing opens and the
// page stays asked for.
TEST(Openers, ASettingsPageWithoutItsActionWarnsUnderThePanelSettingsTarget) {
    // The warning path is taken only while the action is missing, so no earlier test in this
    // process may have registered it.
    ASSERT_FALSE(panel_kit::find_action("zyv::OpenSettings"));
    LogLines log{"zyv_panel_api::panel_settings"};
    open_settings_page("settings-page-radio", kNoWindow);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"WARN the settings window's action is not registered"});
    EXPECT_EQ(take_requested_settings_page(), std::optional<std::string>("settings-page-radio"));
}

}  // namespace
}  // namespace zyv::panel_api
