// The playlists and history panels on a catalogue over a temporary library,
// without QML: loading and the entries kept between search keystrokes,
// reversal and album runs, selection, refusals and drop targets, import and
// export with their failures, and a history made of real plays through a
// player on its memory output. Every model runs under the model tester.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <fstream>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/listens/history_writes.h"
#include "panel_api/library_rig.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_columns.h"
#include "panel_api/track_ui/track_drag.h"
#include "panels/catalogue_for_player.h"
#include "panels/history/history_panel.h"
#include "panels/history/history_settings.h"
#include "panels/playlists/playlists_panel.h"
#include "panels/playlists/playlists_presets.h"
#include "panels/playlists/playlists_settings.h"
#include "panels/typed_slider.h"
#include "services/player/history.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/player/scrobbler_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using panel_api::testing::wait_for;
using playlists::LineKind;
using playlists::PlaylistsConfig;
using playlists::PlaylistsPanel;
using zyv::library::testing_support::TrackSeed;

// The lookup result is dereferenced with no null check, so the name has to be that of a registered
// panel kind; the tests here pass "playlists" and "history".
const dock::PanelKind& kind(const char* name) {
    return *dock::find_panel_kind(name);
}

using panels::testing::CatalogueForPlayer;

// Fixture shared by the panel tests: five tagged tone files in a temporary library, an open
// catalogue over them, and a PanelContext holding raw pointers to the fixture's own query and
// selection. Tests build their panels as locals, so a panel goes before the members it points at.
// Because the query and the selection are shared, a text set through one panel or directly on the
// query reaches every panel built on this context.
class ListPanels : public panel_api::testing::LibraryRig {
protected:
    /// Waits until the panel has built its rows for the shared query, which
    /// it does a moment after the query changed.
    template <class Panel>
    bool settled(const Panel& p) {
        // Rows read straight after set_text may still be those of the previous text, so each test
        // waits here first. The result has to be asserted: on a timeout the old rows still stand.
        return wait_for([&] { return !p.query_owed(); });
    }
    // The base set-up runs first because db_path() is used below. The tracks are added before the
    // catalogue opens, and the context is filled last, since catalogue.get() has an object to
    // point at only after open_catalogue().
    void SetUp() override {
        LibraryRig::SetUp();
        // A session file left by an earlier test would still be there when a test builds a player,
        // so it is removed before each one.
        std::filesystem::remove(core::session_path());
        // The playing test counts listens exactly: starting at Noon in a list that ends with
        // Morning must give two. Tracks queued by themselves after the end would add listens and
        // upset that count.
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        // This folder starts empty and takes the files the tests export and import. The tones go
        // to tone_dir_ instead, which lets a test assert that music_ is still empty after a
        // cancelled export.
        music_ = db_path().parent_path() / "music";
        fs::create_directories(music_);
        // Tests name tracks by their index here: 0 Morning, 1 River, 2 Noon, 3 Evening, 4 Dusk.
        // Ann's three tracks share the album Blue, but Dusk stands apart from the other two, so a
        // list in this order has two separate Blue runs. Changing the order or the artists changes
        // the expected rows of nearly all the tests.
        const struct {
            const char* file;
            const char* title;
            const char* artist;
            const char* album;
            int hz;
        } tracks[] = {
            {"a1.wav", "Morning", "Ann", "Blue", 440}, {"a2.wav", "River", "Ann", "Blue", 494},
            {"b1.wav", "Noon", "Bob", "Green", 523},   {"c1.wav", "Evening", "Cid", "Red", 587},
            {"a3.wav", "Dusk", "Ann", "Blue", 659},
        };
        for (const auto& t : tracks) {
            // Real audio files are made because one test plays them through a player. The 1.2
            // seconds match the duration_ms of 1200 stored with each track.
            const std::string path = services::testing::make_tone(tone_dir_, t.file, 1.2, t.hz);
            // Ids are pushed in table order, so ids_[i] is the track of row i in the table above.
            ids_.push_back(add({.path = path,
                                .title = t.title,
                                .artist = t.artist,
                                .album_artist = t.artist,
                                .album = t.album,
                                .duration_ms = 1200}));
        }
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
    }

    // Makes a static playlist of the tracks at these indices, in this order.
    std::int64_t playlist(const std::string& name, std::vector<std::size_t> at) {
        // The indices are turned into ids in the order given, which becomes the stored order: {0,
        // 2, 3} makes Morning, Noon, Evening. An empty list makes an empty playlist. Each new
        // playlist is also the most recently changed one, so it is listed ahead of those made
        // before it.
        auto [ok, id] = catalogue->catalog_create_playlist(name);
        EXPECT_TRUE(ok);
        std::vector<services::TrackId> tracks;
        for (auto i : at) tracks.push_back(ids_[i]);
        catalogue->catalog_add_to_playlist(id, tracks);
        return id;
    }

    // The job runner passed in calls each job on the spot instead of on another thread, so work
    // handed to it is done by the time the call returns. No file pickers are set, so tests that go
    // through a dialog build their own dependencies.
    std::unique_ptr<PlaylistsPanel> panel(PlaylistsConfig config = {}) {
        auto p = std::make_unique<PlaylistsPanel>(
            kind("playlists"), context, std::move(config),
            playlists::PlaylistsPanelDeps{[](std::function<void()> job) { job(); }});
        // The tester checks the model's signals and indexes on each change and aborts the test run
        // at the first inconsistency. It is kept in the fixture so that it watches for the whole
        // test; when the panel's model is destroyed, Qt drops the connections between them.
        testers_.push_back(std::make_unique<QAbstractItemModelTester>(
            p->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return p;
    }

    // Each line as a letter (h heading, r run, d detail) or the track title.
    static std::vector<std::string> shape(const PlaylistsPanel& p) {
        // Turning the rows into short strings lets one comparison check order, headings and tracks
        // together. A heading shows its playlist's name and a track its title, while the two run
        // lines are bare letters, so which album a run belongs to has to be checked through
        // runs().
        std::vector<std::string> out;
        for (std::size_t r = 0; r < p.lines().size(); ++r) {
            switch (p.lines()[r].kind) {
                case LineKind::heading:
                    out.push_back("h:" + p.playlists()[p.lines()[r].playlist].summary.name);
                    break;
                case LineKind::run_heading: out.push_back("r"); break;
                case LineKind::run_detail: out.push_back("d"); break;
                case LineKind::track: out.push_back(p.entry_at(r)->title); break;
            }
        }
        return out;
    }
    // Returns the first row with this title, so a title listed in two open playlists gives the
    // upper one. If no row has it, the failure is recorded and 0 is returned, so the test goes on
    // with the first line.
    static std::size_t row_of(const PlaylistsPanel& p, const std::string& title) {
        for (std::size_t r = 0; r < p.lines().size(); ++r)
            if (auto* e = p.entry_at(r); e && e->title == title) return r;
        ADD_FAILURE() << title << " is not listed";
        return 0;
    }

    // Declared first and therefore destroyed last among these members, so the tone files outlast
    // everything below that may refer to them.
    services::testing::TempDir tone_dir_;
    fs::path music_;
    std::vector<services::TrackId> ids_;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
};

using Strings = std::vector<std::string>;

// Follows one open and one closed playlist through a search. While a text is set, each playlist
// with a match is shown open and one without a match loses its heading too; clearing the text
// brings back exactly the configured state.
TEST_F(ListPanels, HeadingsOpenAsConfiguredAndASearchOpensEveryPlaylist) {
    const auto road = playlist("Road", {0, 2, 3});
    playlist("Calm", {1, 4});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    // The favourites first, then the most recently changed playlist.
    EXPECT_EQ(shape(*p),
              (Strings{"h:Favourites", "h:Calm", "h:Road", "Morning", "Noon", "Evening"}));
    // Index 1 is Calm, after the favourites. It is closed, so none of its tracks are among the
    // lines, yet its count of 2 is already known for the heading.
    EXPECT_EQ(p->playlists()[1].count, 2);
    // Road holds Morning, Noon and Evening, of which Morning is Ann's; Calm holds River and Dusk,
    // both hers. The favourites have no match, so their heading goes.
    query.set_text("ann");
    ASSERT_TRUE(settled(*p));
    EXPECT_EQ(shape(*p), (Strings{"h:Calm", "River", "Dusk", "h:Road", "Morning"}));
    EXPECT_EQ(p->config().expanded, std::vector<std::int64_t>{road}) << "narrowing opens nothing";
    query.set_text("nobody");
    ASSERT_TRUE(settled(*p));
    EXPECT_TRUE(p->lines().empty());
    query.set_text("");
    ASSERT_TRUE(settled(*p));
    EXPECT_EQ(shape(*p),
              (Strings{"h:Favourites", "h:Calm", "h:Road", "Morning", "Noon", "Evening"}));
}

// Tells apart two counters: reloads() grows each time the rows are rebuilt, entry_loads() when a
// playlist's entries are read from the catalogue. Typing may raise the first as often as it likes,
// but must leave the second alone once the entries are held.
TEST_F(ListPanels, SearchKeystrokesKeepEachPlaylistsEntriesUntilTheyChange) {
    playlist("Road", {0, 2, 3});
    const auto calm = playlist("Calm", {1, 4});
    auto p = panel();
    EXPECT_EQ(p->entry_loads(), 0u) << "closed playlists are only counted";
    // Going back from "ann" to "an" and to the empty text is part of the check, since shortening
    // the text must reuse the held entries just as lengthening it does. Waiting after each text
    // keeps the panel from merging several changes into one rebuild.
    for (const char* text : {"a", "an", "ann", "an", ""}) {
        query.set_text(text);
        ASSERT_TRUE(settled(*p));
    }
    // Three reads are the favourites, Road and Calm, one each, however many texts were typed.
    EXPECT_EQ(p->entry_loads(), 3u)
        << "each playlist (favourites too) read once for the whole search";
    // One build when the panel was made and at least one for each of the five texts.
    EXPECT_GE(p->reloads(), 6u);
    // A play counted changes nothing listed; a playlist change reads again.
    Q_EMIT catalogue->library_event(services::LibraryEvent::PlayCountBumped);
    query.set_text("dusk");
    ASSERT_TRUE(settled(*p));
    EXPECT_EQ(p->entry_loads(), 3u);
    // The search for "dusk" is still set, so all three playlists are held open and all three are
    // read again: 3 + 3 = 6. The count is right without waiting, because a change of playlists
    // reloads the panel within the call.
    catalogue->catalog_add_to_playlist(calm, {ids_[0]});
    EXPECT_EQ(p->entry_loads(), 6u);
    query.set_text("morning");
    ASSERT_TRUE(settled(*p));
    EXPECT_EQ(shape(*p), (Strings{"h:Calm", "Morning", "h:Road", "Morning"}));
}

// The stored order is Morning, River, Noon, Dusk, Evening, which by album is Blue, Blue, Green,
// Blue, Red. A run is a stretch of neighbours with the same album, so Blue heads two runs and
// there are four in all. Reversing must cut the runs again from the order shown and must leave the
// stored order alone.
TEST_F(ListPanels, AReversedPlaylistListsLastToFirstAndKeepsPositionsAndRuns) {
    const auto mix = playlist("Mix", {0, 1, 2, 4, 3});
    PlaylistsConfig c;
    c.expanded = {mix};
    c.headers = core::Headers::compact;
    auto p = panel(c);
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Mix", "r", "Morning", "River", "r", "Noon",
                                  "r", "Dusk", "r", "Evening"}));
    p->toggle_reversed(mix);
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Mix", "r", "Evening", "r", "Dusk", "r", "Noon",
                                  "r", "River", "Morning"}));
    // Positions count in the stored order, not down the screen: Evening is shown first but is
    // still the fifth entry, and Morning, shown last, is the first.
    EXPECT_EQ(p->position_at(row_of(*p, "Evening")), 5u);
    EXPECT_EQ(p->position_at(row_of(*p, "Morning")), 1u);
    ASSERT_EQ(p->runs().size(), 4u);
    // The last run on the screen is now River and Morning, the Blue pair that came first before
    // the reversal.
    EXPECT_EQ(p->runs()[3].count, 2u);
    p->set_headers(core::Headers::expanded);
    // Two playlist headings, four run headings, four detail lines and five tracks make 15.
    EXPECT_EQ(shape(*p).size(), 15u) << "a detail line under each of the four run headings";
    p->toggle_reversed(mix);
    EXPECT_TRUE(p->config().reversed.empty()) << "toggled twice, the id is gone";
}

// Walks one selection through the mouse and key rules. Each step starts from what the one before
// it left, both the selected entries and the anchor, so steps cannot be reordered or dropped
// alone.
TEST_F(ListPanels, SelectionByClickShiftAndCtrlIsPublished) {
    const auto road = playlist("Road", {0, 1, 2, 3, 4});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    using M = PlaylistsPanel::Modifiers;
    // Lists the selected titles in row order, whatever order they were clicked in. Selection is
    // held by entry id, not by row, so it is looked up again for each line.
    const auto titles = [&] {
        Strings out;
        for (std::size_t r = 0; r < p->lines().size(); ++r)
            if (auto* e = p->entry_at(r); e && p->selected().contains(e->entry_id))
                out.push_back(e->title);
        return out;
    };
    p->select_row(row_of(*p, "River"), M{.shift = true});  // no anchor: the line alone
    EXPECT_EQ(titles(), Strings{"River"});
    // The click before it made River the anchor, so the range runs from River down to Evening and
    // takes in Noon between them.
    p->select_row(row_of(*p, "Evening"), M{.shift = true});
    EXPECT_EQ(titles(), (Strings{"River", "Noon", "Evening"}));
    // What is published to the other panels is track ids in the order listed, while the panel
    // itself keeps entry ids.
    EXPECT_EQ(selection.ids(), (std::vector<services::TrackId>{ids_[1], ids_[2], ids_[3]}));
    p->press_row(row_of(*p, "Noon"), 1, {});  // pressing inside keeps the three for a drag
    EXPECT_EQ(titles().size(), 3u);
    // A release with no drag in between is a plain click, and so narrows the three to the line
    // under the pointer. Narrowing at the press would make it impossible to drag several lines.
    p->release_row(row_of(*p, "Noon"), 1, {});
    EXPECT_EQ(titles(), Strings{"Noon"});
    // Adds Dusk to Noon, and the next line takes Noon out again, leaving Dusk alone.
    p->select_row(row_of(*p, "Dusk"), M{.ctrl = true});
    p->select_row(row_of(*p, "Noon"), M{.ctrl = true});  // deselects and still anchors
    EXPECT_EQ(titles(), Strings{"Dusk"});
    // The anchor may be a line that is not selected: it follows the last line clicked with ctrl,
    // even when that click deselected it.
    EXPECT_EQ(p->anchor(), p->entry_at(row_of(*p, "Noon"))->entry_id);
    p->select_row(0, {});  // a heading selects nothing
    EXPECT_EQ(titles(), Strings{"Dusk"});
    // The counter tells a real change from a repeat. The first escape clears Dusk and raises it by
    // one; the second finds an empty selection and must not raise it.
    const auto generation = p->selection_generation();
    p->key_press("escape", false);
    p->key_press("escape", false);
    EXPECT_EQ(p->selection_generation(), generation + 1) << "a second escape has nothing to clear";
    EXPECT_TRUE(selection.ids().empty());
    p->key_press("a", true);
    EXPECT_EQ(titles().size(), 5u);
}

// Entries of a static playlist can be removed and moved, while those of a smart playlist come from
// a query and can be neither. A request that mixes both does the part it can and reports the rest.
TEST_F(ListPanels, RemovingAndDroppingRefuseSmartEntriesButEditStaticOnes) {
    const auto road = playlist("Road", {0, 1, 2});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    const std::int64_t river = p->entry_at(row_of(*p, "River"))->entry_id;
    // No playlist 99 exists. The refusal has to come from the form of the key alone, with no need
    // to find the playlist it names.
    const std::int64_t smart = playlists::smart_entry_key(99, ids_[3]);
    p->remove_entries({river, smart});
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Morning", "Noon"}))
        << "the static entry went";
    EXPECT_EQ(p->status(), "playlists-refuse-edit-query")
        << "the reload of the removal keeps the refusal of the smart entry";
    // With nothing but smart entries there is no removal and so no reload, and the refusal must
    // still be shown.
    p->remove_entries({smart});
    EXPECT_EQ(p->status(), "playlists-refuse-edit-query");
    // Dropping Noon above Morning moves it there; onto the heading, to the end.
    const std::int64_t noon = p->entry_at(row_of(*p, "Noon"))->entry_id;
    // A drop on a track line puts the dragged entry before that line, so Noon lands above Morning.
    p->drop_entries(row_of(*p, "Morning"), {noon});
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Noon", "Morning"}));
    p->drop_entries(1, {noon});  // the Road heading
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Morning", "Noon"}));
    p->drop_entries(row_of(*p, "Morning"), {smart});
    EXPECT_EQ(p->status(), "playlists-refuse-drag-out");
    // Here tracks are dropped instead of existing entries, so a new entry for Dusk is added before
    // Noon and nothing is moved.
    p->drop_tracks(row_of(*p, "Noon"), {ids_[4]});
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Morning", "Dusk", "Noon"}));
}

// A drag between panels travels as text. Ids are used when it carries them; otherwise its
// locations are looked up in the library. The row decides the place as in any other drop: a track
// line means before it, a heading means at the end.
TEST_F(ListPanels, TracksDraggedFromAnotherPanelLandByTheirIdsOrTheirLocations) {
    const auto road = playlist("Road", {0, 2});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    ASSERT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Morning", "Noon"}));
    auto text = [](const panel_api::PlayDragPreview& d) {
        return QString::fromStdString(panel_api::encode_track_drag(d));
    };
    // The drag carries the id of Dusk and no locations, so it is placed by id, before Noon.
    p->dropTrackData(int(row_of(*p, "Noon")),
                     text(panel_api::make_track_drag("Dusk", {}, {ids_[4]})));
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Morning", "Dusk", "Noon"}));

    // Only locations, one the library does not hold: the known one joins the
    // end of the playlist whose heading took the drop.
    auto evening = catalogue->catalog_track_locations({ids_[3]});
    ASSERT_TRUE(evening && evening->size() == 1);
    // The path is taken from the catalogue's own answer and not built by hand, so that it matches
    // what the library stored for Evening.
    const services::ItemKey known{evening->front().path, "local", 0};
    const services::ItemKey stranger{(tone_dir_.path / "elsewhere.wav").string(), "local", 0};
    // The unknown location comes first in the list, which shows that it is skipped without
    // stopping the known one after it.
    p->dropTrackData(1, text(panel_api::make_track_drag("Evening", {stranger, known}, {})));
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Morning", "Dusk", "Noon", "Evening"}));

    // This text is well-formed JSON that has ids but is not a complete drag, and the next one is
    // not JSON at all. Both must leave the six lines as they are.
    p->dropTrackData(1, "{\"ids\":[\"1\"]}");
    p->dropTrackData(1, "Evening");
    EXPECT_EQ(shape(*p).size(), 6u) << "text that is not a drag adds nothing";
}

// Entries of a smart playlist have no stored entry id, so a key is worked out from the playlist
// and the track. It must be the same at each reload, or selection and anchor would lose their
// lines, and different for each pair.
TEST(PlaylistLines, SmartKeysAreNegativeOddAndStable) {
    std::set<std::int64_t> seen;
    for (std::int64_t playlist : {1, 2, 7}) {
        for (zyv::library::TrackId track : {1, 2, 3, 1000}) {
            const auto key = playlists::smart_entry_key(playlist, track);
            EXPECT_LT(key, 0);
            // In C++ the remainder takes the sign of the dividend, so a negative odd key gives -1,
            // as -7 % 2 does, and never 1.
            EXPECT_EQ(key % 2, -1);
            EXPECT_EQ(key, playlists::smart_entry_key(playlist, track));
            seen.insert(key);
        }
    }
    // Three playlists times four tracks are twelve pairs; a smaller set would mean that two pairs
    // share a key.
    EXPECT_EQ(seen.size(), 12u);
}

// Checks the drop rule on hand-made lists with no panel or library. A target is a playlist and the
// entry to insert before, in stored order, with no entry meaning the end. In a reversed playlist,
// above on the screen is later in store, so the answer has to be turned round.
TEST(PlaylistLines, DropsOnAReversedPlaylistGoAfterTheLineAbove) {
    using playlists::DropTarget;
    using playlists::LoadedPlaylist;
    // Builds entries that carry an id and nothing else, as the drop rule needs no more, and
    // returns them through the shared pointer to const that a LoadedPlaylist holds.
    auto entries = [](std::vector<std::int64_t> keys) {
        auto v = std::make_shared<std::vector<zyv::library::PlaylistEntry>>();
        for (auto k : keys) v->push_back({.entry_id = k});
        return std::shared_ptr<const std::vector<zyv::library::PlaylistEntry>>(v);
    };
    std::vector<LoadedPlaylist> pls(2);
    pls[0].summary.id = 10;
    pls[0].entries = entries({1, 2, 3});
    pls[1].summary.id = 20;
    pls[1].entries = entries({4, 5});
    // Both playlists are open, the second one is reversed and album headings are off, which gives
    // the seven lines numbered below.
    const auto lines = playlists::build_lines(pls, {}, {10, 20}, {20}, core::Headers::off).lines;
    // 0 h10, 1 e1, 2 e2, 3 e3, 4 h20, 5 e5, 6 e4
    struct Case {
        std::size_t row;
        // The entries being moved. They are about to leave their places, so they cannot serve as
        // the line to insert next to.
        std::vector<std::int64_t> passed;
        // For row 6 the screen shows e5 and then e4, while the store holds 4, 5. A drop above e4
        // belongs between them, which in store is before 5. If 5 itself is moving, the next line
        // up is the heading, so the drop goes to the top of the screen, the end in store. Row 7 is
        // past the last line and has no target.
        std::optional<DropTarget> want;
    } cases[] = {
        {0, {}, DropTarget{10, std::nullopt}},
        {2, {}, DropTarget{10, 2}},
        {4, {}, DropTarget{20, std::nullopt}},
        {5, {}, DropTarget{20, std::nullopt}},   // the top of a reversed list: its end
        {6, {}, DropTarget{20, 5}},              // above e4: after e5
        {6, {5}, DropTarget{20, std::nullopt}},  // the moving line is passed over
        {7, {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(playlists::drop_target(pls, lines, c.row, c.passed), c.want) << c.row;
}

// Takes one panel through exports and imports that work and that fail. last_error() holds the
// latest message, and the later steps look for a file's name in it so as not to take an earlier
// failure for their own.
TEST_F(ListPanels, ExportsReadBackAndFailedFilesAreReported) {
    const auto road = playlist("Road", {0, 2});
    const auto empty = playlist("Empty", {});
    auto p = panel();
    // The extension .txt names no playlist format, so the format passed to the call has to decide.
    const fs::path out = music_ / "Road.txt";
    p->export_playlist_to(road, out, playlists::ExportFormat::pls);
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(text.starts_with("[playlist]\n")) << "a .txt name takes the menu's format";
    EXPECT_EQ(zyv::library::read_playlist(text).size(), 2u);
    p->export_playlist_to(empty, music_ / "Empty.m3u8", playlists::ExportFormat::m3u);
    EXPECT_FALSE(fs::exists(music_ / "Empty.m3u8")) << "nothing to export writes nothing";
    EXPECT_FALSE(p->last_error());

    // The folder does not exist, so the file cannot be created there and the message must name the
    // file.
    p->export_playlist_to(road, music_ / "no-such-folder" / "Road.m3u8",
                          playlists::ExportFormat::m3u);
    ASSERT_TRUE(wait_for([&] { return p->last_error().has_value(); }));
    EXPECT_NE(p->last_error()->find("Road.m3u8"), std::string::npos) << *p->last_error();
    // A file being written could not be saved; one being read, opened.
    const auto starts = [](const std::string& text, const char* id) {
        // The translated message is built with "@" in place of the reason, and the part before it
        // is compared. This tells which message was used without depending on the wording of the
        // system's reason or on the language.
        const std::string message = i18n::tr(id, {{"reason", "@"}});
        return text.starts_with(message.substr(0, message.find('@')));
    };
    EXPECT_TRUE(starts(*p->last_error(), "playlists-export-failed")) << *p->last_error();

    // Imported by its file name, in file order, paths outside the library left out; a relative
    // entry climbing out of the list's folder names the library file it leads to.
    const fs::path list = music_ / "Trip Home.m3u";
    // Three kinds of entry in one list. The first climbs from music_ to its parent and from there
    // to c1.wav, the second names a file the library does not hold, and the third is a file URL
    // for a2.wav. Expected are Evening and River, ids_[3] and ids_[1], in that order.
    std::ofstream(list)
        << "#EXTM3U\n../"
        << fs::path(tone_dir_ / "c1.wav").lexically_relative(music_.parent_path()).string()
        << "\n/nowhere/x.flac\nfile://" << (tone_dir_ / "a2.wav").string() << "\n";
    const auto before = catalogue->catalog_playlists().size();
    p->import_playlist_from(list);
    ASSERT_TRUE(wait_for([&] { return catalogue->catalog_playlists().size() == before + 1; }));
    const auto made = catalogue->catalog_playlists();
    const auto trip =
        std::find_if(made.begin(), made.end(), [](const auto& s) { return s.name == "Trip Home"; });
    ASSERT_NE(trip, made.end());
    EXPECT_EQ(catalogue->catalog_playlist_track_ids(trip->id),
              (std::vector<services::TrackId>{ids_[3], ids_[1]}));

    const fs::path latin1 = music_ / "old.m3u";
    // The byte E9 is é in Latin-1. In UTF-8 it opens a three-byte sequence, and the full stop
    // after it cannot continue one, so the file is not valid UTF-8 and must be refused with a
    // message that says so.
    std::ofstream(latin1) << "/m/caf\xe9.mp3\n";
    p->import_playlist_from(latin1);
    ASSERT_TRUE(wait_for([&] { return p->last_error()->find("old.m3u") != std::string::npos; }));
    EXPECT_NE(p->last_error()->find("UTF-8"), std::string::npos) << *p->last_error();
    p->import_playlist_from(music_ / "missing.pls");
    ASSERT_TRUE(
        wait_for([&] { return p->last_error()->find("missing.pls") != std::string::npos; }));
    EXPECT_TRUE(starts(*p->last_error(), "autoeq-read-failed")) << *p->last_error();
    // Neither the Latin-1 file nor the absent one may leave an empty playlist behind: the one
    // added since the count was taken is Trip Home.
    EXPECT_EQ(catalogue->catalog_playlists().size(), before + 1) << "failures make no playlist";
}

// Runs the whole path of a listen: a double click in the playlists panel starts the player, the
// scrobbler counts what was heard, the history records it and the history panel shows it. The
// order of the locals matters, as each one uses those above it and they are destroyed from the
// last to the first.
TEST_F(ListPanels, PlayingAReversedPlaylistFromALineAndTheHistoryOfThosePlays) {
    const auto road = playlist("Road", {0, 2, 3});
    PlaylistsConfig c;
    c.expanded = {road};
    c.reversed = {road};
    auto p = panel(c);
    CatalogueForPlayer reads(*catalogue);
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    // The shared pointer has a deleter that does nothing because reads lives on the stack; an
    // ordinary one would delete it a second time. reads must therefore outlive each holder of this
    // handle, which its place above the player and the scrobbler ensures.
    const auto reads_handle = std::shared_ptr<services::PlayerCatalog>(&reads, [](auto*) {});
    env.catalog = reads_handle;
    services::Player player(std::move(env));
    context.player = &player;
    services::History history(db_path());
    context.history = &history;
    auto scrobbler = services::testing::scrobbler_for(player, reads_handle);
    // This connection is what turns a counted listen into a line of history. Without it the tracks
    // would play and the waits below would time out.
    QObject::connect(scrobbler.get(), &services::Scrobbler::listen_counted, &history,
                     &services::History::record_play);
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    QAbstractItemModelTester tester(h.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(h.entries().empty());
    EXPECT_EQ(h.qml_empty_text().toStdString(), i18n::tr("history-empty-recent"));

    // Reversed: Evening, Noon, Morning; a double click on Noon plays from it.
    PlaylistsPanel q(kind("playlists"), context, c);
    // The 2 is the click count. The row comes from q, which was built after the context got its
    // player, unlike p.
    q.press_row(row_of(q, "Noon"), 2, {});
    // Playing starts at Noon and runs on to Morning, the last line of the reversed list, so two
    // listens are expected and Evening, above Noon, is not played. The longer limit leaves time
    // for the tones to be heard.
    ASSERT_TRUE(wait_for([&] { return h.entries().size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(h.entries()[0].title, "Morning") << "newest first";
    EXPECT_EQ(h.entries()[1].title, "Noon");
    EXPECT_FALSE(h.more());

    // Playing the older line again from the history adds a third listen.
    h.play_entry(1);
    // Waits for at least three instead of exactly three, so that a further listen arriving in the
    // meantime does not fail the test.
    ASSERT_TRUE(wait_for([&] { return h.entries().size() >= 3; }, std::chrono::seconds(20)));
    EXPECT_EQ(h.entries()[0].title, "Noon");
    h.set_view(history::HistoryView::most);
    ASSERT_FALSE(h.entries().empty());
    EXPECT_EQ(h.entries()[0].title, "Noon");
    // Noon was heard once from the playlist and once from the history, which puts it ahead of the
    // other tracks in this view.
    EXPECT_EQ(h.entries()[0].plays, 2);
    h.set_view(history::HistoryView::never);
    Strings never;
    for (const auto& e : h.entries()) never.push_back(e.title);
    EXPECT_EQ(never.size(), 3u) << "River, Evening and Dusk were never heard";
    EXPECT_EQ(std::count(never.begin(), never.end(), "Noon"), 0);
    h.set_search_text("dusk");
    ASSERT_TRUE(settled(h));
    ASSERT_EQ(h.lines().size(), 1u);
    // A line holds an index into entries(), so the title is reached through it and not by using
    // the row number on entries().
    EXPECT_EQ(h.entries()[h.lines()[0].entry].title, "Dusk");
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// With the selection as its source, a panel lists just the tracks selected elsewhere. It has to
// ignore what it publishes itself, or a click on a line would at once narrow the list to that
// line.
TEST_F(ListPanels, TheSelectionSourceNarrowsByOtherPanelsSelectionsOnly) {
    const auto road = playlist("Road", {0, 1, 2, 3});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    // The number stands for the publisher of the selection and merely has to differ from the
    // panel's own. Setting the selection before the source is switched checks that the panel takes
    // up a choice already made.
    selection.selection_set({ids_[2]}, 4242);  // another panel's choice, before the switch
    p->set_query_source(core::QuerySource::selection);
    EXPECT_EQ(shape(*p), (Strings{"h:Road", "Noon"}));
    selection.selection_set({ids_[0], ids_[3]}, 4242);
    EXPECT_EQ(shape(*p), (Strings{"h:Road", "Morning", "Evening"}));
    p->select_row(row_of(*p, "Evening"), {});  // its own publication narrows nothing
    EXPECT_EQ(shape(*p), (Strings{"h:Road", "Morning", "Evening"}));
    p->set_query_source(core::QuerySource::local);
    // The local search is empty, so nothing is narrowed: two headings and four tracks make six.
    EXPECT_EQ(shape(*p).size(), 6u) << "the favourites heading and Road's four tracks";
}

// The rows offered depend on the view: the headings switch belongs to the recent list and the sort
// rows to the never-heard list. A section is a snapshot of the panel when it was built, so it is
// built again after each change of view.
TEST_F(ListPanels, HistorySettingsRowsFollowTheViewAndTheSearch) {
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    const auto ids = [&](const char* query) {
        Strings out;
        // A search that matches no row yields no section at all, which comes out here as an empty
        // list.
        if (auto s = history::history_settings_section(h, panel_kit::settings_search(query)))
            for (const auto& r : s->rows) out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(""), (Strings{"history-view-row", "library-columns", "panel-headings",
                                "library-stripes"}));
    h.set_view(history::HistoryView::most);
    EXPECT_EQ(ids(""), (Strings{"history-view-row", "library-columns", "library-stripes"}));
    // The view's own chips switch it; the next build shows the sort rows.
    auto section = history::history_settings_section(h, panel_kit::settings_search(""));
    ASSERT_TRUE(section);
    section->rows.front().set(2);
    EXPECT_EQ(h.config().view, history::HistoryView::never);
    EXPECT_EQ(ids(""), (Strings{"history-view-row", "history-sort-menu", "history-descending",
                                "library-columns", "library-stripes"}));
    // The word is in no row id, so the search must also look at other words attached to a row.
    EXPECT_EQ(ids("zebra"), Strings{"library-stripes"});
    EXPECT_FALSE(history::history_settings_section(h, panel_kit::settings_search("qqqzzz")));
    const auto stripes = history::history_settings_section(h, panel_kit::settings_search("zebra"));
    stripes->rows.front().set(0);
    EXPECT_FALSE(h.config().stripes);

    // The Behavior page: the search box switch and the query it reads.
    const auto behavior = h.behavior_sections(panel_kit::settings_search(""));
    ASSERT_EQ(behavior.size(), 1u);
    Strings query;
    for (const auto& r : behavior[0].rows) query.push_back(r.id);
    EXPECT_EQ(query, (Strings{"query-search-box", "query-source"}));
    // The present state is read and its opposite set, so the check holds whichever way the default
    // goes.
    const bool shown = h.config().search;
    behavior[0].rows[0].set(shown ? 0 : 1);
    EXPECT_EQ(h.config().search, !shown);
    // Rows take their value as a float whatever they edit, so a choice is passed as the number of
    // its enum value.
    behavior[0].rows[1].set(float(core::QuerySource::selection));
    EXPECT_EQ(h.config().query_source, core::QuerySource::selection);
    EXPECT_TRUE(h.behavior_sections(panel_kit::settings_search("qqqzzz")).empty());
}

// The Columns row shows a check box per column of the history catalogue,
// checked while the list shows it; pressing one shows or hides it.
TEST_F(ListPanels, HistoryColumnsRowIsACheckListOfItsCatalogue) {
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    const auto columns_row = [&] {
        auto section = history::history_settings_section(h, panel_kit::settings_search("fields"));
        EXPECT_TRUE(section && section->rows.size() == 1u);
        // Falls back to an empty row when the section is absent, so that the test fails on its
        // expectations instead of reading past the end.
        return section && !section->rows.empty() ? section->rows[0] : panel_api::SettingRow{};
    };
    const auto row = columns_row();
    EXPECT_EQ(row.id, "library-columns");
    EXPECT_EQ(row.kind, panel_api::SettingRow::Kind::TrackColumns);
    EXPECT_EQ(row.description, i18n::tr("panel-columns-description"));
    const auto catalogue = panel_api::history_track_columns();
    ASSERT_EQ(row.checklist.size(), catalogue.size());
    const auto& shown = h.config().columns;
    // Will hold the first column that the default list leaves out, found by comparison and not by
    // name, so the test does not depend on which columns are on by default.
    std::string hidden;
    for (const auto& e : row.checklist) {
        const bool on = std::find(shown.begin(), shown.end(), e.key) != shown.end();
        EXPECT_EQ(e.checked, on) << e.key;
        if (!on && hidden.empty()) hidden = e.key;
    }
    ASSERT_FALSE(hidden.empty()) << "the default list leaves a column out";
    ASSERT_TRUE(row.set_column);
    // row was built before this change and is used again below, as when a page stays open while
    // its panel changes. Showing a column that is already shown must therefore do nothing.
    row.set_column(hidden, true);
    EXPECT_EQ(std::count(h.config().columns.begin(), h.config().columns.end(), hidden), 1);
    row.set_column(hidden, true);  // a stale list's second press adds it no second time
    EXPECT_EQ(std::count(h.config().columns.begin(), h.config().columns.end(), hidden), 1);
    // The row is built anew here, so hiding works from a list in which the column is checked.
    columns_row().set_column(hidden, false);
    EXPECT_EQ(std::count(h.config().columns.begin(), h.config().columns.end(), hidden), 0);
}

// Presets are plain configurations, so they are checked with no panel. Besides the options each
// one sets, the test looks at one it leaves alone, to show that the rest keeps its default.
TEST(ListPresets, BuiltInPresetsChangeOnlyTheirOptions) {
    const auto h = history::history_presets();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].name_id, "history-preset-timeline");
    EXPECT_EQ(h[0].config.headers, core::Headers::expanded);
    EXPECT_FALSE(h[0].config.stripes);
    EXPECT_EQ(h[2].config.view, history::HistoryView::never);
    EXPECT_EQ(h[2].config.never_sort, history::NeverSort::added);
    EXPECT_TRUE(h[2].config.never_desc);
    EXPECT_EQ(h[2].config.columns.size(), 7u);
    EXPECT_EQ(h[1].config.query_source, core::QuerySource::global) << "defaults elsewhere";

    const auto p = playlists::playlists_presets();
    ASSERT_EQ(p.size(), 4u);
    Strings names;
    for (const auto& preset : p) {
        names.push_back(preset.name_id);
        // Each preset goes through JSON and back, as a saved panel would, and its columns must
        // come back in the same order.
        auto json = core::config_to_json(preset.config);
        ASSERT_TRUE(json);
        auto back = playlists::playlists_config_from_json(*json);
        ASSERT_TRUE(back) << preset.name_id;
        EXPECT_EQ(back->columns, preset.config.columns);
    }
    EXPECT_EQ(names, (Strings{"playlists-preset-albums", "playlists-preset-classic",
                              "playlists-preset-covers", "playlists-preset-minimal"}));
    EXPECT_EQ(p[0].config.art_rounding, 6.f);
    EXPECT_EQ(p[0].config.header_gap_above, 8.f);
    EXPECT_TRUE(p[1].config.compact_plays && !p[1].config.row_borders && p[1].config.stripes);
    EXPECT_TRUE(!p[3].config.stripes && !p[3].config.row_borders);
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// Separators are written as "-" so that the grouping of a menu is compared along with its entries.
Strings menu_ids(const panel_api::Menu& menu) {
    Strings out;
    for (const auto& e : menu.entries())
        out.push_back(e.kind == panel_api::MenuEntry::Kind::Separator ? "-" : e.id);
    return out;
}

// What the menu offers depends on the line that was right-pressed last, so each step presses a row
// and then builds the menu. With no press yet, it holds the panel's own entries alone.
TEST_F(ListPanels, MenusOfAHeadingAndOfATrackLine) {
    const auto road = playlist("Road", {0, 1, 2});
    PlaylistsConfig c;
    c.expanded = {road};
    // Held as the dock holds it, so the framework adds the Panel section.
    std::shared_ptr<PlaylistsPanel> p = panel(c);
    const auto menu_of = [&] {
        return menu_ids(panel_api::panel_menu(std::shared_ptr<panel_api::PanelView>(p), {},
                                              panel_api::kNoWindow));
    };
    // Design mode is a setting of the whole program and not of this panel, so it is put into a
    // known state before the complete menu is compared.
    core::set_design_mode(false);
    const Strings panel_entries = {"playlists-new",
                                   "playlists-new-smart",
                                   "playlists-import",
                                   "-",
                                   "panel-menu-display",
                                   "query-search",
                                   "-",
                                   "panel-menu-label",
                                   "panel-settings"};
    EXPECT_EQ(menu_of(), panel_entries);
    p->right_press_row(0);  // the favourites heading can be neither renamed nor deleted
    Strings favourites = {"library-play", "panel-play-next", "panel-add-to-queue", "-"};
    favourites.insert(favourites.end(), panel_entries.begin(), panel_entries.end());
    EXPECT_EQ(menu_of(), favourites);
    p->right_press_row(1);
    auto heading = p->popup_menu({}, panel_api::kNoWindow);
    // The first three entries play, play next and queue, as on the favourites heading. Index 3 is
    // a separator there, while here rename and delete come before it.
    EXPECT_EQ(menu_ids(heading)[3], "playlists-rename");
    EXPECT_EQ(menu_ids(heading)[4], "playlists-delete");

    // Right-pressing a line of a two-line selection removes both.
    p->select_row(row_of(*p, "Morning"), {});
    p->select_row(row_of(*p, "River"), {.ctrl = true});
    p->right_press_row(row_of(*p, "River"));
    auto line = p->popup_menu({}, panel_api::kNoWindow);
    const auto remove = std::find_if(line.entries().begin(), line.entries().end(),
                                     [](const auto& e) { return e.id == "playlists-remove"; });
    ASSERT_NE(remove, line.entries().end());
    EXPECT_EQ(remove->label, i18n::tr("playlists-remove", {{"count", std::int64_t(2)}}));
    // A track line offers the shared track entries, then its own Remove.
    const auto line_ids = menu_ids(line);
    ASSERT_FALSE(line_ids.empty());
    EXPECT_EQ(line.entries()[0].label, i18n::tr("library-play"));
    // An id that is not in the menu gives the size of the list, which is greater than the index of
    // Remove, so an absent shared entry fails the comparison below as well.
    const auto at = [&](const char* id) {
        return std::find(line_ids.begin(), line_ids.end(), id) - line_ids.begin();
    };
    for (const char* shared : {"panel-play-next", "panel-add-to-queue", "panel-favourite-add",
                               "panel-add-to-playlist"}) {
        EXPECT_LT(at(shared), at("playlists-remove")) << shared;
    }
    remove->action();
    EXPECT_EQ(shape(*p), (Strings{"h:Favourites", "h:Road", "Noon"}));
    // The heading's delete goes at once.
    p->right_press_row(1);
    // The removal changed the playlist's lines, so the heading's menu is built again and the one
    // from before is not used.
    heading = p->popup_menu({}, panel_api::kNoWindow);
    heading.entries()[4].action();
    EXPECT_EQ(shape(*p), Strings{"h:Favourites"});
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// The two file pickers are replaced by functions that answer at once with whatever answer holds,
// where no value stands for a cancelled dialog. This checks what the panel asks for and what it
// does with the reply, without any window.
TEST_F(ListPanels, ExportAsksWhereWithTheSuggestedNameAndACancelWritesNothing) {
    const auto road = playlist("Road Trip", {0, 1});
    const auto empty = playlist("Nothing", {});
    std::optional<std::filesystem::path> asked_folder;
    std::string asked_name;
    std::optional<std::filesystem::path> answer;
    int asked = 0;
    playlists::PlaylistsPanelDeps deps;
    deps.run_background = [](std::function<void()> job) { job(); };
    deps.pick_export = [&](std::optional<std::filesystem::path> folder, std::string name,
                           std::function<void(std::optional<std::filesystem::path>)> done) {
        ++asked;
        asked_folder = std::move(folder);
        asked_name = std::move(name);
        // Called with the value answer has at this moment. It is captured by reference, so the
        // test changes the reply between two exports with a simple assignment.
        done(answer);
    };
    deps.pick_import = [&](std::function<void(std::optional<std::filesystem::path>)> done) {
        done(answer);
    };
    PlaylistsPanel p(kind("playlists"), context, {}, deps);
    p.export_playlist(empty, "Nothing", playlists::ExportFormat::m3u);
    EXPECT_EQ(asked, 0) << "no dialog without exportable tracks";
    p.export_playlist(road, "Road Trip", playlists::ExportFormat::pls);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(asked_name, "Road Trip.pls");
    // The proposed folder is compared with export_folder() and not with a written path, as it
    // depends on the machine.
    EXPECT_EQ(asked_folder, playlists::export_folder());
    EXPECT_TRUE(fs::is_empty(music_)) << "cancelled";
    // The extension is in capitals, so it has to be recognised whatever its case, and it must win
    // over the m3u passed to the call.
    answer = music_ / "Trip.XSPF";  // the name's extension wins over the menu's choice
    p.export_playlist(road, "Road Trip", playlists::ExportFormat::m3u);
    std::ifstream in(*answer);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(text.starts_with("<?xml")) << text;
    // The same file imported back makes a playlist of the same tracks.
    p.import_playlist();
    // The import picker returns the file just written, and the new playlist takes its name, Trip,
    // from the file name without the extension.
    ASSERT_TRUE(wait_for([&] {
        for (const auto& s : catalogue->catalog_playlists())
            if (s.name == "Trip") return true;
        return false;
    }));
    for (const auto& s : catalogue->catalog_playlists()) {
        if (s.name == "Trip") {
            EXPECT_EQ(catalogue->catalog_playlist_track_ids(s.id),
                      (std::vector<services::TrackId>{ids_[0], ids_[1]}));
        }
    }
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// Nothing to tell the user: a cancelled dialog, import or export, and a
// file that holds no entry end without a message and make nothing. (A file
// that cannot be read or written is reported: see the case above.)
TEST_F(ListPanels, ACancelledDialogAndAFileWithoutEntriesSayNothing) {
    const auto road = playlist("Road Trip", {0, 1});
    // Stays empty for the first export and import, so both count as cancelled.
    std::optional<std::filesystem::path> answer;
    playlists::PlaylistsPanelDeps deps;
    deps.run_background = [](std::function<void()> job) { job(); };
    deps.pick_export = [&](std::optional<std::filesystem::path>, std::string,
                           std::function<void(std::optional<std::filesystem::path>)> done) {
        done(answer);
    };
    deps.pick_import = [&](std::function<void(std::optional<std::filesystem::path>)> done) {
        done(answer);
    };
    PlaylistsPanel p(kind("playlists"), context, {}, deps);
    const auto before = catalogue->catalog_playlists().size();
    p.export_playlist(road, "Road Trip", playlists::ExportFormat::m3u);
    p.import_playlist();
    const fs::path notes = music_ / "notes.m3u";
    // Valid as a playlist, but both lines are comments, so there is nothing to import. This has to
    // end like a cancelled dialog and not like a failed read.
    std::ofstream(notes) << "#EXTM3U\n# only a comment\n";
    answer = notes;
    p.import_playlist();
    // The work runs at once here, so a message would stand by now; a file
    // that cannot be read, imported the same way, shows one.
    EXPECT_FALSE(p.last_error()) << *p.last_error();
    EXPECT_EQ(catalogue->catalog_playlists().size(), before);
    answer = music_ / "missing.m3u";
    p.import_playlist();
    // This is the control for the silence above: the same import, run the same way, does leave a
    // message when the file cannot be read.
    ASSERT_TRUE(p.last_error());
    EXPECT_NE(p.last_error()->find("missing.m3u"), std::string::npos) << *p.last_error();
}

// Events fall into three groups: some do not concern the lists, a rating is written into the lines
// at hand, and the rest read the lists again. Both panels are watched through their reload
// counters.
TEST_F(ListPanels, CatalogueEventsReloadRefreshRatingsInPlaceOrAreIgnored) {
    const auto road = playlist("Road", {0, 1});
    PlaylistsConfig c;
    c.expanded = {road};
    auto p = panel(c);
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    // No track has been played, so this view lists all five, River among them. It is set before
    // the counters are read, so that a reload from the switch is not counted.
    h.set_view(history::HistoryView::never);
    const auto playlists_reloads = p->reloads();
    const auto history_reloads = h.reloads();
    using E = services::LibraryEvent;
    for (E ignored : {E::PlayCountBumped, E::BookmarksChanged})
        Q_EMIT catalogue->library_event(ignored);
    EXPECT_EQ(p->reloads(), playlists_reloads);
    EXPECT_EQ(h.reloads(), history_reloads);

    catalogue->catalog_set_rating(ids_[1], 8);
    ASSERT_TRUE(wait_for([&] { return p->entry_at(row_of(*p, "River"))->rating == 8; }));
    EXPECT_EQ(p->reloads(), playlists_reloads) << "a rating is written into the lines in place";
    const auto river = std::find_if(h.entries().begin(), h.entries().end(),
                                    [](const auto& e) { return e.title == "River"; });
    ASSERT_NE(river, h.entries().end());
    EXPECT_EQ(river->rating, 8);
    EXPECT_EQ(h.reloads(), history_reloads);

    // Each of the three must cause exactly one reload in each panel, hence the + 3 below. The
    // signal is handled within the emit, so no wait is needed.
    for (E reloading : {E::Changed, E::PlayCountsReloaded, E::PlaylistsChanged})
        Q_EMIT catalogue->library_event(reloading);
    EXPECT_EQ(p->reloads(), playlists_reloads + 3);
    EXPECT_EQ(h.reloads(), history_reloads + 3);
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// Sets options through the rows of the settings page and reads them back from the panel's
// snapshot, which shows that each row edits what gets saved.
TEST_F(ListPanels, PlaylistsSettingsRowsSetTheOptionsTheSnapshotCarries) {
    PlaylistsConfig c;
    c.headers = core::Headers::compact;
    auto p = panel(c);
    const auto ids = [&](playlists::PlaylistsPanel& panel) {
        Strings out;
        if (auto s = playlists::playlists_settings_section(panel, panel_kit::settings_search("")))
            for (const auto& r : s->rows) out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(*p),
              (Strings{"library-line-height", "library-text-size", "library-flush-background",
                       "library-gap-above", "library-gap-below", "library-header-row"}));
    p->set_headers(core::Headers::expanded);
    EXPECT_EQ(ids(*p).back(), "playlists-meta-line");
    // Built after the headings were switched to expanded. The row for the detail line, index 6,
    // does not exist in a section built before that.
    auto section = playlists::playlists_settings_section(*p, panel_kit::settings_search(""));
    ASSERT_TRUE(section);
    section->rows[0].set(60);   // heading height
    section->rows[1].set(100);  // text size: the panel clamps past the slider's end too
    section->rows[2].set(1);    // flush background
    // A heading has one detail line, so its editor may not offer a second.
    EXPECT_EQ(section->rows[6].row_limit, std::optional<std::size_t>(1));
    EXPECT_FALSE(section->rows[6].editor.empty());
    // The same piece is given twice on purpose; the snapshot below holds it once.
    section->rows[6].set_lines({{core::HeadPiece::genre, core::HeadPiece::genre}});
    auto art = playlists::playlists_art_section(*p, panel_kit::settings_search("cover"));
    ASSERT_TRUE(art);
    for (auto& r : art->rows)
        if (r.id == "library-art-position") r.set(1);
    auto back = playlists::playlists_config_from_json(p->dump());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->head_height, 60.f);
    EXPECT_EQ(back->head_text, 100.f);
    EXPECT_EQ(back->row_height, 24.f) << "a snapshot always carries both heights";
    EXPECT_TRUE(back->header_flush);
    EXPECT_EQ(back->header_meta_line, std::vector<core::HeadPiece>{core::HeadPiece::genre});
    EXPECT_EQ(back->art_side, core::ArtSide::right);
    EXPECT_FALSE(playlists::playlists_art_section(*p, panel_kit::settings_search("qqqzzz")));
}

// Every pixel slider of the playlists panel's Appearance page takes a typed
// size up to four times its span above its start, as far as the panel's own
// limits reach.
TEST_F(ListPanels, PlaylistsPixelSlidersTakeTypedSizesPastTheirEnds) {
    auto p = panel(PlaylistsConfig{});
    // The rows for headings are absent while headings are off, so they are turned on for the table
    // to find them all.
    p->set_headers(core::Headers::expanded);
    using Looks = std::decay_t<decltype(p->looks())>;
    // Each case names a row, the text typed and the field of looks() it must end in, held as a
    // pointer to member so that one loop serves all. The gap below is the case past its limit: 500
    // is typed and 96 kept.
    const struct {
        const char* id;
        const char* typed;
        float Looks::*field;
        float stored;
    } cases[] = {
        {"library-row-height", "100", &Looks::row_height, 100},
        {"library-row-spacing", "40", &Looks::row_spacing, 40},
        {"library-line-height", "100", &Looks::head_height, 100},
        {"library-text-size", "40", &Looks::head_text, 40},
        {"library-gap-above", "40", &Looks::header_gap_above, 40},
        {"library-gap-below", "500", &Looks::header_gap_below, 96},
        {"library-art-rounding", "40", &Looks::art_rounding, 40},
        {"library-art-margin", "40", &Looks::art_margin, 40},
    };
    for (const auto& c : cases) {
        const auto sections = p->appearance_sections(panel_kit::settings_search(""));
        // Points into sections, so that vector has to live until the typing is done. The sections
        // are built anew for each case.
        const panel_api::SettingRow* row = nullptr;
        for (const auto& s : sections)
            for (const auto& r : s.rows)
                if (r.id == c.id) row = &r;
        ASSERT_NE(row, nullptr) << c.id;
        test::type_into_slider(*row, c.typed);
        EXPECT_EQ(p->looks().*c.field, c.stored) << c.id << " typed " << c.typed;
    }
}

// The settings window's pages for a playlists panel: Rows, Headers (while the
// headings are on) and Art on the Appearance page, the query rows on the
// Behavior page, the columns and headings on the View page; each row edits
// what the panel saves.
TEST_F(ListPanels, PlaylistsSettingsPagesHoldTheirSectionsAndEditThePanel) {
    auto p = panel(PlaylistsConfig{});
    const auto all = panel_kit::settings_search("");
    const auto titles = [](const std::vector<panel_api::SettingSection>& sections) {
        Strings out;
        for (const auto& s : sections) out.push_back(s.title_id);
        return out;
    };
    // Returns a pointer into the vector passed in, which must outlive its use; that is why the
    // callers keep each page in a variable. The result is null if no section has the row.
    const auto find = [](std::vector<panel_api::SettingSection>& sections,
                         std::string_view id) -> panel_api::SettingRow* {
        for (auto& s : sections)
            for (auto& r : s.rows)
                if (r.id == id) return &r;
        return nullptr;
    };
    EXPECT_EQ(titles(p->appearance_sections(all)),
              (Strings{"library-section-rows", "head-piece-art"}))
        << "no Headers section while the headings are off";
    auto view = p->kind_page("View", all);
    ASSERT_TRUE(find(view, "library-columns"));
    ASSERT_TRUE(find(view, "panel-headings"));
    find(view, "panel-headings")->set(1);
    EXPECT_EQ(p->config().headers, core::Headers::compact);
    EXPECT_EQ(titles(p->appearance_sections(all)),
              (Strings{"library-section-rows", "library-headers", "head-piece-art"}));
    // Every size on these sections is in pixels, and its readout says so.
    for (const auto& section : p->appearance_sections(all))
        for (const auto& row : section.rows)
            if (row.kind == panel_api::SettingRow::Kind::Slider) {
                EXPECT_EQ(row.unit, "px") << row.id;
            }

    auto gap = p->appearance_sections(panel_kit::settings_search("gap"));
    // Searching drops the rows that do not match and the sections left empty, so Headers remains
    // with its two gap rows.
    ASSERT_EQ(titles(gap), Strings{"library-headers"});
    EXPECT_EQ(gap.front().rows.size(), 2u);

    auto looks = p->appearance_sections(all);
    find(looks, "library-row-height")->set(300);  // past even a typed size's limit
    find(looks, "library-row-spacing")->set(5);
    find(looks, "library-row-borders")->set(0);
    find(looks, "library-compact-plays")->set(1);
    // The page is built again, as its columns row carries the list of columns from when it was
    // made.
    view = p->kind_page("View", all);
    find(view, "library-columns")->set_column("album", true);
    view = p->kind_page("View", all);  // the window builds its pages anew after each change
    find(view, "library-columns")->set_column("rating", false);

    auto behavior = p->behavior_sections(all);
    ASSERT_EQ(titles(behavior), Strings{"query-search"});
    // The page holds the choice of query source and the search box switch, which need different
    // values, so they are told apart by the kind of row and not by their place.
    for (auto& r : behavior.front().rows)
        if (r.kind == panel_api::SettingRow::Kind::QuerySource)
            r.set(float(int(core::QuerySource::local)));
        else
            r.set(1);

    auto back = playlists::playlists_config_from_json(p->dump());
    ASSERT_TRUE(back);
    // The 300 asked for is cut to the limit that a typed size has, so the snapshot never carries a
    // height beyond it.
    EXPECT_EQ(back->row_height, 138.f) << "four spans of the strip above its start";
    EXPECT_EQ(back->row_spacing, 5.f);
    EXPECT_FALSE(back->row_borders);
    EXPECT_TRUE(back->compact_plays);
    EXPECT_NE(std::find(back->columns.begin(), back->columns.end(), "album"), back->columns.end());
    EXPECT_EQ(std::find(back->columns.begin(), back->columns.end(), "rating"), back->columns.end());
    EXPECT_TRUE(back->search);
    EXPECT_EQ(back->query_source, core::QuerySource::local);
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// Album headings in the history are cut from the entries already read. Turning them on, off or to
// another form must not read the history again.
TEST_F(ListPanels, RecentPlaysCutIntoAlbumRunsWithoutAReload) {
    auto* store = catalogue->store();
    ASSERT_NE(store, nullptr);
    // Oldest first: Blue, Blue, Green, Blue; newest first that is Blue | Green | Blue Blue.
    for (std::size_t i : {0u, 1u, 2u, 4u})
        ASSERT_TRUE(zyv::library::record_listen(
            *store, {"", "", "", "", "", std::int64_t(ids_[i]), 1700000000 + std::int64_t(i)}));
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    QAbstractItemModelTester tester(h.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // One letter for each line: h for a heading, d for a detail line, e for an entry.
    const auto kinds = [&] {
        std::string out;
        for (const auto& l : h.lines())
            out += l.kind == history::HistoryLine::Kind::heading  ? 'h'
                   : l.kind == history::HistoryLine::Kind::detail ? 'd'
                                                                  : 'e';
        return out;
    };
    EXPECT_EQ(kinds(), "eeee");
    const auto reloads = h.reloads();
    h.set_headers(core::Headers::expanded);
    // Newest first the tracks are Dusk, Noon, River, Morning. Dusk and Noon each make a run of
    // one, hde and hde, and River and Morning share the last, hdee. Compact headings below drop
    // the d lines.
    EXPECT_EQ(kinds(), "hdehdehdee");
    EXPECT_EQ(h.reloads(), reloads);
    ASSERT_EQ(h.runs().size(), 3u);
    EXPECT_EQ(h.runs()[2].count, 2u);
    EXPECT_EQ(h.runs()[1].album, "Green");
    h.set_headers(core::Headers::compact);
    EXPECT_EQ(kinds(), "hehehee");
    h.set_view(history::HistoryView::most);
    EXPECT_EQ(kinds(), "eeee") << "runs belong to the recent list";
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// The Display submenu changes with the view. The menu is built once for the later steps and stays
// in use after its actions, so its check marks must report the panel's state when asked and not
// when the menu was made.
TEST_F(ListPanels, TheHistoryMenuFollowsTheView) {
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    const auto display = [&] {
        const auto menu = h.popup_menu({}, panel_api::kNoWindow);
        EXPECT_EQ(menu_ids(menu).front(), "panel-menu-display") << "nothing plays: no jump";
        Strings out;
        for (const auto& e : menu.entries().front().submenu) out.push_back(e.id);
        return out;
    };
    EXPECT_EQ(display(), (Strings{"panel-page-view", "library-columns", "panel-headings"}));
    h.set_view(history::HistoryView::most);
    EXPECT_EQ(display(), (Strings{"panel-page-view", "library-columns"}));
    h.set_view(history::HistoryView::never);
    EXPECT_EQ(display(), (Strings{"panel-page-view", "library-columns", "history-sort-menu"}));
    auto menu = h.popup_menu({}, panel_api::kNoWindow);
    // A reference into menu, so menu has to stay alive and unchanged while it is used. Index 1 is
    // the columns submenu in the order checked above, and index 2 the sort orders.
    auto& columns = menu.entries().front().submenu[1].submenu;
    ASSERT_EQ(columns.size(), panel_api::history_track_columns().size());
    columns[0].action();  // cover, off in a new panel, goes on at the end
    EXPECT_EQ(h.config().columns.back(), "cover");
    EXPECT_TRUE(columns[0].checked());
    auto& sorts = menu.entries().front().submenu[2].submenu;
    ASSERT_EQ(sorts.size(), 10u) << "eight orders, a separator, Descending";
    EXPECT_TRUE(sorts[0].checked()) << "browse order in a new panel";
    sorts[7].action();  // date added
    EXPECT_EQ(h.config().never_sort, history::NeverSort::added);
    EXPECT_TRUE(sorts[7].checked());
    EXPECT_FALSE(sorts[0].checked());
    // Index 9 is Descending, after the eight orders at 0 to 7 and the separator at 8.
    sorts[9].action();
    EXPECT_TRUE(h.config().never_desc);
    // A duplicate must start with the options as they are now, not with those of a new panel.
    auto twin = std::dynamic_pointer_cast<history::HistoryPanel>(h.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->config().never_sort, history::NeverSort::added);
    EXPECT_TRUE(twin->config().never_desc);
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// The query "ann" matches Morning, River and Dusk. A smart playlist is counted and listed like any
// other, but it takes no drops, loses no entries and gives none to another playlist; each refusal
// has its own status.
TEST_F(ListPanels, ASmartPlaylistCountsItsMatchesAndRefusesEdits) {
    const auto road = playlist("Road", {2});
    zyv::library::SmartDef def;
    def.query = "ann";
    auto [ok, smart] = catalogue->catalog_create_smart_playlist("Ann Only", def);
    ASSERT_TRUE(ok);
    auto p = panel();
    // The pointer leads into the panel's list of playlists, which a reload may replace, so the
    // heading is looked up again for each check.
    const auto heading = [&](const std::string& name) -> const playlists::LoadedPlaylist* {
        for (const auto& pl : p->playlists())
            if (pl.summary.name == name) return &pl;
        return nullptr;
    };
    ASSERT_TRUE(heading("Ann Only"));
    EXPECT_TRUE(heading("Ann Only")->summary.smart);
    EXPECT_EQ(heading("Ann Only")->count, 3) << "closed, it is only counted";
    EXPECT_EQ(p->entry_loads(), 0u);
    p->toggle_expanded(smart);
    std::vector<std::int64_t> keys;
    for (std::size_t r = 0; r < p->lines().size(); ++r)
        if (auto* e = p->entry_at(r); e && p->playlist_id_at(r) == smart) {
            EXPECT_EQ(e->entry_id, playlists::smart_entry_key(smart, e->track_id));
            keys.push_back(e->entry_id);
        }
    ASSERT_EQ(keys.size(), 3u);
    p->remove_entries({keys[0]});
    EXPECT_EQ(p->status(), "playlists-refuse-edit-query");
    std::size_t smart_heading = 0;
    for (std::size_t r = 0; r < p->lines().size(); ++r)
        if (p->lines()[r].kind == LineKind::heading && p->playlist_id_at(r) == smart)
            smart_heading = r;
    // Noon is Bob's and does not match the query. It cannot be added by hand either, so the count
    // stays at 3.
    p->drop_tracks(smart_heading, {ids_[2]});
    EXPECT_EQ(p->status(), "playlists-refuse-smart-source");
    EXPECT_EQ(heading("Ann Only")->count, 3);
    // Road is opened so that Noon gets a line to drop on. Noon is not in the smart playlist, so
    // its title leads to just one row.
    p->toggle_expanded(road);
    p->drop_entries(row_of(*p, "Noon"), {keys[1]});
    EXPECT_EQ(p->status(), "playlists-refuse-drag-out");
    EXPECT_EQ(catalogue->catalog_playlist_track_ids(road), std::vector<services::TrackId>{ids_[2]});
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// Membership here depends on play counts, so the list must change when the counts do, although no
// playlist was edited.
TEST_F(ListPanels, ASmartPlaylistOnPlayCountsFollowsTheCountsReadAgain) {
    zyv::library::SmartDef def;
    def.query = "plays:>0";
    auto [ok, smart] = catalogue->catalog_create_smart_playlist("Played", def);
    ASSERT_TRUE(ok);
    PlaylistsConfig c;
    c.expanded = {smart};
    auto p = panel(c);
    // The copy smart = smart is there because smart comes from a structured binding, which not
    // every compiler lets a lambda capture by reference.
    const auto listed = [&, smart = smart] {
        std::vector<services::TrackId> out;
        for (std::size_t r = 0; r < p->lines().size(); ++r)
            if (auto* e = p->entry_at(r); e && p->playlist_id_at(r) == smart)
                out.push_back(e->track_id);
        return out;
    };
    EXPECT_TRUE(listed().empty());
    ASSERT_TRUE(zyv::library::record_listen(*catalogue->store(),
                                            {"", "", "", "", "", std::int64_t(ids_[1]), 1000}));
    // The listen was written straight to the store, so the catalogue has to be told to read the
    // counts again. River then has one play and is the sole match.
    catalogue->catalog_reload_play_counts();
    EXPECT_EQ(listed(), std::vector<services::TrackId>{ids_[1]});
}

// The recent list is read in pages of 500. The 1200 listens have times from 1000 to 2199, one
// apart, so each place in the list has a known time and a gap or a repeat between pages would
// show.
TEST_F(ListPanels, TheRecentListPagesAndAReloadKeepsWhatWasRead) {
    auto* store = catalogue->store();
    ASSERT_NE(store, nullptr);
    // One transaction holds all the inserts; committing each of the 1200 by itself would be far
    // slower.
    ASSERT_TRUE(store->exec("BEGIN"));
    for (std::int64_t i = 0; i < 1200; ++i)
        ASSERT_TRUE(zyv::library::record_listen(
            *store, {"", "", "", "", "", std::int64_t(ids_[std::size_t(i % 5)]), 1000 + i}));
    ASSERT_TRUE(store->exec("COMMIT"));
    history::HistoryPanel h(kind("history"), context, history::history_config_default());
    QAbstractItemModelTester tester(h.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(h.entries().size(), 500u);
    EXPECT_TRUE(h.more());
    h.load_more();
    EXPECT_EQ(h.entries().size(), 1000u);
    // Index 500 is the first entry of the second page. The newest, at index 0, has time 2199, so
    // 500 further on the time must be 1699.
    EXPECT_EQ(h.entries()[500].last_played_at, 1000 + 1199 - 500) << "no listen lost or repeated";
    Q_EMIT catalogue->library_event(services::LibraryEvent::Changed);
    EXPECT_EQ(h.entries().size(), 1000u) << "a reload reads as many as were shown";
    h.load_more();
    EXPECT_EQ(h.entries().size(), 1200u);
    // The last page brings 200 entries, which is less than a full page, and there is nothing older
    // to read.
    EXPECT_FALSE(h.more());
    EXPECT_EQ(h.entries().back().last_played_at, 1000);
    h.set_search_text("dusk");  // the shared query: a fifth of the plays, from one page again
    ASSERT_TRUE(settled(h));
    // Listens go round the five tracks in turn, so Dusk has 1200 / 5 = 240. That fits in one page,
    // so there is no more to load.
    EXPECT_EQ(h.entries().size(), 240u);
    EXPECT_FALSE(h.more());
}

}  // namespace
}  // namespace zyv::panels
