// windows.json, session.json, workspace.json, presets.json and accounts.json,
// each read straight from its text as the store does.
#include <gtest/gtest.h>

#include <functional>

#include "core/json/text_tree.h"
#include "core/log_capture.h"
#include "core/settings/accounts.h"
#include "core/settings/session.h"
#include "core/settings/windows.h"

namespace zyv::core {
namespace {

using testing::kDropped;
using testing::LenientLog;

// One text that must be accepted. `warnings` is the exact number of log lines the read may leave,
// so a value dropped in silence and a needless warning both fail the case, and `check` then looks
// at the decoded value.
template <class T>
struct ReadCase {
    const char* name;
    const char* text;
    std::size_t warnings;
    std::function<void(const T&)> check;
};

// ASSERT_TRUE returns from this helper, so a text that fails to read also skips the rows after it.
// An ASSERT inside a `check` leaves just that lambda, and the next row still runs.
template <class T>
void run_read_cases(const std::vector<ReadCase<T>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop and before the read: the warnings come out while the text is
        // decoded, and each row must count its own lines and not those of the row before.
        LenientLog log;
        auto r = from_text<T>(c.text);
        ASSERT_TRUE(r) << r.error().message;
        EXPECT_EQ(log.lines().size(), c.warnings);
        c.check(*r);
    }
}

// The whole message is compared, position included, so a change in wording or in how columns are
// counted shows up here. Each pair is the text and then the message it must give.
template <class T>
void expect_failures(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& [text, error] : cases) {
        auto r = from_text<T>(text);
        ASSERT_FALSE(r) << text;
        EXPECT_EQ(r.error().message, error) << text;
    }
}

// Writes the value and parses the result again, so checks look at what would stand in the file and
// not at the struct. The parsed tree keeps its keys in the order they were written, which the
// comparisons of dumped text rely on.
template <class T>
Json written(const T& v) {
    return parse_json(to_pretty(v).value()).value();
}

TEST(WindowsState, Reads) {
    run_read_cases<WindowsState>({
        {"older names fill the current fields",
         R"({"stats_window": {"width": 640, "height": 480}, "eq_window": {"width": 400, "height": 300}})",
         0,
         [](const WindowsState& w) {
             // The older names stats_window and eq_window land in stats and eq. Only the current
             // names come back out, so one read and write moves a file to the new form.
             ASSERT_TRUE(w.stats);
             EXPECT_EQ(w.stats->width, 640.0f);
             EXPECT_EQ(w.stats->range, "");
             EXPECT_EQ(w.eq, (LayoutSize{400.0f, 300.0f}));
             Json j = written(w);
             // The missing range was read as an empty text and is written as one. Whole numbers
             // keep their .0 because the sizes are floats.
             EXPECT_EQ(j["stats"].dump(), R"({"width":640.0,"height":480.0,"range":""})");
             EXPECT_FALSE(j.contains("stats_window"));
         }},
        {"a window that no longer decodes is dropped alone",
         R"({"main": "big", "settings": {"width": 9}})", 1,
         [](const WindowsState& w) {
             // A text stands where a window belongs, so main stays unset at the cost of one
             // warning. Its neighbour settings is still read, with the missing height taken as 0.
             EXPECT_FALSE(w.main);
             EXPECT_EQ(w.settings, (LayoutSize{9.0f, 0.0f}));
         }},
        {"null reads as none without a warning", R"({"settings": null, "queue_view": null})", 0,
         [](const WindowsState& w) {
             // Null is also what an unset window is written as, so a file the store wrote itself
             // must come back without warnings.
             EXPECT_FALSE(w.settings);
             EXPECT_FALSE(w.queue_view);
         }},
        {"main in array form", R"({"main": [1, 2, 800, 600, true]})", 0,
         [](const WindowsState& w) {
             // The array is read by position and the last flag may be left out: five values are
             // given and the sixth member reads false. Seven values, as in the next row, are too
             // many and cost the window.
             EXPECT_EQ(w.main, (WindowState{1, 2, 800, 600, true, false}));
         }},
        {"main array too long is dropped", R"({"main": [1, 2, 3, 4, true, false, 7]})", 1,
         [](const WindowsState& w) { EXPECT_FALSE(w.main); }},
        {"defaults that are true",
         R"({"signals": {"width": 300}, "milkdrop_picker": {}, "main": {}})", 0,
         [](const WindowsState& w) {
             // A missing key takes the member's own default and not a blank zero. These two start
             // as true, so a reader that filled gaps with false would switch them off for anyone
             // with an older file.
             EXPECT_TRUE(w.signals->about);
             EXPECT_TRUE(w.milkdrop_picker->nested);
             EXPECT_FALSE(w.milkdrop_picker->favorites_only);
             EXPECT_EQ(w.main, WindowState{});
         }},
        {"placements keep what decodes, sorted by name",
         R"({"placements": {"b": {"origin": {"x": 10, "y": 20}, "pinned": true}, "c": {"origin": "x"}, "a": {}}})",
         1,
         [](const WindowsState& w) {
             // Entry c has a text for its origin and is dropped alone, which is the one warning.
             // Entry a is empty but valid, so it stays with an unset origin and no pin.
             ASSERT_EQ(w.placements.size(), 2u);
             EXPECT_EQ(
                 written(w)["placements"].dump(),
                 R"({"a":{"origin":null,"pinned":false},"b":{"origin":{"x":10.0,"y":20.0},"pinned":true}})");
         }},
        {"raw queue view keeps its key order", R"({"queue_view": {"b": 1, "a": [1, 2, 3]}})", 0,
         [](const WindowsState& w) {
             // This value is held as raw JSON, so b stays ahead of a. The placements above and the
             // tag columns below are maps and come out sorted by key.
             EXPECT_EQ(written(w)["queue_view"].dump(), R"({"b":1,"a":[1,2,3]})");
         }},
        {"tag columns are sorted on writing",
         R"({"tag_editor": {"tag_columns": {"Artist": 120, "Album": 80}}})", 0,
         [](const WindowsState& w) {
             EXPECT_EQ(written(w)["tag_editor"]["tag_columns"].dump(),
                       R"({"Album":80.0,"Artist":120.0})");
         }},
        {"eq with only unknown keys is a zero size", R"({"eq": {"w": 1}})", 0,
         [](const WindowsState& w) { EXPECT_EQ(w.eq, LayoutSize{}); }},
        {"a text in a window's list drops the window",
         R"({"tag_editor": {"columns": [1, "x"]}, "health": {"width": 5}})", 1,
         [](const WindowsState& w) {
             // Leniency stops at the window: the lone "x" in columns is not skipped but takes all
             // of tag_editor with it, while health beside it is still read.
             EXPECT_FALSE(w.tag_editor);
             EXPECT_EQ(w.health->width, 5.0f);
         }},
    });
}

// An unset window is written as an explicit null, while an empty placements map gets no key at
// all. The loop proves the second part too, since an empty object would not be null. The first and
// last keys pin the order of writing.
TEST(WindowsState, DefaultWritesSixteenNullsAndNoPlacements) {
    Json j = written(WindowsState{});
    EXPECT_EQ(j.size(), 16u);
    EXPECT_EQ(j.begin().key(), "main");
    for (const auto& [key, value] : j.items()) EXPECT_TRUE(value.is_null()) << key;
    EXPECT_EQ(std::prev(j.end()).key(), "queue_view");
}

TEST(WindowsState, Failures) {
    // These faults refuse the whole text where a bad window would just be dropped. An older name
    // counts as the same field as its current one, so settings_window after settings is a
    // duplicate, reported at column 36 where the second key ends. A syntax error inside a window
    // is fatal too, because there is no complete value to drop.
    expect_failures<WindowsState>({
        {R"({"settings": null, "settings_window": null})",
         "duplicate field `settings` at line 1 column 36"},
        {R"({"main": {}, "window": {}})", "duplicate field `main` at line 1 column 21"},
        {R"({"placements": null})", "invalid type: null, expected a map at line 1 column 19"},
        {R"({"placements": []})", "invalid type: sequence, expected a map at line 1 column 17"},
        {R"("x")", "invalid type: string \"x\", expected struct WindowsState at line 1 column 3"},
        {R"({"main": {"x": 1,}})", "trailing comma at line 1 column 18"},
    });
    // A tree that is already parsed has no positions left, so the same fault is reported without
    // line and column.
    Json tree = parse_json(R"({"main": {}, "window": {}})").value();
    EXPECT_EQ(from_value<WindowsState>(tree).error().message, "duplicate field `main`");
}

TEST(SessionState, Reads) {
    run_read_cases<SessionState>({
        {"empty object writes the ten fixed keys", "{}", 0,
         [](const SessionState& s) {
             // The exact text fixes both the set of keys and their order. An unset last_track or
             // last_queue is written as null, while unset fields such as update_dismissed and the
             // paces are left out.
             EXPECT_EQ(
                 to_compact(s).value(),
                 R"({"volume":1.0,"muted":false,"loop_mode":"off","shuffle":false,"shuffle_mode":"random",)"
                 R"("continuation":"continue","last_track":null,"last_queue":null,"last_scan":0,)"
                 R"("appimage_menu_declined":false})");
         }},
        {"last track with only an id", R"({"last_track": {"id": 5, "id": 6}})", 0,
         [](const SessionState& s) {
             // A repeated key inside last_track is no error and the later one wins, so 5 gives way
             // to 6. A repeated field of the session itself, such as muted in the failures below,
             // refuses the text. The two missing members read as zero.
             EXPECT_EQ(s.last_track, (LastTrack{6, 0, 0.0}));
         }},
        {"a queue entry without explicit drops the queue",
         R"({"last_queue": {"entries": [{"id": 1, "sub": 0}]}})", 1,
         [](const SessionState& s) { EXPECT_FALSE(s.last_queue); }},
        {"a queue entry in array form",
         R"({"last_queue": {"entries": [[7, 0, true]], "cursor": 0}})", 0,
         [](const SessionState& s) {
             ASSERT_TRUE(s.last_queue);
             // The entry [7, 0, true] is read by position, the third value filling explicit_. The
             // queue has no station, and the key is then left out when written, not set to null.
             ASSERT_EQ(s.last_queue->entries.size(), 1u);
             EXPECT_TRUE(s.last_queue->entries[0].explicit_);
             EXPECT_FALSE(written(s)["last_queue"].contains("station"));
         }},
        {"a bad cursor drops only the queue", R"({"last_queue": {"cursor": -1}, "muted": true})", 1,
         [](const SessionState& s) {
             // A cursor of -1 does not decode, and the queue goes as a whole; muted after it is
             // still read.
             EXPECT_FALSE(s.last_queue);
             EXPECT_TRUE(s.muted);
         }},
        {"update_dismissed", R"({"update_dismissed": 3, "update_cache": {"checked_at": "x"}})", 2,
         [](const SessionState& s) {
             // Both fields hold something of the wrong kind, and each is dropped by itself with
             // its own warning, hence the count of 2.
             EXPECT_FALSE(s.update_dismissed);
             EXPECT_FALSE(s.update_cache);
         }},
        {"an empty dismissed text is a value", R"({"update_dismissed": ""})", 0,
         [](const SessionState& s) { EXPECT_EQ(written(s)["update_dismissed"], ""); }},
        {"paces are left out at zero", R"({"replaygain_pace": 0, "tempo_pace": 0.5})", 0,
         [](const SessionState& s) {
             // Zero is the same as having no pace, so the key disappears from the file, while 0.5
             // is kept.
             Json j = written(s);
             EXPECT_FALSE(j.contains("replaygain_pace"));
             EXPECT_EQ(j["tempo_pace"].dump(), "0.5");
         }},
        {"approvals are sorted and deduplicated",
         R"({"approved_shaders": ["b", "a", "b"], "approved_plugins": {"b": "1", "a": "2", "b": "3"}})",
         0,
         [](const SessionState& s) {
             // Shaders are a set, so the second b vanishes. Plugins are a map from name to digest,
             // where the later b replaces the value "1" with "3".
             Json j = written(s);
             EXPECT_EQ(j["approved_shaders"].dump(), R"(["a","b"])");
             EXPECT_EQ(j["approved_plugins"].dump(), R"({"a":"2","b":"3"})");
         }},
        {"whitespace after the value is fine", "{}  \n\r\t", 0, [](const SessionState&) {}},
    });
}

TEST(SessionState, Failures) {
    // Plain fields are strict, unlike the optional records above: a wrong type refuses the whole
    // session. Even 1.0 is no integer for last_scan, and null does not stand for a default text or
    // list.
    expect_failures<SessionState>({
        {R"({"volume": "1"})", "invalid type: string \"1\", expected f32 at line 1 column 14"},
        {R"({"last_scan": 1.0})",
         "invalid type: floating point `1.0`, expected i64 at line 1 column 17"},
        {R"({"loop_mode": null})", "invalid type: null, expected a string at line 1 column 18"},
        {R"({"approved_shaders": null})",
         "invalid type: null, expected a sequence at line 1 column 25"},
        {R"({"muted": true, "muted": false})", "duplicate field `muted` at line 1 column 23"},
        {"{} x", "trailing characters at line 1 column 4"},
        {R"({"last_track": {"id": 1,}})", "trailing comma at line 1 column 25"},
    });
}

TEST(SessionState, QueuedTrackArrayForms) {
    auto one = from_value<QueuedTrack>(Json::array({7}));
    // The length in the message is the position that could not be filled and not the size of the
    // array. With [7] the second value may be missing, so the read stops at position 2; with an
    // empty array it stops at 0.
    EXPECT_EQ(one.error().message, "invalid length 2, expected struct QueuedTrack with 3 elements");
    auto none = from_value<QueuedTrack>(Json::array());
    EXPECT_EQ(none.error().message,
              "invalid length 0, expected struct QueuedTrack with 3 elements");
    EXPECT_TRUE(from_value<QueuedTrack>(Json::array({7, 1, false})));
    // Created only now, so that the count below covers this one read.
    LenientLog log;
    auto s = from_text<SessionState>(R"({"last_queue": {"entries": [{"id": 1}]}})");
    ASSERT_TRUE(s);
    ASSERT_EQ(log.lines().size(), 1u);
    // The queue is reported with the reason its entry failed. The entry lacks sub as well, but
    // that one has a default and is not complained about.
    EXPECT_EQ(log.lines()[0], std::string(kDropped) + "missing field `explicit`");
}

TEST(LookAndPresets, Reads) {
    run_read_cases<LookState>({
        {"edits keep what decodes", R"({"layout_edits": {"B": {"size": null}, "A": {"dump": {}}}})",
         1,
         [](const LookState& l) {
             // Edit B has a size but no dump and is dropped with the one warning. An empty dump,
             // as in A, is enough to keep an edit.
             ASSERT_EQ(l.layout_edits.size(), 1u);
             EXPECT_TRUE(l.layout_edits.count("A"));
             EXPECT_EQ(l.bundle, WorkspaceBundle{});
             Json j = written(l);
             EXPECT_TRUE(j["layout"].is_null());
             EXPECT_TRUE(j["active_layout"].is_null());
         }},
        {"a raw layout is held as read", R"({"layout": {"z": 1, "a": {"z": 2, "z": 3}}})", 0,
         [](const LookState& l) { EXPECT_EQ(l.layout->dump(), R"({"z":1,"a":{"z":3}})"); }},
    });
    // The look itself can also be written as an array, of four positions. The fifth value, at
    // column 22, refuses the text as trailing characters, where an overlong array for a single
    // window merely lost that window.
    expect_failures<LookState>({
        {R"({"layout_edits": null})", "invalid type: null, expected a map at line 1 column 21"},
        {R"({"active_layout": 3})",
         "invalid type: integer `3`, expected a string at line 1 column 19"},
        {R"({"bundle": {"name": "a", "name": "b"}})", "duplicate field `name` at line 1 column 31"},
        {R"([{}, null, null, {}, 5])", "trailing characters at line 1 column 22"},
    });
    // A new capture after the tables, because the check below reads the first line by index.
    LenientLog log;
    auto presets = from_text<PresetsState>(R"({"panel_presets": [{"name": "x"}]})");
    ASSERT_TRUE(presets);
    EXPECT_TRUE(presets->panel_presets.empty());
    EXPECT_EQ(log.lines().at(0), std::string(kDropped) + "missing field `panel`");
    // With its one preset dropped the list is empty, and an empty list is left out of the file
    // altogether. Null in its place is refused, as the next check shows.
    EXPECT_EQ(to_pretty(*presets).value(), "{}");
    EXPECT_EQ(from_text<PresetsState>(R"({"panel_presets": null})").error().message,
              "invalid type: null, expected a sequence at line 1 column 22");
}

TEST(AccountsState, Reads) {
    run_read_cases<AccountsState>({
        {"empty object writes seven keys", "{}", 0,
         [](const AccountsState& a) {
             // The older subsonic account is not among the seven keys, since it was not read here
             // and is not written in any case.
             Json j = written(a);
             EXPECT_EQ(j.size(), 7u);
             EXPECT_EQ(
                 j["lastfm"].dump(),
                 R"({"api_key":"","api_secret":"","sessions":{},"imported":{},"love_favourites":false})");
             EXPECT_EQ(j["listenbrainz"].dump(), R"({"token":"","username":null})");
             EXPECT_EQ(j["discord"]["status_line"], "first");
             EXPECT_EQ(j["plugins"].dump(), "[]");
         }},
        {"older fields are read and never written",
         R"({"lastfm": {"session_key": "k", "username": "u", "scrobbling": false, "threshold": 1},
             "subsonic": {"url": " http://s "}})",
         0,
         [](const AccountsState& a) {
             // The older fields still reach the record, so their values can be used after loading.
             // Writing leaves them out: lastfm is back to the five keys of the empty record, and
             // the single subsonic account has no key.
             EXPECT_EQ(a.lastfm.session_key, "k");
             EXPECT_EQ(a.lastfm.scrobbling, false);
             EXPECT_EQ(a.lastfm.threshold, 1.0f);
             ASSERT_TRUE(a.subsonic);
             Json j = written(a);
             EXPECT_FALSE(j.contains("subsonic"));
             EXPECT_EQ(j["lastfm"].size(), 5u);
         }},
        {"maps are written in key order",
         R"({"lastfm": {"sessions": {"z": {"key": "1"}, "a": ["2", "u"]}, "imported": {"y": 1, "b": -2}}})",
         0,
         [](const AccountsState& a) {
             // A session may come as an object or as an array of key and username. Both are
             // written as objects, with a missing username as an empty text. The mark of -2 is
             // kept as read, not raised to zero.
             Json j = written(a);
             EXPECT_EQ(j["lastfm"]["sessions"].dump(),
                       R"({"a":{"key":"2","username":"u"},"z":{"key":"1","username":""}})");
             EXPECT_EQ(j["lastfm"]["imported"].dump(), R"({"b":-2,"y":1})");
         }},
        {"a bad plugin is dropped alone",
         R"({"plugins": [{"id": "a", "enabled": "yes"}, {"id": "b", "config": {"z": 1, "a": 2}},
                         {"id": "c", "synced": [{"title": 5}]}]})",
         2,
         [](const AccountsState& a) {
             // Plugin a has a text for a flag and c a number for a title; each costs one warning
             // and its own record, so b moves up to index 0.
             ASSERT_EQ(a.plugins.size(), 1u);
             EXPECT_EQ(a.plugins[0].id, "b");
             Json j = written(a);
             // The config belongs to the plugin and is kept as raw JSON, so z stays ahead of a.
             EXPECT_EQ(j["plugins"][0]["config"].dump(), R"({"z":1,"a":2})");
             EXPECT_TRUE(j["plugins"][0]["approved_manifest"].is_null());
         }},
        {"eight array positions, the last the older account",
         R"([{}, {}, {}, {}, {}, [], [], {"url": "x"}])", 0,
         [](const AccountsState& a) { EXPECT_EQ(a.subsonic->url, "x"); }},
        {"a negative sync time", R"({"subsonic_servers": [{"last_sync": -5}]})", 0,
         [](const AccountsState& a) {
             // A time before zero is carried through reading and writing unchanged and is not
             // clamped.
             EXPECT_EQ(written(a)["subsonic_servers"][0]["last_sync"], -5);
         }},
    });
    // The server list is strict where the plugin list is lenient: one last_sync of 1.5 refuses the
    // whole file. In array form the fifth place of lastfm is a text, although love_favourites
    // comes fifth when the record is written, so array positions must not be taken from the
    // written order.
    expect_failures<AccountsState>({
        {R"({"subsonic_servers": [{"last_sync": 1.5}]})",
         "invalid type: floating point `1.5`, expected i64 at line 1 column 39"},
        {R"({"plugins": {}})", "invalid type: map, expected a sequence at line 1 column 14"},
        {R"({"librefm": {"username": null}})",
         "invalid type: null, expected a string at line 1 column 29"},
        {R"({"lastfm": [1, 2, 3, 4, true]})",
         "invalid type: integer `1`, expected a string at line 1 column 13"},
        {R"({"lastfm": ["", "", {}, {}, true]})",
         "invalid type: boolean `true`, expected a string at line 1 column 32"},
        {R"({"lastfm": {"imported": {"a": 1.5}}})",
         "invalid type: floating point `1.5`, expected i64 at line 1 column 33"},
        {R"([{}, {}, {}, {}, {}, [], [], null, 9])", "trailing characters at line 1 column 36"},
    });
}

}  // namespace
}  // namespace zyv::core
