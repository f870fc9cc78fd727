// The MCP page without QML: the client configuration for each way the
// program is shipped, the switches, the Copy button that follows the server
// switch and copies the bare text, and which rows a search keeps.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/settings_window/mcp_page.h"
#include "app/settings_window/settings_window.h"
#include "core/json/json.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "ipc/socket_path.h"
#include "panel_api/desktop/desktop_ops.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::settings_window {
namespace {

using startup::PackagingKind;
namespace fs = std::filesystem;

// Two tables cover the same function in two ways. The first compares the whole text, so the
// two-space indentation, the key order and the missing final newline are fixed by it; the second
// parses the text and looks at the command and its arguments.
TEST(McpConfig, CommandAndArgumentsFollowThePackaging) {
    struct Case {
        const char* name;
        McpConfigInputs in;
        const char* text;
    };
    // No case here sets listening, home or user_runtime, so no --socket appears. A plain program
    // is paired with the zyv-mcp beside it: /opt/zyv/bin/zyv gives /opt/zyv/bin/zyv-mcp. A
    // portable data folder adds --data-dir, and for an AppImage --mcp comes before it.
    const std::vector<Case> cases{
        {"plain",
         {PackagingKind::Plain, "/opt/zyv/bin/zyv", std::nullopt, std::nullopt},
         "{\n  \"mcpServers\": {\n    \"zyv\": {\n      \"command\": \"/opt/zyv/bin/zyv-mcp\"\n"
         "    }\n  }\n}"},
        {"plain, portable",
         {PackagingKind::Plain, "/usb/zyv/zyv", std::nullopt, "/usb/zyv/data"},
         "{\n  \"mcpServers\": {\n    \"zyv\": {\n      \"command\": \"/usb/zyv/zyv-mcp\",\n"
         "      \"args\": [\n        \"--data-dir\",\n        \"/usb/zyv/data\"\n      ]\n"
         "    }\n  }\n}"},
        {"appimage, portable",
         {PackagingKind::AppImage, "/tmp/.mount_x/usr/bin/zyv", "/home/u/zyv.AppImage",
          "/home/u/zyv.AppImage.data"},
         "{\n  \"mcpServers\": {\n    \"zyv\": {\n      \"command\": \"/home/u/zyv.AppImage\",\n"
         "      \"args\": [\n        \"--mcp\",\n        \"--data-dir\",\n"
         "        \"/home/u/zyv.AppImage.data\"\n      ]\n    }\n  }\n}"},
    };
    for (const Case& c : cases) EXPECT_EQ(mcp_client_config(c.in), c.text) << c.name;

    struct Short {
        const char* name;
        McpConfigInputs in;
        const char* command;
        std::vector<std::string> args;
    };
    // An AppImage is started by its own file, since the mounted path lasts no longer than the
    // running program; without that file the command falls back to the zyv-mcp beside the
    // executable, and --mcp is dropped. A Flatpak gets the same three arguments even with a
    // portable folder set. An empty executable path leaves the bare name zyv-mcp.
    for (const Short& c : {
             Short{"appimage",
                   {PackagingKind::AppImage, "/m/usr/bin/zyv", "/a/zyv.AppImage", std::nullopt},
                   "/a/zyv.AppImage",
                   {"--mcp"}},
             Short{"appimage whose file is unknown",
                   {PackagingKind::AppImage, "/m/usr/bin/zyv", std::nullopt, std::nullopt},
                   "/m/usr/bin/zyv-mcp",
                   {}},
             Short{"flatpak, portable",
                   {PackagingKind::Flatpak, "/app/bin/zyv", std::nullopt, "/data"},
                   "flatpak",
                   {"run", "--command=zyv-mcp", "com.quellmarrow.zyv"}},
             Short{"executable unknown",
                   {PackagingKind::Plain, "", std::nullopt, std::nullopt},
                   "zyv-mcp",
                   {}},
         }) {
        const core::Json doc = core::Json::parse(mcp_client_config(c.in));
        // entry refers into doc, so doc has to stay alive as a named value for the rest of the
        // loop body.
        const core::Json& entry = doc.at("mcpServers").at("zyv");
        EXPECT_EQ(entry.at("command"), c.command) << c.name;
        // A command without arguments has no "args" key at all, not an empty list, so the list is
        // read below just when one is expected.
        EXPECT_EQ(entry.contains("args"), !c.args.empty()) << c.name;
        if (!c.args.empty()) {
            EXPECT_EQ(entry.at("args").get<std::vector<std::string>>(), c.args);
        }
    }
}

// zyv-mcp started by a host gets HOME alone of the variables it reads, so it
// looks in the user's private /run/user/<uid> and in the default data folder;
// a zyv that listens anywhere else is named by its socket.
TEST(McpConfig, TheSocketIsNamedWhenAHostsServerWouldLookElsewhere) {
    const std::string home = "/home/u", run = "/run/user/1000";
    // The socket's file name is made from the data folder. The default folder and the portable one
    // therefore have names of their own, and a server told the right folder can work out the name
    // by itself.
    const std::string usual = ipc::ipc_socket_name(home + "/.local/share/zyv");
    const std::string usb = ipc::ipc_socket_name("/usb/zyv/data");
    struct Case {
        const char* name;
        PackagingKind kind;
        std::optional<fs::path> portable;
        std::string listening;
        std::optional<std::string> user_runtime;
        std::vector<std::string> args;
    };
    // The socket is left out when its name is the default one and it lies in the user's runtime
    // folder or in the default data folder. The same path needs naming once user_runtime is empty.
    // For a portable copy --data-dir is enough in the usual runtime folder, but /tmp/session makes
    // --socket take its place rather than join it. The Flatpak arguments stay as they are in
    // either case.
    const Case cases[] = {
        {"the desktop's runtime folder",
         PackagingKind::Plain,
         std::nullopt,
         run + "/" + usual,
         run,
         {}},
        {"no runtime folder",
         PackagingKind::Plain,
         std::nullopt,
         home + "/.local/share/zyv/" + usual,
         run,
         {}},
        {"another runtime folder",
         PackagingKind::Plain,
         std::nullopt,
         "/tmp/session/" + usual,
         run,
         {"--socket", "/tmp/session/" + usual}},
        {"the runtime folder is not the user's alone",
         PackagingKind::Plain,
         std::nullopt,
         run + "/" + usual,
         std::nullopt,
         {"--socket", run + "/" + usual}},
        {"another data folder",
         PackagingKind::Plain,
         std::nullopt,
         run + "/" + ipc::ipc_socket_name("/data/zyv"),
         run,
         {"--socket", run + "/" + ipc::ipc_socket_name("/data/zyv")}},
        {"portable",
         PackagingKind::Plain,
         fs::path("/usb/zyv/data"),
         run + "/" + usb,
         run,
         {"--data-dir", "/usb/zyv/data"}},
        {"portable in another runtime folder",
         PackagingKind::Plain,
         fs::path("/usb/zyv/data"),
         "/tmp/session/" + usb,
         run,
         {"--socket", "/tmp/session/" + usb}},
        {"appimage in another runtime folder",
         PackagingKind::AppImage,
         std::nullopt,
         "/tmp/session/" + usual,
         run,
         {"--mcp", "--socket", "/tmp/session/" + usual}},
        {"flatpak in another runtime folder",
         PackagingKind::Flatpak,
         std::nullopt,
         "/tmp/session/" + usual,
         run,
         {"run", "--command=zyv-mcp", "com.quellmarrow.zyv"}},
    };
    for (const Case& c : cases) {
        // The AppImage path is filled in for the other kinds too; their expected arguments hold no
        // --mcp, so the kind decides and not the presence of the path.
        McpConfigInputs in{c.kind, "/opt/zyv/bin/zyv", fs::path("/a/zyv.AppImage"), c.portable};
        in.listening = c.listening;
        in.home = home;
        in.user_runtime = c.user_runtime;
        // entry is a copy, unlike the reference in the test above: the parsed document is a
        // temporary that ends with this statement.
        const core::Json entry =
            core::Json::parse(mcp_client_config(in)).at("mcpServers").at("zyv");
        // The empty default stands in for an absent "args" key, which is how the cases expecting
        // {} pass.
        EXPECT_EQ(entry.value("args", std::vector<std::string>{}), c.args) << c.name;
    }
}

// Gives a test a window opened on the MCP page with both switches off, and a clipboard that is a
// list in memory. Settings and desktop operations are shared by the whole process, so the first
// are reset before the window is built and the second put back afterwards.
class McpPage : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        core::update_settings([](core::Settings& s) {
            s.mcp_enabled = false;
            s.mcp_plugins = false;
        });
        saved = panel_api::desktop_ops();
        panel_api::DesktopOps ops = saved;
        // Copying is the one operation replaced; the rest keep their saved values. The lambda
        // holds this fixture, so it must not stay installed after the test.
        ops.copy_text = [this](const std::string& text) { copied.push_back(text); };
        panel_api::set_desktop_ops(ops);
        w.emplace(panel_api::PanelContext{}, WindowSeams{});
        w->selectPage(int(SettingsPage::Mcp));
    }
    void TearDown() override {
        // The window is destroyed before the operations are put back, so it has the recording ones
        // for its whole life.
        w.reset();
        panel_api::set_desktop_ops(saved);
    }
    // Finds the first shown row whose key ends with tail, or null when there is none. The pointer
    // reaches into the window's own rows, so look the row up again after a change instead of
    // keeping it.
    const WindowItems::Item* item(const QString& tail) const {
        for (const auto& it : w->shown().items())
            if (it.key.endsWith(tail)) return &it;
        return nullptr;
    }
    const WindowItems::Item* header() const { return item(QStringLiteral("s|6|settings-page-mcp")); }

    panel_api::DesktopOps saved;
    std::vector<std::string> copied;
    std::optional<SettingsWindow> w;
};

TEST_F(McpPage, CopyFollowsTheServerSwitchAndCopiesTheBareText) {
    ASSERT_TRUE(header());
    EXPECT_TRUE(header()->head.buttons.empty());
    // The block is shown while the server is still off; it is the Copy button alone that waits for
    // the switch.
    const auto* block = item(QStringLiteral("|settings-mcp-client-config"));
    ASSERT_TRUE(block);
    const QVariantMap view = w->shown().extra(block->key);
    EXPECT_EQ(view.value("name").toString(), QStringLiteral("mcp-config"));
    // On the page the configuration sits inside a json code fence. The copied text is checked
    // further down to be the same configuration without the fence.
    EXPECT_EQ(view.value("markdown").toString().toStdString(),
              "```json\n" + mcp_client_config() + "\n```");

    // A switch takes 1 for on and 0 for off. Turning the server on must leave the plugins setting
    // as it was.
    w->setValue(item(QStringLiteral("|settings-mcp-enable"))->key, 1);
    EXPECT_TRUE(core::load_settings().mcp_enabled);
    EXPECT_FALSE(core::load_settings().mcp_plugins);
    ASSERT_EQ(header()->head.buttons.size(), 1u);
    w->press(header()->key, QStringLiteral("copy"));
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], mcp_client_config());
    EXPECT_EQ(copied[0].find("```"), std::string::npos);
    // This process keeps its data in XDG_DATA_HOME, where the server a host
    // starts with HOME alone does not look: the copy names the socket this
    // process listens on.
    ASSERT_FALSE(core::is_portable());
    const core::Json entry = core::Json::parse(copied[0]).at("mcpServers").at("zyv");
    // The portable check above matters because a portable copy could be given --data-dir in place
    // of the socket.
    EXPECT_EQ(
        entry.value("args", std::vector<std::string>{}),
        (std::vector<std::string>{"--socket", ipc::control_socket_path(core::data_dir()).string()}))
        << copied[0];

    w->setValue(item(QStringLiteral("|settings-mcp-plugins"))->key, 1);
    EXPECT_TRUE(core::load_settings().mcp_plugins);
    // The button goes away with the server switch even though the plugins switch is still on.
    w->setValue(item(QStringLiteral("|settings-mcp-enable"))->key, 0);
    EXPECT_FALSE(core::load_settings().mcp_enabled);
    EXPECT_TRUE(header()->head.buttons.empty());
}

TEST_F(McpPage, TheConfigBlockAnswersToItsWordsNotToItsNote) {
    struct Case {
        const char* text;
        bool enable, plugins, config;
    };
    w->toggle_scope();
    // "mcp" finds all three rows, while "claude", "tools" and "browse" find one row apiece.
    // "socket" must find none, which keeps the words of the block's note out of the search.
    for (const Case& c : {Case{"claude", false, false, true}, Case{"tools", true, false, false},
                          Case{"browse", false, true, false}, Case{"mcp", true, true, true},
                          Case{"socket", false, false, false}}) {
        w->set_search_text(c.text);
        // A row the search drops is absent from the shown items, not hidden among them, so a null
        // lookup means filtered out.
        EXPECT_EQ(item(QStringLiteral("|settings-mcp-enable")) != nullptr, c.enable) << c.text;
        EXPECT_EQ(item(QStringLiteral("|settings-mcp-plugins")) != nullptr, c.plugins) << c.text;
        EXPECT_EQ(item(QStringLiteral("|settings-mcp-client-config")) != nullptr, c.config)
            << c.text;
    }
}

}  // namespace
}  // namespace zyv::settings_window
