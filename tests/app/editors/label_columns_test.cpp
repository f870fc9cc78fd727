// The label columns of the tag matcher, the tag repair window and the small
// dialogs' labelled rows, offscreen in every language: each label reads whole
// in its column, never elided nor running into the control beside it.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/convert_dialog/convert_dialog_controller.h"
#include "app/tags/matcher/tag_match.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "library/sources/source_labels.h"
#include "panel_kit/theme/theme.h"

namespace zyv {
namespace {

std::vector<QQuickItem*> named_all(QQuickWindow* window, const QString& name) {
    std::vector<QQuickItem*> out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == name && item->isVisible()) out.push_back(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return out;
}

// Every visible label named `name` is as wide as its text is drawn.
void expect_whole(QQuickWindow* window, const char* name, std::size_t at_least) {
    const auto labels = named_all(window, name);
    EXPECT_GE(labels.size(), at_least) << name;
    for (const QQuickItem* label : labels) {
        const QString text = label->property("text").toString();
        EXPECT_FALSE(label->property("truncated").toBool()) << text.toStdString();
        EXPECT_LE(label->implicitWidth(), label->width())
            << text.toStdString() << " in " << label->width();
    }
}

struct Column {
    const char* view;
    const char* property;
    const char* label;
    std::size_t count;
};

TEST(LabelColumns, TheRepairScopeAndTheDialogsLabelsReadWholeInEveryLanguage) {
    const Column columns[] = {
        {"TagRepair", "repair", "repair-scope-label", 1},
        {"ConvertDialog", "dialog", "labelled-row-label", 3},
        {"BookmarkWindow", "dialog", "labelled-row-label", 2},
    };
    auto engine = test::make_kit_engine();
    for (const auto& locale : i18n::LOCALES) {
        SCOPED_TRACE(locale.code);
        i18n::select_locale(std::string(locale.code));
        for (const auto& c : columns) {
            SCOPED_TRACE(c.view);
            QString errors;
            auto window =
                test::show_app_view(*engine, c.view, c.property, nullptr, 760, 560, &errors);
            ASSERT_TRUE(window) << errors.toStdString();
            expect_whole(window.get(), c.label, c.count);
        }
    }
    i18n::select_locale(std::string("en-CA"));
}

// The Convert window's preview in German at 900 px: a source name longer
// than a narrow fixed column reads whole while the destination beside it
// leaves room to spare, and a row's arrow stands where every row's does.
TEST(LabelColumns, TheConvertPreviewSharesItsLineByNeed) {
    i18n::select_locale(std::string("de"));
    char made[] = "/tmp/zyv-test-convert-XXXXXX";
    ASSERT_TRUE(mkdtemp(made));
    const std::filesystem::path into = made;
    convert_dialog::ConvertPlan plan;
    for (const char* title : {"Harbor harbor", "Ember"}) {
        convert_dialog::ConvertEntry e;
        e.label = std::string("09 ") + title + " " + title + " (Live at the Old Harbour).flac";
        e.source = "/m/" + e.label;
        e.tags = {{i18n::PatternField::Artist, "Amber"}, {i18n::PatternField::Title, title}};
        plan.entries.push_back(e);
    }
    plan.pattern_text = std::string(convert_dialog::kFlatPattern);
    plan.preset = 1;
    convert_dialog::ConvertDialogController dialog(plan);
    dialog.set_folder_picker([&](auto answer) { answer(into); });
    dialog.browse();
    ASSERT_EQ(dialog.plan().rows.size(), 2u);
    auto engine = test::make_kit_engine();
    QString errors;
    auto window =
        test::show_app_view(*engine, "ConvertDialog", "dialog", &dialog, 900, 640, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    std::vector<QQuickItem*> names;
    ASSERT_TRUE(test::wait_until(
        [&] { return (names = named_all(window.get(), "convert-preview-name")).size() == 2; }));
    const auto targets = named_all(window.get(), "convert-preview-target");
    ASSERT_EQ(targets.size(), 2u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = names[i]->property("text").toString();
        EXPECT_LE(names[i]->implicitWidth(), names[i]->width() + 0.5)
            << name.toStdString() << " in " << names[i]->width();
        EXPECT_LE(targets[i]->implicitWidth(), targets[i]->width() + 0.5);
        EXPECT_NEAR(targets[i]->mapToScene(QPointF(0, 0)).x(),
                    targets[0]->mapToScene(QPointF(0, 0)).x(), 0.5)
            << "the destinations start in one column";
    }
    window.reset();
    std::error_code ec;
    if (into.string().starts_with("/tmp/zyv-test-convert-")) std::filesystem::remove_all(into, ec);
    i18n::select_locale(std::string("en-CA"));
}

// The matcher's field names are fixed English, and the longest of them
// ("Album Artist Sort") is wider than the column's 84 px.
TEST(LabelColumns, TheMatchersFieldNamesReadWhole) {
    auto engine = test::make_kit_engine();
    for (const char* code : {"en-CA", "de", "ru"}) {
        SCOPED_TRACE(code);
        i18n::select_locale(std::string(code));
        tags::matcher::TagMatch match({}, {library::local_source(), "/m/a.flac", 0}, std::nullopt);
        net::TagCandidate found;
        found.title = "Song";
        found.artist = "Band";
        found.album = "Record";
        found.score = 0.9f;
        match.apply_search_result(std::vector{found});
        ASSERT_EQ(match.picked_index(), 0);
        QString errors;
        auto window =
            test::show_app_view(*engine, "TagMatchView", "matcher", &match, 1100, 700, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        expect_whole(window.get(), "compare-label", tags::matcher::kMatchFieldCount);
        // Apply is the footer's main button, on the accent, in fixed English;
        // Cancel stays plain.
        QQuickItem* apply = test::find_named(window.get(), "tag-matcher-apply");
        QQuickItem* cancel = test::find_named(window.get(), "tag-matcher-cancel");
        ASSERT_TRUE(apply && cancel);
        EXPECT_EQ(apply->property("label").toString(), "Apply");
        QQuickItem* apply_face = test::find_named(apply, "background");
        QQuickItem* cancel_face = test::find_named(cancel, "background");
        ASSERT_TRUE(apply_face && cancel_face);
        const panel_kit::ThemeAttached* theme = panel_kit::theme_of(apply);
        ASSERT_TRUE(theme);
        EXPECT_EQ(apply_face->property("color").value<QColor>(), theme->accent());
        EXPECT_NE(cancel_face->property("color").value<QColor>(), theme->accent());
    }
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv
