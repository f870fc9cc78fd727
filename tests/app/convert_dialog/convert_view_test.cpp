// The convert dialog's page at its least size on the offscreen platform: with
// the custom format's fields and a long check message, in the languages
// whose words run longest, the preview with its count and the footer's
// buttons stay whole in the window, and the controls above scroll instead.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <string>

#include "app/convert_dialog/convert_dialog_controller.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "library/projection/fixture.h"
#include "library/support/temp_dir.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::convert_dialog {
namespace {

QRectF box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST(ConvertView, AtItsLeastSizeThePreviewAndTheButtonsStayInTheWindow) {
    services::testing::set_library_settings({}, false, 0);
    library::testing_support::TempDir dir;
    const auto p = library::testing::make_projection({
        {.id = 1, .title = "Rain", .artist = "Drops", .album = "Weather"},
        {.id = 2, .title = "Snow", .artist = "Drops", .album = "Weather"},
        {.id = 3, .title = "Hail", .artist = "Drops", .album = "Weather"},
    });
    constexpr int kWidth = 560, kHeight = 400;
    auto engine = test::make_kit_engine();
    for (const char* locale : {"en-CA", "de", "ja"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        ConvertPlan plan;
        plan.entries = convert_entries(p, {1, 2, 3}, {"/m/a.flac", "/m/b.flac", "/m/c.flac"});
        plan.pattern_text = std::string(kFlatPattern);
        plan.destination = dir.path();
        // The custom format's fields and a check message under them: the
        // tallest the controls above the preview get.
        plan.custom = true;
        plan.ext_text = "o.g";
        ConvertDialogController dialog(plan);
        QString errors;
        auto window = test::show_app_view(*engine, "ConvertDialog", "dialog", &dialog, kWidth,
                                          kHeight, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        const QRectF inside(0, 0, kWidth + 0.5, kHeight + 0.5);

        auto* controls = test::find_named(window.get(), "convert-section-output");
        auto* preview = test::find_named(window.get(), "convert-preview");
        auto* count = test::find_named(window.get(), "convert-will-convert");
        auto* convert = test::find_named(window.get(), "convert-convert");
        auto* cancel = test::find_named(window.get(), "convert-cancel");
        auto* status = test::find_named(window.get(), "convert-status");
        ASSERT_TRUE(controls && preview && count && convert && cancel && status);
        for (const QQuickItem* item : {convert, cancel, status, count}) {
            EXPECT_TRUE(item->isVisible()) << item->objectName().toStdString();
            EXPECT_TRUE(inside.contains(box(item))) << item->objectName().toStdString();
        }
        EXPECT_GE(box(convert).top(), box(preview).bottom()) << "the footer lies over the list";
        EXPECT_GE(box(preview).height(), 60) << "no room for the preview's rows";
        // What is drawn of the controls ends above the count.
        auto* upper = test::find_named(window.get(), "convert-upper");
        const QRectF drawn = upper ? box(controls).intersected(box(upper)) : box(controls);
        EXPECT_GE(box(count).top(), drawn.bottom() - 0.5) << "the count is drawn over";

        // The controls above scroll: the last of them, reached with Tab, comes into sight.
        ASSERT_TRUE(upper);
        ASSERT_GT(upper->property("contentHeight").toReal(), upper->height());
        auto* mirror = test::find_named(window.get(), "convert-mirror");
        ASSERT_TRUE(mirror);
        mirror->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(
            test::wait_until([&] { return upper->property("contentY").toReal() > 0; }, 3000));
        EXPECT_LE(box(mirror).bottom(), box(upper).bottom() + 0.5);
        EXPECT_GE(box(mirror).top(), box(upper).top() - 0.5);
    }
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::convert_dialog
