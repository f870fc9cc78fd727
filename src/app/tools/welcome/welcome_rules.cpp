/*
 * Holds the arithmetic and wording behind the welcome window, as functions that keep no state and
 * work from their arguments. Sizes flow one way: a measured width gives the shelf's tile, the tile
 * and a picture's ratio give the preview's box and pan range, and that range with a phase gives
 * the current shift.
 */
#include "app/tools/welcome/welcome_rules.h"

#include <Qt>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "i18n/messages.h"
#include "panel_kit/actions/keystroke.h"

namespace zyv::tools::welcome {

namespace {

// These slugs complete the message ids built below, so changing one means renaming the matching
// messages.
const char* stage_slug(WelcomeStage stage) {
    return stage == WelcomeStage::welcome ? "welcome" : "quick-start";
}

panel_kit::HintSegment text(const char* id) {
    return {panel_kit::HintKind::text, i18n::tr(id)};
}
panel_kit::HintSegment plain(std::string s) {
    return {panel_kit::HintKind::text, std::move(s)};
}
panel_kit::HintSegment key(std::string name) {
    return {panel_kit::HintKind::key, std::move(name)};
}
// A key cap of keys written as bindings write them ("left", "space"), named
// as the menus name them in the language in force.
panel_kit::HintSegment keys(std::string_view binding) {
    return key(panel_kit::key_cap_label(binding));
}

}  // namespace

int clamp_stage(int index) {
    return std::clamp(index, 0, kStageCount - 1);
}

std::string stage_title_id(WelcomeStage stage) {
    return std::string("welcome-stage-title-") + stage_slug(stage);
}

std::string stage_lead_id(WelcomeStage stage) {
    return std::string("welcome-stage-lead-") + stage_slug(stage);
}

int stage_after_key(int stage, int qt_key, int qt_modifiers) {
    // The keypad modifier is deliberately absent from this mask: Qt sets it for arrow keys on
    // macOS, where including it would block Left and Right.
    constexpr int held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                         Qt::MetaModifier | Qt::GroupSwitchModifier;
    if ((qt_modifiers & held) != 0) return clamp_stage(stage);
    if (qt_key == Qt::Key_Left) return clamp_stage(stage - 1);
    if (qt_key == Qt::Key_Right) return clamp_stage(stage + 1);
    return clamp_stage(stage);
}

// At width 1000 there are 2 columns and one 8 px gap, so tiles are 992 / 2 = 496 and the block is
// 1000. At 3000 the columns stop at 3 and the tiles at 900, giving a block of 2716.
ShelfLayout shelf_layout(float width) {
    ShelfLayout out;
    out.columns = std::clamp(int(std::floor(width / 400.0f)), 1, 3);
    const int gaps = 8 * (out.columns - 1);
    out.tile = std::max(0, int(std::floor(std::min((width - float(gaps)) / float(out.columns),
                                                   900.0f))));
    out.block = out.columns * out.tile + gaps;
    return out;
}

bool shelf_width_moved(float stored, float measured) {
    return std::abs(stored - measured) > 0.5f;
}

// For a tile of 496 the box is 279 high. A ratio of 1.5 gives a height of 331, so 52 px of excess
// and a period of about 4.3 s. A square picture has 217 px of excess, and its 18 s are cut to 16.
// A ratio of zero or less is treated as filling the box, which also avoids the division.
PreviewFit preview_fit(int tile, float ratio) {
    PreviewFit out;
    out.box = int(std::lround(double(tile) / (16.0 / 9.0)));
    out.height = ratio > 0 ? int(std::lround(double(tile) / double(ratio))) : out.box;
    out.pans = out.height > out.box;
    if (out.pans) {
        out.excess = out.height - out.box;
        out.period_s = std::clamp(double(out.excess) / 12.0, 4.0, 16.0);
    }
    return out;
}

// A cosine makes the pan go out and back within one period and slow down at both ends. With 52 px
// of excess the shift is 0 at t = 0, 26 at 0.25, 52 at 0.5 and 0 again at 1, so repeats join
// without a jump.
int pan_offset(int excess, double t) {
    return int(std::lround(double(excess) * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * t))));
}

// Each sentence is split into messages around its key caps, so the order of the pieces is fixed
// here and translations can only change the words between them.
std::vector<panel_kit::HintSegment> tour_hint(TourHint hint) {
    switch (hint) {
        case TourHint::step:
            return {text("welcome-step-hint-before"), keys("left"), text("welcome-and"),
                    keys("right"), text("welcome-step-hint-after")};
        case TourHint::quick_play:
            return {key(panel_kit::ctrl_shortcut_label("p")), text("welcome-quickplay-before"),
                    keys("enter"), text("welcome-quickplay-after")};
        case TourHint::playback:
            return {keys("space"), text("welcome-playback-before"),
                    keys("left"),  text("welcome-and"),
                    keys("right"), text("welcome-playback-after")};
        case TourHint::settings:
            return {key(panel_kit::ctrl_shortcut_label(",")), text("welcome-settings-hint-after")};
        case TourHint::rearrange:
            return {text("welcome-rearrange-before"),
                    key(i18n::tr("welcome-key-middle-mouse")),
                    text("welcome-or"),
                    keys("alt"),
                    plain("+"),
                    key(i18n::tr("welcome-key-left-click")),
                    text("welcome-rearrange-after")};
        case TourHint::menubar:
            return {text("welcome-menubar-before"), keys("alt"), text("welcome-menubar-mid"),
                    keys("alt"), text("welcome-menubar-after")};
    }
    // Reached only by a value outside the enum, which gives an empty hint.
    return {};
}

}  // namespace zyv::tools::welcome
