// The search picker's state, its list model and the shared font and icon
// choice lists.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QStringList>

#include <algorithm>
#include <thread>

#include "i18n/locales.h"
#include "panel_kit/choices/picker_choices.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/search_picker/search.h"
#include "panel_kit/search_picker/search_object.h"

namespace zyv::panel_kit::search_picker {
namespace {

PickerItems genres() {
    return std::make_shared<std::vector<PickerItem>>(std::vector<PickerItem>{
        {"Any genre", std::nullopt, std::nullopt, {}},
        {"Hard rock", "hard-rock", std::nullopt, {}},
        {"Rap", "rap", std::nullopt, {"hip hop"}},
        {"Soul", "soul", std::nullopt, {"Hop"}},
        {"Électro", "electro", "icons/waves.svg", {}},
    });
}

// The labels of the matches.
std::vector<std::string> shown(const Search& s) {
    std::vector<std::string> out;
    for (std::size_t r = 0; r < s.matches().size(); ++r) out.push_back(s.match(r).label);
    return out;
}

TEST(SearchPicker, QueriesNarrowTheList) {
    Search s(genres());
    EXPECT_EQ(shown(s).size(), 5u);  // the entry without value shows unfiltered
    const struct {
        const char* query;
        std::vector<std::string> labels;
    } cases[] = {
        {"  Rock\t", {"Hard rock"}},  // trimmed, lower-cased, a substring
        {"hop", {"Rap"}},             // keywords are compared as stored
        {"ÉLEC", {"Électro"}},        // full lower-casing
        {"genre", {}},                // the valueless entry hides while searching
        {"o", {"Hard rock", "Rap", "Soul", "Électro"}},  // "hip hop" holds an o
        {" ", {"Any genre", "Hard rock", "Rap", "Soul", "Électro"}},
    };
    for (const auto& c : cases) {
        s.refilter(c.query);
        EXPECT_EQ(shown(s), c.labels) << c.query;
        EXPECT_EQ(s.highlighted(), 0u);
    }
}

TEST(SearchPicker, KeysMoveTheHighlightWithoutWrappingAndEnterChooses) {
    Search s(genres());
    EXPECT_FALSE(s.move_up());  // first row: nothing changes
    EXPECT_TRUE(s.move_down());
    EXPECT_EQ(s.confirm(), std::optional<std::optional<std::string>>("hard-rock"));
    s.refilter("o");  // typing goes back to the first match
    EXPECT_EQ(s.highlighted(), 0u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.move_down());
    EXPECT_FALSE(s.move_down());  // last row
    EXPECT_EQ(s.confirm(), std::optional<std::optional<std::string>>("electro"));
    s.refilter("");
    EXPECT_EQ(s.confirm(), std::make_optional(std::optional<std::string>()));  // chosen: no value
    s.refilter("zzz");
    EXPECT_FALSE(s.confirm());  // no matches: Enter does nothing
    EXPECT_FALSE(s.move_down());
    EXPECT_EQ(s.list_height(), 0.0f);
}

TEST(SearchPicker, AnEqualListKeepsTheQueryAndHighlight) {
    Search s(genres());
    s.refilter("o");
    s.move_down();
    EXPECT_FALSE(s.set_items(genres()));  // equal item by item
    EXPECT_EQ(s.query(), "o");
    EXPECT_EQ(s.highlighted(), 1u);
    auto changed = std::make_shared<std::vector<PickerItem>>(*genres());
    changed->back().keywords.push_back("edm");
    EXPECT_TRUE(s.set_items(changed));
    EXPECT_EQ(s.query(), "");
    EXPECT_EQ(s.highlighted(), 0u);
    EXPECT_EQ(s.matches().size(), 5u);
}

PickerItems numbered(int n) {
    auto items = std::make_shared<std::vector<PickerItem>>();
    for (int i = 0; i < n; ++i)
        items->push_back({"Item " + std::to_string(i), std::to_string(i), std::nullopt, {}});
    return items;
}

TEST(SearchPicker, OpeningShowsTheCurrentChoiceCentred) {
    Search s(numbered(40));
    EXPECT_EQ(s.list_height(), 12 * 22.0f);  // 40 matches: 12 rows show
    s.refilter("item 1");                    // 1, 10..19
    EXPECT_EQ(s.list_height(), 11 * 22.0f);
    s.show_current("30");  // clears the query first
    EXPECT_EQ(s.query(), "");
    EXPECT_EQ(s.highlighted(), 30u);
    EXPECT_TRUE(s.is_current(30));
    EXPECT_FALSE(s.is_current(29));
    // Row 30 (660..682) centred in 264 px.
    EXPECT_EQ(s.list_position(), 660 - (264 - 22) / 2.0f);
    // A row already in view is not moved to.
    s.set_list_position(0);
    s.show_current("3");
    EXPECT_EQ(s.list_position(), 0.0f);
    // Near the end, centring stops at the last page.
    s.show_current("39");
    EXPECT_EQ(s.list_position(), 40 * 22.0f - 264);
    // Not found: row 0; none: the first item without value (none here either).
    s.show_current("nope");
    EXPECT_EQ(s.highlighted(), 0u);
    s.show_current(std::nullopt);
    EXPECT_EQ(s.highlighted(), 0u);
    Search g(genres());
    g.show_current(std::nullopt);
    EXPECT_TRUE(g.is_current(0));  // "Any genre": both none
}

TEST(SearchPicker, MovingScrollsJustFarEnough) {
    Search s(numbered(40));
    for (int i = 0; i < 11; ++i) s.move_down();
    EXPECT_EQ(s.list_position(), 0.0f);  // row 11 is the last that shows
    s.move_down();
    EXPECT_EQ(s.list_position(), 22.0f);
    for (int i = 0; i < 12; ++i) s.move_up();
    EXPECT_EQ(s.highlighted(), 0u);
    EXPECT_EQ(s.list_position(), 0.0f);
}

TEST(SearchPicker, TheQmlStateAndItsModel) {
    SearchObject search;
    QAbstractItemModelTester tester(search.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QVariantList items;
    items.push_back(QVariantMap{{"label", "Any"}});
    items.push_back(QVariantMap{{"label", "Hard rock"}, {"value", "hard-rock"}});
    items.push_back(QVariantMap{{"label", "Rap"},
                                {"value", "rap"},
                                {"icon", "icons/mic.svg"},
                                {"keywords", QStringList{"hip hop"}}});
    search.setItems(items);
    EXPECT_EQ(search.matchCount(), 3);
    search.showCurrent(QStringLiteral("rap"));
    QAbstractItemModel* m = search.model();
    EXPECT_EQ(search.highlighted(), 2);
    EXPECT_TRUE(m->data(m->index(2, 0), MatchModel::current).toBool());
    EXPECT_TRUE(m->data(m->index(2, 0), MatchModel::highlighted).toBool());
    EXPECT_EQ(m->data(m->index(2, 0), MatchModel::icon).toString(), "icons/mic.svg");
    EXPECT_FALSE(m->data(m->index(0, 0), MatchModel::value).isValid());
    EXPECT_FALSE(m->data(m->index(0, 0), MatchModel::has_value).toBool());
    search.setQuery(QStringLiteral("hop"));
    EXPECT_EQ(search.matchCount(), 1);
    EXPECT_EQ(search.confirm().toMap().value("value").toString(), "rap");
    search.setQuery(QStringLiteral("x"));
    EXPECT_FALSE(search.confirm().isValid());
    search.setQuery(QString());
    search.moveDown();
    EXPECT_EQ(search.highlighted(), 1);
    EXPECT_EQ(search.valueAt(1).toString(), "hard-rock");

    // The picker hands its list again on every render: an equal copy leaves
    // the rows and the highlight where the user put them.
    QSignalSpy resets(m, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy moved(&search, &SearchObject::highlightChanged);
    search.setItems(QVariantList(items));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(search.highlighted(), 1);
    // One keyword more is another list: it is taken and the highlight goes to the top.
    items[2] = QVariantMap{{"label", "Rap"},
                           {"value", "rap"},
                           {"icon", "icons/mic.svg"},
                           {"keywords", QStringList{"hip hop", "rhymes"}}};
    search.setItems(items);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(search.highlighted(), 0);
}

TEST(FontChoices, DefaultFirstThenSortedNamesOnce) {
    const std::vector<std::string> families = {"Noto Sans", "DejaVu Serif", "Default", "Noto Sans",
                                               "Cantarell"};
    const PickerItems list = build_font_choices(families);
    std::vector<std::string> labels;
    for (const auto& i : *list) labels.push_back(i.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Default", "Cantarell", "Default", "DejaVu Serif",
                                                "Noto Sans"}));
    EXPECT_EQ(list->front(), (PickerItem{"Default", std::nullopt, std::nullopt, {}}));
    EXPECT_EQ((*list)[2].value, "Default");  // an installed "Default" is a family like others
    EXPECT_EQ((*list)[1], (PickerItem{"Cantarell", "Cantarell", std::nullopt, {}}));
    EXPECT_EQ(build_font_choices({})->size(), 1u);
}

TEST(FontChoices, BuiltOnceFromTheTextSystem) {
    PickerItems first;
    std::thread other([&] { first = font_choices(); });
    const PickerItems second = font_choices();
    other.join();
    EXPECT_EQ(first, second);  // one list, shared
    const QStringList families = QFontDatabase::families();
    EXPECT_LE(second->size(), std::size_t(families.size()) + 1);
    for (const QString& f : families) {
        const std::string name = f.toStdString();
        EXPECT_TRUE(std::any_of(second->begin() + 1, second->end(), [&](const PickerItem& i) {
            return i.value == name;
        })) << name;
    }
}

// The default entry's word is the picker's own fixed English, not a
// message: a language switch leaves the list as it was.
TEST(FontChoices, TheDefaultEntryKeepsItsWordAcrossALanguageSwitch) {
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
    ChoiceLists choices;
    QSignalSpy changed(&choices, &ChoiceLists::fontsChanged);
    const PickerItems english = choices.fonts()->items();
    ASSERT_EQ(english->front().label, "Default");

    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    const PickerItems german = choices.fonts()->items();
    EXPECT_EQ(german->front(), (PickerItem{"Default", std::nullopt, std::nullopt, {}}));
    EXPECT_EQ(german, english) << "the same list";
    EXPECT_EQ(font_choices(), english);
    EXPECT_EQ(changed.count(), 0);

    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

TEST(IconChoices, CatalogueOrderWithNameAndWordsAsKeywords) {
    const PickerItems icons = icon_choices();
    ASSERT_EQ(icons->size(), 133u);
    EXPECT_EQ(icons, icon_choices());
    EXPECT_EQ(icons->front(),
              (PickerItem{"play", "icons/play.svg", "icons/play.svg", {"play", "play"}}));
    const auto large = std::find_if(icons->begin(), icons->end(), [](const PickerItem& i) {
        return i.value == "icons/a-large-small.svg";
    });
    ASSERT_NE(large, icons->end());
    EXPECT_EQ(large->label, "a large small");
    EXPECT_EQ(large->keywords, (std::vector<std::string>{"a-large-small", "a", "large", "small"}));
    Search s(icons);
    s.refilter("large");
    ASSERT_FALSE(s.matches().empty());
    EXPECT_EQ(s.match(0).value, "icons/a-large-small.svg");
    EXPECT_EQ(icons->back().value, "icons/external-link.svg");
}

}  // namespace
}  // namespace zyv::panel_kit::search_picker
