// Saved Subsonic accounts: the connection test against the fake server, the
// stream resolvers and their fresh credentials, and removing an account
// with its tracks through the catalogue.

#include <gtest/gtest.h>

#include <map>

#include "base/hash.h"
#include "net/fakes/fake_process.h"
#include "services/catalogue/library.h"
#include "services/sources/accounts.h"
#include "services/sources/sources.h"
#include "services/sources/sources_support.h"
#include "services/sources/stream_resolvers.h"
#include "services/sources/sync.h"
#include "services/sources/sync_state.h"

namespace zyv::services::sources {
namespace {

using library::testing_support::LibraryDb;
using testing::account;
using testing::save_accounts;
using testing::wait_until;
using zyv::testing::fakes::FakeProcess;
using zyv::testing::fakes::SeenRequest;

// Saves a good login, a blank address and a wrong login, then looks clients up by index and by
// key. A client can be built for the wrong login too; its password is only found wrong once the
// connection test asks the server.
TEST(SubsonicAccounts, ClientsTestsAndTheirFailures) {
    testing::app();
    (void)core::testing::temp_home();
    FakeProcess fake{"subsonic.py"};
    const auto good = account(fake.url("/"), "listener", "s3cret pass");
    const auto wrong = account(fake.url(""), "stranger", "wrong");
    save_accounts({good, account(" "), wrong});
    EXPECT_TRUE(subsonic_client_at(0));
    // Index 1 exists but its address is blank, and index 3 is one past the three saved entries.
    // Both give an empty result rather than an error.
    EXPECT_FALSE(subsonic_client_at(1));
    EXPECT_FALSE(subsonic_client_at(3));
    EXPECT_EQ(subsonic_client_with_key(*account_source_key(wrong))->user, "stranger");
    EXPECT_FALSE(subsonic_client_with_key("subsonic:ffffffffffffffff"));
    QObject owner;
    std::vector<base::Result<net::SubsonicServerInfo>> seen;
    // The third account was never saved, so its test ends with "no server configured" and not with
    // a network error. That keeps this case independent of whether the host name resolves.
    for (const auto& a : {good, wrong, account("https://gone.example")})
        test_subsonic_account(a, &owner, [&](auto r) { seen.push_back(std::move(r)); });
    ASSERT_TRUE(wait_until([&] { return seen.size() == 3; }));
    // The jobs end in any order; sort the outcomes by their text.
    std::vector<std::string> texts;
    for (const auto& r : seen) texts.push_back(r ? "ok " + r->type : r.error().message);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"check the username and password",
                                               "no server configured", "ok fake"}));
}

// Follows one stored stream address through resolve_stream as the saved accounts change. The
// resolvers are registered once, by open_saved_sources, so each later difference in the result
// comes from settings read at the open itself.
TEST(StreamResolvers, FreshCredentialsFromTheSavedAccountAtEveryOpen) {
    (void)core::testing::temp_home();
    const auto off = account("https://music.example", "me", "pw one", false);
    save_accounts({off});
    open_saved_sources();
    const std::string key = *account_source_key(off);
    // The stored address stops at the user name. The token and salt are missing because the
    // resolver appends them at each open.
    const std::string stored =
        "https://music.example/rest/stream.view?id=7&format=raw&v=1.16.1&c=zyv&u=me";
    StreamRequest r{stored, {{"X-Old", "1"}}};
    resolve_stream(key, r);  // a switched-off account has a resolver too
    // An assertion that stops the test, because the substr calls below only make sense when the
    // "&t=" and "&s=" parts are there. The headers of the request are replaced as well, so X-Old
    // disappears.
    ASSERT_TRUE(r.url.starts_with(stored + "&t=")) << r.url;
    EXPECT_TRUE(r.headers.empty());
    // The salt is the last parameter, so the rest of the string is the salt. The token is an MD5
    // in hex: 16 bytes, hence 32 characters.
    const auto salt = r.url.substr(r.url.find("&s=") + 3);
    const auto token = r.url.substr(r.url.find("&t=") + 3, 32);
    EXPECT_EQ(token, base::to_hex(base::md5("pw one" + salt)));
    StreamRequest again{stored, {}};
    resolve_stream(key, again);
    // Same input and same password, yet a different address, since each open draws a new salt.
    EXPECT_NE(again.url, r.url);

    // The password changes in accounts.json: the next open uses it.
    save_accounts({account("https://music.example", "me", "pw two", false)});
    // The key is made from address and user name, so the new password leaves it unchanged and the
    // resolver registered earlier still answers for it.
    StreamRequest changed{stored, {}};
    resolve_stream(key, changed);
    const auto salt2 = changed.url.substr(changed.url.find("&s=") + 3);
    EXPECT_EQ(changed.url.substr(changed.url.find("&t=") + 3, 32),
              base::to_hex(base::md5("pw two" + salt2)));

    // An empty address is never handed over; an account gone leaves the request as it is.
    StreamRequest empty{"", {{"H", "v"}}};
    // The header survives here, whereas X-Old above was dropped: with an empty address the request
    // is left entirely alone.
    resolve_stream(key, empty);
    EXPECT_EQ(empty.headers.size(), 1u);
    save_accounts({});
    StreamRequest orphan{stored, {{"H", "v"}}};
    resolve_stream(key, orphan);
    EXPECT_EQ(orphan.url, stored);
    EXPECT_EQ(orphan.headers.size(), 1u);
    StreamRequest other{stored, {}};
    // No account was ever opened under this key, so there is no resolver to change the address.
    resolve_stream("subsonic:0000000000000000", other);
    EXPECT_EQ(other.url, stored);
}

// Seeds four tracks: two of the first account, one of the second and one local. The counts in the
// tests below build on that, for example 4 - 2 = 2 rows once the first account is gone.
class AccountRemoval : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        testing::app();
        (void)core::testing::temp_home();
        first_ = account("https://one.example", "me", "first-password");
        second_ = account("https://two.example", "me", "second-password");
        save_accounts({first_, second_});
        add({.source = *account_source_key(first_), .path = "a"});
        add({.source = *account_source_key(first_), .path = "b"});
        add({.source = *account_source_key(second_), .path = "c"});
        add({.source = "local", .path = "/m/x.flac"});
        // Must follow save_accounts, as the resolvers are registered from the accounts saved at
        // that moment.
        open_saved_sources();
    }
    // Opens the catalogue on the fixture's database and waits until it is idle, so that the first
    // load is over before a test counts rows. Tests call it after seeding their tracks.
    std::unique_ptr<Library> catalogue() {
        auto lib = std::make_unique<Library>(CatalogueSetup{db_path().parent_path()});
        EXPECT_TRUE(wait_until([&] { return lib->idle(); }));
        return lib;
    }
    core::SubsonicAccount first_, second_;
};

TEST_F(AccountRemoval, TheAccountItsResolverAndItsTracksGo) {
    auto lib = catalogue();
    ASSERT_EQ(lib->projection()->row_count(), 4u);
    std::optional<std::uint64_t> removed;
    remove_subsonic_account(first_, *lib, [&](std::uint64_t n) { removed = n; });
    // accounts.json loses the entry (and its password) before the rows go.
    const auto saved = core::load_settings().accounts.subsonic_servers;
    // Checked before waiting for the callback: the settings have already changed when
    // remove_subsonic_account returns, while the rows are removed in the background.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].url, second_.url);
    ASSERT_TRUE(wait_until([&] { return removed.has_value(); }));
    EXPECT_EQ(*removed, 2u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 2);
    StreamRequest r{"https://one.example/rest/stream.view?id=a", {}};
    resolve_stream(*account_source_key(first_), r);
    // No token was appended, so the resolver no longer signs for the removed account.
    EXPECT_EQ(r.url, "https://one.example/rest/stream.view?id=a");
    // The catalogue was asked to reload: it shows what is left.
    ASSERT_TRUE(wait_until([&] { return lib->idle() && lib->projection()->row_count() == 2; }));

    // Gone already, or while a sync runs: nothing changes.
    std::vector<std::uint64_t> nothing;
    remove_subsonic_account(first_, *lib, [&](std::uint64_t n) { nothing.push_back(n); });
    // Set by hand to imitate a running sync. The flag is shared by the whole process, so it stays
    // up until both callbacks have come and is then lowered for the tests that follow.
    detail::sync_running() = true;
    remove_subsonic_account(second_, *lib, [&](std::uint64_t n) { nothing.push_back(n); });
    ASSERT_TRUE(wait_until([&] { return nothing.size() == 2; }));
    detail::sync_running() = false;
    EXPECT_EQ(nothing, (std::vector<std::uint64_t>{0, 0}));
    // The second account is still saved: a removal refused during a sync touches neither the
    // settings nor the rows.
    EXPECT_EQ(core::load_settings().accounts.subsonic_servers.size(), 1u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 2);
}

// Here the account vanishes from the settings without remove_subsonic_account, so its two rows
// stay behind until the prune compares the sources in the library with the saved accounts.
TEST_F(AccountRemoval, ThePruneTaskRemovesWhatNoAccountKeeps) {
    auto lib = catalogue();
    save_accounts({second_});
    std::optional<std::uint64_t> pruned;
    start_departed_prune(*lib, [&](std::uint64_t n) { pruned = n; });
    ASSERT_TRUE(wait_until([&] { return pruned.has_value(); }));
    EXPECT_EQ(*pruned, 2u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source LIKE 'subsonic:%'"), 1);
    // With no account saved at all, Subsonic rows stay.
    save_accounts({});
    // Cleared so that the next wait cannot be satisfied by the first prune's count.
    pruned.reset();
    start_departed_prune(*lib, [&](std::uint64_t n) { pruned = n; });
    ASSERT_TRUE(wait_until([&] { return pruned.has_value(); }));
    EXPECT_EQ(*pruned, 0u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source LIKE 'subsonic:%'"), 1);
}

// Two saved entries with the same address and user share their tracks and
// their key, yet each is an entry of its own: the one named is tested,
// synced and removed, never its twin.
TEST_F(AccountRemoval, TwinsAreTestedSyncedAndRemovedAsTheEntryNamed) {
    FakeProcess fake{"subsonic.py"};
    // The two addresses differ only in the trailing slash, which the key ignores, and the
    // passwords differ. Whichever login is used therefore shows which entry was picked.
    const auto home = account(fake.url("/"), "listener", "s3cret pass", true, "Home");
    const auto old = account(fake.url(""), "listener", "wrong", true, "Old login");
    const std::string key = *account_source_key(home);
    ASSERT_EQ(account_source_key(old), key);
    save_accounts({home, old});
    add({.source = key, .path = "shared"});
    open_saved_sources();

    QObject owner;
    std::map<std::string, std::string> tested;
    // Results are filed by entry name because the key is the same for both. The name is copied
    // into the callback, which runs after the loop has moved on.
    for (const auto* a : {&home, &old})
        test_subsonic_account(*a, &owner, [&tested, name = a->name](auto r) {
            tested[name] = r ? "ok" : r.error().message;
        });
    ASSERT_TRUE(wait_until([&] { return tested.size() == 2; }));
    EXPECT_EQ(tested, (std::map<std::string, std::string>{
                          {"Home", "ok"}, {"Old login", "check the username and password"}}));

    auto lib = catalogue();
    std::optional<base::Result<SyncReport>> synced;
    // The sync is started with the account itself, not its key. Its failure proves that the wrong
    // password was used, as the twin's would have been accepted.
    start_source_sync(old, *lib, [&](auto r) { synced = std::move(r); });
    ASSERT_TRUE(wait_until([&] { return synced.has_value(); }));
    ASSERT_FALSE(*synced);
    EXPECT_EQ(synced->error().message, "check the username and password");

    std::optional<std::uint64_t> removed;
    remove_subsonic_account(old, *lib, [&](std::uint64_t n) { removed = n; });
    ASSERT_TRUE(wait_until([&] { return removed.has_value(); }));
    const auto saved = core::load_settings().accounts.subsonic_servers;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Home");
    EXPECT_EQ(saved[0].password, "s3cret pass");
    // The twin left keeps the shared tracks and plays them with its login.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = '" + key + "'"), 1);
    StreamRequest r{fake.url("/rest/stream.view?id=1"), {}};
    resolve_stream(key, r);
    ASSERT_NE(r.url.find("&s="), std::string::npos) << r.url;
    // The token must match the password of the entry that is left, which shows that the shared key
    // now resolves to "Home".
    const auto salt = r.url.substr(r.url.find("&s=") + 3);
    EXPECT_EQ(r.url.substr(r.url.find("&t=") + 3, 32),
              base::to_hex(base::md5("s3cret pass" + salt)));
}

}  // namespace
}  // namespace zyv::services::sources
