// The option submenus of panel popup menus and the query options of the
// panels that follow a query: what each item checks, what a pick hands to
// the panel, and that the marks follow the panel while the menu is open.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/search_box.h"
#include "panel_api_support.h"
#include "services/selection/selection.h"

namespace zyv::panel_api {
namespace {

using query::QuerySource;

/// A stand-in panel: a heading style, columns, and a `changed()` signal
/// (services::Selection has one) that it sends after each change.
struct FakeQueue {
    // This object is also the owner whose lifetime guards the menu entries: destroying the
    // FakeQueue destroys it, which the test on a vanished owner relies on.
    services::Selection object;
    std::uint8_t headers = 0;
    std::vector<std::string> columns;
    int writes = 0;
    void notify() { object.selection_set({}, 0); }
    ChoiceBinding headings() {
        // Both lambdas capture this, so the binding must not be called once the FakeQueue is
        // destroyed.
        return {[this] { return headers; },
                [this](std::uint8_t v) {
                    if (v == headers) return;  // the queue writes only a change
                    headers = v;
                    ++writes;
                    notify();
                }};
    }
};

// Reads the check role as plain numbers, one per row: in the tests below 2 marks the checked
// choice and 1 a choice that could be checked but is not.
std::vector<int> checks(const MenuModel& model) {
    std::vector<int> out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.push_back(model.data(model.index(r), MenuModel::CheckRole).toInt());
    return out;
}

TEST(OptionSubmenus, HeadingChecksFollowTheOwnerWhileOpen) {
    testing::gui_app();
    FakeQueue queue;
    queue.headers = 1;
    Menu popup;
    popup.add(option_submenu("panel-headings", &queue.object,
                             choice_items(heading_choices(), &queue.object, queue.headings())));
    MenuModel root(popup);
    MenuModel* sub = root.submenu_at(0);
    ASSERT_TRUE(sub);
    EXPECT_EQ(root.data(root.index(0), MenuModel::LabelRole).toString().toStdString(),
              i18n::tr("panel-headings"));
    EXPECT_EQ(checks(*sub), (std::vector<int>{1, 2, 1})) << "compact carries the mark";

    // Connected before the pick so that the count covers just the redraw it causes: the setter
    // writes headers, notify() sends changed(), and the submenu model answers with one
    // dataChanged.
    QSignalSpy redraws(sub, &MenuModel::dataChanged);
    EXPECT_TRUE(sub->activate(sub->rowOf("headers-expanded")));
    EXPECT_EQ(queue.headers, 2);
    EXPECT_EQ(redraws.count(), 1) << "the owner's change redraws the open submenu";
    EXPECT_EQ(checks(*sub), (std::vector<int>{1, 1, 2}));
    // headers is already 2, so even if the pick reaches the setter it returns before counting, and
    // writes stays at 1.
    sub->activate(sub->rowOf("headers-expanded"));
    EXPECT_EQ(queue.writes, 1) << "picking the checked choice writes nothing";
}

TEST(OptionSubmenus, FreshQueueChecksOffAndColumnsToggle) {
    testing::gui_app();
    FakeQueue queue;
    // A fresh queue has headers 0 and the first heading choice stands for that value, so it is the
    // checked one.
    EXPECT_EQ(choice_items(heading_choices(), &queue.object, queue.headings())[0].checked(), true);

    // The repeated name is deliberate: switching the column off has to remove both entries, which
    // erasing by value does, leaving only duration.
    queue.columns = {"name", "duration", "name"};
    auto has = [&](const std::string& id) {
        return std::find(queue.columns.begin(), queue.columns.end(), id) != queue.columns.end();
    };
    auto toggle = [&](const std::string& id) {
        if (has(id))
            std::erase(queue.columns, id);
        else
            queue.columns.push_back(id);
    };
    MenuEntry name = column_item("Name", "name", &queue.object, has, toggle);
    MenuEntry year = column_item("Year", "year", &queue.object, has, toggle);
    EXPECT_TRUE(name.checked());
    EXPECT_FALSE(year.checked());
    activate(name);
    EXPECT_EQ(queue.columns, std::vector<std::string>{"duration"}) << "every occurrence goes";
    activate(year);
    EXPECT_EQ(queue.columns, (std::vector<std::string>{"duration", "year"}));
}

TEST(OptionSubmenus, PicksDoNothingOnceTheOwnerIsGone) {
    testing::gui_app();
    auto queue = std::make_unique<FakeQueue>();
    int sets = 0;
    // This binding ignores the queue and its getter gives 0 each time; sets counts the writes, so
    // a pick that gets through after the owner is gone is noticed.
    ChoiceBinding binding{[] { return std::uint8_t(0); }, [&](std::uint8_t) { ++sets; }};
    MenuEntry entry = choice_item(heading_choices()[2], &queue->object, binding);
    bool flag = false;
    MenuEntry flag_entry = flag_item(
        {"vu-db-scale", "dB", [&] { return flag; }, [&] { flag = !flag; }}, &queue->object);
    activate(flag_entry);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(flag_entry.checked());
    // Destroys the QObject both entries were given as owner. Their callbacks use only this test's
    // locals, so a call that got through would be counted and would not crash.
    queue.reset();
    activate(entry);
    activate(flag_entry);
    EXPECT_EQ(sets, 0);
    EXPECT_TRUE(flag) << "the flag is not inverted again";
    EXPECT_FALSE(entry.checked());
}

TEST(OptionSubmenus, ChoicesWithIconsAndTheirOrder) {
    const auto choices = metadata_source_choices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].id, "panel-title-library");
    EXPECT_EQ(choices[2].icon, "icons/database.svg");
    EXPECT_EQ(choices[2].value, 2);
    EXPECT_EQ(cover_artwork_choices()[3].id, "head-piece-artist");
    EXPECT_EQ(tile_face_choices()[3].value, 3);
    EXPECT_EQ(nonmatch_choices()[1].id, "choice-hide");
}

TEST(OptionSubmenus, LibraryColumnsFollowTheAnalysisSettings) {
    const std::vector<std::string> catalogue{"title", "bpm", "rating", "similar"};
    struct Case {
        bool tempo, acoustic;
        std::vector<std::string> want;
    };
    // bpm depends on the tempo setting and similar on the acoustic one; title and rating are
    // offered in all three cases, and the catalogue's order is kept.
    for (const Case& c : {Case{false, true, {"title", "rating", "similar"}},
                          Case{false, false, {"title", "rating"}},
                          Case{true, true, {"title", "bpm", "rating", "similar"}}}) {
        core::set_tempo_analysis(c.tempo);
        core::set_acoustic_analysis(c.acoustic);
        EXPECT_EQ(offered_library_columns(catalogue), c.want) << c.tempo << c.acoustic;
    }
    // Both settings are process-wide, so they are switched off again for the tests that follow.
    core::set_tempo_analysis(false);
    core::set_acoustic_analysis(false);
}

TEST(OptionSubmenus, PlayFromRemembersThenFinds) {
    testing::gui_app();
    services::Selection owner;
    std::vector<std::string> calls;
    // remember also writes the live setting, because the marks are read from there and not from
    // the entry: after "other" is picked its mark shows and that of demo does not, without a new
    // menu being built.
    auto remember = [&](const std::string& id) {
        calls.push_back("remember " + id);
        core::set_unknown_plugin(id);
    };
    auto find = [&](const std::string& id) { calls.push_back("find " + id); };

    // An empty plugin list gives a disabled placeholder in place of a submenu, so there is nothing
    // to pick.
    MenuEntry none = play_from_entry({}, &owner, remember, find);
    EXPECT_EQ(none.id, "history-no-plugins");
    EXPECT_FALSE(none.enabled);

    core::set_unknown_plugin(std::nullopt);
    MenuEntry sub = play_from_entry({{"demo", "Demo"}, {"other", "Other"}}, &owner, remember, find);
    ASSERT_EQ(sub.kind, MenuEntry::Kind::Submenu);
    EXPECT_FALSE(sub.submenu[0].checked()) << "no mark without a remembered plugin";
    activate(sub.submenu[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"remember other", "find other"}));
    EXPECT_TRUE(sub.submenu[1].checked());
    EXPECT_FALSE(sub.submenu[0].checked());
    core::set_unknown_plugin(std::nullopt);
}

TEST(OptionSubmenus, PresetGroupsOfOtherWorkspaces) {
    MenuEntry item;
    item.id = "Warm";
    item.label = "Warm";
    MenuEntry group = preset_group_submenu("Studio", {item});
    EXPECT_EQ(group.label, i18n::tr("preset-group-other", {{"workspace", std::string("Studio")}}));
    EXPECT_EQ(group.submenu.size(), 1u);
    // A preset group has no state to follow, so it carries no watch and its item no check
    // callback; both members are tested for being empty, not called.
    EXPECT_FALSE(group.watch);
    EXPECT_FALSE(group.submenu[0].checked);
}

TEST(QueryOptions, MenuAndSettingsOrderDiffer) {
    testing::gui_app();
    services::Selection owner;
    bool shown = false;
    QuerySource source = QuerySource::local;
    MenuEntry menu = query::query_search_submenu(
        &owner, {[&] { return shown; }, [&](bool on) { shown = on; }, [&] { return source; },
                 [&](QuerySource s) { source = s; }});
    // The menu puts the own query before the shared one and the settings page does the reverse, so
    // neither order can be derived from the other.
    std::vector<std::string> ids;
    for (const auto& e : menu.submenu) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"query-show-search-box", "query-own-query",
                                             "query-shared-query", "query-source-selection"}));
    EXPECT_EQ(menu.submenu[2].icon, "icons/globe.svg");
    EXPECT_TRUE(menu.submenu[1].checked());
    activate(menu.submenu[3]);
    EXPECT_EQ(source, QuerySource::selection);
    activate(menu.submenu[0]);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(menu.submenu[0].checked());

    panel_kit::Section all;
    const auto rows = query::query_section_rows(all);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].choices, (std::vector<QuerySource>{QuerySource::global, QuerySource::local,
                                                         QuerySource::selection}))
        << "the page lists the shared query first";
    // Building the rows also counts them into the section passed in, so that argument is an output
    // too and the filtered case below starts with a new one.
    EXPECT_EQ(all.rows, 2u);

    const auto search = panel_kit::settings_search("shared");
    panel_kit::Section filtered{&search};
    const auto only = query::query_section_rows(filtered);
    ASSERT_EQ(only.size(), 1u) << "only the select row has the keyword";
    EXPECT_EQ(only[0].label_id, "query-source");
}

TEST(QueryOptions, AGlobalBoxWritesTheSharedQuery) {
    testing::gui_app();
    query::SharedQuery shared;
    query::SearchBox box;
    QuerySource source = QuerySource::global;
    // The link asks for the source at each edit and not once: switching source to local after
    // linking is enough to stop the writes.
    query::link_box_to_shared(&box, &shared, [&] { return source; });
    box.edited("ada", 3);
    EXPECT_EQ(shared.text(), "ada");
    source = QuerySource::local;
    box.edited("bo", 2);
    EXPECT_EQ(shared.text(), "ada") << "a local box keeps its text to itself";
}

}  // namespace
}  // namespace zyv::panel_api
