// The screen shader confirmation window, opened for real on the offscreen
// platform: every way of closing it but Keep writes the shader from before
// the first change back, a second request only raises the first window, and
// the hint names the toggle's default chord.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/settings_window/shader_confirm.h"
#include "app/workspace/workspace_dialog.h"
#include "app/workspaces/package_store.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "design/palette.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::settings_window {
namespace {

const QString kTitle = QStringLiteral("zyv - Overlay Shader");

std::vector<QQuickWindow*> confirm_windows() {
    std::vector<QQuickWindow*> out;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w);
            quick && quick->isVisible() && quick->title() == kTitle)
            out.push_back(quick);
    return out;
}

core::PostShaderConfig shader(std::string source, bool enabled, bool all_windows) {
    core::PostShaderConfig c;
    c.source = std::move(source);
    c.enabled = enabled;
    c.all_windows = all_windows;
    return c;
}

class ShaderConfirmWindow : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        install_app_qml(engine);
        app_actions::register_app_actions();
        keymap::build_key_bindings({});
        // What the change put in force: a shader over every window, with
        // routes, hand-set values and the idle flag of its own.
        now = shader("fn main() { /* new */ }", true, true);
        now.path = "/shaders/new.wgsl";
        now.name = "New";
        now.run_when_idle = true;
        now.manual = {{2, 0.5f}};
        core::update_settings([&](core::Settings& s) { s.post_shader = now; });
        before = shader("fn main() { /* old */ }", false, false);
        before.path = "/shaders/old.wgsl";
        before.name = "Old";
    }
    void TearDown() override {
        for (QQuickWindow* w : confirm_windows()) w->close();
        ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); }));
    }
    QQuickItem* named(QQuickWindow* window, const char* name) {
        return test::find_named<QQuickItem>(window, QString::fromLatin1(name));
    }
    void click(QQuickWindow* window, QQuickItem* item) {
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    QQmlEngine engine;
    core::PostShaderConfig now;
    core::PostShaderConfig before;
};

TEST_F(ShaderConfirmWindow, EveryCloseButKeepWritesTheFirstShaderBackOnce) {
    enum class Way { Keep, Enter, Revert, Escape, WindowClose };
    const struct {
        Way way;
        const char* label;
        bool reverts;
    } cases[] = {
        {Way::Keep, "Keep", false},
        {Way::Enter, "Enter", false},
        {Way::Revert, "Revert", true},
        {Way::Escape, "Escape", true},
        {Way::WindowClose, "the window's close", true},
    };
    for (const auto& c : cases) {
        core::update_settings([&](core::Settings& s) { s.post_shader = now; });
        int reverted = 0;
        int dropped = 0;
        open_shader_confirm(before, nullptr, [&] { ++reverted; });
        // A second replacement while it is open: the same window, and its
        // settings and callable are dropped.
        open_shader_confirm(shader("fn main() { /* between */ }", true, false), nullptr,
                            [&] { ++dropped; });
        auto open = confirm_windows();
        ASSERT_EQ(open.size(), 1u) << c.label;
        QQuickWindow* window = open.front();
        EXPECT_EQ(window->size(), QSize(420, 170));
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); })) << c.label;
        // Keys go where the focus is: the window is asked to be active on
        // opening, and the closed one before it may still be on its way out.
        window->requestActivate();
        ASSERT_TRUE(test::wait_until([&] { return QGuiApplication::focusWindow() == window; }))
            << c.label;
        QQuickItem* view = named(window, "shader-confirm");
        ASSERT_TRUE(view);
        ASSERT_TRUE(test::wait_until([&] { return view->hasActiveFocus(); })) << c.label;

        switch (c.way) {
            case Way::Keep: click(window, named(window, "shader-confirm-keep")); break;
            case Way::Revert: click(window, named(window, "shader-confirm-revert")); break;
            case Way::Enter: QTest::keyClick(window, Qt::Key_Return); break;
            case Way::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
            case Way::WindowClose: window->close(); break;
        }
        ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); })) << c.label;
        // The release runs when the window's content goes, after the close.
        ASSERT_TRUE(test::wait_until([&] { return !c.reverts || reverted > 0; })) << c.label;
        QCoreApplication::processEvents();

        const core::PostShaderConfig stored = core::load_settings().post_shader;
        EXPECT_EQ(reverted, c.reverts ? 1 : 0) << c.label;
        EXPECT_EQ(dropped, 0) << c.label;
        if (!c.reverts) {
            EXPECT_EQ(stored, now) << c.label;
            continue;
        }
        EXPECT_EQ(stored.source, before.source) << c.label;
        EXPECT_EQ(stored.path, before.path) << c.label;
        EXPECT_EQ(stored.name, before.name) << c.label;
        EXPECT_EQ(stored.enabled, before.enabled) << c.label;
        // What the change set beside the shader stays.
        EXPECT_EQ(stored.all_windows, now.all_windows) << c.label;
        EXPECT_EQ(stored.manual, now.manual) << c.label;
        EXPECT_EQ(stored.run_when_idle, now.run_when_idle) << c.label;
    }
}

// A change that asks nothing replaces the shader in question (a package
// without a screen shader): the open question goes as kept, writing
// nothing back.
TEST_F(ShaderConfirmWindow, ASettledQuestionClosesWithoutWritingBack) {
    settle_shader_confirm();  // none open: nothing
    int reverted = 0;
    open_shader_confirm(before, nullptr, [&] { ++reverted; });
    ASSERT_EQ(confirm_windows().size(), 1u);
    core::PostShaderConfig after = now;
    after.enabled = false;
    after.source.clear();
    core::update_settings([&](core::Settings& s) { s.post_shader = after; });
    settle_shader_confirm();
    ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(reverted, 0);
    EXPECT_EQ(core::load_settings().post_shader, after);
}

TEST_F(ShaderConfirmWindow, TheQuestionAndTheHintWithItsChord) {
    open_shader_confirm(before, nullptr);
    auto open = confirm_windows();
    ASSERT_EQ(open.size(), 1u);
    QQuickItem* hint = named(open.front(), "shader-confirm-hint");
    ASSERT_TRUE(hint);
    QStringList chips;
    ASSERT_TRUE(test::wait_until([&] {
        chips.clear();
        for (QQuickItem* child : hint->childItems())
            if (child->objectName().startsWith("hint-chip-"))
                for (QQuickItem* chip : child->childItems())
                    if (chip->isVisible()) chips << chip->property("text").toString();
        return !chips.isEmpty();
    }));
    EXPECT_EQ(chips, QStringList{"Ctrl+Shift+X"});
    EXPECT_EQ(named(open.front(), "shader-confirm-question")->property("text").toString(),
              "Keep this screen shader?");
}

// A built-in look as the theme wears it: a package's palettes, light or dark.
struct Look {
    std::string name;
    design::Palette dark, light;
};

std::vector<Look> builtin_looks() {
    std::vector<Look> out;
    for (const auto& package : workspaces::builtin_workspace_entries()) {
        auto bundle = workspaces::load_workspace_package(package.name);
        EXPECT_TRUE(bundle) << package.name;
        if (!bundle) continue;
        out.push_back(
            {package.name,
             design::apply_color_overrides(design::dark_palette(), bundle->palette_dark),
             design::apply_color_overrides(design::light_palette(), bundle->palette_light)});
    }
    return out;
}

// Puts the theme back to the program's own palettes, dark.
struct ThemeRestore {
    ~ThemeRestore() {
        design::set_palettes(design::dark_palette(), design::light_palette(), design::Clock::now());
        design::set_theme_light(false, design::Clock::now());
        test::wait_until([] { return !panel_kit::transition_driver_running(); }, 5000);
    }
};

bool wear(const Look& look, bool light) {
    design::set_palettes(look.dark, look.light, design::Clock::now());
    design::set_theme_light(light, design::Clock::now());
    return test::wait_until([] { return !panel_kit::transition_driver_running(); }, 5000);
}

// Every shown text under `root` reads at body contrast (4.5) on what it is
// drawn on; the count of texts checked.
int expect_texts_read(QQuickItem* root) {
    std::vector<QQuickItem*> items;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        items.push_back(at);
        for (QQuickItem* child : at->childItems()) walk(child);
    };
    walk(root);
    int texts = 0;
    for (QQuickItem* item : items) {
        if (!item->inherits("QQuickText") || !item->isVisible() ||
            item->property("text").toString().trimmed().isEmpty())
            continue;
        const QString what = item->property("text").toString();
        const auto ground = test::ground_under(item);
        EXPECT_TRUE(ground) << what.toStdString() << " lies on nothing opaque";
        if (!ground) continue;
        EXPECT_GE(test::seen_contrast(item), 4.5)
            << what.toStdString() << ": "
            << item->property("color").value<QColor>().name().toStdString() << " on "
            << ground->name().toStdString();
        ++texts;
    }
    return texts;
}

// The window's text is in the bright ink, the hint's words too, light and
// dark: the way back stands out on a screen the new shader made hard to read.
TEST_F(ShaderConfirmWindow, TheHintIsInTheWindowsBrightInkLightAndDark) {
    ThemeRestore restore;
    const Look plain{"plain", design::dark_palette(), design::light_palette()};
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        ASSERT_TRUE(wear(plain, light));
        const QColor bright = panel_kit::to_qcolor((light ? plain.light : plain.dark).text_bright);
        open_shader_confirm(before, nullptr);
        auto open = confirm_windows();
        ASSERT_EQ(open.size(), 1u);
        QQuickWindow* window = open.front();
        test::grab_window(window);
        QQuickItem* hint = named(window, "shader-confirm-hint");
        ASSERT_TRUE(hint);
        QStringList words;
        ASSERT_TRUE(test::wait_until([&] {
            words.clear();
            for (QQuickItem* piece : hint->childItems())
                if (piece->objectName().startsWith("hint-word-"))
                    for (QQuickItem* text : piece->childItems())
                        if (text->inherits("QQuickText") && text->isVisible()) {
                            words << text->property("text").toString();
                            EXPECT_EQ(text->property("color").value<QColor>().name(), bright.name())
                                << words.back().toStdString();
                        }
            return !words.isEmpty();
        }));
        EXPECT_EQ(words.size(), 25) << words.join(' ').toStdString();
        EXPECT_EQ(
            named(window, "shader-confirm-question")->property("color").value<QColor>().name(),
            bright.name());
        window->close();
        ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); }));
    }
}

// The footer's 1 px top border stands above its 8 px padding: down the Keep
// button's middle, the border row, 8 rows of the footer, the button, and 8
// rows of the footer under it.
TEST_F(ShaderConfirmWindow, TheFooterBorderStandsAbove8PixelsOfPadding) {
    ThemeRestore restore;
    ASSERT_TRUE(wear({"plain", design::dark_palette(), design::light_palette()}, false));
    open_shader_confirm(before, nullptr);
    auto open = confirm_windows();
    ASSERT_EQ(open.size(), 1u);
    QQuickWindow* window = open.front();
    const QImage shot = test::grab_window(window);
    ASSERT_FALSE(shot.isNull());
    QQuickItem* footer = named(window, "shader-confirm-footer");
    QQuickItem* keep = named(window, "shader-confirm-keep");
    ASSERT_TRUE(footer && keep);
    const QColor ground = footer->property("color").value<QColor>();
    const QRectF box = footer->mapRectToScene(QRectF(0, 0, footer->width(), footer->height()));
    const QRectF button = keep->mapRectToItem(footer, QRectF(0, 0, keep->width(), keep->height()));
    EXPECT_EQ(button.top(), 9.0);
    EXPECT_EQ(button.bottom(), footer->height() - 8);
    EXPECT_EQ(button.right(), footer->width() - 12);
    EXPECT_EQ(footer->height(), 1 + 8 + keep->height() + 8);

    const int x = int(keep->mapToScene(QPointF(keep->width() / 2, 0)).x());
    const int top = int(box.top()), bottom = int(box.bottom());
    ASSERT_LE(bottom, shot.height());
    EXPECT_EQ(shot.pixelColor(x, top).name(),
              panel_kit::to_qcolor(design::dark_palette().border).name());
    int above = 0, below = 0;
    while (top + 1 + above < bottom && shot.pixelColor(x, top + 1 + above) == ground) ++above;
    while (bottom - 1 - below > top && shot.pixelColor(x, bottom - 1 - below) == ground) ++below;
    EXPECT_EQ(above, 8);
    EXPECT_EQ(below, 8);
}

// Every text of the question, in every built-in look light and dark, reads at
// body contrast on what it is drawn on (4.5): the question, its hint's words
// and key chip, and the buttons' labels, from the colours the theme gives.
TEST_F(ShaderConfirmWindow, EveryTextReadsAtBodyContrastInEveryBuiltInLook) {
    ThemeRestore restore;
    const auto looks = builtin_looks();
    ASSERT_EQ(looks.size(), 8u);
    for (const Look& look : looks) {
        for (const bool light : {false, true}) {
            SCOPED_TRACE(look.name + (light ? " light" : " dark"));
            ASSERT_TRUE(wear(look, light));
            open_shader_confirm(before, nullptr);
            auto open = confirm_windows();
            ASSERT_EQ(open.size(), 1u);
            QQuickWindow* window = open.front();
            test::grab_window(window);
            QQuickItem* hint = named(window, "shader-confirm-hint");
            ASSERT_TRUE(hint);
            ASSERT_TRUE(test::wait_until([&] {
                for (QQuickItem* piece : hint->childItems())
                    if (piece->objectName().startsWith("hint-chip-") && piece->isVisible())
                        return true;
                return false;
            }));
            EXPECT_GE(expect_texts_read(window->contentItem()), 6)
                << "the question, three hint words, a chip and two buttons";
            window->close();
            ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); }));
        }
    }
}

// The question a package with a screen shader asks before it applies reads
// the same way in every built-in look: its title, every body line (what the
// package replaces, the shader it lays over the window) and the hint with its
// chips. (The buttons are the kit's dialog buttons, the primary one in the
// look's accent.)
TEST_F(ShaderConfirmWindow, TheApplyQuestionReadsAtBodyContrastInEveryBuiltInLook) {
    ThemeRestore restore;
    workspace::WorkspaceDialog dialog;
    dialog.kind = workspace::WorkspaceDialog::Kind::apply_workspace;
    dialog.name = "Critters";
    dialog.apply.name = "Critters";
    dialog.apply.byline = "by quellmarrow, version 1";
    dialog.apply.description = "The whole app as a 1-bit print.";
    dialog.apply.screen_shader_line = "Lays the overlay shader Dither over the whole window.";
    dialog.apply.has_shaders = true;
    const workspace::DialogView view = workspace::dialog_view(dialog);
    ASSERT_TRUE(view.shader_hint);
    QVariantMap map;
    map["title"] = QString::fromStdString(view.title);
    QStringList lines;
    for (const auto& line : view.lines) lines << QString::fromStdString(line);
    map["lines"] = lines;
    map["hasInput"] = false;
    map["placeholder"] = QString();
    map["hint"] = true;
    map["hintAfter"] = int(view.hint_after);
    QVariantList parts;
    for (const auto& part : workspace::screen_shader_hint_parts())
        parts << QVariantMap{{"text", QString::fromStdString(part.text)}, {"chip", part.chip}};
    map["hintParts"] = parts;
    QVariantList buttons;
    for (const auto& b : view.buttons)
        buttons << QVariantMap{{"label", QString::fromStdString(b.label)},
                               {"primary", b.primary},
                               {"action", int(b.action)}};
    map["buttons"] = buttons;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import "qrc:/qt/qml/Zyv/App/qml"
        Window {
            width: 900; height: 700; visible: true
            property var theDialog
            WorkspaceDialogOverlay { anchors.fill: parent; workspace: ({dialog: theDialog}) }
        })",
                      QUrl("qrc:/zyv-test/ApplyQuestion.qml"));
    const auto looks = builtin_looks();
    ASSERT_EQ(looks.size(), 8u);
    for (const Look& look : looks) {
        for (const bool light : {false, true}) {
            SCOPED_TRACE(look.name + (light ? " light" : " dark"));
            ASSERT_TRUE(wear(look, light));
            std::unique_ptr<QObject> root(
                component.createWithInitialProperties({{"theDialog", map}}));
            auto* window = qobject_cast<QQuickWindow*>(root.get());
            ASSERT_TRUE(window) << component.errorString().toStdString();
            test::grab_window(window);
            QQuickItem* card = named(window, "workspace-dialog");
            ASSERT_TRUE(card && card->isVisible());
            // One hint row per line; the one after the shader's line shows.
            int hints = 0;
            const std::function<void(QQuickItem*)> count = [&](QQuickItem* at) {
                if (at->objectName() == "dialog-shader-hint" && at->isVisible()) ++hints;
                for (QQuickItem* child : at->childItems()) count(child);
            };
            count(card);
            EXPECT_EQ(hints, 1);
            QQuickItem* body = named(window, "dialog-title")->parentItem();
            ASSERT_TRUE(body);
            QQuickItem* buttons = named(window, "dialog-buttons");
            ASSERT_TRUE(buttons);
            buttons->setVisible(false);  // leaves the texts above it to the walk
            EXPECT_GE(expect_texts_read(body), int(view.lines.size()) + 3)
                << "the title, the lines, the hint's words and chips";
        }
    }
}

// The question opens centred on the main display, also over an open window
// that stands there: it is where the user who just changed the shader looks.
TEST_F(ShaderConfirmWindow, OpensCentredOnTheMainDisplayOverTheOpenWindows) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect area = screen->availableGeometry();
    const QSize size(420, 170);
    const QRect centred(area.x() + (area.width() - size.width()) / 2,
                        area.y() + (area.height() - size.height()) / 2, size.width(),
                        size.height());
    const struct {
        const char* what;
        QRect window;
    } cases[] = {
        {"nothing over the centre", QRect(area.topLeft(), QSize(200, 120))},
        {"a window over the centre", centred.adjusted(-100, -80, 100, 80)},
        {"a window as large as the display", area},
    };
    for (const auto& c : cases) {
        QQuickWindow other;
        other.setGeometry(c.window);
        other.show();
        panel_kit::register_window(&other);
        ASSERT_TRUE(test::wait_until([&] { return other.isExposed(); })) << c.what;
        open_shader_confirm(before, nullptr);
        auto open = confirm_windows();
        ASSERT_EQ(open.size(), 1u) << c.what;
        EXPECT_EQ(open.front()->geometry(), centred) << c.what;
        open.front()->close();
        ASSERT_TRUE(test::wait_until([] { return confirm_windows().empty(); })) << c.what;
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace zyv::settings_window
