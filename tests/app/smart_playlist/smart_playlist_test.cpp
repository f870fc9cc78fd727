// The smart-playlist dialog without its view: how the limit text reads, which
// query term the warning names, the preview in the definition's order, and
// what Save writes for a new and an edited playlist.

#include <gtest/gtest.h>

#include "app/smart_playlist/smart_playlist_window.h"
#include "i18n/locales.h"
#include "library/projection/row_view.h"
#include "library_rig.h"

namespace zyv::smart_playlist {
namespace {

using panel_api::testing::wait_for;

// Tests the dialog's logic from its two text rules up to what reaches the catalogue. The first two
// tests call parse_limit and unknown_field directly; the rest drive a SmartPlaylistWindow over a
// catalogue of four tracks. Changes to the query, sort or limit refresh the preview later, so a
// test waits until the window is no longer busy before it reads rows, while the definition, labels
// and saved results are read at once.
TEST(SmartPlaylistRules, LimitTexts) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> limit;
    } cases[] = {
        {" 25 ", 25u},
        {"+25", 25u},
        {"-5", std::nullopt},
        {"1e3", std::nullopt},
        {"25 songs", std::nullopt},
        {"4294967296", std::nullopt},
        {"4294967295", 4294967295u},
        {"0", std::nullopt},
        {"+0", std::nullopt},
        {"000", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"++3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_limit(c.text), c.limit) << c.text;
}

TEST(SmartPlaylistRules, TheFirstUnknownFieldIsNamed) {
    // An unknown name comes back in lower case and keeps its leading minus, cut at the first
    // colon, so a:b:c gives a. Known fields match in either case, and a term with a quoted value
    // or nothing before the colon names no field.
    const struct {
        const char* query;
        std::optional<std::string> field;
    } cases[] = {
        {"year:2001 Moo:cow", "moo"},
        {"-Moo:cow", "-moo"},
        {"title:x :y", std::nullopt},
        {"artist:\"Cobalt Fox\"", std::nullopt},
        {"nope:\"Cobalt Fox\"", std::nullopt},
        {"a:b:c", "a"},
        {"one:1 two:2", "one"},
        {"plain words only", std::nullopt},
        {"-genre:rock ALBUMARTIST:x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(unknown_field(c.query), c.field) << c.query;
}

class SmartDialog : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        // The locale is chosen before a window exists because the tests compare English text, and
        // the tracks are added before the catalogue is opened.
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        const char* titles[] = {"Beta", "Alpha", "Gamma", "Delta"};
        // Titles are out of alphabetical order, so a sort by title shows. Years run from 2000 to
        // 2003, and the first three tracks are by Band, which leaves Delta as the one a query for
        // the band drops.
        for (int i = 0; i < 4; ++i)
            add({.path = "/m/" + std::to_string(i) + ".flac",
                 .title = titles[i],
                 .artist = i < 3 ? "Band" : "Solo",
                 .year = 2000 + i});
        open_catalogue();
    }
    // Rows index into the window's current projection, so call this only once the preview has
    // settled.
    std::vector<std::string> titles(const SmartPlaylistWindow& w) {
        std::vector<std::string> out;
        for (auto row : w.match_rows())
            out.emplace_back(library::track_row(*w.projection(), row).title);
        return out;
    }
    std::optional<library::PlaylistSummary> named(const std::string& name) {
        for (auto& p : catalogue->catalog_playlists())
            if (p.name == name) return p;
        return std::nullopt;
    }
};

TEST_F(SmartDialog, ThePreviewFollowsQuerySortAndLimit) {
    SmartPlaylistWindow w(std::nullopt, {}, catalogue.get());
    EXPECT_EQ(w.title(), "New Smart Playlist");
    EXPECT_FALSE(w.sorted()) << "a new playlist has no sort";
    ASSERT_TRUE(wait_for([&] { return !w.busy(); }));
    EXPECT_EQ(w.match_count(), 4);
    EXPECT_EQ(w.count_line(), "4 tracks match");

    // Query and sort change back to back, and one wait covers both.
    w.setQuery("artist:band");
    w.chooseSort(1);  // Title
    ASSERT_TRUE(wait_for([&] { return !w.busy(); }));
    EXPECT_EQ(titles(w), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    w.flipDescending();
    ASSERT_TRUE(wait_for([&] { return !w.busy(); }));
    EXPECT_EQ(titles(w), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
    // The limit cuts after sorting: of Gamma, Beta, Alpha the first two remain. Blanks around the
    // number are ignored.
    w.setLimit(" 2 ");
    ASSERT_TRUE(wait_for([&] { return !w.busy(); }));
    EXPECT_EQ(titles(w), (std::vector<std::string>{"Gamma", "Beta"}));

    // The default order hides the box and stores no sort, whatever the flag.
    w.chooseSort(0);
    EXPECT_FALSE(w.sorted());
    // The descending flag is still on here, yet the definition carries 2, the value for no sort; a
    // descending sort is stored as 1.
    EXPECT_EQ(w.build_definition().sort_direction, 2);
    EXPECT_EQ(w.sort_label(), "Default order");
    w.chooseSort(5);  // Year: the box is back with the flag it had
    EXPECT_TRUE(w.sorted());
    EXPECT_TRUE(w.descending());

    w.setQuery("nothing:here");
    ASSERT_TRUE(wait_for([&] { return !w.busy(); }));
    EXPECT_EQ(w.match_count(), 0);
    EXPECT_EQ(w.count_line(), "0 tracks match");
    EXPECT_EQ(w.warning().toStdString(),
              "\"nothing:\" isn't a field, so the term matches as plain text");
}

TEST_F(SmartDialog, SaveWritesOnceAndABlankNameNothing) {
    SmartPlaylistWindow w(std::nullopt, {}, catalogue.get());
    int closes = 0;
    QObject::connect(&w, &SmartPlaylistWindow::closeRequested, [&] { ++closes; });
    w.setName("   ");
    EXPECT_FALSE(w.savable());
    // Calling save directly shows that the method itself refuses a blank name and doesn't rely on
    // a disabled button.
    w.save();
    EXPECT_EQ(closes, 0);
    // The blanks around the name are dropped on saving, so the lookup below uses the bare name.
    w.setName(" Band picks ");
    w.setQuery("artist:band");
    w.chooseSort(5);
    w.flipDescending();
    w.setLimit("+2");
    w.save();
    w.save();
    EXPECT_EQ(closes, 1) << "a second save does nothing";
    const auto stored = named("Band picks");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->smart);
    const auto def = catalogue->catalog_playlist_definition(stored->id);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->query, "artist:band");
    EXPECT_EQ(def->limit, 2u);
    EXPECT_EQ(def->sort, library::SortColumn::Year);
    EXPECT_EQ(def->sort_direction, 1);
    // The playlist evaluates as the preview did: newest years first, two of them.
    EXPECT_EQ(catalogue->catalog_view_rows(*def).size(), 2u);

    // Editing without a change still renames and rewrites; a column no
    // choice offers is kept.
    library::SmartDef odd = *def;
    odd.sort = library::SortColumn::Bpm;
    catalogue->catalog_update_smart_playlist(stored->id, odd);
    SmartPlaylistWindow edit(stored->id, {"Band picks", odd}, catalogue.get());
    EXPECT_EQ(edit.title(), "Edit Smart Playlist");
    EXPECT_EQ(edit.sort_label(), "Default order");
    EXPECT_EQ(edit.limit(), "2");
    EXPECT_TRUE(edit.savable());
    edit.save();
    // Read again from the catalogue by the same id, to show that the edit was stored under the
    // existing playlist.
    EXPECT_EQ(catalogue->catalog_playlist_definition(stored->id)->sort, library::SortColumn::Bpm);
    EXPECT_TRUE(named("Band picks"));
}

}  // namespace
}  // namespace zyv::smart_playlist
