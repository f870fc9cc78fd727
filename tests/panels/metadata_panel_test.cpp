// The metadata panel on a catalogue over a temporary library: its faces,
// rows and clicks, the look-ups' generations, and the edit form writing a
// real file (a temporary tone) and the library. The look-ups are fakes
// queued by the test, so nothing reaches the network.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/record_helpers.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/embeddings/embedding_store.h"
#include "library/fold_text.h"
#include "library/projection/source_labels.h"
#include "library/support/images.h"
#include "library/support/temp_dir.h"
#include "library/thumbs/thumb_store.h"
#include "library/tags/listings.h"
#include "library/tags/tag_fixtures.h"
#include "net/providers/switches.h"
#include "design/state/design_state.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/library_rig.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/query/shared_query.h"
#include "panels/metadata/edit_session.h"
#include "panels/metadata/metadata_kinds.h"
#include "panels/metadata/metadata_panel.h"
#include "panels/metadata/metadata_settings.h"
#include "panels/metadata/track_facts.h"
#include "romanize/romanize.h"
#include "services/lastfm/scrobbler.h"
#include "services/selection/selection.h"

namespace zyv::panels::metadata {
namespace {

using panel_api::testing::wait_for;
using zyv::library::testing_support::TrackSeed;

// Base for the panel tests. The context is wired to the fixture's own query and selection, and to
// the catalogue once open() has run. Tests add their rows, call open(), make a panel with fake
// look-ups and then drive it by selecting a track.
class MetadataPanelTest : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        context.query = &query;
        context.selection = &selection;
    }
    // Has to come after the rows are added and before make(), since it opens the catalogue over
    // what was stored and only then puts it into the context.
    void open() {
        open_catalogue();
        context.library = catalogue.get();
    }

    // Builds a panel whose look-ups are all fakes. With queued set, jobs wait in a list until the
    // test runs them, which lets it choose the order in which answers arrive. Otherwise each job
    // runs at once on the calling thread.
    std::shared_ptr<MetadataPanel> make(MetadataConfig config, bool queued = false) {
        MetadataDeps deps;
        if (queued)
            deps.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        else
            deps.run = [](std::function<void()> job) { job(); };
        // Records whose plays were asked for and answers that nothing was found, which is not a
        // failure: no error text is written.
        deps.track_stats = [this](const std::string&, const std::string&, const std::string&,
                                  const std::string& user, std::string*) {
            stats_users.push_back(user);
            return std::optional<services::artists::TrackStats>{};
        };
        deps.release_facts =
            [this](const std::string&, const std::string& title, const std::string&,
                   std::optional<double>,
                   std::string* error) -> std::optional<services::artists::ReleaseFacts> {
            ++release_calls;
            // The title "Broken" stands for a failed request: an error text together with an empty
            // result. Every other title gets an answer.
            if (title == "Broken") {
                *error = "offline";
                return std::nullopt;
            }
            services::artists::ReleaseFacts r;
            // The date carries the title of the track it was asked for, so a test can tell from
            // the row whose answer landed.
            r.release_date = "date of " + title;
            return r;
        };
        deps.file_facts = [](const std::string&, zyv::library::TrackId, bool) {
            FileFacts f;
            f.size = 2048;
            return f;
        };
        // A fixed clock. Texts such as "31 days ago" then depend only on the seeded times, not on
        // the moment the test runs.
        deps.now = [] { return std::int64_t(1700000000); };
        return std::make_shared<MetadataPanel>(*dock::find_panel_kind("metadata"), context,
                                               std::move(config), std::move(deps));
    }
    void select(std::int64_t id) { selection.selection_set({id}, 1); }
    static std::string label_of(const FieldRow& r) { return r.label; }
    // Finds a drawn row by its field key, or null when the field is hidden or unknown. The pointer
    // leads into the panel's own row list, so it must be used at once and not kept across a change
    // that rebuilds the rows.
    static const FieldRow* row(const MetadataPanel& p, std::string_view key) {
        for (const auto& r : p.rows())
            if (r.key == key) return &r;
        return nullptr;
    }

    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    // Held jobs, oldest at the front. A deque lets a test run them from either end, and so deliver
    // a newer answer before an older one.
    std::deque<std::function<void()>> jobs;
    int release_calls = 0;
    std::vector<std::string> stats_users;
};

// Three tracks are laid out so that each total comes out differently if it is counted wrongly: two
// albums share the name "One", one artist appears twice, and one genre appears in two spellings.
TEST_F(MetadataPanelTest, LibraryTotalsAndTheNoTrackFace) {
    add({.path = "/m/1.flac",
         .album_artist = "Ann",
         .album = "One",
         .duration_ms = 60000,
         .extra = "genre = 'Rock;Pop'"});
    add({.path = "/m/2.flac",
         .album_artist = "Bob",
         .album = "One",
         .duration_ms = 60000,
         .extra = "genre = 'Pop'"});
    add({.path = "/m/3.flac",
         .album_artist = "Bob",
         .album = "Two",
         .duration_ms = 60000,
         .extra = "genre = 'pop'"});
    // A kept station is a row of the catalogue but no track of the library:
    // its album, artist and genre count nowhere.
    add({.source = "radio",
         .path = "http://radio.example/stream",
         .title = "Radio",
         .album_artist = "Cy",
         .album = "Live",
         .extra = "genre = 'Jazz'"});
    // The library now holds four rows, but just three of them are tracks of the library.
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::library;
    auto panel = make(c);
    EXPECT_EQ(panel->face(), "summary");
    ASSERT_EQ(panel->rows().size(), 6u);
    std::vector<std::string> values;
    for (const auto& r : panel->rows()) values.push_back(copy_text(r.value));
    // Tracks come first, then albums, artists and genres. An album is told apart by its album
    // artist as well as its name, which is why the two called "One" count as two.
    EXPECT_EQ(values[0], "3");
    EXPECT_EQ(values[1], "3");  // (Ann, One), (Bob, One), (Bob, Two)
    // Ann and Bob. The station's artist would make it three if kept stations were counted.
    EXPECT_EQ(values[2], "2");
    // The first track's genre text is split at the semicolon before counting. "Pop" then occurs in
    // two tracks and counts once, while "pop" remains a genre of its own.
    EXPECT_EQ(values[3], "3");  // Rock, Pop, pop: case counts
    EXPECT_EQ(panel->rows()[0].label, i18n::tr("head-piece-tracks"));
    EXPECT_FALSE(panel->edit_button());

    // The default record follows the playing track, and this context has no player, so the panel
    // falls back to its message instead of showing an empty sheet.
    auto follow = make(metadata_config_default());  // playing, without a player
    EXPECT_EQ(follow->face(), "message");
    EXPECT_EQ(follow->title().toStdString(), i18n::tr("content-no-track"));
}

TEST_F(MetadataPanelTest, SelectedTrackSheetTableAndGenreClick) {
    // The year 0 stands for no year, and the album artist repeats the artist: both are there to
    // show which rows are left out.
    const auto id = add({.path = "/m/x/song.flac",
                         .title = "Song",
                         .artist = "Ada",
                         .album_artist = "Ada",
                         .album = "LP",
                         .year = 0,
                         .track_no = 5,
                         .extra = "genre = 'Rock;Jazz'"});
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    auto panel = make(c);
    // The source is the selection and nothing is selected yet, so there is no track to draw.
    EXPECT_EQ(panel->face(), "message");
    select(id);
    EXPECT_EQ(panel->face(), "track");
    EXPECT_EQ(panel->title(), "Song");
    EXPECT_EQ(panel->artist(), "Ada");
    EXPECT_TRUE(panel->edit_button());
    ASSERT_TRUE(row(*panel, "track"));
    // The number is padded to two digits. This is the only track of its disc, so no total is
    // added.
    EXPECT_EQ(copy_text(row(*panel, "track")->value), "05");
    EXPECT_FALSE(row(*panel, "album_artist"));  // equal to the artist
    EXPECT_FALSE(row(*panel, "year"));          // empty, hidden
    // The config change takes effect within the call: the rows are read again on the next line
    // without any waiting. The row for the year now appears, holding an empty value instead of
    // being left out.
    panel->edit_config([](MetadataConfig& m) { m.hide_empty = false; });
    ASSERT_TRUE(row(*panel, "year"));
    EXPECT_TRUE(std::holds_alternative<EmptyValue>(row(*panel, "year")->value));

    // The genre value's parts each narrow the shared query; a second click clears.
    const auto genre = panel->qml_rows()[int(row(*panel, "genre") - panel->rows().data())].toMap();
    // The entry was found by pointer distance: the list handed to QML runs in step with rows(), so
    // the index in one is the index in the other. The genre text is split at the semicolon, which
    // makes each part clickable by itself.
    EXPECT_EQ(genre["parts"].toStringList(), (QStringList{"Rock", "Jazz"}));
    // The click passes the kind of field and the text of the part, not the whole genre text, so
    // the filter holds "Jazz" and not "Rock;Jazz".
    panel->valueClicked(int(QueryField::genre), "Jazz");
    ASSERT_EQ(query.filter()->fields.size(), 1u);
    EXPECT_EQ(query.filter()->fields[0].field, zyv::library::FilterField::Genre);
    EXPECT_EQ(query.filter()->fields[0].values, std::vector<std::string>{"Jazz"});
    panel->valueClicked(int(QueryField::genre), "Jazz");
    EXPECT_TRUE(query.filter()->fields.empty());

    panel->set_display(MetadataDisplay::table);
    ASSERT_GE(panel->rows().size(), 2u);
    // In the table, title and artist become rows of their own ahead of the chosen fields.
    EXPECT_EQ(panel->rows()[0].label, i18n::tr("info-item-title"));
    EXPECT_EQ(panel->rows()[1].label, i18n::tr("head-piece-artist"));

    // A config that lists unknown keys shows no row for them.
    panel->edit_config([](MetadataConfig& m) { m.shown = {"title", "comment", "album"}; });
    // Title and artist lead the table, and "album" is the only listed key that the catalogue
    // knows: that makes three. The "title" in the list is no field key and adds no second title
    // row.
    EXPECT_EQ(panel->rows().size(), 3u);
}

// A source's label is asked once per source text, but a table rebuilt since
// (another language, a renamed account) is read again.
TEST_F(MetadataPanelTest, TheSourceRowFollowsARebuiltLabelTable) {
    const std::string server = "subsonic:00000000000000ab";
    const auto id = add({.source = server, .path = "song-7", .title = "Far"});
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    auto panel = make(c);
    // Looks for the row by its translated label and gives a marker text when there is none, so a
    // failed comparison shows whether the row or just its text was wrong.
    const auto shown = [&] {
        for (const auto& r : panel->rows())
            if (r.label == i18n::tr("metadata-field-source")) return copy_text(r.value);
        return std::string("(no source row)");
    };
    // The label has to be registered before the track is selected, because selecting is what makes
    // the panel draw the row.
    zyv::library::set_source_labels({{server, "first label"}});
    select(id);
    EXPECT_EQ(shown(), "first label");
    zyv::library::set_source_labels({{server, "second label"}});
    // Flipping this option is only a way to make the panel build its rows again. The track stays
    // the same, so a label kept from the first build would still read "first label".
    panel->edit_config([](MetadataConfig& m) { m.hide_empty = !m.hide_empty; });
    EXPECT_EQ(shown(), "second label");
    zyv::library::set_source_labels({});
}

// The edit button: a local track shown, the controls on, the panel not
// sharing a tab group; never for the library's totals.
TEST_F(MetadataPanelTest, TheEditButtonLeavesASharedTabGroup) {
    // A minimal tab host that answers with a list of panel ids set by the test. Adding and
    // removing do nothing, as the panel is told about its host directly.
    struct Group : panel_api::TabHost {
        std::vector<std::uint64_t> ids;
        void add_panel(std::shared_ptr<panel_api::PanelView>, bool) override {}
        void remove_panel(const panel_api::PanelView&) override {}
        bool is_visible() const override { return true; }
        std::vector<std::uint64_t> panel_ids() const override { return ids; }
    };
    const auto id = add({.path = "/m/x/song.flac", .title = "Song", .artist = "Ada"});
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    auto panel = make(c);
    select(id);
    EXPECT_TRUE(panel->edit_button());
    auto alone = std::make_shared<Group>();
    alone->ids = {panel->panel_id()};
    // The button is on before and after joining a group of one, so its state cannot show that the
    // panel reacted. The count of composes is taken first, and a higher count proves that the
    // check which follows looks at a new state.
    const auto drawn = panel->composes();
    panel->on_added_to(alone);
    ASSERT_TRUE(wait_for([&] { return panel->composes() > drawn; }));
    EXPECT_TRUE(panel->edit_button());
    auto shared = std::make_shared<Group>();
    // The second id needs no real panel behind it: a group with more than one id is enough to make
    // the button go away.
    shared->ids = {panel->panel_id(), panel->panel_id() + 1};
    panel->on_added_to(shared);
    ASSERT_TRUE(wait_for([&] { return !panel->edit_button(); }));
    // Leaving the group brings the button back immediately, without waiting for another event.
    panel->on_removed();
    EXPECT_TRUE(panel->edit_button());
    // The other way to lose the button: this hides the panel's controls while it shares no group
    // at all.
    panel->update_chrome([](core::PanelChrome& chrome) { chrome.hide_controls = true; });
    EXPECT_FALSE(panel->edit_button());
}

TEST_F(MetadataPanelTest, OnlyTheNewestLookupLandsAndAnsweredTracksAreNotAskedAgain) {
    const auto first = add({.path = "/m/1.flac", .title = "First", .artist = "Ada"});
    const auto second = add({.path = "/m/2.flac", .title = "Second", .artist = "Ada"});
    const auto broken = add({.path = "/m/3.flac", .title = "Broken", .artist = "Ada"});
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    // One field from the release look-up and one from the file, so each newly shown track queues
    // exactly two jobs. Adding a field that is fed by another look-up would change the job counts
    // below.
    c.shown = {"mb_date", "size"};
    auto panel = make(c, true);
    select(first);
    ASSERT_EQ(jobs.size(), 2u);  // release facts and file facts
    EXPECT_TRUE(std::holds_alternative<LoadingValue>(row(*panel, "mb_date")->value));
    select(second);
    ASSERT_EQ(jobs.size(), 4u);
    panel->compose();
    panel->compose();
    EXPECT_EQ(jobs.size(), 4u);  // the same track, pending: nothing new
    // The second track's answers land first; the first's arrive late and are dropped.
    while (jobs.size() > 2) {
        // The queue holds two jobs for the first track and then two for the second. Taking from
        // the back until two are left runs the second track's jobs, and the loop after it runs the
        // first track's, which are out of date by then.
        jobs.back()();
        jobs.pop_back();
    }
    while (!jobs.empty()) {
        jobs.front()();
        jobs.pop_front();
    }
    // Running a job does not put its answer into the panel at once, so the test waits until both
    // slots have stopped pending.
    ASSERT_TRUE(
        wait_for([&] { return !panel->release_slot().pending && !panel->file_slot().pending; }));
    ASSERT_TRUE(row(*panel, "mb_date"));
    // Had the late answer been accepted, this would read "date of First", as that job ran last.
    EXPECT_EQ(copy_text(row(*panel, "mb_date")->value), "date of Second");
    EXPECT_EQ(panel->release_slot().entry->first.path, "/m/2.flac");

    // A failed look-up is remembered for its track.
    select(broken);
    for (; !jobs.empty(); jobs.pop_front()) jobs.front()();
    ASSERT_TRUE(wait_for([&] { return !panel->release_slot().pending; }));
    EXPECT_FALSE(row(*panel, "mb_date"));  // empty and hidden
    // The number of requests so far. Composing again for a track whose look-up failed must queue
    // nothing, or a track that cannot be found would be asked for on every redraw.
    const int calls = release_calls;
    panel->compose();
    EXPECT_TRUE(jobs.empty());
    // A library change makes the slots stale: the shown track is asked again.
    Q_EMIT catalogue->library_event(services::LibraryEvent::Changed);
    // The signal is handled within the emit, so both jobs are already queued here: release facts
    // and file facts again, even though the failed answer had been remembered.
    EXPECT_EQ(jobs.size(), 2u);
    for (; !jobs.empty(); jobs.pop_front()) jobs.front()();
    ASSERT_TRUE(wait_for([&] { return !panel->release_slot().pending; }));
    // Exactly one request more: the library change leads to a single new look-up, not one for each
    // compose.
    EXPECT_EQ(release_calls, calls + 1);

    // One debug line per failure that lands; one a newer request overtook is
    // dropped unlogged.
    const auto level = base::log_level();
    base::set_log_level(base::LogLevel::Debug);
    // Log records may arrive from another thread, so the list is written and read under this lock.
    // The sink refers to both locals and is replaced before they go out of scope.
    std::mutex lock;
    std::vector<std::string> lines;
    base::set_log_sink([&](const base::LogRecord& r) {
        // Other parts of the program log at debug level too; records from a different target would
        // break the exact comparison at the end.
        if (r.target != "zyv_panels::metadata") return;
        std::lock_guard<std::mutex> hold(lock);
        lines.emplace_back(r.text);
    });
    Q_EMIT catalogue->library_event(services::LibraryEvent::Changed);  // asks "Broken" again
    // Selecting another track before the queued jobs have run overtakes the look-up for "Broken",
    // so its failure is dropped when it arrives.
    select(second);
    for (; !jobs.empty(); jobs.pop_front()) jobs.front()();
    ASSERT_TRUE(wait_for([&] { return !panel->release_slot().pending; }));
    // Asks for the failing track once more, this time with nothing overtaking it. This is the
    // failure that lands.
    select(broken);
    for (; !jobs.empty(); jobs.pop_front()) jobs.front()();
    ASSERT_TRUE(wait_for([&] { return !panel->release_slot().pending; }));
    // Takes the sink away before the lines are read and before the captured locals end, then puts
    // the earlier log level back.
    base::set_log_sink({});
    base::set_log_level(level);
    std::lock_guard<std::mutex> hold(lock);
    // Two failures happened in this stretch but one line is expected. A second line would mean
    // that the overtaken look-up was logged as well.
    EXPECT_EQ(lines, std::vector<std::string>{"metadata: release facts: offline"});
}

TEST(MetadataCover, LocalTracksShowTheirOwnPictureOthersTheirThumbnail) {
    zyv::library::testing_support::TempDir dir;
    auto conn = zyv::library::open_thumbs_db(dir / "thumbs.db");
    ASSERT_TRUE(conn) << conn.error().message;
    auto store = std::make_shared<zyv::library::ThumbCache>(std::move(*conn));
    const std::string remote = "https://music.example/rest/stream?id=7";
    {
        // The store is shared and its connection is used under its lock. The block ends the guard,
        // so the load jobs below can take the lock themselves.
        std::lock_guard guard(store->lock);
        ASSERT_TRUE(zyv::library::store_keyed_thumb(
            store->conn, zyv::library::testing_support::make_image(8, 8, "PNG", 0xff0000), remote));
    }
    const auto song = dir / "song.flac";
    // The file holds no audio and so no picture of its own. What is found for the local track must
    // come from the cover.png beside it.
    std::ofstream(song) << "not audio";
    zyv::library::testing_support::write_bytes(
        dir / "cover.png", zyv::library::testing_support::make_image(8, 8, "PNG", 0x0000ff));

    // A track of a server has no file to read: its picture is the thumbnail.
    const auto from_server = panel_kit::run_load_job(cover_load_job(remote, false, store));
    ASSERT_TRUE(from_server);
    // The format tells which source answered. The thumbnail went in as PNG and comes back as JPEG,
    // while the picture beside the song stays a PNG.
    EXPECT_EQ((*from_server)->format, "jpeg");
    // Without a store there is nowhere left to look for a server's track, and the job ends with no
    // picture instead of trying to open the address as a file.
    EXPECT_FALSE(panel_kit::run_load_job(cover_load_job(remote, false, std::nullopt)));
    // A local track reads its own picture, whatever the store holds.
    const auto local = panel_kit::run_load_job(cover_load_job(song.string(), true, store));
    ASSERT_TRUE(local);
    EXPECT_EQ((*local)->format, "png");
}

// The picture is loaded apart from the rows, so the panel must ask for it whatever it is drawing.
// If only the track view asked, a reload while the form is open would leave the form without its
// background.
TEST_F(MetadataPanelTest, TheCoverStaysBehindTheEditFormAfterALibraryChange) {
    zyv::library::testing_support::TempDir dir;
    const auto song = dir / "song.flac";
    std::ofstream(song) << "not audio";
    zyv::library::testing_support::write_bytes(
        dir / "cover.png", zyv::library::testing_support::make_image(8, 8, "PNG", 0x0000ff));
    const auto id = add({.path = song.string(), .title = "Song", .artist = "Ada"});
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    auto panel = make(c);
    select(id);
    // The picture arrives some time after the track is selected. The form is opened only once it
    // is there, so that the later checks are about keeping and reloading it.
    ASSERT_TRUE(wait_for([&] { return !panel->cover_url().isEmpty(); }));
    panel->start_edit();
    ASSERT_TRUE(panel->editing());
    EXPECT_FALSE(panel->cover_url().isEmpty());
    // The change drops the loaded picture; the form's render must load it again.
    Q_EMIT catalogue->library_event(services::LibraryEvent::Changed);
    EXPECT_TRUE(panel->editing());
    EXPECT_TRUE(wait_for([&] { return !panel->cover_url().isEmpty(); }));
    // Checked again after the wait, to be sure the picture came back behind the form and not
    // because the form had closed.
    EXPECT_TRUE(panel->editing());
}

TEST(EditSessionRules, EditsAndRomanizedSortNames) {
    const auto fields = metadata_edit_fields();
    // Stands for the tags read from the file: pairs of a field and its text. Kinds that are not
    // listed count as empty, which matches the empty inputs for them.
    zyv::library::FieldListing tags;
    tags.push_back({zyv::library::TagField{zyv::library::TagFieldKind::Title, {}, {}}, "Old"});
    tags.push_back({zyv::library::TagField{zyv::library::TagFieldKind::Comment, {}, {}}, "note"});
    // One input per edit field, in the same order. Index 0 is the title and index 12 the comment,
    // and the other eleven are empty both here and in the file, so they give no edit.
    std::vector<std::string> inputs(fields.size());
    inputs[0] = "Old";
    inputs[12] = "note";
    EXPECT_TRUE(tag_edits(fields, inputs, tags).empty());
    inputs[0] = " Old";  // surrounding spaces count as a change, written as typed
    inputs[12] = "";     // cleared: the tag is removed
    const auto edits = tag_edits(fields, inputs, tags);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0].value, " Old");
    EXPECT_EQ(edits[1].field.kind, zyv::library::TagFieldKind::Comment);
    // An edit without a value means that the tag is to be removed. It is kept apart from an edit
    // with text, which is written exactly as typed, leading space included.
    EXPECT_FALSE(edits[1].value);

    // One call of romanize_job: the name, what is in its sort input, the sort name already stored,
    // and the outcome. The last flag stands for kana found in some other name of the same track.
    struct Case {
        std::string name, sort_text, stored;
        RomanizeOutcome out;
        bool japanese = false;  // another name of the track holds kana
    };
    // The order of precedence shows in the rows. Text typed into the sort input is never replaced,
    // then a stored sort name is taken as it is, and only then is the name itself romanised. A
    // name with kana and Han needs the dictionary, which is null here, but a stored sort name
    // makes the dictionary unnecessary.
    for (const Case& c : std::vector<Case>{
             {"Ada", "", "", {RomanizeKind::skip, ""}},
             {"周杰伦",
              "",
              "",
              {RomanizeKind::value, *romanize::romanize("周杰伦", nullptr, false)}},
             {"周杰伦", "Mine", "", {RomanizeKind::skip, ""}},
             {"宇多田ヒカル", "", "", {RomanizeKind::needs_dictionary, ""}},
             {"宇多田ヒカル", "", "Utada Hikaru", {RomanizeKind::value, "Utada Hikaru"}},
             // Any Unicode white space leaves the sort input blank.
             {"周杰伦",
              "\u2003\u2028",
              "",
              {RomanizeKind::value, *romanize::romanize("周杰伦", nullptr, false)}},
             {"周杰伦", "\u205f", "Zhou", {RomanizeKind::value, "Zhou"}},
             // An iteration mark is Han only when the names read as Japanese.
             {"々", "", "", {RomanizeKind::skip, ""}},
             {"々", "", "", {RomanizeKind::needs_dictionary, ""}, true},
         }) {
        RomanizeJob job{1, c.name, c.sort_text, c.stored};
        // Whether Han reads as Japanese is decided outside the job and handed in: kana in the name
        // itself, or the flag of the case. That is why the iteration mark alone is skipped in one
        // row and needs the dictionary in the next.
        EXPECT_EQ(romanize_job(job, nullptr, c.japanese || romanize::has_kana(c.name)), c.out)
            << c.name << " sort \"" << c.sort_text << "\"";
    }
    for (const char* text : {"", " \t", "\u00a0\u3000", "\u2003", "\u2028\u2029", "\u1680\u0085"})
        EXPECT_TRUE(blank(text)) << text;
    // The zero width space U+200B looks empty but is not white space in Unicode, so an input that
    // holds it counts as filled.
    for (const char* text : {"a", "\u200b", " x\u2003"}) EXPECT_FALSE(blank(text)) << text;
    // The four pairs of the form, names falling back to the library's.
    std::vector<std::string> typed(fields.size());
    // The title input holds just spaces and counts as blank, so its name comes from the library.
    // The artist input is filled, and what was typed wins over the library's "x".
    typed[0] = "  ";
    typed[2] = "周杰伦";
    const auto jobs =
        romanize_jobs(fields, typed, {"Lib title", "x", "LP", "AA"}, {"", "", "", ""});
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(jobs[0].name, "Lib title");
    EXPECT_EQ(jobs[1].name, "周杰伦");
    // A job remembers which input its result goes to. The artist is typed at index 2 and its sort
    // name belongs at 3, the same index the form tests read.
    EXPECT_EQ(jobs[1].sort_input, 3u);
}

// Adds a real audio file with tags to the panel fixture, a library row that points at it, and a
// panel that shows it, so saving can be checked on disk as well as in the library.
class MetadataEditTest : public MetadataPanelTest {
protected:
    void SetUp() override {
        MetadataPanelTest::SetUp();
        // The file sits next to the test's database and thus in the rig's own folder, where a test
        // may overwrite or remove it.
        file = db_path().parent_path() / "tone.flac";
        ASSERT_TRUE(
            zyv::library::tag_testing::make_tone(file, {{"title", "Old"}, {"artist", "周杰伦"}}));
        // The row repeats the file's tags, so form and library agree at the start and a later
        // difference can only come from the save.
        id = add({.path = file.string(), .title = "Old", .artist = "周杰伦"});
        open();
        auto c = metadata_config_default();
        c.source = MetadataSource::selected;
        panel = make(c);
        select(id);
    }
    // Reads the title from the file on each call, never from the panel or the library. A library
    // that was updated while the file was not would show up here.
    std::string file_title() {
        auto tags = zyv::library::read_tag_fields(file);
        EXPECT_TRUE(tags);
        return tags ? file_value(*tags,
                                 zyv::library::TagField{zyv::library::TagFieldKind::Title, {}, {}})
                    : "";
    }

    std::filesystem::path file;
    std::int64_t id = 0;
    // Being a member of the derived fixture, the panel is destroyed before the query, selection
    // and context of the base that it was made with.
    std::shared_ptr<MetadataPanel> panel;
};

TEST_F(MetadataEditTest, SavingATitleWritesTheFileAndTheLibrary) {
    panel->toggleEdit();
    EXPECT_EQ(panel->face(), "edit");
    // The tags are read by a job and handed over later, even though this panel runs its jobs at
    // once. Until then the form has no inputs to type into.
    ASSERT_TRUE(wait_for([&] { return panel->tags_loaded(); }));
    ASSERT_TRUE(panel->edit_inputs());
    EXPECT_EQ((*panel->edit_inputs())[0], "Old");
    panel->setEditText(0, "New");
    panel->saveEdit();
    // The form closes itself when the write has succeeded, so its closing is the sign that the
    // file can be checked.
    ASSERT_TRUE(wait_for([&] { return !panel->editing(); }));
    EXPECT_EQ(file_title(), "New");
    // A track is named by its source, its path and a number within the file. The number is 0 for a
    // file that is one whole track.
    const zyv::library::TrackLocation at{zyv::library::source_name("local"), file.string(), 0};
    // The library follows the file a little later, so its row is waited for while the file was
    // checked directly.
    ASSERT_TRUE(wait_for([&] {
        auto t = catalogue->catalog_track(at);
        return t && t->title == "New";
    }));
}

TEST_F(MetadataEditTest, NothingChangedClosesWithoutWritingAndRomanizeFillsSortNames) {
    // The time of the last write shows whether the file was touched at all, which its tags could
    // not show if the same values were written again.
    const auto before = std::filesystem::last_write_time(file);
    panel->toggleEdit();
    ASSERT_TRUE(wait_for([&] { return panel->tags_loaded(); }));
    panel->saveEdit();
    // No waiting here: without a single edit there is nothing to run, and the form closes within
    // the call.
    EXPECT_FALSE(panel->editing());
    EXPECT_EQ(std::filesystem::last_write_time(file), before);

    // From the menu with no form open: the form opens and fills once read.
    panel->request_romanize();
    // The form opens at once, but the sort names can only be filled after the tags have been read.
    // The wait therefore looks at the filled input as well as at the loaded flag.
    ASSERT_TRUE(panel->editing());
    ASSERT_TRUE(
        wait_for([&] { return panel->tags_loaded() && !(*panel->edit_inputs())[3].empty(); }));
    EXPECT_EQ((*panel->edit_inputs())[3], *romanize::romanize("周杰伦", nullptr, false));
    // Romanising fills just the names that have a reading. The Latin title leaves its sort input
    // blank instead of copying the title into it.
    EXPECT_TRUE((*panel->edit_inputs())[1].empty());  // "Old" has no reading
    // The filled-in names were never saved: cancelling drops them and brings back the track view.
    panel->cancelEdit();
    EXPECT_EQ(panel->face(), "track");
}

// The jobs held back by the test: a failed write keeps the form and what was
// typed, a save the user closed still reaches the library, a file that
// cannot be read leaves only Cancel.
TEST_F(MetadataEditTest, FailuresKeepTheFormAndAClosedSaveStillReachesTheLibrary) {
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    // A second panel on the same track, whose jobs wait in the queue. Reading and writing then
    // happen exactly when the test says so.
    auto held = make(c, true);
    // Runs what is queued, including jobs added by a running one. That works because push_back on
    // a deque leaves the reference to its front element valid; with a vector the running function
    // could be moved away.
    auto run_jobs = [&] {
        for (; !jobs.empty(); jobs.pop_front()) jobs.front()();
    };
    // A read that lands after the form closed is dropped.
    held->toggleEdit();
    // The form is closed while its read is still in the queue, so the job below runs for a form
    // that no longer exists.
    held->cancelEdit();
    run_jobs();
    QCoreApplication::processEvents();  // the read's posted answer finds no form
    EXPECT_FALSE(held->editing());
    EXPECT_FALSE(held->tags_loaded());

    held->toggleEdit();
    run_jobs();
    ASSERT_TRUE(wait_for([&] { return held->tags_loaded(); }));
    // Keeps the good file aside. Its place is taken by a text file that cannot be written as
    // audio, which makes the coming save fail.
    std::filesystem::copy_file(file, file.string() + ".keep");
    { std::ofstream(file, std::ios::trunc) << "no audio here"; }
    held->setEditText(0, "Typed");
    held->saveEdit();
    // The save is only queued at this point, so the panel must already say that it is saving
    // before any work has been done.
    EXPECT_TRUE(held->saving());
    run_jobs();
    ASSERT_TRUE(wait_for([&] { return !held->saving(); }));
    // After a failed write the form stays open, with a note and the typed text, so that the user
    // can try again without typing it a second time.
    EXPECT_TRUE(held->editing());
    EXPECT_FALSE(held->error_note().isEmpty());
    EXPECT_EQ((*held->edit_inputs())[0], "Typed");

    // The file back; the user closes the form while the save runs.
    std::filesystem::rename(file.string() + ".keep", file);
    // Nothing is typed again: this save writes the "Typed" that was kept from the failed one. The
    // old note goes away as soon as the new attempt starts, not when it ends.
    held->saveEdit();
    EXPECT_TRUE(held->error_note().isEmpty());
    // Closing the form takes back nothing: the queued save still runs below, and both the library
    // and the file must end up with the new title.
    held->toggleEdit();
    EXPECT_FALSE(held->editing());
    run_jobs();
    const zyv::library::TrackLocation at{zyv::library::source_name("local"), file.string(), 0};
    ASSERT_TRUE(wait_for([&] {
        auto t = catalogue->catalog_track(at);
        return t && t->title == "Typed";
    }));
    EXPECT_EQ(file_title(), "Typed");

    // Unreadable: the note says why, and saving does nothing.
    std::filesystem::remove(file);
    held->toggleEdit();
    run_jobs();
    ASSERT_TRUE(wait_for([&] { return !held->error_note().isEmpty(); }));
    // A note without loaded tags marks a form that could not be read, unlike the failed save
    // above, where the tags stayed loaded.
    EXPECT_FALSE(held->tags_loaded());
    // Saving needs loaded tags to compare the inputs with. Without them the call neither starts a
    // save nor queues a job.
    held->saveEdit();
    EXPECT_FALSE(held->saving());
    EXPECT_TRUE(jobs.empty());
}

// A cue sheet's tracks share one audio file: saving the second one's title
// and title sort name leaves the file as it was and changes only that
// track's row, and the reload that follows the save keeps the new values.
// (Artist sort names belong to the artist, shared by every row, so the
// per-row check uses the title's.)
TEST_F(MetadataPanelTest, SavingACueTrackChangesOnlyItsLibraryRow) {
    const auto music = db_path().parent_path() / "cue-album";
    std::filesystem::create_directories(music);
    const auto file = music / "album.flac";
    ASSERT_TRUE(zyv::library::tag_testing::make_tone(file, {{"title", "Whole"}, {"artist", "Band"}}));
    {
        // The stream is closed at the end of this block, so the whole sheet is on disk before the
        // library scans the folder.
        std::ofstream sheet(music / "album.cue");
        // Index times are minutes, seconds and frames, with 75 frames to a second. The second
        // track starts at frame 20, about 0.27 seconds into the file.
        sheet << "PERFORMER \"Band\"\nTITLE \"Cue Album\"\nFILE \"album.flac\" WAVE\n"
                 "TRACK 01 AUDIO\nTITLE \"One\"\nINDEX 01 00:00:00\n"
                 "TRACK 02 AUDIO\nTITLE \"Two\"\nINDEX 01 00:00:20\n";
    }
    // The settings have to be in place before open(), as the scan is what turns the sheet into two
    // rows. No row is added by hand in this test.
    core::update_settings([&](core::Settings& st) {
        st.library_roots = {music};
        st.watch_library = true;  // a watched root is scanned at opening
        st.session.last_scan = 0;
    });
    open();
    // Both tracks have the same source and path. Only the last number tells them apart, 1 and 2 as
    // in the sheet, where a plain file would have 0.
    const zyv::library::TrackLocation one{zyv::library::source_name("local"), file.string(), 1};
    const zyv::library::TrackLocation two{zyv::library::source_name("local"), file.string(), 2};
    // Waits until the scan has ended and the second track can be read. The limit is a generous
    // minute, since this is a real scan and not a fake.
    ASSERT_TRUE(wait_for([&] { return catalogue->idle() && catalogue->catalog_read_track(two); },
                         std::chrono::milliseconds(60000)));
    const auto id = catalogue->catalog_read_track(two)->first;
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Content and time stamp are both kept. Equal bytes alone would not reveal a rewrite that
    // happened to produce the same file.
    const std::string before = bytes();
    const auto stamp = std::filesystem::last_write_time(file);

    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    auto panel = make(c);
    select(id);
    panel->toggleEdit();
    ASSERT_TRUE(wait_for([&] { return panel->tags_loaded(); }));
    // The form holds the file's own tags, as for any track.
    EXPECT_EQ((*panel->edit_inputs())[0], "Whole");
    // The two inputs differ from the file's tags, which makes them edits. For a track of a sheet
    // they must go to its row alone, because the file's title belongs to the album as a whole.
    panel->setEditText(0, "Second Song");
    panel->setEditText(1, "Second Song, The");
    panel->saveEdit();
    ASSERT_TRUE(wait_for([&] { return !panel->editing(); }));
    // The save is followed by a reload. Only when the catalogue is idle again do the checks below
    // show that the new values were not replaced by those of the sheet.
    ASSERT_TRUE(wait_for([&] { return catalogue->idle(); }));

    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
    const auto edited = catalogue->catalog_track(two);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->title, "Second Song");
    // The first of the sort names is the title's.
    EXPECT_EQ(std::get<0>(catalogue->catalog_sort_names(id)), "Second Song, The");
    const auto other = catalogue->catalog_track(one);
    ASSERT_TRUE(other);
    // The first track lies in the same file, so an update by path alone would have renamed it too.
    EXPECT_EQ(other->title, "One");
    EXPECT_EQ(std::get<0>(catalogue->catalog_sort_names(catalogue->catalog_read_track(one)->first)),
              "");
}

TEST_F(MetadataPanelTest, RestoredPanelsReadTheirRecordOrTheDefaults) {
    open();
    core::dock::PanelState state;
    state.panel_name = "metadata";
    // Rebuilds a panel as a saved layout would: the record travels as the payload, and the factory
    // reads it. The cast gives null if the factory returned another kind of panel, which the fatal
    // checks catch.
    auto restore = [&](const char* json) {
        const core::dock::PanelInfo info = core::dock::PanelPayload{core::Json::parse(json)};
        return std::dynamic_pointer_cast<MetadataPanel>(metadata_panel_factory()({}, state, info));
    };
    auto good = restore(R"({"display": "table", "fields": ["album"]})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->config().display, MetadataDisplay::table);
    EXPECT_EQ(good->config().shown, std::vector<std::string>{"album"});
    // A number where a word is expected fails the whole record. The panel still opens, with the
    // defaults, instead of being lost from the layout.
    auto bad = restore(R"({"display": 7})");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->config(), metadata_config_default());
    // A duplicate starts with the same settings as its model, here a table with a single field,
    // not with the defaults.
    auto copy = std::dynamic_pointer_cast<MetadataPanel>(good->duplicate());
    EXPECT_EQ(copy->config(), good->config());
}

TEST_F(MetadataPanelTest, SettingsSectionsFollowTheOptionsAndTheSearch) {
    open();
    MetadataConfig config = metadata_config_default();
    // A short list with a known order, and no cover. The opacity row is therefore absent at first,
    // and the first positions of the field list are known.
    config.shown = {"album", "genre", "year"};
    config.cover = false;
    auto panel = make(config);
    // The ids of the rows left by a search, in drawing order. A search that matches nothing gives
    // no section at all, which turns into an empty list here.
    auto ids = [&](const std::string& query) {
        std::vector<std::string> out;
        if (auto s = metadata_settings_section(*panel, panel_kit::settings_search(query)))
            for (const auto& r : s->rows) out.push_back(r.id);
        return out;
    };
    // Builds the section anew on each call, so the row belongs to the config of the moment. An id
    // that is not offered is recorded as a failure and gives an empty row.
    auto row = [&](const std::string& id) {
        auto s = metadata_settings_section(*panel, panel_kit::settings_search(""));
        if (s)
            for (auto& r : s->rows)
                if (r.id == id) return r;
        ADD_FAILURE() << "no row " << id;
        return panel_api::SettingRow{};
    };
    EXPECT_EQ(ids(""), (std::vector<std::string>{
                           "metadata-source", "valign-row", "metadata-display", "align-row",
                           "metadata-cover-background", "metadata-hide-empty", "metadata-fields"}));
    EXPECT_EQ(row("metadata-hide-empty").description, i18n::tr("metadata-hide-empty.description"));
    EXPECT_EQ(ids("blank"), std::vector<std::string>{"metadata-hide-empty"});
    EXPECT_EQ(ids("n/a").front(), "metadata-hide-empty");  // the field list's text says it too
    EXPECT_EQ(ids("tags"), std::vector<std::string>{"metadata-fields"});
    EXPECT_TRUE(ids("qqqzzz").empty());

    // The cover brings its opacity row; typed values are clamped and rounded.
    row("metadata-cover-background").set(1);
    EXPECT_TRUE(panel->config().cover);
    // This row exists only since the cover was switched on. Typed values are held to the range and
    // rounded, 150 to 100 and 12.6 to 13, unlike set_cover_opacity, which stores 250 as it is.
    row("metadata-cover-opacity").set(150);
    EXPECT_EQ(panel->config().cover_opacity, 100.0f);
    row("metadata-cover-opacity").set(12.6f);
    EXPECT_EQ(panel->config().cover_opacity, 13.0f);

    // The table: no alignment row, and the Rows section; the sheet: neither.
    EXPECT_FALSE(metadata_table_rows_section(*panel, panel_kit::settings_search("")));
    // Rows take their value as a float, so a choice is passed as the number of its enum value.
    row("metadata-display").set(float(int(MetadataDisplay::table)));
    const auto table = ids("");
    EXPECT_EQ(std::count(table.begin(), table.end(), "align-row"), 0);
    auto rows = metadata_table_rows_section(*panel, panel_kit::settings_search("Rows"));
    ASSERT_TRUE(rows);
    // The search text matches the section's own name, and both of its rows stay. Index 0 is
    // stripes.
    ASSERT_EQ(rows->rows.size(), 2u);
    rows->rows[0].set(1);
    EXPECT_TRUE(panel->config().stripes);

    // The field list: shown fields in order with moves, then the hidden ones.
    auto fields = row("metadata-fields");
    // Three shown fields come first and at least one hidden field follows, which is what the fixed
    // positions 0 to 3 below rely on.
    ASSERT_GE(fields.checklist.size(), 4u);
    EXPECT_EQ(fields.checklist[0].key, "album");
    EXPECT_EQ(fields.checklist[2].key, "year");
    EXPECT_TRUE(fields.checklist[2].checked);
    EXPECT_FALSE(fields.checklist[3].checked);
    // A move by -1 takes the field one place up: album, genre, year becomes genre, album, year.
    // The change goes to the panel's config, while this row is still the one built before.
    fields.move_entry("genre", -1);
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"genre", "album", "year"}));
    // Hiding a field forgets its place. The album stood second, and after being switched off and
    // on it is last.
    fields.set_column("album", false);
    fields.set_column("album", true);  // back at the end, not at its place
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"genre", "year", "album"}));
    // A key the catalogue does not offer keeps its place but gets no entry.
    const bool tempo = core::tempo_analysis();
    core::set_tempo_analysis(false);
    // The field is added while tempo analysis is off. The config keeps it, so that it is drawn
    // again once tempos are measured, but the list does not offer it.
    panel->set_field_shown("bpm", true);
    const auto entries = field_list_entries(panel->config());
    EXPECT_TRUE(
        std::none_of(entries.begin(), entries.end(), [](const auto& e) { return e.key == "bpm"; }));
    EXPECT_EQ(panel->config().shown.back(), "bpm");
    // Tempo analysis is a setting shared by the whole program, so the earlier value is put back
    // for later tests.
    core::set_tempo_analysis(tempo);
    row("metadata-source").set(float(int(MetadataSource::library)));
    EXPECT_EQ(panel->config().source, MetadataSource::library);
}

// Through the panel settings window: the Content page holds the main
// section; a table's Rows section opens the Appearance page, ahead of Opacity.
TEST_F(MetadataPanelTest, ItsSettingsWindowShowsTheContentPageAndTheTableRows) {
    open();
    auto c = metadata_config_default();
    c.display = MetadataDisplay::table;
    auto panel = make(c);
    panel_api::PanelSettingsController window(panel, nullptr);
    // Lists what the window shows as plain texts: a section heading as "#" and its title id, an
    // item as its row id. Order and placement can then be compared in one go.
    auto ids = [&] {
        std::vector<std::string> out;
        for (const auto& it : window.shown().items())
            out.push_back(it.section ? "#" + it.head.title_id : it.row.id);
        return out;
    };
    window.selectPage(panel_api::kFirstKindPage);
    std::vector<std::string> rows;
    for (const auto& id : ids())
        if (!id.starts_with("#") || id == "#library-section-rows") rows.push_back(id);
    // Headings were dropped except that of the Rows section, so this list would show it if it had
    // strayed onto the Content page. There is no alignment row, as the panel draws a table, and
    // the opacity row is there because the cover is on by default.
    EXPECT_EQ(rows, (std::vector<std::string>{"metadata-source", "valign-row", "metadata-display",
                                              "metadata-cover-background", "metadata-cover-opacity",
                                              "metadata-hide-empty", "metadata-fields"}));
    window.selectPage(int(panel_api::kAppearancePage));
    const auto looks = ids();
    // A fatal check, because the next comparison takes the first four entries by position.
    ASSERT_GE(looks.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(looks.begin(), looks.begin() + 4),
              (std::vector<std::string>{"#library-section-rows", "library-stripes",
                                        "library-row-borders", "#panel-section-opacity"}));
    window.selectPage(int(panel_api::kFirstKindPage));
    // A write reaches the panel, and the next build of the page follows it.
    panel->set_display(MetadataDisplay::sheet);
    window.redraw();
    const auto sheet = ids();
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "align-row"), 1);
    // Its alignment picker is drawn by the three icons.
    QStringList icons;
    // The row number in the list model is the index in items(), which is how the choices of the
    // alignment row are read through the same role that the view uses.
    const auto& items = window.shown().items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].section && items[i].row.id == "align-row")
            for (const auto& choice :
                 window.shown()
                     .data(window.shown().index(int(i)), panel_api::SettingsItems::ChoicesRole)
                     .toList())
                icons << choice.toMap().value("icon").toString();
    EXPECT_EQ(icons, (QStringList{"icons/align-left.svg", "icons/align-center.svg",
                                  "icons/align-right.svg"}));
    // Back on the sheet, the Rows section must be gone from both pages: here from Content, and
    // below from Appearance, which then starts with Opacity.
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "#library-section-rows"), 0);
    window.selectPage(int(panel_api::kAppearancePage));
    const auto sheet_looks = ids();
    EXPECT_EQ(std::count(sheet_looks.begin(), sheet_looks.end(), "#library-section-rows"), 0);
    ASSERT_FALSE(sheet_looks.empty());
    EXPECT_EQ(sheet_looks.front(), "#panel-section-opacity");
    // The window's search finds Hide Empty Fields by "n/a".
    window.set_search_text("n/a");
    window.redraw();
    const auto found = ids();
    EXPECT_NE(std::find(found.begin(), found.end(), "metadata-hide-empty"), found.end());
}

// One line of text tall at least, at the application's text size.
TEST_F(MetadataPanelTest, MinimumHeightFollowsTheTextSize) {
    // Made without opening a library: the minimum size depends on the text size and the frame
    // alone.
    auto panel = make(metadata_config_default());
    const float before = design::app_font_size();
    design::set_app_font_size(16);
    // The height follows the text size one to one, from 16 to 20, while the width stays at 96.
    EXPECT_EQ(panel->min_size(), (panel_api::PanelSize{96, 16}));
    design::set_app_font_size(20);
    EXPECT_EQ(panel->min_size(), (panel_api::PanelSize{96, 20}));
    panel->update_chrome([](core::PanelChrome& chrome) { chrome.min_height = -3.0f; });
    EXPECT_EQ(panel->min_size().height, 0.0f);  // a negative frame value counts as 0
    // The text size is global, and other tests may measure with it.
    design::set_app_font_size(before);
}

TEST_F(MetadataPanelTest, FindOnlineAndRomanizeOnlyForALocalTrack) {
    const auto id = add({.path = "/m/x/song.flac", .title = "Song", .artist = "Ada"});
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    auto panel = make(c);
    // Builds the menu afresh for each question, because its entries depend on the selection, the
    // source and the MusicBrainz switch at that moment.
    auto has = [&](const char* entry) {
        const auto ids = panel->popup_menu({}, 0).ids();
        return std::find(ids.begin(), ids.end(), entry) != ids.end();
    };
    // The switch is global. Its value is remembered, set on purpose for both halves of the test,
    // and put back at the end.
    const bool musicbrainz = net::musicbrainz_enabled();
    net::set_musicbrainz_enabled(true);
    EXPECT_FALSE(has("metadata-find-online"));  // nothing selected yet
    select(id);
    EXPECT_TRUE(has("metadata-find-online"));
    EXPECT_TRUE(has("metadata-romanize-sort-names"));
    const auto ids = panel->popup_menu({}, 0).ids();
    // Compares positions within one list. Both entries were found to exist just above, so neither
    // search can end at the list's end and make the order meaningless.
    EXPECT_LT(std::find(ids.begin(), ids.end(), "metadata-find-online"),
              std::find(ids.begin(), ids.end(), "metadata-romanize-sort-names"));
    // The two sit in one group; without finding online, romanising leads
    // the group after the cover entry.
    const auto own_part = [&] {
        // The ids need a name of their own, since the result is cut out by iterators into them.
        // The part is the cover entry and the three entries after it.
        auto all = panel->popup_menu({}, 0).ids();
        const auto cover = std::find(all.begin(), all.end(), "metadata-cover-background");
        return std::vector<std::string>(cover, cover + 4);
    };
    EXPECT_EQ(own_part(), (std::vector<std::string>{"metadata-cover-background", "-",
                                                    "metadata-find-online",
                                                    "metadata-romanize-sort-names"}));
    net::set_musicbrainz_enabled(false);
    EXPECT_FALSE(has("metadata-find-online"));
    EXPECT_TRUE(has("metadata-romanize-sort-names"));
    // Just three entries are compared now. With finding online switched off, the fourth belongs to
    // whatever follows the group.
    const auto without = own_part();
    EXPECT_EQ(std::vector<std::string>(without.begin(), without.begin() + 3),
              (std::vector<std::string>{"metadata-cover-background", "-",
                                        "metadata-romanize-sort-names"}));
    // Switched on again before the source changes, so that the missing entry below is due to the
    // library totals and not to the switch.
    net::set_musicbrainz_enabled(true);
    panel->set_source(MetadataSource::library);
    EXPECT_FALSE(has("metadata-find-online"));
    EXPECT_FALSE(has("metadata-romanize-sort-names"));
    net::set_musicbrainz_enabled(musicbrainz);
}

// A right press on a row arms the body menu's copy entry with the row's
// text; a row with nothing to copy arms none, and the header menu never has
// it. The copy submenu goes with a shown track only.
TEST_F(MetadataPanelTest, TheBodyMenuCopiesThePressedRow) {
    const auto id = add({.path = "/m/x/song.flac", .title = "Song", .artist = "Ada"});
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    auto panel = make(c);
    select(id);
    std::vector<std::string> copied;
    // One copy of the desktop operations is changed and another kept. The replacement writes into
    // a local list, so the saved one has to be back before that list is gone.
    auto ops = panel_api::desktop_ops();
    const auto saved = ops;
    ops.copy_text = [&](const std::string& text) { copied.push_back(text); };
    panel_api::set_desktop_ops(ops);
    // The panel hands out a new menu each time, and the caller owns it; the unique_ptr deletes it
    // after use.
    auto body = [&] {
        return std::unique_ptr<panel_api::MenuModel>(
            static_cast<panel_api::MenuModel*>(panel->contextMenu()));
    };
    auto has = [](const panel_api::Menu& m, const char* id) {
        const auto ids = m.ids();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };

    EXPECT_LT(body()->rowOf("metadata-copy-field"), 0) << "nothing pressed yet";
    // A list copies as its items joined with commas. The note that says the tags are the artist's
    // is not part of the text.
    EXPECT_EQ(copy_text(ListValue{{"city pop", "j-pop", "funk"}, "artist"}), "city pop, j-pop, funk");
    EXPECT_EQ(copy_text(LoadingValue{}), "");
    EXPECT_EQ(copy_text(EmptyValue{}), "");
    // The pressed row is passed as label and text. An empty text arms nothing, so no entry appears
    // that would clear the clipboard.
    panel->rowPressed("Size", QString::fromStdString(copy_text(LoadingValue{})));
    EXPECT_LT(body()->rowOf("metadata-copy-field"), 0) << "a loading value copies nothing";

    panel->rowPressed("Tags", "city pop, j-pop, funk");
    auto menu = body();
    const int row = menu->rowOf("metadata-copy-field");
    ASSERT_EQ(row, 0) << "the copy entry leads the body menu";
    // The entry names the pressed row, so the user sees what will be copied before choosing it.
    EXPECT_EQ(menu->data(menu->index(row), panel_api::MenuModel::LabelRole).toString().toStdString(),
              i18n::tr("metadata-copy-field", {{"field", "Tags"}}));
    EXPECT_TRUE(menu->activate(row));
    EXPECT_EQ(copied, std::vector<std::string>{"city pop, j-pop, funk"});
    // Still armed after the copy; the header menu has no copy entry.
    EXPECT_EQ(body()->rowOf("metadata-copy-field"), 0);
    EXPECT_FALSE(has(panel->popup_menu({}, 0), "metadata-copy-field"));
    panel_api::set_desktop_ops(saved);

    // Copying the track's texts needs a track. With the library's totals shown, the submenu is
    // absent altogether.
    EXPECT_TRUE(has(panel->popup_menu({}, 0), "panel-copy"));
    panel->set_source(MetadataSource::library);
    EXPECT_FALSE(has(panel->popup_menu({}, 0), "panel-copy"));
}

// The Fields submenu: one check item per catalogue field (no BPM unless
// tempos are measured), checked while shown; a pick appends or removes.
TEST_F(MetadataPanelTest, TheFieldsSubmenuShowsAndHidesFields) {
    open();
    auto c = metadata_config_default();
    c.shown = {"album", "bpm"};
    auto panel = make(c);
    const bool tempo = core::tempo_analysis();
    // Takes the submenu out by value, because the menu it belongs to is gone when the lambda
    // returns.
    auto fields = [&] {
        const auto menu = panel->popup_menu({}, 0);
        const auto* sub = menu.find("metadata-fields");
        return sub ? sub->submenu : std::vector<panel_api::MenuEntry>{};
    };
    // The pointer leads into the list that was passed in, so the lists are kept in named variables
    // for as long as their entries are used.
    auto entry = [&](const std::vector<panel_api::MenuEntry>& list, const char* key) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const panel_api::MenuEntry& e) { return e.id == key; });
        return it == list.end() ? nullptr : &*it;
    };
    core::set_tempo_analysis(false);
    auto off = fields();
    // The 44 fields of the catalogue less BPM. The panel's own list still holds "bpm" here, which
    // does not bring the entry back.
    EXPECT_EQ(off.size(), 43u);
    EXPECT_FALSE(entry(off, "bpm")) << "no BPM entry while tempos are not measured";
    core::set_tempo_analysis(true);
    auto on = fields();
    ASSERT_EQ(on.size(), 44u);
    EXPECT_EQ(on.front().label, i18n::tr("metadata-field-title-sort"));
    ASSERT_TRUE(entry(on, "album") && entry(on, "rating"));
    EXPECT_TRUE(entry(on, "album")->checked());
    EXPECT_FALSE(entry(on, "rating")->checked());
    // A pick changes the config at once: a field that was hidden goes to the end of the list, and
    // one that was shown is taken out, with the rest keeping their order.
    entry(on, "rating")->action();
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"album", "bpm", "rating"}));
    // The entry was built before the pick and still answers correctly: the check mark asks for the
    // state when it is drawn and is not a stored value.
    EXPECT_TRUE(entry(on, "rating")->checked());
    entry(on, "album")->action();
    EXPECT_EQ(panel->config().shown, (std::vector<std::string>{"bpm", "rating"}));
    core::set_tempo_analysis(tempo);
}

// The listens and bookmarks of the facts, from the store: a play 31 days
// back is a first and last play but no recent one; a bookmark without a name
// is listed by its position, the named ones by name, in position order.
TEST_F(MetadataPanelTest, ListensAndBookmarksFromTheStore) {
    const std::int64_t now = 1700000000, day = 86400;  // the rig's clock
    const auto old_one = add({.path = "/m/old.flac", .title = "Old", .artist = "Ada"});
    const auto fresh = add({.path = "/m/new.flac", .title = "New", .artist = "Ada"});
    const auto never = add({.path = "/m/never.flac", .title = "Never", .artist = "Ada"});
    // Writes a listen straight into the store, with the time in seconds. The texts are
    // placeholders, as the facts are found by the track id.
    auto listen = [&](std::int64_t id, std::int64_t at) {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES (" +
            std::to_string(id) + ", " + std::to_string(at) + ", 't', 'a', 'b', 'g')");
    };
    // One listen 31 days back for the first track, and two for the second at 40 days and at 1 day.
    // The days are counted from the same fixed time that the fake clock gives.
    listen(old_one, now - 31 * day);
    listen(fresh, now - 40 * day);
    listen(fresh, now - day);
    // The later bookmark is inserted first, so the order of insertion cannot pass for the order by
    // position. 187400 ms are 187 whole seconds, shown as 3:07, and the one at 5 seconds comes
    // before it by its name.
    sql("INSERT INTO bookmarks (track_id, position_ms, name, created) VALUES (" +
        std::to_string(old_one) + ", 187400, '', 1), (" + std::to_string(old_one) +
        ", 5000, 'intro', 1)");
    open();
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    // Empty rows have to stay visible here, as some of the checks are about a row that exists and
    // holds an empty value.
    c.hide_empty = false;
    c.shown = {"first_played", "last_played", "recent_plays", "bookmarks"};
    auto panel = make(c);
    auto value = [&](std::string_view key) {
        const auto* r = row(*panel, key);
        return r ? copy_text(r->value) : std::string("<no row>");
    };
    auto date = [](std::int64_t t) { return i18n::format_local_date(t); };

    select(old_one);
    // A single listen is both the first and the last play. It lies outside the period for recent
    // plays, so that count is 0.
    EXPECT_EQ(value("first_played"), date(now - 31 * day));
    EXPECT_EQ(value("last_played"),
              i18n::format_ago(31 * day) + " (" + date(now - 31 * day) + ")");
    EXPECT_EQ(value("recent_plays"), "0");
    EXPECT_EQ(value("bookmarks"), "intro, 3:07");

    select(fresh);
    EXPECT_EQ(value("first_played"), date(now - 40 * day));
    EXPECT_EQ(value("last_played"), i18n::format_ago(day) + " (" + date(now - day) + ")");
    // Of the two listens, the one from yesterday is recent and the one from 40 days back is not.
    EXPECT_EQ(value("recent_plays"), "1");
    EXPECT_TRUE(std::holds_alternative<EmptyValue>(row(*panel, "bookmarks")->value));

    select(never);
    EXPECT_TRUE(std::holds_alternative<EmptyValue>(row(*panel, "first_played")->value));
    EXPECT_TRUE(std::holds_alternative<EmptyValue>(row(*panel, "last_played")->value));
    // No plays is a known count and shows as 0, whereas the dates of plays that never happened are
    // empty.
    EXPECT_EQ(value("recent_plays"), "0");
}

TEST_F(MetadataPanelTest, LastfmStatsAskForTheSignedInUser) {
    const auto id = add({.path = "/m/x/song.flac", .title = "Song", .artist = "Ada"});
    open();
    // The session is stored for the key set just before it, and before the scrobbler is made,
    // which is expected to find the signed-in name in these settings.
    core::update_settings([](core::Settings& s) {
        s.accounts.lastfm.api_key = "own-key";
        core::store_lastfm_session(s.accounts.lastfm, "own-key", "session", "listener");
    });
    services::Scrobbler scrobbler(services::ScrobblerEnv{});
    ASSERT_EQ(scrobbler.lastfm_username(), "listener");
    auto c = metadata_config_default();
    c.source = MetadataSource::selected;
    c.shown = {"lastfm_user_plays"};
    auto panel = make(c);
    select(id);
    // Asking for stats is recorded by the fake, so the first entry shows that the panel has sent
    // its request, and the entry's text shows for whom.
    ASSERT_TRUE(wait_for([&] { return !stats_users.empty(); }));
    EXPECT_EQ(stats_users.back(), "");  // no scrobbler in the context: nobody's plays
    context.lastfm = &scrobbler;
    // The number of requests made so far. A larger number after the second panel is made means
    // that the last entry is that panel's, and not one left by the first.
    const auto asked = stats_users.size();
    auto signed_in = make(c);
    ASSERT_TRUE(wait_for([&] { return stats_users.size() > asked; }));
    EXPECT_EQ(stats_users.back(), "listener");
    // Signs out again, so that no later test in this process finds the session in the settings.
    core::update_settings([](core::Settings& s) { s.accounts.lastfm = {}; });
}

TEST_F(MetadataPanelTest, SimilarSongsSkipTheTracksOwnSongAndRepeats) {
    // Adds a track together with its vector, stored under the model name "m". The search has to be
    // asked for the same model to find it.
    auto with_vector = [&](std::string path, std::string artist, std::string title,
                           std::vector<float> v) {
        const auto id =
            add({.path = "/m/" + path, .title = std::move(title), .artist = std::move(artist)});
        EXPECT_TRUE(zyv::library::store_embedding(conn(), id, "m", v).value());
        return id;
    };
    // The seed points along the first axis. The named songs lean away step by step, with a second
    // component of 0.05, 0.1, 0.15 and 0.2, while the copy differs from the seed by just 0.01.
    const auto seed = with_vector("seed.flac", "Ann", "Song", {1, 0, 0});
    with_vector("copy.flac", "ann", "SONG", {1, 0, 0.01f});  // the same song again
    with_vector("b1.flac", "Bo", "One", {1, 0.05f, 0});
    with_vector("b2.flac", "Bo", "One", {1, 0.05f, 0.01f});  // a second copy of one song
    with_vector("c.flac", "Cy", "Two", {1, 0.1f, 0});
    with_vector("d.flac", "Di", "Three", {1, 0.15f, 0});
    with_vector("e.flac", "Ed", "Four", {1, 0.2f, 0});
    // Ten more tracks with a title each, so that none repeats another song. Their vectors are
    // computed, which keeps the run repeatable: the first is {-2, -3, 0}.
    for (int i = 0; i < 10; ++i)
        with_vector("bg" + std::to_string(i) + ".flac", "Bg", "Far " + std::to_string(i),
                    {float(i % 5) - 2, float((i * 3) % 7) - 3, float(i % 2)});
    // Calls the real function, not the fake that the fixture gives to its panels, and reads the
    // vectors from the test's own database.
    const auto similar = file_facts("/m/seed.flac", seed, std::string("m"), db_path()).similar;
    // The copy and the second "One" rank right after the seed; both are passed over.
    ASSERT_EQ(similar.size(), 3u);
    // Songs are compared by folded artist and title, the way "ann" and "SONG" must match "Ann" and
    // "Song". A repeat would not enlarge the set, so its size has to stay equal to the number of
    // results.
    std::set<std::pair<std::string, std::string>> folded;
    for (const auto& [artist, title] : similar) {
        EXPECT_NE(zyv::library::fold_text(artist) + "/" + zyv::library::fold_text(title),
                  "ann/song");
        folded.emplace(zyv::library::fold_text(artist), zyv::library::fold_text(title));
    }
    EXPECT_EQ(folded.size(), 3u);  // each song once
    // Both parts are needed: without a model there are no vectors to compare, and with track id 0
    // there is no seed. Either way the list is empty and nothing fails.
    EXPECT_TRUE(file_facts("/m/seed.flac", seed, std::nullopt, db_path()).similar.empty());
    EXPECT_TRUE(file_facts("/m/seed.flac", 0, std::string("m"), db_path()).similar.empty());
}

}  // namespace
}  // namespace zyv::panels::metadata
