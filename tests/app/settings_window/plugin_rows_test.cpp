// What the Plugins page decides without drawing: the standing of a plugin
// in every combination that matters, its name, the listed ids, the kind of
// control an option schema asks for, how values read and typed texts parse,
// and the lines of the approval card.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/plugins_page/plugin_rows.h"
#include "i18n/locales.h"

namespace zyv::settings_window {
namespace {

using Json = core::Json;
using K = PluginStanding::Kind;
using zyv::plugins::HostStatus;
using zyv::plugins::HostStatusKind;

// Builds the base the tests vary: a readable folder with digest "d1", a parsed manifest and no
// failure. Each entry of programs is a name and whether it was found on this computer, so
// {"yt-dlp", false} is a missing program. A test changes one thing on its own copy, for example
// sets failure or resets the manifest.
zyv::plugins::ScannedPlugin folder(std::vector<std::pair<std::string, bool>> programs = {}) {
    zyv::plugins::ScannedPlugin e;
    e.id = "echo";
    e.digest = "d1";
    zyv::plugins::Manifest m;
    m.id = "echo";
    m.name = "Echo";
    m.version = "1.0";
    e.manifest = m;
    e.program_checks = std::move(programs);
    return e;
}

// The id matches folder(), so the two can be paired. A hash of "d1" equals that folder's digest,
// "d0" stands for an older approval, and an empty hash means the plugin was never approved.
core::PluginRecord record(bool enabled, std::string hash) {
    core::PluginRecord r;
    r.id = "echo";
    r.enabled = enabled;
    r.hash = std::move(hash);
    return r;
}

// The selected locale outlives a test, and the expected texts here are English. It is set before
// each test, and again afterwards because one test switches to German and could stop at a failure
// before anything else put it back.
class PluginRows : public ::testing::Test {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    void TearDown() override { i18n::select_locale(std::string("en-CA")); }
};

TEST_F(PluginRows, StandingFollowsFolderRecordApprovalAndHost) {
    auto failed = folder();
    failed.failure = "the entry is missing";
    auto unreadable = folder();
    unreadable.manifest.reset();
    const auto plain = folder();
    const auto needy = folder({{"python3", true}, {"yt-dlp", false}, {"aria2c", false}});
    // The two switched-off records differ in nothing but the hash. That alone decides between
    // "Changed on disk" (approved once, "d0") and "Off" (empty hash) when the folder isn't
    // approved now.
    const auto on = record(true, "d1"), off_approved_before = record(false, "d0"),
               never = record(false, "");
    const HostStatus crashed{HostStatusKind::Stopped, "Stopped after repeated crashes"};
    const HostStatus exited{HostStatusKind::Stopped, "exit status 3"};
    const HostStatus running{HostStatusKind::Running, ""};

    // A null entry means the folder is gone and a null record means nothing is remembered. Both
    // point at the locals above, which have to outlive the cases. The host is empty when no status
    // was reported, which is different from a stopped one.
    struct Case {
        const char* name;
        const zyv::plugins::ScannedPlugin* entry;
        const core::PluginRecord* record;
        bool approved;
        std::optional<HostStatus> host;
        K kind;
        const char* label;
    };
    // The rows pin which standing wins when several apply. A missing folder and a failure beat
    // even an approved, running plugin; a change on disk and a stopped host both beat missing
    // programs; missing programs beat On and Off. The needy folder has python3, so its label names
    // just the two that weren't found, in the order they were checked: "Needs yt-dlp, aria2c".
    const std::vector<Case> cases{
        {"folder gone", nullptr, &on, true, running, K::Missing, "Missing"},
        {"failure", &failed, &on, true, running, K::Failed, "Failed"},
        {"no manifest", &unreadable, nullptr, false, std::nullopt, K::Failed, "Failed"},
        {"on, not approved", &plain, &on, false, std::nullopt, K::Changed, "Changed on disk"},
        {"off, approved before", &plain, &off_approved_before, false, std::nullopt, K::Changed,
         "Changed on disk"},
        {"off, never approved", &plain, &never, false, std::nullopt, K::Off, "Off"},
        {"no record", &plain, nullptr, false, std::nullopt, K::Off, "Off"},
        {"on and running", &plain, &on, true, running, K::On, "On"},
        {"on, not started yet", &plain, &on, true, std::nullopt, K::On, "On"},
        {"crashed", &plain, &on, true, crashed, K::Stopped, "Stopped after repeated crashes"},
        {"other stop", &plain, &on, true, exited, K::Stopped, "exit status 3"},
        {"on, programs missing", &needy, &on, true, running, K::Needs, "Needs yt-dlp, aria2c"},
        {"off, programs missing", &needy, nullptr, false, std::nullopt, K::Needs,
         "Needs yt-dlp, aria2c"},
        {"changed wins over needs", &needy, &on, false, std::nullopt, K::Changed,
         "Changed on disk"},
        {"stopped wins over needs", &needy, &on, true, exited, K::Stopped, "exit status 3"},
    };
    for (const Case& c : cases) {
        const PluginStanding s = plugin_standing(c.entry, c.record, c.approved, c.host);
        EXPECT_EQ(s.kind, c.kind) << c.name;
        EXPECT_EQ(standing_label(s), c.label) << c.name;
    }
    // The label of a failed plugin is just "Failed"; the reason travels in text. A folder without
    // a manifest and without a stated failure gives an empty text, so a caller can't count on a
    // reason being there.
    EXPECT_EQ(plugin_standing(&failed, &on, true, running).text, "the entry is missing");
    EXPECT_EQ(plugin_standing(&unreadable, nullptr, false, std::nullopt).text, "");

    // Only the host's own crash stop is translated; any other is shown as sent.
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(standing_label(plugin_standing(&plain, &on, true, crashed)),
              "Nach wiederholten Abstürzen gestoppt");
    EXPECT_EQ(standing_label(plugin_standing(&plain, &on, true, exited)), "exit status 3");
}

// The name falls back in order: the manifest's name, then the label stored in the record, then the
// id. The stored label matters once the folder is gone, and an empty one is passed over instead of
// being shown as a blank name.
TEST_F(PluginRows, NamesFoldingAndTheListedIds) {
    const auto e = folder();
    auto r = record(true, "d1");
    r.label = "Stored Echo";
    EXPECT_EQ(plugin_display_name("echo", &e, &r), "Echo");
    EXPECT_EQ(plugin_display_name("echo", nullptr, &r), "Stored Echo");
    r.label.clear();
    EXPECT_EQ(plugin_display_name("echo", nullptr, &r), "echo");
    EXPECT_EQ(plugin_display_name("echo", nullptr, nullptr), "echo");

    // An entry can fold when it has options to show, which takes a folder that loaded without
    // failure and a record that is switched on. Each check below takes away one of these and
    // expects false.
    EXPECT_TRUE(plugin_foldable(&e, &r));
    EXPECT_FALSE(plugin_foldable(&e, nullptr));
    EXPECT_FALSE(plugin_foldable(nullptr, &r));
    auto broken = e;
    broken.failure = "x";
    EXPECT_FALSE(plugin_foldable(&broken, &r));
    r.enabled = false;
    EXPECT_FALSE(plugin_foldable(&e, &r));

    // Scanned folders come first in the order given, not sorted, so "b" stays before "a".
    // Remembered plugins follow if no folder has their id: "b" is in both lists and appears once,
    // while "gone" is added at the end.
    auto b = folder(), a = folder();
    b.id = "b";
    a.id = "a";
    core::PluginRecord gone, also_b;
    gone.id = "gone";
    also_b.id = "b";
    EXPECT_EQ(listed_plugin_ids({b, a}, {gone, also_b}),
              (std::vector<std::string>{"b", "a", "gone"}));
    EXPECT_TRUE(listed_plugin_ids({}, {}).empty());
}

// An enum that is a list decides first, whatever the type says. Otherwise the type picks the
// control, and a type that is absent, unknown or not a string gives Unsupported instead of an
// exception. An enum that isn't a list is ignored, so the boolean next to it still becomes a
// toggle.
TEST_F(PluginRows, PropertyKindsComeFromTheSchema) {
    using PK = PropertyKind::Kind;
    struct Case {
        const char* schema;
        PK kind;
        // The defaults let a row name just what is special. The third value marks a password,
        // which the "password" format sets and "email" doesn't; the fourth marks a number that
        // must be whole.
        bool password = false, integer = false;
    };
    for (const Case& c : {
             Case{R"({"enum": ["a", 1], "type": "string"})", PK::Choice},
             Case{R"({"type": "string"})", PK::Text},
             Case{R"({"type": "string", "format": "password"})", PK::Text, true},
             Case{R"({"type": "string", "format": "email"})", PK::Text},
             Case{R"({"type": "number"})", PK::Number},
             Case{R"({"type": "integer"})", PK::Number, false, true},
             Case{R"({"type": "boolean"})", PK::Toggle},
             Case{R"({"type": "array"})", PK::Unsupported},
             Case{R"({"type": 3})", PK::Unsupported},
             Case{R"({"title": "no type"})", PK::Unsupported},
             Case{R"({"enum": "not a list", "type": "boolean"})", PK::Toggle},
         }) {
        const PropertyKind k = property_field_kind(Json::parse(c.schema));
        EXPECT_EQ(k.kind, c.kind) << c.schema;
        EXPECT_EQ(k.password, c.password) << c.schema;
        EXPECT_EQ(k.integer, c.integer) << c.schema;
    }
    // Choices keep their JSON values whatever the type, null included, so a string, a number and
    // null make three.
    EXPECT_EQ(property_field_kind(Json::parse(R"({"enum": ["a", 1, null]})")).choices.size(), 3u);
}

// The result has two kinds of empty that mustn't be mixed up. No value at all means the text can't
// be read and nothing is stored; a JSON null means the field was emptied and the option is
// cleared.
TEST_F(PluginRows, TypedTextsParseByKind) {
    PropertyKind integer{PropertyKind::Kind::Number, {}, false, true};
    PropertyKind number{PropertyKind::Kind::Number, {}, false, false};
    PropertyKind text{PropertyKind::Kind::Text, {}, false, false};
    struct Case {
        const PropertyKind* kind;
        const char* typed;
        std::optional<const char*> stored;  // JSON text; none: nothing stored
    };
    // Whole numbers cover the signed 64-bit range: 9223372036854775807 parses, and one more is
    // refused instead of wrapping or turning into a float. A leading plus is dropped, but "+-1" is
    // refused. For numbers, 1e999 overflows and is refused while 1e-999 underflows to 0.0. Text is
    // kept exactly, spaces included, and an empty text is the empty string, not null.
    const std::vector<Case> cases{
        {&integer, " 12 ", "12"},
        {&integer, "+5", "5"},
        {&integer, "-9223372036854775808", "-9223372036854775808"},
        {&integer, "9223372036854775807", "9223372036854775807"},
        {&integer, "9223372036854775808", std::nullopt},
        {&integer, "12a", std::nullopt},
        {&integer, "+", std::nullopt},
        {&integer, "-", std::nullopt},
        {&integer, "1.0", std::nullopt},
        {&integer, "+-1", std::nullopt},
        {&integer, "", "null"},
        {&integer, "   ", "null"},
        {&number, "1e3", "1000.0"},
        {&number, " 2.5 ", "2.5"},
        {&number, "+0.5", "0.5"},
        {&number, "-3", "-3.0"},
        {&number, "nan", std::nullopt},
        {&number, "inf", std::nullopt},
        {&number, "1e999", std::nullopt},
        {&number, "1e-999", "0.0"},
        {&number, "2,5", std::nullopt},
        {&number, "+-2", std::nullopt},
        {&number, "", "null"},
        {&number, " \t", "null"},
        {&text, "  a b ", "\"  a b \""},
        {&text, "\ta\u00a0", "\"\\ta\u00a0\""},
        {&text, "", "\"\""},
        {&text, "  ", "\"  \""},
    };
    for (const Case& c : cases) {
        const auto got = parse_property_input(*c.kind, c.typed);
        // This has to be an ASSERT: the comparison below reads both optionals, and if just one
        // held a value it would read an empty one.
        ASSERT_EQ(got.has_value(), c.stored.has_value()) << "'" << c.typed << "'";
        if (got) {
            EXPECT_EQ(got->dump(), *c.stored) << "'" << c.typed << "'";
        }
    }
    // The kind of number depends on the field, not on the value: 1e3 is whole, yet a number field
    // stores it as a float.
    EXPECT_TRUE(parse_property_input(number, "1e3")->is_number_float());
    EXPECT_TRUE(parse_property_input(integer, "7")->is_number_integer());
}

// Strings appear without quotes and null as an empty field; everything else is shown as its JSON
// text. 2.0 keeps its ".0", so it can be told apart from the integer 2.
TEST_F(PluginRows, ValuesReadAsFieldTexts) {
    EXPECT_EQ(value_display(Json()), "");
    EXPECT_EQ(value_display(Json("low")), "low");
    EXPECT_EQ(value_display(Json(2)), "2");
    EXPECT_EQ(value_display(Json(2.0)), "2.0");
    EXPECT_EQ(value_display(Json(true)), "true");
    EXPECT_EQ(value_display(Json::parse(R"([1, "a"])")), R"([1,"a"])");
}

// The scrobble change has no name to show, so its last field picks the sentence: true for a plugin
// that now asks, false for one that stopped asking.
TEST_F(PluginRows, EveryChangeHasItsLine) {
    using C = services::plugins::ManifestChange;
    using CK = C::Kind;
    struct Case {
        C change;
        const char* line;
    };
    for (const Case& c : {
             Case{{CK::CapabilityAdded, "panels", false}, "New capability: panels"},
             Case{{CK::CapabilityRemoved, "source", false}, "Dropped capability: source"},
             Case{{CK::ProgramAdded, "ffmpeg", false}, "New program: ffmpeg"},
             Case{{CK::ScrobbleChanged, "", true}, "Now asks to scrobble"},
             Case{{CK::ScrobbleChanged, "", false}, "No longer asks to scrobble"},
             Case{{CK::EntryChanged, "", false}, "Starts a different way"},
             Case{{CK::ActionAdded, "Tag", false}, "New action: Tag"},
             Case{{CK::ActionChanged, "Export", false}, "Changed action: Export"},
         })
        EXPECT_EQ(change_text(c.change), c.line);
}

TEST_F(PluginRows, TheCardSaysWhatThePluginDeclaresAndWhatChanged) {
    // Against this manifest, the current one below drops scrobble and adds the panels capability,
    // the export action and two programs. The label, the entry and the tag action are equal in
    // both, so they give no line.
    const Json approved = Json::parse(R"({"id": "echo", "entry": {"script": {"path": "a.py"}},
        "capabilities": {"source": {"label": "Echo", "scrobble": true,
                                    "actions": [{"id": "tag", "label": "Tag"}]}}})");
    const Json current = Json::parse(R"({"id": "echo", "entry": {"script": {"path": "a.py"}},
        "capabilities": {"source": {"label": "Echo",
                                    "actions": [{"id": "tag", "label": "Tag"},
                                                {"id": "export", "label": "Export"}]},
                         "panels": []},
        "programs": ["ffmpeg", "yt-dlp"]})");
    auto e = folder({{"ffmpeg", true}, {"yt-dlp", false}});
    // The spaces around the author and the description are there to be trimmed: the header below
    // reads "by Ann, version 1.0".
    e.manifest->meta.author = "  Ann  ";
    e.manifest->meta.description = " Plays echoes. ";
    // The parsed manifest is filled by hand, apart from the JSON. The card takes what the plugin
    // declares from the parsed form, and what changed from comparing manifest_json with the
    // record's approved manifest, so both have to be set for the full card.
    zyv::plugins::SourceCap source;
    source.label = "Echo";
    source.lyrics = true;
    source.favourites = zyv::plugins::FavouritesDecl{"fav-add", "fav-remove"};
    source.actions = {{"tag", "Tag", {}, Json(), "", ""}, {"export", "Export", {}, Json(), "", ""}};
    e.manifest->capabilities.source = source;
    e.manifest_json = current;
    auto r = record(false, "d0");
    r.approved_manifest = approved;

    const PluginCard card = plugin_card(e, &r);
    EXPECT_EQ(card.name, "Echo");
    // The card keeps the folder it describes, digest included. That lets an approval apply to what
    // the user read, even if the folder changes in the meantime.
    EXPECT_EQ(card.entry.digest, "d1");
    EXPECT_EQ(card.header, (std::vector<std::string>{"by Ann, version 1.0", "Plays echoes."}));
    EXPECT_EQ(card.body,
              (std::vector<std::string>{
                  "Adds Echo as a source: zyv browses, searches, syncs and plays it through the "
                  "plugin.",
                  "Offers lyrics for its tracks. zyv only asks once you switch them on.",
                  "Can favourite its tracks on its service once you switch on Sync Favourites.",
                  "Adds to zyv's menus: Tag, Export",
                  "Uses ffmpeg, found on this computer.",
                  "Uses yt-dlp, which isn't on this computer's PATH.",
                  "Changed since you last switched it on:",
                  "New capability: panels",
                  "New action: Export",
                  "New program: ffmpeg",
                  "New program: yt-dlp",
                  "No longer asks to scrobble",
              }));

    // Without author and description one header line; without a source only
    // the programs; never approved, no change lines; equal, the "same" line.
    auto bare = folder({{"ffmpeg", true}});
    // The JSON names a source and panels, but the parsed manifest has no capabilities, so the card
    // declares none. The program line comes from the check made on the folder, and yt-dlp was not
    // checked here.
    bare.manifest_json = current;
    const PluginCard first = plugin_card(bare, nullptr);
    EXPECT_EQ(first.header, (std::vector<std::string>{"version 1.0"}));
    EXPECT_EQ(first.body, (std::vector<std::string>{"Uses ffmpeg, found on this computer."}));
    // A record with an empty hash counts as never approved and gives the same body as no record.
    // Otherwise a first approval would list everything as a change.
    auto unapproved = record(false, "");
    EXPECT_EQ(plugin_card(bare, &unapproved).body, first.body);
    auto same = record(false, "d0");
    // The approved hash "d0" differs from the folder's "d1" although the manifests are equal, so
    // the change must lie in some other file, and the card says so instead of showing an empty
    // list.
    same.approved_manifest = current;
    EXPECT_EQ(plugin_card(bare, &same).body.back(),
              "The manifest is the same as last time. Other files in the folder changed.");
}

}  // namespace
}  // namespace zyv::settings_window
