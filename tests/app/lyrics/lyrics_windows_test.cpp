// The lyrics matcher and editor: searches and their debounce, the plugin
// answer kept per window, the merge, what the page shows, the save; the
// editor's load, preview, stamping and save back to where the sheet was.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QObject>

#include <atomic>
#include <fstream>
#include <mutex>

#include "app/lyrics/lyrics_edit.h"
#include "app/lyrics/lyrics_match.h"
#include "app/lyrics/lyrics_windows.h"
#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/sources/source_labels.h"
#include "library/support/temp_dir.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::lyrics {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using services::testing::wait_until;
using Kind = library::LyricsKeyKind;

// Each test that builds a controller calls this first: it sets up the application and picks the
// language that the literal English texts below are compared with, whatever language an earlier
// test chose.
void app() {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
}

Candidate lrc(std::string title, float score, bool synced = false, std::string lyrics = "words") {
    Candidate c;
    c.artist = "Band";
    c.title = std::move(title);
    c.lyrics = std::move(lyrics);
    c.source = "lrclib";
    c.score = score;
    c.synced = synced;
    return c;
}

// Look-ups that count their calls and answer from a script.
struct FakeProviders {
    // The counters are atomic because look-ups may run on another thread while the test polls
    // them. The answers are plain members, so tests replace them only while no look-up is running.
    std::atomic<int> plugin_calls{0}, lrclib_calls{0}, saves{0};
    std::mutex mutex;
    std::vector<LyricsQuery> lrclib_queries;
    base::Result<std::vector<Candidate>> lrclib_answer = std::vector<Candidate>{};
    std::optional<Candidate> plugin_answer;
    base::Result<> save_answer{};
    std::string saved_text;

    // The returned functions hold `this`, so the fake has to outlive the controller. Tests declare
    // it first, which makes it the last to be destroyed.
    LyricsProviders providers() {
        LyricsProviders p;
        // The answer is wrapped as a success even when it is nullopt: a plugin that has no lyrics
        // is not a failed search.
        p.plugin = [this](const PluginLyricsSource&, const LyricsQuery&) {
            ++plugin_calls;
            return base::Result<std::optional<Candidate>>(plugin_answer);
        };
        // The count rises before the query is stored, so a test that sees the new count pauses
        // before it reads `lrclib_queries`.
        p.lrclib = [this](const LyricsQuery& q) {
            std::lock_guard lock(mutex);
            ++lrclib_calls;
            lrclib_queries.push_back(q);
            return lrclib_answer;
        };
        p.save = [this](const library::LyricsKey&, const std::string& text) {
            std::lock_guard lock(mutex);
            ++saves;
            saved_text = text;
            return save_answer;
        };
        return p;
    }
};

LyricsTarget local_target(std::string artist, std::string title) {
    return {{Kind::File, "/music/a.flac"}, 200.0, std::move(artist), std::move(title), "Album", {}};
}

TEST(LyricsMatcher, ATrackWithoutArtistSendsNothing) {
    app();
    FakeProviders fake;
    // With no artist and no plugin there is nothing to ask, so the controller is already `failed`
    // when its constructor returns.
    LyricsMatchController m(local_target("", "Song"), fake.providers());
    EXPECT_EQ(m.search_phase(), SearchPhase::failed);
    EXPECT_EQ(m.message(), "This track has no artist and title to match on");
    EXPECT_EQ(m.blocked(), "No match to apply");
    // A condition that never holds turns wait_until into a plain pause, long enough here for a
    // stray look-up to be counted.
    wait_until([] { return false; }, 100ms);
    EXPECT_EQ(fake.lrclib_calls, 0);
    EXPECT_EQ(fake.plugin_calls, 0);
}

TEST(LyricsMatcher, APluginTrackWithoutTitleAsksOnlyThePlugin) {
    app();
    FakeProviders fake;
    Candidate mine = lrc("From the plugin", 1.0f);
    mine.source = "My Plugin";
    fake.plugin_answer = mine;
    // The artist is present but the title is empty, which is enough to rule out LRCLIB. The plugin
    // needs only its own track key, so the search still starts.
    LyricsTarget target{{Kind::Text, "track:42"}, std::nullopt, "Band", "", "", {}};
    target.plugin = PluginLyricsSource{"my.plugin", "42", "My Plugin"};
    LyricsMatchController m(target, fake.providers());
    EXPECT_EQ(m.search_phase(), SearchPhase::searching);
    EXPECT_EQ(m.blocked(), "Searching...");
    ASSERT_TRUE(wait_until([&] { return m.search_phase() == SearchPhase::results; }));
    ASSERT_EQ(m.results().size(), 1u);
    // A score of 1.0 reads as 100%, and the tag is the candidate's source unchanged.
    EXPECT_EQ(m.candidates()[0].toMap()["percent"].toString(), "100%");
    EXPECT_EQ(m.candidates()[0].toMap()["tag"].toString(), "My Plugin");
    EXPECT_EQ(fake.plugin_calls, 1);
    EXPECT_EQ(fake.lrclib_calls, 0);
    EXPECT_EQ(m.match_count(), "1 match");
    // The target has no duration, so the label is empty rather than showing a zero time.
    EXPECT_TRUE(m.duration_label().isEmpty());
}

TEST(LyricsMatcher, TypingIsDebouncedAndEnterSearchesAtOnce) {
    app();
    FakeProviders fake;
    fake.lrclib_answer = std::vector<Candidate>{lrc("Song", 0.9f), lrc("Song (live)", 0.6f)};
    LyricsMatchController m(local_target("Band", "S"), fake.providers());
    // Opening the matcher sends a search by itself. It has to be counted before typing starts, or
    // it could be mistaken for the debounced one.
    ASSERT_TRUE(wait_until([&] { return fake.lrclib_calls == 1; }));
    // Five edits in a row restart the delay each time and end in a single search for the last
    // text, "Song".
    for (const char* typed : {"So", "Son", "Song", "Song!", "Song"}) m.editTitle(typed);
    // This pause has to stay shorter than the debounce delay, or the check after it would see the
    // second search.
    wait_until([] { return false; }, 200ms);
    EXPECT_EQ(fake.lrclib_calls, 1);  // still waiting for the typing to pause
    ASSERT_TRUE(wait_until([&] { return fake.lrclib_calls == 2; }));
    // Waits past the delay once more, to show that no earlier edit left a search of its own
    // behind.
    wait_until([] { return false; }, 500ms);
    EXPECT_EQ(fake.lrclib_calls, 2);
    EXPECT_EQ(fake.lrclib_queries.back().title, "Song");
    EXPECT_EQ(fake.lrclib_queries.back().album, "Album");

    // Enter cancels the waiting search and asks at once, with trimmed fields.
    m.editArtist("  Other Band ");
    m.searchNow();
    ASSERT_TRUE(wait_until([&] { return fake.lrclib_calls == 3; }, 300ms));
    // If searchNow() left the delay started by editArtist() running, a fourth search would arrive
    // during this pause.
    wait_until([] { return false; }, 500ms);
    EXPECT_EQ(fake.lrclib_calls, 3);
    EXPECT_EQ(fake.lrclib_queries.back().artist, "Other Band");
    ASSERT_TRUE(wait_until([&] { return m.search_phase() == SearchPhase::results; }));
    // The first candidate is selected as soon as results arrive, so Apply works without a pick.
    EXPECT_EQ(m.selected(), 0u);
    EXPECT_EQ(m.match_count(), "2 matches");
    // 200 seconds are 3 minutes and 20 seconds.
    EXPECT_EQ(m.duration_label(), "3:20");
}

TEST(LyricsMatcher, ThePluginIsAskedOnceAndStaysInFront) {
    app();
    FakeProviders fake;
    Candidate mine = lrc("Plugin", 1.0f);
    mine.source = "Mine";
    fake.plugin_answer = mine;
    fake.lrclib_answer = std::vector<Candidate>{lrc("A", 0.8f)};
    LyricsTarget target = local_target("Band", "Song");
    target.plugin = PluginLyricsSource{"p", "k", "Mine"};
    LyricsMatchController m(target, fake.providers());
    ASSERT_TRUE(wait_until([&] { return m.search_phase() == SearchPhase::results; }));
    // The first search is over, so the script can change. Its "A" must be gone from the next
    // results.
    fake.lrclib_answer = std::vector<Candidate>{lrc("B", 0.7f), lrc("C", 0.5f)};
    m.editArtist("Band 2");
    m.searchNow();
    // Both conditions are needed. The count rises before the answer has been delivered, and the
    // phase alone could still be that of the first search.
    ASSERT_TRUE(wait_until(
        [&] { return fake.lrclib_calls == 2 && m.search_phase() == SearchPhase::results; }));
    // The three are the plugin's kept answer and the two new ones from LRCLIB. The plugin's call
    // count staying at 1 shows that its answer was not fetched again.
    ASSERT_EQ(m.results().size(), 3u);
    EXPECT_EQ(m.results()[0].title, "Plugin");
    EXPECT_EQ(m.results()[1].title, "B");
    EXPECT_EQ(fake.plugin_calls, 1);
}

TEST(LyricsMatcher, MergingThePluginWithLrclib) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it is removed before the test ends.
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.level == base::LogLevel::Warn) warnings.emplace_back(r.text);
    });
    const Candidate plugin = lrc("P", 1.0f);
    const base::Result<std::vector<Candidate>> failed =
        base::Unexpected<base::Error>(base::Error{"timed out"});
    const base::Result<std::vector<Candidate>> two =
        std::vector<Candidate>{lrc("A", 0.9f), lrc("B", 0.4f)};

    // With a plugin candidate at hand the LRCLIB failure is only logged, and the result is a
    // success holding that one candidate.
    auto alone = merge_lyrics_candidates(plugin, failed);
    ASSERT_TRUE(alone);
    ASSERT_EQ(alone->size(), 1u);
    EXPECT_EQ(warnings, (std::vector<std::string>{"lyrics search: timed out"}));
    auto front = merge_lyrics_candidates(plugin, two);
    ASSERT_TRUE(front);
    EXPECT_EQ((*front)[0].title, "P");
    EXPECT_EQ(front->size(), 3u);
    auto plain = merge_lyrics_candidates(std::nullopt, two);
    EXPECT_EQ(plain->size(), 2u);
    // With nothing from a plugin there is nothing to fall back on, so the failure itself is
    // returned.
    EXPECT_FALSE(merge_lyrics_candidates(std::nullopt, failed));
    base::set_log_sink(nullptr);
}

TEST(LyricsMatcher, AFailedSearchShowsItsErrorOnce) {
    app();
    std::vector<std::string> warnings;
    base::set_log_sink([&](const base::LogRecord& r) {
        if (r.level == base::LogLevel::Warn) warnings.emplace_back(r.text);
    });
    FakeProviders fake;
    fake.lrclib_answer = base::Unexpected<base::Error>(base::Error{"service returned 500"});
    LyricsMatchController m(local_target("Band", "Song"), fake.providers());
    ASSERT_TRUE(wait_until([&] { return m.search_phase() == SearchPhase::failed; }));
    // The sink is taken off before `warnings` is read, so nothing is added during the checks.
    base::set_log_sink(nullptr);
    EXPECT_EQ(m.message(), "Search failed: service returned 500");
    // The full comparison also catches a second log line for the same failure.
    EXPECT_EQ(warnings, (std::vector<std::string>{"lyrics search: service returned 500"}));
    EXPECT_TRUE(m.match_count().isEmpty());
    // A failed search leaves no candidate selected, so apply() must not start a save.
    m.apply();
    EXPECT_FALSE(m.saving());
}

// A language chosen while the window is open reaches why it has no
// candidates: the message is worded when read.
TEST(LyricsMatcher, ItsMessageFollowsALanguageChosenWhileItIsOpen) {
    app();
    FakeProviders fake;
    fake.lrclib_answer = base::Unexpected<base::Error>(base::Error{"service returned 500"});
    // The two controllers cover both ways to end up `failed`: one never had a query, the other
    // carries an error from a look-up that is worded as part of its message.
    LyricsMatchController no_query(local_target("", "Song"), fake.providers());
    LyricsMatchController failed(local_target("Band", "Song"), fake.providers());
    ASSERT_TRUE(wait_until([&] { return failed.search_phase() == SearchPhase::failed; }));
    // English comes last, so the language is back to the usual one when the loop ends.
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        EXPECT_EQ(no_query.message().toStdString(), i18n::tr("lyrics-matcher-no-query"));
        // The reason inside the message is translated too. A message kept as finished text would
        // still be in the language of the moment the search failed.
        EXPECT_EQ(failed.message().toStdString(),
                  i18n::tr("lyrics-matcher-search-failed",
                           {{"error", i18n::reason_text("service returned 500")}}));
    }
}

TEST(LyricsMatcher, ApplySavesTheSelectedLyricsOrShowsTheFailure) {
    app();
    std::vector<std::string> changed;
    // The first listener hears about saved lyrics and the second, left empty here, about previews.
    // It refers to a local vector, so the test installs an empty set at its end.
    install_lyrics_listeners({[&](const library::LyricsKey& k) { changed.push_back(k.text); }, {}});
    FakeProviders fake;
    // The second candidate has a blank line in the middle, so that the preview and the saved text
    // can both be checked for keeping it.
    fake.lrclib_answer = std::vector<Candidate>{lrc("A", 0.9f, false, "first"),
                                                lrc("B", 0.8f, true, "[00:01.00]second\n\nend")};
    fake.save_answer = base::Unexpected<base::Error>(base::Error{"no file to write lyrics into"});
    LyricsMatchController m(local_target("Band", "Song"), fake.providers());
    int closes = 0;
    QObject::connect(&m, &LyricsMatchController::closeRequested, [&] { ++closes; });
    m.apply();  // while searching: nothing
    EXPECT_FALSE(m.saving());
    ASSERT_TRUE(wait_until([&] { return m.search_phase() == SearchPhase::results; }));
    // Only the change matters: selecting another candidate has to raise this value, whatever it
    // was before.
    const int top = m.preview_top();
    m.select(1);
    EXPECT_GT(m.preview_top(), top);
    EXPECT_EQ(m.preview(), (QStringList{"[00:01.00]second", "", "end"}));
    m.apply();
    // The flag is set during apply(), before the save has finished. That is what makes the second
    // apply() a no-op and keeps `saves` at 1.
    EXPECT_TRUE(m.saving());
    EXPECT_EQ(m.blocked(), "Saving the words...");
    m.apply();  // while saving: nothing more
    ASSERT_TRUE(wait_until([&] { return !m.saving(); }));
    EXPECT_EQ(fake.saves, 1);
    // The candidate's text is saved as it came, not put together again from the preview lines.
    EXPECT_EQ(fake.saved_text, "[00:01.00]second\n\nend");
    EXPECT_EQ(m.save_error(), "no file to write lyrics into");
    // After a failed save the selection stays, the window stays open and no panel is told to
    // reload, so the user can try again.
    EXPECT_EQ(m.selected(), 1u);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(changed.empty());

    fake.save_answer = {};
    m.apply();
    // Closing is requested only after a save that worked. By then the key has been announced once.
    ASSERT_TRUE(wait_until([&] { return closes == 1; }));
    EXPECT_EQ(changed, (std::vector<std::string>{"/music/a.flac"}));
    install_lyrics_listeners({});
}

TEST(LyricsMatcherPage, WhatTheFooterAndCardsShow) {
    app();
    struct Blocked {
        SearchPhase phase;
        std::size_t count;
        std::optional<std::size_t> selected;
        bool saving;
        std::optional<std::string> reason;
    };
    // No reason means Apply is allowed, which needs results, a selection and no save under way.
    // The last two rows differ only in `saving`, so they show that a running save blocks by
    // itself.
    const Blocked cases[] = {
        {SearchPhase::searching, 0, std::nullopt, false, "Searching..."},
        {SearchPhase::failed, 0, std::nullopt, false, "No match to apply"},
        {SearchPhase::results, 0, std::nullopt, false, "No match to apply"},
        {SearchPhase::results, 3, std::nullopt, false, "Pick a match to apply"},
        {SearchPhase::results, 3, 1, true, "Saving the words..."},
        {SearchPhase::results, 3, 1, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blocked_reason(c.phase, c.count, c.selected, c.saving), c.reason)
            << c.count << c.saving;

    EXPECT_EQ(provider_tag(lrc("A", 1, true)), "lrclib  synced");
    EXPECT_EQ(provider_tag(lrc("A", 1, false)), "lrclib");
    Candidate c = lrc("A", 1);
    EXPECT_EQ(candidate_meta_line(c), "Band");
    c.album = "Disc";
    // 83.4 seconds read as 1:23, without the fraction.
    c.duration = 83.4;
    EXPECT_EQ(candidate_meta_line(c), "Band  Disc  1:23");
    // Missing parts are dropped along with their separators, so a candidate with none of them
    // gives an empty line.
    c.artist.clear();
    c.album.clear();
    c.duration.reset();
    EXPECT_EQ(candidate_meta_line(c), "");

    // The rules, row by row: CRLF counts as one break and a final newline adds no line; a line of
    // spaces becomes empty while a leading tab stays; two final newlines give one blank line;
    // empty text gives no lines.
    const struct {
        std::string lyrics;
        std::vector<std::string> lines;
    } previews[] = {
        {"a\r\nb\n", {"a", "b"}},
        {"a\n \n\tb", {"a", "", "\tb"}},
        {"[00:01.00] x\n\n", {"[00:01.00] x", ""}},
        {"", {}},
    };
    for (const auto& p : previews) EXPECT_EQ(preview_lines(p.lyrics), p.lines) << p.lyrics;
}

TEST(LyricsWindows, OneWindowPerTrack) {
    app();
    LyricsWindowRegistry registry;
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    // The registry gets a plain pointer and the unique_ptr stays the owner, so the test can
    // destroy a window while it is still registered.
    registry.add({Kind::File, "/music/a/../a/x.flac"}, first.get());
    registry.add({Kind::Text, "track:1"}, second.get());
    std::vector<QObject*> raised;
    auto raise = [&](QObject* w) { raised.push_back(w); };
    EXPECT_TRUE(registry.activate({Kind::File, "/music/a/../a/x.flac"}, raise));
    // The same text under the other kind is a different track, so no window is raised.
    EXPECT_FALSE(registry.activate({Kind::Text, "/music/a/../a/x.flac"}, raise));
    EXPECT_FALSE(registry.activate({Kind::File, "/music/b.flac"}, raise));
    EXPECT_EQ(raised, (std::vector<QObject*>{first.get()}));
    // Destroying the window has to take its entry out, or activate() would hand a dangling pointer
    // to `raise`.
    first.reset();
    EXPECT_FALSE(registry.activate({Kind::File, "/music/a/../a/x.flac"}, raise));
    EXPECT_EQ(registry.size(), 1u);
    EXPECT_TRUE(registry.activate({Kind::Text, "track:1"}, raise));
}

TEST(LyricsTargets, KeysLocationsAndThePlayingPosition) {
    app();
    // File keys are compared as paths, so a doubled slash makes no difference. Text keys have to
    // match character by character, and keys of different kinds never match.
    EXPECT_TRUE(same_lyrics_key({Kind::File, "/m//a.flac"}, {Kind::File, "/m/a.flac"}));
    EXPECT_FALSE(same_lyrics_key({Kind::Text, "/m//a.flac"}, {Kind::Text, "/m/a.flac"}));
    EXPECT_FALSE(same_lyrics_key({Kind::File, "x"}, {Kind::Text, "x"}));

    const fs::path folder = "/data/lyrics";
    const library::LyricsKey file{Kind::File, "/m/a.flac"}, other{Kind::Text, "track:7"};
    const struct {
        core::LyricsSave save;
        library::LyricsLocation where;
    } cases[] = {
        {core::LyricsSave::tag, {library::LyricsLocationKind::Tag, {}}},
        {core::LyricsSave::sidecar, {library::LyricsLocationKind::Sidecar, "/m/a.lrc"}},
        {core::LyricsSave::store,
         {library::LyricsLocationKind::Folder, folder / (library::lyrics_key_hash(file) + ".lrc")}},
    };
    for (const auto& c : cases) {
        core::update_settings(
            [&](core::Settings& s) { s.accounts.providers.lyrics_save = c.save; });
        EXPECT_EQ(find_saved_lyrics(file, folder), c.where);
        // A text key names no audio file that could hold a tag or have a neighbour, so it goes to
        // the folder under all three settings.
        EXPECT_EQ(find_saved_lyrics(other, folder).kind, library::LyricsLocationKind::Folder);
    }

    services::NowPlaying now;
    now.item = {"/m/a.flac", "local", 0};
    now.position = 83.5;
    EXPECT_EQ(edited_track_position(file, now), 83.5);
    // Another track's position must not be used, or the editor would stamp times from the wrong
    // song. The answer is no value, as it is when nothing plays.
    EXPECT_EQ(edited_track_position({Kind::File, "/m/b.flac"}, now), std::nullopt);
    EXPECT_EQ(edited_track_position(file, std::nullopt), std::nullopt);
    now.item = {"t-7", "plugin:tunes", 0};
    // The item's source and path together make up the key's text, so "plugin:tunes" and "t-7"
    // match it.
    EXPECT_EQ(edited_track_position({Kind::Text, "track:plugin:tunes|t-7"}, now), 83.5);
    // The panels' targets: a plugin's track asks its plugin; a local one is keyed by its file.
    const auto from_plugin = lyrics_target_of(
        nullptr,
        library::TrackLocation{std::make_shared<const std::string>("plugin:tunes"), "t-9", 0});
    EXPECT_EQ(from_plugin.key.kind, Kind::Text);
    EXPECT_EQ(from_plugin.key.text, "track:plugin:tunes|t-9");
    ASSERT_TRUE(from_plugin.plugin);
    // The plugin's id is the source name without its "plugin:" prefix.
    EXPECT_EQ(from_plugin.plugin->plugin_id, "tunes");
    EXPECT_EQ(from_plugin.plugin->track_key, "t-9");
    const auto from_file = lyrics_target_of(
        nullptr, library::TrackLocation{library::local_source(), "/m/Song.flac", 0});
    EXPECT_EQ(from_file.key.kind, Kind::File);
    EXPECT_FALSE(from_file.plugin);
    // Nothing but the location is given here, so the title is the file name without its extension.
    EXPECT_EQ(from_file.title, "Song");
    // The title comes before the artist, and an empty artist takes the separator with it.
    EXPECT_EQ(lyrics_target_label(local_target("Band", "Song")), "Song - Band");
    EXPECT_EQ(lyrics_target_label(local_target("", "Song")), "Song");
}

// ---- the editor

struct FakeSheet {
    // No value stands for a track without saved lyrics, which is where each test starts unless it
    // sets one.
    std::optional<library::SavedLyrics> found;
    std::atomic<int> saves{0};
    library::LyricsLocation saved_at;
    std::string saved_text;
    base::Result<> answer{};

    LyricsEditIo io() {
        LyricsEditIo io;
        io.load = [this](const library::LyricsKey&) { return found; };
        // The place and the text are noted before the counter goes up, and they are noted for
        // failed saves too, so a test can see what was attempted.
        io.save = [this](const library::LyricsKey&, const library::LyricsLocation& where,
                         const std::string& text) {
            saved_at = where;
            saved_text = text;
            ++saves;
            return answer;
        };
        // Only loading and saving are faked; the choice of the first place to save stays the
        // application's own.
        io.initial_location = default_lyrics_edit_io().initial_location;
        return io;
    }
};

TEST(LyricsEditor, LoadsFromWhereTheSheetIsAndSavesBackThere) {
    app();
    FakeSheet sheet;
    sheet.found = library::SavedLyrics{
        {library::LyricsLocationKind::Sidecar, "/m/a.lrc"}, "[00:01.00]one\ntwo", {}};
    int closes = 0;
    std::vector<std::optional<std::string>> previews;
    install_lyrics_listeners(
        {{}, [&](const library::LyricsKey&, const std::optional<std::string>& t) {
             previews.push_back(t);
         }});
    {
        // The editor lives in its own block so that it is destroyed while the listeners are still
        // installed. The notice that ends its preview could not be seen otherwise.
        LyricsEditController e(local_target("Band", "Song"), sheet.io(), nullptr);
        QObject::connect(&e, &LyricsEditController::closeRequested, [&] { ++closes; });
        // The load has not finished yet, so what follows is the starting state: the first place to
        // save for a local file and an offset of 0.25.
        EXPECT_FALSE(e.loaded());
        EXPECT_EQ(e.status(), "Loading the sheet...");
        EXPECT_EQ(e.location().kind, library::LyricsLocationKind::Tag);
        EXPECT_EQ(e.offset_text(), "0.25");
        // Typing and saving before the load are both ignored. Otherwise early input could replace
        // a sheet the user has not seen yet.
        e.edit("typed too early", 0);
        e.save();
        EXPECT_EQ(closes, 0);
        ASSERT_TRUE(wait_until([&] { return e.loaded(); }));
        EXPECT_EQ(e.text(), "[00:01.00]one\ntwo");
        EXPECT_EQ(e.location(),
                  (library::LyricsLocation{library::LyricsLocationKind::Sidecar, "/m/a.lrc"}));
        // One stamped line is enough for nudging.
        EXPECT_TRUE(e.can_nudge());
        EXPECT_FALSE(e.can_stamp());  // nothing plays
        EXPECT_EQ(e.stamp_label(), "Stamp");

        // Saving an unchanged sheet closes without writing.
        e.save();
        // Nothing has to be written, so the close request comes during the call and needs no wait.
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(sheet.saves, 0);

        e.edit("[00:01.00]one\ntwo\nthree", 2);
        // The pause gives the preview time to go out, since it need not be sent within edit()
        // itself.
        wait_until([] { return false; }, 50ms);
        ASSERT_FALSE(previews.empty());
        EXPECT_EQ(previews.back(), "[00:01.00]one\ntwo\nthree");
        sheet.answer = base::Unexpected<base::Error>(base::Error{"write lyrics file: denied"});
        e.save();
        EXPECT_TRUE(e.saving());
        EXPECT_EQ(e.status(), "Saving...");
        ASSERT_TRUE(wait_until([&] { return !e.saving(); }));
        EXPECT_EQ(e.error(), "write lyrics file: denied");
        // The save went to the place the sheet was loaded from, not to the tag the editor started
        // with.
        EXPECT_EQ(sheet.saved_at.kind, library::LyricsLocationKind::Sidecar);
        sheet.answer = {};
        // The text has not changed since the failed attempt, but it still counts as unsaved, so
        // this writes it instead of just closing.
        e.save();
        ASSERT_TRUE(wait_until([&] { return closes == 2; }));
        EXPECT_EQ(sheet.saved_text, "[00:01.00]one\ntwo\nthree");
        EXPECT_TRUE(e.error().isEmpty());
    }
    // The editor's end ends the preview.
    EXPECT_EQ(previews.back(), std::nullopt);
    install_lyrics_listeners({});
}

TEST(LyricsEditor, NothingFoundStartsEmptyAtTheFirstPlaceToSave) {
    app();
    FakeSheet sheet;
    // Both editors load nothing, so each keeps its initial place: the tag for a file and the
    // folder for a track without one.
    LyricsEditController local(local_target("Band", "Song"), sheet.io(), nullptr);
    LyricsEditController other({{Kind::Text, "track:9"}, {}, "", "Station", "", {}}, sheet.io(),
                               nullptr);
    ASSERT_TRUE(wait_until([&] { return local.loaded() && other.loaded(); }));
    EXPECT_EQ(local.text(), "");
    EXPECT_EQ(local.location().kind, library::LyricsLocationKind::Tag);
    EXPECT_EQ(other.location().kind, library::LyricsLocationKind::Folder);
    EXPECT_EQ(other.label(), "Station");
    EXPECT_FALSE(local.can_nudge());  // no stamped line
}

TEST(LyricsEditor, StampsThePlayingPositionAndNudgesEveryStamp) {
    app();
    FakeSheet sheet;
    sheet.found = library::SavedLyrics{{library::LyricsLocationKind::Tag, {}}, "one\ntwo", {}};
    std::optional<double> position;
    // The callback reads `position` by reference, so setting it later acts like playback starting
    // while the editor is open.
    LyricsEditController e(local_target("Band", "Song"), sheet.io(), [&] { return position; });
    ASSERT_TRUE(wait_until([&] { return e.loaded(); }));
    std::vector<std::pair<int, int>> cursors;
    QObject::connect(&e, &LyricsEditController::textReplaced,
                     [&](int row, int column) { cursors.emplace_back(row, column); });
    // Without a position the cursor only steps to the next line.
    e.stamp();
    EXPECT_EQ(e.text(), "one\ntwo");
    position = 83.0;
    EXPECT_TRUE(e.can_stamp());
    EXPECT_EQ(e.stamp_label(), "Stamp 1:23");
    // Rows count from 0, so this is the line "two".
    e.moveCursor(1);
    e.stamp();
    // The stamped line was the last one, so an empty line is added for the cursor to move on to.
    // That explains the final newline and the cursor at row 2, column 0.
    EXPECT_EQ(e.text(), "one\n[01:23.00]two\n");
    EXPECT_EQ(cursors.back(), (std::pair<int, int>{2, 0}));
    e.follow_playback();
    // Playback stands at 83 seconds, exactly the stamp of row 1, which makes that row the active
    // one.
    EXPECT_EQ(e.active_line(), 1u);

    // An offset that is not a number turns nudging off, and nudge() then leaves the text alone.
    e.set_offset_text("abc");
    EXPECT_FALSE(e.can_nudge());
    e.nudge(1);
    EXPECT_EQ(e.text(), "one\n[01:23.00]two\n");
    e.set_offset_text("0.5");
    // The argument gives the direction and the offset the distance: 83.00 less 0.50 is 82.50.
    e.nudge(-1);
    EXPECT_EQ(e.text(), "one\n[01:22.50]two\n");
    // A column of -1 is passed because a nudge rewrites the text without moving the cursor, unlike
    // a stamp.
    EXPECT_EQ(cursors.back().second, -1);  // the cursor keeps its place
}

TEST(LyricsStore, TheChosenLyricsGoWhereTheSettingSaysAndTheEditorFindsThem) {
    app();
    library::testing_support::TempDir dir;
    // The audio file itself is never created; a sidecar needs only its name, with the extension
    // exchanged.
    const library::LyricsKey song{Kind::File, (dir / "song.flac").string()};
    core::update_settings(
        [](core::Settings& s) { s.accounts.providers.lyrics_save = core::LyricsSave::sidecar; });
    ASSERT_TRUE(default_lyrics_providers().save(song, "[00:01.00]hello\n"));
    // Reading the file directly checks the written text without relying on the loader tested next.
    std::ifstream sidecar(dir / "song.lrc");
    std::string text((std::istreambuf_iterator<char>(sidecar)), {});
    EXPECT_EQ(text, "[00:01.00]hello\n");

    // The editor's own load has to find what the matcher's save wrote, and report the sidecar as
    // its place, since that is where a later save goes back to.
    const auto found = default_lyrics_edit_io().load(song);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->location.kind, library::LyricsLocationKind::Sidecar);
    EXPECT_EQ(found->raw, "[00:01.00]hello\n");

    // Another source's track goes into the lyrics folder whatever the setting.
    const library::LyricsKey other{Kind::Text, "track:radio-7"};
    ASSERT_TRUE(default_lyrics_providers().save(other, "la la"));
    const auto stored = default_lyrics_edit_io().load(other);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->location.kind, library::LyricsLocationKind::Folder);
    // The text has no stamp and no final newline, and it comes back exactly as it was saved.
    EXPECT_EQ(stored->raw, "la la");
}

}  // namespace
}  // namespace zyv::lyrics
