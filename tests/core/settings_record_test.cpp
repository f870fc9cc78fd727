// settings.json: the preferences record, its sound and service sub-records,
// and the defaults every reader starts from.
#include <gtest/gtest.h>

#include <functional>

#include "core/json/text_tree.h"
#include "core/log_capture.h"
#include "core/settings/paths.h"
#include "core/settings/settings.h"
#include "core/temp_home.h"

namespace zyv::core {
namespace {

using testing::kDropped;
using testing::LenientLog;

// Reads by way of a parsed tree instead of straight from text. Two things follow for the cases
// below: error messages have no line and column, and a repeated key has already collapsed to its
// later value before the record sees it.
base::Result<Settings> read_settings(std::string_view text) {
    return from_value<Settings>(parse_json(text).value());
}

// Writes the record as text and parses that again, so checks on the result see what a saved file
// would contain.
Json written(const Settings& s) {
    return parse_json(to_pretty(s).value()).value();
}

TEST(SettingsRecord, EmptyObjectIsTheDefaultRecord) {
    auto s = read_settings("{}");
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_EQ(*s, default_settings());
    EXPECT_TRUE(s->design_mode);
    EXPECT_TRUE(s->check_updates);
    EXPECT_FALSE(s->quit_to_tray);
    EXPECT_EQ(s->capture.folder, data_dir() / "captures");  // no music folder configured here
    // The default record has ten bands. An eq object that is present but empty does not get them,
    // as a read case below shows.
    EXPECT_EQ(s->eq.freqs.size(), 10u);
    EXPECT_EQ(s->eq.freqs[9], 16000.0f);
    EXPECT_EQ(s->eq.qs[0], 1.4142135f);
}

TEST(SettingsRecord, DefaultRecordWritesItsFixedKeys) {
    Json j = written(default_settings());
    // Counts the keys of a default record. Optional fields that are left out while unset, such as
    // those listed below, are not part of the 50.
    EXPECT_EQ(j.size(), 50u);
    // Keys are written in a fixed order, which the first key stands for here.
    EXPECT_EQ(j.begin().key(), "library_roots");
    EXPECT_EQ(j["theme"], "system");
    EXPECT_EQ(j["acoustic_save"], "database");
    // Unset but still written, as null, in contrast to the keys checked next.
    EXPECT_TRUE(j["unknown_plugin"].is_null());
    for (const char* absent : {"library_root", "language", "acoustic_local_model", "keymap"}) {
        EXPECT_FALSE(j.contains(absent)) << absent;
    }
    // Comparing the dumped text pins the key order and the form of the numbers as well as the
    // values.
    EXPECT_EQ(
        j["broadcast"].dump(),
        R"({"enabled":false,"host":"","port":8000,"mount":"/zyv","user":"source","password":"","name":"","bitrate":192})");
    EXPECT_EQ(
        to_compact(default_settings().backdrop_visual).value(),
        R"({"scale":0.5,"fps":30,"beat_sensitivity":1.0,"hard_cuts":true,"favorites_only":false,"locked":true,)"
        R"("duration_secs":30.0,"fade":true,"fade_secs":0.7})");
}

// Each case reads one small document and hands the record to its own check. Fields that the
// document leaves out keep their defaults.
TEST(SettingsRecord, ReadCases) {
    struct Case {
        const char* name;
        const char* json;
        std::function<void(const Settings&)> check;
    };
    const Case cases[] = {
        {"older library_root is kept but never written", R"({"library_root": "/music"})",
         [](const Settings& s) {
             EXPECT_EQ(s.library_root, std::filesystem::path("/music"));
             // The single folder is not moved into the list by reading; the two fields stay
             // separate.
             EXPECT_TRUE(s.library_roots.empty());
             EXPECT_FALSE(written(s).contains("library_root"));
         }},
        {"a repeated key in the file keeps the later value",
         R"({"theme": "dark", "theme": "light"})",
         [](const Settings& s) { EXPECT_EQ(s.theme, Theme::light); }},
        {"an integer reads into a float", R"({"app_font_size": 14})",
         [](const Settings& s) { EXPECT_EQ(s.app_font_size, 14.0f); }},
        {"keys of the other state files are skipped", R"({"windows": {"main": 5}, "session": []})",
         [](const Settings& s) { EXPECT_EQ(s.windows, WindowsState{}); }},
        {"keymap is written in key order", R"({"keymap": {"b": ["x"], "a": ["y", "z"]}})",
         [](const Settings& s) {
             // The input has b before a, so this shows that sorting happens on the way and file
             // order is not kept.
             EXPECT_EQ(written(s)["keymap"].dump(), R"({"a":["y","z"],"b":["x"]})");
         }},
        {"array form fills fields in table order", R"([["/music"]])",
         [](const Settings& s) {
             // The outer array stands for the whole record and its first element for the first
             // field, which is itself a list of folders. Fields past the end of the array keep
             // their defaults, so watch_library is still true.
             EXPECT_EQ(s.library_roots, std::vector<std::filesystem::path>{"/music"});
             EXPECT_TRUE(s.watch_library);
         }},
        {"program folders are kept as typed",
         R"({"program_folders": " /opt/tools/bin :: /usr/local/bin "})",
         [](const Settings& s) {
             EXPECT_EQ(written(s)["program_folders"], " /opt/tools/bin :: /usr/local/bin ");
             // Trimming happens when the text is split, not when it is read or written, and the
             // double colon leaves no empty folder between the two.
             EXPECT_EQ(split_program_folders(s.program_folders),
                       (std::vector<std::string>{"/opt/tools/bin", "/usr/local/bin"}));
         }},
        {"an empty eq object", R"({"eq": {}})",
         [](const Settings& s) {
             EXPECT_FALSE(s.eq.enabled);
             // Here gains get ten zeros while the frequencies and Q values stay empty, so code
             // that reads this record cannot assume that the three lists have equal length.
             EXPECT_EQ(s.eq.gains, std::vector<float>(10, 0.0f));
             EXPECT_TRUE(s.eq.freqs.empty());
             EXPECT_TRUE(s.eq.qs.empty());
             EXPECT_EQ(s.eq.fft_size, 8192u);
             EXPECT_EQ(s.eq.convolver, default_convolver_settings());
         }},
        {"eq with two bands stays two bands", R"({"eq": {"freqs": [31, 63]}})",
         [](const Settings& s) {
             EXPECT_EQ(s.eq.freqs, (std::vector<float>{31.0f, 63.0f}));
             // The Q list is not filled up to match the two frequencies.
             EXPECT_EQ(written(s)["eq"]["qs"].dump(), "[]");
         }},
        {"convolver in array form", R"({"eq": {"convolver": [true, "atmos"]}})",
         [](const Settings& s) {
             // The two array elements are the enabled flag and the profile, by position. The wet
             // level is not given and takes its default of 1.
             EXPECT_TRUE(s.eq.convolver.enabled);
             EXPECT_EQ(s.eq.convolver.profile, BuiltinHesuviProfile::atmos);
             EXPECT_EQ(s.eq.convolver.wet, 1.0f);
         }},
        {"broadcast with a host only",
         R"({"broadcast": {"host": "radio.local", "port": 9000, "port": 8010}})",
         [](const Settings& s) {
             // The later of the two ports wins, because the tree kept just that one.
             EXPECT_EQ(s.broadcast.port, 8010);
             EXPECT_EQ(s.broadcast.mount, "/zyv");
             EXPECT_EQ(s.broadcast.bitrate, 192u);
         }},
        {"output rate null", R"({"output": {"rate": null}})",
         [](const Settings& s) { EXPECT_TRUE(written(s)["output"]["rate"].is_null()); }},
        {"backdrop numbers are taken as they stand",
         R"({"backdrop_visual": {"fps": 0, "duration_secs": 500, "preset": null}})",
         [](const Settings& s) {
             // Reading checks the type but applies no range: zero frames per second and 500
             // seconds pass through unchanged.
             EXPECT_EQ(s.backdrop_visual.fps, 0u);
             EXPECT_EQ(s.backdrop_visual.duration_secs, 500.0);
             // A null preset reads as unset and is then left out, whereas a null output rate is
             // written back as null.
             EXPECT_FALSE(written(s)["backdrop_visual"].contains("preset"));
             EXPECT_EQ(s.backdrop_visual.look, MilkdropLook{});
         }},
        {"a local model in array form", R"({"acoustic_local_model": ["/m.onnx", "mine"]})",
         [](const Settings& s) {
             ASSERT_TRUE(s.acoustic_local_model);
             // Path and id are the first two elements. The size may be missing and is then 0, but
             // an array that ends before the id is refused, as the strict cases show.
             EXPECT_EQ(s.acoustic_local_model->id, "mine");
             EXPECT_EQ(s.acoustic_local_model->bytes, 0u);
         }},
        {"a milkdrop object naming roots twice",
         R"({"milkdrop": {"roots": ["/a"], "roots": ["/b"]}})",
         [](const Settings& s) {
             // The later list replaces the earlier one; the two are not joined.
             EXPECT_EQ(s.milkdrop.roots, std::vector<std::filesystem::path>{"/b"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = read_settings(c.json);
        // A failed assertion leaves the whole test, so the remaining cases do not run; the record
        // could not be dereferenced for the check anyway.
        ASSERT_TRUE(s) << s.error().message;
        c.check(*s);
    }
}

TEST(SettingsRecord, StrictFailures) {
    // These values make the whole read fail, unlike the lenient preferences tested next. Integers
    // must be written as integers, so even 900.0 is refused for a u32, and they must fit their
    // type: 4294967296 is one more than a u32 can hold, and 70000 exceeds the u16 limit of 65535.
    // Null does not stand for a default in a float field. Errors inside nested records come out
    // without the path of the field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"app_font_size": null})", "invalid type: null, expected f32"},
        {R"({"live_buffer_secs": 900.5})", "invalid type: floating point `900.5`, expected u32"},
        {R"({"live_buffer_secs": 900.0})", "invalid type: floating point `900.0`, expected u32"},
        {R"({"live_buffer_secs": 4294967296})",
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"eq": {"convolver": {"profile": "atmos2"}}})",
         "unknown variant `atmos2`, expected one of `none`, `atmos`, `gsx`, `dtshx`, `cmss_game`, "
         "`sbx67`, `razer`, "
         "`sonic`, `dolby_headphone`"},
        {R"({"eq": {"fft_size": -1}})", "invalid value: integer `-1`, expected usize"},
        {R"({"replay_gain": {"preamp_db": "3"}})", "invalid type: string \"3\", expected f32"},
        {R"({"broadcast": {"port": 70000}})", "invalid value: integer `70000`, expected u16"},
        {R"({"output": {"rate": 44100.5}})",
         "invalid type: floating point `44100.5`, expected u32"},
        {R"({"backdrop_visual": {"fps": 30.5}})",
         "invalid type: floating point `30.5`, expected u32"},
        {R"({"milkdrop": {"favorites": [1]}})", "invalid type: integer `1`, expected path string"},
        {R"({"acoustic_local_model": {"path": "/m"}})", "missing field `id`"},
        {R"({"acoustic_local_model": ["/m"]})",
         "invalid length 1, expected struct LocalModel with 4 elements"},
        {R"({"acoustic_local_model": {"path": "/m", "id": "x", "bytes": -1}})",
         "invalid value: integer `-1`, expected u64"},
        {"true", "invalid type: boolean `true`, expected struct Settings"},
    };
    for (const auto& [json, error] : cases) {
        auto s = read_settings(json);
        ASSERT_FALSE(s) << json;
        EXPECT_EQ(s.error().message, error) << json;
    }
    // An array longer than the record has fields. Null is an invalid value for some of them, yet
    // the length is what gets reported, so it is judged before the elements.
    Json many = Json::array();
    for (int k = 0; k < 55; ++k) many.push_back(nullptr);
    EXPECT_EQ(from_value<Settings>(many).error().message,
              "invalid length 55, expected fewer elements in array");
}

TEST(SettingsRecord, LenientPreferencesDropOnlyTheirValue) {
    LenientLog log;
    // Three values are bad: an unknown theme, a null, and a number as the gain mode. The valid
    // save inside the same replay_gain object must survive its bad neighbour.
    auto s = read_settings(
        R"({"theme": "sepia", "acoustic_save": null, "replay_gain": {"mode": 3, "save": "tags"},
                              "watch_library": false})");
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_EQ(s->theme, Theme::system);
    // A null for this key counts as a bad value, not as a missing key, so it gives the default and
    // also a log line.
    EXPECT_EQ(s->acoustic_save, AcousticSave::database);
    EXPECT_EQ(s->replay_gain.mode, GainModeSetting::off);
    EXPECT_EQ(s->replay_gain.save, ReplayGainSave::tags);
    EXPECT_FALSE(s->watch_library);
    auto lines = log.lines();
    // One line for each dropped value, including the one nested in replay_gain. The valid
    // watch_library and save add none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(kDropped) +
                            "unknown variant `sepia`, expected one of `dark`, `light`, `system`");
}

TEST(SettingsRecord, PathsThatAreNotUtf8FailTheWrite) {
    Settings s = default_settings();
    // The byte ff cannot occur in UTF-8. One such folder fails the whole write; the path is
    // neither skipped nor altered.
    s.library_roots.push_back(std::filesystem::path(std::string("/music/\xff")));
    EXPECT_EQ(to_pretty(s).error().message, "path contains invalid UTF-8 characters");
    // Starts from a fresh record, so that the next error can come from the destination alone.
    s = default_settings();
    // The byte c3 opens a two-byte sequence that is then cut off, which is invalid in a different
    // way from ff.
    s.convert.destination = std::filesystem::path(std::string("/out/\xc3"));
    EXPECT_EQ(to_compact(s).error().message, "path contains invalid UTF-8 characters");
}

// Every sink writes the password as it is: a tree read back keeps it. The
// debug view blanks the secrets of its own copy before writing it.
TEST(SettingsRecord, BroadcastPasswordIsWrittenAlikeByEverySink) {
    Settings s = default_settings();
    s.broadcast.password = "hunter2";
    // The pretty text is checked through written(), then the compact text and the in-memory tree,
    // and last a record rebuilt from that tree.
    EXPECT_EQ(written(s)["broadcast"]["password"], "hunter2");
    EXPECT_EQ(parse_json(to_compact(s).value()).value()["broadcast"]["password"], "hunter2");
    const auto tree = to_value(s).value();
    EXPECT_EQ(tree["broadcast"]["password"], "hunter2");
    EXPECT_EQ(from_value<Settings>(tree).value().broadcast.password, "hunter2");
}

TEST(SettingsRecord, ServiceRecords) {
    LenientLog log;
    // An unknown lyrics_save is dropped with a log line, and the result equals a default record.
    auto providers = from_text<Providers>(R"({"lyrics_save": "disk"})");
    ASSERT_TRUE(providers);
    EXPECT_EQ(*providers, Providers{});
    EXPECT_EQ(to_value(*providers).value().size(), 9u);
    EXPECT_EQ(from_text<Providers>(R"({"lyrics_save": "sidecar"})")->lyrics_save,
              LyricsSave::sidecar);
    // The column points at the end of the offending value: the closing quote of "no" is the 15th
    // character.
    EXPECT_EQ(from_text<Providers>(R"({"deezer": "no"})").error().message,
              "invalid type: string \"no\", expected a boolean at line 1 column 15");
    // Read straight from text, a repeated key is an error, where the same thing in a tree would
    // keep the later value. The column is the end of the second key.
    EXPECT_EQ(
        from_text<DiscordSettings>(R"({"first_line": "a", "first_line": "b"})").error().message,
        "duplicate field `first_line` at line 1 column 32");
    // In array form one element is enough: it sets the enabled flag, and the text lines keep their
    // default patterns.
    auto discord = from_text<DiscordSettings>("[true]");
    ASSERT_TRUE(discord);
    EXPECT_TRUE(discord->enabled);
    EXPECT_EQ(discord->first_line, "%artist% - %title%");
    // The word details is not a known variant here, so the value falls back to first and adds the
    // second log line.
    EXPECT_EQ(from_text<DiscordSettings>(R"({"status_line": "details"})")->status_line,
              DiscordStatusLine::first);
    EXPECT_EQ(from_text<UpdateCache>(R"({"checked_at": -1})").error().message,
              "invalid value: integer `-1`, expected u64 at line 1 column 17");
    // The modification time is signed and may be negative, while bytes is unsigned and refuses -1.
    LocalModel model{"/m", "x", 3, -1};
    EXPECT_EQ(to_compact(model).value(), R"({"path":"/m","id":"x","bytes":3,"mtime":-1})");
    // The two lenient drops, disk and details, account for both lines. The strict failures are
    // returned as errors and are not logged here.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace zyv::core
