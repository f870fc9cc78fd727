/*
 * Keeps a fading palette record per window and the key of the selected window, each behind its own
 * shared lock. A new tint or a retheme goes through retarget_window_theme, which freezes what the
 * window shows now as the start of a fade and picks the new target. Readers get copies and compute
 * the blend from the instant they pass in, so no record is updated while a fade runs. Refresh
 * notifications are sent after the locks here are released.
 */
#include "design/state/window_themes.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "design/oklch.h"

namespace zyv::design {
namespace {

// Lock order: the map first, then the selection or the design state; never
// the other way round.
struct Map {
    std::shared_mutex lock;
    std::map<WindowKey, WindowTheme> records;
};

struct Selection {
    std::shared_mutex lock;
    std::optional<WindowKey> key;
};

Map& map() {
    static Map m;
    return m;
}

Selection& selection() {
    static Selection s;
    return s;
}

// Both ends hold the same palette, so the record shows the mode colours from its first instant
// although its blend factor starts at 0.
WindowTheme fresh_record(const DesignState& state, Instant now) {
    const Palette& p = state.light_mode ? state.light : state.dark;
    return WindowTheme{now, p, p, std::nullopt};
}

Palette map_tokens(const Palette& base, auto&& f) {
    Palette out = base;
    for (const ColorToken& t : color_tokens()) t.set(out, f(t.get(base)));
    return out;
}

// Song theming with a coloured cover: every token takes the cover's hue, the
// neutral ones with at most a faint chroma; borders follow the cover's
// chroma and the highlight takes the secondary colour.
Palette recolour(const Palette& base, const ArtTint& tint, bool light_base) {
    const Rgb& pr = *tint.primary;
    const Oklch primary = oklch_from_color(Color{pr.r, pr.g, pr.b, 1.0f});
    Palette out = map_tokens(base, [&](Color c) {
        const Oklch o = oklch_from_color(c);
        // Chroma above 0.05 is kept; a neutral token gains 35% of the cover's, capped at 0.045.
        // With a token at 0.01, a cover of 0.04 gives 0.024, while one of 0.2 would give 0.08 and
        // is cut to 0.045.
        const float chroma = o.c > 0.05f ? o.c : std::min(o.c + 0.35f * primary.c, 0.045f);
        return color_from_oklch(o.l, chroma, primary.h, c.a);
    });
    // Replaces what map_tokens gave the two borders, reading lightness and alpha from the
    // untouched base.
    for (Color Palette::*field : {&Palette::border, &Palette::border_light}) {
        const Color c = base.*field;
        out.*field = color_from_oklch(oklch_from_color(c).l, 0.6f * primary.c, primary.h, c.a);
    }
    if (tint.secondary) {
        const Rgb& s = *tint.secondary;
        const Oklch sec = oklch_from_color(Color{s.r, s.g, s.b, 1.0f});
        // Holds the highlight's lightness in a band that depends on the base: a secondary at 0.9
        // becomes 0.55 on light and 0.85 on dark.
        const float l =
            light_base ? std::clamp(sec.l, 0.3f, 0.55f) : std::clamp(sec.l, 0.6f, 0.85f);
        out.highlight = color_from_oklch(l, sec.c, sec.h, base.highlight.a);
    }
    return out;
}

// A colourless cover: saturated tokens lose their chroma, neutral ones stay.
Palette greyscale(const Palette& base) {
    return map_tokens(base, [](Color c) {
        const Oklch o = oklch_from_color(c);
        return o.c > 0.05f ? color_from_oklch(o.l, 0.0f, o.h, c.a) : c;
    });
}

}  // namespace

Color mix_color(Color from, Color to, float s) {
    return Color{from.r + s * (to.r - from.r), from.g + s * (to.g - from.g),
                 from.b + s * (to.b - from.b), from.a + s * (to.a - from.a)};
}

float blend_factor(const WindowTheme& record, Instant now) {
    const double elapsed = std::chrono::duration<double>(now - record.start).count();
    const double x =
        std::min(elapsed / std::chrono::duration<double>(kTransitionLength).count(), 1.0);
    // A clock that reads before the start shows the start.
    const double clamped = std::max(x, 0.0);
    // A quarter of the way through, at 0.0875 s, this gives 0.0625 * 2.5 = 0.156; halfway gives
    // 0.5.
    return static_cast<float>(clamped * clamped * (3.0 - 2.0 * clamped));
}

Palette theme_blend(const WindowTheme& record, Instant now) {
    const float s = blend_factor(record, now);
    // Returning the target itself avoids rounding from the interpolation, so a finished fade
    // matches it exactly.
    if (s >= 1.0f) return record.to;
    Palette out;
    for (const ColorToken& t : color_tokens())
        t.set(out, mix_color(t.get(record.from), t.get(record.to), s));
    return out;
}

Color themed_token(const WindowTheme& record, TokenGetter get, Instant now) {
    const float s = blend_factor(record, now);
    if (s >= 1.0f) return get(record.to);
    return mix_color(get(record.from), get(record.to), s);
}

void retarget_window_theme(WindowTheme& record, const DesignState& state, Instant now) {
    // Has to come first: the blend needs the old from, to and start, all of which are replaced
    // below. A retarget in mid-fade therefore continues from the visible colours without a jump.
    record.from = theme_blend(record, now);
    const Palette& mode = state.light_mode ? state.light : state.dark;
    if (state.art_theming && record.art) {
        const ArtTint& tint = *record.art;
        // Unless the theme is kept, the cover picks the base: a lightness of 0.8 selects the light
        // palette even in dark mode.
        const bool light_base = state.keep_theme ? state.light_mode : tint.lightness > 0.7f;
        const Palette& base = light_base ? state.light : state.dark;
        record.to = tint.primary ? recolour(base, tint, light_base) : greyscale(base);
    } else {
        record.to = mode;
    }
    record.start = now;
}

WindowTheme window_palette(WindowKey key, Instant now) {
    {
        std::shared_lock lock(map().lock);
        auto it = map().records.find(key);
        if (it != map().records.end()) return it->second;
    }
    // The fallback is not stored, so asking about a window never creates a record for it.
    return fresh_record(design_state(), now);
}

std::optional<WindowTheme> window_record(WindowKey key) {
    std::shared_lock lock(map().lock);
    auto it = map().records.find(key);
    if (it == map().records.end()) return std::nullopt;
    return it->second;
}

std::optional<WindowTheme> selected_record() {
    std::shared_lock lock(map().lock);
    // The selection lock is taken inside the map lock, following the lock order, and is dropped
    // once the key is copied.
    std::optional<WindowKey> key;
    {
        std::shared_lock sel(selection().lock);
        key = selection().key;
    }
    if (!key) return std::nullopt;
    auto it = map().records.find(*key);
    if (it == map().records.end()) return std::nullopt;
    return it->second;
}

void select_window_palette(WindowKey key, bool active) {
    if (!active) return;
    {
        // The block releases the lock before the notification, so a handler that reads the
        // selection does not wait on it.
        std::unique_lock lock(selection().lock);
        if (selection().key == key) return;
        selection().key = key;
    }
    detail::notify_deferred_refresh();
}

std::optional<WindowKey> selected_window() {
    std::shared_lock lock(selection().lock);
    return selection().key;
}

std::optional<ArtTint> window_art(WindowKey key) {
    std::shared_lock lock(map().lock);
    auto it = map().records.find(key);
    if (it == map().records.end()) return std::nullopt;
    return it->second.art;
}

void set_window_art(WindowKey key, const std::optional<ArtTint>& art, Instant now) {
    // One copy of the state serves both the fresh record and the retarget, so they agree even if
    // the settings change in between.
    const DesignState state = design_state();
    {
        std::unique_lock lock(map().lock);
        // An existing record is left as it is. Clearing the tint of a window without one still
        // inserts a fresh record, then returns at the comparison below.
        auto [it, inserted] = map().records.try_emplace(key, fresh_record(state, now));
        WindowTheme& record = it->second;
        // Reporting the same tint again must not restart the fade.
        if (record.art == art) return;
        record.art = art;
        // The tint is stored even with art theming off, so a later retheme_all_windows can use it
        // once theming is on.
        if (!state.art_theming) return;
        retarget_window_theme(record, state, now);
    }
    detail::notify_refresh();
    detail::start_driver();
}

void forget_window(WindowKey key) {
    bool had_record = false;
    bool was_selected = false;
    {
        std::unique_lock lock(map().lock);
        had_record = map().records.erase(key) > 0;
        // The map lock is still held here, so selected_record sees the window either before or
        // after both changes.
        std::unique_lock sel(selection().lock);
        if (selection().key == key) {
            selection().key.reset();
            was_selected = true;
        }
    }
    if (had_record || was_selected) detail::notify_refresh();
}

void retheme_all_windows(Instant now) {
    const DesignState state = design_state();
    std::unique_lock lock(map().lock);
    // Every record restarts its fade at the same instant. No refresh is sent from here.
    for (auto& [key, record] : map().records) retarget_window_theme(record, state, now);
}

bool any_transition_running(Instant now) {
    std::shared_lock lock(map().lock);
    return std::any_of(map().records.begin(), map().records.end(),
                       [&](const auto& entry) { return blend_factor(entry.second, now) < 1.0f; });
}

void prune_window_themes(Instant now) {
    std::unique_lock lock(map().lock);
    // A tinted record stays after its fade because the tint is kept nowhere else in this map;
    // window_art would lose it.
    std::erase_if(map().records, [&](const auto& entry) {
        return !entry.second.art && blend_factor(entry.second, now) >= 1.0f;
    });
}

std::vector<WindowKey> themed_windows() {
    std::shared_lock lock(map().lock);
    std::vector<WindowKey> keys;
    for (const auto& [key, record] : map().records) keys.push_back(key);
    return keys;
}

}  // namespace zyv::design
