// The pure rules around the player: item identity, artist spreading, random
// windows, featured credits, listen echoes and the panels' refresh tests.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <map>

#include "services/player/echoes.h"
#include "services/player/names.h"
#include "services/player/panel_refresh.h"
#include "services/player/similar.h"

namespace zyv::services {
namespace {

TEST(ItemRules, SourceKindsKeysAndIdentity) {
    EXPECT_EQ(source_kind_of("subsonic:home"), SourceKind::subsonic);
    EXPECT_EQ(source_kind_of("plugin:x"), SourceKind::plugin);
    EXPECT_EQ(source_kind_of(""), SourceKind::local);
    EXPECT_EQ(source_kind_of("radio"), SourceKind::radio);
    EXPECT_EQ(source_kind_of("unknown"), SourceKind::unknown);
    EXPECT_EQ(track_key_text({"/m/a.flac", "local", 3}), "/m/a.flac#3");
    EXPECT_EQ(track_key_text({"id/7", "plugin:x", 0}), "plugin:x|id/7");
    EXPECT_TRUE(same_item(ItemKey{"/m//a/./b.flac", "local", 0}, ItemKey{"/m/a/b.flac", "local", 0}));
    EXPECT_TRUE(same_item(ItemKey{"/m/a/b.flac/", "local", 0}, ItemKey{"/m/a/b.flac", "local", 0}));
    // Parts are compared as they stand: "a/.." is not folded away, since "a"
    // may be a link to another folder.
    EXPECT_FALSE(same_item(ItemKey{"/m/a/../b.flac", "local", 0}, ItemKey{"/m/b.flac", "local", 0}));
    EXPECT_TRUE(same_item(ItemKey{"/m/a/../b.flac", "local", 0}, ItemKey{"/m//a/./../b.flac", "local", 0}));
    EXPECT_FALSE(same_item(ItemKey{"/m/a.flac", "local", 1}, ItemKey{"/m/a.flac", "local", 0}));
    EXPECT_FALSE(same_item(ItemKey{"/m/a.flac", "radio", 0}, ItemKey{"/m/a.flac", "local", 0}));
    EXPECT_TRUE(same_item(std::optional<ItemKey>{}, std::optional<ItemKey>{}));
    EXPECT_TRUE(std::holds_alternative<playback::PlaceholderEntry>(queue_entry_of({"x", "unknown", 0})));
    EXPECT_TRUE(playback::entry_is_live(queue_entry_of({"http://s", "radio", 0})));
}

// A skip less than thirty seconds after the last one adds one to the streak; otherwise the streak
// restarts at 1. The weight is 4 to the power of the streak, so streaks 1, 2, 3 give 4, 16, 64.
// The last skip comes exactly 30 s after the one before it, which already counts as a restart and
// gives 4 again.
TEST(SkipStreak, WeightsGrowWithQuickSkipsAndRestartAfterThirtySeconds) {
    using namespace std::chrono;
    const auto t0 = steady_clock::now();
    std::uint32_t streak = 0;
    std::optional<steady_clock::time_point> last;
    std::vector<std::uint64_t> weights;
    for (auto at : {t0, t0 + 10s, t0 + 20s, t0 + 50s}) {
        streak = next_skip_streak(streak, last, at);
        last = at;
        weights.push_back(skip_weight(streak));
    }
    EXPECT_EQ(weights, (std::vector<std::uint64_t>{4, 16, 64, 4}));
    // At 29.9 s the streak still grows, from 3 to 4, so the gap must not be rounded to whole
    // seconds before the comparison.
    EXPECT_EQ(next_skip_streak(3, t0, t0 + 29s + 900ms), 4u);
    // 4 to the power of 31 is 2 to the power of 62 and still fits. A streak of 32 would need 2 to
    // the power of 64, so from there on the weight stays at the largest value instead of wrapping
    // to 0.
    EXPECT_EQ(skip_weight(31), std::uint64_t(1) << 62);
    EXPECT_EQ(skip_weight(32), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(skip_weight(1000), std::numeric_limits<std::uint64_t>::max());
}

// The target is the first argument minus the third, held between 0 and the second. So 100 - 99
// gives 1, 100 + 500 is cut to 300, and 100 - 150 is raised to 0. A move of 1 gives no target at
// all, which differs from a target of 0.
TEST(LiveSeek, SmallMovesAreIgnoredAndTheWindowBounds) {
    EXPECT_EQ(live_seek_target(100, 300, 99), 1.0);
    EXPECT_FALSE(live_seek_target(100, 300, 1));
    EXPECT_EQ(live_seek_target(100, 300, -500), 300.0);
    EXPECT_EQ(live_seek_target(100, 300, 150), 0.0);
    // A negative window counts as empty, so the result is 0 and not a negative position.
    EXPECT_EQ(live_seek_target(100, -5, -10), 0.0);
}

// The artist "a" has just played and tracks 1 and 2 are both by "a". With a window of 25, 3 and 4
// go first, and then 1 and 2 follow in their old order because no other artist is left. With a
// window of 1 only the artist just before counts: 3 (b), 1 (a), 4 (c), 2 (a). A window of 0
// changes nothing.
TEST(SpreadArtists, NoArtistRepeatsWithinTheWindowWhereAvoidable) {
    const std::unordered_map<int, std::string> artists{{1, "a"}, {2, "a"}, {3, "b"}, {4, "c"}};
    struct Case {
        std::size_t window;
        std::vector<int> want;
    };
    for (const auto& c : {Case{25, {3, 4, 1, 2}}, Case{1, {3, 1, 4, 2}}, Case{0, {1, 2, 3, 4}}}) {
        std::vector<int> ids{1, 2, 3, 4};
        spread_artists(ids, c.window, std::optional<std::string>("a"), artists);
        EXPECT_EQ(ids, c.want) << c.window;
    }
    // Tracks with no known artist do not clash with one another, so the order stays as it was.
    std::vector<int> ids{1, 2, 3, 4};
    spread_artists(ids, 25, std::nullopt, std::unordered_map<int, std::string>{});
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
}

/// Ids resolve to items named after them; id 0 has no track.
class IdCatalog final : public PlayerCatalog {
public:
    // An id without a track is left out and the call still succeeds, so the result can be shorter
    // than the request, or empty.
    base::Result<std::vector<ItemKey>> resolve_queue_items(const std::vector<TrackId>& ids) override {
        std::vector<ItemKey> out;
        for (TrackId id : ids)
            if (id != 0) out.push_back(ItemKey{"/t/" + std::to_string(id), "local", 0});
        return out;
    }
    std::vector<TrackId> projection_tracks() override { return {}; }
    std::optional<PlayerTrack> catalog_read_track(const ItemKey&) override { return std::nullopt; }
};

// A list of 300 comes back whole, with the pick given as a position in it. For a longer list the
// window is 1000 items and is moved back at the end of the list so that it stays full.
TEST(RandomStartWindow, WindowsAroundThePick) {
    IdCatalog catalog;
    std::vector<TrackId> small(300);
    for (std::size_t i = 0; i < small.size(); ++i) small[i] = TrackId(i + 1);
    // The pick is random, so the check is repeated. Item i has the path "/t/" plus i + 1, which
    // ties the returned position to the item found there.
    for (int round = 0; round < 20; ++round) {
        auto w = random_start_window(catalog, small, {});
        ASSERT_TRUE(w);
        ASSERT_EQ(w->first.size(), 300u);
        EXPECT_EQ(w->first[w->second].path, "/t/" + std::to_string(w->second + 1));
    }
    std::vector<TrackId> big(5000);
    std::set<TrackId> all_but_one;
    for (std::size_t i = 0; i < big.size(); ++i) {
        big[i] = TrackId(i + 1);
        // Excluding every other id leaves index 4900 as the one possible pick, which makes a
        // random function give a fixed answer.
        if (i != 4900) all_but_one.insert(big[i]);
    }
    auto w = random_start_window(catalog, big, all_but_one);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->first.size(), 1000u);
    // The last full window of 5000 items starts at index 4000, whose id is 4001. The pick at index
    // 4900 then sits at 4900 - 4000 = 900.
    EXPECT_EQ(w->first.front().path, "/t/4001");
    EXPECT_EQ(w->second, 900u);
    std::set<TrackId> everything(big.begin(), big.end());
    // When every track is excluded the exclusion gives way and a window is still returned. Nothing
    // comes back when there are no ids, or when none of them resolves to an item.
    EXPECT_TRUE(random_start_window(catalog, big, everything));
    EXPECT_FALSE(random_start_window(catalog, {}, {}));
    EXPECT_FALSE(random_start_window(catalog, {0}, {}));
}

// With five values and 2000 draws, an even generator misses one of them with negligible
// probability, so a failure here means a value cannot be reached or is very rare.
TEST(RandomBelow, StaysInRangeAndReachesEveryValue) {
    std::set<std::size_t> seen;
    for (int i = 0; i < 2000; ++i) {
        auto v = random_below(5);
        ASSERT_LT(v, 5u);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random_below(1), 0u);
}

TEST(StripFeaturing, CreditsInBracketsAndRunOn) {
    // A credit at the start of a bracket takes the bracket away and leaves the space before it,
    // while a run-on credit takes that space too. A guest must follow, after a space: "(feat.)",
    // "Artist Feat" and "feat.Guest" stay. In "Song (Remix feat. Guest)" the bracket does not
    // begin with the credit, so the run-on rule cuts there and leaves the bracket open. A
    // bracketed credit with no closing bracket is removed up to the end.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Song (feat. Guest)", "Song "},
        {"Song [with Guest]", "Song "},
        {"Song {Ft Guest}", "Song "},
        {"Song (feat.)", "Song (feat.)"},
        {"Song (With)", "Song (With)"},
        {"Song (Live at the Hall)", "Song (Live at the Hall)"},
        {"Artist feat. Guest", "Artist"},
        {"Artist FEAT Guest", "Artist"},
        {"Artist ft. Guest", "Artist"},
        {"Artist ft Guest", "Artist"},
        {"Artist featuring Guest", "Artist"},
        {"Artist Feat", "Artist Feat"},
        {"Artist feat.Guest", "Artist feat.Guest"},
        {"Song (Remix feat. Guest)", "Song (Remix"},
        {"Song (a (b) c) (feat. Guest)", "Song (a (b) c) "},
        {"Song (feat. Guest", "Song "},
        {"Café (Ünïcode)", "Café (Ünïcode)"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(strip_featuring(in), want) << in;
}

TEST(ListenEchoes, FoldingAndBrackets) {
    // Punctuation acts as a space, runs of spaces become one, and the ends are trimmed. Lower case
    // reaches beyond ASCII, as "Ärger" shows.
    EXPECT_EQ(normalize_match_text("AC/DC"), normalize_match_text("ac dc"));
    EXPECT_EQ(normalize_match_text("Song!"), "song");
    EXPECT_EQ(normalize_match_text("  Ärger -- über  "), "ärger über");
    // Any closing bracket ends any opening one: "(b]" and "[d)" both go. The spaces on either side
    // of the second stay, hence the two in a row.
    EXPECT_EQ(strip_brackets("a(b]c [d) e"), "ac  e");
}

TEST(ListenEchoes, TiersAndAsymmetry) {
    // The order of the two pairs matters: a further artist in the second pair is accepted, but the
    // same artist in the first pair is not.
    EXPECT_TRUE(is_echo("Artist", "Song", "Artist, Other", "Song"));
    EXPECT_FALSE(is_echo("Artist, Other", "Song", "Artist", "Song"));
    EXPECT_TRUE(is_echo("Artist", "Song (feat. X)", "Artist", "Song"));
    EXPECT_TRUE(is_echo("Artist", "Song (Live)", "Artist", "Song"));
    EXPECT_FALSE(is_echo("Artist", "Other", "Artist", "Song"));
    // Equal titles are not enough when both artists are empty; otherwise untagged tracks would
    // match each other by title.
    EXPECT_FALSE(is_echo("", "Song", "", "Song"));
    // Id 1 is entered twice and must come back once. The exact title "Song" gives id 1 without the
    // "(Demo)" entry, and "Song (Live)" finds neither of them.
    auto index = load_echo_index({{"Artist", 1, "Song"}, {"Artist", 2, "Song (Demo)"}, {"Artist", 1, "Song"}});
    EXPECT_TRUE(echo_matches(index, "Artist", "Song (Live)").empty());
    EXPECT_EQ(echo_matches(index, "Artist", "Song"), (std::vector<std::int64_t>{1}));
}

// A candidate without a count ranks below those with one, and on a tie the earlier candidate wins:
// 5 and 6 both have 3 plays, so 5 is taken. With no counts the first candidate is the answer, and
// the count for 9 has no effect because 9 is not a candidate.
TEST(ListenEchoes, MostPlayed) {
    EXPECT_FALSE(pick_most_played({}, {}));
    EXPECT_EQ(pick_most_played({4, 5}, {}), 4);
    EXPECT_EQ(pick_most_played({4, 5, 6}, {{5, 3}, {6, 3}}), 5);
    EXPECT_EQ(pick_most_played({4, 5}, {{9, 3}}), 4);
}

/// What the refresh tests read of a player.
struct FakePlayer {
    std::optional<NowPlaying> np;
    std::optional<ItemKey> pending;
    std::optional<std::uint64_t> revision, tags;
    bool playing = false;
    std::vector<std::pair<std::uint64_t, ItemKey>> rows;
    std::optional<std::uint64_t> now_key;
    // Commands are logged as text in the order they arrive and change nothing else here. A test
    // must set the playing flag by hand after a command that would start playback.
    std::vector<std::string> calls;
    // Counts the reads of the queue, so a test can prove that a redraw reused its cached rows. It
    // is mutable because the read is const.
    mutable int upcoming_reads = 0;

    std::optional<NowPlaying> now_playing() const { return np; }
    std::optional<ItemKey> playing_item_key() const { return pending; }
    std::optional<std::uint64_t> queue_revision() const { return revision; }
    std::optional<std::uint64_t> tags_revision() const { return tags; }
    bool is_playing() const { return playing; }
    std::vector<std::pair<std::uint64_t, ItemKey>> upcoming_rows(std::size_t limit) const {
        ++upcoming_reads;
        // The limit is cut to the number of rows, so asking for more than there are does not run
        // past the end.
        return std::vector<std::pair<std::uint64_t, ItemKey>>(rows.begin(),
                                                              rows.begin() + std::ptrdiff_t(std::min(limit, rows.size())));
    }
    std::optional<std::uint64_t> now_playing_entry_key() const { return now_key; }
    void play_entry_now(std::uint64_t key) { calls.push_back("play " + std::to_string(key)); }
    void toggle_pause() { calls.push_back("toggle"); }
    // The log keeps just the first item's path, so the list must not be empty.
    void enqueue_end(std::vector<ItemKey> items) { calls.push_back("end " + items.front().path); }
    void enqueue_now(std::vector<ItemKey> items) { calls.push_back("now " + items.front().path); }
};

NowPlaying at(const std::string& path, double position) {
    NowPlaying np;
    np.item = ItemKey{path, "local", 0};
    np.position = position;
    return np;
}

// The selection follows an entry by its key: it survives while the entry is among the upcoming
// rows or is the one playing, and is dropped once it is neither.
TEST(PanelRefresh, SourceBrowserRedrawsOnlyOnWhatItShows) {
    FakePlayer p;
    p.np = at("/m/a", 1.0);
    p.revision = 1;
    p.playing = true;
    p.rows = {{1, {"/m/b", "local", 0}}, {2, {"/m/c", "local", 0}}, {3, {"/m/d", "local", 0}}, {4, {"/m/e", "local", 0}}};
    SourceBrowserCache cache;
    EXPECT_TRUE(source_browser_observe_player(cache, p));
    // Four rows are queued, but the panel keeps three.
    EXPECT_EQ(cache.up_next.size(), 3u);
    p.np = at("/m//a", 2.0);  // only the position, and a doubled separator
    EXPECT_FALSE(source_browser_observe_player(cache, p));
    cache.selected_entry = 2;
    p.playing = false;  // pausing: redraw, rows and selection kept
    EXPECT_TRUE(source_browser_observe_player(cache, p));
    // The queue revision is still 1, so the rows are not read again although the pause asks for a
    // redraw.
    EXPECT_EQ(p.upcoming_reads, 1);
    EXPECT_EQ(cache.selected_entry, 2u);
    p.revision = 2;  // the selected entry became audible
    // Entries 1 and 2 leave the upcoming rows, and entry 2 becomes the playing one. Without the
    // check of the playing key the selection would be lost at this point.
    p.rows.erase(p.rows.begin(), p.rows.begin() + 2);
    p.now_key = 2;
    EXPECT_TRUE(source_browser_observe_player(cache, p));
    EXPECT_EQ(cache.selected_entry, 2u);
    p.revision = 3;  // and was removed
    // Now 7 is playing and just 3 and 4 are upcoming, so nothing holds the selected key 2 any
    // longer.
    p.now_key = 7;
    EXPECT_TRUE(source_browser_observe_player(cache, p));
    EXPECT_FALSE(cache.selected_entry);
}

// Stations compare the position in whole seconds: 1.2 and 1.9 are both second 1, and 2.0 begins
// the next. Bookmarks ignore the position, so for them the redraw comes when the item changes.
TEST(PanelRefresh, StationsRedrawOncePerSecondAndBookmarksOnTheItem) {
    FakePlayer p;
    p.np = at("/m/a", 1.2);
    StationsCache stations;
    BookmarksCache bookmarks;
    EXPECT_TRUE(stations_observe_player(stations, p));
    EXPECT_TRUE(bookmarks_observe_player(bookmarks, p));
    p.np = at("/m/a", 1.9);
    EXPECT_FALSE(stations_observe_player(stations, p));
    EXPECT_FALSE(bookmarks_observe_player(bookmarks, p));
    p.np = at("/m/a", 2.0);
    EXPECT_TRUE(stations_observe_player(stations, p));
    // A new tags revision forces a redraw even though the item and the second are unchanged.
    p.tags = 4;
    EXPECT_TRUE(stations_observe_player(stations, p));
    p.np = at("/m/b", 2.0);
    EXPECT_TRUE(bookmarks_observe_player(bookmarks, p));
    // Values that do not fit an unsigned integer are settled before the conversion, which C++
    // leaves undefined for them: negative and NaN give 0, and 1e30 gives the largest value.
    EXPECT_EQ(whole_second(-3), 0u);
    EXPECT_EQ(whole_second(std::nan("")), 0u);
    EXPECT_EQ(whole_second(1e30), std::numeric_limits<std::uint64_t>::max());
}

// The fourth argument of a press is the click count. One click selects the row and runs the
// callback. Two clicks clear the selection and play the entry, followed by a toggle if the player
// was paused.
TEST(PanelRefresh, RowPressesSelectOrPlay) {
    FakePlayer p;
    SourceBrowserCache cache;
    int cleared = 0;
    up_next_row_pressed(cache, p, 5, 1, [&] { ++cleared; });
    EXPECT_EQ(cache.selected_entry, 5u);
    EXPECT_EQ(cleared, 1);
    up_next_row_pressed(cache, p, 5, 2, {});
    EXPECT_FALSE(cache.selected_entry);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"play 5", "toggle"}));
    // With playback already running a toggle would pause it, so the play command must stand alone.
    p.playing = true;
    p.calls.clear();
    up_next_row_pressed(cache, p, 6, 2, {});
    EXPECT_EQ(p.calls, std::vector<std::string>{"play 6"});
}

// The number given to the call is that of the current search. A result carrying another number is
// refused and leaves the status as it was, so a slow old search cannot overwrite a newer one.
TEST(PanelRefresh, FindCompletions) {
    FakePlayer p;
    std::optional<UnknownPlayStatus> status = UnknownPlayStatus{"first", "Song", std::nullopt};
    FindRequest stale{"Source", "Song", "first", 1, false, FindRequest::NothingFound{}};
    EXPECT_FALSE(biography_find_completed(2, status, p, stale));
    EXPECT_FALSE(status->message);
    FindRequest failed{"Source", "Song", "first", 2, false, FindRequest::Error{"timeout"}};
    // Errors and empty results keep the status and put a message in it, with the error text or the
    // track's title, so the same status can be used for the next result.
    EXPECT_TRUE(biography_find_completed(2, status, p, failed));
    ASSERT_TRUE(status && status->message);
    EXPECT_NE(status->message->find("timeout"), std::string::npos);
    FindRequest none{"Source", "Song", "first", 2, false, FindRequest::NothingFound{}};
    EXPECT_TRUE(biography_find_completed(2, status, p, none));
    EXPECT_NE(status->message->find("Song"), std::string::npos);
    FindRequest found{"Source", "Song", "first", 2, true, ItemKey{"id/1", "plugin:x", 0}};
    EXPECT_TRUE(biography_find_completed(2, status, p, found));
    // A found item clears the status and goes to the end of the queue, without interrupting what
    // plays.
    EXPECT_FALSE(status);
    EXPECT_EQ(p.calls, std::vector<std::string>{"end id/1"});
}

// The id decides whether two images are the same; the copy number lets a test see which of the
// duplicates was kept.
struct Img {
    std::uint64_t id;
    int copy;
};

// The ids are met in the order 1, 2, 2, 3, 1, 4, which leaves 1, 2, 3, 4. Image 2 keeps the copy
// from the header, since a later duplicate does not replace an earlier one.
TEST(ArtistImageSet, DistinctImagesInOrderOfFirstAppearance) {
    ArtistImages<Img> record;
    record.header_a = ImagePair<Img>{{1, 0}, Img{2, 0}, 0};
    record.list = {ImagePair<Img>{{2, 1}, std::nullopt, 0}, ImagePair<Img>{{3, 0}, Img{1, 1}, 0}};
    record.last = Img{4, 0};
    auto set = artist_image_set(record, [](const Img& i) { return i.id; });
    ASSERT_EQ(set.size(), 4u);
    EXPECT_EQ(set[1].id, 2u);
    EXPECT_EQ(set[1].copy, 0);  // pair A's place
    EXPECT_TRUE(artist_image_set(ArtistImages<Img>{}, [](const Img& i) { return i.id; }).empty());
    // The same image fills the header, both places of the list's pair and the last slot, so
    // duplicates must be dropped across the slots and not just within one.
    ArtistImages<Img> portrait;
    portrait.header_b = ImagePair<Img>{{9, 0}, std::nullopt, 0};
    portrait.list = {ImagePair<Img>{{9, 1}, Img{9, 2}, 0}};
    portrait.last = Img{9, 3};
    EXPECT_EQ(artist_image_set(portrait, [](const Img& i) { return i.id; }).size(), 1u);
}

}  // namespace
}  // namespace zyv::services
