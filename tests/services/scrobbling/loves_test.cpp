// Favourites mirrored as Last.fm loves against the fake: what is sent on
// which change, in what order, and the retries of temporary failures.

#include "services/scrobbling/scrobble_rig.h"

namespace zyv::services::testing {
namespace {

// Each test edits the fixture's favourites and then raises a library event, on which the Scrobbler
// reads them again, compares them with its snapshot and queues a love or unlove for the
// differences. Switching the mirror on takes the snapshot without sending, so it has to come
// before the edits that are meant to go out. The queue is worked off while wait_until() or spin()
// runs the event loop, and sent() then shows what reached the fake, in order.
class Loves : public ScrobblerFixture {
protected:
    void SetUp() override {
        ScrobblerFixture::SetUp();
        // The ids run against the alphabet: by id Beta/Song would go first, by artist and title
        // Alpha/Apple does. A queue left in id order would therefore fail the order test.
        add_track("/m/1.flac", 1, "Beta", "Song");
        add_track("/m/2.flac", 2, "Alpha", "Zed");
        add_track("/m/3.flac", 3, "Alpha", "Apple");
        // Without an artist this track is left out by artist_titles in the rig, so making it a
        // favourite sends nothing.
        add_track("/m/4.flac", 4, "", "No Artist");
    }
    // Gives entries such as "track.love Beta/Song" in the order the fake recorded them. Requests
    // are not filtered by method, so an unexpected call shows up in the comparison too.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& r : lastfm.requests())
            out.push_back(form_value(r, "method") + " " + form_value(r, "artist") + "/" +
                          form_value(r, "track"));
        return out;
    }
};

TEST_F(Loves, ChangesWhileMirroringAreSentInArtistThenTitleOrder) {
    for (TrackId id = 100; id < 600; ++id) favourites.insert(id);
    Scrobbler s(env());
    s.set_love_favourites(true);  // 500 favourites: nothing sent
    ASSERT_TRUE(s.favourites_snapshot());
    EXPECT_EQ(s.favourites_snapshot()->size(), 500u);
    favourites.insert({1, 2, 3, 4});
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    // Four favourites were added but three calls are expected, since track 4 has no artist. The
    // spin afterwards gives a surplus request time to show itself.
    ASSERT_TRUE(wait_until([&] { return sent().size() == 3 && s.queued_loves() == 0; }));
    spin(100ms);
    EXPECT_EQ(sent(), (std::vector<std::string>{"track.love Alpha/Apple", "track.love Alpha/Zed",
                                                "track.love Beta/Song"}));
    EXPECT_EQ(form_value(lastfm.requests()[0], "sk"), kSessionKey);
}

TEST_F(Loves, AnUnfavouriteBeforeTheLoveWentOutSendsOnlyTheUnlove) {
    Scrobbler s(env());
    s.set_love_favourites(true);
    favourites.insert(1);  // taken at once by the worker
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    // The event loop does not run between these events, so the love for track 2 is still waiting
    // when the track is taken out again. The unlove takes its place and is sent although no love
    // went out.
    favourites.insert(2);
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    favourites.erase(2);  // while the first call is in flight
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    ASSERT_TRUE(wait_until([&] { return sent().size() == 2 && s.queued_loves() == 0; }));
    spin(100ms);
    EXPECT_EQ(sent(), (std::vector<std::string>{"track.love Beta/Song", "track.unlove Alpha/Zed"}));
}

TEST_F(Loves, OtherEventsAndASwitchedOffMirrorSendNothing) {
    Scrobbler s(env());
    s.on_library_event(LibraryEvent::Changed);
    EXPECT_FALSE(s.favourites_snapshot());
    favourites.insert(1);
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    // Track 1 became a favourite while the mirror was off, so it enters the snapshot without a
    // love being sent.
    s.set_love_favourites(true);
    favourites.insert(2);
    // None of these three events makes the scrobbler read the favourites again, so the snapshot
    // stays at one entry while the set holds two.
    for (auto e : {LibraryEvent::RatingChanged, LibraryEvent::PlayCountBumped,
                   LibraryEvent::BookmarksChanged})
        s.on_library_event(e);
    spin(200ms);
    EXPECT_TRUE(lastfm.requests().empty());
    EXPECT_EQ(s.favourites_snapshot()->size(), 1u);
    s.on_library_event(LibraryEvent::Changed);  // a reload re-reads without sending
    EXPECT_EQ(s.favourites_snapshot()->size(), 2u);
    spin(100ms);
    EXPECT_TRUE(lastfm.requests().empty());
}

TEST_F(Loves, TemporaryFailuresAreTriedFourTimesThenShownAsTheLastError) {
    LogCapture log;
    Scrobbler s(env());
    s.set_love_favourites(true);
    // Four answers cover the first try and the three retries that env() allows. Codes 16, 29 and
    // 11 and a null code all count as temporary, and last_error() stays empty until the fourth try
    // has failed.
    lastfm.cue({{"errors", Json::array({{{"code", 16}, {"message", "busy"}},
                                        {{"code", nullptr}, {"message", "odd"}},
                                        {{"code", 29}, {"message", "slow down"}},
                                        {{"code", 11}, {"message", "Service Offline"}}})}});
    favourites.insert(1);
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    ASSERT_TRUE(wait_until([&] { return s.last_error().has_value(); }));
    EXPECT_EQ(*s.last_error(), "Service Offline");
    EXPECT_EQ(sent().size(), 4u);
    const auto at = lastfm.requests();
    // 20, 40 and 60 ms apart here (5, 30 and 120 s in the program).
    EXPECT_GE(at[1].at - at[0].at, 0.015);
    // The last gap is the 60 ms one. The bounds sit 5 ms under the delays and there is no upper
    // bound, because a busy machine stretches the gaps.
    EXPECT_GE(at[3].at - at[2].at, 0.055);
    // The retries are silent: four failed tries leave a single warning.
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_EQ(log.warnings()[0].text, "lastfm: track.love: Service Offline");

    favourites.insert(2);  // a success clears it
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    ASSERT_TRUE(wait_until([&] { return !s.last_error().has_value(); }));
}

TEST_F(Loves, ARejectedSessionDropsTheQueue) {
    Scrobbler s(env());
    s.set_love_favourites(true);
    // Code 9 is not retried. The first of the three loves meets it, the other two are dropped
    // unsent, and the snapshot goes as well.
    lastfm.cue({{"errors", {{{"code", 9}, {"message", "Invalid session key"}}}}});
    favourites.insert({1, 2, 3});
    s.on_library_event(LibraryEvent::PlaylistsChanged);
    ASSERT_TRUE(wait_until([&] { return s.status().kind == LastfmStatus::Kind::SessionRejected; }));
    // Longer than the first retry delay of 20 ms, so a retry or a second love would have been
    // recorded by now.
    spin(200ms);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(s.queued_loves(), 0u);
    EXPECT_FALSE(s.favourites_snapshot());
}

}  // namespace
}  // namespace zyv::services::testing
