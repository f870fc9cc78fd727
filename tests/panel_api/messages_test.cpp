// With pseudo-localised messages every text the frame and the group heads
// show comes through the message catalogue: none is literal English.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/group_head/group_head.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_api {
namespace {

// Compares catalogue texts in two ways: the track counts directly, then the window buttons of a
// FallbackTitlebar built in a real window and searched by name. Everything rests on the process
// running with pseudo-localisation on, so the first assertion settles that before any text is
// judged.
TEST(Messages, TrackCountsAndWindowButtonsAreLookedUp) {
    ASSERT_EQ(i18n::pseudolocalize("x"), i18n::pseudolocalized("x"))
        << "runs with ZYV_PSEUDOLOCALE";
    EXPECT_EQ(head_tracks_text(1), i18n::pseudolocalized("1 track"));
    EXPECT_EQ(head_tracks_text(12), i18n::pseudolocalized("12 tracks"));

    QQmlEngine engine;
    install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine, R"(
        import QtQuick
        import Zyv.PanelApi
        Window { width: 400; height: 40
                 FallbackTitlebar { width: 400; title: "t" } })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    test::grab_window(qobject_cast<QQuickWindow*>(root.get()));
    auto* buttons = test::find_named(root.get(), "titlebar-buttons");
    ASSERT_TRUE(buttons);
    for (const char* english : {"Minimize", "Maximize", "Close"}) {
        // Both directions are needed: the absence of the plain English name rules out a literal,
        // and the presence of the transformed name rules out a button that is simply missing.
        EXPECT_FALSE(test::find_named(buttons, english)) << english << " shown as it stands";
        EXPECT_TRUE(
            test::find_named(buttons, QString::fromStdString(i18n::pseudolocalized(english))))
            << english;
    }
}

}  // namespace
}  // namespace zyv::panel_api
