// What the tasks window and its chip say for a job: status lines, idle
// summaries, start states and the chip, in English.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tools/tasks/task_rows.h"
#include "i18n/locales.h"

namespace zyv::tools::tasks {
namespace {

// Compares, letter for letter, the English texts and states that the task row functions return for
// hand-built values: progress for a running job, workloads and facts for an idle one, and a job
// kind with its counts for the chip. No window, job slot or catalogue takes part, so a failure
// points at the wording or the arithmetic behind it. The fixture selects the locale before each
// test because the expected strings are English. The table-driven tests give each case a name and
// stream it on failure, which tells the broken row.
class TaskRows : public ::testing::Test {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
};

TEST_F(TaskRows, StatusLineOfARunningJob) {
    struct Case {
        const char* name;
        JobProgress p;
        std::string line;
    };
    // JobProgress is filled by position: seconds left, current item, done, total, failed, then
    // flags, so a member added in the middle would shift these rows. 90.0 seconds reads as "about
    // 2 minutes", 12 done of 10 is held at "10 of 10", and 1 of 3 loses its fraction to give
    // "33%". A total of 0 means not counted yet.
    const Case cases[] = {
        {"no total yet", {std::nullopt, "", 0, 0, 0}, "Working out what's missing..."},
        {"done clamped to total", {std::nullopt, "", 12, 10, 0}, "10 of 10"},
        {"time left and failures",
         {90.0, "", 3, 10, 1},
         "3 of 10, about 2 minutes left (1 failed)"},
        {"a plugin job shows its percent", {std::nullopt, "", 1, 3, 0, false, false, true}, "33%"},
        {"a plugin job without a total shows nothing",
         {std::nullopt, "", 1, 0, 0, false, false, true},
         ""},
    };
    for (const Case& c : cases) EXPECT_EQ(status_line(c.p), c.line) << c.name;
}

TEST_F(TaskRows, BarAndCurrentItem) {
    // A total of 0 gives an empty bar instead of a division by zero, and 12 of 10 stops at 1.0 so
    // that the fill cannot outgrow its track.
    EXPECT_DOUBLE_EQ(bar_fraction(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(bar_fraction(12, 10), 1.0);
    EXPECT_DOUBLE_EQ(bar_fraction(1, 4), 0.25);
    // The last flag marks the current item as a path, which is cut to what follows the last slash.
    // A path ending in a slash therefore leaves nothing to show, and with the flag off the text
    // comes through whole.
    JobProgress path{std::nullopt, "/music/a/b/07 song.flac", 0, 1, 0, true};
    EXPECT_EQ(shown_current(path), "07 song.flac");
    path.current = "/music/a/";
    EXPECT_EQ(shown_current(path), "");
    JobProgress name{std::nullopt, "Beyoncé", 0, 1, 0, false};
    EXPECT_EQ(shown_current(name), "Beyoncé");
}

TEST_F(TaskRows, LastRunLine) {
    // The values are done, failed and whether the run was stopped. The bracket with the failures
    // goes away when none failed.
    EXPECT_EQ(last_run_line({40, 2, true}), "Last run stopped after 40 (2 failed)");
    EXPECT_EQ(last_run_line({7, 0, false}), "Last run finished, 7 done");
}

TEST_F(TaskRows, IdleSummaries) {
    PassWorkloads none;
    PassWorkloads w;
    w.model_label = "Sketch";
    w.music_folders = 3;
    w.scanned = 10;
    w.embedded = 4;
    w.replaygain_total = 10;
    w.replaygain_missing = 0;
    // 10 measured and 2 tagged tracks add up to the "12 tracks have a tempo" below; the 3 refused
    // ones stay out of that sum and get a line of their own.
    w.tempo_measured = 10;
    w.tempo_tagged = 2;
    w.tempo_refused = 3;
    w.sortnames_total = 5;
    w.sortnames_missing = 2;
    w.sortnames_non_latin = 1;
    w.sortnames_estimate = PassEstimate{1, 1, 1.3};
    w.romanize_total = 8;
    w.romanize_missing = 3;
    w.romanize_kanji = 2;
    // The variants copy w, so they must come after its last assignment.
    PassWorkloads off = w;
    off.acoustic_enabled = false;
    off.tempo_enabled = false;
    PassWorkloads scanned_once = w;
    scanned_once.last_scan = 1000;
    SummaryFacts stopped;
    stopped.last_run = LastRun{40, 2, true};
    SummaryFacts later;
    // 1000 + 3 * 3600 is 11800, which is 10800 seconds after the last scan at 1000: the "about 3
    // hours ago" of the second case.
    later.now = 1000 + 3 * 3600;
    SummaryFacts skipped;
    skipped.romanize_skipped = 4;

    struct Case {
        const char* name;
        // A reference, so the workloads above must outlive the table. The facts are held by value
        // and may be temporaries.
        const PassWorkloads& w;
        JobKind kind;
        SummaryFacts facts;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"three folders never scanned", w, JobKind::scan, {}, {"3 folders, never scanned"}},
        {"scanned three hours ago",
         scanned_once,
         JobKind::scan,
         later,
         {"3 folders, last scanned about 3 hours ago"}},
        {"no folders",
         none,
         JobKind::scan,
         {},
         {"No folders added yet. Add one in Settings, under Library"}},
        {"the catalogue's status first",
         w,
         JobKind::scan,
         SummaryFacts{"Scanning..."},
         {"Scanning...", "3 folders, never scanned"}},
        {"acoustic with nothing scanned keeps its fixed text",
         none,
         JobKind::acoustic,
         {},
         {"Nothing scanned to analyze yet"}},
        {"acoustic partly described, no pace measured",
         w,
         JobKind::acoustic,
         {},
         {"Sketch describes 4 of 10 scanned tracks"}},
        {"acoustic switched off",
         off,
         JobKind::acoustic,
         {},
         {"Describing how tracks sound is switched off in Settings, under Library"}},
        {"replaygain all measured, then a stopped run",
         w,
         JobKind::replaygain,
         stopped,
         {"All 10 tracks have a gain to play at", "Last run stopped after 40 (2 failed)"}},
        {"replaygain nothing scanned",
         none,
         JobKind::replaygain,
         {},
         {"Nothing scanned to measure yet"}},
        {"tempo with refused tracks",
         w,
         JobKind::tempo,
         {},
         {"12 tracks have a tempo", "3 tracks have no beat zyv could count"}},
        {"tempo switched off says only that",
         off,
         JobKind::tempo,
         stopped,
         {"Working out how fast tracks run is switched off in Settings, under Library",
          "Last run stopped after 40 (2 failed)"}},
        {"sort names with the non-Latin estimate",
         w,
         JobKind::sortnames,
         {},
         {"2 of 5 artists have no sort name, 1 of them not in Latin letters, under a minute at "
          "1 worker"}},
        {"romanize needing the dictionary, then skipped",
         w,
         JobKind::romanize,
         skipped,
         {"3 of 8 titles, albums and artists have no sort name",
          "2 of them are kanji and need the Japanese dictionary from Settings > Library",
          "4 were skipped for want of the Japanese dictionary"}},
    };
    // Whole vectors are compared, so the order and the number of lines count too: a given status
    // comes before the summary, and the last run comes after it.
    for (const Case& c : cases)
        EXPECT_EQ(job_summary_lines(c.w, c.kind, c.facts), c.lines) << c.name;
}

TEST_F(TaskRows, StartStates) {
    // The workloads decide the outcome when no fact blocks: 5 of 5 described leaves nothing for
    // acoustic, 2 missing gains enable replaygain, and the untouched sort name counts leave
    // nothing to do.
    PassWorkloads w;
    w.music_folders = 1;
    w.scanned = 5;
    w.embedded = 5;
    w.replaygain_missing = 2;
    struct Case {
        const char* name;
        JobKind kind;
        StartFacts facts;
        StartState::Kind state;
        std::string note;
    };
    // The facts start with scanning, then busy. With both set the scanning note wins, and busy
    // alone blocks even a scan.
    const Case cases[] = {
        {"scanning blocks every start",
         JobKind::replaygain,
         {true, true},
         StartState::busy,
         "The library is scanning"},
        {"another busy state",
         JobKind::scan,
         {false, true},
         StartState::busy,
         "The library is busy"},
        {"all described", JobKind::acoustic, {}, StartState::nothing_to_do, ""},
        {"gain to measure", JobKind::replaygain, {}, StartState::enabled, ""},
        {"no names missing", JobKind::sortnames, {}, StartState::nothing_to_do, ""},
        {"a folder to rescan", JobKind::scan, {}, StartState::enabled, ""},
    };
    for (const Case& c : cases) {
        const auto s = start_state(w, c.kind, c.facts);
        EXPECT_EQ(s.kind, c.state) << c.name;
        EXPECT_EQ(s.note, c.note) << c.name;
    }
    // With 1 of 5 described there is work again, so the third fact, a model still downloading, is
    // what the note has to report.
    w.embedded = 1;
    EXPECT_EQ(start_state(w, JobKind::acoustic, {false, false, true}).note,
              "A model is still downloading");
}

TEST_F(TaskRows, Chip) {
    // Without a total there is no percentage to give, so dots stand in its place; 120 of 100 is
    // capped at 100%.
    EXPECT_EQ(chip_entry(JobKind::replaygain, 0, 0).text, "Measuring ...");
    EXPECT_EQ(chip_entry(JobKind::replaygain, 120, 100).text, "Measuring 100%");
    EXPECT_EQ(chip_entry(JobKind::replaygain, 1, 3).icon, "icons/gauge.svg");
    EXPECT_EQ(chip_entry(JobKind::plugin, 1, 2, "Sync").text, "Sync 50%");

    // No entry gives the chip's own icon without text, a single entry passes through with its icon
    // and text, and two are reduced to a count under the chip's own icon.
    const ChipEntry idle = compose_chip({});
    EXPECT_EQ(idle.icon, kChipIcon);
    EXPECT_EQ(idle.text, "");
    const ChipEntry one = compose_chip({chip_entry(JobKind::convert, 1, 4)});
    EXPECT_EQ(one.icon, "icons/audio-lines.svg");
    EXPECT_EQ(one.text, "Converting 25%");
    const ChipEntry two =
        compose_chip({chip_entry(JobKind::convert, 1, 4), chip_entry(JobKind::plugin, 0, 0, "x")});
    EXPECT_EQ(two.icon, kChipIcon);
    EXPECT_EQ(two.text, "2 tasks");
}

TEST_F(TaskRows, EstimateNeedsItemsAndAPace) {
    // Without items or without a measured pace the estimate is empty, not "under a minute".
    EXPECT_FALSE(estimate_at_workers(0, 4, 1.0));
    EXPECT_FALSE(estimate_at_workers(10, 4, 0.0));
    // 100 items at 1.3 seconds are 130 seconds of work: 32.5 seconds shared by 4 workers, a little
    // over 2 minutes for one.
    EXPECT_EQ(estimate_at_workers(100, 4, 1.3), "under a minute at 4 workers");
    // A workers setting of 0 runs one.
    EXPECT_EQ(estimate_at_workers(100, 0, 1.3), "about 2 minutes at 1 worker");
}

TEST_F(TaskRows, TitlesAndButtons) {
    EXPECT_EQ(job_title(JobKind::bake), "Embed Stored Metadata");
    // A plugin job is titled by the text handed in, while the built-in kinds bring their own.
    EXPECT_EQ(job_title(JobKind::plugin, "demo: Sync"), "demo: Sync");
    EXPECT_EQ(job_title(JobKind::sortnames), "Sort Names");
    EXPECT_EQ(job_info(JobKind::tempo).start_id, "tasks-start-analyze-missing");
    // An empty start id marks a kind that has no Start button text here.
    EXPECT_TRUE(job_info(JobKind::convert).start_id.empty());
}

}  // namespace
}  // namespace zyv::tools::tasks
