/*
 * Holds what shader panels carry from one frame to the next: an error and a value per panel, and
 * per window and panel a draw state with the watched file and the last build. start_frame settles
 * which source a frame draws, the setting's or newer text from its file, and reports the last
 * recorded build. build_key condenses what a build depends on into one number, under which
 * successes go into the draw state and failures into a table of their own. The notices are emitted
 * with no table locked.
 */
#include "panel_api/shaders/panel_shader.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>

#include "base/atomic_file.h"
#include "base/hash.h"
#include "core/json/json_in.h"
#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "i18n/text_util.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_api/shaders/cursor_input.h"
#include "panel_api/shaders/shader_program.h"
#include "services/player/player.h"
#include "viz/signals/shader_slots.h"

namespace zyv::panel_api {

namespace {

constexpr auto kFileCheckEvery = std::chrono::milliseconds(500);
constexpr std::size_t kPruneAbove = 32;
constexpr auto kStateIdle = std::chrono::seconds(300);

// Each table has its own lock, and the functions here hold one of them at a time, so no locking
// order is needed.
template <class Map>
struct Guarded {
    std::shared_mutex lock;
    Map map;
};

Guarded<std::unordered_map<std::uint64_t, std::string>>& errors() {
    static Guarded<std::unordered_map<std::uint64_t, std::string>> g;
    return g;
}

Guarded<std::unordered_map<std::uint64_t, float>>& values() {
    static Guarded<std::unordered_map<std::uint64_t, float>> g;
    return g;
}

// source_hash belongs to the setting's own source, not to live_source, the file text that replaces
// it while set. build_key and program mean something only once built is true.
struct DrawState {
    std::uint64_t source_hash = 0;
    ShaderFileWatch watch;
    std::optional<std::string> live_source;
    bool built = false;
    std::uint64_t build_key = 0;
    std::size_t program = 0;
    panel_kit::Instant last_used{};
};

using DrawKey = std::pair<WindowId, std::uint64_t>;

Guarded<std::map<DrawKey, DrawState>>& draw_states() {
    static Guarded<std::map<DrawKey, DrawState>> g;
    return g;
}

// The second half of the key is a build key here, not a panel id, although the pair type is the
// same.
Guarded<std::map<DrawKey, std::string>>& failed_builds() {
    static Guarded<std::map<DrawKey, std::string>> g;
    return g;
}

std::uint64_t mix(std::uint64_t seed, std::string_view bytes) {
    // The length goes first, so two parts never read as one.
    const std::uint64_t size = bytes.size();
    seed = base::fnv1a64(std::string_view(reinterpret_cast<const char*>(&size), sizeof size), seed);
    return base::fnv1a64(bytes, seed);
}

// A present but empty text must differ from an absent one: the first mixes "1" and then the empty
// string, the second only "0".
std::uint64_t mix_optional(std::uint64_t seed, const std::optional<std::string>& text) {
    return text ? mix(mix(seed, "1"), *text) : mix(seed, "0");
}

bool same_trimmed(std::string_view a, std::string_view b) {
    return i18n::text::trim(a) == i18n::text::trim(b);
}

}  // namespace

void set_panel_manual_slot(core::PanelChrome& chrome, std::uint8_t slot, float value) {
    if (!chrome.shader) chrome.shader = core::PanelShader{};
    viz::set_manual_slot(chrome.shader->manual, slot, value);
}

// The first call may come from another thread, so the object is moved to the application's. It is
// never deleted and so stays valid until the process ends.
PanelShaderErrorNotice& panel_shader_error_notice() {
    static PanelShaderErrorNotice* notice = [] {
        auto* n = new PanelShaderErrorNotice;
        if (auto* app = QCoreApplication::instance()) n->moveToThread(app->thread());
        return n;
    }();
    return *notice;
}

// No error clears the entry. The change is decided under the lock and told after it is released,
// because a directly connected slot may call panel_shader_error, which takes the same lock.
void set_panel_shader_error(std::uint64_t panel, std::optional<std::string> error) {
    auto& g = errors();
    bool changed = false;
    {
        std::unique_lock hold(g.lock);
        auto it = g.map.find(panel);
        if (error) {
            changed = it == g.map.end() || it->second != *error;
            if (changed) g.map[panel] = std::move(*error);
        } else if (it != g.map.end()) {
            g.map.erase(it);
            changed = true;
        }
    }
    // The paint step sets the same error on every frame: only a change is told.
    if (changed) Q_EMIT panel_shader_error_notice().changed(panel);
}

std::optional<std::string> panel_shader_error(std::uint64_t panel) {
    auto& g = errors();
    std::shared_lock hold(g.lock);
    auto it = g.map.find(panel);
    if (it == g.map.end()) return std::nullopt;
    return it->second;
}

void set_panel_shader_value(std::uint64_t panel, float value) {
    auto& g = values();
    std::unique_lock hold(g.lock);
    g.map[panel] = value;
}

void clear_panel_shader_value(std::uint64_t panel) {
    auto& g = values();
    std::unique_lock hold(g.lock);
    g.map.erase(panel);
}

float panel_shader_value(std::uint64_t panel) {
    auto& g = values();
    std::shared_lock hold(g.lock);
    auto it = g.map.find(panel);
    return it == g.map.end() ? 0.0f : it->second;
}

// A name takes precedence over the inline source: when the pool does not know it, the source stays
// empty and there is no surface, with no fallback to the inline text. The approval check is made
// on the text that would be drawn.
std::optional<ShaderSurfaceSetting> shader_surface_state(
    const std::optional<core::PanelShader>& setting, ShaderInsets insets) {
    if (!setting || !setting->enabled) return std::nullopt;
    std::string source;
    if (setting->name) {
        if (auto pooled = core::shader_by_name(*setting->name)) source = pooled->source;
    } else {
        source = setting->source;
    }
    if (i18n::text::trim(source).empty() || !shader_source_approved(source)) return std::nullopt;
    ShaderSurfaceSetting out;
    // Searched before the text is moved out below. It is a plain substring test, so the word in a
    // comment or a longer identifier counts too.
    out.reads_mask = source.find("mask") != std::string::npos;
    out.source = std::move(source);
    out.routes = setting->routes;
    out.manual = setting->manual;
    out.name = setting->name;
    out.path = setting->path;
    out.insets = insets;
    out.run_when_idle = setting->run_when_idle;
    return out;
}

// Slots without a value stay 0: all the playback ones without a player, and progress and length
// while the duration is unknown or 0, which also avoids a division by zero. At 60 s of a 240 s
// track slot 1 is 0.25 and slot 3 is 240. Slots 6 and 7 are left at 0; the former is the place of
// the cursor presence.
std::array<float, 8> shader_user_meta(WindowId window) {
    std::array<float, 8> meta{};
    if (auto context = window_audio_context(window); context && context->player) {
        const services::Player& player = *context->player;
        const auto& session = player.settings().session;
        meta[0] = session.muted ? 0.0f : std::clamp(float(session.volume), 0.0f, 1.0f);
        if (auto playing = player.now_playing()) {
            const double duration = playing->duration.value_or(0);
            if (duration > 0) {
                meta[1] = float(std::clamp(playing->position / duration, 0.0, 1.0));
                meta[3] = float(duration);
            }
        }
        meta[2] = player.is_playing() ? 1.0f : 0.0f;
    }
    const design::Color ground = design::mode_palette().bg_root;
    // Weighted by the Rec. 709 luma factors, which add up to 1, so an even grey of 0.5 gives 0.5.
    meta[4] = std::clamp(0.2126f * ground.r + 0.7152f * ground.g + 0.0722f * ground.b, 0.0f, 1.0f);
    // One meaning on every surface: 1 while the light theme is in force.
    meta[5] = design::palette_is_light() ? 1.0f : 0.0f;
    return meta;
}

// Each inset is held between 0 and half the extent, so two opposite ones can use up the rectangle
// but not turn it inside out. With a width of 100, insets of 70 and 10 become 50 and 10 and leave
// 40.
PaintRect shader_paint_rect(PaintRect bounds, ShaderInsets insets) {
    auto clamp = [](float inset, float extent) {
        return std::clamp(inset, 0.0f, std::max(0.0f, extent / 2));
    };
    const float left = clamp(insets.left, bounds.width), right = clamp(insets.right, bounds.width);
    const float top = clamp(insets.top, bounds.height);
    const float bottom = clamp(insets.bottom, bounds.height);
    return PaintRect{bounds.x + left, bounds.y + top, bounds.width - left - right,
                     bounds.height - top - bottom};
}

std::optional<std::string> poll_shader_file(ShaderFileWatch& watch,
                                            const std::filesystem::path& path,
                                            const panel_kit::Clock& clock, bool saved) {
    const panel_kit::Instant now = clock.now();
    // A save skips both this interval and the stamp comparison below, so the file is read at once.
    if (!saved && watch.checked && now - *watch.checked < kFileCheckEvery) return std::nullopt;
    watch.checked = now;
    const auto stamp = core::file_stamp(path);
    if (!stamp || (!saved && watch.primed && watch.stamp == stamp)) return std::nullopt;
    // The stamp is taken before the read, so a write landing in between shows as a new stamp at a
    // later check. It is kept even if the read fails or the text is not UTF-8; such a file is not
    // tried again until its stamp changes or a save forces it.
    watch.stamp = stamp;
    watch.primed = true;
    auto text = base::read_file(path);
    if (!text || !core::is_valid_utf8(*text)) return std::nullopt;
    return std::move(*text);
}

// Only fills in a state that start_frame has made; without one the build is not recorded.
void record_panel_shader_build(WindowId window, std::uint64_t panel, std::uint64_t build_key,
                               std::size_t program, const panel_kit::Clock& clock) {
    bool prune = false;
    {
        auto& g = draw_states();
        std::unique_lock hold(g.lock);
        auto it = g.map.find({window, panel});
        if (it != g.map.end()) {
            it->second.built = true;
            it->second.build_key = build_key;
            it->second.program = program;
        }
        prune = g.map.size() > kPruneAbove;
    }
    // Runs after the lock is released, since prune_draw_states takes the same one.
    if (prune) {
        prune_cursor_states(clock);
        prune_draw_states(clock);
    }
}

std::optional<std::string> failed_shader_build(WindowId window, std::uint64_t build_key) {
    auto& g = failed_builds();
    std::shared_lock hold(g.lock);
    auto it = g.map.find({window, build_key});
    if (it == g.map.end()) return std::nullopt;
    return it->second;
}

void record_failed_shader_build(WindowId window, std::uint64_t build_key, std::string error) {
    auto& g = failed_builds();
    std::unique_lock hold(g.lock);
    // emplace leaves an existing entry alone, so the first error recorded for a key is the one
    // kept.
    g.map.emplace(DrawKey{window, build_key}, std::move(error));
}

void prune_draw_states(const panel_kit::Clock& clock) {
    const panel_kit::Instant now = clock.now();
    auto& g = draw_states();
    std::unique_lock hold(g.lock);
    if (g.map.size() <= kPruneAbove) return;
    // A dropped state takes its live text and watch with it. The panel's next frame starts from
    // the setting's source and reads the file anew.
    std::erase_if(g.map,
                  [&](const auto& entry) { return now - entry.second.last_used >= kStateIdle; });
}

std::size_t draw_states_held() {
    auto& g = draw_states();
    std::shared_lock hold(g.lock);
    return g.map.size();
}

PanelShaderLiveNotice& panel_shader_live_notice() {
    static PanelShaderLiveNotice* notice = [] {
        auto* n = new PanelShaderLiveNotice;
        if (auto* app = QCoreApplication::instance()) n->moveToThread(app->thread());
        return n;
    }();
    return *notice;
}

// A panel may have states in several windows; the map is ordered by window id, so the lowest id
// with live text answers.
std::optional<std::string> panel_shader_live_source(std::uint64_t panel) {
    auto& g = draw_states();
    std::shared_lock hold(g.lock);
    for (const auto& [key, state] : g.map)
        if (key.second == panel && state.live_source) return state.live_source;
    return std::nullopt;
}

namespace detail {

std::uint64_t source_hash(std::string_view text) {
    return base::fnv1a64(text);
}

// Makes or refreshes the draw state, polls the file and copies the result out, all under one
// exclusive lock, so two callers cannot both take the same file change as new.
FrameStart start_frame(WindowId window, std::uint64_t panel, const ShaderSurfaceSetting& setting,
                       const panel_kit::Clock& clock, bool saved) {
    const std::uint64_t hash = source_hash(setting.source);
    const panel_kit::Instant now = clock.now();
    FrameStart out;
    auto& g = draw_states();
    std::unique_lock hold(g.lock);
    auto [it, fresh] = g.map.try_emplace({window, panel});
    DrawState& state = it->second;
    // The watch of a new state is left unprimed, so the poll below reads the file right away and
    // its text wins over the setting's if they differ.
    if (fresh) {
        state.source_hash = hash;
        state.last_used = now;
    }
    if (state.source_hash != hash) {
        // A new setting: the file it names is taken as it is now, so an
        // unchanged file is not read again.
        state.source_hash = hash;
        state.live_source.reset();
        state.watch = ShaderFileWatch{};
        // Counts as a check, so the poll below waits out the interval unless this is a save.
        state.watch.checked = now;
        if (setting.path) {
            state.watch.stamp = core::file_stamp(*setting.path);
            state.watch.primed = true;
        }
    }
    state.last_used = now;
    if (setting.path) {
        auto text = poll_shader_file(state.watch, *setting.path, clock, saved);
        const std::string& current = state.live_source ? *state.live_source : setting.source;
        // With `body` set any difference counts; without it, one that trimming removes is ignored.
        // The comparison is with the text now in force, so going back to the setting's source
        // after an edit is a change as well.
        if (text && (setting.body ? *text != current : !same_trimmed(*text, current))) {
            state.live_source = *text;
            out.approve = std::move(*text);
        }
    }
    out.source = state.live_source ? *state.live_source : setting.source;
    // The last build is reported even when the source has just changed; built_key tells which
    // inputs it was made from, so it has to be compared before the program is used.
    out.built = state.built;
    out.built_key = state.build_key;
    out.program = state.program;
    // Released before the signal, because a directly connected slot may call
    // panel_shader_live_source, which locks the same table.
    hold.unlock();
    if (out.approve) Q_EMIT panel_shader_live_notice().changed(panel);
    return out;
}

// The parts are mixed in a fixed order. A new pool revision or cover generation changes the key
// even when the source is the same, so neither an earlier build nor an earlier failure matches it.
std::uint64_t build_key(std::string_view source, const ShaderSurfaceSetting& setting,
                        std::uint64_t cover_generation) {
    std::uint64_t key = mix(base::kFnvOffset, source);
    key = mix_optional(key, setting.name);
    key = mix_optional(
        key, setting.path ? std::optional<std::string>(setting.path->string()) : std::nullopt);
    const std::uint64_t numbers[] = {core::shader_pool_revision(), cover_generation};
    return mix(key, std::string_view(reinterpret_cast<const char*>(numbers), sizeof numbers));
}

// A plain text search: a mention in a comment counts as binding the cover.
bool binds_cover(std::string_view source) {
    return source.find("@cover") != std::string_view::npos;
}

void approve(std::string_view source) {
    approve_shader_source(source);
}

}  // namespace detail

}  // namespace zyv::panel_api
