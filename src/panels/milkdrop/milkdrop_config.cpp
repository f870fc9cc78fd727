/*
 * Ties each of the panel's own settings to its key through one entry in fields(), and builds the
 * default record and the named presets. The presets start from that default and overwrite just the
 * settings a Row carries, so changing a default in the struct also changes every preset that
 * leaves it alone.
 */
#include "panels/milkdrop/milkdrop_config.h"

namespace zyv::panels::milkdrop {

const core::Fields<MilkdropConfig>& MilkdropConfig::fields() {
    using R = MilkdropConfig;
    // Built on the first call and shared by reference afterwards; a second thread arriving
    // meanwhile waits for that initialisation to finish.
    static const core::Fields<R> f = {
        core::field("preset", &R::preset, {.omit = core::Omit::WhenEmpty}),
        core::field("flip_horizontal", &R::flip_horizontal),
        core::field("flip_vertical", &R::flip_vertical),
        core::field("preset_locked", &R::preset_locked),
        core::field("duration_secs", &R::duration_secs),
        core::field("beat_sensitivity", &R::beat_sensitivity),
        core::field("hard_cuts", &R::hard_cuts),
        core::field("fps", &R::fps),
        core::field("scale", &R::scale),
        core::field("show_preset_name", &R::show_preset_name),
        core::field("name_always", &R::name_always),
        core::field("show_controls", &R::show_controls),
        core::field("fade", &R::fade),
        core::field("fade_secs", &R::fade_secs),
        core::field("run_focused", &R::run_focused),
        core::field("tint_strength", &R::tint_strength),
        core::field("rotation_folder", &R::rotation_folder, {.omit = core::Omit::WhenEmpty}),
        core::field("favorites_only", &R::favorites_only),
        core::field("color", &R::color),
    };
    return f;
}

MilkdropConfig milkdrop_config_default() {
    return MilkdropConfig{};
}

namespace {

// The table fills this by position, so the member order matters: two of the adjacent bools swapped
// would still compile.
struct Row {
    const char* id;
    double duration;
    float beat;
    std::uint32_t fps;
    float scale, fade_secs, tint;
    bool hard_cuts, show_name, name_always, show_controls, fade;
    MilkdropColor color;
};

}  // namespace

std::vector<std::pair<std::string, MilkdropConfig>> milkdrop_presets() {
    using C = MilkdropColor;
    // Low power halves both sides of the picture, a quarter of the pixels, and asks for 30 frames
    // a second instead of 60.
    static const Row rows[] = {
        {"milkdrop-preset-ambient", 90, 0.5f, 60, 1.0f, 2.5f, 0.6f, false, false, false, false, true, C::theme},
        {"milkdrop-preset-party", 10, 2.0f, 60, 1.0f, 1.0f, 0.0f, true, true, false, false, false, C::preset},
        {"milkdrop-preset-browse", 15, 1.0f, 60, 1.0f, 1.0f, 0.35f, false, true, true, true, false, C::theme},
        {"milkdrop-preset-low-power", 60, 1.0f, 30, 0.5f, 1.0f, 0.35f, false, true, false, true, false,
         C::theme},
    };
    std::vector<std::pair<std::string, MilkdropConfig>> out;
    for (const Row& r : rows) {
        // Settings without a Row member keep their defaults: no preset file, no flips, unlocked,
        // no rotation folder.
        MilkdropConfig c = milkdrop_config_default();
        c.duration_secs = r.duration;
        c.beat_sensitivity = r.beat;
        c.fps = r.fps;
        c.scale = r.scale;
        c.fade_secs = r.fade_secs;
        c.tint_strength = r.tint;
        c.hard_cuts = r.hard_cuts;
        c.show_preset_name = r.show_name;
        c.name_always = r.name_always;
        c.show_controls = r.show_controls;
        c.fade = r.fade;
        c.color = r.color;
        out.emplace_back(r.id, c);
    }
    return out;
}

}  // namespace zyv::panels::milkdrop
