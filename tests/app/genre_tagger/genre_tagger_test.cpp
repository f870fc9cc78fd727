// The untagged queue, which rows a whole-album pick writes, putting undone
// tracks back, genres written into real files and undone, and the artist
// look-up whose tags join the suggestions.

#include <gtest/gtest.h>

#include <limits>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include "app/genre_tagger/genre_tagger_controller.h"
#include "app/genre_tagger/genre_work.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/genre/genre_split.h"
#include "library/projection/fixture.h"
#include "library/projection/row_view.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "net/addresses.h"
#include "net/providers/switches.h"
#include "panel_kit/i18n/i18n.h"
#include "playback/output/memory_output.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::genre_tagger {
namespace {

namespace fs = std::filesystem;
using library::testing::make_projection;
using library::testing::Track;

// Two artists' "Greatest Hits" in two folders, and a track without an album.
std::vector<Track> shelf() {
    return {
        {.id = 1,
         .title = "A1",
         .artist = "Ann",
         .album = "Greatest Hits",
         .path = "/m/ann/1.flac"},
        {.id = 2,
         .title = "B1",
         .artist = "Bob",
         .album = "Greatest Hits",
         .genre = "Jazz",
         .path = "/m/bob/1.flac"},
        {.id = 3,
         .title = "A2",
         .artist = "Ann",
         .album = "Greatest Hits",
         .genre = " ; ",
         .path = "/m/ann/2.flac"},
        {.id = 4,
         .title = "B2",
         .artist = "Bob",
         .album = "Greatest Hits",
         .path = "/m/bob/2.flac"},
        {.id = 5, .title = "Loose", .artist = "Cy", .album = "", .path = "/m/cy/x.flac"},
    };
}

std::vector<TrackId> ids(const library::Projection& p, const std::vector<RowIndex>& rows) {
    std::vector<TrackId> out;
    for (auto r : rows) out.push_back(p.ids[r]);
    return out;
}

TEST(GenreQueue, UntaggedRowsAndWholeAlbumPicksStayInTheirFolder) {
    const auto p = make_projection(shelf());
    const auto queue = untagged_rows(p);
    EXPECT_EQ(ids(p, queue), (std::vector<TrackId>{1, 3, 4, 5}));
    const auto ann = target_for_row(p, queue[0]);
    EXPECT_TRUE(ann.album_known);
    // The album of track 1 is Ann's, never Bob's album of the same name.
    EXPECT_EQ(ids(p, pick_rows(p, ann, true)), (std::vector<TrackId>{1, 3}));
    EXPECT_EQ(ids(p, pick_rows(p, ann, false)), (std::vector<TrackId>{1}));
    const auto bob = target_for_row(p, queue[2]);
    EXPECT_EQ(ids(p, pick_rows(p, bob, true)), (std::vector<TrackId>{2, 4}));
    const auto loose = target_for_row(p, queue[3]);
    EXPECT_FALSE(loose.album_known);
    EXPECT_EQ(ids(p, pick_rows(p, loose, true)), (std::vector<TrackId>{5}));
}

TEST(GenreQueue, RestoredTargetsGoBackInRowOrderOnce) {
    std::vector<GenreTarget> queue = {{.track = 10, .row = 1}, {.track = 30, .row = 5}};
    const auto at = reinsert_targets(
        queue, {{.track = 40, .row = 7}, {.track = 20, .row = 3}, {.track = 10, .row = 1}});
    std::vector<TrackId> order;
    for (const auto& t : queue) order.push_back(t.track);
    EXPECT_EQ(order, (std::vector<TrackId>{10, 20, 30, 40}));
    EXPECT_EQ(at, 0u);  // the lowest restored one (track 10) was already queued at 0
    EXPECT_EQ(reinsert_targets(queue, {}), 0u);
    EXPECT_EQ(queue.size(), 4u);
}

TEST(GenreQueue, WrittenTracksLeaveAndTheQueueGoesOnAfterTheFirst) {
    const auto p = make_projection(shelf());
    std::vector<GenreTarget> all;
    for (RowIndex r : untagged_rows(p)) all.push_back(target_for_row(p, r));
    ASSERT_EQ(all.size(), 4u);  // rows 0, 2, 3, 4
    const struct {
        std::vector<std::size_t> written;  // indices into `all`
        std::size_t position;
        std::size_t left;
    } cases[] = {
        {{1}, 1, 3},     // the next one moves up into its place
        {{0, 1}, 0, 2},  // the album of two: on with Bob's
        {{3}, 2, 3},     // the last: the one before
        {{}, 0, 4},      // nothing written
        {{0, 1, 2, 3}, 0, 0},
    };
    for (const auto& c : cases) {
        auto queue = all;
        std::vector<GenreTarget> written;
        for (auto i : c.written) written.push_back(all[i]);
        EXPECT_EQ(remove_written(queue, written), c.position) << c.written.size();
        EXPECT_EQ(queue.size(), c.left);
    }
}

TEST(GenreQueue, InTheQueueAWholeAlbumIsItsUntaggedEntries) {
    const auto p = make_projection(shelf());
    std::vector<GenreTarget> queue;
    for (RowIndex r : untagged_rows(p)) queue.push_back(target_for_row(p, r));
    auto rows = [&](std::size_t at) {
        std::vector<RowIndex> out;
        for (const auto& t : queued_album(queue, at)) out.push_back(t.row);
        return out;
    };
    EXPECT_EQ(rows(0), (std::vector<RowIndex>{0, 2}));  // Ann's two, not Bob's
    EXPECT_EQ(rows(2), (std::vector<RowIndex>{3}));     // Bob's tagged one is not queued
    EXPECT_EQ(rows(3), (std::vector<RowIndex>{4}));     // no album: the track alone
    EXPECT_TRUE(rows(4).empty());
}

TEST(GenreBox, AGenreJoinsTheBoxOnce) {
    library::set_split_genre_compounds(false);
    const struct {
        const char* box;
        const char* name;
        const char* out;
    } cases[] = {
        {"", "Rock", "Rock"},
        {"Rock", " Pop ", "Rock; Pop"},
        {" rock ;; Pop ", "ROCK", "rock; Pop"},
        {"Straße", "STRASSE", "Straße"},
        {"Rock", "  ", "Rock"},
        {"Rock, Pop", "Jazz", "Rock, Pop; Jazz"},
    };
    for (const auto& c : cases) EXPECT_EQ(add_genre_to_box(c.box, c.name), c.out) << c.box;
    library::set_split_genre_compounds(true);
    EXPECT_EQ(add_genre_to_box("Rock, Pop", "pop"), "Rock; Pop");
    library::set_split_genre_compounds(false);
}

TEST(GenreQueue, ThePlayingTracksRowAndWhereAnEntryIsAuditioned) {
    const auto p = make_projection(shelf());
    const auto t = target_for_track(p, 4);
    ASSERT_TRUE(t);
    EXPECT_EQ(p.ids[t->row], 4);
    EXPECT_FALSE(target_for_track(p, 99));
    EXPECT_FALSE(target_for_track(p, std::nullopt));
    const struct {
        std::uint32_t ms;
        double start;
    } cases[] = {{0, 0.0}, {1000, 0.333}, {89'999, 29.999}, {90'000, 30.0}, {600'000, 30.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(preview_start_seconds(c.ms), c.start) << c.ms;
}

TEST(GenreSuggestions, AlbumMatesOfTheSameFolderCount) {
    auto tracks = shelf();
    tracks.push_back({.id = 6,
                      .title = "A3",
                      .artist = "Ann",
                      .album = "Greatest Hits",
                      .genre = "Pop",
                      .path = "/m/ann/3.flac"});
    const auto p = make_projection(tracks);
    // No library database: no neighbours, the album and artist still speak.
    auto s = suggestions_for_row("/proc/none/library.db", "m", p, untagged_rows(p)[0], {});
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].name, "Pop");
    for (const auto& g : s) EXPECT_NE(g.name, "Jazz");  // Bob's album is another album
}

// The neighbours kept are the most similar in IEEE 754 total order: +0
// before -0, a positive NaN before every number and a negative one after,
// equal scores by track id; only the best `keep` stay.
TEST(GenreNeighbours, TheBestAreKeptInTotalOrder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<library::SimilarTrack> in;
        std::size_t keep;
        std::vector<TrackId> want;
    };
    for (const auto& c : {
             Case{"signed zeros", {{1, -0.0f}, {2, 0.0f}}, 24, {2, 1}},
             Case{"NaNs", {{1, 0.5f}, {2, nan}, {3, -nan}, {4, 0.9f}}, 24, {2, 4, 1, 3}},
             Case{"ties by id", {{7, 0.25f}, {3, 0.25f}, {5, 0.75f}}, 24, {5, 3, 7}},
             Case{"the best two", {{1, 0.1f}, {2, 0.3f}, {3, 0.2f}, {4, 0.4f}}, 2, {4, 2}},
             Case{"none kept", {{1, 0.1f}}, 0, {}},
         }) {
        std::vector<TrackId> got;
        for (const auto& n : best_neighbours(c.in, c.keep)) got.push_back(n.id);
        EXPECT_EQ(got, c.want) << c.what;
    }
}

std::string genre_of(const fs::path& p) {
    TagLib::FileRef f(p.c_str());
    return f.isNull() ? "<unreadable>" : f.tag()->genre().to8Bit(true);
}

TEST(GenreWriting, WritesThenUndoesAndReportsOnlyTheFirstFailure) {
    i18n::select_locale(std::string("en-CA"));
    library::testing_support::TempDir dir;
    const fs::path a = dir / "a.flac", b = dir / "b.flac";
    ASSERT_TRUE(library::testing_support::make_audio(a));
    ASSERT_TRUE(library::testing_support::make_audio(b));
    std::vector<WriteItem> items = {{a, 0, std::nullopt},
                                    {dir / "gone1.flac", 0, std::nullopt},
                                    {dir / "gone2.flac", 0, std::nullopt},
                                    {b, 0, std::string("Blues")}};
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> done{0};
    auto out = write_genres(items, std::string("Ambient"), stop, done);
    EXPECT_EQ(done, 4u);
    ASSERT_EQ(out.written.size(), 2u);
    ASSERT_TRUE(out.first_error);
    EXPECT_EQ(out.first_error->name, "gone1.flac") << out.first_error->text();
    EXPECT_EQ(genre_of(a), "Ambient");
    EXPECT_EQ(genre_of(b), "Ambient");
    // Undo puts back what each had: nothing for a, Blues for b.
    std::atomic<std::uint64_t> undone{0};
    auto back = write_genres(out.written, std::nullopt, stop, undone);
    EXPECT_TRUE(back.undo);
    EXPECT_FALSE(back.first_error);
    EXPECT_EQ(genre_of(a), "");
    EXPECT_EQ(genre_of(b), "Blues");
    // A stop ends the run before the first file.
    stop = true;
    std::atomic<std::uint64_t> none{0};
    EXPECT_TRUE(write_genres(items, std::string("X"), stop, none).written.empty());
    EXPECT_EQ(none, 0u);
}

// A file that cannot be written is named with the writer's failure in the
// language, as the tag editor words it.
TEST(GenreWriting, AFailureReadsInTheLanguage) {
    library::testing_support::TempDir dir;
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> done{0};
    auto out =
        write_genres({{dir / "gone.flac", 0, std::nullopt}}, std::string("Ambient"), stop, done);
    ASSERT_TRUE(out.first_error);
    i18n::select_locale(std::string("de"));
    const std::string german = out.first_error->text();
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(german,
              "gone.flac: Die Datei ließ sich nicht lesen (Datei oder Ordner nicht gefunden)");
}

// A directory that answers from a script and counts its questions.
struct FakeDirectory {
    std::atomic<int> asked{0};
    bool on = true;
    base::Result<std::optional<ArtistTags>> answer = std::optional<ArtistTags>{};
    ArtistLookup lookup() {
        return {[this](const std::string&) {
                    ++asked;
                    return answer;
                },
                [this] { return on; }};
    }
};

class GenreLookup : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        dir = new library::testing_support::TempDir;
        const fs::path music = *dir / "music";
        fs::create_directories(music);
        auto song = [&](const fs::path& p, const std::string& title, const std::string& artist) {
            return library::testing_support::run_tool(
                {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                 "sine=frequency=330:duration=1:sample_rate=44100", "-metadata", "title=" + title,
                 "-metadata", "artist=" + artist, p.string()});
        };
        ASSERT_TRUE(song(music / "1.flac", "Song", "The Band"));
        ASSERT_TRUE(song(music / "2.flac", "Nameless", ""));
        services::testing::set_library_settings({music}, false, 0);
        library = new services::Library(services::CatalogueSetup{*dir / "db"});
        ASSERT_TRUE(services::testing::wait_until([] { return library->idle(); },
                                                  std::chrono::seconds(30)));
        library->catalog_rescan();
        ASSERT_TRUE(services::testing::wait_until(
            [] {
                return library->idle() && library->projection() &&
                       library->projection()->row_count() == 2;
            },
            std::chrono::seconds(30)));
    }
    static void TearDownTestSuite() {
        delete library;
        delete dir;
    }
    static bool settle(GenreTaggerController& t) {
        return services::testing::wait_until([&] { return !t.lookup_in_flight() && !t.thinking(); },
                                             std::chrono::seconds(10));
    }
    // Queue mode on the track by "The Band" (the first row of the two).
    static void on_band(GenreTaggerController& t) {
        t.beginQueue();
        ASSERT_TRUE(settle(t));
        if (t.subtitle() != "The Band") t.skip();
        ASSERT_TRUE(settle(t));
        ASSERT_EQ(t.subtitle(), "The Band");
    }
    static inline library::testing_support::TempDir* dir = nullptr;
    static inline services::Library* library = nullptr;
};

TEST_F(GenreLookup, FiveTagsJoinTheSuggestionsAndAreNotAskedAgain) {
    FakeDirectory lastfm;
    lastfm.answer = std::optional<ArtistTags>{
        ArtistTags{"the band", {"Rock", "Jazz", "Folk", "Blues", "Soul", "Funk"}}};
    GenreTaggerController t(library, lastfm.lookup());
    on_band(t);
    EXPECT_EQ(t.lookup_tags(), (std::vector<std::string>{"Rock", "Jazz", "Folk", "Blues", "Soul"}));
    EXPECT_EQ(t.lookup_status(), "Last.fm tags the band as: Rock, Jazz, Folk, Blues, Soul");
    // Nothing in the library backs any of them: five rows of a fifth each, all from the look-up.
    ASSERT_EQ(t.suggestion_list().size(), 5u);
    for (const auto& row : t.suggestions()) {
        EXPECT_NEAR(row.toMap()["match"].toDouble(), 0.2, 1e-6);
        EXPECT_EQ(row.toMap()["percent"].toString(), "20%");
        EXPECT_TRUE(row.toMap()["why"].toString().endsWith("Last.fm"));
    }
    const int asked = lastfm.asked;
    t.toggleAutoLookup();  // off
    t.toggleAutoLookup();  // on again, with tags already here
    EXPECT_EQ(lastfm.asked, asked);
}

TEST_F(GenreLookup, WhyNoTagsCame) {
    struct Case {
        std::string what;
        bool on;
        base::Result<std::optional<ArtistTags>> answer;
        std::string status;
        int asked;
    };
    const Case cases[] = {
        {"switched off", false, std::optional<ArtistTags>{},
         "Online artist lookups are off in Settings.", 0},
        {"failed", true, base::Unexpected<base::Error>(base::Error{"service returned 503"}),
         "service returned 503", 1},
        {"unknown artist", true, std::optional<ArtistTags>{}, "Last.fm has no tags for The Band.",
         1},
        {"no tags", true, std::optional<ArtistTags>{ArtistTags{"The Band", {}}},
         "Last.fm has no tags for The Band.", 1},
    };
    for (const auto& c : cases) {
        FakeDirectory lastfm;
        lastfm.on = c.on;
        lastfm.answer = c.answer;
        GenreTaggerController t(library, lastfm.lookup());
        on_band(t);
        EXPECT_EQ(t.lookup_status().toStdString(), c.status) << c.what;
        EXPECT_TRUE(t.lookup_tags().empty()) << c.what;
        // The track without an artist, met first or not, never asks.
        EXPECT_EQ(lastfm.asked, c.asked) << c.what;
    }
}

// The look-up row's text follows a language switched while the window is
// open, whichever way the look-up ended.
TEST_F(GenreLookup, TheLookUpRowFollowsALanguageSwitchedWhileOpen) {
    struct Case {
        std::string what;
        bool on;
        base::Result<std::optional<ArtistTags>> answer;
        std::function<std::string()> status;
    };
    const Case cases[] = {
        {"switched off", false, std::optional<ArtistTags>{},
         [] { return i18n::tr("tag-genres-lookup-off"); }},
        {"failed", true, base::Unexpected<base::Error>(base::Error{"service returned 503"}),
         [] { return i18n::reason_text("service returned 503"); }},
        {"no tags", true, std::optional<ArtistTags>{},
         [] {
             return i18n::tr("tag-genres-lookup-none", {{"artist", std::string("The Band")}});
         }},
        {"found", true, std::optional<ArtistTags>{ArtistTags{"The Band", {"Rock", "Jazz"}}},
         [] {
             return i18n::tr("tag-genres-lookup-found", {{"artist", std::string("The Band")},
                                                         {"tags", std::string("Rock, Jazz")}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDirectory lastfm;
        lastfm.on = c.on;
        lastfm.answer = c.answer;
        GenreTaggerController t(library, lastfm.lookup());
        on_band(t);
        const std::string english = c.status();
        ASSERT_EQ(t.lookup_status().toStdString(), english);
        for (const char* locale : {"de", "en-CA"}) {
            i18n::select_locale(std::string(locale));
            panel_kit::I18n::follow_language();
            EXPECT_EQ(t.lookup_status().toStdString(), c.status()) << locale;
            if (std::string(locale) == "de") {
                EXPECT_NE(c.status(), english);
            }
        }
    }
}

TEST_F(GenreLookup, WithoutAConnectionTheLookUpSaysWhyAndNotThatThereAreNoTags) {
    core::update_settings([](core::Settings& s) { s.accounts.lastfm.api_key = "k"; });
    net::set_lastfm_artist_enabled(true);
    // Nothing listens on the discard port of this machine.
    net::set_service_address(net::Service::lastfm_api, "http://127.0.0.1:9/2.0/");
    GenreTaggerController t(library, lastfm_artist_lookup());
    on_band(t);
    const std::string status = t.lookup_status().toStdString();
    EXPECT_FALSE(status.empty());
    EXPECT_EQ(status.find("has no tags"), std::string::npos) << status;
    EXPECT_TRUE(t.lookup_tags().empty());
    core::update_settings([](core::Settings& s) { s.accounts.lastfm.api_key.clear(); });
}

TEST_F(GenreLookup, AnEmptyArtistIsNeverSent) {
    FakeDirectory lastfm;
    GenreTaggerController t(library, lastfm.lookup());
    t.toggleAutoLookup();  // off: load without asking
    t.beginQueue();
    ASSERT_TRUE(settle(t));
    if (!t.subtitle().isEmpty()) t.skip();
    ASSERT_TRUE(settle(t));
    ASSERT_TRUE(t.subtitle().isEmpty());
    t.lookUp();
    EXPECT_EQ(t.lookup_status(), "Last.fm has no tags for .");
    EXPECT_EQ(lastfm.asked, 0);
}

// An album of three by one artist, two of them tagged, and an album of one.
class GenreAlbums : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        dir = new library::testing_support::TempDir;
        const fs::path music = *dir / "music";
        fs::create_directories(music);
        auto song = [&](const fs::path& p, const std::string& title, const std::string& artist,
                        const std::string& album, const std::string& genre) {
            std::vector<std::string> args = {"ffmpeg",
                                             "-nostdin",
                                             "-loglevel",
                                             "error",
                                             "-y",
                                             "-f",
                                             "lavfi",
                                             "-i",
                                             "sine=frequency=330:duration=1",
                                             "-metadata",
                                             "title=" + title,
                                             "-metadata",
                                             "artist=" + artist,
                                             "-metadata",
                                             "album=" + album};
            if (!genre.empty()) {
                args.push_back("-metadata");
                args.push_back("genre=" + genre);
            }
            args.push_back(p.string());
            return library::testing_support::run_tool(args);
        };
        ASSERT_TRUE(song(music / "d1.flac", "One", "Pair", "Duo", ""));
        ASSERT_TRUE(song(music / "d2.flac", "Two", "Pair", "Duo", "Rock"));
        ASSERT_TRUE(song(music / "d3.flac", "Three", "Pair", "Duo", "Rock"));
        ASSERT_TRUE(song(music / "d4.flac", "Four", "Pair", "Duo", ""));
        ASSERT_TRUE(song(music / "s1.flac", "Alone", "Single", "Solo", ""));
        services::testing::set_library_settings({music}, false, 0);
        library = new services::Library(services::CatalogueSetup{*dir / "db"});
        ASSERT_TRUE(services::testing::wait_until([] { return library->idle(); },
                                                  std::chrono::seconds(30)));
        library->catalog_rescan();
        ASSERT_TRUE(services::testing::wait_until(
            [] {
                return library->idle() && library->projection() &&
                       library->projection()->row_count() == 5;
            },
            std::chrono::seconds(30)));
    }
    static void TearDownTestSuite() {
        delete library;
        delete dir;
    }
    static bool settle(GenreTaggerController& t) {
        return services::testing::wait_until([&] { return !t.lookup_in_flight() && !t.thinking(); },
                                             std::chrono::seconds(10));
    }
    static inline library::testing_support::TempDir* dir = nullptr;
    static inline services::Library* library = nullptr;
};

TEST_F(GenreAlbums, CountsTakeTheirPluralAndALoneTrackOffersNoAlbumBox) {
    FakeDirectory lastfm;
    lastfm.on = false;
    GenreTaggerController t(library, lastfm.lookup());
    EXPECT_EQ(t.count(), "3 untagged tracks");
    t.beginQueue();
    ASSERT_TRUE(settle(t));
    EXPECT_EQ(t.count(), "1 of 3 untagged");
    for (int i = 0; i < 3; ++i) {
        if (t.subtitle() == "Pair") {
            // In the queue the album is its untagged tracks: the other one.
            EXPECT_EQ(t.album_too_label(), "Tag the track's whole album and its 1 sibling");
            ASSERT_FALSE(t.suggestions().isEmpty());
            const QVariantMap rock = t.suggestions().front().toMap();
            EXPECT_EQ(rock["name"].toString(), "Rock");
            EXPECT_EQ(rock["why"].toString(), "2 tracks on this album");
        } else {
            EXPECT_EQ(t.subtitle(), "Single");
            EXPECT_TRUE(t.album_too_label().isEmpty()) << t.album_too_label().toStdString();
        }
        t.skip();
        ASSERT_TRUE(settle(t));
    }
}

// On a track of the album "Duo" in queue mode.
void on_pair(GenreTaggerController& t) {
    t.beginQueue();
    for (int i = 0; i < 3 && t.subtitle() != "Pair"; ++i) t.skip();
    ASSERT_EQ(t.subtitle(), "Pair");
    ASSERT_TRUE(
        services::testing::wait_until([&] { return !t.thinking(); }, std::chrono::seconds(10)));
    ASSERT_FALSE(t.suggestion_list().empty());
    ASSERT_EQ(t.suggestion_list().front().name, "Rock");
}

TEST_F(GenreAlbums, KeysReachTheRowsOnlyWhileTheBoxIsNotFocused) {
    FakeDirectory lastfm;
    lastfm.on = false;
    GenreTaggerController t(library, lastfm.lookup());
    on_pair(t);
    QString box;
    QObject::connect(&t, &GenreTaggerController::boxTextSet, [&](const QString& s) { box = s; });
    const auto shift = static_cast<int>(Qt::ShiftModifier);
    // The box holds the focus: digits are typed, not picked.
    EXPECT_FALSE(t.handleKey(Qt::Key_1, 0, "1", false));
    EXPECT_FALSE(t.writing());
    // Shift+1 adds the first row to the box, once, whatever the layout gives.
    EXPECT_TRUE(t.handleKey(Qt::Key_Exclam, shift, "!", true));
    EXPECT_EQ(t.typed(), "Rock");
    EXPECT_EQ(box, "Rock");
    t.setTyped("Jazz");
    EXPECT_TRUE(t.handleKey(Qt::Key_1, shift, "", true));
    EXPECT_EQ(box, "Jazz; Rock");
    EXPECT_TRUE(t.handleKey(Qt::Key_1, shift, "", true));
    EXPECT_EQ(box, "Jazz; Rock");
    // Escape empties the box wherever the focus is.
    EXPECT_TRUE(t.handleKey(Qt::Key_Escape, 0, "", false));
    EXPECT_EQ(box, "");
    EXPECT_EQ(t.typed(), "");
    // Rows past the list, 9 and 0, and digits under Alt do nothing.
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_8, 0}, std::pair{Qt::Key_9, 0}, std::pair{Qt::Key_0, 0},
          std::pair{Qt::Key_1, static_cast<int>(Qt::AltModifier)}})
        t.handleKey(key, mods, "", true);
    EXPECT_FALSE(t.writing());
    EXPECT_EQ(t.subtitle(), "Pair");
}

TEST_F(GenreAlbums, APickedRowIsWrittenAndCtrlZPutsTheTrackBackInTheQueue) {
    FakeDirectory lastfm;
    lastfm.on = false;
    GenreTaggerController t(library, lastfm.lookup());
    on_pair(t);
    const TrackId picked = t.target()->track;
    const std::size_t at = t.position();
    auto queued = [&] {
        return std::any_of(t.queue().begin(), t.queue().end(),
                           [&](const GenreTarget& q) { return q.track == picked; });
    };
    ASSERT_TRUE(t.handleKey(Qt::Key_1, 0, "1", true));
    ASSERT_TRUE(
        services::testing::wait_until([&] { return !t.writing(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(t.footer().startsWith("1-8 pick a row")) << t.footer().toStdString();
    EXPECT_FALSE(queued());
    EXPECT_NE(t.target()->track, picked);
    EXPECT_TRUE(t.can_undo());
    ASSERT_TRUE(t.handleKey(Qt::Key_Z, static_cast<int>(Qt::ControlModifier), "", true));
    ASSERT_TRUE(
        services::testing::wait_until([&] { return !t.writing(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(queued());
    EXPECT_EQ(t.position(), at);
    EXPECT_EQ(t.target()->track, picked);
    // Only once.
    EXPECT_FALSE(t.can_undo());
    ASSERT_TRUE(services::testing::wait_until(
        [&] { return library->idle() && untagged_rows(*library->projection()).size() == 3; },
        std::chrono::seconds(20)));
    // The library has taken the undo in: the track is still the one in work.
    EXPECT_EQ(t.position(), at);
    EXPECT_EQ(t.target()->track, picked);
}

TEST_F(GenreAlbums, ARefreshThatKeepsTheEntryKeepsWhatTheWindowShows) {
    FakeDirectory lastfm;
    lastfm.on = false;
    GenreTaggerController t(library, lastfm.lookup());
    on_pair(t);
    t.setTyped("Jazz");
    t.refresh();
    EXPECT_EQ(t.typed(), "Jazz");
    EXPECT_FALSE(t.thinking());
    EXPECT_FALSE(t.suggestion_list().empty());
}

// Four untagged tracks of their own library, in queue mode on the last
// row; the tracks on the rows before it can be taken out of the library.
class GenreShrinkingLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        music = dir.path() / "music";
        fs::create_directories(music);
        for (const char* name : {"w1", "w2", "w3", "w4"})
            ASSERT_TRUE(library::testing_support::run_tool(
                {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                 "sine=frequency=330:duration=1", "-metadata", std::string("title=") + name,
                 "-metadata", "artist=Wane", "-metadata", "album=Less",
                 (music / (std::string(name) + ".flac")).string()}));
        services::testing::set_library_settings({music}, false, 0);
        services::CatalogueSetup setup{dir.path() / "db"};
        // A refresh of files waits while `held` is raised.
        setup.ops.refresh_files = [held = held, refresh = setup.ops.refresh_files](
                                      library::sqlite::Connection& conn,
                                      const services::PathList& files) {
            held->wait(true);
            return refresh(conn, files);
        };
        lib = std::make_unique<services::Library>(std::move(setup));
        ASSERT_TRUE(
            services::testing::wait_until([&] { return lib->idle(); }, std::chrono::seconds(30)));
        lib->catalog_rescan();
        ASSERT_TRUE(services::testing::wait_until(
            [&] { return lib->idle() && lib->projection() && lib->projection()->row_count() == 4; },
            std::chrono::seconds(30)));
        lastfm.on = false;
        tagger = std::make_unique<GenreTaggerController>(lib.get(), lastfm.lookup());
        tagger->beginQueue();
        while (tagger->position() + 1 < tagger->queue().size()) tagger->skip();
        ASSERT_TRUE(tagger->target());
        ASSERT_EQ(tagger->target()->row, 3u);
        ASSERT_TRUE(settle());
    }
    void TearDown() override {
        release();
        tagger.reset();
        if (lib)
            services::testing::wait_until([&] { return lib->idle(); }, std::chrono::seconds(30));
        lib.reset();
    }
    bool settle() {
        return services::testing::wait_until(
            [&] { return !tagger->writing() && !tagger->thinking() && lib->idle(); },
            std::chrono::seconds(20));
    }
    // Removes every file but the one of `kept` and waits until the window's
    // queue has taken in the smaller library.
    bool drop_all_but(TrackId kept) {
        auto paths = lib->catalog_track_paths({kept});
        if (!paths || paths->size() != 1) return false;
        for (const auto& entry : fs::directory_iterator(music))
            if (entry.path() != paths->front()) fs::remove(entry.path());
        lib->catalog_rescan();
        return services::testing::wait_until(
            [&] {
                return lib->idle() && lib->projection()->row_count() == 1 &&
                       tagger->queue().size() <= 1;
            },
            std::chrono::seconds(30));
    }
    // The window's target is a row of the library as it is now, holding its track.
    void expect_target_is_live(TrackId track) {
        ASSERT_TRUE(tagger->target());
        EXPECT_EQ(tagger->target()->track, track);
        const auto p = lib->projection();
        ASSERT_LT(tagger->target()->row, p->row_count());
        EXPECT_EQ(p->ids[tagger->target()->row], track);
        EXPECT_EQ(tagger->title().toStdString(),
                  std::string(library::track_row(*p, tagger->target()->row).title));
    }
    void release() {
        held->store(false);
        held->notify_all();
    }
    // Appends each track the window takes up as its entry in work to `shown`.
    void record_entries_shown(std::vector<TrackId>& shown) {
        QObject::connect(tagger.get(), &GenreTaggerController::changed, [this, &shown] {
            if (tagger->target() && shown.back() != tagger->target()->track)
                shown.push_back(tagger->target()->track);
        });
    }
    library::testing_support::TempDir dir;
    fs::path music;
    FakeDirectory lastfm;
    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<services::Library> lib;
    std::unique_ptr<GenreTaggerController> tagger;
};

TEST_F(GenreShrinkingLibrary, TheEntryInWorkFollowsItsRowWhenRowsBeforeItGo) {
    const TrackId track = tagger->target()->track;
    ASSERT_TRUE(drop_all_but(track));
    expect_target_is_live(track);
}

TEST_F(GenreShrinkingLibrary, AnUndoAfterRowsBeforeTheTrackWentPutsItBackOnItsRowOfNow) {
    const TrackId track = tagger->target()->track;
    tagger->apply("Jazz");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tagger->can_undo());
    ASSERT_TRUE(drop_all_but(track));
    tagger->undo();
    ASSERT_TRUE(services::testing::wait_until([&] { return !tagger->writing(); },
                                              std::chrono::seconds(20)));
    expect_target_is_live(track);
    EXPECT_EQ(tagger->position(), 0u);
}

// A file that could not be written is named in the footer in the language of
// the moment: a language switched while the window is open reaches it.
TEST_F(GenreShrinkingLibrary, AWriteFailureFollowsALanguageSwitchedWhileOpen) {
    auto paths = lib->catalog_track_paths({tagger->target()->track});
    ASSERT_TRUE(paths && paths->size() == 1);
    const fs::path file(paths->front());
    const std::string name = file.filename().string();
    ASSERT_TRUE(fs::remove(file));  // the library does not watch: the row stays
    tagger->apply("Jazz");
    ASSERT_TRUE(settle());
    const auto want = [&] {
        return i18n::tr("tag-genres-write-error",
                        {{"name", name},
                         {"error", i18n::tr("tags-write-error-read",
                                            {{"reason", i18n::tr("reason-system-enoent")}})}});
    };
    const std::string english = tagger->footer().toStdString();
    EXPECT_EQ(english, want());
    for (const char* locale : {"de", "fr"}) {
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        EXPECT_EQ(tagger->footer().toStdString(), want()) << locale;
        EXPECT_NE(tagger->footer().toStdString(), english) << locale;
    }
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// The catalogue tells of the undo's write before its snapshot holds it (a
// patch it cannot apply while the window shares the snapshot is loaded anew):
// the restored track stays the entry in work once the library has settled.
TEST_F(GenreShrinkingLibrary, AnUndoneTrackStaysTheEntryWhileTheLibraryTakesItIn) {
    const TrackId track = tagger->target()->track;
    const std::size_t at = tagger->position();
    tagger->apply("Folk");
    ASSERT_TRUE(settle());
    const TrackId next = tagger->target()->track;
    ASSERT_NE(next, track);
    std::vector<TrackId> shown{next};
    record_entries_shown(shown);
    tagger->undo();
    ASSERT_TRUE(services::testing::wait_until(
        [&] {
            return !tagger->writing() && lib->idle() &&
                   untagged_rows(*lib->projection()).size() == 4 && tagger->queue().size() == 4;
        },
        std::chrono::seconds(30)));
    expect_target_is_live(track);
    EXPECT_EQ(tagger->position(), at);
    // Straight back to the restored track, no other entry loaded on the way.
    EXPECT_EQ(shown, (std::vector<TrackId>{next, track}));
}

// A job that read the library before the undo reached it ends after the undo
// with the track as the apply left it: the restored track stays the entry in
// work through that snapshot and the one that takes the undo in.
TEST_F(GenreShrinkingLibrary, AnUndoneTrackStaysTheEntryThroughASnapshotOlderThanTheUndo) {
    const TrackId track = tagger->target()->track;
    const std::size_t at = tagger->position();
    tagger->apply("Folk");
    ASSERT_TRUE(settle());
    const TrackId next = tagger->target()->track;
    ASSERT_NE(next, track);
    // Another file's refresh holds the library while the undo is written.
    held->store(true);
    const auto other = lib->catalog_track_paths({tagger->queue().front().track});
    ASSERT_TRUE(other && other->size() == 1);
    lib->catalog_files_written({other->front()});
    ASSERT_FALSE(lib->idle());
    std::vector<TrackId> shown{next};
    record_entries_shown(shown);
    tagger->undo();
    ASSERT_TRUE(services::testing::wait_until([&] { return !tagger->writing(); },
                                              std::chrono::seconds(20)));
    ASSERT_EQ(tagger->target()->track, track);
    bool older_seen = false;
    QObject::connect(lib.get(), &services::Library::library_event, [&] {
        const auto p = lib->projection();
        if (auto t = target_for_track(*p, track);
            t && !library::track_row(*p, t->row).genre.empty())
            older_seen = true;
    });
    // What that job read: the track with the apply's genre.
    ASSERT_TRUE(
        lib->store()->exec("UPDATE tracks SET genre = 'Folk' WHERE id = " + std::to_string(track)));
    release();
    ASSERT_TRUE(services::testing::wait_until(
        [&] {
            return lib->idle() && untagged_rows(*lib->projection()).size() == 4 &&
                   tagger->queue().size() == 4;
        },
        std::chrono::seconds(30)));
    ASSERT_TRUE(older_seen) << "no snapshot older than the undo came";
    expect_target_is_live(track);
    EXPECT_EQ(tagger->position(), at);
    EXPECT_EQ(shown, (std::vector<TrackId>{next, track}));
}

// The suggestions are counted again from the snapshot that takes in the
// window's own write, not kept from the one read before it: after an album
// apply and its undo no track carries the genre any more, and after an apply
// to the track alone the next entry counts it on the album.
TEST_F(GenreShrinkingLibrary, SuggestionsFollowTheLibraryOnceItTakesInTheWindowsWrites) {
    const auto folk = [&]() -> std::optional<library::GenreSuggestion> {
        for (const auto& s : tagger->suggestion_list())
            if (s.name == "Folk") return s;
        return std::nullopt;
    };
    // The window shows the library's latest snapshot and has ranked for it.
    const auto caught_up = [&] {
        return services::testing::wait_until(
            [&] {
                return !tagger->writing() && lib->idle() &&
                       tagger->snapshot() == lib->projection() && !tagger->thinking();
            },
            std::chrono::seconds(30));
    };
    tagger->setAlbumToo(true);
    tagger->apply("Folk");
    ASSERT_TRUE(caught_up());
    ASSERT_TRUE(tagger->queue().empty());
    tagger->undo();
    ASSERT_TRUE(caught_up());
    ASSERT_EQ(untagged_rows(*lib->projection()).size(), 4u);
    ASSERT_EQ(tagger->queue().size(), 4u);
    ASSERT_TRUE(tagger->target());
    const TrackId track = tagger->target()->track;
    expect_target_is_live(track);
    EXPECT_EQ(tagger->current_genre(), "No genre yet");
    EXPECT_FALSE(folk()) << "counted from the snapshot before the undo";

    tagger->setAlbumToo(false);
    tagger->apply("Folk");
    ASSERT_TRUE(caught_up());
    ASSERT_TRUE(tagger->target());
    ASSERT_NE(tagger->target()->track, track);
    const auto counted = folk();
    ASSERT_TRUE(counted) << "counted from the snapshot before the apply";
    EXPECT_EQ(counted->album_count, 1u);
}

// A sound card that takes nothing: what plays stays playing.
class HeldStream final : public playback::OutputStream {
public:
    explicit HeldStream(std::unique_ptr<playback::MemoryOutput> memory)
        : memory_(std::move(memory)) {}

private:
    std::unique_ptr<playback::MemoryOutput> memory_;
};

// In the queue each entry is heard at once: beginning and skipping play the
// target from a third of the way in, not a paused load of it.
TEST_F(GenreAlbums, TheQueueAuditionsEachEntryPlaying) {
    FakeDirectory lastfm;
    lastfm.on = false;
    services::PlayerEnv env;
    env.open_output =
        [](const playback::OutputRequest& request,
           std::shared_ptr<playback::EngineShared> shared) -> base::Result<playback::AudioOutput> {
        auto memory =
            std::make_unique<playback::MemoryOutput>(shared, request.rate.value_or(44100));
        auto out = memory->take_output();
        out.stream = std::make_unique<HeldStream>(std::move(memory));
        return out;
    };
    env.library_db = *dir / "player.db";
    services::Player player(std::move(env));
    std::vector<std::string> played;
    QObject::connect(&player, &services::Player::changed, &player, [&] {
        const auto np = player.now_playing();
        if (np && player.is_playing() && (played.empty() || played.back() != np->item.path))
            played.push_back(np->item.path);
    });
    GenreTaggerController t(library, lastfm.lookup());
    t.set_player(&player);
    auto target_path = [&] {
        const auto paths = library->catalog_track_paths({t.target()->track});
        return paths && !paths->empty() ? paths->front() : std::string();
    };
    t.beginQueue();
    ASSERT_TRUE(t.queue_mode());
    const std::string first = target_path();
    ASSERT_TRUE(
        services::testing::wait_until([&] { return !played.empty(); }, std::chrono::seconds(10)))
        << "the first entry was loaded but not played";
    EXPECT_EQ(played.back(), first);
    t.skip();
    const std::string second = target_path();
    ASSERT_NE(second, first);
    EXPECT_TRUE(services::testing::wait_until(
        [&] { return !played.empty() && played.back() == second; }, std::chrono::seconds(10)));
}

TEST(GenreWindow, WithoutALibraryTheQueueCannotBegin) {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
    FakeDirectory lastfm;
    GenreTaggerController t(nullptr, lastfm.lookup());
    EXPECT_EQ(t.body_text(), "The library is still loading; try again shortly.");
    EXPECT_EQ(t.count(), "0 untagged tracks");
    EXPECT_FALSE(t.can_begin());
    t.beginQueue();
    EXPECT_FALSE(t.queue_mode());
    EXPECT_TRUE(t.footer().startsWith("1-8 pick a row"));
}

}  // namespace
}  // namespace zyv::genre_tagger
