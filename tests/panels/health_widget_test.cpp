// The health widget without QML: its saved record, the coverage and hover
// card it derives from a report, the passes over the projection (one per
// burst of changes, a stale result dropped), its menu and its settings rows.
#include <gtest/gtest.h>

#include <QTest>

#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/projection/fixture.h"
#include "library/support/temp_dir.h"
#include "panel_kit/kit_test_support.h"
#include "panels/common/chrome_pages.h"
#include "panels/health_widget/health_widget_kind.h"
#include "panels/health_widget/health_widget_panel.h"
#include "services/catalogue/library.h"

namespace zyv::panels::health_widget {
namespace {

using core::Json;
using library::testing::make_projection;
using library::testing::Track;

// A false flag leaves the tag empty, or the year at 0, which the report counts as missing. Artist
// and album are always filled, so their missing counts stay 0 in these tests.
Track track(library::TrackId id, bool title, bool genre, bool year) {
    return Track{.id = id,
                 .title = title ? "t" : "",
                 .artist = "a",
                 .album = "b",
                 .year = std::uint16_t(year ? 2000 : 0),
                 .genre = genre ? "Rock" : ""};
}

// Four tracks: complete; no title; no genre and no year; no year.
std::shared_ptr<const library::Projection> four_tracks() {
    // Missing per tag: title 1, artist 0, album 0, genre 1, year 2. Only track 1 is complete, and
    // the percentages and rows below rest on these numbers.
    return std::make_shared<library::Projection>(
        make_projection({track(1, true, true, true), track(2, false, true, true),
                         track(3, true, false, false), track(4, true, true, false)}));
}

// Takes the projection from a given function, so most tests need no catalogue and can count or
// steer the reads.
std::shared_ptr<HealthWidgetPanel> make_panel(HealthWidgetPanel::ProjectionSource source,
                                              HealthWidgetConfig config = {}) {
    return std::make_shared<HealthWidgetPanel>(*dock::find_panel_kind("health widget"),
                                               panel_api::PanelContext{}, std::move(config),
                                               std::move(source));
}

// The checks may be an object by name or an array by position, in the order title, artist, album,
// genre, year. Whatever is left out stays on and an unknown name such as "mood" is ignored, so
// [false, true] turns off the title alone.
TEST(HealthWidgetConfig, ReadsBothFormsOfTheChecksAndWritesEveryKey) {
    struct Case {
        const char* json;
        CountedChecks checks;
    };
    const Case cases[] = {
        {"{}", {}},
        {R"({"checks": {"genre": false}})", {true, true, true, false, true}},
        {R"({"checks": [false, true]})", {false, true, true, true, true}},
        {R"({"checks": {"year": false, "mood": false}})", {true, true, true, true, false}},
        {R"({"checks": []})", {}},
    };
    for (const auto& c : cases) {
        auto read = health_widget_config_from_json(Json::parse(c.json));
        ASSERT_TRUE(read) << c.json << ": " << read.error().message;
        EXPECT_EQ(read->checks, c.checks) << c.json;
        // None of the records names these two options, so each must come back with its default of
        // true.
        EXPECT_TRUE(read->show_percent);
        EXPECT_TRUE(read->open_on_click);
    }

    auto json = core::config_to_json(HealthWidgetConfig{});
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["checks"].dump(),
              R"({"title":true,"artist":true,"album":true,"genre":true,"year":true})");
    std::vector<std::string> keys;
    for (auto it = json->begin(); it != json->end(); ++it) keys.push_back(it.key());
    // Guards the end() - 3 below, which would step before the start of a shorter list.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
              (std::vector<std::string>{"checks", "show_percent", "open_on_click"}))
        << "the own keys follow the chrome, in their order";

    // Changes one chrome field, one check and one plain option, so a key lost in writing or
    // reading makes the comparison fail.
    HealthWidgetConfig edited;
    edited.chrome.title = "Tags";
    edited.checks.artist = false;
    edited.show_percent = false;
    auto written = core::config_to_json(edited);
    ASSERT_TRUE(written);
    auto back = health_widget_config_from_json(*written);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, edited);
}

// One bad field fails the whole record instead of falling back to that field's default. A null is
// not taken as an absent key, and an array longer than five fails although a shorter one is
// accepted.
TEST(HealthWidgetConfig, WrongFormsFailTheRecord) {
    struct Case {
        const char* json;
        const char* message_part;
    };
    const Case cases[] = {
        {R"({"checks": [true, true, true, true, true, true]})",
         "invalid length 6, expected 5 elements in sequence"},
        {R"({"checks": 3})", "expected struct CountedChecks"},
        {R"({"checks": null})", "expected struct CountedChecks"},
        {R"({"checks": {"title": 1}})", "expected a boolean"},
        {R"({"show_percent": "yes"})", "expected a boolean"},
        {R"([])", "expected struct HealthWidgetConfig"},
    };
    for (const auto& c : cases) {
        auto read = health_widget_config_from_json(Json::parse(c.json));
        ASSERT_FALSE(read) << c.json;
        // Only a part of the message is compared, so text around it may differ.
        EXPECT_NE(read.error().message.find(c.message_part), std::string::npos)
            << c.json << ": " << read.error().message;
    }
}

// The percentage is the share of tracks that miss none of the counted tags. It is worked out per
// track: subtracting the missing counts from the total would take a track with two gaps off twice.
TEST(HealthWidgetCoverage, CountedTagsDecideThePercentage) {
    // One report serves every case below, since the checks are applied when the percentage is
    // derived and not when the report is made.
    const auto report = library::library_health_report(*four_tracks(), 0);
    struct Case {
        CountedChecks checks;
        int percent;
    };
    // With genre and year counted, tracks 3 and 4 fall out and 2 of 4 gives 50, although three
    // tags are missing in all. With the title alone only track 2 falls out, so 3 of 4 gives 75.
    const Case cases[] = {
        {{}, 25},                                  // only track 1 has all five
        {{false, false, false, false, true}, 50},  // a year, however many miss a title
        {{false, false, false, true, true}, 50},   // track 3 misses two, counts once
        {{true, false, false, false, false}, 75},
        {{false, false, false, false, false}, 100},  // nothing counted: all complete
    };
    for (const auto& c : cases) {
        HealthWidgetConfig config;
        config.checks = c.checks;
        EXPECT_EQ(coverage_percent(config, report), c.percent);
    }
    // No tracks would mean a share of 0 out of 0, so this case has a fixed answer.
    EXPECT_EQ(coverage_percent({}, library::HealthReport{}), 100) << "an empty library";

    HealthWidgetConfig none;
    none.checks = {false, false, false, false, false};
    // Turning a tag off does not remove its row or clear its number. All five rows keep their real
    // counts and only the counted flag becomes false.
    const auto rows = tooltip_rows(none, report);
    ASSERT_EQ(rows.size(), 5u);
    const char* labels[] = {"health-tile-title", "health-tile-artist", "health-tile-album",
                            "health-tile-genre", "health-tile-year"};
    const char* missing[] = {"1", "0", "0", "1", "2"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i], (TooltipRow{i18n::tr(labels[i]), missing[i], false})) << i;
    }
    EXPECT_TRUE(tooltip_rows({}, report)[4].counted);
}

// Three counters are told apart here: reads counts calls to the source, generation moves at once
// with each Changed event, and passes counts the results that were taken in.
TEST(HealthWidgetPanel, ComputesOnceAtStartAndOncePerBurst) {
    auto projection = four_tracks();
    int reads = 0;
    auto panel = make_panel([&] {
        ++reads;
        return projection;
    });
    EXPECT_EQ(panel->generation(), 1u);
    // The source is called while the panel is being built, but the result arrives later, so the
    // report is checked only after the wait below.
    EXPECT_EQ(reads, 1) << "the first pass starts at once";
    ASSERT_TRUE(test::wait_until([&] { return panel->passes() == 1; }));
    EXPECT_EQ(panel->report().total, 4u);
    EXPECT_EQ(panel->percent_text(), QStringLiteral("25%"));
    EXPECT_TRUE(panel->has_tracks());
    EXPECT_EQ(panel->redraws(), 1u);

    // Events other than a library change are ignored.
    panel->on_library_event(services::LibraryEvent::RatingChanged);
    EXPECT_EQ(panel->generation(), 1u);

    panel->on_library_event(services::LibraryEvent::Changed);
    panel->on_library_event(services::LibraryEvent::Changed);
    // Both events raise the generation, from 1 to 3, although together they lead to a single read.
    EXPECT_EQ(panel->generation(), 3u);
    EXPECT_EQ(reads, 1) << "a change waits 200 ms";
    ASSERT_TRUE(test::wait_until([&] { return panel->passes() == 2; }, 2000));
    // Longer than the 200 ms delay, so a second pass queued by the burst would have shown up in
    // the counts.
    QTest::qWait(300);
    EXPECT_EQ(reads, 2) << "two changes within 200 ms make one pass";
    EXPECT_EQ(panel->passes(), 2u);
    // The source returns the same projection again, so the second pass is counted while the redraw
    // count stays at 1.
    EXPECT_EQ(panel->redraws(), 1u) << "an equal report draws nothing";
    EXPECT_FALSE(panel->pending());
}

// The source returns four, two and then one track. The second read raises a Changed event from
// inside itself, which makes its own result stale, so only the first and third reports may be
// stored.
TEST(HealthWidgetPanel, ResultOfAPassOvertakenByAChangeIsDropped) {
    auto four = four_tracks();
    auto two = std::make_shared<library::Projection>(
        make_projection({track(1, true, true, true), track(2, false, true, true)}));
    auto one = std::make_shared<library::Projection>(make_projection({track(1, true, true, true)}));
    // Declared before the source so that the lambda can reach it. The first read runs inside
    // make_panel, while this pointer is still null, so that read must return without using it.
    std::shared_ptr<HealthWidgetPanel> panel;
    int reads = 0;
    panel = make_panel([&]() -> std::shared_ptr<const library::Projection> {
        ++reads;
        if (reads == 1) return four;
        // The library changes again while this pass runs.
        if (reads == 2) {
            panel->on_library_event(services::LibraryEvent::Changed);
            return two;
        }
        return one;
    });
    ASSERT_TRUE(test::wait_until([&] { return panel->passes() == 1; }));
    panel->on_library_event(services::LibraryEvent::Changed);
    // Three reads but two passes: the overtaken one was started and never counted.
    ASSERT_TRUE(test::wait_until([&] { return reads == 3 && panel->passes() == 2; }, 3000));
    // Leaves time for a late result of the dropped pass to arrive and spoil the counts below.
    QTest::qWait(100);
    EXPECT_EQ(panel->passes(), 2u) << "the overtaken pass was cancelled";
    EXPECT_EQ(panel->report().total, 1u);
    // One redraw for the four-track report and one for the one-track report; storing the two-track
    // report would have made it three.
    EXPECT_EQ(panel->redraws(), 2u) << "the two-track report was never stored";
}

// A source that returns null still completes a pass, and the panel then holds an empty report, so
// its text and rows are the same as for a library without tracks.
TEST(HealthWidgetPanel, NoProjectionShowsAFullMutedWidget) {
    auto panel = make_panel([] { return nullptr; });
    ASSERT_TRUE(test::wait_until([&] { return panel->passes() == 1; }));
    EXPECT_EQ(panel->report(), library::HealthReport{});
    EXPECT_EQ(panel->percent_text(), QStringLiteral("100%"));
    EXPECT_FALSE(panel->has_tracks());
    for (const auto& row : tooltip_rows(panel->config(), panel->report()))
        EXPECT_EQ(row.missing, "0");
}

// The first read happens during construction and the event queues a second one. The panel is
// destroyed within the 200 ms delay, and the 350 ms wait outlasts it, so a read that survived
// would raise the count to 2.
TEST(HealthWidgetPanel, DroppingThePanelCancelsItsPendingPass) {
    int reads = 0;
    auto projection = four_tracks();
    auto panel = make_panel([&] {
        ++reads;
        return projection;
    });
    panel->on_library_event(services::LibraryEvent::Changed);
    panel.reset();
    QTest::qWait(350);
    EXPECT_EQ(reads, 1);
}

// Built without a source, the panel takes its projection and its events from the library in the
// context. This covers the signal connection that the other tests bypass by calling
// on_library_event themselves.
TEST(HealthWidgetPanel, FollowsTheCataloguesLibraryChanges) {
    (void)core::testing::temp_home();
    // Declared before the catalogue, so the directory is removed only after the catalogue that
    // uses it is destroyed.
    library::testing_support::TempDir data;
    services::Library catalogue(services::CatalogueSetup{data.path() / "db"});
    // The catalogue's start-up work has to be over before generations are compared, or an event of
    // its own could move them.
    ASSERT_TRUE(test::wait_until([&] { return catalogue.idle(); }, 20000));
    panel_api::PanelContext context;
    context.library = &catalogue;
    auto panel = std::make_shared<HealthWidgetPanel>(*dock::find_panel_kind("health widget"),
                                                     context, HealthWidgetConfig{});
    ASSERT_TRUE(test::wait_until([&] { return panel->passes() >= 1; }));
    EXPECT_EQ(panel->report().total, 0u) << "an empty library";
    // Compared with a value read here and not a fixed number, because the count so far may include
    // events from the catalogue.
    const auto generation = panel->generation();
    Q_EMIT catalogue.library_event(services::LibraryEvent::BookmarksChanged);
    EXPECT_EQ(panel->generation(), generation) << "only a library change counts";
    Q_EMIT catalogue.library_event(services::LibraryEvent::Changed);
    // The generation moves as soon as the signal is emitted; the pass itself follows after the
    // delay, so it is waited for.
    EXPECT_EQ(panel->generation(), generation + 1);
    const auto passes = panel->passes();
    ASSERT_TRUE(test::wait_until([&] { return panel->passes() > passes; }));
}

// The menu is built once and its actions run one after another, so each step starts from the
// options the earlier steps left behind.
TEST(HealthWidgetPanel, MenuTogglesOptionsAndOpensTheWindow) {
    auto panel = make_panel([] { return nullptr; });
    int opened = 0;
    panel->set_opener([&](const panel_api::PanelContext&) { ++opened; });
    EXPECT_EQ(panel->min_size().width, 70);
    EXPECT_EQ(panel->min_size().height, 40);

    auto menu = panel->popup_menu({}, panel_api::kNoWindow);
    std::vector<std::string> ids;
    for (const auto& e : menu.entries()) ids.push_back(e.id);
    ASSERT_GE(ids.size(), 6u);
    // Pins the order of the first six entries, since the code below picks them by index: 0 opens
    // the window, 3 holds the tags, 4 and 5 are the two options. The empty id stands between the
    // opening entry and the options.
    EXPECT_EQ(
        std::vector<std::string>(ids.begin(), ids.begin() + 6),
        (std::vector<std::string>{"health-open", "", "health-readout-section", "health-checks-menu",
                                  "health-show-percent", "health-click-opens"}));
    const auto& tags = menu.entries()[3].submenu;
    ASSERT_EQ(tags.size(), 5u);
    EXPECT_EQ(tags[3].label, i18n::tr("health-tile-genre"));
    EXPECT_TRUE(tags[3].checked());
    // Index 3 is the genre, in the same order as the checks. The entry's mark is read through a
    // function, so the menu built earlier shows the new state.
    tags[3].action();
    EXPECT_FALSE(panel->config().checks.genre);
    EXPECT_FALSE(tags[3].checked()) << "the mark follows the live option";
    EXPECT_EQ(panel->passes(), 1u) << "other tags need no new pass";

    menu.entries()[4].action();
    EXPECT_FALSE(panel->show_percent());
    // The minimum width depends on the live option and drops from 70 to 40 without the text.
    EXPECT_EQ(panel->min_size().width, 40) << "a bare icon";

    menu.entries()[5].action();
    EXPECT_FALSE(panel->open_on_click());
    // click() looks at the option before it calls the opener, while the menu's action below calls
    // it whatever the option says.
    panel->click();
    EXPECT_EQ(opened, 0) << "the click does nothing while the option is off";
    menu.entries()[0].action();
    EXPECT_EQ(opened, 1) << "the menu entry still opens the window";
    panel->set_open_on_click(true);
    panel->click();
    EXPECT_EQ(opened, 2);

    HealthWidgetConfig sized;
    // Without this the minimum width would be 70; the chrome's own value of 120 is reported
    // instead.
    sized.chrome.min_width = 120;
    EXPECT_EQ(make_panel([] { return nullptr; }, sized)->min_size().width, 120);

    // By now the genre and the percentage are off, so a copy built from the defaults would not
    // compare equal.
    auto copy = std::static_pointer_cast<HealthWidgetPanel>(panel->duplicate());
    EXPECT_EQ(copy->config(), panel->config());
}

// The factory builds a panel from the JSON in a saved node. A record that fails to decode still
// yields a panel with the default config, so a bad record does not leave an empty place.
TEST(HealthWidgetKind, BuiltFromASavedNodeOrItsDefaults) {
    auto factory = health_widget_panel_factory();
    auto build = [&](Json config) {
        // The config travels as the payload of a panel state, the form in which the factory
        // receives a saved panel.
        core::dock::PanelState state{"health widget", {}, core::dock::PanelPayload{config}};
        auto view = factory({}, state, state.info);
        return std::dynamic_pointer_cast<HealthWidgetPanel>(view);
    };
    auto saved =
        build(Json::parse(R"({"title": "Tags", "checks": [true, false], "open_on_click": false})"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->panel_title(), "Tags");
    EXPECT_FALSE(saved->config().checks.artist);
    EXPECT_FALSE(saved->open_on_click());
    // The dump is the full record with every key and the checks as an object, not the short array
    // form given above.
    EXPECT_EQ(saved->dump(), *core::config_to_json(saved->config())) << "dumped as it was read";

    auto broken = build(Json::parse(R"({"checks": 3})"));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->config(), HealthWidgetConfig{}) << "a record that does not decode";
    EXPECT_EQ(broken->panel_title(), i18n::tr("health-widget-title"));
}

// Flattens the sections into row ids in page order, so that one comparison covers both which rows
// are present and their order.
std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

TEST(HealthWidgetPage, SectionsRowsAndSearch) {
    auto panel = make_panel([] { return nullptr; });
    using V = std::vector<std::string>;
    // Builds a new page for each query, and an empty query keeps all the rows.
    auto ids = [&](const char* query) {
        return row_ids(health_widget_page(*panel, panel_kit::settings_search(query)));
    };
    const auto page = health_widget_page(*panel, {});
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].title_id, "health-checks-menu");
    EXPECT_EQ(page[0].icon, "icons/list-checks.svg");
    EXPECT_EQ(page[1].icon, "icons/gauge.svg");
    EXPECT_EQ(page[2].title_id, "health-click-section");
    EXPECT_EQ(ids(""), (V{"health-tile-title", "health-tile-artist", "health-tile-album",
                          "health-tile-genre", "health-tile-year", "health-show-percent",
                          "health-open-on-click"}));
    EXPECT_EQ(page[1].rows[0].description,
              "Draw the coverage beside the icon; off leaves a bare icon with the counts on hover");
    EXPECT_EQ(ids("percentage"), (V{"health-show-percent"}));
    EXPECT_EQ(ids("window"), (V{"health-open-on-click"}));
    // A query without a match leaves no rows at all.
    EXPECT_EQ(ids("zzz"), V{});

    // Row 1 is the artist. set() stores the given value and does not toggle, so the second 0 must
    // leave the check off.
    page[0].rows[1].set(0);
    EXPECT_FALSE(panel->config().checks.artist);
    page[0].rows[1].set(0);
    EXPECT_FALSE(panel->config().checks.artist) << "setting off twice keeps it off";
    page[2].rows[0].set(0);
    EXPECT_FALSE(panel->open_on_click());
    // Builds the page again, because the value is stored in the row when the page is made and the
    // earlier page would not show the change.
    EXPECT_EQ(health_widget_page(*panel, {})[0].rows[1].value, 0);
}

}  // namespace
}  // namespace zyv::panels::health_widget
