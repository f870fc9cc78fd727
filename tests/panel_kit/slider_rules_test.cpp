// Slider scales, typed durations, the strip's keys and painting, its pointer
// state, and the inline value editor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "i18n/locales.h"
#include "panel_kit/qml_types/slider_scale_object.h"
#include "panel_kit/slider/inline_edit.h"
#include "panel_kit/slider/slider_spec.h"
#include "panel_kit/slider/strip_gesture.h"
#include "panel_kit/text/typed_numbers.h"

namespace zyv::panel_kit {
namespace {

SliderSpec linear(float min, float max, std::size_t decimals, std::string unit = "") {
    return SliderSpec{std::move(unit), decimals, min, max, 1.0f, false, false};
}
SliderSpec logarithmic(float min, float max, bool time = false) {
    return SliderSpec{"", 0, min, max, 1.0f, time, true};
}

TEST(SliderScale, TimeTexts) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0, "0 s"},          {45, "45 s"},        {59.5f, "1 min"},
                 {330, "5 min 30 s"}, {300, "5 min"},      {3599.4f, "59 min 59 s"},
                 {3600, "1 h"},       {3661, "1 h 1 min"}, {3900, "1 h 5 min"},
                 {7200, "2 h"},       {-5, "0 s"},         {std::nanf(""), "0 s"}};
    for (const auto& c : cases) EXPECT_EQ(slider_time_text(c.seconds), c.text) << c.seconds;
}

TEST(SliderScale, TypedDurations) {
    const struct {
        const char* text;
        std::optional<float> seconds;
    } cases[] = {
        {"90", 90.0f},
        {"1h 30m", 5400.0f},
        {"1,5 min", 90.0f},
        {"2 hrs", 7200.0f},
        {"1h30", 3630.0f},
        {"1 H", 3600.0f},
        {" 10 secs ", 10.0f},
        {"1.5h", 5400.0f},
        {"", {}},
        {"  ", {}},
        {"2:30", {}},
        {"5 days", {}},
        {"-5", {}},
        {"1.2.3", {}},
        {"h", {}},
        {".", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_duration_text(c.text), c.seconds) << c.text;
}

TEST(SliderScale, PositionsOfValues) {
    EXPECT_NEAR(slider_fraction(logarithmic(20, 20000), 632.46f), 0.5f, 1e-4f);
    EXPECT_EQ(slider_fraction(logarithmic(20, 20000), 0.0f), 0.0f);  // at or below zero: far left
    EXPECT_EQ(slider_fraction(logarithmic(20, 20000), -3.0f), 0.0f);
    EXPECT_EQ(slider_fraction(linear(0, 10, 0), 15.0f), 1.0f);
    EXPECT_EQ(slider_fraction(linear(0, 10, 0), -5.0f), 0.0f);
    EXPECT_EQ(slider_fraction(linear(0, 10, 0), std::nanf("")), 0.0f);
    EXPECT_FLOAT_EQ(slider_fraction(linear(-15, 15, 1), 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(slider_position_of(linear(0, 24, 0), 48.0f), 2.0f);  // unclamped for typing
}

TEST(SliderScale, ValuesAtPositionsAreRoundedLikeDraggedOnes) {
    const SliderSpec live_buffer{" s", 0, 30, 43200, 1, true, true};
    EXPECT_NEAR(logarithmic(30, 43200).min * std::pow(43200.0f / 30.0f, 0.5f), 1138.4f, 0.1f);
    EXPECT_EQ(slider_value_at(live_buffer, 0.5f), 1140.0f);
    const SliderSpec time{" s", 0, 0, 20000, 1, true, false};
    const struct {
        float value;
        float rounded;
    } grid[] = {{100, 100}, {128, 135}, {1000, 1020}, {5000, 5100}, {11000, 10800}, {2, 0}};
    for (const auto& g : grid)
        EXPECT_EQ(slider_value_at(time, g.value / 20000.0f), g.rounded) << g.value;
    EXPECT_FLOAT_EQ(slider_value_at(linear(0, 1, 1), 0.25f), 0.3f);
    EXPECT_FLOAT_EQ(slider_value_at(linear(-1, 0, 1), 0.75f), -0.3f);  // -0.25: halves away from 0
    EXPECT_EQ(slider_value_at(linear(15, 100, 0, "%"), 0.0f), 15.0f);
    EXPECT_EQ(slider_value_at(linear(0, 24, 0), 4.0f), 96.0f);  // typed past the end
    // Far too many decimals for a float: the value stays, never NaN.
    EXPECT_FLOAT_EQ(slider_value_at(linear(0, 1, 60), 0.5f), 0.5f);
}

TEST(SliderScale, KeyStep) {
    EXPECT_FLOAT_EQ(slider_key_step(linear(12, 20, 0, " px")), 0.125f);
    EXPECT_FLOAT_EQ(slider_key_step(linear(0, 100, 0, "%")), 0.01f);
    EXPECT_FLOAT_EQ(slider_key_step(linear(0, 1, 2)), 0.01f);
    EXPECT_FLOAT_EQ(slider_key_step(linear(0, 1000, 0)), 0.01f);
    EXPECT_FLOAT_EQ(slider_key_step(logarithmic(20, 20000)), 0.025f);
}

// A 0..1 value shown in whole percent: the strip holds the value itself, it
// reads and edits as the rounded percentage, a typed percentage lands on
// its hundredth, and the keys move by the scale's fine step.
TEST(SliderScale, APercentageOfOne) {
    SliderSpec spec = linear(0, 1, 3, "%");
    spec.percent_of_one = true;
    spec.fine_step = 0.025f;
    const struct {
        float value;
        const char* readout;
        const char* edit;
    } cases[] = {
        {0.333f, "33%", "33"}, {0.995f, "100%", "100"}, {0.425f, "43%", "43"},
        {0.0f, "0%", "0"},     {-0.2f, "0%", "0"},      {1.0f, "100%", "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slider_value_text(spec, c.value), c.readout) << c.value;
        EXPECT_EQ(format_slider_value(spec, c.value), c.edit) << c.value;
    }
    EXPECT_FLOAT_EQ(slider_fraction(spec, 0.4f), 0.4f) << "the value is the position";
    EXPECT_FLOAT_EQ(slider_typed_position(spec, 42.5f), 0.425f);
    EXPECT_FLOAT_EQ(slider_value_at(spec, slider_typed_position(spec, 42.5f)), 0.425f)
        << "a typed fraction of a percent is kept";
    EXPECT_FLOAT_EQ(slider_key_step(spec), 0.025f);
    spec.fine_step = 0;
    EXPECT_FLOAT_EQ(slider_key_step(spec), 0.01f) << "without a fine step the scale's own";
    // Other scales read a typed number as the value it is.
    EXPECT_FLOAT_EQ(slider_typed_position(linear(0, 100, 0, "%"), 42.0f), 0.42f);
}

TEST(SliderScale, ReadoutsAndEditTexts) {
    i18n::select_locale(std::string("de"));
    const SliderSpec gain = linear(-15, 15, 1, " dB");
    EXPECT_EQ(slider_value_text(gain, 2.5f), "2,5 dB");
    EXPECT_EQ(format_slider_value(gain, 2.5f), "2.5");     // what the parser reads back
    EXPECT_EQ(slider_value_text(gain, 40.0f), "40,0 dB");  // out of range: the value itself
    // A percentage as the language writes one, as the main window's readouts do.
    EXPECT_EQ(slider_value_text(linear(0, 100, 0, "%"), 100.0f), "100\xC2\xA0%");
    EXPECT_EQ(slider_value_text(linear(0, 1, 1, "%"), 0.5f), "0,5\xC2\xA0%");
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(slider_value_text(linear(0, 100, 0, "%"), 100.0f), "100%");
    EXPECT_EQ(slider_value_text(gain, -1.25f), "-1.2 dB");
    EXPECT_EQ(format_slider_value(linear(0, 100, 0, "%"), 49.6f), "50");
    const SliderSpec time{" s", 0, 30, 43200, 1, true, true};
    EXPECT_EQ(slider_value_text(time, 5400), "1 h 30 min");
    EXPECT_EQ(format_slider_value(time, 90), "1 min 30 s");
    EXPECT_EQ(parse_duration_text(format_slider_value(time, 90)), 90.0f);
    EXPECT_EQ(slider_parser(time), &parse_duration_text);
    EXPECT_EQ(slider_parser(gain), &parse_decimal);
}

// A frequency slider reads in hertz below 1 kHz and in kilohertz with one
// decimal above, in every locale; its edit text stays whole hertz.
TEST(SliderScale, FrequencyReadouts) {
    SliderSpec hz = logarithmic(20, 20000);
    hz.frequency = true;
    struct Case {
        float value;
        const char* readout;
    };
    for (const char* locale : {"en-CA", "de"}) {
        i18n::select_locale(std::string(locale));
        for (const Case& k :
             {Case{20, "20 Hz"}, Case{440, "440 Hz"}, Case{999.4f, "999 Hz"}, Case{1000, "1.0 kHz"},
              Case{1500, "1.5 kHz"}, Case{12500, "12.5 kHz"}, Case{20000, "20.0 kHz"}})
            EXPECT_EQ(slider_value_text(hz, k.value), k.readout) << locale << " " << k.value;
    }
    EXPECT_EQ(format_slider_value(hz, 1000), "1000");
    EXPECT_EQ(slider_value_at(hz, 1), 20000.0f);
    i18n::select_locale(std::string("en-CA"));
}

// The distinct readouts a value box is sized by follow the scale and the
// language: they are made once and kept, so a kept list must not outlive
// either.
TEST(SliderScale, ReadoutSamplesFollowTheScaleAndTheLanguage) {
    i18n::select_locale(std::string("en-CA"));
    SliderScaleObject scale;
    scale.setUnit(" dB");
    scale.setDecimals(1);
    scale.setMin(0);
    scale.setMax(1);
    const QStringList first = scale.readouts();
    EXPECT_EQ(first.size(), 11);  // 0.0 to 1.0: 101 positions, eleven texts
    EXPECT_EQ(first.front(), "0.0 dB");
    EXPECT_EQ(first.back(), "1.0 dB");
    EXPECT_EQ(scale.readouts(), first);
    scale.setMax(2);
    EXPECT_EQ(scale.readouts().back(), "2.0 dB");
    EXPECT_EQ(scale.readouts().size(), 21);
    scale.setUnit(" px");
    EXPECT_EQ(scale.readouts().back(), "2.0 px");
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(scale.readouts().back(), "2,0 px");
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(scale.readouts().back(), "2.0 px");
}

TEST(SliderStrip, KeysStepFromTheShownPosition) {
    const KeyMods none;
    const struct {
        const char* key;
        float fraction;
        std::optional<float> next;
    } cases[] = {
        {"right", 0.5f, 0.6f}, {"up", 0.5f, 0.6f},   {"left", 0.5f, 0.4f},   {"down", 0.5f, 0.4f},
        {"up", 1.0f, 1.0f},    {"down", 0.0f, 0.0f}, {"home", 0.7f, 0.0f},   {"end", 0.2f, 1.0f},
        {"right", 1.5f, 1.0f}, {"pageup", 0.5f, {}}, {"pagedown", 0.5f, {}}, {"a", 0.5f, {}},
    };
    for (const auto& c : cases) {
        auto next = strip_key_position(c.key, none, c.fraction, 0.1f);
        ASSERT_EQ(next.has_value(), c.next.has_value()) << c.key;
        if (next) {
            EXPECT_FLOAT_EQ(*next, *c.next) << c.key;
        }
    }
    for (KeyMods mods :
         {KeyMods{true}, KeyMods{false, true}, KeyMods{false, false, true},
          KeyMods{false, false, false, true}, KeyMods{false, false, false, false, true}})
        EXPECT_FALSE(strip_key_position("right", mods, 0.5f, 0.1f));
}

TEST(SliderStrip, PaintedQuads) {
    EXPECT_FALSE(paint_strip_track(false, true, 12, 22, 0.5f, 6));  // no wider than the knob
    EXPECT_FALSE(paint_strip_track(false, false, 100, 0, 0.5f, 6));
    auto at_zero = paint_strip_track(false, true, 150, 22, 0.0f, 6);
    ASSERT_TRUE(at_zero && at_zero->knob);
    EXPECT_FLOAT_EQ(at_zero->knob->x + 6, 6.0f);  // the knob's centre 6 px from the left end
    auto at_one = paint_strip_track(false, true, 150, 22, 1.0f, 10);
    ASSERT_TRUE(at_one && at_one->knob);
    EXPECT_FLOAT_EQ(at_one->knob->x + 6, 144.0f);
    EXPECT_FLOAT_EQ(at_one->track.radius, 2.0f);
    EXPECT_FLOAT_EQ(at_one->knob->radius, 6.0f);  // a circle
    EXPECT_FLOAT_EQ(at_one->track.y, 9.0f);
    EXPECT_FLOAT_EQ(at_one->knob->y, 5.0f);
    auto square = paint_strip_track(false, false, 100, 22, 0.3f, 0);
    ASSERT_TRUE(square);
    EXPECT_FALSE(square->knob);
    EXPECT_FLOAT_EQ(square->fill.width, 30.0f);
    EXPECT_EQ(square->track.radius, 0.0f);
    EXPECT_EQ(square->fill.radius, 0.0f);
    auto thin = paint_strip_track(false, false, 100, 22, 0.01f, 6);
    EXPECT_FLOAT_EQ(thin->fill.radius, 0.5f);  // no more than half the fill
    EXPECT_EQ(paint_strip_track(true, true, 100, 22, 0.5f, 6)->fill_ink, StripInk::accent_faint);
    EXPECT_EQ(paint_strip_track(true, false, 100, 22, 0.5f, 6)->fill_ink, StripInk::accent_half);
    EXPECT_EQ(paint_strip_track(true, true, 100, 22, 0.5f, 6)->knob_ink, StripInk::text_dim);
    EXPECT_EQ(paint_strip_track(false, true, 100, 22, 0.5f, 6)->fill_ink, StripInk::accent);
}

TEST(StripGestureState, FractionsPressAndPointer) {
    StripGesture g;
    EXPECT_FALSE(g.fraction_at(10));
    EXPECT_FALSE(g.has_bounds());
    g.set_bounds({100, 0, 0, 22});
    EXPECT_FALSE(g.fraction_at(10));  // a zero width is not usable
    g.set_bounds({100, 0, 200, 22});
    EXPECT_FLOAT_EQ(*g.fraction_at(150), 0.25f);
    EXPECT_EQ(*g.fraction_at(50), 0.0f);
    EXPECT_EQ(*g.fraction_at(900), 1.0f);
    // With a knob, a press on the knob's drawn centre reads back its position.
    for (float at : {0.0f, 0.0048f, 0.25f, 0.5f, 1.0f}) {
        const auto drawn = paint_strip_track(false, true, 200, 22, at, 6);
        ASSERT_TRUE(drawn);
        const float centre = 100 + drawn->knob->x + drawn->knob->width / 2;
        EXPECT_NEAR(*g.fraction_at(centre, 12), at, 1e-6) << at;
    }
    EXPECT_EQ(*g.fraction_at(100, 12), 0.0f);
    EXPECT_EQ(*g.fraction_at(300, 12), 1.0f);
    StripGesture copy = g;  // copies share the record
    copy.press();
    EXPECT_TRUE(g.is_pressed());
    g.release();
    EXPECT_FALSE(copy.is_pressed());
    EXPECT_EQ(copy.key(), g.key());
    EXPECT_NE(StripGesture().key(), g.key());
    EXPECT_TRUE(g.set_pointer(0.5f));
    EXPECT_FALSE(g.set_pointer(0.5f));
    EXPECT_TRUE(g.set_pointer(std::nullopt));
}

// A host with rows sharing one record, as a settings page has.
struct Host {
    InlineEdit edit;
    std::vector<float> applied;
    RowEdit row(RowKey key, std::function<float(float)> to_position, float limit = 1.0f) {
        return RowEdit{key, "0.5", &parse_decimal, std::move(to_position), limit, [this](float p) {
                           applied.push_back(p);
                       }};
    }
};

float percent(float n) {
    return n / 100.0f;
}
float plain(float n) {
    return n;
}

TEST(InlineEditor, EnterAppliesTypedNumbersWithinTheEntryLimit) {
    const struct {
        const char* typed;
        float limit;
        std::optional<float> position;
    } cases[] = {{"50", 1, 0.5f},   {"-5", 1, 0.0f}, {"250", 1, 1.0f}, {"250", 4, 2.5f},
                 {"900", 4, 4.0f},  {"", 1, {}},     {"abc", 1, {}},   {"inf", 1, 1.0f},
                 {"-inf", 4, 0.0f}, {"nan", 1, {}}};
    for (const auto& c : cases) {
        Host host;
        const RowEdit row = host.row(7, percent, c.limit);
        const EditorId field = start_editing(host.edit, row);
        EXPECT_TRUE(on_editor_event(host.edit, field, row, {EditorEventKind::enter, c.typed}));
        EXPECT_FALSE(host.edit.editing_key()) << c.typed;  // closed whether or not it parsed
        if (c.position) {
            ASSERT_EQ(host.applied.size(), 1u) << c.typed;
            EXPECT_FLOAT_EQ(host.applied[0], *c.position) << c.typed;
        } else {
            EXPECT_TRUE(host.applied.empty()) << c.typed;
        }
    }
    Host host;
    const RowEdit row = host.row(1, plain);
    on_editor_event(host.edit, start_editing(host.edit, row), row,
                    {EditorEventKind::enter, "0,25"});
    EXPECT_EQ(host.applied, std::vector<float>{0.25f});
}

TEST(InlineEditor, APositionThatIsNotANumberIsNotApplied) {
    // A parser of its own may hand over NaN; the clamp would pass it on.
    Host host;
    RowEdit row = host.row(1, plain);
    row.parser = [](std::string_view) { return std::optional<float>(std::nanf("")); };
    on_editor_event(host.edit, start_editing(host.edit, row), row, {EditorEventKind::enter, "x"});
    EXPECT_TRUE(host.applied.empty());
    EXPECT_FALSE(host.edit.editing_key());
}

TEST(InlineEditor, OneRowOfAHostIsEditedAtATime) {
    Host host;
    const RowEdit a = host.row(1, plain), b = host.row(2, plain);
    const EditorId field_a = start_editing(host.edit, a);
    EXPECT_EQ(host.edit.editor_for(1), field_a);
    EXPECT_FALSE(host.edit.editor_for(2));
    const EditorId field_b = start_editing(host.edit, b);
    EXPECT_FALSE(host.edit.editor_for(1));
    EXPECT_EQ(host.edit.editor_for(2), field_b);
    // A's field is gone: its late loss of focus and its Enter change nothing.
    EXPECT_FALSE(on_editor_event(host.edit, field_a, a, {EditorEventKind::focus_lost, ""}));
    EXPECT_FALSE(on_editor_event(host.edit, field_a, a, {EditorEventKind::enter, "0.9"}));
    EXPECT_EQ(host.edit.editing_key(), 2u);
    EXPECT_TRUE(host.applied.empty());
    // Typing and focus gained are ignored; focus lost closes without applying.
    EXPECT_FALSE(on_editor_event(host.edit, field_b, b, {EditorEventKind::text_changed, "0.1"}));
    EXPECT_FALSE(on_editor_event(host.edit, field_b, b, {EditorEventKind::focus_gained, ""}));
    EXPECT_TRUE(on_editor_event(host.edit, field_b, b, {EditorEventKind::focus_lost, "0.1"}));
    EXPECT_FALSE(host.edit.editing_key());
    EXPECT_TRUE(host.applied.empty());
    host.edit.close_editor();  // while idle: stays idle
    EXPECT_FALSE(host.edit.editing_key());
}

TEST(InlineEditor, HitsCountTheEdgesOfTheLaidOutField) {
    InlineEdit edit;
    edit.open_editor(3);
    EXPECT_FALSE(edit.editor_hit(0, 0));  // not laid out yet
    edit.set_editor_bounds({100, 50, 60, 22});
    EXPECT_TRUE(edit.editor_hit(160, 72));  // right and bottom edges
    EXPECT_TRUE(edit.editor_hit(100, 50));
    EXPECT_FALSE(edit.editor_hit(161, 60));
    EXPECT_FALSE(edit.editor_hit(120, 73));
    edit.open_editor(4);
    EXPECT_FALSE(edit.editor_hit(120, 60));  // a new field has no bounds yet
    edit.set_editor_bounds({100, 50, 60, 22});
    edit.close_editor();
    EXPECT_FALSE(edit.editor_hit(120, 60));
}

// A page lays a field out at half pixels; it shows on whole ones, and a
// press on a pixel of its frame as drawn is a press on the field.
TEST(InlineEditor, HitsCountTheEdgesOfTheFieldAsItIsDrawn) {
    InlineEdit edit;
    edit.open_editor(3);
    edit.set_editor_bounds({1239.5f, 387.5f, 60, 22});  // drawn on 1240..1299 x 388..409
    const struct {
        float x, y;
        bool hit;
    } presses[] = {
        {1240, 398, true},  {1299, 398, true},  {1300, 398, true},  {1260, 388, true},
        {1260, 409, true},  {1260, 410, true},  {1300, 410, true},  {1239, 398, false},
        {1301, 398, false}, {1260, 387, false}, {1260, 411, false}, {1301, 411, false},
    };
    for (const auto& p : presses) EXPECT_EQ(edit.editor_hit(p.x, p.y), p.hit) << p.x << ", " << p.y;
}

}  // namespace
}  // namespace zyv::panel_kit
