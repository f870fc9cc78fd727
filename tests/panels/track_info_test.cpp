// The track info panel without a window: its record and older forms, the
// presets, row sizes; the marquee and row cycling on an injected clock; the
// output chip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panels/transport/track_info/info_rows.h"
#include "panels/transport/track_info/marquee.h"
#include "panels/transport/track_info/output_chip.h"
#include "panels/transport/track_info/track_info_config.h"

namespace zyv::panels::transport::track_info {
namespace {

using core::Json;
using enum InfoPiece;

// A config without `items` gets its pieces from the older keys: `align` places the spacers,
// `show_output` adds or drops the chip, and `swap` splits title and artist into two rows that each
// end in a chip. Centred without the chip has no spacer at all. Given `items` are cleaned row by
// row: a second `title` in one row is dropped, but after a break the title may come again, and
// repeated spacers and breaks stay.
TEST(TrackInfoConfigCodec, PiecesFromOlderFormsAndCleanedRows) {
    const struct {
        const char* json;
        std::vector<InfoPiece> items;
        bool swap;
    } cases[] = {
        {"{}", {trackno, title, duration, artist, album, spacer, output}, false},
        {R"({"swap": true, "show_output": false})",
         {trackno, title, duration, break_, artist, album},
         true},
        {R"({"swap": true})",
         {trackno, title, duration, spacer, output, break_, artist, album, spacer, output},
         true},
        {R"({"align": "right"})", {spacer, trackno, title, duration, artist, album, output}, false},
        {R"({"align": "center"})",
         {spacer, trackno, title, duration, artist, album, spacer, output},
         false},
        {R"({"align": "center", "show_output": false})",
         {trackno, title, duration, artist, album},
         false},
        {R"({"items": ["title", "title", "break", "spacer", "spacer"]})",
         {title, break_, spacer, spacer},
         false},
        {R"({"items": ["title", "break", "title", "break", "break"], "swap": true})",
         {title, break_, title, break_, break_},
         true},
    };
    // The JSON text is streamed into each failure because the cases share these lines and would
    // otherwise look alike.
    for (const auto& c : cases) {
        auto r = track_info_config_from_json(Json::parse(c.json));
        ASSERT_TRUE(r) << c.json << ": " << r.error().message;
        EXPECT_EQ(r->items, c.items) << c.json;
        EXPECT_EQ(r->swap, c.swap) << c.json;
    }
    // An unknown marquee word fails the whole parse instead of falling back to a default, and the
    // message lists the accepted words for whoever edits the config by hand.
    auto bad = track_info_config_from_json(Json::parse(R"({"marquee": "bounce"})"));
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("`off`, `scroll`, `loop`"), std::string::npos)
        << bad.error().message;
    // An unknown piece name is an error too. Cleaning drops repeats, not names it can't read.
    EXPECT_FALSE(track_info_config_from_json(Json::parse(R"({"items": ["lyrics"]})")));
}

// Limits apply when a value is used, not when it is read or written. A `swap_secs` of 90 is
// accepted, and `clamped_interval` then gives 57 while the record keeps what the user wrote.
TEST(TrackInfoConfigCodec, WritesEveryKeyInOrderValuesUnclampedScalesOnlyWhenSet) {
    auto c = track_info_config_from_json(
        Json::parse(R"({"marquee_speed": 400, "swap_secs": 90, "show_output": false})"));
    ASSERT_TRUE(c);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    std::vector<std::string> keys;
    for (auto& [k, v] : out->items()) keys.push_back(k);
    // `show_output` is read but not written back, since its effect already sits in `items`.
    // `scales` is missing here because no row has a scale yet.
    EXPECT_EQ(keys, (std::vector<std::string>{"align", "marquee", "marquee_speed", "marquee_delay",
                                              "swap", "swap_secs", "output_tint", "items"}));
    EXPECT_EQ((*out)["marquee_speed"], Json(400.0));
    EXPECT_EQ(clamped_speed(*c), 400.0f);
    EXPECT_EQ(clamped_interval(*c), 57.0f);
    // One value beyond each end of its range: the speed 1000 comes down to 450 and the delay -3
    // comes up to 0.
    TrackInfoConfig fast;
    fast.marquee_speed = 1000;
    fast.marquee_delay = -3;
    EXPECT_EQ(clamped_speed(fast), 450.0f);
    EXPECT_EQ(clamped_delay(fast), 0.0f);

    // Setting row 2 of an empty list has to fill rows 0 and 1 first, and they get the neutral
    // scale 1. That gives {1, 1, 2.5}.
    set_row_scale(c->scales, 2, 2.5f);
    // Infinity is refused and row 0 keeps its 1. JSON has no way to write an infinity or a NaN, so
    // neither may enter the record.
    set_row_scale(c->scales, 0, std::numeric_limits<float>::infinity());
    // NaN is refused in the same way, so the delay stays at 2, the value it has when the JSON
    // leaves it out. A stored NaN would also break the round trip below, as NaN never equals
    // itself.
    set_finite(c->marquee_delay, std::nanf(""));
    EXPECT_EQ(c->scales, (std::vector<float>{1, 1, 2.5f}));
    EXPECT_EQ(c->marquee_delay, 2.0f);
    out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->contains("scales"));
    auto back = track_info_config_from_json(*out);
    ASSERT_TRUE(back);
    // What was written must read back as an equal record, the padded scales included.
    EXPECT_EQ(*back, *c);
    // An empty object and the built-in default have to agree, or a panel with no stored settings
    // would differ from a new one.
    EXPECT_EQ(*track_info_config_from_json(Json::parse("{}")), track_info_default());
}

// Three breaks always make four rows, even when nothing stands between them. The empty rows must
// survive because scales are looked up by row number: dropping row 0 would give every later row
// its neighbour's scale.
TEST(TrackInfoRows, SplitKeepsEmptyRowsAndScalesClamp) {
    // The leading break leaves row 0 empty, and the two adjacent breaks leave row 2 empty.
    auto rows = split_rows_at_breaks({break_, title, break_, break_, artist});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].empty());
    EXPECT_EQ(rows[1], std::vector<InfoPiece>{title});
    EXPECT_TRUE(rows[2].empty());
    EXPECT_EQ(rows[3], std::vector<InfoPiece>{artist});
    const std::vector<float> scales{1, 2, 1, 0.5f, 12, 0.1f};
    EXPECT_EQ(row_scale(scales, 1), 2.0f);
    EXPECT_EQ(row_scale(scales, 3), 0.5f);
    // Stored scales are limited to 0.5..10.5 when read: 12 gives 10.5 and 0.1 gives 0.5. A row
    // past the end of the list, such as 9 here, has the neutral scale 1.
    EXPECT_EQ(row_scale(scales, 4), 10.5f);
    EXPECT_EQ(row_scale(scales, 5), 0.5f);
    EXPECT_EQ(row_scale(scales, 9), 1.0f);
}

// The presets are checked by position, so reordering them breaks this test even if their contents
// are unchanged.
TEST(TrackInfoPresets, FourWithTheirArrangements) {
    auto p = track_info_presets();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_STREQ(p[0].label_id, "track-info-preset-ticker");
    EXPECT_EQ(p[0].config.marquee, MarqueeMode::loop);
    EXPECT_EQ(p[0].config.marquee_speed, 40.0f);
    EXPECT_EQ(p[1].config.items, (std::vector<InfoPiece>{art, title, break_, artist, album}));
    EXPECT_EQ(p[2].config.items.size(), 12u);
    EXPECT_EQ(p[3].config.align, core::Align::center);
    EXPECT_TRUE(p[3].config.swap);
    EXPECT_EQ(p[3].config.swap_secs, 5.0f);
    // These fields are the same in all the presets. An arrangement may differ in its pieces,
    // alignment and movement, but brings no row scales or chrome of its own.
    for (const auto& preset : p) {
        EXPECT_EQ(preset.config.chrome, core::PanelChrome{});
        EXPECT_TRUE(preset.config.scales.empty());
        EXPECT_EQ(preset.config.marquee_delay, 2.0f);
        EXPECT_TRUE(preset.config.output_tint);
    }
}

// Frames every 10 ms from a fixed start; times are read back in seconds.
struct FrameClock {
    // A value-initialised instant is enough, since the code under test works on differences
    // between instants.
    Instant start{};
    // Tests move time by changing this count directly; tick 460 is 4.6 s.
    int ticks = 0;
    // Computed from the tick count each time instead of added up, so a thousand frames gather no
    // rounding error.
    Instant now() const { return start + std::chrono::milliseconds(ticks * 10); }
    float secs() const { return float(ticks) / 100.0f; }
};

// Speed and rest are the same for all the marquee tests: 30 px/s and 2 s. An overflow of 30 px
// therefore takes exactly one second to cross.
MarqueeFrame frame_at(const FrameClock& clock, MarqueeMode mode, bool playing = true,
                      bool cycling = false) {
    return MarqueeFrame{mode, 30, 2, playing, cycling, clock.now()};
}

// The line has 100 px of room and 30 px too much text. The full course is rest to 2 s, crawl to 3
// s, rest to 5 s, crawl back to 6 s, then rest again.
TEST(TrackInfoMarquee, ScrollRestsCrawlsRestsAndReturns) {
    FrameClock clock;
    MarqueeLine line;
    // A step moves the line by the time since its timestamp, so this has to match the clock before
    // the first tick.
    line.timestamp = clock.now();
    // Times at which the line turns at either end.
    std::vector<float> turns;
    // Seeded from the line itself, so the first frame isn't recorded as a turn.
    float last_dir = line.direction;
    // A new line begins with a rest, so the first change to moving counts as the end of that rest.
    bool was_resting = true;
    std::vector<float> rest_ends;
    // Seven seconds take in both turns and stop inside the third rest, which would last until 8 s.
    for (clock.ticks = 1; clock.ticks <= 700; ++clock.ticks) {
        auto step = step_line(line, 100, 30, frame_at(clock, MarqueeMode::scroll));
        // Resting is not the same as still. A resting line will move again and needs a later
        // wake-up, while a still one needs nothing.
        ASSERT_NE(step.motion, LineMotion::still) << clock.secs();
        // The direction flips on arrival, before the rest at that end. That is why the first turn
        // is expected at 3 s, though the line only leaves again at 5 s.
        if (line.direction != last_dir) turns.push_back(clock.secs());
        last_dir = line.direction;
        const bool resting = step.motion == LineMotion::resting;
        if (was_resting && !resting) rest_ends.push_back(clock.secs());
        was_resting = resting;
        // A step that would overshoot has to stop at the end, so the offset never leaves 0..30.
        ASSERT_GE(line.offset, 0);
        ASSERT_LE(line.offset, 30);
    }
    // Rest 2 s, 1 s out, rest 2 s, 1 s back, rest 2 s.
    ASSERT_GE(rest_ends.size(), 2u);
    // Each phase can only end on a 10 ms frame, so a little lateness adds up from phase to phase.
    // The tolerances below grow by 0.01 s for the same reason.
    EXPECT_NEAR(rest_ends[0], 2.0f, 0.02f);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_NEAR(turns[0], 3.0f, 0.03f);
    EXPECT_NEAR(rest_ends[1], 5.0f, 0.04f);
    EXPECT_NEAR(turns[1], 6.0f, 0.05f);

    // A line that comes to fit returns to its start and stands.
    EXPECT_EQ(step_line(line, 100, 0, frame_at(clock, MarqueeMode::scroll)).motion,
              LineMotion::still);
    // Without the reset, text that now fits would stay shifted to the left.
    EXPECT_EQ(line.offset, 0);
}

// In loop mode a second copy follows the first after a gap. Once the first copy and the gap have
// passed, 200 + 48 = 248 px, the picture is the same as at the start, so the offset can jump back
// by 248 unseen.
TEST(TrackInfoMarquee, LoopWrapsAfterOneCopyAndTheGapAndPausingFreezes) {
    FrameClock clock;
    MarqueeLine line;
    line.timestamp = clock.now();
    // One copy 200 px wide in a 100 px room: two copies and the gap are
    // 448 px, 348 px wider than the room.
    const float room = 100, copy = 200, over = 2 * copy + kLoopGap - room;
    // Before the loop has started only one copy is laid out, so the first overflow is 200 - 100 =
    // 100. This step sets `started`, and from then on the overflow passed in counts both copies
    // and the gap.
    ASSERT_EQ(step_line(line, room, copy - room, frame_at(clock, MarqueeMode::loop)).motion,
              LineMotion::moving);
    EXPECT_TRUE(line.started);
    float before = line.offset;
    int wraps = 0;
    for (clock.ticks = 1; clock.ticks <= 1000; ++clock.ticks) {
        step_line(line, room, over, frame_at(clock, MarqueeMode::loop));
        // The loop only moves forward, so a smaller offset than the frame before can only be a
        // wrap.
        if (line.offset < before) ++wraps;
        before = line.offset;
    }
    // 10 s at 30 px/s is 300 px: one wrap.
    EXPECT_EQ(wraps, 1);
    // 300 px travelled less one period of 248 leaves 52. A wrap that reset to 0 instead of
    // subtracting would lose the part of a pixel it had overshot.
    EXPECT_NEAR(line.offset, 300.0f - 248.0f, 0.5f);

    const float frozen = line.offset;
    // Half a second passes while paused, with a step on every frame. Each one must take in the new
    // time without moving the line.
    for (int i = 0; i < 50; ++i) {
        ++clock.ticks;
        EXPECT_EQ(step_line(line, room, over, frame_at(clock, MarqueeMode::loop, false)).motion,
                  LineMotion::still);
    }
    EXPECT_EQ(line.offset, frozen);
    // One playing frame adds 30 px/s * 0.01 s = 0.3 px. Had the timestamp stood still during the
    // pause, the line would jump about 15 px here.
    ++clock.ticks;
    step_line(line, room, over, frame_at(clock, MarqueeMode::loop));
    EXPECT_NEAR(line.offset, frozen + 0.3f, 1e-3f);  // one frame on, not the paused half second

    // Text that now fits in one copy stops and starts over.
    EXPECT_EQ(step_line(line, room, kLoopGap - room + 2 * room, frame_at(clock, MarqueeMode::loop))
                  .motion,
              LineMotion::still);
    // Clearing `started` takes the line back to a single copy. The overflow passed above, 148,
    // stands for two copies of 100 px and the gap, so one copy just fills the room and has no need
    // to move.
    EXPECT_FALSE(line.started);
    EXPECT_EQ(line.offset, 0);
}

TEST(TrackInfoMarquee, ScrollPausedFreezesAndCyclingLinesCrawlOnce) {
    FrameClock clock;
    MarqueeLine line;
    line.timestamp = clock.now();
    // Skips the opening rest, so the line moves from the first tick.
    line.rest_left = 0;
    for (clock.ticks = 1; clock.ticks <= 50; ++clock.ticks)
        step_line(line, 100, 30, frame_at(clock, MarqueeMode::scroll));
    // Half a second at 30 px/s is 15 px, halfway to the end.
    const float at = line.offset;
    EXPECT_NEAR(at, 15.0f, 0.1f);
    // The tick count carries on from the loop before; this is one second of paused frames.
    for (; clock.ticks <= 150; ++clock.ticks)
        step_line(line, 100, 30, frame_at(clock, MarqueeMode::scroll, false));
    EXPECT_EQ(line.offset, at);

    // Cycling: reaches the end, rests there, then is done and still.
    LineStep step;
    // The remaining 15 px take half a second and the end rest 2 s, well within these 6.5 s.
    // Without the cycling flag the line would turn back after that rest.
    for (; clock.ticks <= 800; ++clock.ticks)
        step = step_line(line, 100, 30, frame_at(clock, MarqueeMode::scroll, true, true));
    // The line stays at its end once done, so the row fades out showing the end of the text and
    // doesn't jump back first.
    EXPECT_EQ(line.offset, 30);
    EXPECT_TRUE(line.done);
    EXPECT_EQ(step.motion, LineMotion::still);
}

TEST(TrackInfoMarquee, ACyclingLineHeadingBackTurnsAtItsStart) {
    // Cycle Rows switched on while the line crawls back: it must not run off
    // past its start, or it never reaches its end and holds its row forever.
    FrameClock clock;
    MarqueeLine line;
    line.timestamp = clock.now();
    // One pixel from the start and heading back: the 3 px step below would land at -2, so it has
    // to be cut at 0.
    line.offset = 1;
    line.direction = -1;
    line.rest_left = 0;
    clock.ticks = 10;  // 0.1 s: 3 px at 30 px/s
    auto step = step_line(line, 100, 30, frame_at(clock, MarqueeMode::scroll, true, true));
    EXPECT_EQ(line.offset, 0);
    // Turning here sends the line forward again, and the turn begins an ordinary rest.
    EXPECT_EQ(line.direction, 1);
    EXPECT_EQ(step.motion, LineMotion::resting);
    // From here the line needs about 5 s: a 2 s rest, 1 s out and a 2 s rest at the end. The loop
    // allows nearly twice that.
    for (clock.ticks = 11; clock.ticks <= 1000; ++clock.ticks)
        step_line(line, 100, 30, frame_at(clock, MarqueeMode::scroll, true, true));
    EXPECT_EQ(line.offset, 30);
    EXPECT_TRUE(line.done);
}

// A row holds for its interval plus one 0.4 s fade, then fades out over another 0.4 s. With an
// interval of 4 s the fade starts at 4.4 s and the switch comes at 4.8 s, so ten seconds contain
// switches at 4.8 and 9.6.
TEST(TrackInfoCycle, RowsHoldIntervalPlusFadeAndFadeBothWays) {
    FrameClock clock;
    RowCycle cycle{0, clock.now(), std::nullopt};
    std::vector<std::pair<float, std::size_t>> switches;
    float mid_fade_in = -1, mid_fade_out = -1;
    for (clock.ticks = 1; clock.ticks <= 1000; ++clock.ticks) {
        auto s = step_cycle(cycle, 3, MarqueeMode::off, 4, {}, clock.now());
        if (s.switched) {
            switches.emplace_back(clock.secs(), s.shown);
            // The row changes when nothing is visible, so the new text never appears at the old
            // row's opacity.
            EXPECT_EQ(s.opacity, 0);
        }
        // Tick 20 is 0.2 s, half of the fade in; tick 460 is 4.6 s, half of the fade out that
        // began at 4.4 s.
        if (clock.ticks == 20) mid_fade_in = s.opacity;
        if (clock.ticks == 460) mid_fade_out = s.opacity;
    }
    EXPECT_NEAR(mid_fade_in, 0.5f, 1e-3f);   // smooth(0.5)
    EXPECT_NEAR(mid_fade_out, 0.5f, 1e-3f);  // fading from 4.4 s
    ASSERT_GE(switches.size(), 2u);
    EXPECT_NEAR(switches[0].first, 4.8f, 0.011f);
    EXPECT_EQ(switches[0].second, 1u);
    EXPECT_NEAR(switches[1].first, 9.6f, 0.021f);
    EXPECT_EQ(switches[1].second, 2u);
}

// In scroll mode a long line that hasn't reached its end keeps its row in place, however long that
// takes. The interval only decides once no line is holding.
TEST(TrackInfoCycle, ScrollHoldsARowWhileItsLongLineCrawls) {
    FrameClock clock;
    RowCycle cycle{0, clock.now(), std::nullopt};
    // The first flag marks a line too long for its room, the second one that has finished its
    // crawl. The short second line is never done, yet must not hold the row.
    const ShownLine crawling[] = {{true, false}, {false, false}};
    const ShownLine arrived[] = {{true, true}, {false, false}};
    // Twenty seconds is five times the interval, and still neither a fade nor a switch may come.
    for (clock.ticks = 1; clock.ticks <= 2000; ++clock.ticks)
        ASSERT_FALSE(step_cycle(cycle, 2, MarqueeMode::scroll, 4, crawling, clock.now()).switched);
    EXPECT_FALSE(cycle.fade_out);
    // The hold ran out long ago, so the first frame on which the line has arrived starts the fade.
    ++clock.ticks;
    step_cycle(cycle, 2, MarqueeMode::scroll, 4, arrived, clock.now());
    ASSERT_TRUE(cycle.fade_out);
    // Forty ticks are 0.4 s, the length of the fade out, so the switch is due on exactly this
    // frame.
    clock.ticks += 40;
    EXPECT_TRUE(step_cycle(cycle, 2, MarqueeMode::scroll, 4, arrived, clock.now()).switched);

    // Before the hold, a row whose every line arrived moves on early; one
    // without lines fades at once; an index past the rows starts over.
    RowCycle early{0, clock.now(), std::nullopt};
    const ShownLine all_done[] = {{true, true}};
    step_cycle(early, 2, MarqueeMode::scroll, 4, all_done, clock.now());
    EXPECT_TRUE(early.fade_out);
    // This applies to scroll mode only: with the marquee off, the first cycle test passes no lines
    // either and its rows keep the full interval.
    RowCycle empty{0, clock.now(), std::nullopt};
    step_cycle(empty, 2, MarqueeMode::scroll, 4, {}, clock.now());
    EXPECT_TRUE(empty.fade_out);
    // The row count can shrink under a running cycle. Index 5 of 2 rows goes back to row 0, and
    // the old start time is replaced so that row 0 gets its full hold.
    RowCycle past{5, clock.start, std::nullopt};
    EXPECT_EQ(step_cycle(past, 2, MarqueeMode::off, 4, {}, clock.now()).shown, 0u);
    EXPECT_EQ(past.start, clock.now());
}

// The plan keeps the panel from drawing more than it must. A moving line or a running cycle needs
// the next frame; if lines only rest, the panel wakes when the shortest rest ends; if all are
// still, it sleeps.
TEST(TrackInfoCycle, FramePlanMovesRestsOrSleeps) {
    // The second value of a step is the rest left in seconds. With 1.5 and 0.25 together the
    // wake-up is at 0.25, or the second line would start late.
    const LineStep moving{LineMotion::moving, 0}, rest1{LineMotion::resting, 1.5f},
        rest2{LineMotion::resting, 0.25f}, still{};
    const struct {
        std::vector<LineStep> lines;
        bool cycling;
        bool frame;
        std::optional<float> wake;
    } cases[] = {
        {{still, moving, rest1}, false, true, std::nullopt},
        {{rest1, still, rest2}, false, false, 0.25f},
        {{still}, false, false, std::nullopt},
        {{rest1}, true, true, std::nullopt},
        {{}, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        auto plan = plan_after(c.lines, c.cycling);
        EXPECT_EQ(plan.next_frame, c.frame);
        EXPECT_EQ(plan.wake_after, c.wake);
    }
}

TEST(TrackInfoOutputChip, StatesColoursNotesAndLabels) {
    // Each status is a copy of an earlier one with a few fields changed, so the order of these
    // blocks matters.
    services::OutputStatus exclusive_resampled;
    exclusive_resampled.format = "S24";
    exclusive_resampled.rate = 48000;
    exclusive_resampled.exclusive = true;
    exclusive_resampled.source_rate = 44100;
    services::OutputStatus shared = exclusive_resampled;
    shared.exclusive = false;
    shared.format = "F32";
    services::OutputStatus refused = shared;
    refused.fallback_reason = "device busy";
    // The rates are made equal here, so the fallback state can come only from the refusal and not
    // from resampling.
    refused.source_rate = 48000;
    services::OutputStatus plain = shared;
    plain.source_rate.reset();  // an unknown rate never counts as resampling

    // Written out in full to pin the wording and the rates: 44100 Hz reads as 44.1 kHz and 48000
    // Hz as 48 kHz, with no trailing zero.
    const std::string exclusive_note =
        "This file is 44.1 kHz and the card took 48 kHz, so every sample is being converted on "
        "the way out. The device wouldn't run at the file's own rate.";
    // The state doesn't depend on the tint setting. With the tint off the colour goes back to
    // muted and a triangle carries the warning instead, so it isn't lost. The stream flag only
    // picks another wording for the note.
    const struct {
        services::OutputStatus status;
        bool stream;
        bool tint;
        ChipState state;
        ChipTone tone;
        std::string note;
        bool triangle;
        std::string label;
    } cases[] = {
        {exclusive_resampled, false, true, ChipState::resampling, ChipTone::fixed_amber,
         exclusive_note, false, "Exclusive 48 kHz S24"},
        {exclusive_resampled, false, false, ChipState::resampling, ChipTone::text_muted,
         exclusive_note, true, "Exclusive 48 kHz S24"},
        {shared, true, true, ChipState::resampling, ChipTone::fixed_amber,
         i18n::tr("track-info-output-resample-mixer-stream",
                  {{"source", "44.1"}, {"device", "48"}}),
         false, "48 kHz F32"},
        {refused, false, true, ChipState::fallback, ChipTone::fixed_red,
         "Exclusive output was refused by the device, so playback is running through the "
         "shared mixer. The device reported: device busy",
         false, "48 kHz F32"},
        {plain, true, true, ChipState::plain, ChipTone::text_muted, "", false, "48 kHz F32"},
    };
    for (const auto& c : cases) {
        // The index becomes part of the id, because a layout may hold several chips and each needs
        // an id of its own.
        auto chip = output_chip(c.status, 1, c.stream, c.tint);
        ASSERT_TRUE(chip);
        EXPECT_EQ(chip->id, "output-chip1");
        EXPECT_EQ(chip->state, c.state) << c.label;
        EXPECT_EQ(chip->tone, c.tone) << c.label;
        EXPECT_EQ(chip->note, c.note) << c.label;
        EXPECT_EQ(chip->warning_icon, c.triangle) << c.label;
        EXPECT_EQ(chip->label, c.label);
    }
    // With no output status there is no chip at all, not an empty one.
    EXPECT_FALSE(output_chip(std::nullopt, 0, false, true));
    // The mode word stays as it is written in every language.
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(output_chip(exclusive_resampled, 0, false, true)->label, "Exclusive 48 kHz S24");
    // The chosen language outlives this test, and the tests below compare English texts such as
    // "(queue finished)".
    i18n::select_locale(std::string("en-CA"));
}

TextRun run(std::vector<TextGroup> groups) {
    return TextRun{std::move(groups)};
}
// Number, title and duration join into a title group; artist and album join into a detail group,
// with " - " between them.
constexpr auto T = TextClass::title;
constexpr auto D = TextClass::detail;

// Year and genre are left unset on purpose: the tests use those pieces to show that absent texts
// leave no trace in a row.
services::TrackSummary record() {
    services::TrackSummary r;
    r.title = "Title";
    r.artist = "Artist";
    r.album = "Album";
    r.track_no = 3;
    return r;
}

// Neighbouring pieces of one class form a group, and groups follow each other in one run. A widget
// such as a spacer ends the run, so the album after it starts a new one.
TEST(TrackInfoTexts, RunsJoinByClassAndWidgetsCutThem) {
    const services::ItemKey item{"/music/03 Title.flac", "local", 0};
    // 245 seconds read as 4:05. The empty last argument means nothing is queued, which is why
    // `next` and `queued` vanish from the last case.
    const auto texts = info_texts(record(), item, 245.0, {});
    const struct {
        std::vector<InfoPiece> items;
        std::vector<RowSegment> segments;
    } cases[] = {
        {{title, artist, album}, {run({{"Title", T}, {"Artist - Album", D}})}},
        // Cut, the group shows itself without the duration, which reads only whole.
        {{trackno, title, duration}, {run({{"03. Title (4:05)", T, "03. Title"}})}},
        {{duration, title, artist}, {run({{"(4:05) Title", T, "Title"}, {"Artist", D}})}},
        {{duration, artist}, {run({{"(4:05)", T, ""}, {"Artist", D}})}},
        {{artist, title, spacer, album, year, genre},
         {run({{"Artist", D}, {"Title", T}}), WidgetSegment{spacer}, run({{"Album", D}})}},
        {{next, queued, output, output}, {WidgetSegment{output}, WidgetSegment{output}}},
    };
    for (const auto& c : cases) {
        auto rows = build_info_rows(c.items, texts, std::nullopt, false);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].segments, c.segments) << c.items.size();
    }
}

// Rows with no pieces are left out of the result, so a row's position in it isn't its number. The
// number still counts the empty rows.
TEST(TrackInfoTexts, RowNumbersBadgeAndQueueFinished) {
    const services::ItemKey station{"http://radio.example/stream", "radio", 0};
    services::TrackSummary live;
    live.title = "Live Title";
    const auto texts = info_texts(live, station, std::nullopt, {});
    auto rows = build_info_rows({break_, title, break_, break_, artist}, texts,
                                source_badge(services::SourceKind::radio), false);
    // The artist is absent, so its row has no segment but still counts.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, 1u);
    EXPECT_EQ(rows[1].number, 3u);
    EXPECT_EQ(rows[0].segments,
              (std::vector<RowSegment>{run({{"Live Title", T}}), BadgeSegment{"icons/radio.svg"}}));
    // Looked up by number, the artist's row gets scales[3] = 0.5. Its position in the result is 1
    // and would wrongly give it 2.
    const std::vector<float> scales{1, 2, 1, 0.5f};
    EXPECT_EQ(row_scale(scales, rows[0].number), 2.0f);
    EXPECT_EQ(row_scale(scales, rows[1].number), 0.5f);

    // The notice goes at the end of the first row, not the last. It is detail text, so it joins
    // the artist's group with the usual separator.
    auto finished = build_info_rows({title, artist, break_, album},
                                    info_texts(record(), station, 10.0, {}), std::nullopt, true);
    EXPECT_EQ(finished[0].segments,
              (std::vector<RowSegment>{run({{"Title", T}, {"Artist - (queue finished)", D}})}));
    // The spacer has closed the title's run, so the notice opens a run of its own after it.
    auto after_widget = build_info_rows({title, spacer}, info_texts(record(), station, 10.0, {}),
                                        std::nullopt, true);
    EXPECT_EQ(after_widget[0].segments,
              (std::vector<RowSegment>{run({{"Title", T}}), WidgetSegment{spacer},
                                       run({{"(queue finished)", D}})}));
    // Local files are the ordinary case and get no badge.
    EXPECT_FALSE(source_badge(services::SourceKind::local));
    EXPECT_EQ(source_badge(services::SourceKind::subsonic), "icons/database.svg");
    // A plugin's entry carries the plugin's own icon; the plug only without one.
    EXPECT_EQ(source_badge(services::SourceKind::plugin, std::string("plugin-icon://a/b")),
              "plugin-icon://a/b");
    EXPECT_EQ(source_badge(services::SourceKind::plugin), "icons/plug.svg");
}

// Without a record the title comes from the entry itself. A local path gives its file name without
// folder and extension; a remote address is kept whole.
TEST(TrackInfoTexts, FallbacksNextLineAndCounts) {
    const services::ItemKey untitled{"/music/Some Song.mp3", "local", 0};
    const services::ItemKey remote{"https://host/a.mp3", "subsonic:home", 0};
    EXPECT_EQ(entry_fallback_title(untitled), "Some Song");
    EXPECT_EQ(entry_fallback_title(remote), "https://host/a.mp3");
    EXPECT_EQ(next_line(std::nullopt, untitled), "Some Song");
    EXPECT_EQ(next_line(record(), untitled), "Title - Artist");
    auto no_artist = record();
    no_artist.artist.clear();
    // An empty artist takes its separator with it, so no " - " is left dangling.
    EXPECT_EQ(next_line(no_artist, untitled), "Title");

    // No record and no length are given, so only the fallback title and the two queue texts can
    // appear.
    auto t = info_texts(std::nullopt, untitled, std::nullopt, {2, "Next Song"});
    EXPECT_EQ(*t.of(title), "Some Song");
    // The star reaches the text itself, so this checks that the text is absent and not merely that
    // the lookup worked.
    EXPECT_FALSE(*t.of(trackno));
    EXPECT_FALSE(*t.of(duration));
    EXPECT_FALSE(*t.of(artist));
    EXPECT_EQ(*t.of(next), "Next: Next Song");
    EXPECT_EQ(*t.of(queued), "2 queued");
    auto none = info_texts(record(), untitled, 1.0, {});
    // An empty queue gives no text at all instead of "0 queued".
    EXPECT_FALSE(*none.of(next));
    EXPECT_FALSE(*none.of(queued));
}

}  // namespace
}  // namespace zyv::panels::transport::track_info
