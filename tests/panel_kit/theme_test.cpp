#include "panel_kit/theme/theme.h"

#include <gtest/gtest.h>

#include "design/state/design_state.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"

namespace zyv::panel_kit {
namespace {

QColor hex(unsigned v) {
    return to_qcolor(design::rgb_hex(v));
}

class KitTheme : public ::testing::Test {
protected:
    void SetUp() override {
        design::set_theme_light(false, design::Clock::now());
        design::set_opacity_levels(1.0f, 1.0f);
        engine_ = test::make_kit_engine();
    }
    void TearDown() override { design::set_theme_light(false, design::Clock::now()); }

    std::unique_ptr<QObject> make(const QByteArray& qml) {
        QString errors;
        auto root = test::create_qml(*engine_, qml, &errors);
        EXPECT_TRUE(root) << errors.toStdString();
        return root;
    }

    std::unique_ptr<QQmlEngine> engine_;
};

TEST_F(KitTheme, ItemsTakeTheirWindowsPaletteAndFollowTheMode) {
    auto root = make(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            color: Theme.bgRoot
            Rectangle { objectName: "box"; color: Theme.accent; border.color: Theme.border }
        })");
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* box = test::find_named(root.get(), "box");
    ASSERT_TRUE(window && box);
    EXPECT_EQ(window->color(), hex(0x121212));
    EXPECT_EQ(box->property("color").value<QColor>(), hex(0xFFB300));

    design::set_theme_light(true, design::Clock::now());
    // The window fades; once the driver has run out, the light palette shows.
    ASSERT_TRUE(test::wait_until([&] { return !transition_driver_running(); }, 2000));
    EXPECT_EQ(box->property("color").value<QColor>(), hex(0xB07D00));
    EXPECT_EQ(window->color(), hex(0xEDEDED));
}

}  // namespace
}  // namespace zyv::panel_kit
