// Alignment names, the language options and the icon catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_kit/choices/align.h"
#include "panel_kit/choices/icon_catalogue.h"
#include "panel_kit/choices/language_options.h"
#include "panel_kit/icons/kit_assets.h"

namespace zyv::panel_kit {
namespace {

// The pairs run in both directions, so a name that prints one way and parses another fails here.
TEST(Alignment, NamesAndPlacement) {
    for (auto [a, name] :
         {std::pair{Align::left, "left"}, {Align::center, "center"}, {Align::right, "right"}}) {
        EXPECT_EQ(align_name(a), name);
        EXPECT_EQ(align_from_name(name), a);
    }
    EXPECT_EQ(valign_from_name("middle"), VAlign::middle);
    EXPECT_EQ(valign_name(VAlign::bottom), "bottom");
    // An unknown name gives a result that tests false; it does not fall back to a default
    // alignment.
    EXPECT_FALSE(align_from_name("justify"));
    EXPECT_EQ(apply_align(Align::left), FlexPlace::start);
    EXPECT_EQ(apply_align(Align::center), FlexPlace::center);
    EXPECT_EQ(apply_cross_align(Align::center), FlexPlace::center);
    EXPECT_EQ(apply_cross_align(Align::right), FlexPlace::end);
}

// Matches whole strings exactly, so a keyword that merely contains the wanted word does not count.
bool has(const std::vector<std::string>& words, const std::string& w) {
    return std::find(words.begin(), words.end(), w) != words.end();
}

TEST(LanguageChoice, TheSystemEntryThenTheTenLocales) {
    // language_options() takes no locale, so its result depends on the one selected beforehand.
    i18n::select_locale(std::string("en-CA"));
    auto first = language_options();
    EXPECT_EQ(language_options(), first);  // the same shared list
    // One system entry plus ten locales. The assertion stops the test before a shorter list could
    // be indexed up to 10.
    ASSERT_EQ(first->size(), 11u);
    EXPECT_EQ((*first)[0].label, "(System Language)");
    // An entry without a value stands for the system language, which sets it apart from the
    // locales.
    EXPECT_FALSE((*first)[0].value);
    for (std::size_t i = 1; i < 11; ++i) {
        EXPECT_TRUE((*first)[i].value);
        EXPECT_FALSE((*first)[i].detail);
    }
    EXPECT_EQ((*first)[2].label, "🇩🇪 Deutsch");
    EXPECT_EQ((*first)[2].value, "de");
    for (const char* k : {"german", "allemand", "ドイツ語", "deguo"})
        EXPECT_TRUE(has((*first)[2].keywords, k)) << k;
    // The fixed indices 2, 8 and 9 also pin the list order, so reordering the locales means
    // updating them.
    EXPECT_TRUE(has((*first)[9].keywords, "jp"));
    EXPECT_TRUE(has((*first)[8].keywords, "ua"));

    i18n::select_locale(std::string("de"));
    auto german = language_options();
    EXPECT_NE(german, first);
    EXPECT_EQ((*german)[0].label, i18n::tr("settings-language-system"));
    // Language names stay the same in either interface language; the system entry above is the
    // translated one.
    for (std::size_t i = 1; i < 11; ++i) EXPECT_EQ((*german)[i].label, (*first)[i].label);
    EXPECT_EQ((*first)[0].label, "(System Language)");  // the old list lives on unchanged
    i18n::select_locale(std::string("en-CA"));
}

TEST(LanguageChoice, ConcurrentCallersShareOneList) {
    // The test above never selects French, so in file order the two threads may be the first to
    // ask for this list.
    i18n::select_locale(std::string("fr"));
    LanguageOptions a, b;
    std::thread one([&] { a = language_options(); });
    std::thread two([&] { b = language_options(); });
    // Both joins must come before the comparison, because the threads write a and b without a
    // lock.
    one.join();
    two.join();
    EXPECT_EQ(a, b);
    i18n::select_locale(std::string("en-CA"));
}

TEST(IconCatalogue, EntriesFromFileNames) {
    const IconEntry play = icon_entry("icons/play.svg");
    EXPECT_EQ(play.label, "play");
    // A single-word name leaves words empty, while hyphens split a name into words that the label
    // joins with spaces.
    EXPECT_TRUE(play.words.empty());
    EXPECT_EQ(play.value, "icons/play.svg");
    EXPECT_EQ(play.icon, "icons/play.svg");
    const IconEntry gallery = icon_entry("icons/gallery-horizontal-end.svg");
    EXPECT_EQ(gallery.label, "gallery horizontal end");
    EXPECT_EQ(gallery.words, (std::vector<std::string>{"gallery", "horizontal", "end"}));
    EXPECT_EQ(icon_entry("icons/repeat-1.svg").label, "repeat 1");
    EXPECT_EQ(icon_entry("icons/sparkles").label, "sparkles");  // no ".svg": the whole name
    EXPECT_EQ(icon_entry("a.svg").label, "a");
    // Without a dot nothing is stripped, so the ending must be matched as ".svg" and not as its
    // last three letters.
    EXPECT_EQ(icon_entry("svg").label, "svg");
    EXPECT_EQ(icon_entry("plain").label, "plain");
}

TEST(IconCatalogue, BuiltOnceAndEveryIconLoads) {
    const auto& catalogue = icon_catalogue();
    // Compares addresses, so a rebuilt catalogue with equal contents would fail.
    EXPECT_EQ(&catalogue, &icon_catalogue());
    ASSERT_EQ(catalogue.size(), 133u);
    EXPECT_EQ(catalogue.front().value, "icons/play.svg");
    EXPECT_EQ(catalogue.back().value, "icons/external-link.svg");
    std::set<std::string> distinct;
    for (const auto& entry : catalogue) {
        distinct.insert(entry.value);
        auto loaded = load_asset(entry.value);
        // Two layers are checked: the outer result must hold before it can be dereferenced, and
        // the inner one tells whether the asset was found.
        ASSERT_TRUE(loaded) << entry.value;
        EXPECT_TRUE(loaded->has_value()) << entry.value << " is not embedded";
    }
    // The set drops duplicates, so a full count proves that no path occurs twice.
    EXPECT_EQ(distinct.size(), 133u);
}

}  // namespace
}  // namespace zyv::panel_kit
