// The scrobbler's play watch: when a play counts as a listen and when it is
// scrobbled, the three events, and the two track calls the Last.fm fake
// receives.

#include "services/plugin_hooks.h"
#include "services/scrobbling/scrobble_rig.h"

namespace zyv::services::testing {
namespace {

// A play is simulated by moving the position in the player's snapshot and calling follow_player(),
// and the scrobbler's three signals are collected in `seen` together with the seconds heard so
// far. make() connects the signals, so it has to come before the first follow_player(). The
// signals arrive inside that call and can be checked at once, while requests to the fake have to
// be waited for. Tests that run through several cases clear `seen` and build a new Scrobbler for
// each case.
struct Recorded {
    std::vector<ScrobbleStarted> started;
    std::vector<std::pair<ListenCounted, double>> listens;  // with the listened time then
    std::vector<std::pair<ScrobbleDue, double>> due;
};

class PlayWatch : public ScrobblerFixture {
protected:
    // The connections have no context object and capture the fixture; they end when the returned
    // Scrobbler is destroyed. `heard` is read at the moment of the signal, which gives the time at
    // which a threshold was met.
    std::unique_ptr<Scrobbler> make() {
        auto s = std::make_unique<Scrobbler>(env());
        QObject::connect(s.get(), &Scrobbler::scrobble_started,
                         [this](const ScrobbleStarted& e) { seen.started.push_back(e); });
        QObject::connect(s.get(), &Scrobbler::listen_counted,
                         [this](const ListenCounted& e) { seen.listens.emplace_back(e, heard); });
        QObject::connect(s.get(), &Scrobbler::scrobble_due,
                         [this](const ScrobbleDue& e) { seen.due.emplace_back(e, heard); });
        return s;
    }
    // Plays on in 0.5 s steps, counting what was heard.
    void hear(Scrobbler& s, double seconds) {
        // hear(0.5) is exactly one notification: t = 0 passes and t = 0.5 does not. The small
        // margin keeps rounding from adding a step.
        for (double t = 0; t + 1e-9 < seconds; t += 0.5) {
            player.snap->position += 0.5;
            // The position also moves during a pause but `heard` does not. It is raised before
            // follow_player() runs, so a listen recorded at 90 includes the step that reached 90.
            if (player.snap->playing) heard += 0.5;
            s.follow_player();
        }
    }
    Recorded seen;
    double heard = 0;
};

TEST_F(PlayWatch, ListensAndScrobblesComeAtTheirThresholds) {
    // A listen comes at half the length but at 240 s at the latest, a scrobble at the threshold
    // times the length. For 600 s at 0.9 that is 240 instead of 300, and 540. The 25 s track
    // counts as a listen at 12.5 s but is too short to be scrobbled, even though 0.1 of it is only
    // 2.5 s.
    const struct {
        double duration;
        float threshold;
        double listen_at;
        std::optional<double> scrobble_at;
    } cases[] = {
        {180, 0.5f, 90, 90},
        {600, 0.9f, 240, 540},
        {25, 0.1f, 12.5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        seen = {};
        heard = 0;
        add_track("/m/a.flac", 7, "Artist", "Title", "Album");
        auto s = make();
        s->set_threshold(c.threshold);
        player.load(ItemKey{"/m/a.flac", "local", 0}, c.duration);
        now = 1700000000;
        s->follow_player();  // the first playing notification stamps the start
        // The clock jumps after the start, so an event that took its time when the threshold was
        // met would not carry 1700000000.
        now = 1700009999;
        hear(*s, c.duration);
        ASSERT_EQ(seen.started.size(), 1u);
        EXPECT_EQ(seen.started[0].title, "Title");
        ASSERT_EQ(seen.listens.size(), 1u);
        EXPECT_DOUBLE_EQ(seen.listens[0].second, c.listen_at);
        EXPECT_EQ(seen.listens[0].first.track, 7);
        EXPECT_EQ(seen.listens[0].first.genre, "Rock");
        EXPECT_EQ(seen.listens[0].first.started_at, 1700000000u);
        if (c.scrobble_at) {
            ASSERT_EQ(seen.due.size(), 1u);
            EXPECT_DOUBLE_EQ(seen.due[0].second, *c.scrobble_at);
            EXPECT_EQ(seen.due[0].first.started_at, 1700000000u);
        } else {
            EXPECT_TRUE(seen.due.empty());
        }
        // The 25 s track still sends its now-playing notice, so the notice is expected in each
        // case and only the number of scrobbles differs.
        const std::size_t scrobbles = c.scrobble_at ? 1 : 0;
        ASSERT_TRUE(wait_until([&] {
            return calls("track.scrobble").size() == scrobbles &&
                   !calls("track.updateNowPlaying").empty();
        }));
        spin(100ms);
        EXPECT_EQ(calls("track.updateNowPlaying").size(), 1u);
        if (c.scrobble_at) {
            const auto sc = calls("track.scrobble").back();
            EXPECT_EQ(form_value(sc, "timestamp"), "1700000000");
            EXPECT_EQ(form_value(sc, "duration"), std::to_string(int(c.duration)));
            EXPECT_EQ(form_value(sc, "album"), "Album");
            EXPECT_EQ(form_value(sc, "sk"), kSessionKey);
        }
        // The empty snapshot ends the play before the Scrobbler goes. Removing the fake's record
        // lets the next case count its calls from zero; otherwise calls() would still find those
        // of this one.
        player.snap.reset();
        s->follow_player();
        s.reset();
        lastfm.cue({});
        std::filesystem::remove(lastfm.dir() / "requests.jsonl");
    }
}

TEST_F(PlayWatch, SeeksAddNothingAndPausesStopTheCount) {
    add_track("/m/b.flac", 8, "A", "T");
    auto s = make();
    player.load(ItemKey{"/m/b.flac", "local", 0}, 180, false);
    s->follow_player();
    hear(*s, 10);  // paused: the position moves, nothing is heard, no notice goes out
    spin(100ms);
    EXPECT_TRUE(calls("track.updateNowPlaying").empty());
    player.snap->playing = true;
    hear(*s, 10);
    // 10 s have been heard by now, as the paused 10 s do not count. With 79.5 s more the total is
    // 89.5, just under half of 180, although the position is then 199.5 and past the end of the
    // track.
    player.snap->position = 120;  // a seek forward
    s->follow_player();
    hear(*s, 79.5);
    EXPECT_TRUE(seen.listens.empty());
    hear(*s, 0.5);
    ASSERT_EQ(seen.listens.size(), 1u);  // 90 s heard, whatever the position says
    ASSERT_TRUE(wait_until([&] { return calls("track.updateNowPlaying").size() == 1; }));
    ASSERT_TRUE(wait_until([&] { return calls("track.scrobble").size() == 1; }));
}

TEST_F(PlayWatch, AScrobbleDueWithTheNoticeGoesOutAtTheNextNotificationEvenPaused) {
    add_track("/m/c.flac", 9, "A", "T");
    auto s = make();
    // 0.1 of 40 s is 4 s, so the 5 s heard while scrobbling is off are already past the threshold.
    s->set_threshold(0.1f);
    s->set_scrobbling(false);
    player.load(ItemKey{"/m/c.flac", "local", 0}, 40);
    s->follow_player();
    hear(*s, 5);  // past the threshold while nothing may be sent
    s->set_scrobbling(true);
    hear(*s, 0.5);  // sends the notice; the scrobble waits
    player.snap->playing = false;
    // No more time is heard here. The notification alone releases the scrobble that gave way to
    // the notice.
    s->follow_player();
    ASSERT_TRUE(wait_until([&] { return calls("track.scrobble").size() == 1; }));
    spin(100ms);
    EXPECT_EQ(calls("track.updateNowPlaying").size(), 1u);
    EXPECT_EQ(calls("track.scrobble").size(), 1u);
}

TEST_F(PlayWatch, AJumpBackToTheStartAfterTheListenIsANewPlay) {
    // A jump back counts as a new play when it lands close to the start, and what is close depends
    // on the length: on 180 s a jump to 2 restarts and one to 30 does not, while on 8 s a jump to
    // 1 restarts and one to 5 does not. In all four cases the listen, at 90 s or 4 s, has been
    // counted before the jump.
    const struct {
        double duration, from, to;
        bool restarts;
    } cases[] = {{180, 120, 2, true}, {180, 120, 30, false}, {8, 7, 1, true}, {8, 7, 5, false}};
    for (const auto& c : cases) {
        // Packs both values into one number: 180 s with a jump to 30 is traced as 180030.
        SCOPED_TRACE(c.duration * 1000 + c.to);
        seen = {};
        add_track("/m/d.flac", 10, "A", "T");
        auto s = make();
        player.load(ItemKey{"/m/d.flac", "local", 0}, c.duration);
        s->follow_player();
        hear(*s, c.from);
        ASSERT_EQ(seen.listens.size(), 1u);
        player.snap->position = c.to;
        s->follow_player();
        // Half the length and one second more is enough for a second listen if a new play began:
        // 91 s on the long track, 5 s on the short one. Without a restart the play has already had
        // its listen and the count stays at one.
        hear(*s, c.duration / 2 + 1);
        EXPECT_EQ(seen.listens.size(), c.restarts ? 2u : 1u);
        EXPECT_EQ(seen.started.size(), c.restarts ? 2u : 1u);
    }
}

TEST_F(PlayWatch, StationTitlesHeardThirtySecondsAreScrobbledOnceEach) {
    const ItemKey station{"http://radio.example/live", "radio", 0};
    add_track(station.path, 11, "", "Test FM");
    auto s = make();
    player.load(station, std::nullopt);
    s->follow_player();
    hear(*s, 100);  // no title updates: nothing counts
    EXPECT_TRUE(seen.listens.empty());
    EXPECT_TRUE(seen.due.empty());
    // Unloading the station ends its first play, so the titles below are timed within a new one
    // and the 100 s without titles have no part in it.
    player.snap.reset();
    s->follow_player();
    player.load(station, std::nullopt);
    s->follow_player();
    hear(*s, 2);
    s->on_station_title(station, StreamTags{"Artist", "Song"});
    hear(*s, 20);
    s->on_station_title(station, StreamTags{"Other", "Tune"});  // 20 s: too short
    EXPECT_TRUE(seen.listens.empty());
    // A title is measured by its own time. Other - Tune reaches 31 s, and the 20 s of the title
    // before it are not added. The station's name from the catalogue goes out as the album.
    hear(*s, 31);
    s->on_station_title(station, StreamTags{"Artist", "Song"});
    ASSERT_EQ(seen.listens.size(), 1u);
    ASSERT_EQ(seen.due.size(), 1u);
    EXPECT_EQ(seen.due[0].first.artist, "Other");
    EXPECT_EQ(seen.due[0].first.title, "Tune");
    EXPECT_EQ(seen.due[0].first.album, "Test FM");
    EXPECT_FALSE(seen.due[0].first.duration);
    // Artist - Song fell short with 20 s the first time, so it can still count now. What bars a
    // title is having counted before, not having been heard before.
    hear(*s, 31);
    s->on_station_title(station, StreamTags{"Other", "Tune"});  // Artist - Song counts
    ASSERT_EQ(seen.due.size(), 2u);
    hear(*s, 31);
    s->on_station_title(station,
                        StreamTags{"Third", "Piece"});  // Other - Tune again: already counted
    EXPECT_EQ(seen.due.size(), 2u);
    EXPECT_EQ(seen.listens.size(), 2u);
    ASSERT_TRUE(wait_until([&] { return calls("track.scrobble").size() == 2; }));
    spin(100ms);
    EXPECT_EQ(calls("track.scrobble").size(), 2u);
    // The artists are gathered in a set, so the check does not depend on the order in which the
    // two requests were recorded.
    std::set<std::string> artists;
    for (const auto& c : calls("track.scrobble")) {
        artists.insert(form_value(c, "artist"));
        // A stream has no length, so the form leaves the duration out altogether instead of
        // sending a zero.
        EXPECT_EQ(form_value(c, "duration"), "<absent>");
        EXPECT_EQ(form_value(c, "album"), "Test FM");
    }
    EXPECT_EQ(artists, (std::set<std::string>{"Artist", "Other"}));
}

TEST_F(PlayWatch, WithScrobblingOffOnlyTheListenIsCounted) {
    add_track("/m/e.flac", 12, "A", "T");
    auto s = make();
    // The switch holds back the started and due events as well as the requests. The listen does
    // not depend on it.
    s->set_scrobbling(false);
    player.load(ItemKey{"/m/e.flac", "local", 0}, 60);
    s->follow_player();
    hear(*s, 60);
    EXPECT_TRUE(seen.started.empty());
    EXPECT_TRUE(seen.due.empty());
    EXPECT_EQ(seen.listens.size(), 1u);
    spin(200ms);
    EXPECT_TRUE(lastfm.requests().empty());
}

TEST_F(PlayWatch, TheEventsDoNotNeedALastfmAccount) {
    // Without a session nothing can go to Last.fm, yet the started and due events are still
    // raised, because other services follow them.
    core::update_settings([](core::Settings& st) { st.accounts.lastfm.sessions.clear(); });
    add_track("/m/e.flac", 12, "A", "T");
    auto s = make();
    player.load(ItemKey{"/m/e.flac", "local", 0}, 60);
    s->follow_player();
    hear(*s, 60);
    EXPECT_EQ(seen.started.size(), 1u);
    EXPECT_EQ(seen.due.size(), 1u);
    spin(200ms);
    EXPECT_TRUE(lastfm.requests().empty());
}

TEST_F(PlayWatch, PluginPlaysNeedTheRecordsSwitchAndTheSourcesPermission) {
    const ItemKey item{"song-1", "plugin:shelf", 0};
    add_track(item.path, 13, "A", "T");
    bool source_allows = true;
    set_plugin_hooks(PluginHooks{
        .source_scrobbles = [&](std::string_view id) { return id == "shelf" && source_allows; }});
    // The user's record and the source must both agree. If either refuses, the play is still
    // counted as a listen but has no started or due event, and scrobble_mark() is empty.
    const struct {
        bool record, source, eligible;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        seen = {};
        core::update_settings([&](core::Settings& st) {
            // The record is matched by the part of the key's source after "plugin:", here "shelf",
            // which is also the id the hook is given.
            core::PluginRecord r;
            r.id = "shelf";
            r.scrobble = c.record;
            st.accounts.plugins = {r};
        });
        source_allows = c.source;
        auto s = make();
        player.load(item, 60);
        s->follow_player();
        hear(*s, 60);
        EXPECT_EQ(seen.listens.size(), 1u);
        EXPECT_EQ(seen.started.size(), c.eligible ? 1u : 0u);
        EXPECT_EQ(seen.due.size(), c.eligible ? 1u : 0u);
        EXPECT_EQ(s->scrobble_mark().has_value(), c.eligible);
    }
    // The hook holds a reference to a local variable of this test, so it has to be taken out
    // before the test returns.
    set_plugin_hooks({});
    spin(200ms);
    // One case of the three is eligible. Its Scrobbler is destroyed at the end of its pass through
    // the loop, before this spin, and the scrobble is still expected to arrive.
    EXPECT_EQ(calls("track.scrobble").size(), 1u);
}

TEST_F(PlayWatch, TheScrobbleMarkLiesWhereTheThresholdWillBeMet) {
    add_track("/m/f.flac", 14, "A", "T");
    auto s = make();
    EXPECT_EQ(s->scrobble_mark(), 0.5f);  // nothing loaded: the threshold
    player.load(ItemKey{"/m/f.flac", "local", 0}, 100);
    s->follow_player();
    // The mark is the position plus the time still to hear, divided by the length: (10 + 40) / 100
    // = 0.5. In steady play both parts cancel out and the mark stays where it is.
    hear(*s, 10);
    EXPECT_FLOAT_EQ(*s->scrobble_mark(), 0.5f);
    player.snap->position = 80;  // a seek: 40 s still to hear from 0:80
    s->follow_player();
    EXPECT_EQ(s->scrobble_mark(), std::nullopt);  // past the end
    // The seeks added nothing to the 10 s heard, so 40 s are still missing: (20 + 40) / 100 = 0.6.
    player.snap->position = 20;
    s->follow_player();
    EXPECT_FLOAT_EQ(*s->scrobble_mark(), 0.6f);
    hear(*s, 40);
    EXPECT_FLOAT_EQ(*s->scrobble_mark(), 0.6f);  // set where it was crossed
    // Without a length there is nothing to divide by, so the mark falls back to the bare
    // threshold.
    player.load(ItemKey{"/m/unknown-duration", "local", 0}, std::nullopt);
    s->follow_player();
    EXPECT_EQ(s->scrobble_mark(), 0.5f);
}

TEST_F(PlayWatch, AKeyTheCatalogueDoesNotKnowCountsWithEmptyTextsAndSendsNothing) {
    auto s = make();
    // The rig's read_track finds no entry for this path. The listen and due events are still
    // raised, without a track id, but no started event comes and no request is made, as Last.fm
    // needs an artist and a title.
    player.load(ItemKey{"/m/nowhere.flac", "local", 0}, 60);
    s->follow_player();
    hear(*s, 60);
    EXPECT_TRUE(seen.started.empty());
    ASSERT_EQ(seen.listens.size(), 1u);
    EXPECT_FALSE(seen.listens[0].first.track);
    EXPECT_TRUE(seen.listens[0].first.title.empty());
    ASSERT_EQ(seen.due.size(), 1u);
    spin(200ms);
    EXPECT_TRUE(lastfm.requests().empty());
}

TEST_F(PlayWatch, ARejectedSessionIsForgottenAndAnyOtherFailureIsLostWithOneWarning) {
    LogCapture log;
    add_track("/m/g.flac", 15, "A", "T");
    auto s = make();
    // This answer meets the now-playing notice. A love would be tried again after the same code,
    // but a notice is logged once and given up, and the session stays.
    lastfm.cue({{"errors", {{{"code", 11}, {"message", "Service Offline"}, {"status", 503}}}}});
    player.load(ItemKey{"/m/g.flac", "local", 0}, 60);
    s->follow_player();
    ASSERT_TRUE(wait_until([&] { return log.warnings().size() == 1; }));
    EXPECT_EQ(log.warnings()[0].text, "lastfm: track.updateNowPlaying: Service Offline");
    EXPECT_EQ(log.warnings()[0].target, "zyv_services::lastfm");
    EXPECT_TRUE(s->lastfm_connected());
    lastfm.cue({{"errors", {{{"code", 9}, {"message", "Invalid session key"}, {"status", 403}}}}});
    // 30 s is half of the 60 s, so this brings the scrobble, which runs into code 9. The stored
    // entry is emptied but not erased, as at() below needs it to exist.
    hear(*s, 30);
    ASSERT_TRUE(
        wait_until([&] { return s->status().kind == LastfmStatus::Kind::SessionRejected; }));
    EXPECT_EQ(log.warnings().back().text,
              "lastfm: the session was rejected, reconnecting is the fix");
    EXPECT_FALSE(s->lastfm_connected());
    const auto stored = core::load_settings().accounts.lastfm.sessions;
    EXPECT_TRUE(stored.at(kFakeKey).key.empty());
    EXPECT_EQ(calls("track.scrobble").size(), 1u);  // nothing retried
    // The session key must not appear in the log, whichever failure is reported.
    for (const auto& w : log.warnings()) EXPECT_EQ(w.text.find(kSessionKey), std::string::npos);
}

}  // namespace
}  // namespace zyv::services::testing
