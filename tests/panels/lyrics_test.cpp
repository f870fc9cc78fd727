// The lyrics panel: its record, the timing and look functions, and the panel
// over a fake store, player and clock: loads and their generations, the
// active line, fade, read head and glide frame by frame, rests, click and
// wheel seeks, the empty face's button and automatic search, marking and
// its failure, the editor's notices and the menu. Nothing reaches the
// network, a plugin or a real player.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "library/lyrics/lrc.h"
#include "panel_api/library_rig.h"
#include "panel_api/panel_api_support.h"
#include "panel_api/panel_settings/settings_pages.h"
#include "panels/lyrics/lyrics_config.h"
#include "panels/lyrics/lyrics_panel.h"
#include "panels/lyrics/lyrics_settings.h"
#include "panels/lyrics/lyrics_timing.h"

namespace zyv::panels::lyrics {
namespace {

using core::Json;

// A config that fails to convert is recorded as a test failure but still returns defaults, so the
// caller's remaining checks run instead of reading an error result.
LyricsConfig read(const std::string& text) {
    auto r = core::config_from_json<LyricsConfig>(Json::parse(text));
    EXPECT_TRUE(r) << text << ": " << (r ? "" : r.error().message);
    return r ? *r : LyricsConfig{};
}

// Collects the keys in the order the JSON object yields them, which lets the tests compare order
// as well as presence. A failed conversion gives an empty list plus a recorded failure.
std::vector<std::string> keys_of(const LyricsConfig& c) {
    std::vector<std::string> out;
    const auto json = core::config_to_json(c);
    EXPECT_TRUE(json);
    if (json)
        for (const auto& [k, v] : json->items()) out.push_back(k);
    return out;
}

TEST(LyricsConfig, DefaultsKeyOrderFontPresetsAndNonFiniteValues) {
    EXPECT_EQ(read(R"({"title":"Words","locked":true})").source, TrackSource::playing);
    LyricsConfig chrome_only = read(R"({"title":"Words"})");
    // The title lands in the chrome part of the config. Clearing that part leaves a value that
    // must equal the plain defaults, so a title cannot disturb the lyrics fields.
    chrome_only.chrome = {};
    EXPECT_EQ(chrome_only, default_lyrics_config());

    // One key is given and the others are left out; comparing whole structs shows that each
    // missing key falls back to its default.
    const LyricsConfig dots = read(R"({"rest_mark":"dots"})");
    LyricsConfig expected;
    expected.rest_mark = RestMark::dots;
    EXPECT_EQ(dots, expected);
    // The order here is the order in the saved file. The unset font has no entry, because an empty
    // optional is not written; the next block sets one and finds it between align and bold.
    const std::vector<std::string> own = {
        "source",    "align",         "bold",       "font_size",     "line_spacing",
        "follow",    "pre_scroll",    "fade_lines", "word_by_word",  "word_style",
        "word_dim",  "hide_upcoming", "wrap_lines", "intro_rest",    "gap_rest",
        "gap_secs",  "dim",           "dim_edge",   "search_button", "auto_search",
        "show_name", "show_title",    "rest_mark"};
    EXPECT_EQ(keys_of(dots), own);

    LyricsConfig with_font;
    with_font.font = "Serif";
    const auto keys = keys_of(with_font);
    // Stops the test here if the list is short, since the lines below index up to 3.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys[1], "align");
    EXPECT_EQ(keys[2], "font");
    EXPECT_EQ(keys[3], "bold");
    EXPECT_EQ(read(core::config_to_json(with_font)->dump()), with_font);

    const auto presets = lyrics_presets();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].first, "lyrics-preset-karaoke");
    EXPECT_EQ(presets[1].first, "lyrics-preset-teleprompter");
    EXPECT_EQ(presets[2].first, "lyrics-preset-quiet");
    EXPECT_EQ(presets[0].second.word_style, WordStyle::build);
    EXPECT_TRUE(presets[0].second.hide_upcoming);
    EXPECT_FLOAT_EQ(presets[1].second.line_spacing, 2.4f);
    EXPECT_EQ(presets[1].second.dim_edge, DimEdge::top);
    EXPECT_EQ(presets[2].second.rest_mark, RestMark::none);
    EXPECT_FALSE(presets[2].second.search_button);
    // The preset's id doubles as the message key of its name, so an empty translation would leave
    // a preset without a label.
    for (const auto& [id, c] : presets) {
        EXPECT_FALSE(i18n::tr(id).empty());
        EXPECT_TRUE(c.follow && c.pre_scroll && c.wrap_lines) << id;
        EXPECT_FLOAT_EQ(c.gap_secs, 5.0f);
    }

    // A non-finite value never reaches the file: the setters drop it, and a
    // stored one is left out so the reader's default stands in.
    LyricsConfig c;
    // Both bad values leave the defaults 18 and 5 in place, while the ordinary 0.25 goes through,
    // so the setters filter rather than refuse everything.
    set_font_size(c, NAN);
    set_gap_secs(c, INFINITY);
    set_dim(c, 0.25f);
    EXPECT_FLOAT_EQ(c.font_size, 18.0f);
    EXPECT_FLOAT_EQ(c.gap_secs, 5.0f);
    EXPECT_FLOAT_EQ(c.dim, 0.25f);
    // Written straight to the field, past the setter, to reach the writer's own guard. On reading
    // back, word_dim is its default 0.6 again and the neighbouring dim keeps 0.25.
    c.word_dim = NAN;
    const auto back = read(core::config_to_json(c)->dump());
    EXPECT_FLOAT_EQ(back.word_dim, 0.6f);
    EXPECT_FLOAT_EQ(back.dim, 0.25f);
}

TEST(LyricsTiming, LineOpacities) {
    // The cases below fill these fields by position, so their order matters: active before
    // first_timed, then the three flags, then progress before dim.
    struct Case {
        const char* name;
        std::size_t line;
        std::optional<std::size_t> active, first_timed;
        bool playing_this, hide, fade;
        float progress, dim;
        DimEdge edge;
        float want;
    };
    const Case cases[] = {
        {"below, bottom edge", 12, 10, 0, true, false, false, 1, 0.5f, DimEdge::bottom, 0.25f},
        {"above, bottom edge", 8, 10, 0, true, false, false, 1, 0.5f, DimEdge::bottom, 1.0f},
        {"above, top edge", 8, 10, 0, true, false, false, 1, 0.5f, DimEdge::top, 0.25f},
        {"both edges", 9, 10, 0, true, false, false, 1, 0.5f, DimEdge::both, 0.5f},
        {"no falloff", 2, 10, 0, true, false, false, 1, 0.0f, DimEdge::both, 1.0f},
        {"first timed is the reference", 1, std::nullopt, 3, true, false, false, 1, 0.5f,
         DimEdge::top, 0.25f},
        {"below the first timed, top edge", 5, std::nullopt, 3, true, false, false, 1, 0.5f,
         DimEdge::top, 1.0f},
        {"not the player's track", 5, std::nullopt, 0, false, false, false, 1, 0.5f, DimEdge::both,
         1.0f},
        {"upcoming hidden", 11, 10, 0, true, true, false, 1, 0.0f, DimEdge::both, 0.0f},
        {"nothing active, hidden", 0, std::nullopt, 0, true, true, false, 1, 0.0f, DimEdge::both,
         0.0f},
        {"hidden only for the playing track", 11, 10, 0, false, true, false, 1, 0, DimEdge::both,
         1.0f},
        {"sung lines stay", 9, 10, 0, true, true, false, 1, 0.0f, DimEdge::both, 1.0f},
        {"active fading in", 10, 10, 0, true, false, true, 0.0f, 0.5f, DimEdge::both, 0.15f},
        {"active half in", 10, 10, 0, true, true, true, 0.5f, 0.5f, DimEdge::both, 0.575f},
        {"active without fade", 10, 10, 0, true, false, false, 0.0f, 0.5f, DimEdge::both, 1.0f},
    };
    for (const Case& k : cases) {
        LyricsConfig c;
        c.hide_upcoming = k.hide;
        c.fade_lines = k.fade;
        c.dim = k.dim;
        c.dim_edge = k.edge;
        const LineState s{k.active, k.first_timed, k.playing_this, k.progress};
        EXPECT_NEAR(line_opacity(k.line, s, c), k.want, 1e-5) << k.name;
    }
}

TEST(LyricsTiming, FadeWordsWheelGlideBandAndOffsets) {
    // A new line starts the fade at 0 and advances it within the same call, so the first step
    // already shows 0.05 / 0.35. Six more steps bring the total to 0.35 s, the full fade.
    Fade fade;
    step_fade(fade, 3, true, 0.05);
    EXPECT_EQ(fade.line, std::optional<std::size_t>(3));
    EXPECT_NEAR(fade.progress, 0.05 / 0.35, 1e-6);
    for (int i = 0; i < 6; ++i) step_fade(fade, 3, true, 0.05);
    EXPECT_FLOAT_EQ(fade.progress, 1.0f);
    step_fade(fade, std::nullopt, true, 0.0);
    EXPECT_FLOAT_EQ(fade.progress, 0.0f) << "losing the line restarts the fade";
    // With fading switched off a new line is fully shown at once, even though no time has passed.
    step_fade(fade, 4, false, 0.0);
    EXPECT_FLOAT_EQ(fade.progress, 1.0f);

    struct Reveal {
        std::size_t s, e, head;
        float want;
    };
    // The reveal runs twice as fast as the read head: 3 bytes into a 10-byte word gives 2 x 3 / 10
    // = 0.6, and from the middle on it stays at 1. The positions count from the word's own start,
    // so 4..14 with the head at 6 gives 0.4. An empty word, 5..5, must not divide by zero; it
    // flips from 0 to 1 once the head is past it.
    for (const Reveal& r : {Reveal{0, 10, 3, 0.6f}, Reveal{0, 10, 5, 1.0f}, Reveal{0, 10, 0, 0.0f},
                            Reveal{4, 14, 6, 0.4f}, Reveal{5, 5, 5, 0.0f}, Reveal{5, 5, 6, 1.0f},
                            Reveal{0, 10, 12, 1.0f}})
        EXPECT_NEAR(word_reveal(r.s, r.e, r.head), r.want, 1e-6)
            << r.s << ".." << r.e << " @" << r.head;

    using Spans = std::vector<std::pair<std::size_t, std::size_t>>;
    // Spans are half-open byte ranges, not character positions. In the second text é takes two
    // bytes, so the first word is 0..5; the no-break space takes two more and the ideographic
    // space three, which puts z at 12.
    EXPECT_EQ(word_spans("  hello  world "), (Spans{{2, 7}, {9, 14}}));
    // A no-break space and an ideographic space split too; é stays inside.
    EXPECT_EQ(word_spans("caf\xC3\xA9\xC2\xA0ok\xE3\x80\x80z"), (Spans{{0, 5}, {7, 9}, {12, 13}}));
    EXPECT_TRUE(word_spans(" \t ").empty());

    // Carries the unspent lines from one wheel event to the next. Three lines make a step, and
    // upward movement is positive but steps back in the song, hence the negative result.
    float rest = 0;
    EXPECT_EQ(wheel_steps(rest, 50.0f / 20.0f), 0) << "2.5 lines step nothing";
    EXPECT_EQ(wheel_steps(rest, 0.5f), -1) << "the next half line upward steps back";
    EXPECT_FLOAT_EQ(rest, 0.0f);
    // Seven lines down are two steps of three with one line left over, and that remainder keeps
    // its sign: -1.
    EXPECT_EQ(wheel_steps(rest, -7.0f), 2);
    EXPECT_FLOAT_EQ(rest, -1.0f);
    EXPECT_EQ(wheel_steps(rest, 0.0f), 0);

    std::vector<library::LyricLine> lines(5);
    lines[0].time = 1;
    lines[2].time = 5;  // line 1 is plain
    lines[3].time = 9;
    lines[4].time = 12;
    using Opt = std::optional<std::size_t>;
    // With no active line, one step forward lands on the first timed line.
    EXPECT_EQ(wheel_target(lines, std::nullopt, 1), Opt(0));
    EXPECT_EQ(wheel_target(lines, 0, 1), Opt(2)) << "plain lines are not counted";
    EXPECT_EQ(wheel_target(lines, 2, 5), Opt(4));
    EXPECT_EQ(wheel_target(lines, 0, -1), std::nullopt);
    EXPECT_EQ(wheel_target(lines, 3, -2), Opt(0));

    double pos = 0;
    int frames = 0;
    bool arrived = false;
    // Equals the starting distance, so even the first frame has to get strictly closer.
    double last_gap = 1000;
    // The limit of 200 frames turns a glide that does not converge into a failed check below
    // instead of an endless loop.
    while (!arrived && frames < 200) {
        const auto g = glide_step(pos, 1000, 1.0 / 60);
        EXPECT_LT(std::abs(1000 - g.position), last_gap) << "every frame gets closer";
        last_gap = std::abs(1000 - g.position);
        pos = g.position;
        arrived = g.arrived;
        ++frames;
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(pos, 1000.0) << "snapped once under a pixel";
    EXPECT_GT(frames, 10);
    // The step depends on elapsed time: 0.05 s leaves 0.08^0.5, about 0.283, of the distance, so
    // the position is near 71.7 of 100.
    EXPECT_NEAR(glide_step(0, 100, 0.05).position, 100 * (1 - std::pow(0.08, 0.5)), 1e-9);
    // The line's top minus half the free height: 500 - (200 - 40) / 2 = 420. The next two would be
    // -60 and 1910; they are held within 0 and 2000 - 200 = 1800.
    EXPECT_DOUBLE_EQ(centred_scroll(500, 40, 200, 2000), 420);
    EXPECT_DOUBLE_EQ(centred_scroll(20, 40, 200, 2000), 0) << "clamped at the top";
    EXPECT_DOUBLE_EQ(centred_scroll(1990, 40, 200, 2000), 1800) << "clamped at the bottom";
    // Half the view height, which lets the first and last lines reach the middle. A view with no
    // height yet gets twelve line heights instead, 408 px.
    EXPECT_FLOAT_EQ(end_pad(true, 300, 34), 150);
    EXPECT_FLOAT_EQ(end_pad(true, 0, 34), 12 * 34);
    EXPECT_FLOAT_EQ(end_pad(false, 300, 34), 0);

    // 100 lines of 20 px after a pad of 100; the view 200 px tall at 1000.
    const std::vector<float> heights(100, 20.0f);
    const auto built = built_lines(heights, 100, 1000, 200);
    // first starts one past the last index so that the minimum works; if nothing were built it
    // would stay 100 and fail the check.
    std::size_t first = 100, last = 0, count = 0;
    for (std::size_t i = 0; i < built.size(); ++i)
        if (built[i]) {
            first = std::min(first, i);
            last = i;
            ++count;
        }
    EXPECT_EQ(first, 40u);  // 900 px from the top
    EXPECT_EQ(last, 59u);   // up to 1300 px
    EXPECT_EQ(count, 20u);
    // A negative height means not measured. One such line makes the positions below it unknown, so
    // the whole list is built. The same fallback applies to a view without height and to a scroll
    // position far past the content, where picking by range would leave no line at all.
    auto unmeasured = heights;
    unmeasured[7] = -1;
    EXPECT_EQ(built_lines(unmeasured, 100, 1000, 200), std::vector<bool>(100, true));
    EXPECT_EQ(built_lines(heights, 100, 1000, 0), std::vector<bool>(100, true));
    EXPECT_EQ(built_lines(heights, 100, 90000, 200), std::vector<bool>(100, true));

    // Converts a byte offset in UTF-8 to a QString index. Three bytes of héllo are h and the
    // two-byte é, so 2; an offset past the end stops at the text's length.
    EXPECT_EQ(utf16_offset("h\xC3\xA9llo", 3), 2);
    EXPECT_EQ(utf16_offset("\xF0\x9F\x8E\xB5x", 4), 2) << "a pair of UTF-16 units";
    EXPECT_EQ(utf16_offset("abc", 99), 3);
    // Blends from the sung colour towards the dim one by 0.6, alpha included: red goes from 1 to
    // 0.4, and alpha from 1 towards 51 / 255 = 0.2, giving 0.52.
    const QColor mid = unsung_colour(QColor(255, 255, 255, 255), QColor(0, 0, 0, 51), 0.6f);
    EXPECT_NEAR(mid.redF(), 0.4, 1e-3);
    EXPECT_NEAR(mid.alphaF(), 1.0 - 0.6 * 0.8, 1e-3);
}

// ------------------------------------------------------------- the panel

class LyricsRig : public ::testing::Test {
protected:
    void SetUp() override { panel_api::testing::gui_app(); }

    // Builds a panel whose dependencies are lambdas over this fixture's members, so a test steers
    // it by changing those members. Panels made by one test share the same store, marks, player
    // and clock. The lambdas capture this, so a panel must not outlive the fixture.
    std::shared_ptr<LyricsPanel> make(LyricsConfig config = {}) {
        LyricsDeps d;
        // Jobs are queued rather than run, so a load stays pending until settle(). That is what
        // lets a test look at the loading face or change track in between.
        d.run = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        d.now = [this] { return clock; };
        // The mark and the text are looked up separately, and a key with neither gives an empty
        // result, not an error. Text in the store is reported as a sidecar file beside the track.
        d.load = [this](const library::LyricsKey& key) {
            ++loads;
            LoadedLyrics out;
            out.marked = marks.count(key.text) > 0;
            if (auto it = store.find(key.text); it != store.end()) {
                library::SavedLyrics s;
                s.location = {library::LyricsLocationKind::Sidecar, key.text + ".lrc"};
                s.raw = it->second;
                s.parsed = library::parse_lyrics(it->second);
                out.lyrics = std::move(s);
            }
            return out;
        };
        d.mark = [this](const library::LyricsKey& key, bool wipe) -> base::Result<> {
            // Fails before anything is touched, so a failed call leaves both the store and the
            // marks as they were.
            if (fail_mark) return base::fail("cannot remove " + key.text + ".lrc: read-only");
            // Wiping removes the text and sets the mark together; the other direction lifts the
            // mark but brings no text back.
            if (wipe) {
                store.erase(key.text);
                marks.insert(key.text);
            } else {
                marks.erase(key.text);
            }
            return {};
        };
        d.is_marked = [this](const library::LyricsKey& key) { return marks.count(key.text) > 0; };
        d.lrclib_enabled = [this] { return lrclib; };
        // Ignores the live title and answers for any path. Tracks without an entry in facts get a
        // complete artist and title; the count test keeps the lookup from inserting blank facts
        // for them.
        d.target = [this](const library::TrackLocation& at,
                          const std::optional<services::LiveTitle>&)
            -> std::optional<services::LyricsRequest> {
            services::LyricsRequest r;
            r.identity = {library::LyricsKeyKind::File, at.path};
            r.facts = facts.count(at.path) ? facts[at.path]
                                           : services::LyricsFacts{"Ann", "Song", "", 200};
            return r;
        };
        // Answers each query with one candidate at the current score, and logs the query so that
        // tests can count searches.
        d.search.lrclib = [this](const services::LyricsFacts& q)
            -> base::Result<std::vector<std::pair<float, std::string>>> {
            searched.push_back(q.artist + "/" + q.title);
            return std::vector<std::pair<float, std::string>>{{score, "[00:01.00]found"}};
        };
        d.search.save = [this](const library::LyricsKey& key,
                               const std::string& text) -> base::Result<> {
            store[key.text] = text;
            return {};
        };
        // Stands in for the application telling its panels: the panels made here and still alive
        // reload. Nothing is reported to a panel unless this is called, so the counter shows who
        // announced a change.
        d.broadcast_reload = [this] {
            ++broadcasts;
            for (auto& w : watching)
                if (auto p = w.lock()) p->lyrics_reload_all();
        };
        // An empty path means no track. Being paused is separate: is_playing turns false while the
        // track and position are still reported.
        d.now_playing = [this]() -> std::optional<services::NowPlaying> {
            if (playing_path.empty()) return std::nullopt;
            services::NowPlaying n;
            n.item = {playing_path, "local", 0};
            n.position = position;
            return n;
        };
        d.is_playing = [this] { return playing; };
        d.seek = [this](double s) { seeks.push_back(s); };
        auto p = std::make_shared<LyricsPanel>(*dock::find_panel_kind("lyrics"), context,
                                               std::move(config), std::move(d));
        // Kept as a weak pointer, so the fixture does not prolong a panel's life and a test can
        // destroy one by dropping its own pointer.
        watching.push_back(p);
        return p;
    }
    void settle() {
        // Several rounds are needed because one step can start the next: a finished load may lead
        // to a search, its save to a broadcast, and that to another load, with results passing
        // through the Qt event queue.
        for (int round = 0; round < 4; ++round) {
            while (!jobs.empty()) {
                // Moved out and popped before it runs, because the job may itself append to the
                // queue.
                auto job = std::move(jobs.front());
                jobs.pop_front();
                job();
            }
            QCoreApplication::processEvents();
        }
    }
    /// One frame `dt` seconds after the last, at song position `at`.
    void frame(LyricsPanel& p, double at, double dt = 1.0 / 60) {
        clock += dt;
        position = at;
        p.frame();
    }
    static std::string s(const QString& q) { return q.toStdString(); }

    panel_api::PanelContext context;
    std::deque<std::function<void()>> jobs;
    std::map<std::string, std::string> store;
    std::set<std::string> marks;
    std::map<std::string, services::LyricsFacts> facts;
    std::vector<std::string> searched;
    std::vector<double> seeks;
    std::vector<std::weak_ptr<LyricsPanel>> watching;
    std::string playing_path;
    double position = 0, clock = 100;
    // Above the 0.9 that an automatic search needs to save its result; tests lower it to get a
    // match that is not kept.
    float score = 0.95f;
    bool playing = true, lrclib = true, fail_mark = false;
    int loads = 0, broadcasts = 0;
};

// The second line carries word times and a two-byte é, so byte offsets and character counts differ
// there. The 20 s between the last two lines leave room for a rest when gap rests are on.
constexpr const char* kSynced =
    "[00:12.00]first line\n"
    "[00:15.00]<00:15.00>sing <00:16.00>caf\xC3\xA9 <00:17.00>now\n"
    "[00:20.00]third\n"
    "[00:40.00]after a gap\n";

TEST_F(LyricsRig, LoadsLandOnlyForTheNewestAndReloadsKeepTheOldSheet) {
    store["/m/a.flac"] = kSynced;
    store["/m/b.flac"] = "plain words\n\nmore";
    playing_path = "/m/a.flac";
    // The load has been queued but not run, hence the loading face.
    auto p = make();
    EXPECT_EQ(s(p->face()), "loading");
    const auto first_job = p->generation();
    playing_path = "/m/b.flac";
    // Nothing has settled yet, so two loads are now waiting. Both run in the settle below, the
    // older first, and its result carries an outdated generation.
    p->render();
    EXPECT_EQ(p->generation(), first_job + 1) << "another key starts its own load";
    settle();
    EXPECT_EQ(s(p->face()), "plain") << "the older load was dropped";
    // The blank line is kept as an empty entry, preserving the break between verses.
    EXPECT_EQ(p->plain_lines(), (QStringList{"plain words", "", "more"}));

    playing_path = "/m/a.flac";
    p->render();
    settle();
    EXPECT_EQ(s(p->face()), "synced");
    const int before = loads;
    // Changing the store alone has no effect on the panel; it has to be told through a reload.
    store["/m/a.flac"] = "[00:01.00]changed\n";
    p->lyrics_reload({library::LyricsKeyKind::File, "/m/b.flac"});
    EXPECT_EQ(loads, before) << "another key's reload is ignored";
    // The doubled slash names the same file. The panel must compare normalised keys here, or it
    // would take this for another track and ignore it.
    p->lyrics_reload({library::LyricsKeyKind::File, "/m//a.flac"});
    EXPECT_EQ(s(p->face()), "synced") << "the old sheet stays until the new one lands";
    settle();
    EXPECT_EQ(loads, before + 1);
    ASSERT_TRUE(p->timed_sheet());
    EXPECT_EQ(p->timed_sheet()->parsed.lines.front().text, "changed");

    // An editor's text wins for its key; none ends the preview.
    p->lyrics_edited({library::LyricsKeyKind::File, "/m/a.flac"}, std::string("just words"));
    // There is no settle before this check or the next: the edited text shows at once, and ending
    // the preview brings back the sheet the panel already held, without a load.
    EXPECT_EQ(s(p->face()), "plain");
    p->lyrics_edited({library::LyricsKeyKind::File, "/m/a.flac"}, std::nullopt);
    EXPECT_EQ(s(p->face()), "synced");
}

TEST_F(LyricsRig, ActiveLineFadeReadHeadAndRests) {
    store["/m/a.flac"] = kSynced;
    playing_path = "/m/a.flac";
    // Gap rests are off by default, so they are switched on here to get the extra row that the
    // later checks use.
    LyricsConfig c;
    c.fade_lines = true;
    c.word_by_word = true;
    c.gap_rest = true;
    c.follow = false;  // no glide: its bounds are never measured here
    auto p = make(c);
    settle();
    ASSERT_EQ(s(p->face()), "synced");
    const auto& lines = p->timed_sheet()->parsed.lines;
    ASSERT_EQ(lines.size(), 5u) << "a rest in the 20 s gap";
    EXPECT_TRUE(lines[3].text.empty());
    // The line before starts at 20 s and the next at 40 s, a gap well over the 5 s threshold; the
    // rest is placed 4 s after the earlier line's start.
    EXPECT_DOUBLE_EQ(*lines[3].time, 24.0);

    // The first line is due at 12.00 and turns active 50 ms early, at 11.95. The two frames sit 10
    // ms on either side of that.
    frame(*p, 11.94);
    EXPECT_EQ(p->current_line(), std::nullopt);
    frame(*p, 11.96);
    EXPECT_EQ(p->current_line(), std::optional<std::size_t>(0)) << "50 ms early";
    // The fade takes its first step in the very frame that makes the line active, 1/60 s out of
    // 0.35 s.
    EXPECT_FLOAT_EQ(p->fade_progress(), 0.0f + float((1.0 / 60) / 0.35));
    EXPECT_TRUE(p->animating());
    // Thirty frames are 0.5 s on the clock, longer than the fade, although the song position stays
    // put.
    for (int i = 0; i < 30; ++i) frame(*p, 12.0);
    EXPECT_FLOAT_EQ(p->fade_progress(), 1.0f);

    // Word times: "sing " from 15 s, "café " from 16 s, "now" from 17 s.
    struct Head {
        double at;
        std::size_t bytes;
        QString sung;
    };
    // The head moves evenly through a word's bytes and rounds down: at 15.5 s it is halfway
    // through the five of "sing ", 2.5, so 2. At 16.75 s it is 5 + 0.75 x 6 = 9.5, inside the
    // two-byte é, so it drops back to 8 rather than cut the character. At 16.99 s it is past é, at
    // 10.
    for (const Head& h : {Head{15.0, 0, ""}, Head{15.5, 2, "si"}, Head{16.0, 5, "sing "},
                          Head{16.75, 8, "sing caf"}, Head{16.99, 10, "sing caf\u00E9"}}) {
        frame(*p, h.at);
        ASSERT_EQ(p->current_line(), std::optional<std::size_t>(1)) << h.at;
        EXPECT_EQ(p->read_head(), std::optional<std::size_t>(h.bytes)) << h.at;
        EXPECT_EQ(p->sung_text(), h.sung) << h.at;
    }
    // Paused with the fade done, nothing moves and no frame is asked for.
    playing = false;
    for (int i = 0; i < 30; ++i) frame(*p, 16.5);
    EXPECT_FALSE(p->animating());
    const auto rows = p->line_model().rows();
    EXPECT_TRUE(rows[1].active);
    EXPECT_FALSE(rows[1].seekable);
    EXPECT_TRUE(rows[3].seekable) << "a rest seeks too";
    EXPECT_EQ(s(rows[3].text), "\u266A");
    // A new rest mark redraws the rest rows at once, the others untouched.
    for (const auto& [mark, text] :
         {std::pair{RestMark::dots, "\u2026"}, std::pair{RestMark::none, ""},
          std::pair{RestMark::note, "\u266A"}}) {
        // The rows are read straight after the edit, with no frame or settle between. The note
        // comes last in the list, which puts the default mark back.
        p->edit_config([mark](LyricsConfig& r) { r.rest_mark = mark; });
        const auto now = p->line_model().rows();
        EXPECT_EQ(s(now[3].text), text) << int(mark);
        EXPECT_EQ(s(now[2].text), "third") << int(mark);
    }

    // The rest row seeks to its own time, 24 s. The click on the active line adds nothing to the
    // list.
    p->clickLine(3);
    p->clickLine(1);  // the active line
    EXPECT_EQ(seeks, (std::vector<double>{24.0}));
}

TEST_F(LyricsRig, GlideCentresTheActiveLineAndTheWheelSeeks) {
    store["/m/a.flac"] = kSynced;
    playing_path = "/m/a.flac";
    auto p = make();
    settle();
    p->setViewport(400, 200);
    settle();
    // Gap rests are off here, so the sheet has four rows. Each one gets a height, since the target
    // position is worked out from the rows above the active line.
    for (int i = 0; i < 4; ++i) p->lineMeasured(i, 34);
    frame(*p, 20.5);
    ASSERT_EQ(p->current_line(), std::optional<std::size_t>(2));
    EXPECT_TRUE(p->glide_pending());
    EXPECT_FLOAT_EQ(float(p->end_pad_px()), 100.0f);
    // Line 2's top is 100 + 2 x 34; centred in 200 px that is 101.
    int frames = 0;
    // Capped, so a glide that never arrives fails the next check instead of hanging the test.
    while (p->glide_pending() && frames < 300) {
        frame(*p, 20.5);
        ++frames;
    }
    EXPECT_FALSE(p->glide_pending());
    // The pad of 100, two lines of 34 and half the free height: 168 - 83 = 85.
    EXPECT_DOUBLE_EQ(p->lines_scroll(), 100 + 68 - (200 - 34) / 2.0);
    EXPECT_GT(frames, 5) << "it glides, it does not jump";

    p->wheel(0, -120);  // one notch down: three lines, one step forward
    p->wheel(50, 0);    // 2.5 lines up: nothing yet
    p->wheel(10, 0);    // half a line more: one step back
    EXPECT_EQ(seeks, (std::vector<double>{40.0, 15.0}));
}

TEST_F(LyricsRig, EmptyFaceButtonAndAutomaticSearch) {
    playing_path = "/m/a.flac";
    // Just under the 0.9 needed to save a match without asking.
    score = 0.89f;
    LyricsConfig c;
    c.auto_search = true;
    auto p = make(c);
    // This panel leaves automatic search off, so the searches counted below come from the first
    // one, and it can get the found lyrics through the broadcast alone.
    auto other = make();
    settle();
    EXPECT_EQ(s(p->face()), "empty");
    EXPECT_EQ(s(p->notice()), i18n::tr("lyrics-no-lyrics-notice"));
    EXPECT_EQ(s(p->button_label()), i18n::tr("lyrics-search-online"));
    // One search for the key however often the face draws.
    for (int i = 0; i < 3; ++i) p->render();
    settle();
    EXPECT_EQ(searched.size(), 1u);
    EXPECT_EQ(broadcasts, 0) << "a 0.89 match is not saved";
    EXPECT_EQ(s(p->face()), "empty");

    // Another track, then back: the search runs again, now confident.
    playing_path = "/m/b.flac";
    // The search for this track still scores 0.89 and saves nothing; it is the second of the three
    // counted below.
    p->render();
    settle();
    playing_path = "/m/a.flac";
    // Exactly 0.9 is enough: the limit itself counts as confident.
    score = 0.9f;
    p->render();
    settle();
    EXPECT_EQ(searched.size(), 3u);
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(store["/m/a.flac"], "[00:01.00]found");
    EXPECT_EQ(s(p->face()), "synced");
    EXPECT_EQ(s(other->face()), "synced") << "every panel of the track reloads";

    // A title without an artist never searches; without LRCLIB or a plugin
    // there is neither a search nor a button.
    facts["/m/c.flac"] = {"", "Only Title", "", std::nullopt};
    playing_path = "/m/c.flac";
    p->render();
    settle();
    EXPECT_EQ(searched.size(), 3u);
    EXPECT_TRUE(p->button_shown());
    // The next track has the default artist and title, so the lack of a search there comes from
    // the switched-off source and not from missing facts.
    lrclib = false;
    playing_path = "/m/d.flac";
    p->render();
    settle();
    EXPECT_EQ(searched.size(), 3u);
    EXPECT_FALSE(p->button_shown());
}

// A stop after a track without lyrics: the player's notice takes the
// empty face and its button away and says no track plays.
TEST_F(LyricsRig, AStopAfterATrackWithoutLyricsShowsNoTrack) {
    playing_path = "/m/a.flac";
    auto p = make();
    settle();
    ASSERT_EQ(s(p->face()), "empty");
    ASSERT_TRUE(p->button_shown());
    playing_path.clear();
    // The notice from the player is enough; neither render() nor settle() is called before the
    // checks.
    p->on_player();
    EXPECT_EQ(s(p->face()), "none");
    EXPECT_EQ(s(p->notice()), i18n::tr("content-no-track"));
    EXPECT_FALSE(p->button_shown());
}

TEST_F(LyricsRig, MarkLookAgainAndAFailedWipe) {
    marks.insert("/m/a.flac");
    playing_path = "/m/a.flac";
    LyricsConfig c;
    c.auto_search = true;
    auto p = make(c);
    settle();
    EXPECT_EQ(s(p->notice()), i18n::tr("lyrics-marked-notice"));
    EXPECT_EQ(s(p->button_icon()), "icons/refresh-cw.svg");
    EXPECT_TRUE(searched.empty()) << "a marked track is not searched";
    // Low enough that the search started by looking again saves nothing. The track stays without
    // lyrics, and no further broadcast is counted.
    score = 0.5f;
    // On a marked track the button lifts the mark and does not wipe. That change is announced to
    // the panels, which is the single broadcast checked later.
    p->buttonClicked();  // look again
    settle();
    EXPECT_EQ(marks.count("/m/a.flac"), 0u);
    EXPECT_EQ(s(p->button_label()), i18n::tr("lyrics-search-online"));
    EXPECT_EQ(searched.size(), 1u) << "the automatic search runs once more";

    store["/m/a.flac"] = "[00:01.00]x\n";
    p->lyrics_reload_all();
    settle();
    ASSERT_EQ(s(p->face()), "synced");
    fail_mark = true;
    // Has to exist before the failing call, as it collects the lines logged while it is alive.
    panel_api::testing::LogLines log{"zyv_panels::lyrics"};
    p->set_no_lyrics(true);
    settle();
    const int after_failure = broadcasts;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("WARN"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("/m/a.flac.lrc: read-only"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(after_failure, 1) << "only the look-again told the panels";
    // The failed wipe neither marked the track nor announced anything. The retry below goes
    // through, removes the stored text and leaves the empty face.
    EXPECT_EQ(marks.count("/m/a.flac"), 0u);
    fail_mark = false;
    p->set_no_lyrics(true);
    settle();
    EXPECT_EQ(marks.count("/m/a.flac"), 1u);
    EXPECT_EQ(s(p->face()), "empty");
}

// Leaves out separators, so the tests compare the entries and their order without depending on the
// grouping.
std::vector<std::string> ids_of(const panel_api::Menu& m) {
    std::vector<std::string> out;
    for (const auto& e : m.entries())
        if (e.kind != panel_api::MenuEntry::Kind::Separator) out.push_back(e.id);
    return out;
}

TEST_F(LyricsRig, MenuEntriesFollowTheTrackAndItsLyrics) {
    auto p = make();
    settle();
    EXPECT_EQ(ids_of(p->popup_menu({}, 0)),
              (std::vector<std::string>{"source-track", "lyrics-follow-playback",
                                        "lyrics-edit-lyrics", "lyrics-find-online"}));
    lrclib = false;
    EXPECT_EQ(
        ids_of(p->popup_menu({}, 0)),
        (std::vector<std::string>{"source-track", "lyrics-follow-playback", "lyrics-edit-lyrics"}));

    store["/m/a.flac"] = kSynced;  // a sidecar: a stored copy
    playing_path = "/m/a.flac";
    p->render();
    settle();
    auto menu = p->popup_menu({}, 0);
    EXPECT_EQ(ids_of(menu).back(), "lyrics-wipe-lyrics");
    // Follow Playback twice leaves it as it was.
    for (auto& e : menu.entries())
        if (e.id == "lyrics-follow-playback") {
            EXPECT_TRUE(e.checked());
            e.action();
            EXPECT_FALSE(e.checked());
            e.action();
            EXPECT_TRUE(e.checked());
        }

    playing_path = "/m/none.flac";
    p->render();
    settle();
    menu = p->popup_menu({}, 0);
    ASSERT_EQ(ids_of(menu).back(), "lyrics-no-lyrics-track");
    // Refers into the menu held above, so that menu must not be replaced while the entry is in
    // use. The ASSERT before it guarantees there is a last entry.
    auto& mark = menu.entries().back();
    EXPECT_FALSE(mark.checked());
    mark.action();
    settle();
    // The entry of the old menu shows the tick once the mark has been written in settle().
    EXPECT_TRUE(mark.checked());
    EXPECT_EQ(s(p->notice()), i18n::tr("lyrics-marked-notice"));
}

TEST_F(LyricsRig, SettingsRowsFollowTheOptionsAndTheSearch) {
    auto p = make();
    // Builds the sections afresh on each call, so rows that depend on an option appear or vanish
    // with it.
    auto page = [&](const std::string& query) {
        return lyrics_settings_sections(*p, panel_kit::settings_search(query));
    };
    auto ids = [](const std::vector<panel_api::SettingSection>& sections) {
        std::vector<std::string> out;
        for (const auto& s : sections)
            for (const auto& r : s.rows) out.push_back(r.id);
        return out;
    };
    // Returns a copy from a newly built page: its value is current, and its setter acts on the
    // panel after that page is gone. Fetch the row again after a change, because an older copy
    // keeps its old value.
    auto row = [&](const std::string& id) -> panel_api::SettingRow {
        for (const auto& s : page(""))
            for (const auto& r : s.rows)
                if (r.id == id) return r;
        ADD_FAILURE() << "no row " << id;
        return {};
    };
    const auto all = page("");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].title_id, "lyrics-title");
    EXPECT_EQ(ids({all[0]}), (std::vector<std::string>{"lyrics-font", "lyrics-bold",
                                                       "lyrics-text-size", "lyrics-line-spacing"}));
    const std::vector<std::string> behaviour = {
        "source-track",           "align-row",
        "lyrics-follow-playback", "lyrics-always-centered",
        "lyrics-fade-lines-in",   "lyrics-build-word-by-word",
        "lyrics-read-head-style", "lyrics-unsung-dim",
        "lyrics-hide-upcoming",   "lyrics-wrap-lines",
        "lyrics-lead-in-rest",    "lyrics-rest-in-gaps",
        "lyrics-line-falloff",    "lyrics-falloff-edge",
        "lyrics-search-button",   "lyrics-auto-search",
        "lyrics-show-song-name",  "lyrics-title-unsynced",
        "lyrics-rest-marker"};
    EXPECT_EQ(ids({all[1]}), behaviour) << "no gap threshold while both rests are off";

    // The gap threshold comes with either rest, keeping its value.
    p->edit_config([](LyricsConfig& c) {
        c.gap_secs = 7;
        c.intro_rest = true;
    });
    EXPECT_FLOAT_EQ(row("lyrics-gap-threshold").value, 7.0f);
    // Switching the rest off takes the threshold row away, leaving the 4 type rows and the 19
    // behaviour rows. The 7 s stay in the config and would be there again with the next rest.
    row("lyrics-lead-in-rest").set(0);
    EXPECT_EQ(ids(page("")).size(), 4u + behaviour.size());
    EXPECT_FLOAT_EQ(p->config().gap_secs, 7.0f);

    // Percent rows show the 0..1 fields in whole percent.
    EXPECT_FLOAT_EQ(row("lyrics-unsung-dim").value, 60.0f);
    row("lyrics-unsung-dim").set(35);
    EXPECT_FLOAT_EQ(p->config().word_dim, 0.35f);
    // A value that is not a number leaves the falloff at 0.
    row("lyrics-line-falloff").set(NAN);
    EXPECT_FLOAT_EQ(p->config().dim, 0.0f);
    row("lyrics-text-size").set(99);
    EXPECT_FLOAT_EQ(p->config().font_size, 34.0f) << "kept in the slider's range";
    // Spacing: a slider over 1.2..3.0 in tenths, read as a factor.
    const auto spacing = row("lyrics-line-spacing");
    EXPECT_EQ(spacing.kind, panel_api::SettingRow::Kind::Slider);
    EXPECT_FLOAT_EQ(spacing.min, 1.2f);
    EXPECT_FLOAT_EQ(spacing.max, 3.0f);
    EXPECT_EQ(spacing.decimals, 1);
    EXPECT_EQ(spacing.unit, "x");
    EXPECT_FLOAT_EQ(spacing.value, 1.9f);
    // Rounded to the slider's tenth, 2.44 to 2.4; the 9 below is cut to the upper end of 3.0.
    row("lyrics-line-spacing").set(2.44f);
    EXPECT_FLOAT_EQ(p->config().line_spacing, 2.4f);
    row("lyrics-line-spacing").set(9);
    EXPECT_FLOAT_EQ(p->config().line_spacing, 3.0f);

    // The font: the kit's picker, empty for the application's font.
    auto font = row("lyrics-font");
    EXPECT_EQ(font.kind, panel_api::SettingRow::Kind::Font);
    EXPECT_EQ(font.text, "");
    // The row speaks in plain text and the config in an optional: a name fills it, and the empty
    // text further down clears it instead of storing an empty font name.
    font.set_text("Mono");
    EXPECT_EQ(p->config().font, std::optional<std::string>("Mono"));
    EXPECT_EQ(row("lyrics-font").text, "Mono");
    row("lyrics-font").set_text("");
    EXPECT_EQ(p->config().font, std::nullopt);
    // For choice rows the number is the index of the option: 0 is the top edge here, and 1 is the
    // build style two lines below.
    row("lyrics-falloff-edge").set(0);
    EXPECT_EQ(p->config().dim_edge, DimEdge::top);
    row("lyrics-read-head-style").set(1);
    EXPECT_EQ(p->config().word_style, WordStyle::build);

    // Neither id contains the word, so the search looks at more than ids. Rows that do not match
    // are dropped, and a section left without rows goes with them.
    EXPECT_EQ(ids(page("karaoke")),
              (std::vector<std::string>{"lyrics-build-word-by-word", "lyrics-read-head-style"}));
    const auto follow = ids(page("follow"));
    ASSERT_FALSE(follow.empty());
    EXPECT_EQ(follow.front(), "source-track") << "found by its keyword";
    EXPECT_TRUE(page("no such words anywhere").empty());
}

// The settings window's pages of a lyrics panel: the type section is the
// appearance page's "Lyrics" between the frame and the colours (no general
// font section), with a reset of the four type fields alone; the Content page
// holds the behaviour rows.
TEST_F(LyricsRig, TheTypeSectionSitsOnTheAppearancePageWithItsReset) {
    // Building a page takes a host. The calls do nothing, as this test reads the sections and the
    // panel's config, not a window.
    struct Host : panel_api::PanelSettingsHost {
        void redraw() override {}
        void redraw_after(std::chrono::milliseconds) override {}
        void set_search_text(std::string) override {}
        void clear_focus() override {}
        void save_shader_to_pool(std::string) override {}
        void apply_panel_preset(
            std::shared_ptr<panel_api::EditedPanel>, core::dock::PanelState,
            std::function<void(std::shared_ptr<panel_api::EditedPanel>)>) override {}
        void reload_panel_values() override {}
    } host;
    auto p = make();
    panel_api::PanelSettingsWindow window;
    window.kind = "lyrics";
    // The search and environment live just for this call, while the returned sections and their
    // button callbacks are used afterwards.
    auto body = [&](unsigned page, const std::string& query) {
        const auto search = panel_kit::settings_search(query);
        panel_api::PageEnv env{window, host, p, search, nullptr};
        return panel_api::settings_page_body(env, page);
    };
    auto titles = [](const std::vector<panel_api::SettingSection>& page) {
        std::vector<std::string> out;
        for (const auto& s : page) out.push_back(s.title_id);
        return out;
    };
    const auto look = body(panel_api::kAppearancePage, "");
    const auto at = std::find_if(look.begin(), look.end(),
                                 [](const auto& s) { return s.title_id == "lyrics-title"; });
    ASSERT_NE(at, look.end()) << ::testing::PrintToString(titles(look));
    // The next line reads the section before this one, so it must not be the first; the ASSERT on
    // at + 1 below likewise shows that something follows.
    ASSERT_GT(at - look.begin(), 0);
    EXPECT_EQ((at - 1)->title_id, "panel-section-frame");
    ASSERT_NE(at + 1, look.end());
    EXPECT_EQ(std::count_if(look.begin(), look.end(),
                            [](const auto& s) { return s.title_id == "lyrics-title"; }),
              1);
    EXPECT_EQ(at->icon, "icons/a-large-small.svg");
    ASSERT_EQ(at->buttons.size(), 1u);
    EXPECT_EQ(at->buttons[0].id, "panel-reset");
    EXPECT_EQ(at->buttons[0].icon, "icons/refresh-cw.svg");
    for (const auto& s : look)
        for (const auto& r : s.rows) EXPECT_NE(r.id, "panel-font") << "no general font section";

    // The Content page: the behaviour rows, none of the type rows.
    const auto content = body(3, "");
    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(content[0].rows.front().id, "source-track");
    for (const auto& r : content[0].rows)
        EXPECT_EQ(r.id.find("lyrics-text-size"), std::string::npos);

    // The reset: the four type fields back to their defaults, the rest kept.
    p->edit_config([](LyricsConfig& c) {
        c.font = "Mono";
        c.bold = true;
        c.font_size = 30;
        c.line_spacing = 2.5f;
        c.align = core::Align::left;
        c.follow = false;
        c.fade_lines = true;
    });
    // Built and thrown away, so the button pressed below comes from a later build of the same
    // page.
    body(panel_api::kAppearancePage, "");
    const auto again = body(panel_api::kAppearancePage, "");
    const auto section = std::find_if(again.begin(), again.end(),
                                      [](const auto& s) { return s.title_id == "lyrics-title"; });
    ASSERT_NE(section, again.end());
    section->buttons[0].press();
    const LyricsConfig d = default_lyrics_config();
    EXPECT_EQ(p->config().font, d.font);
    EXPECT_EQ(p->config().bold, d.bold);
    EXPECT_FLOAT_EQ(p->config().font_size, 18.0f);
    EXPECT_FLOAT_EQ(p->config().line_spacing, 1.9f);
    // The align, follow and fade_lines values set above survive, since their rows belong to the
    // Content page.
    EXPECT_EQ(p->config().align, core::Align::left);
    EXPECT_FALSE(p->config().follow);
    EXPECT_TRUE(p->config().fade_lines);

    // A search no type row matches takes the section, button and all.
    const auto other = body(panel_api::kAppearancePage, "karaoke");
    EXPECT_TRUE(std::none_of(other.begin(), other.end(),
                             [](const auto& s) { return s.title_id == "lyrics-title"; }));
    // A press after the panel is gone does nothing.
    auto gone = section->buttons[0].press;
    // This drops the test's own pointer, and the fixture holds a weak one. The callback copied
    // above must therefore cope with a panel that no longer exists instead of relying on the test
    // to keep it alive.
    p.reset();
    gone();
}

}  // namespace
}  // namespace zyv::panels::lyrics
