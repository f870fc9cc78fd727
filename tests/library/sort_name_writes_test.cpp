/*
 * Runs the sort name writes of albums and artists through one list of saves, since both must
 * follow the same rules. Names are trimmed, a weaker source does not overwrite a stronger one, and
 * blank input is accepted without writing. The stale query is then asked which names need another
 * romanization.
 */
#include "library/name_meta/sort_name_writes.h"

#include <gtest/gtest.h>

#include "library/name_meta/stale_romanized.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class SortNameWrites : public testing_support::LibraryDb {};

TEST_F(SortNameWrites, PriorityTrimAndStalenessPerTable) {
    using Save = base::Result<> (*)(sqlite::Connection&, std::string_view, std::string_view,
                                    std::string_view);
    // Function pointers let both tables share the loop body, so a rule added here is checked for
    // each.
    struct Table {
        const char* name;
        Save save;
        base::Result<std::unordered_set<std::string>> (*stale)(sqlite::Connection&,
                                                               std::string_view);
    };
    for (const Table& t : {Table{"album_meta", save_album_sort_name, stale_romanized_albums},
                           Table{"artist_meta", save_artist_sort_name, stale_romanized_artists}}) {
        ASSERT_TRUE(t.save(conn(), " Mine ", " Mine, The ", "user"));
        ASSERT_TRUE(t.save(conn(), "Mine", "roma", "romanized:3"));  // lower priority: kept
        ASSERT_TRUE(t.save(conn(), "mb", "Brainz", "musicbrainz"));
        ASSERT_TRUE(t.save(conn(), "mb", "roma", "romanized:3"));
        ASSERT_TRUE(t.save(conn(), "old", "Old", "romanized"));
        ASSERT_TRUE(t.save(conn(), "older", "Older", "romanized:2"));
        ASSERT_TRUE(t.save(conn(), "older", "Newer", "romanized:3"));  // equal priority replaces
        ASSERT_TRUE(t.save(conn(), "blank", "  ", "user"));            // writes nothing
        ASSERT_TRUE(t.save(conn(), "  ", "x", "user"));
        const std::string table = t.name;
        auto sort_of = [&](const std::string& name) {
            return text("SELECT sort_name FROM " + table + " WHERE name = '" + name + "'");
        };
        EXPECT_EQ(sort_of("Mine"), "Mine, The") << table;
        EXPECT_EQ(sort_of("mb"), "Brainz") << table;
        EXPECT_EQ(sort_of("older"), "Newer") << table;
        // Mine, mb, old and older; the two blank saves left no row.
        EXPECT_EQ(integer("SELECT COUNT(*) FROM " + table), 4) << table;
        auto stale = t.stale(conn(), "romanized:3");
        ASSERT_TRUE(stale) << table;
        // Only "old" still carries another romanized tag. "older" was saved again under the
        // current one, and the user and musicbrainz names are not romanized.
        EXPECT_EQ(*stale, (std::unordered_set<std::string>{"old"})) << table;
    }
}

}  // namespace
}  // namespace zyv::library
