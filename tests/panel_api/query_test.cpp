// The shared query, its chips and the query sources of the panels that
// follow it; the followers run on a catalogue over a small library.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/projection/source_labels.h"
#include "library_rig.h"
#include "panel_api/query/filter_chips.h"
#include "panel_api/query/query_follower.h"
#include "panel_api/query/query_source.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/i18n/i18n.h"
#include "services/selection/selection.h"

namespace zyv::panel_api::query {
namespace {

using library::FilterField;
using library::FilterSet;

// The groups keep the order of the list, because two filters with the same groups in another order
// compare as different. The ids stay unset, so the result narrows by fields alone. The list is
// taken by value so that its values can be moved out.
FilterSet groups(std::vector<std::pair<FilterField, std::vector<std::string>>> list) {
    FilterSet f;
    for (auto& [field, values] : list) f.fields.push_back({field, std::move(values)});
    return f;
}

TEST(SharedQuery, AnnouncesOnlyRealChanges) {
    testing::gui_app();
    SharedQuery q;
    QSignalSpy spy(&q, &SharedQuery::changed);
    // The first call turns an empty text into a new one and announces it; the second brings the
    // same text and must stay silent, which leaves the count at 1.
    q.set_text("artist:Ada");
    q.set_text("artist:Ada");
    EXPECT_EQ(spy.count(), 1);

    q.set_filter(groups({{FilterField::Artist, {"Ada"}}, {FilterField::Genre, {"Jazz"}}}));
    q.set_filter(groups({{FilterField::Artist, {"Ada"}}, {FilterField::Genre, {"Jazz"}}}));
    EXPECT_EQ(spy.count(), 2) << "an equal filter is no change";
    q.set_filter(groups({{FilterField::Genre, {"Jazz"}}, {FilterField::Artist, {"Ada"}}}));
    EXPECT_EQ(spy.count(), 3) << "the same groups in another order are a change";

    // The two id sets hold the same five numbers but are filled in opposite orders, so their
    // iteration order may differ. Equality of unordered sets ignores that, unlike the ordered
    // field groups above.
    FilterSet ids;
    ids.ids.emplace();
    for (std::int64_t id : {5, 1, 9, 3, 7}) ids.ids->insert(id);
    q.set_filter(ids);
    FilterSet again;
    again.ids.emplace();
    for (std::int64_t id : {7, 3, 9, 1, 5}) again.ids->insert(id);
    // Holding the handle across the call lets the last check compare handles rather than contents:
    // an equal filter must not even swap the object for a copy.
    const auto held = q.filter();
    q.set_filter(again);
    EXPECT_EQ(spy.count(), 4) << "the same id set built in another order is no change";
    EXPECT_EQ(q.filter(), held);
}

TEST(SharedQuery, ReplacesTheFilterObjectSoRunningJobsKeepTheirs) {
    testing::gui_app();
    SharedQuery q;
    // This handle plays the part of a running job. The toggle has to build a new filter and swap
    // the handle; editing the shared object in place would make the check for empty fields below
    // fail.
    const FilterHandle before = q.filter();
    q.toggle_filter_value(FilterField::Artist, "Ada");
    EXPECT_NE(q.filter(), before);
    EXPECT_TRUE(before->fields.empty()) << "the old snapshot is unchanged";
    EXPECT_EQ(q.filter()->fields.size(), 1u);
}

TEST(SharedQuery, TogglingValues) {
    testing::gui_app();
    SharedQuery q;
    q.set_filter(groups({{FilterField::Artist, {"Ada", "Bo"}}, {FilterField::Genre, {"Jazz"}}}));
    // A copy of the contents, not of the handle, so that it can be compared by value with whatever
    // object the query holds after the toggles.
    const FilterSet start = *q.filter();

    // The first toggle adds a Year group with 1999, the second removes the value and must drop the
    // emptied group with it. A leftover empty Year group would make the filter differ from the
    // start.
    q.toggle_filter_value(FilterField::Year, "1999");
    q.toggle_filter_value(FilterField::Year, "1999");
    EXPECT_EQ(*q.filter(), start) << "an absent value toggled twice restores the filter";

    // Artist starts as Ada, Bo. Removing Ada leaves Bo, and adding Ada again appends it, giving
    // Bo, Ada. The Genre group behind it keeps its place.
    q.toggle_filter_value(FilterField::Artist, "Ada");
    q.toggle_filter_value(FilterField::Artist, "Ada");
    EXPECT_EQ(*q.filter(),
              groups({{FilterField::Artist, {"Bo", "Ada"}}, {FilterField::Genre, {"Jazz"}}}))
        << "a present value toggled twice moves to the end of its group";

    // Artist is now Bo, Ada. Taking out Bo leaves Ada, taking out Ada removes the group, and
    // adding Ada once more creates a new Artist group behind Genre.
    q.toggle_filter_value(FilterField::Artist, "Bo");
    q.toggle_filter_value(FilterField::Artist, "Ada");
    q.toggle_filter_value(FilterField::Artist, "Ada");
    EXPECT_EQ(*q.filter(), groups({{FilterField::Genre, {"Jazz"}}, {FilterField::Artist, {"Ada"}}}))
        << "an only value's group moves to the end";

    FilterSet with_ids = *q.filter();
    with_ids.ids.emplace(std::initializer_list<std::int64_t>{4});
    q.set_filter(with_ids);
    // Jazz is present, so this toggle takes it out and the Genre group with it. The id restriction
    // is a separate part of the filter and must survive the edit.
    q.toggle_filter_value(FilterField::Genre, "Jazz");
    ASSERT_TRUE(q.filter()->ids);
    EXPECT_EQ(q.filter()->ids->size(), 1u) << "toggling keeps the ids";
    q.clear_filter();
    EXPECT_TRUE(q.filter()->fields.empty());
    EXPECT_FALSE(q.filter()->ids) << "clearing removes the ids too";
}

TEST(SharedQuery, TogglingTermsInText) {
    struct Case {
        const char* text;
        const char* term;
        const char* want;
    };
    // A term found in the text is cut out along with the white space around it, and what remains
    // on both sides is joined by one space. A term not found is appended after the trimmed text:
    // three trailing spaces after artist:x become a single space before the genre term.
    const Case cases[] = {
        {"genre:\"Jazz\"  artist:x", "genre:\"Jazz\"", "artist:x"},
        {"artist:x   ", "genre:\"Jazz\"", "artist:x genre:\"Jazz\""},
        {"", "genre:\"Jazz\"", "genre:\"Jazz\""},
        {"  ", "genre:\"Jazz\"", "genre:\"Jazz\""},
        {"a genre:\"Jazz\" b", "genre:\"Jazz\"", "a b"},
        {"a genre:\"Jazz\"", "genre:\"Jazz\"", "a"},
        // No term boundaries: the negated form holds the term.
        {"x -genre:\"Jazz\"", "genre:\"Jazz\"", "x -"},
        // Only the first occurrence goes.
        {"genre:\"Jazz\" genre:\"Jazz\"", "genre:\"Jazz\"", "genre:\"Jazz\""},
        // Unicode white space around the term is dropped too.
        {"a\u3000genre:\"Jazz\"\u00a0b", "genre:\"Jazz\"", "a b"},
    };
    for (const Case& c : cases) EXPECT_EQ(toggle_term_in_text(c.text, c.term), c.want) << c.text;

    testing::gui_app();
    SharedQuery q;
    q.set_text("title:x");
    // The value say "hi" is split at its quotes into the stretches say, with its trailing space,
    // and hi. The same call again has to find and remove both terms, leaving title:x with no space
    // behind it.
    q.toggle_query_term("comment", "say \"hi\"");
    EXPECT_EQ(q.text(), "title:x comment:\"say \" comment:\"hi\"")
        << "each stretch between the value's quotes is a term of its own";
    q.toggle_query_term("comment", "say \"hi\"");
    EXPECT_EQ(q.text(), "title:x");
}

TEST(FilterChips, OneChipPerValueAcrossGroups) {
    testing::gui_app();
    // Source labels are set through a free function and are not tied to this test's objects, so
    // the last line of the test resets them to keep them out of later tests.
    library::set_source_labels({{"plugin:demo", "Demo Cloud"}});
    FilterSet only_ids;
    only_ids.ids.emplace(std::initializer_list<std::int64_t>{1, 2});
    EXPECT_FALSE(filter_chips(only_ids)) << "ids alone show no row";

    // Year 0 and the empty album both stand for a missing tag and read as unknown. The source
    // plugin:gone has no label registered, so its raw value is shown instead.
    const auto chips = filter_chips(groups({{FilterField::Year, {"0", "1999"}},
                                            {FilterField::Source, {"plugin:demo", "plugin:gone"}},
                                            {FilterField::Album, {""}}}));
    ASSERT_TRUE(chips);
    std::vector<std::string> labels;
    for (const auto& c : *chips) labels.push_back(c.label);
    const std::string year = i18n::tr("filter-field-year");
    const std::string source = i18n::tr("filter-field-source");
    const std::string unknown = i18n::tr("filter-unknown");
    EXPECT_EQ(labels, (std::vector<std::string>{year + ": " + unknown, year + ": 1999",
                                                source + ": Demo Cloud", source + ": plugin:gone",
                                                i18n::tr("filter-field-album") + ": " + unknown}));
    // The index runs on across the groups: two years, two sources and one album make the last chip
    // number 4, not 0 within its own group.
    EXPECT_EQ(chips->back().index, 4u);
    library::set_source_labels({});
}

TEST(FilterChips, AClickRemovesItsValueAndClearTakesTheIds) {
    testing::gui_app();
    SharedQuery q;
    FilterSet f = groups({{FilterField::Artist, {"Ada", "Bo"}}, {FilterField::Genre, {"Jazz"}}});
    f.ids.emplace(std::initializer_list<std::int64_t>{3});
    q.set_filter(f);
    FilterChipsModel model;
    // The model works on the query through this pointer. The query is declared first and is
    // therefore destroyed after the model.
    model.set_query(&q);
    EXPECT_TRUE(model.shown());
    // Two artists and one genre make three rows; the id in the filter adds none, yet clear() has
    // to remove it as well.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2), FilterChipsModel::ChipIdRole).toString(), "filter-chip-2");

    // Rows count through the groups in order: Ada is 0, Bo is 1, Jazz is 2. Removing row 1 edits
    // the shared query, and the model then shrinks to the two values left.
    model.remove(1);  // Bo
    EXPECT_EQ(q.filter()->fields[0].values, std::vector<std::string>{"Ada"});
    EXPECT_EQ(model.rowCount(), 2) << "the row follows the query";
    model.clear();
    EXPECT_FALSE(model.shown());
    EXPECT_FALSE(q.filter()->ids);
}

// A chip's text is made once, in the language of the moment: a change of
// language while it shows makes it again.
TEST(FilterChips, TheFieldsNameFollowsALanguageChange) {
    testing::gui_app();
    // The expected labels are written out as literals, so the language is fixed before the first
    // chip is made. Both calls are made at each switch: one selects the locale, the other has the
    // panel side take it up.
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
    SharedQuery q;
    q.set_filter(groups({{FilterField::Year, {"1960"}}, {FilterField::Genre, {""}}}));
    FilterChipsModel model;
    model.set_query(&q);
    const auto labels = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < model.rowCount(); ++i)
            out.push_back(
                model.data(model.index(i), FilterChipsModel::LabelRole).toString().toStdString());
        return out;
    };
    EXPECT_EQ(labels(), (std::vector<std::string>{"Year: 1960", "Genre: Unknown"}));
    // The round ends on en-CA again, which checks the way back and also leaves the language as the
    // test set it at its start.
    for (const auto& [locale, want] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"de", {"Jahr: 1960", "Genre: Unbekannt"}},
             {"en-CA", {"Year: 1960", "Genre: Unknown"}}}) {
        i18n::select_locale(locale);
        panel_kit::I18n::follow_language();
        EXPECT_EQ(labels(), want) << locale;
    }
}

// A chip is one line whatever its tag holds; its value stays as spelt, so
// a click still takes out the value it shows.
TEST(FilterChips, ATagWithLineBreaksMakesAOneLineChip) {
    testing::gui_app();
    SharedQuery q;
    // Tab, line feed and carriage return each become one space, so the pair before the last word
    // shows as two spaces. The stored value keeps its control characters, and the removal below
    // depends on that.
    q.set_filter(groups({{FilterField::Artist, {"Tab\tand\nnew\r\nline"}}}));
    FilterChipsModel model;
    model.set_query(&q);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0), FilterChipsModel::LabelRole).toString().toStdString(),
              "Artist: Tab and new  line");
    model.remove(0);
    EXPECT_FALSE(q.filter() && !q.filter()->fields.empty()) << "the value as spelt was taken out";
}

TEST(QuerySources, EffectiveQueryOfEachSource) {
    testing::gui_app();
    SharedQuery shared;
    shared.set_text("artist:Ada");
    shared.toggle_filter_value(FilterField::Genre, "Jazz");

    QueryInputs in;
    in.own_text = "own";
    in.pinned = {4, 2};

    // Under the global source the panel's own text is ignored even though its box is shown. The
    // filter is compared as a handle, so it must be the shared object itself; with no shared query
    // there is no filter at all.
    in.source = QuerySource::global;
    in.search_shown = true;
    auto q = effective_query(in, &shared);
    EXPECT_EQ(q.text, "artist:Ada");
    EXPECT_EQ(q.filter, shared.filter());
    EXPECT_FALSE(effective_query(in, nullptr).filter);

    in.source = QuerySource::local;
    q = effective_query(in, &shared);
    EXPECT_EQ(q.text, "own");
    EXPECT_FALSE(q.filter) << "no facet filter of its own";
    in.search_shown = false;
    EXPECT_EQ(effective_query(in, &shared).text, "") << "a hidden box searches nothing";

    // The pins 4 and 2 become the id set of a filter without fields. The shared text and the Jazz
    // filter play no part here, while the panel's own text still narrows the pinned tracks.
    in.source = QuerySource::selection;
    in.search_shown = true;
    q = effective_query(in, &shared);
    EXPECT_EQ(q.text, "own");
    ASSERT_TRUE(q.filter && q.filter->ids);
    EXPECT_TRUE(q.filter->fields.empty());
    EXPECT_EQ(*q.filter->ids, (std::unordered_set<std::int64_t>{2, 4}));

    // Name and source must map back to each other for the three sources. The lookup is case
    // sensitive, so Global with a capital finds nothing.
    for (auto s : {QuerySource::local, QuerySource::global, QuerySource::selection})
        EXPECT_EQ(query_source_by_name(query_source_name(s)), s);
    EXPECT_FALSE(query_source_by_name("Global"));
}

// The tracks are chosen so that searches split them: blue matches ada1 and bo, red and sky match
// ada2 alone. They are in the library before the catalogue opens, and the tests compare by the ids
// kept here.
class Followers : public testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        ada1 = add({.path = "/m/1.flac", .title = "Blue Train", .artist = "Ada", .album = "Blue"});
        ada2 = add({.path = "/m/2.flac", .title = "Red Sky", .artist = "Ada", .album = "Red"});
        bo = add({.path = "/m/3.flac",
                  .title = "Blue Moon",
                  .artist = "Bo",
                  .album = "Moon",
                  .extra = "genre = 'Jazz'"});
        open_catalogue();
    }
    // The follower's rows are positions in its projection, so each is translated to a track id and
    // the ids are sorted to make the check independent of row order. Before a first result the
    // list is empty, which looks the same as a search that found nothing.
    std::vector<std::int64_t> ids_of(const QueryFollower& f) {
        std::vector<std::int64_t> out;
        if (!f.rows()) return out;
        for (auto row : *f.rows()) out.push_back(f.projection()->ids[row]);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Results arrive through the event loop, so this waits until the ids match instead of reading
    // them once. Waiting for an empty list could succeed before any result has come in.
    bool settle(QueryFollower& f, std::vector<std::int64_t> want) {
        std::sort(want.begin(), want.end());
        return testing::wait_for([&] { return ids_of(f) == want; });
    }
    std::int64_t ada1 = 0, ada2 = 0, bo = 0;
};

TEST_F(Followers, TwoFollowersNarrowTogether) {
    SharedQuery shared;
    QueryFollower left, right;
    for (auto* f : {&left, &right}) {
        f->set_source(QuerySource::global);
        f->set_shared_query(&shared);
        f->set_library(catalogue.get());
    }
    ASSERT_TRUE(settle(left, {ada1, ada2, bo}));
    shared.set_text("blue");
    EXPECT_TRUE(settle(left, {ada1, bo}));
    EXPECT_TRUE(settle(right, {ada1, bo}));
    // The text already narrowed the rows to ada1 and bo; the artist filter is applied on top of it
    // and leaves ada1 in both followers.
    shared.toggle_filter_value(FilterField::Artist, "Ada");
    EXPECT_TRUE(settle(left, {ada1}));
    EXPECT_TRUE(settle(right, {ada1}));
    EXPECT_EQ(left.rowCount(), 1);
    EXPECT_EQ(left.data(left.index(0), QueryFollower::TitleRole).toString(), "Blue Train");
}

TEST_F(Followers, TheNewestKeystrokeWins) {
    SharedQuery shared;
    QueryFollower f;
    f.set_source(QuerySource::global);
    f.set_shared_query(&shared);
    f.set_library(catalogue.get());
    QSignalSpy spy(&f, &QueryFollower::rows_changed);
    // Three changes before the event loop runs: only the last one's rows land.
    shared.set_text("b");
    shared.set_text("bl");
    shared.set_text("red");
    ASSERT_TRUE(settle(f, {ada2}));
    // The condition is false throughout, so this waits out the 100 milliseconds and gives a late
    // result of an earlier text the time to show up in the count.
    testing::wait_for([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(Followers, LocalAndSelectionSources) {
    SharedQuery shared;
    shared.set_text("blue");
    services::Selection selection;
    QueryFollower f;
    f.set_shared_query(&shared);
    // The number 7 marks this follower's own panel. Selections made below under 3 come from
    // another panel and are followed, those made under 7 are not.
    f.set_selection(&selection, 7);
    f.set_library(catalogue.get());
    ASSERT_TRUE(settle(f, {ada1, ada2, bo})) << "local with its box hidden: everything";
    f.set_search_shown(true);
    f.set_own_text("sky");
    EXPECT_TRUE(settle(f, {ada2}));

    selection.selection_set({ada1, bo}, 3);
    // The own text is used by the selection source too. Left at sky it would match neither ada1
    // nor bo, and the pinned tracks would be filtered away.
    f.set_own_text("");
    f.set_source(QuerySource::selection);
    EXPECT_TRUE(settle(f, {ada1, bo})) << "switching pins the current selection";
    selection.selection_set({ada2}, 3);
    EXPECT_TRUE(settle(f, {ada2})) << "another panel's selection replaces the pins";
    selection.selection_set({bo}, 7);
    // That nothing changes cannot be waited for directly, so a fixed pause lets a wrong update
    // arrive before the ids are compared.
    testing::wait_for([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(ids_of(f), (std::vector<std::int64_t>{ada2})) << "its own selection is ignored";
}

}  // namespace
}  // namespace zyv::panel_api::query
