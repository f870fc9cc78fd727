// The output, equaliser widget, spacer, drag anchor and theme toggle
// panels without a window: their records, the output report, the
// equaliser figures and sparkline, and the controllers' menus, clicks and
// stored theme.
#include <gtest/gtest.h>

#include <cmath>

#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panels/common/small_pages.h"
#include "panels/eq_widget/eq_widget_panel.h"
#include "panels/output/output_panel.h"
#include "panels/small_kinds.h"
#include "panels/utility/utility_panels.h"
#include "services/player/eq_control.h"

namespace zyv::panels {
namespace {

using core::Json;

// ---- records ---------------------------------------------------------------

TEST(SmallPanelRecords, DefaultsFromAnEmptyObjectAndEveryOwnKeyWritten) {
    // Parsing returns a result that may hold an error, so each test asserts it before
    // dereferencing. An empty object is valid input here: an absent key takes its default instead
    // of failing the record.
    auto out = output::output_config_from_json(Json::object());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->detail, core::OutputDetail::badge);
    EXPECT_TRUE(out->device);
    EXPECT_TRUE(out->source_rate);
    // The dump is compared as text, which pins key order as well as values. The equaliser record
    // below expects click, readout, badge, so a Json that sorted its keys would fail there.
    auto out_json = core::config_to_json(*out);
    ASSERT_TRUE(out_json);
    EXPECT_EQ(out_json->dump(), R"({"detail":"badge","device":true,"source_rate":true})");

    auto eq = eq_widget::eq_widget_config_from_json(Json::object());
    ASSERT_TRUE(eq);
    auto eq_json = core::config_to_json(*eq);
    ASSERT_TRUE(eq_json);
    EXPECT_EQ(eq_json->dump(), R"({"click":"open","readout":"both","badge":true})");

    auto anchor = utility::drag_anchor_config_from_json(Json::object());
    auto toggle = utility::theme_toggle_config_from_json(Json::object());
    ASSERT_TRUE(anchor && toggle);
    EXPECT_EQ(anchor->align, core::Align::left);
    EXPECT_EQ(core::config_to_json(*anchor)->dump(), R"({"align":"left"})");
    EXPECT_EQ(core::config_to_json(*toggle)->dump(), R"({"align":"left"})");
    auto spacer = utility::spacer_config_from_json(Json::object());
    ASSERT_TRUE(spacer);
    // A spacer has no keys of its own, and unset chrome is not written either, so its default
    // record dumps as an empty object.
    EXPECT_EQ(core::config_to_json(*spacer)->dump(), "{}");
}

TEST(SmallPanelRecords, RoundTripsWithChromeAndOneKeyObjects) {
    // An enum value may arrive as a plain string or as an object with that name as its one key and
    // null as the value. Here {"expanded": null} must read the same as "expanded". The title and
    // locked keys belong to the chrome, which is parsed from the same flat object.
    const auto in = Json::parse(
        R"({"title": "Out", "locked": true, "detail": {"expanded": null}, "device": false,
            "source_rate": false})");
    auto out = output::output_config_from_json(in);
    ASSERT_TRUE(out) << out.error().message;
    EXPECT_EQ(out->detail, core::OutputDetail::expanded);
    EXPECT_EQ(out->chrome.title, std::optional<std::string>("Out"));
    // The second parse starts from the written form, not from the input text, and the two dumps
    // are compared. A field that was written but not read back, or the reverse, would show up as a
    // difference.
    auto again = output::output_config_from_json(*core::config_to_json(*out));
    ASSERT_TRUE(again);
    EXPECT_EQ(*core::config_to_json(*again), *core::config_to_json(*out));

    // The items key is unknown to this record and must not make it fail, although the three keys
    // it does know are all set away from their defaults.
    auto eq = eq_widget::eq_widget_config_from_json(
        Json::parse(R"({"click": "toggle", "readout": "curve", "badge": false, "items": [1]})"));
    ASSERT_TRUE(eq) << eq.error().message;
    EXPECT_EQ(eq->click, core::EqClick::toggle);
    EXPECT_EQ(eq->readout, core::EqReadout::curve);
    EXPECT_FALSE(eq->badge);

    // A key of another kind is ignored.
    auto anchor = utility::drag_anchor_config_from_json(Json::parse(R"({"items": ["count"]})"));
    ASSERT_TRUE(anchor);
    EXPECT_EQ(core::config_to_json(*anchor)->dump(), R"({"align":"left"})");
    auto toggle = utility::theme_toggle_config_from_json(Json::parse(R"({"align": "right"})"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->align, core::Align::right);
}

TEST(SmallPanelRecords, WrongFormsFailTheRecord) {
    // Each string breaks one key. Enum names are case sensitive, a number does not stand in for a
    // bool, and an explicit null is an error, unlike a missing key, which takes the default.
    for (const char* json : {R"({"detail": "Badge"})", R"({"device": "yes"})",
                             R"({"source_rate": 1})", R"({"detail": null})"})
        EXPECT_FALSE(output::output_config_from_json(Json::parse(json))) << json;
    for (const char* json : {R"({"click": "open it"})", R"({"readout": 2})", R"({"badge": null})"})
        EXPECT_FALSE(eq_widget::eq_widget_config_from_json(Json::parse(json))) << json;
    EXPECT_FALSE(utility::drag_anchor_config_from_json(Json::parse(R"({"align": "middle"})")));
    // The record has no required keys, yet the outer value must still be an object: an empty array
    // fails instead of giving defaults.
    EXPECT_FALSE(utility::theme_toggle_config_from_json(Json::parse("[]")));
}

// ---- output report ---------------------------------------------------------

services::OutputStatus status(std::uint32_t rate, std::optional<std::uint32_t> file_rate) {
    // The exclusive flag, fallback reason and levelling gain stay at their defaults, which the
    // report cases below read as a plain shared stream. The first argument is the device rate and
    // the second the file's own rate; the two differing is what makes a stream count as resampled.
    services::OutputStatus s;
    s.device = "USB DAC";
    s.format = "S24_3LE";
    s.rate = rate;
    s.channels = 2;
    s.source_rate = file_rate;
    return s;
}

TEST(OutputReport, TonesHeadlinesAndReasonLines) {
    using output::Tone;
    // Both switches are on by default. The quiet copy drops the device name from the headline and
    // the "no resampling" line, but it must not hide a resampling warning, as the "resampled" case
    // shows.
    output::OutputConfig on{}, quiet{};
    quiet.device = false;
    quiet.source_rate = false;
    auto resampled = status(48000, 44100);
    auto native = status(48000, 48000);
    auto gained = native;
    // The report prints gain with one decimal, so -6.04 becomes "-6.0 dB". The value is off a
    // round figure to prove that the rounding happens.
    gained.levelling_db = -6.04f;
    auto unity = native;
    unity.levelling_db = 0.0f;  // the player never reports unity; drawn as given
    auto fell = resampled;
    // A fallback reason on a shared stream raises the tone to error, which outranks the warning
    // that resampling alone gives. Both reasons are still listed, the fallback first.
    fell.exclusive = false;
    fell.fallback_reason = "device busy";
    auto exclusive = native;
    exclusive.exclusive = true;
    // The headline and badge format the same rate differently: 48000 becomes "48,000 Hz" in the
    // headline and 48000 / 1000 = "48.0 kHz" in the badge. With no status, a notice decides
    // between the idle and error reports, and the notice text itself becomes the first reason.
    const struct {
        const char* name;
        std::optional<services::OutputStatus> s;
        std::optional<std::string> notice;
        output::OutputConfig config;
        Tone tone;
        std::string headline;
        std::vector<std::string> reasons;
        std::string badge;
    } cases[] = {
        {"idle",
         std::nullopt,
         std::nullopt,
         on,
         Tone::neutral,
         "Nothing playing",
         {"Start a track to see the format the device accepted"},
         "Nothing playing"},
        {"lost",
         std::nullopt,
         "Device lost",
         on,
         Tone::error,
         "No output",
         {"Device lost", "Pick another device, or turn exclusive off"},
         "No output"},
        {"resampled",
         resampled,
         std::nullopt,
         quiet,
         Tone::warning,
         "Shared, 48,000 Hz, 2 ch, S24_3LE",
         {"44,100 Hz file resampled"},
         "Shared 48.0 kHz S24_3LE"},
        {"native quiet",
         native,
         std::nullopt,
         quiet,
         Tone::ok,
         "Shared, 48,000 Hz, 2 ch, S24_3LE",
         {},
         "Shared 48.0 kHz S24_3LE"},
        {"native",
         native,
         std::nullopt,
         on,
         Tone::ok,
         "Shared on USB DAC, 48,000 Hz, 2 ch, S24_3LE",
         {"48,000 Hz file, no resampling"},
         "Shared 48.0 kHz S24_3LE"},
        {"gain",
         gained,
         std::nullopt,
         quiet,
         Tone::ok,
         "Shared, 48,000 Hz, 2 ch, S24_3LE",
         {"ReplayGain -6.0 dB"},
         "Shared 48.0 kHz S24_3LE"},
        {"both",
         fell,
         std::nullopt,
         on,
         Tone::error,
         "Shared on USB DAC, 48,000 Hz, 2 ch, S24_3LE",
         {"Exclusive fell back to shared: device busy", "44,100 Hz file resampled"},
         "Shared 48.0 kHz S24_3LE"},
        {"exclusive",
         exclusive,
         std::nullopt,
         quiet,
         Tone::ok,
         "Exclusive, 48,000 Hz, 2 ch, S24_3LE",
         {},
         "Exclusive 48.0 kHz S24_3LE"},
    };
    // The case name is streamed into each check because the loop shares one set of source lines,
    // so a failure would not otherwise say which row broke.
    for (const auto& c : cases) {
        const auto r = output::output_report(c.s, c.notice, c.config);
        EXPECT_EQ(r.tone, c.tone) << c.name;
        EXPECT_EQ(r.headline, c.headline) << c.name;
        EXPECT_EQ(r.reasons, c.reasons) << c.name;
        EXPECT_EQ(r.badge, c.badge) << c.name;
    }
    // Gain and resampling join on one line.
    auto both = resampled;
    // Positive gain carries an explicit plus sign. The expected vector has one element, unlike the
    // fallback case, where the two reasons stay on separate lines.
    both.levelling_db = 3.0f;
    EXPECT_EQ(output::output_report(both, {}, on).reasons,
              (std::vector<std::string>{"ReplayGain +3.0 dB, 44,100 Hz file resampled"}));
}

TEST(OutputPanel, MenuSetsDetailAndFlipsTheSwitchesIntoTheDump) {
    auto panel = std::make_shared<output::OutputPanel>(
        *dock::find_panel_kind("output"), panel_api::PanelContext{}, output::OutputConfig{});
    // The context is empty and supplies no output status, so the panel must report the idle state
    // instead of failing.
    EXPECT_EQ(panel->report().headline, "Nothing playing");
    panel_api::Menu standard;
    standard.action("panel-rename", "Rename", "", [] {});
    auto menu = panel->popup_menu(standard, {});
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"output-detail-label", "output-device-name",
                                                    "output-file-rate", "-", "panel-rename"}));
    // This pointer refers into the menu object, so the menu must stay alive and unassigned while
    // it is used.
    const auto* detail = menu.find("output-detail-label");
    ASSERT_EQ(detail->submenu.size(), 3u);
    EXPECT_TRUE(detail->submenu[0].checked());
    // The same menu object is asked again after the activation, without being rebuilt. The check
    // marks must therefore be read from the panel's current config each time and not stored when
    // the menu was made.
    ASSERT_TRUE(panel_api::activate(detail->submenu[2]));
    EXPECT_EQ(panel->config().detail, core::OutputDetail::expanded);
    EXPECT_TRUE(detail->submenu[2].checked());
    EXPECT_FALSE(detail->submenu[0].checked());
    EXPECT_TRUE(menu.find("output-file-rate")->checked());
    ASSERT_TRUE(panel_api::activate(*menu.find("output-file-rate")));
    EXPECT_FALSE(menu.find("output-file-rate")->checked());
    EXPECT_EQ(panel->dump()["detail"], Json("expanded"));
    EXPECT_EQ(panel->dump()["source_rate"], Json(false));
    // The device switch was not touched, so flipping its neighbour must leave it as it was.
    EXPECT_EQ(panel->dump()["device"], Json(true));

    // A duplicate comes back as the base panel type, hence the cast. Equal dumps show that it
    // copies the edited config and not the defaults.
    auto copy = std::static_pointer_cast<output::OutputPanel>(panel->duplicate());
    EXPECT_EQ(copy->dump(), panel->dump());
    EXPECT_EQ(panel->min_size().width, 40);
}

// ---- equaliser figures -------------------------------------------------------

TEST(EqFigures, FlatThresholdAndTheLowerBandWinsAPeakTie) {
    // Gains not listed are zero. A band counts as off flat when its magnitude is above 0.05 dB, so
    // in the fifth row -0.05 and 0.05 are left out and 1, -2 and 0.5 give three. The peak keeps
    // its sign and ignores that threshold: 0.04 is still reported as the peak of a flat curve. On
    // equal magnitudes the earlier band is kept.
    const struct {
        std::array<float, 10> gains;
        std::size_t off_flat;
        float peak;
    } cases[] = {
        {{0.04f}, 0, 0.04f},
        {{0.06f}, 1, 0.06f},
        {{0, 3.0f, 0, 0, 0, 0, -3.0f}, 2, 3.0f},
        {{0, -3.0f, 0, 0, 0, 0, 3.0f}, 2, -3.0f},
        {{-0.05f, 0.05f, 1, -2, 0.5f}, 3, -2.0f},
        {{}, 0, 0.0f},
    };
    for (const auto& c : cases) {
        const auto f = eq_widget::eq_figures(c.gains);
        EXPECT_EQ(f.off_flat, c.off_flat);
        EXPECT_FLOAT_EQ(f.peak, c.peak);
    }
}

TEST(EqFigures, FrequenciesSpanTwentyHertzToTwentyKilohertzLogarithmically) {
    // There are 44 points and so 43 steps, each multiplying by about 1.174, which carries 20 Hz up
    // by a factor of 1000.
    const auto f = eq_widget::response_frequencies();
    EXPECT_NEAR(f.front(), 20.0f, 1e-3f);
    // The tolerance is wider at the top because float rounding error grows with the size of the
    // value.
    EXPECT_NEAR(f.back(), 20000.0f, 0.05f);
    // Equal ratios between neighbours: 1000^(1/43).
    for (std::size_t i = 1; i < f.size(); ++i)
        EXPECT_NEAR(f[i] / f[i - 1], std::pow(1000.0, 1.0 / 43.0), 1e-4) << i;
}

TEST(EqSparkline, MapsDecibelsClampsTheEdgesAndNeedsTwoSamplesAndArea) {
    // The arguments after the samples are x, y, width and height. The middle line is 20 + 16 / 2 =
    // 28, and 12 dB covers the 8 px on either side of it: +12 gives 20 and -12 gives 36. The
    // samples 30 and -40 lie beyond that range and are held at the same edges.
    const auto s = eq_widget::sparkline({12, 0, -12, 30, -40}, 10, 20, 44, 16);
    EXPECT_DOUBLE_EQ(s.mid_y, 28);
    // Five samples make four segments, and so four bands. The area has the five sample points plus
    // one closing point at each end, seven in all.
    ASSERT_EQ(s.bands.size(), 4u);
    ASSERT_EQ(s.area.size(), 7u);
    const double ys[] = {20, 28, 36, 20, 36};
    for (std::size_t i = 0; i < 5; ++i) {
        // Index 0 of the area is a closing point, so sample i sits at i + 1. The samples divide
        // the width evenly, 44 / 4 = 11 px apart, from x = 10 to x = 54.
        EXPECT_DOUBLE_EQ(s.area[i + 1].x, 10 + 44 * double(i) / 4) << i;
        EXPECT_DOUBLE_EQ(s.area[i + 1].y, ys[i]) << i;
    }
    // The area closes on the middle line at both ends.
    EXPECT_DOUBLE_EQ(s.area.front().y, 28);
    EXPECT_DOUBLE_EQ(s.area.back().y, 28);
    // Each band hangs 1.25 px below its segment.
    EXPECT_DOUBLE_EQ(s.bands[1][0].y, 28);
    // Band 1 joins sample 1 at y 28 to sample 2 at y 36. Its corners run along the segment and
    // then back underneath, so the third is 36 + 1.25 and the fourth 28 + 1.25. Changing this
    // order would twist the shape.
    EXPECT_DOUBLE_EQ(s.bands[1][1].y, 36);
    EXPECT_DOUBLE_EQ(s.bands[1][2].y, 37.25);
    EXPECT_DOUBLE_EQ(s.bands[1][3].y, 29.25);

    // One sample has no segment to draw, and a zero width or height leaves no area. All three
    // return an empty sparkline, which callers can test with empty().
    EXPECT_TRUE(eq_widget::sparkline({3}, 0, 0, 44, 16).empty());
    EXPECT_TRUE(eq_widget::sparkline({3, 4}, 0, 0, 0, 16).empty());
    EXPECT_TRUE(eq_widget::sparkline({3, 4}, 0, 0, 44, 0).empty());
    // A sample that is not a number lies on the middle line.
    const auto nan = eq_widget::sparkline({NAN, 0}, 0, 0, 44, 16);
    // Without special handling a NaN would carry through the arithmetic into the coordinates. The
    // expected y is 0 + 16 / 2.
    EXPECT_DOUBLE_EQ(nan.area[1].y, 8);
}

TEST(EqFigures, SpatialNamesHintsAndCardRows) {
    // A mode with a name of its own wins over the loaded file, as mode 1 with "x.wav" shows. Mode
    // 0 falls through to the file name, and mode 9 with no file gives the fallback text.
    EXPECT_EQ(eq_widget::spatial_label(1, "x.wav"), "Dolby Atmos");
    EXPECT_EQ(eq_widget::spatial_label(8, std::nullopt), "Dolby Headphone");
    EXPECT_EQ(eq_widget::spatial_label(0, "room.wav"), "room.wav");
    EXPECT_EQ(eq_widget::spatial_label(9, std::nullopt), "No IR loaded (Built-in Crossfeed)");

    EXPECT_EQ(eq_widget::eq_hint(core::EqClick::open, false), "Click to open the equalizer");
    // For a toggle the hint states what the click will do, so it is the opposite of the current
    // state. The open hint is the same either way, and a panel that ignores clicks has an empty
    // hint.
    EXPECT_EQ(eq_widget::eq_hint(core::EqClick::toggle, true), "Click to turn it off");
    EXPECT_EQ(eq_widget::eq_hint(core::EqClick::toggle, false), "Click to turn it on");
    EXPECT_EQ(eq_widget::eq_hint(core::EqClick::nothing, true), "");

    eq_widget::EqState st;
    st.enabled = true;
    st.gains = {0, 3.0f, 0, 0, 0, 0, -3.0f};
    st.spatial = true;
    using Row = eq_widget::CardRow;
    const auto rows = eq_widget::eq_card_rows(st, core::EqClick::nothing);
    // Two rows describe the equaliser and two the spatial effect. The empty hint for "nothing"
    // must add no fifth, blank row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Row{"Equalizer on", false}));
    EXPECT_TRUE(rows[1].muted);
    // Bands 1 and 6 tie at 3 dB, so the lower one supplies "+3.0", and two bands are off flat.
    // Only these fragments are checked, which leaves the wording around them free.
    EXPECT_NE(rows[1].text.find("+3.0"), std::string::npos) << rows[1].text;
    EXPECT_NE(rows[1].text.find('2'), std::string::npos) << rows[1].text;
    EXPECT_EQ(rows[2], (Row{"Spatial on", false}));
    EXPECT_EQ(rows[3], (Row{"No IR loaded (Built-in Crossfeed)", true}));

    // Resetting the state turns spatial off and drops both of its rows. The third row is now the
    // click hint, since this call passes a setting that has one.
    st = {};
    const auto flat = eq_widget::eq_card_rows(st, core::EqClick::open);
    ASSERT_EQ(flat.size(), 3u);
    EXPECT_EQ(flat[0].text, "Equalizer off");
    EXPECT_EQ(flat[1], (Row{"Flat, every band at 0 dB", true}));
    EXPECT_EQ(flat[2], (Row{"Click to open the equalizer", true}));

    // The accent role needs the equaliser to be on and at least one band off flat. When it is off
    // the role is muted, whatever the count.
    EXPECT_EQ(eq_widget::eq_icon_role(true, 1), "accent");
    EXPECT_EQ(eq_widget::eq_icon_role(true, 0), "text");
    EXPECT_EQ(eq_widget::eq_icon_role(false, 5), "text_muted");
}

// ---- equaliser widget panel ----------------------------------------------------

// A fake shared state that records what the widget asks of it.
struct FakeEq {
    // Tests edit this directly between calls. The fake's own callbacks never change it, so a
    // request to switch on or off is recorded but not carried out.
    eq_widget::EqState state;
    int opened = 0, flattened = 0, responses = 0;
    // Holds the requested values in order, so a test can check which way a switch went as well as
    // how often it was asked for.
    std::vector<bool> switched;

    // The callbacks capture this, so the fake must outlive the panel built from it and must not be
    // moved meanwhile. Tests keep to this by declaring the fake before the panel.
    eq_widget::EqSource source() {
        eq_widget::EqSource s;
        // Returns a copy, so the panel sees a later edit of the fake only by calling again.
        s.state = [this] { return state; };
        s.response_db = [this](float hz) {
            ++responses;
            // A lift of 6 dB below 100 Hz and nothing above gives the curve a known shape: its
            // first samples must leave the middle line.
            return hz < 100 ? 6.0f : 0.0f;
        };
        s.set_enabled = [this](bool on) { switched.push_back(on); };
        s.flatten = [this] { ++flattened; };
        s.open_window = [this] { ++opened; };
        return s;
    }
};

std::shared_ptr<eq_widget::EqWidgetPanel> eq_panel(FakeEq& fake, eq_widget::EqWidgetConfig c = {}) {
    return std::make_shared<eq_widget::EqWidgetPanel>(*dock::find_panel_kind("eq widget"),
                                                      panel_api::PanelContext{}, c, fake.source());
}

TEST(EqWidgetPanel, ClickActsByTheSettingAndTheChangeNoticeRedraws) {
    FakeEq fake;
    fake.state.enabled = true;
    eq_widget::EqWidgetConfig c;
    auto panel = eq_panel(fake, c);
    panel->press();
    EXPECT_EQ(fake.opened, 1);

    panel->set_click(core::EqClick::toggle);
    // The press asks for the opposite of the current state. The fake does not obey, so the test
    // sets enabled to false by hand before the next press. No change notice is sent in between, so
    // press must read the source afresh to ask for true.
    panel->press();
    EXPECT_EQ(fake.switched, std::vector<bool>{false});
    fake.state.enabled = false;
    panel->press();
    EXPECT_EQ(fake.switched, (std::vector<bool>{false, true}));

    panel->set_click(core::EqClick::nothing);
    EXPECT_FALSE(panel->clickable());
    panel->press();
    // Both counts stand where they were before the setting changed, so the press reached neither
    // action.
    EXPECT_EQ(fake.opened, 1);
    EXPECT_EQ(fake.switched.size(), 2u);

    // Every change notice reads the state again.
    const auto before = panel->redraws();
    fake.state.enabled = true;
    fake.state.gains[0] = 0.06f;
    // The signal object is shared across the process and the panel listens to it by itself. The
    // redraw is expected as soon as the emit returns, so the handler must run directly and not
    // wait for an event loop.
    Q_EMIT services::EqSignals::instance().changed();
    EXPECT_EQ(panel->redraws(), before + 1);
    EXPECT_EQ(panel->badge_count(), 1);
    EXPECT_EQ(panel->icon_role(), "accent");
}

TEST(EqWidgetPanel, ReadoutDecidesIconBadgeCurveAndMinimumWidth) {
    FakeEq fake;
    fake.state.enabled = true;
    // Two of these are off flat, 0.06 and -1; 0.04 is under the threshold.
    fake.state.gains = {0.06f, 0.04f, -1};
    // The badge needs the icon to sit on, so the curve-only row expects a count of 0 even with the
    // badge setting on. The last row turns the setting off and must leave the icon, the curve and
    // the width as they were.
    const struct {
        core::EqReadout readout;
        bool badge;
        bool icon, curve;
        int count;
        float min_width;
    } cases[] = {
        {core::EqReadout::both, true, true, true, 2, 84},
        {core::EqReadout::icon, true, true, false, 2, 40},
        {core::EqReadout::curve, true, false, true, 0, 60},
        {core::EqReadout::both, false, true, true, 0, 84},
    };
    for (const auto& c : cases) {
        eq_widget::EqWidgetConfig config;
        config.readout = c.readout;
        config.badge = c.badge;
        // Cleared before construction because the first draw happens there: no refresh is called,
        // yet exactly one draw's worth of samples is expected.
        fake.responses = 0;
        auto panel = eq_panel(fake, config);
        EXPECT_EQ(panel->show_icon(), c.icon);
        EXPECT_EQ(panel->show_curve(), c.curve);
        EXPECT_EQ(panel->badge_count(), c.count);
        EXPECT_FLOAT_EQ(panel->min_size().width, c.min_width);
        // Only a drawn curve samples the response, 44 times a draw.
        EXPECT_EQ(fake.responses, c.curve ? 44 : 0);
        EXPECT_EQ(panel->curve().empty(), !c.curve);
    }
}

TEST(EqWidgetPanel, OffIsFlatOnTheMiddleLineWhateverTheGains) {
    FakeEq fake;
    fake.state.enabled = false;
    fake.state.gains = {9, 9, 9};
    auto panel = eq_panel(fake);
    ASSERT_FALSE(panel->curve().empty());
    // Off still draws a line, so the curve is flat and not empty. It is made without asking for
    // the response, which the zero count below confirms.
    for (const auto& p : panel->curve().area) EXPECT_DOUBLE_EQ(p.y, panel->curve_mid_y());
    EXPECT_EQ(fake.responses, 0);
    EXPECT_EQ(panel->icon_role(), "text_muted");
    // The badge counts shaped bands even while the equaliser is off; only the icon colour and the
    // curve show that state.
    EXPECT_EQ(panel->badge_count(), 3);

    // On, the low samples rise above the middle line.
    fake.state.enabled = true;
    // Editing the fake sends no notice, so the panel is told to read again. Point 1 is the lowest
    // frequency, lifted by 6 dB, and y grows downwards, so higher on screen means a smaller y.
    panel->refresh();
    EXPECT_LT(panel->curve().area[1].y, panel->curve_mid_y());
}

TEST(EqWidgetPanel, MenuOpensFlattensOnlyWhenShapedAndKeepsTheStandardEntries) {
    FakeEq fake;
    // Below the 0.05 dB threshold, so the curve still counts as flat and the flatten entry is
    // present but disabled.
    fake.state.gains[3] = 0.04f;
    auto panel = eq_panel(fake);
    panel_api::Menu standard;
    standard.action("panel-rename", "Rename", "", [] {});
    auto menu = panel->popup_menu(standard, {});
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"eq-open", "eq-flatten", "-", "panel-rename"}));
    EXPECT_FALSE(menu.find("eq-flatten")->enabled);
    EXPECT_EQ(menu.find("eq-flatten")->icon, "icons/minus.svg");
    fake.state.gains[3] = 0.06f;
    // Whether flatten is enabled is settled when the menu is built, so the changed gain needs a
    // new menu.
    menu = panel->popup_menu({}, {});
    ASSERT_TRUE(menu.find("eq-flatten")->enabled);
    ASSERT_TRUE(panel_api::activate(*menu.find("eq-flatten")));
    EXPECT_EQ(fake.flattened, 1);
    // "nothing" still opens the window from the menu.
    panel->set_click(core::EqClick::nothing);
    ASSERT_TRUE(panel_api::activate(*panel->popup_menu({}, {}).find("eq-open")));
    EXPECT_EQ(fake.opened, 1);
    EXPECT_EQ(panel->dump()["click"], Json("nothing"));
}

// ---- utility panels ---------------------------------------------------------------

TEST(ThemeToggle, ShowsTheOtherThemeAndStoresLightOrDarkNeverSystem) {
    std::vector<core::Theme> stored;
    // The callback captures the vector by reference and is shared with the duplicate made below,
    // so the vector is declared first and outlives both panels.
    utility::ThemeTogglePanel panel(*dock::find_panel_kind("theme toggle"), {},
                                    utility::ThemeToggleConfig{},
                                    [&](core::Theme t) { stored.push_back(t); });
    // The argument says whether the dark theme is showing. Icon and tip describe where a press
    // leads, so true gives the sun and the light theme.
    EXPECT_EQ(panel.iconFor(true), "icons/sun.svg");
    EXPECT_EQ(panel.tipFor(true), "Switch to the light theme");
    EXPECT_EQ(panel.iconFor(false), "icons/moon.svg");
    EXPECT_EQ(panel.tipFor(false), "Switch to the dark theme");
    panel.press(true);
    panel.press(false);
    EXPECT_EQ(stored, (std::vector<core::Theme>{core::Theme::light, core::Theme::dark}));
    // The copy must carry the store callback along with the record; its press adds the third entry
    // to the same vector.
    auto copy = panel.duplicate();
    static_cast<utility::ThemeTogglePanel&>(*copy).press(true);
    EXPECT_EQ(stored.size(), 3u);
}

TEST(UtilityPanels, DuplicatesKeepTheRecordAndTitlesComeFromTheKind) {
    utility::DragAnchorConfig c;
    c.align = core::Align::right;
    c.chrome.title = "Grab";
    auto anchor = std::make_shared<utility::DragAnchorPanel>(*dock::find_panel_kind("drag anchor"),
                                                             panel_api::PanelContext{}, c);
    // The alignment is handed on as an integer, and right is 2.
    EXPECT_EQ(anchor->qml_align(), 2);
    EXPECT_EQ(anchor->duplicate()->dump(), anchor->dump());
    // A title in the record wins. The spacer below has none and falls back to its kind's title,
    // while panel_name stays the lower-case key used to look the kind up.
    EXPECT_EQ(anchor->panel_title(), "Grab");
    utility::SpacerPanel spacer(*dock::find_panel_kind("spacer"), {}, core::SpacerConfig{});
    EXPECT_EQ(spacer.panel_title(), "Spacer");
    EXPECT_EQ(spacer.panel_name(), "spacer");
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

// Flattens a page into one list in display order. Section titles are put in brackets to tell them
// from rows, so a section without a title shows as "[]".
std::vector<std::string> page_ids(const std::vector<panel_api::SettingSection>& page) {
    std::vector<std::string> ids;
    for (const auto& s : page) {
        ids.push_back("[" + s.title_id + "]");
        for (const auto& r : s.rows) ids.push_back(r.id);
    }
    return ids;
}

TEST(SmallPanelPages, RowsInOrderSearchWordsAndSettersReachThePanel) {
    auto out = std::make_shared<output::OutputPanel>(
        *dock::find_panel_kind("output"), panel_api::PanelContext{}, output::OutputConfig{});
    using V = std::vector<std::string>;
    EXPECT_EQ(page_ids(output_page(*out, {})),
              (V{"[]", "output-detail-label", "output-device-name", "output-file-rate"}));
    // A search drops the rows that do not match but keeps their section. The word is not part of
    // the row's id, so the match comes from its other text. When nothing matches, the section goes
    // too and the page is empty.
    EXPECT_EQ(page_ids(output_page(*out, panel_kit::settings_search("resample"))),
              (V{"[]", "output-file-rate"}));
    EXPECT_EQ(page_ids(output_page(*out, panel_kit::settings_search("expanded"))),
              (V{"[]", "output-detail-label"}));
    EXPECT_TRUE(output_page(*out, panel_kit::settings_search("zzz")).empty());
    // Every row says what it does, in every language.
    for (const auto& locale : i18n::LOCALES) {
        // The locale is global to the process, and the page is built anew for each one to pick up
        // its texts. It must be set back after the loop, because the checks that follow compare
        // English strings.
        i18n::select_locale(std::string(locale.code));
        const auto page = output_page(*out, {});
        for (const auto& row : page.front().rows)
            EXPECT_TRUE(row.description && !row.description->empty())
                << locale.code << " " << row.label;
    }
    i18n::select_locale(std::string("en-CA"));
    // The rows are copied out of a temporary page, and their setters still act on the panel.
    // Setters take a number: 2 picks the third detail choice, and 0 turns a switch off.
    auto rows = output_page(*out, {}).front().rows;
    EXPECT_EQ(rows[0].label, "Detail");
    rows[0].set(2);
    rows[1].set(0);
    EXPECT_EQ(out->config().detail, core::OutputDetail::expanded);
    EXPECT_FALSE(out->config().device);
    // A row's value is read when the page is built, so a new page is needed to see the change.
    EXPECT_EQ(output_page(*out, {}).front().rows[0].value, 2);

    FakeEq fake;
    auto eq = eq_panel(fake);
    EXPECT_EQ(page_ids(eq_widget_page(*eq, {})), (V{"[eq-widget-section]", "eq-click-section",
                                                    "eq-readout-section", "eq-band-badge"}));
    EXPECT_EQ(eq_widget_page(*eq, {}).front().title, "Widget");
    EXPECT_EQ(page_ids(eq_widget_page(*eq, panel_kit::settings_search("sparkline"))),
              (V{"[eq-widget-section]", "eq-readout-section"}));
    // The section's title admits every row it has.
    EXPECT_EQ(page_ids(eq_widget_page(*eq, panel_kit::settings_search("widget"))).size(), 4u);
    // Choosing the curve alone hides the icon, and the badge row then has nothing to act on. It
    // leaves the page, so a search for "badge" finds nothing at all.
    eq_widget_page(*eq, {}).front().rows[1].set(1);  // curve
    EXPECT_EQ(eq->config().readout, core::EqReadout::curve);
    EXPECT_EQ(page_ids(eq_widget_page(*eq, {})),
              (V{"[eq-widget-section]", "eq-click-section", "eq-readout-section"}));
    EXPECT_TRUE(eq_widget_page(*eq, panel_kit::settings_search("badge")).empty());

    // Each choice row offers its options by name, valued as the record stores them.
    const auto detail = output_page(*out, {}).front().rows[0];
    // These rows are kept as named copies because the table below holds references to them, and a
    // temporary would be gone before the loop runs.
    const auto click = eq_widget_page(*eq, {}).front().rows[0];
    const auto readout = eq_widget_page(*eq, {}).front().rows[1];
    const struct {
        const panel_api::SettingRow& row;
        V labels;
    } cases[] = {
        {detail, {"output-detail-badge", "output-detail-compact", "output-detail-expanded"}},
        {click, {"eq-click-open", "eq-click-toggle", "eq-click-nothing"}},
        {readout, {"eq-readout-icon", "eq-readout-curve", "choice-both"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.row.choices.size(), c.labels.size()) << c.row.id;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(c.row.choices[i].label, i18n::tr(c.labels[i])) << c.row.id;
            // A choice's value equals its position, which has to match the order of the enum the
            // setter converts it to. Reordering either side alone would store the wrong option.
            EXPECT_EQ(c.row.choices[i].value, int(i)) << c.row.id;
        }
    }
    // The value offered by the row is fed back through its own setter, which closes the loop from
    // list to record: index 2 is "nothing" for clicks and "both" for the readout.
    click.set(float(click.choices[2].value));
    EXPECT_EQ(eq->config().click, core::EqClick::nothing);
    readout.set(float(readout.choices[2].value));
    EXPECT_EQ(eq->config().readout, core::EqReadout::both);
}

}  // namespace
}  // namespace zyv::panels

namespace zyv::panels {
namespace {

TEST(SmallPanelFactories, SavedRecordsBuildTheirKindAndABrokenOneFallsBackToDefaults) {
    // Each saved text names all of its kind's own keys, since the dump writes them all and must
    // equal it. The spacer row stores a chrome key instead, which is written once it is set.
    const struct {
        dock::PanelFactory factory;
        const char* name;
        const char* saved;
        const char* broken;
        const char* dumped_default;
    } cases[] = {
        {output_panel_factory(), "output",
         R"({"detail":"compact","device":false,"source_rate":true})", R"({"device": 3})",
         R"({"detail":"badge","device":true,"source_rate":true})"},
        {eq_widget_panel_factory(), "eq widget",
         R"({"click":"toggle","readout":"icon","badge":true})", R"({"readout": "wave"})",
         R"({"click":"open","readout":"both","badge":true})"},
        {drag_anchor_panel_factory(), "drag anchor", R"({"align":"center"})", R"({"align": 1})",
         R"({"align":"left"})"},
        {theme_toggle_panel_factory(), "theme toggle", R"({"align":"right"})", R"({"align": []})",
         R"({"align":"left"})"},
        {spacer_panel_factory(), "spacer", R"({"locked":true})", R"({"locked": "no"})", "{}"},
    };
    for (const auto& c : cases) {
        core::dock::PanelState state;
        auto saved = c.factory({}, state, core::dock::PanelPayload{Json::parse(c.saved)});
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->panel_name(), c.name);
        // Saved records are compared as Json values, while the defaults below are compared as
        // exact text.
        EXPECT_EQ(saved->dump(), Json::parse(c.saved)) << c.name;
        auto broken = c.factory({}, state, core::dock::PanelPayload{Json::parse(c.broken)});
        // A bad record must still produce a panel, so a damaged layout does not lose its place.
        // One wrong value discards the whole record: every key returns to its default, not just
        // the broken one.
        ASSERT_TRUE(broken) << c.name;
        EXPECT_EQ(broken->dump().dump(), c.dumped_default) << c.name;
    }
}

}  // namespace
}  // namespace zyv::panels
