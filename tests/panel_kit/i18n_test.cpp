/*
 * Checks the texts that QML gets from I18n: messages, plurals, sizes and dates. Each test builds a
 * small scene from an inline string, binds string properties to I18n calls and reads those
 * properties back in C++. A language change takes two steps in this order: select_locale picks the
 * language, then I18n::follow_language brings the bindings of a living scene up to date.
 */
#include "panel_kit/i18n/i18n.h"

#include <gtest/gtest.h>

#include "i18n/format.h"
#include "i18n/locales.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_kit {
namespace {

TEST(KitI18n, LooksTextsUpWithTheirArguments) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Item {
            property string plain: I18n.t("panel-close")
            property string one: I18n.t("settings-common-tracks-count", {count: 1})
            property string many: I18n.t("settings-common-tracks-count", {count: 3})
            property string missing: I18n.t("no-such-message-anywhere")
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    EXPECT_EQ(root->property("plain").toString(), "Close");
    EXPECT_EQ(root->property("one").toString(), "1 track");
    EXPECT_EQ(root->property("many").toString(), "3 tracks");
    // An unknown id comes back between marker brackets, not as empty text, so a missing message
    // can be seen.
    EXPECT_EQ(root->property("missing").toString(),
              QString::fromUtf8("⟦no-such-message-anywhere⟧"));
}

TEST(KitI18n, BindingsFollowALanguageChange) {
    i18n::select_locale(std::string("en-CA"));
    I18n::follow_language();
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Item { property string count: I18n.t("settings-common-tracks-count", {count: 1234}) })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    EXPECT_EQ(root->property("count").toString(), "1,234 tracks");

    // French words, and French numbers grouped with a narrow space.
    i18n::select_locale(std::string("fr"));
    I18n::follow_language();
    const QString french = root->property("count").toString();
    EXPECT_NE(french, "1,234 tracks");
    // The character after the 1 is left out of both checks, so they do not depend on which space
    // the locale data groups with.
    EXPECT_TRUE(french.startsWith("1")) << french.toStdString();
    EXPECT_TRUE(french.endsWith("234 morceaux")) << french.toStdString();

    // The same root is read throughout and never rebuilt, so this shows its binding following a
    // change back as well.
    i18n::select_locale(std::string("en-CA"));
    I18n::follow_language();
    EXPECT_EQ(root->property("count").toString(), "1,234 tracks");
}

// Sizes and moments as the program writes them, in the language in force,
// and again in the next one after a change.
TEST(KitI18n, SizesAndDatesFollowTheLanguage) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Item {
            property string small: I18n.bytes(512)
            property string large: I18n.bytes(1536000)
            property string none: I18n.bytes(-1)
            property string at: I18n.dateTime(new Date(2027, 0, 3, 9, 19, 5))
            property string never: I18n.dateTime(new Date(NaN))
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    struct Case {
        const char* locale;
        const char* large;
    };
    // English comes again after German, so a text that changed once and then stuck would fail the
    // third round.
    for (const Case& c : {Case{"en-CA", "1.5 MB"}, Case{"de", "1,5 MB"}, Case{"en-CA", "1.5 MB"}}) {
        i18n::select_locale(std::string(c.locale));
        I18n::follow_language();
        EXPECT_EQ(root->property("small").toString(), "512 B") << c.locale;
        EXPECT_EQ(root->property("large").toString(), c.large) << c.locale;
        // A negative size gives empty text, as the invalid date does below.
        EXPECT_EQ(root->property("none").toString(), "") << c.locale;
        // JavaScript counts months from 0 and format_date_time from 1, so January is 0 in the
        // scene and 1 here. The scene's 5 seconds do not appear in the text.
        EXPECT_EQ(root->property("at").toString().toStdString(),
                  i18n::format_date_time(2027, 1, 3, 9, 19))
            << c.locale;
        EXPECT_EQ(root->property("never").toString(), "") << c.locale;
    }
}

}  // namespace
}  // namespace zyv::panel_kit
