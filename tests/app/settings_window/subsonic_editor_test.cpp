// The saved Subsonic servers in the settings window without QML, over a real
// catalogue and the fake Subsonic server: New Server, the dialog's inputs
// (the password never shown back), Connect, Add with its sync, Cancel, Sync
// Now once at a time, Use This Server, and editors that keep naming their
// own server when the saved list changes under them or an edit re-keys it.

#include <gtest/gtest.h>

#include <QUrl>
#include <QVariantList>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/settings_window/settings_window.h"
#include "app/settings_window/subsonic_editor.h"
#include "core/store/settings_store.h"
#include "i18n/format.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/store/library_db.h"
#include "library/store/maintenance.h"
#include "library/store/track_queries.h"
#include "library/support/temp_dir.h"
#include "net/fakes/fake_process.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/sources/sources.h"
#include "services/sources/sync.h"
#include "services/sources/sync_state.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using services::testing::wait_until;
using zyv::testing::fakes::FakeProcess;
using Json = nlohmann::json;

constexpr char kUser[] = "listener";
constexpr char kPassword[] = "s3cret pass";  // the fake's own login

Json song(const std::string& id, const std::string& album) {
    return {{"id", id},         {"title", "Song " + id}, {"artist", "Band"}, {"album", album},
            {"suffix", "flac"}, {"duration", 42},        {"size", 4096}};
}

// Three songs on two albums.
Json a_library() {
    return {{"artists",
             {{{"id", "ar1"},
               {"albums",
                {{{"id", "al1"}, {"songs", {song("s1", "First"), song("s2", "First")}}},
                 {{"id", "al2"}, {"songs", {song("s3", "Second")}}}}}}}}};
}

core::SubsonicAccount server(std::string url, std::string name = "", bool on = true) {
    core::SubsonicAccount a;
    a.url = std::move(url);
    a.user = kUser;
    a.password = kPassword;
    a.name = std::move(name);
    a.enabled = on;
    return a;
}

std::vector<core::SubsonicAccount> saved() {
    return core::load_settings().accounts.subsonic_servers;
}

class SubsonicEditors : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        services::testing::set_library_settings({}, false, 0);
        core::update_settings([](core::Settings& s) { s.accounts.subsonic_servers.clear(); });
        fake.cue({{"library", a_library()}});
        library_ =
            std::make_unique<services::Library>(services::CatalogueSetup{data.path() / "db"});
        ASSERT_TRUE(wait_until([&] { return library_->idle(); }, std::chrono::seconds(30)));
    }
    void TearDown() override {
        EXPECT_TRUE(wait_until([] { return !services::sources::source_sync_running(); }));
        window_.reset();
        EXPECT_TRUE(wait_until([] { return !services::sources::source_sync_running(); }));
        core::update_settings([](core::Settings& s) { s.accounts.subsonic_servers.clear(); });
    }

    SettingsWindow& open() {
        panel_api::PanelContext context;
        context.library = library_.get();
        window_ = std::make_unique<SettingsWindow>(context, WindowSeams{});
        window_->selectPage(int(SettingsPage::Library));
        return *window_;
    }
    const SubsonicSourceEditor* editor(std::uint64_t id) {
        return find_subsonic_editor(*window_, id);
    }
    QString dialog_key(const std::string& row) { return QString::fromStdString("d|" + row); }
    bool dialog_has(const std::string& row) {
        return window_->dialog_shown().find(dialog_key(row)) != nullptr;
    }
    QVariantMap dialog_extra(const std::string& row) {
        return window_->dialog_shown().extra(dialog_key(row));
    }
    std::string dialog_label(const std::string& row) {
        const auto* it = window_->dialog_shown().find(dialog_key(row));
        return it ? it->row.label : std::string("(none)");
    }
    void type(const std::string& row, const std::string& field, const std::string& text) {
        window_->setText(dialog_key(row), QString::fromStdString(field + "\n" + text));
    }
    // The sources table's row of an editor.
    QString row_key(std::uint64_t id) {
        const QString tail = QString::fromStdString("|subsonic-row-" + std::to_string(id));
        for (const auto& it : window_->shown().items())
            if (it.key.endsWith(tail)) return it.key;
        return {};
    }
    std::int64_t rows_of(const std::string& source) {
        auto conn = library::open_library_connection(library_->db_path());
        return conn ? library::source_totals(*conn, source).value_or(library::SourceTotals{}).tracks
                    : -1;
    }
    int requests(const std::string& method) {
        int n = 0;
        for (const auto& r : fake.requests())
            if (r.path == "/rest/" + method + ".view") ++n;
        return n;
    }

    FakeProcess fake{"subsonic.py"};
    library::testing_support::TempDir data;
    std::unique_ptr<services::Library> library_;
    std::unique_ptr<SettingsWindow> window_;
};

TEST_F(SubsonicEditors, ANewServerIsTypedTestedAddedAndSynced) {
    SettingsWindow& w = open();
    const QString actions = [&] {
        for (const auto& it : w.shown().items())
            if (it.key.endsWith("|sources-actions")) return it.key;
        return QString();
    }();
    ASSERT_FALSE(actions.isEmpty());
    w.press(actions, QStringLiteral("add-subsonic"));
    ASSERT_TRUE(w.dialog_open());
    ASSERT_EQ(w.record().subsonic.editors.size(), 1u);
    const std::uint64_t id = w.record().subsonic.editors[0].id;
    EXPECT_TRUE(editor(id)->is_new);
    // The new entry is saved at once, in use, and has no row yet.
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_TRUE(saved()[0].enabled);
    EXPECT_TRUE(row_key(id).isEmpty());
    EXPECT_EQ(dialog_label("subsonic-dialog-head"), "Add a Subsonic Server");
    EXPECT_TRUE(dialog_has("settings-library-subsonic-add-note"));
    EXPECT_FALSE(dialog_has("settings-integrations-subsonic-use"));
    EXPECT_FALSE(dialog_has("subsonic-sync"));
    EXPECT_EQ(dialog_label("subsonic-status"), "Not connected");

    // Add with an address of spaces does nothing.
    type("settings-integrations-subsonic-server", kSubsonicUrl, "   ");
    w.press(dialog_key("subsonic-dialog-head"), QStringLiteral("add"));
    EXPECT_TRUE(w.dialog_open());
    EXPECT_TRUE(editor(id)->is_new);

    // A blank address still tests, and says why it fails.
    w.press(dialog_key("subsonic-status"), QStringLiteral("account"));
    ASSERT_TRUE(wait_until([&] { return editor(id)->status.has_value(); }));
    EXPECT_EQ(*editor(id)->status, "Couldn't reach the server: no server configured");

    type("settings-integrations-subsonic-server", kSubsonicUrl, "  " + fake.url("") + " ");
    type("settings-integrations-subsonic-credentials", kSubsonicUser, " listener");
    type("settings-integrations-subsonic-credentials", kSubsonicPassword, kPassword);
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(saved()[0].url, fake.url(""));
    EXPECT_EQ(saved()[0].user, "listener");
    EXPECT_EQ(saved()[0].password, kPassword);  // as typed, spaces and all
    // The password is handed to its masked field, which draws it hidden.
    const QVariantList inputs =
        dialog_extra("settings-integrations-subsonic-credentials").value("inputs").toList();
    ASSERT_EQ(inputs.size(), 2);
    const QVariantMap password = inputs[1].toMap();
    EXPECT_TRUE(password.value("masked").toBool());
    EXPECT_TRUE(password.value("stored").toBool());
    EXPECT_EQ(password.value("text").toString().toStdString(), kPassword);
    for (const auto& it : w.dialog_shown().items())
        EXPECT_EQ(it.row.label.find(kPassword), std::string::npos) << it.row.label;

    w.press(dialog_key("subsonic-status"), QStringLiteral("account"));
    ASSERT_TRUE(wait_until([&] { return editor(id)->status.has_value(); }));
    EXPECT_EQ(*editor(id)->status, "Connected to fake 0.1");
    // Editing the name keeps the status; editing the login clears it.
    type("settings-integrations-subsonic-name", kSubsonicName, " Home ");
    EXPECT_EQ(saved()[0].name, "Home");
    EXPECT_EQ(dialog_label("subsonic-status"), "Connected to fake 0.1");
    type("settings-integrations-subsonic-credentials", kSubsonicPassword, "wrong");
    EXPECT_EQ(dialog_label("subsonic-status"), "Not connected");
    type("settings-integrations-subsonic-credentials", kSubsonicPassword, kPassword);

    // The click on Add first takes the focus from the field typed last: a
    // server still being added syncs at Add, not when a field is left.
    w.press(dialog_key("settings-integrations-subsonic-credentials"),
            QStringLiteral("commit:") + kSubsonicPassword);
    EXPECT_FALSE(services::sources::source_sync_running());
    w.press(dialog_key("subsonic-dialog-head"), QStringLiteral("add"));
    EXPECT_FALSE(w.dialog_open());
    EXPECT_FALSE(editor(id)->is_new);
    const std::string key = *services::sources::account_source_key(saved()[0]);
    ASSERT_TRUE(wait_until(
        [&] {
            const QString k = row_key(id);
            return !w.record().subsonic.syncing && !k.isEmpty() &&
                   w.shown().extra(k).value("tracks").toString() == "3";
        },
        std::chrono::seconds(30)));
    EXPECT_FALSE(editor(id)->status) << *editor(id)->status;
    const QVariantMap row = w.shown().extra(row_key(id));
    EXPECT_EQ(row.value("title").toString(), "Home");
    EXPECT_EQ(row.value("albums").toString(), "2");
    EXPECT_EQ(row.value("name").toString().toStdString(), "subsonic-name-" + std::to_string(id));
    ASSERT_GT(saved()[0].last_sync, 0);
    EXPECT_EQ(row.value("state").toString().toStdString(),
              "Synced " + i18n::format_local_date(saved()[0].last_sync));
    EXPECT_EQ(rows_of(key), 3);
    // One sync only: Add does not also start the sync of every source.
    EXPECT_EQ(requests("getArtists"), 1);

    // The pencil opens the dialog on the server, now with its sync line.
    w.press(row_key(id), QStringLiteral("edit"));
    ASSERT_TRUE(w.dialog_open());
    EXPECT_EQ(dialog_label("subsonic-dialog-head"), "Home");
    EXPECT_EQ(dialog_label("subsonic-sync"),
              "3 tracks, last synced " + i18n::format_local_date(saved()[0].last_sync));
    w.dismissDialog();
    EXPECT_FALSE(w.dialog_open());
}

// The day of the last sync is the user's own calendar day, as every other
// date the app shows: at UTC+14 noon UTC on New Year's Day is the 2nd there.
TEST_F(SubsonicEditors, TheSyncDateIsTheLocalDay) {
    struct Zone {
        Zone() { setenv("TZ", "Pacific/Kiritimati", 1), tzset(); }
        ~Zone() { unsetenv("TZ"), tzset(); }
    } zone;
    auto home = server("https://nowhere.invalid", "Home");
    home.last_sync = 1767268800;  // 2026-01-01 12:00 UTC, 2026-01-02 02:00 there
    core::update_settings([&](core::Settings& s) { s.accounts.subsonic_servers = {home}; });
    SettingsWindow& w = open();
    const std::uint64_t id = w.record().subsonic.editors.at(0).id;
    const std::string day = i18n::format_date(2026, 1, 2);
    EXPECT_EQ(w.shown().extra(row_key(id)).value("state").toString().toStdString(),
              "Synced " + day);
    open_subsonic_dialog(w, id);
    EXPECT_EQ(dialog_label("subsonic-sync"), "0 tracks, last synced " + day);
}

// The empty server field shows an example of what to type: an address with
// its scheme and host, in every language.
TEST_F(SubsonicEditors, TheServerFieldShowsAnExampleAddress) {
    SettingsWindow& w = open();
    add_subsonic_editor(w);
    for (const char* code : {"en-CA", "de", "fr", "ja", "ru", "zh-Hans"}) {
        i18n::select_locale(std::string(code));
        w.rebuild();
        QString placeholder;
        for (const QVariant& in :
             dialog_extra("settings-integrations-subsonic-server").value("inputs").toList())
            if (in.toMap().value("id").toString() == QString(kSubsonicUrl))
                placeholder = in.toMap().value("placeholder").toString();
        const QUrl url(placeholder, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid() && url.scheme() == "https" && !url.host().isEmpty())
            << code << ": " << placeholder.toStdString();
    }
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(SubsonicEditors, CancelDropsANewServerUnlessASyncRuns) {
    SettingsWindow& w = open();
    add_subsonic_editor(w);
    const std::uint64_t first = w.record().subsonic.dialog.value();
    w.press(dialog_key("subsonic-dialog-head"), QStringLiteral("cancel"));
    EXPECT_FALSE(w.dialog_open());
    EXPECT_FALSE(editor(first));
    EXPECT_TRUE(saved().empty());

    add_subsonic_editor(w);
    const std::uint64_t second = w.record().subsonic.dialog.value();
    services::sources::detail::sync_running() = true;
    w.dismissDialog();
    services::sources::detail::sync_running() = false;
    ASSERT_TRUE(editor(second));
    EXPECT_FALSE(editor(second)->is_new);
    EXPECT_EQ(saved().size(), 1u);
    // Kept as an ordinary server: it has a row, titled "New Server".
    ASSERT_FALSE(row_key(second).isEmpty());
    EXPECT_EQ(w.shown().extra(row_key(second)).value("title").toString(), "New Server");
    // A blank server's Sync Now runs and reports why it failed.
    open_subsonic_dialog(w, second);
    w.press(dialog_key("subsonic-sync"), QStringLiteral("account"));
    ASSERT_TRUE(wait_until([&] { return editor(second)->status.has_value(); }));
    EXPECT_EQ(*editor(second)->status, "Sync failed: no server configured");
    EXPECT_FALSE(w.record().subsonic.syncing);
}

// An editor holds its entry, not a position: a server saved in front of it
// meanwhile is never edited, and its own edits re-key it.
TEST_F(SubsonicEditors, EditsReachTheEditorsOwnServerAfterTheListChanged) {
    const auto home = server(fake.url(""), "Home");
    const auto other = server("https://other.example", "Other");
    core::update_settings([&](core::Settings& s) { s.accounts.subsonic_servers = {home, other}; });
    SettingsWindow& w = open();
    ASSERT_EQ(w.record().subsonic.editors.size(), 2u);
    const std::uint64_t other_id = w.record().subsonic.editors[1].id;
    const std::uint64_t home_id = w.record().subsonic.editors[0].id;
    w.press(row_key(other_id), QStringLiteral("edit"));
    ASSERT_TRUE(w.dialog_open());
    EXPECT_EQ(dialog_label("subsonic-dialog-head"), "Other");

    const auto front = server("https://front.example", "Front");
    core::update_settings([&](core::Settings& s) {
        auto& list = s.accounts.subsonic_servers;
        list.insert(list.begin(), front);
    });
    type("settings-integrations-subsonic-credentials", kSubsonicUser, "someone");
    type("settings-integrations-subsonic-server", kSubsonicUrl, "https://moved.example");
    auto list = saved();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], front);
    EXPECT_EQ(list[1], home);
    EXPECT_EQ(list[2].url, "https://moved.example");
    EXPECT_EQ(list[2].user, "someone");
    EXPECT_EQ(editor_source_key(*editor(other_id)), services::sources::account_source_key(list[2]));

    // The reload after a sync keeps each editor on its server and gives the
    // one saved elsewhere an editor of its own.
    w.press(dialog_key("settings-integrations-subsonic-server"), QStringLiteral("commit:x"));
    ASSERT_TRUE(wait_until(
        [&] {
            return !services::sources::source_sync_running() &&
                   w.record().subsonic.editors.size() == 3;
        },
        std::chrono::seconds(30)));
    const auto& editors = w.record().subsonic.editors;
    EXPECT_EQ(editors[0].saved.name, "Front");
    EXPECT_EQ(editors[1].id, home_id);
    EXPECT_EQ(editors[2].id, other_id);
    EXPECT_TRUE(w.dialog_open());
    // The sync of every source brought the reachable one in.
    EXPECT_TRUE(
        wait_until([&] { return rows_of(*services::sources::account_source_key(home)) == 3; }));

    // Remove Server asks, and takes the edited server, whatever moved.
    w.press(dialog_key("subsonic-dialog-head"), QStringLiteral("remove"));
    ASSERT_TRUE(w.record().confirm);
    EXPECT_EQ(w.confirm_view().value("title").toString().toStdString(),
              i18n::tr("settings-confirm-remove-subsonic-title", {{"name", "Other"}}));
    core::update_settings([&](core::Settings& s) {
        auto& l = s.accounts.subsonic_servers;
        std::rotate(l.begin(), l.begin() + 1, l.end());  // Home, Other, Front
    });
    w.confirmChoice(0);
    EXPECT_FALSE(w.dialog_open());
    ASSERT_TRUE(wait_until([&] { return saved().size() == 2; }));
    list = saved();
    EXPECT_EQ(list[0].url, home.url);
    EXPECT_EQ(list[1], front);
    EXPECT_EQ(rows_of(*services::sources::account_source_key(home)), 3);
}

// Leaving an edited field starts a sync, so a sync is often running as
// Remove is pressed: the prompt still opens, and only an acceptance during
// the sync is refused, so asking again afterwards removes the server.
TEST_F(SubsonicEditors, RemoveAsksWhileASyncRunsAndRemovesOnceItEnded) {
    core::update_settings([&](core::Settings& s) {
        s.accounts.subsonic_servers = {server("https://one.example", "One"),
                                       server("https://two.example", "Two")};
    });
    SettingsWindow& w = open();
    ASSERT_EQ(w.record().subsonic.editors.size(), 2u);
    struct Case {
        const char* name;
        std::uint64_t id;
        std::function<void()> press;
    };
    const std::uint64_t one = w.record().subsonic.editors[0].id;
    const std::uint64_t two = w.record().subsonic.editors[1].id;
    const Case cases[] = {
        {"One", one,
         [&] { w.press(dialog_key("subsonic-dialog-head"), QStringLiteral("remove")); }},
        {"Two", two, [&] { w.press(row_key(two), QStringLiteral("remove")); }},
    };
    std::size_t left = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_subsonic_dialog(w, c.id);
        {
            services::sources::detail::sync_running() = true;
            // Cleared however this block is left.
            const std::unique_ptr<void, void (*)(void*)> running(
                &w, [](void*) { services::sources::detail::sync_running() = false; });
            c.press();
            ASSERT_TRUE(w.record().confirm);
            EXPECT_EQ(w.confirm_view().value("title").toString().toStdString(),
                      i18n::tr("settings-confirm-remove-subsonic-title", {{"name", c.name}}));
            w.confirmChoice(0);
        }
        EXPECT_FALSE(w.record().confirm);
        ASSERT_TRUE(editor(c.id));
        EXPECT_EQ(saved().size(), left);
        EXPECT_TRUE(w.dialog_open());

        c.press();
        ASSERT_TRUE(w.record().confirm);
        w.confirmChoice(0);
        --left;
        EXPECT_FALSE(editor(c.id));
        EXPECT_FALSE(w.dialog_open());
        ASSERT_TRUE(wait_until([&] { return saved().size() == left; }));
    }
}

TEST_F(SubsonicEditors, SyncNowRunsOnceAndUseThisServerHidesTheFields) {
    const auto home = server(fake.url(""), "Home");
    core::update_settings([&](core::Settings& s) { s.accounts.subsonic_servers = {home}; });
    const std::string key = *services::sources::account_source_key(home);
    // The album list held back, then two albums, each answered after half a
    // second: the progress timer fires while the sync runs.
    fake.cue({{"library", a_library()}, {"delay", {{"getArtists", 2.0}, {"getAlbum", 0.5}}}});
    SettingsWindow& w = open();
    const std::uint64_t id = w.record().subsonic.editors.at(0).id;
    open_subsonic_dialog(w, id);
    EXPECT_EQ(dialog_label("subsonic-sync"), "Never synced");
    // The row says what the button does.
    const auto* sync_row = w.dialog_shown().find(dialog_key("subsonic-sync"));
    ASSERT_TRUE(sync_row);
    EXPECT_EQ(sync_row->row.description.value_or(""),
              i18n::tr("settings-integrations-subsonic-sync-now.description"));
    w.press(dialog_key("subsonic-sync"), QStringLiteral("account"));
    EXPECT_TRUE(w.record().subsonic.syncing);
    EXPECT_TRUE(dialog_extra("subsonic-sync").value("button").toMap().value("dimmed").toBool());
    w.press(dialog_key("subsonic-sync"), QStringLiteral("account"));
    // Before the server has listed its albums there is no total to count
    // against: neither the dialog nor the row reads "album 0 of 0".
    const std::string starting = "Syncing: asking the server for its albums...";
    // One rebuild draws the page's rows before the dialog, so the sync can
    // register its progress between the two: wait until both read it.
    ASSERT_TRUE(wait_until([&] {
        w.rebuild();
        return dialog_label("subsonic-sync") == starting &&
               w.shown().extra(row_key(id)).value("state").toString().toStdString() == starting;
    })) << dialog_label("subsonic-sync")
        << " / " << w.shown().extra(row_key(id)).value("state").toString().toStdString();
    // The progress shows on the row and in the dialog while it runs.
    bool progressed = false;
    ASSERT_TRUE(wait_until(
        [&] {
            if (dialog_label("subsonic-sync").starts_with("Syncing album ")) progressed = true;
            return !w.record().subsonic.syncing;
        },
        std::chrono::seconds(30)));
    EXPECT_TRUE(progressed);
    EXPECT_FALSE(editor(id)->status) << *editor(id)->status;
    EXPECT_EQ(requests("getArtists"), 1);
    EXPECT_EQ(rows_of(key), 3);

    // Off: the fields and the sync line go, the tracks stay (hidden).
    w.setValue(dialog_key("settings-integrations-subsonic-use"), 0);
    EXPECT_FALSE(saved()[0].enabled);
    for (const char* row :
         {"settings-integrations-subsonic-name", "settings-integrations-subsonic-server",
          "settings-integrations-subsonic-credentials", "subsonic-status", "subsonic-sync"})
        EXPECT_FALSE(dialog_has(row)) << row;
    EXPECT_TRUE(dialog_has("settings-integrations-subsonic-use"));
    ASSERT_TRUE(wait_until([&] {
        return !services::sources::source_sync_running() &&
               w.shown().extra(row_key(id)).value("state").toString() == "Off";
    }));
    EXPECT_EQ(rows_of(key), 3);
    EXPECT_EQ(w.shown().extra(row_key(id)).value("tracks").toString(), "3");
}

TEST_F(SubsonicEditors, AServerRemovedWhileItsTestRunsDropsTheResult) {
    const auto home = server(fake.url(""), "Home");
    core::update_settings([&](core::Settings& s) { s.accounts.subsonic_servers = {home}; });
    fake.cue({{"library", a_library()}, {"delay", {{"ping", 0.5}}}});
    SettingsWindow& w = open();
    const std::uint64_t id = w.record().subsonic.editors.at(0).id;
    test_subsonic_source(w, id);
    remove_subsonic_source(w, id);
    EXPECT_FALSE(editor(id));
    EXPECT_FALSE(w.dialog_open());
    ASSERT_TRUE(wait_until([&] { return saved().empty(); }));
    // The same server saved again is another editor. The first test either
    // never asked (its server had gone when the job ran) or answers late;
    // either way its result lands on no editor, while the second's shows.
    core::update_settings([&](core::Settings& s) { s.accounts.subsonic_servers = {home}; });
    reload_subsonic_editors(w);
    ASSERT_EQ(w.record().subsonic.editors.size(), 1u);
    const std::uint64_t again = w.record().subsonic.editors[0].id;
    EXPECT_NE(again, id);
    test_subsonic_source(w, again);
    ASSERT_TRUE(wait_until([&] { return editor(again)->status.has_value(); }));
    EXPECT_EQ(*editor(again)->status, "Connected to fake 0.1");
    EXPECT_FALSE(editor(id));
}

// Two servers with the same address and user are still two rows: the one
// whose row is pressed is tested and removed, never its twin.
TEST_F(SubsonicEditors, TwinServersAreEachTheirOwnRow) {
    const auto home = server(fake.url(""), "Home");
    auto twin = server(fake.url("/"), "Old login");
    twin.password = "wrong";
    core::update_settings([&](core::Settings& s) { s.accounts.subsonic_servers = {home, twin}; });
    SettingsWindow& w = open();
    ASSERT_EQ(w.record().subsonic.editors.size(), 2u);
    const std::uint64_t twin_id = w.record().subsonic.editors[1].id;
    test_subsonic_source(w, twin_id);
    ASSERT_TRUE(wait_until([&] { return editor(twin_id)->status.has_value(); }));
    EXPECT_EQ(*editor(twin_id)->status,
              subsonic_status_text(base::fail("check the username and password")));

    remove_subsonic_source(w, twin_id);
    ASSERT_TRUE(wait_until([&] { return saved().size() == 1; }));
    EXPECT_EQ(saved()[0].name, "Home");
    EXPECT_EQ(saved()[0].password, kPassword);
    reload_subsonic_editors(w);
    ASSERT_EQ(w.record().subsonic.editors.size(), 1u);
    EXPECT_EQ(w.record().subsonic.editors[0].saved.name, "Home");
}

TEST(SubsonicStatus, TheServersTypeAndVersionElseTheApiVersionElseTheError) {
    i18n::select_locale(std::string("en-CA"));
    auto info = [](std::string version, std::string type, std::string server) {
        net::SubsonicServerInfo i;
        i.version = std::move(version);
        i.type = std::move(type);
        i.server_version = std::move(server);
        return base::Result<net::SubsonicServerInfo>(i);
    };
    EXPECT_EQ(subsonic_status_text(info("1.16.1", "navidrome", "0.52.5")),
              "Connected to navidrome 0.52.5");
    EXPECT_EQ(subsonic_status_text(info("1.15.0", "", "")), "Connected to 1.15.0");
    EXPECT_EQ(subsonic_status_text(base::Result<net::SubsonicServerInfo>(base::fail("timed out"))),
              "Couldn't reach the server: timed out");
}

TEST(PluginSourceRows, TheLabelOrElseTheIdWithAnOnOffChipAndNoActions) {
    i18n::select_locale(std::string("en-CA"));
    const auto search = panel_kit::settings_search("");
    panel_api::SectionBuilder b(search, "settings-library-section-sources", "icons/folder.svg");
    PageOut out;
    FolderStats counts;
    counts.tracks = 12;
    counts.albums = 3;
    counts.bytes = 2048;
    plugin_source_row(b, out, {"radio-x", "", true}, counts, {});
    plugin_source_row(b, out, {"tapes", "Old Tapes", false}, {}, {});
    struct Case {
        const char *row, *title, *state, *tracks;
    };
    for (const Case& c : {Case{"plugin-row-radio-x", "radio-x", "On", "12"},
                          Case{"plugin-row-tapes", "Old Tapes", "Off", "0"}}) {
        const QVariantMap shown = out.extras.at(c.row);
        EXPECT_EQ(shown.value("title").toString(), c.title);
        EXPECT_EQ(shown.value("state").toString(), c.state);
        EXPECT_TRUE(shown.value("chip").toBool());
        EXPECT_FALSE(shown.value("editable").toBool());
        EXPECT_EQ(shown.value("tracks").toString(), c.tracks);
        EXPECT_EQ(shown.value("icon").toString(), "icons/plug.svg");
        EXPECT_FALSE(out.actions.count(c.row));
    }
    EXPECT_EQ(out.extras.at("plugin-row-radio-x").value("size").toString().toStdString(),
              i18n::format_bytes(2048));
}

}  // namespace
}  // namespace zyv::settings_window
