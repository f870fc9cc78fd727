// Versions, the choice of a release from the list, and when the notice and
// the start-up check come about.

#include <gtest/gtest.h>

#include "core/temp_home.h"

#include "app/startup/updates.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

namespace zyv::startup::updates {
namespace {

// Text that parses must come back unchanged from version_text, so each row holds the same text
// twice. The rows cover a plain version, a pre-release, a pre-release with build, a build alone,
// and hyphens inside an identifier: in "10.20.30-alpha-beta" only the first hyphen separates, the
// second belongs to the name.
TEST(UpdateVersions, ParseAndCanonicalText) {
    const std::vector<std::pair<std::string, std::string>> good = {
        {"1.33.0", "1.33.0"},
        {"1.33.0-rc.1", "1.33.0-rc.1"},
        {"1.33.0-rc.1+build.7", "1.33.0-rc.1+build.7"},
        {"0.0.0+x", "0.0.0+x"},
        {"10.20.30-alpha-beta", "10.20.30-alpha-beta"},
    };
    for (const auto& [in, out] : good) {
        auto v = parse_version(in);
        ASSERT_TRUE(v) << in;
        EXPECT_EQ(version_text(*v), out);
    }
    // Each text breaks one rule: too few or too many numbers, a leading zero in the version or in
    // a numeric identifier, nothing after "-" or "+", a blank identifier between two dots, or a
    // character that is not allowed. The last one has a number too large for 64 bits, which must
    // be refused and not wrapped. The "v" prefix is refused here too, as choose_release strips it
    // before it parses.
    for (const char* bad :
         {"1.33", "1.33.0.1", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.3+", "1.2.3-a..b", "v1.2.3",
          "1.2.x", "", "1.2.3-rc_1", "99999999999999999999.0.0"})
        EXPECT_FALSE(parse_version(bad)) << bad;
}

// Identifiers made of digits compare as numbers, so beta.2 is below beta.11, and 1.2.0 is below
// 1.10.0. Build text takes part as well: 1.0.0 ranks below 1.0.0+build, although Semantic
// Versioning leaves builds out of precedence.
TEST(UpdateVersions, PrecedenceThenBuild) {
    // Each entry ranks below the next.
    const std::vector<const char*> order = {
        "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta",
        "1.0.0-beta",  "1.0.0-beta.2",  "1.0.0-beta.11",
        "1.0.0-rc.1",  "1.0.0",         "1.0.0+build",
        "1.0.1",       "1.2.0",         "1.10.0",
        "2.0.0",
    };
    // Neighbours are compared in both directions, so a comparison that gives the same sign
    // whichever way round it is called fails here.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        auto a = parse_version(order[i]), b = parse_version(order[i + 1]);
        ASSERT_TRUE(a && b);
        EXPECT_LT(compare_versions(*a, *b), 0) << order[i] << " < " << order[i + 1];
        EXPECT_GT(compare_versions(*b, *a), 0) << order[i + 1] << " > " << order[i];
    }
    EXPECT_EQ(compare_versions(*parse_version("1.0.0+a"), *parse_version("1.0.0+a")), 0);
    // Two different builds must only differ. Which of them ranks higher is left open by this
    // check.
    EXPECT_NE(compare_versions(*parse_version("1.0.0+a"), *parse_version("1.0.0+b")), 0);
}

// Builds one release as JSON text. The tag and page are pasted in without escaping, so they must
// hold no quotes or backslashes. The asset has all three of its keys because an entry without a
// browser_download_url fails the whole list, and "extra" shows that unknown keys are accepted.
std::string entry(const std::string& tag, const std::string& page, bool draft = false,
                  bool prerelease = false) {
    return R"({"tag_name":")" + tag + R"(","html_url":")" + page + R"(","draft":)" +
           (draft ? "true" : "false") + R"(,"prerelease":)" + (prerelease ? "true" : "false") +
           R"(,"assets":[{"name":"a","size":3,"browser_download_url":"u"}],"extra":{"x":1}})";
}

TEST(UpdateList, ChoosesTheHighestUsableEntry) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        bool prereleases;
        std::string version, page;
    };
    // An entry counts as a pre-release if either its tag or its flag says so. With pre-releases
    // off, v1.33.0-rc.1 without the flag and a flagged v1.33.0 both lose to v1.32.0. A tag that
    // still is no version once its leading v's are gone drops only its own entry, so V2.0.0 leaves
    // v1.0.0 as the choice.
    const std::vector<Case> cases = {
        {"highest, not first",
         {entry("v1.31.0", "p1"), entry("v1.32.5", "p2"), entry("v1.40.0", "p3")},
         false,
         "1.40.0",
         "p3"},
        {"equal versions: the later entry",
         {entry("1.40.0", "early"), entry("v1.40.0", "late")},
         false,
         "1.40.0",
         "late"},
        {"a draft is ignored",
         {entry("v9.0.0", "d", true), entry("v1.2.0", "p")},
         false,
         "1.2.0",
         "p"},
        {"rc tag counts as pre-release",
         {entry("v1.33.0-rc.1", "rc"), entry("v1.32.0", "p")},
         false,
         "1.32.0",
         "p"},
        {"prerelease flag skips a plain tag",
         {entry("v1.33.0", "flag", false, true), entry("v1.32.0", "p")},
         false,
         "1.32.0",
         "p"},
        {"pre-releases counted",
         {entry("v1.33.0-rc.2", "rc", false, true), entry("v1.32.0", "p")},
         true,
         "1.33.0-rc.2",
         "rc"},
        {"leading v's stripped", {entry("vv1.33.0", "vv")}, false, "1.33.0", "vv"},
        {"upper-case V and words drop the entry",
         {entry("V2.0.0", "x"), entry("release-3.0.0", "y"), entry("v1.0.0", "p")},
         false,
         "1.0.0",
         "p"},
    };
    for (const auto& k : cases) {
        std::string body = "[";
        for (std::size_t i = 0; i < k.entries.size(); ++i) body += (i ? "," : "") + k.entries[i];
        // White space after the closing bracket must be accepted. Other text there makes the list
        // invalid, as the " x" case in Failures shows.
        body += "] \r\n\t";
        auto got = choose_release(body, k.prereleases);
        ASSERT_TRUE(got) << k.name << ": " << got.error().message;
        // The version comes back without the tag's prefix, so v1.40.0 is reported as 1.40.0.
        EXPECT_EQ(got->version, k.version) << k.name;
        EXPECT_EQ(got->url, k.page) << k.name;
    }
}

TEST(UpdateList, AssetsAreKeptInOrder) {
    // This entry has neither "draft" nor "prerelease", so a missing flag must count as false even
    // with pre-releases off. The first size is the largest unsigned 64-bit value; read through a
    // double it would be rounded and the comparison below would fail.
    auto got =
        choose_release(R"([{"tag_name":"v2.0.0","html_url":"p","assets":[)"
                       R"({"name":"one","size":18446744073709551615,"browser_download_url":"u1"},)"
                       R"({"name":"two","size":0,"browser_download_url":"u2"}]}])",
                       false);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->assets.size(), 2u);
    EXPECT_EQ(got->assets[0], (ReleaseAsset{"one", UINT64_MAX, "u1"}));
    EXPECT_EQ(got->assets[1], (ReleaseAsset{"two", 0, "u2"}));
}

TEST(UpdateList, Failures) {
    struct Case {
        const char* body;
        const char* needle;
    };
    // An unusable tag and a missing key are treated differently. "v1" and "junk" are passed over,
    // which leaves nothing to choose and gives the same message as an empty list. A missing
    // tag_name, html_url or browser_download_url is an error for the whole list, and the message
    // names the key.
    const std::vector<Case> cases = {
        {"[]", "no published release carries a version tag"},
        {R"([{"tag_name":"v1","html_url":"p"},{"tag_name":"junk","html_url":"p"}])",
         "no published release carries a version tag"},
        {R"([{"html_url":"p"}])", "tag_name"},
        {R"([{"tag_name":"v1.0.0"}])", "html_url"},
        {R"([{"tag_name":"v1.0.0","html_url":"p","assets":[{"name":"a","size":1}]}])",
         "browser_download_url"},
        {R"([{"tag_name":"v1.0.0","html_url":"p"}] x)", ""},
        {R"({"tag_name":"v1.0.0"})", ""},
        {"[", ""},
    };
    for (const auto& k : cases) {
        // Pre-releases are admitted here, so that filter cannot be the reason why no release is
        // found.
        auto got = choose_release(k.body, true);
        ASSERT_FALSE(got) << k.body;
        EXPECT_NE(got.error().message.find(k.needle), std::string::npos) << got.error().message;
    }
}

TEST(UpdateOffer, NewerAndPreReleaseRules) {
    // Left at its defaults, which keep pre-release updates off. The 1.33.0-rc.1 row depends on
    // this.
    core::Settings off;
    core::Settings on;
    on.prerelease_updates = true;
    struct Case {
        const char* release;
        const char* running;
        bool offered_off, offered_on;
    };
    // A pre-release is offered with the setting off only when the running version is one itself.
    // So 1.33.0-rc.1 is kept from 1.32.0, but 1.33.0-rc.2 is offered to 1.33.0-rc.1. Equal, older
    // and unreadable releases are not offered under either setting.
    const std::vector<Case> cases = {
        {"1.33.0", "1.32.0", true, true},           {"1.32.0", "1.32.0", false, false},
        {"1.31.0", "1.32.0", false, false},         {"1.33.0-rc.1", "1.32.0", false, true},
        {"1.33.0-rc.2", "1.33.0-rc.1", true, true}, {"junk", "1.32.0", false, false},
    };
    for (const auto& k : cases) {
        const LatestRelease r{k.release, "p", {}};
        EXPECT_EQ(release_is_offered(r, off, k.running), k.offered_off)
            << k.release << " on " << k.running;
        EXPECT_EQ(release_is_offered(r, on, k.running), k.offered_on)
            << k.release << " on " << k.running;
    }
}

TEST(UpdateNotice, ReconcileFollowsCacheAndDismissal) {
    core::Settings s;
    // available_update takes no settings: it reads state shared by the whole process, which
    // reconcile_update_cache sets from the settings it is given. Reconciling without a cache
    // clears that state, so nothing from an earlier test remains.
    reconcile_update_cache(s);
    EXPECT_FALSE(available_update());
    s.session.update_cache = core::UpdateCache{1, "900.0.0", "p"};
    reconcile_update_cache(s);
    EXPECT_EQ(available_update(), "900.0.0");
    // The dismissal holds for this one version. It stays set for the rest of the test, yet 901.0.0
    // below is announced because the texts differ.
    s.session.update_dismissed = "900.0.0";
    reconcile_update_cache(s);
    EXPECT_FALSE(available_update());
    // A later version brings the notice back.
    s.session.update_cache->latest = "901.0.0";
    reconcile_update_cache(s);
    EXPECT_EQ(available_update(), "901.0.0");
    // Not newer than the running program, or not a version: no notice.
    for (const char* latest : {"0.0.1", running_version().c_str(), "1.2"}) {
        s.session.update_cache->latest = latest;
        reconcile_update_cache(s);
        EXPECT_FALSE(available_update()) << latest;
    }
}

TEST(UpdateNotice, DismissStoresTheVersionAndClears) {
    core::Settings s;
    s.session.update_cache = core::UpdateCache{1, "900.0.0", "p"};
    reconcile_update_cache(s);
    ASSERT_TRUE(available_update());
    // The local settings are not passed in, so the dismissal has to be read back from the store
    // below.
    dismiss_update("900.0.0");
    EXPECT_FALSE(available_update());
    EXPECT_EQ(core::load_settings().session.update_dismissed, "900.0.0");
}

// The second argument of check_due marks a first run, which rules out a check even when there is
// no cache.
TEST(UpdateCheck, DueOncePerDayNeverOnFirstRunOrWhenOff) {
    core::Settings s;
    const std::int64_t now = 1'700'000'000;
    EXPECT_TRUE(check_due(s, false, now));  // no cache
    EXPECT_FALSE(check_due(s, true, now));
    s.check_updates = false;
    EXPECT_FALSE(check_due(s, false, now));
    s.check_updates = true;
    // One second short of a day is too early, and exactly 86400 seconds is due, so the limit
    // itself counts as due.
    s.session.update_cache = core::UpdateCache{std::uint64_t(now - 86399), "1.0.0", "p"};
    EXPECT_FALSE(check_due(s, false, now));
    s.session.update_cache->checked_at = std::uint64_t(now - 86400);
    EXPECT_TRUE(check_due(s, false, now));
    // A plain unsigned subtraction would turn this negative age into a huge one and make the check
    // due at once.
    s.session.update_cache->checked_at = std::uint64_t(now + 1000);  // in the future: age 0
    EXPECT_FALSE(check_due(s, false, now));
    // A negative clock must not become a huge unsigned time either. The cache still holds the
    // future time set above.
    EXPECT_FALSE(check_due(s, false, -5));
}

}  // namespace
}  // namespace zyv::startup::updates
