// The passes checked against other programs: gains against loudgain and
// ffmpeg's R128 meter, written tags read back by mutagen and ffprobe with the
// decoded audio unchanged, conversions probed by ffprobe, and the trash as
// trash-cli lists it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/temp_home.h"
#include "library/lyrics/lyrics_store.h"
#include "library/store/measured_values.h"
#include "library/support/library_fixture.h"
#include "library/support/run_tool.h"
#include "services/passes/bake/bake_pass.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/duplicate_scan.h"
#include "services/passes/replaygain_pass.h"

namespace zyv::services::passes {
namespace {

namespace fs = std::filesystem;
using library::testing_support::LibraryDb;
using library::testing_support::run_tool;

// Standard output of a command line the test wrote itself.
std::string output_of(const std::string& cmd) {
    std::string out;
    // The shell runs the command, and only its standard output comes back, so a caller that needs
    // error text must add 2>&1. A failed start and a command that prints nothing both give "".
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    return out;
}

// Single quotes make the shell take the path as one word, spaces included, as in "surplus
// copy.flac". The path itself must hold no single quote.
std::string q(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Writes a 440 Hz tone in stereo. `db` is a change to the level of ffmpeg's sine source, not an
// absolute loudness, so tests measure the result instead of assuming it. `extra` stands before the
// output path and so takes output options such as codec or metadata.
bool make_tone(const fs::path& p, double db, double seconds = 3, const std::string& extra = "") {
    const std::string cmd =
        "ffmpeg -nostdin -loglevel error -y -f lavfi -i 'sine=frequency=440:duration=" +
        std::to_string(seconds) + ":sample_rate=44100' -af volume=" + std::to_string(db) +
        "dB -ac 2 " + extra + " " + q(p) + " 2>&1";
    // At log level "error" ffmpeg is silent on success, so any text at all counts as failure. The
    // exit code is not looked at.
    return output_of(cmd).empty() && fs::exists(p);
}

// Hashes the decoded samples, not the file's bytes: rewriting tags leaves the hash as it was,
// while a damaged audio stream changes it. "-map 0:a" keeps an embedded cover out of the hash.
std::string audio_md5(const fs::path& p) {
    return output_of("ffmpeg -nostdin -loglevel error -i " + q(p) +
                     " -map 0:a -f md5 - 2>/dev/null");
}

// Integrated loudness by ffmpeg's own ebur128 filter.
std::optional<double> ffmpeg_lufs(const fs::path& p) {
    // The filter reports through ffmpeg's log on standard error, hence 2>&1. The null output
    // discards the decoded audio.
    const std::string out = output_of("ffmpeg -nostdin -nostats -hide_banner -i " + q(p) +
                                      " -filter_complex ebur128 -f null - 2>&1");
    std::optional<double> v;
    const std::regex re(R"(I:\s+(-?[0-9.]+) LUFS)");
    // The filter logs a running "I:" value while it works and the final one in its summary, so the
    // last match is the loudness of the whole file. Without a match the result stays empty.
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator();
         ++it)
        v = std::stod((*it)[1]);
    return v;
}

// A tag of the file as mutagen reads it ("" when absent).
std::string mutagen_tag(const fs::path& p, const std::string& key) {
    // Evens out mutagen's value types: ID3 frames carry their value in `text`, Vorbis comments
    // come as lists, and USLT text is a plain string. Lists give their first entry. Printing with
    // end='' adds no newline, so a trailing newline in the result belongs to the tag.
    return output_of(
        "/usr/bin/python3 -c \"import mutagen,sys\n"
        "f=mutagen.File(sys.argv[1]); v=f.tags.get(sys.argv[2]) if f and f.tags else None\n"
        "v=getattr(v,'text',v)\n"
        "print((v if isinstance(v,str) else v[0]) if v else '', end='')\" " +
        q(p) + " '" + key + "'");
}

class Peers : public LibraryDb {
protected:
    // Test files sit beside the fixture's database.
    fs::path dir() const { return db_path().parent_path(); }
};

TEST_F(Peers, GainsMatchLoudgainAlbumModeAndFfmpegsMeter) {
    // Levels 10 dB apart give each track a clearly different gain, so a swapped row or an album
    // gain stored as a track gain goes well past the 0.1 dB tolerance.
    const std::vector<double> levels = {-4, -14, -24};
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        files.push_back(dir() / ("t" + std::to_string(i) + ".flac"));
        ASSERT_TRUE(make_tone(files.back(), levels[i]));
        // The same album artist and album on all three rows make them one album for the pass,
        // matching loudgain's album mode over the same three files.
        add({.path = files.back().string(),
             .album_artist = "Band",
             .album = "Levels",
             .track_no = static_cast<int>(i + 1)});
    }
    auto status = std::make_shared<PassStatus>();
    auto outcome = run_replaygain(db_path(), status, 2, core::ReplayGainSave::database);
    ASSERT_TRUE(outcome) << outcome.error().message;
    // In database mode the results are read back from the library, not from tags in the files.
    auto gains = library::measured_gains(conn());
    ASSERT_TRUE(gains);
    ASSERT_EQ(gains->size(), 3u);

    // -a adds the album result, -O prints tab-separated columns and -q silences the progress
    // output.
    std::string cmd = "loudgain -a -O -q";
    for (const auto& f : files) cmd += " " + q(f);
    const std::string table = output_of(cmd + " 2>/dev/null");
    // File, Loudness, Range, True_Peak, dBTP, Reference, Will_clip, Clip_prevent, Gain, ...
    std::map<std::string, std::pair<double, double>> theirs;  // gain, peak by file name or "Album"
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream cols(line);
        for (std::string c; std::getline(cols, c, '\t');) cells.push_back(c);
        // Index 8 is read below, so shorter lines are skipped along with the header. std::stod
        // stops at the first character that is not part of the number, so a unit after the gain
        // does no harm.
        if (cells.size() < 9 || cells[0] == "File") continue;
        theirs[fs::path(cells[0]).filename().string()] = {std::stod(cells[8]), std::stod(cells[3])};
    }
    // Three files and the "Album" row. The table is printed on failure because a changed loudgain
    // layout would show up here first.
    ASSERT_EQ(theirs.size(), 4u) << table;
    for (const auto& g : *gains) {
        const std::string name = fs::path(g.path).filename().string();
        ASSERT_TRUE(g.track_gain && g.track_peak && g.album_gain && g.album_peak) << name;
        EXPECT_NEAR(*g.track_gain, theirs[name].first, 0.1) << name;
        EXPECT_NEAR(*g.track_peak, theirs[name].second, 0.005) << name;
        EXPECT_NEAR(*g.album_gain, theirs["Album"].first, 0.1) << name;
        EXPECT_NEAR(*g.album_peak, theirs["Album"].second, 0.005) << name;
        const auto lufs = ffmpeg_lufs(g.path);
        ASSERT_TRUE(lufs);
        // A second check that does not depend on loudgain: the gain is the distance to the -18
        // LUFS reference. A track measured at -25 LUFS needs -18 - (-25) = +7 dB.
        EXPECT_NEAR(*g.track_gain, -18.0 - *lufs, 0.1) << name;
    }
}

TEST_F(Peers, ReplayGainAndBakeTagsReadBackAndTheAudioIsUntouched) {
    const fs::path flac = dir() / "a.flac", mp3 = dir() / "b.mp3";
    ASSERT_TRUE(make_tone(flac, -10));
    ASSERT_TRUE(make_tone(mp3, -10, 3, "-c:a libmp3lame -b:a 192k"));
    // Taken before any pass writes to the files. The same two hashes serve after both passes, so
    // damage by either one shows.
    const std::string flac_md5 = audio_md5(flac), mp3_md5 = audio_md5(mp3);
    ASSERT_FALSE(flac_md5.empty());
    add({.path = flac.string(), .album = ""});
    add({.path = mp3.string(), .album = ""});
    auto status = std::make_shared<PassStatus>();
    auto outcome = run_replaygain(db_path(), status, 2, core::ReplayGainSave::tags);
    ASSERT_TRUE(outcome) << outcome.error().message;
    EXPECT_EQ(outcome->rewritten.size(), 2u);
    const auto lufs = ffmpeg_lufs(flac);
    ASSERT_TRUE(lufs);
    const std::string gain_text = mutagen_tag(flac, "REPLAYGAIN_TRACK_GAIN");
    // The text form matters to other players: a signed number, a space and "dB". std::stod below
    // reads up to the space.
    ASSERT_TRUE(gain_text.ends_with(" dB")) << gain_text;
    EXPECT_NEAR(std::stod(gain_text), -18.0 - *lufs, 0.1);
    EXPECT_TRUE(gain_text[0] == '+' || gain_text[0] == '-') << gain_text;
    // The same value has another key in each format: a plain Vorbis field in FLAC, a user-defined
    // TXXX frame in MP3.
    EXPECT_FALSE(mutagen_tag(mp3, "TXXX:REPLAYGAIN_TRACK_GAIN").empty());
    EXPECT_NE(output_of("ffprobe -v error -show_entries format_tags -of default=nw=1 " + q(flac))
                  .find("REPLAYGAIN_TRACK_PEAK="),
              std::string::npos);
    EXPECT_EQ(audio_md5(flac), flac_md5);
    EXPECT_EQ(audio_md5(mp3), mp3_md5);

    // Bake: a sidecar's lyrics into both files, gains from the library.
    std::ofstream(library::sidecar_lrc_path(flac)) << "[00:01.00]first line\n";
    std::ofstream(library::sidecar_lrc_path(mp3)) << "plain words\n";
    // Replaces the measured values with made-up ones. The files still carry the gains of the first
    // pass, so finding -3.25 in them later proves that the bake wrote the library's values.
    sql("UPDATE tracks SET rg_source = 1, rg_track_gain = -3.25, rg_track_peak = 0.5");
    BakeSurveyProgress progress;
    auto facts = survey_bake(db_path(), "none", dir() / "lyrics", progress);
    ASSERT_TRUE(facts) << facts.error().message;
    auto plan =
        bake_plan_of(*facts, {library::BakeSource::Lyrics, library::BakeSource::ReplayGain});
    // One plan entry per file, although each file takes both lyrics and gains.
    ASSERT_EQ(plan.size(), 2u);
    BakeStatus bake;
    auto baked = run_bake(plan, bake);
    EXPECT_FALSE(baked.first_error) << *baked.first_error;
    // The timestamp and the final newline arrive unchanged, even in a field named for unsynced
    // lyrics.
    EXPECT_EQ(mutagen_tag(flac, "UNSYNCEDLYRICS"), "[00:01.00]first line\n");
    EXPECT_EQ(mutagen_tag(flac, "REPLAYGAIN_TRACK_GAIN"), "-3.25 dB");
    // mutagen's key for a lyrics frame with an empty description and the language "eng".
    EXPECT_EQ(mutagen_tag(mp3, "USLT::eng"), "plain words\n");
    EXPECT_EQ(mutagen_tag(mp3, "TXXX:REPLAYGAIN_TRACK_GAIN"), "-3.25 dB");
    EXPECT_EQ(audio_md5(flac), flac_md5);
    EXPECT_EQ(audio_md5(mp3), mp3_md5);
}

// `entries` follows ffprobe's section=field,field syntax, with sections joined by colons. "nw=1"
// drops the section wrappers and leaves key=value lines to search.
std::string probe(const fs::path& p, const std::string& entries) {
    return output_of("ffprobe -v error -show_entries " + entries + " -of default=nw=1 " + q(p));
}

TEST_F(Peers, ConversionsKeepOrDropTheCoverAndCueTracksAreCutAndTagged) {
    const fs::path plain = dir() / "plain.flac", src = dir() / "src.flac",
                   cover = dir() / "cover.png";
    // Six seconds leave room for the cut from 1.5 s to 4 s. The artist "Ann" is there to be
    // missed: it must not turn up in the cut track.
    ASSERT_TRUE(make_tone(plain, -10, 6, "-metadata title=Whole -metadata artist=Ann"));
    ASSERT_TRUE(run_tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                          "color=c=red:s=32x32", "-frames:v", "1", cover.string()}));
    // Copies the audio and adds the picture as a second stream. The attached_pic disposition is
    // what marks it as a cover and not as video.
    ASSERT_TRUE(run_tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", plain.string(),
                          "-i", cover.string(), "-map", "0", "-map", "1", "-c", "copy",
                          "-disposition:v", "attached_pic", src.string()}));
    // The test does not create this folder; the conversions have to.
    const fs::path out = dir() / "out";
    std::vector<ConvertItem> items = {
        {src, out / "a.mp3", {}, std::nullopt},
        {src, out / "a.opus", {}, std::nullopt},
        {src,
         out / "cut.flac",
         {{i18n::PatternField::Title, "Part Two"}, {i18n::PatternField::TrackNumber, "2"}},
         ConvertSpan{1500, 4000}},
    };
    ConvertStatus mp3_status, opus_status, cut_status;
    // A conversion returns something only on failure, hence EXPECT_FALSE. The number passed goes
    // with the item's extension: 1 for .mp3, 3 for .opus, 0 for .flac.
    EXPECT_FALSE(run_conversion({items[0]}, std::size_t{1}, "ffmpeg", mp3_status));
    EXPECT_FALSE(run_conversion({items[1]}, std::size_t{3}, "ffmpeg", opus_status));
    EXPECT_FALSE(run_conversion({items[2]}, std::size_t{0}, "ffmpeg", cut_status));
    EXPECT_EQ(mp3_status.converted + opus_status.converted + cut_status.converted, 3u);

    EXPECT_NE(probe(out / "a.mp3", "stream=codec_name").find("codec_name=mp3"), std::string::npos);
    // ffprobe lists an embedded cover as a stream of its own, so the codec name "png" tells
    // whether the picture is there.
    EXPECT_NE(probe(out / "a.mp3", "stream=codec_name").find("codec_name=png"), std::string::npos)
        << "the cover is kept";
    EXPECT_NE(probe(out / "a.mp3", "format_tags=title").find("Whole"), std::string::npos);
    const std::string opus = probe(out / "a.opus", "stream=codec_name");
    EXPECT_NE(opus.find("codec_name=opus"), std::string::npos);
    EXPECT_EQ(opus.find("codec_name=png"), std::string::npos) << "no cover in Opus";
    const std::string cut =
        probe(out / "cut.flac", "format=duration:format_tags=title,track,artist");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(cut, m, std::regex(R"(duration=([0-9.]+))"))) << cut;
    EXPECT_NEAR(std::stod(m[1]), 2.5, 0.05);
    EXPECT_NE(cut.find("title=Part Two"), std::string::npos) << cut;
    EXPECT_NE(cut.find("track=2"), std::string::npos) << cut;
    // A cut item carries only the tags given in its ConvertItem, unlike the whole-file MP3 above,
    // which took its title from the source.
    EXPECT_EQ(cut.find("Ann"), std::string::npos) << "nothing is copied from the image";
    EXPECT_EQ(probe(out / "cut.flac", "stream=codec_name").find("png"), std::string::npos);
}

TEST_F(Peers, TrashedFilesAreListedByTrashCli) {
    // The trash lives in the test's own data home (set before anything ran).
    ASSERT_TRUE(
        std::string(std::getenv("XDG_DATA_HOME")).starts_with(core::testing::kTempHomePrefix));
    // The space is deliberate: trash info files store paths percent-encoded, so trash-list finds
    // this name only if it was encoded properly.
    const fs::path f = dir() / "surplus copy.flac";
    ASSERT_TRUE(make_tone(f, -10, 1));
    ASSERT_TRUE(move_to_trash(f));
    EXPECT_FALSE(fs::exists(f));
    const std::string listed = output_of("trash-list 2>/dev/null");
    EXPECT_NE(listed.find(f.string()), std::string::npos)
        << listed << "|"
        << output_of("find " + q(std::getenv("XDG_DATA_HOME")) + " /tmp/.Trash-0 2>&1");
    // A file that does not exist is reported as a failure, not as already trashed.
    EXPECT_FALSE(move_to_trash(dir() / "never there.flac"));
}

}  // namespace
}  // namespace zyv::services::passes
