// Playback modes as the player stores, clamps and saves them, and the queries
// that work without an engine.

#include <algorithm>
#include <limits>
#include <vector>

#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "services/player/eq_control.h"
#include "services/player/player_jobs.h"
#include "services/player/player_rig.h"

namespace zyv::services::testing {
namespace {

// Each test starts without saved session or settings files, so the player begins from the
// defaults. It gets no catalogue, and most tests never start an engine, which shows that the modes
// live in the player and its settings.
class PlayerModes : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        std::filesystem::remove(core::session_path());
        std::filesystem::remove(core::settings_path());
    }
    std::unique_ptr<Player> make_player() {
        PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        return std::make_unique<Player>(std::move(env));
    }
    TempDir dir;
    MemoryDevices devices;
};

TEST_F(PlayerModes, VolumeIsClampedAndUnmutesAndMuteKeepsTheStoredVolume) {
    auto p = make_player();
    p->set_volume(2.5f);
    // The volume runs from 0 to 2, so 2.5 is stored as 2.
    EXPECT_FLOAT_EQ(p->settings().session.volume, 2.0f);
    p->toggle_mute();
    EXPECT_TRUE(p->settings().session.muted);
    EXPECT_TRUE(core::load_settings().session.muted);  // saved at once
    p->toggle_mute();
    EXPECT_FALSE(p->settings().session.muted);
    // Muting is a flag beside the volume, so the level is still there after unmuting.
    EXPECT_FLOAT_EQ(p->settings().session.volume, 2.0f);
    p->toggle_mute();
    // The player is muted at this point: setting a volume also lifts the mute.
    p->set_volume(0.5f);
    EXPECT_FALSE(p->settings().session.muted);
}

// A value too large for a float arrives as an infinity (the control socket
// narrows a double); it is out of range like any other and clamps.
TEST_F(PlayerModes, OutOfRangeVolumeAndCrossfadeClampIncludingInfinities) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float given;
        float volume;     // stored by set_volume
        float crossfade;  // stored by set_crossfade
    };
    // A NaN compares false with both bounds, so a clamp made of plain comparisons could let it
    // through; here it has to end at the lower bound. 3.0e38 is still finite, just under the
    // largest float, and 1.5 shows that a value in range stays as it is.
    const Case cases[] = {
        {inf, 2.0f, 12.0f},
        {-inf, 0.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
        {3.0e38f, 2.0f, 12.0f},
        {1.5f, 1.5f, 1.5f},
    };
    auto p = make_player();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // Each case starts from a value that none of them expects, here 0.5 and for the crossfade
        // 6. Otherwise a call that ignored its argument could pass on what the case before it had
        // left.
        p->set_volume(0.5f);
        p->set_volume(c.given);
        EXPECT_FLOAT_EQ(p->settings().session.volume, c.volume);
        p->set_crossfade(6.0f);
        p->set_crossfade(c.given);
        EXPECT_FLOAT_EQ(p->settings().crossfade_secs, c.crossfade);
    }
}

TEST_F(PlayerModes, CrossfadeClampsAndToggleRemembersTheLastLength) {
    auto p = make_player();
    p->set_crossfade(15.0f);
    EXPECT_FLOAT_EQ(p->settings().crossfade_secs, 12.0f);
    p->set_crossfade(3.0f);
    // Turning the crossfade off stores 0 as the length in use and puts the 3 s aside, which the
    // second toggle brings back.
    p->toggle_crossfade();
    EXPECT_FLOAT_EQ(p->settings().crossfade_secs, 0.0f);
    EXPECT_FLOAT_EQ(p->settings().crossfade_restore_secs, 3.0f);
    p->toggle_crossfade();
    EXPECT_FLOAT_EQ(p->settings().crossfade_secs, 3.0f);
    // The counter moves with each save, so an equal count shows that setting the same length again
    // wrote nothing.
    const auto counter = p->save_counter();
    p->set_crossfade(3.0f);  // unchanged: no save
    EXPECT_EQ(p->save_counter(), counter);
}

TEST_F(PlayerModes, CrossfadeWithNothingRememberedTurnsOnAtFourSeconds) {
    core::update_settings([](core::Settings& s) { s.crossfade_restore_secs = 0; });
    auto p = make_player();
    p->toggle_crossfade();
    EXPECT_FLOAT_EQ(p->settings().crossfade_secs, 4.0f);
}

TEST_F(PlayerModes, LiveBufferAndStepLengthsAreClamped) {
    auto p = make_player();
    // The buffer is held between 30 s and 43200 s, which is twelve hours. The step has a floor of
    // 1 ms and its preview one of 10 ms.
    p->set_live_buffer(10);
    EXPECT_EQ(p->live_buffer_secs(), 30u);
    p->set_live_buffer(100000);
    EXPECT_EQ(p->live_buffer_secs(), 43200u);
    p->set_step_ms(0);
    EXPECT_FLOAT_EQ(p->step_ms(), 1.0f);
    p->set_step_preview_ms(1);
    EXPECT_FLOAT_EQ(p->step_preview_ms(), 10.0f);
}

TEST_F(PlayerModes, StoredStepLengthsReadClamped) {
    struct Case {
        float stored, step;
    };
    // These values are written straight to the settings and never pass the setters, so the limits
    // have to hold on reading too: 0 reads as 1, 9000 as 5000, and 40 is left alone.
    for (auto c : {Case{0, 1}, Case{9000, 5000}, Case{40, 40}}) {
        core::update_settings([&](core::Settings& s) { s.step_ms = c.stored; });
        auto p = make_player();
        EXPECT_FLOAT_EQ(p->step_ms(), c.step) << c.stored;
    }
    core::update_settings([](core::Settings& s) { s.step_preview_ms = 6000; });
    EXPECT_FLOAT_EQ(make_player()->step_preview_ms(), 5000.0f);
}

TEST_F(PlayerModes, LoopModeCyclesFromAnyStoredText) {
    core::update_settings([](core::Settings& s) { s.session.loop_mode = ""; });
    auto p = make_player();
    EXPECT_EQ(p->loop_mode(), 0);
    p->cycle_loop_mode();
    EXPECT_EQ(p->settings().session.loop_mode, "all");
    // Read back without waiting, so the mode has to be on disk when the call returns. The cycle
    // goes from 0 to 1, stored as "all", then to 2, and back to 0, stored as "off".
    EXPECT_EQ(core::load_settings().session.loop_mode, "all");
    p->cycle_loop_mode();
    EXPECT_EQ(p->loop_mode(), 2);
    p->cycle_loop_mode();
    EXPECT_EQ(core::load_settings().session.loop_mode, "off");
}

// The transport and the custom buttons draw these modes; while nothing plays
// no tick notifies for them, so each change has to.
TEST_F(PlayerModes, EveryModeChangeNotifiesWithoutAnEngine) {
    auto p = make_player();
    int notified = 0;
    // The player is both sender and context, so the connection ends with it.
    QObject::connect(p.get(), &Player::changed, p.get(), [&] { ++notified; });
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"loop", [&] { p->cycle_loop_mode(); }},
        {"shuffle switch", [&] { p->set_shuffle(!p->settings().session.shuffle); }},
        {"shuffle toggle", [&] { p->toggle_shuffle(); }},
        {"continuation", [&] { p->toggle_continuation(); }},
        {"crossfade", [&] { p->toggle_crossfade(); }},
        {"stop after", [&] { p->toggle_stop_after(); }},
        {"mute", [&] { p->toggle_mute(); }},
    };
    for (const auto& [name, change] : cases) {
        const int before = notified;
        const auto snapshot = p->transport_snapshot();
        change();
        // Only an increase is asked for, since one change may notify more than once. The snapshot
        // has to differ as well: observers that redraw on the signal read the new state from it.
        EXPECT_GT(notified, before) << name;
        EXPECT_FALSE(p->transport_snapshot() == snapshot) << name << " shows in the snapshot";
    }
}

TEST_F(PlayerModes, ContinuationTogglesBackToTheRememberedMode) {
    core::update_settings([](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
    auto p = make_player();
    // No mode has been chosen in this test yet, so the first toggle turns on plain continuation.
    // Once weighted has been set, that is the mode the toggle returns to.
    p->toggle_continuation();
    EXPECT_EQ(p->settings().session.continuation, core::ContinuationMode::continue_);
    p->set_continuation(core::ContinuationMode::weighted);
    p->toggle_continuation();
    EXPECT_EQ(p->settings().session.continuation, core::ContinuationMode::off);
    p->toggle_continuation();
    EXPECT_EQ(p->settings().session.continuation, core::ContinuationMode::weighted);
    EXPECT_EQ(core::load_settings().session.continuation, core::ContinuationMode::weighted);
}

TEST_F(PlayerModes, AbLoopNeedsSomethingPlayingAndSleepTimerCountsDown) {
    auto p = make_player();
    // The two points are far enough apart to be a valid section, so the error can only come from
    // nothing playing.
    auto r = p->set_ab_loop(10, 12);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "nothing is playing");
    EXPECT_EQ(p->ab_loop_state().kind, AbLoopState::Kind::Off);
    EXPECT_FALSE(p->sleep_timer_remaining());
    p->set_sleep_timer(std::chrono::minutes(5));
    auto left = p->sleep_timer_remaining();
    ASSERT_TRUE(left);
    EXPECT_GT(*left, std::chrono::minutes(4));
    // A moment after the start slightly less than 300 s is left, and 299 / 60 gives 4 in whole
    // minutes.
    EXPECT_EQ(p->transport_snapshot().sleep_remaining.value_or(0) / 60, 4u);
    // The longest duration there is, about 292 years: added to the current time as it stands, it
    // would overflow the clock. The timer still has to read as running.
    p->set_sleep_timer(std::chrono::nanoseconds::max());
    EXPECT_TRUE(p->sleep_timer_remaining());
    // Stop cancels the timer even though there is no engine to stop.
    p->stop();
    EXPECT_FALSE(p->sleep_timer_remaining());
}

TEST_F(PlayerModes, ASleepTimerEndsPlaybackAtTheEndOfTheEntry) {
    const auto a = make_tone(dir, "a.wav", 1.5), b = make_tone(dir, "b.wav", 1.5);
    auto p = make_player();
    p->play_items({local(a), local(b)}, 0);
    // The timer runs out almost at once, in the middle of the first entry. It does not cut the
    // sound but turns on stop-after and clears itself, and the entry then plays to its end.
    p->set_sleep_timer(std::chrono::milliseconds(1));
    ASSERT_TRUE(wait_until([&] { return p->stop_after(); }));
    EXPECT_FALSE(p->sleep_timer_remaining());
    // The stop lands at the end of the first entry: the playing flag goes off once its audio
    // has drained, and the next entry is then opened, ready but paused. Between those two steps
    // the first entry still shows, so wait for the settled state rather than the flag alone.
    double heard_of_a = 0;
    ASSERT_TRUE(wait_until([&] {
        auto np = p->now_playing();
        // Keeps the furthest position seen in the first entry. Once the second one shows, this can
        // no longer be read from the player.
        if (np && np->item.path == a) heard_of_a = std::max(heard_of_a, np->position);
        return !p->is_playing() && np && np->item.path == b;
    }));
    EXPECT_GT(heard_of_a, 1.2) << "the first entry was cut short";
    auto np = p->now_playing();
    ASSERT_TRUE(np);
    EXPECT_LT(np->position, 0.1) << "the second entry played";
    EXPECT_FALSE(p->is_playing());
}

TEST_F(PlayerModes, AbSectionsAndTheThreePressButton) {
    const auto longer = make_tone(dir, "long.wav", 8.0);
    auto p = make_player();
    p->play_items({local(longer)}, 0);
    ASSERT_TRUE(wait_until([&] { return p->now_playing().has_value(); }));
    // These are only 0.2 s apart. Something is playing now, so it is the length check that
    // answers.
    auto bad = p->set_ab_loop(10, 10.2);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "a section needs two positions in seconds at least 0.25 apart");
    // The ends may come in either order: 3 and 1 are stored as the section from 1 to 3. The engine
    // takes it up later, hence the wait for Running.
    ASSERT_TRUE(p->set_ab_loop(3, 1));
    ASSERT_TRUE(wait_until([&] { return p->ab_loop_state().kind == AbLoopState::Kind::Running; }));
    EXPECT_EQ(p->ab_loop_state(), (AbLoopState{AbLoopState::Kind::Running, 1, 3}));
    p->mark_ab_point();  // running: clears
    ASSERT_TRUE(wait_until([&] { return p->ab_loop_state().kind == AbLoopState::Kind::Off; }));
    // Paused, the position stands still, so the two presses below mark the same place.
    p->toggle_pause();
    ASSERT_TRUE(wait_until([&] { return !p->is_playing(); }));
    p->mark_ab_point();
    EXPECT_EQ(p->ab_loop_state().kind, AbLoopState::Kind::ArmedAt);
    p->mark_ab_point();  // the same position: under 0.25 s, only cancels
    spin(50ms);
    EXPECT_EQ(p->ab_loop_state().kind, AbLoopState::Kind::Off);
}

// Between the second mark and the engine looping the section, observers
// (the control socket's events among them) must not read "no section".
TEST_F(PlayerModes, TheSecondMarkNeverReadsAsNoSection) {
    using Kind = AbLoopState::Kind;
    const auto longer = make_tone(dir, "long.wav", 8.0);
    auto p = make_player();
    p->play_items({local(longer)}, 0);
    const auto past = [&](double seconds) {
        auto np = p->now_playing();
        return np && np->position > seconds;
    };
    ASSERT_TRUE(wait_until([&] { return past(0.2); }));
    p->mark_ab_point();
    ASSERT_EQ(p->ab_loop_state().kind, Kind::ArmedAt);
    const double a = p->ab_loop_state().a;
    // The second mark has to be more than 0.25 s after the first, or it would only cancel. Half a
    // second leaves room for that.
    ASSERT_TRUE(wait_until([&] { return past(a + 0.5); }));
    std::vector<Kind> seen;
    // The state is read inside each notification, as an observer would read it, so a short Off
    // between the two marks is caught even if it is gone by the next poll.
    QObject::connect(p.get(), &Player::changed, p.get(),
                     [&] { seen.push_back(p->ab_loop_state().kind); });
    p->mark_ab_point();
    ASSERT_TRUE(wait_until([&] { return p->ab_loop_state().kind == Kind::Running; }));
    EXPECT_NEAR(p->ab_loop_state().a, a, 0.05);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Kind::Off), 0);
    p->clear_ab_loop();
    ASSERT_TRUE(wait_until([&] { return p->ab_loop_state().kind == Kind::Off; }));
}

TEST_F(PlayerModes, SaveKeepsWhatOthersChangedMeanwhile) {
    auto p = make_player();
    // Changed behind the player's back, after it was made. A save that wrote the player's whole
    // copy of the settings would turn the equaliser off again.
    core::update_settings([](core::Settings& s) { s.eq.enabled = true; });
    p->set_volume(0.75f);
    // The volume is written only after a delay, which this wait has to outlast.
    spin(300ms);
    auto s = core::load_settings();
    EXPECT_FLOAT_EQ(s.session.volume, 0.75f);
    EXPECT_TRUE(s.eq.enabled);
}

TEST_F(PlayerModes, EqualiserChangesAreClampedAndSliderBurstsSaveOnce) {
    // The equaliser functions take no player and work on state shared by the whole program, so
    // each step here builds on those before it. A NaN frequency ends as 250 Hz, a gain of 20 stops
    // at 12 dB, and a Q of 0 is raised to 0.2.
    set_eq_band_freq(3, std::nanf(""));
    EXPECT_FLOAT_EQ(eq_band_freq(3), 250.0f);
    set_eq_band_gain(0, 20.0f);
    EXPECT_FLOAT_EQ(eq_band_gain(0), 12.0f);
    set_eq_band_q(9, 0.0f);
    EXPECT_FLOAT_EQ(eq_band_q(9), 0.2f);
    // Thirty quick changes, as from a dragged slider, from 0.0 up to 2.9. Read at once, the file
    // must not have the last value yet; after the pause it must.
    for (int i = 0; i < 30; ++i) set_eq_band_gain(1, float(i) / 10.0f);
    EXPECT_NE(core::load_settings().eq.gains.at(1), 2.9f);
    spin(350ms);
    EXPECT_FLOAT_EQ(core::load_settings().eq.gains.at(1), 2.9f);
    // Four bands are given, so bands 0 to 3 change and band 4 keeps its 500 Hz.
    apply_eq_bands({{100, 1, 1}, {200, 2, 2}, {300, 3, 3}, {400, 4, 4}});
    EXPECT_FLOAT_EQ(eq_band_freq(3), 400.0f);
    EXPECT_FLOAT_EQ(eq_band_freq(4), 500.0f);
    // A preset carries only gains. The frequencies go back to their standard places with it: band
    // 0 was at 100 Hz and is at 32 again.
    apply_eq_preset(std::vector<float>(10, 1.0f));
    EXPECT_FLOAT_EQ(eq_band_freq(0), 32.0f);
    EXPECT_FLOAT_EQ(eq_band_gain(0), 1.0f);
    flatten_eq();
    // No wait before this read: flattening is saved at once, unlike the slider's changes.
    EXPECT_FLOAT_EQ(core::load_settings().eq.gains.at(5), 0.0f);
    EXPECT_FLOAT_EQ(channel_gain_db(7), 0.0f);
    auto missing = load_impulse_response(dir / "missing.wav");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.starts_with("Failed to open WAV file: "));
    select_builtin_profile(core::BuiltinHesuviProfile::none);
    EXPECT_FALSE(virtualizer_profile_name());
    EXPECT_FALSE(core::load_settings().eq.convolver.ir_path);
}

TEST_F(PlayerModes, OutputSettingsAreSavedWithoutAnEngine) {
    auto p = make_player();
    // Exclusive has to be on before the device is chosen. The choice then goes to the exclusive
    // device and leaves the one for shared output unset.
    p->set_exclusive(true);
    p->set_output_device(std::string("hw:1"));
    auto s = core::load_settings();
    EXPECT_TRUE(s.output.exclusive);
    EXPECT_EQ(s.output.exclusive_device, "hw:1");
    EXPECT_FALSE(s.output.device);
    EXPECT_FALSE(p->output_status());
}

TEST_F(PlayerModes, ExclusiveOutputFollowsTheFileRateOnceUntilTheDeviceChanges) {
    const auto a = make_tone(dir, "a.wav", 6.0);
    devices.exclusive = true;
    devices.rate = 48000;  // the device insists on its own rate
    auto p = make_player();
    p->set_exclusive(true);
    p->play_items({local(a)}, 0);
    // The engine asks for the file's 44100 Hz once and notes it as tried. The device stays at
    // 48000, and without that note the mismatch would make the player reopen it again and again.
    ASSERT_TRUE(wait_until([&] { return p->tried_rates().size() == 1; }));
    EXPECT_EQ(p->tried_rates().front(), 44100u);
    const int opens = devices.opens.load();
    // Several ticks pass here, and the number of opens must not grow.
    spin(200ms);
    EXPECT_EQ(devices.opens.load(), opens);
    auto status = p->output_status();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->rate, 48000u);
    EXPECT_EQ(status->source_rate, 44100u);
    // A new device clears what was tried: the file's rate is asked for again.
    p->set_output_device(std::string("hw:2"));
    // One open is for the new device and one for asking for the file's rate again. The size alone
    // proves nothing, since the list already held one rate before the change.
    ASSERT_TRUE(wait_until([&] { return devices.opens.load() >= opens + 2 && p->tried_rates().size() == 1; }));
}

TEST(OutputStatusText, LinesInLongAndShortForm) {
    EXPECT_EQ(format_signed_db(-6.0206f).substr(0, 1), "-");
    // Negative zero is shown with a plus, so the sign cannot be taken from the sign bit.
    EXPECT_EQ(format_signed_db(-0.0f).substr(0, 1), "+");
    OutputStatus s;
    s.rate = 48000;
    s.source_rate = 44100;
    s.levelling_db = 3.5f;
    auto short_form = output_status_text(s, false, false);
    ASSERT_EQ(short_form.size(), 1u);
    EXPECT_NE(short_form[0].find(", "), std::string::npos);
    // With equal rates and no levelling there is nothing left to report, so one form gives no
    // lines at all while the other still gives one.
    s.source_rate = 48000;
    s.levelling_db.reset();
    EXPECT_TRUE(output_status_text(s, true, false).empty());
    EXPECT_EQ(output_status_text(s, true, true).size(), 1u);
    // A fallback is worth a line by itself: the form that was empty a moment ago now has one, and
    // it names the reason.
    s.fallback_reason = "busy";
    auto lines = output_status_text(s, true, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("busy"), std::string::npos);
}

}  // namespace
}  // namespace zyv::services::testing
