#include "panel_kit/actions/action_registry.h"

#include <gtest/gtest.h>

#include "panel_kit/kit_test_support.h"

namespace zyv::panel_kit {
namespace {

TEST(KitActions, RegistryKeepsNamesOnceWithTheirDocumentation) {
    EXPECT_TRUE(register_action({"test::First", "The first action."}));
    EXPECT_FALSE(register_action({"test::First", "Another text."}));
    auto found = find_action("test::First");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->documentation, "The first action.");
    EXPECT_FALSE(find_action("test::Missing"));
    EXPECT_FALSE(set_action_handler("test::Missing", [] {}));
}

TEST(KitActions, AnActionIsBuiltFromWhatItsCheckAccepts) {
    register_action({"test::Plain", ""});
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
        register_action({"test::Close", ""});
        register_action({"test::Next", ""});
        register_action({"test::Global", ""});
    }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
};

TEST_F(FocusChain, ContextsRunFromTheRootToTheFocusedItem) {
    auto* row = test::find_named(root_.get(), "row");
    ASSERT_TRUE(row);
    EXPECT_EQ(key_context_path(row), (QStringList{"Workspace", "Popup", "MenuNav"}));
    EXPECT_EQ(key_context_path(nullptr), QStringList{});
}

TEST_F(FocusChain, TheNearestItemTakingTheActionGetsIt) {
    auto* row = test::find_named(root_.get(), "row");
    auto* menu = test::find_named(root_.get(), "menu");
    ASSERT_TRUE(dispatch_action("test::Next", row));
    EXPECT_EQ(menu->property("got").toString(), "menu:test::Next");
    EXPECT_EQ(root_->property("got").toString(), "");
    // Not taken by the menu: it goes on outwards.
    ASSERT_TRUE(dispatch_action("test::Close", row));
    EXPECT_EQ(root_->property("got").toString(), "workspace:test::Close");
}

TEST_F(FocusChain, UntakenActionsFallToTheirHandler) {
    auto* row = test::find_named(root_.get(), "row");
    EXPECT_FALSE(dispatch_action("test::Global", row));
    int runs = 0;
    ASSERT_TRUE(set_action_handler("test::Global", [&] { ++runs; }));
    EXPECT_TRUE(dispatch_action("test::Global", row));
    EXPECT_TRUE(dispatch_action("test::Global", nullptr));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(dispatch_action("test::Unknown", row));
    set_action_handler("test::Global", {});
}

}  // namespace
}  // namespace zyv::panel_kit
