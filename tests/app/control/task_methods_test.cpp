// "tasks.status", "tasks.start" and "tasks.stop" over a catalogue that scanned
// real files, and the ReplayGain and romanisation passes they start.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <regex>

#include "app/control/app_commands.h"
#include "app/control/task_methods.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/store/measured_values.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "services/catalogue/catalogue_support.h"
#include "services/passes/acoustic_pass.h"
#include "services/passes/replaygain_pass.h"
#include "services/passes/unavailable_passes.h"
#include "services/passes/workloads.h"

namespace zyv::control {
namespace {

namespace fs = std::filesystem;
using ipc::Json;
using library::testing_support::run_tool;
using library::testing_support::TempDir;
using services::passes::pass_status_slots;
using services::passes::PassKind;
namespace passes = services::passes;
using services::passes::PassStatus;
using services::testing::wait_until;

// Keeps the order in which the object holds its members, so comparing the result checks the order
// of the keys as well as their presence.
std::vector<std::string> keys_of(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : object.items()) keys.push_back(k);
    return keys;
}

// Null means the call succeeded. A test that expects a refusal then finds no message and fails on
// the comparison.
Json error_of(const ipc::IpcAnswer& a) {
    return a ? Json() : Json{{"code", a.error().code}, {"message", a.error().message}};
}

// What one generated file is made of. An empty tag is left out of the file altogether, which is
// how the loners come to have no album.
struct Tone {
    std::string name, title, artist, album_artist, album;
    // Gain applied to the generated sine. Different values give the files different loudness, so a
    // gain stored for the wrong track shows up.
    double volume_db;
};

// A 3 s two-channel tone with tags, at a level of its own.
bool make_tone(const fs::path& path, const Tone& t) {
    // The sine source has one channel, and "-ac 2" spreads it over two. "-y" overwrites without
    // asking, and "-nostdin" keeps ffmpeg from reading the test's input.
    std::vector<std::string> args = {"ffmpeg",
                                     "-nostdin",
                                     "-loglevel",
                                     "error",
                                     "-y",
                                     "-f",
                                     "lavfi",
                                     "-i",
                                     "sine=frequency=440:duration=3:sample_rate=44100",
                                     "-af",
                                     "volume=" + std::to_string(t.volume_db) + "dB",
                                     "-ac",
                                     "2"};
    // Only the first element spells out the pair type; the others take it from there.
    for (const auto& [key, value] : {std::pair{"title", t.title},
                                     {"artist", t.artist},
                                     {"album_artist", t.album_artist},
                                     {"album", t.album}})
        if (!value.empty()) {
            args.push_back("-metadata");
            args.push_back(std::string(key) + "=" + value);
        }
    // The output comes last, since ffmpeg applies the options before a file name to that file. The
    // .flac ending picks the format.
    args.push_back(path.string());
    return run_tool(args);
}

// Integrated loudness as ffmpeg's own EBU R128 filter reports it, over the
// files played one after another.
std::optional<double> ffmpeg_loudness(const std::vector<fs::path>& paths) {
    std::string cmd = "ffmpeg -nostdin -nostats -hide_banner";
    for (const auto& p : paths) cmd += " -i '" + p.string() + "'";
    // For three files this reads concat=n=3:v=0:a=1, which joins them into one audio stream ahead
    // of the meter. The null output throws the sound away, and 2>&1 is needed because ffmpeg
    // prints its readings on stderr while popen reads stdout.
    cmd += " -filter_complex 'concat=n=" + std::to_string(paths.size()) +
           ":v=0:a=1,ebur128' -f null - 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    ::pclose(pipe);
    // The summary's "I:" line comes last.
    std::smatch m;
    // Stays empty if nothing matches, for instance when ffmpeg fails, and the callers' ASSERT_TRUE
    // catches that. The filter prints running readings too, so each match overwrites the one
    // before and the summary's is left. "I:   -21.5 LUFS" gives -21.5.
    std::optional<double> value;
    const std::regex re(R"(I:\s+(-?[0-9.]+) LUFS)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator();
         ++it)
        value = std::stod((*it)[1]);
    return value;
}

// Sets both switches in one update; the other settings keep their values.
void set_switches(bool acoustic, bool tempo) {
    core::update_settings([&](core::Settings& s) {
        s.acoustic_analysis = acoustic;
        s.tempo_analysis = tempo;
    });
}

// The files, the catalogue and what the passes store are shared by the whole suite, so the tests
// build on one another in the order they stand. The idle report expects six tracks without a gain,
// ReplayGainPassStoresWhatTheMeterReads fills them in, and later tests call forget_gains to start
// over. A test that changes stored rows has to put back what later ones count on.
class TaskMethodsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        services::testing::app();
        // Fixes the language, because the answers are compared with English text such as "under a
        // minute".
        i18n::select_locale(std::string("en-CA"));
        data = new TempDir;
        music = data->path() / "music";
        fs::create_directories(music);
        // An album of three at different levels, a loner, and names in other scripts.
        const std::vector<Tone> tones = {
            {"a1.flac", "Rain", "Drops", "Drops", "Weather", -4},
            {"a2.flac", "Snow", "Drops", "Drops", "Weather", -14},
            {"a3.flac", "Hail", "Drops", "Drops", "Weather", -24},
            {"solo.flac", "さくら", "きゃりー", "", "", -10},
            {"kanji.flac", "東京", "きゃりー", "", "", -12},
            {"hangul.flac", "Seoul", "아이유", "", "", -8},
        };
        for (const auto& t : tones) ASSERT_TRUE(make_tone(music / t.name, t)) << t.name;
        // Set before the catalogue is made, so that it finds the music folder in the settings.
        services::testing::set_library_settings({music}, true, 0);
        library = new services::Library(services::CatalogueSetup{data->path() / "db"});
        // Being idle isn't enough: the tests need the projection, which the scan has to deliver
        // first.
        ASSERT_TRUE(wait_until([] { return library->idle() && library->projection(); },
                               std::chrono::seconds(30)));
        // Six rows, one per tone. The counts in the tests below rest on this number.
        ASSERT_EQ(library->projection()->row_count(), tones.size()) << library->notice();
    }
    static void TearDownTestSuite() {
        // The catalogue first, so nothing writes into the folder as it goes.
        delete library;
        library = nullptr;
        delete data;
        data = nullptr;
    }
    // Each test begins with both analysis switches off and no pass running, and turns on what it
    // needs.
    void SetUp() override {
        set_switches(false, false);
        for (PassKind kind : services::passes::kPassKinds)
            ASSERT_FALSE(pass_status_slots().running(kind));
    }
    // Asks each pass to stop, waits until it has, and only then empties its slot, so a pass that
    // is still working keeps its status and nothing reaches the next test.
    void TearDown() override {
        for (PassKind kind : services::passes::kPassKinds) {
            pass_status_slots().request_stop(kind);
            EXPECT_TRUE(wait_until([kind] { return !pass_status_slots().running(kind); }))
                << services::passes::pass_name(kind);
            pass_status_slots().empty(kind);
        }
    }

    // Goes through the same command table as a client's request, so the dispatch by method is
    // tested too.
    ipc::IpcAnswer call(ipc::Method method, Json params = {}) {
        return commands.call(method, params);
    }

    static inline TempDir* data = nullptr;
    static inline fs::path music;
    static inline services::Library* library = nullptr;
    // Made anew for each test, after SetUpTestSuite has set the library pointer. There is no
    // player, as the task methods here work on the library alone.
    AppCommands commands{AppServices{nullptr, library}};
};

TEST(PassEntry, ProgressKeysFirstAndOwnKeysReplaceInPlace) {
    PassStatus status;
    status.done = 12;
    status.total = 48;
    status.failed = 1;
    status.set_current("/music/x.flac");
    status.cancel = true;
    // Sixty seconds for 12 items is 5 seconds each. With 36 of the 48 left, that makes the 180
    // seconds expected below.
    status.pace.start(i18n::Pace::Clock::now() - std::chrono::seconds(60));
    const Json progress = pass_progress(status);
    EXPECT_EQ(keys_of(progress), (std::vector<std::string>{"done", "total", "failed", "current",
                                                           "stopping", "eta_secs"}));
    ASSERT_TRUE(progress["eta_secs"].is_number_float());
    // The clock moves on between the start and the reading, hence the tolerance.
    EXPECT_NEAR(progress["eta_secs"].get<double>(), 180.0, 0.5);

    Json own = Json::object();
    own["unit"] = "artists";
    own["non_latin"] = 2;
    own["total"] = 7;
    // The progress keys come first, then running, enabled and missing, then the pass's own keys.
    // An own key that is already there, here total, changes the value but keeps its place: 7
    // stands where 48 was.
    const Json entry = pass_entry(true, 5, own, progress);
    EXPECT_EQ(keys_of(entry), (std::vector<std::string>{
                                  "done", "total", "failed", "current", "stopping", "eta_secs",
                                  "running", "enabled", "missing", "unit", "non_latin"}));
    EXPECT_EQ(entry["total"], 7);  // the pass's own total, in the progress key's place
    EXPECT_EQ(entry["running"], true);
    EXPECT_EQ(entry["current"], "/music/x.flac");

    // Without progress the entry has no counters, just the three common keys and the pass's own.
    const Json idle = pass_entry(false, 3, Json{{"refused", 1}}, std::nullopt);
    EXPECT_EQ(idle, Json::parse(R"({"running":false,"enabled":false,"missing":3,"refused":1})"));
}

TEST(PassEntry, TimeLeftIsNullUntilThreeItemsAndFiveSeconds) {
    struct Case {
        std::uint64_t done;
        std::optional<int> seconds_ago;  // none: pace never started
        bool known;
    };
    // In turn: a pace that never started, too few items (2), too little time (4 seconds), just
    // past both limits (3 items in 6 seconds), and more done than the total of 48.
    const std::vector<Case> cases = {
        {12, std::nullopt, false}, {2, 60, false}, {12, 4, false}, {3, 6, true}, {60, 60, true}};
    for (const auto& c : cases) {
        PassStatus status;
        status.done = c.done;
        status.total = 48;
        if (c.seconds_ago)
            status.pace.start(i18n::Pace::Clock::now() - std::chrono::seconds(*c.seconds_ago));
        const Json eta = pass_progress(status)["eta_secs"];
        EXPECT_EQ(!eta.is_null(), c.known) << c.done;
        // More done than the total leaves nothing to wait for.
        if (c.done == 60) {
            EXPECT_EQ(eta.get<double>(), 0.0);
        }
    }
    PassStatus status;
    status.done = 12;
    status.total = 48;
    status.pace.start(i18n::Pace::Clock::now() - std::chrono::seconds(60));
    // The elapsed time is a little over 60 seconds, so the number may be written with decimals
    // after 180. Searching for the start of it accepts both forms.
    EXPECT_NE(ipc::dump_compact(pass_progress(status)).find("\"eta_secs\":180"), std::string::npos);
}

TEST(ParsePassName, OnlyTheFiveExactNames) {
    const Json usage =
        Json{{"code", -32602},
             {"message",
              "invalid params: takes {\"pass\": \"acoustic\" | \"replaygain\" | \"tempo\" "
              "| \"sortnames\" | \"romanize\"}"}};
    // Names are matched exactly, with no trimming and no folding of case. A value of another type,
    // absent params and a bare array get the same usage message.
    for (const Json& params : {Json{{"pass", "Tempo"}}, Json{{"pass", " tempo"}}, Json{{"pass", 1}},
                               Json(), Json::array({"tempo"}), Json{{"pass", "tempo "}}}) {
        auto parsed = parse_pass_name(params);
        ASSERT_FALSE(parsed.has_value()) << params.dump();
        EXPECT_EQ((Json{{"code", parsed.error().code}, {"message", parsed.error().message}}),
                  usage);
    }
    // The other direction: the name each pass goes by parses back to that pass, so the two can't
    // drift apart unnoticed.
    for (PassKind kind : services::passes::kPassKinds) {
        auto parsed = parse_pass_name(Json{{"pass", services::passes::pass_name(kind)}});
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, kind);
    }
}

TEST_F(TaskMethodsTest, IdleReportHasEveryPassAndNoJobs) {
    // Only tempo is switched on, so the report has to read each pass's own switch.
    set_switches(false, true);
    auto a = call(ipc::Method::TasksStatus, Json{{"pass", "tempo"}});  // params are ignored
    ASSERT_TRUE(a.has_value());
    const Json& r = *a;
    EXPECT_EQ(keys_of(r), (std::vector<std::string>{"acoustic", "replaygain", "tempo", "sortnames",
                                                    "romanize", "plugin_jobs"}));
    EXPECT_EQ(r["plugin_jobs"], Json::array());
    // What is missing is counted even while the switch is off.
    EXPECT_EQ(r["acoustic"], Json::parse(R"({"running":false,"enabled":false,"missing":6})"));
    EXPECT_EQ(r["replaygain"], Json::parse(R"({"running":false,"enabled":true,"missing":6})"));
    // The refused count belongs to tempo alone. Its keys are checked here and its values one by
    // one.
    EXPECT_EQ(keys_of(r["tempo"]),
              (std::vector<std::string>{"running", "enabled", "missing", "refused"}));
    EXPECT_EQ(r["tempo"]["enabled"], true);
    EXPECT_EQ(r["tempo"]["missing"], 6);
    // Artists Drops, きゃりー, 아이유: the last two file outside Latin letters.
    EXPECT_EQ(
        r["sortnames"],
        Json::parse(
            R"({"running":false,"enabled":true,"missing":3,"unit":"artists","non_latin":2,"total":3})"));
    // Candidates: さくら, 東京 (read as Japanese beside kana: needs the dictionary),
    // the artists きゃりー and 아이유. Examined: 6 titles, 3 artists, 1 album.
    EXPECT_EQ(r["romanize"],
              Json::parse(R"({"running":false,"enabled":true,"missing":4,"unit":"values",
        "total":10,"kanji":1,"dictionary_installed":false,"skipped":1})"));
}

TEST_F(TaskMethodsTest, RunningSortNamePassShowsProgressThenStops) {
    // Takes the slot with no worker behind it, so the counters hold still and the test can set
    // them by hand.
    auto status = services::passes::occupy_slot(PassKind::sortnames);
    status->total = 2;
    status->done = 1;
    status->set_current("きゃりー");
    auto a = call(ipc::Method::TasksStatus);
    ASSERT_TRUE(a.has_value());
    const Json entry = (*a)["sortnames"];
    EXPECT_EQ(keys_of(entry), (std::vector<std::string>{
                                  "done", "total", "failed", "current", "stopping", "eta_secs",
                                  "running", "enabled", "missing", "unit", "non_latin"}));
    EXPECT_EQ(entry["total"], 3);  // distinct artist names, not the run's 2
    EXPECT_EQ(entry["done"], 1);
    EXPECT_EQ(entry["current"], "きゃりー");
    EXPECT_EQ(entry["stopping"], false);
    // No estimate: the pace was never started, and one item would be too few anyway.
    EXPECT_EQ(entry["eta_secs"], nullptr);
    // Another pass's slot is untouched.
    EXPECT_EQ((*a)["tempo"]["running"], false);

    auto refused = call(ipc::Method::TasksStart, Json{{"pass", "sortnames"}});
    EXPECT_EQ(error_of(refused)["message"], "the sort-name pass is already running");
    for (int i = 0; i < 2; ++i) {  // a second stop changes nothing
        auto stop = call(ipc::Method::TasksStop, Json{{"pass", "sortnames"}});
        ASSERT_TRUE(stop.has_value()) << error_of(stop).dump();
        EXPECT_EQ(*stop, Json::parse(R"({"stopping":true})"));
    }
    // The stop raises the flag in the very status the pass holds, and the entry then says
    // stopping. Ending is up to the pass itself.
    EXPECT_TRUE(status->cancel);
    EXPECT_EQ((*call(ipc::Method::TasksStatus))["sortnames"]["stopping"], true);
    // No worker will ever clear this slot. Left occupied, it would make TearDown wait for a pass
    // that can't end.
    pass_status_slots().empty(PassKind::sortnames);
}

TEST_F(TaskMethodsTest, StopRules) {
    struct Case {
        Json params;
        std::string message;
    };
    // A job handle counts only if it is a whole number from zero up. -1, "5" and 2.5 are passed
    // over and the pass name decides.
    const std::vector<Case> cases = {
        {Json{{"job", 5}}, "no plugin job 5 is running"},
        {Json{{"job", 5}, {"pass", "tempo"}}, "no plugin job 5 is running"},  // a job handle wins
        {Json{{"job", -1}, {"pass", "tempo"}}, "the tempo pass isn't running"},
        {Json{{"job", "5"}, {"pass", "tempo"}}, "the tempo pass isn't running"},
        {Json{{"job", 2.5}, {"pass", "tempo"}}, "the tempo pass isn't running"},
        {Json{{"pass", "romanize"}}, "the romanize pass isn't running"},
        {Json{{"pass", "replaygain"}}, "the replaygain pass isn't running"},
    };
    for (const auto& c : cases) {
        auto a = call(ipc::Method::TasksStop, c.params);
        const Json expected = {{"code", -32000}, {"message", c.message}};
        EXPECT_EQ(error_of(a), expected) << c.params.dump();
    }
    // With the handle passed over and no pass named, nothing is left to stop, so this is a usage
    // error and not a refusal.
    auto bad = call(ipc::Method::TasksStop, Json{{"job", -1}});
    EXPECT_EQ(error_of(bad)["code"], -32602);
}

TEST_F(TaskMethodsTest, StartRefusalsAndAnswers) {
    // SetUp has switched both analyses off. The refusal names the setting that turns this one on.
    auto off = call(ipc::Method::TasksStart, Json{{"pass", "acoustic"}});
    EXPECT_EQ(error_of(off)["message"],
              "acoustic analysis is switched off; turn on \"Describe How Tracks Sound\" on "
              "Settings > Library first");
    auto tempo_off = call(ipc::Method::TasksStart, Json{{"pass", "tempo"}});
    EXPECT_EQ(error_of(tempo_off)["message"],
              "tempo analysis is switched off; turn on \"Work Out How Fast Tracks Run\" on "
              "Settings > Library first");
    EXPECT_EQ(error_of(call(ipc::Method::TasksStart, Json{{"pass", "Tempo"}}))["code"], -32602);

    // A running pass is refused as running even with its switch now off.
    auto running = services::passes::occupy_slot(PassKind::acoustic);
    EXPECT_EQ(error_of(call(ipc::Method::TasksStart, Json{{"pass", "acoustic"}}))["message"],
              "the acoustic pass is already running");
    // Freed again, or the acoustic starts further down would be refused as already running.
    pass_status_slots().empty(PassKind::acoustic);

    // These values show up in the answers below. Zero acoustic workers is answered as 1 and
    // tempo's 3 as 3; with no acoustic pace kept the estimate is null, while tempo's pace gives it
    // a text.
    core::update_settings([](core::Settings& s) {
        s.acoustic_analysis = true;
        s.tempo_analysis = true;
        s.acoustic_workers = 0;
        s.tempo_workers = 3;
        s.session.tempo_pace = 2.0f;
        s.session.acoustic_pace.clear();
    });
    // Two tracks the analysis refused before.
    ASSERT_TRUE(library->store());
    // Two of the six tracks, which leaves four for an ordinary tempo run and two for one that
    // retries.
    const std::vector<library::TrackPart> refused = {{(music / "a1.flac").string(), 0},
                                                     {(music / "a2.flac").string(), 0}};
    ASSERT_TRUE(library::mark_tempo_refused(*library->store(), refused).has_value());

    // Without an engine a pass is refused, never reported as started.
    for (const char* name : {"acoustic", "tempo", "sortnames"})
        EXPECT_EQ(error_of(call(ipc::Method::TasksStart, Json{{"pass", name}}))["message"],
                  fmt::format("the {} pass is not available in this build", name));

    // Once a subsystem installs its start, the full start answer comes back.
    std::vector<std::pair<PassKind, bool>> started;
    // These starters only note the call. No slot is taken, so tempo can be started twice in a row
    // below without being refused.
    for (auto kind : {PassKind::acoustic, PassKind::tempo, PassKind::sortnames})
        passes::install_pass_starter(kind,
                                     [&started, kind](QPointer<services::Library>, bool option) {
                                         started.emplace_back(kind, option);
                                     });
    auto acoustic = call(ipc::Method::TasksStart, Json{{"pass", "acoustic"}});
    ASSERT_TRUE(acoustic.has_value()) << error_of(acoustic).dump();
    EXPECT_EQ(*acoustic, Json::parse(R"({"started":true,"missing":6,"workers":1,"estimate":null,
        "model":"Timbre sketch","save":"database"})"));

    // Retrying takes the refused tracks alone: missing is 2, not 6.
    auto tempo = call(ipc::Method::TasksStart, Json{{"pass", "tempo"}, {"retry_refused", true}});
    ASSERT_TRUE(tempo.has_value()) << error_of(tempo).dump();
    EXPECT_EQ(*tempo,
              Json::parse(R"({"started":true,"missing":2,"workers":3,"estimate":"under a minute",
        "retry_refused":true})"));
    // Only a real true asks for a retry. The text "yes" is answered as false and the ordinary four
    // tracks are taken.
    auto tempo_yes =
        call(ipc::Method::TasksStart, Json{{"pass", "tempo"}, {"retry_refused", "yes"}});
    ASSERT_TRUE(tempo_yes.has_value());
    EXPECT_EQ((*tempo_yes)["missing"], 4);
    EXPECT_EQ((*tempo_yes)["retry_refused"], false);
    // Still two, as the noted starts ran nothing.
    EXPECT_EQ((*call(ipc::Method::TasksStatus))["tempo"]["refused"], 2);

    // The run covers just the names outside Latin letters, so it has 2 to do where the status
    // report counts 3 artists.
    auto sortnames = call(ipc::Method::TasksStart, Json{{"pass", "sortnames"}});
    ASSERT_TRUE(sortnames.has_value());
    EXPECT_EQ(*sortnames,
              Json::parse(R"({"started":true,"missing":2,"workers":1,"estimate":"under a minute",
        "scope":"non-latin","unit":"artists"})"));
    // The flag handed to the starter follows retry_refused, true for the first tempo start alone.
    EXPECT_EQ(started, (std::vector<std::pair<PassKind, bool>>{{PassKind::acoustic, false},
                                                               {PassKind::tempo, true},
                                                               {PassKind::tempo, false},
                                                               {PassKind::sortnames, false}}));
    // The starters hold a reference to the local list, so they have to be taken out before it
    // goes.
    for (auto kind : {PassKind::acoustic, PassKind::tempo, PassKind::sortnames})
        passes::install_pass_starter(kind, {});
}

TEST_F(TaskMethodsTest, AcousticAndTempoPassesReportLiveThroughTheirSlots) {
    set_switches(true, true);
    core::update_settings([](core::Settings& s) {
        s.acoustic_workers = 1;
        s.tempo_workers = 2;
        s.acoustic_save = core::AcousticSave::database;
    });
    // Clears what earlier tests stored, the refusals from StartRefusalsAndAnswers among them, so
    // both passes have six tracks to do.
    ASSERT_TRUE(
        library->store()
            ->exec("DELETE FROM embeddings; UPDATE tracks SET bpm = NULL, bpm_source = NULL")
            .has_value());
    // From here the real engines run, in place of the noting starters of the test before.
    passes::install_analysis_pass_starters();
    auto started = call(ipc::Method::TasksStart, Json{{"pass", "acoustic"}});
    ASSERT_TRUE(started.has_value()) << error_of(started).dump();
    EXPECT_EQ((*started)["missing"], 6);
    EXPECT_EQ((*started)["model"], "Timbre sketch");
    EXPECT_EQ(error_of(call(ipc::Method::TasksStart, Json{{"pass", "acoustic"}}))["message"],
              "the acoustic pass is already running");
    // Each status call reads the pass's own counters as they are.
    std::vector<Json> readings;
    // Polls the report until the pass has ended and keeps each reading taken while it ran. The
    // last one, no longer running, isn't kept.
    ASSERT_TRUE(wait_until(
        [&] {
            const Json entry = (*call(ipc::Method::TasksStatus))["acoustic"];
            if (entry["running"] == true) readings.push_back(entry);
            return entry["running"] == false;
        },
        std::chrono::seconds(60)));
    ASSERT_FALSE(readings.empty());
    // Acoustic adds no keys of its own, so its running entry ends with missing.
    EXPECT_EQ(keys_of(readings.back()),
              (std::vector<std::string>{"done", "total", "failed", "current", "stopping",
                                        "eta_secs", "running", "enabled", "missing"}));
    // The done count may stand still between two readings but not fall.
    for (std::size_t i = 1; i < readings.size(); ++i)
        EXPECT_GE(readings[i]["done"].get<int>(), readings[i - 1]["done"].get<int>());
    const Json after = (*call(ipc::Method::TasksStatus))["acoustic"];
    EXPECT_EQ(after["missing"], 0);
    // One row per track, so none was left out or stored twice under this model.
    EXPECT_EQ(*library->store()->query_int(
                  "SELECT COUNT(*) FROM embeddings WHERE model = 'dsp-timbre-1' AND dim = 64"),
              6);

    // Three seconds of a steady tone hold no tempo: every track is refused.
    auto tempo = call(ipc::Method::TasksStart, Json{{"pass", "tempo"}});
    ASSERT_TRUE(tempo.has_value()) << error_of(tempo).dump();
    EXPECT_EQ((*tempo)["missing"], 6);
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::tempo); },
                           std::chrono::seconds(60)));
    // A refused track counts as refused and no longer as missing, otherwise each run would take it
    // up again.
    const Json timed = (*call(ipc::Method::TasksStatus))["tempo"];
    EXPECT_EQ(timed["missing"], 0);
    EXPECT_EQ(timed["refused"], 6);

    // A stop asked at once ends the next run after the track in hand.
    ASSERT_TRUE(library->store()->exec("DELETE FROM embeddings").has_value());
    ASSERT_TRUE(call(ipc::Method::TasksStart, Json{{"pass", "acoustic"}}).has_value());
    auto stop = call(ipc::Method::TasksStop, Json{{"pass", "acoustic"}});
    ASSERT_TRUE(stop.has_value()) << error_of(stop).dump();
    // The slot stays taken until the track in hand is finished, and meanwhile the report shows the
    // stop.
    EXPECT_EQ((*call(ipc::Method::TasksStatus))["acoustic"]["stopping"], true);
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::acoustic); }));
    EXPECT_LT(*library->store()->query_int("SELECT COUNT(*) FROM embeddings"), 6);
    // Back to no starters, so the real engines don't outlast this test.
    for (auto kind : {PassKind::acoustic, PassKind::tempo}) passes::install_pass_starter(kind, {});
}

TEST_F(TaskMethodsTest, ReplayGainPassStoresWhatTheMeterReads) {
    // With a pace of zero there is nothing to reckon from, hence the null estimate in the answer.
    core::update_settings([](core::Settings& s) {
        s.replaygain_workers = 2;
        s.session.replaygain_pace = 0.0f;
        s.replay_gain.save = core::ReplayGainSave::database;
    });
    auto a = call(ipc::Method::TasksStart, Json{{"pass", "replaygain"}});
    ASSERT_TRUE(a.has_value()) << error_of(a).dump();
    EXPECT_EQ(*a,
              Json::parse(
                  R"({"started":true,"missing":6,"workers":2,"estimate":null,"save":"database"})"));
    // Keeps a share in the status, so the counters can still be read after the pass has ended.
    auto status = services::passes::running_replaygain_status();
    ASSERT_TRUE(status);
    // While it runs a second start is refused and another pass may start.
    auto again = call(ipc::Method::TasksStart, Json{{"pass", "replaygain"}});
    EXPECT_EQ(error_of(again)["message"], "the ReplayGain pass is already running");
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::replaygain); },
                           std::chrono::seconds(60)));
    EXPECT_EQ(status->total, 6u);
    EXPECT_EQ(status->done, 6u);
    EXPECT_EQ(status->failed, 0u);

    // Read back from the store and compared with a second meter, ffmpeg's, instead of with fixed
    // numbers.
    auto gains = library::measured_gains(*library->store());
    ASSERT_TRUE(gains.has_value());
    ASSERT_EQ(gains->size(), 6u);
    std::optional<float> album_gain;
    for (const auto& g : *gains) {
        const auto reference = ffmpeg_loudness({g.path});
        ASSERT_TRUE(reference) << g.path;
        ASSERT_TRUE(g.track_gain) << g.path;
        // The gain is what lifts or lowers the track to -18 LUFS: a file measured at -24 gets +6
        // dB. The two meters may differ by 0.3 dB.
        EXPECT_NEAR(*g.track_gain, -18.0 - *reference, 0.3) << g.path;
        ASSERT_TRUE(g.track_peak);
        EXPECT_GT(*g.track_peak, 0.0f);
        // a1, a2 and a3 are the files with an album tag, and no other file name starts with an a.
        // A track without an album gets no album gain.
        const bool in_album = fs::path(g.path).filename().string().starts_with("a");
        EXPECT_EQ(g.album_gain.has_value(), in_album) << g.path;
        if (in_album) {
            // Compared exactly, since the tracks of an album share one value and not three close
            // ones.
            if (album_gain) {
                EXPECT_EQ(*g.album_gain, *album_gain);
            }
            album_gain = g.album_gain;
        }
    }
    // The album's loudness pools the three files' gating blocks, as one programme.
    ASSERT_TRUE(album_gain);
    const auto album = ffmpeg_loudness({music / "a1.flac", music / "a2.flac", music / "a3.flac"});
    ASSERT_TRUE(album);
    EXPECT_NEAR(*album_gain, -18.0 - *album, 0.3);
    // The counts come from the catalogue, which has to take in the new gains first.
    ASSERT_TRUE(wait_until([] { return library->idle(); }));
    auto after = call(ipc::Method::TasksStatus);
    EXPECT_EQ((*after)["replaygain"]["missing"], 0);
    EXPECT_EQ((*after)["replaygain"]["running"], false);
}

// Calls the pass directly with a status of its own, so neither the slots nor the commands take
// part.
TEST_F(TaskMethodsTest, RaisedStopFlagEndsTheRunWithNothingMeasured) {
    auto status = std::make_shared<PassStatus>();
    status->cancel = true;
    // An earlier test may have stored gains already, so the count is compared with what was there
    // and not with zero.
    const auto before = library::measured_gains(*library->store());
    auto outcome = services::passes::run_replaygain(library->db_path(), status, 4,
                                                    core::ReplayGainSave::database);
    // A run that was stopped is a success with zero rows, not an error.
    ASSERT_TRUE(outcome.has_value()) << outcome.error().message;
    EXPECT_EQ(outcome->rows, 0u);
    EXPECT_EQ(status->done, 0u);
    EXPECT_EQ(library::measured_gains(*library->store())->size(), before->size());
}

// Every gain forgotten, so the pass has the whole library to do again.
void forget_gains(services::Library& library) {
    // A failed assertion leaves this helper only; the calling test goes on. The source is cleared
    // along with the values, so no row claims a measurement it no longer has.
    ASSERT_TRUE(library.store()
                    ->exec("UPDATE tracks SET rg_track_gain = NULL, rg_track_peak = NULL, "
                           "rg_album_gain = NULL, "
                           "rg_album_peak = NULL, rg_source = NULL")
                    .has_value());
}

TEST_F(TaskMethodsTest, StopAskedRightAfterTheStartEndsTheRunEarly) {
    forget_gains(*library);
    ASSERT_TRUE(call(ipc::Method::TasksStart, Json{{"pass", "replaygain"}}).has_value());
    // Fetched before the stop, while the slot still has it; the counters are read after the end.
    auto status = services::passes::running_replaygain_status();
    ASSERT_TRUE(status);
    auto stop = call(ipc::Method::TasksStop, Json{{"pass", "replaygain"}});
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ((*call(ipc::Method::TasksStatus))["replaygain"]["stopping"], true);
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::replaygain); }));
    // The workers look at the flag before every file and every quarter second of audio.
    EXPECT_LT(status->done, 6u);
    // What was measured before the stop is kept: the store holds as many gains as the pass counted
    // as done.
    EXPECT_EQ(library::measured_gains(*library->store())->size(), status->done.load());
}

TEST_F(TaskMethodsTest, TagsModeWritesTheFilesAndLeavesTheStore) {
    forget_gains(*library);
    auto status = std::make_shared<PassStatus>();
    // With tags as the target the results go into the six files, so rows stays 0 and rewritten
    // lists them.
    auto outcome =
        services::passes::run_replaygain(library->db_path(), status, 2, core::ReplayGainSave::tags);
    ASSERT_TRUE(outcome.has_value()) << outcome.error().message;
    EXPECT_EQ(outcome->rows, 0u);
    EXPECT_EQ(outcome->rewritten.size(), 6u);
    EXPECT_EQ(status->failed, 0u);
    // forget_gains emptied the store above, so a gain found here would have come from this run.
    EXPECT_TRUE(library::measured_gains(*library->store())->empty());
    // The file now carries its gain for the next scan to read.
    const std::string cmd =
        "ffprobe -v error -show_entries format_tags=REPLAYGAIN_TRACK_GAIN -of csv=p=0 '" +
        (music / "solo.flac").string() + "'";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_TRUE(pipe);
    char buf[256] = {};
    // Reads at most 255 bytes. The string is built from the count returned, so it doesn't depend
    // on a terminator.
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, pipe);
    ::pclose(pipe);
    const std::string text(buf, n);
    // A sign, digits, two decimals and the unit, as in "+12.34 dB". The plus is expected because
    // this tone lies below -18 LUFS and has to be raised.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(^\+[0-9]+\.[0-9]{2} dB)"))) << text;
}

TEST_F(TaskMethodsTest, ReadingsOfAnotherRomaniserVersionAreCountedAgain) {
    // Inserts the artist's row the first time and afterwards changes only its source, so the cases
    // differ in nothing else.
    auto set_source = [](std::string_view source) {
        auto st = library->store()->prepare(
            "INSERT INTO artist_meta (name, sort_name, source, fetched) VALUES ('きゃりー', "
            "'Kyari', ?1, 0) "
            "ON CONFLICT(name) DO UPDATE SET source = excluded.source");
        ASSERT_TRUE(st.has_value());
        ASSERT_TRUE(st->bind(1, source).has_value());
        ASSERT_TRUE(st->run().has_value());
        // Taken before the refresh. The catalogue may still look idle right after the call, and
        // only a changed number proves that the new row has been read.
        const auto generation = library->generation();
        library->catalog_refresh_or_defer();
        ASSERT_TRUE(
            wait_until([&] { return library->idle() && library->generation() != generation; }));
    };
    struct Case {
        std::string source;
        bool stale;
    };
    // A source without a number or with 2 is from an older romaniser and is to be done again; 3 is
    // current. A name the user typed is never stale.
    for (const Case& c : {Case{"romanized", true}, Case{"romanized:2", true},
                          Case{"romanized:3", false}, Case{"user", false}}) {
        set_source(c.source);
        const auto stale = services::passes::stale_romanizations(library->db_path());
        EXPECT_EQ(stale.artists.contains("きゃりー"), c.stale) << c.source;
        auto r = call(ipc::Method::TasksStatus);
        ASSERT_TRUE(r.has_value());
        // The artist has a sort name now: one fewer for the sort-name pass.
        EXPECT_EQ((*r)["sortnames"]["missing"], 2) << c.source;
        // Three values need a reading in any case: さくら, 東京 and 아이유. A stale きゃりー makes it four.
        EXPECT_EQ((*r)["romanize"]["missing"], c.stale ? 4 : 3) << c.source;
    }
    // Puts the artists back as they were, and waits for the catalogue to notice, because the
    // romanise test below counts four values again.
    ASSERT_TRUE(library->store()->exec("DELETE FROM artist_meta").has_value());
    const auto generation = library->generation();
    library->catalog_refresh_or_defer();
    ASSERT_TRUE(wait_until([&] { return library->idle() && library->generation() != generation; }));
}

TEST(StaleRomanizations, UnreadableRowsCountNone) {
    // A database that can't be opened gives empty sets, so the status report needs no error path
    // for it.
    const auto stale =
        services::passes::stale_romanizations("/nonexistent-folder-of-zyv/library.db");
    EXPECT_TRUE(stale.titles.empty());
    EXPECT_TRUE(stale.albums.empty());
    EXPECT_TRUE(stale.artists.empty());
}

TEST_F(TaskMethodsTest, RomanizePassStoresReadingsAndSkipsKanjiWithoutDictionary) {
    // Two titles and two artists, the kanji title among them. The answer already says that this
    // one will be skipped.
    auto a = call(ipc::Method::TasksStart, Json{{"pass", "romanize"}});
    ASSERT_TRUE(a.has_value()) << error_of(a).dump();
    EXPECT_EQ((*a)["missing"], 4);
    EXPECT_EQ((*a)["kanji"], 1);
    EXPECT_EQ((*a)["skipped"], 1);
    EXPECT_EQ(keys_of(*a), (std::vector<std::string>{"started", "missing", "workers", "estimate",
                                                     "unit", "kanji", "skipped"}));
    // Fetched while the slot has it, since the counters are checked after the run.
    auto status = pass_status_slots().get(PassKind::romanize);
    ASSERT_TRUE(status);
    ASSERT_TRUE(wait_until([] { return !pass_status_slots().running(PassKind::romanize); }));
    // The skipped title counts as done and as failed too, so done still reaches the total.
    EXPECT_EQ(status->total, 4u);
    EXPECT_EQ(status->done, 4u);
    EXPECT_EQ(status->failed, 1u);
    EXPECT_EQ(status->skipped_kanji, 1u);

    // No condition is needed: さくら is the one title that gets a reading, as 東京 is skipped and the
    // other titles are in Latin letters.
    auto st = library->store()->prepare("SELECT title_sort, source FROM track_meta");
    ASSERT_TRUE(st.has_value());
    // An error and an empty table both come out false and end the test before the columns are
    // read.
    ASSERT_TRUE(st->step().value_or(false));
    EXPECT_EQ(st->text(0), "Sakura");
    EXPECT_EQ(st->text(1), "romanized:3");
    // The artists きゃりー and 아이유, both marked with the current version.
    EXPECT_EQ(library->store()
                  ->query_int("SELECT COUNT(*) FROM artist_meta WHERE source = 'romanized:3'")
                  .value_or(0),
              2);
    // The refreshed projection leaves only the unreadable kanji title.
    ASSERT_TRUE(wait_until([&] {
        // Asked again on each poll, because the pass ends before the catalogue has taken in its
        // readings.
        auto r = call(ipc::Method::TasksStatus);
        return library->idle() && r && (*r)["romanize"]["missing"] == 1;
    }));
}

}  // namespace
}  // namespace zyv::control
