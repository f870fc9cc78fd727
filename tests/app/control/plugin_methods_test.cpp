// The control socket's plugin methods over the running plugin service and
// the real fixture plugin: the source refusals, the checks of an action's
// items and arguments, the page objects, and jobs in the task methods.
#include <gtest/gtest.h>

#include "app/control/app_commands.h"
#include "app/control/plugin_methods.h"
#include "app/control/task_methods.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/picks.h"
#include "services/plugins/plugin_rig.h"

namespace zyv::control {
namespace {

using ipc::Json;
using namespace services::plugins::testing;
namespace sp = services::plugins;

// One plugin under its two names. The bare id goes to the rig helpers, the data folder and
// remove_plugin; the key with the "plugin:" prefix goes to the flag overrides, the picks and
// check_action_request. The methods' "source" takes either.
constexpr char kShelf[] = "shelf-py";
constexpr char kShelfKey[] = "plugin:shelf-py";

// Null stands for success and the payload is dropped, so a table row that expects Json() means the
// request was accepted.
Json error_of(const ipc::IpcAnswer& a) {
    return a ? Json() : Json{{"code", a.error().code}, {"message", a.error().message}};
}

// The same mapping for results that carry some other value than an answer.
template <class T>
Json error_of(const base::Expected<T, ipc::RpcError>& a) {
    return a ? Json() : Json{{"code", a.error().code}, {"message", a.error().message}};
}

// Hands one request to a plugin method and waits (events running) for its answer.
ipc::IpcAnswer ask(std::string_view method, Json params) {
    // Room for one message is enough, as a request gets a single answer.
    auto [tx, rx] = base::make_channel<ipc::IpcAnswer>(1);
    // The replier takes the sending end with it, so the handler can answer later, after ask() has
    // begun to wait.
    ipc::AppRequest request{std::string(method), std::move(params), ipc::Replier(std::move(tx))};
    AppServices handles{rig().player, rig().catalogue};
    // The request is moved into the handler whose name matches. A name outside these three reaches
    // no handler, and the wait below then ends without an answer.
    if (method == "plugins.browse") plugins_browse(std::move(request), handles);
    if (method == "plugins.search") plugins_search(std::move(request), handles);
    if (method == "plugins.action") plugins_action(std::move(request));
    std::optional<ipc::IpcAnswer> answer;
    // rx comes from a structured binding, so it is captured through an initialiser of its own.
    // try_recv doesn't block, which leaves the events running between two looks.
    wait_until([&answer, &rx = rx] {
        auto [status, got] = rx.try_recv();
        if (got) answer = std::move(got);
        return answer.has_value();
    });
    // A timeout becomes an ordinary error, so the calling test fails with "no answer" as its
    // message and the empty optional is never read.
    if (!answer) return ipc::answer_error(ipc::app_error("no answer"));
    return std::move(*answer);
}

class PluginMethods : public ::testing::Test {
protected:
    // Runs in this order for a reason: the rig has to exist first, plugins have to be on before
    // one is loaded, and the old request log goes before the plugin starts, so that a test doesn't
    // meet the lines of the one before it. A fatal failure here skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        rig();
        core::set_plugins_enabled(true);
        std::error_code ec;
        fs::remove(core::plugin_data_dir(kShelf) / "requests.log", ec);
        install_fixture(kShelf);
        ASSERT_TRUE(approve_and_load(kShelf));
    }
    void TearDown() override {
        // The removal may be refused, for instance when SetUp failed before the install, so it is
        // awaited only if it started.
        auto gone = sp::remove_plugin(kShelf);
        if (gone) await(*gone);
    }
};

TEST_F(PluginMethods, TheSourceIsAnIdOrAKeyAndEveryRefusalSaysWhy) {
    const Json usage = {
        {"code", -32602},
        {"message", "invalid params: takes {\"source\"}, a plugin as plugins.list names it"}};
    // A null error marks a source that resolves. The prefix is matched with its case: "Plugin:x"
    // isn't taken as a key but as an id, so it gets the prefix once more and is reported as
    // plugin:Plugin:x.
    struct Case {
        Json params;
        Json error;
    } cases[] = {
        {Json(), usage},
        {{{"source", 7}}, usage},
        {{{"source", ""}}, usage},
        {{{"source", "foo"}},
         {{"code", -32000}, {"message", "there's no plugin plugin:foo in the plugins folder"}}},
        {{{"source", "Plugin:x"}},
         {{"code", -32000},
          {"message", "there's no plugin plugin:Plugin:x in the plugins folder"}}},
        {{{"source", "shelf-py"}}, Json()},
        {{{"source", "plugin:shelf-py"}}, Json()},
    };
    for (const auto& c : cases) {
        auto key = resolve_plugin_source(c.params);
        EXPECT_EQ(error_of(key), c.error) << c.params.dump();
        if (key) {
            // Both accepted spellings end as the same key.
            EXPECT_EQ(*key, kShelfKey);
        }
    }
    // An empty query is refused only once the source is usable.
    EXPECT_EQ(error_of(ask("plugins.search", {{"source", "foo"}, {"query", ""}}))["code"], -32000);
    EXPECT_EQ(
        error_of(ask("plugins.search", {{"source", kShelf}, {"query", ""}})),
        (Json{{"code", -32602},
              {"message",
               "invalid params: search takes {\"source\", \"query\", \"view\"?, \"cursor\"?}"}}));

    // With plugins off the list is empty, and a source that is installed is refused because of the
    // switch, not as a missing plugin.
    core::set_plugins_enabled(false);
    EXPECT_EQ(plugins_list_command().dump(), R"({"enabled":false,"plugins":[]})");
    EXPECT_EQ(
        error_of(resolve_plugin_source({{"source", kShelf}}))["message"],
        "plugins are switched off in zyv; \"Enable Plugins\" on Settings > Plugins turns them on");
    core::set_plugins_enabled(true);
    const auto listed = plugins_list_command();
    EXPECT_EQ(listed["plugins"][0]["source"], kShelfKey);
    EXPECT_EQ(listed["plugins"][0]["label"], "Shelf");
    // Compared as text, so the order of the members counts too. The declaration is passed on as it
    // stands, even the 3 among the required names.
    EXPECT_EQ(
        listed["plugins"][0]["actions"][0].dump(),
        R"({"id":"tag","label":"Tag","on":["track"],"params":{"properties":{"level":{"type":"integer"},)"
        R"("mode":{"enum":["a","b"],"type":"number"}},"required":["level","mode",3]},"when":"!tagged"})");
}

TEST_F(PluginMethods, AnActionIsCheckedAgainstItsDeclarationBeforeThePluginHearsOfIt) {
    // Three states of an item for the "!tagged" condition: done-1 and done-2 carry the flag, bare
    // is known to have no flags, and an id left out here has nothing recorded.
    sp::merge_flag_overrides(kShelfKey,
                             {{"done-1", {"tagged"}}, {"done-2", {"tagged", "x"}}, {"bare", {}}});
    const Json ok;
    // Code -32602 is for requests of the wrong shape; refused() below builds -32000, for
    // well-formed ones that the plugin's declaration or the items' flags rule out.
    auto invalid = [](std::string text) {
        return Json{{"code", -32602}, {"message", "invalid params: " + text}};
    };
    auto refused = [](std::string text) {
        return Json{{"code", -32000}, {"message", std::move(text)}};
    };
    // Satisfies both required params. "a" passes although mode's schema also says number, so the
    // enum decides.
    const Json level_mode = {{"level", 2}, {"mode", "a"}};
    // The rows also fix which complaint comes first. Items of 5 are reported before the missing
    // params, an unknown zzz before the missing level, and a level of 2.0 before the missing mode.
    // One untagged item is enough: done-1 with bare passes, done-1 with done-2 doesn't. An item
    // without recorded flags passes, and null items or params count as left out.
    struct Case {
        Json params;
        Json error;
    } cases[] = {
        {{{"action", ""}},
         invalid("action takes {\"source\", \"action\", \"items\"?, \"params\"?}")},
        {{{"action", "nope"}},
         refused("plugin:shelf-py declares no action nope; plugins.list names the ones it does")},
        {{{"action", "tag"}, {"items", 5}},
         invalid("items is a list of tracks' keys or nodes' ids")},
        {{{"action", "tag"}, {"items", {"a", 1}}},
         invalid("items are strings: tracks' keys or nodes' ids")},
        {{{"action", "export"}, {"items", {"a"}}},
         refused("export runs on source, so it takes no items")},
        {{{"action", "tag"}, {"params", level_mode}},
         refused("tag runs on track, so it takes items")},
        {{{"action", "tag"}, {"items", {"done-1", "done-2"}}, {"params", level_mode}},
         refused("tag needs items flagged \"!tagged\", and none of these are")},
        {{{"action", "tag"}, {"items", {"done-1", "bare"}}, {"params", level_mode}}, ok},
        {{{"action", "tag"}, {"items", {"unknown"}}, {"params", level_mode}}, ok},
        {{{"action", "tag"}, {"items", {"t"}}, {"params", 5}}, invalid("params is an object")},
        {{{"action", "tag"}, {"items", {"t"}}, {"params", {{"zzz", 1}}}},
         invalid("tag takes no param zzz")},
        {{{"action", "tag"}, {"items", {"t"}}, {"params", {{"level", 2.0}}}},
         invalid(R"(level doesn't fit its schema: {"type":"integer"})")},
        {{{"action", "tag"}, {"items", {"t"}}, {"params", {{"level", 2}, {"mode", "c"}}}},
         invalid(R"(mode doesn't fit its schema: {"enum":["a","b"],"type":"number"})")},
        {{{"action", "tag"}, {"items", {"t"}}, {"params", {{"level", 2}}}},
         invalid("tag needs mode")},
        {{{"action", "export"}, {"items", nullptr}, {"params", nullptr}}, ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of(check_action_request(kShelfKey, c.params)), c.error) << c.params.dump();

    // The same rules through the whole method, this time as far as the plugin.
    auto done =
        ask("plugins.action",
            {{"source", kShelf}, {"action", "tag"}, {"items", {"bare"}}, {"params", level_mode}});
    ASSERT_TRUE(done) << done.error().message;
    EXPECT_EQ(done->dump(), R"({"done":true,"message":"tagged 1","link":null,"reveal":null})");
    // Refused requests never reached the plugin.
    EXPECT_EQ(requests_of(kShelf, "source.action").size(), 1u);
}

TEST_F(PluginMethods, APageIsAnsweredWithItsEntriesAndTheLibraryKeysOfStoredTracks) {
    auto page = ask("plugins.browse", {{"source", kShelf}, {"node", ""}});
    ASSERT_TRUE(page) << page.error().message;
    const auto& entries = (*page)["entries"];
    // Fatal on a mismatch, because the lines below index up to entry 4.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].dump(), R"({"type":"section","title":"Albums"})");
    EXPECT_EQ(
        entries[1].dump(),
        R"({"type":"node","id":"a1","title":"First","subtitle":"Someone","collection":true,"kind":"album",)"
        R"("flags":["kept"],"values":{"plays":5.0}})");
    // t1 isn't in the library yet, so its key is null; the second browse below finds it filled in.
    EXPECT_EQ(entries[3]["library_key"], nullptr);
    EXPECT_EQ(entries[3]["flags"], Json({"favourite"}));
    EXPECT_EQ(entries[3]["values"].dump(), R"({"note":"x","plays":3.0})");
    EXPECT_EQ(entries[4]["flags"], Json::array());
    EXPECT_EQ((*page)["cursor"], "p2");
    EXPECT_EQ((*page)["notice"], "Hello");
    EXPECT_EQ((*page)["views"].dump(),
              R"([{"id":"all","label":"All"},{"id":"new","label":"New"},)"
              R"({"id":"home","label":"Home"}])");

    sp::TrackItem t1;
    t1.key = "t1";
    t1.title = "One";
    // Awaited before browsing again, so the track is in the catalogue when the page is built.
    auto stored = sp::store_plugin_picks(rig().catalogue, kShelfKey, {t1});
    ASSERT_TRUE(stored && await(*stored));
    // With no node the same first page comes back, t1 again at index 3. Its library key joins the
    // plugin's key and the track's own with a bar.
    auto again = ask("plugins.browse", {{"source", kShelf}});
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)["entries"][3]["library_key"], "plugin:shelf-py|t1");

    // The plugin's own failure reaches the client as it wrote it.
    EXPECT_EQ(error_of(ask("plugins.browse", {{"source", kShelf}, {"node", "broken"}})),
              (Json{{"code", -32000}, {"message", "that shelf fell over"}}));
}

TEST_F(PluginMethods, AJobAClientStartedIsListedByTheTaskMethodsAndStoppedByItsNumber) {
    // The answer comes while the job still runs: done is false, and the job number is the handle
    // for the task methods.
    auto started = ask("plugins.action", {{"source", kShelf}, {"action", "stubborn"}});
    ASSERT_TRUE(started) << started.error().message;
    EXPECT_EQ((*started)["done"], false);
    EXPECT_EQ((*started)["message"], "starting stubborn");
    const auto job = (*started)["job"].get<std::uint64_t>();
    const auto status = tasks_status_report(AppServices{
        QPointer<services::Player>(rig().player), QPointer<services::Library>(rig().catalogue)});
    ASSERT_EQ(status["plugin_jobs"].size(), 1u);
    EXPECT_EQ(status["plugin_jobs"][0]["job"], job);
    EXPECT_EQ(status["plugin_jobs"][0]["plugin"], "Shelf");
    EXPECT_EQ(status["plugin_jobs"][0]["action"], "Stubborn");
    EXPECT_TRUE(stop_task_command({{"job", job}}));
    // Stopping only marks the job, which can still be looked up until it leaves the list.
    EXPECT_TRUE(sp::find_action_job(job)->stop_requested);
    // It ignores the cancel: ten seconds later it counts as stopped and leaves the list.
    ASSERT_TRUE(wait_until([] { return sp::action_jobs().empty(); }, 20000ms));
    EXPECT_EQ(requests_of(kShelf, "source.cancel").size(), 1u);
    // Once the job is gone, its number is refused like one that never ran.
    EXPECT_EQ(error_of(stop_task_command({{"job", job}}))["message"],
              fmt::format("no plugin job {} is running", job));
}

TEST_F(PluginMethods, AFailedClientActionIsAnsweredAndLogged) {
    // Has to exist before the call whose line it is to catch.
    LogLines log;
    // A failed start built by hand, so no plugin has to break. The client gets the bare message,
    // while the log line adds the plugin's key and the action's label.
    sp::ActionStart failed;
    failed.failure = "the plugin stopped";
    auto answer = report_client_action("Tag", failed, kShelfKey);
    EXPECT_EQ(error_of(answer), (Json{{"code", -32000}, {"message", "the plugin stopped"}}));
    EXPECT_TRUE(
        log.has("WARN zyv::integrations::ipc_plugins plugin:shelf-py: client action Tag: the "
                "plugin stopped"));
}

}  // namespace
}  // namespace zyv::control
