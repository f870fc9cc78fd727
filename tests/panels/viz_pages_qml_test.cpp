// The visualizer pages in the panel settings window offscreen, found by
// their element names: the waveform's motion expression is a line of free
// text that shows the expression and takes typing, while the size fields of
// the Behavior page keep their short field, "Off" and "px".
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/panels.h"
#include "panels/settings_view_support.h"
#include "panels/waveform/waveform_panel.h"

namespace zyv::panels::waveform {
namespace {

// The row of `id` on the shown page, once its element `name` is laid out.
QQuickItem* row_with(QQuickWindow* window, const panel_api::PanelSettingsController& settings,
                     const char* id, const char* name) {
    QString key;
    for (const auto& it : settings.shown().items())
        if (!it.section && it.row.id == id) key = it.key;
    if (key.isEmpty()) return nullptr;
    QQuickItem* row = nullptr;
    test::wait_until([&] {
        row = test::find_named<QQuickItem>(window, key);
        auto* element = row ? test::find_named<QQuickItem>(row, QString::fromLatin1(name)) : nullptr;
        return element && element->width() > 0;
    });
    return row;
}

QQuickItem* named(QQuickItem* in, const char* name) {
    return in ? test::find_named<QQuickItem>(in, QString::fromLatin1(name)) : nullptr;
}

TEST(VizPagesQml, TheMotionExpressionIsALineOfTextAndSizesKeepTheirUnit) {
    i18n::select_locale(std::string("en-CA"));
    WaveformConfig c = waveform_config_default();
    c.live = LiveMode::motion;
    auto panel = std::make_shared<WaveformPanel>(*dock::find_panel_kind("waveform"),
                                                 panel_api::PanelContext{}, c);
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 900, 1400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());

    QQuickItem* row = row_with(window, settings, "waveform-live-expression", "text-input");
    QQuickItem* line = named(row, "text-input");
    ASSERT_TRUE(line) << "the expression is a free text line";
    EXPECT_EQ(line->property("text").toString().toStdString(), c.live_motion);
    EXPECT_GE(line->width(), 200) << "room to read an expression";
    EXPECT_FALSE(named(row, "size-input"));
    QQuickItem* unit = named(row, "text-unit");
    EXPECT_TRUE(!unit || !unit->isVisible()) << "an expression has no unit";
    // Typed at its end, the expression reaches the panel.
    line->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_End);
    for (char ch : std::string(" + 0.1")) QTest::keyClick(window, ch);
    EXPECT_TRUE(test::wait_until([&] { return panel->config().live_motion == c.live_motion + " + 0.1"; }));
    EXPECT_EQ(line->property("text").toString().toStdString(), c.live_motion + " + 0.1");

    settings.selectPage(int(panel_api::kBehaviorPage));
    row = row_with(window, settings, "panel-min-width", "size-input");
    QQuickItem* size = named(row, "size-input");
    ASSERT_TRUE(size) << "a size keeps its short field";
    EXPECT_LT(size->width(), 100);
    unit = named(row, "text-unit");
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->isVisible());
    EXPECT_EQ(unit->property("text").toString(), QStringLiteral("px"));
}

}  // namespace
}  // namespace zyv::panels::waveform
