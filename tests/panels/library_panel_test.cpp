// The library, filter and search panels on a catalogue over a temporary
// library, without QML: reloads and their generations, the query sources,
// sorting, columns, collapse, the saved state (finite values only), plays
// through a player on memory outputs, and the models under the model tester.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "library/source_name.h"
#include "library/support/images.h"
#include "library/support/temp_dir.h"
#include "library/thumbs/thumb_store.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/test_panel.h"
#include "panels/filter/filter_panel.h"
#include "panels/library/library_panel.h"
#include "panels/search/search_panel.h"
#include "panels/unknown_play/play_around.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels {
namespace {

using library::LibraryPanel;
using library::columns::LibraryConfig;
using library::columns::QuerySource;
using panel_api::testing::wait_for;
using zyv::library::testing_support::TrackSeed;
using K = zyv::library::ViewEntry::Kind;

// A header line's texts before its first spacer or divider and after it,
// the texts of a side joined by two spaces.
std::pair<std::string, std::string> head_sides(const QVariantMap& slot) {
    std::string sides[2];
    // The side moves from 0 to 1 at the first spacer or divider and does not move back, so text
    // after a second separator is still counted to the right.
    int side = 0;
    for (const QVariant& v : slot.value("head").toMap().value("items").toList()) {
        const auto item = v.toMap();
        const QString kind = item.value("kind").toString();
        if (kind == "spacer" || kind == "divider") {
            side = 1;
            continue;
        }
        // Art and other items without text are skipped. The runs of one text item are joined
        // without a gap, and the two spaces go between items, so a caller can tell pieces that
        // stand apart from runs that belong together.
        if (kind != "text") continue;
        QString text;
        for (const QVariant& run : item.value("runs").toList())
            text += run.toMap().value("text").toString();
        if (!sides[side].empty()) sides[side] += "  ";
        sides[side] += text.toStdString();
    }
    return {sides[0], sides[1]};
}

// The same as "left|right".
std::string head_line(const QVariantMap& slot) {
    // A line with nothing after its spacer, or with no spacer, keeps the closing bar, as in
    // "Unknown|".
    const auto [left, right] = head_sides(slot);
    return left + "|" + right;
}

// Looks up a registered panel kind by its name. The pointer found is dereferenced at once, so the
// name has to be one that find_panel_kind knows; the tests pass library, filter and search.
const dock::PanelKind& kind(const char* name) {
    return *dock::find_panel_kind(name);
}

// Four tracks in three albums, which the default view lays out as twelve rows, "hhdtdthhthht": 0
// and 1 are Ann's header lines, 2 a disc divider, 3 Morning, 4 a divider, 5 River Song, 6 and 7
// Bob's header, 8 Noon, 9 and 10 Cid's header, 11 Evening. The row numbers in the tests below
// refer to this map. Folding a group removes its track rows, so the numbers after it move up.
class Panels : public panel_api::testing::LibraryRig {
protected:
    // The tracks are added before the catalogue is opened, and the context gets its pointer
    // afterwards, since the catalogue object does not exist earlier. Blue has its tracks on two
    // discs so that dividers appear, and Noon and Evening share the year 2005, so four tracks give
    // three artists and albums but two years.
    void SetUp() override {
        LibraryRig::SetUp();
        add({.path = "/m/ann/1.flac",
             .title = "Morning",
             .artist = "Ann",
             .album_artist = "Ann",
             .album = "Blue",
             .year = 1999,
             .disc_no = 1,
             .track_no = 1});
        add({.path = "/m/ann/2.flac",
             .title = "River Song",
             .artist = "Ann",
             .album_artist = "Ann",
             .album = "Blue",
             .year = 1999,
             .disc_no = 2,
             .track_no = 1});
        add({.path = "/m/bob/1.flac",
             .title = "Noon",
             .artist = "Bob",
             .album_artist = "Bob",
             .album = "Green",
             .year = 2005,
             .track_no = 1});
        add({.path = "/m/cid/1.flac",
             .title = "Evening",
             .artist = "Cid",
             .album_artist = "Cid",
             .album = "Red",
             .year = 2005,
             .track_no = 1});
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
    }

    // Makes a panel and waits until its first view has landed, so that a test can read rows at
    // once. The wait is an EXPECT because a function that returns a value cannot use gtest's
    // ASSERT macros; on a timeout the panel is still returned and the test goes on.
    std::unique_ptr<LibraryPanel> library_panel(LibraryConfig config = {}) {
        auto p = std::make_unique<LibraryPanel>(kind("library"), context, std::move(config));
        EXPECT_TRUE(wait_for([&] { return p->table().projection != nullptr; }));
        return p;
    }

    // The titles of the rows in view order. Headers and disc dividers have no track and are passed
    // over, and so are the tracks of folded groups, which have no rows. The entry's value is the
    // row in the projection, and the title is read from there.
    std::vector<std::string> titles(const LibraryPanel& p) {
        std::vector<std::string> out;
        const auto& t = p.table();
        for (std::size_t i = 0; i < t.entries().size(); ++i)
            if (auto id = t.entry_track(i))
                out.push_back(std::string(
                    zyv::library::track_row(*t.projection, t.entries()[i].value).title));
        return out;
    }

    // One letter for each entry: t for a track, d for a disc divider, h for a header line. A group
    // header gives as many letters as it has lines, so a change of the header layout changes the
    // string too.
    std::string shape(const LibraryPanel& p) {
        std::string s;
        for (const auto& e : p.table().entries())
            s += e.kind == K::Track ? 't' : e.kind == K::Disc ? 'd' : 'h';
        return s;
    }

    /// Waits for the next view to land.
    bool wait_view(LibraryPanel& p) {
        // The flag is set by a view that lands after this call, so the change has to be made first
        // and the wait called before anything else runs the event loop; a view that landed in
        // between would be missed and the wait would time out. The connection is cut before
        // returning, because the lambda writes to a local variable that is about to go.
        bool landed = false;
        auto c = QObject::connect(&p, &LibraryPanel::view_installed, [&] { landed = true; });
        const bool ok = wait_for([&] { return landed; });
        QObject::disconnect(c);
        return ok;
    }

    // The context holds plain pointers to these members and to the catalogue. Panels made inside a
    // test are locals of its body and are gone before the fixture's members are destroyed.
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
};

TEST_F(Panels, ADefaultPanelShowsAlbumBlocksDiscsAndTheSevenColumns) {
    auto p = library_panel();
    EXPECT_EQ(shape(*p), "hhdtdthhthht");
    EXPECT_EQ(p->table().column_keys(),
              (std::vector<std::string>{"track", "title", "artist", "album", "bitrate", "duration",
                                        "rating"}));
    // The title cell of the first track row.
    EXPECT_EQ(p->cell(3, 1).text, "Morning");
    EXPECT_EQ(p->cell(0, 1).text, "") << "a header line has empty cells";
    QAbstractItemModelTester tester(p->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The model has a row for each entry, headers and dividers included: twelve rows for four
    // tracks. The model tester stays attached through the switch to no headers below, so it also
    // watches how the model announces that reload.
    EXPECT_EQ(p->model()->rowCount(), 12);
    EXPECT_EQ(p->model()->data(p->model()->index(3, 2), Qt::DisplayRole).toString(), "Ann");
    p->set_headers(library::columns::Headers::off);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(shape(*p), "tttt");
}

TEST_F(Panels, TheSavedStateHoldsOnlyFiniteResolvedValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // JSON has no NaN or infinity, so values that are not finite must be resolved before they
    // reach the saved state. The config carries several of them, and the two setters below add
    // more after the panel is built. Row height has no number of its own here and comes from the
    // density.
    LibraryConfig c;
    c.art_rounding = nan;
    c.head_text = std::numeric_limits<float>::infinity();
    c.row_spacing = nan;
    c.density = library::columns::Density::comfortable;
    c.sort_key.emplace("cover");
    c.scroll_row = 2;
    auto p = library_panel(c);
    p->set_row_height(nan);
    p->set_art_rounding(-nan);
    auto state = p->state();
    EXPECT_EQ(state.row_height, 40.f);
    EXPECT_EQ(state.head_height, 40.f);
    EXPECT_EQ(state.head_text, 16.f);
    EXPECT_EQ(state.art_rounding, 0.f);
    EXPECT_EQ(state.row_spacing, 0.f);
    // The saved state holds the resolved height of 40 and drops the density that led to it, so the
    // height stands on its own when the panel is opened again.
    EXPECT_FALSE(state.density);
    EXPECT_FALSE(state.sort_key) << "a column that cannot sort opens unsorted";
    const auto json = p->dump();
    auto back = core::config_from_json<LibraryConfig>(json);
    ASSERT_TRUE(back) << back.error().message << "\n" << json.dump();
    EXPECT_EQ(back->art_rounding, 0.f);
    EXPECT_EQ(back->row_height, 40.f);
    // Restored at row 2: the view scrolled there once it landed.
    EXPECT_EQ(state.scroll_row, 2u);
}

TEST_F(Panels, QuerySourcesDecideWhatTheTableShows) {
    // A panel with its own query ignores it while the search box is hidden: a filter that nobody
    // can see would otherwise hide rows. Showing the box brings the query into force and starts a
    // build.
    LibraryConfig local;
    local.query_source = QuerySource::local;
    local.query = "river";
    auto p = library_panel(local);
    EXPECT_EQ(titles(*p).size(), 4u) << "the own query applies only while the box shows";
    p->set_search_shown(true);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(titles(*p), std::vector<std::string>{"River Song"});

    // Five quick edits: one build.
    const auto before = p->builds_started();
    // Edits that follow each other quickly are gathered, so the build count rises by one and the
    // last text decides. Its trailing space does not keep Noon from matching. The rows are checked
    // after the view landed, since the build runs apart from the edit.
    for (const char* text : {"n", "no", "noo", "noon", "noon "}) p->search_edited(text);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(p->builds_started(), before + 1);
    EXPECT_EQ(titles(*p), std::vector<std::string>{"Noon"});

    // This panel has the default source, the shared query, so setting text or a filter there
    // reloads it. The text is emptied and that view awaited before the filter is set, so that each
    // wait matches one change and the filter is seen without the text.
    auto g = library_panel();
    query.set_text("evening");
    ASSERT_TRUE(wait_view(*g));
    EXPECT_EQ(titles(*g), std::vector<std::string>{"Evening"});
    query.set_text("");
    ASSERT_TRUE(wait_view(*g));
    zyv::library::FilterSet f;
    f.fields.push_back({zyv::library::FilterField::Artist, {"Ann"}});
    query.set_filter(f);
    ASSERT_TRUE(wait_view(*g));
    EXPECT_EQ(titles(*g), (std::vector<std::string>{"Morning", "River Song"}));

    LibraryConfig follow;
    follow.query_source = QuerySource::selection;
    auto s = library_panel(follow);
    const auto ids = catalogue->projection()->ids;
    selection.selection_set({ids[2]}, 12345);
    ASSERT_TRUE(wait_view(*s));
    EXPECT_EQ(titles(*s).size(), 1u);
    // A selection this panel made itself does not reload it.
    const auto builds = s->builds_started();
    // publish_selection announces the panel's own picks through the same shared selection it
    // follows. Were they not told apart, a click in the table would reduce the table to the
    // clicked rows. The spin of 250 ms gives a reload that should not happen the time to start
    // before the count is compared.
    s->publish_selection({ids[0], ids[1]});
    services::testing::spin(std::chrono::milliseconds(250));
    EXPECT_EQ(s->builds_started(), builds);
}

TEST_F(Panels, SortingColumnsAndTheirOperations) {
    auto p = library_panel();
    const auto unsorted = titles(*p);
    // A header click runs unsorted, descending, ascending, unsorted.
    p->sortBy(1);  // title
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(titles(*p), (std::vector<std::string>{"River Song", "Noon", "Morning", "Evening"}));
    EXPECT_EQ(p->state().sort_key, "title");
    EXPECT_TRUE(p->state().sort_desc);
    EXPECT_EQ(p->table().columns[1].mark, library::columns::SortMark::descending);
    p->sortBy(1);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(titles(*p), (std::vector<std::string>{"Evening", "Morning", "Noon", "River Song"}));
    EXPECT_FALSE(p->state().sort_desc);
    p->sortBy(1);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(titles(*p), unsorted);
    EXPECT_FALSE(p->state().sort_key);
    EXPECT_EQ(p->table().columns[1].mark, library::columns::SortMark::unsorted);
    // The third click above cleared the sort, so two more are needed to come back to ascending:
    // the first gives descending again. Each click is awaited by itself, because the next step
    // depends on the state the last one left.
    p->sortBy(1);
    ASSERT_TRUE(wait_view(*p));
    p->sortBy(1);  // ascending again, for the column operations below
    ASSERT_TRUE(wait_view(*p));

    p->toggle_library_column("artist");  // hiding another column keeps the sort
    EXPECT_EQ(p->state().sort_key, "title");
    p->toggle_library_column("title");  // hiding the sorted one clears it and reloads
    ASSERT_TRUE(wait_view(*p));
    EXPECT_FALSE(p->state().sort_key);
    EXPECT_FALSE(p->shown_columns().count("title"));
    // The catalogue has no column of this name, so the call leaves the layout alone, and the
    // similar column added below ends up last. The rename goes into the saved layout as the album
    // column's label.
    p->toggle_library_column("mood");
    p->apply_column_rename("album", "Record");
    p->toggle_library_column("similar");
    EXPECT_TRUE(p->shown_columns().count("similar"));
    auto layout = p->state().column_layout;
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(layout.back().key, "similar");
    EXPECT_EQ(
        std::find_if(layout.begin(), layout.end(), [](const auto& s) { return s.key == "album"; })
            ->label,
        "Record");
    // Reset brings back the seven default columns, so the hidden title and artist return and the
    // similar column goes. The renamed label is kept apart from the list of columns and survives
    // until it is cleared with an empty optional, which brings back the catalogue's own label.
    p->reset_library_columns();
    EXPECT_EQ(p->table().columns.size(), 7u);
    EXPECT_EQ(p->table().columns[3].label, "Record") << "reset keeps the override";
    p->apply_column_rename("album", std::nullopt);
    EXPECT_EQ(p->table().columns[3].label, "Album");
    p->moveColumn(0, 6);
    EXPECT_EQ(p->table().columns.back().key, "track");
}

// What QML reads as `columns` follows every change of the columns (each
// read after one that filled it), and the sort-on-click setting however it
// was changed.
TEST_F(Panels, TheColumnsQmlReadsFollowEveryChange) {
    auto p = library_panel();
    // Compares the list QML reads with the table's columns field by field. x is the running sum of
    // the widths before a column, so the first stands at 0. A column that cannot be sorted has the
    // mark -1 and neither click flag; for a sortable one exactly one of clickSort and sortControl
    // is set, depending on the sort-on-click setting.
    auto check = [&](const char* after) {
        SCOPED_TRACE(after);
        const QVariantList shown = p->property("columns").toList();
        const auto& columns = p->table().columns;
        ASSERT_EQ(shown.size(), qsizetype(columns.size()));
        double x = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QVariantMap m = shown[qsizetype(i)].toMap();
            EXPECT_EQ(m["key"].toString().toStdString(), columns[i].key) << i;
            EXPECT_EQ(m["label"].toString().toStdString(), columns[i].label) << i;
            EXPECT_DOUBLE_EQ(m["width"].toDouble(), columns[i].width) << i;
            EXPECT_DOUBLE_EQ(m["x"].toDouble(), x) << i;
            EXPECT_EQ(m["mark"].toInt(), columns[i].mark ? int(*columns[i].mark) : -1) << i;
            EXPECT_EQ(m["clickSort"].toBool(),
                      p->config().sort_on_click && columns[i].mark.has_value())
                << i;
            EXPECT_EQ(m["sortControl"].toBool(),
                      !p->config().sort_on_click && columns[i].mark.has_value())
                << i;
            x += columns[i].width;
        }
    };
    check("nothing");
    p->setColumnWidth(1, 333);
    check("a width");
    p->moveColumn(0, 3);
    check("a move");
    p->sortBy(1);
    ASSERT_TRUE(wait_view(*p));
    check("a sort");
    p->toggle_library_column("mood");
    check("a column shown");
    p->apply_column_rename("album", "Record");
    check("a rename");
    p->reset_library_columns();
    check("a reset");
    // edit_config changes the record directly and not through one of the column operations, so a
    // list that was refreshed by those alone would still carry the old clickSort and sortControl
    // flags here.
    p->edit_config([](LibraryConfig& c) { c.sort_on_click = !c.sort_on_click; });
    check("sort on click, changed without a word");
}

// Where a dragged header lands, by the pointer's place over the columns,
// and whether a drag moves a column at all.
TEST_F(Panels, AHeaderDragLandsOnTheColumnUnderThePointer) {
    auto p = library_panel();
    p->setColumnWidth(0, 40);
    p->setColumnWidth(1, 100);
    // With widths of 40 and 100 the second column starts at 40 and the third at 140. An edge
    // belongs to the column on its right: 39.5 is column 0 and 40 is column 1. Left of everything
    // gives the first column and past the end gives the last, so a drop outside the columns still
    // has a place.
    const double second = 40, third = 140;
    const struct {
        double x;
        int column;
    } cases[] = {{-30, 0},          {0, 0},
                 {second - 0.5, 0}, {second, 1},
                 {third - 1, 1},    {third, 2},
                 {third + 5, 2},    {p->content_width() + 500, int(p->table().columns.size()) - 1}};
    for (const auto& c : cases) EXPECT_EQ(p->columnAt(c.x), c.column) << c.x;
    // With sort-on-click off a plain drag moves the column. With it on, the plain press is taken
    // for sorting, and a drag needs Alt to move anything.
    const struct {
        bool sort_on_click, alt, moves;
    } drags[] = {
        {false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    for (const auto& d : drags) {
        p->edit_config([&](LibraryConfig& c) { c.sort_on_click = d.sort_on_click; });
        EXPECT_EQ(p->headerDragMoves(d.alt), d.moves) << d.sort_on_click << d.alt;
    }
}

TEST_F(Panels, PlayCountNoticesRedrawThePlaysCellsAndReorderAnOrderByPlays) {
    LibraryConfig config;
    config.headers = library::columns::Headers::off;
    auto p = library_panel(config);
    p->toggle_library_column("plays");
    const std::size_t plays = p->table().columns.size() - 1;
    ASSERT_EQ(p->table().columns[plays].key, "plays");
    // The view is made 1000 high so that all four rows have a slot; the lambdas below read what is
    // drawn and would not find a row that is out of sight.
    p->setViewport(0, 1000);
    // The shown plays text of the row of `title`.
    auto shown_plays = [&](const std::string& title) {
        // Reads the cells from the slots QML draws, with the title in column 1 and the plays in
        // the last one. A slot without an entry is an invalid variant whose map is empty, so the
        // size test passes over it. The word "none" stands for a row that was not found.
        for (const auto& slot : p->qml_slots()) {
            const auto m = slot.toMap();
            const auto cells = m.value("cells").toList();
            if (cells.size() > int(plays) &&
                cells[1].toMap().value("text").toString() == QString::fromStdString(title))
                return cells[int(plays)].toMap().value("text").toString().toStdString();
        }
        return std::string("none");
    };
    const auto before = shown_plays("Noon");
    // Without headers the row numbers are those of the tracks, so row 2 is Noon, which the next
    // line asserts before the count is raised.
    const auto noon = *p->table().entry_track(2);
    ASSERT_EQ(zyv::library::track_row(*p->table().projection, p->table().entries()[2].value).title,
              "Noon");
    catalogue->catalog_bump_plays(noon);
    EXPECT_NE(shown_plays("Noon"), before) << "a played track's count shows at once";
    // A reloaded count list rebuilds the rows only when they are ordered by plays.
    const auto builds = p->builds_started();
    // The whole count list is loaded again, which may change an order by plays but no other. The
    // unsorted table must therefore keep its build count, while the sorted one below starts
    // exactly one build for the same notice.
    catalogue->catalog_reload_play_counts();
    EXPECT_EQ(p->builds_started(), builds) << "unsorted: a redraw";
    p->sort_column(plays, library::columns::SortMark::descending);
    ASSERT_TRUE(wait_view(*p));
    const auto sorted = p->builds_started();
    catalogue->catalog_reload_play_counts();
    EXPECT_EQ(p->builds_started(), sorted + 1) << "ordered by plays: the order is built anew";
    ASSERT_TRUE(wait_view(*p));
}

TEST_F(Panels, TheFavouriteColumnFollowsTheCataloguesFavourites) {
    LibraryConfig config;
    config.headers = library::columns::Headers::off;
    auto p = library_panel(config);
    // The column's index is -1 while it is hidden; once shown it stands last, since a column
    // switched on is added at the end.
    EXPECT_EQ(p->favourite_column(), -1);
    p->toggle_library_column("favourite");
    EXPECT_EQ(p->favourite_column(), int(p->table().columns.size()) - 1);
    p->setViewport(0, 1000);
    // Collects the track ids of the slots whose favourite flag is set. The checks after each
    // change do not wait for a view, so the flag has to reach the rows by a redraw and not by a
    // reload.
    auto hearts = [&] {
        std::set<qlonglong> out;
        for (const auto& slot : p->qml_slots()) {
            const auto m = slot.toMap();
            if (m.value("favourite").toBool()) out.insert(m.value("track").toLongLong());
        }
        return out;
    };
    EXPECT_TRUE(hearts().empty());
    const auto noon = *p->table().entry_track(2);
    catalogue->catalog_set_favourite({noon}, true);
    EXPECT_EQ(hearts(), (std::set<qlonglong>{qlonglong(noon)})) << "a new favourite shows at once";
    catalogue->catalog_set_favourite({noon}, false);
    EXPECT_TRUE(hearts().empty());
}

TEST_F(Panels, TheCoverColumnShowsEachTracksThumbnail) {
    // The folder is declared first, then the thumbnail service, then the panel, so they go in the
    // reverse order: the panel before the service its context points to, and the service, with the
    // open database, before the folder that holds the file.
    zyv::library::testing_support::TempDir dir;
    auto conn = zyv::library::open_thumbs_db(dir / "thumbs.db");
    ASSERT_TRUE(conn) << conn.error().message;
    services::ThumbsDeps deps;
    deps.db = std::make_shared<zyv::library::ThumbCache>(std::move(*conn));
    // The fetch answers with a picture for Noon's file and with nothing for the others, so a cover
    // in another row would mean that a picture went to the wrong track.
    deps.fetch =
        [](const services::ThumbDb&, const std::string& key,
           const std::optional<services::RemoteItem>&) -> std::optional<services::ImageBytes> {
        if (key != "/m/bob/1.flac") return std::nullopt;
        return zyv::library::testing_support::make_image(40, 40, "JPG", 0xcc3366);
    };
    // Background jobs run at once in the caller and delayed jobs are dropped, which leaves neither
    // threads nor timers behind when the test ends.
    deps.run_background = [](std::function<void()> job) { job(); };
    deps.run_later = [](std::chrono::milliseconds, std::function<void()>) {};
    services::Thumbs thumbs(catalogue.get(), std::move(deps));
    context.thumbs = &thumbs;
    LibraryConfig config;
    config.headers = library::columns::Headers::off;
    auto p = library_panel(config);
    p->toggle_library_column("cover");
    EXPECT_EQ(p->cover_column(), int(p->table().columns.size()) - 1);
    p->setViewport(0, 1000);
    // The titles of the rows that show a picture.
    auto covered = [&] {
        // A slot counts as covered when its cover value is an image that is not null; the type is
        // tested before the value is read. Covers reach the rows some time after the column is
        // shown, so the caller polls this until one is there.
        std::set<std::string> out;
        for (const auto& slot : p->qml_slots()) {
            const auto m = slot.toMap();
            const auto cells = m.value("cells").toList();
            if (m.value("cover").canConvert<QImage>() && !m.value("cover").value<QImage>().isNull())
                out.insert(cells[1].toMap().value("text").toString().toStdString());
        }
        return out;
    };
    ASSERT_TRUE(wait_for([&] { return !covered().empty(); }));
    EXPECT_EQ(covered(), (std::set<std::string>{"Noon"})) << "only the track with art";
}

TEST_F(Panels, CollapsingKeepsTheSelectionAndIsSaved) {
    auto p = library_panel();
    p->pressRow(3, false, false);  // Morning
    ASSERT_TRUE(p->nav().cursor());
    // Row 6 is the first line of Bob's header. Folding it takes Noon's row away, so twelve rows
    // become eleven, while Morning at row 3 lies before the fold and keeps its number, cursor and
    // selection. The saved state notes the one folded group as an exception.
    p->toggleGroup(6);  // Bob's header, line 0
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(shape(*p), "hhdtdthhhht");
    EXPECT_EQ(p->nav().cursor(), 3u);
    EXPECT_EQ(p->nav().selection(), std::set<std::size_t>{3});
    auto state = p->state();
    ASSERT_EQ(state.collapsed.size(), 1u);
    EXPECT_EQ(state.collapsed.begin()->second.except.size(), 1u);
    // With every group folded, three headers of two lines are left. The cursor was on Morning,
    // which has no row any more, and moves to row 0, the first line of the header that holds it.
    // Opening everything again leaves no collapse entry behind, so a saved layout does not carry
    // one that says nothing.
    p->collapse_all(true);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(shape(*p), "hhhhhh");
    // The track sits in a collapsed group: its header stands for it.
    EXPECT_EQ(p->nav().cursor(), 0u);
    p->collapse_all(false);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_TRUE(p->state().collapsed.empty());
}

TEST_F(Panels, AResultForAClosedPanelIsDropped) {
    std::vector<std::function<void()>> jobs;
    library::LibraryPanelDeps deps;
    // Background work is put into a list and run by hand, so the test decides when a build
    // finishes compared with the closing of the panel or the start of a newer build.
    deps.run_background = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
    {
        LibraryPanel p(kind("library"), context, {}, deps);
        ASSERT_EQ(jobs.size(), 1u);
    }
    // The job runs after the panel has been destroyed, so it may not reach into it; the spin then
    // lets a posted result arrive, which is the second moment at which the panel could be touched.
    jobs.front()();  // lands after the panel went
    services::testing::spin(std::chrono::milliseconds(50));

    // An older build landing after a newer one started is dropped too.
    jobs.clear();
    LibraryPanel q(kind("library"), context, {}, deps);
    // The constructor queued the first build and this sort the second. The first one finishes but
    // belongs to an older generation, so the table stays empty, and the second one fills it.
    // Sorted by title no two neighbours share an album, so the four entries are the four tracks
    // without headers.
    q.sort_column(1, library::columns::SortMark::ascending);
    ASSERT_EQ(jobs.size(), 2u);
    jobs[0]();
    services::testing::spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(q.table().entries().empty());
    jobs[1]();
    ASSERT_TRUE(wait_for([&] { return !q.table().entries().empty(); }));
    EXPECT_EQ(q.table().entries().size(), 4u);
}

// What the header's menu, a drag on a column's edge, a carried column and a
// click on a head change lives in the table rather than the panel's options:
// each still tells the group holding the panel, so the layout is saved soon
// after and a column shown is not lost when the program ends without a quit.
TEST_F(Panels, EveryColumnEditTellsItsGroupSoTheLayoutIsSaved) {
    std::shared_ptr<LibraryPanel> p = library_panel();
    auto group = std::make_shared<panel_api::testing::TestTabHost>();
    // The test group counts the edits it is told about. It shares ownership of the panel, which is
    // why the unique pointer was turned into a shared one above.
    group->add_panel(p, true);
    const struct {
        const char* edit;
        std::function<void(LibraryPanel&)> run;
    } edits[] = {
        {"a column shown", [](LibraryPanel& q) { q.toggle_library_column("genre"); }},
        {"a column hidden", [](LibraryPanel& q) { q.toggle_library_column("genre"); }},
        {"a column renamed", [](LibraryPanel& q) { q.apply_column_rename("album", "Record"); }},
        {"a width dragged", [](LibraryPanel& q) { q.setColumnWidth(1, 180); }},
        {"a column carried", [](LibraryPanel& q) { q.moveColumn(1, 2); }},
        {"a head clicked", [](LibraryPanel& q) { q.sortBy(1); }},
        {"the columns reset", [](LibraryPanel& q) { q.reset_library_columns(); }},
    };
    // The edits run in this order on one panel: genre is shown and then hidden by the same call,
    // and the reset at the end undoes the earlier ones. The count has to rise with each edit; by
    // how much is left open.
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edit);
        const int before = group->edits;
        e.run(*p);
        EXPECT_GT(group->edits, before);
    }
}

// A layout saved with the older switches off (no year, no genre and
// quality in the heads) opens as they say, and what the panel then saves
// keeps those heads: the switches are not written again, the layout they
// made is.
TEST_F(Panels, HeadsShapedByTheOlderSwitchesStayAsTheyWereAfterASave) {
    // An unset switch counts as on, which is what value_or(true) prints. The last pair sets both
    // to true, so it tests that the keys disappear from the save even when they change nothing.
    const struct {
        std::optional<bool> year, details;
    } cases[] = {{false, std::nullopt}, {std::nullopt, false}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "year " << c.year.value_or(true) << ", details "
                                          << c.details.value_or(true));
        LibraryConfig config;
        config.header_year = c.year;
        config.header_details = c.details;
        // The layout is worked out from the old switches before the panel sees the record, and
        // then compared with what the saved text and a copied state give. The switches shape the
        // layout once; the result is stored as header lines, so a reader that finds no switches
        // still gets the same heads.
        const auto drawn = library::columns::effective_head_layout(config);
        auto p = library_panel(config);
        auto back = core::config_from_json<LibraryConfig>(p->dump());
        ASSERT_TRUE(back) << back.error().message;
        EXPECT_FALSE(back->header_year);
        EXPECT_FALSE(back->header_details);
        EXPECT_EQ(library::columns::effective_head_layout(*back), drawn);
        // A copy of the panel starts from its state, as Duplicate does.
        EXPECT_EQ(library::columns::effective_head_layout(library_panel(p->state())->config()),
                  drawn);
    }
}

TEST_F(Panels, TheHeaderBandShowsOnlyWhileThePanelSitsAlone) {
    LibraryConfig config;
    config.search = true;
    std::shared_ptr<LibraryPanel> p = library_panel(config);
    EXPECT_TRUE(p->band_shown()) << "no host";
    EXPECT_TRUE(p->title_suffix_source().isEmpty());

    auto group = std::make_shared<panel_api::testing::TestTabHost>();
    // A panel alone in its group draws its own band with the search box. The title suffix is the
    // counterpart in the tab bar, so one of the two is in use while the search shows, and its
    // source is empty while the band is drawn.
    group->add_panel(p, true);
    EXPECT_TRUE(p->band_shown()) << "alone in its group";
    EXPECT_TRUE(p->title_suffix_source().isEmpty());

    // A second tab moves the search box into the tab bar.
    group->add_panel(std::make_shared<panel_api::testing::TestPanel>(panel_api::PanelContext{}),
                     false);
    EXPECT_FALSE(p->band_shown());
    EXPECT_FALSE(p->title_suffix_source().isEmpty());

    // The second panel is taken straight out of the test group's list, without a notice. The band
    // is back on the next question, so band_shown asks the host each time it is called.
    group->panels.pop_back();
    EXPECT_TRUE(p->band_shown());
    EXPECT_TRUE(p->title_suffix_source().isEmpty());

    // Nothing to show, no band.
    p->set_search_shown(false);
    EXPECT_FALSE(p->band_shown());

    // In a dock tab group the view hears of the second tab as it comes.
    p->set_search_shown(true);
    // A real tab group has to tell the panel when a second tab arrives, since the view does not
    // ask again by itself. look_changed is that notice: without it the band would stay drawn until
    // something else caused a redraw.
    auto tabs = dock::TabPanel::create({});
    tabs->add_panel(p);
    int looks = 0;
    QObject::connect(p.get(), &LibraryPanel::look_changed, [&] { ++looks; });
    tabs->add_panel(std::make_shared<panel_api::testing::TestPanel>(panel_api::PanelContext{}));
    EXPECT_GT(looks, 0);
    EXPECT_FALSE(p->band_shown());
    EXPECT_FALSE(p->title_suffix_source().isEmpty());
}

TEST_F(Panels, AFailedPlaysCaptionGoesWithTheNextLibraryNotice) {
    auto p = library_panel();
    std::optional<std::size_t> row;
    // Finds the first row that stands for a track, behind the header lines and the divider; the
    // test on row ends the loop at the first hit.
    for (std::size_t i = 0; i < p->table().entries().size() && !row; ++i)
        if (p->table().entry_track(i)) row = i;
    ASSERT_TRUE(row);
    p->activateRow(int(*row));  // the context has no player
    EXPECT_EQ(p->caption(), "library: no player");
    EXPECT_TRUE(p->band_shown()) << "the caption shows in the band";
    const zyv::library::TrackLocation at{zyv::library::source_name("local"), "/m/ann/1.flac", 0};
    // Adding a bookmark is an ordinary write to the library that has nothing to do with the failed
    // play. Its notice clears the caption, and with no search box shown the band has nothing left
    // to hold and goes too.
    ASSERT_TRUE(catalogue->catalog_add_bookmark(at, 5000, "", std::nullopt).first);
    ASSERT_TRUE(wait_for([&] { return p->caption().isEmpty(); }));
    EXPECT_FALSE(p->band_shown());
}

TEST_F(Panels, ADoubleClickPlaysAndMarksThePlayingRow) {
    playback::testing::TempDir dir;
    // The catalogue is closed before tracks are added and opened again afterwards, and the
    // context's pointer has to be set anew because it is another object. The files are really
    // written, since the player opens and decodes them.
    catalogue.reset();
    for (const char* name : {"a.wav", "b.wav"}) {
        const auto path = (dir.path / name).string();
        playback::testing::write_wav16(path, playback::testing::test_signal(44100 * 4), 44100, 2);
        add({.path = path,
             .title = name,
             .artist = "Dee",
             .album_artist = "Dee",
             .album = "Waves"});
    }
    open_catalogue();
    context.library = catalogue.get();
    // The outputs are declared before the player and the player before the panel, so each goes
    // before what it uses. The player reads the same library database as the catalogue, so a track
    // id from the table means the same track there.
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    auto p = library_panel();
    std::optional<std::size_t> b_row;
    // Column 1 is the title. Header rows have empty cells and cannot match.
    for (std::size_t i = 0; i < p->table().entries().size(); ++i)
        if (p->cell(i, 1).text == "b.wav") b_row = i;
    ASSERT_TRUE(b_row);
    EXPECT_FALSE(p->drag_items(*b_row).empty()) << "a drag resolves its items when it starts";
    p->activateRow(int(*b_row));
    // The start of playback reaches the table later, through the player's notices, so the playing
    // row is awaited; its title is then drawn in the accent colour.
    ASSERT_TRUE(wait_for([&] { return p->table().playing_row == b_row; }));
    EXPECT_EQ(p->cell(*b_row, 1).color, "accent");
}

// A play from the table leaves the player the whole view, in its order, as
// the list its queue came from (what Continue goes on down and a random
// start draws from), whether a track or a group was played.
TEST_F(Panels, APlayHandsThePlayerTheWholeViewAsOrigin) {
    playback::testing::TempDir dir;
    catalogue.reset();
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        const auto path = (dir.path / name).string();
        playback::testing::write_wav16(path, playback::testing::test_signal(44100 * 4), 44100, 2);
        add({.path = path,
             .title = name,
             .artist = "Dee",
             .album_artist = "Dee",
             .album = name[0] == 'c' ? "Calm" : "Waves"});
    }
    open_catalogue();
    context.library = catalogue.get();
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    auto p = library_panel();
    std::vector<services::TrackId> view;
    // header keeps the first row without a track since the last track row. Lines and dividers
    // after it do not overwrite it, and a track row clears it, so when c.wav comes up it holds the
    // first line of the Calm header.
    std::optional<std::size_t> b_row, calm_header, header;
    for (std::size_t i = 0; i < p->table().entries().size(); ++i) {
        if (p->table().entries()[i].kind != zyv::library::ViewEntry::Kind::Track) {
            if (!header) header = i;  // a header's first line
            continue;
        }
        view.push_back(*p->table().entry_track(i));
        if (p->cell(i, 1).text == "b.wav") b_row = i;
        if (p->cell(i, 1).text == "c.wav") calm_header = header;
        header.reset();
    }
    ASSERT_GT(view.size(), 3u) << "the fixture's own tracks are in the view too";
    ASSERT_TRUE(b_row && calm_header);
    for (const std::size_t row : {*b_row, *calm_header}) {
        player.set_queue_origin(
            std::make_shared<unknown_play::ListOrigin>(std::vector<services::TrackId>{99}));
        p->activateRow(int(row));
        const auto origin = player.queue_origin();
        ASSERT_TRUE(origin) << row;
        // The origin is compared with all tracks of the view in row order, including those of the
        // fixture, although the first play starts from one row and the second from a header with
        // one track.
        EXPECT_EQ(origin->origin_tracks(), view) << row;
    }
}

TEST_F(Panels, FilterColumnsWriteTheSharedQuery) {
    filter::FilterPanel f(kind("filter"), context, filter::filter_config_default());
    // The columns are computed in the background, and a pending one ignores clicks, so both
    // default columns, artist and album, are awaited before the first press.
    ASSERT_TRUE(wait_for([&] { return !f.pending(0) && !f.pending(1); }));
    QAbstractItemModelTester tester(f.model(0),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(f.values(0).size(), 3u);
    EXPECT_EQ(f.values(1).size(), 3u);
    f.pressValue(0, 0);  // Ann
    ASSERT_TRUE(query.filter());
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Artist),
              std::vector<std::string>{"Ann"});
    // The artist chosen in column 0 reaches column 1 through the shared query. The albums are
    // counted again in the background, so the shorter list is awaited: three albums become Blue
    // alone.
    ASSERT_TRUE(wait_for([&] { return f.values(1).size() == 1; })) << "Ann narrows the albums";
    EXPECT_EQ(f.values(1)[0].value, "Blue");
    EXPECT_TRUE(f.values(0)[0].selected);

    f.move_facet_column(0, 1);
    EXPECT_EQ(f.kinds(),
              (std::vector<core::ColumnKind>{core::ColumnKind::album, core::ColumnKind::artist}));
    // A column that goes takes its condition with it, as the query would otherwise stay narrowed
    // by a value that no column shows. The year column added next lands at the end, at index 1
    // beside the album column, and lists two years for three albums.
    f.toggle_facet_kind(core::ColumnKind::artist);  // removes it and its condition
    EXPECT_EQ(f.kinds().size(), 1u);
    EXPECT_TRUE(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Artist)
                    .empty());
    f.add_facet_column(core::ColumnKind::year);
    ASSERT_TRUE(wait_for([&] { return !f.pending(1); }));
    EXPECT_EQ(f.values(1).size(), 2u);
    f.pressValue(1, 0);
    EXPECT_EQ(f.active_column(), 1u);
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Year),
              std::vector<std::string>{"1999"});
    // Pressing 1999 has the column computed again, and the wait ends when the new list marks it as
    // selected. The keys after that move the cursor from 1999 to 2005, and Enter adds the second
    // year to the first instead of replacing it.
    ASSERT_TRUE(wait_for([&] { return !f.values(1).empty() && f.values(1)[0].selected; }));
    f.key_down("down", "", false);  // the cursor moves to 2005
    f.key_down("enter", "", false);
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Year),
              (std::vector<std::string>{"1999", "2005"}));
    f.clear_all_filters();
    EXPECT_TRUE(zyv::library::filter_is_empty(*query.filter()));

    // A pending column ignores clicks.
    f.set_facet_column_kind(0, core::ColumnKind::genre);
    EXPECT_TRUE(f.pending(0));
    f.toggle_facet_value(0, "Jazz");
    EXPECT_TRUE(zyv::library::filter_is_empty(*query.filter()));
}

// What a closed panel showed does not stay in force unseen: the selection
// it published goes with it (another panel's stays), the last search panel
// takes the shared text with it and the last filter panel the values of
// its columns (a folder scope, which it does not show, stays).
TEST_F(Panels, AClosedPanelTakesWhatOnlyItShowedWithIt) {
    auto p = library_panel();
    p->pressRow(3, false, false);
    ASSERT_EQ(selection.ids().size(), 1u);
    p.reset();
    // The selection is dropped some time after the panel is destroyed, so it is awaited here. The
    // next part runs the event loop once for the same reason before it checks that nothing was
    // dropped.
    EXPECT_TRUE(wait_for([&] { return selection.ids().empty(); }))
        << "the panel that selected is gone";

    auto first = library_panel(), second = library_panel();
    // The second press replaces the first panel's selection in the shared one, so the selection
    // belongs to the second panel when the first one closes. Its going must be judged by who
    // published the selection and not by whether it had picked something itself.
    first->pressRow(3, false, false);
    second->pressRow(5, false, false);
    const auto chosen = selection.ids();
    ASSERT_EQ(chosen.size(), 1u);
    first.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(selection.ids(), chosen) << "the other panel's selection stays";

    // The panels are held in optionals so that each can be destroyed at a chosen line. The text
    // outlives the first box because the second still shows it, and goes with the last one.
    std::optional<search::SearchPanel> a(std::in_place, kind("search"), context,
                                         search::SearchConfig{});
    std::optional<search::SearchPanel> b(std::in_place, kind("search"), context,
                                         search::SearchConfig{});
    a->search_box().edited("ri", 2);
    a.reset();
    EXPECT_EQ(query.text(), "ri") << "another box still shows it";
    b.reset();
    EXPECT_EQ(query.text(), "") << "no box shows it any more";

    std::optional<filter::FilterPanel> f(std::in_place, kind("filter"), context,
                                         filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !f->pending(0) && !f->pending(1); }));
    f->pressValue(0, 0);  // Ann
    // A folder condition is put into the same filter from outside the panel. The panel removes the
    // values of the fields it has columns for, artist and album, so the folder is still there
    // after it closes.
    query.toggle_filter_value(zyv::library::FilterField::Folder, "/m/ann");
    f.reset();
    ASSERT_TRUE(query.filter());
    EXPECT_TRUE(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Artist)
                    .empty());
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Folder),
              std::vector<std::string>{"/m/ann"});
}

// The filter's type-ahead: its key context and badge while a phrase is live,
// the refresh that comes once it lapsed, Space left to the player when it
// starts nothing, Escape clearing the phrase first.
TEST_F(Panels, FilterTypeAheadKeepsItsContextAndBadgeWhileThePhraseIsLive) {
    filter::FilterPanel f(kind("filter"), context, filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !f.pending(0) && !f.pending(1); }));
    EXPECT_EQ(f.key_context(), "");
    EXPECT_FALSE(f.key_down("", " ", false)) << "a space that starts nothing is the player's";
    // The badge is noted at the moment of each notice and not read afterwards. A view redraws when
    // it is told, so the last notice has to come when the badge is already empty; a badge that
    // emptied silently would stay on the screen.
    std::vector<QString> badges_at_refresh;
    QObject::connect(&f, &filter::FilterPanel::type_ahead_changed,
                     [&] { badges_at_refresh.push_back(f.badge()); });
    ASSERT_TRUE(f.key_down("", "a", false));
    ASSERT_TRUE(f.key_down("", " ", false)) << "a live phrase takes the space";
    // Two context words while the phrase can still grow, one after it has lapsed: stepping through
    // the matches outlives typing. A first Escape clears that remaining phrase and is used up; the
    // second finds nothing to clear and is handed back.
    EXPECT_EQ(f.key_context(), "TypeAhead TypeAheadCycle");
    EXPECT_EQ(f.badge(), "a ");
    ASSERT_TRUE(wait_for([&] { return f.key_context() == "TypeAheadCycle"; }));
    ASSERT_TRUE(wait_for([&] {
        return !badges_at_refresh.empty() && badges_at_refresh.back() == "";
    })) << "a refresh comes once the phrase lapsed";
    EXPECT_EQ(f.badge(), "");
    EXPECT_TRUE(f.key_down("escape", "", false)) << "Escape clears the lapsed phrase";
    EXPECT_EQ(f.key_context(), "");
    EXPECT_FALSE(f.key_down("escape", "", false)) << "and then is not the panel's";
}

TEST_F(Panels, TheSearchPanelsBoxCompletesFieldsAndTheLibrarysValues) {
    search::SearchPanel p(kind("search"), context, search::SearchConfig{});
    auto& box = p.search_box();
    auto labels = [&] {
        std::vector<std::string> out;
        for (const auto& s : box.completions()->items()) out.push_back(s.label);
        return out;
    };
    // The second argument is the cursor position behind the typed text. A beginning of a word
    // offers field names, and a field name with its colon offers the values the library has for
    // that field.
    box.edited("al", 2);
    EXPECT_EQ(labels(), (std::vector<std::string>{"albumartist:", "album:"}));
    box.edited("artist:", 7);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
    box.edited("year:", 5);
    EXPECT_EQ(labels(), (std::vector<std::string>{"2005", "1999"})) << "newest first";
    // A library that changes gives the box the years it holds now.
    add({.path = "/m/dee/1.flac",
         .title = "Dusk",
         .artist = "Dee",
         .album = "Grey",
         .year = 2020,
         .track_no = 1});
    catalogue->catalog_refresh_or_defer();
    // The refresh runs in the background, and the box makes its list when it is edited, so each
    // try types the text again; looking at the old list would not show the new year 2020.
    EXPECT_TRUE(wait_for([&] {
        box.edited("year:", 5);
        return labels() == std::vector<std::string>{"2020", "2005", "1999"};
    }));
}

TEST_F(Panels, SearchPanelsEditTheSharedText) {
    // The first panel sits in an optional so that it can be closed halfway: each open search panel
    // is counted by the shared query, and the count falls back to one.
    std::optional<search::SearchPanel> a(std::in_place, kind("search"), context,
                                         search::SearchConfig{});
    search::SearchPanel b(kind("search"), context, search::SearchConfig{});
    EXPECT_EQ(query.search_panels(), 2u);
    a->search_box().edited("ri", 2);
    EXPECT_EQ(query.text(), "ri");
    EXPECT_EQ(b.search_box().text(), "ri") << "the other panel shows the text";
    a->search_box().edited("r", 1);
    EXPECT_EQ(query.text(), "r");
    a.reset();
    EXPECT_EQ(query.search_panels(), 1u);
    b.set_chips(search::ChipPlacement::below);
    // The copy is made through the general panel interface and cast back to the search panel; it
    // has to carry the chip placement set just before and not the default.
    auto copy = std::dynamic_pointer_cast<search::SearchPanel>(b.duplicate());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->chips_below());
    auto menu = b.popup_menu({}, 0);
    const auto* inline_entry = menu.find("search-chips-inline");
    ASSERT_TRUE(inline_entry);
    EXPECT_FALSE(inline_entry->checked());
    panel_api::activate(*inline_entry);
    EXPECT_FALSE(b.chips_below());
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

TEST_F(Panels, TheLibraryMenuFollowsThePanel) {
    auto p = library_panel();
    auto menu = p->popup_menu({}, 0);
    auto ids = menu.ids();
    // The first nine ids are checked in order, the dash standing for a separator. The entries
    // after them are looked up by id below.
    const std::vector<std::string> head(ids.begin(), ids.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{"library-jump-to-playing", "tracking-follow", "-",
                                              "library-menu-display", "library-columns",
                                              "library-column-headers", "library-headers",
                                              "library-group-by", "library-collapse-all"}));
    EXPECT_TRUE(menu.find("library-collapse-all")->enabled);
    EXPECT_FALSE(menu.find("library-expand-all")->enabled) << "nothing is collapsed";

    // The tempo setting is shared by the whole process, so it is remembered and put back. The bpm
    // column is offered only while tempo analysis is on, and a menu made before the change does
    // not show it, so a new one is built.
    const bool tempo = core::tempo_analysis();
    core::set_tempo_analysis(false);
    EXPECT_FALSE(p->popup_menu({}, 0).find("column:bpm"));
    core::set_tempo_analysis(true);
    const auto with_tempo = p->popup_menu({}, 0);
    const auto* bpm = with_tempo.find("column:bpm");
    ASSERT_TRUE(bpm);
    EXPECT_FALSE(bpm->checked());
    panel_api::activate(*bpm);
    EXPECT_TRUE(bpm->checked()) << "the mark follows the panel while the menu is open";
    core::set_tempo_analysis(tempo);

    // The entry of the first menu still acts on the panel although the menu is old. Whether an
    // entry is enabled, unlike its check mark, is fixed when the menu is built, so a new menu is
    // made to see the two entries change places.
    panel_api::activate(*menu.find("library-collapse-all"));
    ASSERT_TRUE(wait_view(*p));
    auto collapsed = p->popup_menu({}, 0);
    EXPECT_FALSE(collapsed.find("library-collapse-all")->enabled);
    EXPECT_TRUE(collapsed.find("library-expand-all")->enabled);

    // Headers off: no grouping and no collapse entries; the same mode again
    // changes nothing.
    const auto builds = p->builds_started();
    // The panel shows expanded headers already, so choosing them again may not start a build.
    // Switching them off does, and with no groups left the menu loses the grouping and folding
    // entries.
    panel_api::activate(*menu.find("headers-expanded"));
    EXPECT_EQ(p->builds_started(), builds);
    panel_api::activate(*menu.find("headers-off"));
    ASSERT_TRUE(wait_view(*p));
    auto flat = p->popup_menu({}, 0);
    EXPECT_FALSE(flat.find("library-group-by"));
    EXPECT_FALSE(flat.find("library-collapse-all"));
    EXPECT_FALSE(p->collapse_summary());
}

TEST_F(Panels, JumpToPlayingOpensTheCollapsedGroupFirst) {
    auto p = library_panel();
    p->collapse_all(true);
    ASSERT_TRUE(wait_view(*p));
    const auto ids = catalogue->projection()->ids;
    // The tracks are in the catalogue's row order: the last one is Cid's.
    auto& table = const_cast<library::TrackTable&>(p->table());
    table.set_playing_tracks(ids[3], std::nullopt);
    ASSERT_TRUE(table.playing_group);
    // Opening the group needs a build, so the jump cannot finish at once: the playing row exists
    // when the new view lands, and the cursor is put on it then.
    p->jump_to_playing();
    ASSERT_TRUE(wait_view(*p));
    ASSERT_TRUE(p->table().playing_row);
    EXPECT_EQ(p->nav().cursor(), p->table().playing_row);
    EXPECT_EQ(p->cell(*p->table().playing_row, 1).text, "Evening");
}

TEST_F(Panels, FollowingOpensTheFoldedGroupThePlayingTrackSitsInAfterARescan) {
    LibraryConfig config;
    // Following is switched on before anything plays, and the groups are folded afterwards. The
    // track is then set straight on the table, which does not scroll or unfold anything, so the
    // fold is still closed when the rescan starts.
    config.follow_playing = true;
    auto p = library_panel(config);
    p->collapse_all(true);
    ASSERT_TRUE(wait_view(*p));
    const auto ids = catalogue->projection()->ids;
    auto& table = const_cast<library::TrackTable&>(p->table());
    table.set_playing_tracks(ids[3], std::nullopt);
    ASSERT_TRUE(table.playing_group);
    ASSERT_FALSE(table.playing_row) << "folded: no row shows the track";
    const auto generation = catalogue->generation();
    catalogue->catalog_refresh_or_defer();
    // First the catalogue has to have a new generation, then the panel has to build its view from
    // it and open the group. Waiting for the row alone would hide which of the two steps failed.
    ASSERT_TRUE(wait_for([&] { return catalogue->generation() != generation; }));
    ASSERT_TRUE(wait_for([&] { return p->table().playing_row.has_value(); }));
    EXPECT_EQ(p->cell(*p->table().playing_row, 1).text, "Evening");
}

TEST_F(Panels, TheFilterMenuTogglesKindsAndClears) {
    filter::FilterPanel f(kind("filter"), context, filter::filter_config_default());
    auto menu = f.popup_menu({}, 0);
    EXPECT_EQ(menu.ids().size(), 9u);
    EXPECT_TRUE(menu.find("facet:artist")->checked());
    EXPECT_FALSE(menu.find("facet:genre")->checked());
    EXPECT_FALSE(menu.find("filter-clear-filters")->enabled);
    panel_api::activate(*menu.find("facet:genre"));
    EXPECT_EQ(f.kinds().back(), core::ColumnKind::genre);
    // The genre column was added at the end and pressing the first column is what matters here, so
    // that one is awaited: a click on a pending column is ignored, and the filter would stay
    // empty.
    ASSERT_TRUE(wait_for([&] { return !f.pending(0); }));
    f.toggle_facet_value(0, "Ann");
    // A new menu is built after the value was picked, since the enabled flag of the old one was
    // set when nothing was selected.
    const auto selected = f.popup_menu({}, 0);
    EXPECT_TRUE(selected.find("filter-clear-filters")->enabled);
    panel_api::activate(*selected.find("facet:artist"));
    EXPECT_TRUE(zyv::library::filter_is_empty(*query.filter()))
        << "removing the artist column drops its selection";
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

TEST_F(Panels, AShiftRangeOverOpenGroupsSelectsAndPlaysItsTracksOnce) {
    auto p = library_panel();
    ASSERT_EQ(shape(*p), "hhdtdthhthht");
    p->pressRow(3, false, false);  // Morning
    p->pressRow(11, false, true);  // to Evening, across Bob's and Cid's open headers
    // The range from 3 to 11 covers two dividers and two open headers, and of its nine rows the
    // four tracks are kept. Counting a header as well would list its tracks twice.
    EXPECT_EQ(p->nav().selection(), (std::set<std::size_t>{3, 5, 8, 11}))
        << "an open group's header is no member of a selection";
    EXPECT_EQ(selection.ids().size(), 4u);
    // Row 11 is part of the selection, so the right click leaves the selection as it is and the
    // first entry speaks of four tracks.
    auto menu = p->row_menu(11, 0);
    ASSERT_FALSE(menu.entries().empty());
    EXPECT_EQ(menu.entries()[0].label,
              i18n::tr("library-play-tracks", {{"count", std::int64_t(4)}}));
    // Shift from a track up to a folded group takes its header, which
    // stands for the group's tracks.
    p->toggleGroup(6);
    ASSERT_TRUE(wait_view(*p));
    ASSERT_EQ(shape(*p), "hhdtdthhhht");
    // With Bob's group folded Evening is row 10, and it is still in the selection. The press is
    // therefore followed by clickRow, which leaves it as the single pick and as the start of the
    // range.
    p->pressRow(10, false, false);  // Evening, a click
    p->clickRow(10);
    // Row 7 is the second line of the header, and the selection notes the first, row 6. The range
    // upwards then holds Evening and the folded header, which counts for its one track, Noon, so
    // two ids are published.
    p->pressRow(7, false, true);  // Bob's header, second line
    EXPECT_EQ(p->nav().selection(), (std::set<std::size_t>{6, 10}));
    EXPECT_EQ(p->nav().cursor(), 6u);
    EXPECT_EQ(selection.ids().size(), 2u);
}

// Rows picked in the table are the window's selection; a reload that drops
// the picks (a changed library after a tag save, a new search, a cleared
// filter) takes that selection with it, so the status line counts no tracks
// that no row shows picked. Another panel's selection stays.
TEST_F(Panels, AReloadThatDropsThePicksTakesTheirSelectionWithIt) {
    struct Case {
        const char* what;
        std::function<void()> reload;
    };
    // Each case makes the same picks disappear in another way. The functions run later, inside the
    // loop, on the fixture's own catalogue and query.
    const std::vector<Case> cases{
        {"a changed library", [&] { catalogue->catalog_refresh_or_defer(); }},
        {"a new search", [&] { query.set_text("o"); }},
        {"a cleared filter", [&] { query.clear_filter(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round starts from the same query, since the last one left its search text behind.
        // With Ann and Bob the view has nine rows, and the range from Morning at 3 to Noon at 8
        // holds three tracks.
        query.set_text("");
        zyv::library::FilterSet f;
        f.fields.push_back({zyv::library::FilterField::Artist, {"Ann", "Bob"}});
        query.set_filter(f);
        auto p = library_panel();
        ASSERT_TRUE(wait_for([&] { return shape(*p) == "hhdtdthht"; })) << shape(*p);
        p->pressRow(3, false, false);
        p->pressRow(8, false, true);
        ASSERT_EQ(selection.ids().size(), 3u);
        c.reload();
        ASSERT_TRUE(wait_view(*p));
        EXPECT_TRUE(p->nav().selection().empty());
        EXPECT_TRUE(selection.ids().empty()) << selection.ids().size() << " still selected";

        // Picks made elsewhere are not this table's to drop.
        p->pressRow(3, false, false);
        // Another origin takes the shared selection over while the table still has its own pick at
        // row 3. The reload drops that pick, but the shared selection is no longer this panel's
        // and keeps both its id and its origin.
        selection.selection_set({catalogue->projection()->ids[2]}, 777);
        query.set_text("n");
        ASSERT_TRUE(wait_view(*p));
        EXPECT_EQ(selection.ids().size(), 1u);
        EXPECT_EQ(selection.origin(), 777u);
    }
}

TEST_F(Panels, ANewFilterShowsItsRowsFromTheTop) {
    auto p = library_panel();
    p->setViewport(0, 60);
    // A step far larger than the content goes to the end, which is the content height less the 60
    // of the view.
    p->scrollBy(1e6);
    const double bottom = p->scroll_offset();
    ASSERT_GT(bottom, 0);
    ASSERT_DOUBLE_EQ(bottom, p->content_height() - 60);
    zyv::library::FilterSet f;
    f.fields.push_back({zyv::library::FilterField::Artist, {"Bob"}});
    query.set_filter(f);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(p->scroll_offset(), 0);
    ASSERT_FALSE(p->qml_slots().isEmpty());
    // The slots are not sorted by position, so the smallest y of those that hold an entry is
    // searched for. An offset of 0 alone would not prove this: the slots could still stand where
    // the old offset had put them.
    double top = 1e9;
    for (const auto& slot : p->qml_slots())
        if (slot.isValid()) top = std::min(top, slot.toMap().value("y").toDouble());
    EXPECT_EQ(top, 0) << "the first row shows at the top, not the last ones over a blank";

    // A scroll position past the end of shorter rows comes back within them.
    query.set_filter({});
    ASSERT_TRUE(wait_view(*p));
    // Scrolled to the end once more, and then the headers are switched off, which makes the
    // content shorter by eight lines. The limit is cut at 0 for content that fits the view.
    p->scrollBy(1e6);
    p->set_headers(library::columns::Headers::off);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_LE(p->scroll_offset(), std::max(0.0, p->content_height() - 60));
}

// A taller view (a neighbour closed, the window grown) adds pooled items at
// the end and keeps the ones it had: the view makes the new items only,
// instead of every item again after a reset.
TEST_F(Panels, ATallerViewAddsItemsAndKeepsTheOnesItHad) {
    auto p = library_panel();
    auto* items = qobject_cast<QAbstractItemModel*>(p->slot_model());
    ASSERT_NE(items, nullptr);
    QAbstractItemModelTester tester(items, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto& g = const_cast<library::TrackTable&>(p->table()).row_geometry();
    ASSERT_GT(g.size(), 8u);
    // The view is made as high as the first three rows and later as high as eight, taken from the
    // geometry and not from fixed pixels, so the test does not depend on a row height.
    p->setViewport(0, g.top(3));
    const int before = items->rowCount();
    const QVariantList first = p->qml_slots();
    int resets = 0, added = 0;
    std::set<int> valued;
    QObject::connect(items, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // Rows from and to are both included, so a range of 3 to 5 counts as three added items. The
    // sum has to match the growth of the model, which shows that nothing was taken out and put
    // back.
    QObject::connect(items, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int from, int to) { added += to - from + 1; });
    QObject::connect(items, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         // A change of position alone is allowed; the notices of interest are
                         // those that carry a new entry.
                         if (!roles.contains(library::SlotModel::RowRole)) return;
                         for (int s = from.row(); s <= to.row(); ++s) valued.insert(s);
                     });
    p->setViewport(0, g.top(8));
    EXPECT_EQ(resets, 0);
    EXPECT_GT(items->rowCount(), before);
    EXPECT_EQ(added, items->rowCount() - before);
    const QVariantList now = p->qml_slots();
    for (int s = 0; s < before; ++s) {
        // An item that took another entry may be announced. One whose value is the same before and
        // after must not be, as the view would build it again for nothing.
        if (first[s] != now[s]) continue;
        EXPECT_FALSE(valued.contains(s)) << "item " << s;
    }
}

// A pool set to fewer items loses them from the end, the others told only of
// what changed in them.
TEST(SlotModel, FewerItemsGoFromTheEnd) {
    library::SlotModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto row = [](int entry) { return QVariant(QVariantMap{{"entry", entry}}); };
    // The model takes one value and one position for each item. Four items become two: the first
    // keeps its value, the second goes from entry 2 to entry 5, and the last two are removed. So
    // one item is reported as changed and two as removed.
    model.set({row(1), row(2), row(3), row(4)}, {0, 20, 40, 60});
    int resets = 0, removed = 0;
    std::set<int> valued;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int from, int to) { removed += to - from + 1; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         if (!roles.contains(library::SlotModel::RowRole)) return;
                         for (int s = from.row(); s <= to.row(); ++s) valued.insert(s);
                     });
    model.set({row(1), row(5)}, {0, 20});
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(valued, std::set<int>{1});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1), library::SlotModel::RowRole), row(5));
}

// A scroll step moves every pooled item but gives new values only to the
// items whose entry changed, so the view redoes just those.
TEST_F(Panels, AScrollStepGivesNewValuesOnlyToItemsThatTookAnotherEntry) {
    auto p = library_panel();
    auto* items = qobject_cast<QAbstractItemModel*>(p->slot_model());
    ASSERT_NE(items, nullptr);
    QAbstractItemModelTester tester(items, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto& g = const_cast<library::TrackTable&>(p->table()).row_geometry();
    ASSERT_GT(g.size(), 6u);
    // The pool is sized for the taller view first, so the steps keep its count.
    p->setViewport(0, g.top(6));
    p->setViewport(0, g.top(3));
    // The entry each slot shows, in slot order, with -1 for a slot that holds none.
    auto entries = [&] {
        std::vector<int> out;
        for (const auto& slot : p->qml_slots())
            out.push_back(slot.isValid() ? slot.toMap().value("entry").toInt() : -1);
        return out;
    };
    std::set<int> valued, placed;
    QObject::connect(items, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         for (int s = from.row(); s <= to.row(); ++s) {
                             if (roles.contains(library::SlotModel::RowRole)) valued.insert(s);
                             if (roles.contains(library::SlotModel::YRole)) placed.insert(s);
                         }
                     });
    struct Step {
        const char* what;
        double by;
    };
    std::size_t changes = 0, kept = 0;
    for (const Step step : {Step{"a pixel", 1}, Step{"past the first row", g.height(0)},
                            Step{"down two rows", g.height(1) + g.height(2)}}) {
        const auto before = entries();
        valued.clear();
        placed.clear();
        p->scrollBy(step.by);
        const auto after = entries();
        ASSERT_EQ(before.size(), after.size()) << step.what;
        std::set<int> moved_on;
        for (std::size_t s = 0; s < after.size(); ++s)
            if (before[s] != after[s]) moved_on.insert(int(s));
        // The two sets must be equal, which tests both directions: no slot is redone without a new
        // entry, and none that took one is left unreported. The sets are emptied before each step,
        // so a step answers for itself.
        EXPECT_EQ(valued, moved_on) << step.what;
        changes += moved_on.size();
        // A slot that kept its entry still has to be moved, since its place in the view is its
        // row's top less the scroll offset.
        for (std::size_t s = 0; s < after.size(); ++s) {
            if (after[s] >= 0 && before[s] == after[s]) {
                ++kept;
                EXPECT_TRUE(placed.contains(int(s))) << step.what << ": item " << s;
            }
        }
    }
    // The steps both kept items on their entries and handed some out again.
    EXPECT_GT(changes, 0u);
    EXPECT_GT(kept, 0u);
}

TEST_F(Panels, ExpandedHeaderBlocksShareOneArtTileWithTheFoldOnIt) {
    using library::columns::ArtSide;
    using library::columns::GroupBy;
    using library::columns::Headers;
    // One arrangement and what it should draw. tile says whether the block has an art square, and
    // circle whether it is round; otherwise the configured rounding of 5 is expected.
    struct Case {
        const char* what;
        Headers headers;
        GroupBy group;
        bool art;
        ArtSide side;
        bool tile;
        bool circle;  // else the configured rounding
    };
    const Case cases[] = {
        {"albums", Headers::expanded, GroupBy::album, true, ArtSide::left, true, false},
        {"artists: a portrait circle", Headers::expanded, GroupBy::artist, true, ArtSide::left,
         true, true},
        {"tile on the right", Headers::expanded, GroupBy::album, true, ArtSide::right, true, false},
        {"genres", Headers::expanded, GroupBy::genre, true, ArtSide::left, true, false},
        {"years have no tile", Headers::expanded, GroupBy::year, true, ArtSide::left, false, false},
        {"art switched off", Headers::expanded, GroupBy::album, false, ArtSide::left, false, false},
        {"compact headers", Headers::compact, GroupBy::album, true, ArtSide::left, false, false},
    };
    for (const auto& c : cases) {
        LibraryConfig config;
        config.headers = c.headers;
        config.group_by = c.group;
        config.header_art = c.art;
        config.art_side = c.side;
        config.art_rounding = 5;
        config.art_margin = 3;
        auto p = library_panel(config);
        p->setViewport(0, 2000);
        const double s = p->text_scale();
        const double h = p->looks().head_height * s;
        const double lines = c.headers == Headers::compact ? 1 : 2;
        // The square is as high as all lines of the block less the margin above and below. With
        // two lines of 26, a margin of 3 and a scale of 1 that is 52 - 6 = 46.
        const double side = lines * h - 2 * 3 * s;
        std::vector<QVariantMap> heads;
        for (const auto& slot : p->qml_slots())
            if (slot.isValid() && slot.toMap().value("kind").toInt() == int(K::Header))
                heads.push_back(slot.toMap());
        // Slots are reused in any order, so the header lines are sorted by their entry; the first
        // ones are then the lines of the first group, from the top down.
        std::sort(heads.begin(), heads.end(), [](const QVariantMap& a, const QVariantMap& b) {
            return a.value("entry").toInt() < b.value("entry").toInt();
        });
        ASSERT_GE(heads.size(), lines) << c.what;
        for (std::size_t l = 0; l < lines; ++l) {
            const auto& row = heads[l];
            ASSERT_EQ(row.value("line").toInt(), int(l)) << c.what;
            const auto tile = row.value("tile");
            EXPECT_EQ(tile.isValid(), c.tile) << c.what << " line " << l;
            // Without the tile the first line holds the fold box and every
            // line leaves room for it; with it the fold is on the tile, and
            // the line's text keeps clear of the tile on its side.
            EXPECT_EQ(row.value("chevron").toBool(), !c.tile && l == 0) << c.what;
            EXPECT_DOUBLE_EQ(row.value("contentLeft").toDouble(), c.tile ? 0 : 24 * s) << c.what;
            // The text keeps clear of the square, its margin and 8 more: with the square of 46
            // that is 46 + 3 + 8 = 57 on the tile's side and 8 on the other.
            const double room = side + 3 * s + 8;
            const auto head = row.value("head").toMap();
            EXPECT_DOUBLE_EQ(head.value("paddingLeft").toDouble(),
                             c.tile && c.side == ArtSide::left ? room : 8)
                << c.what;
            EXPECT_DOUBLE_EQ(head.value("paddingRight").toDouble(),
                             c.tile && c.side == ArtSide::right ? room : 8)
                << c.what;
            if (!c.tile) continue;
            const auto t = tile.toMap();
            EXPECT_DOUBLE_EQ(t.value("size").toDouble(), side) << c.what;
            EXPECT_DOUBLE_EQ(t.value("top").toDouble(), 3 * s - double(l) * h)
                << c.what << ": each line draws its slice of one square";
            EXPECT_EQ(t.value("right").toBool(), c.side == ArtSide::right) << c.what;
            EXPECT_DOUBLE_EQ(t.value("radius").toDouble(), c.circle ? side / 2 : 5) << c.what;
            EXPECT_EQ(t.contains("first"), c.group == GroupBy::genre)
                << c.what << ": genre tiles carry their face's colours";
        }
    }
}

TEST_F(Panels, AnArtPieceTakesItsPlaceOnItsSideOfTheHeaderLine) {
    using library::columns::GroupBy;
    using library::columns::HeadPiece;
    // A compact header with a given list of pieces and the side on which its art should stand. -1
    // means that no art item may appear, whether the piece is missing or the grouping has no
    // picture.
    struct Case {
        const char* what;
        std::vector<HeadPiece> pieces;
        GroupBy group;
        int side;  // -1 none, 0 left, 1 right
    };
    const Case cases[] = {
        {"before the spacer",
         {HeadPiece::art, HeadPiece::artist, HeadPiece::spacer},
         GroupBy::album,
         0},
        {"after the spacer",
         {HeadPiece::artist, HeadPiece::spacer, HeadPiece::art},
         GroupBy::album,
         1},
        {"without the piece", {HeadPiece::artist, HeadPiece::spacer}, GroupBy::album, -1},
        {"years have no art", {HeadPiece::art, HeadPiece::artist}, GroupBy::year, -1},
    };
    for (const auto& c : cases) {
        LibraryConfig config;
        config.headers = library::columns::Headers::compact;
        config.header_compact = c.pieces;
        config.group_by = c.group;
        config.art_rounding = 4;
        auto p = library_panel(config);
        p->setViewport(0, 2000);
        const double h = p->looks().head_height * p->text_scale();
        bool seen = false;
        for (const auto& slot : p->qml_slots()) {
            const auto m = slot.toMap();
            if (m.value("kind").toInt() != int(K::Header)) continue;
            seen = true;
            const auto items = m.value("head").toMap().value("items").toList();
            // The positions of the art and the spacer in the item list tell the side: art behind
            // the spacer is on the right. Without an art item the loop goes on to the next header,
            // after checking that none was expected.
            int art = -1, spacer = -1, texts = 0;
            for (int i = 0; i < items.size(); ++i) {
                const auto item = items[i].toMap();
                const QString kind = item.value("kind").toString();
                if (kind == "spacer") spacer = i;
                if (kind == "text") ++texts;
                if (kind != "art") continue;
                art = i;
                // The art takes the line's height less 8, so 18 in a line of 26 at a scale of 1.
                EXPECT_DOUBLE_EQ(item.value("artSize").toDouble(), h - 8) << c.what;
                EXPECT_DOUBLE_EQ(item.value("artRadius").toDouble(), 4) << c.what;
            }
            ASSERT_EQ(art >= 0, c.side >= 0) << c.what;
            if (art < 0) continue;
            EXPECT_EQ(art > spacer, c.side == 1) << c.what;
            // The art is no text of the line.
            EXPECT_GT(texts, 0) << c.what;
        }
        // Without this check a view that drew no header at all would pass, as the expectations
        // inside the loop would not run.
        EXPECT_TRUE(seen) << c.what;
    }
}

// The rounding set from the settings page reaches the header lines in sight
// at once: the block's tile and a line's art piece, without a scroll.
TEST_F(Panels, AnArtRoundingChangeReachesTheTileAndTheArtPieceInSight) {
    using library::columns::HeadPiece;
    LibraryConfig config;
    config.header_lines = {{HeadPiece::art, HeadPiece::artist, HeadPiece::spacer},
                           {HeadPiece::album}};
    config.art_rounding = 2;
    auto p = library_panel(config);
    p->setViewport(0, 2000);
    // Looks up the first header line in sight each time it is called, so the checks after the
    // change read the new values and not a copy from before.
    const auto first_head = [&] {
        for (const auto& slot : p->qml_slots())
            if (const auto m = slot.toMap();
                m.value("kind").toInt() == int(K::Header) && m.value("line").toInt() == 0)
                return m;
        return QVariantMap();
    };
    // Gives -1 when the line has no art item, a value that cannot be mistaken for either rounding
    // expected below.
    const auto art_radius = [](const QVariantMap& head) {
        for (const QVariant& item : head.value("head").toMap().value("items").toList())
            if (item.toMap().value("kind").toString() == "art")
                return item.toMap().value("artRadius").toDouble();
        return -1.0;
    };
    ASSERT_FALSE(first_head().isEmpty());
    EXPECT_DOUBLE_EQ(first_head().value("tile").toMap().value("radius").toDouble(), 2);
    EXPECT_DOUBLE_EQ(art_radius(first_head()), 2);
    // The new rounding is read back without waiting for a view, so it has to reach both the tile
    // and the art piece by a redraw of the rows in sight.
    p->set_art_rounding(9);
    EXPECT_DOUBLE_EQ(first_head().value("tile").toMap().value("radius").toDouble(), 9);
    EXPECT_DOUBLE_EQ(art_radius(first_head()), 9);
}

// An emptied header line, stored or just edited, draws nothing: the head
// block holds the filled lines only, each drawing its own pieces.
TEST_F(Panels, EmptyHeaderLinesAreLeftOutOfTheHeadBlock) {
    using library::columns::HeadPiece;
    const auto heads = [](LibraryPanel& p) {
        std::vector<std::string> out;  // the first group's lines, by line
        for (const auto& slot : p.qml_slots())
            if (const auto m = slot.toMap(); m.value("kind").toInt() == int(K::Header)) {
                const auto line = std::size_t(m.value("line").toInt());
                if (line == 0 && !out.empty()) break;
                out.resize(std::max(out.size(), line + 1));
                out[line] = head_sides(m).first;
            }
        return out;
    };
    LibraryConfig config;
    config.headers = library::columns::Headers::expanded;
    config.group_by = library::columns::GroupBy::album;
    config.header_lines = {{}, {HeadPiece::album}, {}};
    auto p = library_panel(config);
    p->setViewport(0, 2000);
    // Two counts are kept apart here: the editor counts up to the last filled line, so the empty
    // one before the album counts, giving 2, while the table reserves height for filled lines
    // alone, giving 1.
    EXPECT_EQ(p->head_line_count(), 2) << "the editor still shows the emptied line";
    EXPECT_EQ(p->table().heights.lines, 1u);
    const auto stored = heads(*p);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].empty()) << "the album line, not a blank one";

    // Both lines are filled first, which makes the block two lines high, and the upper one is then
    // emptied. The album line has to look the same in all three states, so emptying a line while
    // the panel runs must match a record that was stored that way.
    p->set_header_lines({{HeadPiece::artist}, {HeadPiece::album}});
    ASSERT_TRUE(wait_view(*p));
    const auto both = heads(*p);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1], stored[0]);
    p->set_header_lines({{}, {HeadPiece::album}});  // the artist chip taken off
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(p->table().heights.lines, 1u);
    EXPECT_EQ(heads(*p), stored);
}

TEST_F(Panels, HeaderFiguresRunTogetherJoinedByBars) {
    using library::columns::HeadPiece;
    LibraryConfig config;
    config.headers = library::columns::Headers::compact;
    config.header_compact = {HeadPiece::album, HeadPiece::tracks, HeadPiece::time,
                             HeadPiece::spacer, HeadPiece::artist};
    config.group_by = library::columns::GroupBy::album;
    auto p = library_panel(config);
    p->setViewport(0, 2000);
    // The album stands apart; the count and the time run together.
    const QRegularExpression album_then_figures(R"(^\S.*\S  \d+ tracks? \| \d+:\d\d$)");
    int seen = 0;
    for (const auto& slot : p->qml_slots()) {
        const auto m = slot.toMap();
        if (m.value("kind").toInt() != int(K::Header)) continue;
        ++seen;
        const auto [l, r] = head_sides(m);
        const QString left = QString::fromStdString(l), right = QString::fromStdString(r);
        EXPECT_TRUE(album_then_figures.match(left).hasMatch()) << left.toStdString();
        EXPECT_FALSE(right.isEmpty());
        EXPECT_FALSE(right.contains("|") || right.contains(u'·')) << right.toStdString();
    }
    EXPECT_GT(seen, 0);
}

// The header lines come from the one group head rule: a group without a
// name shows its album alone, or "Unknown" once when it has no album either.
class UnnamedGroups : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        add({.path = "/m/1.flac", .title = "One", .artist = "", .album = "Blue", .year = 1999});
        add({.path = "/m/2.flac", .title = "Two", .artist = "", .album = "", .year = 0});
        add({.path = "/m/3.flac",
             .title = "Three",
             .artist = "Cid",
             .album = "Red",
             .year = 2005,
             .extra = "genre = 'Jazz'"});
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
    }
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
};

TEST_F(UnnamedGroups, AGroupWithoutANameShowsItsAlbumOrUnknownOnce) {
    using library::columns::GroupBy;
    using library::columns::HeadPiece;
    struct Case {
        GroupBy group;
        std::vector<HeadPiece> pieces;
        std::set<std::string> lines;  // as head_line gives them
    };
    const std::vector<HeadPiece> both{HeadPiece::artist, HeadPiece::album, HeadPiece::spacer,
                                      HeadPiece::year};
    // Expected lines read left|right. Without an artist the album takes the name's place,
    // "Blue|1999", but when the album piece is not on the line, "Unknown|1999" is shown. A year of
    // 0 is left out. Grouped by genre or by year, the line shows the group's name alone, and
    // artist, album and year pieces add nothing to it.
    const Case cases[] = {
        {GroupBy::album, both, {"Blue|1999", "Unknown|", "Cid  Red|2005"}},
        {GroupBy::album,
         {HeadPiece::artist, HeadPiece::spacer, HeadPiece::year},
         {"Unknown|1999", "Unknown|", "Cid|2005"}},
        {GroupBy::genre, both, {"Unknown|", "Jazz|"}},
        {GroupBy::year, both, {"Unknown|", "1999|", "2005|"}},
    };
    for (const auto& c : cases) {
        LibraryConfig config;
        config.headers = library::columns::Headers::compact;
        config.header_compact = c.pieces;
        config.group_by = c.group;
        auto p = std::make_unique<LibraryPanel>(kind("library"), context, config);
        ASSERT_TRUE(wait_for([&] { return p->table().projection != nullptr; }));
        p->setViewport(0, 2000);
        // The lines go into a set, so their order does not matter and equal lines count once.
        std::set<std::string> lines;
        for (const auto& slot : p->qml_slots()) {
            const auto m = slot.toMap();
            if (m.value("kind").toInt() != int(K::Header)) continue;
            lines.insert(head_line(m));
        }
        EXPECT_EQ(lines, c.lines) << int(c.group);
    }
}

TEST_F(Panels, RowHeightsFollowTheTextScale) {
    // The font size is shared by the whole process. The panel takes its scale when it is made, so
    // the size can be put back directly after that, and the height checked below still follows 20:
    // a pitch of 26 becomes 26 x 20 / 16 = 32.5.
    design::set_app_font_size(20);
    auto p = library_panel();
    design::set_app_font_size(16);
    const auto& t = p->table();
    ASSERT_EQ(t.entries()[3].kind, K::Track);
    auto track_height = [&] {
        return const_cast<library::TrackTable&>(t).row_geometry().height(3);
    };
    const double pitch = p->looks().row_height + p->looks().row_spacing;
    EXPECT_DOUBLE_EQ(track_height(), pitch * 20 / 16) << "row height x rem / 16";
    bool told = false;
    QObject::connect(p.get(), &LibraryPanel::rows_changed, [&] { told = true; });
    p->set_text_scale(1.5);  // the view's Theme after Ctrl+=
    EXPECT_TRUE(told);
    EXPECT_DOUBLE_EQ(track_height(), pitch * 1.5);
    // The first line of a group also carries the gap above the header, and both parts grow with
    // the scale.
    EXPECT_DOUBLE_EQ(const_cast<library::TrackTable&>(t).row_geometry().height(0),
                     p->looks().head_height * 1.5 + p->looks().header_gap_above * 1.5);
    const double content = p->content_height();
    // A NaN would spread through every row position, so the scale in use is kept and the content
    // height stays the same.
    p->set_text_scale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(p->content_height(), content) << "a scale that is not finite is ignored";
}

// A panel without saved columns shows the seven default columns in the
// width of its view: the names give way in the shares of their default
// widths, the figures keep theirs, so Kbps, Time and Rating show without
// scrolling. Wider, the default widths come back. Once the user sizes a
// column the widths are the user's, and saved widths are too.
TEST_F(Panels, TheDefaultColumnsFitTheWidthOfThePanel) {
    struct Case {
        double viewport;
        std::vector<float> widths;
    };
    // The figures take 44 + 64 + 64 + 110 = 282 and the names 420 + 220 + 220 = 860 by default,
    // 1142 together. At 870 there are 588 left for the names, which gives 420 x 588 / 860 = 287
    // and 150 twice, cut to whole pixels. At 400 the shares would be too small, and each name
    // stops at 72.
    const std::vector<Case> cases{
        {2000, {44, 420, 220, 220, 64, 64, 110}},
        {1142, {44, 420, 220, 220, 64, 64, 110}},
        {870, {44, 287, 150, 150, 64, 64, 110}},
        {400, {44, 72, 72, 72, 64, 64, 110}},  // no name below a readable start
    };
    const auto widths = [](const LibraryPanel& p) {
        std::vector<float> out;
        for (const auto& c : p.table().columns) out.push_back(c.width);
        return out;
    };
    auto p = library_panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewport);
        p->setViewportWidth(c.viewport);
        EXPECT_EQ(widths(*p), c.widths);
        // At 400 the columns add up to 282 + 3 x 72 = 498, more than the view, and the table
        // scrolls sideways instead. The check is therefore made for the wider views.
        if (c.viewport >= 500) {
            EXPECT_LE(p->content_width(), c.viewport);
        }
    }
    EXPECT_EQ(p->state().column_layout.size(), 7u) << "kept as its columns";

    p->setViewportWidth(870);
    // The title is set by hand while the other names still have their fitted 150. All widths are
    // frozen as they stand, so the wider view afterwards does not bring back 220.
    p->setColumnWidth(1, 300);
    p->setViewportWidth(2000);
    EXPECT_EQ(widths(*p), (std::vector<float>{44, 300, 150, 150, 64, 64, 110}))
        << "a column the user sized ends the fitting";
    // Reset Columns fits them again.
    p->reset_library_columns();
    EXPECT_EQ(widths(*p), (std::vector<float>{44, 420, 220, 220, 64, 64, 110}));
    p->setViewportWidth(870);
    EXPECT_EQ(widths(*p), (std::vector<float>{44, 287, 150, 150, 64, 64, 110}));

    LibraryConfig saved;
    saved.column_layout = {{"title", 500, std::nullopt}, {"rating", 110, std::nullopt}};
    auto q = library_panel(saved);
    q->setViewportWidth(300);
    EXPECT_EQ(widths(*q), (std::vector<float>{500, 110})) << "saved widths are the user's";
}

// Fitted widths are saved as fitted: the panel the next start builds from
// the dock's save fits them to its own width, narrower or wider, as a first
// start does. Widths the user set, and widths saved without that mark (as
// older builds saved them), stay as saved.
TEST_F(Panels, FittedColumnsAreFittedAgainAfterARestart) {
    const auto widths = [](const LibraryPanel& p) {
        std::vector<float> out;
        for (const auto& c : p.table().columns) out.push_back(c.width);
        return out;
    };
    // Writes a panel's record, reads it and builds a second panel from it, which is what a restart
    // does, then gives that one a width of its own. A record that does not read is reported with
    // EXPECT, as the lambda returns a value, and a default panel takes its place.
    const auto restart = [&](const LibraryPanel& p, double viewport) {
        auto json = p.dump();
        auto back = core::config_from_json<LibraryConfig>(json);
        EXPECT_TRUE(back) << back.error().message;
        auto q = library_panel(back ? *back : LibraryConfig{});
        q->setViewportWidth(viewport);
        return widths(*q);
    };
    auto fitted = library_panel();
    fitted->setViewportWidth(870);
    ASSERT_EQ(widths(*fitted), (std::vector<float>{44, 287, 150, 150, 64, 64, 110}));
    auto sized = library_panel();
    sized->setViewportWidth(870);
    sized->setColumnWidth(1, 300);
    struct Case {
        double viewport;
        std::vector<float> fitted;
    };
    // At 600 there are 318 left for the names: 420 x 318 / 860 = 155 and 220 x 318 / 860 = 81.
    // These come from the default widths and not from the 287 and 150 that were saved, or the
    // columns could not grow back at 2000.
    for (const auto& c : std::vector<Case>{{600, {44, 155, 81, 81, 64, 64, 110}},
                                           {2000, {44, 420, 220, 220, 64, 64, 110}}}) {
        SCOPED_TRACE(c.viewport);
        EXPECT_EQ(restart(*fitted, c.viewport), c.fitted);
        EXPECT_EQ(restart(*sized, c.viewport), (std::vector<float>{44, 300, 150, 150, 64, 64, 110}))
            << "the user's widths stay";
    }
    // The same columns saved without the mark read as the user's.
    auto json = fitted->dump();
    // Taking the mark out of the saved text makes the same widths read as chosen by the user, so
    // the wide view leaves them at 287 and 150.
    json.erase("fit_columns");
    auto old = core::config_from_json<LibraryConfig>(json);
    ASSERT_TRUE(old) << old.error().message;
    auto q = library_panel(*old);
    q->setViewportWidth(2000);
    EXPECT_EQ(widths(*q), (std::vector<float>{44, 287, 150, 150, 64, 64, 110}));
}

TEST_F(Panels, ColumnsWiderThanTheViewScrollSideways) {
    // The seven default columns as saved: 44 + 420 + 220 + 220 + 64 + 64 + 110.
    LibraryConfig config;
    for (const auto& [key, width] : std::vector<std::pair<std::string, float>>{{"track", 44},
                                                                               {"title", 420},
                                                                               {"artist", 220},
                                                                               {"album", 220},
                                                                               {"bitrate", 64},
                                                                               {"duration", 64},
                                                                               {"rating", 110}})
        config.column_layout.push_back({key, width, std::nullopt});
    auto p = library_panel(config);
    EXPECT_EQ(p->content_width(), 1142);
    p->setViewportWidth(570);
    struct Step {
        double delta;
        // The largest offset is the content less the view, 1142 - 570 = 572. A step beyond it
        // stops there, 50 back gives 522, and a large step back ends at 0.
        double want;
    } steps[] = {{100, 100}, {1e6, 572}, {-50, 522}, {-1e6, 0}};
    for (const auto& s : steps) {
        p->scrollXBy(s.delta);
        EXPECT_EQ(p->scroll_x(), s.want) << s.delta;
    }
    p->scrollXBy(1e6);
    // The title goes from 420 to 120, which leaves 842 of content and a limit of 842 - 570 = 272.
    // An offset left at 572 would show a blank part behind the last column.
    p->setColumnWidth(1, 120);  // 300 px narrower: the offset comes back within
    EXPECT_EQ(p->scroll_x(), 272);
    p->setViewportWidth(2000);
    EXPECT_EQ(p->scroll_x(), 0) << "everything fits";
    EXPECT_EQ(p->rating_column(), 6);
    p->toggle_library_column("rating");
    EXPECT_EQ(p->rating_column(), -1);
}

TEST_F(Panels, CoverPathsAreMatchedToTheirTracksById) {
    const auto ids = catalogue->projection()->ids;
    ASSERT_GE(ids.size(), 3u);
    // The id in the middle does not exist. The store gives back two paths for three ids, so
    // matching by position would hand the third track's path to the second; the result has to keep
    // one place for each id asked for.
    const std::vector<library::TrackId> asked = {ids[0], 999999, ids[2]};
    auto paths = library::cover_paths_of(catalogue.get(), asked);
    ASSERT_EQ(paths.size(), 3u);
    auto expected = catalogue->catalog_track_paths({ids[0], ids[2]});
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->size(), 2u);
    EXPECT_EQ(paths[0], (*expected)[0]);
    EXPECT_EQ(paths[1], std::nullopt) << "a track the store does not hold has no cover";
    EXPECT_EQ(paths[2], (*expected)[1]);
    // Without a catalogue the answer still has one empty place for each id, so a caller can go on
    // indexing it by the ids it asked about.
    EXPECT_EQ(library::cover_paths_of(nullptr, asked),
              (std::vector<std::optional<std::string>>(3)));
}

TEST_F(Panels, ARightClickSelectsWhatItMenuActsOn) {
    auto p = library_panel();
    // Line 0 of Ann's album: its two tracks become the selection.
    auto header = p->row_menu(0, 0);
    // A header of an open group is not selected itself; its tracks at rows 3 and 5 are. The menu
    // then speaks of the album and has no filter entry for a single track.
    EXPECT_EQ(p->nav().selection(), (std::set<std::size_t>{3, 5}));
    EXPECT_EQ(selection.ids().size(), 2u);
    ASSERT_FALSE(header.entries().empty());
    EXPECT_EQ(header.entries()[0].label, "Play Album");
    EXPECT_FALSE(header.find("library-filter-by-artist"));
    EXPECT_TRUE(header.find("library-jump-to-playing")) << "the panel's own menu follows";

    // A disc divider: the panel's menu alone, the selection untouched.
    auto disc = p->row_menu(2, 0);
    EXPECT_EQ(disc.entries()[0].id, "library-jump-to-playing");
    EXPECT_EQ(p->nav().selection(), (std::set<std::size_t>{3, 5}));

    // A track outside the selection: it alone; the filter entries set the
    // shared query the panel follows.
    auto track = p->row_menu(8, 0);
    // Row 8 was not among the selected rows, so the right click replaces the selection with it. A
    // click inside the selection would have kept all of it.
    EXPECT_EQ(p->nav().selection(), std::set<std::size_t>{8});
    EXPECT_EQ(track.entries()[0].label, "Play");
    const auto* by_artist = track.find("library-filter-by-artist");
    ASSERT_TRUE(by_artist);
    panel_api::activate(*by_artist);
    // The artist is put in quotes, so a name with spaces stays one value. As no search panel is
    // open, the table shows its own box; otherwise the user could not see why rows are missing.
    EXPECT_EQ(query.text(), "artist:\"Bob\"");
    EXPECT_TRUE(p->search_shown()) << "no search panel shows the shared query";
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(titles(*p), std::vector<std::string>{"Noon"});
}

}  // namespace
}  // namespace zyv::panels

#include "panels/library/settings_page.h"
#include "panels/library/similarity.h"
#include "panels/typed_slider.h"

namespace zyv::panels {
namespace {

// The ids of all rows in page order, with the sections run together. Tests that need a single
// section pass a list with just that one.
std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

TEST_F(Panels, TheSettingsPagesFollowThePanelAndTheSearch) {
    auto p = library_panel();
    const auto all = panel_kit::settings_search("");
    auto look = library::library_appearance_sections(*p, all);
    ASSERT_EQ(look.size(), 3u);
    EXPECT_EQ(look[0].title, "Rows");
    EXPECT_EQ(row_ids({look[0]}),
              (std::vector<std::string>{"library-row-height", "library-row-spacing",
                                        "library-stripes", "library-row-borders"}));
    EXPECT_EQ(look[0].rows[0].value, 26.f);
    // A row changes the panel at once; a value that cannot be saved is ignored.
    look[0].rows[0].set(31.6f);
    EXPECT_EQ(p->looks().row_height, 32.f);
    look[0].rows[0].set(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(p->looks().row_height, 32.f);
    look[0].rows[2].set(0);
    EXPECT_FALSE(p->config().stripes);

    // The search keeps matching rows only, by label or built-in keyword.
    EXPECT_EQ(
        row_ids(library::library_appearance_sections(*p, panel_kit::settings_search("zebra"))),
        std::vector<std::string>{"library-stripes"});
    EXPECT_TRUE(
        library::library_appearance_sections(*p, panel_kit::settings_search("nothing-like-it"))
            .empty());

    auto behaviour = library::library_behavior_sections(*p, all);
    ASSERT_GE(behaviour.size(), 3u);
    EXPECT_EQ(behaviour[0].title_id, "query-search");
    EXPECT_FALSE(behaviour[0].rows.empty());
    // The Tracking section holds its three switches in this order, Smooth
    // Scrolling also while nothing follows or resumes, so it can be set
    // before either is switched on.
    const auto tracking = [&] {
        for (auto& section : library::library_behavior_sections(*p, all))
            if (section.title_id == "tracking-title") return section;
        return panel_api::SettingSection{};
    };
    const std::vector<std::string> switches{"tracking-follow", "tracking-resume",
                                            "tracking-smooth"};
    ASSERT_FALSE(p->config().follow_playing || p->config().resume_playing);
    EXPECT_EQ(row_ids({tracking()}), switches);
    auto off = tracking();
    ASSERT_EQ(off.rows.size(), 3u);
    // The rows are addressed by index, 2 for smooth scrolling and 1 for resuming. Their setters
    // work on the panel itself, so this older copy of the section can still change it, but the
    // list of rows is read from a new one.
    off.rows[2].set(1);
    EXPECT_TRUE(p->config().smooth_follow);
    off.rows[1].set(1);
    ASSERT_TRUE(p->config().resume_playing);
    EXPECT_EQ(row_ids({tracking()}), switches);

    auto layout = library::library_kind_page(*p, "Layout", all);
    EXPECT_EQ(row_ids(layout), (std::vector<std::string>{"library-headers", "library-group-by",
                                                         "library-header-lines"}));
    EXPECT_EQ(layout[0].rows[2].lines.size(), 2u) << "the two default lines in use";
    EXPECT_EQ(layout[0].rows[2].editor, "library-head-lines");
    // The editor may hold three lines, of which two are in use. Its catalogue lists ten pieces,
    // and the spacer at index 7 may be used more than once.
    EXPECT_EQ(layout[0].rows[2].row_limit, std::optional<std::size_t>(3));
    ASSERT_EQ(layout[0].rows[2].catalogue.size(), 10u);
    EXPECT_EQ(layout[0].rows[2].catalogue[7].name, "head-piece-spacer");
    EXPECT_TRUE(layout[0].rows[2].catalogue[7].repeatable);
    // The value 0 chooses no headers. The page then loses the grouping and the header lines, which
    // would have no effect, and the Appearance page goes from three sections to two.
    layout[0].rows[0].set(0);  // headers off
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(row_ids(library::library_kind_page(*p, "Layout", all)),
              std::vector<std::string>{"library-headers"});
    EXPECT_TRUE(library::library_appearance_sections(*p, all).size() == 2u)
        << "no Headers section while headers are off";

    auto view = library::library_kind_page(*p, "View", all);
    EXPECT_EQ(row_ids(view), (std::vector<std::string>{"library-columns", "library-column-headers",
                                                       "library-compact-plays"}));
    const bool tempo = core::tempo_analysis();
    core::set_tempo_analysis(false);
    auto list = library::column_checklist(*p);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](auto& e) { return e.key == "bpm"; }));
    core::set_tempo_analysis(tempo);
    p->toggle_library_column("genre");
    view[0].rows[0].reset();
    EXPECT_EQ(p->table().columns.size(), 7u);
    EXPECT_EQ(library::library_kind_pages().front().label_id, "panel-page-layout");
}

// The header editors hold the rows the panel draws: a line added to the
// expanded arrangement shows empty, ready for a piece, and the table draws
// it; a compact row emptied of every piece stays empty in its editor.
TEST_F(Panels, TheHeaderEditorsHoldTheRowsInUse) {
    auto p = library_panel();
    ASSERT_EQ(p->config().headers, library::columns::Headers::expanded);
    const auto all = panel_kit::settings_search("");
    // Finds a row of the Layout page by its id in a page built at that moment. An id that is not
    // on the page is reported as a failure and gives an empty row, so the caller does not stop.
    const auto editor = [&](const std::string& id) {
        for (const auto& section : library::library_kind_page(*p, "Layout", all))
            for (const auto& row : section.rows)
                if (row.id == id) return row;
        ADD_FAILURE() << "no row " << id;
        return panel_api::SettingRow{};
    };
    // What the page shows as each edit is announced, when the open settings
    // window reads it again.
    std::vector<std::vector<library::columns::HeadPiece>> announced;
    std::string shown = "library-header-lines";
    // The editor is read inside the notice, when an open settings window would read it. If the
    // panel announced the edit before storing it, this copy would hold the old lines even though a
    // later look finds the new ones.
    QObject::connect(p.get(), &library::LibraryPanel::changed, p.get(),
                     [&] { announced = editor(shown).lines; });
    auto lines = editor("library-header-lines");
    ASSERT_EQ(lines.lines.size(), 2u);
    auto added = lines.lines;
    added.emplace_back();  // "Add a line"
    lines.set_lines(added);
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(editor("library-header-lines").lines, added);
    EXPECT_EQ(announced, added);
    // The new line waits in the editor for a piece; the table draws the
    // filled lines only.
    EXPECT_EQ(p->table().heights.lines, 2u);

    // The name is changed before the headers are, because the notice of that switch already reads
    // the row, and the expanded editor is not on the page of a compact panel.
    shown = "library-header-row";
    p->set_headers(library::columns::Headers::compact);
    ASSERT_TRUE(wait_view(*p));
    auto compact = editor("library-header-row");
    ASSERT_EQ(compact.lines.size(), 1u);
    ASSERT_FALSE(compact.lines[0].empty());
    // One line without pieces, not an empty list of lines. The compact default must not come back
    // in the editor, or a user could not take out the last piece to start again.
    compact.set_lines({{}});  // every piece removed
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(editor("library-header-row").lines,
              std::vector<std::vector<library::columns::HeadPiece>>{{}});
    EXPECT_EQ(announced, std::vector<std::vector<library::columns::HeadPiece>>{{}});
}

// Every pixel slider of the library's Appearance page takes a typed size up
// to four times its span above its start; the panel's own limits apply after.
TEST_F(Panels, ThePixelSlidersTakeTypedSizesPastTheirEnds) {
    auto p = library_panel();
    ASSERT_NE(p->config().headers, library::columns::Headers::off);
    using Looks = std::decay_t<decltype(p->looks())>;
    // A slider by its id, the text typed into it and the resolved size it should lead to, named by
    // a pointer to the member of the looks. This lets one loop check different fields.
    const struct {
        const char* id;
        const char* typed;
        float Looks::*field;
        float stored;
    } cases[] = {
        {"library-row-height", "100", &Looks::row_height, 100},
        {"library-row-height", "300", &Looks::row_height, 138},  // four spans: 138
        {"library-row-spacing", "40", &Looks::row_spacing, 40},
        {"library-line-height", "100", &Looks::head_height, 100},
        {"library-text-size", "40", &Looks::head_text, 40},
        {"library-gap-above", "40", &Looks::header_gap_above, 40},
        {"library-gap-below", "40,4", &Looks::header_gap_below, 40},
        {"library-art-rounding", "40", &Looks::art_rounding, 40},
        {"library-art-margin", "40", &Looks::art_margin, 40},
    };
    // The sections are built for each case and kept in a local, since the row found is a pointer
    // into them. 300 for the row height ends at 138, and 40,4 with a decimal comma is read as 40.4
    // and rounded to 40.
    for (const auto& c : cases) {
        const auto sections =
            library::library_appearance_sections(*p, panel_kit::settings_search(""));
        const panel_api::SettingRow* row = nullptr;
        for (const auto& s : sections)
            for (const auto& r : s.rows)
                if (r.id == c.id) row = &r;
        ASSERT_NE(row, nullptr) << c.id;
        test::type_into_slider(*row, c.typed);
        EXPECT_EQ(p->looks().*c.field, c.stored) << c.id << " typed " << c.typed;
    }
}

// A size slider changes the sizes the rows are drawn in, never what is
// selected; the row sizes reload the view (keeping the selection), the
// header sizes only redraw, and a value equal to the one in use is no change.
TEST_F(Panels, ASizeSliderKeepsTheSelectionAndReportsOnlyAChange) {
    auto p = library_panel();
    std::vector<std::size_t> tracks;
    // The rows of the tracks are collected first, so the presses below do not rely on where the
    // headers stand. The second press adds to the selection and leaves out the track between.
    for (std::size_t i = 0; i < p->table().entries().size(); ++i)
        if (p->table().entries()[i].kind == K::Track) tracks.push_back(i);
    ASSERT_GE(tracks.size(), 3u);
    p->pressRow(int(tracks[0]), false, false);
    p->pressRow(int(tracks[2]), true, false);
    const auto selected = p->nav().selected_track_ids();
    ASSERT_EQ(selected.size(), 2u);
    int changes = 0;
    bool landed = false;
    QObject::connect(p.get(), &LibraryPanel::changed, [&] { ++changes; });
    QObject::connect(p.get(), &LibraryPanel::view_installed, [&] { landed = true; });
    // reloads says whether the size needs a new view: row height and spacing do, the header's
    // height and gaps are applied to the rows in place.
    const struct {
        const char* id;
        const char* typed;
        bool reloads;
    } cases[] = {
        {"library-row-height", "33", true},   {"library-row-spacing", "5", true},
        {"library-line-height", "40", false}, {"library-gap-above", "7", false},
        {"library-gap-below", "9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto slide = [&] {
            const auto sections =
                library::library_appearance_sections(*p, panel_kit::settings_search(""));
            const panel_api::SettingRow* row = nullptr;
            for (const auto& s : sections)
                for (const auto& r : s.rows)
                    if (r.id == c.id) row = &r;
            ASSERT_NE(row, nullptr);
            test::type_into_slider(*row, c.typed);
        };
        const auto builds = p->builds_started();
        changes = 0;
        landed = false;
        // The same typed value is sent twice. The first time it differs from the size in use and
        // must be reported; the second time neither a notice nor a build may follow, or holding a
        // slider still would go on saving the layout.
        slide();
        EXPECT_GT(changes, 0) << "a new size is a change the dock saves";
        const int reported = changes;
        EXPECT_EQ(p->builds_started() - builds, c.reloads ? 1u : 0u);
        if (c.reloads) {
            ASSERT_TRUE(wait_for([&] { return landed; }));
        }
        // The selection is compared by track ids and not by rows, which is what has to survive a
        // view that was built again.
        EXPECT_EQ(p->nav().selected_track_ids(), selected);
        slide();
        EXPECT_EQ(changes, reported) << "the size in use again changes nothing";
        EXPECT_EQ(p->builds_started() - builds, c.reloads ? 1u : 0u);
    }
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// The View page's Columns row is the check list of the catalogue's columns,
// each checked while the table shows it, and pressing one shows or hides it.
TEST_F(Panels, TheViewPagesColumnsRowChecksAndTogglesTheCatalogueColumns) {
    auto p = library_panel();
    const auto all = panel_kit::settings_search("");
    const auto columns_row = [&] {
        auto view = library::library_kind_page(*p, "View", all);
        EXPECT_FALSE(view.empty());
        return view.empty() ? panel_api::SettingRow{} : view[0].rows[0];
    };
    // Tells three states apart: checked, not checked, and no such entry, for which the optional is
    // empty. A missing entry would otherwise look like a hidden column.
    const auto checked = [](const panel_api::SettingRow& row, const std::string& key) {
        for (const auto& e : row.checklist)
            if (e.key == key) return std::optional<bool>(e.checked);
        return std::optional<bool>();
    };
    const auto row = columns_row();
    EXPECT_EQ(row.id, "library-columns");
    EXPECT_EQ(row.kind, panel_api::SettingRow::Kind::TrackColumns);
    ASSERT_EQ(row.checklist.size(), library::column_checklist(*p).size());
    for (const auto& e : row.checklist)
        EXPECT_EQ(e.checked, p->shown_columns().count(e.key) > 0) << e.key;
    ASSERT_EQ(checked(row, "genre"), std::optional<bool>(false)) << "hidden by default";
    ASSERT_TRUE(row.set_column);
    ASSERT_TRUE(row.reset);

    // The setter is told the wanted state and does not flip the present one. The row kept here
    // still says that genre is hidden, so its second use asks for what is already there and must
    // leave it shown.
    row.set_column("genre", true);
    EXPECT_TRUE(p->shown_columns().count("genre"));
    row.set_column("genre", true);  // a second press on a stale list changes nothing
    EXPECT_TRUE(p->shown_columns().count("genre"));
    EXPECT_EQ(checked(columns_row(), "genre"), std::optional<bool>(true));
    columns_row().set_column("genre", false);
    EXPECT_FALSE(p->shown_columns().count("genre"));
}

TEST_F(Panels, SimilarityScoresOnlyForAShownColumnAndAPlayingTrack) {
    auto p = library_panel();
    auto& table = const_cast<library::TrackTable&>(p->table());
    const auto ids = catalogue->projection()->ids;
    // The playing track is the seed to which the others are compared. With the column hidden
    // nobody sees the scores, so the refresh fetches nothing.
    table.set_playing_tracks(ids[0], std::nullopt);
    p->similarity_refresh();
    EXPECT_EQ(p->similarity_fetches(), 0u) << "the column is hidden";
    p->toggle_library_column("similar");
    EXPECT_EQ(p->similarity_fetches(), 1u) << "showing it computes the scores at once";
    // The fetch ends with scores that are empty but present, and with the seed noted. That is
    // different from no scores at all: the next refresh sees that this seed was answered and does
    // not fetch again.
    ASSERT_TRUE(wait_for([&] { return p->table().similarity != nullptr; }));
    EXPECT_TRUE(p->table().similarity->empty()) << "no vectors in the library: no scores";
    EXPECT_EQ(p->table().similarity_seed, ids[0]);
    p->similarity_refresh();
    EXPECT_EQ(p->similarity_fetches(), 1u) << "the scores of this seed are there";

    // Scores that land order the view when it is sorted by the column.
    p->sort_column(p->table().columns.size() - 1, library::columns::SortMark::descending);
    ASSERT_TRUE(wait_view(*p));
    // Scores are handed in directly for two tracks, ids[3] with 0.9 and ids[1] with 0.5. Their
    // arrival reorders the sorted view, highest first, so Evening leads, River Song follows, and
    // the cell shows two decimals.
    library::Scores scores{{ids[3], 0.9f}, {ids[1], 0.5f}};
    p->set_similarity(scores, ids[0], "model");
    ASSERT_TRUE(wait_view(*p));
    EXPECT_EQ(titles(*p).front(), "Evening");
    EXPECT_EQ(titles(*p)[1], "River Song");
    const auto similar_column = p->table().columns.size() - 1;
    EXPECT_EQ(p->cell(0, similar_column).text, "0.90");
    // Nothing plays: the scores go.
    table.set_playing_tracks(std::nullopt, std::nullopt);
    p->similarity_refresh();
    EXPECT_FALSE(p->table().similarity);
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels::library {
namespace {

TEST(SimilarityScores, AMissingDatabaseGivesNone) {
    // The database file cannot be opened, and the loader answers with no result instead of failing
    // or giving an empty set of scores.
    EXPECT_FALSE(load_similarity_scores({"/nonexistent-zyv/library.db", "dsp-timbre-1", 1}));
    EXPECT_FALSE(load_similarity_scores({"", "dsp-timbre-1", 1}));
}

}  // namespace
}  // namespace zyv::panels::library

#include "panels/library/column_rename.h"

namespace zyv::panels {
namespace {

TEST_F(Panels, ColumnHeaderMenuAndRenames) {
    auto p = library_panel();
    auto menu = p->column_header_menu(3);  // album
    EXPECT_EQ(menu.ids()[0], "library-column-rename");
    EXPECT_FALSE(menu.find("library-column-rename-reset")) << "no override yet";
    EXPECT_TRUE(menu.find("column:album")->checked());

    // Each edit of the window's text renames at once, trimmed; an empty
    // text goes back to the catalogue label; spaces leave the header blank.
    library::ColumnRenameWindow rename(p.get(), "album", "");
    EXPECT_EQ(rename.title().toStdString(), "zyv - rename Album");
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{"  Record ", "Record"}, Case{"", "Album"}, Case{"   ", ""}}) {
        rename.edited(c.typed);
        EXPECT_EQ(p->table().columns[3].label, c.shown) << '"' << c.typed << '"';
    }
    auto renamed = p->column_header_menu(3);
    // The last text left a blank header, which is still an override, so the entry that removes it
    // is in the menu, and using it brings back the catalogue's label.
    ASSERT_TRUE(renamed.find("library-column-rename-reset"));
    panel_api::activate(*renamed.find("library-column-rename-reset"));
    EXPECT_EQ(p->table().columns[3].label, "Album");
    p->open_column_rename_window("mood");  // unknown: nothing opens
    EXPECT_TRUE(p->column_header_menu(99).empty());
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

TEST_F(Panels, SmoothFollowGlidesToThePlayingRow) {
    LibraryConfig c;
    c.smooth_follow = true;
    auto p = library_panel(c);
    p->setViewport(0, 60);
    auto& table = const_cast<library::TrackTable&>(p->table());
    // The playing track is the last one, far below a view of 60, so switching on following has a
    // distance to cover and starts a glide instead of a jump.
    table.set_playing_tracks(catalogue->projection()->ids[3], std::nullopt);
    ASSERT_TRUE(table.playing_row);
    p->set_follow_playing(true);
    ASSERT_TRUE(p->gliding());
    // The frames are stepped by hand, 16 ms each, and stop after 500 at the latest, so a glide
    // that does not settle fails the next check instead of hanging the run.
    int frames = 0;
    while (p->gliding() && frames++ < 500) p->glideFrame(0.016);
    EXPECT_FALSE(p->gliding());
    EXPECT_GT(p->scroll_offset(), 0);
    EXPECT_LE(p->scroll_offset(), p->content_height() - 60);
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

TEST_F(Panels, FilterColumnMenus) {
    filter::FilterPanel f(kind("filter"), context, filter::filter_config_default());
    // Only the first column is awaited, as it is the one that is clicked below. The second gets
    // another kind in the meantime and may still be pending.
    ASSERT_TRUE(wait_for([&] { return !f.pending(0); }));
    auto menu = f.column_menu(1);
    EXPECT_TRUE(menu.find("kind:album")->checked());
    EXPECT_FALSE(menu.find("filter-clear-selection")->enabled);
    panel_api::activate(*menu.find("kind:genre"));
    EXPECT_EQ(f.kinds()[1], core::ColumnKind::genre);
    f.toggle_facet_value(0, "Ann");  // the artist column is computed
    EXPECT_TRUE(f.column_menu(0).find("filter-clear-selection")->enabled);
    // A new menu is made for the removal. The value picked in the artist column goes with it, and
    // the genre column moves up to be the first and only one.
    const auto remove = f.column_menu(0);
    panel_api::activate(*remove.find("filter-remove-column"));
    EXPECT_EQ(f.kinds(), std::vector<core::ColumnKind>{core::ColumnKind::genre});
    EXPECT_TRUE(zyv::library::filter_is_empty(*query.filter())) << "its selection goes with it";
    const auto add = f.add_column_menu();
    EXPECT_EQ(add.size(), 7u);
    panel_api::activate(*add.find("add:genre"));
    EXPECT_EQ(f.kinds().size(), 2u) << "a kind already shown can be added again";
    EXPECT_TRUE(f.column_menu(9).empty());
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// The file paths a drag carries, in its order. A drag without an item list, such as that of a
// divider, gives an empty result.
std::vector<std::string> drag_paths(const panel_api::PlayDragPreview& d) {
    std::vector<std::string> out;
    if (d.items)
        for (const auto& it : *d.items) out.push_back(it.path);
    return out;
}

TEST_F(Panels, ADragCarriesTheSelectionInRowOrderOrTheUnselectedRowAlone) {
    auto p = library_panel();
    ASSERT_EQ(shape(*p), "hhdtdthhthht");
    // The rows are pressed in the order 11, 3, 8, and the drag lists them as 3, 8, 11, so the
    // order of the rows counts and not that of the picks. The text names the row under the pointer
    // and counts the others: "Noon +2" for three tracks.
    p->pressRow(11, false, false);  // Evening
    p->pressRow(3, true, false);    // Morning
    p->pressRow(8, true, false);    // Noon
    const auto noon = p->drag_payload(8);
    EXPECT_EQ(noon.label, "Noon") << "labelled with the row under the pointer";
    EXPECT_EQ(drag_paths(noon),
              (std::vector<std::string>{"/m/ann/1.flac", "/m/bob/1.flac", "/m/cid/1.flac"}));
    ASSERT_EQ(noon.id_count(), 3u);
    EXPECT_EQ(noon.text(), "Noon +2");
    const auto evening = p->drag_payload(11);
    EXPECT_EQ(evening.label, "Evening");
    // The pointers are compared, not the contents: two rows of one selection share a single list,
    // so a long selection is not gathered again for each row.
    EXPECT_EQ(evening.items.get(), noon.items.get()) << "one list per selection, shared";

    // Row 5 is not selected, so dragging it carries that track alone and leaves the three picks
    // out.
    const auto river = p->drag_payload(5);
    EXPECT_EQ(river.label, "River Song");
    EXPECT_EQ(drag_paths(river), std::vector<std::string>{"/m/ann/2.flac"});
    EXPECT_EQ(river.text(), "River Song");
    EXPECT_TRUE(p->drag_payload(2).label.empty()) << "a disc divider drags nothing";
    EXPECT_EQ(p->drag_payload(2).item_count(), 0u);

    // The MIME entry the view hands to its drag reads back as the same drag.
    const QVariantMap mime = p->dragData(8);
    const auto back = panel_api::decode_track_drag(
        mime.value(panel_api::track_drag_mime).toString().toStdString());
    ASSERT_TRUE(back);
    EXPECT_EQ(drag_paths(*back), drag_paths(noon));
    EXPECT_EQ(*back->track_ids, *noon.track_ids);
    EXPECT_TRUE(p->dragData(2).isEmpty());

    p->pressRow(11, true, false);  // Evening leaves the selection
    EXPECT_EQ(drag_paths(p->drag_payload(8)),
              (std::vector<std::string>{"/m/ann/1.flac", "/m/bob/1.flac"}));
}

TEST_F(Panels, AFoldedGroupsHeaderDragsAllItsTracks) {
    // The catalogue is closed for the extra track and opened again, and the context gets the new
    // pointer. Bob's album now has two tracks, at rows 8 and 9, and Evening moves to row 12.
    catalogue.reset();
    add({.path = "/m/bob/2.flac",
         .title = "Afternoon",
         .artist = "Bob",
         .album_artist = "Bob",
         .album = "Green",
         .year = 2005,
         .track_no = 2});
    open_catalogue();
    context.library = catalogue.get();
    auto p = library_panel();
    ASSERT_EQ(shape(*p), "hhdtdthhtthht");
    p->toggleGroup(6);  // fold Bob's Green
    ASSERT_TRUE(wait_view(*p));
    ASSERT_EQ(shape(*p), "hhdtdthhhht");
    p->pressRow(10, false, false);  // Evening
    p->pressRow(6, true, false);    // Bob's folded header
    p->pressRow(3, true, false);    // Morning
    // Three rows are selected, but the folded header stands for both of Bob's tracks, so four
    // paths are carried, with his in the place of the header between Morning and Evening.
    EXPECT_EQ(drag_paths(p->drag_payload(10)),
              (std::vector<std::string>{"/m/ann/1.flac", "/m/bob/1.flac", "/m/bob/2.flac",
                                        "/m/cid/1.flac"}));
    p->toggleGroup(6);  // open again: the header stands for nothing of its own
    ASSERT_TRUE(wait_view(*p));
    ASSERT_EQ(shape(*p), "hhdtdthhtthht");
    // After the group is open again the old picks are cleared by a full click on Morning, press
    // and click, and Evening at row 12 is added. The header is then added to a selection whose
    // contents are known.
    p->pressRow(3, false, false);  // a click
    p->clickRow(3);
    p->pressRow(12, true, false);
    // Ctrl on an open group's header adds its track rows, each once; again
    // takes them out.
    p->pressRow(6, true, false);
    EXPECT_EQ(p->nav().selection(), (std::set<std::size_t>{3, 8, 9, 12}));
    EXPECT_EQ(drag_paths(p->drag_payload(3)),
              (std::vector<std::string>{"/m/ann/1.flac", "/m/bob/1.flac", "/m/bob/2.flac",
                                        "/m/cid/1.flac"}));
    p->pressRow(6, true, false);
    EXPECT_EQ(drag_paths(p->drag_payload(3)),
              (std::vector<std::string>{"/m/ann/1.flac", "/m/cid/1.flac"}));
}

// Names beyond ASCII and names sharing the word "Iris", for the filter's
// type-ahead.
class FilterTypeAhead : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        int n = 0;
        for (const char* artist : {"Émile Iris", "Ölund", "Hard Iris", "Iris Brook", "Juniper"})
            add({.path = "/m/" + std::to_string(++n) + ".flac", .artist = artist});
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
    }
    // The label of the row the cursor is on in the first column, or "(none)" while there is no
    // cursor, a text that no artist here has.
    std::string at_cursor(const filter::FilterPanel& f) {
        return f.cursor() ? *f.values(0)[*f.cursor()].label : std::string("(none)");
    }
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
};

// A phrase matches a word's start whatever the letters' case, also beyond
// ASCII, as typed and as Tab steps on.
TEST_F(FilterTypeAhead, PhrasesMatchWordStartsInAnyCase) {
    // The phrase is typed key by key. "é" has to find a capital É, "ÖL" the lower-case rest of
    // Ölund, and "bro" the second word of Iris Brook, so both the folding of letters and the start
    // of later words are tested.
    const struct {
        std::vector<std::string> keys;  // the text of each keystroke
        const char* lands_on;
    } cases[] = {{{"é"}, "Émile Iris"},
                 {{"Ö", "L"}, "Ölund"},
                 {{"J", "U", "N"}, "Juniper"},
                 {{"b", "r", "o"}, "Iris Brook"}};
    for (const auto& c : cases) {
        // Each case gets its own panel, as a phrase that is still live would otherwise run on into
        // the next case.
        filter::FilterPanel f(kind("filter"), context, filter::filter_config_default());
        ASSERT_TRUE(wait_for([&] { return !f.pending(0); }));
        ASSERT_EQ(f.values(0).size(), 5u);
        for (const auto& key : c.keys) ASSERT_TRUE(f.key_down("", key, false)) << c.lands_on;
        EXPECT_EQ(at_cursor(f), c.lands_on);
        EXPECT_TRUE(f.cycle_type_ahead_match(false)) << "its one match again: " << c.lands_on;
        EXPECT_EQ(at_cursor(f), c.lands_on);
    }
}

// Tab visits each row the phrase matches once before it wraps; Shift+Tab
// walks the same rows back; neither changes the phrase. Without a phrase
// they do nothing; a press on the panel ends the phrase.
TEST_F(FilterTypeAhead, TabAndShiftTabStepThroughEveryMatchAndWrap) {
    filter::FilterPanel f(kind("filter"), context, filter::filter_config_default());
    ASSERT_TRUE(wait_for([&] { return !f.pending(0); }));
    EXPECT_FALSE(f.cycle_type_ahead_match(false)) << "no phrase";
    EXPECT_FALSE(f.cursor());
    for (char ch : std::string("iris")) ASSERT_TRUE(f.key_down("", std::string(1, ch), false));
    std::vector<std::string> forward{at_cursor(f)};
    // Typing lands on the first match, and three steps follow, so four positions are noted for
    // three matches. The last equals the first and is taken off, and the rest is compared as a
    // set: which match comes first is left open.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(f.cycle_type_ahead_match(false));
        forward.push_back(at_cursor(f));
    }
    EXPECT_EQ(forward.back(), forward.front()) << "the fourth step wraps to the first";
    forward.pop_back();
    EXPECT_EQ(std::set<std::string>(forward.begin(), forward.end()),
              (std::set<std::string>{"Émile Iris", "Hard Iris", "Iris Brook"}));
    // After the wrap the cursor stands on the first match again. Stepping back from there goes to
    // the last and then to the middle one, so the order is 0, 2, 1 of the way forward.
    std::vector<std::string> backward{at_cursor(f)};
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(f.cycle_type_ahead_match(true));
        backward.push_back(at_cursor(f));
    }
    EXPECT_EQ(backward, (std::vector<std::string>{forward[0], forward[2], forward[1]}));
    EXPECT_EQ(f.type_ahead().typed, "iris");

    // A press on the panel clears both the typed text and the time of the last key, so the next
    // letter starts a new phrase and stepping has nothing to step through.
    f.pressPanel();
    EXPECT_TRUE(f.type_ahead().typed.empty());
    EXPECT_FALSE(f.type_ahead().last_key);
    EXPECT_FALSE(f.cycle_type_ahead_match(false));
}

// A header right-clicked in a sorted view stands for its own group alone:
// the one-track runs after it have no header, and were swept in with it.
TEST_F(Panels, ARightClickedHeaderOfASortedViewSelectsItsGroupAlone) {
    LibraryConfig config;
    config.sort_key.emplace("year");
    auto p = library_panel(config);
    // Blue's two tracks (on two discs) under their header; Noon and Evening,
    // each an album of its own, plain rows after them.
    ASSERT_EQ(shape(*p).substr(shape(*p).find('t')), "tdttt") << shape(*p);
    const std::size_t first_track = shape(*p).find('t');
    (void)p->row_menu(0, 0);
    // The second track of the group lies two rows after the first because of the divider between.
    // Noon and Evening follow directly, and nothing but the album tells them apart from Blue's
    // tracks.
    EXPECT_EQ(p->nav().selection(), (std::set<std::size_t>{first_track, first_track + 2}));
    EXPECT_EQ(selection.ids().size(), 2u);
}

}  // namespace
}  // namespace zyv::panels
