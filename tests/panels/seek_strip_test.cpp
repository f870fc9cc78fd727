// The seek strip's record (older forms, per-row cleaning, round trips,
// non-finite input), "Show Timings", the painters by their geometry, the
// station tape's fractions, the time texts and the render key.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/messages.h"
#include "panels/transport/seek/seek_config.h"
#include "panels/transport/seek/seek_paint.h"
#include "panels/transport/seek/seek_panel.h"
#include "panels/transport/seek/seek_songs.h"
#include "panels/transport/seek/seek_strip_item.h"
#include "panels/transport/seek/seek_texts.h"

namespace zyv::panels::transport::seek {
namespace {

using core::Json;
using enum SeekItem;

// Gives the pieces a record's text reads as. A refused text is reported here and yields an empty
// list; since an empty list is also a valid result, the EXPECT_TRUE is what tells the two apart.
// It cannot be an ASSERT, which needs a function returning void.
std::vector<SeekItem> items_of(std::string_view text) {
    auto c = seek_config_from_json(Json::parse(text));
    EXPECT_TRUE(c) << text << ": " << (c ? "" : c.error().message);
    return c ? c->items : std::vector<SeekItem>{};
}

// With no items, or null ones, the list comes from the older "timings" switch: false leaves the
// strip alone, absent gives the default three. In a written list a repeated elapsed is dropped
// within its row but allowed again after a break, while spacers and breaks may repeat anywhere. An
// empty list stays empty and does not fall back to the default.
TEST(SeekConfigCodec, OlderTimingsAndPerRowCleaning) {
    const struct {
        const char* json;
        std::vector<SeekItem> items;
    } cases[] = {
        {"{}", {elapsed, strip, ending}},
        {R"({"timings": false})", {strip}},
        {R"({"items": null, "timings": false})", {strip}},
        {R"({"items": ["elapsed", "elapsed", "strip", "break", "elapsed", "spacer", "spacer"]})",
         {elapsed, strip, break_, elapsed, spacer, spacer}},
        {R"({"items": ["break", "strip", "break", "break"]})", {break_, strip, break_, break_}},
        {R"({"items": ["strip", "break", "elapsed", "spacer", "duration"]})",
         {strip, break_, elapsed, spacer, duration}},
        {R"({"items": []})", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(items_of(c.json), c.items) << c.json;
}

TEST(SeekConfigCodec, WritesEveryOwnKeyInOrderNoTimingsAndKeepsUnclampedValues) {
    // A thickness of 40 is more than a 24 px strip can show, yet the record keeps it; the limit is
    // applied when the line is painted, so the saved number survives a small panel.
    auto c = seek_config_from_json(Json::parse(R"({"timings": false, "thickness": 40})"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->thickness, 40.0f);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    std::vector<std::string> keys;
    for (auto& [k, v] : out->items()) keys.push_back(k);
    // "timings" is missing from the written keys because reading has already turned it into items.
    // The old switch therefore lives on as the list holding just the strip.
    EXPECT_EQ(keys, (std::vector<std::string>{"show_total", "scrobble_marker", "bookmarks",
                                              "thickness", "rounding", "playhead", "playhead_width",
                                              "playhead_full", "playhead_max", "live_lead_in",
                                              "live_dash_len", "live_sweep", "items"}));
    EXPECT_EQ((*out)["items"], Json::parse(R"(["strip"])"));
    EXPECT_EQ((*out)["thickness"], 40.0);
    auto back = seek_config_from_json(*out);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *c);
    // Presets go through the same write and read, so a preset holding a value the reader would
    // clean away or refuse fails here under its label.
    for (const auto& p : seek_presets()) {
        auto again = seek_config_from_json(*core::config_to_json(p.config));
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, p.config) << p.label_id;
    }
}

TEST(SeekConfigCodec, UnknownPieceListsTheNamesAndNonFiniteSettersAreIgnored) {
    // One unknown piece refuses the whole record; it is not skipped with "strip" kept.
    auto r = seek_config_from_json(Json::parse(R"({"items": ["strip", "title"]})"));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("unknown variant `title`, expected one of `elapsed`, `strip`, "
                                     "`ending`, `duration`, `spacer`, "
                                     "`divider`, `break`"),
              std::string::npos)
        << r.error().message;
    auto bad = seek_config_from_json(Json::parse(R"({"live_lead_in": "dotted"})"));
    ASSERT_FALSE(bad);

    // An infinity kept in the record would be saved as null and the whole
    // configuration refused on the next start.
    SeekConfig c;
    // The infinity and the NaN leave the defaults of 6 and 0 in place, while the finite 12 is
    // stored.
    set_finite(c.thickness, std::numeric_limits<float>::infinity());
    set_finite(c.rounding, std::nanf(""));
    set_finite(c.playhead_max, 12);
    EXPECT_EQ(c.thickness, 6.0f);
    EXPECT_EQ(c.rounding, 0.0f);
    EXPECT_EQ(c.playhead_max, 12.0f);
    // Reading the written record back shows that no field was saved as something the reader
    // refuses.
    EXPECT_TRUE(seek_config_from_json(*core::config_to_json(c)));
}

// The caller keeps both the list and the remembered one between calls: hiding fills the second,
// showing uses it. Passing a fresh remembered list each time would lose the arrangement to be
// restored.
TEST(SeekTimings, HideAndShowWithTheRememberedList) {
    std::vector<SeekItem> items{elapsed, strip, ending};
    std::optional<std::vector<SeekItem>> remembered;
    toggle_timing_pieces(items, remembered);
    EXPECT_EQ(items, std::vector<SeekItem>{strip});
    toggle_timing_pieces(items, remembered);
    EXPECT_EQ(items, (std::vector<SeekItem>{elapsed, strip, ending}));
    toggle_timing_pieces(items, remembered);
    // The list is edited while the timings are hidden. Showing them again brings back the
    // remembered order and puts the added duration after it, so neither the old arrangement nor
    // the edit is lost.
    items = {strip, duration};
    toggle_timing_pieces(items, remembered);
    EXPECT_EQ(items, (std::vector<SeekItem>{elapsed, strip, ending, duration}));
    // Hiding may leave nothing at all; the strip is not put back in its place.
    items = {ending};
    toggle_timing_pieces(items, remembered);
    EXPECT_TRUE(items.empty());
    // Breaks alone make no rows, so such a list does not lay out empty lines.
    EXPECT_TRUE(seek_piece_rows({break_, break_}).empty());
}

// Finds a fill by ink and opacity, since fills carry no label saying what they depict. The
// tolerance is there because opacities are quotients such as 48/255. The pointer leads into
// p.fills, so it must not be used after more is painted into p; null means no such fill.
const SeekFill* first_of(const SeekPaint& p, Ink ink, float alpha) {
    for (const auto& f : p.fills)
        if (f.ink == ink && std::abs(f.alpha - alpha) < 1e-4) return &f;
    return nullptr;
}

// The LIVE badge's first rule that applies, one case per rule; a dropped
// stream has stopped playing, yet reads red ("The stream is gone"), not as
// a paused station.
TEST(LiveBadge, EachStreamStateReadsByItsRule) {
    // The first three members are the inputs and look is the expected answer. By the case labels,
    // state 0 is opening, 1 live, 2 reconnecting, 3 dropped and 255 no state.
    struct Case {
        const char* what;
        bool paused;
        std::uint8_t state;
        bool behind;
        LiveBadgeLook look;
    };
    // The pairs show which rule wins. Dropped comes before paused: state 3 is red either way.
    // Paused comes before behind for tone and opacity, yet a paused station that is behind still
    // gets the jump tip. Being behind also mutes a playing station, at full opacity.
    const Case cases[] = {
        {"paused", true, 1, false, {"text_muted", 0.4, false, ""}},
        {"paused behind", true, 1, true, {"text_muted", 0.4, false, "transport-live-jump"}},
        {"none", false, 255, false, {"accent", 1, false, ""}},
        {"none behind", false, 255, true, {"text_muted", 1, false, "transport-live-jump"}},
        {"live behind", false, 1, true, {"text_muted", 1, false, "transport-live-jump"}},
        {"live", false, 1, false, {"accent", 1, false, ""}},
        {"opening", false, 0, false, {"text_muted", 1, true, "transport-live-opening"}},
        {"reconnecting", false, 2, false, {"text_muted", 1, true, "transport-live-reconnecting"}},
        {"dropped, stopped", true, 3, false, {"fixed_red", 1, false, "transport-live-dropped"}},
        {"dropped", false, 3, false, {"fixed_red", 1, false, "transport-live-dropped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LiveBadgeLook got = live_badge_look(c.paused, c.state, c.behind);
        EXPECT_EQ(got.tone, c.look.tone);
        EXPECT_EQ(got.opacity, c.look.opacity);
        EXPECT_EQ(got.pulse, c.look.pulse);
        EXPECT_EQ(got.tip_id, c.look.tip_id);
    }
}

// Thickness is held between 1 px and the strip's height, and the radius to half the resulting
// thickness: a line of 4 with rounding 8 gets radius 2. On the 24 px strip starting at y 5 that
// line begins at 5 + (24 - 4) / 2 = 15.
TEST(SeekLinePaint, LineClampsThicknessAndRadiusAndCentres) {
    const struct {
        float thickness, rounding, height;
        float t, r;
    } cases[] = {{0, 0, 24, 1, 0},
                 {-3, 0, 24, 1, 0},
                 {40, 0, 24, 24, 0},
                 {4, 8, 24, 4, 2},
                 {6, 1, 24, 6, 1}};
    for (const auto& c : cases) {
        SeekLook look;
        look.thickness = c.thickness;
        look.rounding = c.rounding;
        // With the playhead off and no inputs the line is the single fill, which the count below
        // relies on.
        look.playhead = false;
        SeekPaint p;
        paint_seek_line({10, 5, 200, c.height}, look, {}, p);
        ASSERT_EQ(p.fills.size(), 1u);
        EXPECT_FLOAT_EQ(p.fills[0].height, c.t);
        EXPECT_FLOAT_EQ(p.fills[0].radius, c.r);
        EXPECT_FLOAT_EQ(p.fills[0].y, 5 + (c.height - c.t) / 2);
        EXPECT_FLOAT_EQ(p.fills[0].width, 200);
    }
    // A strip without width paints nothing, not even the line's 1 px minimum.
    SeekPaint none;
    paint_seek_line({0, 0, 0, 20}, SeekLook{}, {}, none);
    EXPECT_TRUE(none.fills.empty());
}

TEST(SeekLinePaint, LoadedPlayedAbAndPlayhead) {
    SeekLook look;
    look.playhead_max = 12;
    // The second range runs past both ends and is cut to 0..1, which gives the 400 px expected
    // below.
    const std::pair<float, float> loaded[] = {{0.8f, 0.5f}, {-0.2f, 1.4f}};
    LineInputs in;
    in.loaded = loaded;
    in.played = 0;
    in.ab = AbFractions{0.25f, 0.5f};
    SeekPaint p;
    paint_seek_line({0, 0, 400, 40}, look, in, p);
    // The reversed range draws nothing, the overlong one the whole width.
    int loaded_spans = 0;
    // Loaded spans are recognised by their opacity of one third.
    for (const auto& f : p.fills)
        if (std::abs(f.alpha - 1.0f / 3) < 1e-4) {
            ++loaded_spans;
            EXPECT_FLOAT_EQ(f.width, 400);
        }
    EXPECT_EQ(loaded_spans, 1);
    EXPECT_EQ(first_of(p, Ink::accent, 1.0f), nullptr);  // nothing played
    // The A-B band from 0.25 to 0.5 covers 100 to 200 px of the 400.
    auto* band = first_of(p, Ink::accent, 48.0f / 255);
    ASSERT_NE(band, nullptr);
    EXPECT_FLOAT_EQ(band->x, 100);
    EXPECT_FLOAT_EQ(band->width, 100);
    // The playhead is the last fill, so it lies over the line and the band. Its height is the cap
    // of 12, hence y = (40 - 12) / 2 = 14, and it is not pushed inside the strip at position 0.
    const auto& head = p.fills.back();
    EXPECT_EQ(head.ink, Ink::highlight);
    EXPECT_FLOAT_EQ(head.x, -1);  // centred on the left edge
    EXPECT_FLOAT_EQ(head.height, 12);
    EXPECT_FLOAT_EQ(head.y, 14);
    look.playhead_max = 2;  // below the thickness: as tall as the line
    SeekPaint q;
    // Painted on its own, the playhead takes its place in pixels, not as a fraction.
    paint_playhead({0, 0, 400, 40}, look, 50, q);
    EXPECT_FLOAT_EQ(q.fills[0].height, 6);
}

// No ranges at all and one range covering everything both mean there is nothing left to wait for;
// any gap, at the start, in the middle or at the end, keeps the frames coming.
TEST(SeekLinePaint, FramesKeepComingOnlyWhileTheLoadedRangesGrow) {
    using Ranges = std::vector<std::pair<float, float>>;
    const struct {
        Ranges loaded;
        bool underway;
    } cases[] = {
        {{}, false},                        // a file on disk
        {{{0.0f, 1.0f}}, false},            // the whole file is in
        {{{0.0f, 0.4f}}, true},             // from the start, growing
        {{{0.0f, 0.4f}, {0.6f, 1.0f}}, true},  // a seek ahead opened a second range
        {{{0.2f, 1.0f}}, true},             // the start not in yet
    };
    for (const auto& c : cases) EXPECT_EQ(loading_underway(c.loaded), c.underway) << c.loaded.size();

    // A download's byte ranges become those fractions; an unknown length counts as 1.
    using Bytes = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
    // The list starts with a stale range to show that each call replaces the contents and does not
    // append, so a caller can reuse one vector from frame to frame.
    Ranges out{{0.5f, 0.5f}};
    download_fractions(1000, Bytes{{0, 250}, {500, 1000}}, out);
    EXPECT_EQ(out, (Ranges{{0.0f, 0.25f}, {0.5f, 1.0f}}));
    EXPECT_TRUE(loading_underway(out));
    download_fractions(1000, Bytes{{0, 1000}}, out);
    EXPECT_FALSE(loading_underway(out));
    // With length 0 the division is by 1, so the byte range 0 to 1 becomes 0 to 1 and no division
    // by zero takes place.
    download_fractions(0, Bytes{{0, 1}}, out);
    EXPECT_EQ(out, (Ranges{{0.0f, 1.0f}}));
    download_fractions(1000, Bytes{}, out);
    EXPECT_TRUE(out.empty());
}

TEST(SeekLinePaint, MarksNeedHeightAndOnlyAPausedStationDims) {
    const float marks[] = {0.5f};
    LineInputs in;
    in.bookmarks = marks;
    in.cues = marks;
    SeekPaint p;
    // At 5 px high neither bookmarks nor cues are drawn. The same paint is used again below, so
    // the marks found there come from the 20 px call.
    paint_seek_line({0, 0, 100, 5}, SeekLook{}, in, p);
    EXPECT_TRUE(p.marks.empty());
    paint_seek_line({0, 0, 100, 20}, SeekLook{}, in, p);
    EXPECT_FALSE(p.marks.empty());
    SeekLook dim;
    dim.dim = true;
    SeekPaint d;
    // The dimmed idle line is told by its opacity of 42/255.
    paint_seek_line_idle({0, 0, 100, 20}, dim, d);
    EXPECT_FLOAT_EQ(d.fills[0].alpha, 42.0f / 255);
}

// However tall the strip, everything is placed around the line in its
// middle: the playhead is centred on it (the whole strip when full and
// uncapped, the cap, or the line's own height) and the bookmark chevrons
// point at it from just under it.
TEST(SeekLinePaint, TallStripsKeepThePlayheadAndChevronsOnTheLine) {
    // A cap of 0 means no cap. The cap matters only when the playhead is full: at 200 px a cap of
    // 12 gives 12, but with full off the cap of 50 is ignored and the line's 6 is used. A cap of
    // 100 on a 40 px strip gives 40, as the head never outgrows these strips.
    const struct {
        float height;
        bool full;
        float cap;
        float head_height;
    } cases[] = {{24, true, 0, 24},  {40, true, 0, 40}, {200, true, 0, 200},
                 {200, true, 12, 12}, {200, false, 0, 6}, {200, false, 50, 6},
                 {40, true, 100, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " px, full " << c.full << ", cap " << c.cap);
        SeekLook look;
        look.playhead_full = c.full;
        look.playhead_max = c.cap;
        const float at[] = {0.5f};
        LineInputs in;
        in.played = 0.25f;
        in.bookmarks = at;
        SeekPaint p;
        // The strip starts at y 10 and not 0, so a painter that forgot to add the strip's own
        // offset would fail.
        const StripBounds b{0, 10, 400, c.height};
        paint_seek_line(b, look, in, p);
        const float line_mid = 10 + c.height / 2;
        const SeekFill& line = p.fills.front();
        EXPECT_FLOAT_EQ(line.y + line.height / 2, line_mid);
        EXPECT_FLOAT_EQ(line.height, 6);
        const SeekFill& head = p.fills.back();
        ASSERT_EQ(head.ink, Ink::highlight);
        EXPECT_FLOAT_EQ(head.height, c.head_height);
        EXPECT_FLOAT_EQ(head.y + head.height / 2, line_mid);
        EXPECT_FLOAT_EQ(head.x + head.width / 2, 100);
        ASSERT_EQ(p.marks.size(), 1u);
        // Corner a is the tip, 1 px below the line's lower edge (half of 6 is 3), and b lies 5 px
        // further down. On the 24 px strip the middle is 22, so the tip is at 26 and the base at
        // 31, still above the bottom at 34.
        const auto& chevron = p.marks[0].triangle;
        EXPECT_FLOAT_EQ(chevron.a.x, 200);
        EXPECT_FLOAT_EQ(chevron.a.y, line_mid + 3 + 1);
        EXPECT_FLOAT_EQ(chevron.b.y, line_mid + 3 + 1 + 5);
        EXPECT_LE(chevron.b.y, b.y + b.height);
    }
}

// Each bookmark's chevron is drawn in its own colour; one without a colour,
// and one past the colours given, in the accent.
TEST(SeekLinePaint, BookmarkChevronsTakeTheirOwnColour) {
    const float at[] = {0.25f, 0.5f, 0.75f};
    // Two colours for three bookmarks: the first has its own, the second is empty and the third
    // has no entry, so the colours must be looked up with a bounds check.
    const std::optional<std::uint32_t> rgb[] = {0xff0000u, std::nullopt};
    LineInputs in;
    in.bookmarks = at;
    in.bookmark_colors = rgb;
    SeekLook look;
    look.playhead = false;
    SeekPaint p;
    paint_seek_line({0, 0, 400, 40}, look, in, p);
    ASSERT_EQ(p.marks.size(), 3u);
    // The first colour is the accent; the second and third bookmarks are expected to take it.
    const StripColors colors{QColor(0x20, 0x40, 0x80), QColor(Qt::white), QColor(Qt::black),
                             QColor(Qt::gray)};
    std::vector<StripVertex> v;
    strip_vertices(p, colors, v);
    // Needed before the indexing below: sizes are unsigned, so v.size() - 9 would wrap round to a
    // huge index if there were fewer vertices.
    ASSERT_GE(v.size(), 9u);
    // The marks come last, three vertices each, premultiplied at 230/255.
    const struct {
        // Colour channels are already multiplied by the opacity: 0xff becomes 230, and the
        // accent's 0x20 becomes 32 * 230 / 255 = 28 in whole numbers. The checks allow a
        // difference of 1, so the painter may round or truncate.
        float x;
        int r, g, b;
    } expect[] = {{100, 230, 0, 0}, {200, 0x20 * 230 / 255, 0x40 * 230 / 255, 0x80 * 230 / 255},
                  {300, 0x20 * 230 / 255, 0x40 * 230 / 255, 0x80 * 230 / 255}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Steps through the last nine vertices in threes, landing on the tip of each chevron,
        // whose x is the bookmark's own position.
        const StripVertex& apex = v[v.size() - 9 + 3 * i];
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(apex.x, expect[i].x);
        EXPECT_NEAR(apex.r, expect[i].r, 1);
        EXPECT_NEAR(apex.g, expect[i].g, 1);
        EXPECT_NEAR(apex.b, expect[i].b, 1);
        EXPECT_EQ(apex.a, 230);
    }
}

TEST(LiveTape, FractionsLeadInAndSeekLimits) {
    // A quarter filled: the lead-in covers three quarters and holds the playhead out.
    TapeTimes t{400, 100, 300};
    auto g = tape_geometry(800, t);
    // 800 * (1 - 100 / 400) = 600. Being 300 behind would put the playhead at 200, inside the
    // lead-in, so it is held at the lead-in's edge.
    EXPECT_FLOAT_EQ(g.lead_in, 600);
    EXPECT_FLOAT_EQ(g.playhead_x, 600);
    // A click at 0.1 asks for 0.9 * 400 = 360 behind, but only 100 are there to go back to.
    EXPECT_DOUBLE_EQ(tape_seek_behind(0.1f, t), 100);  // limited to the filled part
    EXPECT_DOUBLE_EQ(tape_seek_behind(1.0f, t), 0);
    // Without a window every mark and the playhead sit at the right end, never NaN.
    EXPECT_FLOAT_EQ(tape_fraction(30, 0), 1.0f);
    auto zero = tape_geometry(800, {0, 0, 5});
    EXPECT_FLOAT_EQ(zero.lead_in, 0);
    EXPECT_FLOAT_EQ(zero.playhead_x, 800);
    const float songs[] = {tape_fraction(20, 0)};
    const float cuts[] = {tape_fraction(10, 0)};
    SeekPaint p;
    // Everything is painted with a window of 0, marks included, since one NaN coordinate would be
    // enough to spoil the drawn geometry.
    paint_live_tape({0, 0, 800, 20}, SeekLook{}, {{0, 0, 5}, songs, cuts}, p);
    for (const auto& f : p.fills) EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.width));
    for (const auto& m : p.marks) EXPECT_TRUE(std::isfinite(m.triangle.a.x));
}

// Dashes are held between 1 and 24 px. The second one starts at twice the length, so the gaps are
// as long as the dashes: a dash of 4 puts it at 8. The lower limit also keeps a length of 0 from
// giving steps of no width.
TEST(LiveTape, DashesClampAndTheSweepSplitsThemIntoGradients) {
    const struct {
        float dash;
        float expect;
    } cases[] = {{0, 1}, {100, 24}, {4, 4}};
    for (const auto& c : cases) {
        SeekLook look;
        look.dash_len = c.dash;
        look.playhead = false;
        SeekPaint p;
        paint_live_tape({0, 0, 400, 20}, look, {{100, 50, 0}, {}, {}}, p);
        ASSERT_FALSE(p.fills.empty());
        EXPECT_FLOAT_EQ(p.fills[0].width, c.expect) << c.dash;
        EXPECT_FLOAT_EQ(p.fills[1].x, 2 * c.expect) << c.dash;
    }
    SeekLook sweep;
    sweep.lead_in = LeadIn::faint;
    sweep.sweep_on = true;
    sweep.sweep_pos = 0.5f;
    sweep.playhead = false;
    SeekPaint p;
    paint_live_tape({0, 0, 400, 20}, sweep, {{100, 50, 0}, {}, {}}, p);
    // 200 px of lead-in in 25 pieces of 8 px, brightest at the middle.
    int pieces = 0;
    // Only fills with a second opacity are gradients, so alpha_end picks out the sweep's pieces.
    // With the sweep halfway, the peak is 26 * 2.6 / 255, about 0.265.
    float brightest = 0;
    for (const auto& f : p.fills)
        if (f.alpha_end) {
            ++pieces;
            brightest = std::max(brightest, *f.alpha_end);
        }
    EXPECT_EQ(pieces, 25);
    EXPECT_NEAR(brightest, 26.0f * 2.6f / 255, 0.01);
}

TEST(TapeSongs, MarksTakeTheirFractionTextAndSeekTarget) {
    // The titles cover both names, a missing artist, a missing title and a song older than the
    // window. The separator appears only when both names are there. At 75 behind out of 400 the
    // mark sits at 1 - 75 / 400 = 0.8125.
    const zyv::playback::TitleMark titles[] = {
        {"Band", "One", 300}, {"", "Two", 75}, {"Solo", "", 0}, {"Band", "Old", 500}};
    const auto marks = song_marks(titles, 400);
    ASSERT_EQ(marks.size(), 4u);
    const struct {
        float fraction;
        const char* text;
        double behind;
    } expect[] = {
        {0.25f, "Band - One", 300}, {0.8125f, "Two", 75}, {1, "Solo", 0}, {0, "Band - Old", 500}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(marks[i].fraction, expect[i].fraction);
        EXPECT_EQ(marks[i].text, expect[i].text);
        // The target keeps the true distance even where the mark is limited: the song 500 behind
        // is drawn at fraction 0 but still asks for 500.
        EXPECT_EQ(marks[i].target, (SongTarget{SongTarget::Kind::behind, expect[i].behind}));
    }
    // Without a window every song sits at the live edge, never NaN.
    for (const auto& m : song_marks(titles, 0)) EXPECT_FLOAT_EQ(m.fraction, 1);
}

// Slots are 16 px wide centred on the marks, measured along the painted
// width; the nearer of two close marks wins, and an unpainted strip has none.
TEST(TapeSongs, SlotHitsAndTheHoveredSongStaysOnlyNearItsMark) {
    // On 400 px the marks lie at 100, 200 and 208, so the slots of the last two overlap. At 207
    // both are within reach and the one at 208 wins, being 1 px away and not 7. A slot includes
    // its edges: 108 hits, 108.5 does not.
    std::vector<SongMark> songs{{0.25f, "a", {}}, {0.5f, "b", {}}, {0.52f, "c", {}}};
    const struct {
        float x, width;
        std::optional<std::size_t> hit;
    } hits[] = {{100, 400, 0},
                {108, 400, 0},
                {108.5f, 400, std::nullopt},
                {91.5f, 400, std::nullopt},
                {92, 400, 0},
                {201, 400, 1},
                {207, 400, 2},
                {50, 200, 0},
                {100, 0, std::nullopt},
                {std::nanf(""), 400, std::nullopt}};
    for (const auto& h : hits)
        EXPECT_EQ(song_at(songs, h.x, h.width), h.hit) << h.x << " on " << h.width;

    // Keeping looks at the hovered song's own mark and never switches to another. An index past
    // the list, as when songs have dropped off since, gives none instead of being read. In the
    // last case 0.52 * 200 = 104, exactly under the pointer.
    const struct {
        std::optional<std::size_t> hovered;
        std::optional<float> pointer;
        float width;
        std::optional<std::size_t> kept;
    } keeps[] = {
        {0, 100.0f, 400, 0},
        {0, 108.0f, 400, 0},
        {0, 109.0f, 400, std::nullopt},             // strayed past 8 px
        {0, std::nullopt, 400, std::nullopt},       // left the tape
        {1, 200.0f, 0, std::nullopt},               // not painted yet
        {5, 200.0f, 400, std::nullopt},             // the song is gone
        {std::nullopt, 100.0f, 400, std::nullopt},  // hovering alone picks nothing
        {2, 104.0f, 200, 2},                        // a narrower strip moves the mark
    };
    for (const auto& k : keeps)
        EXPECT_EQ(keep_hovered_song(k.hovered, songs, k.pointer, k.width), k.kept)
            << (k.hovered ? int(*k.hovered) : -1) << " at " << k.pointer.value_or(-1) << " on "
            << k.width;
}

TEST(SeekTexts, MinutesWidthEndingAndLiveLabels) {
    // The width counts the digits of the whole minutes: 599 s is 9 minutes, 600 s is 10 and 7200 s
    // is 120. An unknown duration gets one digit.
    EXPECT_EQ(minutes_width(599), 1);
    EXPECT_EQ(minutes_width(600), 2);
    EXPECT_EQ(minutes_width(7200), 3);
    EXPECT_EQ(minutes_width(std::nullopt), 1);
    // Minutes are padded to the width of the full duration, so the text keeps its length while the
    // song plays. The ending counts down, 600 - 5 = 595 s or 09:55, unless the last argument asks
    // for the total.
    EXPECT_EQ(elapsed_text(5, std::nullopt, 600), "00:05");
    EXPECT_EQ(ending_text(5, std::nullopt, 600, false), "-09:55");
    EXPECT_EQ(ending_text(5, std::nullopt, 600, true), "10:00");
    EXPECT_EQ(ending_text(5, std::nullopt, std::nullopt, false), "-:--");
    EXPECT_EQ(duration_text(std::nullopt), "-:--");
    // The second argument is where the piece starts: 70 - 60 leaves 10 s.
    EXPECT_EQ(elapsed_text(70, 60.0, std::nullopt), "0:10");
    // Parts of a second are cut off, not rounded: 95.7 s reads as 1:35.
    EXPECT_EQ(behind_text(95.7, std::nullopt), "-1:35");
    EXPECT_EQ(shift_hover_text(1.0f, 400, 100), i18n::tr("transport-live"));
    // The left end is 400 s back, but just 100 s are filled, so the text says 1:40, the place a
    // seek could reach.
    EXPECT_EQ(shift_hover_text(0.0f, 400, 100), "-1:40");
}

TEST(SeekRenderKey, RedrawsPerSecondHalfPixelOrTransportAndAlwaysOnATape) {
    services::NowPlaying np;
    np.duration = 600;
    np.position = 10.2;
    services::TransportSnapshot snap;
    const auto k0 = seek_render_key(np, snap, 1920);
    np.position = 10.3;  // 0.1 s on 1920 px: 0.64 px, about one half-pixel step
    const auto k1 = seek_render_key(np, snap, 1920);
    np.position = 10.3001;
    EXPECT_FALSE(seek_key_redraws(k1, seek_render_key(np, snap, 1920)));
    EXPECT_TRUE(seek_key_redraws(k0, k1));
    // On a narrow strip 10 ms moves less than half a pixel: no redraw.
    np.position = 10.2;
    // On 100 px the position 10.2 of 600 s falls at 1.7 px, and 10 ms later it has moved by less
    // than 0.002 px.
    const auto narrow = seek_render_key(np, snap, 100);
    np.position = 10.21;
    EXPECT_FALSE(seek_key_redraws(narrow, seek_render_key(np, snap, 100)));
    // The mark moves by only about 0.13 px, but the shown time goes from 10 to 11 s.
    np.position = 11.0;  // a new whole second
    EXPECT_TRUE(seek_key_redraws(narrow, seek_render_key(np, snap, 100)));
    snap.playing = true;
    EXPECT_TRUE(seek_key_redraws(k0, seek_render_key(np, snap, 1920)));
    services::NowPlaying live;
    live.live = true;
    live.live_timing = services::LiveTiming{};
    const auto kl = seek_render_key(live, snap, 1920);
    // The key is compared with itself: a station with live timing redraws even when nothing in the
    // key has changed.
    EXPECT_TRUE(seek_key_redraws(kl, kl));
}

}  // namespace
}  // namespace zyv::panels::transport::seek
