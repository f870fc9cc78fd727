// The visualizer pages in the panel settings window offscreen, found by
// their element names: the waveform's motion expression is a line of free
// text that shows the expression and takes typing, while the size fields of
// the Behavior page keep their short field, "Off" and "px"; the particles'
// slider readouts put an angle's "°" and a rate's "/s" right after the
// number and other units a space apart; the emitter cards are headed by
// their number, switch and buttons inside one section.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "design/palette.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panels/oscilloscope/oscilloscope_panel.h"
#include "panels/panels.h"
#include "panels/particles/particles_panel.h"
#include "panels/settings_view_support.h"
#include "panels/spectrum/spectrum_panel.h"
#include "panels/vu/vu_panel.h"
#include "panels/waveform/waveform_panel.h"

namespace zyv::panels::waveform {
namespace {

// The row of `id` on the shown page, once its element `name` is laid out.
QQuickItem* row_with(QQuickWindow* window, const panel_api::PanelSettingsController& settings,
                     const char* id, const char* name) {
    // The key is read once, before any waiting, so the page chosen with selectPage() must already
    // be in shown() when this is called; only the element tree is polled.
    QString key;
    // Sections are skipped, since only a setting row can carry the id. The loop runs to the end,
    // so if two rows had the same id the last one's key would be used.
    for (const auto& it : settings.shown().items())
        if (!it.section && it.row.id == id) key = it.key;
    // An id the page does not list gives null at once instead of using up the wait; named() passes
    // that null on.
    if (key.isEmpty()) return nullptr;
    QQuickItem* row = nullptr;
    // The wait's result is dropped. On a timeout `row` keeps what the last poll found, which may
    // be null or a row lacking the element, so a row returned here does not by itself prove that
    // the element is there.
    test::wait_until([&] {
        row = test::find_named<QQuickItem>(window, key);
        auto* element = row ? test::find_named<QQuickItem>(row, QString::fromLatin1(name)) : nullptr;
        // Existing is not enough: an element counts once it has a width, because callers go on to
        // measure it, click it or type into it.
        return element && element->width() > 0;
    });
    return row;
}

// A null parent gives null, so lookups can be nested, as in named(row_with(...), "size-input"),
// and one assertion on the result covers every step.
QQuickItem* named(QQuickItem* in, const char* name) {
    return in ? test::find_named<QQuickItem>(in, QString::fromLatin1(name)) : nullptr;
}

// One view serves both halves: the expression is typed on the waveform's own page, then the same
// controller is switched to the Behavior page to check a size field against it.
TEST(VizPagesQml, TheMotionExpressionIsALineOfTextAndSizesKeepTheirUnit) {
    i18n::select_locale(std::string("en-CA"));
    // `c` stays behind as the record of the expression before typing; the expected texts below are
    // built from it, so the test does not depend on what the default expression is.
    WaveformConfig c = waveform_config_default();
    c.live = LiveMode::motion;
    auto panel = std::make_shared<WaveformPanel>(*dock::find_panel_kind("waveform"),
                                                 panel_api::PanelContext{}, c);
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    // Locals are destroyed in reverse order: the view goes first, then the engine, the controller
    // and last this function's hold on the panel. Keep the declarations in this order, as each
    // later one is built on the earlier ones.
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 900, 1400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());

    QQuickItem* row = row_with(window, settings, "waveform-live-expression", "text-input");
    QQuickItem* line = named(row, "text-input");
    ASSERT_TRUE(line) << "the expression is a free text line";
    EXPECT_EQ(line->property("text").toString().toStdString(), c.live_motion);
    // The two width bounds tell the kinds of field apart: at least 200 for a free text line, under
    // 100 for the size field further down.
    EXPECT_GE(line->width(), 200) << "room to read an expression";
    // `line` was found in this row, so the row is known to exist and a null here really means that
    // it has no size field.
    EXPECT_FALSE(named(row, "size-input"));
    QQuickItem* unit = named(row, "text-unit");
    // Either form passes, a row without a unit element or one that keeps it hidden.
    EXPECT_TRUE(!unit || !unit->isVisible()) << "an expression has no unit";
    // Typed at its end, the expression reaches the panel.
    line->forceActiveFocus();
    // Key events go to the window, which hands them to the item with the active focus, hence the
    // focus call first. End puts the cursor behind the existing text, so the characters are
    // appended to it.
    QTest::keyClick(window, Qt::Key_End);
    for (char ch : std::string(" + 0.1")) QTest::keyClick(window, ch);
    // The wait ends only on the complete string, so a half-typed expression such as one ending in
    // " + 0." cannot satisfy it.
    EXPECT_TRUE(test::wait_until([&] { return panel->config().live_motion == c.live_motion + " + 0.1"; }));
    EXPECT_EQ(line->property("text").toString().toStdString(), c.live_motion + " + 0.1");

    settings.selectPage(int(panel_api::kBehaviorPage));
    // Both the row and the unit are looked up afresh after the page change; pointers found on the
    // former page should not be used from here on.
    row = row_with(window, settings, "panel-min-width", "size-input");
    QQuickItem* size = named(row, "size-input");
    ASSERT_TRUE(size) << "a size keeps its short field";
    EXPECT_LT(size->width(), 100);
    unit = named(row, "text-unit");
    // Here the unit has to exist, unlike on the expression's row, where its absence is accepted.
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->isVisible());
    EXPECT_EQ(unit->property("text").toString(), QStringLiteral("px"));
}

// A size typed with a stray letter keeps its digits; its reset empties the
// field's text as well as the stored size, so "Off" shows again.
TEST(VizPagesQml, AResetSizeFieldEmptiesItsInput) {
    i18n::select_locale(std::string("en-CA"));
    auto panel = std::make_shared<WaveformPanel>(
        *dock::find_panel_kind("waveform"), panel_api::PanelContext{}, waveform_config_default());
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kBehaviorPage));
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 900, 1400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QQuickItem* size =
        named(row_with(window, settings, "panel-min-width", "size-input"), "size-input");
    ASSERT_TRUE(size);
    size->forceActiveFocus();
    // The stray letter stands in the middle on purpose: 120 shows that the digit after it still
    // counts, where a parser that stopped at the letter would store 12.
    for (char ch : std::string("12a0")) QTest::keyClick(window, ch);
    // Two optionals are involved. The chrome is tested before it is read, and an empty min_width
    // compares unequal to 120, so an unset size merely keeps the wait going.
    ASSERT_TRUE(test::wait_until([&] {
        const auto chrome = panel->chrome();
        return chrome && chrome->min_width == 120.0f;
    }));
    // The field itself has to drop the letter too; a correct stored number would not show that.
    EXPECT_EQ(size->property("text").toString(), QStringLiteral("120"));
    QQuickItem* row = row_with(window, settings, "panel-min-width", "reset");
    ASSERT_TRUE(named(row, "reset")) << "a set size has its reset";
    // What the reset button runs.
    QMetaObject::invokeMethod(&settings, "reset", Q_ARG(QString, row->objectName()));
    ASSERT_TRUE(test::wait_until([&] { return !panel->chrome()->min_width.has_value(); }));
    // `size` is assigned anew in each poll, since the row may have been rebuilt after the reset.
    // The failure message then reads the field that the last poll found.
    EXPECT_TRUE(test::wait_until([&] {
        size = named(row_with(window, settings, "panel-min-width", "size-input"), "size-input");
        return size && size->property("text").toString().isEmpty();
    })) << "the field still reads "
        << (size ? size->property("text").toString().toStdString() : "");
}

// An expression that does not parse keeps its description and shows the
// parser's reason under the input in the fixed red; at the default shape
// the reset stays, dimmed.
TEST(VizPagesQml, TheExpressionErrorIsARedLineUnderTheInput) {
    i18n::select_locale(std::string("en-CA"));
    WaveformConfig c = waveform_config_default();
    c.live = LiveMode::motion;
    // The bracket is left open so that the parser has one definite complaint to make.
    c.live_motion = "sin(x";
    auto panel = std::make_shared<WaveformPanel>(*dock::find_panel_kind("waveform"),
                                                 panel_api::PanelContext{}, c);
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 900, 1400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());

    QQuickItem* row = row_with(window, settings, "waveform-live-expression", "text-error");
    QQuickItem* error = named(row, "text-error");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    // "unclosed bracket" is 16 characters long; the comparison is cut there, so whatever detail
    // the parser adds after it does not matter.
    EXPECT_EQ(error->property("text").toString().left(16), QStringLiteral("unclosed bracket"));
    EXPECT_EQ(error->property("color").value<QColor>(), panel_kit::to_qcolor(design::fixed_red()));
    {
        // In the light theme the red deepens, to read on the pale page.
        struct Restore {
            // The theme is shared by the whole process. A failed ASSERT returns from the test
            // early, and the destructor still puts the dark theme back for the tests that follow.
            // On the normal path it runs at the end of this block, so the remaining checks see the
            // dark theme again.
            ~Restore() {
                design::set_theme_light(false, design::Clock::now());
                test::wait_until([] { return !panel_kit::transition_driver_running(); }, 5000);
            }
        } restore;
        design::set_theme_light(true, design::Clock::now());
        // The theme change is animated; measured before the transition has ended, the contrast
        // would be that of a colour in between.
        ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }, 5000));
        EXPECT_GE(test::seen_contrast(error), 4.5)
            << error->property("color").value<QColor>().name().toStdString();
    }
    QQuickItem* reset = named(row, "reset");
    ASSERT_TRUE(reset);
    // Full opacity while the shape differs from the default; the end of the test looks for 0.5
    // once it does not.
    EXPECT_DOUBLE_EQ(reset->opacity(), 1.0);
    QQuickItem* input = named(row, "text-input");
    ASSERT_TRUE(input);
    // Each item's x is relative to its own parent, so both edges are mapped to the scene before
    // they are compared: the reset's left against the input's right.
    EXPECT_GE(reset->mapToScene(QPointF(0, 0)).x(), input->mapToScene(QPointF(input->width(), 0)).x())
        << "the reset follows the input";
    const QString tip = test::tooltip_text(reset);
    EXPECT_EQ(tip.toStdString(), i18n::tr("panel-reset")) << "its tooltip";

    // The panel is reset directly, not through the button, so this also checks that the open view
    // follows a change made outside it.
    panel->reset_live_expression();
    // The row is found again in every poll, and the last one found is used after the wait; the old
    // pointer is cleared so that it cannot be taken for the new row.
    row = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        row = row_with(window, settings, "waveform-live-expression", "reset");
        QQuickItem* line = named(row, "text-error");
        // The error line must still be there and be hidden; a missing element keeps the wait going
        // and does not count as success.
        return line && !line->isVisible();
    })) << "the error line goes with the error";
    reset = named(row, "reset");
    ASSERT_TRUE(reset);
    EXPECT_DOUBLE_EQ(reset->opacity(), 0.5) << "the default shape dims its reset";
}

TEST(VizPagesQml, ParticleReadoutsPlaceTheirUnits) {
    i18n::select_locale(std::string("en-CA"));
    particles::ParticlesConfig c = particles::particles_config_default();
    // Set above what the row shows: 500 goes in and the readout expected below is "300/s", so the
    // number is limited on its way to the readout.
    c.emitters[0].rate = 500;
    c.emitters[0].shape = particles::Shape::box;
    // A negative angle is expected as its positive equal: -90 + 360 = 270, read as "270°".
    c.emitters[0].rotation = -90;
    auto panel = std::make_shared<particles::ParticlesPanel>(*dock::find_panel_kind("particles"),
                                                             panel_api::PanelContext{}, c);
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 900, 2400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());

    struct Case {
        unsigned page;  // after the first kind page: Emitters, Forces, Scene
        const char* id;
        const char* readout;
    };
    // Apart from the rate and the rotation set above, the numbers are the config's defaults, so a
    // changed default needs its readout changed here. Speed shows how the spacing rules meet: "200
    // px/s" has the space before "px", while a bare rate such as "300/s" has none. Plain numbers
    // keep two decimals.
    const Case cases[] = {
        {0, "particles-rate", "300/s"},     {0, "particles-rotation", "270°"},
        {0, "particles-cone", "360°"},      {0, "particles-speed", "200 px/s"},
        {0, "particles-size", "4 px"},      {0, "particles-lifetime", "2.5 s"},
        {0, "particles-position-x", "50%"}, {1, "particles-scale", "220 px"},
        {1, "particles-drift", "1.00"},     {2, "particles-drag", "0.40"},
        {2, "particles-direction", "180°"},
    };
    for (const Case& k : cases) {
        // All cases fail on the same few lines; the trace adds the row's id to the message.
        SCOPED_TRACE(k.id);
        settings.selectPage(int(panel_api::kFirstKindPage + k.page));
        QQuickItem* row = row_with(window, settings, k.id, "readout");
        ASSERT_TRUE(row);
        EXPECT_EQ(named(row, "readout")->property("text").toString().toStdString(), k.readout);
    }
}

// An arrow key moves a particles slider a fortieth of its track, whatever
// its range: 22.5 of gravity's 900 (kept whole), 9° of the direction's 360.
TEST(VizPagesQml, ParticleSlidersStepAFortiethOfTheirTrackPerKey) {
    i18n::select_locale(std::string("en-CA"));
    particles::ParticlesConfig c = particles::particles_config_default();
    // Starting values chosen so that the steps can be followed: 300 + 22.5 = 322.5, kept whole as
    // 323, for the right arrow; 180 - 9 = 171 for the left one.
    c.scene.gravity = 300;
    c.scene.gravity_angle = 180;
    auto panel = std::make_shared<particles::ParticlesPanel>(*dock::find_panel_kind("particles"),
                                                             panel_api::PanelContext{}, c);
    panel_api::PanelSettingsController settings(panel, nullptr);
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 900, 2400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());

    using Read = float (*)(const particles::ParticlesConfig&);
    struct Case {
        unsigned page;  // after the first kind page: Emitters, Forces, Scene
        const char* id;
        Qt::Key key;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each is handed the panel's config as it stands after the key.
        Read read;
        float after;
    };
    const Case cases[] = {
        {2, "particles-gravity-strength", Qt::Key_Right,
         [](const particles::ParticlesConfig& r) { return r.scene.gravity; }, 323},
        {2, "particles-direction", Qt::Key_Left,
         [](const particles::ParticlesConfig& r) { return r.scene.gravity_angle; }, 171},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        settings.selectPage(int(panel_api::kFirstKindPage + k.page));
        // The readout serves only as the sign that the row is laid out; the keys go to the strip.
        QQuickItem* strip = test::slider_strip_in(row_with(window, settings, k.id, "readout"));
        ASSERT_TRUE(strip);
        strip->forceActiveFocus();
        QTest::keyClick(window, k.key);
        // Read straight after the key without a wait, so the step has to reach the panel's config
        // while the key event is being handled.
        EXPECT_FLOAT_EQ(k.read(panel->config()), k.after);
    }
}

// The Emitters page draws one section whose header carries Add; each card's
// head shows the emitter's number, its switch, its remove button and, with a
// colour of its own, the colour's reset; a click on a switch flips that
// emitter.
TEST(VizPagesQml, EmitterCardsHaveTheirHeadsInOneSection) {
    // The labels "Emitter 1" and "Emitter 2" are compared as literal text below, so the language
    // is fixed before anything is built.
    i18n::select_locale(std::string("en-CA"));
    particles::ParticlesConfig c = particles::particles_config_default();
    // The default emitters are dropped first, so there are exactly two cards whatever the default
    // config holds.
    c.emitters.clear();
    particles::add_emitter(c.emitters);
    particles::add_emitter(c.emitters);
    // Only the second emitter gets a colour of its own, so the first card shows that the reset is
    // absent without one.
    c.emitters[1].color = "#ff8800";
    auto panel = std::make_shared<particles::ParticlesPanel>(*dock::find_panel_kind("particles"),
                                                             panel_api::PanelContext{}, c);
    test::SettingsPageView view(panel, int(panel_api::kFirstKindPage), 900, 2400);
    ASSERT_TRUE(view.root) << view.errors.toStdString();
    auto& settings = view.settings;
    auto* window = view.window;

    QStringList sections, heads;
    // Keys are collected in the order shown, so heads[0] belongs to the first emitter and heads[1]
    // to the second.
    for (const auto& it : settings.shown().items()) {
        if (it.section) sections.push_back(it.key);
        if (!it.section && it.row.kind == panel_api::SettingRow::Kind::CardHead)
            heads.push_back(it.key);
    }
    ASSERT_EQ(sections.size(), 1) << "the cards are in one section";
    QQuickItem* add = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        auto* section = test::find_named<QQuickItem>(window, sections[0]);
        // The button is looked for inside the header's trailing part only; an Add placed elsewhere
        // on the page would not be found.
        add = named(named(section, "section-trailing"), "particles-add-emitter");
        return add && add->width() > 0;
    })) << "Add sits in the section's header";

    struct Head {
        const char* label;
        bool reset;
    };
    const Head want[] = {{"Emitter 1", false}, {"Emitter 2", true}};
    // Asserted, not just expected, because the loop below indexes both entries.
    ASSERT_EQ(heads.size(), 2);
    QQuickItem* first_switch = nullptr;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(want[i].label);
        QQuickItem* head = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            head = test::find_named<QQuickItem>(window, heads[i]);
            auto* label = named(head, "card-label");
            return label && label->width() > 0;
        }));
        EXPECT_EQ(named(head, "card-label")->property("text").toString().toStdString(),
                  want[i].label);
        ASSERT_TRUE(named(head, "card-switch"));
        EXPECT_TRUE(named(head, "card-switch")->property("on").toBool());
        EXPECT_TRUE(named(head, "particles-remove-emitter"));
        // Compares presence with the table, so a reset that should not be there fails just as a
        // missing one does.
        EXPECT_EQ(named(head, "particles-reset-color") != nullptr, want[i].reset);
        if (i == 0) first_switch = named(head, "card-switch");
    }
    // The centre is in the switch's own coordinates; mapToScene turns it into the window
    // coordinates that mouseClick takes.
    const QPointF centre(first_switch->width() / 2, first_switch->height() / 2);
    QTest::mouseClick(window, Qt::LeftButton, {}, first_switch->mapToScene(centre).toPoint());
    EXPECT_TRUE(test::wait_until([&] { return !panel->config().emitters[0].enabled; }));
    // Checked after the first emitter's change has arrived, so a click that switched off both
    // would be caught.
    EXPECT_TRUE(panel->config().emitters[1].enabled);
}

// The oscilloscope's and the VU meter's numbers are sliders whose readouts
// carry their decimals and units; the gain reads as a factor.
TEST(VizPagesQml, ScopeAndMeterNumbersAreSlidersWithReadouts) {
    i18n::select_locale(std::string("en-CA"));
    oscilloscope::OscilloscopeConfig scope = oscilloscope::oscilloscope_config_default();
    scope.gradient = GradientMode::theme;
    vu::VuConfig meter = vu::vu_config_default();
    meter.gradient = GradientMode::theme;
    std::shared_ptr<panel_api::PanelView> panels[] = {
        std::make_shared<oscilloscope::OscilloscopePanel>(
            *dock::find_panel_kind("oscilloscope"), panel_api::PanelContext{}, scope),
        std::make_shared<vu::VuPanel>(*dock::find_panel_kind("vu meter"),
                                      panel_api::PanelContext{}, meter)};
    struct Case {
        int panel;
        const char* id;
        const char* readout;
    };
    // The id "spectrum-gradient-curve" is listed by both panels, which is why a case names its
    // panel by index as well as its row by id.
    const Case cases[] = {
        {0, "oscilloscope-window", "20 ms"},      {0, "oscilloscope-gain", "1.00x"},
        {0, "oscilloscope-trigger-level", "0.00"}, {0, "oscilloscope-line-width", "1.5 px"},
        {0, "oscilloscope-persistence", "0.00"},  {0, "spectrum-gradient-curve", "1.50"},
        {1, "spectrum-gradient-curve", "1.50"},   {1, "vu-cap-gravity", "0.05"},
    };
    // The outer loop goes over the panels so that one view serves all of a panel's cases; the
    // cases of the other panel are passed over.
    for (int which = 0; which < 2; ++which) {
        test::SettingsPageView view(panels[which], int(panel_api::kFirstKindPage), 900, 1600);
        ASSERT_TRUE(view.root) << view.errors.toStdString();
        auto& settings = view.settings;
        auto* window = view.window;
        for (const Case& k : cases) {
            if (k.panel != which) continue;
            SCOPED_TRACE(k.id);
            QQuickItem* row = row_with(window, settings, k.id, "readout");
            ASSERT_TRUE(row);
            EXPECT_EQ(named(row, "readout")->property("text").toString().toStdString(),
                      k.readout);
        }
    }
}

// A number typed into a visualizer's slider box: a size in px may go past
// the strip's end, up to four tracks' length (the sizes the panels draw), and
// is held there; any other number stops at the strip's end.
// Two sliders of one scale start at one x whatever their readouts, and a
// strip stays where it is while its value's readout grows: the bounds read
// "20 Hz" and "20.0 kHz" at the ends of their range.
TEST(VizPagesQml, SlidersOfOneScaleStartAtOneX) {
    i18n::select_locale(std::string("en-CA"));
    spectrum::SpectrumConfig config = spectrum::spectrum_config_default();
    config.freq_lo = 20;
    config.freq_hi = 20000;
    auto bars = std::make_shared<spectrum::SpectrumPanel>(*dock::find_panel_kind("spectrum"),
                                                          panel_api::PanelContext{}, config);
    test::SettingsPageView view(bars, int(panel_api::kFirstKindPage), 900, 2400);
    ASSERT_TRUE(view.root) << view.errors.toStdString();
    // Waiting for "track" in both rows matters, as `left` below reads that element without testing
    // it for null.
    QQuickItem* low = row_with(view.window, view.settings, "signal-low-bound", "track");
    QQuickItem* high = row_with(view.window, view.settings, "signal-high-bound", "track");
    ASSERT_TRUE(low && high);
    const auto left = [](QQuickItem* row) {
        return named(row, "track")->mapToScene(QPointF(0, 0)).x();
    };
    // These texts are the premise: five characters against eight. With readouts of equal length,
    // equal starts would prove nothing.
    ASSERT_EQ(named(low, "readout")->property("text").toString(), "20 Hz");
    ASSERT_EQ(named(high, "readout")->property("text").toString(), "20.0 kHz");
    // An exact comparison: even a fraction of a pixel between the two starts fails.
    EXPECT_EQ(left(low), left(high));
    EXPECT_EQ(named(low, "value-box")->width(), named(high, "value-box")->width());
}

// Each case goes the way a user does: click the value box, wait for its input field, replace the
// number, press Return, then read the panel's config.
TEST(VizPagesQml, TypedSizesInPixelsGoPastTheStripsEnd) {
    i18n::select_locale(std::string("en-CA"));
    vu::VuConfig meter = vu::vu_config_default();
    meter.style = vu::MeterStyle::segments;
    auto vu_panel = std::make_shared<vu::VuPanel>(*dock::find_panel_kind("vu meter"),
                                                  panel_api::PanelContext{}, meter);
    auto bars = std::make_shared<spectrum::SpectrumPanel>(
        *dock::find_panel_kind("spectrum"), panel_api::PanelContext{},
        spectrum::spectrum_config_default());
    auto scope = std::make_shared<oscilloscope::OscilloscopePanel>(
        *dock::find_panel_kind("oscilloscope"), panel_api::PanelContext{},
        oscilloscope::oscilloscope_config_default());
    auto wave = std::make_shared<WaveformPanel>(*dock::find_panel_kind("waveform"),
                                                panel_api::PanelContext{},
                                                waveform_config_default());
    struct Case {
        std::shared_ptr<panel_api::PanelView> panel;
        const char* id;
        const char* typed;
        // The lambdas capture the panels above by reference to reach the config() of their
        // concrete types, so those variables must outlive the table, as they do here.
        std::function<float()> stored;
        float want;
    };
    // 30 lies within the allowed overshoot and is stored as typed. 99 lies beyond it and comes
    // back as the limit: 16 for the segment gap, 32 for the bar gap.
    const Case cases[] = {
        {vu_panel, "vu-segment-height", "30", [&] { return vu_panel->config().seg_height; }, 30},
        {vu_panel, "vu-segment-gap", "99", [&] { return vu_panel->config().seg_gap; }, 16},
        {bars, "spectrum-bar-width", "30", [&] { return bars->config().bar_width; }, 30},
        {bars, "spectrum-bar-gap", "99", [&] { return bars->config().bar_gap; }, 32},
        {scope, "oscilloscope-line-width", "10", [&] { return scope->config().line_width; }, 10},
        {wave, "waveform-bar-width", "30", [&] { return wave->config().bar_width; }, 30},
        // Not a size: held to the strip's end (0.25x … 16x).
        {scope, "oscilloscope-gain", "99", [&] { return scope->config().gain; }, 16},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        // Every case opens a new view, but the panels live on and keep earlier edits; that does no
        // harm as long as no two cases change the same value.
        test::SettingsPageView view(k.panel, int(panel_api::kFirstKindPage), 900, 2400);
        ASSERT_TRUE(view.root) << view.errors.toStdString();
        QQuickItem* row = row_with(view.window, view.settings, k.id, "value-box");
        ASSERT_TRUE(row);
        const float before = k.stored();
        // If the value already equalled the wanted one, a correct edit would change nothing and
        // the wait for a change below would run out.
        ASSERT_NE(before, k.want);
        QQuickItem* box = named(row, "value-box");
        QTest::mouseClick(view.window, Qt::LeftButton, {},
                          box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
        QQuickItem* field = nullptr;
        // The field is looked up only after the click, and typing waits for its focus, since keys
        // sent earlier would go to some other item.
        ASSERT_TRUE(test::wait_until([&] {
            field = named(row, "value-field");
            return field && field->hasActiveFocus();
        }));
        // Selects the old number so that the typed one replaces it and is not joined to it.
        QTest::keyClick(view.window, Qt::Key_A, Qt::ControlModifier);
        for (const char* c = k.typed; *c; ++c) QTest::keyClick(view.window, *c);
        QTest::keyClick(view.window, Qt::Key_Return);
        // Waits for any change and leaves the exact value to the next line, so a wrong limit is
        // reported as a wrong number and not as a timeout.
        EXPECT_TRUE(test::wait_until([&] { return k.stored() != before; }));
        EXPECT_FLOAT_EQ(k.stored(), k.want);
    }
}

}  // namespace
}  // namespace zyv::panels::waveform
