// The biography panel's view on the offscreen platform, found by objectName
// over a catalogue of a temporary library and a fake artist service: the
// sheet with its header, name, counts, tags, text, matched and missed top
// tracks and similar chips; the arrows step the header, a similar chip
// walks the trail, a matched row's buttons play and queue, the right-click
// menu opens. Screenshots land in the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <deque>

#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "panel_api/library_rig.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"
#include "panels/biography/biography_panel.h"
#include "panels/panels.h"
#include "panels/settings_view_support.h"
#include "services/selection/selection.h"

namespace zyv::panels::biography {
namespace {

using panel_api::testing::wait_for;

services::artists::ArtistImage picture(QColor colour, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    services::artists::ArtistImage out;
    out.image = services::artists::EncodedImage{
        std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end()),
        services::artists::ImageFormat::Png};
    out.aspect = float(w) / float(h);
    return out;
}

class BiographyView : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        context.query = &query;
        context.selection = &selection;
    }
    std::shared_ptr<BiographyPanel> make(BiographyConfig config = {}) {
        config.source = TrackSource::selected;
        BiographyDeps deps;
        deps.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        deps.draws = [this](const QString&) { return fonts_have_flags; };
        deps.fetch = [this](
                         const std::string& name,
                         bool) -> base::Result<std::optional<services::artists::ArtistBiography>> {
            if (unknown) return std::optional<services::artists::ArtistBiography>{};
            services::artists::ArtistBiography b;
            b.info.name = name;
            if (!bare) {
                b.info.url = "https://www.last.fm/music/" + name;
                b.info.bio = "Formed in Osaka. Read more on Last.fm";
            }
            b.info.links = std::vector<services::artists::BioLink>{
                {17, 37, "https://www.last.fm/music/" + name + "/+wiki"}};
            b.info.listeners = 123456;
            b.info.playcount = 2500000;
            b.info.tags = {"j-pop", "city pop"};
            b.info.similar = {"Mariya", "Tatsuro"};
            b.info.top_tracks = std::vector<services::artists::TopTrack>{
                {"Plastic Love", 900, 1, ""}, {"Missing Song", 40, 1, ""}};
            b.profile.country = "jp";
            b.profile.formed = 1978;
            b.backgrounds = {picture(QColor(200, 60, 60), 64, 32),
                             picture(QColor(60, 60, 200), 64, 32)};
            return b;
        };
        return std::make_shared<BiographyPanel>(*dock::find_panel_kind("biography"), context,
                                                std::move(config), std::move(deps));
    }
    std::unique_ptr<QObject> show(QObject* panel) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 380; height: 640
                property var thePanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/BiographyPanel.qml",
                                                     {panel: win.thePanel})
                }
            }
        )"),
                          QUrl("qrc:/zyv-test/BiographyView.qml"));
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"thePanel", QVariant::fromValue(panel)}}));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* w = qobject_cast<QQuickWindow*>(root.get())) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return root;
    }
    void run_all() {
        while (!jobs.empty()) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            job();
        }
    }
    static void save(QQuickWindow* window, const QString& name) {
        const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(test::grab_window(window).save(dir + "/" + name + ".png"));
    }
    static QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    QString text_of(QObject* root, const char* name) {
        auto* item = test::find_named(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
    std::deque<std::function<void()>> jobs;
    bool fonts_have_flags = true;
    bool bare = false;     // the service answers without text or url
    bool unknown = false;  // the service knows no such artist
};

// The painted extent across a row band of an item: the first and last
// columns whose pixels differ from the band's first pixel (the ground).
std::pair<int, int> painted_columns(const QImage& shot, const QRect& band) {
    const QRgb ground = shot.pixel(band.left(), band.top());
    int first = -1, last = -1;
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (shot.pixel(x, y) != ground) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(BiographyView, TheSheetShowsItsPiecesAndItsControlsAct) {
    const auto track = add({.path = "/m/1.flac",
                            .title = "Plastic Love",
                            .artist = "Mariya feat. Ann",
                            .album_artist = "Mariya"});
    open_catalogue();
    context.library = catalogue.get();
    auto panel = make();
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    EXPECT_EQ(text_of(root.get(), "biography-message").toStdString(), i18n::tr("content-no-track"));

    selection.selection_set({track}, 1);
    ASSERT_TRUE(test::find_named(root.get(), "biography-loading"));
    EXPECT_TRUE(test::find_named(root.get(), "biography-loading")->isVisible());
    {  // beside the note, the kit's loader ring in the accent
        auto* busy = test::find_named(root.get(), "biography-busy");
        ASSERT_TRUE(busy);
        auto* ring = busy->property("item").value<QQuickItem*>();
        ASSERT_TRUE(ring) << "a spinner while looking up";
        EXPECT_EQ(ring->property("path").toString(), "icons/loader-circle.svg");
        EXPECT_EQ(ring->property("color").value<QColor>(),
                  panel_kit::theme_of(test::find_named(root.get(), "biography-panel"))->accent());
    }
    run_all();
    auto* sheet = test::find_named(root.get(), "biography-sheet");
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(wait_for([&] { return sheet->isVisible(); }));

    // Two credits: Mariya chosen, Ann offered.
    ASSERT_TRUE(test::find_named(root.get(), "biography-credit-1"));
    EXPECT_EQ(text_of(root.get(), "biography-name"), "Mariya");
    EXPECT_EQ(text_of(root.get(), "biography-flag"), QString::fromUtf8("\U0001F1EF\U0001F1F5"));
    EXPECT_EQ(text_of(root.get(), "biography-years").toStdString(),
              i18n::tr("biography-active-since", {{"from", "1978"}}));
    auto* header = test::find_named(root.get(), "biography-header");
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->isVisible());
    EXPECT_DOUBLE_EQ(header->height(), header->width() / 2);  // its own 2:1, under the 200 px cap
    EXPECT_TRUE(test::find_named(root.get(), "biography-tag-1"));
    EXPECT_TRUE(test::find_named(root.get(), "biography-bio-mariya"));
    auto* matched = test::find_named(root.get(), "biography-top-track-0");
    auto* missed = test::find_named(root.get(), "biography-top-track-missed-1");
    ASSERT_TRUE(matched && missed);
    EXPECT_TRUE(test::find_named(root.get(), "biography-similar-1"));
    EXPECT_TRUE(test::find_named(root.get(), "biography-source")->isVisible());
    save(window, "biography-sheet");

    // The right arrow steps the header; the fade's end lets the old picture go.
    const auto first = panel->header_url();
    auto* next = test::find_named(root.get(), "biography-next");
    ASSERT_TRUE(next);
    QTest::mouseMove(window, centre(header));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(next));
    EXPECT_EQ(panel->header_index(), 1u);
    EXPECT_NE(panel->header_url(), first);
    ASSERT_TRUE(wait_for([&] { return panel->previous_header_url().isEmpty(); }));

    // A click on the matched row selects its track; the held similar
    // artist's glyph filters the library.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(matched));
    EXPECT_EQ(selection.ids(), std::vector<services::TrackId>{track});
    auto* glyph = test::find_named(root.get(), "biography-similar-0-search");
    ASSERT_TRUE(glyph);
    EXPECT_TRUE(glyph->isVisible());
    EXPECT_FALSE(test::find_named(root.get(), "biography-similar-1-search")->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(glyph));
    ASSERT_TRUE(query.filter());
    EXPECT_EQ(query.filter()->fields.front().values, std::vector<std::string>{"Mariya"});

    // A similar chip opens that artist's sheet, with the trail above it.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      centre(test::find_named(root.get(), "biography-similar-1")));
    EXPECT_EQ(panel->shown_artist(), "Tatsuro");
    run_all();
    ASSERT_TRUE(wait_for([&] { return text_of(root.get(), "biography-name") == "Tatsuro"; }));
    ASSERT_TRUE(test::find_named(root.get(), "biography-trail-0"));
    EXPECT_EQ(text_of(root.get(), "biography-trail-0"), "Tatsuro");
    save(window, "biography-trail");

    // The right-click menu holds the panel's entries.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centre(sheet));
    auto* menu = test::find_named<QObject>(root.get(), "biography-menu");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(wait_for([&] { return menu->property("opened").toBool(); }));
}

// A top-track row is one hover group: its hover colour and its buttons stay
// while the pointer is on one of those buttons, not only on the row's text.
TEST_F(BiographyView, ATopTrackRowStaysHoveredUnderItsOwnButtons) {
    add({.path = "/m/1.flac", .title = "Plastic Love", .artist = "Mariya"});
    // Another of hers shows the sheet, so the matched row is not the one selected.
    const auto other = add({.path = "/m/2.flac", .title = "Other Song", .artist = "Mariya"});
    open_catalogue();
    context.library = catalogue.get();
    auto panel = make();
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    selection.selection_set({other}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "biography-top-track-0"); }));
    const QColor hover =
        panel_kit::theme_of(test::find_named(root.get(), "biography-panel"))->bgControlHover();
    struct Case {
        const char* row;
        const char* at;     // where the pointer rests
        const char* shown;  // the row's other button
    };
    for (const Case& c :
         {Case{"biography-top-track-0", "biography-top-play-0", "biography-top-queue-0"},
          Case{"biography-top-track-0", "biography-top-queue-0", "biography-top-play-0"},
          Case{"biography-top-track-missed-1", "biography-top-play-1", "biography-top-queue-1"}}) {
        SCOPED_TRACE(c.at);
        auto* row = test::find_named(root.get(), c.row);
        auto* at = test::find_named(root.get(), c.at);
        auto* shown = test::find_named(root.get(), c.shown);
        ASSERT_TRUE(row && at && shown);
        QTest::mouseMove(window, centre(row));
        ASSERT_TRUE(wait_for([&] { return row->property("color").value<QColor>() == hover; }));
        QTest::mouseMove(window, centre(at));
        EXPECT_TRUE(wait_for([&] { return at->opacity() == 1.0; }));
        EXPECT_EQ(row->property("color").value<QColor>(), hover) << "the row lost its hover";
        EXPECT_EQ(shown->opacity(), 1.0) << "the row's other button went";
        QTest::mouseMove(window, QPoint(1, 1));
    }
}

// The keys alone reach what a click does on the sheet: Tab stops on the
// credit and similar chips, a similar chip's search glyph, the tags, the
// header's arrows (shown while they have the keys) and the source line, with
// the focus ring showing, and Enter or Space does the click.
TEST_F(BiographyView, TabReachesTheChipsArrowsAndSourceAndEnterOrSpaceClicks) {
    const auto track = add({.path = "/m/1.flac",
                            .title = "Plastic Love",
                            .artist = "Mariya feat. Ann",
                            .album_artist = "Mariya"});
    open_catalogue();
    context.library = catalogue.get();
    auto panel = make();
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    selection.selection_set({track}, 1);
    run_all();
    auto* sheet = test::find_named(root.get(), "biography-sheet");
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(wait_for([&] { return sheet->isVisible(); }));
    panel_kit::FocusVisible::instance()->set_shown(true);
    const auto stop_of = [&](const char* name) {
        return test::tab_stop_of(test::find_named(root.get(), name));
    };
    const auto tab_to = [&](QQuickItem* target) { return test::tab_to(window, target); };
    for (const char* name :
         {"biography-credit-1", "biography-previous", "biography-next", "biography-tag-0",
          "biography-top-play-0", "biography-top-queue-0", "biography-top-play-1",
          "biography-similar-1", "biography-similar-0-search-button", "biography-source"}) {
        SCOPED_TRACE(name);
        auto* stop = stop_of(name);
        ASSERT_TRUE(tab_to(stop)) << "Tab never reached it";
        EXPECT_TRUE(test::find_named(stop, "focus-ring")->isVisible());
    }
    // A missed top track's play button, shown while it has the keys, looks
    // the track up: with no plugin to ask, the notice says so.
    ASSERT_TRUE(tab_to(stop_of("biography-top-play-1")));
    EXPECT_EQ(test::find_named(root.get(), "biography-top-play-1")->opacity(), 1.0);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(wait_for([&] {
        auto* notice = test::find_named(root.get(), "biography-notice");
        return notice && notice->isVisible();
    }));
    // An arrow the pointer is not over shows while it has the keys.
    ASSERT_TRUE(tab_to(stop_of("biography-next")));
    EXPECT_EQ(test::find_named(root.get(), "biography-next")->opacity(), 1.0);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(panel->header_index(), 1u);
    ASSERT_TRUE(tab_to(stop_of("biography-similar-0-search-button")));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(query.filter());
    EXPECT_EQ(query.filter()->fields.front().values, std::vector<std::string>{"Mariya"});
    ASSERT_TRUE(tab_to(stop_of("biography-similar-1")));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(panel->shown_artist(), "Tatsuro");
    // The chip went with the sheet: the keys pass to the artist now shown,
    // the trail's chosen chip.
    run_all();
    EXPECT_TRUE(wait_for([&] {
        auto* chosen = stop_of("biography-trail-0");
        return chosen && chosen->hasActiveFocus();
    })) << "the keys went to "
        << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString()
                                      : "nothing");
    // A credit picked: the trail goes, and the keys pass to that credit.
    ASSERT_TRUE(tab_to(stop_of("biography-credit-1")));
    QTest::keyClick(window, Qt::Key_Space);
    run_all();
    EXPECT_TRUE(wait_for([&] {
        auto* chosen = stop_of("biography-credit-1");
        return !test::find_named(root.get(), "biography-trail-0") && chosen &&
               chosen->hasActiveFocus();
    }));
}

// Without a font for the regional indicators the flag would be two empty
// boxes: the country's code shows in its chip instead.
TEST_F(BiographyView, WithoutAFontForTheFlagTheCountryCodeShows) {
    const auto track = add({.path = "/m/1.flac", .title = "Plastic Love", .artist = "Mariya"});
    open_catalogue();
    context.library = catalogue.get();
    fonts_have_flags = false;
    auto panel = make();
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    selection.selection_set({track}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return text_of(root.get(), "biography-name") == "Mariya"; }));
    auto* flag = test::find_named(root.get(), "biography-flag");
    auto* country = test::find_named(root.get(), "biography-country");
    ASSERT_TRUE(flag && country);
    EXPECT_FALSE(flag->isVisible());
    EXPECT_TRUE(country->isVisible());
    EXPECT_EQ(country->property("text").toString(), "jp");
}

// The header band by the proportion switches and the stored height: kept
// proportions are capped unless filling the width, a fixed band is clamped
// to 40..4000 px, and only a fixed band fits its picture over the wash.
TEST_F(BiographyView, TheHeaderBandFollowsItsSwitchesAndHeight) {
    const auto track = add({.path = "/m/1.flac", .title = "Plastic Love", .artist = "Mariya"});
    open_catalogue();
    context.library = catalogue.get();
    auto panel = make();
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    selection.selection_set({track}, 1);
    run_all();
    QQuickItem* header = nullptr;
    ASSERT_TRUE(wait_for([&] {
        header = test::find_named(root.get(), "biography-header");
        return header && header->isVisible() && header->width() > 0;
    }));
    const double natural = header->width() / 2;  // the pictures are 2:1
    struct Case {
        bool aspect, fill, blur;
        float stored;
        double band;  // negative: the natural height
        bool fitted;
    };
    for (const Case& k : std::vector<Case>{
             {true, false, true, 200, -1, false},
             {true, false, true, 100, 100, false},
             {true, true, true, 100, -1, false},
             {false, false, true, 10, 40, true},
             {false, false, true, 10000, 4000, true},
             {false, false, false, 150, 150, false},
         }) {
        panel->edit_config([&](BiographyConfig& c) {
            c.header_aspect = k.aspect;
            c.header_fill = k.fill;
            c.header_blur = k.blur;
            c.header_height = k.stored;
        });
        const double want = k.band < 0 ? natural : k.band;
        EXPECT_TRUE(wait_for([&] { return std::abs(header->height() - want) < 0.5; }))
            << k.aspect << k.fill << " " << k.stored << ": " << header->height() << " not " << want;
        EXPECT_EQ(header->property("fitted").toBool(), k.fitted) << k.aspect << k.blur;
    }
}

// An answer without text says so in the text's place, and without a url
// there is no source line to open.
TEST_F(BiographyView, NoTextSaysSoAndNoUrlHidesTheSourceLine) {
    const auto track = add({.path = "/m/1.flac", .title = "Plastic Love", .artist = "Mariya"});
    open_catalogue();
    context.library = catalogue.get();
    bare = true;
    auto panel = make();
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    selection.selection_set({track}, 1);
    run_all();
    ASSERT_TRUE(wait_for([&] { return text_of(root.get(), "biography-name") == "Mariya"; }));
    auto* none = test::find_named(root.get(), "biography-no-text");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(none->property("text").toString().toStdString(), i18n::tr("biography-no-text"));
    EXPECT_FALSE(test::find_named(root.get(), "biography-bio-mariya"));
    EXPECT_FALSE(test::find_named(root.get(), "biography-source")->isVisible());
    // The rest of the sheet still stands.
    EXPECT_TRUE(test::find_named(root.get(), "biography-top-track-0"));
}

// The header-height field of the settings window reads what is typed with
// the kit's decimal parser: blank text, "nan" or a hex number leave the
// height alone instead of reading as 0 and landing on the 40 px floor.
TEST_F(BiographyView, TheHeaderHeightFieldTakesOnlyNumbers) {
    auto panel = make();
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    QQmlEngine qml;
    QString errors;
    auto root = test::show_settings_view(qml, &settings, 700, 1600, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    // The page is made anew after each change: the field is looked up each time.
    auto field = [&]() -> QQuickItem* {
        QString key;
        for (const auto& it : settings.shown().items())
            if (!it.section && it.row.id == "biography-header-height") key = it.key;
        QQuickItem* input = nullptr;
        wait_for([&] {
            auto* row = key.isEmpty() ? nullptr : test::find_named(window, key);
            input = row ? test::find_named(row, "number-input") : nullptr;
            return input && input->width() > 0;
        });
        return input;
    };
    struct Case {
        const char* typed;
        float height;
    };
    for (const Case k : {Case{" 250 ", 250}, Case{"   ", 250}, Case{"nan", 250}, Case{"0x1F4", 250},
                         Case{"9000", 4000}, Case{"12", 40}, Case{"310,5", 310.5f}}) {
        QQuickItem* input = field();
        ASSERT_TRUE(input) << k.typed;
        input->forceActiveFocus();
        input->setProperty("text", QString::fromLatin1(k.typed));
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(panel->config().header_height, k.height) << '"' << k.typed << '"';
    }
}

// The header-height control: a 72 px box whose text is the stored height
// as a whole number, then "px" in small muted text.
TEST_F(BiographyView, TheHeaderHeightFieldShowsAWholeNumberInItsBox) {
    struct Case {
        float stored;
        const char* shown;
    };
    // A height past any integer (a hand-edited file) saturates, in digits.
    for (const Case c : {Case{250.6f, "251"}, Case{1e30f, "9223372036854775807"}}) {
        SCOPED_TRACE(c.shown);
        BiographyConfig config;
        config.header_aspect = false;
        config.header_height = c.stored;
        auto panel = make(config);
        panel_api::PanelSettingsController settings(panel, nullptr);
        settings.selectPage(int(panel_api::kFirstKindPage));
        QQmlEngine qml;
        QString errors;
        auto root = test::show_settings_view(qml, &settings, 700, 1600, &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QString key;
        for (const auto& it : settings.shown().items())
            if (!it.section && it.row.id == "biography-header-height") key = it.key;
        QQuickItem* row = nullptr;
        ASSERT_TRUE(wait_for([&] {
            row = key.isEmpty() ? nullptr : test::find_named(window, key);
            auto* input = row ? test::find_named(row, "number-input") : nullptr;
            return input && input->width() > 0;
        }));
        EXPECT_EQ(test::find_named(row, "number-input")->property("text").toString(), c.shown);
        auto* box = test::find_named(row, "number-box");
        auto* unit = test::find_named(row, "number-unit");
        EXPECT_TRUE(box && unit);
        if (!box || !unit) continue;
        EXPECT_EQ(box->width(), 72.0);
        EXPECT_EQ(unit->property("text").toString(), "px");
        const auto* theme = panel_kit::theme_of(unit);
        EXPECT_EQ(unit->property("font").value<QFont>().pixelSize(), int(theme->fontPx() * 0.75));
        EXPECT_EQ(unit->property("color").value<QColor>(), theme->textMuted());
    }
}

// Each key typed into the header-height field stores what the text reads
// as, clamped, while the field keeps the typed text and its focus.
TEST_F(BiographyView, TheHeaderHeightFollowsEachEditOfItsField) {
    auto panel = make();
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    QQmlEngine qml;
    QString errors;
    auto root = test::show_settings_view(qml, &settings, 700, 1600, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto field = [&]() -> QQuickItem* {
        QString key;
        for (const auto& it : settings.shown().items())
            if (!it.section && it.row.id == "biography-header-height") key = it.key;
        QQuickItem* input = nullptr;
        wait_for([&] {
            auto* row = key.isEmpty() ? nullptr : test::find_named(window, key);
            input = row ? test::find_named(row, "number-input") : nullptr;
            return input && input->width() > 0;
        });
        return input;
    };
    QQuickItem* input = field();
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    QMetaObject::invokeMethod(input, "selectAll");
    struct Step {
        char key;
        const char* shown;
        float height;
    };
    for (const Step k :
         {Step{'3', "3", 40}, Step{'1', "31", 40}, Step{'0', "310", 310}, Step{',', "310,", 310},
          Step{'5', "310,5", 310.5f}, Step{'0', "310,50", 310.5f}, Step{'0', "310,500", 310.5f}}) {
        QTest::keyClick(window, k.key);
        EXPECT_EQ(panel->config().header_height, k.height) << "after " << k.shown;
        input = field();
        ASSERT_TRUE(input) << k.shown;
        EXPECT_EQ(input->property("text").toString().toStdString(), k.shown);
        EXPECT_TRUE(input->hasActiveFocus()) << k.shown;
    }
    // Past the top: stored as the largest height, the typing still as typed.
    QMetaObject::invokeMethod(input, "selectAll");
    for (const char key : std::string("9000")) QTest::keyClick(window, key);
    EXPECT_EQ(panel->config().header_height, 4000.0f);
    EXPECT_EQ(field()->property("text").toString().toStdString(), "9000");
    // Done: the field shows what is stored.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(field()->property("text").toString().toStdString(), "4000");
}

TEST(FontsDraw, TellsAnEmptyBoxFromADrawnText) {
    EXPECT_TRUE(fonts_draw("JP"));
    // A private-use character of the last plane: no font draws it.
    EXPECT_FALSE(fonts_draw(QString::fromUcs4(U"\U0010FFFD", 1)));
    EXPECT_FALSE(fonts_draw(QStringLiteral("J") + QString::fromUcs4(U"\U0010FFFD", 1)));
}

// The note of an artist the service does not know sits in the middle of the
// panel, 12 px in from its sides: on one line while that room holds it,
// and its wrapped lines centred once it does not.
TEST_F(BiographyView, TheNothingFoundNoteIsCentredAndWrapsOnlyWhenItMust) {
    const auto track = add({.path = "/m/1.flac", .title = "Plastic Love", .artist = "Amber Amber"});
    open_catalogue();
    context.library = catalogue.get();
    unknown = true;
    auto panel = make();
    auto root = show(panel.get());
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    selection.selection_set({track}, 1);
    run_all();
    const std::string note = i18n::tr("biography-not-found", {{"name", "Amber Amber"}});
    ASSERT_TRUE(
        wait_for([&] { return text_of(root.get(), "biography-message").toStdString() == note; }));
    auto* message = test::find_named(root.get(), "biography-message");
    ASSERT_TRUE(message);
    const qreal natural = message->implicitWidth();
    struct Case {
        const char* name;
        int width;  // of the window
        bool one_line;
    };
    for (const Case& c : {
             // 30 px over the note's width: more than the 24 of padding.
             Case{"room", int(std::ceil(natural)) + 30, true},
             Case{"narrow", int(natural * 0.7), false},
         }) {
        SCOPED_TRACE(c.name);
        window->resize(c.width, 640);
        ASSERT_TRUE(wait_for([&] { return window->contentItem()->width() == c.width; }));
        ASSERT_TRUE(wait_for([&] {
            return (message->property("lineCount").toInt() == 1) == c.one_line;
        })) << "lines: "
            << message->property("lineCount").toInt();
        const QImage shot = test::grab_window(window);
        const QRectF box =
            message->mapRectToScene(QRectF(0, 0, message->width(), message->height()));
        const QRect band =
            QRect(0, int(box.top()), c.width, int(box.height())).intersected(shot.rect());
        const auto [left, right] = painted_columns(shot, band);
        ASSERT_GE(left, 0) << "the note is drawn";
        EXPECT_GE(left, 12) << "inside the padding";
        EXPECT_LE(right, c.width - 12);
        // Centred: as much ground to its left as to its right.
        EXPECT_NEAR(left, c.width - 1 - right, 4) << left << ".." << right;
    }
}

}  // namespace
}  // namespace zyv::panels::biography
