// A panel's own settings window over a workspace window of the process
// services: the library and queue as two tabs over the transport, whose
// layout carries a shader text no machine approved. "Panel Settings" from
// the library tab's menu opens "zyv - Library settings" at 640 x 480 and a
// second click raises it; margin 8 moves the library's content live;
// "cap" leaves the two maximum rows; an accent and Inverse recolour the
// library alone; the transport's window shows the approval block and
// Approve draws the shader; a built-in preset names the presets button, a
// change shows "Presets" and Reset puts the preset's panel back; Save As
// Preset to Global lands in presets.json; typing in Rename retitles the
// tab; Escape closes the window. Screenshots go to the build folder's
// screenshots/.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QTest>

#include <functional>
#include <random>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/preset_sources/kind_presets.h"
#include "app/workspace/app_openers.h"
#include "app/workspace/workspace_services.h"
#include "base/atomic_file.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/color.h"
#include "design/palette.h"
#include "dock/view/panel_host.h"
#include "i18n/locales.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel_settings/panel_window_openers.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/player_rig.h"
#include "window_test_support.h"
#include "window_fixture.h"

namespace zyv::workspace {
namespace {

using namespace testing;

// A text no machine approved (it carries a number of its own run): green.
std::string foreign_text() {
    return "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
           "    return vec4<f32>(0.0, 0.8, 0.2, 1.0);\n}\n// " +
           std::to_string(std::random_device{}()) + "\n";
}

// The library and the queue as two tabs over the transport; the transport
// brings its shader with the layout.
core::Json settings_layout(const std::string& shader) {
    core::Json transport = core::Json::object();
    transport["shader"] = core::Json{{"source", shader}};
    const core::dock::PanelState column{"StackPanel",
                                        {tabs_of({panel_node("library"), panel_node("queue")}),
                                         tabs_of(panel_node("playback", transport))},
                                        core::dock::StackInfo{{400, 120}, 0, std::nullopt}};
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = column;
    return *core::dock::dock_area_state_serialize(state);
}

class PanelSettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::workspace::testing::prepare_program();
        // The program's openers: the presets menu and its apply, the Add
        // Panel flyout.
        panel_api::install_app_callbacks(app_openers());
        preset_sources::install_panel_kind_presets();
        core::set_resize_lock(false);
        shader = foreign_text();
        core::update_settings([&](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {core::NamedLayout{"Settings", settings_layout(shader),
                                                       core::LayoutSize{1000, 620}}};
            s.look.bundle.primary_layout = "Settings";
            s.windows.placements.clear();
            s.windows.panel_settings.reset();
            s.presets.panel_presets.clear();
            s.restore_last_track = false;
            s.library_roots.clear();
        });
        bundle = create_workspace_services(dir.path / "db", &owner,
                                           {services::testing::real_time_output()});
        ASSERT_TRUE(bundle && bundle->context().player && bundle->context().library);
        ws = new Workspace(LayoutChoice::named("Settings"), bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(1000, 620);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        core::set_design_mode(true);
        panel_kit::refresh_appearance();
        ASSERT_TRUE(test::wait_until([&] { return host_of("library-view") != nullptr; }));
    }
    void TearDown() override {
        for (QQuickWindow* w : panel_kit::registered_windows())
            if (w != window) delete w;
        delete window;
        core::set_design_mode(true);
        panel_kit::refresh_appearance();
    }
    void shot(QQuickWindow* w, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(save_shot(w, name)) << name;
    }
    // The frame of the panel whose view is named `view` in the main window.
    dock::PanelHost* host_of(const char* view) {
        // A shader surface stands between the frame and the view.
        for (QQuickItem* item = test::find_named(window, view); item; item = item->parentItem())
            if (auto* host = dynamic_cast<dock::PanelHost*>(item)) return host;
        return nullptr;
    }
    panel_api::PanelView* panel_of(const char* view) {
        return controller<panel_api::PanelView>(window, view);
    }
    // The shown item of the window named so (others of the name may stand
    // hidden); null until there is one.
    static QQuickItem* shown(QQuickWindow* w, const QString& name) {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == name && item->isVisible() && item->width() > 0) return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = walk(child)) return found;
            return nullptr;
        };
        QQuickItem* found = nullptr;
        test::wait_until([&] { return (found = walk(w->contentItem())) != nullptr; });
        return found;
    }
    static void click(QQuickWindow* w, QQuickItem* item, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_TRUE(item);
        QTest::mouseClick(w, button, {}, centre(item));
    }
    // The tab showing this title, once one does.
    QQuickItem* tab(const QString& title) {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName().startsWith(QStringLiteral("tab-")) &&
                item->property("text").toString() == title && item->isVisible())
                found = item;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        test::wait_until([&] {
            found = nullptr;
            walk(window->contentItem());
            return found != nullptr;
        });
        return found;
    }
    // Right-clicks the tab and picks the entry of the menu that opens.
    void tab_menu_entry(const QString& title, const char* entry) {
        click(window, tab(title), Qt::RightButton);
        click(window, shown(window, entry));
    }
    // The row (not a header) of the shown items with this id.
    static const panel_api::SettingsItems::Item* row(panel_api::PanelSettingsController* c,
                                                     std::string_view id) {
        for (const auto& it : c->shown().items())
            if (!it.section && it.row.id == id) return &it;
        return nullptr;
    }
    static const panel_api::SettingRow* presets_row(panel_api::PanelSettingsController* c) {
        const auto* block = static_cast<panel_api::SettingsItems*>(c->block_items());
        return block->items().empty() ? nullptr : &block->items()[0].row;
    }

    services::testing::TempDir dir;
    std::string shader;
    QObject owner;
    std::unique_ptr<WorkspaceServices> bundle;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

TEST_F(PanelSettingsWindowTest, EditsOnePanelLiveFromItsOwnWindow) {
    auto* library = panel_of("library-view");
    ASSERT_TRUE(library);
    const std::uint64_t library_id = library->panel_id();

    // ---- opened from the tab's menu, raised by a second click
    tab_menu_entry("Library", "panel-settings");
    QPointer<QQuickWindow> settings;
    ASSERT_TRUE(test::wait_until([&] {
        settings = panel_api::panel_settings_window(library_id);
        return settings && settings->isExposed();
    }));
    EXPECT_EQ(settings->title(), "zyv - Library settings");
    EXPECT_EQ(settings->size(), QSize(640, 480));
    const auto windows_before = panel_kit::registered_windows().size();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    tab_menu_entry("Library", "panel-settings");
    EXPECT_TRUE(test::wait_until([&] { return settings->isActive(); })) << "raised";
    EXPECT_EQ(panel_kit::registered_windows().size(), windows_before);
    auto* c = panel_api::panel_settings_controller(library_id);
    ASSERT_TRUE(c);
    shot(settings, "panel-settings-library");

    // ---- margin 8: the library's content moves in by 8 at once
    QQuickItem* view = test::find_named(window, "library-view");
    const QPointF before = view->mapToItem(host_of("library-view"), QPointF(0, 0));
    const auto* margin = row(c, "panel-margin");
    ASSERT_TRUE(margin);
    c->setSide(margin->key, 4, 8);
    EXPECT_TRUE(test::wait_until([&] {
        const QPointF now = view->mapToItem(host_of("library-view"), QPointF(0, 0));
        return now.x() == before.x() + 8 && now.y() == before.y() + 8;
    }));
    ASSERT_TRUE(library->chrome()->theme.margin);
    EXPECT_EQ(library->chrome()->theme.margin->left, 8);
    shot(window, "panel-settings-margin");
    // Split, each side's slider is named by the catalogue, in the row's words.
    c->setSplit(margin->key, true);
    for (const char* side : {"Margin top", "Margin right", "Margin bottom", "Margin left"})
        EXPECT_TRUE(shown(settings, QString::fromLatin1(side))) << side;
    c->setSplit(margin->key, false);

    // ---- "cap" leaves the two maximum rows
    auto* search = test::find_named(settings, "settings-search");
    ASSERT_TRUE(search);
    test::find_named(search, "search-input")->forceActiveFocus();
    for (const char ch : std::string("cap")) QTest::keyClick(settings, ch);
    std::vector<std::string> kept;
    EXPECT_TRUE(test::wait_until([&] {
        kept.clear();
        for (const auto& it : c->shown().items())
            if (!it.section) kept.push_back(it.row.id);
        return kept.size() == 2;
    }));
    EXPECT_EQ(kept, (std::vector<std::string>{"panel-max-width", "panel-max-height"}));
    shot(settings, "panel-settings-search-cap");
    for (int i = 0; i < 3; ++i) QTest::keyClick(settings, Qt::Key_Backspace);
    ASSERT_TRUE(test::wait_until([&] { return !c->searching(); }));

    // ---- an accent and Inverse recolour the library alone
    const auto& tokens = design::color_tokens();
    int accent = -1;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].name == "accent") accent = int(i);
    ASSERT_GE(accent, 0);
    c->pickColor(accent, QStringLiteral("#ff2000"));
    EXPECT_TRUE(test::wait_until(
        [&] { return host_of("library-view")->colors().value("accent").toString() == "#ff2000"; }));
    EXPECT_TRUE(host_of("queue-view") == nullptr || host_of("queue-view")->colors().isEmpty());
    EXPECT_TRUE(host_of("transport-panel")->colors().isEmpty()) << "the other panels keep theirs";
    bool pressed = false;
    for (const auto& it : c->shown().items())
        if (it.section && it.head.title_id == "panel-section-colors") {
            c->press(it.key, QStringLiteral("colors-inverse"));
            pressed = true;
        }
    ASSERT_TRUE(pressed);
    EXPECT_EQ(library->chrome()->theme.colors.size(), tokens.size()) << "every role fixed";
    EXPECT_NE(library->chrome()->theme.colors.at("accent"), "#ff2000") << "inverted";
    EXPECT_TRUE(host_of("transport-panel")->colors().isEmpty());
    shot(window, "panel-settings-inverse");

    // ---- Rename: each keystroke retitles the tab
    settings->close();
    ASSERT_TRUE(test::wait_until([&] { return settings.isNull() || !settings->isVisible(); }));
    tab_menu_entry("Library", "panel-rename");
    QPointer<QQuickWindow> rename;
    ASSERT_TRUE(test::wait_until([&] {
        rename = panel_api::rename_windows().window_of(library_id);
        return rename && rename->isExposed();
    }));
    rename->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rename));
    test::find_named(rename, "panel-rename-field")->forceActiveFocus();
    for (const char ch : std::string("Mix")) QTest::keyClick(rename, ch);
    EXPECT_TRUE(tab(QStringLiteral("Mix"))) << "the tab shows the new name";
    shot(window, "panel-settings-renamed");
    QTest::keyClick(rename, Qt::Key_Return);
    EXPECT_TRUE(test::wait_until([&] { return rename.isNull() || !rename->isVisible(); }));
}

TEST_F(PanelSettingsWindowTest, ShaderApprovalPresetsAndSavingAsPreset) {
    auto* transport = panel_of("transport-panel");
    ASSERT_TRUE(transport);
    EXPECT_EQ(host_of("transport-panel")->shader_surface(), nullptr) << "not approved: not drawn";
    // What "Panel Settings" runs from the transport's menu.
    transport->open_settings();
    QPointer<QQuickWindow> settings;
    ASSERT_TRUE(test::wait_until([&] {
        settings = panel_api::panel_settings_window(transport->panel_id());
        return settings && settings->isExposed();
    }));
    EXPECT_EQ(settings->title(), "zyv - Playback settings");
    auto* c = panel_api::panel_settings_controller(transport->panel_id());
    ASSERT_TRUE(c);

    // ---- the approval block, and Approve draws the shader
    c->selectPage(int(panel_api::kShaderPage));
    QQuickItem* approve = shown(settings, "panel-approve");
    ASSERT_TRUE(approve) << "the approval block";
    shot(settings, "panel-settings-pending-shader");
    settings->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    click(settings, approve);
    ASSERT_TRUE(test::wait_until([&] { return panel_api::shader_source_approved(shader); }))
        << "Approve approved the text";
    EXPECT_TRUE(transport->chrome()->shader->enabled);
    ASSERT_TRUE(
        test::wait_until([&] { return host_of("transport-panel")->shader_surface() != nullptr; }));
    EXPECT_TRUE(test::wait_until(
        [&] {
            const QImage grab = window->grabWindow();
            const QPoint p = centre(host_of("transport-panel"));
            const QRgb px = grab.pixel(int(p.x() * grab.devicePixelRatio()),
                                       int(p.y() * grab.devicePixelRatio()));
            return qGreen(px) > 150 && qRed(px) < 60;
        },
        20000))
        << "the approved shader draws";
    shot(window, "panel-settings-approved");

    // ---- a built-in preset names the button; a change shows "Presets"; Reset
    const panel_api::SettingRow* presets = presets_row(c);
    ASSERT_TRUE(presets);
    EXPECT_EQ(presets->menu_label, "Presets");
    auto* block = static_cast<panel_api::SettingsItems*>(c->block_items());
    auto* menu = qobject_cast<panel_api::MenuModel*>(c->rowMenu(block->items()[0].key));
    ASSERT_TRUE(menu);
    const int heading = menu->rowOf(QStringLiteral("preset-group-builtin"));
    ASSERT_GE(heading, 0);
    const QString picked =
        menu->data(menu->index(heading + 1), panel_api::MenuModel::LabelRole).toString();
    ASSERT_TRUE(menu->activate(heading + 1));
    ASSERT_TRUE(test::wait_until([&] { return c->panel() && c->panel().get() != transport; }))
        << "the preset's panel took the old one's place, and the window follows it";
    auto replaced = c->panel();
    EXPECT_EQ(panel_api::panel_settings_window(replaced->panel_id()), settings.data());
    ASSERT_TRUE(test::wait_until([&] {
        presets = presets_row(c);
        return presets && presets->menu_label != "Presets";
    }));
    EXPECT_EQ(QString::fromStdString(presets->menu_label), picked);
    const std::string preset_name = presets->menu_label;
    shot(settings, "panel-settings-preset");

    // Opened again on the preset's panel, the window starts from the preset:
    // a change shows "Presets" and Reset goes back to it.
    settings->close();
    ASSERT_TRUE(test::wait_until([&] { return settings.isNull() || !settings->isVisible(); }));
    replaced->open_settings();
    ASSERT_TRUE(test::wait_until([&] {
        settings = panel_api::panel_settings_window(replaced->panel_id());
        return settings && settings->isExposed();
    }));
    c = panel_api::panel_settings_controller(replaced->panel_id());
    ASSERT_TRUE(c);
    block = static_cast<panel_api::SettingsItems*>(c->block_items());
    presets = presets_row(c);
    ASSERT_TRUE(presets);
    EXPECT_EQ(presets->menu_label, preset_name);
    c->selectPage(int(panel_api::kAppearancePage));
    const auto* margin = row(c, "panel-margin");
    ASSERT_TRUE(margin);
    c->setSide(margin->key, 4, 6);
    ASSERT_TRUE(test::wait_until([&] {
        presets = presets_row(c);
        return presets && presets->menu_label == "Presets";
    }));
    shot(settings, "panel-settings-changed");
    c->press(block->items()[0].key, QStringLiteral("preset-reset"));
    ASSERT_TRUE(test::wait_until([&] {
        presets = presets_row(c);
        return c->panel() && c->panel() != replaced && presets &&
               presets->menu_label == preset_name;
    })) << "Reset put the panel back as the window found it";
    EXPECT_EQ(panel_api::panel_settings_window(c->panel()->panel_id()), settings.data());
    EXPECT_FALSE(c->panel()->chrome()->theme.margin) << "the margin went with the change";

    // ---- Save As Preset to Global: presets.json holds it
    c->press(block->items()[0].key, QStringLiteral("preset-save"));
    QPointer<QQuickWindow> save;
    ASSERT_TRUE(test::wait_until([&] {
        save = panel_api::save_preset_windows().window_of(c->panel()->panel_id());
        return save && save->isExposed();
    }));
    click(save, shown(save, "segment-1"));  // Global
    auto* field = test::find_named(save, "preset-save-field");
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    QTest::keyClick(save, Qt::Key_A, Qt::ControlModifier);
    for (const char ch : std::string("Slim Transport")) QTest::keyClick(save, ch);
    shot(save, "panel-settings-save-preset");
    click(save, shown(save, "preset-save"));
    ASSERT_TRUE(test::wait_until([&] { return save.isNull() || !save->isVisible(); }));
    const auto stored = base::read_file(core::settings_part_path(core::SettingsPart::presets));
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("Slim Transport"), std::string::npos);
    EXPECT_NE(stored->find("\"playback\""), std::string::npos);

    // ---- Escape, with nothing inside taking it, closes the window
    settings->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    QTest::keyClick(settings, Qt::Key_Escape);
    EXPECT_TRUE(test::wait_until([&] { return settings.isNull() || !settings->isVisible(); }));
}

}  // namespace
}  // namespace zyv::workspace
