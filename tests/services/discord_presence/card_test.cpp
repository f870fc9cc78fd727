// The card's activity, its link buttons, the cover choice and the rule that
// decides when a card goes out.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/discord_presence/card.h"

namespace zyv::services::discord_presence {
namespace {

using namespace std::chrono_literals;

// Builds one fully filled playing card that the cases below copy and alter, so that a difference
// in the outcome comes from the altered member. The cases feed such cards to functions that
// compare them, turn them into activity JSON or decide whether to send, and they also cover the
// text encoding, the time conversion and the cover choice. The current time is passed in as an
// argument, so no case waits or depends on the real clock.
Presence sample() {
    Presence c;
    c.duration = 200.0;
    c.first_line = "Artist - Song";
    c.second_line = "Album";
    c.hover_line = "FLAC Lossless";
    c.title = "Song";
    c.artist = "Artist";
    c.album = "Album";
    c.codec = "FLAC";
    c.position = 10.0;
    c.bitrate = 900;
    c.playing = true;
    c.lastfm_button = true;
    c.youtube_button = true;
    return c;
}

TEST(DiscordCard, SameCardIgnoresOnlyThePosition) {
    const Presence base = sample();
    Presence moved = base;
    moved.position = 99;
    EXPECT_TRUE(same_card(base, moved));
    // Every row changes one member of a fresh copy, and the two cards must then differ, down to
    // case ("song") and a trailing space. A member added to the comparison needs a row here, or
    // nothing shows that it counts.
    const std::vector<std::function<void(Presence&)>> changes = {
        [](Presence& c) { c.duration.reset(); },
        [](Presence& c) { c.duration = 200.5; },
        [](Presence& c) { c.first_line += " "; },
        [](Presence& c) { c.second_line = ""; },
        [](Presence& c) { c.hover_line = "x"; },
        [](Presence& c) { c.title = "song"; },
        [](Presence& c) { c.artist = "B"; },
        [](Presence& c) { c.album = "C"; },
        [](Presence& c) { c.codec = "MP3"; },
        [](Presence& c) { c.bitrate = 320; },
        [](Presence& c) { c.playing = false; },
        [](Presence& c) { c.lastfm_button = false; },
        [](Presence& c) { c.youtube_button = false; },
        [](Presence& c) { c.status_line = StatusLine::app; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Presence other = base;
        changes[i](other);
        EXPECT_FALSE(same_card(base, other)) << "change " << i;
    }
}

TEST(DiscordCard, FormEncodingOfBytes) {
    // A space becomes a plus, letters, digits and the marks * - . _ stay, and other bytes turn
    // into a percent sign with two upper-case hex digits. The encoding works on bytes, so the one
    // letter ö, two bytes in UTF-8, gives %C3%B6. The tilde is escaped as well.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A/B", "A%2FB"},        {"C D", "C+D"},           {"a*-._z09", "a*-._z09"},
        {"Björk", "Bj%C3%B6rk"}, {"50%+~", "50%25%2B%7E"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(form_encode(in), out) << in;
}

TEST(DiscordCard, MillisecondsTruncateAndSaturate) {
    // The fraction is cut towards zero on both sides, not rounded. NaN and values beyond 64 bits
    // need a result of their own, because converting them to an integer directly is undefined in
    // C++.
    EXPECT_EQ(seconds_to_ms(1.9999), 1999);
    EXPECT_EQ(seconds_to_ms(-1.9999), -1999);
    EXPECT_EQ(seconds_to_ms(std::nan("")), 0);
    EXPECT_EQ(seconds_to_ms(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(seconds_to_ms(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(epoch_ms(WallClock::time_point(1234567ms + 999us)), 1234567);
    // A time before the epoch gives 0 and not a negative count.
    EXPECT_EQ(epoch_ms(WallClock::time_point(-5s)), 0);
}

TEST(DiscordCard, PlayingActivityCarriesTimesAssetsButtonsAndKind) {
    Presence c = sample();
    c.artist = "A/B";
    c.title = "C D";
    // The start is now less the position, 1000000 - 10000 = 990000, and the end is the start plus
    // the duration, 990000 + 200000 = 1190000. The text is compared whole, so the order of the
    // members is checked along with their values.
    const auto a = activity_json(c, 1'000'000, "https://img/x.jpg");
    EXPECT_EQ(
        a.dump(),
        R"({"details":"Artist - Song","state":"Album","timestamps":{"start":990000,"end":1190000},)"
        R"("assets":{"large_image":"https://img/x.jpg","large_text":"FLAC Lossless","small_image":"play","small_text":"Playing"},)"
        R"("buttons":[{"label":"View on Last.fm","url":"https://www.last.fm/music/A%2FB/_/C+D"},)"
        R"({"label":"Search on YouTube","url":"https://www.youtube.com/results?search_query=A%2FB+C+D"}],)"
        R"("type":2,"status_display_type":2})");
}

TEST(DiscordCard, MembersLeftOutByCase) {
    struct Case {
        const char* name;
        std::function<void(Presence&)> change;
        std::vector<const char*> absent;
        std::vector<const char*> present;
    };
    // Each row names what must vanish and what must remain, so a change that drops too much fails
    // as well. Without both artist and title the links have nothing to search for, and the whole
    // buttons member goes.
    const std::vector<Case> cases = {
        {"empty first line", [](Presence& c) { c.first_line.clear(); }, {"details"}, {"state"}},
        {"both lines empty",
         [](Presence& c) {
             c.first_line.clear();
             c.second_line.clear();
         },
         {"details", "state"},
         {"assets", "timestamps"}},
        {"paused", [](Presence& c) { c.playing = false; }, {"timestamps"}, {"assets"}},
        {"no artist and title",
         [](Presence& c) {
             c.artist.clear();
             c.title.clear();
         },
         {"buttons"},
         {"assets"}},
        {"buttons off",
         [](Presence& c) { c.lastfm_button = c.youtube_button = false; },
         {"buttons"},
         {"type"}},
    };
    for (const auto& k : cases) {
        Presence c = sample();
        k.change(c);
        const auto a = activity_json(c, 5000, "app_icon");
        for (const char* m : k.absent) EXPECT_FALSE(a.contains(m)) << k.name << ": " << m;
        for (const char* m : k.present) EXPECT_TRUE(a.contains(m)) << k.name << ": " << m;
        // A member without a value must be missing from the JSON, not sent as null.
        EXPECT_FALSE(a.dump().find("null") != std::string::npos) << k.name;
    }
    Presence paused = sample();
    paused.playing = false;
    paused.hover_line.clear();
    const auto p = activity_json(paused, 5000, "app_icon");
    EXPECT_EQ(p["assets"].dump(),
              R"({"large_image":"app_icon","small_image":"pause","small_text":"Paused"})");
    // Without a duration there is no end to compute, so the start stands alone: 20000 - 10000 =
    // 10000.
    Presence live = sample();
    live.duration.reset();
    EXPECT_EQ(activity_json(live, 20000, "app_icon")["timestamps"].dump(), R"({"start":10000})");
}

TEST(DiscordCard, StatusDisplayTypeByStatusLine) {
    const std::vector<std::pair<StatusLine, int>> cases = {
        {StatusLine::app, 0}, {StatusLine::first, 2}, {StatusLine::second, 1}};
    for (const auto& [line, sent] : cases) {
        Presence c = sample();
        c.status_line = line;
        EXPECT_EQ(activity_json(c, 0, "app_icon")["status_display_type"], sent);
    }
}

TEST(DiscordCard, OnlyOneButtonWhenOneIsWanted) {
    Presence c = sample();
    c.lastfm_button = false;
    const auto a = activity_json(c, 0, "app_icon");
    ASSERT_EQ(a["buttons"].size(), 1u);
    EXPECT_EQ(a["buttons"][0]["label"], "Search on YouTube");
}

TEST(DiscordCard, CoverChoiceByScoreThenProvider) {
    const net::TrackQuery query{200.0, "Artist", "Song", "Album"};
    // The candidate's title holds an album name, since this query is matched by its album and not
    // by the song's title.
    auto candidate = [](const char* provider, const char* album, const char* url) {
        net::CoverCandidate c;
        c.title = album;
        c.artist = "Artist";
        c.image_url = url;
        c.provider = provider;
        return c;
    };
    // Equal scores: Deezer ranks before iTunes whatever the order.
    auto best =
        best_cover(query, {candidate("itunes", "Album", "i"), candidate("deezer", "Album", "d")});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->image_url, "d");
    // A better score wins over a better provider.
    best = best_cover(
        query, {candidate("deezer", "Album Deluxe", "d"), candidate("itunes", "Album", "i")});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->image_url, "i");
    // Equal ranks: the earlier candidate stays.
    best = best_cover(query, {candidate("zzz", "Album", "1"), candidate("yyy", "Album", "2")});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->image_url, "1");
    // Nothing close enough.
    EXPECT_FALSE(best_cover(query, {candidate("deezer", "Unrelated Words", "d")}));
    EXPECT_FALSE(best_cover(query, {}));
}

TEST(DiscordCard, SyncTable) {
    const auto t0 = WallClock::time_point(1'000'000s);
    Presence playing = sample();
    Presence paused = sample();
    paused.playing = false;
    auto at = [](Presence c, double pos) {
        c.position = pos;
        return c;
    };
    struct Case {
        const char* name;
        std::optional<Presence> held, fresh;
        std::optional<WallClock::time_point> sent_at;
        WallClock::time_point now;
        SyncAction want;
    };
    // While playing, the expected position is the sent one plus the time since sending. After 10 s
    // from position 10 that is 20: a fresh 22 is 2 s off and tolerated, 24 is 4 s off and sent
    // again. A clock that went back counts as no time passed, so 12 is 2 s off and 14 is 4 s off;
    // taking the -60 s at face value would make both look like seeks. A paused card is not judged
    // by its position.
    const std::vector<Case> cases = {
        {"idle stays idle", std::nullopt, std::nullopt, std::nullopt, t0, SyncAction::nothing},
        {"first card", std::nullopt, playing, std::nullopt, t0, SyncAction::send},
        {"idle after a card", playing, std::nullopt, t0, t0, SyncAction::clear},
        {"other card", playing, paused, t0, t0, SyncAction::send},
        {"plain progress", at(playing, 10), at(playing, 20), t0, t0 + 10s, SyncAction::nothing},
        {"seek of 2 s", at(playing, 10), at(playing, 22), t0, t0 + 10s, SyncAction::nothing},
        {"seek of 4 s", at(playing, 10), at(playing, 24), t0, t0 + 10s, SyncAction::send},
        {"seek back to start", at(playing, 10), at(playing, 0), t0, t0 + 1s, SyncAction::send},
        {"seek while paused", at(paused, 10), at(paused, 100), t0, t0 + 1s, SyncAction::nothing},
        {"clock went back", at(playing, 10), at(playing, 12), t0, t0 - 60s, SyncAction::nothing},
        {"clock went back, far", at(playing, 10), at(playing, 14), t0, t0 - 60s, SyncAction::send},
    };
    for (const auto& k : cases) {
        // The position at sending is passed separately from the held card; here both are the same
        // number, or 0 when no card is held.
        const double sent_position = k.held ? k.held->position : 0;
        EXPECT_EQ(sync_action(k.held, k.fresh, sent_position, k.sent_at, k.now), k.want) << k.name;
    }
}

}  // namespace
}  // namespace zyv::services::discord_presence
