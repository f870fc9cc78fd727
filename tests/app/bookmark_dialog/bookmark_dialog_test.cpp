// The bookmark dialog without its view: which swatch a stored colour
// selects, the position line, and what Save and Cancel write through a real
// catalogue.

#include <gtest/gtest.h>

#include "app/bookmark_dialog/bookmark_window.h"
#include "i18n/locales.h"
#include "library/support/library_fixture.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"

namespace zyv::bookmark_dialog {
namespace {

using library::testing_support::LibraryDb;

// Drives the dialog object directly, setting a name and colour as a user would, then reads back
// what the catalogue holds. The target given at construction decides the mode: a new target
// carries a track and a position, an edit target only the id of a stored bookmark. The swatch
// table needs no catalogue, while the other tests share a real one that the fixture opens on a
// temporary database.
library::TrackLocation at(const std::string& path) {
    return {library::source_name("local"), path, 0};
}

TEST(BookmarkSwatches, AStoredColourSelectsItsSwatchCaseBlind) {
    const struct {
        std::optional<std::string> color;
        std::optional<int> swatch;  // none: a custom colour
    } cases[] = {
        {std::nullopt, 0},
        {"#E5484D", 1},
        {"#e93d82", 8},
        {"#e5484e", std::nullopt},
        {"not a colour", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selected_swatch(c.color), c.swatch) << c.color.value_or("none");
        // Only the colour state is read here and nothing is saved, so the window is built without
        // a library.
        BookmarkWindow w(EditTarget{1}, "", c.color, nullptr);
        // No colour at all counts as swatch 0, not as custom. "#e5484e" differs from swatch 1 in
        // its last digit only, and that is enough to make it custom.
        EXPECT_EQ(w.custom_color(), !c.swatch.has_value());
        int selected = 0;
        for (const auto& s : w.swatches()) selected += s.toMap()["selected"].toBool();
        EXPECT_EQ(selected, c.swatch ? 1 : 0) << "at most one ring";
    }
}

class BookmarkDialog : public LibraryDb {
protected:
    // The base set-up comes first because add and db_path rely on its database. The track is
    // inserted before the library opens, and the wait lets the library's own work finish before a
    // test uses it.
    void SetUp() override {
        LibraryDb::SetUp();
        services::testing::app();
        services::testing::set_library_settings({}, false);
        i18n::select_locale(std::string("en-CA"));
        track_ = add({.path = "/m/a.flac"});
        lib_ =
            std::make_unique<services::Library>(services::CatalogueSetup{db_path().parent_path()});
        ASSERT_TRUE(services::testing::wait_until([&] { return lib_->idle(); }));
    }
    // Reads the catalogue anew on each call, so a check sees what was stored and not what the
    // dialog holds.
    std::vector<library::Bookmark> marks() { return lib_->catalog_bookmarks_of(at("/m/a.flac")); }
    std::int64_t track_ = 0;
    std::unique_ptr<services::Library> lib_;
};

TEST_F(BookmarkDialog, ANewBookmarkIsWrittenOnlyOnSaveWithItsTrimmedNameAndColour) {
    BookmarkWindow w(NewTarget{at("/m/a.flac"), 125000}, "", std::nullopt, lib_.get());
    EXPECT_EQ(w.title(), "New Bookmark");
    // 125000 ms is 125 seconds, shown as 2 minutes and 5 seconds.
    EXPECT_EQ(w.position_line(), "At 2:05");
    bool closed = false;
    QObject::connect(&w, &BookmarkWindow::closeRequested, [&] { closed = true; });
    w.setName("  Chorus \u3000");
    w.chooseSwatch(3);
    w.pickColor("oops");  // not a colour: the swatch stays
    EXPECT_EQ(w.color(), "#f5d90a");
    EXPECT_TRUE(marks().empty()) << "nothing before Save";
    w.save();
    EXPECT_TRUE(closed);
    const auto stored = marks();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "Chorus");
    EXPECT_EQ(stored[0].color, "#f5d90a");
    EXPECT_EQ(stored[0].position_ms, 125000);

    BookmarkWindow blank(NewTarget{at("/m/a.flac"), 1000}, "", std::nullopt, lib_.get());
    blank.setName("   ");
    blank.cancel();
    EXPECT_EQ(marks().size(), 1u) << "Cancel writes nothing";
    blank.save();
    ASSERT_EQ(marks().size(), 2u);
    // The later bookmark comes first in the list: 1000 ms lies before 125000 ms, so the order
    // follows the position and not the time of adding.
    EXPECT_EQ(marks()[0].position_ms, 1000);
    EXPECT_TRUE(marks()[0].name.empty()) << "a blank name is stored empty";
    EXPECT_FALSE(marks()[0].color);
}

TEST_F(BookmarkDialog, AnEditRenamesAndRecoloursAndTheAccentClearsTheColour) {
    // The colour is stored in upper case, and the dialog opened on it must still find its swatch.
    auto [added, id] = lib_->catalog_add_bookmark(at("/m/a.flac"), 5000, "old", "#E5484D");
    ASSERT_TRUE(added);
    auto stored = lib_->catalog_bookmark(id);
    BookmarkWindow w(EditTarget{id}, stored->name, stored->color, lib_.get());
    EXPECT_EQ(w.title(), "Edit Bookmark");
    EXPECT_TRUE(w.position_line().isEmpty()) << "an edit shows no position";
    EXPECT_FALSE(w.custom_color());
    w.setName(" new ");
    w.chooseSwatch(0);
    w.save();
    stored = lib_->catalog_bookmark(id);
    EXPECT_EQ(stored->name, "new");
    EXPECT_FALSE(stored->color) << "the accent swatch clears the stored colour";
    EXPECT_EQ(stored->position_ms, 5000);

    BookmarkWindow custom(EditTarget{id}, "new", std::nullopt, lib_.get());
    custom.pickColor("#12AB34");
    EXPECT_TRUE(custom.custom_color());
    custom.save();
    // The picked colour is stored in lower case, whatever case it was given in.
    EXPECT_EQ(lib_->catalog_bookmark(id)->color, "#12ab34");
}

}  // namespace
}  // namespace zyv::bookmark_dialog
