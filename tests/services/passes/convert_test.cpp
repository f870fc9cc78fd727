// The conversion's command lines, ffmpeg's discovery and answers, the custom
// format check, and single files and runs through real and scripted ffmpegs.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "base/thread.h"
#include "core/settings/settings.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "services/passes/convert/child_run.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/convert/ffmpeg.h"

namespace zyv::services::passes {
namespace {

namespace fs = std::filesystem;
using library::testing_support::TempDir;
using F = i18n::PatternField;
using namespace std::chrono_literals;

// Makes owned strings from literals, which keeps the expected command lines below readable.
std::vector<std::string> v(std::initializer_list<const char*> l) {
    return {l.begin(), l.end()};
}

TEST(FfmpegArgs, WholeFilesSpansAndCustomFormats) {
    // The text in what is printed when the row fails, since two long argument lists alone do not
    // say which case they belong to.
    struct Case {
        const char* what;
        ConvertItem item;
        ConvertFormat format;
        std::vector<std::string> expected;
    };
    // A preset is given by its index: 1 is MP3 at 320k, 3 is Opus at 192k, 4 is 16-bit WAV, so a
    // preset inserted before them shifts these rows. Span times are milliseconds printed as
    // seconds with three decimals: 83250 gives "83.250" and 5 gives "0.005". They stand before -i,
    // where ffmpeg applies them to the input. For a cut track the file's own tags are dropped, and
    // the library's are trimmed, with empty values and the second title left out.
    const std::vector<Case> cases = {
        {"whole file, MP3 320 keeps the cover and the tags",
         {"/m/a.flac", "/o/x.mp3", {}, std::nullopt},
         std::size_t{1},
         v({"-nostdin", "-n",    "-hide_banner", "-loglevel", "error", "-i",      "/m/a.flac",
            "-map",     "0:a:0", "-map",         "0:v?",      "-c:v",  "copy",    "-map_metadata",
            "0",        "-c:a",  "libmp3lame",   "-b:a",      "320k",  "/o/x.mp3"})},
        {"a cue track is cut and tagged from the library, empty tags left out",
         {"/m/img.flac",
          "/o/2.opus",
          {{F::Title, " Intro "},
           {F::Artist, "Ann"},
           {F::Album, ""},
           {F::TrackNumber, "2"},
           {F::Title, "Second title"}},
          ConvertSpan{83250, 301000}},
         std::size_t{3},
         v({"-nostdin",    "-n",        "-hide_banner",  "-loglevel", "error",
            "-ss",         "83.250",    "-to",           "301.000",   "-i",
            "/m/img.flac", "-vn",       "-map_metadata", "-1",        "-metadata",
            "title=Intro", "-metadata", "artist=Ann",    "-metadata", "track=2",
            "-c:a",        "libopus",   "-b:a",          "192k",      "/o/2.opus"})},
        {"a span to the end of the file starting at 5 ms, as WAV",
         {"/m/img.flac", "/o/3.wav", {}, ConvertSpan{5, std::nullopt}},
         std::size_t{4},
         v({"-nostdin", "-n", "-hide_banner", "-loglevel", "error", "-ss", "0.005", "-i",
            "/m/img.flac", "-vn", "-map_metadata", "-1", "-c:a", "pcm_s16le", "/o/3.wav"})},
        {"a custom format without arguments drops the picture",
         {"/m/a.flac", "/o/a.mka", {}, std::nullopt},
         CustomFormat{"mka", {}},
         v({"-nostdin", "-n", "-hide_banner", "-loglevel", "error", "-i", "/m/a.flac", "-vn",
            "-map_metadata", "0", "/o/a.mka"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ffmpeg_args(c.item, c.format, c.item.destination), c.expected) << c.what;
}

TEST(FfmpegErrorText, TailOnACharacterBoundaryWithLinesJoined) {
    // Output that is nothing but white space counts as silent, and the caller's fallback text is
    // returned.
    EXPECT_EQ(ffmpeg_error_text(" \n\t ", "silent"), "silent");
    EXPECT_EQ(ffmpeg_error_text("", "silent"), "silent");
    EXPECT_EQ(ffmpeg_error_text("  a\nb\n", "silent"), "a; b");
    // 600 + 4 = 604 bytes. The last 400 are 396 x, the line feed and "end".
    std::string long_text(600, 'x');
    long_text += "\nend";
    const std::string tail = ffmpeg_error_text(long_text, "silent");
    EXPECT_EQ(tail.size(), 401u);  // 400 bytes, the line feed widened to "; "
    EXPECT_TRUE(tail.ends_with("x; end"));
    // 2-byte characters: the cut lands inside one and moves to the next start.
    std::string wide;
    // 300 two-byte characters and the z make 601 bytes. Keeping 400 would cut at byte 201, the
    // second half of a character, so the cut moves on to 202 and 399 bytes remain, starting with
    // the lead byte 0xC3.
    for (int i = 0; i < 300; ++i) wide += "é";
    wide += "z";
    const std::string cut = ffmpeg_error_text(wide, "silent");
    EXPECT_EQ(cut.size(), 399u);
    EXPECT_EQ(static_cast<unsigned char>(cut[0]), 0xC3u);
}

TEST(ChildText, SequenceLengthsAndWholeTextChecks) {
    // A length of 0 means that no well-formed character starts at that position.
    const struct {
        std::string_view text;
        std::size_t at, length;
    } cases[] = {
        {"a", 0, 1},
        {"\xC3\xA9", 0, 2},
        {"\xE2\x82\xAC", 0, 3},
        {"\xF0\x9F\x8E\xB5", 0, 4},
        {"x\xC3\xA9", 1, 2},
        {"\xA9", 0, 0},              // a continuation byte cannot lead
        {"\xF8\x80\x80\x80", 0, 0},  // nor can a five-byte lead
        {"\xE2\x82", 0, 0},          // cut short by the end
        {"\xE2\x82z", 0, 0},         // a continuation byte missing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8_sequence_at(c.text, c.at), c.length) << testing::PrintToString(c.text);
        // A text that starts at its first byte is valid as a whole exactly when its one sequence
        // covers it. The row that starts at 1 says nothing about the whole text, so it is left
        // out.
        if (c.at == 0) {
            EXPECT_EQ(valid_utf8(c.text), c.length == c.text.size())
                << testing::PrintToString(c.text);
        }
    }
    EXPECT_TRUE(valid_utf8(""));
    // A good beginning does not help: the last character is cut short.
    EXPECT_FALSE(valid_utf8("ok\xC3"));
}

TEST(CustomFormat, FirstProblemOrTheFormat) {
    // The expected value is either the parsed format or the first problem, given as a message id
    // with the arguments for that message.
    struct Case {
        const char* ext;
        const char* args;
        std::variant<CustomFormat, FormatProblem> expected;
    };
    using P = FormatProblem;
    // The extension is trimmed, loses its leading dots and is lower-cased, so " ..MKA " becomes
    // "mka". Forbidden flags are matched whole: "-i" is refused but "-i2" is not. A token that
    // looks like a file name is refused even right after a flag, as "a/b" is. A flag takes one
    // value at most, so in "-q:a 5 6" the 5 belongs to the flag and the 6 is reported.
    const std::vector<Case> cases = {
        {" ..MKA ", "-c:a flac", CustomFormat{"mka", {"-c:a", "flac"}}},
        {"  ", "", P{"convert-custom-ext-empty", {}}},
        {"m.ka", "", P{"convert-custom-ext-invalid", {{"ext", "m.ka"}}}},
        {"ogg", "-c:a libvorbis -q:a 5 -y", P{"convert-flag-y", {}}},
        {"ogg", "-n", P{"convert-flag-n", {}}},
        {"ogg", "-i x", P{"convert-flag-i", {}}},
        {"ogg", "-f ogg", P{"convert-flag-f", {}}},
        {"ogg", "-attach a", P{"convert-flag-attach", {}}},
        {"ogg", "-c:a copy out.ogg", P{"convert-arg-names-file", {{"token", "out.ogg"}}}},
        {"ogg", "-i2 a/b", P{"convert-arg-names-file", {{"token", "a/b"}}}},
        {"ogg", "libvorbis", P{"convert-arg-not-flag-or-value", {{"token", "libvorbis"}}}},
        {"ogg", "-q:a 5 6", P{"convert-arg-not-flag-or-value", {{"token", "6"}}}},
        // A negative number is a value; ".5" is no file name; "=" is tested
        // before "/", so a key=value never names a file.
        {"ogg", "-af volume=0.5 -ss -1 -q:a .5 -metadata comment=a/b",
         CustomFormat{"ogg",
                      {"-af", "volume=0.5", "-ss", "-1", "-q:a", ".5", "-metadata", "comment=a/b"}}},
        // A key=value needs its flag too: alone ffmpeg would write it as a file.
        {"ogg", "-af volume=0.5 compand=x", P{"convert-arg-not-flag-or-value", {{"token", "compand=x"}}}},
        {"ogg", "title=x", P{"convert-arg-not-flag-or-value", {{"token", "title=x"}}}},
        // Any Unicode white space parts the arguments: a no-break and an
        // ideographic space here.
        {"ogg", "-q:a\u00a06\u3000-vn", CustomFormat{"ogg", {"-q:a", "6", "-vn"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_custom_format(c.ext, c.args), c.expected) << c.ext << " | " << c.args;
}

// Replaces the script's content and makes it executable for its owner. The stream is closed at the
// end of its statement, which matters because Linux refuses to execute a file that is still open
// for writing.
void write_script(const fs::path& p, const std::string& body) {
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
}

// Apart from the explicit setting, the places are filled from the weakest to the strongest, so
// each new answer shows that the place just added wins over the ones before it.
TEST(FfmpegPath, SettingDataFolderProgramFoldersPathThenTheBareName) {
    TempDir dir;
    for (const char* sub : {"data", "own", "path1", "path2", "empty"})
        fs::create_directories(dir / sub);
    write_script(dir / "own" / "ffmpeg", "exit 0");
    write_script(dir / "path2" / "ffmpeg", "exit 0");
    const std::string path_env = (dir / "path1").string() + ":" + (dir / "path2").string();
    core::Settings s;
    // The setting is trimmed at its ends but keeps the space inside, and it is returned although
    // the test never creates such a program.
    s.convert.ffmpeg = "  /opt/my ffmpeg  ";
    EXPECT_EQ(ffmpeg_path_in(s, dir / "data", path_env), "/opt/my ffmpeg");
    // path1 comes first in the search path but holds no ffmpeg, so the search goes on to path2.
    s.convert.ffmpeg = "";
    EXPECT_EQ(ffmpeg_path_in(s, dir / "data", path_env), (dir / "path2" / "ffmpeg").string());
    // Program folders are separated by colons like the search path. A folder without the program
    // is passed over.
    s.program_folders = (dir / "empty").string() + ":" + (dir / "own").string();
    EXPECT_EQ(ffmpeg_path_in(s, dir / "data", path_env), (dir / "own" / "ffmpeg").string());
    write_script(dir / "data" / "ffmpeg", "exit 0");
    EXPECT_EQ(ffmpeg_path_in(s, dir / "data", path_env), (dir / "data" / "ffmpeg").string());
    // When nothing is found the result is the bare name and not an empty string, so there is still
    // a command to try and to name in an error.
    EXPECT_EQ(ffmpeg_path_in(core::Settings{}, dir / "empty", (dir / "path1").string()), "ffmpeg");
}

TEST(ProbeFfmpeg, VersionLineTheFallbackAndFailures) {
    TempDir dir;
    const fs::path p = dir / "ffmpeg";
    write_script(p,
                 "echo 'ffmpeg version 5.1.6 Copyright (c) 2000-2024 the developers'; echo more");
    EXPECT_EQ(probe_ffmpeg(p.string()).value_or("<error>"), "ffmpeg version 5.1.6");
    // A first line of another form is kept whole, without its carriage return and line feed.
    write_script(p, "printf 'build 7\\r\\n'");
    EXPECT_EQ(probe_ffmpeg(p.string()).value_or("<error>"), "build 7");
    // Exit 0 with no output still counts as a working program, so the answer is a text with its
    // path and not an error.
    write_script(p, "exit 0");
    EXPECT_EQ(probe_ffmpeg(p.string()).value_or("<error>"),
              p.string() + " ran, no version reported");
    // With a non-zero exit, what the program wrote to its error output becomes the message.
    write_script(p, "echo 'unknown option' >&2; exit 3");
    auto failed = probe_ffmpeg(p.string());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "unknown option");
    EXPECT_FALSE(probe_ffmpeg((dir / "none").string()));
}

// Gives each test a fresh folder, a real flac file as the source and a status with its counts at
// zero.
class ConvertFiles : public ::testing::Test {
protected:
    void SetUp() override {
        source = dir / "src.flac";
        ASSERT_TRUE(library::testing_support::make_audio(source));
    }
    ConvertItem item(const std::string& dest_name) {
        // The folders out/sub are not created here. convert_file has to make them itself, and some
        // tests below rely on that.
        return {source, dir / "out" / "sub" / dest_name, {}, std::nullopt};
    }
    TempDir dir;
    fs::path source;
    ConvertStatus status;
};

TEST_F(ConvertFiles, ConvertsThroughAHiddenSiblingAndRemovesALeftoverFirst) {
    auto it = item("x.mp3");
    fs::create_directories(it.destination.parent_path());
    const fs::path part = partial_sibling(it.destination);
    // The marker goes before the extension because ffmpeg picks the container from the end of the
    // output name when no -f is given. The leading dot hides the file while it is being written.
    EXPECT_EQ(part.filename(), ".x.zyv-part.mp3");
    // The command line carries -n, so ffmpeg would refuse to write over this file. It has to be
    // removed before the child starts.
    std::ofstream(part) << "a truncated file of a run that was killed";
    auto r = convert_file(it, std::size_t{1}, "ffmpeg", status);
    ASSERT_TRUE(std::holds_alternative<ConvertOutcome>(r)) << std::get<std::string>(r);
    EXPECT_EQ(std::get<ConvertOutcome>(r), ConvertOutcome::converted);
    EXPECT_FALSE(fs::exists(part));
    // More than 1000 bytes rules out the short leftover text as well as an empty file.
    EXPECT_GT(fs::file_size(it.destination), 1000u);
}

TEST_F(ConvertFiles, AnExistingDestinationIsSkippedAndLeftAlone) {
    auto it = item("x.mp3");
    fs::create_directories(it.destination.parent_path());
    std::ofstream(it.destination) << "theirs";
    auto r = convert_file(it, std::size_t{1}, "ffmpeg", status);
    EXPECT_EQ(std::get<ConvertOutcome>(r), ConvertOutcome::skipped);
    std::ifstream in(it.destination);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs");
}

TEST_F(ConvertFiles, AFileMadeAtTheDestinationWhileFfmpegRunsIsNotReplaced) {
    // A stand-in that writes its output and takes its time, while another
    // program creates the destination.
    const fs::path fake = dir / "slow-ffmpeg";
    // The empty loop leaves the last argument in "last", which is the output path. The script then
    // stays alive for another 400 ms.
    write_script(fake, "for last; do :; done; echo encoded > \"$last\"; sleep 0.4");
    auto it = item("x.mp3");
    // The file appears after 150 ms: later than the check made before the child starts, and well
    // before the script ends at about 400 ms. What protects it is therefore the final step that
    // puts the finished file in place, which must not overwrite.
    std::jthread other([&] {
        std::this_thread::sleep_for(150ms);
        std::ofstream(it.destination) << "theirs";
    });
    auto r = convert_file(it, std::size_t{1}, fake.string(), status);
    // Waits for the writer to finish before the destination is read.
    other.join();
    EXPECT_EQ(std::get<ConvertOutcome>(r), ConvertOutcome::skipped);
    std::ifstream in(it.destination);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs");
    EXPECT_FALSE(fs::exists(partial_sibling(it.destination)));
}

TEST_F(ConvertFiles, FailureAndStartErrorsLeaveNothingBehind) {
    // Three failures at different stages: ffmpeg runs and fails, the program cannot be started,
    // and the destination folder cannot be made. Each one returns a text instead of an outcome.
    auto bad = item("y.mp3");
    bad.source = dir / "missing.flac";
    auto r = convert_file(bad, std::size_t{1}, "ffmpeg", status);
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    // The text comes from ffmpeg's own error output, which names the input it could not open.
    EXPECT_NE(std::get<std::string>(r).find("missing.flac"), std::string::npos)
        << std::get<std::string>(r);
    EXPECT_FALSE(fs::exists(bad.destination));
    EXPECT_FALSE(fs::exists(partial_sibling(bad.destination)));

    // A start error begins with the program's path, because here the program is at fault and not
    // the music file.
    auto unstartable =
        convert_file(item("z.mp3"), std::size_t{1}, (dir / "nothing").string(), status);
    ASSERT_TRUE(std::holds_alternative<std::string>(unstartable));
    EXPECT_TRUE(std::get<std::string>(unstartable).starts_with((dir / "nothing").string() + ": "));

    // A regular file stands where a folder is needed, so creating the folder fails, and the
    // message begins with that folder's path.
    const fs::path blocked = dir / "file-not-folder";
    std::ofstream(blocked) << "x";
    ConvertItem under_file{source, blocked / "a.mp3", {}, std::nullopt};
    auto folder = convert_file(under_file, std::size_t{1}, "ffmpeg", status);
    ASSERT_TRUE(std::holds_alternative<std::string>(folder));
    EXPECT_TRUE(std::get<std::string>(folder).starts_with(blocked.string() + ": "));
}

// An exit code of 0 alone is not taken as success. Without an output file the item is neither
// converted nor an error.
TEST_F(ConvertFiles, ExitZeroWithoutOutputIsSkipped) {
    const fs::path fake = dir / "lazy-ffmpeg";
    write_script(fake, "exit 0");
    EXPECT_EQ(std::get<ConvertOutcome>(
                  convert_file(item("q.mp3"), std::size_t{1}, fake.string(), status)),
              ConvertOutcome::skipped);
}

TEST_F(ConvertFiles, StopKillsEveryChildAndRemovesOnlyTheirPartialFiles) {
    const fs::path fake = dir / "stuck-ffmpeg";
    // exec puts sleep in the place of the shell, so the process that gets killed is the one that
    // sleeps. Otherwise killing the shell could leave the sleep behind. Its 30 seconds are far
    // above the 10 second limit checked below.
    write_script(fake, "for last; do :; done; echo partial > \"$last\"; exec sleep 30");
    std::vector<ConvertItem> items;
    for (int i = 0; i < 6; ++i) items.push_back(item("t" + std::to_string(i) + ".mp3"));
    // Waits until the status names a current file, then 300 ms more so that the children have had
    // time to write their partial files, and then asks for the stop.
    std::jthread stopper([&] {
        while (status.current().empty()) std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(300ms);
        status.cancel = true;
    });
    const auto started = std::chrono::steady_clock::now();
    // Three workers hold one item each when the stop comes. These three count as done, the other
    // three of the six are never started, and a stop is not reported as an error.
    auto first = run_conversion(items, std::size_t{2}, fake.string(), status, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    EXPECT_FALSE(first);
    EXPECT_EQ(status.done, 3u);
    EXPECT_EQ(status.converted, 0u);
    EXPECT_EQ(status.skipped, 0u);
    // The folder must be empty: neither a finished file nor a hidden partial one may be left in
    // it.
    for (const auto& entry : fs::directory_iterator(dir / "out" / "sub"))
        ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(ConvertFiles, ARunCountsEachOutcomeAndKeepsTheFirstError) {
    // The two a.flac entries share a destination. With the single worker used below the first is
    // finished before the second is looked at, so the second is skipped in a fixed order.
    std::vector<ConvertItem> items = {item("a.flac"), item("b.opus"), item("a.flac")};
    items.push_back(item("c.mp3"));
    items.back().source = dir / "gone.flac";
    status.total = items.size();
    auto first = run_conversion(items, std::size_t{0}, "ffmpeg", status, 1);
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("gone.flac"), std::string::npos);
    // The skipped and failed items count as done too: 2 + 1 + 1 = 4.
    EXPECT_EQ(status.done, 4u);
    EXPECT_EQ(status.converted, 2u);  // a.flac and b.opus (flac written with a .opus name)
    EXPECT_EQ(status.skipped, 1u);    // the second a.flac
    EXPECT_EQ(status.failed, 1u);
}

// Half the processors rounds down, so one processor gives 0 and is raised to 1 worker; six give 3,
// and sixteen give 8, held down to 4.
TEST(ConvertWorkers, HalfTheProcessorsBetweenOneAndFour) {
    const std::size_t w = convert_workers();
    EXPECT_GE(w, 1u);
    EXPECT_LE(w, 4u);
    EXPECT_EQ(w, std::clamp<std::size_t>(base::usable_cpu_count() / 2, 1, 4));
}

TEST(CustomFormatCheck, PassesFailsAndIsCached) {
    const CustomFormat good{"ogg", {"-c:a", "libvorbis", "-q:a", "3"}};
    const CustomFormat bad{"ogg", {"-c:a", "no_such_encoder"}};
    // Looking into the cache does not start a check, so nothing is known yet. This needs a process
    // in which this format has not been checked before.
    EXPECT_FALSE(cached_format_check(good));
    EXPECT_EQ(check_custom_format(good), std::nullopt);
    auto failure = check_custom_format(bad);
    ASSERT_TRUE(failure);
    // The failure text carries ffmpeg's own words, which name the unknown encoder.
    EXPECT_NE(failure->find("no_such_encoder"), std::string::npos) << *failure;
    ASSERT_TRUE(cached_format_check(good));
    // Two optionals are nested here: the outer one says whether the format was checked, the inner
    // one holds the failure. An outer value with nothing inside means that the check passed.
    EXPECT_EQ(*cached_format_check(good), std::nullopt);
    ASSERT_TRUE(cached_format_check(bad));
    EXPECT_EQ(*cached_format_check(bad), failure);
    // No scratch file is left in the temporary folder.
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("zyv-convert-check-" +
                                                              std::to_string(::getpid()) + "-"));
}

}  // namespace
}  // namespace zyv::services::passes
