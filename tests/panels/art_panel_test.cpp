// The album shelf as a panel over a catalogue of a temporary library: the
// album list and its letters, keys and type-ahead on an injected clock,
// clicks, drags and the wheel through the hit list, the settle after a
// glide, the query sources, the saved centre, the menus and the settings
// rows; plays through a player on memory output, and the return to the
// playing album after the idle wait.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panels/art/art_kinds.h"
#include "panels/art/art_panel.h"
#include "panels/art/shelf_paint.h"
#include "panels/catalogue_for_player.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels::art {
namespace {

using discs::DiscImageCache;

using panel_api::testing::wait_for;

const char* const kArtists[] = {"Amber", "Aster", "Cedar", "Dune", "Elm",
                                "Fir",   "Gale",  "Hazel", "Iris", "Jade"};

// The shelf's surroundings: an injected clock, a shared query and selection;
// each suite fills the library.
class ShelfRig : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        context.query = &query;
        context.selection = &selection;
    }

    std::unique_ptr<ArtPanel> make(ArtConfig c = {}, ArtDeps deps = {}) {
        deps.clock = &clock;
        auto p = std::make_unique<ArtPanel>(*dock::find_panel_kind("art view"), context,
                                            std::move(c), std::move(deps));
        p->shelf_laid_out(1200, 400, QPointF(0, 0));
        p->frame();
        return p;
    }

    // Frames 16 ms apart until the shelf rests.
    static void settle(ArtPanel& p, panel_kit::ManualClock& clock) {
        for (int i = 0; i < 2000 && (i == 0 || p.animating()); ++i) {
            clock.advance_seconds(0.016);
            p.frame();
        }
    }

    panel_kit::ManualClock clock;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
};

class ArtPanels : public ShelfRig {
protected:
    void SetUp() override {
        ShelfRig::SetUp();
        sql("BEGIN");
        for (int i = 0; i < 10; ++i) {
            // Only albums 4 and 9 have a word starting with "b".
            const std::string album = i == 4   ? "Blue Hour"
                                      : i == 9 ? "Black Sea"
                                               : "Quiet " + std::to_string(i);
            const int tracks = i == 2 ? 1200 : 2;
            for (int t = 0; t < tracks; ++t)
                add({.path = "/m/" + std::to_string(i) + "/" + std::to_string(t) + ".flac",
                     .artist = kArtists[i],
                     .album_artist = kArtists[i],
                     .album = album,
                     .track_no = t + 1});
        }
        sql("COMMIT");
        open_catalogue();
        context.library = catalogue.get();
    }
};

TEST_F(ArtPanels, AlbumsLettersAndTheSavedCentre) {
    ArtConfig c;
    c.center = 3;
    auto p = make(c);
    ASSERT_EQ(p->album_count(), 10u);
    EXPECT_EQ(p->albums()[2].count, 1200u);
    EXPECT_EQ(p->albums()[3].first, 2u + 2u + 1200u);
    ASSERT_GE(p->rail().size(), 2u);
    EXPECT_EQ(p->rail()[0].letter, "A");
    EXPECT_EQ(p->rail()[0].tile, 0u);
    EXPECT_EQ(p->rail()[1].letter, "C");
    EXPECT_EQ(p->rail()[1].tile, 2u);
    // Started where it was saved; the caption names the centre album.
    EXPECT_FLOAT_EQ(p->motion().position, 3);
    EXPECT_EQ(p->caption_title(), "Quiet 3");
    EXPECT_EQ(p->caption_artist(), "Dune");
    // Saved, the centre is where the shelf stands now, rounded: not yet
    // where a key sends it, and there once it has turned; 0 writes no key.
    p->keyDown("right", "", 0);
    ASSERT_FLOAT_EQ(p->motion().target, 4);
    EXPECT_EQ(p->dump()["center"], 3) << "the shelf has not turned yet";
    clock.advance_seconds(0.016);
    p->frame();
    const float part_way = p->motion().position;
    ASSERT_GT(part_way, 3);
    ASSERT_LT(part_way, 4);
    EXPECT_EQ(p->dump()["center"], part_way < 3.5f ? 3 : 4) << part_way;
    settle(*p, clock);
    EXPECT_EQ(p->dump()["center"], 4);
    // A copy keeps the query and title and opens on that album too.
    p->set_option([](ArtConfig& r) {
        r.query = "mine";
        r.chrome.title = "Shelf";
    });
    auto copy = std::dynamic_pointer_cast<ArtPanel>(p->duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->config().query, "mine");
    EXPECT_EQ(copy->panel_title(), "Shelf");
    EXPECT_FLOAT_EQ(copy->motion().position, 4);
    p->keyDown("home", "", 0);
    settle(*p, clock);
    EXPECT_FALSE(p->dump().contains("center"));
    // A saved centre past the end comes back on the last album.
    c.center = 99;
    EXPECT_FLOAT_EQ(make(c)->motion().target, 9);
    // Following the playing album starts at 0 whatever was saved.
    c.follow_playing = true;
    EXPECT_FLOAT_EQ(make(c)->motion().position, 0);
}

TEST_F(ArtPanels, KeysSelectCentreAndPublish) {
    auto p = make();
    struct Step {
        const char* key;
        int visible;
        float target;
    };
    const Step steps[] = {{"left", 5, 0},     {"right", 5, 1}, {"pagedown", 5, 6},
                          {"pagedown", 5, 9}, {"end", 5, 9},   {"pageup", 0, 8},
                          {"home", 5, 0},     {"down", 5, 1},  {"up", 5, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        p->set_option([&](ArtConfig& r) { r.visible = std::uint8_t(s.visible); });
        EXPECT_TRUE(p->keyDown(s.key, "", 0));
        EXPECT_FLOAT_EQ(p->motion().target, s.target);
        EXPECT_EQ(p->marked(), (std::set<std::size_t>{std::size_t(s.target)}));
        EXPECT_EQ(selection.ids(), p->album_tracks(std::size_t(s.target)));
        EXPECT_EQ(selection.origin(), p->panel_id());
    }
    // With Control held the shelf leaves the key alone.
    EXPECT_FALSE(p->keyDown("right", "", Qt::ControlModifier));
    EXPECT_FLOAT_EQ(p->motion().target, 0);
    // A big album publishes its first 1000 tracks.
    p->keyDown("right", "", 0);
    p->keyDown("right", "", 0);
    EXPECT_EQ(selection.ids().size(), 1000u);
    EXPECT_EQ(selection.ids(), p->album_tracks(2));
    // Escape without typed text changes nothing and is not taken.
    EXPECT_FALSE(p->keyDown("escape", "", 0));
}

TEST_F(ArtPanels, TypeAheadFindsWordStartsAndCycles) {
    auto p = make();
    p->centre_album(3);
    settle(*p, clock);
    EXPECT_TRUE(p->keyDown("b", "b", 0));
    EXPECT_FLOAT_EQ(p->motion().target, 4);
    // Live text re-checks the current album first.
    EXPECT_TRUE(p->keyDown("l", "l", 0));
    EXPECT_FLOAT_EQ(p->motion().target, 4);
    EXPECT_EQ(p->typed(), "bl");
    // The shelf losing the focus ends the phrase; typed within the second,
    // "b" starts a new one.
    p->focusLost();
    EXPECT_EQ(p->typed(), "");
    EXPECT_FALSE(p->badge_shown());
    EXPECT_TRUE(p->keyDown("b", "b", 0));
    EXPECT_EQ(p->typed(), "b");
    EXPECT_FLOAT_EQ(p->motion().target, 9) << "a new phrase looks after the current album";
    clock.advance_seconds(1.5);
    p->centre_album(4);
    settle(*p, clock);
    // After the lapse a new "b" starts after the current album.
    clock.advance_seconds(1.5);
    EXPECT_TRUE(p->keyDown("b", "b", 0));
    EXPECT_FLOAT_EQ(p->motion().target, 9);
    // A space while nothing is live is not taken.
    clock.advance_seconds(1.5);
    EXPECT_FALSE(p->keyDown("space", " ", 0));
    // Cycling: forward wraps to 4, backward from 4 to 9.
    p->cycle(false);
    EXPECT_FLOAT_EQ(p->motion().target, 4);
    p->cycle(true);
    EXPECT_FLOAT_EQ(p->motion().target, 9);
    // A field prefix narrows to the album artist.
    clock.advance_seconds(1.5);
    p->keyDown("a", "artist:ha", 0);
    EXPECT_FLOAT_EQ(p->motion().target, 7);
    EXPECT_TRUE(p->keyDown("escape", "", 0));
    EXPECT_EQ(p->typed(), "");
}

TEST_F(ArtPanels, ClicksDragsWheelAndTheSettle) {
    auto p = make();
    p->centre_album(5);
    settle(*p, clock);
    EXPECT_FLOAT_EQ(p->motion().position, 5);
    // The glide's end selected the album it came to.
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{5}));
    const ShelfFrame f = shelf_frame(p->config(), 1200, 400);
    ASSERT_FALSE(p->hits().empty());
    EXPECT_EQ(p->hits().front().album, 5u);
    // A click on the cover to the right selects it and centres it.
    const CoverQuad right = cover_quad(p->config(), 1, f.side, f.cx, f.cy);
    const QPointF on_six((right[1].x + right[0].x) / 2 + 20, f.cy);
    p->press(on_six);
    p->release(on_six, 1);
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{6}));
    EXPECT_FLOAT_EQ(p->motion().target, 6);
    settle(*p, clock);
    // A drag of more than 4 px selects nothing and moves the shelf back by
    // one album per drag step; the shelf snaps and settles there.
    const QPointF from(f.cx, f.cy);
    p->press(from);
    p->drag_to(from + QPointF(3, 0));
    p->drag_to(from + QPointF(3 + f.drag, 0));
    p->release(from + QPointF(3 + f.drag, 0), 1);
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{6}));
    settle(*p, clock);
    EXPECT_FLOAT_EQ(p->motion().position, 5);
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{5}));
    // Wheel: 40 px an album, the rest carried.
    p->wheel(0, 15, false);
    p->wheel(0, 15, false);
    EXPECT_FLOAT_EQ(p->motion().target, 5);
    p->wheel(0, 15, false);
    EXPECT_FLOAT_EQ(p->motion().target, 6);
    EXPECT_FLOAT_EQ(p->wheel_rest(), 5);
    // Hovering follows the hits; leaving clears it.
    settle(*p, clock);
    p->hover(QPointF(f.cx, f.cy));
    EXPECT_EQ(p->hovered(), 6u);
    p->leave();
    EXPECT_EQ(p->hovered(), std::nullopt);
    // Covers are drawn farthest first, each as a placeholder until its
    // picture is there.
    ASSERT_FALSE(p->scene().covers.empty());
    EXPECT_EQ(p->scene().covers.back().album, 6u);
    for (const SceneCover& c : p->scene().covers) EXPECT_TRUE(c.image.isNull());
    EXPECT_TRUE(p->scene().reflections.empty());
}

TEST_F(ArtPanels, QuerySourcesAndTheEmptyLine) {
    auto p = make();
    // The shared query narrows a global shelf.
    query.set_text("Blue");
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 1; }));
    EXPECT_EQ(p->caption_title(), "Blue Hour");
    query.set_text("nothing like this");
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 0; }));
    EXPECT_EQ(p->empty_text().toStdString(), i18n::tr("picker-no-matches"));
    query.set_text("");
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 10; }));
    // Its own query applies only while its box shows.
    p->set_query_source(QuerySource::local);
    p->setSearchText("Sea");
    EXPECT_EQ(p->album_count(), 10u);
    p->set_search_shown(true);
    EXPECT_EQ(p->album_count(), 1u);
    query.set_text("Blue");
    QCoreApplication::processEvents();
    EXPECT_EQ(p->album_count(), 1u);
    EXPECT_EQ(p->caption_title(), "Black Sea");
    // A filter by artist writes the field search into the own query.
    p->filter_to_artist("Iris");
    EXPECT_EQ(p->config().query, "artist:\"Iris\"");
    p->filter_to_artist("");
    EXPECT_EQ(p->config().query, "artist:\"Iris\"");
    // Selection: another panel's picks narrow it, its own do not (the own
    // query would still apply while the box shows).
    p->set_search_shown(false);
    p->set_query_source(QuerySource::selection);
    query.set_text("");
    auto other = make();
    ASSERT_EQ(other->album_count(), 10u);
    other->select_album(3);
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 1; }));
    EXPECT_EQ(p->caption_artist(), "Dune");
    p->select_album(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->album_count(), 1u);
    // Nothing of the library selected: no matches.
    selection.selection_set({}, 0);
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 0; }));
    EXPECT_EQ(p->empty_text().toStdString(), i18n::tr("picker-no-matches"));
}

// Every album's cover is the same red picture; looks are made at once and
// land when the event loop runs.
ArtDeps red_covers() {
    ArtDeps d;
    QImage red(120, 80, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    d.cover = [red](const std::string&) { return red; };
    d.run = [](std::function<void()> job) { job(); };
    return d;
}

// Frames until the scene stops changing in what it holds.
void land_looks(ArtPanel& p) {
    for (int i = 0; i < 50; ++i) {
        const auto before = p.scene().reflections.size();
        p.frame();
        QCoreApplication::processEvents();
        p.frame();
        if (i > 3 && p.scene().reflections.size() == before) break;
    }
}

TEST_F(ArtPanels, PicturesGiveReflectionsDiscsAndGreyCovers) {
    ArtConfig c;
    c.center = 4;
    auto p = make(c, red_covers());
    land_looks(*p);
    const ShelfScene& s = p->scene();
    ASSERT_EQ(s.covers.size(), 10u);  // albums 0 to 9 around album 4
    for (const SceneCover& cover : s.covers) {
        EXPECT_FALSE(cover.image.isNull());
        // The cover is cut to its centred square.
        EXPECT_FLOAT_EQ(cover.source.width(), cover.source.height());
    }
    // One reflection below each cover that is not hidden behind its nearer
    // neighbour; the centre one is whole and starts 2 px under its cover.
    ASSERT_FALSE(s.reflections.empty());
    EXPECT_LE(s.reflections.size(), s.covers.size());
    const SceneReflection& centre = s.reflections.back();
    const SceneCover& front = s.covers.back();
    EXPECT_EQ(front.album, 4u);
    EXPECT_LT(centre.band_lo, -1e8f);
    EXPECT_GT(centre.band_hi, 1e8f);
    EXPECT_FLOAT_EQ(centre.quad[0].y, front.quad[3].y + 2);
    EXPECT_NEAR(centre.opacity, 0.45f, 1e-5);
    // A farther cover's reflection is cut where its nearer neighbour's ends.
    EXPECT_GT(s.reflections.front().band_lo, -1e8f);

    // Painted: the centre cover red, its reflection fainter red on the floor.
    QImage frame(1200, 400, QImage::Format_ARGB32_Premultiplied);
    const ShelfColors colors;
    frame.fill(colors.background);
    {
        QPainter painter(&frame);
        paint_shelf_scene(painter, s, colors, QImage());
    }
    const QuadPoint mid{(front.quad[0].x + front.quad[2].x) / 2,
                        (front.quad[0].y + front.quad[2].y) / 2};
    EXPECT_EQ(frame.pixelColor(int(mid.x), int(mid.y)), QColor(220, 20, 20));
    const QColor floor = frame.pixelColor(int(mid.x), int(front.quad[3].y + 6));
    EXPECT_GT(floor.red(), colors.background.red() + 20);
    EXPECT_LT(floor.red(), 220);

    // Discs: every cover becomes a disc once its look is made.
    p->set_option([](ArtConfig& r) { r.disc_style = DiscStyle::cd; });
    land_looks(*p);
    for (const SceneCover& cover : p->scene().covers) EXPECT_TRUE(cover.disc) << cover.album;
    EXPECT_LE(p->disc_cache().size(), DiscImageCache::kCapacity);

    // Grey while dimming applies: every cover but the hovered one.
    p->set_option([](ArtConfig& r) {
        r.disc_style = DiscStyle::off;
        r.desaturate_playing = r.dim_always = true;
    });
    const ShelfFrame f = shelf_frame(p->config(), 1200, 400);
    p->hover(QPointF(f.cx, f.cy));
    land_looks(*p);
    for (const SceneCover& cover : p->scene().covers) {
        const QColor px = cover.image.pixelColor(cover.image.width() / 2, cover.image.height() / 2);
        if (cover.album == 4)
            EXPECT_EQ(px, QColor(220, 20, 20));
        else
            EXPECT_TRUE(px.red() == px.green() && px.green() == px.blue()) << cover.album;
    }
}

// Discs with covers for two albums only: the others show the blank disc
// and mirror it, round, never a cover that stood in under the blank disc's
// name while the discs were still being made.
TEST_F(ArtPanels, AlbumsWithoutCoversReflectTheBlankDisc) {
    ArtConfig c;
    c.center = 4;
    c.disc_style = DiscStyle::cd;
    ArtDeps d = red_covers();
    QImage red(120, 80, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    d.cover = [red](const std::string& path) {
        const bool has = path.rfind("/m/4/", 0) == 0 || path.rfind("/m/5/", 0) == 0;
        return has ? red : QImage();
    };
    auto p = make(c, d);
    land_looks(*p);
    const ShelfScene& s = p->scene();
    ASSERT_EQ(s.covers.size(), 10u);
    for (const SceneCover& cover : s.covers) {
        EXPECT_TRUE(cover.disc) << cover.album;
        const QColor mid = cover.image.pixelColor(cover.image.width() / 4, cover.image.height() / 2);
        const bool reddish = mid.red() > mid.green() + 60;
        EXPECT_EQ(reddish, cover.album == 4 || cover.album == 5) << cover.album;
    }
    ASSERT_GE(s.reflections.size(), 4u);
    // A disc's mirror is clear at its corners; a cover's is not.
    for (const SceneReflection& r : s.reflections) EXPECT_EQ(r.image.pixelColor(0, 0).alpha(), 0);
}

std::vector<std::string> row_ids(const panel_api::SettingSection& s) {
    std::vector<std::string> ids;
    for (const auto& r : s.rows) ids.push_back(r.id);
    return ids;
}

const panel_api::SettingSection* section(const std::vector<panel_api::SettingSection>& page,
                                         const std::string& id) {
    for (const auto& s : page)
        if (s.title_id == id) return &s;
    return nullptr;
}

TEST_F(ArtPanels, SettingsRowsFollowTheValues) {
    auto p = make();
    const panel_kit::SettingsSearch all;
    auto covers = p->appearance_sections(all);
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(row_ids(covers[0]),
              (std::vector<std::string>{"art-perspective", "art-tilt", "art-fill-panel",
                                        "art-spacing", "art-stride", "art-recede", "art-visible",
                                        "art-disc-style", "art-reflections", "art-shadows",
                                        "art-glow", "art-label-position", "art-letter-rail"}));
    for (const auto& r : covers[0].rows) {
        if (r.id == "art-tilt") {
            EXPECT_EQ(r.unit, "°");
        } else if (r.id == "art-spacing" || r.id == "art-recede") {
            EXPECT_EQ(r.unit, "%");
        } else if (r.id == "art-visible") {
            EXPECT_EQ(r.unit, "");
        }
    }
    // Perspective off: no tilt, the rounding row; a disc hides it again.
    auto* perspective = &covers[0].rows[0];
    perspective->set(0);
    EXPECT_FALSE(p->config().perspective);
    auto flat = row_ids(p->appearance_sections(all)[0]);
    EXPECT_EQ(std::count(flat.begin(), flat.end(), "art-tilt"), 0);
    EXPECT_EQ(std::count(flat.begin(), flat.end(), "library-art-rounding"), 1);
    p->set_option([](ArtConfig& c) { c.disc_style = DiscStyle::cd; });
    flat = row_ids(p->appearance_sections(all)[0]);
    EXPECT_EQ(std::count(flat.begin(), flat.end(), "library-art-rounding"), 0);
    // The rail's rows show with the rail; a column offers left and right.
    p->set_option([](ArtConfig& c) {
        c.letters = true;
        c.vertical = true;
    });
    const auto with_rail = p->appearance_sections(all)[0];
    const auto& side = with_rail.rows.back();
    EXPECT_EQ(side.id, "letter-rail-side");
    ASSERT_EQ(side.choices.size(), 2u);
    EXPECT_EQ(side.choices[0].label_id, "icons/panel-left.svg");
    // Sliders store whole numbers; the count stays within 1 to 16.
    for (const auto& r : with_rail.rows) {
        if (r.id == "art-spacing") r.set(77.6f);
        if (r.id == "art-visible") r.set(40);
    }
    EXPECT_FLOAT_EQ(p->config().spacing, 78);
    EXPECT_EQ(p->config().visible, 16);

    auto behavior = p->behavior_sections(all);
    std::vector<std::string> titles;
    for (const auto& s : behavior) titles.push_back(s.title_id);
    EXPECT_EQ(titles, (std::vector<std::string>{"art-layout-section", "query-search",
                                                "tracking-title", "grid-section-dimming"}));
    EXPECT_EQ(section(behavior, "tracking-title")->rows.size(), 2u);
    EXPECT_EQ(section(behavior, "grid-section-dimming")->rows.size(), 2u);
    p->set_option([](ArtConfig& c) { c.resume_playing = c.dim_playing = true; });
    behavior = p->behavior_sections(all);
    EXPECT_EQ(row_ids(*section(behavior, "tracking-title")),
              (std::vector<std::string>{"tracking-follow", "tracking-resume", "tracking-smooth"}));
    EXPECT_EQ(section(behavior, "grid-section-dimming")->rows.size(), 4u);
    // A search that finds no Tracking row leaves the section out.
    const panel_kit::SettingsSearch mirror = panel_kit::settings_search("mirror");
    EXPECT_TRUE(p->behavior_sections(mirror).empty());
    EXPECT_EQ(row_ids(p->appearance_sections(mirror).at(0)),
              (std::vector<std::string>{"art-reflections"}));
}

std::vector<std::string> entry_ids(const panel_api::Menu& m) {
    std::vector<std::string> ids;
    for (const auto& e : m.entries()) ids.push_back(e.id.empty() ? "-" : e.id);
    return ids;
}

// What a rebuild resets and what does not rebuild at all; the field search
// through the shared query; the menu on the album already marked.
TEST_F(ArtPanels, RebuildsFieldSearchAndTheMarkedAlbumMenu) {
    auto p = make();
    const ShelfFrame f = shelf_frame(p->config(), 1200, 400);
    p->select_album(0);
    p->hover(QPointF(f.cx, f.cy));
    ASSERT_EQ(p->hovered(), 0u);
    // The source it already has: no rebuild, so the picks stay.
    p->set_query_source(QuerySource::global);
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{0}));
    EXPECT_EQ(p->hovered(), 0u);
    // The menu on the marked album publishes nothing again while the
    // shelf's pick is still the shared selection...
    int published = 0;
    const auto counting =
        QObject::connect(&selection, &services::Selection::changed, [&] { ++published; });
    p->cover_menu(0);
    EXPECT_EQ(published, 0);
    // ...but once another panel has replaced it, the album the menu acts on
    // is the selection again.
    selection.selection_set(p->album_tracks(5), 0);
    published = 0;
    p->cover_menu(0);
    QObject::disconnect(counting);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(selection.ids(), p->album_tracks(0));
    EXPECT_EQ(selection.origin(), p->panel_id());
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{0}));
    // A rebuild clears the hover under a resting pointer, and the picks.
    p->rebuild_albums();
    EXPECT_EQ(p->hovered(), std::nullopt);
    EXPECT_TRUE(p->marked().empty());
    EXPECT_EQ(p->centred(), std::nullopt);

    // A field search on a shared query no search panel shows: the box comes
    // up and the shared text is the field, a colon and the quoted value.
    ASSERT_FALSE(p->config().search);
    p->search_field_value("artist", "Low Tide");
    EXPECT_TRUE(p->config().search);
    EXPECT_EQ(query.text(), "artist:\"Low Tide\"");
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 0; }));
    p->search_field_value("artist", "");
    EXPECT_EQ(query.text(), "artist:\"Low Tide\"") << "an empty value changes nothing";
    // With a search panel on it the shelf leaves its box as it is.
    p->set_search_shown(false);
    query.add_search_panel();
    p->search_field_value("artist", "Iris");
    EXPECT_FALSE(p->config().search);
    EXPECT_EQ(query.text(), "artist:\"Iris\"");
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 1; }));
    EXPECT_EQ(p->caption_artist(), "Iris");

    // Enter on an empty shelf does nothing; an unknown playing album is no
    // jump.
    query.set_text("nothing like this");
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 0; }));
    EXPECT_TRUE(p->keyDown("enter", "", 0));
    EXPECT_EQ(p->status(), std::nullopt);
    const float target = p->motion().target;
    p->jump_to_playing();
    EXPECT_FLOAT_EQ(p->motion().target, target);
    EXPECT_TRUE(p->marked().empty());
}

TEST_F(ArtPanels, CoverMenuActsOnTheHoveredAlbum) {
    auto p = make();
    // Beside every cover: the panel's own entries alone.
    p->hover(QPointF(2, 2));
    const auto own = entry_ids(p->cover_menu(0));
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.front(), "panel-jump-to-playing");
    // Over a cover: that album is selected first, then its entries.
    const ShelfFrame f = shelf_frame(p->config(), 1200, 400);
    p->hover(QPointF(f.cx, f.cy));
    ASSERT_EQ(p->hovered(), 0u);
    const auto ids = entry_ids(p->cover_menu(0));
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{0}));
    EXPECT_EQ(selection.ids(), p->album_tracks(0));
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), "library-play");
    EXPECT_NE(std::find(ids.begin(), ids.end(), "art-edit-tags"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "library-filter-by-artist"), ids.end());
    const auto jump = std::find(ids.begin(), ids.end(), "panel-jump-to-playing");
    ASSERT_NE(jump, ids.end());
    EXPECT_EQ(*(jump - 1), "-");
    // The panel catalogue's constructor builds a default shelf.
    auto fresh = new_art_panel(context, nullptr, 0);
    auto* shelf = dynamic_cast<ArtPanel*>(fresh.get());
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->config(), art_config_default());
    EXPECT_EQ(shelf->panel_title(), i18n::tr("art-title"));
}

// The shelf's own menu entries in their order: jump, follow, then under the
// Display heading the scroll direction and the letter rail (checked by the
// record, switching it), then the query search.
TEST_F(ArtPanels, OwnMenuEntriesSwitchScrollAndTheLetterRail) {
    auto p = make();
    const auto ids = p->popup_menu({}, 0).ids();
    EXPECT_EQ(ids, (std::vector<std::string>{"panel-jump-to-playing", "tracking-follow", "-",
                                             "panel-menu-display", "grid-menu-scroll",
                                             "art-letter-rail", "query-search"}));
    auto entry = [&](std::string_view id) {
        const auto menu = p->popup_menu({}, 0);
        const auto* e = menu.find(id);
        EXPECT_TRUE(e) << id;
        return e ? *e : panel_api::MenuEntry{};
    };
    EXPECT_EQ(entry("panel-menu-display").kind, panel_api::MenuEntry::Kind::Header);
    const auto scroll = entry("grid-menu-scroll");
    ASSERT_EQ(scroll.submenu.size(), 2u);
    const auto& to_vertical = scroll.submenu[0];
    const auto& to_horizontal = scroll.submenu[1];
    EXPECT_EQ(to_vertical.id, "grid-vertical-scroll");
    EXPECT_FALSE(to_vertical.checked());
    EXPECT_TRUE(to_horizontal.checked());
    to_vertical.action();
    EXPECT_TRUE(p->config().vertical);
    EXPECT_TRUE(to_vertical.checked());
    to_horizontal.action();
    EXPECT_FALSE(p->config().vertical);

    const auto rail = entry("art-letter-rail");
    EXPECT_EQ(rail.icon, "icons/panel-right.svg");
    EXPECT_FALSE(rail.checked());
    rail.action();
    EXPECT_TRUE(p->config().letters);
    EXPECT_TRUE(rail.checked());
    rail.action();
    EXPECT_FALSE(p->config().letters);
}

// The shelf opens its menu itself on a right press: beside the covers it is
// the one its tab group's header shows (zoom included), and over a cover the
// album's entries come before that same menu.
TEST_F(ArtPanels, RightPressMenusEndWithWhatTheHostsMenuShows) {
    auto shelf = std::make_shared<ArtPanel>(*dock::find_panel_kind("art view"), context,
                                            ArtConfig{}, ArtDeps{.clock = &clock});
    shelf->shelf_laid_out(1200, 400, QPointF(0, 0));
    shelf->frame();
    auto group = dock::TabPanel::create({});
    group->add_panel(shelf);
    const auto header = group->popup_menu_for(shelf).ids();
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(header.back(), "dock-zoom-in");

    shelf->hover(QPointF(2, 2));
    EXPECT_EQ(shelf->cover_menu(0).ids(), header);

    const ShelfFrame f = shelf_frame(shelf->config(), 1200, 400);
    shelf->hover(QPointF(f.cx, f.cy));
    ASSERT_EQ(shelf->hovered(), 0u);
    const auto ids = shelf->cover_menu(0).ids();
    ASSERT_GT(ids.size(), header.size());
    EXPECT_EQ(ids.front(), "library-play");
    EXPECT_EQ(std::vector<std::string>(ids.end() - std::ptrdiff_t(header.size()), ids.end()),
              header);
    EXPECT_EQ(ids[ids.size() - header.size() - 1], "-");
}

// Albums are runs of one album artist and album along the album order,
// whatever their discs; the rail files an artist under its sort form; no
// catalogue leaves the shelf empty where it was.
class ArtAlbumList : public ShelfRig {};

TEST_F(ArtAlbumList, RunsOfAlbumArtistAndAlbumAndTheRailBySortForm) {
    open_catalogue();
    context.library = catalogue.get();
    {
        auto empty = make();
        EXPECT_EQ(empty->album_count(), 0u);
        EXPECT_TRUE(empty->rail().empty());
    }
    catalogue.reset();
    context.library = nullptr;

    sql("BEGIN");
    add({.path = "/m/amber/1.flac",
         .artist = "Amber",
         .album_artist = "Amber",
         .album = "Home",
         .disc_no = 1,
         .track_no = 1});
    add({.path = "/m/amber/2.flac",
         .artist = "Amber",
         .album_artist = "Amber",
         .album = "Home",
         .disc_no = 2,
         .track_no = 1});
    add({.path = "/m/aster/1.flac", .artist = "Aster", .album_artist = "Aster", .album = "Home"});
    add({.path = "/m/birch/1.flac", .artist = "Birch", .album_artist = "Birch", .album = "Woods"});
    add({.path = "/m/birch/2.flac",
         .artist = "Birch",
         .album_artist = "Birch",
         .album = "Woods",
         .track_no = 2});
    add({.path = "/m/cedar/1.flac",
         .artist = "The Cedar",
         .album_artist = "The Cedar",
         .album = "Rings",
         .extra = "album_artist_sort = 'Cedar'"});
    sql("COMMIT");
    open_catalogue();
    context.library = catalogue.get();
    auto p = make();
    struct Album {
        std::uint32_t first, count;
    };
    const Album want[] = {{0, 2}, {2, 1}, {3, 2}, {5, 1}};
    ASSERT_EQ(p->album_count(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p->albums()[i].first, want[i].first);
        EXPECT_EQ(p->albums()[i].count, want[i].count);
    }
    EXPECT_EQ(p->rail(), (std::vector<grid::LetterMark>{{"A", 0}, {"B", 2}, {"C", 3}}));

    // Without a catalogue: nothing to show, and the saved centre stays.
    context.library = nullptr;
    ArtConfig c;
    c.center = 3;
    auto bare = make(c);
    EXPECT_EQ(bare->album_count(), 0u);
    EXPECT_TRUE(bare->rail().empty());
    EXPECT_FLOAT_EQ(bare->motion().position, 3);
    EXPECT_FLOAT_EQ(bare->motion().target, 3);
}

// The library keeps Hangul names decomposed; the rail files them under the
// initial consonant as a letter a font draws alone, one letter for the
// albums of artists that share it.
TEST_F(ArtAlbumList, TheRailFilesHangulNamesUnderTheirInitialConsonant) {
    sql("BEGIN");
    for (const char* artist : {"바다", "봄", "하늘"})
        add({.path = std::string("/m/") + artist + "/1.flac",
             .artist = artist,
             .album_artist = artist,
             .album = std::string("Album ") + artist});
    sql("COMMIT");
    open_catalogue();
    context.library = catalogue.get();
    auto p = make();
    ASSERT_EQ(p->album_count(), 3u);
    EXPECT_EQ(p->rail(), (std::vector<grid::LetterMark>{{"ㅂ", 0}, {"ㅎ", 2}}));
}

// The caption names the centre album with its readings while they are shown,
// and follows the setting when it flips; a Latin name never gets one.
TEST_F(ArtAlbumList, TheCaptionShowsReadingsWhileTheyAreOn) {
    sql("BEGIN");
    add({.path = "/m/j/1.flac",
         .artist = "東京事変",
         .album_artist = "東京事変",
         .album = "教育",
         .extra = "album_sort = 'Kyouiku', album_artist_sort = 'Tokyo Jihen'"});
    add({.path = "/m/z/1.flac",
         .artist = "Zephyr",
         .album_artist = "Zephyr",
         .album = "Zenith",
         .extra = "album_sort = 'Zenith Sort', album_artist_sort = 'Zephyr Sort'"});
    sql("COMMIT");
    open_catalogue();
    context.library = catalogue.get();
    core::set_show_readings(false);
    auto p = make();
    p->frame();
    EXPECT_EQ(p->caption_title(), "教育");
    EXPECT_EQ(p->caption_artist(), "東京事変");
    EXPECT_EQ(p->caption_title_reading(), "");
    core::set_show_readings(true);
    EXPECT_TRUE(wait_for([&] { return p->caption_title_reading() == "Kyouiku"; }));
    EXPECT_EQ(p->caption_title(), "教育");
    EXPECT_EQ(p->caption_artist_reading(), "Tokyo Jihen");
    p->keyDown("right", "", 0);
    settle(*p, clock);
    EXPECT_EQ(p->caption_title(), "Zenith");
    EXPECT_EQ(p->caption_title_reading(), "");
    EXPECT_EQ(p->caption_artist_reading(), "");
    core::set_show_readings(false);
    EXPECT_TRUE(wait_for([&] { return p->caption_title() == "Zenith"; }));
    p->keyDown("left", "", 0);
    settle(*p, clock);
    EXPECT_EQ(p->caption_title(), "教育");
    EXPECT_EQ(p->caption_title_reading(), "") << "off again, the reading goes";
}

// Typing in a global shelf's box writes the shared query, so every panel on
// it narrows; the shelf's own query is left alone.
TEST_F(ArtPanels, SearchBoxOfAGlobalShelfNarrowsEveryPanelOnTheSharedQuery) {
    auto p = make();
    auto other = make();
    ASSERT_EQ(p->config().query_source, QuerySource::global);
    p->setSearchText("Blue");
    EXPECT_EQ(query.text(), "Blue");
    EXPECT_EQ(p->config().query, "");
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 1 && other->album_count() == 1; }));
    EXPECT_EQ(other->caption_title(), "Blue Hour");
    EXPECT_EQ(p->search_text(), "Blue");
}

// The idle watcher's waits, run by the test once the injected clock has
// passed them.
class FakeWait final : public panel_kit::WaitTimer {
public:
    void wait(std::chrono::nanoseconds span, std::function<void()> then) override {
        spans.push_back(span);
        pending.push_back(std::move(then));
    }
    void fire() {
        auto due = std::move(pending);
        pending.clear();
        for (auto& then : due) then();
    }
    std::vector<std::chrono::nanoseconds> spans;
    std::vector<std::function<void()>> pending;
};

// Three albums of tones and one of 1200 rows (only its first a real file),
// played by a player on memory output that never finishes a track.
class ArtShelfPlays : public ShelfRig {
protected:
    void SetUp() override {
        ShelfRig::SetUp();
        std::filesystem::remove(core::session_path());
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        devices_.held->store(true);
        sql("BEGIN");
        for (int a = 0; a < 4; ++a) {
            const int tracks = a == 3 ? 1200 : 2;
            for (int t = 0; t < tracks; ++t) {
                const std::string name = "a" + std::to_string(a) + "t" + std::to_string(t);
                const std::string path =
                    t < 2 ? services::testing::make_tone(tones_, name + ".wav", 2.0)
                          : (tones_ / (name + ".wav")).string();
                const auto id = add({.path = path,
                                     .title = name,
                                     .artist = kArtists[a],
                                     .album_artist = kArtists[a],
                                     .album = "Album " + std::to_string(a),
                                     .track_no = t + 1,
                                     .duration_ms = 2000});
                if (t == 0) firsts_.push_back(path);
                (void)id;
            }
        }
        sql("COMMIT");
        open_catalogue();
        reads_ = std::make_shared<testing::CatalogueForPlayer>(*catalogue);
        services::PlayerEnv env;
        env.open_output = devices_.opener();
        env.library_db = db_path();
        env.catalog = reads_;
        player_ = std::make_unique<services::Player>(std::move(env));
        context.library = catalogue.get();
        context.player = player_.get();
    }
    void TearDown() override {
        player_.reset();
        LibraryRig::TearDown();
    }
    bool playing_album(ArtPanel& p, std::size_t album) {
        return wait_for([&] {
            const auto now = player_->now_playing();
            return now && now->item.path == firsts_[album] && p.playing_album() == album;
        });
    }

    services::testing::TempDir tones_;
    std::vector<std::string> firsts_;
    services::testing::MemoryDevices devices_;
    std::shared_ptr<testing::CatalogueForPlayer> reads_;
    std::unique_ptr<services::Player> player_;
};

TEST_F(ArtShelfPlays, DoubleClickAndEnterPlayTheAlbumInShelfOrder) {
    auto p = make();
    settle(*p, clock);
    ASSERT_EQ(p->album_count(), 4u);
    // A double click on the cover right of the centre plays that album from
    // its first track and centres it.
    const ShelfFrame f = shelf_frame(p->config(), 1200, 400);
    const CoverQuad right = cover_quad(p->config(), 1, f.side, f.cx, f.cy);
    const QPointF on_one((right[1].x + right[0].x) / 2 + 20, f.cy);
    p->press(on_one);
    p->release(on_one, 2);
    EXPECT_FLOAT_EQ(p->motion().target, 1);
    ASSERT_TRUE(playing_album(*p, 1));
    EXPECT_EQ(player_->queue_track_ids(), p->album_tracks(1));
    EXPECT_EQ(p->status(), std::nullopt);

    // Enter on the album of 1200 rows queues its first 1000, in shelf order.
    p->keyDown("end", "", 0);
    ASSERT_FLOAT_EQ(p->motion().target, 3);
    EXPECT_TRUE(p->keyDown("enter", "", 0));
    ASSERT_TRUE(playing_album(*p, 3));
    const auto want = p->album_tracks(3);
    ASSERT_EQ(want.size(), 1000u);
    // The album's first 1000 rows, in shelf order, from its first; what was
    // still to come of the album before stays right behind the start, and
    // the track that was playing is gone.
    const auto before = p->album_tracks(1);
    ASSERT_EQ(before.size(), 2u);
    std::vector<TrackId> expected{want.front(), before[1]};
    expected.insert(expected.end(), want.begin() + 1, want.end());
    EXPECT_TRUE(wait_for([&] { return player_->queue_track_ids() == expected; }));
    const auto queued = player_->queue_track_ids();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), before[0]), 0);
}

// A play the catalogue cannot resolve (a row whose sub-track number is out
// of range) leaves the player alone and says why under the shelf; the next
// play that works takes the words away.
TEST_F(ArtShelfPlays, AFailedPlaySaysWhyUntilAPlayWorks) {
    auto p = make();
    settle(*p, clock);
    p->keyDown("right", "", 0);
    const TrackId broken = p->album_tracks(1).front();
    sql("UPDATE tracks SET sub = 70000 WHERE id = " + std::to_string(broken));
    EXPECT_TRUE(p->keyDown("enter", "", 0));
    EXPECT_EQ(p->status(), "library: sub-track number out of range: 70000");
    EXPECT_EQ(p->status_text().toStdString(), *p->status()) << "what the strip shows";
    EXPECT_TRUE(player_->queue_track_ids().empty());
    EXPECT_FALSE(player_->now_playing().has_value());

    sql("UPDATE tracks SET sub = 0 WHERE id = " + std::to_string(broken));
    EXPECT_TRUE(p->keyDown("enter", "", 0));
    ASSERT_TRUE(playing_album(*p, 1));
    EXPECT_EQ(p->status(), std::nullopt);
    EXPECT_EQ(p->status_text(), QString());
}

TEST_F(ArtShelfPlays, JumpAndTheReturnToThePlayingAlbumAfterTheIdleWait) {
    FakeWait wait;
    ArtConfig c;
    c.resume_playing = true;
    ArtDeps deps;
    deps.wait = &wait;
    auto p = make(c, deps);
    player_->play_items({services::testing::local(firsts_[2])}, 0);
    ASSERT_TRUE(playing_album(*p, 2));
    EXPECT_FLOAT_EQ(p->motion().target, 0) << "the shelf does not follow the player";

    // Browsing starts one 12 s wait; a key 5 s on only moves its start.
    p->keyDown("right", "", 0);
    ASSERT_EQ(wait.pending.size(), 1u);
    EXPECT_EQ(wait.spans.back(), std::chrono::seconds(12));
    clock.advance_seconds(5);
    p->keyDown("left", "", 0);
    EXPECT_EQ(wait.pending.size(), 1u);
    ASSERT_FLOAT_EQ(p->motion().target, 0);
    // At 12 s the wait runs out, but the last key was 7 s ago: 5 s more.
    clock.advance_seconds(7);
    wait.fire();
    ASSERT_EQ(wait.pending.size(), 1u);
    EXPECT_EQ(wait.spans.back(), std::chrono::seconds(5));
    EXPECT_FLOAT_EQ(p->motion().target, 0);
    // Then the playing album comes back at once (no smooth follow), the
    // picks left as they were.
    clock.advance_seconds(5);
    wait.fire();
    EXPECT_TRUE(wait.pending.empty());
    EXPECT_FLOAT_EQ(p->motion().target, 2);
    EXPECT_FLOAT_EQ(p->motion().position, 2);
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{0}));

    // With smooth follow it glides back.
    p->set_option([](ArtConfig& r) { r.smooth_follow = true; });
    p->keyDown("home", "", 0);
    settle(*p, clock);
    ASSERT_FLOAT_EQ(p->motion().position, 0);
    clock.advance_seconds(12);
    wait.fire();
    EXPECT_FLOAT_EQ(p->motion().target, 2);
    EXPECT_FLOAT_EQ(p->motion().position, 0);
    settle(*p, clock);
    EXPECT_FLOAT_EQ(p->motion().position, 2);
    // Resume switched off before the wait ends: nothing comes back.
    p->keyDown("home", "", 0);
    p->set_option([](ArtConfig& r) { r.resume_playing = false; });
    settle(*p, clock);
    clock.advance_seconds(12);
    wait.fire();
    EXPECT_FLOAT_EQ(p->motion().target, 0);

    // The jump entry selects the playing album and heads there; without
    // smooth follow it is there at once.
    p->set_option([](ArtConfig& r) { r.smooth_follow = false; });
    p->jump_to_playing();
    EXPECT_EQ(p->marked(), (std::set<std::size_t>{2}));
    EXPECT_EQ(selection.ids(), p->album_tracks(2));
    EXPECT_FLOAT_EQ(p->motion().target, 2);
    EXPECT_FLOAT_EQ(p->motion().position, 2);
    EXPECT_EQ(p->centred(), 2u);
}

// Following the player: a new shelf starts at the first album and jumps to
// the playing one, or only heads there with smooth follow; a track of an
// album the shelf does not show leaves it where it is.
TEST_F(ArtShelfPlays, FollowingThePlayingAlbum) {
    ArtConfig c;
    c.follow_playing = true;
    c.center = 3;
    auto p = make(c);
    EXPECT_FLOAT_EQ(p->motion().position, 0);
    player_->play_items({services::testing::local(firsts_[2])}, 0);
    ASSERT_TRUE(playing_album(*p, 2));
    EXPECT_FLOAT_EQ(p->motion().target, 2);
    EXPECT_FLOAT_EQ(p->motion().position, 2);

    p->set_option([](ArtConfig& r) { r.smooth_follow = true; });
    player_->play_items({services::testing::local(firsts_[1])}, 0);
    ASSERT_TRUE(playing_album(*p, 1));
    EXPECT_FLOAT_EQ(p->motion().target, 1);
    EXPECT_FLOAT_EQ(p->motion().position, 2) << "the clock has not moved: no glide yet";
    settle(*p, clock);
    EXPECT_FLOAT_EQ(p->motion().position, 1);

    // The shelf follows the selection of albums 0 to 2; album 3 plays.
    std::vector<TrackId> shown;
    for (std::size_t a = 0; a < 3; ++a) {
        const auto ids = p->album_tracks(a);
        shown.insert(shown.end(), ids.begin(), ids.end());
    }
    p->set_query_source(QuerySource::selection);
    selection.selection_set(shown, 0);
    ASSERT_TRUE(wait_for([&] { return p->album_count() == 3; }));
    p->keyDown("end", "", 0);
    settle(*p, clock);
    ASSERT_FLOAT_EQ(p->motion().position, 2);
    player_->play_items({services::testing::local(firsts_[3])}, 0);
    ASSERT_TRUE(wait_for([&] {
        const auto now = player_->now_playing();
        return now && now->item.path == firsts_[3];
    }));
    QCoreApplication::processEvents();
    settle(*p, clock);
    EXPECT_EQ(p->playing_album(), std::nullopt);
    EXPECT_FLOAT_EQ(p->motion().position, 2);
    EXPECT_FLOAT_EQ(p->motion().target, 2);
}

// A library change that moves the playing album while a press on the shelf
// waits to snap: the follow's new target wins, and the shelf glides there
// once the press ends, instead of snapping back to the album under it.
TEST_F(ArtShelfPlays, AFollowAfterALibraryChangeOutlastsAPendingSnap) {
    ArtConfig c;
    c.follow_playing = true;
    c.smooth_follow = true;
    c.query_source = QuerySource::local;
    c.search = true;
    auto p = make(c);
    player_->play_items({services::testing::local(firsts_[2])}, 0);
    ASSERT_TRUE(playing_album(*p, 2));
    settle(*p, clock);
    ASSERT_FLOAT_EQ(p->motion().position, 2);

    const QPointF beside(5, 5);  // beside every cover
    p->press(beside);
    // The own query now keeps Cedar and Dune: the playing album is first.
    p->set_option([](ArtConfig& r) { r.query = "d"; });
    catalogue->catalog_changed();
    ASSERT_EQ(p->album_count(), 2u);
    ASSERT_EQ(p->playing_album(), 0u);
    EXPECT_FLOAT_EQ(p->motion().target, 0);
    p->release(beside, 1);
    settle(*p, clock);
    EXPECT_FLOAT_EQ(p->motion().position, 0);
    EXPECT_FLOAT_EQ(p->motion().target, 0);
}

}  // namespace
}  // namespace zyv::panels::art
