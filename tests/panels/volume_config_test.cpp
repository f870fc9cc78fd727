// The volume panel's record: the items derived from the older switches,
// the older icon and percent values in all their shapes, and round trips;
// the panel's readouts, speaker tooltip, pieces as drawn, menu and Layout
// page.
#include <gtest/gtest.h>

#include "dock/kinds/panel_kinds.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/transport/volume/volume_config.h"
#include "panels/transport/volume/volume_panel.h"

namespace zyv::panels::transport::volume {
namespace {

using core::Json;
using enum VolumeItem;

// A present "items" list decides alone, even when empty: the older "icon" beside it is ignored.
// Without it the switches are turned into a list: icon_only beats the others, "left" and "right"
// place a piece before or after the slider, and false or "hidden" drops it. A placement may also
// come as an object such as {"right": null}. A repeated icon is kept once, but repeated spacers
// all stay.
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
    // No version wrote a placement as a number: 0 to 2 fail like the rest.
    for (const char* json : {R"({"icon": null})", R"({"icon": 3})", R"({"percent": -1})",
                             R"({"icon": 1.5})", R"({"percent": "top"})", R"({"icon": 1})",
                             R"({"icon": 0, "percent": 2})", R"({"percent": 2})"}) {
        // A null, a number or an unknown word fails the whole read instead of falling back to a
        // default placement. The message is matched in part, so its wording is fixed but the text
        // around it may change.
        auto r = volume_config_from_json(Json::parse(json));
        ASSERT_FALSE(r) << json;
        EXPECT_NE(
            r.error().message.find("data did not match any variant of untagged enum PieceDump"),
            std::string::npos)
            << json << " -> " << r.error().message;
    }
    // One unknown name in the list fails the record too, and the message has to list the accepted
    // names in this order.
    auto item = volume_config_from_json(Json::parse(R"({"items": ["knob"]})"));
    ASSERT_FALSE(item);
    EXPECT_NE(item.error().message.find("`icon`, `slider`, `percent`, `spacer`"), std::string::npos)
        << item.error().message;
}

TEST(VolumeConfigCodec, WritesTheCurrentKeysOnlyAndReadsBackEqual) {
    // The input mixes an older placement, a current key and "thickness", which is accepted on
    // reading but must not be written again.
    auto c = volume_config_from_json(
        Json::parse(R"({"icon": "right", "percent_db": true, "thickness": 3})"));
    ASSERT_TRUE(c);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    std::vector<std::string> keys;
    for (auto& [k, v] : out->items()) keys.push_back(k);
    // The order counts as well as the names. It is not alphabetical, so the keys come back in the
    // order they were written.
    EXPECT_EQ(keys, (std::vector<std::string>{"align", "stretch", "percent_db", "items"}));
    auto back = volume_config_from_json(*out);
    ASSERT_TRUE(back);
    // The older icon placement now lives in "items" alone, so equality here shows that nothing was
    // lost when the old key was dropped.
    EXPECT_EQ(*back, *c);
    EXPECT_EQ(*volume_config_from_json(Json::parse("{}")), volume_default());
}

// Decibels are 20 * log10(volume) with one decimal: 0.5 gives -6.02, shown as -6.0, and 1.5 gives
// 3.52, shown as 3.5. Zero has no finite logarithm and reads "-inf dB". Percent is rounded to a
// whole number, so 0.004 reads 0%, and volumes above 1 pass 100%.
TEST(VolumePanelTexts, ReadoutAsPercentOrDecibels) {
    const struct {
        float volume;
        bool db;
        const char* text;
    } cases[] = {
        {0.0f, true, "-inf dB"}, {1.0f, true, "0.0 dB"}, {0.5f, true, "-6.0 dB"},
        {2.0f, true, "6.0 dB"},  {1.5f, true, "3.5 dB"}, {0.75f, false, "75%"},
        {0.0f, false, "0%"},     {1.5f, false, "150%"},  {0.004f, false, "0%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(volume_readout(c.volume, c.db), c.text) << c.volume << " db " << c.db;
}

TEST(VolumePanelTexts, SpeakerNamesTheLevelOnlyWithoutTheReadout) {
    VolumeConfig shown = volume_default();
    VolumeConfig hidden = volume_default();
    // Leaving the percent piece out is what moves the level into the tooltip.
    hidden.items = {icon, slider};
    VolumeConfig hidden_db = hidden;
    hidden_db.percent_db = true;
    EXPECT_EQ(volume_tooltip(shown, 0.75f, false), "Mute");
    EXPECT_EQ(volume_tooltip(shown, 0.75f, true), "Unmute");
    EXPECT_EQ(volume_tooltip(hidden, 0.75f, false), "Mute, 75%");
    EXPECT_EQ(volume_tooltip(hidden, 0.75f, true), "Unmute, 75%");
    // The tooltip follows percent_db even though the readout itself is not shown: 20 * log10(0.75)
    // is about -2.5.
    EXPECT_EQ(volume_tooltip(hidden_db, 0.75f, false), "Mute, -2.5 dB");

    // Muting decides the icon before the level does. Otherwise the louder icon starts just above
    // 0.5, and a volume of 0 without mute still shows the quieter one.
    EXPECT_EQ(volume_icon(0.75f, true), "icons/volume-x.svg");
    EXPECT_EQ(volume_icon(0.51f, false), "icons/volume-2.svg");
    EXPECT_EQ(volume_icon(0.5f, false), "icons/volume-1.svg");
    EXPECT_EQ(volume_icon(0.0f, false), "icons/volume-1.svg");
}

TEST(VolumePanelMenu, TogglesPiecesAndStretchIsOffWithoutTheSlider) {
    const auto& kind = *dock::find_panel_kind("volume");
    auto panel = std::make_shared<VolumePanel>(kind, panel_api::PanelContext{}, volume_default());
    panel_api::Menu standard;
    standard.action("panel-rename", "Rename", "", [] {});
    // The panel's own entries come first, then a separator, then the standard entries passed in.
    auto menu = panel->popup_menu(standard, {});
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"volume-item-icon", "volume-item-slider",
                                                    "volume-item-percent", "volume-stretch", "-",
                                                    "panel-rename"}));
    // Every entry is a check entry (0 none, 1 clear, 2 marked), so a clear one
    // keeps the check's room and its label lines up with the marked ones.
    auto checks = [](const panel_api::Menu& m) {
        // The marks are read through the menu model, and only for the first four rows, which are
        // the panel's own entries.
        panel_api::MenuModel model(m);
        std::vector<int> out;
        for (int r = 0; r < 4; ++r)
            out.push_back(model.data(model.index(r), panel_api::MenuModel::CheckRole).toInt());
        return out;
    };
    EXPECT_EQ(checks(menu), (std::vector<int>{2, 2, 2, 1}));
    EXPECT_TRUE(menu.find("volume-item-slider")->icon.empty());
    EXPECT_TRUE(menu.find("volume-stretch")->enabled);

    ASSERT_TRUE(panel_api::activate(*menu.find("volume-item-slider")));
    EXPECT_EQ(panel->config().items, (std::vector<VolumeItem>{icon, percent}));
    // The menu is asked for again because its marks and enabled flags have to reflect the changed
    // record.
    menu = panel->popup_menu({}, {});
    EXPECT_FALSE(menu.find("volume-stretch")->enabled);
    // Activating a disabled entry reports false and must leave the record alone.
    EXPECT_FALSE(panel_api::activate(*menu.find("volume-stretch")));
    EXPECT_FALSE(panel->config().stretch);
    EXPECT_EQ(checks(menu), (std::vector<int>{2, 1, 2, 1}));

    // Shown again in its canonical place; the saved form follows.
    ASSERT_TRUE(panel_api::activate(*menu.find("volume-item-slider")));
    // The slider returns between icon and percent. Appending it would give icon, percent, slider
    // and fail here.
    EXPECT_EQ(panel->config().items, (std::vector<VolumeItem>{icon, slider, percent}));
    ASSERT_TRUE(panel_api::activate(*panel->popup_menu({}, {}).find("volume-stretch")));
    EXPECT_TRUE(panel->config().stretch);
    EXPECT_EQ(panel->dump()["stretch"], Json(true));
}

TEST(VolumePanelView, PiecesOnceEachSpacersEveryTimeAndSizeFloors) {
    const auto& kind = *dock::find_panel_kind("volume");
    VolumeConfig c = volume_default();
    c.items = {spacer, icon, slider, icon, spacer, percent};
    c.chrome.min_width = -5;
    c.chrome.min_height = 64;
    VolumePanel panel(kind, {}, c);
    // The second icon is skipped when the pieces are drawn, while both spacers remain where they
    // were placed.
    EXPECT_EQ(panel.pieces(), (QStringList{"spacer", "icon", "slider", "spacer", "percent"}));
    // A negative minimum from the record is raised to 0, while the 64 is taken as it is. The
    // default record gives 40 for both below.
    EXPECT_EQ(panel.min_size().width, 0);
    EXPECT_EQ(panel.min_size().height, 64);
    VolumePanel plain(kind, {}, volume_default());
    EXPECT_EQ(plain.min_size().width, 40);
    EXPECT_EQ(plain.min_size().height, 40);
    // Without a player nothing is sent and nothing breaks.
    plain.wheel(120, 0);
    plain.toggleMute();
    // The count staying at 0 shows that neither the wheel nor the mute toggle asked for a redraw.
    EXPECT_EQ(plain.redraws(), 0u);
}

TEST(VolumePresets, FaderAndIconOnly) {
    auto presets = volume_presets();
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_STREQ(presets[0].label_id, "volume-preset-fader");
    EXPECT_EQ(presets[0].config.items, (std::vector<VolumeItem>{slider, percent}));
    EXPECT_TRUE(presets[0].config.stretch);
    EXPECT_TRUE(presets[0].config.percent_db);
    EXPECT_STREQ(presets[1].label_id, "volume-preset-icon-only");
    EXPECT_EQ(presets[1].config.items, (std::vector<VolumeItem>{icon}));
    EXPECT_EQ(presets[1].config.align, core::Align::center);
    // The icon-only preset leaves the panel's chrome at its defaults.
    EXPECT_EQ(presets[1].config.chrome, core::PanelChrome{});
}

// The rows of all sections are joined in order, so the expected lists below fix the order of rows
// but not how they are split into sections.
std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// The result points into the sections passed in, or is null if no row has the id. Given a
// temporary page, it is valid only until the end of that statement.
const panel_api::SettingRow* find_row(const std::vector<panel_api::SettingSection>& sections,
                                      std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

// Stretch shows only with the slider and Readout only with the percent; each
// row is found by its words and writes the panel's record.
TEST(VolumeLayoutPage, RowsFollowThePiecesShownAndWriteTheRecord) {
    using V = std::vector<std::string>;
    const auto& kind = *dock::find_panel_kind("volume");
    auto panel = std::make_shared<VolumePanel>(kind, panel_api::PanelContext{}, volume_default());
    const auto page = [&](const char* query) {
        // The page is built anew on each call, so it reflects the pieces set just before. An empty
        // query filters nothing out.
        return panel->kind_page("Layout", panel_kit::settings_search(query));
    };
    const struct {
        std::vector<VolumeItem> items;
        const char* query;
        V rows;
    } cases[] = {
        {{icon, slider, percent},
         "",
         {"align-row", "volume-pieces", "volume-stretch", "volume-readout"}},
        {{icon, percent}, "", {"align-row", "volume-pieces", "volume-readout"}},
        {{slider}, "", {"align-row", "volume-pieces", "volume-stretch"}},
        {{icon}, "", {"align-row", "volume-pieces"}},
        {{icon, slider, percent}, "reorder", {"volume-pieces"}},
        {{icon, slider, percent}, "width", {"volume-stretch"}},
        {{icon, slider, percent}, "decibels", {"volume-readout"}},
        {{icon}, "decibels", {}},
    };
    for (const auto& c : cases) {
        // One panel is reused for all cases, so each must set its own items first. With the icon
        // alone, "decibels" finds nothing because the readout row is not there to match.
        panel->set_items(c.items);
        EXPECT_EQ(row_ids(page(c.query)), c.rows) << c.query << " " << c.items.size();
    }

    panel->set_items({icon, slider, percent});
    // The page is kept in a variable because the pointers from find_row must outlive the
    // statements below.
    auto rows = page("");
    ASSERT_TRUE(find_row(rows, "volume-pieces"));
    EXPECT_EQ(find_row(rows, "volume-pieces")->editor, "volume-items");
    EXPECT_EQ(find_row(rows, "volume-readout")->choices.size(), 2u);
    // A row is set by the number of its choice: 1 turns stretch on, 1 picks decibels and 2 aligns
    // right.
    find_row(rows, "volume-stretch")->set(1);
    find_row(rows, "volume-readout")->set(1);
    find_row(rows, "align-row")->set(2);
    EXPECT_TRUE(panel->config().stretch);
    EXPECT_TRUE(panel->config().percent_db);
    EXPECT_EQ(panel->config().align, core::Align::right);
    // This panel has no player, and its readout is then that of full volume, "0.0 dB" once
    // decibels are chosen.
    EXPECT_EQ(panel->readout().toStdString(), volume_readout(1.0f, true));

    // The pieces editor's rows: a piece twice is kept once, spacers as laid.
    const auto codes = [](std::vector<VolumeItem> items) {
        return panel_api::arrange_codes(panel_api::PieceRows<VolumeItem>{std::move(items)});
    };
    find_row(rows, "volume-pieces")->set_arrangement(codes({percent, spacer, slider, spacer}));
    // The order is kept as laid, percent before slider, unlike the menu, which puts a piece back
    // in its canonical place.
    EXPECT_EQ(panel->config().items, (std::vector<VolumeItem>{percent, spacer, slider, spacer}));
    find_row(page(""), "volume-pieces")->set_arrangement(codes({percent, percent, icon}));
    EXPECT_EQ(panel->config().items, (std::vector<VolumeItem>{percent, icon}));
    // The last arrangement had no slider, so a newly built page must not offer the stretch row.
    EXPECT_FALSE(find_row(page(""), "volume-stretch")) << "the slider went";
}

}  // namespace
}  // namespace zyv::panels::transport::volume
