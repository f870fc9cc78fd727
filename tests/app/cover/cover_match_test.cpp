// The cover matcher: the reason Set Cover waits, stale thumbnails, the
// hand-over of the full image to the editor and its failures, and a search
// through the fake Deezer whose picked cover reaches the editor's front slot.

#include "app/cover/matcher/cover_match.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "app/cover/editor/cover_editor.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/providers/switches.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::cover::matcher {
namespace {

using editor::CoverEditor;
using editor::CoverSlot;
using services::testing::wait_until;
using testing::fakes::FakeProcess;
using Json = nlohmann::json;

// Takes CoverMatch through its states with results, thumbnails and downloads handed in directly,
// then twice from end to end against a fake Deezer process. Search results give tiles, a selection
// or a failure; setCover starts fetching the picked cover's full image, and finish_set_cover
// either reports why the bytes will not do or passes them to the editor and asks to be closed. The
// editor's front slot then shows what came of it. The editor can be deleted while a fetch is under
// way, and the matcher has to cope with that. png makes real picture bytes, so that they decode
// and can be compared byte for byte.
std::vector<std::uint8_t> png(QRgb colour) {
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {out.begin(), out.end()};
}

// Writes each byte as two lowercase digits, high half first: 0x89 gives digits[8] and digits[9],
// "89". The fake server's answers are JSON, which cannot hold raw bytes, so pictures travel to it
// in this form.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

net::CoverCandidate candidate(const std::string& name) {
    net::CoverCandidate c;
    c.title = name;
    c.thumb_url = "http://t/" + name;
    c.image_url = "http://i/" + name;
    c.provider = "deezer";
    return c;
}

// Gives a failure the full Result type, so that it can stand in the Case table beside plain byte
// vectors.
base::Result<std::vector<std::uint8_t>> failed(const std::string& text) {
    return base::fail(text);
}

class CoverMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        // Most checks here compare English texts word for word, so the locale is set anew before
        // each test, also after one that switched languages.
        i18n::select_locale(std::string("en-CA"));
    }
    // Fresh for each test, with one track and a null library. The matchers using it are locals of
    // the test bodies, so they are gone before it is destroyed.
    CoverEditor editor{{{"A", "/m/a.flac", 0, 0}}, {}};
};

TEST_F(CoverMatchTest, SetCoverSaysWhyItWaits) {
    CoverMatch match(&editor, "Artist", "Album");
    // With no results handed in yet, the matcher already counts as searching.
    EXPECT_EQ(match.blocked_reason(), "Searching...");
    match.apply_cover_results(std::vector<net::CoverCandidate>{});
    EXPECT_EQ(match.blocked_reason(), "No cover to set");
    EXPECT_EQ(match.selection(), std::nullopt);
    // A failed search blocks Set Cover with the same reason as an empty one; what went wrong is
    // read from failure() instead.
    match.apply_cover_results(base::fail(std::string("no connection")));
    EXPECT_EQ(match.failure(), "Search failed: no connection");
    EXPECT_EQ(match.blocked_reason(), "No cover to set");
    // Results pick the first cover, so Set Cover can run at once.
    match.apply_cover_results(std::vector{candidate("big"), candidate("small")});
    EXPECT_EQ(match.selection(), 0u);
    EXPECT_EQ(match.blocked_reason(), "");
    EXPECT_EQ(match.cover_count(), "2 covers");
    match.pick(1);
    EXPECT_EQ(match.tile_rows()[1].toMap()["selected"].toBool(), true);
    // candidate() sets no size, so the 1000px beside the provider's name is not something the test
    // supplied.
    EXPECT_EQ(match.tile_rows()[1].toMap()["info"].toString(), "deezer  1000px");
    match.setCover();
    EXPECT_TRUE(match.setting());
    EXPECT_EQ(match.blocked_reason(), "Fetching the full image...");
    // A second press while fetching does nothing.
    match.setCover();
    EXPECT_TRUE(match.setting());
}

// A thumbnail is taken only if its index lies within the tiles, its URL is the one of the tile now
// at that index, and its bytes are a picture. The index alone would not do: after a new search
// tile 0 is another cover, and a late answer would put the old picture on it. A refused thumbnail
// leaves the tile's pointer null.
TEST_F(CoverMatchTest, AThumbnailOfAnEarlierSearchIsDropped) {
    CoverMatch match(&editor, "", "");
    match.apply_cover_results(std::vector{candidate("one"), candidate("two")});
    match.apply_thumbnail(1, "http://t/two", png(0xff00ff00));
    EXPECT_NE(match.tiles()[1].thumbnail, nullptr);
    match.apply_cover_results(std::vector{candidate("three")});
    match.apply_thumbnail(0, "http://t/one", png(0xff00ff00));  // the old first tile's
    match.apply_thumbnail(1, "http://t/two", png(0xff00ff00));  // past the new tiles
    EXPECT_EQ(match.tiles()[0].thumbnail, nullptr);
    // Index and URL are right this time, so only the bytes, the start of a web page, can be the
    // cause of the refusal.
    match.apply_thumbnail(0, "http://t/three", std::vector<std::uint8_t>{'<', 'h', 't'});
    EXPECT_EQ(match.tiles()[0].thumbnail, nullptr);
    // The same tile still takes a good picture after a bad one was refused.
    match.apply_thumbnail(0, "http://t/three", png(0xff00ff00));
    EXPECT_NE(match.tiles()[0].thumbnail, nullptr);
}

TEST_F(CoverMatchTest, TheFullImageGoesToTheEditorOrTheReasonShows) {
    struct Case {
        const char* name;
        base::Result<std::vector<std::uint8_t>> download;
        // False deletes the editor between setCover and the end of the download.
        bool editor_open;
        std::string error;  // empty: handed over and closed
    };
    const std::string html = "<html>502 Bad Gateway</html>";
    // Not const, because the loop moves each download out of its row.
    Case cases[] = {
        {"download failed", failed("service returned 502"), true, "service returned 502"},
        {"a web page", std::vector<std::uint8_t>(html.begin(), html.end()), true,
         "Unsupported image format"},
        {"editor closed", png(0xff112233), false, "The cover editor was closed"},
        {"handed over", png(0xff112233), true, ""},
    };
    for (auto& c : cases) {
        // On the heap rather than a local, so that a case can delete it while the matcher is still
        // alive.
        auto* target = new CoverEditor({{"A", "/m/a.flac", 0, 0}}, {});
        CoverMatch match(target, "", "");
        bool closed = false;
        QObject::connect(&match, &CoverMatch::closeRequested, [&] { closed = true; });
        match.apply_cover_results(std::vector{candidate("one")});
        match.setCover();
        // The matcher must notice that its editor is gone and report it, since handing the image
        // over would reach a deleted object.
        if (!c.editor_open) delete target;
        match.finish_set_cover(std::move(c.download));
        // The window asks to be closed only after a hand-over; with an error it stays open, so
        // that the error line can be read.
        EXPECT_EQ(closed, c.error.empty()) << c.name;
        EXPECT_EQ(match.error_line().toStdString(), c.error) << c.name;
        if (!c.error.empty()) {
            // After a failure the matcher is no longer setting, so Set Cover is not held back by a
            // fetch that has ended.
            EXPECT_FALSE(match.setting()) << c.name;
        }
        // In the case without an editor, target was deleted above and must be neither read nor
        // deleted again.
        if (c.editor_open) {
            EXPECT_EQ(target->slots()[0].pending,
                      c.error.empty() ? CoverSlot::Pending::Replace : CoverSlot::Pending::Keep)
                << c.name;
            delete target;
        }
    }
}

// A language chosen while the window is open reaches the failure and the
// reason a cover was not set: both are worded when read.
TEST_F(CoverMatchTest, ItsMessagesFollowALanguageChosenWhileItIsOpen) {
    CoverMatch failed_search(&editor, "", "");
    failed_search.apply_cover_results(base::fail(std::string("no connection")));
    const std::string html = "<html></html>";
    // A second matcher, because this message needs a search that worked: without a selected cover
    // setCover has nothing to fetch.
    CoverMatch web_page(&editor, "", "");
    web_page.apply_cover_results(std::vector{candidate("one")});
    web_page.setCover();
    web_page.finish_set_cover(std::vector<std::uint8_t>(html.begin(), html.end()));
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        // The reason is translated as well: reason_text words "no connection" in the round's
        // language, and the result fills the error argument of the sentence.
        EXPECT_EQ(failed_search.failure().toStdString(),
                  i18n::tr("cover-matcher-search-failed",
                           {{"error", i18n::reason_text("no connection")}}));
        EXPECT_EQ(web_page.error_line().toStdString(),
                  i18n::tr("cover-matcher-unsupported-format"));
    }
}

TEST_F(CoverMatchTest, QuickEditsSearchOnceAndThePickedCoverReachesTheEditor) {
    (void)core::testing::temp_home();
    FakeProcess deezer{"deezer.py"};
    net::set_service_address(net::Service::deezer, deezer.url(""));
    // iTunes and Last.fm are off, so they add no tiles and the fake Deezer's one album is the only
    // result.
    net::set_itunes_enabled(false);
    net::set_lastfm_art_enabled(false);
    net::set_deezer_enabled(true);
    // Two colours give two different byte strings, so a thumbnail handed over in place of the full
    // image would be noticed.
    const auto full = png(0xff3366cc), thumb = png(0xff102030);
    // The checks on bytes below tie cover_big to the tile's thumbnail and cover_xl to the image
    // the editor receives.
    Json album = {{"title", "Parallel Lines"},
                  {"cover_big", deezer.url("/img/thumb")},
                  {"cover_xl", deezer.url("/img/full")}};
    // Answers are cued by path before the matcher exists, so the search and both image requests
    // find theirs waiting.
    deezer.cue({{"answers",
                 {{"/search/album", Json::array({{{"json", {{"data", Json::array({album})}}}}})},
                  {"/img/thumb", Json::array({{{"hex", hex(thumb)}}})},
                  {"/img/full", Json::array({{{"hex", hex(full)}}})}}}});

    // Built with empty texts, so that the one search counted below comes from the edits.
    CoverMatch match(&editor, "", "");
    // Three quick edits: one search, after the pause, with the last texts.
    match.editArtist("Blon");
    match.editArtist("Blondie");
    match.editAlbum("Parallel Lines");
    ASSERT_TRUE(wait_until([&] { return match.results_phase() == CoverMatch::Phase::Loaded; }));
    std::size_t searches = 0;
    for (const auto& r : deezer.requests())
        if (r.path == "/search/album") {
            ++searches;
            // A search sent after the first edit would carry only "Blon", in which "Blondie" is
            // not found.
            EXPECT_NE(r.pair_value(r.query, "q").find("Blondie"), std::string::npos);
        }
    EXPECT_EQ(searches, 1u);
    ASSERT_EQ(match.tiles().size(), 1u);
    // Thumbnails arrive after the results do, so a loaded search does not mean that the tile has
    // its picture yet.
    ASSERT_TRUE(wait_until([&] { return match.tiles()[0].thumbnail != nullptr; }));
    EXPECT_EQ(match.tiles()[0].thumbnail->bytes, thumb);

    bool closed = false;
    QObject::connect(&match, &CoverMatch::closeRequested, [&] { closed = true; });
    match.setCover();
    // closeRequested comes once the image has been handed over, so the editor's slot is read only
    // after it.
    ASSERT_TRUE(wait_until([&] { return closed; }));
    ASSERT_EQ(editor.slots()[0].pending, CoverSlot::Pending::Replace);
    EXPECT_EQ(editor.slots()[0].replacement->bytes, full);
    EXPECT_EQ(editor.slots()[0].mime, "image/png");
}

// A download that carries a picture's signature but no picture: the editor
// says so and keeps its front cover, rather than queueing bytes to embed.
TEST_F(CoverMatchTest, AFullImageThatDoesNotDecodeIsReportedByTheEditor) {
    (void)core::testing::temp_home();
    FakeProcess deezer{"deezer.py"};
    net::set_service_address(net::Service::deezer, deezer.url(""));
    net::set_itunes_enabled(false);
    net::set_lastfm_art_enabled(false);
    net::set_deezer_enabled(true);
    // The first eight bytes are the PNG signature, enough for the matcher to let the download
    // pass. The 1, 2, 3, 4 after them form no PNG chunk, so decoding fails.
    const std::vector<std::uint8_t> signature = {0x89, 'P',  'N', 'G', 0x0d, 0x0a,
                                                 0x1a, 0x0a, 1,   2,   3,    4};
    Json album = {{"title", "Eat to the Beat"},
                  {"cover_big", deezer.url("/img/thumb")},
                  {"cover_xl", deezer.url("/img/full")}};
    deezer.cue({{"answers",
                 {{"/search/album", Json::array({{{"json", {{"data", Json::array({album})}}}}})},
                  {"/img/thumb", Json::array({{{"hex", hex(png(0xff102030))}}})},
                  {"/img/full", Json::array({{{"hex", hex(signature)}}})}}}});
    CoverMatch match(&editor, "Blondie", "Eat to the Beat");
    // Searches with the texts given to the constructor, without an edit and its pause.
    match.searchNow();
    ASSERT_TRUE(wait_until([&] { return match.results_phase() == CoverMatch::Phase::Loaded; }));
    ASSERT_EQ(match.tiles().size(), 1u);
    bool closed = false;
    QObject::connect(&match, &CoverMatch::closeRequested, [&] { closed = true; });
    match.setCover();
    // The matcher closes although the editor goes on to refuse the image: it checks the format,
    // while decoding and the message about it are the editor's part. A web page, by contrast, is
    // stopped earlier and keeps the matcher open.
    ASSERT_TRUE(wait_until([&] { return closed; }));
    EXPECT_EQ(editor.slots()[0].pending, CoverSlot::Pending::Keep);
    EXPECT_EQ(editor.slots()[0].replacement, nullptr);
    EXPECT_EQ(editor.status_text().toStdString(), "That image could not be decoded");
}

}  // namespace
}  // namespace zyv::cover::matcher
