// The rating control, the track-list columns and the cells of a track row,
// with the writes going through a catalogue over a temporary library.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>
#include <limits>
#include <memory>

#include "core/store/live_settings.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/projection/source_labels.h"
#include "library/tags/edit_values.h"
#include "library_rig.h"
#include "panel_api/rating_ui/rating.h"
#include "panel_api/track_ui/cell_fit.h"
#include "panel_api/track_ui/track_cells.h"
#include "panel_api/track_ui/track_columns.h"
#include "services/plugins/plugin_service.h"

namespace zyv::panel_api {
namespace {

using Slots = std::vector<StarSlot>;

Slots slots_of(std::uint8_t rating, std::uint8_t hover, bool dots) {
    Slots out;
    for (int i = 1; i <= 5; ++i) out.push_back(star_slot(i, rating, hover, dots));
    return out;
}

constexpr auto P = StarSlot::Preview;
constexpr auto D = StarSlot::Dot;
constexpr auto F = StarSlot::Filled;
constexpr auto O = StarSlot::Outline;

TEST(Rating, StarSlots) {
    struct Case {
        std::uint8_t rating, hover;
        bool dots;
        Slots want;
    };
    const Case cases[] = {
        {0, 0, false, {O, O, O, O, O}},  {0, 0, true, {D, D, D, D, D}},
        {9, 0, false, {O, O, O, O, O}},  // below half a star
        {10, 0, false, {F, O, O, O, O}}, {50, 0, false, {F, F, F, O, O}},
        {90, 0, false, {F, F, F, F, F}}, {40, 4, false, {P, P, P, P, O}},
        {40, 4, true, {P, P, P, P, D}},  {100, 0, true, {F, F, F, F, F}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slots_of(c.rating, c.hover, c.dots), c.want) << int(c.rating) << " " << c.dots;
}

TEST(Rating, ClicksSetAndClear) {
    EXPECT_EQ(star_click_value(3, 50), 60) << "three stars show 50; the third star sets 60";
    EXPECT_EQ(star_click_value(3, 60), 0) << "a second click clears";
    EXPECT_EQ(star_click_value(5, 100), 0);
    EXPECT_EQ(segment_click_value(15, 73), 75);
    EXPECT_EQ(segment_click_value(15, 75), 0);
    int filled = 0;
    for (int k = 1; k <= 20; ++k) filled += segment_filled(k, 73);
    EXPECT_EQ(filled, 14);
    EXPECT_FALSE(segment_filled(1, 0));
    EXPECT_EQ(rating_label_text(0), "-");
    EXPECT_EQ(rating_label_text(73), "7.3");
    EXPECT_EQ(rating_label_text(70), "7");
    EXPECT_EQ(rating_label_text(100), "10");
}

TEST(Rating, TenthsTypedIntoAField) {
    struct Case {
        const char* text;
        std::optional<std::uint8_t> want;
    };
    const Case cases[] = {{" 7.5 ", 75}, {"10", 100}, {"0", 0},    {"6.04", 60}, {"6.06", 61},
                          {"10.01", {}}, {"-1", {}},  {"abc", {}}, {"", {}},     {"inf", {}},
                          {"nan", {}},   {"7,5", {}}, {"1e0", 10}};
    for (const Case& c : cases) EXPECT_EQ(library::parse_tenths(c.text), c.want) << c.text;

    std::string field = "x";
    TextFieldTarget target([&](std::string t) { field = std::move(t); });
    target.apply(star_click_value(3, 0));
    EXPECT_EQ(field, "6");
    target.apply(segment_click_value(15, 60));
    EXPECT_EQ(field, "7.5");
    target.apply(0);
    EXPECT_EQ(field, "");
}

TEST(Rating, OnePreviewAtATime) {
    testing::gui_app();
    set_rating_hover(7, 3, nullptr);
    EXPECT_EQ(rating_hover_count(7), 3);
    EXPECT_EQ(rating_hover_count(8), 0) << "another control shows no preview";
    RatingController a, b;
    a.set_key(7);
    b.set_key(7);
    a.set_rating(20);
    EXPECT_EQ(a.slotKind(3), int(StarSlot::Preview));
    EXPECT_EQ(b.slotKind(3), int(StarSlot::Preview)) << "the same key previews together";
    clear_rating_hover(8, nullptr);
    EXPECT_EQ(rating_hover_count(7), 3) << "another key does not clear it";
    clear_rating_hover(7, nullptr);
    EXPECT_EQ(rating_hover().key, 7u) << "the key stays";
    EXPECT_EQ(rating_hover_count(7), 0);
}

TEST(Rating, AControlThatGoesUnderThePointerTakesItsPreviewAlong) {
    testing::gui_app();
    // A row recycled for another track, or closed with its panel, under a
    // resting pointer gets no leave; its track must not keep the preview.
    enum class Ends { destroyed, rekeyed };
    for (Ends end : {Ends::destroyed, Ends::rekeyed}) {
        auto hovered = std::make_unique<RatingController>();
        hovered->set_key(11);
        RatingController bystander;  // the same track elsewhere, not under the pointer
        bystander.set_key(11);
        hovered->pointerOver(4, nullptr);
        ASSERT_EQ(rating_hover_count(11), 4);
        if (end == Ends::destroyed)
            hovered.reset();
        else
            hovered->set_key(12);
        EXPECT_EQ(rating_hover_count(11), 0) << int(end);
        EXPECT_EQ(bystander.slotKind(1), int(StarSlot::Outline)) << int(end);
    }
    // A control that never held the preview leaves another's alone.
    RatingController a;
    a.set_key(21);
    a.pointerOver(2, nullptr);
    {
        RatingController idle;
        idle.set_key(21);
    }
    EXPECT_EQ(rating_hover_count(21), 2);
}

class CellWrites : public testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        track = add({.path = "/m/a.flac"});
        unknown = add({.source = "unknown", .path = "/m/u.flac"});
        open_catalogue();
    }
    std::int64_t track = 0, unknown = 0;
};

TEST_F(CellWrites, AStarClickWritesTheRating) {
    RatingController control;
    control.set_key(std::uint64_t(track));
    control.set_library(catalogue.get());
    control.set_track_id(track);
    control.set_rating(50);
    control.pressStar(3);
    EXPECT_EQ(integer("SELECT rating FROM tracks WHERE id = " + std::to_string(track)), 60);
    control.set_rating(60);
    control.pressStar(3);
    EXPECT_EQ(integer("SELECT rating FROM tracks WHERE id = " + std::to_string(track)), 0);
    control.set_rating(0);
    control.pressSegment(15);
    EXPECT_EQ(integer("SELECT rating FROM tracks WHERE id = " + std::to_string(track)), 75);

    RatingController nowhere;  // a track target without a track id
    nowhere.set_library(catalogue.get());
    nowhere.pressStar(2);
    EXPECT_EQ(integer("SELECT count(*) FROM tracks WHERE rating = 40"), 0);
}

TEST_F(CellWrites, TheHeartTogglesOneTrack) {
    toggle_favourite(catalogue.get(), track, false);
    EXPECT_EQ(catalogue->catalog_favourite_ids(), std::vector<std::int64_t>{track});
    toggle_favourite(catalogue.get(), track, true);
    EXPECT_TRUE(catalogue->catalog_favourite_ids().empty());
}

TEST(TrackColumns, CatalogueOrderAndMembership) {
    const auto common = default_track_columns();
    EXPECT_EQ(visible_column_ids(common),
              (std::vector<std::string>{"cover", "name", "artist", "album", "duration"}));
    EXPECT_EQ(common[3].label, i18n::tr("head-piece-artist"));

    struct Kind {
        const char* name;
        std::vector<TrackColumn> catalogue;
        std::size_t size;
        std::vector<std::string> on;
    };
    const Kind kinds[] = {
        {"queue", queue_track_columns(), 11, {"number", "name", "artist"}},
        {"playlists", playlists_track_columns(), 12,
         {"number", "name", "artist", "rating", "favourite"}},
        {"history", history_track_columns(), 13,
         {"name", "artist", "plays", "lastplayed", "rating", "favourite"}},
        {"bookmarks", default_track_columns(), 10,
         {"cover", "name", "artist", "album", "duration"}},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind.catalogue.size(), kind.size) << kind.name;
        EXPECT_EQ(visible_column_ids(kind.catalogue), kind.on) << kind.name;
        EXPECT_EQ(kind.catalogue.front().id, "cover") << kind.name;
        EXPECT_EQ(kind.catalogue.back().id, "favourite") << kind.name;
    }
    const auto history = history_track_columns();
    EXPECT_EQ(history[9].id, "plays");
    EXPECT_EQ(history[10].id, "lastplayed");
    EXPECT_EQ(history[10].label, i18n::tr("history-column-last-played"));
    EXPECT_TRUE(drawn_column_ids(common, {"Cover", "lastplayed"}).empty())
        << "keys match exactly, and a key of another kind draws nothing";

    EXPECT_EQ(drawn_column_ids(common, {"duration", "name", "name", "nope"}),
              (std::vector<std::string>{"name", "duration"}));
    EXPECT_TRUE(drawn_column_ids(common, {}).empty());
    EXPECT_TRUE(drawn_column_ids(common, {"source", "x"}).empty());

    std::vector<std::string> columns{"name", "artist", "duration"};
    set_column(columns, "artist", false);
    set_column(columns, "artist", true);
    EXPECT_EQ(columns, (std::vector<std::string>{"name", "duration", "artist"}));
    set_column(columns, "name", true);
    EXPECT_EQ(columns, (std::vector<std::string>{"name", "duration", "artist"}))
        << "a column already on is not added twice";
    EXPECT_EQ(drawn_column_ids(common, columns),
              (std::vector<std::string>{"name", "artist", "duration"}))
        << "where a cell is drawn does not follow the list's order";
}

TEST(TrackColumns, CellsOfEachKind) {
    core::set_show_readings(true);
    TrackCells cells;
    cells.title = "東京";
    cells.title_reading = "Tōkyō";
    cells.artist = "Beyoncé";
    cells.artist_reading = "Beyonce";
    cells.album = "Blue";
    cells.album_reading = "Blue";
    cells.current = true;
    cells.number = 0;
    cells.duration_ms = 0;
    cells.year = 0;
    cells.plays = 12345;

    auto name = track_cell("name", cells, false, 30);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->kind, CellLook::Kind::Flexible);
    EXPECT_EQ(name->reading, "Tōkyō");
    EXPECT_EQ(name->color, "accent") << "the current track's title";
    EXPECT_EQ(track_cell("artist", cells, false, 30)->reading, "") << "accents fold to ASCII";
    EXPECT_EQ(track_cell("album", cells, false, 30)->reading, "");
    EXPECT_EQ(track_cell("artist", cells, false, 30)->color, "text_secondary");
    EXPECT_EQ(track_cell("number", cells, false, 30)->text, "0");
    const auto year = track_cell("year", cells, false, 30);
    EXPECT_EQ(year->text, "");
    EXPECT_EQ(year->width, 56) << "full width even when empty";
    EXPECT_TRUE(year->scaled);
    EXPECT_EQ(track_cell("duration", cells, false, 30)->text, "");
    // The normal cell writes plain digits; only the compact cell groups them.
    EXPECT_EQ(track_cell("plays", cells, false, 30)->text, "12345 plays");
    EXPECT_EQ(track_cell("plays", cells, true, 30)->kind, CellLook::Kind::CompactPlays);
    EXPECT_EQ(track_cell("cover", cells, false, 30)->width, 24);
    EXPECT_EQ(track_cell("cover", cells, false, 6)->width, 0) << "the side is not clamped";
    EXPECT_FALSE(track_cell("source", cells, false, 30));
    EXPECT_FALSE(track_cell("favouritesx", cells, false, 30));
    cells.duration_ms = 61000;
    cells.current = false;
    EXPECT_EQ(track_cell("duration", cells, false, 30)->text, "1:01");
    EXPECT_EQ(track_cell("name", cells, false, 30)->color, "text");

    core::set_show_readings(false);
    EXPECT_EQ(track_cell("name", cells, false, 30)->reading, "");
    core::set_show_readings(true);
}

// A line shows what fits: trailing fixed cells give way, last first, until the
// names keep their minimum; cells before the first name and lines without a
// name stay whole.
TEST(CellFit, TrailingFixedCellsGiveWayToTheNames) {
    const struct {
        std::vector<float> widths;  // negative: flexible
        float width;
        std::size_t shown;
    } cases[] = {
        // The history's six: 2 x 48 + 56 + 84 + 74 + 15 + 5 gaps of 8 = 365.
        {{-1, -1, 56, 84, 74, 15}, 365, 6},
        {{-1, -1, 56, 84, 74, 15}, 364, 5},
        {{-1, -1, 56, 84, 74, 15}, 284, 4},
        {{-1, -1, 56, 84, 74, 15}, 100, 2},
        {{24, -1, 64}, 50, 2},  // the cover before the name stays
        {{22, 56}, 10, 2},      // no name to make room for
        {{}, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cells_that_fit(c.widths, c.width, 8, 48), c.shown)
            << c.widths.size() << " cells in " << c.width;
}

// The flexible cells share the line equally while the title's text fits its
// share; past that the title keeps what its text needs first and the others
// give way, down to their least each, so a narrow line still reads the title;
// the cell after a whole title keeps a start that reads from what is left.
TEST(CellFit, TheTitleKeepsTheRoomItNeedsFirst) {
    const struct {
        std::vector<float> needs;
        int title;
        float width;
        std::vector<float> widths;
        float readable = 0;  // what the cell after the title keeps
    } cases[] = {
        {{60, 90, 90}, 0, 300, {100, 100, 100}},  // fits its share: equal
        {{110, 90, 90}, 0, 210, {110, 50, 50}},   // needs more: the others give way
        {{200, 90, 90}, 0, 210, {114, 48, 48}},   // the others keep their least
        {{200, 90, 90}, 0, 120, {40, 40, 40}},    // too narrow for that: equal again
        {{200, 20, 90}, 0, 210, {142, 34, 34}},   // a short one needs less than the least
        {{90, 200, 90}, 1, 210, {48, 114, 48}},   // the title need not come first
        {{200, 90}, -1, 200, {100, 100}},         // no title: equal
        {{500}, 0, 120, {120}},                   // the title alone takes the line
        {{}, -1, 100, {}},
        // The title first, the artist and album at their least, so that two
        // titles alike at the start read apart ("Kestrel g…", "Kestrel i…").
        {{110, 94, 94}, 0, 187, {91, 48, 48}, 64},
        {{110, 94}, 0, 135, {87, 48}, 64},
        {{94, 110}, 1, 135, {48, 87}, 64},          // the title last: the one before it
        {{110, 40, 94}, 0, 187, {99, 44, 44}, 64},  // a short artist needs less
        {{110, 94, 94}, 0, 120, {40, 40, 40}, 64},  // too narrow: equal again
        // The title whole, the artist after it keeps a start that reads from
        // what is left, the album its least; with more, even parts.
        {{110, 94, 94}, 0, 220, {110, 62, 48}, 64},
        {{110, 94, 94}, 0, 236, {110, 64, 62}, 64},
        {{110, 94, 94}, 0, 260, {110, 75, 75}, 64},
    };
    for (const auto& c : cases) {
        const std::vector<float> got = flexible_widths(c.needs, c.title, c.width, 48, c.readable);
        ASSERT_EQ(got.size(), c.widths.size()) << c.width;
        float sum = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.widths[i], 0.01) << "cell " << i << " of a line " << c.width;
            sum += got[i];
        }
        if (!got.empty()) {
            EXPECT_NEAR(sum, c.width, 0.01);
        }
    }
}

// Texts sharing a line by need: one that needs less than an even share keeps
// its need and leaves the rest to the others; with room for all, the last
// takes what is left.
TEST(CellFit, TextsShareALineByNeed) {
    const struct {
        std::vector<float> needs;
        float width;
        std::vector<float> widths;
    } cases[] = {
        {{150, 200}, 500, {150, 350}},          // room for both: the last takes the rest
        {{150, 400}, 500, {150, 350}},          // the short one whole, the long one cut
        {{400, 150}, 500, {350, 150}},          // whichever comes first
        {{400, 400}, 500, {250, 250}},          // both too long: even shares
        {{50, 300, 300}, 350, {50, 150, 150}},  // one short, two long
        {{-5, 100}, 80, {0, 80}},               // a need below nothing counts as none
        {{100}, 0, {0}},
        {{}, 100, {}},
    };
    for (const auto& c : cases) {
        const std::vector<float> got = widths_by_need(c.needs, c.width);
        ASSERT_EQ(got.size(), c.widths.size()) << c.width;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.widths[i], 0.01) << "text " << i << " of a line " << c.width;
    }
}

// The plays cell keeps its 56 px but grows to show each plural form of every
// locale's word whole, in the font the lines draw with.
TEST(CellFit, ThePlaysCellFitsItsTextInEveryLocale) {
    testing::gui_app();
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    bool grew = false;
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        TrackCells cells;
        for (std::uint32_t n : {1u, 3u, 5u, 11u, 21u, 42u, 99u}) {
            cells.plays = n;
            const auto cell = track_cell("plays", cells, false, 30);
            ASSERT_TRUE(cell);
            EXPECT_GE(cell->width, 56);
            EXPECT_GE(cell->width, metrics.horizontalAdvance(QString::fromStdString(cell->text)))
                << locale.code << ": " << cell->text;
            grew |= cell->width > 56;
        }
    }
    EXPECT_TRUE(grew) << "some locale's word is longer than English's";
    i18n::select_locale(std::string("en-CA"));
}

// The number cell keeps its 22 px while two digits fit, and grows so that
// a list's longest number shows whole on every line, at any text size.
TEST(CellFit, TheNumberCellFitsTheListsLongestNumber) {
    testing::gui_app();
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    const struct {
        std::uint32_t number, widest;
        const char* widest_text;  // the digits every line of the list must fit
    } cases[] = {
        {7, 0, "7"},       {42, 99, "99"},  {7, 149, "149"},
        {149, 149, "149"}, {149, 0, "149"}, {12, 12345, "12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widest_text);
        TrackCells cells;
        cells.number = c.number;
        cells.widest_number = c.widest;
        const auto cell = track_cell("number", cells, false, 30);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->text, std::to_string(c.number));
        EXPECT_GE(cell->width, 22);
        EXPECT_TRUE(cell->scaled) << "the digits grow with the text";
        EXPECT_GE(cell->width, metrics.horizontalAdvance(QString(c.widest_text)));
        // Every line of one list is as wide, whichever its own number.
        TrackCells first = cells;
        first.number = 1;
        if (c.widest > c.number) {
            EXPECT_EQ(track_cell("number", first, false, 30)->width, cell->width);
        }
    }
    TrackCells two;
    two.number = 99;
    EXPECT_EQ(track_cell("number", two, false, 30)->width, 22) << "two digits keep the 22 px";
}

TEST(TrackColumns, ReadingsPlaysAndClamps) {
    EXPECT_TRUE(shows_reading("東京", "Tokyo", true));
    EXPECT_FALSE(shows_reading("東京", "東京", true));
    EXPECT_FALSE(shows_reading("東京", "", true));
    EXPECT_FALSE(shows_reading("Tokyo", "Tōkyō", true)) << "an ASCII text gets none";
    EXPECT_FALSE(shows_reading("Ångström", "Angstrom", true));

    // The count's plural form in each locale's own words.
    const struct {
        const char* locale;
        std::uint32_t count;
        const char* text;
    } plays[] = {{"en-CA", 0, ""},
                 {"en-CA", 1, "1 play"},
                 {"en-CA", 2, "2 plays"},
                 {"de", 1, "1 Wiedergabe"},
                 {"de", 3, "3 Wiedergaben"},
                 {"ru", 1, "1 прослушивание"},
                 {"ru", 3, "3 прослушивания"},
                 {"ru", 5, "5 прослушиваний"},
                 {"ja", 2, "2回再生"},
                 // Plain digits: no thousands separator in any locale.
                 {"en-CA", 1234, "1234 plays"},
                 {"de", 12345, "12345 Wiedergaben"},
                 {"ru", 1001, "1001 прослушивание"},
                 {"ja", 4000000000u, "4000000000回再生"}};
    for (const auto& c : plays) {
        i18n::select_locale(std::string(c.locale));
        EXPECT_EQ(plays_text(c.count), c.text) << c.locale << " " << c.count;
    }
    i18n::select_locale(std::string("en-CA"));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(clamp_row_height(nan), 16);
    EXPECT_EQ(clamp_row_height(5), 8);
    EXPECT_EQ(clamp_row_height(200), 104);
    EXPECT_EQ(clamp_optional_size(true, 10, 24, 48), 18);
    EXPECT_EQ(clamp_optional_size(true, 500, 24, 48), 138);
    EXPECT_EQ(clamp_optional_size(false, 40, 24, 48), 24);
    EXPECT_EQ(clamp_optional_size(true, inf, 24, 48), 24);
    EXPECT_EQ(clamp_optional_size(true, 500, 24, 72), 234);
    EXPECT_EQ(clamp_extent(-3, 16), 0);
    EXPECT_EQ(clamp_extent(100, 16), 64);
    EXPECT_EQ(clamp_extent(nan, 16), 0);
}

class IconService final : public services::plugins::PluginService {
public:
    std::vector<zyv::plugins::ActionDecl> plugin_declared_actions(const std::string&) override {
        return {};
    }
    QFuture<StartOutcome> start_plugin_action(const std::string&, zyv::plugins::ActionDecl,
                                              std::vector<std::string>, core::Json,
                                              std::uint64_t) override {
        return QtFuture::makeReadyFuture(StartOutcome{});
    }
    QFuture<JobOutcome> await_action_job(services::plugins::JobHandle) override {
        return QtFuture::makeReadyFuture(JobOutcome{});
    }
    ItemFlags plugin_item_flags(const std::string&) override { return {}; }
    std::optional<std::string> plugin_action_icon(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    LibraryState plugin_library_state(const std::vector<services::TrackId>&) override { return {}; }
    QFuture<base::Result<>> plugin_remove_saved_rows(std::vector<SavedRow>) override {
        return QtFuture::makeReadyFuture(base::Result<>());
    }
    QFuture<base::Result<>> plugin_stop_keeping(KeptCollection) override {
        return QtFuture::makeReadyFuture(base::Result<>());
    }
    std::optional<std::string> owner_plugin_icon(const std::string& key) override {
        if (key == "plugin:demo") return "plugin-icons/demo.svg";
        return std::nullopt;
    }
};

TEST(TrackCellsTest, SourceBadgesTooltipsAndDragText) {
    library::set_source_labels({{"plugin:demo", "Demo"}, {"plugin:plain", "Plain"}});
    EXPECT_EQ(source_badge("plugin:demo"), (SourceBadge{"Demo", std::nullopt}))
        << "the absent plugin service gives no icons";
    services::plugins::install_plugin_service(std::make_shared<IconService>());
    EXPECT_EQ(source_badge("plugin:demo"), (SourceBadge{"Demo", "plugin-icons/demo.svg"}));
    EXPECT_EQ(source_badge("plugin:plain"), (SourceBadge{"Plain", std::nullopt}));
    EXPECT_EQ(source_badge("subsonic:x"), (SourceBadge{"subsonic:x", std::nullopt}));
    services::plugins::install_plugin_service(nullptr);
    library::set_source_labels({});

    struct Case {
        FavouriteButtonState state;
        const char* want;
    };
    const Case cases[] = {
        {{true, true, false}, "transport-favourite-half-here"},
        {{true, false, true}, "transport-favourite-half-there"},
        {{true, true, std::nullopt}, "transport-favourite-remove"},
        {{true, false, std::nullopt}, "transport-favourite-add"},
        {{true, true, true}, "transport-favourite-remove"},
        {{false, true, false}, "transport-favourite-nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(favourite_tooltip_id(c.state), i18n::tr(c.want)) << c.want;

    EXPECT_EQ((PlayDragPreview{"Blue Train", 0}.text()), "Blue Train");
    EXPECT_EQ((PlayDragPreview{"Blue Train", 4}.text()), "Blue Train +4");
    TrackCellRules rules;
    EXPECT_EQ(rules.dragText("A", 5), "A +4");
    EXPECT_EQ(rules.dragText("A", 0), "A") << "never below zero";

    core::set_rating_dots(false);
    EXPECT_TRUE(rating_cell_hides(0, false));
    EXPECT_FALSE(rating_cell_hides(0, true));
    EXPECT_FALSE(rating_cell_hides(20, false));
    EXPECT_TRUE(favourite_cell_hides(false));
    EXPECT_STREQ(favourite_icon(true), "icons/heart-filled.svg");
    EXPECT_STREQ(favourite_color(false), "text_faint");
}

}  // namespace
}  // namespace zyv::panel_api
