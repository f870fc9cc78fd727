// Rules of the kit's elements without QML: page and section counts, hint
// lines, the activation keys, menu placement, frequency texts, the one-picture slot, name
// emblems and the colour grading's theme values.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "design/oklch.h"
#include "design/palette.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_kit/actions/keystroke.h"
#include "panel_kit/controls/activation.h"
#include "panel_kit/elements/hint_line.h"
#include "panel_kit/elements/menu_place.h"
#include "panel_kit/elements/settings_page.h"
#include "panel_kit/emblem/name_emblem.h"
#include "panel_kit/grade/grade_theme.h"
#include "panel_kit/loads/image_slot.h"
#include "panel_kit/qml_types/kit_rules.h"
#include "panel_kit/text/frequency_text.h"

namespace zyv::panel_kit {
namespace {

// A section built by the protocol every section builder follows: it admits
// the rows whose texts pass.
std::optional<FinishedSection> build_section(const SettingsSearch& search, std::string_view title,
                                             const std::vector<std::string>& labels) {
    Section s = titled_section(search, title);
    for (const auto& label : labels) section_admit(s, {}, label, std::nullopt);
    return finish_section(s);
}

// A page 200 px tall scrolled to 100 brings a control into sight 8 px clear
// of the edge it came in by, moving as little as it can.
TEST(SettingsPage, AControlOutOfSightScrollsIntoView) {
    struct Case {
        double top, bottom, least, expected;
        const char* what;
    };
    for (const Case& c : {
             Case{150, 180, 0, 100, "shown already: no move"},
             Case{100, 300, 0, 100, "filling the view exactly: no move"},
             Case{290, 320, 0, 128, "below: its bottom 8 px above the edge"},
             Case{40, 70, 0, 32, "above: its top 8 px below the edge"},
             Case{4, 30, 0, 0, "near the top: never above the least scroll"},
             Case{4, 30, -6, -4, "a top margin lets it go above zero"},
             Case{250, 700, 0, 242, "taller than the view: its top shows"},
         })
        EXPECT_DOUBLE_EQ(panel_kit::revealed_scroll(100, 200, c.top, c.bottom, c.least, 8),
                         c.expected)
            << c.what;
}

TEST(SettingsPage, SectionsWithoutRowsAreLeftOutOfThePageCount) {
    const std::vector<std::string> audio = {"Pre-amplification gain", "Output device"};
    const std::vector<std::string> look = {"Accent colour", "Corner rounding"};
    const struct {
        const char* query;
        std::size_t rows;
        bool audio_present, look_present;
    } cases[] = {
        {"", 4, true, true},
        {"gain", 1, true, false},
        {"playback", 2, true, false},  // the title matches: all its rows
        {"zzz", 0, false, false},
    };
    for (const auto& c : cases) {
        const SettingsSearch search = settings_search(c.query);
        Page page = page_column();
        const auto first = build_section(search, "Playback", audio);
        const auto second = build_section(search, "Appearance", look);
        section_child(section_child(page, first), second);
        EXPECT_EQ(page.rows, c.rows) << c.query;
        EXPECT_EQ(first.has_value(), c.audio_present) << c.query;
        EXPECT_EQ(second.has_value(), c.look_present) << c.query;
    }
}

TEST(HintLines, WordsAndChips) {
    using K = HintKind;
    const struct {
        std::vector<HintSegment> segments;
        std::vector<HintElement> elements;
    } cases[] = {
        {{{K::text, "Press"}, {K::key, "Enter"}, {K::text, "to rename the panel"}},
         {{false, "Press"},
          {true, "Enter"},
          {false, "to"},
          {false, "rename"},
          {false, "the"},
          {false, "panel"}}},
        // Surrounding and repeated white space (a no-break space among it) adds nothing.
        {{{K::text, "  to\u00a0 rename  "}}, {{false, "to"}, {false, "rename"}}},
        // Empty and blank texts add nothing; a key name keeps its space.
        {{{K::key, "Shift+Enter"}, {K::text, ""}, {K::text, " \t"}, {K::key, "Page Up"}},
         {{true, "Shift+Enter"}, {true, "Page Up"}}},
        {{}, {}},
        // Only white space parts words: a mark that opens a text is a word of its
        // own, never joined to the chip or word before it, whether or not a
        // space comes first; a closing mark with no space before it stands
        // against what it follows.
        {{{K::key, "Right"}, {K::text, ", or the buttons below."}},
         {{true, "Right"},
          {false, ",", true},
          {false, "or"},
          {false, "the"},
          {false, "buttons"},
          {false, "below."}}},
        {{{K::key, "Right"}, {K::text, "、または下のボタン"}},
         {{true, "Right"}, {false, "、または下のボタン", true}}},
        {{{K::text, "Press"}, {K::text, "). Then"}},
         {{false, "Press"}, {false, ").", true}, {false, "Then"}}},
        {{{K::key, "Space"}, {K::text, " ; puis"}},
         {{true, "Space"}, {false, ";"}, {false, "puis"}}},
        // An opening bracket, a dash, a "+" between keys, or a mark opening the line.
        {{{K::key, "Alt"}, {K::text, "+"}, {K::key, "Left Click"}},
         {{true, "Alt"}, {false, "+"}, {true, "Left Click"}}},
        {{{K::key, "Enter"}, {K::text, "(or click)"}, {K::key, "Esc"}, {K::text, "- closes"}},
         {{true, "Enter"},
          {false, "(or"},
          {false, "click)"},
          {true, "Esc"},
          {false, "-"},
          {false, "closes"}}},
        {{{K::text, ", alone"}}, {{false, ","}, {false, "alone"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(hint_elements(c.segments), c.elements);
    EXPECT_EQ(ctrl_shortcut_label("P"), "Ctrl+P");
    EXPECT_EQ(ctrl_shortcut_label(""), "Ctrl+");
}

// A hint's key cap names the keys as the menus and the keymap of the same
// language do: a German hint never says Ctrl where its menus say Strg.
TEST(HintLine, KeyCapsNameTheKeysAsTheMenusOfTheLanguageDo) {
    const struct {
        const char* locale;
        const char* key;
        const char* cap;
    } cases[] = {
        {"en-CA", "P", "Ctrl+P"},
        {"en-CA", "shift-x", "Ctrl+Shift+X"},
        {"de", "P", "Strg+P"},
        {"de", ",", "Strg+,"},
        {"de", "shift-x", "Strg+Umschalt+X"},
        {"de", "enter", "Strg+Enter"},
        {"de", "", "Strg+"},
    };
    for (const auto& c : cases) {
        i18n::select_locale(std::string(c.locale));
        EXPECT_EQ(ctrl_shortcut_label(c.key), c.cap) << c.locale << " " << c.key;
        if (*c.key) {
            EXPECT_EQ(ctrl_shortcut_label(c.key), keystrokes_display(std::string("ctrl-") + c.key))
                << c.locale << " " << c.key;
        }
    }
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(key_cap_label("alt"), "Alt");
    EXPECT_EQ(key_cap_label("shift"), "Umschalt");
    i18n::select_locale(std::string("en-CA"));
}

TEST(Activation, BareEnterOrSpaceOnly) {
    const struct {
        int key;
        int modifiers;
        bool activates;
    } cases[] = {
        {Qt::Key_Return, 0, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},  // the keypad's Enter is still Enter
        {Qt::Key_Space, 0, true},
        {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Space, Qt::ShiftModifier, false},
        {Qt::Key_Return, Qt::AltModifier, false},
        {Qt::Key_Space, Qt::MetaModifier, false},
        {Qt::Key_Tab, 0, false},
        {Qt::Key_A, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(activates_control(key_name(c.key).toStdString(), key_mods(c.modifiers)),
                  c.activates)
            << c.key << " " << c.modifiers;
    KeyMods function_key;
    function_key.function = true;
    EXPECT_FALSE(activates_control("enter", function_key));
}

// A 1000 × 700 window; menus keep 8 px from its edges.
TEST(MenuPlace, AMenuAtAPointStaysInsideTheWindow) {
    struct Case {
        const char* what;
        double x, y, width, height;
        MenuPlace place;
    };
    const Case cases[] = {
        {"room below and right", 100, 100, 200, 300, {100, 100, 300, false, false}},
        {"just fits at the edge", 792, 392, 200, 300, {792, 392, 300, false, false}},
        {"flips above at the bottom", 100, 600, 200, 300, {100, 300, 300, false, true}},
        {"flips left at the right edge", 900, 100, 200, 300, {700, 100, 300, true, false}},
        {"bottom-right corner: both", 995, 695, 200, 300, {792, 392, 300, true, true}},
        {"neither side holds it: shifted up", 100, 300, 200, 500, {100, 192, 500, false, false}},
        {"taller than the window: scrolls", 100, 50, 200, 910, {100, 8, 684, false, false}},
        {"a point outside the window", 1200, -40, 200, 100, {792, 8, 100, true, false}},
        {"wider than the window: the left margin wins",
         10,
         10,
         1200,
         100,
         {8, 10, 100, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(place_menu_at(c.x, c.y, c.width, c.height, 1000, 700), c.place) << c.what;
}

// The same window; a menu kept at its point is shifted in, never flipped.
TEST(MenuPlace, AMenuKeptAtItsPointIsShiftedInFromEachEdge) {
    struct Case {
        const char* what;
        double x, y, width, height;
        MenuPlace place;
    };
    const Case cases[] = {
        {"room below and right: at the point", 100, 100, 200, 300, {100, 100, 300, false, false}},
        {"right edge: shifted left", 900, 100, 200, 300, {792, 100, 300, false, false}},
        {"bottom edge: shifted up", 100, 600, 200, 300, {100, 392, 300, false, false}},
        {"left and top edges: shifted in", 3, -20, 200, 300, {8, 8, 300, false, false}},
        {"bottom-right corner", 995, 695, 200, 300, {792, 392, 300, false, false}},
        {"taller than the window: scrolls", 100, 50, 200, 910, {100, 8, 684, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(place_menu_kept(c.x, c.y, c.width, c.height, 1000, 700), c.place) << c.what;
}

TEST(MenuPlace, ASubmenuOpensBesideItsRowOnTheSideThereIsRoomFor) {
    struct Case {
        const char* what;
        double row_left, row_right, row_top;
        bool parent_left;
        double width, height;
        MenuPlace place;
    };
    const Case cases[] = {
        {"to the right, first row level with the opener",
         100,
         300,
         200,
         false,
         200,
         150,
         {300, 196, 150, false, false}},
        {"no room on the right: left",
         600,
         800,
         200,
         false,
         250,
         150,
         {350, 196, 150, true, false}},
        {"a parent that opened left keeps to the left",
         400,
         600,
         200,
         true,
         200,
         150,
         {200, 196, 150, true, false}},
        {"left of a parent that opened left, no room there: right",
         50,
         250,
         200,
         true,
         200,
         150,
         {250, 196, 150, false, false}},
        {"a low opener shifts the submenu up",
         100,
         300,
         650,
         false,
         200,
         300,
         {300, 392, 300, false, false}},
        {"room on neither side: the roomier, shifted in",
         300,
         900,
         100,
         false,
         400,
         100,
         {8, 96, 100, true, false}},
        {"taller than the window", 100, 300, 400, false, 200, 2000, {300, 8, 684, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(place_submenu(c.row_left, c.row_right, c.row_top, c.parent_left, c.width,
                                c.height, 1000, 700, 4),
                  c.place)
            << c.what;
}

TEST(FrequencyTexts, ShortAndLabelled) {
    const struct {
        float hz;
        const char* short_text;
        const char* label;
    } cases[] = {
        {62.5f, "62", "63 Hz"},      {125, "125", "125 Hz"},     {999, "999", "999 Hz"},
        {999.6f, "1000", "1000 Hz"}, {1000, "1k", "1.0 kHz"},    {1500, "2k", "1.5 kHz"},
        {2500, "2k", "2.5 kHz"},     {16000, "16k", "16.0 kHz"}, {0, "0", "0 Hz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_frequency_short(c.hz), c.short_text) << c.hz;
        EXPECT_EQ(format_frequency_label(c.hz), c.label) << c.hz;
    }
}

TEST(FocusOutline, TheHighlightDarkerAndNeverPaleWhereItHoldsTheKeys) {
    // Figures the style's own fields draw for the same highlights: a pale
    // one is brought to the middle lightness and made opaque; a dark one is
    // only darker, its alpha kept.
    const struct {
        const char* highlight;
        const char* outline;
    } cases[] = {
        {"#e0a030", "#ebb455"},
        {"#80e0a030", "#ebb455"},
        {"#2050c0", "#1a409a"},
        {"#802050c0", "#801a409a"},
        {"#ffffff", "#a0a0a0"},
        {"#000000", "#000000"},
    };
    const KitRules kit;
    for (const auto& c : cases)
        EXPECT_EQ(kit.focusOutline(QColor(c.highlight)).name(QColor::HexArgb),
                  QColor(c.outline).name(QColor::HexArgb))
            << c.highlight;
}

TEST(ImageSlots, TheHeldPictureComesBackForTheSamePathOnly) {
    ImageSlot slot;
    slot.path = "/music/a/cover.jpg";
    slot.image = make_loaded_image({1, 2, 3}, "png");
    for (const char* same : {"/music/a/cover.jpg", "/music//a/./cover.jpg", "/music/a/cover.jpg/"})
        EXPECT_EQ(image_slot_get(slot, same), slot.image) << same;
    for (const char* other : {"/music/b/cover.jpg", "music/a/cover.jpg", "/music/a/../a/cover.jpg"})
        EXPECT_EQ(image_slot_get(slot, other), nullptr) << other;

    image_slot_invalidate(slot);
    EXPECT_TRUE(slot.reload);
    EXPECT_EQ(slot.generation, 1u);
    EXPECT_EQ(image_slot_get(slot, "/music/a/cover.jpg"), nullptr);
    image_slot_invalidate(slot);
    EXPECT_EQ(slot.generation, 2u);
}

// A PNG of one pixel of the given grey.
SharedImage png(int grey) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(QColor(grey, grey, grey));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return make_loaded_image(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "png");
}

// Decodes a picture into the cache, as drawing it does.
void decode(const SharedImage& image) {
    LoadedImageProvider provider;
    QSize size;
    provider.requestImage(loaded_image_url(image).section(QLatin1Char('/'), -1), &size, {});
    ASSERT_TRUE(loaded_image_cached(image->id));
}

TEST(ImageSlots, OnlyPicturesTheSlotLetsGoLeaveTheCache) {
    ImageSlot slot;
    slot.path = "/a.png";
    slot.image = png(10);
    const SharedImage other = png(20);
    const SharedImage same = png(10);  // the very picture again
    ASSERT_EQ(same->id, slot.image->id);
    decode(slot.image);
    decode(other);
    image_slot_release_other(slot, same);
    EXPECT_TRUE(loaded_image_cached(slot.image->id));
    image_slot_release_other(slot, other);
    EXPECT_FALSE(loaded_image_cached(other->id));
    const auto held = slot.image->id;
    image_slot_clear(slot);
    EXPECT_FALSE(slot.path);
    EXPECT_FALSE(slot.image);
    EXPECT_FALSE(loaded_image_cached(held));
}

// A seed with the given fields and every other bit as `rest`.
std::uint64_t seed_of(unsigned motif, unsigned layering, unsigned turn, bool a, bool b,
                      unsigned step, std::uint64_t rest = 0) {
    const std::uint64_t fields = (std::uint64_t(0xF) << 13) | (std::uint64_t(3) << 33) |
                                 (std::uint64_t(0x1F) << 37) | (std::uint64_t(7) << 42) |
                                 (std::uint64_t(0x1FF) << 55);
    return (rest & ~fields) | (std::uint64_t(motif) << 13) | (std::uint64_t(a) << 33) |
           (std::uint64_t(b) << 34) | (std::uint64_t(step) << 37) |
           (std::uint64_t(layering) << 42) | (std::uint64_t(turn) << 55);
}

TEST(NameEmblem, SeedFieldsAndUnusedBits) {
    const EmblemSeed f = decode_emblem_seed(seed_of(9, 6, 300, true, false, 17));
    EXPECT_EQ(f.motif, 9u);
    EXPECT_EQ(f.layering, 6u);
    EXPECT_EQ(f.turn, 300u);
    EXPECT_TRUE(f.mirror_a);
    EXPECT_FALSE(f.mirror_b);
    EXPECT_EQ(f.size_step, 17u);

    // The same fields paint the same quads whatever the other bits hold.
    EmblemPaint p1, p2;
    name_emblem_quads(seed_of(7, 7, 5, true, true, 3, 0), 10, 20, 150, 150, p1);
    name_emblem_quads(seed_of(7, 7, 5, true, true, 3, ~std::uint64_t(0)), 10, 20, 150, 150, p2);
    ASSERT_EQ(p1.count, p2.count);
    EXPECT_EQ(p1.alpha, p2.alpha);
    for (std::size_t i = 0; i < p1.count; ++i) EXPECT_EQ(p1.quads[i], p2.quads[i]);
}

TEST(NameEmblem, DiscOfMotifZeroPlacedMirroredAndSized) {
    // Motif 0: a disc of 1.0 at (0.1, 0.86) with both flags set; step 0: s = 0.85.
    const struct {
        bool a, b;
        float cx, cy;
    } cases[] = {
        {true, false, 0.1f, 0.86f},  // b = not (bit 34 xor 0): bit 34 clear sets b
        {false, false, 0.9f, 0.86f},
        {true, true, 0.1f, 0.14f},
        {false, true, 0.9f, 0.14f},
    };
    for (const auto& c : cases) {
        EmblemPaint p;
        // A 200 x 100 tile: the square is 100 on a side from the top left.
        name_emblem_quads(seed_of(0, 0, 0, c.a, c.b, 0), 5, 7, 200, 100, p);
        ASSERT_EQ(p.count, 1u);
        const EmblemQuad& q = p.quads[0];
        EXPECT_NEAR(q.width, 85.0f, 1e-4f);
        EXPECT_EQ(q.width, q.height);
        EXPECT_EQ(q.radius, q.width / 2);
        EXPECT_EQ(q.border, 0.0f);
        EXPECT_NEAR(q.x + q.width / 2, 5 + c.cx * 100, 1e-3f) << c.a << c.b;
        EXPECT_NEAR(q.y + q.height / 2, 7 + c.cy * 100, 1e-3f) << c.a << c.b;
        EXPECT_NEAR(p.alpha, 26.0f / 255.0f, 1e-7f);
    }
    EmblemPaint big;
    name_emblem_quads(seed_of(0, 0, 0, true, false, 31), 0, 0, 100, 100, big);
    EXPECT_NEAR(big.quads[0].width, 100 * 1.140625f, 1e-3f);
}

TEST(NameEmblem, LayeringCopiesAndAlpha) {
    const struct {
        unsigned layering;
        std::size_t copies;
        float alpha;
    } cases[] = {{0, 1, 26}, {4, 1, 26}, {5, 2, 20}, {6, 2, 20}, {7, 4, 15}};
    for (const auto& c : cases) {
        EmblemPaint p;
        name_emblem_quads(seed_of(9, c.layering, 0, false, false, 0), 0, 0, 150, 150, p);
        EXPECT_EQ(p.count, 9 * c.copies) << c.layering;  // motif 9 has nine discs
        EXPECT_NEAR(p.alpha, c.alpha / 255.0f, 1e-7f);
    }
    // Four copies mirror across, down and both ways: four distinct placements.
    EmblemPaint p;
    name_emblem_quads(seed_of(0, 7, 0, false, false, 0), 0, 0, 100, 100, p);
    std::set<std::pair<int, int>> centres;
    for (std::size_t i = 0; i < p.count; ++i)
        centres.insert({int(std::lround(p.quads[i].x + p.quads[i].width / 2)),
                        int(std::lround(p.quads[i].y + p.quads[i].height / 2))});
    EXPECT_EQ(centres, (std::set<std::pair<int, int>>{{10, 14}, {90, 14}, {10, 86}, {90, 86}}));
}

TEST(NameEmblem, TurnsMoveAnchorsButSomeMotifsNeverTurn) {
    // Motif 12's ring and disc share an anchor at (0.24, 0.7) (bit 33 set,
    // bit 34 clear: no mirror); a turn of 6 steps (90 degrees) about the
    // centre takes it to (0.3, 0.24).
    EmblemPaint p;
    name_emblem_quads(seed_of(12, 0, 6, true, false, 0), 0, 0, 100, 100, p);
    ASSERT_EQ(p.count, 2u);
    EXPECT_NEAR(p.quads[0].x + p.quads[0].width / 2, 30.0f, 1e-3f);
    EXPECT_NEAR(p.quads[0].y + p.quads[0].height / 2, 24.0f, 1e-3f);
    EXPECT_GT(p.quads[0].border, 0.0f);  // the ring
    EXPECT_EQ(p.quads[1].border, 0.0f);  // the disc
    // 24 steps are a whole turn.
    EmblemPaint whole, none;
    name_emblem_quads(seed_of(12, 0, 24, true, false, 0), 0, 0, 100, 100, whole);
    name_emblem_quads(seed_of(12, 0, 0, true, false, 0), 0, 0, 100, 100, none);
    EXPECT_NEAR(whole.quads[0].x, none.quads[0].x, 1e-3f);
    for (unsigned motif : {3u, 10u, 11u, 13u}) {
        EmblemPaint turned, straight;
        name_emblem_quads(seed_of(motif, 0, 7, true, true, 0), 0, 0, 100, 100, turned);
        name_emblem_quads(seed_of(motif, 0, 0, true, true, 0), 0, 0, 100, 100, straight);
        ASSERT_EQ(turned.count, straight.count);
        for (std::size_t i = 0; i < turned.count; ++i)
            EXPECT_EQ(turned.quads[i], straight.quads[i]) << motif;
    }
}

TEST(NameEmblem, RingStrokesAndRoundedCornersAndEmptyTiles) {
    EmblemPaint p;
    // Motif 1: two thin rings; at 100 px and s = 0.85 a thin stroke is
    // max(1.53, 1.5).
    name_emblem_quads(seed_of(1, 0, 0, true, true, 0), 0, 0, 100, 100, p);
    ASSERT_EQ(p.count, 2u);
    EXPECT_NEAR(p.quads[0].border, 1.53f, 1e-4f);
    // On a small tile the stroke keeps its 1.5 px floor.
    name_emblem_quads(seed_of(4, 0, 0, true, true, 0), 0, 0, 20, 20, p);
    EXPECT_NEAR(p.quads[0].border, 1.5f, 1e-6f);
    // Motif 13: one rounded square, corner 18 %.
    name_emblem_quads(seed_of(13, 0, 0, true, true, 0), 0, 0, 100, 100, p);
    EXPECT_NEAR(p.quads[0].radius, 0.18f * p.quads[0].width, 1e-4f);
    // Motif 3: pills are rounded by half their short side.
    name_emblem_quads(seed_of(3, 0, 0, true, true, 0), 0, 0, 100, 100, p);
    EXPECT_NEAR(p.quads[0].radius, p.quads[0].height / 2, 1e-4f);
    // The most a seed can ask for.
    name_emblem_quads(seed_of(9, 7, 0, true, true, 0), 0, 0, 100, 100, p);
    EXPECT_EQ(p.count, kMaxEmblemQuads);
    for (float side : {0.0f, -5.0f}) {
        name_emblem_quads(seed_of(9, 7, 0, true, true, 0), 0, 0, side, 100, p);
        EXPECT_EQ(p.count, 0u);
    }
}

TEST(GradeTheme, ChromaFloorAndGreys) {
    const design::Color dark = design::rgb_hex(0x101010);
    const design::Color grey = design::rgb_hex(0x808080);
    const design::Color blue = design::rgb_hex(0x3B82F6);
    // A grey accent without cover: no hue, no chroma.
    GradeTheme t = grade_theme(3, false, dark, grey, std::nullopt);
    EXPECT_EQ(t.chroma, 0.0f);
    EXPECT_EQ(t.hue, 0.0f);
    // A cover wins over the accent.
    t = grade_theme(3, false, dark, grey, blue);
    const design::Oklch b = design::oklch_from_color(blue);
    EXPECT_NEAR(t.chroma, std::max(b.c, 0.1f), 1e-6f);
    EXPECT_NEAR(t.hue, b.h, 1e-6f);
    // Chroma 0.05 is raised to 0.1, 0.005 dropped to 0.
    for (const auto& [chroma, expected] : {std::pair{0.05f, 0.1f}, std::pair{0.005f, 0.0f}}) {
        const design::Color cover = design::color_from_oklch(0.6f, chroma, 1.0f, 1.0f);
        EXPECT_NEAR(grade_theme(2, true, dark, blue, cover).chroma, expected, 1e-6f) << chroma;
    }
}

TEST(GradeTheme, LinearLightAndSlots) {
    const GradeTheme t = grade_theme(2, true, design::rgb_hex(0xFFFFFF),
                                     design::Color{0.04045f, 0.5f, 0.0f, 1}, std::nullopt);
    EXPECT_EQ(t.background, (std::array<float, 3>{1.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(t.accent[0], 0.04045f / 12.92f, 1e-7f);
    EXPECT_NEAR(t.accent[1], 0.21404f, 1e-4f);
    EXPECT_EQ(t.accent[2], 0.0f);

    std::array<float, 16> slots;
    slots.fill(-1.0f);
    write_grade_slots(t, slots);
    EXPECT_EQ(slots[0], -1.0f);  // the host's
    EXPECT_EQ(slots[1], -1.0f);
    EXPECT_EQ(slots[2], -1.0f);
    EXPECT_EQ(slots[3], 2.0f);
    EXPECT_EQ((std::array<float, 3>{slots[4], slots[5], slots[6]}), t.background);
    EXPECT_EQ(slots[7], 1.0f);
    EXPECT_EQ((std::array<float, 3>{slots[8], slots[9], slots[10]}), t.accent);
    EXPECT_EQ(slots[11], t.hue);
    EXPECT_EQ(slots[12], t.chroma);
    for (std::size_t k = 13; k < 16; ++k) EXPECT_EQ(slots[k], -1.0f) << k;
}

TEST(GradeTheme, FromTheThemesOwnRootBackgroundAndAccent) {
    // Long enough ago that any fade between the modes is over.
    const auto settled = design::Clock::now() - std::chrono::minutes(1);
    for (bool light : {true, false}) {
        design::set_theme_light(light, settled);
        const design::Palette palette = light ? design::light_palette() : design::dark_palette();
        const GradeTheme t = grade_theme_from_palette(1, std::nullopt);
        const GradeTheme expected =
            grade_theme(1, light, palette.bg_root, palette.accent, std::nullopt);
        EXPECT_EQ(t.light, light);
        EXPECT_EQ(t.background, expected.background);
        EXPECT_EQ(t.accent, expected.accent);
        EXPECT_EQ(t.hue, expected.hue);
        EXPECT_EQ(t.mode, 1);
    }
}

TEST(GradeTheme, PreludeComesFirstAndDefinesItsFunctionsInOrder) {
    const std::string shader =
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(grade(vec3<f32>(uv, 0.0)), "
        "1.0); }";
    const std::string out = with_grade_prelude(shader);
    const std::string_view prelude = grade_prelude();
    ASSERT_EQ(out.size(), prelude.size() + 1 + shader.size());
    EXPECT_EQ(out.substr(0, prelude.size()), prelude);
    EXPECT_EQ(out[prelude.size()], '\n');
    EXPECT_EQ(out.substr(prelude.size() + 1), shader);
    std::size_t at = 0;
    for (const char* fn :
         {"fn linear_to_oklab(", "fn oklab_to_linear(", "fn in_gamut(", "fn fit_gamut(",
          "fn fold_hue(", "fn oklch(", "fn turn_hue(", "fn cover_grade(", "fn grade("}) {
        const auto found = prelude.find(fn, at);
        ASSERT_NE(found, std::string_view::npos) << fn;
        at = found;
    }
    // The slots the host fills are read where the slot table puts them.
    for (const char* slot : {"params.signals[0].w", "params.signals[1].xyz", "params.signals[1].w",
                             "params.signals[2].xyz", "params.signals[2].w", "params.signals[3].x",
                             "params.signals[0].y", "params.signals[0].z"})
        EXPECT_NE(prelude.find(slot), std::string_view::npos) << slot;
}

}  // namespace
}  // namespace zyv::panel_kit
