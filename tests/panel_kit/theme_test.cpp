/*
 * Builds small QML scenes in a test engine, changes the design state behind the theme and reads
 * the resulting colours, fonts and sizes back from the live items. That state (mode, palettes,
 * cover tint, opacity levels) is shared by the whole process, so the fixture puts it back before
 * and after a test. A change lands at once or as a fade run by the transition driver, and tests
 * that check the end of a fade first wait for that driver to stop. The last two tests need no
 * window: they check class information and the controls palette.
 */
#include "panel_kit/theme/theme.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/panel/slider_look.h"
#include "design/state/design_state.h"
#include "design/state/grounds.h"
#include "panel_kit/actions/key_context.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/controls_palette.h"
#include "panel_kit/theme/panel_scope_item.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_kit {
namespace {

// Expected colours are made through to_qcolor because QColor equality compares the stored
// components and the alpha, not just how the colour looks.
QColor hex(unsigned v) {
    return to_qcolor(design::rgb_hex(v));
}
// Reads by property name through Qt's meta-object system, so windows, rectangles and labels all
// work without their C++ types. A name the object lacks gives an invalid colour, not an error; the
// object itself must not be null.
QColor color_of(QObject* o, const char* property = "color") {
    return o->property(property).value<QColor>();
}

// Fixture for the tests that need live QML. It resets the shared design state on both sides of a
// test, so neither an earlier test nor a failed one leaves its mode or tint behind.
class KitTheme : public ::testing::Test {
protected:
    // The reset comes first, so that whatever the engine makes starts on settled dark colours.
    void SetUp() override {
        reset();
        engine_ = test::make_kit_engine();
    }
    void TearDown() override { reset(); }

    // Puts back no cover tint, song theming off, the stock palettes, dark mode, full opacity and
    // the backdrop allowed in all windows. Font size and slider look are not among them: a test
    // that depends on those sets them itself.
    static void reset() {
        const auto now = design::Clock::now();
        set_playing_art_tint(std::nullopt);
        design::set_art_theming(false, now);
        design::set_palettes(design::dark_palette(), design::light_palette(), now);
        design::set_theme_light(false, now);
        design::set_opacity_levels(1.0f, 1.0f);
        design::set_backdrop_all_windows(true);
        // Going back to dark may itself start a fade. It gets up to two seconds to run out here,
        // so it does not carry on into the next test's checks.
        test::wait_until([] { return !transition_driver_running(); }, 2000);
    }

    // The caller owns the root. A QML error is reported with EXPECT, since ASSERT cannot return
    // from a function that yields a value; callers therefore check the result for null again
    // before using it.
    std::unique_ptr<QObject> make(const QByteArray& qml) {
        QString errors;
        auto root = test::create_qml(*engine_, qml, &errors);
        EXPECT_TRUE(root) << errors.toStdString();
        return root;
    }

    // Outlives the objects made with it: those are locals of a test body and are gone before the
    // fixture is destroyed.
    std::unique_ptr<QQmlEngine> engine_;
};

TEST_F(KitTheme, AWindowWithAThemeRecordFadesToTheNewModeAndOneWithoutSwitches) {
    const QByteArray qml = R"(
        import QtQuick
        import Zyv.Kit
        Window {
            color: Theme.bgRoot
            Rectangle { objectName: "box"; color: Theme.accent }
        })";
    // Two windows from the same QML, so that a difference between them can come only from what is
    // done to them below.
    auto root = make(qml);
    auto plain_root = make(qml);
    ASSERT_TRUE(root && plain_root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* plain = qobject_cast<QQuickWindow*>(plain_root.get());
    auto* box = test::find_named(root.get(), "box");
    ASSERT_TRUE(window && plain && box);
    // A cover's tint gives the backdrop window a record (song theming is
    // off, so its colours stay); the other window has none.
    design::set_backdrop_all_windows(false);
    set_window_shows_backdrop(window, true);
    set_playing_art_tint(design::ArtTint{design::Rgb{0.8f, 0.2f, 0.2f}, std::nullopt, 0.5f});
    refresh_appearance();
    EXPECT_TRUE(design::window_record(design::WindowKey{register_window(window)}));
    EXPECT_FALSE(design::window_record(design::WindowKey{register_window(plain)}));
    EXPECT_EQ(window->color(), hex(0x121212));
    EXPECT_EQ(color_of(box), hex(0xFFB300));
    // Nothing may be fading yet. Otherwise the running driver seen after the switch could belong
    // to the tint and not to the change of mode.
    EXPECT_FALSE(transition_driver_running());

    design::set_theme_light(true, design::Clock::now());
    // Read straight after the setter with no wait, so the binding must have been updated within
    // that call.
    EXPECT_EQ(plain->color(), hex(0xEDEDED)) << "no record: the new mode at once";
    EXPECT_TRUE(transition_driver_running());
    // Some tick lands inside the fade: a colour strictly between the two.
    bool between = false;
    // The condition also samples the window each time it is polled. The red channel runs from 0x12
    // to 0xED, so a value strictly inside that range proves the colour passed through the fade and
    // did not jump.
    test::wait_until([&] {
        const int red = window->color().red();
        between = between || (red > 0x12 && red < 0xED);
        return !transition_driver_running();
    });
    EXPECT_TRUE(between);
    EXPECT_EQ(color_of(box), hex(0xB07D00));
    EXPECT_EQ(window->color(), hex(0xEDEDED));
}

TEST_F(KitTheme, TheCoverTintsOnlyTheWindowsThatPaintTheBackdrop) {
    const QByteArray qml = R"(
        import QtQuick
        import Zyv.Kit
        Window { Rectangle { objectName: "box"; color: Theme.accent } })";
    auto shows_root = make(qml);
    auto other_root = make(qml);
    ASSERT_TRUE(shows_root && other_root);
    auto* shows = qobject_cast<QQuickWindow*>(shows_root.get());
    auto* other = qobject_cast<QQuickWindow*>(other_root.get());
    auto* shows_box = test::find_named(shows_root.get(), "box");
    auto* other_box = test::find_named(other_root.get(), "box");
    // With the backdrop not allowed everywhere, marking one window is what sets the two apart.
    design::set_backdrop_all_windows(false);
    set_window_shows_backdrop(shows, true);
    design::set_art_theming(true, design::Clock::now());
    // A red cover: the accent takes its hue in the window that paints it.
    const design::ArtTint red{design::Rgb{0.8f, 0.1f, 0.1f}, std::nullopt, 0.4f};
    set_playing_art_tint(red);
    test::wait_until([] { return !transition_driver_running(); });
    const QColor tinted = color_of(shows_box);
    EXPECT_NE(tinted, hex(0xFFB300));
    // The stock amber passes this as well (0xFF against 0xB3), so the inequality above is what
    // shows a tint; this line rules out a hue where green leads.
    EXPECT_GT(tinted.red(), tinted.green());
    EXPECT_EQ(color_of(other_box), hex(0xFFB300));
    const design::WindowKey other_key{register_window(other)};
    EXPECT_FALSE(design::window_record(other_key));
    // With the backdrop in every window, every window that holds a backdrop
    // follows the cover; one that paints none keeps the mode's colours.
    auto bare_root = make(qml);
    // Made from the same QML but never given a backdrop painter, so it stays the untinted case
    // once the backdrop is allowed in all windows.
    ASSERT_TRUE(bare_root);
    auto* bare = qobject_cast<QQuickWindow*>(bare_root.get());
    const design::WindowKey bare_key{register_window(bare)};
    // The painter is registered while the setting is still off, which shows that holding a
    // backdrop is not enough for a tint: the setting or the window's own mark must allow it too.
    add_backdrop_painter(other);
    EXPECT_FALSE(design::window_art(other_key)) << "off in all windows: only the marked one paints";
    design::set_backdrop_all_windows(true);
    // Brings the windows' tints in line with the new setting before the checks read them.
    sync_window_art_tints();
    EXPECT_TRUE(window_paints_backdrop(other));
    EXPECT_FALSE(window_paints_backdrop(bare));
    // The whole tint is compared, so the window must hold the cover's own values, not merely some
    // tint.
    EXPECT_EQ(design::window_art(other_key), red);
    EXPECT_FALSE(design::window_art(bare_key));
    test::wait_until([] { return !transition_driver_running(); });
    EXPECT_EQ(color_of(test::find_named(bare_root.get(), "box")), hex(0xFFB300));
    // Its backdrop gone, the window gives the tint back.
    remove_backdrop_painter(other);
    EXPECT_FALSE(design::window_art(other_key));
    // The painter goes back on so that the missing tint checked at the end is due to the music
    // stopping and not to the window having no backdrop.
    add_backdrop_painter(other);
    // Nothing plays: the tint goes and the accent comes back.
    set_playing_art_tint(std::nullopt);
    test::wait_until([] { return !transition_driver_running(); });
    EXPECT_FALSE(design::window_art(other_key));
    EXPECT_EQ(color_of(shows_box), hex(0xFFB300));
}

// The console and the signals window wear their workspace window's theme:
// a window given another as its palette source shows that one's colours,
// and its own again once the source has gone.
TEST_F(KitTheme, AWindowShowsThePaletteOfItsSourceWhileTheSourceLives) {
    const QByteArray qml = R"(
        import QtQuick
        import Zyv.Kit
        Window { Rectangle { objectName: "box"; color: Theme.accent } })";
    auto source_root = make(qml);
    auto follower_root = make(qml);
    ASSERT_TRUE(source_root && follower_root);
    auto* source = qobject_cast<QQuickWindow*>(source_root.get());
    auto* follower = qobject_cast<QQuickWindow*>(follower_root.get());
    auto* source_box = test::find_named(source_root.get(), "box");
    auto* follower_box = test::find_named(follower_root.get(), "box");
    design::set_backdrop_all_windows(false);
    set_window_shows_backdrop(source, true);
    design::set_art_theming(true, design::Clock::now());
    set_playing_art_tint(design::ArtTint{design::Rgb{0.1f, 0.7f, 0.2f}, std::nullopt, 0.4f});
    test::wait_until([] { return !transition_driver_running(); });
    const QColor tinted = color_of(source_box);
    // Must hold for the rest to mean anything: if the source still had the stock accent, the
    // follower would match it without following.
    ASSERT_NE(tinted, hex(0xFFB300));
    EXPECT_EQ(color_of(follower_box), hex(0xFFB300)) << "no backdrop, no tint of its own";

    const WindowId source_id = register_window(source);
    const WindowId follower_id = register_window(follower);
    // The follower has no backdrop mark and no tint, so from here any tinted colour it shows must
    // come through the source's id.
    set_window_palette_source(follower, source_id);
    EXPECT_EQ(palette_key_of(follower_id), source_id);
    EXPECT_EQ(color_of(follower_box), tinted);
    // The same answer on the C++ side: the window's theme state gives the borrowed colour, not
    // just the QML binding.
    EXPECT_EQ(to_qcolor(window_theme_state(follower)->themed().accent), tinted);
    EXPECT_FALSE(design::window_record(design::WindowKey{follower_id}))
        << "it reads the source's record and keeps none of its own";

    // Destroys the source window with its items, so `source` and `source_box` must not be used
    // past this line. `tinted` and the ids are plain copies and stay valid.
    source_root.reset();
    refresh_appearance();
    // With the source gone the follower's key falls back to its own id, and the stock accent
    // returns because it has no tint.
    EXPECT_EQ(palette_key_of(follower_id), follower_id);
    EXPECT_EQ(color_of(follower_box), hex(0xFFB300));
}

TEST_F(KitTheme, AnOverrideColoursItsPanelOnlyAndPopupsTakeTheWindowTheme) {
    // The outer scope overrides accent and border and links highlight to accent. The inner one
    // overrides just the panel background, which shows whether it inherits the outer colours.
    auto root = make(R"(
        import QtQuick
        import QtQuick.Controls
        import Zyv.Kit
        Window {
            Rectangle { objectName: "outside"; color: Theme.accent }
            PanelScope {
                objectName: "outer"
                colors: ({ accent: "#00ff00", border: "#0000ff", highlight: "accent" })
                Rectangle { objectName: "inside"; color: Theme.accent; border.color: Theme.border }
                Rectangle { objectName: "linked"; color: Theme.highlight }
                PanelScope {
                    colors: ({ bg_panel: "#ff00ff" })
                    Rectangle { objectName: "nested"; color: Theme.accent; border.color: Theme.border }
                }
                Popup {
                    objectName: "popup"
                    visible: true
                    contentItem: Rectangle { objectName: "in-popup"; color: Theme.accent }
                }
            }
        })");
    ASSERT_TRUE(root);
    auto* outside = test::find_named(root.get(), "outside");
    auto* inside = test::find_named(root.get(), "inside");
    auto* linked = test::find_named(root.get(), "linked");
    auto* nested = test::find_named(root.get(), "nested");
    auto* in_popup = test::find_named(root.get(), "in-popup");
    ASSERT_TRUE(outside && inside && linked && nested && in_popup);
    EXPECT_EQ(color_of(inside), hex(0x00FF00));
    // A rectangle's border is a grouped property: an object of its own that has to be fetched
    // before its colour can be read.
    EXPECT_EQ(inside->property("border").value<QObject*>()->property("color").value<QColor>(),
              hex(0x0000FF));
    EXPECT_EQ(color_of(outside), hex(0xFFB300));
    // A link reads the themed token, not the panel's own override of it.
    EXPECT_EQ(color_of(linked), hex(0xFFB300));
    // Only the nearest scope counts.
    EXPECT_EQ(color_of(nested), hex(0xFFB300));
    // This is the dark theme's border and not the outer scope's blue: a nested scope replaces the
    // outer one as a whole, even for tokens it does not name.
    EXPECT_EQ(nested->property("border").value<QObject*>()->property("color").value<QColor>(),
              hex(0x333333));
    // Qt Quick Controls shows a popup's contents in the window's overlay, outside the scope's item
    // tree, although the popup is declared inside the scope.
    EXPECT_EQ(color_of(in_popup), hex(0xFFB300));

    // The frame hands the panel a new theme: its items follow.
    auto* outer = test::find_named<PanelScopeItem>(root.get(), "outer");
    core::PanelTheme theme;
    theme.colors = {{"accent", "#112233"}};
    // The new theme replaces the colours given in QML, and the item is checked at once, without a
    // refresh call.
    outer->set_panel_theme(theme);
    EXPECT_EQ(color_of(inside), hex(0x112233));
}

TEST_F(KitTheme, TranslucencyFollowsTheWindowsBackdropAndThePanelsOwnOpacity) {
    // The surfaces get 0.3 opacity, but with the backdrop not allowed everywhere just the marked
    // window should show it; the plain one stays at 1.
    design::set_backdrop_all_windows(false);
    design::set_opacity_levels(0.3f, 1.0f);
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Item {
            property Window plain: Window { Rectangle { objectName: "plain"; color: Theme.bgPanel } }
            property Window backdrop: Window {
                Rectangle { objectName: "backdrop"; color: Theme.bgPanel }
                PanelScope {
                    surfaceOpacity: 0.8
                    Rectangle { objectName: "own"; color: Theme.bgPanel }
                }
            }
        })");
    ASSERT_TRUE(root);
    // The windows are held in properties of a plain item, so each is fetched from its property and
    // searched on its own.
    auto* backdrop_window = root->property("backdrop").value<QQuickWindow*>();
    set_window_shows_backdrop(backdrop_window, true);
    auto* plain = test::find_named(root->property("plain").value<QObject*>(), "plain");
    auto* backdrop = test::find_named(backdrop_window, "backdrop");
    auto* own = test::find_named(backdrop_window, "own");
    ASSERT_TRUE(plain && backdrop && own);
    EXPECT_FLOAT_EQ(color_of(plain).alphaF(), 1.0f);
    // The tolerance allows for 8-bit alpha: 0.3 * 255 is 76.5, and both 76 and 77 lie within 0.005
    // of 0.3.
    EXPECT_NEAR(color_of(backdrop).alphaF(), 0.3, 0.005);
    // The panel's opacity replaces the app's level and is not multiplied with it: 0.3 * 0.8 would
    // give 0.24 and fail.
    EXPECT_NEAR(color_of(own).alphaF(), 0.8, 0.005);

    design::set_backdrop_all_windows(true);
    EXPECT_NEAR(color_of(plain).alphaF(), 0.3, 0.005);
}

// What C++ painters read: `palette()` as the accessors give each token,
// faded by translucency, and `stored_palette()` the panel's colours as they
// are stored.
TEST_F(KitTheme, PaintersReadThePanelsColoursWithAndWithoutTranslucency) {
    // The fixture leaves the backdrop allowed in all windows, so this window is translucent
    // without being marked.
    design::set_opacity_levels(0.3f, 1.0f);
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            PanelScope {
                colors: ({ bg_panel: "#102030", text_faint: "#336699" })
                Item { objectName: "inside" }
            }
        })");
    ASSERT_TRUE(root);
    auto* inside = test::find_named(root.get(), "inside");
    ASSERT_TRUE(inside);
    ThemeAttached* theme = theme_of(inside);
    ASSERT_TRUE(theme);
    // Both palettes come from the same attached theme at the same moment, so they differ only by
    // what the shown one applies on top.
    const design::Palette shown = theme->palette(), stored = theme->stored_palette();
    EXPECT_NEAR(shown.bg_panel.a, 0.3, 0.005) << "the surface is translucent";
    // An exact match that includes the alpha, so the 0.3 opacity must not have reached the stored
    // colour.
    EXPECT_EQ(stored.bg_panel, design::rgb_hex(0x102030));
    EXPECT_NE(shown.text_faint, design::rgb_hex(0x336699)) << "faint text moves towards bright";
    EXPECT_EQ(stored.text_faint, design::rgb_hex(0x336699));
    EXPECT_EQ(stored.accent, shown.accent) << "the accent is read as stored by both";
}

TEST_F(KitTheme, GroundsAreTheOpaqueColoursTheyBlendToWhileNothingIsBeneathTheWindow) {
    design::set_opacity_levels(0.6f, 1.0f);
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            property bool backdrop: true
            Theme.beneath: backdrop
            color: Theme.windowGround
            Rectangle { objectName: "split"; color: Theme.ground(Theme.bgRoot) }
            PanelScope {
                objectName: "scope"
                Rectangle {
                    id: panel
                    objectName: "panel"
                    color: Theme.ground(Theme.bgPanel)
                    Rectangle { objectName: "row"; color: Theme.groundOn(Theme.bgElevated, panel.color) }
                    Rectangle { objectName: "none"; color: Theme.groundOn("transparent", panel.color) }
                }
            }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* split = test::find_named(root.get(), "split");
    auto* scope = test::find_named<PanelScopeItem>(root.get(), "scope");
    auto* panel = test::find_named(root.get(), "panel");
    auto* row = test::find_named(root.get(), "row");
    auto* none = test::find_named(root.get(), "none");
    ASSERT_TRUE(window && split && scope && panel && row && none);
    // The window's own attached theme. It sits outside the scope, but the scope overrides no
    // colour here, so its tokens are also right for the panel's items.
    const ThemeAttached* theme = theme_of(window);
    // The clear colour is the elevated ground laid over the root colour.
    const QColor clear = window->color();
    EXPECT_EQ(clear.alpha(), 255);
    EXPECT_EQ(clear, theme->windowGround());
    // Ordinary alpha blending, channel by channel: at 0.6 opacity a channel of 0.2 laid over one
    // of 0.1 gives 0.2 * 0.6 + 0.1 * 0.4 = 0.16. The checks below allow one 8-bit step for
    // rounding.
    const QColor tint =
        QColor::fromRgbF(theme->bgElevated().redF() * 0.6 + theme->bgRootRaw().redF() * 0.4,
                         theme->bgElevated().greenF() * 0.6 + theme->bgRootRaw().greenF() * 0.4,
                         theme->bgElevated().blueF() * 0.6 + theme->bgRootRaw().blueF() * 0.4);
    EXPECT_NEAR(clear.redF(), tint.redF(), 1.0 / 255);
    EXPECT_NEAR(clear.blueF(), tint.blueF(), 1.0 / 255);

    // The panel's frame hands it the ground it lies on, here the split's.
    auto lay = [&] { scope->set_under(color_of(split)); };
    lay();
    // A backdrop beneath: every ground keeps its alpha.
    EXPECT_EQ(color_of(split), theme->bgRoot());
    EXPECT_NEAR(color_of(split).alphaF(), 0.6, 0.005);
    EXPECT_NEAR(color_of(panel).alphaF(), 0.6, 0.005);
    EXPECT_NEAR(color_of(row).alphaF(), 0.6, 0.005);

    // Theme.beneath is bound to this property, so changing it is what tells the theme that nothing
    // lies under the window any more.
    window->setProperty("backdrop", false);
    lay();
    // Listed from the bottom up, in the order the items lie on each other: split, panel, row. The
    // results are read back by the same positions.
    const design::Color stack[] = {from_qcolor(theme->bgRoot()), from_qcolor(theme->bgPanel()),
                                   from_qcolor(theme->bgElevated())};
    const auto flat = design::flat_grounds(from_qcolor(clear), stack, false);
    EXPECT_EQ(color_of(split), to_qcolor(flat[0]));
    EXPECT_EQ(color_of(panel), to_qcolor(flat[1]));
    EXPECT_EQ(color_of(row), to_qcolor(flat[2]));
    EXPECT_EQ(color_of(row).alpha(), 255);
    // A fully transparent colour stays transparent, even when the grounds around it turn opaque;
    // it is not replaced by the panel's colour.
    EXPECT_EQ(color_of(none).alpha(), 0);

    // A backdrop that starts drawing takes the opaque colours back.
    window->setProperty("backdrop", true);
    lay();
    EXPECT_NEAR(color_of(panel).alphaF(), 0.6, 0.005);
    EXPECT_NEAR(color_of(row).alphaF(), 0.6, 0.005);
}

TEST_F(KitTheme, PanelsScaleTextAndOverrideTheSliderLook) {
    // App-wide values the scope below is measured against; they differ from its overrides, so each
    // check can tell which one was used.
    design::set_app_font_size(16.0f);
    core::set_slider_look(true, 6.0f);
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            Text { objectName: "plain"; font.pixelSize: Theme.fontPx }
            PanelScope {
                fontScale: 3
                sliderKnob: false
                Text { objectName: "scaled"; font.pixelSize: Theme.fontPx
                       property bool knob: Theme.sliderKnob; property real rounding: Theme.sliderRounding }
            }
        })");
    ASSERT_TRUE(root);
    auto* plain = test::find_named(root.get(), "plain");
    auto* scaled = test::find_named(root.get(), "scaled");
    ASSERT_TRUE(plain && scaled);
    EXPECT_EQ(plain->property("font").value<QFont>().pixelSize(), 16);
    // Worked through: 16 * 1.5 = 24, where the requested scale of 3 would have given 48.
    EXPECT_EQ(scaled->property("font").value<QFont>().pixelSize(), 24);  // clamped to 1.5
    EXPECT_FALSE(scaled->property("knob").toBool());
    // The scope overrides the knob and leaves the rounding alone, so the app's 6 shows through:
    // the two parts of the look are settled separately.
    EXPECT_DOUBLE_EQ(scaled->property("rounding").toDouble(), 6.0);
}

// A panel's font sets every text inside it that reads its Theme, the text of
// a delegate made later included; a family a text's own QML names stays,
// the text outside keeps the app font, and taking the font away gives the
// app font back. A font scope inside names a family of its own.
TEST_F(KitTheme, APanelsFontSetsTheFamilyOfItsTextsButNotOfNamedOnes) {
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            Text { objectName: "outside"; text: "o"; color: Theme.text }
            PanelScope {
                objectName: "scope"
                fontFamily: "DejaVu Serif"
                Column {
                    Text { objectName: "plain"; text: "p"; color: Theme.text; font.pixelSize: Theme.fontPx }
                    Text { objectName: "mono"; text: "m"; color: Theme.text; font.family: "monospace" }
                    Text { objectName: "sized"; text: "s"; color: "black"; font.pixelSize: Theme.fontPx }
                    Repeater {
                        objectName: "rows"
                        model: 0
                        Text { objectName: "row"; text: "r"; color: Theme.text }
                    }
                    ListView {
                        width: 100; height: 40
                        model: 2
                        delegate: Loader {
                            sourceComponent: Text { objectName: "listed"; text: "l"; color: Theme.text }
                        }
                    }
                    Column { objectName: "later" }
                    FontScope {
                        objectName: "surface"
                        family: "DejaVu Sans Mono"
                        Text { objectName: "framed"; text: "f"; color: Theme.text }
                    }
                }
            }
        })");
    ASSERT_TRUE(root);
    // A missing item gives "(none)", so a failed lookup shows up as a readable mismatch and not as
    // a crash.
    const auto family = [&](const char* name) {
        QObject* o = test::find_named(root.get(), name);
        return o ? o->property("font").value<QFont>().family() : QString("(none)");
    };
    // The app font depends on the machine, so it is read here and not written into the checks.
    const QString app = QGuiApplication::font().family();
    // Its Theme is first read inside its own font binding.
    EXPECT_EQ(family("sized"), "DejaVu Serif");
    EXPECT_EQ(family("plain"), "DejaVu Serif");
    EXPECT_EQ(family("mono"), "monospace");
    EXPECT_EQ(family("outside"), app);
    EXPECT_EQ(family("framed"), "DejaVu Sans Mono");
    EXPECT_EQ(family("listed"), "DejaVu Serif") << "a view's delegate, made before it is placed";
    // Raising the model from 0 to 1 makes the row now, long after the panel's font was applied to
    // the texts around it.
    test::find_named(root.get(), "rows")->setProperty("model", 1);
    EXPECT_EQ(family("row"), "DejaVu Serif");
    // Made outside the panel and placed in it afterwards, as a view places
    // the delegates it made ahead: the text inside takes the family too.
    QQmlComponent made(engine_.get());
    made.setData(
        "import QtQuick\nimport Zyv.Kit\nItem { Text { objectName: \"placed\"; "
        "text: \"p\"; color: Theme.text } }",
        QUrl());
    // The test owns this item throughout: setParentItem below changes where it is shown, not who
    // deletes it. Declared after `root`, it is destroyed before the panel that shows it.
    std::unique_ptr<QObject> placed(made.create());
    ASSERT_TRUE(placed) << made.errorString().toStdString();
    qobject_cast<QQuickItem*>(placed.get())
        ->setParentItem(qobject_cast<QQuickItem*>(test::find_named(root.get(), "later")));
    QObject* placed_text = test::find_named(placed.get(), "placed");
    ASSERT_TRUE(placed_text);
    EXPECT_EQ(placed_text->property("font").value<QFont>().family(), "DejaVu Serif");
    // The size follows the scope as before; the family stays through it.
    design::set_app_font_size(18.0f);
    refresh_appearance();
    EXPECT_EQ(family("plain"), "DejaVu Serif");
    // Put back by hand, because the fixture's reset does not cover the font size.
    design::set_app_font_size(16.0f);
    auto* scope = qobject_cast<PanelScopeItem*>(test::find_named(root.get(), "scope"));
    ASSERT_TRUE(scope);
    // Starts from a copy of the scope's present theme, so that only the font changes between the
    // steps below.
    core::PanelTheme theme = scope->panel_theme();
    // The spaces around the name are there to be trimmed: the family read back must be exactly
    // "DejaVu Sans".
    theme.font = "  DejaVu Sans  ";
    scope->set_panel_theme(theme);
    EXPECT_EQ(family("plain"), "DejaVu Sans");
    EXPECT_EQ(family("row"), "DejaVu Sans");
    theme.font.reset();
    scope->set_panel_theme(theme);
    EXPECT_EQ(family("plain"), app);
    EXPECT_EQ(family("mono"), "monospace");
    test::find_named(root.get(), "surface")->setProperty("family", "");
    EXPECT_EQ(family("framed"), app) << "an empty font scope leaves the panel's font";
}

TEST_F(KitTheme, EachWindowsControlsPaletteFollowsItsThemeAndTheApplicationsStays) {
    // Kept for the last check: the mode may change the windows' palettes but must leave the
    // application's as it was.
    const QPalette app_before = QGuiApplication::palette();
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window { property bool light: Theme.light }
        )");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    refresh_appearance();
    // Fetched once and read again after the switch to light, so the roles must change on this same
    // palette object.
    auto* palette = window->property("palette").value<QObject*>();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->property("window").value<QColor>(), hex(0x121212));
    EXPECT_EQ(palette->property("highlight").value<QColor>(), hex(0xFFB300));
    EXPECT_FALSE(root->property("light").toBool());

    design::set_theme_light(true, design::Clock::now());
    test::wait_until([] { return !transition_driver_running(); });
    EXPECT_EQ(palette->property("window").value<QColor>(), hex(0xEDEDED));
    EXPECT_TRUE(root->property("light").toBool());
    EXPECT_EQ(QGuiApplication::palette(), app_before);
}

TEST_F(KitTheme, ItemsOutsideAnyWindowFollowTheMode) {
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Rectangle { color: Theme.bgRoot })");
    ASSERT_TRUE(root);
    // The root is a bare rectangle with no window, so there is no window theme to read or to fade;
    // the switch below shows at once, with no wait.
    EXPECT_EQ(color_of(root.get()), hex(0x121212));
    design::set_theme_light(true, design::Clock::now());
    EXPECT_EQ(color_of(root.get()), hex(0xEDEDED));
}

// The kit's own components are compiled ahead of time; their reads of the
// theme must resolve the same window, panel scope and mode as a binding
// made at run time next to them.
TEST_F(KitTheme, CompiledKitComponentsReadTheSameThemeAsRuntimeBindings) {
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            GroupLabel { objectName: "label-out" }
            Rectangle { objectName: "probe-out"; color: Theme.textMuted }
            PanelScope {
                objectName: "scope"
                colors: ({ text_muted: "#00ff00" })
                GroupLabel { objectName: "label-in" }
                Rectangle { objectName: "probe-in"; color: Theme.textMuted }
            }
        })");
    ASSERT_TRUE(root);
    auto* label_out = test::find_named(root.get(), "label-out");
    auto* label_in = test::find_named(root.get(), "label-in");
    auto* probe_out = test::find_named(root.get(), "probe-out");
    auto* probe_in = test::find_named(root.get(), "probe-in");
    ASSERT_TRUE(label_out && label_in && probe_out && probe_in);
    // Compares each compiled label with a run-time rectangle bound to the same token beside it,
    // once outside the scope and once inside. `step` names the phase in a failure message.
    auto same = [&](const char* step) {
        EXPECT_EQ(color_of(label_out), color_of(probe_out)) << step;
        EXPECT_EQ(color_of(label_in), color_of(probe_in)) << step;
    };
    same("dark");
    EXPECT_EQ(color_of(label_in), hex(0x00FF00));
    const QColor dark = color_of(label_out);
    EXPECT_NE(dark, hex(0x00FF00));

    design::set_theme_light(true, design::Clock::now());
    ASSERT_TRUE(test::wait_until([] { return !transition_driver_running(); }, 2000));
    same("light");
    // Guards the comparison above: if neither the label nor its probe had followed the mode, the
    // two would still be equal.
    EXPECT_NE(color_of(label_out), dark);
    // The panel's override holds in both modes; the change of theme replaces only what the panel
    // does not name.
    EXPECT_EQ(color_of(label_in), hex(0x00FF00));

    core::PanelTheme theme;
    theme.colors = {{"text_muted", "#112233"}};
    test::find_named<PanelScopeItem>(root.get(), "scope")->set_panel_theme(theme);
    same("new panel theme");
    EXPECT_EQ(color_of(label_in), hex(0x112233));
}

// A refresh reaches each item's Theme by a plain call; the items its
// bindings make and drop meanwhile must neither be missed nor called. The
// backdrop switch is one refresh, checked right after.
TEST_F(KitTheme, ItemsMadeAndDroppedDuringARefreshFollowTheRightTheme) {
    design::set_backdrop_all_windows(false);
    design::set_opacity_levels(0.3f, 1.0f);
    // The repeater's model and the loader's switch both read the translucency, so the refresh that
    // recolours the items also makes and destroys some of them on its way. "after" is declared
    // behind them to show that the refresh still gets to the end.
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            Rectangle { objectName: "probe"; color: Theme.bgPanel }
            Repeater {
                objectName: "cells"
                model: Theme.translucency < 1 ? 2 : 7
                Rectangle { objectName: "cell"; color: Theme.bgPanel }
            }
            Loader {
                objectName: "loader"
                active: Theme.translucency === 1
                sourceComponent: Rectangle { color: Theme.bgPanel }
            }
            Rectangle { objectName: "after"; color: Theme.bgPanel }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* probe = test::find_named(root.get(), "probe");
    auto* after = test::find_named(root.get(), "after");
    auto* cells = test::find_named(root.get(), "cells");
    auto* loader = test::find_named(root.get(), "loader");
    ASSERT_TRUE(window && probe && after && cells && loader);
    WindowThemeState* state = window_theme_state(window);
    struct Step {
        bool backdrop;
        int cells;
        double alpha;
    };
    // With the backdrop the translucency is 0.3, giving 2 cells and no loaded item; without it the
    // value is 1, giving 7 cells and the loaded item. The third step repeats the first, so that
    // cells and the loaded item are dropped as well as made.
    for (const Step& step : {Step{true, 2, 0.3}, Step{false, 7, 1.0}, Step{true, 2, 0.3}}) {
        set_window_shows_backdrop(window, step.backdrop);
        ASSERT_EQ(cells->property("count").toInt(), step.cells);
        EXPECT_NEAR(color_of(probe).alphaF(), step.alpha, 0.005);
        EXPECT_EQ(color_of(after), color_of(probe));
        int checked = 0;
        // A repeater places its delegates beside itself, so the cells are direct children of the
        // window's content item and are picked out by name.
        for (QQuickItem* item : window->contentItem()->childItems()) {
            if (item->objectName() != QLatin1String("cell")) continue;
            EXPECT_EQ(color_of(item), color_of(probe)) << "backdrop " << step.backdrop;
            ++checked;
        }
        // Without this count the loop would pass even if it had found no cell.
        EXPECT_EQ(checked, step.cells);
        // The loaded item leaves the window inside the refresh that unloads it.
        auto* loaded = loader->property("item").value<QQuickItem*>();
        EXPECT_EQ(loaded != nullptr, !step.backdrop);
        if (loaded) {
            EXPECT_EQ(color_of(loaded), color_of(probe));
        }
        // The four items, each cell and the loaded one; none of those dropped.
        EXPECT_EQ(state->follower_count(), std::size_t(4 + step.cells + (loaded ? 1 : 0)));
    }
}

// An object that is not an item finds its window once, when its Theme is
// made; taken out of the window, it keeps that theme until the window goes.
TEST_F(KitTheme, FollowersOfAStateThatGoesTakeTheDetachedTheme) {
    auto window = std::make_unique<QQuickWindow>();
    QObject owner(window.get());
    ThemeAttached* theme = theme_of(&owner);
    ASSERT_TRUE(theme);
    ASSERT_EQ(theme->window_state(), window_theme_state(window.get()));
    // Must come before the window is deleted: a QObject deletes its children, and `owner` lives on
    // the stack.
    owner.setParent(nullptr);
    // The detached state is shared, so other followers may already be there; the check below
    // counts from this number and not from zero.
    const std::size_t detached_before = WindowThemeState::detached()->follower_count();
    window.reset();
    EXPECT_EQ(theme->window_state(), WindowThemeState::detached());
    EXPECT_EQ(WindowThemeState::detached()->follower_count(), detached_before + 1);
    design::set_theme_light(true, design::Clock::now());
    ASSERT_TRUE(test::wait_until([] { return !transition_driver_running(); }, 2000));
    // The moved theme still gets updates: it shows the light root colour, set after its window had
    // gone.
    EXPECT_EQ(theme->bgRoot(), hex(0xEDEDED));
}

// The ahead-of-time compiler finds an attached type only by the name the
// attaching type gives, which must be the attached class's full name: a
// short name leaves every binding that reads it to the interpreter.
TEST(KitAttachedTypes, AttachingTypesNameTheirAttachedClassInFull) {
    struct Case {
        const QMetaObject* attaching;
        const QMetaObject* attached;
    };
    const Case cases[] = {
        {&Theme::staticMetaObject, &ThemeAttached::staticMetaObject},
        {&KeyContext::staticMetaObject, &KeyContextAttached::staticMetaObject},
    };
    for (const Case& c : cases) {
        const int index = c.attaching->indexOfClassInfo("QML.Attached");
        // indexOfClassInfo gives -1 when the type names no attached class. The assertion stops
        // there, before the index is used.
        ASSERT_GE(index, 0) << c.attaching->className();
        // className() includes the namespaces, so a short name in the class information fails.
        // STREQ compares the text, where EXPECT_EQ would compare pointers.
        EXPECT_STREQ(c.attaching->classInfo(index).value(), c.attached->className())
            << c.attaching->className();
    }
}

TEST(ControlsPalette, ModeComesFromTheSurfacesAndRolesFromTheTokens) {
    EXPECT_FALSE(controls_light(design::dark_palette()));
    EXPECT_TRUE(controls_light(design::light_palette()));
    // Light ink on light-ish surfaces: only the surfaces decide.
    design::Palette p = design::dark_palette();
    // Only the surface tokens are turned light. The text colours stay those of the dark palette,
    // so a result of "light" cannot come from them.
    for (const design::ColorToken& t : design::color_tokens())
        if (t.group == "Surfaces") t.set(p, design::rgb_hex(0xF0F0F0));
    EXPECT_TRUE(controls_light(p));

    const auto roles = controls_roles(design::dark_palette(), 0.5f);
    // Fixes the size of the table, so a role added or dropped shows up here even if no check below
    // names it.
    EXPECT_EQ(roles.size(), 30u);
    // Looks a role up by group and name, where the empty group holds the general roles. A missing
    // role gives an invalid colour, which equals none of the expected ones.
    auto role = [&](const char* group, const char* name) {
        for (const ControlsRole& r : roles)
            if (std::string_view(r.group) == group && std::string_view(r.role) == name)
                return r.color;
        return QColor();
    };
    EXPECT_EQ(role("", "highlight"), hex(0xFFB300));
    // The tolerance is smaller than one 8-bit step (1/255 is about 0.004), so the alpha must be
    // exactly 38.
    EXPECT_NEAR(role("inactive", "highlight").alphaF(), 38.0 / 255.0, 1e-3);
    // The 0.5 passed in fades the base role, while the window role below stays opaque, since its
    // comparison includes the alpha.
    EXPECT_NEAR(role("", "base").alphaF(), 0.5, 1e-3);
    EXPECT_EQ(role("", "window"), hex(0x121212));
}

}  // namespace
}  // namespace zyv::panel_kit
