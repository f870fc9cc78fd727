// Session markers: insertion with the 250 ms rule, stepping with the 1 s gap.
#include <gtest/gtest.h>

#include <limits>

#include "services/cues/cues.h"
#include "services/selection/selection.h"

namespace zyv::services {
namespace {

// Checks the session markers of Cues and the track list held by Selection through their public
// calls and signals. Here track() builds the key that markers are filed under, and positions()
// reduces a marker list to bare milliseconds. The Cues cases insert first, then remove by id or
// step from a playhead position.
library::TrackLocation track(const char* path, std::uint16_t sub = 0) {
    return {library::source_name("local"), path, sub};
}

std::vector<std::uint32_t> positions(const Cues& cues, const library::TrackLocation& at) {
    std::vector<std::uint32_t> out;
    for (const auto& m : cues.markers(at)) out.push_back(m.position_ms);
    return out;
}

TEST(Cues, MarkersStaySortedAndNearOnesAreKept) {
    Cues cues;
    int announced = 0;
    QObject::connect(&cues, &Cues::markers_changed,
                     [&](const QString& source, const QString& path, int sub) {
                         EXPECT_EQ(source, "local");
                         EXPECT_EQ(path, "/m/a.flac");
                         EXPECT_EQ(sub, 0);
                         ++announced;
                     });
    const auto a = track("/m/a.flac");
    // 12250 and 11750 lie exactly 250 ms from 12000 and are turned away; 12251 lies 251 ms off and
    // stays. Four of the six inserts take effect, and a refused one emits no signal.
    for (std::uint32_t ms : {12000u, 3000u, 12250u, 11750u, 12251u, 7000u})
        cues.insert_marker(a, ms);
    EXPECT_EQ(positions(cues, a), (std::vector<std::uint32_t>{3000, 7000, 12000, 12251}));
    EXPECT_EQ(announced, 4);
    EXPECT_TRUE(cues.markers(track("/m/a.flac", 2)).empty()) << "sub-tracks keep their own";
    const auto ids = cues.markers(a);
    EXPECT_LT(ids[2].id, ids[3].id);
    EXPECT_LT(ids[0].id, ids[1].id) << "ids follow insertion: 3000 came before 7000";

    // ids[1] is the marker at 7000. Removing it brings the fifth signal; the unknown id 999
    // changes nothing and stays silent.
    cues.remove_marker(a, ids[1].id);
    cues.remove_marker(a, 999);
    EXPECT_EQ(positions(cues, a), (std::vector<std::uint32_t>{3000, 12000, 12251}));
    EXPECT_EQ(announced, 5);
}

TEST(Cues, SteppingSkipsMarkersWithinASecond) {
    Cues cues;
    const auto a = track("/m/a.flac");
    for (std::uint32_t ms : {10500u, 12000u}) cues.insert_marker(a, ms);
    const auto b = track("/m/b.flac");
    for (std::uint32_t ms : {9000u, 11500u}) cues.insert_marker(b, ms);
    struct Case {
        // The reference can bind to a temporary track() because brace initialisation of an
        // aggregate extends the temporary's life to that of the array.
        const library::TrackLocation& at;
        bool forward;
        std::uint32_t from;
        std::optional<std::uint32_t> lands;
    };
    // The gap is strict: from 11000 the marker at 12000 is exactly 1000 ms ahead and is passed
    // over, from 10999 it is 1001 ms ahead and taken. The rows at 999 and max - 999 guard the
    // unsigned arithmetic, where 999 - 1000 or max - 999 + 1000 would wrap round.
    const Case cases[] = {
        {a, true, 10000, 12000},  // 10.5 lies within the second after the playhead
        {a, true, 11000, std::nullopt},
        {a, true, 10999, 12000},
        {b, false, 12400, 9000},  // 11.5 lies within the second before it
        {b, false, 12600, 11500},
        {b, false, 999, std::nullopt},
        {a, false, 999, std::nullopt},
        {a, true, std::numeric_limits<std::uint32_t>::max() - 999, std::nullopt},
        {track("/m/none.flac"), true, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        auto m = c.forward ? cues.next_marker(c.at, c.from) : cues.previous_marker(c.at, c.from);
        EXPECT_EQ(m ? std::optional<std::uint32_t>(m->position_ms) : std::nullopt, c.lands)
            << c.at.path << (c.forward ? " forward from " : " back from ") << c.from;
    }
}

TEST(Selection, SetReplacesAndTells) {
    Selection selection;
    int told = 0;
    QObject::connect(&selection, &Selection::changed, [&] { ++told; });
    selection.selection_set({5, 3}, 17);
    EXPECT_EQ(selection.ids(), (std::vector<TrackId>{5, 3}));
    EXPECT_EQ(selection.origin(), 17u);
    // Setting an empty list counts as a change too, so the signal comes a second time.
    selection.selection_set({}, 18);
    EXPECT_TRUE(selection.ids().empty());
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace zyv::services
