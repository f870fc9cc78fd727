// The Plugins page without QML, over the real plugin service and the
// fixture plugins: the approval card of a plugin whose manifest changed
// since it was approved, accepting a card after the folder changed again,
// the options form (typed texts, the masked password, Enter once per batch,
// choices and the raw value), Sync Now and the figures counted off the UI
// thread, removal, a remembered plugin whose folder is gone, the search and
// the Reveal Folder button.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <stdlib.h>

#include <QJsonDocument>
#include <QJsonValue>

#include <fstream>
#include <optional>
#include <string>

#include "app/settings_window/plugins_page/plugins_page.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/shown_extra.h"
#include "app/workspaces/package_store.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/shaders/shader_program.h"
#include "services/plugins/item_helpers.h"
#include "services/plugins/picks.h"
#include "services/plugins/plugin_rig.h"
#include "services/plugins/registry.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using namespace services::plugins::testing;
using Json = core::Json;

// The ids are also the names of the folders under the plugins folder; writing the manifest and the
// clean-up both build their paths from them.
constexpr char kEcho[] = "echo-py";
constexpr char kShelf[] = "shelf-py";

// The echo fixture with an options schema of every kind.
Json echo_manifest() {
    // The options also cover the odd cases: "token" has no title and "loud" an empty one, "mode"
    // lists values of four types although its type says string, and "tags" is an array, for which
    // the form has no editor.
    return Json::parse(R"({
        "id": "echo-py", "name": "Echo", "version": "1.0", "api": 1,
        "entry": {"script": {"path": "echo.py", "interpreter": "python3"}},
        "capabilities": {"source": {"label": "Echo"}},
        "config_schema": {"properties": {
            "server": {"type": "string", "title": "Server", "description": "Where it listens"},
            "token": {"type": "string", "format": "password"},
            "count": {"type": "integer"},
            "mode": {"enum": ["low", 2, null, true], "type": "string"},
            "loud": {"type": "boolean", "title": ""},
            "tags": {"type": "array"}}}})");
}

// Overwrites the manifest of the installed fixture, so the folder must exist already. The stream
// is a temporary and closes at the end of the statement, which puts the text on disk before the
// caller rescans. Until that rescan the service still knows the old manifest.
void write_manifest(const Json& manifest) {
    std::ofstream(core::plugins_dir() / kEcho / "plugin.json") << manifest.dump(2);
}

// Every test gets a new window over a freshly installed echo plugin that is neither approved nor
// switched on. The service, the settings and the plugins folder are shared by the whole process,
// so what a test changes there has to be undone in TearDown.
class PluginsPage : public ::testing::Test {
protected:
    void SetUp() override {
        rig();
        i18n::select_locale(std::string("en-CA"));
        // The live switch and the stored setting are set separately, and both must say on: an
        // earlier test may have left either of them off.
        core::set_plugins_enabled(true);
        core::update_settings([](core::Settings& s) {
            s.plugins_enabled = true;
            s.plugin_favourites = false;
            s.unknown_plugin.reset();
        });
        install_fixture(kEcho);
        write_manifest(echo_manifest());
        // The window is made after the scan has caught up with the rewritten manifest, so its
        // first rows already describe the plugin the tests expect.
        ASSERT_TRUE(rescan_until_current(kEcho));
        panel_api::PanelContext context;
        context.library = rig().catalogue;
        // The context keeps a pointer to the test's own query, which lets a test read the filter
        // the page sets.
        context.query = &query;
        WindowSeams seams;
        seams.open_path = [this](const fs::path& p) { opened.push_back(p); };
        w.emplace(context, seams);
        w->selectPage(int(SettingsPage::Plugins));
    }
    // The window goes first because it still points at the query and the service. Each removal is
    // awaited before its folder is deleted, and the last wait holds until the scan has dropped
    // both plugins, so the next test can't find a leftover.
    void TearDown() override {
        w.reset();
        for (const char* id : {kEcho, kShelf}) {
            auto gone = services::plugins::remove_plugin(id);
            if (gone) await(*gone);
            std::error_code ec;
            // Deletes a folder only if it sits directly in the plugins folder. An id with a
            // separator inside, such as "a/b", would have another parent and be skipped.
            if ((core::plugins_dir() / id).parent_path() == core::plugins_dir())
                fs::remove_all(core::plugins_dir() / id, ec);
        }
        // Deleting the folders doesn't update the scanned list by itself, and the rescan finishes
        // later, hence the wait after it.
        services::plugins::rescan_plugins();
        wait_until([] { return !scanned(kEcho) && !scanned(kShelf); });
    }

    // Finds a row by the last part of its key. The bar in front makes the whole part match, so
    // "server" doesn't find "plugin-echo-py-config-server". The pointer leads into the window's
    // current rows: look the row up again after a press or a rebuild instead of keeping it.
    const WindowItems::Item* item(const std::string& tail) const {
        const QString t = QString::fromStdString("|" + tail);
        for (const auto& it : w->shown().items())
            if (it.key.endsWith(t)) return &it;
        return nullptr;
    }
    // A row that isn't there gives an empty map, which reads as false, empty text and no buttons.
    // A check for false therefore passes without the row too, so check with item() first where
    // that matters.
    QVariantMap extra(const std::string& tail) const {
        const auto* it = item(tail);
        return it ? w->shown().extra(it->key) : QVariantMap{};
    }
    // The key is empty if the row isn't shown, so a press through it reaches no row of that name.
    QString key(const std::string& tail) const {
        const auto* it = item(tail);
        return it ? it->key : QString();
    }
    std::string standing(const std::string& id) const {
        return extra("plugin-" + std::string(id)).value("kind").toString().toStdString();
    }
    // Reads the saved settings afresh each time and returns a copy, so it shows what was stored
    // and not what the page holds. Dereference it only where a record is known to exist.
    std::optional<core::PluginRecord> stored(const std::string& id) const {
        for (const auto& r : core::load_settings().accounts.plugins)
            if (r.id == id) return r;
        return std::nullopt;
    }
    // Whether any row shows `text` in its label, description or element.
    bool shown_anywhere(const std::string& text) const {
        // The row's extra values are nested maps and lists, so they are written out as JSON and
        // searched as one text. JSON escapes quotes and backslashes; a text holding those would
        // not be found.
        const QString t = QString::fromStdString(text);
        for (const auto& it : w->shown().items()) {
            if (QString::fromStdString(it.row.label).contains(t)) return true;
            if (it.row.description && QString::fromStdString(*it.row.description).contains(t))
                return true;
            // A masked input's text is drawn hidden: it is not shown.
            const QVariantMap extra = testing::extra_shown(w->shown(), it.key);
            const QJsonDocument doc = QJsonDocument::fromVariant(extra);
            if (QString::fromUtf8(doc.toJson()).contains(t)) return true;
        }
        return false;
    }
    // Approved and loaded through the page's own switch and card.
    void switch_on_through_card(const std::string& id) {
        // Works for a plugin that is off and whose present folder isn't approved; otherwise no
        // card opens and the first ASSERT fails. An ASSERT here leaves just this helper, and the
        // calling test goes on.
        w->rebuild();
        w->press(key("plugin-" + id), "switch");
        ASSERT_TRUE(w->record().confirm);
        ASSERT_EQ(w->record().confirm->kind, PendingConfirm::Kind::ApprovePlugin);
        w->confirm_pending(0);
        ASSERT_TRUE(wait_until([&] { return services::plugins::plugin_loaded(id); }));
        // The plugin is loaded by now, but jobs may still be queued. Waiting for them, up to 20
        // seconds, keeps their requests and log lines out of what a test counts next, and the
        // rebuild then shows the result.
        services::plugins::plugin_pool().waitForDone(20000);
        w->rebuild();
    }

    // Members are destroyed in reverse order. The window is last because it points at the query
    // and its seam writes to opened, so both must outlive it.
    panel_api::query::SharedQuery query;
    std::vector<fs::path> opened;
    std::optional<SettingsWindow> w;
};

// Follows one plugin through three cards: the first approval, a card that lists manifest changes,
// and one for a change outside the manifest. Each approval becomes what the next card compares
// with, so the steps can't be reordered.
TEST_F(PluginsPage, TheCardListsWhatChangedAndApprovesTheFolderItSaw) {
    ASSERT_TRUE(item("plugin-echo-py"));
    EXPECT_EQ(standing(kEcho), "Off");
    // A plugin that was never approved has a switch that is off and nothing else to press: no fold
    // and no buttons.
    EXPECT_FALSE(extra("plugin-echo-py").value("toggle").toBool());
    EXPECT_FALSE(extra("plugin-echo-py").contains("chevron"));
    EXPECT_TRUE(extra("plugin-echo-py").value("buttons").toList().empty());

    switch_on_through_card(kEcho);
    EXPECT_EQ(standing(kEcho), "On");
    EXPECT_TRUE(item("plugin-echo-py-config-server")) << "switched on, the entry unfolds";

    // Off again, the manifest gains a capability and a program.
    w->press(key("plugin-echo-py"), "switch");
    // Switching off clears enabled but keeps the approved hash. Without that hash the edited
    // folder would read "Off" below instead of "Changed on disk".
    EXPECT_FALSE(stored(kEcho)->enabled);
    Json changed = echo_manifest();
    changed["capabilities"]["panels"] = Json::array();
    changed["programs"] = Json::array({"python3"});
    write_manifest(changed);
    ASSERT_TRUE(rescan_until_current(kEcho));
    w->rebuild();
    EXPECT_EQ(standing(kEcho), "Changed on disk");

    w->press(key("plugin-echo-py"), "switch");
    ASSERT_TRUE(w->record().confirm);
    const QVariantMap card = w->confirm_view();
    EXPECT_EQ(card.value("title").toString(), "Switch on \"Echo\"?");
    EXPECT_EQ(card.value("body").toString().toStdString(),
              "It runs as a program on this computer with your permissions. zyv doesn't sandbox "
              "it.");
    // The manifest has no author and no description, so the version is the whole header. The
    // python3 line further down is true only if python3 is on the PATH where the test runs.
    EXPECT_EQ(card.value("lines").toStringList(), QStringList{"version 1.0"});
    EXPECT_EQ(card.value("after").toStringList(),
              (QStringList{"Adds Echo as a source: zyv browses, searches, syncs and plays it "
                           "through the plugin.",
                           "Uses python3, found on this computer.",
                           "Changed since you last switched it on:", "New capability: panels",
                           "New program: python3"}));
    const auto buttons = card.value("buttons").toList();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[1].toMap().value("label").toString(), "Switch On");

    // The folder changes again while the card is open: accepting approves
    // the folder the card described, so the newer one waits again.
    const std::string seen = w->record().confirm->card->entry.digest;
    std::ofstream(core::plugins_dir() / kEcho / "notes.txt") << "changed after the card opened\n";
    ASSERT_TRUE(rescan_until_current(kEcho));
    w->confirm_pending(0);
    EXPECT_FALSE(w->record().confirm);
    // The stored hash is the one the card described, not that of the folder with notes.txt in it.
    // The plugin therefore reads as changed again, and the newer folder needs its own card.
    EXPECT_EQ(stored(kEcho)->hash, seen);
    EXPECT_TRUE(core::is_plugin_approved(kEcho, seen));
    w->rebuild();
    EXPECT_EQ(standing(kEcho), "Changed on disk");

    // The next card says only other files changed.
    w->press(key("plugin-echo-py"), "switch");
    ASSERT_TRUE(w->record().confirm);
    // The manifest approved a moment ago is now the one to compare with. Adding notes.txt gave the
    // folder a new digest but left plugin.json alone.
    EXPECT_EQ(w->confirm_view().value("after").toStringList().back(),
              "The manifest is the same as last time. Other files in the folder changed.");
    // Cancelling must leave no trace: the plugin stays off although its switch was pressed.
    w->cancel_confirm();
    EXPECT_FALSE(stored(kEcho)->enabled);
}

TEST_F(PluginsPage, AnApprovedFolderSwitchesOnWithoutACard) {
    switch_on_through_card(kEcho);
    w->press(key("plugin-echo-py"), "switch");
    // The first switch-on had unfolded the entry. Forgetting that here makes sure the options seen
    // after the next press come from the press itself.
    w->record().plugins.expanded.clear();
    w->rebuild();
    EXPECT_FALSE(item("plugin-echo-py-config-server"));
    w->press(key("plugin-echo-py"), "switch");
    // The folder is the same as when it was approved, so the switch acts at once and no card
    // opens.
    EXPECT_FALSE(w->record().confirm);
    EXPECT_TRUE(stored(kEcho)->enabled);
    EXPECT_TRUE(item("plugin-echo-py-config-server"));
    // The fold button folds it away and back.
    w->press(key("plugin-echo-py"), "chevron");
    EXPECT_FALSE(item("plugin-echo-py-config-server"));
    EXPECT_EQ(extra("plugin-echo-py").value("chevron").toString(), "icons/chevron-right.svg");
    w->press(key("plugin-echo-py"), "chevron");
    EXPECT_TRUE(item("plugin-echo-py-config-server"));

    // Developer mode: on for this plugin until switched off, shown on its button.
    const auto developer = [&] {
        for (const auto& b : extra("plugin-echo-py").value("buttons").toList())
            if (b.toMap().value("id") == "plugin-developer-button-echo-py")
                return b.toMap().value("active").toBool();
        ADD_FAILURE() << "no developer button";
        return false;
    };
    EXPECT_FALSE(developer());
    w->press(key("plugin-echo-py"), "plugin-developer-button-echo-py");
    EXPECT_TRUE(services::plugins::plugin_developer_mode(kEcho));
    EXPECT_TRUE(developer());
    w->press(key("plugin-echo-py"), "plugin-developer-button-echo-py");
    EXPECT_FALSE(services::plugins::plugin_developer_mode(kEcho));
}

// The waits poll the rows and never call rebuild, so they end only if the page refreshes itself
// once the scan is done. A call to rebuild here would hide a page that doesn't.
TEST_F(PluginsPage, RescanShowsTheNewFolderWithoutAnotherEvent) {
    EXPECT_EQ(extra("plugin-echo-py").value("byline").toString(), "1.0");
    Json next = echo_manifest();
    next["version"] = "2.0";
    write_manifest(next);
    w->press(QStringLiteral("s|9|settings-page-plugins"), "settings-common-rescan");
    EXPECT_TRUE(wait_until(
        [&] { return extra("plugin-echo-py").value("byline").toString() == "2.0"; }));
    next["version"] = "";
    write_manifest(next);
    w->press(QStringLiteral("s|9|settings-page-plugins"), "settings-common-rescan");
    // The byline has to be absent, not just empty. Comparing its text with "" would pass in both
    // cases, so the test asks for the key.
    EXPECT_TRUE(wait_until([&] { return !extra("plugin-echo-py").contains("byline"); }))
        << "an empty version shows no version";
}

TEST_F(PluginsPage, OptionsStoreWhatIsTypedAndEnterReconcilesOnce) {
    switch_on_through_card(kEcho);
    // The log is captured after the switch-on, so that first load isn't counted and the number of
    // reloads starts at 0.
    LogLines log;
    const std::string loaded = "plugin:echo-py: loaded, folder hash";
    // Counts the line written each time the plugin is loaded, which makes a restart caused by an
    // option visible from outside.
    const auto reloads = [&] { return log.with(loaded).size(); };

    const auto* server = item("plugin-echo-py-config-server");
    ASSERT_TRUE(server);
    EXPECT_EQ(server->row.label, "Server");
    EXPECT_EQ(server->row.description, std::optional<std::string>("Where it listens"));
    // The schema gives "loud" an empty title, so the option's own name is the label.
    EXPECT_EQ(item("plugin-echo-py-config-loud")->row.label, "loud");
    // The text carries the option's name on its first line and the typed value after the line
    // break. The three calls stand for someone typing: each one is stored at once, and none of
    // them may reload the plugin.
    for (const char* text : {" ", "  h", "  host  "})
        w->setText(key("plugin-echo-py-config-server"), QString::fromStdString(std::string("server\n") + text));
    // What was typed is stored as it is, spaces and all, and the field keeps it.
    EXPECT_EQ(stored(kEcho)->config["server"], "  host  ");
    EXPECT_EQ(reloads(), 0u);
    // Enter applies the whole batch: three edits cost one reload. The second Enter finds nothing
    // new since the first and must not restart the plugin again.
    w->press(key("plugin-echo-py-config-server"), "commit:server");
    EXPECT_EQ(reloads(), 1u);
    w->press(key("plugin-echo-py-config-server"), "commit:server");
    EXPECT_EQ(reloads(), 1u) << "Enter without a new edit runs nothing";
    const auto inputs = extra("plugin-echo-py-config-server").value("inputs").toList();
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].toMap().value("text").toString(), "  host  ");

    // The password is stored and masked; its text shows nowhere.
    w->setText(key("plugin-echo-py-config-token"), "token\ns3cr3t-value");
    w->press(key("plugin-echo-py-config-token"), "commit:token");
    EXPECT_EQ(stored(kEcho)->config["token"], "s3cr3t-value");
    // The field still receives the password, since editing it needs the current text, but marked
    // as masked. The two checks at the end of this part make sure the text is neither drawn in a
    // row nor written to the log.
    const QVariantMap token = extra("plugin-echo-py-config-token").value("inputs").toList()[0].toMap();
    EXPECT_TRUE(token.value("masked").toBool());
    EXPECT_TRUE(token.value("stored").toBool());
    EXPECT_EQ(token.value("text").toString(), "s3cr3t-value") << "typing must edit, not replace";
    EXPECT_FALSE(shown_anywhere("s3cr3t-value"));
    EXPECT_TRUE(log.with("s3cr3t-value").empty());

    // An integer: spaces around it are fine, a letter after it stores nothing.
    w->setText(key("plugin-echo-py-config-count"), "count\n 12 ");
    EXPECT_EQ(stored(kEcho)->config["count"], 12);
    w->setText(key("plugin-echo-py-config-count"), "count\n12a");
    // The text "12a" can't be read as an integer, so the earlier 12 stays in place. A half-typed
    // value must not wipe out a good one.
    EXPECT_EQ(stored(kEcho)->config["count"], 12);
    // An emptied field clears the option: null is stored.
    w->setText(key("plugin-echo-py-config-count"), "count\n");
    // The key is checked first because reading an absent key of a changeable JSON object adds it
    // as null, and the next line would then pass with nothing stored.
    ASSERT_TRUE(stored(kEcho)->config.contains("count"));
    EXPECT_TRUE(stored(kEcho)->config["count"].is_null());

    // A choice: labels by value, and 2.0 checks nothing (it is not 2).
    services::plugins::set_plugin_config_value(kEcho, "mode", Json(2.0));
    services::plugins::set_plugin_config_value(kEcho, "loud", Json("true"));
    reload_plugins_page(*w);
    w->rebuild();
    const QVariantMap mode = extra("plugin-echo-py-config-mode");
    EXPECT_EQ(mode.value("selectId").toString(), "plugin-echo-py-mode");
    EXPECT_EQ(mode.value("current").toString(), "2.0");
    QStringList labels;
    // The menu follows the order of the enum, and the null choice has an empty label. None is
    // checked, because 2.0 and 2 count as different values although JSON compares them as equal.
    for (const auto& e : mode.value("buttons").toList()[0].toMap().value("menu").toList()) {
        labels << e.toMap().value("label").toString();
        EXPECT_FALSE(e.toMap().value("checked").toBool());
    }
    EXPECT_EQ(labels, (QStringList{"low", "2", "", "true"}));
    // The number in "choice:1" is the place in the enum, counted from 0, so it picks 2. The stored
    // value is compared as text because 2 and 2.0 would be equal as JSON, and the integer is what
    // was chosen.
    w->press(key("plugin-echo-py-config-mode"), "choice:1");
    EXPECT_EQ(stored(kEcho)->config["mode"].dump(), "2");
    EXPECT_TRUE(extra("plugin-echo-py-config-mode").value("buttons").toList()[0].toMap()
                    .value("menu").toList()[1].toMap().value("checked").toBool());

    // A toggle holding the text "true" is off; a click stores the boolean.
    EXPECT_FALSE(extra("plugin-echo-py-config-loud").value("on").toBool());
    w->setValue(key("plugin-echo-py-config-loud"), 1);
    EXPECT_EQ(stored(kEcho)->config["loud"], true);
    // An array without a value shows its schema.
    EXPECT_EQ(extra("plugin-echo-py-config-tags").value("value").toString(), R"({"type":"array"})");
}

TEST_F(PluginsPage, SyncNowCountsTheCollectionsAndShowsAFailure) {
    install_fixture(kShelf);
    ASSERT_TRUE(rescan_until_current(kShelf));
    switch_on_through_card(kShelf);
    // The title is left empty on purpose: the row must then show the id instead of a blank label.
    core::SyncedCollection album;
    album.id = "album-1";
    album.title = "";
    auto started = services::plugins::switch_collection_sync(rig().catalogue, "plugin:shelf-py",
                                                             album, true);
    ASSERT_TRUE(started);
    // Waits for the first sync to finish, so the library holds the album's three tracks before the
    // page counts them.
    ASSERT_TRUE(await(*started));
    // The figures are the library's as the page reloads, with no wait.
    reload_plugins_page(*w);
    w->rebuild();
    EXPECT_EQ(extra("plugin-shelf-py-synced-album-1").value("after").toString(), "3 tracks");
    EXPECT_EQ(item("plugin-shelf-py-synced-album-1")->row.label, "album-1") << "no title: the id";
    EXPECT_EQ(extra("plugin-shelf-py-library-all").value("after").toString(), "3 tracks");
    EXPECT_EQ(extra("plugin-shelf-py-library-saved").value("after").toString(), "0 tracks");
    EXPECT_TRUE(extra("plugin-shelf-py-library").value("buttons").toList()[0].toMap()
                    .value("enabled").toBool());

    // Show in Library: one facet filter on the source.
    w->press(key("plugin-shelf-py-library"), "show");
    ASSERT_TRUE(query.filter());
    ASSERT_EQ(query.filter()->fields.size(), 1u);
    EXPECT_EQ(query.filter()->fields[0].values, std::vector<std::string>{"plugin:shelf-py"});

    // Two presses start one sync; the button stays busy until it ends. The
    // plugin holds the sync until both presses are in: one that ended first
    // would rightly let the second press start another.
    const std::size_t before = requests_of(kShelf, "source.sync").size();
    const fs::path hold = core::plugin_data_dir(kShelf) / "sync.hold";
    std::ofstream(hold).put('\n');
    w->press(key("plugin-shelf-py-synced"), "sync");
    w->press(key("plugin-shelf-py-synced"), "sync");
    // The press has marked the plugin as syncing before it returns, so the button can be checked
    // without a wait. The hold file keeps the sync from ending under the check.
    EXPECT_FALSE(extra("plugin-shelf-py-synced").value("buttons").toList()[0].toMap()
                     .value("enabled").toBool());
    EXPECT_FALSE(w->record().plugins.syncing.empty()) << "busy while the sync runs";
    // With the file gone the sync can finish. The set of running syncs empties only then, so the
    // requests are counted after that wait.
    fs::remove(hold);
    ASSERT_TRUE(wait_until([&] { return w->record().plugins.syncing.empty(); }));
    EXPECT_EQ(requests_of(kShelf, "source.sync").size(), before + 1);
    EXPECT_FALSE(item("plugin-shelf-py-sync-failure"));

    // A sync that cannot start (the plugin is not loaded) shows the red
    // notice, until the next sync of that plugin starts.
    core::set_plugins_enabled(false);
    services::plugins::reload_plugins();
    ASSERT_TRUE(wait_until([] { return !services::plugins::plugin_loaded(kShelf); }));
    w->press(key("plugin-shelf-py-synced"), "sync");
    ASSERT_TRUE(wait_until([&] { return w->record().plugins.syncing.empty(); }));
    ASSERT_TRUE(item("plugin-shelf-py-sync-failure"));
    EXPECT_EQ(extra("plugin-shelf-py-sync-failure").value("title").toString(),
              "The last sync failed");
    // The notice passes on the reason the sync gave.
    EXPECT_EQ(extra("plugin-shelf-py-sync-failure").value("lines").toStringList(),
              QStringList{"no plugin host"});
    // The notice's tone is the number the notice block takes: an error.
    const QVariant tone = extra("plugin-shelf-py-sync-failure").value("tone");
    EXPECT_EQ(tone.typeId(), QMetaType::Int);
    EXPECT_EQ(tone.toInt(), 3);
    // A failed sync leaves the tracks from the earlier one alone, so the figure doesn't drop to 0.
    EXPECT_EQ(extra("plugin-shelf-py-synced-album-1").value("after").toString(), "3 tracks");
    core::set_plugins_enabled(true);
    services::plugins::reload_plugins();
    ASSERT_TRUE(wait_until([] { return services::plugins::plugin_loaded(kShelf); }));
    services::plugins::plugin_pool().waitForDone(20000);
    w->press(key("plugin-shelf-py-synced"), "sync");
    // Checked right after the press, with no wait: the start of a new sync clears the old failure,
    // not its end. It is checked again after the sync, in case the finished one had put a notice
    // back.
    EXPECT_FALSE(item("plugin-shelf-py-sync-failure"));
    ASSERT_TRUE(wait_until([&] { return w->record().plugins.syncing.empty(); }));
    w->rebuild();
    EXPECT_FALSE(item("plugin-shelf-py-sync-failure"));
}

TEST_F(PluginsPage, RemovingForgetsTheRecordAndTheTypedOptions) {
    switch_on_through_card(kEcho);
    w->setText(key("plugin-echo-py-config-server"), "server\nhost");
    // Typed texts are kept in the page, by plugin and option, apart from the stored record.
    // Removal has to clear both, or the old text would come back in the form.
    ASSERT_TRUE(w->record().plugins.inputs.contains({kEcho, "server"}));
    w->press(key("plugin-echo-py"), "plugin-remove-echo-py");
    ASSERT_TRUE(w->record().confirm);
    const QVariantMap view = w->confirm_view();
    EXPECT_EQ(view.value("title").toString(), "Remove \"Echo\"?");
    EXPECT_TRUE(view.value("body").toString().contains("Its folder stays in the plugins folder"));
    w->confirm_pending(0);
    EXPECT_FALSE(stored(kEcho));
    EXPECT_FALSE(w->record().plugins.inputs.contains({kEcho, "server"}));
    // The folder is still there, so the plugin is listed as one never approved: "Off" rather than
    // "Missing", and without buttons.
    EXPECT_EQ(standing(kEcho), "Off");
    EXPECT_TRUE(extra("plugin-echo-py").value("buttons").toList().empty());
    // Removal goes on in the background after the record is gone. Switching on again before it
    // ends would let the two run into each other.
    ASSERT_TRUE(wait_until([&] { return services::plugins::plugin_pool().activeThreadCount() == 0; }));

    // Switched on again, its options start empty.
    switch_on_through_card(kEcho);
    const auto inputs = extra("plugin-echo-py-config-server").value("inputs").toList();
    ASSERT_EQ(inputs.size(), 1);
    // The form would show "host" here if either the stored option or the typed text had survived
    // the removal.
    EXPECT_EQ(inputs[0].toMap().value("text").toString(), "");
}

TEST_F(PluginsPage, ARememberedPluginWhoseFolderIsGoneIsMissing) {
    // The record is written straight into the settings, with no folder behind it, so the page
    // learns of it only when it reloads. Its label is the one source left for a readable name.
    core::update_settings([](core::Settings& s) {
        core::PluginRecord r;
        r.id = "gone-py";
        r.label = "Gone Away";
        r.hash = "ab";
        s.accounts.plugins.push_back(r);
    });
    reload_plugins_page(*w);
    w->rebuild();
    ASSERT_TRUE(item("plugin-gone-py"));
    EXPECT_EQ(item("plugin-gone-py")->row.label, "Gone Away");
    EXPECT_EQ(standing("gone-py"), "Missing");
    const QVariantMap e = extra("plugin-gone-py");
    // Without a folder there is nothing to switch on or to unfold, so the row offers removal and
    // nothing more.
    EXPECT_FALSE(e.contains("toggle"));
    EXPECT_FALSE(e.contains("chevron"));
    const auto buttons = e.value("buttons").toList();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0].toMap().value("id").toString(), "plugin-remove-gone-py");
    w->press(key("plugin-gone-py"), "plugin-remove-gone-py");
    EXPECT_TRUE(w->confirm_view().value("body").toString().contains("already gone"));
    w->confirm_pending(0);
    // The confirmation updates the page by itself: the row is gone without a call to rebuild.
    EXPECT_FALSE(stored("gone-py"));
    EXPECT_FALSE(item("plugin-gone-py"));
}

TEST_F(PluginsPage, PluginsOffLeaveTheSwitchAloneAndTheSearchPicksRows) {
    w->setValue(key("settings-plugins-enable"), 0);
    // The switch has to reach both the saved setting and the live one. Saved alone, it would do
    // nothing until the next start; live alone, it would be forgotten.
    EXPECT_FALSE(core::load_settings().plugins_enabled);
    EXPECT_FALSE(core::plugins_enabled());
    EXPECT_TRUE(item("settings-plugins-enable"));
    // With plugins off, the switch that turns them back on is the one row checked here that stays.
    EXPECT_FALSE(item("settings-plugins-favourites"));
    EXPECT_FALSE(item("settings-plugins-lookup"));
    EXPECT_FALSE(item("settings-plugins-intro"));
    EXPECT_FALSE(item("plugin-echo-py"));
    w->setValue(key("settings-plugins-enable"), 1);
    EXPECT_TRUE(core::plugins_enabled());
    ASSERT_TRUE(item("plugin-echo-py"));

    struct Case {
        const char* text;
        bool enable, favourites, cards;
    };
    w->toggle_scope();
    // The words are chosen to hit different rows: "heart" finds just the favourites setting,
    // "approve" and "echo-py" just the plugin's entry, and "plugins" all three. The word that
    // matches nothing comes last because the check after the loop looks at its empty result.
    for (const Case& c : {Case{"heart", false, true, false}, Case{"plugins", true, true, true},
                          Case{"approve", false, false, true}, Case{"echo-py", false, false, true},
                          Case{"zzqx", false, false, false}}) {
        w->set_search_text(c.text);
        EXPECT_EQ(item("settings-plugins-enable") != nullptr, c.enable) << c.text;
        EXPECT_EQ(item("settings-plugins-favourites") != nullptr, c.favourites) << c.text;
        EXPECT_EQ(item("plugin-echo-py") != nullptr, c.cards) << c.text;
    }
    EXPECT_TRUE(w->shown().items().empty());
}

TEST_F(PluginsPage, TheLookUpFieldOffersTheLoadedSources) {
    // Reads the row anew on each call, since presses and rebuilds replace its values.
    auto lookup = [&] { return extra("settings-plugins-lookup"); };
    EXPECT_EQ(lookup().value("current").toString(), "Ask");
    // With no source loaded there is nothing to choose, so the field is muted.
    EXPECT_TRUE(lookup().value("muted").toBool());
    switch_on_through_card(kEcho);
    // A stored choice whose plugin isn't loaded is shown as "Ask", yet the menu checks neither
    // entry: "Ask" wasn't chosen, and the chosen plugin can't be offered.
    core::set_unknown_plugin(std::string("not-loaded"));
    w->rebuild();
    EXPECT_EQ(lookup().value("current").toString(), "Ask");
    auto menu = lookup().value("buttons").toList()[0].toMap().value("menu").toList();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_FALSE(menu[0].toMap().value("checked").toBool());
    EXPECT_FALSE(menu[1].toMap().value("checked").toBool());
    EXPECT_EQ(menu[1].toMap().value("label").toString(), "Echo");
    // The number in "pick:0" counts the loaded sources and not the menu entries. Echo is second in
    // the menu, after the entry for asking, but is source 0.
    w->press(key("settings-plugins-lookup"), "pick:0");
    EXPECT_EQ(core::unknown_plugin(), std::optional<std::string>(kEcho));
    EXPECT_EQ(core::load_settings().unknown_plugin, std::optional<std::string>(kEcho));
    EXPECT_EQ(lookup().value("current").toString(), "Echo");
    w->press(key("settings-plugins-lookup"), "ask");
    EXPECT_FALSE(core::load_settings().unknown_plugin);
}

// Covers both outcomes of creating the folder. The path is handed to the opener either way, and a
// failure adds a warning to the log.
TEST(PluginsFolder, RevealCreatesTheFolderAndOpensItEvenWhenThatFails) {
    services::testing::app();
    std::string made = (fs::temp_directory_path() / "zyv-reveal-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the string's own changeable
    // buffer, and the path is taken from it afterwards.
    ASSERT_TRUE(::mkdtemp(made.data()));
    const fs::path root = made;
    std::vector<fs::path> opened;
    const auto open = [&](const fs::path& p) { opened.push_back(p); };
    reveal_plugins_folder(root / "plugins", open);
    EXPECT_TRUE(fs::is_directory(root / "plugins"));
    // A regular file can't hold a folder, so creating "file/plugins" below is sure to fail,
    // whatever rights the test runs with.
    std::ofstream(root / "file") << "not a folder";
    LogLines log;
    reveal_plugins_folder(root / "file" / "plugins", open);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], root / "file" / "plugins");
    EXPECT_EQ(log.with("WARN zyv::settings::window::plugins_page plugins: creating " +
                       (root / "file" / "plugins").string() + ": ")
                  .size(),
              1u);
    std::error_code ec;
    // Deletes the tree only if its name has the prefix given above. Errors go into ec, so a failed
    // clean-up doesn't fail the test.
    if (root.filename().string().starts_with("zyv-reveal-")) fs::remove_all(root, ec);
}

// Approve and Apply approves the shaders the dialog listed, not what the
// package holds by the time the user confirms.
TEST(Confirmations, ApplyingApprovesExactlyTheShadersTheDialogListed) {
    services::testing::app();
    core::WorkspaceBundle b;
    b.name = "plugins-Apply";
    b.layouts = {{"Main", Json::object(), std::nullopt}};
    b.primary_layout = "Main";
    // The saved package holds another source for Glow than the dialog lists below. That is the
    // state after a package was rewritten while the dialog stood open.
    b.shaders = {{"Glow", "fn changed_after_the_dialog() {}", std::nullopt, {}}};
    ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), b));
    SettingsWindow w({}, {});
    PendingConfirm confirm{PendingConfirm::Kind::ApplyWorkspace, {}, "plugins-Apply", {}, false};
    // The summary is what the dialog shows. It is filled by hand so that it differs from the
    // package on disk, under the same shader name.
    confirm.summary.name = "plugins-Apply";
    confirm.summary.unapproved = {{"Glow", "fn as_listed() {}"}};
    w.ask(confirm);
    w.confirm_pending(1);
    EXPECT_TRUE(panel_api::shader_source_approved("fn as_listed() {}"));
    // The package's own source must stay unapproved although the package is applied. Approving by
    // name, or reading the package again on confirming, would fail here.
    EXPECT_FALSE(panel_api::shader_source_approved("fn changed_after_the_dialog() {}"));
    // Shows that the package was applied too, so the approvals above weren't the only effect of
    // confirming.
    EXPECT_EQ(core::load_settings().look.bundle.name, "plugins-Apply");
}

}  // namespace
}  // namespace zyv::settings_window
