/*
 * Checks how actions are registered by name, built from a payload, bound to keys and dispatched. A
 * name has to be registered before a handler can be attached to it; a dispatch then starts at the
 * focused item, moves outwards through the items that list the action, and ends at the handler or
 * runner set from code. The registrations and the key bindings outlive a single test, so names
 * carry a "test::" prefix and replaced bindings or handlers are put back at the end.
 */
#include "panel_kit/actions/action_registry.h"

#include <gtest/gtest.h>

#include "panel_kit/actions/actions_object.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_kit {
namespace {

TEST(KitActions, RegistryKeepsNamesOnceWithTheirDocumentation) {
    EXPECT_TRUE(register_action({"test::First", "The first action."}));
    // A duplicate name reports false and changes nothing: the lookup below still finds the first
    // text. Registering the same action again is therefore harmless, which the fixture further
    // down relies on.
    EXPECT_FALSE(register_action({"test::First", "Another text."}));
    auto found = find_action("test::First");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->documentation, "The first action.");
    EXPECT_FALSE(find_action("test::Missing"));
    // A handler cannot be set ahead of its action: an unregistered name gives false instead of
    // creating an entry.
    EXPECT_FALSE(set_action_handler("test::Missing", [] {}));
}

TEST(KitActions, AnActionIsBuiltFromWhatItsCheckAccepts) {
    register_action({"test::Plain", ""});
    // The optional third member is the payload check. It returns the failure text, or nullopt to
    // accept, and action_build_failure hands that text on unchanged. test::Plain has no check and
    // so accepts a payload as well as none.
    register_action({"test::Picky", "", [](std::optional<std::string_view> payload) {
                         return payload ? std::optional<std::string>("test::Picky takes nothing")
                                        : std::nullopt;
                     }});
    EXPECT_EQ(action_build_failure("test::Plain", std::nullopt), std::nullopt);
    EXPECT_EQ(action_build_failure("test::Plain", R"({"any":1})"), std::nullopt);
    EXPECT_EQ(action_build_failure("test::Picky", std::nullopt), std::nullopt);
    EXPECT_EQ(action_build_failure("test::Picky", "5"), "test::Picky takes nothing");
    EXPECT_EQ(action_build_failure("test::Nowhere", std::nullopt),
              "no action of that name is registered");
}

// An action only code builds is refused on every path that names it: by
// name, with or without a payload, from QML, and as a key binding's action.
// Code that holds the value still dispatches it.
TEST(KitActions, AnActionOnlyCodeBuildsIsRefusedWhereverItIsNamed) {
    register_action({.name = "test::CodeOnly", .documentation = "", .buildable = false});
    register_action({"test::Named", ""});
    std::vector<std::string> runs;
    // The runner stores the payload text it is given, so an empty runs list later proves that none
    // of the refused paths reached it. Returning true is what makes the final dispatch report
    // success.
    set_action_runner("test::CodeOnly", [&](std::string_view text) {
        runs.emplace_back(text);
        return true;
    });
    const std::string refusal = "test::CodeOnly cannot be built from JSON";
    auto built = build_action("test::CodeOnly");
    ASSERT_FALSE(built);
    EXPECT_EQ(built.error().message, refusal);
    // The refusal is the same with no payload, a JSON string and a JSON object, so it depends on
    // the action and not on what is passed.
    for (const std::optional<std::string_view> payload :
         {std::optional<std::string_view>(), std::optional<std::string_view>(R"("next")"),
          std::optional<std::string_view>(R"({"a":1})")})
        EXPECT_EQ(action_build_failure("test::CodeOnly", payload), refusal)
            << payload.value_or("(none)");
    EXPECT_FALSE(ActionsObject().dispatch(QStringLiteral("test::CodeOnly"), nullptr));

    auto& keys = KeyDispatcher::instance();
    // The dispatcher is one shared instance. Its bindings are copied here and restored below, or
    // the two test keys would stay bound for whatever runs next.
    const auto kept = keys.bindings();
    EXPECT_EQ(keys.replace_bindings({{"ctrl-k", "test::CodeOnly", std::nullopt},
                                     {"ctrl-j", "test::Named", std::nullopt}}),
              1u);
    // A binding to a refused action is dropped by itself; the valid one given in the same call is
    // still installed.
    EXPECT_EQ(keys.bindings(),
              (std::vector<KeyBindingSpec>{{"ctrl-j", "test::Named", std::nullopt}}));
    keys.replace_bindings(kept);
    EXPECT_TRUE(runs.empty());

    // The payload reaches the runner as the plain text next, with no JSON quotes around it, and a
    // null focus item is accepted.
    EXPECT_TRUE(dispatch_action_value({"test::CodeOnly", "next"}, nullptr));
    EXPECT_EQ(runs, std::vector<std::string>{"next"});
}

// Builds workspace > menu > row, where the row has no key context of its own. A dispatch from the
// row therefore has to climb before anything can take it.
class FocusChain : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = test::make_kit_engine();
        QString errors;
        root_ = test::create_qml(*engine_, R"(
            import QtQuick
            import Zyv.Kit
            Item {
                objectName: "workspace"
                KeyContext.context: "Workspace"
                KeyContext.actions: ["test::Close"]
                property string got: ""
                KeyContext.onTriggered: (action) => got = "workspace:" + action
                Item {
                    objectName: "menu"
                    KeyContext.context: "Popup  MenuNav"
                    KeyContext.actions: ["test::Next"]
                    property string got: ""
                    KeyContext.onTriggered: (action) => got = "menu:" + action
                    Item { objectName: "row" }
                }
            })",
                                 &errors);
        ASSERT_TRUE(root_) << errors.toStdString();
        // SetUp runs before each test, so from the second test on these names are already known
        // and the calls return false; the result is ignored for that reason.
        register_action({"test::Close", ""});
        register_action({"test::Next", ""});
        register_action({"test::Global", ""});
    }

    // Members are destroyed in reverse order, so the QML objects go before the engine that made
    // them. Keep the engine declared first.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
};

TEST_F(FocusChain, ContextsRunFromTheRootToTheFocusedItem) {
    auto* row = test::find_named(root_.get(), "row");
    ASSERT_TRUE(row);
    // One context string may hold several names: "Popup  MenuNav" splits at the blanks into two,
    // and the double space adds no empty entry. The row itself contributes nothing.
    EXPECT_EQ(key_context_path(row), (QStringList{"Workspace", "Popup", "MenuNav"}));
    EXPECT_EQ(key_context_path(nullptr), QStringList{});
}

TEST_F(FocusChain, TheNearestItemTakingTheActionGetsIt) {
    auto* row = test::find_named(root_.get(), "row");
    auto* menu = test::find_named(root_.get(), "menu");
    ASSERT_TRUE(dispatch_action("test::Next", row));
    EXPECT_EQ(menu->property("got").toString(), "menu:test::Next");
    // The workspace staying empty shows that the walk stops at the first taker.
    EXPECT_EQ(root_->property("got").toString(), "");
    // Not taken by the menu: it goes on outwards.
    ASSERT_TRUE(dispatch_action("test::Close", row));
    EXPECT_EQ(root_->property("got").toString(), "workspace:test::Close");
}

TEST_F(FocusChain, UntakenActionsFallToTheirHandler) {
    auto* row = test::find_named(root_.get(), "row");
    // A registered action that no item lists and that has no handler yields false, the same as an
    // unknown name.
    EXPECT_FALSE(dispatch_action("test::Global", row));
    int runs = 0;
    ASSERT_TRUE(set_action_handler("test::Global", [&] { ++runs; }));
    EXPECT_TRUE(dispatch_action("test::Global", row));
    EXPECT_TRUE(dispatch_action("test::Global", nullptr));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(dispatch_action("test::Unknown", row));
    // The handler captures the local runs by reference, so it has to be cleared before this test
    // returns.
    set_action_handler("test::Global", {});
}

}  // namespace
}  // namespace zyv::panel_kit
