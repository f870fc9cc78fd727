// The duplicate scan over a real library.db: its sets are the grouping's
// groups in the grouping's order, each copy carrying the path the table holds
// for it, whether the groups fit one batch of look-ups or need many readers
// and batches, and whatever the table lost since the projection was taken.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/projection/projection_load.h"
#include "library/scanner/duplicates.h"
#include "library/store/library_db.h"
#include "library/support/library_fixture.h"
#include "services/passes/duplicate_scan.h"

namespace zyv::services::passes {
namespace {

using library::testing_support::LibraryDb;
using library::testing_support::TrackSeed;

std::string describe(const DuplicateSet& s) {
    std::string out = fmt::format("{}|{}|{}|{}:", s.title, s.artist, s.duration_ms, s.same_album);
    for (const auto& c : s.copies)
        out += fmt::format(" [{} name={} folder={} path={} {} {} {}]", c.id, c.name, c.folder,
                           c.path.string(), c.codec, c.bitrate, c.added);
    return out;
}

class DuplicateScan : public LibraryDb {
protected:
    // Pairs of one song (same artist and title, lengths 0.7 s apart), each
    // pair a group; with `pairs` large the members span many batches.
    void add_pairs(int pairs) {
        sql(fmt::format(
            "INSERT INTO tracks (path, title, artist, album, genre, year, track_no, duration_ms, "
            "size, mtime, codec, bitrate, added) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < {}) "
            "SELECT '/music/band ' || (i / 2 % 41) || '/' || i || ' song.flac', 'song ' || (i / "
            "2), "
            "'band ' || (i / 2 % 41), 'album ' || (i % 3), '', 2000, 1, 200000 + i % 2 * 700, 1, "
            "1, "
            "CASE i % 3 WHEN 0 THEN 'flac' ELSE 'mp3' END, i % 320, 1000 + i FROM n",
            2 * pairs));
    }

    std::int64_t song(const std::string& title, const std::string& path, int length_ms = 100000) {
        return add(TrackSeed{.path = path,
                             .title = title,
                             .artist = "Solo",
                             .duration_ms = length_ms,
                             .extra = "codec = 'opus', bitrate = 96, added = 7"});
    }

    library::Projection projection() {
        auto p = library::load_projection_parallel(db_path(), 2, true);
        EXPECT_TRUE(p) << (p ? "" : p.error().message);
        return p ? std::move(*p) : library::Projection{};
    }

    // What the scan should answer, from the grouping and one look-up per id:
    // copies whose row is gone or whose path is empty left out, sets of fewer
    // than two dropped, the file name the whole path when it has none.
    std::vector<std::string> expected(const library::Projection& p) {
        std::vector<std::string> out;
        for (auto& g : library::find_duplicate_groups(p)) {
            DuplicateSet s{g.title, g.artist, g.duration_ms, g.same_album, {}};
            for (const auto& m : g.members) {
                const std::string path =
                    text(fmt::format("SELECT path FROM tracks WHERE id = {}", m.id));
                if (path == "<none>" || path.empty()) continue;
                const auto slash = path.rfind('/');
                DuplicateCopy c;
                c.id = m.id;
                c.name = slash == std::string::npos || slash + 1 == path.size()
                             ? path
                             : path.substr(slash + 1);
                c.folder = slash == std::string::npos ? ""
                           : slash == 0               ? "/"
                                                      : path.substr(0, slash);
                c.codec = m.codec;
                c.path = path;
                c.added = m.added;
                c.bitrate = m.bitrate;
                s.copies.push_back(c);
            }
            if (s.copies.size() >= 2) out.push_back(describe(s));
        }
        return out;
    }

    std::vector<std::string> scanned(const library::Projection& p) {
        auto sets = scan_duplicates(p, db_path());
        EXPECT_TRUE(sets) << (sets ? "" : sets.error().message);
        std::vector<std::string> out;
        if (sets)
            for (const auto& s : *sets) out.push_back(describe(s));
        return out;
    }
};

TEST_F(DuplicateScan, SetsAreTheGroupsWithTheirPathsWhateverTheTableLostSince) {
    struct Case {
        const char* what;
        int pairs;
    };
    // 2 pairs fit one batch; 12,000 pairs need more batches than readers, so
    // readers take several batches on one connection.
    const std::vector<Case> cases = {{"one batch", 2}, {"many batches", 12000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM tracks");
        add_pairs(c.pairs);
        // A copy at the root, one without a folder and one named by a folder.
        song("Edge", "/edge.flac");
        song("Edge", "edge.flac");
        song("Edge", "/music/edge/");
        // Three copies, one of which leaves the table: two are left.
        const auto kept = song("Three", "/m/3a.flac");
        song("Three", "/m/3b.flac");
        const auto gone = song("Three", "/m/3c.flac");
        // Two copies, one leaving: the set goes.
        song("Pair", "/m/pa.flac");
        const auto gone_too = song("Pair", "/m/pb.flac");
        // Two copies, one with no path: the set goes.
        song("Blank", "/m/blank.flac");
        const auto blank = song("Blank", "/m/blank2.flac");
        // The same song at two lengths too far apart: no group.
        song("Long", "/m/long.flac", 100000);
        song("Long", "/m/longer.flac", 200000);

        const auto p = projection();
        ASSERT_EQ(library::find_duplicate_groups(p).size(), c.pairs + 4u);
        sql(fmt::format("DELETE FROM tracks WHERE id IN ({}, {})", gone, gone_too));
        sql(fmt::format("UPDATE tracks SET path = '' WHERE id = {}", blank));

        const auto want = expected(p);
        // The pairs, "Edge" and "Three".
        ASSERT_EQ(want.size(), c.pairs + 2u);
        EXPECT_EQ(scanned(p), want);
        // The three-copy set keeps its first two copies, in order.
        const auto sets = scan_duplicates(p, db_path());
        ASSERT_TRUE(sets);
        const auto three = std::find_if(sets->begin(), sets->end(),
                                        [](const DuplicateSet& s) { return s.title == "Three"; });
        ASSERT_NE(three, sets->end());
        ASSERT_EQ(three->copies.size(), 2u);
        EXPECT_EQ(three->copies[0].id, kept);
        EXPECT_EQ(three->copies[1].path, "/m/3b.flac");
    }
}

TEST_F(DuplicateScan, ALibraryWithoutItsTableFailsTheScan) {
    add_pairs(3000);
    const auto p = projection();
    ASSERT_EQ(library::find_duplicate_groups(p).size(), 3000u);
    // A file of no tables where the library should be: every batch fails.
    // It is made before the scan, as a library file is: readers that all
    // made it at once would fail on its journal's set-up, not on its tables.
    const auto empty = db_path().parent_path() / "empty.db";
    ASSERT_TRUE(library::open_library_connection(empty));
    auto sets = scan_duplicates(p, empty);
    ASSERT_FALSE(sets);
    EXPECT_NE(sets.error().message.find("tracks"), std::string::npos) << sets.error().message;
}

}  // namespace
}  // namespace zyv::services::passes
