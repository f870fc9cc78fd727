#include "ipc/method_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zyv::ipc {
namespace {

class RecordingHandler final : public CommandHandler {
public:
    // Answers with the method's table name, so the answer alone tells which Method the dispatcher
    // picked.
    IpcAnswer call(Method method, const Json& params) override {
        calls.push_back({method, params});
        return Json(std::string(method_name(method)));
    }
    std::vector<std::pair<Method, Json>> calls;
};

class FakeDriver final : public InterfaceDriver {
public:
    // Covers the three answers a driver can give: a result, an error of its own, and nullopt for a
    // name it does not know. The first two must reach the caller; the third becomes the
    // dispatcher's own error.
    std::optional<IpcAnswer> drive(std::string_view name, const Json&) override {
        seen.emplace_back(name);
        if (name == "debug.windows") return IpcAnswer(Json::object());
        if (name == "debug.key") return IpcAnswer(answer_error(invalid_params("key takes {\"keys\": \"..\", \"window\"?}")));
        return std::nullopt;
    }
    std::vector<std::string> seen;
};

TEST(MethodTable, EveryNameReachesItsMethod) {
    RecordingHandler handler;
    std::set<Method> methods;
    for (const auto& entry : method_table()) {
        auto answer = dispatch_ipc_command(entry.name, Json(nullptr), handler, nullptr);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, Json(std::string(entry.name)));
        methods.insert(entry.method);
    }
    // The set drops duplicates, so equal sizes mean that no two names lead to the same Method.
    EXPECT_EQ(methods.size(), method_table().size());
    EXPECT_EQ(method_table().size(), 30u);
}

TEST(MethodTable, ParamsArePassedUnchanged) {
    RecordingHandler handler;
    Json params = Json::array({"id", 3});
    ASSERT_TRUE(dispatch_ipc_command("queue.jump", params, handler, nullptr).has_value());
    ASSERT_EQ(handler.calls.size(), 1u);
    EXPECT_EQ(handler.calls[0].first, Method::QueueJump);
    EXPECT_EQ(handler.calls[0].second, params);
}

TEST(MethodTable, UnknownNamesGoToTheDriverThenFail) {
    RecordingHandler handler;
    FakeDriver driver;
    // Names must match exactly: a capital letter, a trailing space or a bare prefix is enough to
    // miss. hello and subscribe are not in the table either.
    const std::string unknown[] = {"Transport.status", "transport.status ", "transport", "queue.clear",
                                   "", "hello", "subscribe", "library.search"};
    for (const auto& name : unknown) {
        auto answer = dispatch_ipc_command(name, Json(nullptr), handler, &driver);
        ASSERT_FALSE(answer.has_value()) << name;
        EXPECT_EQ(answer.error(), (RpcError{-32601, "method not found: " + name}));
    }
    EXPECT_TRUE(handler.calls.empty());
    EXPECT_EQ(driver.seen.size(), std::size(unknown));

    auto windows = dispatch_ipc_command("debug.windows", Json(nullptr), handler, &driver);
    ASSERT_TRUE(windows.has_value());
    EXPECT_EQ(*windows, Json::object());
    auto key = dispatch_ipc_command("debug.key", Json(nullptr), handler, &driver);
    ASSERT_FALSE(key.has_value());
    EXPECT_EQ(key.error().code, kInvalidParams);
    // Without a driver the name is unknown at once.
    EXPECT_EQ(dispatch_ipc_command("debug.windows", Json(nullptr), handler, nullptr).error().code,
              kMethodNotFound);
}

TEST(MethodTable, ParamReadersFollowTheKindRules) {
    // An entry id is judged by how the number is written: 3 is accepted, but 3.0 and 3e0 are
    // refused although they equal 3. The value of big is 2^64 - 1, the largest an unsigned 64-bit
    // integer holds, and it must come through without rounding to a double.
    auto params = parse_json(
        R"({"to":3,"by":-1.5,"s":"x","id":3,"neg":-1,"frac":3.0,"exp":3e0,"txt":"3","big":18446744073709551615})");
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(read_number_param(*params, "to"), 3.0);
    EXPECT_EQ(read_number_param(*params, "by"), -1.5);
    EXPECT_EQ(read_number_param(*params, "s"), std::nullopt);
    EXPECT_EQ(read_number_param(*params, "missing"), std::nullopt);

    EXPECT_EQ(read_entry_id_param(*params, "id"), 3u);
    EXPECT_EQ(read_entry_id_param(*params, "big"), 18446744073709551615ull);
    for (const char* bad : {"neg", "frac", "exp", "txt", "missing"})
        EXPECT_EQ(read_entry_id_param(*params, bad), std::nullopt) << bad;

    EXPECT_EQ(read_text_param(*params, "s"), "x");
    EXPECT_EQ(read_text_param(*params, "id"), std::nullopt);

    // Params that are not an object have no members.
    for (const Json& p : {Json::array({"id", 3}), Json(nullptr), Json(3), Json("id")}) {
        EXPECT_EQ(read_entry_id_param(p, "id"), std::nullopt);
        EXPECT_EQ(read_number_param(p, "id"), std::nullopt);
        EXPECT_EQ(read_text_param(p, "id"), std::nullopt);
    }
}

}  // namespace
}  // namespace zyv::ipc
