// Rules of the panel framework that need no window: titles, configuration
// decoding, window registries, strip marks, surfaces, group heads and tiles,
// and the keys of an open menu.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "core/json/text_tree.h"
#include "core/settings/session.h"
#include "core/settings/workspace.h"
#include "panel_api/group_head/group_head.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/panel/panel_helpers.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/strip/strip_marks.h"
#include "panel_api/surface/panel_surface.h"
#include "panel_api/windows/popout_registry.h"
#include "panel_api/windows/window_titles.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_api_support.h"
#include "panel_kit/text/panel_kind_title.h"

namespace zyv::panel_api {
namespace {

using testing::LogLines;

TEST(PanelTitles, KindTitlesAndCustomTitles) {
    // Words are capitalised one by one with their spacing kept, as the double space shows. The eq
    // and source browser rows have wordings of their own. Upper-casing ß yields two letters, so a
    // capitalised first letter may be longer than the one it replaces.
    const std::pair<const char*, const char*> kinds[] = {
        {"genre grid", "Genre Grid"},
        {"eq widget", "EQ Widget"},
        {"source browser", "External Sources"},
        {"health widget", "Health Widget"},
        {"bookmarks", "Bookmarks"},
        {"x", "X"},
        {"two  spaces", "Two  Spaces"},
        {"ßig band", "SSig Band"},
        {"", ""},
    };
    for (const auto& [kind, title] : kinds)
        EXPECT_EQ(panel_kit::panel_kind_title(kind), title) << kind;
    // A custom title wins whenever one is present, even an empty one, which shows as no title.
    // Only an absent title falls back to the message for the panel's kind.
    EXPECT_EQ(panel_title(std::string("Mine"), "panel-title-album-grid"), "Mine");
    EXPECT_EQ(panel_title(std::string(""), "panel-title-album-grid"), "");
    EXPECT_EQ(panel_title(std::nullopt, "panel-title-album-grid"), "Album Grid");
}

TEST(PanelConfigDecoding, FallsBackToTheDefaultWithOneWarning) {
    LogLines log{std::string(kPanelTarget)};
    constexpr std::string_view kPath = "zyv_panels::stations::StationsConfig";
    // The title tells the outcomes apart: fallback means the default was returned, while no title
    // means a record was decoded that simply lacks one.
    core::StationsConfig fallback;
    fallback.chrome.title = "fallback";
    struct Case {
        std::optional<const char*> stored;
        std::optional<std::string> title;  // of the record returned
        const char* warning;               // empty: none
    };
    // A missing record is normal and falls back silently, but a stored JSON null counts as a wrong
    // type and warns. An empty object decodes with its title unset, and the unknown key zoom is
    // ignored. One wrong field, such as locked given as 1, discards the whole record, so its valid
    // title Radio is lost too.
    const Case cases[] = {
        {std::nullopt, "fallback", ""},
        {"{}", std::nullopt, ""},
        {R"({"title": "Radio", "zoom": 2})", "Radio", ""},
        {"null", "fallback", "invalid type: unit value, expected struct StationsConfig"},
        {"[]", "fallback", "invalid type: sequence, expected struct StationsConfig"},
        {R"("x")", "fallback", "invalid type: string \"x\", expected struct StationsConfig"},
        {"3", "fallback", "invalid type: integer `3`, expected struct StationsConfig"},
        {"true", "fallback", "invalid type: boolean `true`, expected struct StationsConfig"},
        {R"({"title": "Radio", "locked": 1})", "fallback",
         "invalid type: integer `1`, expected a boolean"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        log.clear();
        std::optional<core::Json> stored;
        if (c.stored) stored = core::parse_json(*c.stored).value();
        // A copy taken before the call, since a failed decode must not overwrite or erase what the
        // user has stored.
        const auto before = stored;
        auto config = panel_config_or_default<core::StationsConfig>(stored, kPath, fallback);
        EXPECT_EQ(config.chrome.title, c.title);
        EXPECT_EQ(stored, before) << "the stored value is left alone";
        if (*c.warning)
            EXPECT_EQ(log.lines(), std::vector<std::string>{
                                       "WARN panel config: zyv_panels::stations::StationsConfig "
                                       "did not decode, using defaults: " +
                                       std::string(c.warning)});
        else
            EXPECT_TRUE(log.lines().empty());
    }
}

TEST(PanelConfigDecoding, StoredFormsFailInEitherStep) {
    LogLines log{std::string(kPanelTarget)};
    // Here the stored form is one type and the panel's configuration another. Decoding into the
    // stored type comes first, then this conversion, which refuses the title bad to stand for a
    // record that parses well but cannot be turned into a configuration.
    auto convert = [](core::SpacerConfig dump) -> base::Result<core::StationsConfig> {
        if (dump.chrome.title == "bad") return base::fail("no such mode");
        core::StationsConfig c;
        c.chrome = dump.chrome;
        return c;
    };
    auto read = [&](const char* text) {
        return panel_config_or_default<core::SpacerConfig, core::StationsConfig>(
            core::parse_json(text).value(), "T", convert, core::StationsConfig{});
    };
    EXPECT_EQ(read(R"({"title": "ok"})").chrome.title, "ok");
    EXPECT_TRUE(log.lines().empty());
    // The text decodes as the stored form and fails in the conversion; the array on the next line
    // already fails in decoding. Both end in the default configuration, whose title is unset.
    EXPECT_EQ(read(R"({"title": "bad"})").chrome.title, std::nullopt);
    EXPECT_EQ(read("[]").chrome.title, std::nullopt);
    // Both steps report through the same warning, in the order of the reads. The reason comes from
    // the step that failed, and a decoding error names the stored type, SpacerConfig, not the type
    // asked for.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "WARN panel config: T did not decode, using defaults: no such mode",
                  "WARN panel config: T did not decode, using defaults: invalid type: sequence, "
                  "expected struct SpacerConfig"}));
}

// A layout file read from its text: a key given twice in a panel's record
// is refused, the panel keeps its defaults and says why; a map's repeated
// key is no field and keeps its later value.
TEST(PanelConfigDecoding, AKeyGivenTwiceInAStoredLayoutIsRefused) {
    LogLines log{std::string(kPanelTarget)};
    constexpr std::string_view kPath = "zyv_panels::stations::StationsConfig";
    auto has = [](const std::string& line, const std::string& part) {
        return line.find(part) != std::string::npos;
    };
    // The record is wrapped as the panel entry of a layout node and read from text, because a
    // repeated key is visible in the text. This outer read must succeed even for a record with a
    // repeated key: the refusal belongs to the later step where the panel decodes its own record.
    auto from_file = [](const std::string& config) {
        auto info = core::from_text<core::dock::PanelInfo>("{\"panel\": " + config + "}");
        EXPECT_TRUE(info) << config;
        return info ? *info : core::dock::PanelInfo{};
    };
    core::StationsConfig fallback;
    fallback.chrome.title = "default";
    // An empty duplicate is a third case besides a key and null: the record is refused, but the
    // warning names SidesIn instead of the repeated key. That is how the margin row fails. The
    // colours are a map, so their repeated border key is accepted.
    const struct {
        const char* stored;
        const char* duplicate;  // the refused key, or null when it reads
    } cases[] = {
        {R"({"title": "t", "theme": {"rounding": 6, "rounding": 7}})", "rounding"},
        {R"({"title": "t", "theme": {"border_edges": {"top": true, "top": false}}})", "top"},
        {R"({"title": "t", "theme": {}, "theme": {}})", "theme"},
        {R"({"title": "t", "title": "u"})", "title"},
        {R"({"title": "t", "theme": {"margin": {"top": 1, "top": 2}}})", ""},
        {R"({"title": "t", "theme": {"colors": {"border": "#ff0000", "border": "#00ff00"}}})",
         nullptr},
        {R"({"title": "t", "theme": {"rounding": 6}})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        log.clear();
        const auto info = from_file(c.stored);
        auto config = node_config_or_default<core::StationsConfig>(info, kPath, fallback);
        // The same record is decoded a second time from the plain value tree kept in the node. For
        // records that are accepted, both ways must give the same configuration.
        const auto tree = panel_config_or_default<core::StationsConfig>(
            std::optional<core::Json>(std::get<core::dock::PanelPayload>(info).config), kPath,
            fallback);
        if (!c.duplicate) {
            EXPECT_EQ(config.chrome.title, "t");
            EXPECT_TRUE(log.lines().empty());
            EXPECT_EQ(core::config_to_json(config).value(), core::config_to_json(tree).value())
                << "the text reads as the tree does";
            continue;
        }
        EXPECT_EQ(config.chrome.title, "default") << "the record falls back whole";
        // Both reads have run by now, so a single line means that just one of the two has warned.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(has(log.lines()[0], "did not decode, using defaults")) << log.lines()[0];
        // Picks the text to look for: rounding becomes the duplicate field message with that name,
        // while an empty string selects SidesIn.
        const std::string why =
            *c.duplicate ? std::string("duplicate field `") + c.duplicate + "`" : "SidesIn";
        EXPECT_TRUE(has(log.lines()[0], why)) << log.lines()[0];
    }
}

// The program reads workspace.json and a workspace package into value trees
// before any panel reads its record: a key given twice in the record is still
// refused there, the panel keeps its defaults with one warning, and a map's
// repeated key keeps its later value.
TEST(PanelConfigDecoding, AKeyGivenTwiceInAStoredLayoutFileIsRefused) {
    LogLines log{std::string(kPanelTarget)};
    constexpr std::string_view kPath = "zyv_panels::stations::StationsConfig";
    // Builds the smallest layout with one stations panel in the centre and puts the record into it
    // as raw text. Building it from a value tree would lose the repeated key before the test
    // starts. The three closing braces end the info, the centre and the layout.
    auto dump = [](const std::string& config) {
        return R"({"version": 1, "center": {"panel_name": "stations", "children": [], "info": )"
               R"({"panel": )" +
               config + "}}}";
    };
    // The two files a layout is stored in, read as the program reads them.
    const struct {
        const char* file;
        std::function<std::optional<core::Json>(const std::string&)> layout;
    } files[] = {
        {"workspace.json",
         [&](const std::string& config) -> std::optional<core::Json> {
             auto look = core::from_text<core::LookState>(R"({"layout": )" + dump(config) + "}");
             EXPECT_TRUE(look) << (look ? "" : look.error().message);
             if (!look) return std::nullopt;
             return look->layout;
         }},
        {"workspace.json, a named layout's pending edit",
         [&](const std::string& config) -> std::optional<core::Json> {
             auto look = core::from_text<core::LookState>(
                 R"({"layout_edits": {"Dup": {"dump": )" + dump(config) + "}}}");
             EXPECT_TRUE(look) << (look ? "" : look.error().message);
             // The expectation above does not stop the test, so the name is checked again before
             // at() is called, which would throw for a missing one.
             if (!look || !look->layout_edits.contains("Dup")) return std::nullopt;
             return look->layout_edits.at("Dup").dump;
         }},
        {"a workspace package",
         [&](const std::string& config) -> std::optional<core::Json> {
             auto bundle = core::from_text<core::WorkspaceBundle>(
                 R"({"name": "Dup", "layouts": [{"name": "Dup", "dump": )" + dump(config) + "}]}");
             EXPECT_TRUE(bundle) << (bundle ? "" : bundle.error().message);
             // An empty list of layouts must end here, because front() on an empty vector is
             // undefined behaviour.
             if (!bundle || bundle->layouts.empty()) return std::nullopt;
             return bundle->layouts.front().dump;
         }},
    };
    // Repeating a key with an equal value, as in the row with border 3 twice, is refused as well:
    // what counts is the repetition, not a conflict. In the colour map the later #00ff00 replaces
    // #ff0000.
    const struct {
        const char* stored;
        const char* duplicate;  // the refused key, or null when it reads
        const char* border;     // the border colour read when it reads
    } cases[] = {
        {R"({"title": "t", "theme": {"rounding": 6, "rounding": 7}})", "rounding", nullptr},
        {R"({"title": "t", "theme": {"border": 3, "border": 3}})", "border", nullptr},
        {R"({"title": "t", "title": "u"})", "title", nullptr},
        {R"({"title": "t", "theme": {}, "theme": {"rounding": 2}})", "theme", nullptr},
        {R"({"title": "t", "theme": {"colors": {"border": "#ff0000", "border": "#00ff00"}}})",
         nullptr, "#00ff00"},
        {R"({"title": "t", "theme": {"colors": {"border": "#ff0000"}}})", nullptr, "#ff0000"},
    };
    core::StationsConfig fallback;
    fallback.chrome.title = "default";
    for (const auto& f : files) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(f.file) + ": " + c.stored);
            // The log is shared by all combinations of file and record, so it is emptied before
            // each one; otherwise the check for exactly one warning would count earlier ones.
            log.clear();
            const auto layout = f.layout(c.stored);
            ASSERT_TRUE(layout);
            // Second stage: the stored tree becomes a dock state, and this must succeed for
            // refused records too. One bad panel record then costs that panel its settings and not
            // the whole layout.
            auto state = core::dock::read_dock<core::dock::DockAreaState>(*layout);
            ASSERT_TRUE(state) << state.error().message;
            auto config =
                node_config_or_default<core::StationsConfig>(state->center.info, kPath, fallback);
            if (!c.duplicate) {
                EXPECT_EQ(config.chrome.title, "t");
                EXPECT_EQ(config.chrome.theme.colors["border"], c.border);
                EXPECT_TRUE(log.lines().empty());
                continue;
            }
            EXPECT_EQ(config.chrome.title, "default") << "the record falls back whole";
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("did not decode, using defaults"), std::string::npos)
                << log.lines()[0];
            EXPECT_NE(log.lines()[0].find(std::string("duplicate field `") + c.duplicate + "`"),
                      std::string::npos)
                << log.lines()[0];
        }
    }
}

TEST(WindowTitles, LabelsJoinTheTitleWithNothingBetween) {
    // Titles and labels are kept per window number outside any object of this test, so the checks
    // build on each other in order. The numbers 101 to 103 belong to this test within this file.
    EXPECT_EQ(record_window_title(101, "zyv - Queue"), "zyv - Queue");
    // The label carries its own leading space, since the two strings are joined as they are. It
    // stays in force until it is removed, so the new title Lyrics two lines below comes back with
    // [2] attached.
    EXPECT_EQ(record_window_label(101, std::string(" [2]")), "zyv - Queue [2]");
    EXPECT_EQ(window_title(101), "zyv - Queue") << "the plain title is recorded";
    EXPECT_EQ(record_window_title(101, "zyv - Lyrics"), "zyv - Lyrics [2]");
    EXPECT_EQ(record_window_label(101, std::nullopt), "zyv - Lyrics");
    // A label on a window that never set a title shows alone.
    EXPECT_EQ(record_window_label(102, std::string("#9")), "#9");
    EXPECT_EQ(window_title(102), "") << "re-applying records the empty title";
    // Window 103 was never recorded, which differs from the empty title of 102. For display the
    // missing title is replaced by the program's name.
    EXPECT_EQ(window_title(103), std::nullopt);
    EXPECT_EQ(window_title_text(103), "zyv");
    EXPECT_EQ(window_title_text(101), "zyv - Lyrics");
}

TEST(WindowRegistries, PopOutFlagsAndTheWorkspaceList) {
    // The flag is stored per window, and an unknown window reads as false. A window registered
    // with false therefore answers like one that was never registered, and unregistering 7 brings
    // it back to that answer.
    register_popout_window(7, true);
    register_popout_window(8, false);
    EXPECT_TRUE(popout_window_flag(7));
    EXPECT_FALSE(popout_window_flag(8)) << "opened straight from a preset";
    EXPECT_FALSE(popout_window_flag(9));
    unregister_popout_window(7);
    EXPECT_FALSE(popout_window_flag(7));

    // The window list is shared by the whole process, so entries left by other tests are removed
    // before the order is checked.
    clear_workspace_windows();
    EXPECT_FALSE(find_open_window());
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    auto third = std::make_unique<QObject>();
    // The entries take plain pointers while the test keeps ownership. A later reset() thus
    // destroys a workspace whose entry is still listed. The window added last is found first.
    add_workspace_window({1, first.get(), {}});
    add_workspace_window({2, second.get(), {}});
    add_workspace_window({3, third.get(), {}});
    EXPECT_EQ(find_open_window()->first, 3u);
    // Raising moves window 2 to the front of the search, ahead of 3. The unknown number 42 must
    // leave that order untouched.
    raise_window_entry(2);
    EXPECT_EQ(find_open_window()->first, 2u);
    raise_window_entry(42);
    EXPECT_EQ(find_open_window()->first, 2u);
    // The search order is now 2, 3, 1. With the workspace of 2 destroyed its entry is passed over
    // and 3 is found; once the other two are gone as well, nothing is.
    second.reset();
    EXPECT_EQ(find_open_window()->first, 3u) << "entries whose workspace is gone are skipped";
    third.reset();
    first.reset();
    EXPECT_FALSE(find_open_window());
}

class FakeHost final : public TabHost {
public:
    explicit FakeHost(bool visible) : visible_(visible) {}
    void add_panel(std::shared_ptr<PanelView> panel, bool activate) override {
        added.emplace_back(std::move(panel), activate);
    }
    void remove_panel(const PanelView&) override { ++removed; }
    bool is_visible() const override { return visible_; }
    std::vector<std::pair<std::shared_ptr<PanelView>, bool>> added;
    int removed = 0;

private:
    bool visible_;
};

TEST(TabHostsRegistry, NewestVisibleLiveGroup) {
    TabHosts hosts;
    EXPECT_EQ(hosts.newest_visible(), nullptr);
    auto old_visible = std::make_shared<FakeHost>(true);
    auto newer_visible = std::make_shared<FakeHost>(true);
    auto newest_hidden = std::make_shared<FakeHost>(false);
    // The registry does not keep a group alive: resetting the test's pointer is enough to end it.
    // The hidden group is the newest throughout and must be passed over each time a visible one is
    // searched for.
    hosts.add(old_visible);
    hosts.add(newer_visible);
    hosts.add(newest_hidden);
    EXPECT_EQ(hosts.newest_visible(), newer_visible);
    newer_visible.reset();
    EXPECT_EQ(hosts.newest_visible(), old_visible);
    old_visible.reset();
    EXPECT_EQ(hosts.newest_visible(), nullptr);
    // The hidden group is the one still held by the test. It counts as live, because being hidden
    // rules a group out of newest_visible() but not out of the list.
    EXPECT_EQ(hosts.live().size(), 1u);
}

// A group its panel joins again is listed once, as the newest.
TEST(TabHostsRegistry, AGroupAddedAgainIsListedOnceAsTheNewest) {
    TabHosts hosts;
    auto first = std::make_shared<FakeHost>(true);
    auto second = std::make_shared<FakeHost>(true);
    hosts.add(first);
    hosts.add(second);
    // Joining again moves the first group from the front to the end. The live list runs from
    // oldest to newest, so it reads second, first.
    hosts.add(first);
    const auto live = hosts.live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0], second);
    EXPECT_EQ(live[1], first);
    EXPECT_EQ(hosts.newest_visible(), first);
}

TEST(StripMarks, ProgressFractions) {
    // A fraction needs a progress state and a duration above zero. Without either there is no
    // result at all, which also avoids a division by zero.
    EXPECT_FALSE(progress_fractions(ProgressState{5, {}}, 0.0));
    EXPECT_FALSE(progress_fractions(ProgressState{5, {}}, std::nullopt));
    EXPECT_FALSE(progress_fractions(std::nullopt, 10.0));
    // Position 5 of 10 gives 0.5, and 13 loaded of 10 gives 1.3. Values past the end are passed
    // on, so code that draws from them has to do its own limiting.
    auto one = progress_fractions(ProgressState{5, {}}, 10.0);
    EXPECT_FLOAT_EQ(one->playhead, 0.5f);
    EXPECT_FALSE(one->loaded);
    auto two = progress_fractions(ProgressState{5, 13.0}, 10.0);
    EXPECT_FLOAT_EQ(*two->loaded, 1.3f) << "not clamped here";
}

TEST(StripMarks, PlayheadFills) {
    const StripBounds b{10, 20, 100, 30};
    auto fills = playhead_fills(ProgressFractions{0.25f, 0.75f}, b, 1);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0].x, 35);
    EXPECT_FLOAT_EQ(fills[0].width, 50);
    EXPECT_FLOAT_EQ(fills[0].alpha, 48.0f / 255);
    EXPECT_FLOAT_EQ(fills[1].x, 35 - 0.75f);
    EXPECT_FLOAT_EQ(fills[1].width, 1.5f);
    EXPECT_FLOAT_EQ(fills[1].alpha, 204.0f / 255);
    EXPECT_FLOAT_EQ(fills[2].x, 85 - 0.75f);
    // Nothing is returned when the last argument is 0, nor for a strip without width, so callers
    // get an empty list rather than invisible fills.
    EXPECT_TRUE(playhead_fills(ProgressFractions{0.25f, 0.75f}, b, 0).empty());
    EXPECT_TRUE(playhead_fills(ProgressFractions{0.5f, {}}, {0, 0, 0, 30}, 1).empty());
    // Past the end the playhead sits at the right edge; a loaded point
    // behind it draws only its line.
    auto behind = playhead_fills(ProgressFractions{1.3f, 0.5f}, b, 2);
    ASSERT_EQ(behind.size(), 2u);
    EXPECT_FLOAT_EQ(behind[0].x, 110 - 0.75f);
    EXPECT_FLOAT_EQ(behind[1].x, 60 - 0.75f);
    EXPECT_FLOAT_EQ(marks_alpha(1), 230.0f / 255);
    EXPECT_EQ(marks_alpha(0), 0);
}

// The accent's alpha at one pixel after painting marks on a transparent image.
int mark_alpha_at(float height, int x, int y) {
    // The image is 12 high, more than the strips tested, so pixels below the strip can be read
    // too. The playhead at 0.5 puts the mark at x 20. Painting has to end before the pixels are
    // read.
    QImage image(40, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint_position_marks(painter, {0, 0, 40, height}, {0.5f}, 1, QColor(255, 0, 0));
    painter.end();
    return qAlpha(image.pixel(x, y));
}

TEST(StripMarks, MarksNeedAStripTallerThanSixPixels) {
    // At height 6 the mark is left out altogether; at 7 it appears. The pixels checked next trace
    // its shape: solid in the middle, open at the top centre, present beside that and gone further
    // down.
    EXPECT_EQ(mark_alpha_at(6, 20, 3), 0);
    EXPECT_GT(mark_alpha_at(7, 20, 5), 200) << "the pointer's body below the notch";
    EXPECT_EQ(mark_alpha_at(7, 20, 1), 0) << "the notch at the top centre";
    EXPECT_GT(mark_alpha_at(7, 17, 1), 100) << "the top edge beside the notch";
    EXPECT_EQ(mark_alpha_at(7, 20, 9), 0) << "nothing below the apex";
    // A fraction of 2 would put the mark at 80 on a strip 40 wide. It is held at 40 so that it
    // stays at the strip's end.
    const auto t = mark_triangles({0, 0, 40, 7}, 2.0f);
    EXPECT_FLOAT_EQ(t[0].a.x, 40) << "clamped to the right edge";
}

TEST(StripMarks, FrameMaxSize) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        std::optional<float> min, max;
        float expected;
    };
    // The maximum gives way to the minimum: 200 with 100 yields 200. A missing or NaN minimum
    // counts as the default of 40, so a maximum of 30 yields 40. A missing, NaN or infinite
    // maximum means no limit and becomes FLT_MAX, the largest finite float. Even minus infinity is
    // read as no limit, not as a very small one.
    const Case cases[] = {
        {200, 100, 200},
        {-5, 50, 50},
        {std::nullopt, 30, 40},
        {500, std::nullopt, FLT_MAX},
        {std::nullopt, kNaN, FLT_MAX},
        {kNaN, 10, 40},
        {std::nullopt, kInf, FLT_MAX},
        {-kInf, 20, 40},
        {std::nullopt, -kInf, FLT_MAX},
    };
    for (const auto& c : cases) {
        core::PanelChrome chrome;
        // Both directions get the same pair and the same default, so one expected number checks
        // that width and height follow the same rules.
        chrome.min_width = c.min;
        chrome.max_width = c.max;
        chrome.max_height = c.max;
        chrome.min_height = c.min;
        const auto size = frame_max_size(chrome, 40, 40);
        EXPECT_EQ(size.width, c.expected) << c.min.value_or(-1) << " " << c.max.value_or(-1);
        EXPECT_EQ(size.height, c.expected);
    }
    core::PanelChrome chrome;
    // A negative minimum is raised to 0 and does not fall back to the default of 40. The height is
    // not set and does take its default, 60.
    chrome.min_width = -5;
    EXPECT_EQ(frame_min_size(chrome, 40, 60), (PanelSize{0, 60}));
}

TEST(StripMarks, NumberTexts) {
    // Kilohertz are rounded to two decimals and trailing zeros are dropped: 44056 is 44.056 and
    // shows as 44.06, while 44095 rounds to 44.10 and shows as 44.1. Zero gives an empty text, and
    // large values get thousands separators.
    const std::pair<std::uint32_t, const char*> khz[] = {
        {0, ""},         {44100, "44.1"},  {48000, "48"},   {22050, "22.05"},
        {88200, "88.2"}, {44056, "44.06"}, {44095, "44.1"}, {4294967295u, "4,294,967.3"},
    };
    for (const auto& [hz, text] : khz) EXPECT_EQ(format_khz(hz), text) << hz;
    // Milliseconds are cut off, not rounded, so 59999 still reads 0:59. Hours appear from 3600000
    // on, and minutes are then padded: 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as
    // 1:02:05.
    const std::pair<std::uint64_t, const char*> durations[] = {
        {59999, "0:59"},      {187000, "3:07"},     {3599999, "59:59"},
        {3600000, "1:00:00"}, {3725000, "1:02:05"},
    };
    for (const auto& [ms, text] : durations) EXPECT_EQ(format_duration_ms(ms), text) << ms;
    EXPECT_EQ(hover_time_text(0, 200), "0:00");
    // The first argument is a fraction of the track and the second its length in seconds: the far
    // end of 200 seconds is 3:20.
    EXPECT_EQ(hover_time_text(1, 200), "3:20");
}

TEST(PanelSurfaces, PlanFollowsTheDescription) {
    EXPECT_TRUE(surface_plan({}).plain());
    PanelSurface top_border;
    // The sides are given as top, right, bottom, left. The negative bottom is raised to 0, and one
    // positive side is enough for the plan to have a border.
    top_border.border = {2, 0, -1, 0};
    auto plan = surface_plan(top_border);
    EXPECT_TRUE(plan.has_border);
    EXPECT_EQ(plan.border, (core::Sides{2, 0, 0, 0}));
    PanelSurface left_pad;
    left_pad.padding.left = 4;
    EXPECT_EQ(surface_plan(left_pad).padding, (core::Sides{0, 0, 0, 4}));
    PanelSurface framed;
    // With a margin the drag area has to be the outer item, or the strip around the content would
    // not react. Once the margin is taken away below, the content is the whole surface and carries
    // the drag itself.
    framed.margin = core::Sides::all(6);
    framed.drag = true;
    framed.rounding = 8;
    plan = surface_plan(framed);
    EXPECT_EQ(plan.margin, core::Sides::all(6));
    EXPECT_EQ(plan.drag, SurfacePlan::Drag::Outer) << "the margin strip moves the window too";
    EXPECT_EQ(plan.radius, 8);
    framed.margin = {};
    EXPECT_EQ(surface_plan(framed).drag, SurfacePlan::Drag::Content);
}

TEST(PanelSurfaces, BorderColourAsHueSaturationLightness) {
    struct Case {
        design::Color rgba;
        Hsla hsla;
    };
    // Hue is a fraction of a full turn. For 0.2, 0.4, 0.6 the largest part is blue and the spread
    // is 0.4: lightness is 0.4, saturation 0.4 / 0.8 = 0.5, and hue (4 - 0.5) / 6 = 7/12. Magenta
    // would give a negative hue and wraps to 5/6. Greys have no spread, so hue and saturation are
    // 0.
    const Case cases[] = {
        {{1, 0, 0, 1}, {0, 1, 0.5f, 1}},
        {{0, 1, 0, 0.5f}, {1.0f / 3, 1, 0.5f, 0.5f}},
        {{0, 0, 1, 1}, {2.0f / 3, 1, 0.5f, 1}},
        {{1, 0, 1, 1}, {5.0f / 6, 1, 0.5f, 1}},  // red largest, green below blue
        {{0, 0, 0, 1}, {0, 0, 0, 1}},
        {{1, 1, 1, 1}, {0, 0, 1, 1}},
        {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f, 1}},
        {{0.2f, 0.4f, 0.6f, 1}, {7.0f / 12, 0.5f, 0.4f, 1}},
    };
    for (const auto& c : cases) {
        const Hsla got = rgba_to_hsla(c.rgba);
        // The three computed parts are compared with a small tolerance for float rounding. Alpha
        // is copied through and must match exactly.
        EXPECT_NEAR(got.h, c.hsla.h, 1e-5) << c.rgba.r << "," << c.rgba.g << "," << c.rgba.b;
        EXPECT_NEAR(got.s, c.hsla.s, 1e-5);
        EXPECT_NEAR(got.l, c.hsla.l, 1e-5);
        EXPECT_EQ(got.a, c.hsla.a);
    }
}

// Flattens a head to strings that can be compared in one go. Items without text get a name in
// angle brackets; the rest show the text they would draw.
std::vector<std::string> texts(const HeadRow& row) {
    std::vector<std::string> out;
    for (const auto& item : row.items) {
        switch (item.kind) {
            case HeadItem::Kind::Spacer: out.push_back("<spacer>"); break;
            case HeadItem::Kind::Divider: out.push_back("<divider>"); break;
            case HeadItem::Kind::Art: out.push_back("<art>"); break;
            default: out.push_back(item.text);
        }
    }
    return out;
}

TEST(GroupHeads, PiecesBecomeTexts) {
    using P = HeadPiece;
    GroupHeadData d;
    d.artist = "Ada";
    d.album = "Blue";
    d.genre = "Jazz";
    d.tracks = 1;
    d.duration_ms = 3599999;
    d.year = 1999;
    struct Case {
        std::vector<P> pieces;
        std::function<void(GroupHeadData&)> edit;
        std::vector<std::string> shown;
    };
    // Neighbouring text pieces are joined with a bar into one item, and a spacer splits them.
    // Pieces without a value drop out along with their bar, as quality does in the second row. A
    // missing artist is skipped while an album can stand in for it, but when nothing names the
    // group a single Unknown appears. Year 0 counts as no year, and a divider stays even when its
    // neighbours are gone.
    const Case cases[] = {
        {{P::tracks, P::time, P::spacer, P::year},
         nullptr,
         {"1 track | 59:59", "<spacer>", "1999"}},
        {{P::spacer, P::genre, P::quality, P::tracks, P::time},
         [](auto& d) {
             d.tracks = 12;
             d.duration_ms = 3600000;
         },
         {"<spacer>", "Jazz | 12 tracks | 1:00:00"}},
        {{P::artist, P::album}, [](auto& d) { d.artist.clear(); }, {"Blue"}},
        {{P::artist, P::album},
         [](auto& d) {
             d.artist.clear();
             d.album.clear();
         },
         {"Unknown"}},
        {{P::artist}, [](auto& d) { d.artist.clear(); }, {"Unknown"}},
        {{P::year, P::divider, P::art}, [](auto& d) { d.year = 0; }, {"<divider>"}},
        {{P::art}, [](auto& d) { d.art = GroupHeadData::Art::Placeholder; }, {"<art>"}},
    };
    for (const auto& c : cases) {
        // Each case edits a fresh copy, so a cleared artist or a changed count does not leak into
        // the next one.
        GroupHeadData data = d;
        if (c.edit) c.edit(data);
        EXPECT_EQ(texts(render_group_head(c.pieces, data, {}, false)), c.shown);
    }
}

TEST(GroupHeads, ProminentHeads) {
    GroupHeadData d;
    d.artist = "Ada";
    d.year = 1999;
    d.tile_in_gutter = true;
    HeadLayout layout;
    layout.gutter_used = true;
    layout.gutter_tile = 64;
    layout.gutter_offset = 10;
    layout.art_side = ArtSide::right;
    auto row = render_group_head(default_artist_head_pieces(), d, layout, true);
    // The tile hangs in the gutter on the right, so the text must end before it: the usual 8 plus
    // the tile's 64 plus the offset of 10 makes 82. The left side keeps its 8.
    EXPECT_EQ(row.padding_right, 82);
    EXPECT_EQ(row.padding_left, 8);
    EXPECT_EQ(row.items[0].size, 1.125f);
    EXPECT_TRUE(row.items[0].elide);
    EXPECT_EQ(row.items[2].color, "text_secondary");
    // The same data without prominence reserves no room for the tile, although the layout still
    // describes one, and goes back to normal size and a fainter colour.
    row = render_group_head(default_artist_head_pieces(), d, layout, false);
    EXPECT_EQ(row.padding_right, 8);
    EXPECT_EQ(row.items[0].size, 1.0f);
    EXPECT_EQ(row.items[2].color, "text_faint");
}

TEST(TileFaces, FacesAndCovers) {
    TileInput in;
    in.name = "Jazz";
    in.cover_count = 3;
    auto look = render_tile_face(in);
    EXPECT_EQ(look.kind, TileLook::Kind::Cover) << "three covers show one";
    // Five covers are enough for a mosaic, where three fell back to a single picture.
    in.cover_count = 5;
    EXPECT_EQ(render_tile_face(in).kind, TileLook::Kind::Mosaic);
    in.face = TileFace::tinted;
    // The flags say which covers are already available. One present cover at the front is enough
    // for the tinted face to show its mosaic, in grey with a colour wash over it.
    in.covers = {true, false, false, false};
    look = render_tile_face(in);
    EXPECT_EQ(look.kind, TileLook::Kind::Mosaic);
    EXPECT_TRUE(look.grayscale);
    EXPECT_TRUE(look.tint);
    // Tinted, the first cover not in (or without a picture): a named group
    // is its card, with neither mosaic nor wash.
    for (const std::uint32_t count : {1u, 5u}) {
        in.cover_count = count;
        // At most four flags are needed, as many as the mosaic row above lists: a count of 1 gives
        // one flag and a count of 5 gives four, with no picture ready in either.
        in.covers.assign(std::min(count, 4u), false);
        look = render_tile_face(in);
        EXPECT_EQ(look.kind, TileLook::Kind::Card) << count << " covers, none in";
        EXPECT_FALSE(look.tint) << count;
    }
    // Without covers the name decides. A named group still gets its card; with the name cleared
    // too there is nothing to write on it, so a placeholder with seed 0 is left.
    in.covers.clear();
    in.cover_count = 0;
    EXPECT_EQ(render_tile_face(in).kind, TileLook::Kind::Card);
    in.name.clear();
    EXPECT_EQ(render_tile_face(in).kind, TileLook::Kind::Placeholder);
    EXPECT_EQ(render_tile_face(in).seed, 0u);
    in.face = TileFace::mosaic;
    EXPECT_EQ(render_tile_face(in).kind, TileLook::Kind::Placeholder);
    in.face = TileFace::gradient;
    in.name = "Jazz";
    // The same input is rendered twice to show that the look depends on the input alone. A seed
    // that varied between calls would change a tile's colours each time it is drawn.
    const auto a = render_tile_face(in);
    const auto b = render_tile_face(in);
    EXPECT_TRUE(a.gradient);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.first, b.first);
    // The angle is taken from the upper bits of the seed and reduced to whole degrees from 0 to
    // 359, so it is fixed by the seed as the colours are.
    EXPECT_EQ(a.angle, float((a.seed >> 45) % 360));
    EXPECT_NE(a.seed, 0u);
    EXPECT_EQ(tile_face_label(TileFace::color), "Color Card");
}

TEST(PanelHelpers, LogFrequency) {
    // The scale runs from 20 to 20000, a factor of 1000, so a position x gives 20 * 1000^x.
    // Halfway that is 20 * 31.62 = 632.46, not the arithmetic middle. Positions outside 0 to 1 are
    // held at the ends.
    EXPECT_DOUBLE_EQ(log_frequency(0), 20);
    EXPECT_NEAR(log_frequency(0.5), 632.46, 0.01);
    EXPECT_DOUBLE_EQ(log_frequency(1), 20000);
    EXPECT_DOUBLE_EQ(log_frequency(-3), 20);
    EXPECT_DOUBLE_EQ(log_frequency(7), 20000);
}

// A menu of Play, a separator, a disabled Rate, the submenu Send (Queue,
// Playlist) and Close: what each key does and where the highlight goes.
TEST(MenuKeys, TheHighlightSkipsWhatCannotBeChosenAndWraps) {
    int ran = 0;
    std::string last;
    auto action = [&](const char* id) {
        MenuEntry e;
        e.id = id;
        // The id is captured by copy, because the parameter is gone by the time the entry runs.
        // The counter and the last id are captured by reference and live as long as the test.
        e.action = [&, id] {
            ++ran;
            last = id;
        };
        return e;
    };
    Menu send;
    send.add(action("queue")).add(action("playlist"));
    MenuEntry rate = action("rate");
    rate.enabled = false;
    Menu menu;
    // Separators and disabled entries take up an index like the others: play is 0, the separator
    // 1, rate 2, send 3 and close 4. The numbers in the steps below rely on this.
    menu.add(action("play")).separator().add(std::move(rate));
    menu.submenu("send", "Send", "", std::move(send)).add(action("close"));
    MenuModel model(std::move(menu));
    using M = MenuModel;
    struct Step {
        const char* key;
        bool nested;
        int outcome;
        int highlighted;
    };
    // The steps run in sequence on one model, so each starts from the highlight the previous one
    // left. Inserting or moving a row changes what the later rows have to expect. Keys that are
    // ignored or that open or close something leave the highlight where it is.
    const Step steps[] = {
        {"up", false, M::KeyMoved, 4},      // nothing highlighted: Up starts at the bottom
        {"down", false, M::KeyMoved, 0},    // wraps to the top
        {"down", false, M::KeyMoved, 3},    // past the separator and the disabled entry
        {"left", false, M::KeyIgnored, 3},  // no level to close at the top
        {"right", false, M::KeyOpensSubmenu, 3},
        {"enter", false, M::KeyOpensSubmenu, 3},
        {"up", false, M::KeyMoved, 0},
        {"right", false, M::KeyIgnored, 0},  // no submenu here
        {"end", false, M::KeyMoved, 4},
        {"home", false, M::KeyMoved, 0},
        {"escape", false, M::KeyClosesLevel, 0},
        {"x", false, M::KeyIgnored, 0},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(model.key(QString::fromLatin1(s.key), s.nested), s.outcome) << s.key;
        EXPECT_EQ(model.highlighted(), s.highlighted) << s.key;
    }
    // Enter was pressed on the submenu entry, which opens it and must not count as running an
    // action.
    EXPECT_EQ(ran, 0);

    MenuModel* sub = model.submenu_at(3);
    ASSERT_NE(sub, nullptr);
    sub->highlightFirst();
    EXPECT_EQ(sub->highlighted(), 0);
    // The same key was ignored at the top level. In a nested menu it closes that level, which is
    // why the caller has to say which of the two it is.
    EXPECT_EQ(sub->key("left", true), M::KeyClosesLevel);
    int triggered = 0;
    // The connection is made on the outer model although the key goes to the submenu. A run inside
    // the submenu must be reported by its parent, or the open menu would not learn that it should
    // close.
    QObject::connect(&model, &MenuModel::triggered, [&] { ++triggered; });
    EXPECT_EQ(sub->key("down", true), M::KeyMoved);
    EXPECT_EQ(sub->key("space", true), M::KeyRan);
    EXPECT_EQ(last, "playlist");
    EXPECT_EQ(triggered, 1) << "running a submenu entry closes the whole menu";

    // The highlight stood on 0 from the steps above. Asking for the disabled entry clears it
    // instead of keeping the old one, so Enter afterwards has nothing to run and the count stays
    // at the one action from the submenu.
    model.set_highlighted(2);
    EXPECT_EQ(model.highlighted(), -1) << "a disabled entry cannot be highlighted";
    EXPECT_EQ(model.key("enter", false), M::KeyIgnored) << "Enter with nothing highlighted";
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace zyv::panel_api
