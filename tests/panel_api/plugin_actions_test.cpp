// Plugin actions from the interface: the parameter form's fields and values,
// the start and the job through a scripted plugin service, the outcomes as
// toasts, the menu entries, the values a form keeps for its next opening,
// and the library commands that undo plugin rows.
#include <gtest/gtest.h>

#include "fake_plugin_service.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/plugin_actions.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/plugin_actions/action_form.h"
#include "panel_api/plugin_actions/action_run.h"
#include "panel_api/plugin_library/library_commands.h"
#include "panel_api/toast/toast.h"
#include "panel_api_support.h"
#include "panel_kit/kit_test_support.h"
#include "services/plugins/action_memory.h"

namespace zyv::panel_api {
namespace {

using services::plugins::PluginService;
using testing::action;
using testing::InstalledFake;
using testing::LogLines;
using Json = core::Json;

// Used for schemas and for remembered values alike; raw string literals keep the JSON readable in
// the tests.
Json schema(const char* text) {
    return Json::parse(text);
}

// The field is named "v", which is the member name that the expected objects in the value cases
// use.
ActionField text_field(ActionField::TextType type, std::string text, bool required) {
    ActionField f;
    f.name = "v";
    f.kind = ActionField::Kind::Text;
    f.text_type = type;
    f.text = std::move(text);
    f.required = required;
    return f;
}

TEST(ActionFormFields, FromTheSchema) {
    // The 7 in "required" is no name and must not upset the others. The fields come out in the
    // order in which the properties are declared, so the checks below go by index.
    const auto fields = action_fields(schema(R"({
        "required": ["count", "mode", 7],
        "properties": {
          "count": {"type": "integer", "title": "How many", "default": 3},
          "ratio": {"type": "number", "description": "0 to 1"},
          "token": {"type": "string", "format": "password"},
          "pin": {"type": "integer", "format": "password"},
          "loud": {"type": "boolean", "default": true},
          "quiet": {"type": "boolean", "default": "yes"},
          "mode": {"enum": ["a", "b"], "default": "z"},
          "level": {"enum": [1, 2], "default": 2},
          "none": {"enum": []},
          "odd": {"type": "object", "default": {"k": 1}}
        }})"));
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[0].label, "How many");
    EXPECT_TRUE(fields[0].required);
    // Defaults of text fields are turned into text, since that is what the form edits; the number
    // is read back when the values are collected.
    EXPECT_EQ(fields[0].text, "3");
    EXPECT_EQ(fields[0].text_type, ActionField::TextType::Integer);
    EXPECT_EQ(fields[1].label, "ratio") << "the name when there is no title";
    EXPECT_EQ(fields[1].description, "0 to 1");
    EXPECT_FALSE(fields[1].required);
    EXPECT_TRUE(fields[2].masked);
    EXPECT_TRUE(fields[3].masked) << "a masked integer is still an integer";
    EXPECT_EQ(fields[3].text_type, ActionField::TextType::Integer);
    EXPECT_EQ(fields[4].kind, ActionField::Kind::Bool);
    EXPECT_TRUE(fields[4].value);
    // The text "yes" is not converted to true: only a JSON boolean sets the starting value.
    EXPECT_FALSE(fields[5].value) << "a default that is not a boolean";
    EXPECT_EQ(fields[6].kind, ActionField::Kind::Choice);
    EXPECT_EQ(fields[6].current, "a") << "a default outside the members starts on the first";
    // A choice keeps the JSON type of its member, so this is the number 2 and not the text "2".
    EXPECT_EQ(fields[7].current, 2);
    // With no members there is nothing to start on, and the current value stays null.
    EXPECT_TRUE(fields[8].current.is_null());
    // A property of type object is edited as text, starting with its default written as compact
    // JSON.
    EXPECT_EQ(fields[9].text, "{\"k\":1}");
    EXPECT_EQ(plugin_action_form_size(3), (FormSize{420, 302}));
}

TEST(ActionFormFields, CollectingValues) {
    using T = ActionField::TextType;
    struct Case {
        T type;
        const char* text;
        bool required;
        std::optional<Json> want;  // the object, or none (Run stays off)
    };
    // Spaces around the text and one leading plus are accepted. Text that cannot be read blocks
    // the form even when the field is optional, so "+" gives none while "" gives an empty object.
    // The two long integers sit on either side of the 64-bit signed limit. "inf" and "1e999" count
    // as no value: an optional field is left out and a required one blocks.
    const Case cases[] = {
        {T::Integer, " +42 ", true, Json{{"v", 42}}},
        {T::Integer, "-7", true, Json{{"v", -7}}},
        {T::Integer, "1.5", true, std::nullopt},
        {T::Integer, "-", true, std::nullopt},
        {T::Integer, "+", false, std::nullopt},
        {T::Integer, "+-5", true, std::nullopt},
        {T::Integer, "9223372036854775808", true, std::nullopt},
        {T::Integer, "9223372036854775807", true, Json{{"v", 9223372036854775807LL}}},
        {T::Integer, "", false, Json::object()},
        {T::Integer, "  ", true, std::nullopt},
        {T::Number, "2.5e1", true, Json{{"v", 25.0}}},
        {T::Number, "+0.5", true, Json{{"v", 0.5}}},
        {T::Number, "+-0.5", true, std::nullopt},
        {T::Number, "abc", false, std::nullopt},
        {T::Number, "inf", false, Json::object()},
        {T::Number, "1e999", false, Json::object()},
        {T::Number, "1e999", true, std::nullopt},
        // Too small for a double is zero, not an overflow.
        {T::Number, "1e-999", true, Json{{"v", 0.0}}},
        {T::String, "  hi there ", true, Json{{"v", "hi there"}}},
    };
    for (const Case& c : cases) {
        // No result means that the form cannot run; an empty object means that it can run and
        // sends nothing for this field.
        const auto got = collect_params({text_field(c.type, c.text, c.required)});
        EXPECT_EQ(got, c.want) << c.text;
    }
    // The current value is never set here, so the choice is null as for an empty list of members.
    // A required field then blocks, and an optional one is left out.
    ActionField choice;
    choice.name = "c";
    choice.kind = ActionField::Kind::Choice;
    choice.required = true;
    EXPECT_FALSE(collect_params({choice})) << "an empty choice blocks a required field";
    choice.required = false;
    EXPECT_EQ(collect_params({choice}), Json::object());
    ActionField flag;
    flag.name = "b";
    flag.kind = ActionField::Kind::Bool;
    // A boolean is sent even when nobody touched it, because false is a value and not a gap.
    EXPECT_EQ(collect_params({flag}), (Json{{"b", false}}));

    // Null shows as nothing and a string without its quotes; other values show as JSON text.
    EXPECT_EQ(value_text(nullptr), "");
    EXPECT_EQ(value_text("x y"), "x y");
    EXPECT_EQ(value_text(Json::array({1, "a"})), "[1,\"a\"]");
}

TEST(ActionFormFields, RememberedValuesReplaceDefaultsWhereTheyFit) {
    // No property is required, so an empty field is left out. That is why "ratio", which has no
    // default, is missing from most of the expected results.
    const auto params = schema(R"({"properties": {
        "count": {"type": "integer", "default": 3},
        "ratio": {"type": "number"},
        "name": {"type": "string", "default": "x"},
        "loud": {"type": "boolean"},
        "mode": {"enum": ["fast", "slow"]},
        "level": {"enum": [1, 2]}}})");
    struct Case {
        const char* remembered;
        const char* want;  // the values collected right after
    };
    // Null stands for nothing remembered, and a list cannot be matched to names, so both leave the
    // defaults. The number 7 does fit the text field "name", because it can be written as "7".
    const Case cases[] = {
        {"null", R"({"count":3,"name":"x","loud":false,"mode":"fast","level":1})"},
        {R"({"count":12,"ratio":0.5,"name":"mix","loud":true,"mode":"slow","level":2})",
         R"({"count":12,"ratio":0.5,"name":"mix","loud":true,"mode":"slow","level":2})"},
        // Values of the wrong kind, choices no longer offered, names the
        // schema dropped: the defaults stay.
        {R"({"loud":"yes","mode":"medium","level":"2","gone":1})",
         R"({"count":3,"name":"x","loud":false,"mode":"fast","level":1})"},
        {R"({"name":7})", R"({"count":3,"name":"7","loud":false,"mode":"fast","level":1})"},
        {R"([1, 2])", R"({"count":3,"name":"x","loud":false,"mode":"fast","level":1})"},
    };
    for (const Case& c : cases) {
        auto fields = action_fields(params);
        // The remembered values are laid over fields that already hold their defaults, so whatever
        // does not fit leaves the default in place.
        apply_remembered(fields, schema(c.remembered));
        const auto got = collect_params(fields);
        ASSERT_TRUE(got) << c.remembered;
        // Comparing the dumped text also checks the order of the members, which an object
        // comparison might not.
        EXPECT_EQ(got->dump(), c.want) << c.remembered;
    }
}

// Each test scripts outcomes on the fake service, starts or reports an action for window 9, and
// reads back what came of it: calls on the fake, opened forms, revealed folders and toasts.
// Outcomes are queued before the call that uses them, and toasts that follow a started action are
// read after settle().
class PluginRuns : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests pass 9 as the window an action came from, and this id is what leads the
        // resulting toasts to this stack.
        stack.set_window_id(9);
        // Opening links and revealing folders is recorded here, so no browser or file manager
        // starts during the tests.
        set_desktop_ops(
            {[](const std::string&) {}, [this](const std::string& u) { opened.push_back(u); },
             [this](const std::filesystem::path& p) { revealed.push_back(p.string()); }});
        // The opener receives a bare pointer and the fixture takes ownership of it. Forms and
        // sizes grow together, so the same index belongs to the same form.
        set_action_form_opener([this](ActionForm* form, FormSize size) {
            forms.emplace_back(form);
            sizes.push_back(size);
        });
        folder = std::filesystem::temp_directory_path();
    }
    void TearDown() override {
        // The opener captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        set_action_form_opener(nullptr);
        stack.set_window_id(kNoWindow);
    }
    /// Lets the continuations on the UI thread run.
    void settle() {
        // The condition is never true, so the wait lasts until its limit and gives the
        // continuations time to run. It also suits checks that nothing more happens, where there
        // is no event to wait for.
        test::wait_until([] { return false; }, 50);
    }
    // The pointers lead into the stack's own entries, so take a new list after anything that may
    // add or remove a toast.
    std::vector<const Toast*> toasts() const {
        std::vector<const Toast*> out;
        for (const auto& e : stack.entries()) out.push_back(&e.toast);
        return out;
    }
    std::vector<std::string> action_labels(const Toast& t) const {
        std::vector<std::string> out;
        for (const auto& a : t.actions) out.push_back(a.label);
        return out;
    }
    InstalledFake fake;
    ToastStack stack;
    std::vector<std::string> opened, revealed;
    std::vector<std::unique_ptr<ActionForm>> forms;
    std::vector<FormSize> sizes;
    // Set to the system's temporary folder, which exists; revealing a folder that is gone would
    // only log a warning.
    std::filesystem::path folder;
};

TEST_F(PluginRuns, WithoutPropertiesItStartsAtOnce) {
    // The message "Tagged" comes without a link and without a folder, so there is nothing to offer
    // and the toast may fade by itself.
    fake->start_outcomes.push_back({PluginService::StartOutcome::Kind::Done,
                                    "",
                                    nullptr,
                                    {"Tagged", std::nullopt, std::nullopt}});
    run_plugin_action("plugin:demo", action("tag", "Tag It", {"track"}), {"a", "b"}, 9);
    // The start reaches the service during the call itself, so it can be checked at once; the
    // toast comes later, through the UI thread.
    ASSERT_EQ(fake->starts.size(), 1u);
    EXPECT_TRUE(forms.empty());
    // Without a form the parameters are still an object, just an empty one, and not null.
    EXPECT_EQ(fake->starts[0].params, Json::object());
    EXPECT_EQ(fake->starts[0].targets, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(fake->starts[0].origin, 9u);
    settle();
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->message, "Tagged");
    EXPECT_EQ(toasts()[0]->kind, ToastKind::Success);
    EXPECT_FALSE(toasts()[0]->sticky);
    EXPECT_FALSE(toasts()[0]->title);
}

TEST_F(PluginRuns, AFormSendsTheTypedValues) {
    const auto decl = action("export", "Export", {"track"}, "", schema(R"({
        "required": ["count"],
        "properties": {"count": {"type": "integer"}, "name": {"type": "string"},
                       "mode": {"enum": ["fast", "slow"]}}})"));
    // The schema has properties, so this opens a form and the service hears nothing until the form
    // is run.
    run_plugin_action("plugin:demo", decl, {"t1"}, 9);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(sizes[0], (FormSize{420, 302}));
    ActionForm& form = *forms[0];
    EXPECT_EQ(form.title(), "Export");
    // "count" is required and has no default, so its text is empty and blocks the form.
    EXPECT_FALSE(form.can_run());
    EXPECT_FALSE(form.run()) << "Run does nothing while the form is not valid";
    EXPECT_TRUE(fake->starts.empty());
    // Typed text is cleaned when it is collected: "+12" becomes the number 12 and "  mix " loses
    // its spaces.
    form.setText(0, "+12");
    form.setText(1, "  mix ");
    // Field 2 is "mode" and member 1 is "slow". Without this call the first member, "fast", would
    // be sent.
    form.choose(2, 1);
    EXPECT_TRUE(form.can_run());
    fake->start_outcomes.push_back({PluginService::StartOutcome::Kind::Done, "", nullptr, {}});
    EXPECT_TRUE(form.run());
    ASSERT_EQ(fake->starts.size(), 1u);
    EXPECT_EQ(fake->starts[0].params.dump(), R"({"count":12,"name":"mix","mode":"slow"})");
}

TEST_F(PluginRuns, FailuresJobsAndStops) {
    // Collects the lines logged for one target, so the exact comparison below is not disturbed by
    // the logs of others.
    LogLines log{std::string(kActionsTarget)};
    fake->start_outcomes.push_back({PluginService::StartOutcome::Kind::Failed, "bad token"});
    start_action("plugin:demo", action("sync", "Sync", {"source"}), {}, Json::object(), 9);
    settle();
    // The log names the plugin key and the action's id, while the toast title uses the label
    // "Sync".
    EXPECT_EQ(log.lines(), std::vector<std::string>{"WARN plugin:demo: action sync: bad token"});
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->kind, ToastKind::Error);
    EXPECT_TRUE(toasts()[0]->sticky);
    EXPECT_EQ(toasts()[0]->title,
              i18n::tr("plugin-action-failed", {{"action", std::string("Sync")}}));
    EXPECT_EQ(toasts()[0]->message, "bad token");

    LogLines openers{std::string(kOpenersTarget)};
    auto job = std::make_shared<services::plugins::ActionJob>();
    // A start that returns a job takes two scripted outcomes: this one hands over the job, and the
    // next tells how the job ended.
    fake->start_outcomes.push_back({PluginService::StartOutcome::Kind::Job, "", job, {}});
    fake->job_outcomes.push_back({PluginService::JobOutcome::Kind::Stopped});
    start_action("plugin:demo", action("sync", "Sync", {"source"}), {}, Json::object(), 9);
    settle();
    ASSERT_EQ(toasts().size(), 2u);
    // A stopped job is no error: the toast is plain information and does not stay, unlike the
    // failure before it.
    EXPECT_EQ(toasts()[1]->kind, ToastKind::Info);
    EXPECT_EQ(toasts()[1]->message,
              i18n::tr("plugin-action-stopped", {{"action", std::string("Sync")}}));
    EXPECT_FALSE(toasts()[1]->sticky);
    // Whether the app callbacks are installed depends on what ran earlier in the same process. The
    // warning is logged only while they are missing, so the check holds just in that case.
    if (!app_callbacks_installed()) {
        EXPECT_EQ(openers.lines(),
                  std::vector<std::string>{
                      "WARN the tasks repaint was called before the app installed its openers"});
    }

    fake->job_outcomes.push_back({PluginService::JobOutcome::Kind::Failed, {}, "disk full"});
    // Following the job directly, without a start, shows that the end of a job is reported by this
    // function and not by the start.
    follow_action_job(job, "Sync", 9);
    settle();
    ASSERT_EQ(toasts().size(), 3u);
    EXPECT_EQ(toasts()[2]->message, "disk full");
    EXPECT_TRUE(toasts()[2]->sticky);
}

TEST_F(PluginRuns, FolderResultsRevealOrOfferTheFolder) {
    // No message and no link, just a folder that exists.
    const zyv::plugins::Outcome only_folder{"", std::nullopt, folder.string()};
    report_action_done("Export", only_folder, true, 9);
    EXPECT_EQ(revealed, std::vector<std::string>{folder.string()});
    EXPECT_TRUE(toasts().empty()) << "a folder-only result of a form reveals without a toast";

    // The same result, but not from a form: the folder is not opened unasked, and a sticky toast
    // offers it. The empty message is replaced by the general text that the action is done.
    report_action_done("Export", only_folder, false, 9);
    ASSERT_EQ(toasts().size(), 1u);
    const Toast& t = *toasts()[0];
    EXPECT_TRUE(t.sticky);
    EXPECT_EQ(t.title, i18n::tr("plugin-action-by-client", {{"action", std::string("Export")}}));
    EXPECT_EQ(t.message, i18n::tr("plugin-action-done", {{"action", std::string("Export")}}));
    EXPECT_EQ(action_labels(t), std::vector<std::string>{i18n::tr("plugin-action-show-in-folder")});
    // The first reveal came from the form result above, so this press makes the second.
    t.actions[0].handler(9);
    EXPECT_EQ(revealed.size(), 2u);

    LogLines log{std::string(kActionsTarget)};
    // A missing folder is not handed to the desktop, so the count stays at 2 and the path goes to
    // the log.
    reveal_in_folder(folder / "zyv-no-such-folder-here");
    EXPECT_EQ(revealed.size(), 2u);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"WARN show in folder: " +
                                       (folder / "zyv-no-such-folder-here").string() + " is gone"});
}

TEST_F(PluginRuns, OnlyWebLinksAreOffered) {
    report_action_done("Share", {"Shared", "https://example.org/x", std::nullopt}, true, 9);
    report_action_done("Share", {"Shared", "file:///etc/passwd", std::nullopt}, true, 9);
    // The link and the folder are judged separately: this link is dropped, and the folder beside
    // it is still offered.
    report_action_done("Share", {"Shared", "javascript:alert(1)", folder.string()}, true, 9);
    ASSERT_EQ(toasts().size(), 3u);
    const std::string open = i18n::tr("plugin-action-open-link");
    EXPECT_EQ(action_labels(*toasts()[0]), std::vector<std::string>{open});
    EXPECT_TRUE(toasts()[0]->sticky);
    // The handler opens the link through the recorded desktop operation, with the address
    // unchanged.
    toasts()[0]->actions[0].handler(9);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/x"});
    EXPECT_TRUE(action_labels(*toasts()[1]).empty()) << "a file: link offers no Open Link";
    EXPECT_EQ(action_labels(*toasts()[2]),
              std::vector<std::string>{i18n::tr("plugin-action-show-in-folder")});
}

TEST_F(PluginRuns, MenuEntriesByKindAndFlags) {
    // The fourth argument is the condition. "loved" asks for at least one target with the flag and
    // "!loved" for at least one without it, so a mixed selection can meet both.
    fake->actions["plugin:demo"] = {
        action("fav", "Love", {"track"}, "!loved"),
        action("unfav", "Unlove", {"track"}, "loved"),
        action("open", "Open Node", {"node"}),
        action("sync", "Sync Source", {"source"}, "loved"),
    };
    fake->icons[{"plugin:demo", "fav"}] = "plugin-icons/heart.svg";
    auto ids = [](const Menu& m) { return m.ids(); };
    using Ids = std::vector<std::string>;
    ItemFlags all_loved{{"a", {"loved"}}, {"b", {"loved", "x"}}, {"c", {"loved"}}};
    // Each of the three tracks has the flag, so none meets "!loved" and only the second action
    // remains.
    EXPECT_EQ(ids(add_plugin_actions({}, "plugin:demo", "track", {"a", "b", "c"}, all_loved, 9)),
              Ids{"plugin-action-unfav"});
    ItemFlags one_not{{"a", {"loved"}}, {"b", {}}, {"c", {"loved"}}};
    // Track b lacks the flag, which admits "fav", while a and c have it, which admits "unfav".
    const Menu mixed = add_plugin_actions({}, "plugin:demo", "track", {"a", "b", "c"}, one_not, 9);
    EXPECT_EQ(ids(mixed), (Ids{"plugin-action-fav", "plugin-action-unfav"}))
        << "one track lacking the flag is enough; the declared order stays";
    EXPECT_EQ(mixed.entries()[0].label, "Love") << "labels as declared";
    EXPECT_EQ(mixed.entries()[0].icon, "plugin-icons/heart.svg");
    // The fake has an icon only for "fav"; an action without one gets the general plug icon.
    EXPECT_EQ(mixed.entries()[1].icon, "icons/plug.svg");
    // "z" does not appear in the flags at all. That differs from b above, which is listed with an
    // empty set and meets only "!loved".
    EXPECT_EQ(ids(add_plugin_actions({}, "plugin:demo", "track", {"a", "z"}, all_loved, 9)),
              (Ids{"plugin-action-fav", "plugin-action-unfav"}))
        << "an item without flags meets every condition";
    EXPECT_EQ(ids(add_plugin_actions({}, "plugin:demo", "track", {"a"}, {}, 9)),
              (Ids{"plugin-action-fav", "plugin-action-unfav"}))
        << "no recorded flags: every action";
    EXPECT_EQ(ids(add_plugin_actions({}, "plugin:demo", "source", {}, one_not, 9)),
              Ids{"plugin-action-sync"})
        << "no targets: the condition is not asked";
    EXPECT_TRUE(add_plugin_actions({}, "plugin:gone", "track", {"a"}, {}, 9).empty());

    // This asks only for the kind of item and not for the flags. An unknown plugin offers nothing.
    EXPECT_TRUE(plugin_offers_actions_for("plugin:demo", "node"));
    EXPECT_FALSE(plugin_offers_actions_for("plugin:demo", "album"));
    EXPECT_FALSE(plugin_offers_actions_for("plugin:gone", "track"));

    activate(mixed.entries()[0]);
    ASSERT_EQ(fake->starts.size(), 1u);
    EXPECT_EQ(fake->starts[0].action, "fav");
    // The action gets the whole selection, including a and c, which do not meet its condition on
    // their own.
    EXPECT_EQ(fake->starts[0].targets, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PluginRuns, AFormOpensWithWhatItLastSent) {
    // The remembered values are reached through a free function and not through the fixture. A key
    // of its own keeps this test apart from values that other tests' runs left behind.
    const std::string key = "plugin:memory-demo";
    const auto tag = action("tag", "Tag", {"track"}, "", schema(R"({
        "properties": {"level": {"type": "integer"}, "mode": {"enum": ["a", "b"]}}})"));
    const auto note = action("note", "Note", {"track"}, "",
                             schema(R"({"properties": {"text": {"type": "string"}}})"));
    fake->actions[key] = {tag, note};
    run_plugin_action(key, tag, {"t1"}, 9);
    ASSERT_EQ(forms.size(), 1u);
    // These two values differ from what a new form starts with, an empty text and "a", so the
    // second form can show where its values came from.
    forms[0]->setText(0, "4");
    forms[0]->choose(1, 1);
    fake->start_outcomes.push_back({PluginService::StartOutcome::Kind::Done, "", nullptr, {}});
    ASSERT_TRUE(forms[0]->run());

    // The second part of the result maps an action's id to the values it last sent.
    auto memory = services::plugins::action_memory_since(key, 0);
    ASSERT_TRUE(memory) << "a run keeps the values it sent";
    EXPECT_EQ(memory->second.at("tag").dump(), R"({"level":4,"mode":"b"})");
    // The memory is handed to the menu here, and its entries pass the values on to the forms they
    // open. The targets are new: only the values are remembered, not what they were applied to.
    const Menu menu = add_plugin_actions({}, key, "track", {"t2"}, {}, 9, memory->second);
    activate(*menu.find("plugin-action-tag"));
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[1]->targets(), std::vector<std::string>{"t2"});
    EXPECT_EQ(forms[1]->fields()[0].text, "4");
    EXPECT_EQ(forms[1]->fields()[1].current, "b");
    // The values filled in from memory are valid as they stand, so the form can run without any
    // typing.
    EXPECT_TRUE(forms[1]->can_run());
    activate(*menu.find("plugin-action-note"));
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[2]->fields()[0].text, "") << "another action's values stay with it";

    // A form run on its own (no memory handed over) starts from the schema.
    run_plugin_action(key, tag, {"t3"}, 9);
    ASSERT_EQ(forms.size(), 4u);
    // Calling the action directly passes no memory, so the earlier 4 does not show up although it
    // is still stored.
    EXPECT_EQ(forms[3]->fields()[0].text, "");
}

TEST(PluginTracks, TargetsOfPluginTracks) {
    // The source key is held by a shared pointer, which may be null as in the third location
    // below; a lookup has to allow for that.
    library::TrackLocation plugin{std::make_shared<const std::string>("plugin:demo"), "item-1", 0};
    library::TrackLocation local{std::make_shared<const std::string>("local"), "/m/a.flac", 0};
    library::TrackLocation bare{nullptr, "/m/b.flac", 0};
    EXPECT_EQ(plugin_track_target(plugin), (PluginTrackTarget{"plugin:demo", "item-1"}));
    EXPECT_FALSE(plugin_track_target(local));
    EXPECT_FALSE(plugin_track_target(bare));
    // The same plugin track is listed twice and comes back twice. Only the two tracks without a
    // plugin key are left out.
    EXPECT_EQ(plugin_track_targets({local, plugin, bare, plugin}).size(), 2u);
}

TEST_F(PluginRuns, LibraryCommands) {
    EXPECT_TRUE(add_library_items({}, {1, 2}, 9).empty()) << "neither saved nor kept";
    fake->state.saved = {{"plugin:demo", "item-1"}};
    fake->state.kept = {{"plugin:demo", "pl-1", "Road Trip"}, {"plugin:demo", "pl-2", "Gym"}};
    // One entry covers the saved rows together, and each kept list gets an entry of its own: 1 + 2
    // = 3.
    Menu menu = add_library_items({}, {1, 2}, 9);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu.entries()[0].label, i18n::tr("source-browser-remove-from-library"));
    EXPECT_EQ(menu.entries()[2].label,
              i18n::tr("panel-stop-keeping", {{"title", std::string("Gym")}}));
    EXPECT_EQ(menu.entries()[2].icon, "icons/minus.svg");

    LogLines log{std::string(kPluginLibraryTarget)};
    // The failure has to be set before the entry is activated, since the fake answers with
    // whatever result it holds at that time.
    fake->remove_result = base::fail("plugin says no");
    activate(menu.entries()[0]);
    settle();
    // All saved rows go to the service in one call.
    ASSERT_EQ(fake->removed.size(), 1u);
    EXPECT_EQ(fake->removed[0], fake->state.saved);
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "WARN plugin rows: removing saved rows failed: plugin says no"});
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0]->title, i18n::tr("source-browser-unsave-failed"));
    EXPECT_EQ(toasts()[0]->message, "plugin says no");
    EXPECT_TRUE(toasts()[0]->sticky);
    EXPECT_EQ(toasts()[0]->kind, ToastKind::Error);

    // The stop result has not been changed yet, so this one succeeds.
    activate(menu.entries()[1]);
    settle();
    EXPECT_EQ(fake->stopped.size(), 1u);
    // The one toast still there is the failed removal from before.
    EXPECT_EQ(toasts().size(), 1u) << "a successful Stop Keeping shows nothing";
    fake->stop_result = base::fail("offline");
    activate(menu.entries()[2]);
    settle();
    // The log names the list by its id "pl-2", while the toast shows its title "Gym".
    EXPECT_EQ(log.lines().back(), "WARN plugin:demo: letting go of pl-2 failed: offline");
    EXPECT_EQ(toasts().back()->title,
              i18n::tr("panel-stop-keeping-failed", {{"title", std::string("Gym")}}));
}

}  // namespace
}  // namespace zyv::panel_api
