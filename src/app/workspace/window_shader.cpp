// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/window_shader.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <shared_mutex>
#include <sstream>

#include "app/workspace/underlay.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "base/log.h"
#include "design/state/design_state.h"
#include "i18n/text_util.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::workspace {

namespace {

constexpr std::string_view kTarget = "zyv::workspace";
constexpr std::string_view kNotApproved =
    "this shader arrived with a workspace and hasn't been approved on this machine";

// One published value behind its own lock; readers copy.
template <class T>
class Slot {
public:
    T get() const {
        std::shared_lock lock(mutex_);
        return value_;
    }
    // The old value is released after the lock.
    void set(T value) {
        {
            std::unique_lock lock(mutex_);
            std::swap(value_, value);
        }
    }

private:
    mutable std::shared_mutex mutex_;
    T value_{};
};

struct Published {
    Slot<bool> enabled;
    Slot<std::vector<core::Route>> routes;
    Slot<std::vector<core::SlotValue>> manual;
    Slot<viz::SlotLabels> labels;
    Slot<std::optional<std::string>> error;
    Slot<std::uint8_t> overlay;
    Slot<std::optional<std::string>> backdrop_error;
    Slot<std::optional<core::PostShaderConfig>> in_effect;
};

Published& published() {
    static Published p;
    return p;
}

bool blank(std::string_view text) {
    return i18n::text::trim(text).empty();
}

ShaderResolution approved(std::string text, panel_api::ShaderOrigin origin) {
    if (!panel_api::shader_source_approved(text)) return ShaderError{std::string(kNotApproved)};
    if (blank(text)) return ShaderNothing{};
    return ShaderSource{std::move(text), std::move(origin)};
}

constexpr const char* kWatchTimer = "shader-file-watch";

// While a shader read from a file is set up, its stamp is looked at once a
// second; nothing runs per frame while no program draws.
void watch_shader_file(Workspace& workspace) {
    auto* timer = workspace.findChild<QTimer*>(kWatchTimer, Qt::FindDirectChildrenOnly);
    const WindowShaderState* state = workspace.window_shader();
    if (!state || !state->source_path) {
        if (timer) timer->stop();
        return;
    }
    if (!timer) {
        timer = new QTimer(&workspace);
        timer->setObjectName(kWatchTimer);
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, &workspace, [w = &workspace] {
            const WindowShaderState* s = w->window_shader();
            if (s && shader_file_changed(*s))
                QTimer::singleShot(0, qApp, [] { refresh_workspace_windows(); });
        });
    }
    timer->start();
}

// The file's text, or the system's reason it could not be read.
std::variant<std::string, std::string> read_text(const std::filesystem::path& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      std::strerror(errno ? errno : ENOENT));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      std::strerror(errno ? errno : EIO));
    return std::variant<std::string, std::string>(std::in_place_index<0>, text.str());
}

}  // namespace

ShaderResolution resolve_window_shader(const core::PostShaderConfig& config) {
    if (config.name) {
        auto shader = core::shader_by_name(*config.name);
        if (!shader) return ShaderNothing{};
        return approved(shader->source, panel_api::panel_shader_from_parts(*config.name, std::nullopt));
    }
    if (!blank(config.source)) return approved(config.source, {});
    if (!config.path) return ShaderNothing{};
    auto text = read_text(*config.path);
    if (text.index() == 1)
        return ShaderError{"reading " + config.path->string() + ": " + std::get<1>(text)};
    return ShaderSource{std::move(std::get<0>(text)),
                        panel_api::panel_shader_from_parts(std::nullopt, *config.path)};
}

bool shader_file_changed(const WindowShaderState& state) {
    if (!state.source_path) return false;
    return core::file_stamp(*state.source_path) != state.source_stamp;
}

void clear_window_shader(Workspace& workspace) {
    if (const WindowShaderState* old = workspace.window_shader(); old && old->program_active)
        panel_api::release_shader_program(workspace.window_id(), old->program);
    workspace.set_window_shader(nullptr);
    watch_shader_file(workspace);
    auto& p = published();
    p.error.set(std::nullopt);
    p.labels.set({});
    p.overlay.set(0);
}

void refresh_window_shader(Workspace& workspace) {
    const core::PostShaderConfig config = core::shared_settings()->post_shader;
    auto& p = published();
    p.enabled.set(config.enabled);
    p.routes.set(config.routes);
    p.manual.set(config.manual);
    p.in_effect.set(config);
    const ShaderResolution resolved = resolve_window_shader(config);
    if (!config.enabled) {
        clear_window_shader(workspace);
        if (const auto* source = std::get_if<ShaderSource>(&resolved))
            p.labels.set(viz::parse_slot_labels(source->text));
        return;
    }
    std::optional<std::filesystem::path> watched;
    if (!config.name && blank(config.source) && config.path) watched = config.path;
    const WindowShaderState* old = workspace.window_shader();
    const bool was_active = old && old->program_active;

    auto state = std::make_unique<WindowShaderState>();
    state->source_path = watched;
    if (watched) state->source_stamp = core::file_stamp(*watched);
    state->started = state->last_check = std::chrono::steady_clock::now();
    // A failed build keeps the program that runs.
    state->program_active = was_active;
    if (was_active) state->program = old->program;
    state->run_when_idle = config.run_when_idle;

    if (const auto* error = std::get_if<ShaderError>(&resolved)) {
        base::log_warn(kTarget, "post shader: {}", error->text);
        p.error.set(error->text);
        workspace.set_window_shader(std::move(state));
        watch_shader_file(workspace);
        return;
    }
    const auto* source = std::get_if<ShaderSource>(&resolved);
    if (!source) {
        clear_window_shader(workspace);
        return;
    }
    p.labels.set(viz::parse_slot_labels(source->text));
    p.overlay.set(panel_api::shader_declares_overlay(source->text) ? 2 : 1);
    state->binds_cover = panel_api::shader_binds_cover(source->text);
    state->uses_cursor = panel_api::shader_uses_cursor(source->text);
    if (state->binds_cover) {
        panel_api::shader_cover_image(workspace.window_id());
        if (auto art = panel_api::cover_image_for_window(workspace.window_id()))
            state->cover = *art;
    }
    auto built = panel_api::build_shader_program(workspace.window_id(), source->text,
                                                 source->origin, state->cover);
    if (built) {
        if (was_active) panel_api::release_shader_program(workspace.window_id(), state->program);
        state->program = *built;
        state->program_active = true;
        p.error.set(std::nullopt);
    } else {
        base::log_warn(kTarget, "post shader: {}", built.error().message);
        p.error.set(built.error().message);
    }
    workspace.set_window_shader(std::move(state));
    watch_shader_file(workspace);
}

void refresh_workspace_windows() {
    const auto shared = core::shared_settings();
    const core::Settings& settings = *shared;
    core::set_window_shader_on(settings.post_shader.enabled);
    // Every workspace window builds its own shader; no other window carries
    // one while no program can be built.
    for (Workspace* w : workspace_windows()) refresh_window_shader(*w);
    for (QQuickWindow* window : panel_kit::visible_windows()) window->requestUpdate();
}

std::array<float, 16> frame_slot_values(
    const std::vector<core::SlotValue>& manual, const std::vector<core::Route>& routes,
    const std::function<std::optional<float>(std::uint64_t signal)>& signal_value,
    std::span<const float> pool_values) {
    std::array<float, 16> slots{};
    std::array<bool, 16> hand_set{};
    for (const auto& [slot, value] : manual) {
        if (slot >= slots.size()) continue;
        slots[slot] = value;
        hand_set[slot] = true;
    }
    if (!routes.empty()) {
        for (const auto& route : routes) {
            if (!route.enabled) continue;
            auto v = signal_value(route.signal);
            if (!v) continue;
            const float value = std::max(0.0f, route.from + *v * (route.to - route.from));
            viz::set_slot_by_target(slots, route.target, value);
        }
        return slots;
    }
    for (std::size_t i = 0; i < slots.size() && i < pool_values.size(); ++i)
        if (!hand_set[i]) slots[i] = pool_values[i];
    return slots;
}

PublishedShader published_screen_shader() {
    auto& p = published();
    return PublishedShader{p.enabled.get(), p.routes.get(), p.manual.get(),
                           p.labels.get(),  p.error.get(),  p.overlay.get()};
}

std::optional<std::string> screen_shader_error() {
    return published().error.get();
}

std::optional<std::string> backdrop_shader_error() {
    return published().backdrop_error.get();
}

void set_backdrop_shader_error(std::optional<std::string> error) {
    if (error && error->empty()) error.reset();
    published().backdrop_error.set(std::move(error));
}

std::optional<core::PostShaderConfig> screen_shader_in_effect() {
    return published().in_effect.get();
}

void set_screen_shader_manual(std::vector<core::SlotValue> manual) {
    published().manual.set(std::move(manual));
}

void set_screen_shader_routes(std::vector<core::Route> routes) {
    published().routes.set(std::move(routes));
}

bool backdrop_setting_is_empty(const core::PostShaderConfig& config) {
    return !config.enabled && config.source.empty() && !config.name && !config.path &&
           config.routes.empty() && config.manual.empty();
}

void refresh_backdrop_shader_layers() {
    const auto config = core::shader_pass_config();
    for (Workspace* w : workspace_windows())
        if (underlay_layers(false, design::backdrop_all_windows(), true, config).shader)
            prepare_backdrop_shader_layer(w->window_id());
}

void apply_window_shader(std::optional<core::PostShaderConfig> config) {
    if (config && backdrop_setting_is_empty(*config)) config.reset();
    core::set_shader_pass_config(config);
    core::update_settings([&](core::Settings& s) { s.look.bundle.backdrop_shader = config; });
    refresh_backdrop_shader_layers();
    for (QQuickWindow* window : panel_kit::visible_windows()) window->requestUpdate();
}

}  // namespace zyv::workspace
