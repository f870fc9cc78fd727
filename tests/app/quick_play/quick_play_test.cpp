// Quick play over a real catalogue of 2,000 tracks: ten album artists
// "Band 0".."Band 9" with an album of 50 each, and "Mass" with one album of
// 1,500. The hits and their caps, the scope, what a play queues, the
// selection, the searches off the UI thread and the result model.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>

#include "app/quick_play/quick_play.h"
#include "app/quick_play/quick_play_model.h"
#include "app/quick_play/quick_play_results.h"
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "i18n/locales.h"
#include "library/support/images.h"
#include "library/support/temp_dir.h"
#include "library/thumbs/thumb_store.h"
#include "library_rig.h"
#include "services/thumbs/thumbs.h"

namespace zyv::quick_play {
namespace {

using panel_api::testing::wait_for;

// Hits and play queues are row indexes into p, and order lists those rows in catalogue order. The
// tests pass the two together because an index means nothing without the projection it came from.
class QuickPlayRig : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        // BEGIN and COMMIT bracket all the add calls, so the 2,000 rows go in as one transaction
        // and not one each.
        sql("BEGIN");
        // Titles repeat from band to band: ten tracks are called "Song 12", so a query needs the
        // band's number as well to single one out.
        for (int b = 0; b < 10; ++b)
            for (int t = 0; t < 50; ++t)
                add({.path = "/m/band" + std::to_string(b) + "/" + std::to_string(t) + ".flac",
                     .title = "Song " + std::to_string(t),
                     .artist = "Band " + std::to_string(b),
                     .album_artist = "Band " + std::to_string(b),
                     .album = "Disc " + std::to_string(b),
                     .track_no = t + 1});
        // 1,500 tracks are more than one play may queue, which the cap test relies on. The length
        // of 125,000 ms is 125 s, shown later as "2:05".
        for (int t = 0; t < 1500; ++t)
            add({.path = "/m/mass/" + std::to_string(t) + ".flac",
                 .title = "Piece " + std::to_string(t),
                 .artist = "Mass",
                 .album_artist = "Mass",
                 .album = "Big",
                 .track_no = t + 1,
                 .duration_ms = 125000});
        sql("COMMIT");
        // The catalogue is opened after the commit, and p and order are taken from it last, so
        // both describe the full set of rows.
        open_catalogue();
        p = catalogue->projection();
        order = catalogue->order();
        // 10 * 50 + 1,500 rows. A failed ASSERT in SetUp keeps the test body from running, so no
        // test works on a half-filled library.
        ASSERT_EQ(p->row_count(), 2000u);
    }
    // A hit carries its album artist as an index into the projection's name pool, for artist and
    // album hits alike.
    std::string artist_of(const GroupHit& h) const {
        return std::string(p->album_artist_pool.names.at(h.album_artist));
    }
    // Walks order and not the projection's own rows, so the ids come out in catalogue order; the
    // album test compares them in sequence. An unknown name gives an empty list.
    std::vector<TrackId> ids_of_artist(const std::string& name) const {
        std::vector<TrackId> out;
        for (RowIndex r : *order)
            if (p->album_artist_pool.names.at(p->album_artist[r]) == name) out.push_back(p->ids[r]);
        return out;
    }
    std::shared_ptr<const Projection> p;
    std::shared_ptr<const std::vector<RowIndex>> order;
};

TEST_F(QuickPlayRig, GroupHitsAreCappedBeforeTheScopeKeepsThem) {
    // A null scope means the whole library. The last argument is the seed for the shuffle of an
    // empty query.
    const Results all = find_results(*p, *order, "band", nullptr, 1);
    // Ten artists and ten albums match, so both caps apply: six artists and then eight albums make
    // 14 groups, and the first album sits at index kArtistHits.
    ASSERT_EQ(all.groups.size(), kArtistHits + kAlbumHits);
    for (std::size_t i = 0; i < kArtistHits; ++i) {
        EXPECT_EQ(all.groups[i].kind, GroupHit::Kind::artist);
        EXPECT_EQ(artist_of(all.groups[i]), "Band " + std::to_string(i)) << "by name";
    }
    EXPECT_EQ(all.groups[kArtistHits].kind, GroupHit::Kind::album);
    // The caps hold for groups only: all 10 * 50 matching tracks are listed.
    EXPECT_EQ(all.tracks->size(), 500u);

    // A scope over the seventh band alone: its artist hit was cut at six, so
    // none is left, but its album (the seventh of eight) and its tracks stay.
    QuickPlayScope seventh{"Seventh", ids_of_artist("Band 6")};
    const Results scoped = find_results(*p, *order, "band", &seventh, 1);
    ASSERT_EQ(scoped.groups.size(), 1u);
    EXPECT_EQ(scoped.groups[0].kind, GroupHit::Kind::album);
    EXPECT_EQ(artist_of(scoped.groups[0]), "Band 6");
    EXPECT_EQ(scoped.tracks->size(), 50u);

    // An empty scope is not the same as a null one: it keeps nothing, even for the empty query,
    // which otherwise lists every track.
    QuickPlayScope none{"Nothing", {}};
    for (const char* query : {"", "band", "mass"})
        EXPECT_EQ(find_results(*p, *order, query, &none, 1).total(), 0u) << query;
}

// Each keystroke searches among the last one's tracks when it only narrows
// them: whatever the two scopes, the hits are those of a fresh search. The
// last search's rows are kept before its scope, which a scope of the next
// one's may not share.
TEST_F(QuickPlayRig, AQueryTypedOnFindsWhatAFreshSearchFinds) {
    const QuickPlayScope seventh{"Seventh", ids_of_artist("Band 6")};
    // All 2,000 rows match "b": the band rows have it in "Band", the Mass rows in their album
    // "Big". The scope then keeps 50 of them in the track list.
    Results last = find_results(*p, *order, "b", &seventh, 1);
    ASSERT_TRUE(last.search.rows);
    EXPECT_EQ(last.search.rows->size(), 2000u) << "every title holds a b, before the scope";
    EXPECT_EQ(last.tracks->size(), 50u);
    // Flips at each query, so the search carried forward comes in turn from a scoped and an
    // unscoped run: "ba" is stored with the scope, "ban" without it, "band" with it again.
    bool scoped = false;
    // Each query extends the one before it, so its hits can only be among the earlier rows.
    for (const char* query : {"ba", "ban", "band", "band 6", "band 6 song 1", "band 6 song 12"}) {
        // The cast gives both entries of the braced list the same type; a bare nullptr beside a
        // pointer would not compile here.
        for (const QuickPlayScope* scope :
             {static_cast<const QuickPlayScope*>(nullptr), &seventh}) {
            SCOPED_TRACE(std::string(query) + (scope ? " in scope" : ""));
            const Results fresh = find_results(*p, *order, query, scope, 1);
            // Both scopes narrow the same stored search, which is replaced only after the inner
            // loop. One of the two therefore always differs from the scope it was stored under.
            const Results typed = find_results(*p, *order, query, scope, 1, &last.search);
            EXPECT_EQ(typed.groups, fresh.groups);
            EXPECT_EQ(*typed.tracks, *fresh.tracks);
            EXPECT_EQ(typed.search.query, query);
            EXPECT_EQ(*typed.search.rows, *fresh.search.rows);
        }
        scoped = !scoped;
        // The call builds its result before the assignment replaces last, so the search it reads
        // from is still whole while it runs.
        last = find_results(*p, *order, query, scoped ? &seventh : nullptr, 1, &last.search);
    }
    // The sixth and last flip leaves the scope off, so this single hit is found in the whole
    // library.
    EXPECT_EQ(last.tracks->size(), 1u) << "Song 12 of Band 6";

    // An empty query lists every track shuffled: not a search to narrow.
    const Results every = find_results(*p, *order, "", nullptr, 3);
    // A null rows pointer marks a search that cannot be narrowed. Handing it on, as the next check
    // does, must give the same hits as passing no earlier search.
    EXPECT_FALSE(every.search.rows);
    EXPECT_EQ(*find_results(*p, *order, "mass", nullptr, 1, &every.search).tracks,
              *find_results(*p, *order, "mass", nullptr, 1).tracks);
}

TEST_F(QuickPlayRig, AnEmptyQueryListsEveryTrackShuffledOrTheScopeInOrder) {
    const Results a = find_results(*p, *order, "", nullptr, 7);
    const Results b = find_results(*p, *order, "", nullptr, 8);
    EXPECT_TRUE(a.groups.empty());
    ASSERT_EQ(a.tracks->size(), order->size());
    EXPECT_NE(*a.tracks, *order) << "shuffled";
    EXPECT_NE(*a.tracks, *b.tracks) << "a new seed, a new order";
    // Copies are sorted because both lists are shared and const. Equal sorted lists prove that the
    // shuffle neither lost nor repeated a row.
    auto sorted = *a.tracks;
    std::sort(sorted.begin(), sorted.end());
    auto rows = *order;
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(sorted, rows) << "every row once";

    // The ids are given back to front, row 40 of the order before row 3, so a result that followed
    // the scope's own order would fail.
    QuickPlayScope scope{"Some", {p->ids[(*order)[40]], p->ids[(*order)[3]]}};
    const Results s = find_results(*p, *order, "", &scope, 7);
    EXPECT_EQ(*s.tracks, (std::vector<RowIndex>{(*order)[3], (*order)[40]})) << "catalogue order";
}

TEST_F(QuickPlayRig, APlayQueuesAtMostAThousand) {
    const Results mass = find_results(*p, *order, "mass", nullptr, 1);
    ASSERT_EQ(mass.groups.size(), 2u);  // the artist and its album
    // Results are numbered with the groups first: 0 is the artist, 1 the album, and the tracks
    // start at 2.
    const auto album = play_rows(mass, *p, *order, 1);
    ASSERT_EQ(album.size(), kPlayCap);
    // SIZE_MAX lifts the cap, which gives the whole album to compare the capped queue with.
    const auto mass_rows = group_rows(*p, *order, mass.groups[1], nullptr, SIZE_MAX);
    ASSERT_EQ(mass_rows.size(), 1500u);
    EXPECT_TRUE(std::equal(album.begin(), album.end(), mass_rows.begin())) << "the first in order";

    const Results all = find_results(*p, *order, "", nullptr, 3);
    // The empty query has no groups, so result 100 is track 100. The play runs on from there
    // through the list, rows 100 to 1,099 of 2,000.
    const auto from100 = play_rows(all, *p, *order, 100);
    ASSERT_EQ(from100.size(), kPlayCap);
    EXPECT_TRUE(std::equal(from100.begin(), from100.end(), all.tracks->begin() + 100));
    // total() is one past the last result, and a play from there queues nothing.
    EXPECT_TRUE(play_rows(all, *p, *order, all.total()).empty());

    // An album hit and one of its own tracks: the album's tracks once each.
    const Results band = find_results(*p, *order, "band 3", nullptr, 1);
    // The album hit and the track are looked up by kind and by artist, so the check does not
    // depend on how many artist hits come first or which track leads the list.
    std::size_t album_hit = 0;
    while (band.groups[album_hit].kind != GroupHit::Kind::album) ++album_hit;
    std::size_t own = 0;
    while (p->album_artist_pool.names.at(p->album_artist[(*band.tracks)[own]]) != "Band 3") ++own;
    // A track's result index is its place in tracks plus the number of groups. The chosen track is
    // already in the album, so the answer is 50 ids and not 51.
    const auto chosen = chosen_track_ids(band, *p, *order, {album_hit, band.groups.size() + own});
    EXPECT_EQ(chosen.size(), 50u);
    EXPECT_EQ(chosen, ids_of_artist("Band 3"));
}

TEST(QuickPlaySelection, CursorAndClicks) {
    // A fresh selection has the first result selected, with the cursor and the anchor on it. It
    // does not store the number of results, so each call passes it in.
    Selection s;
    // Up on the first result alone selected changes nothing.
    EXPECT_FALSE(s.move_cursor(-1, 8));
    // The return value says whether anything changed. From 0 the cursor goes to 3, and the next
    // move to 13 is clamped to 7, the last of 8.
    EXPECT_TRUE(s.move_cursor(3, 8));
    EXPECT_TRUE(s.move_cursor(10, 8));
    EXPECT_EQ(s.cursor, 7u) << "page down from 3 of 8";
    EXPECT_FALSE(s.move_cursor(1, 8)) << "down on the last";
    EXPECT_FALSE(s.move_cursor(1, 0)) << "no results";

    // Clicks are applied in turn. In the case of the nearest selected, {0} grows to {0, 1, 3}, and
    // ctrl on 1 takes it out again; 0 is one step away and 3 is two, so the cursor goes to 0. In
    // the ctrl-shift case the range runs from the last ctrl click, 2 to 4, and the earlier 6 is
    // kept.
    const struct {
        const char* name;
        std::vector<std::tuple<std::size_t, bool, bool>> clicks;  // index, shift, ctrl
        std::set<std::size_t> selected;
        std::size_t cursor;
    } cases[] = {
        {"shift from the fresh anchor", {{5, true, false}}, {0, 1, 2, 3, 4, 5}, 5},
        {"ctrl on the only selected", {{0, false, true}}, {}, 0},
        {"ctrl adds, plain replaces", {{4, false, true}, {6, false, false}}, {6}, 6},
        {"ctrl-shift adds a range",
         {{6, false, false}, {2, false, true}, {4, true, true}},
         {2, 3, 4, 6},
         4},
        {"ctrl off moves to the nearest selected",
         {{1, false, true}, {3, false, true}, {1, false, true}},
         {0, 3},
         0},
        {"beyond the results", {{9, false, false}}, {0}, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh selection, which is why result 0 is still in the sets
        // built with ctrl alone.
        Selection t;
        for (const auto& [index, shift, ctrl] : c.clicks) t.click_select(index, shift, ctrl, 8);
        EXPECT_EQ(t.selected, c.selected) << c.name;
        EXPECT_EQ(t.cursor, c.cursor) << c.name;
    }
    Selection all;
    all.move_cursor(2, 8);
    EXPECT_TRUE(all.select_all(8));
    EXPECT_EQ(all.selected.size(), 8u);
    EXPECT_EQ(all.cursor, 2u) << "the cursor stays";
}

TEST(QuickPlayLook, RowHeightsAndChips) {
    core::QuickPlayConfig c;
    c.show_subtitle = true;
    c.comfortable = true;
    EXPECT_EQ(row_units(c), 54);
    // 756 / 54 is 14, so a list of 20 results is cut to 14 visible rows.
    EXPECT_EQ(row_units(c) * modal_rows(20), 756);
    c.show_subtitle = false;
    c.comfortable = false;
    EXPECT_EQ(row_units(c), 30);
    EXPECT_EQ(modal_rows(0), 1) << "one row tall with no results";
    EXPECT_EQ(field_chips().size(), 13);
    EXPECT_EQ(field_chips().front(), "title:");
    EXPECT_EQ(absent_chips().size(), 8);
    // The trailing space belongs to the chip's text.
    EXPECT_EQ(absent_chips().front(), "-year ");
}

// Adds the context a prompt is built from. It holds a plain pointer to the rig's catalogue, which
// must be open before the pointer is taken, hence the base SetUp first.
class QuickPlayPrompt : public QuickPlayRig {
protected:
    void SetUp() override {
        QuickPlayRig::SetUp();
        context.library = catalogue.get();
    }
    panel_api::PanelContext context;
};

TEST_F(QuickPlayPrompt, OnlyTheNewestSearchLandsAndEnterWaitsForIt) {
    QuickPlay prompt(context);
    // Checks the model's signals and indexes through every change below, and in Fatal mode ends
    // the process at the first broken rule. Declared after the prompt, it is destroyed before the
    // model it watches.
    QAbstractItemModelTester tester(&prompt.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(prompt.busy()) << "the first search runs on the pool";
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    EXPECT_EQ(prompt.total(), 2000);
    // The line can be read while 2,000 results are listed, so it does not depend on the count.
    EXPECT_EQ(prompt.empty_text(), "The library is empty");

    QSignalSpy dismissed(&prompt, &QuickPlay::dismissed);
    // No events are handled between the two edits, so the search for "band" is overtaken before
    // its results can land.
    prompt.edit("band");
    prompt.edit("mass");
    // Enter before the search lands: it plays the first hit once it has.
    prompt.submit();
    EXPECT_EQ(dismissed.count(), 0);
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    // Two groups are the artist and album of "mass"; "band" would have given 14.
    EXPECT_EQ(prompt.results().groups.size(), 2u) << "the older search was dropped";
    EXPECT_EQ(dismissed.count(), 1) << "played and dismissed once";
    EXPECT_TRUE(prompt.status().isEmpty());

    prompt.edit("nothing matches this");
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    EXPECT_EQ(prompt.total(), 0);
    EXPECT_EQ(prompt.empty_text(), "No matches");
    prompt.submit();
    EXPECT_EQ(dismissed.count(), 1) << "nothing to play, the prompt stays";
}

// The two empty-list lines read in English whatever the language.
TEST_F(QuickPlayPrompt, TheEmptyListLinesReadInEnglishInEveryLocale) {
    for (const auto& locale : i18n::LOCALES) {
        // The locale is chosen before the prompt is built, so the prompt lives wholly under it.
        i18n::select_locale(std::string(locale.code));
        SCOPED_TRACE(locale.code);
        QuickPlay prompt(context);
        // Needs no wait: the line is already there while the first search is still running.
        EXPECT_EQ(prompt.empty_text().toStdString(), "The library is empty");
        prompt.edit("nothing matches this");
        ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
        EXPECT_EQ(prompt.total(), 0);
        EXPECT_EQ(prompt.empty_text().toStdString(), "No matches");
    }
    // The locale outlives the fixture, so it is put back for whatever runs next.
    i18n::select_locale(std::string("en-CA"));
}

// Ctrl+A in the power search window selects every result at the first press;
// the modal prompt leaves it to its field, which selects the typed text.
TEST_F(QuickPlayPrompt, CtrlASelectsTheResultsEmbeddedAndTheTextInTheModalPrompt) {
    for (const bool embedded : {false, true}) {
        SCOPED_TRACE(embedded ? "embedded" : "modal");
        QuickPlay prompt(context);
        if (embedded) prompt.set_embedded();
        prompt.edit("mass");
        ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
        // With a single result, selecting all would look the same as the first result being
        // selected from the start.
        ASSERT_GT(prompt.total(), 1);
        // False means the prompt did not take the key, and its selection stays at the one first
        // result.
        EXPECT_EQ(prompt.selectAll(), embedded);
        EXPECT_EQ(prompt.selection().selected.size(), embedded ? std::size_t(prompt.total()) : 1u);
        EXPECT_EQ(prompt.cursor(), 0);
    }
}

TEST_F(QuickPlayPrompt, AFailedLookUpShowsWhyAndTheNextSearchClearsIt) {
    QuickPlay prompt(context);
    prompt.edit("mass");
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    // The projection still lists the rows while the database cannot be read.
    ASSERT_TRUE(catalogue->store()->exec("ALTER TABLE tracks RENAME TO tracks_gone"));
    QSignalSpy dismissed(&prompt, &QuickPlay::dismissed);
    // Playing looks the tracks up in the database, which now fails. The error goes to the status
    // line and the prompt stays open.
    prompt.submit();
    EXPECT_TRUE(prompt.status().startsWith("library: ")) << prompt.status().toStdString();
    EXPECT_EQ(dismissed.count(), 0);
    // Searching works on the projection in memory, so this succeeds although the table is still
    // renamed.
    prompt.edit("mass p");
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    EXPECT_TRUE(prompt.status().isEmpty());
}

TEST_F(QuickPlayPrompt, RowsShowTheirKindAndFlippingAnOptionIsSaved) {
    QuickPlay prompt(context);
    prompt.edit("mass");
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    // The groups come first, so the artist is row 0, the album row 1 and the first track row 2.
    const auto artist = row_record(prompt, 0);
    const auto album = row_record(prompt, 1);
    const auto track = row_record(prompt, 2);
    ASSERT_TRUE(artist && album && track);
    EXPECT_EQ(artist->title, "Mass");
    EXPECT_EQ(artist->right, "Artist");
    EXPECT_EQ(album->title, "Big");
    EXPECT_EQ(album->subtitle, "Mass");
    EXPECT_EQ(album->right, "Album");
    EXPECT_FALSE(track->is_group);
    EXPECT_EQ(track->subtitle, "Mass - Big");
    EXPECT_EQ(track->right, "2:05");
    // The index one past the last result gives no record.
    EXPECT_FALSE(row_record(prompt, std::size_t(prompt.total())));

    // The flip is written to the settings at once: loading them afresh already shows it, with the
    // first prompt still open.
    prompt.flipOption(int(Option::cover));
    EXPECT_TRUE(core::load_settings().look.bundle.appearance.quick_play.show_cover);
    QuickPlay second(context);
    EXPECT_TRUE(second.config().show_cover) << "a later prompt starts with it";
    EXPECT_TRUE(second.config().show_subtitle);
    // The modal prompt plays on a click and selects nothing.
    QSignalSpy dismissed(&prompt, &QuickPlay::dismissed);
    // Shift would extend a selection in the embedded window; here the click plays the row all the
    // same.
    prompt.clickRow(2, Qt::ShiftModifier);
    EXPECT_EQ(dismissed.count(), 1);
}

// A few rows with readings: what the title line reads, and the covers the
// thumbnail service lands, row by row.
class QuickPlayRows : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        // The readings live in the sort columns, one each for the title, the album artist and the
        // album.
        add({.path = "/m/umi/kaze.flac",
             .title = "風の歌",
             .artist = "海",
             .album_artist = "海",
             .album = "空",
             .extra = "title_sort = 'Kaze no Uta', album_artist_sort = 'Umi', "
                      "album_sort = 'Sora'"});
        // Has a sort title too, but the title is in Latin letters, so no reading is to be shown
        // for it.
        add({.path = "/m/umi/plain.flac",
             .title = "Plain",
             .artist = "海",
             .album_artist = "海",
             .album = "空",
             .track_no = 2,
             .extra = "title_sort = 'Plain Sort'"});
        open_catalogue();
        context.library = catalogue.get();
    }
    // The switch is global and a failed ASSERT leaves a test early, so it is turned off here and
    // not only in the test body.
    void TearDown() override {
        core::set_show_readings(false);
        LibraryRig::TearDown();
    }
    // The result whose title is `title`.
    std::optional<std::size_t> index_of(QuickPlay& prompt, const std::string& title) {
        // Returns the first match. Groups are numbered before tracks, so a group wins over a track
        // of the same title.
        for (std::size_t i = 0; i < std::size_t(prompt.total()); ++i)
            if (auto r = row_record(prompt, i); r && r->title == title) return i;
        return std::nullopt;
    }
    panel_api::PanelContext context;
};

TEST_F(QuickPlayRows, TitlesCarryTheirReadingOnlyWhileReadingsAreOn) {
    struct Case {
        const char* title;
        const char* reading;
    } const cases[] = {
        {"海", "Umi"},              // the artist hit: its album artist's reading
        {"空", "Sora"},             // the album hit
        {"風の歌", "Kaze no Uta"},  // a track
        {"Plain", ""},              // plain Latin text needs none
    };
    core::set_show_readings(true);
    QuickPlay prompt(context);
    // Both tracks have this artist, so the one query brings up the artist, the album and the two
    // tracks.
    prompt.edit("海");
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    for (const auto& c : cases) {
        const auto at = index_of(prompt, c.title);
        ASSERT_TRUE(at) << c.title;
        // The reading is checked twice, in the row record and through the model's role, as the two
        // must agree.
        EXPECT_EQ(row_record(prompt, *at)->reading, c.reading) << c.title;
        EXPECT_EQ(prompt.model()
                      .data(prompt.model().index(int(*at)), QuickPlayModel::ReadingRole)
                      .toString()
                      .toStdString(),
                  c.reading)
            << c.title;
    }
    // No new search is made: the switch is read when a row is built, so the same results lose
    // their readings at once.
    core::set_show_readings(false);
    for (const auto& c : cases)
        EXPECT_EQ(row_record(prompt, *index_of(prompt, c.title))->reading, "") << c.title;
}

TEST_F(QuickPlayRows, CoversComeFromTheThumbnailServiceOnlyWithTheOption) {
    // Declared first and so destroyed last, after the thumbnail service whose database lies in it.
    library::testing_support::TempDir dir;
    auto conn = library::open_thumbs_db(dir / "thumbs.db");
    ASSERT_TRUE(conn) << conn.error().message;
    services::ThumbsDeps deps;
    deps.db = std::make_shared<library::ThumbCache>(std::move(*conn));
    std::vector<std::string> asked;
    // Stands in for the real fetch: it notes each key asked for and has an image for one track
    // only. An empty optional means there is no art.
    deps.fetch =
        [&](const services::ThumbDb&, const std::string& key,
            const std::optional<services::RemoteItem>&) -> std::optional<services::ImageBytes> {
        asked.push_back(key);
        if (key != "/m/umi/kaze.flac") return std::nullopt;
        return library::testing_support::make_image(40, 40, "JPG", 0xcc3366);
    };
    // Jobs run at once on the calling thread, so asked needs no lock.
    deps.run_background = [](std::function<void()> job) { job(); };
    // Delayed jobs are dropped, so nothing here happens on a timer.
    deps.run_later = [](std::chrono::milliseconds, std::function<void()>) {};
    services::Thumbs thumbs(catalogue.get(), std::move(deps));
    // The context only points at the service. The prompt is built later and so destroyed first,
    // and never outlives it.
    context.thumbs = &thumbs;

    // Saved before the prompt is built, because a prompt takes its options from the settings when
    // it starts.
    core::update_settings(
        [](core::Settings& s) { s.look.bundle.appearance.quick_play.show_cover = false; });
    QuickPlay prompt(context);  // the empty query lists every track
    ASSERT_TRUE(wait_for([&] { return !prompt.busy(); }));
    const auto song = index_of(prompt, "風の歌");
    const auto plain = index_of(prompt, "Plain");
    ASSERT_TRUE(song && plain);
    // Reading the role is itself the request: with the option on, the first look at a row starts
    // its fetch.
    auto cover = [&](std::size_t at) {
        return prompt.model().data(prompt.model().index(int(at)), QuickPlayModel::CoverRole);
    };
    EXPECT_FALSE(cover(*song).isValid()) << "no cover while the option is off";
    EXPECT_TRUE(asked.empty());

    prompt.flipOption(int(Option::cover));
    // The spy starts after the flip, so a change signalled by the flip itself is not taken for a
    // cover landing.
    QSignalSpy landed(&prompt.model(), &QAbstractItemModel::dataChanged);
    // Even with the job run at once, the first look returns nothing; the cover is announced later
    // by dataChanged, once the events are handled.
    EXPECT_FALSE(cover(*song).isValid()) << "the first look starts the fetch";
    EXPECT_FALSE(cover(*plain).isValid());
    ASSERT_TRUE(wait_for([&] { return landed.count() > 0; }));
    const QVariant shown = cover(*song);
    ASSERT_TRUE(shown.canConvert<QImage>());
    EXPECT_EQ(shown.value<QImage>().width(), 40);
    EXPECT_FALSE(cover(*plain).isValid()) << "a track without art has none";
    // The song's cover was read twice with the option on, and the second look was answered without
    // another fetch.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/m/umi/kaze.flac"), 1)
        << "each key is fetched once";
}

}  // namespace
}  // namespace zyv::quick_play
