// The online tag matcher: which fields arm against the file, what Apply
// writes and why it waits, the hand-back to a tag editor, and a search
// through the fake MusicBrainz whose match is written into a real file
// (ffprobe reads it back).

#include "app/tags/matcher/tag_match.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

#include "app/tags/editor/tag_editor_controller.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/sources/source_labels.h"
#include "library/support/temp_dir.h"
#include "library/tags/tag_fixtures.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/providers/switches.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::tags::matcher {
namespace {

namespace fs = std::filesystem;
using library::TagField;
using library::TagFieldKind;
using library::testing_support::TempDir;
using services::testing::wait_until;
using testing::fakes::FakeProcess;
using Json = nlohmann::json;
using Arms = std::array<bool, kMatchFieldCount>;

// Drives TagMatch mostly by hand: file values and search results are passed straight in, the test
// looks at which fields arm and why Apply is blocked, then calls apply(). From there control goes
// one of three ways: the edits are written to the file in the background, they are handed to a
// linked tag editor, or the window just asks to close because nothing changes. The last test takes
// the whole path instead, from typed query through a fake server to the written file. The language
// and the provider switches are shared by the tests, so those that change them set them again
// before they end.
net::TagCandidate candidate(std::string title, std::string artist, std::string album,
                            std::string year = "", std::string track = "") {
    net::TagCandidate c;
    c.title = std::move(title);
    c.artist = std::move(artist);
    c.album = std::move(album);
    c.year = std::move(year);
    c.track = std::move(track);
    c.score = 0.9f;
    return c;
}

// Keeps the order and the duplicates of its input, which lets a test give a file two titles.
library::FieldListing file_values(std::vector<std::pair<TagFieldKind, std::string>> values) {
    library::FieldListing out;
    for (auto& [kind, text] : values) out.emplace_back(TagField{kind, {}, {}}, text);
    return out;
}

// Reads one tag back with ffprobe, so the check does not rest on the program's own tag reader. The
// output options leave the bare value, and its trailing newlines are dropped. A failed run returns
// a marker text, as an empty string would look like an empty tag.
std::string probed(const fs::path& p, const std::string& tag) {
    auto out = library::tag_testing::run_capture({"ffprobe", "-v", "error", "-show_entries",
                                                  "format_tags=" + tag, "-of", "default=nw=1:nk=1",
                                                  p.string()});
    if (!out) return "<ffprobe failed>";
    while (!out->empty() && out->back() == '\n') out->pop_back();
    return *out;
}

class TagMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
    }
    // A sub other than 0 names a cue sub-track inside the file.
    library::TrackLocation at(const fs::path& p, std::uint16_t sub = 0) {
        return {library::local_source(), p.string(), sub};
    }
};

// The footer's reason while a search runs is the one fixed English word of
// the window; the reasons after it follow the language.
TEST_F(TagMatchTest, TheSearchingReasonIsFixedEnglishInEveryLanguage) {
    for (const char* locale : {"de", "fr", "ja"}) {
        i18n::select_locale(std::string(locale));
        // Guards the test itself: if the language had no translation of its own, the fixed English
        // word below would prove nothing.
        ASSERT_NE(i18n::tr("tags-matcher-searching"), "Searching...")
            << locale << ": the list's own notice is translated";
        // A new matcher counts as searching before start() is called; the error given to it below
        // ends that state.
        TagMatch match({}, at("/m/a.flac"), std::nullopt);
        EXPECT_EQ(match.blocked_reason(), "Searching...") << locale;
        match.apply_search_result(Candidates(base::fail("offline")));
        EXPECT_EQ(match.blocked_reason().toStdString(), i18n::tr("tags-matcher-blocked-no-match"))
            << locale;
        EXPECT_NE(match.blocked_reason(), "No match to apply") << locale;
    }
    i18n::select_locale(std::string("en-CA"));
}

// A language chosen while the window is open reaches what its bindings
// read: the "Tagging" line, a failed search and a failed write.
TEST_F(TagMatchTest, ItsTextsFollowALanguageChosenWhileItIsOpen) {
    TempDir dir;
    TagMatch failed_search({}, at("/m/a.flac"), std::nullopt);
    failed_search.apply_search_result(Candidates(base::fail("no connection")));
    // The file is never created, so the write must fail and leave a message.
    TagMatch failed_write({}, at(dir / "gone.flac"), std::nullopt);
    failed_write.apply_search_result(std::vector{candidate("New", "", "")});
    failed_write.apply();
    ASSERT_TRUE(wait_until([&] { return !failed_write.writing(); }));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The bindings are evaluated again only when the matcher signals a change. Reading the bound
    // properties therefore also tests the signal, which calling the getters directly would not.
    component.setData(
        "import QtQml\nQtObject { property QtObject m; property QtObject w;"
        " property string tagging: m.tagging; property string failure: m.failure;"
        " property string written: w.writeMessage }",
        QUrl());
    std::unique_ptr<QObject> bound(component.createWithInitialProperties(
        {{"m", QVariant::fromValue<QObject*>(&failed_search)},
         {"w", QVariant::fromValue<QObject*>(&failed_write)}}));
    ASSERT_TRUE(bound) << component.errorString().toStdString();
    // Ends with en-CA, which leaves the usual language selected.
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        EXPECT_EQ(bound->property("tagging").toString().toStdString(),
                  i18n::tr("tags-matcher-tagging", {{"track", failed_search.label()}}));
        EXPECT_EQ(bound->property("failure").toString().toStdString(),
                  i18n::tr("tags-matcher-search-failed",
                           {{"error", i18n::reason_text("no connection")}}));
        // The wording of the write error is not known here, so a second matcher fails in the same
        // way under the new language and supplies the expected text.
        TagMatch fresh({}, at(dir / "gone.flac"), std::nullopt);
        fresh.apply_search_result(std::vector{candidate("New", "", "")});
        fresh.apply();
        ASSERT_TRUE(wait_until([&] { return !fresh.writing(); }));
        EXPECT_EQ(bound->property("written").toString(), fresh.write_message());
    }
}

TEST_F(TagMatchTest, FieldsArmWhereTheMatchChangesTheFile) {
    TagMatch match({}, at("/m/a.flac"), std::nullopt);
    EXPECT_EQ(match.blocked_reason(), "Searching...");
    match.apply_file_values(file_values({{TagFieldKind::Title, "Song"},
                                         {TagFieldKind::Artist, "band"},
                                         {TagFieldKind::Year, "1999"},
                                         {TagFieldKind::Title, "Second title"}}));
    EXPECT_EQ(match.current()[0], "Song") << "the first value of a field counts";
    // Against the file, Song equals Song and 1999 equals 1999, so title (0) and year (6) stay off.
    // Band differs from band only in case, and the file has no album or track number, so 1, 5 and
    // 7 arm.
    match.apply_search_result(std::vector{candidate("Song", "Band", "Record", "1999", "3"),
                                          candidate("Other", "", "Record")});
    EXPECT_EQ(match.picked(), 0u);
    // Equal values and empty ones never arm; case differences do.
    EXPECT_EQ(match.armed(), (Arms{false, true, false, false, false, true, false, true, false}));
    EXPECT_EQ(match.blocked_reason(), "");
    EXPECT_EQ(match.match_count(), "2 matches");
    // Turns the artist off, which leaves album and track number as the only edits, in the order of
    // the fields.
    match.toggleArm(1);
    match.toggleArm(0);  // armed, but equal to the file: never written
    const TagEdits edits = match.match_edits();
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0].first.kind, TagFieldKind::Album);
    EXPECT_EQ(edits[0].second, "Record");
    EXPECT_EQ(edits[1].first.kind, TagFieldKind::TrackNo);
    EXPECT_EQ(edits[1].second, "3");
    // Picking another candidate arms from scratch, forgetting the toggles.
    match.pick(1);
    EXPECT_EQ(match.armed(), (Arms{true, false, false, false, false, true, false, false, false}));
    const auto rows = match.compare_rows();
    ASSERT_EQ(rows.size(), int(kMatchFieldCount));
    // An empty side is shown as a dash: this candidate has no artist, and the file has no value
    // for row 2.
    EXPECT_EQ(rows[1].toMap()["value"].toString(), "-");
    EXPECT_EQ(rows[2].toMap()["current"].toString(), "-");
    // The file has the year 1999 and the candidate none; an empty candidate value does not count
    // as a difference.
    EXPECT_FALSE(rows[6].toMap()["differs"].toBool());
    EXPECT_EQ(rows[8].toMap()["label"].toString(), "Disc");
    // Nothing armed: Apply says so.
    match.toggleArm(0);
    match.toggleArm(5);
    EXPECT_EQ(match.blocked_reason(), "Arm a field to apply");
    // There are only two candidates, so index 7 leaves none picked. The reason differs from that
    // of an empty result, as there is still something to choose from.
    match.pick(7);
    EXPECT_EQ(match.blocked_reason(), "Pick a match");
}

TEST_F(TagMatchTest, ApplyWaitsForAMatch) {
    TagMatch match({}, at("/m/a.flac"), std::nullopt);
    match.apply_search_result(base::fail(std::string("no connection")));
    EXPECT_EQ(match.failure(), "Search failed: no connection");
    EXPECT_EQ(match.blocked_reason(), "No match to apply") << "not Pick a match";
    // A search that succeeds with no results blocks Apply with the same reason as one that failed.
    match.apply_search_result(std::vector<net::TagCandidate>{});
    EXPECT_EQ(match.blocked_reason(), "No match to apply");
    EXPECT_EQ(match.match_count(), "");
    match.apply_search_result(std::vector{candidate("Song", "", "")});
    EXPECT_EQ(match.match_count(), "1 match");
    // Nothing changes: Apply closes without writing.
    match.apply_file_values(file_values({{TagFieldKind::Title, "Song"}}));
    // Song against Song gives no edit even when the field is toggled, so apply() has nothing to
    // write and asks to close before it returns.
    match.toggleArm(0);
    EXPECT_TRUE(match.match_edits().empty());
    bool closed = false;
    QObject::connect(&match, &TagMatch::closeRequested, [&] { closed = true; });
    match.apply();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(match.writing());
    // A cue sub-track is never identified by sound.
    net::set_acoustid_enabled(true);
    EXPECT_TRUE(TagMatch({}, at("/m/a.flac"), std::nullopt).identify_shown());
    // The sub-track is refused while the switch is on, so the refusal comes from the sub number
    // and not from the setting.
    EXPECT_FALSE(TagMatch({}, at("/m/a.flac", 2), std::nullopt).identify_shown());
    net::set_acoustid_enabled(false);
    EXPECT_FALSE(TagMatch({}, at("/m/a.flac"), std::nullopt).identify_shown());
}

TEST_F(TagMatchTest, AWriteErrorKeepsTheWindowAndApplyComesBack) {
    TempDir dir;
    TagMatch match({}, at(dir / "gone.flac"), std::nullopt);
    match.apply_search_result(std::vector{candidate("New", "", "")});
    bool closed = false;
    QObject::connect(&match, &TagMatch::closeRequested, [&] { closed = true; });
    match.apply();
    // The write runs on after apply() returns, so Apply is blocked until it ends.
    EXPECT_TRUE(match.writing());
    EXPECT_EQ(match.blocked_reason(), "Writing the tags...");
    ASSERT_TRUE(wait_until([&] { return !match.writing(); }));
    EXPECT_FALSE(closed);
    EXPECT_NE(match.write_message(), "");
    // The pick survives the failure and no reason blocks Apply, so the user can try again at once.
    EXPECT_EQ(match.picked(), 0u);
    EXPECT_EQ(match.blocked_reason(), "");
}

TEST_F(TagMatchTest, AMatchFromTheEditorGoesBackIntoItsForm) {
    TempDir dir;
    const fs::path song = dir / "song.flac";
    ASSERT_TRUE(library::tag_testing::make_tone(song, {{"title", "Old"}, {"album", "Keep"}}));
    // Held by a plain pointer because the test deletes it below while a matcher is still linked to
    // it.
    auto* editor = new editor::TagEditorController({{"Old", song, 0}}, {});
    editor->start_load();
    ASSERT_TRUE(wait_until([&] { return editor->loaded(); }));
    TagMatch match({}, at(song), EditorLink{editor, 0});
    match.apply_file_values(library::read_tag_fields(song));
    match.apply_search_result(std::vector{candidate("New", "Band", "Keep")});
    // Keep is already the file's album, so field 5 stays off; only title and artist go to the
    // editor.
    EXPECT_EQ(match.armed(), (Arms{true, true, false, false, false, false, false, false, false}));
    bool closed = false;
    QObject::connect(&match, &TagMatch::closeRequested, [&] { closed = true; });
    match.apply();
    EXPECT_TRUE(closed);
    EXPECT_EQ(editor->fieldText(0), "New");
    // The editor orders its fields differently: artist is row 2 here but field 1 in the matcher.
    EXPECT_EQ(editor->fieldText(2), "Band");  // the editor's artist row
    EXPECT_EQ(probed(song, "title"), "Old") << "the editor saves, not the matcher";
    // An editor closed meanwhile drops the match.
    TagMatch late({}, at(song), EditorLink{editor, 0});
    late.apply_search_result(std::vector{candidate("Newer", "", "")});
    // The link was made while the editor lived; apply() must notice that it is gone, and still
    // close.
    delete editor;
    bool late_closed = false;
    QObject::connect(&late, &TagMatch::closeRequested, [&] { late_closed = true; });
    late.apply();
    EXPECT_TRUE(late_closed);
}

TEST_F(TagMatchTest, QuickEditsSearchOnceAndTheMatchIsWrittenIntoTheFile) {
    (void)core::testing::temp_home();
    FakeProcess mb{"musicbrainz.py"};
    // Set before any matcher exists, so that every search of this test goes to the fake server.
    net::set_service_address(net::Service::musicbrainz, mb.url(""));
    net::set_musicbrainz_enabled(true);
    mb.cue({{"answers", {{"/ws/2/recording", Json::array({{{"json", Json::parse(R"({"recordings": [
                   {"title": "Heart of Glass", "artist-credit": [{"name": "Blondie"}],
                    "releases": [{"title": "Parallel Lines", "date": "1978-09-23"}]}]})")}}})}}}});
    TempDir dir;
    const fs::path song = dir / "song.flac";
    ASSERT_TRUE(library::tag_testing::make_tone(song, {{"title", "heart"}, {"artist", "Blondie"}}));
    // A hash of the decoded sound, taken before the write, to show later that only the tags
    // changed.
    const auto audio = library::tag_testing::decode_hash(song);

    TagMatch match({}, at(song), std::nullopt);
    EXPECT_EQ(match.label(), "") << "a track the library does not know";
    EXPECT_EQ(match.length(), std::nullopt);
    match.start();  // an empty query asks nothing
    ASSERT_TRUE(wait_until([&] { return match.results_phase() == TagMatch::Phase::Loaded; }));
    EXPECT_TRUE(match.results().empty());
    // Three edits follow one another without a wait between them and must end in a single search
    // for the final values.
    match.editArtist("Blon");
    match.editArtist("Blondie");
    match.editTitle("Heart of Glass");
    ASSERT_TRUE(wait_until([&] { return match.results_phase() == TagMatch::Phase::Loaded; }));
    ASSERT_EQ(match.results().size(), 1u);
    std::size_t searches = 0;
    for (const auto& r : mb.requests())
        if (r.path == "/ws/2/recording") ++searches;
    // This also covers start(): had the empty query been sent, the count would be 2.
    EXPECT_EQ(searches, 1u);
    // The file is read separately from the search, so its values may come later; the arms are
    // compared only once they are in.
    ASSERT_TRUE(wait_until([&] { return match.current()[0] == "heart"; }));
    // Title, album and year change; the artist is the file's already.
    EXPECT_TRUE(match.armed()[0]);
    EXPECT_FALSE(match.armed()[1]);
    EXPECT_TRUE(match.armed()[5]);

    bool closed = false;
    QObject::connect(&match, &TagMatch::closeRequested, [&] { closed = true; });
    match.apply();
    // Without an editor link the file itself is written, so the close request comes only after the
    // write has succeeded.
    ASSERT_TRUE(wait_until([&] { return closed; }));
    EXPECT_EQ(probed(song, "title"), "Heart of Glass");
    EXPECT_EQ(probed(song, "album"), "Parallel Lines");
    EXPECT_EQ(library::tag_testing::decode_hash(song), audio);

    // With the provider off a search finds nothing rather than failing.
    net::set_musicbrainz_enabled(false);
    TagMatch off({}, at(song), std::nullopt);
    off.editArtist("Blondie");
    off.searchNow();
    // Waits for the search to end in whatever way, so a failure shows in the next check and not as
    // a timeout.
    ASSERT_TRUE(wait_until([&] { return off.results_phase() != TagMatch::Phase::Searching; }));
    EXPECT_EQ(off.results_phase(), TagMatch::Phase::Loaded);
    EXPECT_TRUE(off.results().empty());
    // Turns the provider on again for the tests that run after this one.
    net::set_musicbrainz_enabled(true);
}

}  // namespace
}  // namespace zyv::tags::matcher
