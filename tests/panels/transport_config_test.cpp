// The transport panel's record through the panel codec (defaults, older
// forms, cleaning, error texts, round trips), the piece toggle, the button
// faces for player states, and the timing of the transition flash and the
// A-B dot on an injected clock.
#include <gtest/gtest.h>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/arrangement/toggle_chips.h"
#include "panels/transport/playback/transport_config.h"
#include "panels/transport/playback/transport_faces.h"
#include "panels/transport/volume_math.h"

namespace zyv::panels::transport::playback {
namespace {

using core::Json;
using P = PlaybackItem;

// Parsing and decoding are two steps, and only the decoding reports through the Result, so each
// test text must be well-formed JSON even when its content is meant to be refused.
base::Result<TransportConfig> read(std::string_view text) {
    return transport_config_from_json(Json::parse(text));
}

// A failed read is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The empty list returned then equals the expected answer of the `{"items": []}` case, so
// it is the recorded failure, not the comparison, that shows the error there.
std::vector<P> items_of(std::string_view text) {
    auto c = read(text);
    EXPECT_TRUE(c) << text << ": " << (c ? "" : c.error().message);
    return c ? c->items : std::vector<P>{};
}

TEST(TransportConfigCodec, ItemsComeFromOlderKeysOnlyWhenAbsentAndAreCleanedWhenGiven) {
    using enum PlaybackItem;
    // A missing or null `items` starts from the default row and applies the older switches: `seek:
    // false` takes out both seek buttons, and `stop: true` puts stop after next, not at the end. A
    // given `items`, even an empty one, wins over the older keys. Cleaning keeps the first `play`
    // of a repeated pair, while spacers and dividers may repeat.
    const struct {
        const char* json;
        std::vector<P> items;
    } cases[] = {
        {"{}", {prev, seekback, play, seekforward, next, repeat, shuffle}},
        {R"({"items": null})", {prev, seekback, play, seekforward, next, repeat, shuffle}},
        {R"({"prev": false, "stop": true, "random": true})",
         {seekback, play, seekforward, next, stop, repeat, shuffle, random}},
        {R"({"stop": true, "seek": false})", {prev, play, next, stop, repeat, shuffle}},
        {R"({"items": ["play", "play", "spacer", "spacer", "next"]})",
         {play, spacer, spacer, next}},
        {R"({"items": ["play", "divider", "play", "divider"]})", {play, divider, divider}},
        {R"({"items": ["play"], "prev": true})", {play}},
        {R"({"items": []})", {}},
        {R"({"items": ["continue", "stopafter", "abrepeat"]})", {continue_, stopafter, abrepeat}},
    };
    for (const auto& c : cases) EXPECT_EQ(items_of(c.json), c.items) << c.json;
}

TEST(TransportConfigCodec, EmptyObjectIsTheDefaultAndOtherKindsKeysChangeNothing) {
    // Neither key belongs to this record. They must be skipped, not refused, and leave no trace in
    // the decoded value.
    auto c = read(R"({"swap": true, "thickness": 9})");
    ASSERT_TRUE(c) << c.error().message;
    EXPECT_EQ(*c, transport_default());
}

TEST(TransportConfigCodec, WritesChromeThenTheFourKeysInOrderAndNoOlderKey) {
    // The input mixes an older key with current ones: `prev` must come out folded into `items`,
    // while `play_highlight`, which is not given, must still be written.
    auto c =
        read(R"({"title": "Deck", "prev": false, "align": "right", "random_mode": "similar"})");
    ASSERT_TRUE(c) << c.error().message;
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    std::vector<std::string> keys;
    for (auto& [k, v] : out->items()) keys.push_back(k);
    // The tree keeps insertion order: chrome first, then the record's table.
    EXPECT_EQ(keys, (std::vector<std::string>{"title", "align", "play_highlight", "items",
                                              "random_mode"}));
    EXPECT_EQ((*out)["align"], "right");
    EXPECT_EQ((*out)["items"],
              Json::parse(R"(["seekback","play","seekforward","next","repeat","shuffle"])"));
    // Reading the written tree back proves that folding `prev` into `items` lost nothing: the
    // second read has only the list to go by.
    auto back = transport_config_from_json(*out);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *c);
}

TEST(TransportConfigCodec, MalformedValuesFailWithTheReaderTexts) {
    // Null is refused for `random_mode`, although a null `items` counts as absent. An older key is
    // type-checked too, so `"yes"` is no substitute for true.
    const struct {
        const char* json;
        const char* error_part;
    } cases[] = {
        {"[]", "struct TransportConfigDump"},
        {R"({"items": ["play", "rewind"]})", "unknown variant `rewind`"},
        {R"({"align": "middle"})",
         "unknown variant `middle`, expected one of `left`, `center`, `right`"},
        {R"({"play_highlight": 3})", "string"},
        {R"({"prev": "yes"})", "a boolean"},
        {R"({"random_mode": null})", "string"},
    };
    for (const auto& c : cases) {
        auto r = read(c.json);
        // This has to stop the test, because the next line reads error(), which a successful
        // result does not have.
        ASSERT_FALSE(r) << c.json;
        // Only a part of the message is matched, so text around it, such as a position, may change
        // without breaking the case.
        EXPECT_NE(r.error().message.find(c.error_part), std::string::npos)
            << c.json << " -> " << r.error().message;
    }
}

TEST(TransportConfigCodec, PresetsRoundTripAndKeepTheDefaultChrome) {
    auto presets = transport_presets();
    // The size is asserted first because presets 1 and 2 are indexed below.
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_STREQ(presets[1].label_id, "playback-preset-practice");
    EXPECT_EQ(presets[1].config.items,
              (std::vector<P>{P::seekback, P::play, P::seekforward, P::divider, P::abrepeat,
                              P::repeat, P::stopafter}));
    EXPECT_EQ(presets[2].config.random_mode, RandomMode::similar);
    for (const auto& p : presets) {
        EXPECT_EQ(p.config.chrome, core::PanelChrome{});
        auto back = transport_config_from_json(*core::config_to_json(p.config));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, p.config) << p.label_id;
    }
}

// The canonical order is taken from the piece table itself, so the toggle tests and every_button()
// follow the table when its rows are moved.
std::vector<P> table_order() {
    std::vector<P> v;
    for (const auto& row : transport_piece_table()) v.push_back(row.piece);
    return v;
}

TEST(PieceToggle, ShowsAtTheCanonicalPlaceAndRestoresTheRememberedList) {
    const auto order = table_order();
    // A new piece in the table changes this count and the one in IconsTonesAndTipsFollowThePlayer.
    ASSERT_EQ(order.size(), 18u);
    std::vector<P> list{P::prev, P::seekback, P::play,   P::seekforward,
                        P::next, P::repeat,   P::shuffle};
    // The caller owns this memory between toggles: hiding a group fills it, and showing the group
    // again uses it up or drops it.
    std::optional<std::vector<P>> remembered;
    const P stop[] = {P::stop};
    panel_api::toggle_piece_group<P>(list, remembered, stop, order);
    EXPECT_EQ(list, (std::vector<P>{P::prev, P::seekback, P::play, P::seekforward, P::next, P::stop,
                                    P::repeat, P::shuffle}));
    // Stop is in the list now, so the same call hides it: eight pieces become seven, and the
    // arrangement is remembered.
    panel_api::toggle_piece_group<P>(list, remembered, stop, order);
    EXPECT_EQ(list.size(), 7u);
    ASSERT_TRUE(remembered);
    // Moved in between: the remembered list no longer fits, so stop goes to
    // its canonical place among what is there now.
    std::swap(list[0], list[1]);
    panel_api::toggle_piece_group<P>(list, remembered, stop, order);
    // With the first two pieces swapped, stop still belongs after next, which is at index 4, so it
    // lands at 5.
    EXPECT_EQ(list[5], P::stop);
    EXPECT_FALSE(remembered);
}

TEST(PieceToggle, GroupOfTwoComesBackWhereItStood) {
    enum class S { elapsed, strip, ending, duration };
    const std::vector<S> order{S::elapsed, S::strip, S::ending, S::duration};
    const S group[] = {S::elapsed, S::ending};
    // This is the reverse of the canonical order, so getting it back after hiding and showing can
    // only come from the remembered list, not from the order table.
    std::vector<S> list{S::ending, S::strip, S::elapsed};
    std::optional<std::vector<S>> remembered;
    panel_api::toggle_piece_group<S>(list, remembered, group, order);
    EXPECT_EQ(list, std::vector<S>{S::strip});
    panel_api::toggle_piece_group<S>(list, remembered, group, order);
    EXPECT_EQ(list, (std::vector<S>{S::ending, S::strip, S::elapsed}));  // the user's order
    // A fresh list without the group and with nothing remembered for it: each member is placed on
    // its own, elapsed before strip and ending between strip and duration.
    list = {S::strip, S::duration};
    panel_api::toggle_piece_group<S>(list, remembered, group, order);
    EXPECT_EQ(list, (std::vector<S>{S::elapsed, S::strip, S::ending, S::duration}));
}

TEST(VolumeMath, WheelStepsClampToOneAndPixelsCountAsTwentiethsOfALine) {
    // One line is a sixtieth of the full range: three lines from 0.5 give 0.5 + 3/60 = 0.55, and
    // -1.5 lines give 0.475. A start above 1, as with a boosted volume, drops to 1 even when the
    // wheel turns up.
    const struct {
        float volume;
        double lines;
        float expected;
    } cases[] = {
        {1.5f, 1, 1.0f},
        {0.02f, -3, 0.0f},
        {0.5f, 3, 0.55f},
        {0.5f, -1.5, 0.475f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(wheel_volume(c.volume, c.lines), c.expected, 1e-6) << c.volume;
    // A mouse notch is three lines; a touchpad's pixel delta, when given,
    // counts pixels / 20 whatever angle comes with it.
    const struct {
        double angle, pixels, lines;
    } events[] = {
        {120, 0, 3}, {-360, 0, -9}, {15, 0, 0.375}, {0, 60, 3}, {120, -10, -0.5},
    };
    // An angle is divided by 40, so 15 gives 0.375 of a line. In the last event the pixels decide
    // alone: -10 / 20 = -0.5, although the angle points the other way.
    for (const auto& e : events)
        EXPECT_DOUBLE_EQ(wheel_lines(e.angle, e.pixels), e.lines) << e.angle << " " << e.pixels;
    // 55.5 rounds up to 56, and a negative volume reads as 0 rather than as a negative percentage.
    EXPECT_EQ(volume_percent(0.555f), 56);
    EXPECT_EQ(volume_percent(-0.1f), 0);
    EXPECT_EQ(volume_db_text(0), "-inf dB");
    // The level is 20 * log10(volume), about -6.02 at one half. At zero the logarithm has no
    // finite value, hence the "-inf" text.
    EXPECT_EQ(volume_db_text(0.5f), "-6.0 dB");
    EXPECT_EQ(volume_db_text(1.0f), "0.0 dB");
    // The arguments are the pointer, the strip's left edge and its width: (70 - 10) / 120 = 0.5. A
    // pointer past the end stops at 1, and a strip of no width gives 0 instead of dividing by
    // zero.
    EXPECT_FLOAT_EQ(strip_fraction(70, 10, 120), 0.5f);
    EXPECT_FLOAT_EQ(strip_fraction(500, 10, 120), 1.0f);
    EXPECT_FLOAT_EQ(strip_fraction(5, 10, 0), 0.0f);
}

TEST(CrossfadeLabel, WholeSecondsWithinAHundredthAndOneDigitOtherwise) {
    EXPECT_EQ(crossfade_length_label(0), i18n::tr("panel-size-off"));
    EXPECT_EQ(crossfade_length_label(4), "4 s");
    // 3.96 is 4.0 to one digit and is shown without the digit, while 2.5 keeps it.
    EXPECT_EQ(crossfade_length_label(3.96), "4 s");
    EXPECT_EQ(crossfade_length_label(2.5), "2.5 s");
}

// The result points into `faces`, so it must not be kept across a new assignment to that vector. A
// missing piece fails the test but still returns the first face, which needs a list that is not
// empty.
const ButtonFace& face(const std::vector<ButtonFace>& faces, P item) {
    for (const auto& f : faces)
        if (f.item == item) return f;
    ADD_FAILURE() << "no face";
    return faces.front();
}

TransportConfig every_button() {
    TransportConfig c;
    c.items = table_order();
    return c;
}

TEST(TransportFaces, IconsTonesAndTipsFollowThePlayer) {
    FaceInputs in;
    in.snapshot.engine_running = true;
    in.snapshot.playing = true;
    // Mode 2 repeats the single track, hence the repeat-1 icon below; the default mode after the
    // reset shows the plain icon in the faint tone.
    in.snapshot.loop_mode = 2;
    in.snapshot.shuffle = true;
    in.snapshot.volume = 0.5f;
    in.snapshot.crossfade_secs = 4;
    auto faces = transport_faces(every_button(), in);
    ASSERT_EQ(faces.size(), 18u);
    EXPECT_EQ(face(faces, P::play).icon, "icons/pause.svg");
    EXPECT_EQ(face(faces, P::play).tone, Tone::on_accent);
    EXPECT_EQ(face(faces, P::play).tooltip, i18n::tr("playback-pause"));
    EXPECT_EQ(face(faces, P::repeat).icon, "icons/repeat-1.svg");
    EXPECT_EQ(face(faces, P::repeat).tone, Tone::accent);
    EXPECT_EQ(face(faces, P::volume).icon, "icons/volume-1.svg");
    EXPECT_EQ(face(faces, P::volume).tooltip,
              i18n::tr("playback-volume-tip-unmuted", {{"percent", 50.0}}));
    EXPECT_EQ(face(faces, P::crossfade).tone, Tone::accent);
    EXPECT_TRUE(face(faces, P::crossfade).hold);
    // Without similar tracks Shuffle and Random are plain buttons.
    EXPECT_FALSE(face(faces, P::shuffle).hold);
    EXPECT_EQ(face(faces, P::random).icon, "icons/dice-5.svg");
    EXPECT_EQ(face(faces, P::stop).tone, Tone::text);
    EXPECT_TRUE(face(faces, P::favourite).dimmed);
    EXPECT_EQ(face(faces, P::favourite).tooltip, i18n::tr("transport-favourite-nothing"));

    // The reset also clears engine_running, which is what turns stop faint. Muting then has to win
    // over the high volume of 0.9 in both icon and tone.
    in.snapshot = {};
    in.snapshot.muted = true;
    in.snapshot.volume = 0.9f;
    faces = transport_faces(every_button(), in);
    EXPECT_EQ(face(faces, P::play).icon, "icons/play.svg");
    EXPECT_EQ(face(faces, P::stop).tone, Tone::faint);
    EXPECT_EQ(face(faces, P::volume).icon, "icons/volume-x.svg");
    EXPECT_EQ(face(faces, P::volume).tone, Tone::faint);
    EXPECT_EQ(face(faces, P::repeat).icon, "icons/repeat.svg");
    EXPECT_EQ(face(faces, P::repeat).tone, Tone::faint);
}

TEST(TransportFaces, ShuffleOrderWordStandsUntranslatedInsideTheTip) {
    // German, put back whatever way the test ends.
    i18n::select_locale(std::string("de"));
    // The chosen locale outlives the test, and a destructor restores it even when an exception
    // leaves the body.
    struct EnglishAgain {
        ~EnglishAgain() { i18n::select_locale(std::string("en-CA")); }
    } back;
    FaceInputs in;
    in.snapshot.shuffle = true;
    in.snapshot.similar_usable = true;
    in.similar_available = true;
    auto faces = transport_faces(every_button(), in);
    // The tip is built in two layers: the order word goes into the shuffle text, and that text
    // into the hold hint.
    const auto inner = i18n::tr("playback-shuffle-on", {{"order", std::string("Similar")}});
    EXPECT_EQ(face(faces, P::shuffle).tooltip, i18n::tr("playback-hold-order", {{"tip", inner}}));
    // The comparison above would also pass if both sides had lost the word, so its presence is
    // checked separately.
    EXPECT_NE(face(faces, P::shuffle).tooltip.find("Similar"), std::string::npos);
    EXPECT_EQ(face(faces, P::shuffle).icon, "icons/radio.svg");
    EXPECT_TRUE(face(faces, P::shuffle).hold);
    // With no similar tracks the order falls back to Random, and the tip loses its hold hint.
    in.snapshot.similar_usable = false;
    in.similar_available = false;
    faces = transport_faces(every_button(), in);
    EXPECT_EQ(face(faces, P::shuffle).tooltip,
              i18n::tr("playback-shuffle-on", {{"order", std::string("Random")}}));
    EXPECT_NE(face(faces, P::shuffle).tooltip.find("Random"), std::string::npos);
}

TEST(TransportFaces, PlayButtonHighlightAndLoader) {
    TransportConfig c;
    c.items = {P::play};
    FaceInputs in;
    c.play_highlight = PlayHighlight::none;
    EXPECT_EQ(transport_faces(c, in)[0].tone, Tone::text);
    EXPECT_FALSE(transport_faces(c, in)[0].filled);
    c.play_highlight = PlayHighlight::square;
    EXPECT_TRUE(transport_faces(c, in)[0].filled);
    EXPECT_FALSE(transport_faces(c, in)[0].round);
    in.snapshot.entry_state = 2;
    EXPECT_TRUE(transport_faces(c, in)[0].spinner);
    EXPECT_EQ(transport_faces(c, in)[0].tooltip, i18n::tr("transport-live-reconnecting"));
    // Moving entry_state away from 2 ends the reconnecting case, so the spinner and tip below can
    // only come from `opening`.
    in.snapshot.entry_state = 255;
    in.snapshot.opening = services::ItemKey{"/a.flac", "local", 0};
    EXPECT_TRUE(transport_faces(c, in)[0].spinner);
    EXPECT_EQ(transport_faces(c, in)[0].tooltip, i18n::tr("transport-opening-track"));
}

TEST(TransportFaces, AbButtonShowsTheDotOnlyWhileAIsMarked) {
    TransportConfig c;
    c.items = {P::abrepeat};
    FaceInputs in;
    using K = services::AbLoopState::Kind;
    // A negative pulse means that no dot is drawn; otherwise the value is the dot's opacity.
    EXPECT_LT(transport_faces(c, in)[0].pulse, 0);
    EXPECT_EQ(transport_faces(c, in)[0].tone, Tone::faint);
    in.snapshot.ab_loop_state = {K::ArmedAt, 61, 0};
    // The full period is 1.6 s: opacity falls from 1.0 at the start to 0.35 here.
    in.pulse_secs = 0.8;  // half a period: the dimmest point
    auto f = transport_faces(c, in)[0];
    EXPECT_NEAR(f.pulse, 0.35f, 1e-5);
    EXPECT_EQ(f.tooltip, i18n::tr("playback-ab-tip-a", {{"a", std::string("1:01")}}));
    // Once both ends are set the loop runs: the dot goes away and the accent tone takes over.
    in.snapshot.ab_loop_state = {K::Running, 61, 75};
    f = transport_faces(c, in)[0];
    EXPECT_LT(f.pulse, 0);
    EXPECT_EQ(f.tone, Tone::accent);
    EXPECT_NEAR(ab_pulse_opacity(0), 1.0f, 1e-6);
}

TEST(TransitionFlash, FiresOnlyAfterASpanThatEndedPastEightyFivePercent) {
    using namespace std::chrono_literals;
    // Times are passed in, never read from a clock, so the test needs no waiting and its limits
    // are exact.
    const auto t0 = std::chrono::steady_clock::time_point{} + 100s;
    TransitionFlash flash;
    flash.observe(Transition{false, 50}, t0);
    flash.observe(std::nullopt, t0 + 16ms);
    EXPECT_FALSE(flash.running(t0 + 20ms));  // 50/64 = 0.78

    // 55/64 = 0.86 is just past the limit. The report only records the level; the flash starts
    // when the following empty report ends the span.
    flash.observe(Transition{true, 55}, t0 + 1s);
    flash.observe(std::nullopt, t0 + 1s + 16ms);
    auto at = flash.intensity(t0 + 1s + 16ms);
    ASSERT_TRUE(at);
    EXPECT_TRUE(at->first);  // backward
    EXPECT_FLOAT_EQ(at->second, 1.0f);
    auto half = flash.intensity(t0 + 1s + 16ms + 175ms);
    ASSERT_TRUE(half);
    // The fade is quadratic over 350 ms: at 175 ms half the time is left, and 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(half->second, 0.25f, 1e-4);
    EXPECT_FALSE(flash.running(t0 + 1s + 16ms + 350ms));

    // A new report cancels a running flash.
    flash.observe(Transition{false, 60}, t0 + 2s);
    flash.observe(std::nullopt, t0 + 2s + 10ms);
    flash.observe(Transition{false, 1}, t0 + 2s + 20ms);
    EXPECT_FALSE(flash.running(t0 + 2s + 30ms));
}

TEST(TransportFaces, SweepAndFlashLandOnTheButtonOfTheirDirection) {
    TransportConfig c;
    c.items = {P::prev, P::next};
    FaceInputs in;
    in.snapshot.engine_running = true;
    in.snapshot.span = 0;
    // The level counts in 64ths, so 32 is halfway and the lit band is centred on 0.5. Span 0 runs
    // forward, which is why next carries it and prev has none.
    in.snapshot.span_level = 32;
    auto faces = transport_faces(c, in);
    EXPECT_FALSE(faces[0].sweep);
    ASSERT_TRUE(faces[1].sweep);
    EXPECT_FLOAT_EQ(faces[1].sweep->first, 0.3f);
    EXPECT_FLOAT_EQ(faces[1].sweep->second, 0.7f);
    in.snapshot.span = 2;
    // True means backward, so the flash goes to prev. Full intensity is drawn at 0.6, and next
    // must stay at zero.
    in.flash = std::pair(true, 1.0f);
    faces = transport_faces(c, in);
    EXPECT_FLOAT_EQ(faces[0].flash, 0.6f);
    EXPECT_FLOAT_EQ(faces[1].flash, 0.0f);
}

}  // namespace
}  // namespace zyv::panels::transport::playback
