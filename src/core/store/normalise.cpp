/*
 * Brings loaded settings into usable ranges and moves values from older fields to their current
 * places. normalise_loaded runs the whole pass: it clamps volume and appearance, copies the
 * bundle's MilkDrop look into the backdrop visual, then carries the older fields over. The range
 * work rests on clamp_or, which handles non-finite numbers before clamping.
 */
#include "core/store/normalise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/store/record_helpers.h"

namespace zyv::core {

// The finite test comes first because std::clamp would hand a NaN straight back. Infinity also
// takes the fallback rather than the nearer bound: for a range of 0 to 2 with fallback 1 it gives
// 1, not 2. `lo` must not exceed `hi`.
float clamp_or(float value, float lo, float hi, float fallback) {
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, lo, hi);
}

double clamp_or(double value, double lo, double hi, double fallback) {
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, lo, hi);
}

Sides clamp_sides(Sides s, float hi) {
    return {clamp_or(s.top, 0.0f, hi, 0.0f), clamp_or(s.right, 0.0f, hi, 0.0f),
            clamp_or(s.bottom, 0.0f, hi, 0.0f), clamp_or(s.left, 0.0f, hi, 0.0f)};
}

namespace {

// Each std::exchange empties the old field whether or not its value is used, so it cannot be
// carried over twice. A current value wins over an older one.
void carry_legacy(Settings& s, const Json& old) {
    auto has_key = [&](const char* key) { return old.is_object() && old.contains(key); };
    Lastfm& fm = s.accounts.lastfm;
    // The key is looked up in the parsed file because the loaded number alone cannot tell a stored
    // value from a default.
    if (auto threshold = std::exchange(fm.threshold, std::nullopt);
        threshold && !has_key("scrobble_threshold"))
        s.scrobble_threshold = *threshold;
    if (auto scrobbling = std::exchange(fm.scrobbling, std::nullopt);
        scrobbling && !has_key("scrobbling"))
        s.scrobbling = *scrobbling;
    // Clamped after the carry-over, so a threshold from either place ends in 0.1 to 1.
    s.scrobble_threshold = clamp_or(s.scrobble_threshold, 0.1f, 1.0f, 0.5f);

    std::string key = std::exchange(fm.session_key, {});
    std::string user = std::exchange(fm.username, {});
    // The empty key marks a session not tied to an API key; lastfm_session_for falls back to it.
    if (!key.empty() && fm.sessions.empty())
        fm.sessions.emplace("", LastfmSession{std::move(key), std::move(user)});

    if (auto server = std::exchange(s.accounts.subsonic, std::nullopt)) {
        if (s.accounts.subsonic_servers.empty() && !trim_white(server->url).empty())
            s.accounts.subsonic_servers.push_back(std::move(*server));
    }

    if (auto& main = s.windows.main) {
        // The reader turns a number past the 32-bit range into the largest
        // finite float; such a geometry was not finite as saved.
        auto beyond = [](float v) {
            return !std::isfinite(v) || std::fabs(v) >= std::numeric_limits<float>::max();
        };
        // One bad number discards the whole geometry; otherwise only the size is raised, so a
        // width of 5 becomes 20.
        if (beyond(main->x) || beyond(main->y) || beyond(main->width) || beyond(main->height)) {
            main.reset();
        } else {
            main->width = std::max(main->width, 20.0f);
            main->height = std::max(main->height, 20.0f);
        }
    }

    if (auto root = std::exchange(s.library_root, std::nullopt); root && s.library_roots.empty())
        s.library_roots.push_back(std::move(*root));
}

}  // namespace

Frame clamp_frame(Frame f) {
    f.margin = clamp_sides(f.margin, 24.0f);
    f.padding = clamp_sides(f.padding, 24.0f);
    f.rounding = clamp_or(f.rounding, 0.0f, 24.0f, 0.0f);
    f.border = clamp_sides(f.border, 6.0f);
    return f;
}

BackdropVisualConfig clamp_backdrop_visual(BackdropVisualConfig c) {
    c.duration_secs = clamp_or(c.duration_secs, 1.0, 120.0, 30.0);
    c.look.strength = clamp_or(c.look.strength, 0.0f, 1.0f, 0.35f);
    c.scale = clamp_or(c.scale, 0.1f, 1.0f, 0.5f);
    // Zero means the default of 30 and is not clamped up to 10; 5 gives 10 and 300 gives 240.
    c.fps = c.fps == 0 ? 30 : std::clamp<std::uint32_t>(c.fps, 10, 240);
    c.beat_sensitivity = clamp_or(c.beat_sensitivity, 0.0f, 5.0f, 1.0f);
    c.fade_secs = clamp_or(c.fade_secs, 0.0f, 5.0f, 0.7f);
    return c;
}

// Only the copy is clamped; the look in the bundle keeps its stored value.
void seed_backdrop_look(Settings& s) {
    s.backdrop_visual.look = s.look.bundle.appearance.milkdrop;
    s.backdrop_visual = clamp_backdrop_visual(std::move(s.backdrop_visual));
}

void normalise_loaded(Settings& s, const Json& old) {
    s.session.volume = clamp_or(s.session.volume, 0.0f, 2.0f, 1.0f);
    AppearanceBundle& a = s.look.bundle.appearance;
    a.surface_opacity = clamp_or(a.surface_opacity, 0.0f, 1.0f, 1.0f);
    a.backdrop_strength = clamp_or(a.backdrop_strength, 0.0f, 1.0f, 1.0f);
    a.frame = clamp_frame(a.frame);
    seed_backdrop_look(s);
    carry_legacy(s, old);
}

}  // namespace zyv::core
