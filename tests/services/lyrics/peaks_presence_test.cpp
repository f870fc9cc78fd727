// The waveform peak folder in the data folder, and presence lines rendered
// from a track's fields.

#include <gtest/gtest.h>

#include <fstream>

#include "i18n/locales.h"
#include "lyrics/data_home.h"
#include "services/presence/presence_fields.h"
#include "services/waveform/peak_folder.h"

namespace zyv::services {
namespace {

// Sample peaks shared by the file and the stream cases. Loading has to return a value equal to
// this one.
const library::PeakLanes kLanes = {{{-0.5f, 0.5f, 0.25f}, {-0.1f, 0.2f, 0.1f}}};

TEST(PeakFolder, EveryOperationUsesTheWaveformsFolder) {
    // Taken before the first call of peaks_dir(), so that the folder lies below the temporary one.
    const auto& home = testing::data_home();
    EXPECT_EQ(peaks_dir(), core::data_dir() / "waveforms");
    // Exactly one folder level lies between XDG_DATA_HOME and the peak folder.
    EXPECT_EQ(peaks_dir().parent_path().parent_path(), home.path() / "share");

    // The track lies beside "share" and not inside it, so clearing the peaks leaves it in place.
    // Its content is no real audio: saving and loading peaks here works from the file's path and
    // stamps.
    const auto track = home.path() / "one.flac";
    std::ofstream(track) << "audio";
    save_file_peaks(track, std::nullopt, kLanes);  // no stamps: nothing written
    EXPECT_FALSE(load_file_peaks(track));
    save_file_peaks(track, library::peak_file_stamp(track), kLanes);
    EXPECT_EQ(load_file_peaks(track), kLanes);
    // Stream peaks are found by address and song together; the same address with another song
    // finds nothing.
    save_peaks("http://radio.example/live", "song", kLanes);
    EXPECT_EQ(load_peaks("http://radio.example/live", "song"), kLanes);
    EXPECT_FALSE(load_peaks("http://radio.example/live", "other"));
    EXPECT_TRUE(std::filesystem::exists(peaks_dir() / library::stamped_peaks_name(track)));

    // Clearing deletes the folder itself and not just its files, for track and stream peaks alike.
    // The path is kept beforehand to show that peaks_dir() goes on naming the same place
    // afterwards.
    const auto before = peaks_dir();
    clear_peaks();
    EXPECT_FALSE(std::filesystem::exists(before));
    EXPECT_FALSE(load_file_peaks(track));
    EXPECT_FALSE(load_peaks("http://radio.example/live", "song"));
    EXPECT_EQ(peaks_dir(), before);
}

// A lossless codec hides the bitrate, as with alac at 1411. A bitrate of 0 reads as VBR for mp3
// and opus, but leaves wma with its bare name. Without a codec the text is empty, even when a
// bitrate of 320 is known.
TEST(PresenceQuality, LosslessBitrateOrVbr) {
    const struct {
        const char* codec;
        std::uint16_t bitrate;
        const char* want;
    } cases[] = {
        {"flac", 0, "FLAC Lossless"}, {"alac", 1411, "ALAC Lossless"},
        {"mp3", 0, "MP3 VBR"},        {"mp3", 192, "MP3 192 kbps"},
        {"Opus", 0, "OPUS VBR"},      {"wma", 0, "WMA"},
        {"wma", 128, "WMA 128 kbps"}, {"", 320, ""},
    };
    for (const auto& c : cases) {
        PresenceTrack t;
        t.codec = c.codec;
        t.bitrate = c.bitrate;
        EXPECT_EQ(presence_quality(t), c.want) << c.codec << " " << c.bitrate;
    }
}

TEST(PresenceLine, PlaceholdersAndTheirErrors) {
    // The error messages are compared word for word below, so the language is fixed first. Each
    // test that needs it selects the locale itself and does not depend on the order of the tests.
    i18n::select_locale(std::string("en-CA"));
    PresenceTrack t;
    t.artist = "Ada Falls";
    t.title = "Home";
    t.year = "2019";
    t.track = "4";
    t.codec = "mp3";
    t.bitrate = 320;
    const std::pair<const char*, const char*> lines[] = {
        {"%artist% - %title%", "Ada Falls - Home"},
        {"%date%/%tracknumber%", "2019/4"},
        {"%disc% %title%", "Home"},  // an empty field takes the literal after it along
        {"%title%%comment%%skip%", "Home"},
        {"%format%", "MP3 320 kbps"},
    };
    for (const auto& [pattern, want] : lines) {
        const auto got = render_presence_line(pattern, t);
        ASSERT_TRUE(got) << pattern << ": " << got.error().message;
        EXPECT_EQ(*got, want) << pattern;
    }
    // Placeholder names are matched with their case, and the message repeats the name as it was
    // typed.
    EXPECT_EQ(render_presence_line("%Artist%", t).error().message, "unknown placeholder %Artist%");
    EXPECT_EQ(render_presence_line("%artist", t).error().message, "unclosed %");

    // The fields are read by position: index 9 is the quality text computed from codec and
    // bitrate. A field inserted before it shifts both checks.
    const auto fields = presence_fields(t);
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[9].second, "MP3 320 kbps");
    EXPECT_EQ(fields[10].second, "");
}

TEST(PresencePreview, TheSampleStandsInForNothingPlaying) {
    i18n::select_locale(std::string("en-CA"));
    // Without a track the line is filled from a built-in sample, so a preview has something to
    // show.
    EXPECT_EQ(*preview_presence_line(std::nullopt, "%station%"), "Noise FM");
    EXPECT_EQ(*preview_presence_line(std::nullopt, "%format% %year% %genre%"),
              "FLAC Lossless 1992 Electronic");
    // Once a track is given, its own station is shown in place of the sample's.
    PresenceTrack now;
    now.station = "Night Owl";
    EXPECT_EQ(*preview_presence_line(now, "%station%"), "Night Owl");
    // A bad pattern is reported in the preview just as in a real line, and the sample does not
    // cover it up.
    EXPECT_EQ(preview_presence_line(std::nullopt, "%nope%").error().message,
              "unknown placeholder %nope%");
}

}  // namespace
}  // namespace zyv::services
