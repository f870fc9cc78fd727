// The volume panel's record: the items derived from the older switches,
// the older icon and percent values in all their shapes, and round trips.
#include <gtest/gtest.h>

#include "panels/transport/volume/volume_config.h"

namespace zyv::panels::transport::volume {
namespace {

using core::Json;
using enum VolumeItem;

TEST(VolumeConfigCodec, ItemsFromOlderSwitchesInEveryShape) {
    const struct {
        const char* json;
        std::vector<VolumeItem> items;
    } cases[] = {
        {"{}", {icon, slider, percent}},
        {R"({"icon_only": true})", {icon}},
        {R"({"icon_only": true, "icon": false, "percent": "left"})", {icon}},
        {R"({"icon": "right", "percent": "left"})", {percent, slider, icon}},
        {R"({"icon": {"right": null}, "percent": {"hidden": null}})", {slider, icon}},
        {R"({"icon": false, "percent": false, "slider": false})", {}},
        {R"({"icon": 1})", {slider, percent, icon}},
        {R"({"icon": 0, "percent": 2})", {icon, slider}},
        {R"({"items": ["icon", "spacer", "icon", "spacer"]})", {icon, spacer, spacer}},
        {R"({"items": [], "icon": "right"})", {}},
    };
    for (const auto& c : cases) {
        auto r = volume_config_from_json(Json::parse(c.json));
        ASSERT_TRUE(r) << c.json << ": " << r.error().message;
        EXPECT_EQ(r->items, c.items) << c.json;
    }
}

TEST(VolumeConfigCodec, OtherPieceValuesFailWithTheUntaggedText) {
    for (const char* json : {R"({"icon": null})", R"({"icon": 3})", R"({"percent": -1})",
                             R"({"icon": 1.5})", R"({"percent": "top"})"}) {
        auto r = volume_config_from_json(Json::parse(json));
        ASSERT_FALSE(r) << json;
        EXPECT_NE(
            r.error().message.find("data did not match any variant of untagged enum PieceDump"),
            std::string::npos)
            << json << " -> " << r.error().message;
    }
    auto item = volume_config_from_json(Json::parse(R"({"items": ["knob"]})"));
    ASSERT_FALSE(item);
    EXPECT_NE(item.error().message.find("`icon`, `slider`, `percent`, `spacer`"), std::string::npos)
        << item.error().message;
}

TEST(VolumeConfigCodec, WritesTheCurrentKeysOnlyAndReadsBackEqual) {
    auto c = volume_config_from_json(
        Json::parse(R"({"icon": "right", "percent_db": true, "thickness": 3})"));
    ASSERT_TRUE(c);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    std::vector<std::string> keys;
    for (auto& [k, v] : out->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"align", "stretch", "percent_db", "items"}));
    auto back = volume_config_from_json(*out);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *c);
    EXPECT_EQ(*volume_config_from_json(Json::parse("{}")), volume_default());
}

}  // namespace
}  // namespace zyv::panels::transport::volume
