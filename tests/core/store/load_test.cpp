// Loading the six state files: defaults, broken files, normalisation and the
// fields older versions stored elsewhere.
#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "core/log_capture.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "core/store/store_fixture.h"

namespace zyv::core {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::StoreLog;
using testing::write_text;

// Writes real JSON state files into the test's directory, loads them through the store and checks
// the resulting record, the log and what is left on disk. The usual path is write_split_files,
// then a log object that captures records, then load_settings, so that warnings from the load land
// in that log. The earlier tests cover broken input, how often it is reported, and out-of-range or
// older fields. The last three cover SettingsReadScope: when a load, shared_settings or
// update_settings may reuse a record already read and when it must go back to the files.
class Load : public testing::StoreTest {
protected:
    // Every split file present, so no migration is involved.
    void write_split_files(std::map<std::string, std::string> overrides = {}) {
        // Each of the six files starts as an empty object, so a test names only the files it cares
        // about. Overriding session.json alone still leaves the other five present and valid.
        std::map<std::string, std::string> files = {
            {"settings.json", "{}"}, {"workspace.json", "{}"}, {"windows.json", "{}"},
            {"session.json", "{}"},  {"accounts.json", "{}"},  {"presets.json", "{}"}};
        for (auto& [name, text] : overrides) files[name] = text;
        for (auto& [name, text] : files) write_text(dir / name, text);
    }
};

TEST_F(Load, NoFilesGiveTheDefaultsSilently) {
    StoreLog log;
    Settings s = load_settings();
    EXPECT_FALSE(s.pending_split);
    // Comparing the serialised text covers every field that is written out, without listing them
    // here.
    EXPECT_EQ(to_pretty(s).value(), to_pretty(default_settings()).value());
    EXPECT_EQ(s.session, default_session_state());
    EXPECT_EQ(s.accounts.discord, default_discord_settings());
    EXPECT_TRUE(log.all().empty());
    EXPECT_FALSE(fs::exists(dir / "settings.json.bak-presplit"));
}

// A file that cannot be decoded resets only its own part, warns with its
// label, and keeps a private copy the next save cannot overwrite.
TEST_F(Load, BrokenFileResetsItsPartAndIsKept) {
    // The label is the word the warning starts with, which need not match the file name:
    // workspace.json is reported as "look". The check in unaffected looks at a neighbour for
    // windows.json (the volume stays 0.25); for the other rows it looks at the default that the
    // broken part falls back to.
    struct Case {
        const char* file;
        const char* label;
        std::function<void(const Settings&)> unaffected;
    };
    const std::vector<Case> cases = {
        {"windows.json", "windows",
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.session.volume, 0.25f); }},
        {"session.json", "session",
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.session.volume, 1.0f); }},
        {"workspace.json", "look", [](const Settings& s) { EXPECT_EQ(s.look.bundle.name, ""); }},
        {"accounts.json", "accounts",
         [](const Settings& s) { EXPECT_EQ(s.accounts.discord, default_discord_settings()); }},
        {"presets.json", "presets",
         [](const Settings& s) { EXPECT_TRUE(s.presets.panel_presets.empty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // gtest runs SetUp once per test, not once per row, so the loop calls it itself.
        SetUp();
        // Values that differ from the defaults are written first, so a reset can be told from a
        // value that survived. In the session.json row 0.25 is then overwritten by the broken
        // text, and 1.0 is expected.
        write_split_files(
            {{"session.json", R"({"volume": 0.25})"},
             {"windows.json", R"({"main": {"x": 1, "y": 2, "width": 300, "height": 200}})"},
             {"settings.json", R"({"fold_case": true})"}});
        write_text(dir / c.file, "{");
        StoreLog log;
        Settings s = load_settings();
        auto warnings = log.warnings();
        // A fatal check, because warnings[0] is read next.
        ASSERT_EQ(warnings.size(), 1u);
        // Only the start of the message is compared, for example "windows: resetting", the path,
        // then the parse error. Whatever follows the error, such as a position, is left open.
        EXPECT_TRUE(warnings[0].starts_with(fmt::format(
            "{}: resetting {}: EOF while parsing an object", c.label, (dir / c.file).string())))
            << warnings[0];
        EXPECT_TRUE(s.fold_case);
        EXPECT_FALSE(s.pending_split);
        // In the windows.json row the main window belongs to the part that is reset, so it is
        // expected only in the other rows.
        if (std::string(c.file) != "windows.json") {
            EXPECT_TRUE(s.windows.main);
        }
        c.unaffected(s);
        fs::path copy = dir / (std::string(c.file) + ".broken");
        EXPECT_EQ(read_text(copy), "{");
        // Readable and writable by the owner alone, since the copy may hold account passwords.
        EXPECT_EQ(testing::file_mode(copy), 0600u);
        EXPECT_EQ(read_text(dir / c.file), "{");  // the broken file itself stays
    }
}

// Wrong-typed values: the warning names the key, never the value (the
// values of some fields are passwords).
TEST_F(Load, WrongTypedKeyIsNamedWithoutItsValue) {
    // The text is well-formed JSON with a value of the wrong type. The braces in expected are
    // filled with the file's path at run time.
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // The key named is the outermost one. In the first row the number and the string sit inside a
    // server entry, yet the warning says `subsonic_servers` and does not go deeper.
    const std::vector<Case> cases = {
        {"accounts.json",
         R"({"subsonic_servers": [{"url": "http://h", "password": 4242, "last_sync": "hunter2"}]})",
         "accounts: resetting {}: invalid type under `subsonic_servers` at line 1 column"},
        {"session.json", R"({"volume": "hunter2"})",
         "session: resetting {}: invalid type under `volume` at line 1 column"},
        {"settings.json", R"({"broadcast": {"password": 1234567}, "fold_case": true})",
         "settings: resetting {}: invalid type under `broadcast`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SetUp();
        write_split_files({{c.file, c.text}});
        StoreLog log;
        Settings s = load_settings();
        auto warnings = log.warnings();
        ASSERT_EQ(warnings.size(), 1u);
        // fmt checks format strings at compile time; this one comes from the table, so it has to
        // be wrapped in fmt::runtime.
        std::string expected = fmt::format(fmt::runtime(c.expected), (dir / c.file).string());
        EXPECT_TRUE(warnings[0].starts_with(expected)) << warnings[0];
        EXPECT_EQ(warnings[0].find("hunter2"), std::string::npos);
        EXPECT_EQ(warnings[0].find("4242"), std::string::npos);
        EXPECT_EQ(warnings[0].find("1234567"), std::string::npos);
        // Only the settings.json row writes fold_case as true. There, one bad value under
        // broadcast also costs this valid key, as the file is reset as a whole.
        EXPECT_FALSE(s.fold_case);  // settings.json: the whole preferences reset
        // The values kept out of the log are still in the private copy, which must match the input
        // byte for byte.
        EXPECT_EQ(read_text(dir / (std::string(c.file) + ".broken")), c.text);
    }
}

// Every service reads the settings at start: a broken file that stays as it
// was is reported once, and again once it is written anew.
TEST_F(Load, ABrokenFileLeftAsItWasIsReportedOnce) {
    // Stamps the file 30 seconds back, so that it does not count as just written. Files written a
    // moment ago are covered by a separate test below.
    auto write_old = [&](const char* file, const char* text) {
        write_text(dir / file, text);
        fs::last_write_time(dir / file,
                            fs::file_time_type::clock::now() - std::chrono::seconds(30));
    };
    write_split_files();
    write_old("settings.json", R"({"crossfade_secs": [1]})");
    write_old("session.json", "{");
    StoreLog log;
    // Three loads of two broken files give two warnings, not six: one for each file, with settings
    // before session.
    for (int i = 0; i < 3; ++i) load_settings();
    auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 2u) << warnings.back();
    EXPECT_TRUE(warnings[0].starts_with("settings: resetting ")) << warnings[0];
    EXPECT_TRUE(warnings[1].starts_with("session: resetting ")) << warnings[1];
    // Written again, the same broken text is news: the user may have tried to mend it.
    write_old("session.json", "{");
    load_settings();
    warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(warnings[2].starts_with("session: resetting ")) << warnings[2];
    // Reports made before the log was installed (into the start-up's
    // discarding sink) are made again into the log, once.
    write_old("session.json", "[");
    // This sink drops its records, so the report made by the next load reaches nobody.
    base::set_log_sink([](const base::LogRecord&) {});
    load_settings();
    StoreLog installed;
    load_settings();
    load_settings();
    // One report each for settings.json and session.json. The first was already reported to the
    // earlier log and has not changed since, but a newly installed log gets it again. The second
    // load adds nothing.
    EXPECT_EQ(installed.warnings().size(), 2u);
}

// The same for a value lenient decoding drops: reported once while the file
// stays as it was, again once it is written anew.
TEST_F(Load, ADroppedValueLeftAsItWasIsReportedOnce) {
    write_split_files();
    // Writes settings.json and sets the times of all six files back, so that none of them counts
    // as just written.
    const auto write_old = [&](const char* text) {
        write_text(dir / "settings.json", text);
        fs::last_write_time(dir / "settings.json",
                            fs::file_time_type::clock::now() - std::chrono::seconds(30));
        for (const char* other :
             {"workspace.json", "windows.json", "session.json", "accounts.json", "presets.json"})
            fs::last_write_time(dir / other,
                                fs::file_time_type::clock::now() - std::chrono::seconds(30));
    };
    // A number for mode is dropped on its own. Unlike the wrong types in the tests above, it does
    // not reset the file, which is why fold_case is still true after each load.
    write_old(R"({"replay_gain": {"mode": 3}, "fold_case": true})");
    testing::LenientLog log;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(load_settings().fold_case);
    EXPECT_EQ(log.lines().size(), 1u);
    // Another state file written meanwhile, as the session is while music
    // plays, does not hold the value: it is not reported again.
    write_text(dir / "session.json", R"({"volume": 0.5})");
    fs::last_write_time(dir / "session.json",
                        fs::file_time_type::clock::now() - std::chrono::seconds(30));
    // Reading 0.5 proves that the changed session file was really loaded. The unchanged count
    // below therefore does not come from a load that was skipped.
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.5f);
    EXPECT_EQ(log.lines().size(), 1u);
    write_old(R"({"replay_gain": {"mode": 4}, "fold_case": true})");
    load_settings();
    // Going from mode 3 to mode 4 is a new text with a new stamp, so the total rises from 1 to 2.
    EXPECT_EQ(log.lines().size(), 2u);
    // Into a discarding sink, then the log installed: reported once into it.
    base::set_log_sink([](const base::LogRecord&) {});
    load_settings();
    testing::LenientLog installed;
    load_settings();
    load_settings();
    EXPECT_EQ(installed.lines().size(), 1u);
}

// A file written just before the start is reported once too, though its
// stamp may not change when it is written again within the same tick of the
// file clock: such a rewrite with other bytes is reported anew.
TEST_F(Load, AFileWrittenJustNowIsReportedOnceAndAgainWhenRewritten) {
    // Both texts have the same length, so the file's size cannot give the rewrite away. The
    // function in reports counts only the records that belong to the row's kind of problem.
    struct Case {
        const char* what;
        const char* first;
        const char* second;  // the same size as the first
        std::function<std::size_t(StoreLog&)> reports;
    };
    const Case cases[] = {
        {"a broken file", R"({"crossfade_secs": [1]})", R"({"crossfade_secs": [2]})",
         [](StoreLog& log) {
             std::size_t n = 0;
             // starts_with yields a bool, which adds 0 or 1 to the count.
             for (const auto& w : log.warnings()) n += w.starts_with("settings: resetting ");
             return n;
         }},
        {"a dropped value", R"({"replay_gain": {"mode": 3}})", R"({"replay_gain": {"mode": 4}})",
         [](StoreLog& log) {
             std::size_t n = 0;
             // Both the target and the start of the text must match, so other records in the log
             // do not disturb the count.
             for (const auto& l : log.all())
                 n += l.target == "zyv_core::settings::lenient" &&
                      l.text.starts_with(testing::kDropped);
             return n;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_split_files({{"settings.json", c.first}});
        const auto settings = dir / "settings.json";
        // Ahead of the clock, the file stays just written however slowly
        // this runs.
        const auto stamp = fs::file_time_type::clock::now() + std::chrono::hours(1);
        fs::last_write_time(settings, stamp);
        const auto inode = testing::inode_of(settings);
        StoreLog log;
        for (int i = 0; i < 4; ++i) load_settings();
        EXPECT_EQ(c.reports(log), 1u) << "read by every service, reported once";
        write_text(settings, c.second);
        fs::last_write_time(settings, stamp);
        // Confirms the premise of the last check: size, stamp and inode are as before and only the
        // bytes differ. If write_text replaced the file instead, the test would prove something
        // weaker, so it stops here.
        ASSERT_EQ(testing::inode_of(settings), inode) << "written in place, with the stamp it had";
        for (int i = 0; i < 3; ++i) load_settings();
        // The log has been collecting since the first load of this row, so 2 means one report for
        // each text.
        EXPECT_EQ(c.reports(log), 2u) << "other bytes under the same stamp are reported";
    }
}

TEST_F(Load, PreferencesNotUtf8AreKept) {
    // The byte 0xFF never occurs in valid UTF-8. An ordinary literal is used because a raw one
    // would not turn the escape into that byte; the backslash after it ends the hex digits.
    write_split_files({{"settings.json", "{\"language\": \"\xff\"}"}});
    StoreLog log;
    Settings s = load_settings();
    EXPECT_EQ(log.warnings().size(), 1u);
    EXPECT_FALSE(s.language);
    // The copy must hold the original bytes, with the invalid one neither replaced nor removed.
    EXPECT_EQ(read_text(dir / "settings.json.broken"), "{\"language\": \"\xff\"}");
    EXPECT_EQ(testing::file_mode(dir / "settings.json.broken"), 0600u);
}

TEST_F(Load, PreferencesSyntaxErrorWithEverySplitFile) {
    write_split_files(
        {{"settings.json", "{\"fold_case\": tru"}, {"session.json", R"({"volume": 0.5})"}});
    StoreLog log;
    Settings s = load_settings();
    auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(
        warnings[0].starts_with("settings: resetting " + (dir / "settings.json").string() + ": "))
        << warnings[0];
    // The text breaks off inside the word true, so the key before it is not salvaged and the
    // default applies.
    EXPECT_FALSE(s.fold_case);
    EXPECT_FLOAT_EQ(s.session.volume, 0.5f);
    // All six files are present, so no split is pending even though settings.json cannot be
    // parsed.
    EXPECT_FALSE(s.pending_split);
}

TEST_F(Load, RangesAndOlderFields) {
    // The files map goes to write_split_files, so a row lists only what differs from an empty
    // object.
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::function<void(const Settings&)> check;
    };
    // Numbers out of range move to the nearest bound: a threshold of 3.0 becomes 1.0 and -1
    // becomes 0.1. An fps of 5 becomes 10 and 500 becomes 240, but 0 is a special case that gives
    // 30 instead of the lower bound.
    const std::vector<Case> cases = {
        {"threshold above the range",
         {{"settings.json", R"({"scrobble_threshold": 3.0})"}},
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.scrobble_threshold, 1.0f); }},
        {"threshold below the range",
         {{"settings.json", R"({"scrobble_threshold": -1})"}},
         [](const Settings& s) { EXPECT_FLOAT_EQ(s.scrobble_threshold, 0.1f); }},
        {"fps 0",
         {{"settings.json", R"({"backdrop_visual": {"fps": 0}})"}},
         [](const Settings& s) { EXPECT_EQ(s.backdrop_visual.fps, 30u); }},
        {"fps 5",
         {{"settings.json", R"({"backdrop_visual": {"fps": 5}})"}},
         [](const Settings& s) { EXPECT_EQ(s.backdrop_visual.fps, 10u); }},
        {"fps 500",
         {{"settings.json", R"({"backdrop_visual": {"fps": 500}})"}},
         [](const Settings& s) { EXPECT_EQ(s.backdrop_visual.fps, 240u); }},
        {"backdrop ranges",
         {{"settings.json",
           R"({"backdrop_visual": {"scale": 7, "duration_secs": 0.2, "fade_secs": 9, "beat_sensitivity": -2}})"}},
         [](const Settings& s) {
             EXPECT_FLOAT_EQ(s.backdrop_visual.scale, 1.0f);
             EXPECT_DOUBLE_EQ(s.backdrop_visual.duration_secs, 1.0);
             EXPECT_FLOAT_EQ(s.backdrop_visual.fade_secs, 5.0f);
             EXPECT_FLOAT_EQ(s.backdrop_visual.beat_sensitivity, 0.0f);
         }},
        {"main window too small",
         {{"windows.json", R"({"main": {"x": 0, "y": 0, "width": 5, "height": 300}})"}},
         [](const Settings& s) {
             // A fatal check guards the dereferences below. Inside a lambda it returns from the
             // lambda only, so the remaining rows still run. The width of 5 is raised to 20 and
             // the height is left alone.
             ASSERT_TRUE(s.windows.main);
             EXPECT_FLOAT_EQ(s.windows.main->width, 20.0f);
             EXPECT_FLOAT_EQ(s.windows.main->height, 300.0f);
         }},
        {"main window beyond the 32-bit range",
         {{"windows.json", R"({"main": {"x": 1e300, "y": 0, "width": 500, "height": 300}})"}},
         [](const Settings& s) { EXPECT_FALSE(s.windows.main); }},
        {"volume and look",
         {{"session.json", R"({"volume": 5})"},
          {"workspace.json",
           R"({"bundle": {"appearance": {"surface_opacity": 3, "frame": {"margin": 100, "border": 9, "rounding": -4},
                                 "milkdrop": {"enabled": true, "strength": 4}}}})"}},
         [](const Settings& s) {
             EXPECT_FLOAT_EQ(s.session.volume, 2.0f);
             const auto& a = s.look.bundle.appearance;
             EXPECT_FLOAT_EQ(a.surface_opacity, 1.0f);
             // One number stands for all four sides, and the limit applies to each: a margin of
             // 100 becomes 24 everywhere.
             EXPECT_EQ(a.frame.margin, Sides::all(24.0f));
             EXPECT_EQ(a.frame.border, Sides::all(6.0f));
             EXPECT_FLOAT_EQ(a.frame.rounding, 0.0f);
             EXPECT_FLOAT_EQ(a.milkdrop.strength, 4.0f);  // the stored look is kept
             // The milkdrop values from the workspace also reach the backdrop preferences, where
             // strength is limited to 1 while the look itself keeps 4.
             EXPECT_TRUE(s.backdrop_visual.look.enabled);
             EXPECT_FLOAT_EQ(s.backdrop_visual.look.strength, 1.0f);
         }},
        {"older threshold in the accounts",
         {{"accounts.json", R"({"lastfm": {"threshold": 0.7}})"}},
         [](const Settings& s) {
             // The value moves to the preference and the account field is cleared, so only one
             // place holds it afterwards.
             EXPECT_FLOAT_EQ(s.scrobble_threshold, 0.7f);
             EXPECT_FALSE(s.accounts.lastfm.threshold);
         }},
        {"older threshold loses to the preference",
         {{"accounts.json", R"({"lastfm": {"threshold": 0.7, "scrobbling": false}})"},
          {"settings.json", R"({"scrobble_threshold": 0.4, "scrobbling": true})"}},
         [](const Settings& s) {
             // When both places hold a value the preference wins: 0.4 over 0.7, and true over
             // false.
             EXPECT_FLOAT_EQ(s.scrobble_threshold, 0.4f);
             EXPECT_TRUE(s.scrobbling);
         }},
        {"older Last.fm session",
         {{"accounts.json", R"({"lastfm": {"session_key": "k1", "username": "ann"}})"}},
         [](const Settings& s) {
             // The older key and user name move together into one entry of the sessions map. The
             // count is checked first because at() throws for a missing key.
             ASSERT_EQ(s.accounts.lastfm.sessions.count(""), 1u);
             EXPECT_EQ(s.accounts.lastfm.sessions.at("").key, "k1");
             EXPECT_EQ(s.accounts.lastfm.sessions.at("").username, "ann");
             EXPECT_EQ(s.accounts.lastfm.session_key, "");
         }},
        {"older Subsonic account with a blank url",
         {{"accounts.json", R"({"subsonic": {"url": "   ", "user": "u"}})"}},
         [](const Settings& s) {
             // A url of spaces alone makes no server, and the older field is cleared all the same.
             EXPECT_TRUE(s.accounts.subsonic_servers.empty());
             EXPECT_FALSE(s.accounts.subsonic);
         }},
        {"older Subsonic account",
         {{"accounts.json", R"({"subsonic": {"url": " http://h ", "user": "u"}})"}},
         [](const Settings& s) {
             // Spaces around a real url do not count as blank, so this account becomes a server
             // entry.
             ASSERT_EQ(s.accounts.subsonic_servers.size(), 1u);
             EXPECT_EQ(s.accounts.subsonic_servers[0].user, "u");
         }},
        {"older single music folder",
         {{"settings.json", R"({"library_root": "/music"})"}},
         [](const Settings& s) {
             ASSERT_EQ(s.library_roots.size(), 1u);
             EXPECT_EQ(s.library_roots[0], fs::path("/music"));
             EXPECT_FALSE(s.library_root);
         }},
        {"older single music folder beside the list",
         {{"settings.json", R"({"library_root": "/old", "library_roots": ["/new"]})"}},
         [](const Settings& s) {
             // The older folder is not added to an existing list; /old is left out.
             ASSERT_EQ(s.library_roots.size(), 1u);
             EXPECT_EQ(s.library_roots[0], fs::path("/new"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        write_split_files(c.files);
        c.check(load_settings());
    }
}

// Inside a read scope the files are read once; our own writes are seen at
// once, edits made behind the store's back only once the scope ends, and
// update_settings never works on the scope's copy.
TEST_F(Load, AReadScopeReadsOnceAndSeesOurWrites) {
    write_split_files({{"session.json", R"({"volume": 0.5})"}});
    // Held in an optional so that reset() can end the scope in the middle of the test.
    std::optional<SettingsReadScope> scope(std::in_place);
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.5f);

    write_text(dir / "session.json", R"({"volume": 0.75})");
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.5f) << "the files are not read again";
    {
        const SettingsReadScope inner;
        EXPECT_FLOAT_EQ(load_settings().session.volume, 0.5f) << "a nested scope shares the copy";
    }
    Settings copy = load_settings();
    copy.session.volume = 0.1f;
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.5f) << "each reader has its own copy";

    // The update starts from 0.75, the value on disk, not from the scope's 0.5. Working on the
    // scope's copy would write back stale values over edits made elsewhere.
    update_settings([](Settings& s) {
        EXPECT_FLOAT_EQ(s.session.volume, 0.75f) << "an update reads the files";
        s.session.volume = 0.25f;
    });
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.25f) << "our write ends the copy";

    // Written while the scope is still open, but read only after it has ended.
    write_text(dir / "session.json", R"({"volume": 0.9})");
    scope.reset();
    EXPECT_FLOAT_EQ(load_settings().session.volume, 0.9f) << "without a scope every read is fresh";
}

// The shared record is the scope's own one, handed out without a copy; a
// write replaces it for later readers and leaves earlier ones as they were.
TEST_F(Load, ASharedRecordIsTheScopesOwnUntilAWrite) {
    write_split_files({{"session.json", R"({"volume": 0.5})"}});
    {
        const SettingsReadScope scope;
        const auto first = shared_settings();
        write_text(dir / "session.json", R"({"volume": 0.75})");
        const auto again = shared_settings();
        // The same address shows that no second record was made, and so the edit to 0.75 is not
        // seen either.
        EXPECT_EQ(first.get(), again.get());
        EXPECT_FLOAT_EQ(load_settings().session.volume, 0.5f);

        update_settings([](Settings& s) { s.session.volume = 0.25f; });
        const auto after = shared_settings();
        // first still owns its record, so the new one cannot reuse that address and the comparison
        // is meaningful.
        EXPECT_NE(after.get(), first.get());
        EXPECT_FLOAT_EQ(after->session.volume, 0.25f);
        EXPECT_FLOAT_EQ(first->session.volume, 0.5f) << "a record handed out stays as read";
    }
    write_text(dir / "session.json", R"({"volume": 0.9})");
    const auto outside = shared_settings();
    EXPECT_FLOAT_EQ(outside->session.volume, 0.9f);
    // outside keeps its record alive for the same reason: a freed address could otherwise turn up
    // again.
    EXPECT_NE(shared_settings().get(), outside.get()) << "without a scope every read is fresh";
}

// A later scope takes the record an earlier one read while the files are as
// they were; it reads again whatever changed on disk or was written here,
// a file rewritten at the same size within one tick of the file clock too.
TEST_F(Load, ALaterScopeReadsAgainOnlyWhatChanged) {
    const auto session = dir / "session.json";
    // Long settled: the kernel's file times move in coarse ticks.
    const auto settled = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Gives all JSON files one old time, so that none looks just written when the first record is
    // read.
    auto settle_all = [&] {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") fs::last_write_time(e.path(), settled);
    };
    // Each call opens and closes a scope of its own. The returned pointer keeps the record alive
    // after the scope has gone.
    auto in_scope = [] {
        const SettingsReadScope scope;
        return shared_settings();
    };

    write_split_files({{"session.json", R"({"volume": 0.5})"}});
    settle_all();
    const auto first = in_scope();
    EXPECT_FLOAT_EQ(first->session.volume, 0.5f);
    EXPECT_EQ(in_scope().get(), first.get()) << "unchanged files are not read again";

    struct Case {
        const char* what;
        std::function<void()> change;
        float volume;
    };
    // The rows run in order on the same directory, each starting from what the last one left: the
    // volume goes from 0.5 to 0.6, 0.7, 0.25, 0.9, 0.8 and then the default.
    const Case cases[] = {
        {"the same size, another time",
         [&] {
             write_text(session, R"({"volume": 0.6})");
             fs::last_write_time(session, settled + std::chrono::minutes(1));
         },
         0.6f},
        {"replaced by another file of the same size and time",
         [&] {
             write_text(dir / "session.new", R"({"volume": 0.7})");
             // The new file takes over the old one's time, and its text is as long, so neither
             // time nor size shows the swap. The rename then puts a different file under the same
             // name.
             fs::last_write_time(dir / "session.new", fs::last_write_time(session));
             fs::rename(dir / "session.new", session);
         },
         0.7f},
        {"written by this process",
         [] { update_settings([](Settings& s) { s.session.volume = 0.25f; }); }, 0.25f},
        {"rewritten at the same size within one tick of the file clock",
         [&] {
             write_text(session, R"({"volume": 0.9})");
             const auto was = fs::last_write_time(session);
             // This read makes 0.9 the record a later scope might take. The rewrite to 0.8 then
             // keeps both size and stamp, so taking that record would show up as 0.9.
             EXPECT_FLOAT_EQ(in_scope()->session.volume, 0.9f);
             write_text(session, R"({"volume": 0.8})");
             fs::last_write_time(session, was);
         },
         0.8f},
        {"removed", [&] { fs::remove(session); }, Settings{}.session.volume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)in_scope();
        // The change comes after a read in a scope, so there is an earlier record that could
        // wrongly be taken again.
        c.change();
        EXPECT_FLOAT_EQ(in_scope()->session.volume, c.volume);
        EXPECT_FLOAT_EQ(load_settings().session.volume, c.volume) << "outside a scope";
    }
}

}  // namespace
}  // namespace zyv::core
