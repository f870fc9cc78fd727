// Source keys, labels, hidden and departed sources, and the removal of the
// rows of departed sources on a real library.db.

#include <gtest/gtest.h>

#include "i18n/locales.h"
#include "library/projection/source_labels.h"
#include "services/sources/accounts.h"
#include "services/sources/sources.h"
#include "services/sources/sources_support.h"
#include "services/sources/sync_state.h"

namespace zyv::services::sources {
namespace {

using library::testing_support::LibraryDb;
using library::testing_support::TrackSeed;
using testing::account;
using testing::plugin;
using testing::save_accounts;

// Two accounts have the same key exactly when address and user name agree after tidying. Password,
// on/off state and label may change without cutting an account off from its rows.
TEST(SourceKeys, AddressAndUserNameTheAccountNothingElse) {
    const auto key = account_source_key(account("https://m.example", "me", "one"));
    ASSERT_TRUE(key);
    EXPECT_EQ(*key,
              account_source_key(account(" https://m.example// ", " me ", "two", false, "N")));
    EXPECT_NE(*key, account_source_key(account("https://m2.example", "me")));
    EXPECT_NE(*key, account_source_key(account("https://m.example", "you")));
    EXPECT_FALSE(account_source_key(account("  ")));
    // One blank address makes the whole result empty, as the set of keys would be incomplete. No
    // accounts at all is a different answer: a set that is present and has no members.
    EXPECT_FALSE(subsonic_source_keys({account("https://a"), account("")}));
    EXPECT_EQ(subsonic_source_keys({})->size(), 0u);
    EXPECT_EQ(plugin_source_key("radio.one"), "plugin:radio.one");
}

TEST(SourceLabels, EverySourceGetsItsName) {
    (void)core::testing::temp_home();
    // Fixes the language, since the names of the built-in sources are translated.
    i18n::select_locale(std::string("en-CA"));
    // The first account has no name and is labelled by host and port, without path, query or
    // fragment. The two in the middle share a key, and the blank one has none to label.
    save_accounts({account("https://first.example:4533/music?x#y"),
                   account("https://named.example", "me", "pw", false, " Home "),
                   account("https://named.example", "me", "pw", true, "Later"), account("")},
                  {plugin("labelled", "My Plugin"), plugin("bare")});
    refresh_source_labels();
    EXPECT_EQ(library::intern_name("local"), "Local");
    EXPECT_EQ(library::intern_name("radio"), "Radio");
    EXPECT_EQ(library::intern_name("unknown"), "Unknown");
    EXPECT_EQ(
        library::intern_name(*account_source_key(account("https://first.example:4533/music?x#y"))),
        "first.example:4533");
    // Two accounts with one key: the later one's name.
    EXPECT_EQ(library::intern_name(*account_source_key(account("https://named.example", "me"))),
              "Later");
    EXPECT_EQ(library::intern_name("plugin:labelled"), "My Plugin");
    EXPECT_EQ(library::intern_name("plugin:bare"), "plugin:bare");  // the consumers' own way
}

// Only sources with a "subsonic:" or "plugin:" prefix can be hidden or departed. The bare word
// "subsonic" has no colon and counts as an ordinary source, while "subsonic:" with nothing behind
// it is matched like any other key.
TEST(SourceRules, HiddenAndDeparted) {
    const std::unordered_set<std::string> shown = {"subsonic:aa", "plugin:p"};
    const struct {
        std::string source;
        bool hidden;
    } hidden_cases[] = {
        {"local", false},       {"radio", false},      {"unknown", false},  {"subsonic", false},
        {"subsonic:aa", false}, {"subsonic:bb", true}, {"subsonic:", true}, {"plugin:p", false},
        {"plugin:", true},      {"plugin:q", true},
    };
    for (const auto& c : hidden_cases)
        EXPECT_EQ(source_hidden(shown, c.source), c.hidden) << c.source;
    // With nothing shown, each prefixed source is hidden.
    EXPECT_TRUE(source_hidden({}, "plugin:p"));
    EXPECT_TRUE(source_hidden({}, "subsonic:aa"));

    // A missing set means that the keys are not known, so nothing of that kind departs. A set that
    // is present but empty means that nothing is kept. The emplace call below moves the plugins
    // from the first state to the second.
    KeepSets keep{std::unordered_set<std::string>{"subsonic:aa"}, std::nullopt};
    EXPECT_FALSE(source_departed(keep, "subsonic:aa"));
    EXPECT_TRUE(source_departed(keep, "subsonic:bb"));
    EXPECT_TRUE(source_departed(keep, "subsonic:"));
    EXPECT_FALSE(source_departed(keep, "plugin:gone"));  // no plugin set: kept
    EXPECT_FALSE(source_departed(keep, "subsonic"));
    EXPECT_FALSE(source_departed(keep, "local"));
    keep.plugins.emplace();
    EXPECT_TRUE(source_departed(keep, "plugin:gone"));
}

// Starts each test with three rows, one per built-in source, and no accounts or plugins saved.
// Totals over the whole tracks table include these three.
class Departed : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        (void)core::testing::temp_home();
        save_accounts({}, {});
        for (const char* source : {"local", "radio", "unknown"})
            add({.source = source, .path = "p"});
    }
    std::int64_t rows_of(const std::string& source) {
        return integer("SELECT COUNT(*) FROM tracks WHERE source = '" + source + "'");
    }
    // Dereferences without a check, so it may only be given accounts whose address is not blank.
    std::string key(const core::SubsonicAccount& a) { return *account_source_key(a); }
};

TEST_F(Departed, LocalRadioAndUnknownStayWhateverTheAccounts) {
    EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 0u);
    save_accounts({account("https://a")}, {plugin("p")});
    EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 0u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 3);
}

// Four Subsonic rows join the fixture's three, seven in all. The same call is repeated while only
// the saved accounts change, so they alone decide what goes.
TEST_F(Departed, SubsonicRowsGoOnlyWhenEveryAccountHasAnAddress) {
    const auto old_account = account("https://old.example", "me");
    const auto current = account("https://new.example", "me");
    add({.source = key(old_account), .path = "s1"});
    add({.source = key(old_account), .path = "s2"});
    add({.source = key(current), .path = "s3"});
    add({.source = "subsonic:", .path = "s4"});
    // No account saved: nothing of Subsonic goes.
    EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 0u);
    // One account without an address protects every Subsonic source.
    save_accounts({current, account(" ")});
    EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 0u);
    // The address changed: the old key's rows have departed, with the bare value.
    save_accounts({current});
    // s1 and s2 under the old key and s4 under the bare prefix make three. Of seven rows four are
    // left: s3 and the fixture's own.
    EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 3u);
    EXPECT_EQ(rows_of(key(current)), 1);
    EXPECT_EQ(rows_of(key(old_account)), 0);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 4);
}

// Each blank must be treated alike in three places: it gives no key, it gives no client, and it
// shields the rows of other servers. If the removal took such an address for a real one, s1 would
// be deleted.
TEST_F(Departed, AnAddressOfUnicodeWhiteSpaceIsBlankAndShieldsEverySource) {
    const auto current = account("https://new.example", "me");
    add({.source = key(account("https://old.example", "me")), .path = "s1"});
    // No-break, em and ideographic spaces, alone and among ASCII ones.
    for (const char* blank : {" \t", "\u00a0", "\u2003 \n", "\u3000"}) {
        EXPECT_FALSE(account_source_key(account(blank))) << blank;
        save_accounts({current, account(blank)});
        EXPECT_FALSE(subsonic_client_at(1)) << blank;
        EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 0u) << blank;
    }
    save_accounts({current});
    // With the blank entry gone the same row departs, so it was the blank that protected it above.
    EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 1u);
}

// Removing a plugin's tracks must also clear what source_saved and source_go_to hold for that
// source. The returned count covers tracks only: 1 here, although three rows are deleted.
TEST_F(Departed, APluginWithoutRecordLosesItsRowsAndMemberships) {
    add({.source = "plugin:gone", .path = "g1"});
    add({.source = "plugin:kept", .path = "k1"});
    sql("INSERT INTO source_saved (source, path, saved_at) VALUES ('plugin:gone', 'g1', 1)");
    sql("INSERT INTO source_go_to (source, path, go_to) VALUES ('plugin:gone', 'g1', '{}')");
    sql("INSERT INTO source_saved (source, path, saved_at) VALUES ('plugin:kept', 'k1', 1)");
    save_accounts({}, {plugin("kept")});  // no label, still protects
    EXPECT_EQ(remove_departed_sources(conn(), load_accounts()), 1u);
    EXPECT_EQ(rows_of("plugin:gone"), 0);
    EXPECT_EQ(rows_of("plugin:kept"), 1);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM source_saved"), 1);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM source_go_to"), 0);
}

TEST_F(Departed, TheStartupPassRunsOnceAndNotDuringASync) {
    add({.source = "plugin:gone", .path = "g1"});
    save_accounts({}, {plugin("other")});
    // The flag lasts as long as the process, so an earlier test may have left it set.
    detail::startup_prune_done() = false;  // as in a process that has not pruned yet
    detail::sync_running() = true;
    // A pass skipped because of a sync does not count as done. Otherwise the rows would stay until
    // the next start of the program.
    EXPECT_EQ(prune_departed_at_startup(conn()), 0u);
    detail::sync_running() = false;
    EXPECT_EQ(rows_of("plugin:gone"), 1);
    // The skipped pass is done by the next call; a third does nothing.
    EXPECT_EQ(prune_departed_at_startup(conn()), 1u);
    // A new departed row gives the third call something it could remove, so its 0 shows that the
    // pass is spent.
    add({.source = "plugin:gone", .path = "g2"});
    EXPECT_EQ(prune_departed_at_startup(conn()), 0u);
    EXPECT_EQ(rows_of("plugin:gone"), 1);
}

// remove_server_rows takes the accounts that remain after the removal, and their state decides how
// far it reaches beyond the removed key.
TEST_F(Departed, RowsOfARemovedServer) {
    const auto a = account("https://a.example"), b = account("https://b.example");
    const auto long_ago = account("https://gone.example");
    add({.source = key(a), .path = "1"});
    add({.source = key(b), .path = "2"});
    add({.source = key(long_ago), .path = "3"});
    // Another account without an address: only the removed one's own rows.
    core::AccountsState rest;
    rest.subsonic_servers = {b, account("")};
    // The blank address in the rest leaves the known keys incomplete, so the row of gone.example
    // is spared and only a's row goes.
    EXPECT_EQ(remove_server_rows(conn(), key(a), rest), 1u);
    EXPECT_EQ(rows_of(key(long_ago)), 1);
    // The last account goes: every Subsonic source left goes with it.
    EXPECT_EQ(remove_server_rows(conn(), key(b), core::AccountsState{}), 2u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source LIKE 'subsonic:%'"), 0);
}

}  // namespace
}  // namespace zyv::services::sources
