#pragma once
// The appearance knobs a workspace carries, and the records nested in them.

#include <optional>
#include <string>

#include "core/json/codec.h"
#include "core/settings/enums.h"

namespace zyv::core {

/// Four edge widths in px, top, right, bottom, left. Stored as one number
/// while all four are equal, else as an object with the four keys.
struct Sides {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    bool operator==(const Sides&) const = default;
    static Sides all(float v) { return {v, v, v, v}; }
};

/// The untagged codec of a sides value: a number for all four sides, else
/// the object (or array) form; anything else fails with
/// "data did not match any variant of untagged enum SidesIn".
template <>
struct Codec<Sides> {
    static base::Result<Sides> read(JsonIn in);
    static base::Result<Json> write(const Sides& v, Sink sink);
    static Json schema(SchemaGen& gen);
};

struct Frame {
    Sides margin;
    Sides padding;
    float rounding = 0.0f;
    Sides border;
    bool operator==(const Frame&) const = default;
    static constexpr std::string_view kName = "Frame";
    static constexpr std::string_view kDoc =
        "ADR 13's frame knobs in px, the defaults every panel's `PanelTheme` can\noverride.";
    static const Fields<Frame>& fields();
};

struct SliderLook {
    float rounding = 6.0f;
    bool knob = true;
    bool operator==(const SliderLook&) const = default;
    static constexpr std::string_view kName = "SliderLook";
    static constexpr std::string_view kDoc =
        "How every value slider draws: the volume strips and the settings sliders.";
    static const Fields<SliderLook>& fields();
};

struct QuickPlayConfig {
    bool show_cover = false;
    bool show_subtitle = true;
    bool show_duration = true;
    bool comfortable = false;
    bool operator==(const QuickPlayConfig&) const = default;
    static constexpr std::string_view kName = "QuickPlayConfig";
    static constexpr std::string_view kDoc = "How the quick-play modal draws its result list.";
    static const Fields<QuickPlayConfig>& fields();
};

struct MenubarButtons {
    bool tasks = true;
    bool sleep = true;
    bool rescan = true;
    bool operator==(const MenubarButtons&) const = default;
    static constexpr std::string_view kName = "MenubarButtons";
    static constexpr std::string_view kDoc = "Which of the menubar's status-side buttons draw.";
    static const Fields<MenubarButtons>& fields();
};

struct MilkdropLook {
    bool enabled = false;
    float strength = 0.35f;
    MilkdropColor color = MilkdropColor::theme;
    bool flip_horizontal = false;
    bool flip_vertical = false;
    bool operator==(const MilkdropLook&) const = default;
    static constexpr std::string_view kName = "MilkdropLook";
    static constexpr std::string_view kDoc = "The Milkdrop backdrop's share of a look.";
    static const Fields<MilkdropLook>& fields();
};

struct AppearanceBundle {
    float surface_opacity = 1.0f;
    float backdrop_strength = 1.0f;
    bool backdrop_all_windows = true;
    Frame frame;
    bool seams = true;
    bool art_theming = false;
    bool keep_theme = false;
    std::optional<std::string> app_font;
    RatingStyle rating_style = RatingStyle::stars;
    bool rating_dots = false;
    SliderLook slider;
    QuickPlayConfig quick_play;
    MilkdropLook milkdrop;
    bool hide_menubar = false;
    MenubarButtons menubar_buttons;
    bool os_decorations = true;
    bool bare_child_windows = false;
    bool child_titlebar = true;
    ChromeStyle chrome_style = ChromeStyle::icons;
    ChromeSide chrome_side = ChromeSide::right;
    bool resize_border = true;

    bool operator==(const AppearanceBundle&) const = default;
    static constexpr std::string_view kName = "AppearanceBundle";
    static constexpr std::string_view kDoc =
        "The appearance knobs a workspace carries. The theme pick and font size\nstay out: they're "
        "the user's own choices.";
    static const Fields<AppearanceBundle>& fields();
};

}  // namespace zyv::core
