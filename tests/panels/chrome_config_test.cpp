// The saved records of the chrome panels: defaults from an empty object,
// the untagged strip entries, the nested button records in both forms, the
// window controls read through their older switches, exact error texts and
// round trips.
#include <gtest/gtest.h>

#include "panels/controls/controls_config.h"
#include "panels/menu/menu_config.h"
#include "panels/queue_widget/queue_widget_config.h"
#include "panels/window_controls/window_controls_config.h"

namespace zyv::panels {
namespace {

using controls::WellItem;
using controls::WellPiece;
using core::Json;
using core::WindowControl;
using enum core::WindowControl;

// The keys come back in the order the object holds them, so comparing this list checks the written
// order of the fields as well as their names.
std::vector<std::string> keys_of(const Json& j) {
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

// Each codec must accept an empty object and then write its fields out in full, so a saved default
// record spells its values out instead of leaving them to the reader.
TEST(ChromeConfigCodec, EmptyObjectsGiveTheDefaultsAndWriteEveryOwnKey) {
    auto c = controls::controls_config_from_json(Json::parse("{}"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->buttons.empty());
    EXPECT_TRUE(c->items.empty());
    EXPECT_EQ(c->align, core::Align::center);
    // "buttons", "items", "align" is not alphabetical, so this holds only while the Json type
    // keeps insertion order and the writer keeps this sequence.
    EXPECT_EQ(keys_of(*core::config_to_json(*c)),
              (std::vector<std::string>{"buttons", "items", "align"}));

    auto q = queue_widget::queue_widget_config_from_json(Json::parse("{}"));
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->open_on_click);
    EXPECT_FALSE(q->always_modal);
    EXPECT_EQ(*core::config_to_json(*q),
              Json::parse(R"({"open_on_click":true,"always_modal":false})"));

    auto m = menu::menu_config_from_json(Json::parse("{}"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->align, core::Align::left);
    EXPECT_EQ(*core::config_to_json(*m), Json::parse(R"({"align":"left"})"));

    auto w = window_controls::window_controls_config_from_json(Json::parse("{}"));
    ASSERT_TRUE(w);
    // The reader's fallback is held against the function that also builds the panels in the panel
    // suites. A default changed in one place alone fails here.
    EXPECT_EQ(*w, window_controls::window_controls_default());
    EXPECT_EQ(*core::config_to_json(*w),
              Json::parse(R"({"style":"icons","items":["minimize","maximize","close"],)"
                          R"("pin_mini_only":false,"align":"left"})"));
}

// An entry is either an unsigned number, taken as a button id, or the exact name of a piece. The
// order and the repeated spacers must survive reading and writing.
TEST(ChromeConfigCodec, StripEntriesAreIdsOrPiecesAndNothingElse) {
    // A piece may also come as a one-key object whose value is null; it is
    // written back by its name.
    auto c = controls::controls_config_from_json(Json::parse(
        R"({"items": [3, "spacer", {"divider": null}, "spacer", 18446744073709551615]})"));
    ASSERT_TRUE(c) << c.error().message;
    // The casts pick the id alternative of WellItem. The last id is 2^64 - 1, which neither a
    // signed 64-bit integer nor a double can hold exactly, so it shows that ids stay unsigned all
    // the way.
    const std::vector<WellItem> want = {WellItem(std::uint64_t(3)), WellItem(WellPiece::spacer),
                                        WellItem(WellPiece::divider), WellItem(WellPiece::spacer),
                                        WellItem(std::uint64_t(18446744073709551615ull))};
    EXPECT_EQ(c->items, want);
    EXPECT_EQ((*core::config_to_json(*c))["items"],
              Json::parse(R"([3, "spacer", "divider", "spacer", 18446744073709551615])"));

    // Near misses: a negative and a fractional number, an unknown name, a wrong capital, other
    // JSON types, and objects whose value is not null, whose key is unknown or that have two keys.
    for (const char* bad : {"-1", "2.5", R"("gap")", R"("Spacer")", "true", "null", "[]",
                            R"({"spacer": 1})", R"({"gap": null})", R"({"divider": {}})",
                            R"({"spacer": null, "divider": null})"}) {
        // Each bad value stands alone in the list, so nothing else in the record can cause the
        // failure.
        auto r = controls::controls_config_from_json(
            Json::parse(std::string(R"({"items": [)") + bad + "]}"));
        ASSERT_FALSE(r) << bad;
        EXPECT_NE(
            r.error().message.find("data did not match any variant of untagged enum WellItem"),
            std::string::npos)
            << bad << " -> " << r.error().message;
    }
}

// Missing fields read as empty or 0, and an unknown key such as "colour" is passed over without an
// error.
TEST(ChromeConfigCodec, ButtonsInObjectAndArrayForms) {
    auto c = controls::controls_config_from_json(Json::parse(
        R"({"buttons": [{"action": "toggle_playback", "colour": "x"},
                        {"id": 7, "state": "player.playback",
                         "cases": [["playing", "icons/pause.svg"], {"when": "paused", "tip": "Go"}]}]})"));
    ASSERT_TRUE(c) << c.error().message;
    ASSERT_EQ(c->buttons.size(), 2u);
    // The codec leaves a missing id at 0. Giving real ids is left to normalise_button_ids, which
    // the panel suites cover.
    EXPECT_EQ(c->buttons[0].id, 0u);
    EXPECT_EQ(c->buttons[0].action, "toggle_playback");
    EXPECT_TRUE(c->buttons[0].state.empty());
    EXPECT_TRUE(c->buttons[0].cases.empty());
    ASSERT_EQ(c->buttons[1].cases.size(), 2u);
    // The array form fills the fields by position: "playing" goes to when and the path to icon,
    // and the two places left over stay empty.
    EXPECT_EQ(c->buttons[1].cases[0], (controls::ButtonCase{"playing", "icons/pause.svg", "", ""}));
    // The object form fills by name, so tip can be given without icon or color before it.
    EXPECT_EQ(c->buttons[1].cases[1], (controls::ButtonCase{"paused", "", "", "Go"}));

    const Json out = *core::config_to_json(*c);
    EXPECT_EQ(out["buttons"][0],
              Json::parse(R"({"id":0,"action":"toggle_playback","state":"","cases":[]})"));
    // This case was read from an array, yet it is written as an object with its four keys. The
    // short form is accepted but not kept.
    EXPECT_EQ(keys_of(out["buttons"][1]["cases"][0]),
              (std::vector<std::string>{"when", "icon", "color", "tip"}));
    auto back = controls::controls_config_from_json(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *c);
}

// Each text is a fragment of the message that names the expected type, the refused value or the
// allowed choices, so the wording around it may change.
TEST(ChromeConfigCodec, WrongValuesFailWithTheirTexts) {
    const struct {
        const char* json;
        const char* text;
    } cases[] = {
        {R"({"buttons": [{"cases": [{"icon": 3}]}]})", "a string"},
        {R"({"buttons": [{"id": -1}]})", "-1"},
        {R"({"buttons": [{"id": 1.5}]})", "floating point"},
        {R"({"buttons": [3]})", "struct CustomButton"},
        {R"({"buttons": [{"cases": [7]}]})", "struct ButtonCase"},
        {R"({"buttons": {}})", "a sequence"},
        {R"({"align": "middle"})", "`left`, `center`, `right`"},
        {"[]", "struct ControlsConfig"},
    };
    for (const auto& c : cases) {
        auto r = controls::controls_config_from_json(Json::parse(c.json));
        ASSERT_FALSE(r) << c.json;
        EXPECT_NE(r.error().message.find(c.text), std::string::npos)
            << c.json << " -> " << r.error().message;
    }
    auto q = queue_widget::queue_widget_config_from_json(Json::parse(R"({"always_modal": 1})"));
    ASSERT_FALSE(q);
    EXPECT_NE(q.error().message.find("a boolean"), std::string::npos) << q.error().message;
    auto w = window_controls::window_controls_config_from_json(Json::parse("[1]"));
    ASSERT_FALSE(w);
    EXPECT_NE(w.error().message.find("struct WindowControlsDump"), std::string::npos)
        << w.error().message;
    // The message must name what was found as well as the record that was expected.
    EXPECT_NE(w.error().message.find("sequence"), std::string::npos) << w.error().message;
}

// A stored list decides the pieces by itself. Without one, or with null, they are built from the
// older switches: pin and mini go in front of the buttons in the order of the style, so "traffic"
// with both gives pin, mini, close, minimize, maximize.
TEST(ChromeConfigCodec, WindowControlsFromTheOlderSwitches) {
    const struct {
        const char* json;
        std::vector<WindowControl> items;
        // The stored flag counts beside a stored list, as in the last case. Without a list it
        // comes from "pin": "mini" gives true, and a lone "pin_mini_only": true is dropped.
        bool pin_mini_only;
    } cases[] = {
        {"{}", {minimize, maximize, close}, false},
        {R"({"style": "traffic", "pin": "mini", "mini": true})",
         {pin, mini, close, minimize, maximize},
         true},
        {R"({"items": [], "pin": "show"})", {}, false},
        {R"({"items": null, "pin": "show"})", {pin, minimize, maximize, close}, false},
        {R"({"items": ["close", "spacer", "close", "spacer"]})", {close, spacer, spacer}, false},
        {R"({"pin_mini_only": true})", {minimize, maximize, close}, false},
        {R"({"items": ["pin"], "pin_mini_only": true, "pin": "hide"})", {pin}, true},
    };
    // An empty list stays empty, which differs from null, and a second close is dropped while
    // spacers may repeat.
    for (const auto& c : cases) {
        auto r = window_controls::window_controls_config_from_json(Json::parse(c.json));
        ASSERT_TRUE(r) << c.json << ": " << r.error().message;
        EXPECT_EQ(r->items, c.items) << c.json;
        EXPECT_EQ(r->pin_mini_only, c.pin_mini_only) << c.json;
    }
    auto old = window_controls::window_controls_config_from_json(
        Json::parse(R"({"pin": "show", "mini": true, "align": "right"})"));
    ASSERT_TRUE(old);
    const Json out = *core::config_to_json(*old);
    // The older switches are not written back, so the second read has to get the same pieces from
    // the items list alone.
    EXPECT_FALSE(out.contains("pin"));
    EXPECT_FALSE(out.contains("mini"));
    EXPECT_EQ(*window_controls::window_controls_config_from_json(out), *old);
}

}  // namespace
}  // namespace zyv::panels
