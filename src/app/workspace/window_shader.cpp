// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/window_shader.h"

#include "app/backdrop_visual/backdrop_visual.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVector4D>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <type_traits>
#include <utility>

#include "app/workspace/underlay.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "base/log.h"
#include "design/state/design_state.h"
#include "i18n/text_util.h"
#include "panel_api/shaders/cover_binding.h"
#include "panel_api/shaders/cursor_input.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_surface.h"
#include "panel_kit/windows/window_registry.h"
#include "viz/signals/signal_router.h"

namespace zyv::workspace {

namespace {

constexpr std::string_view kTarget = "zyv::workspace";
constexpr std::string_view kNotApproved =
    "this shader arrived with a workspace and hasn't been approved on this machine";

// One published value behind its own lock; readers copy.
template <class T>
class Slot {
public:
    // Hands out a copy made under the shared lock, so a caller can go on using it while another
    // value is set.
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

// The screen shader prepared for the windows that are not workspace
// windows, and those of them that carry it.
struct SpreadShader {
    std::optional<ShaderSource> prepared;
    std::vector<QPointer<QQuickWindow>> windows;
};

// State shared by the whole program, not kept per window. Each field has its own lock, so a reader
// that copies several fields may get them from different moments.
struct Published {
    Slot<bool> enabled;
    Slot<std::vector<core::Route>> routes;
    Slot<std::vector<core::SlotValue>> manual;
    Slot<viz::SlotLabels> labels;
    Slot<std::optional<std::string>> error;
    Slot<std::uint8_t> overlay;
    Slot<std::optional<std::string>> backdrop_error;
    Slot<std::optional<core::PostShaderConfig>> in_effect;
    Slot<SpreadShader> spread;
};

Published& published() {
    static Published p;
    return p;
}

// Guards the listener list below; whoever touches the list takes this lock first.
std::mutex& listeners_mutex() {
    static std::mutex m;
    return m;
}

std::vector<std::pair<std::uint64_t, std::function<void()>>>& state_listeners() {
    static std::vector<std::pair<std::uint64_t, std::function<void()>>> listeners;
    return listeners;
}

// Sets a value the settings page shows and tells its listeners when it
// moved: the file watch republishes it with no settings window asking.
template <class T>
void publish(Slot<T>& slot, std::type_identity_t<T> value) {
    // Comparing before storing keeps a refresh that changes nothing quiet, for example when
    // several workspace windows publish the same error in turn.
    const bool moved = slot.get() != value;
    slot.set(std::move(value));
    if (!moved) return;
    std::vector<std::function<void()>> calls;
    {
        // The callbacks are copied out and run after the lock is released. The mutex is not
        // recursive, so a listener that adds or removes a listener while it runs would otherwise
        // deadlock.
        std::lock_guard lock(listeners_mutex());
        for (const auto& entry : state_listeners()) calls.push_back(entry.second);
    }
    for (const auto& call : calls) call();
}

// Moves each time the overlay shader in effect is replaced.
std::atomic<std::uint64_t>& screen_revision() {
    static std::atomic<std::uint64_t> revision{0};
    return revision;
}

bool blank(std::string_view text) {
    return i18n::text::trim(text).empty();
}

ShaderResolution approved(std::string text, panel_api::ShaderOrigin origin) {
    // Text without approval becomes an error the settings can show, while approved text of nothing
    // but blanks means there is no shader.
    if (!panel_api::shader_source_approved(text)) return ShaderError{std::string(kNotApproved)};
    if (blank(text)) return ShaderNothing{};
    return ShaderSource{std::move(text), std::move(origin)};
}

// The window's two shader surfaces (WorkspaceWindow.qml places them) and
// what the frame step keeps between frames for the backdrop.
class ShaderSurfaces final : public QObject {
public:
    // The helper object is found again by this name among the workspace's children, so it must
    // stay unique there.
    static constexpr const char* kName = "window-shader-surfaces";
    explicit ShaderSurfaces(QObject* parent) : QObject(parent) { setObjectName(kName); }
    QPointer<panel_api::ShaderSurfaceState> screen, backdrop;
    /// Why the backdrop's setting gives nothing to build, or none.
    std::optional<std::string> backdrop_setting_error;
    /// The error the frame step last published for the backdrop.
    std::optional<std::string> backdrop_answer;
    core::PostShaderConfig backdrop_config;
    /// When the primary window last spread the screen shader.
    panel_kit::Instant last_spread{};
};

// Null until attach_window_shader_surfaces has run for the workspace; callers test for it.
ShaderSurfaces* surfaces_of(const Workspace& workspace) {
    return workspace.findChild<ShaderSurfaces*>(ShaderSurfaces::kName, Qt::FindDirectChildrenOnly);
}

panel_api::ShaderSurfaceState* surface_state(QQuickWindow* window, const char* name) {
    if (!window) return nullptr;
    // The window's own items are its QObject children, not its content
    // item's.
    auto* item = window->findChild<QQuickItem*>(name);
    // A missing item gives null, which callers take to mean that the window cannot show this
    // shader.
    if (!item) return nullptr;
    return qobject_cast<panel_api::ShaderSurfaceState*>(
        item->property("shaderState").value<QObject*>());
}

constexpr const char* kSpreadSurface = "window-screen-shader";

// Sets text and origin together so that errors are not attributed to a previous shader's name or
// path. Passing an empty text and origin is how the callers here stop a surface drawing.
void set_surface_source(panel_api::ShaderSurfaceState& surface, const std::string& text,
                        const panel_api::ShaderOrigin& origin) {
    surface.set_origin_name(origin.name ? QString::fromStdString(*origin.name) : QString());
    surface.set_origin_path(origin.path ? QString::fromStdString(origin.path->string())
                                        : QString());
    surface.set_source(QString::fromStdString(text));
}

// The screen surface draws the program the state installed, or nothing.
void sync_screen_surface(Workspace& workspace) {
    // Copies the state's active program text to the window's surface. It must run after
    // set_window_shader, because it reads the state back from the workspace.
    ShaderSurfaces* surfaces = surfaces_of(workspace);
    if (!surfaces || !surfaces->screen) return;
    const WindowShaderState* state = workspace.window_shader();
    if (state && state->program_active)
        set_surface_source(*surfaces->screen, state->active_source, state->active_origin);
    else
        set_surface_source(*surfaces->screen, {}, {});
}

void set_user_values(panel_api::ShaderSurfaceState& surface, const std::array<float, 8>& user) {
    // The eight values travel as two four-component vectors, so index 6, the pointer's presence,
    // arrives as the third component of userMeta1.
    surface.setProperty("userMeta0", QVector4D(user[0], user[1], user[2], user[3]));
    surface.setProperty("userMeta1", QVector4D(user[4], user[5], user[6], user[7]));
}

}  // namespace

std::variant<std::string, std::string> read_shader_text(const std::filesystem::path& path) {
    // Cleared first so that a stale code from an earlier call is not reported; when opening fails
    // without setting one, the message falls back to ENOENT.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      std::strerror(errno ? errno : ENOENT));
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, not the string stream: inserting an empty file sets the fail bit on
    // the latter, yet an empty file is a successful read of an empty text.
    if (in.bad())
        return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      std::strerror(errno ? errno : EIO));
    // Both alternatives are strings, so the index alone tells them apart: 0 holds the text, 1 the
    // error message. Use index(), not the type.
    return std::variant<std::string, std::string>(std::in_place_index<0>, text.str());
}

std::uint64_t screen_shader_revision() {
    return screen_revision().load();
}

ShaderResolution resolve_window_shader(const core::PostShaderConfig& config) {
    // A name wins over inline text, and inline text over a path. A name that is no longer found
    // gives nothing and does not fall through to the other two.
    if (config.name) {
        auto shader = core::shader_by_name(*config.name);
        if (!shader) return ShaderNothing{};
        return approved(shader->source,
                        panel_api::panel_shader_from_parts(*config.name, std::nullopt));
    }
    if (!blank(config.source)) return approved(config.source, {});
    if (!config.path) return ShaderNothing{};
    auto text = read_shader_text(*config.path);
    if (text.index() == 1)
        return ShaderError{"reading " + config.path->string() + ": " + std::get<1>(text)};
    return ShaderSource{std::move(std::get<0>(text)),
                        panel_api::panel_shader_from_parts(std::nullopt, *config.path)};
}

bool shader_file_changed(const WindowShaderState& state) {
    // Without a watched path the shader came from a name or inline text, and there is no file to
    // compare.
    if (!state.source_path) return false;
    return core::file_stamp(*state.source_path) != state.source_stamp;
}

// The program is released while the old state still tells which one it is; the surface is
// synchronised after the state is gone, which is what makes it draw nothing.
void clear_window_shader(Workspace& workspace) {
    if (const WindowShaderState* old = workspace.window_shader(); old && old->program_active)
        panel_api::release_shader_program(workspace.window_id(), old->program);
    workspace.set_window_shader(nullptr);
    sync_screen_surface(workspace);
    auto& p = published();
    publish(p.error, std::nullopt);
    p.labels.set({});
    publish(p.overlay, 0);
}

// Rebuilds one window's shader from the stored settings. It publishes the setting, resolves its
// text, prepares a new state that inherits the running program, and tries to build. Success swaps
// the program; failure publishes the error and installs the state with the old program still
// active.
void refresh_window_shader(Workspace& workspace) {
    const core::PostShaderConfig config = core::shared_settings()->post_shader;
    auto& p = published();
    p.enabled.set(config.enabled);
    p.routes.set(config.routes);
    p.manual.set(config.manual);
    // With several workspace windows the first one refreshed stores the new setting and moves the
    // revision; the rest find it equal, so one change counts once.
    if (p.in_effect.get() != config) {
        p.in_effect.set(config);
        ++screen_revision();
    }
    const ShaderResolution resolved = resolve_window_shader(config);
    if (!config.enabled) {
        // Clearing empties the labels, so they are parsed again afterwards; this way a disabled
        // shader still has its slot names published.
        clear_window_shader(workspace);
        if (const auto* source = std::get_if<ShaderSource>(&resolved))
            p.labels.set(viz::parse_slot_labels(source->text));
        return;
    }
    std::optional<std::filesystem::path> watched;
    // Repeats the precedence of resolve_window_shader: a path is watched just when neither a name
    // nor inline text overrides it. The two must be changed together.
    if (!config.name && blank(config.source) && config.path) watched = config.path;
    const WindowShaderState* old = workspace.window_shader();
    const bool was_active = old && old->program_active;

    auto state = std::make_unique<WindowShaderState>();
    state->source_path = watched;
    if (watched) state->source_stamp = core::file_stamp(*watched);
    state->started = state->last_check = std::chrono::steady_clock::now();
    // The first frame after a build always hands its values.
    state->last_user_values.fill(std::numeric_limits<float>::quiet_NaN());
    // A failed build keeps the program that runs.
    state->program_active = was_active;
    if (was_active) {
        // The inherited text and origin belong to the program that runs, not to the new setting,
        // and are replaced only once a new build succeeds.
        state->program = old->program;
        state->active_source = old->active_source;
        state->active_origin = old->active_origin;
    }
    state->run_when_idle = config.run_when_idle;

    if (const auto* error = std::get_if<ShaderError>(&resolved)) {
        base::log_warn(kTarget, "post shader: {}", error->text);
        publish(p.error, error->text);
        // The state is installed despite the error because it carries the watched path and stamp;
        // the frame step then notices a corrected file and tries again.
        workspace.set_window_shader(std::move(state));
        return;
    }
    const auto* source = std::get_if<ShaderSource>(&resolved);
    if (!source) {
        clear_window_shader(workspace);
        return;
    }
    p.labels.set(viz::parse_slot_labels(source->text));
    // The published value is 0 with no shader, 1 for a shader without an overlay declaration and 2
    // for one that declares it.
    publish(p.overlay, panel_api::shader_declares_overlay(source->text) ? 2 : 1);
    state->binds_cover = panel_api::shader_binds_cover(source->text);
    state->uses_cursor = panel_api::shader_uses_cursor(source->text);
    if (state->binds_cover) {
        // The generation is remembered so that workspace_frame can compare it with the current
        // one; a difference there brings the code back here to build with the new cover.
        state->cover_generation = panel_api::shader_cover_image(workspace.window_id());
        if (auto art = panel_api::cover_image_for_window(workspace.window_id()))
            state->cover = *art;
    }
    auto built = panel_api::build_shader_program(workspace.window_id(), source->text,
                                                 source->origin, state->cover);
    if (built) {
        // The old program is given up after the new one exists, so a failed build never leaves the
        // window without the one it was drawing.
        if (was_active) panel_api::release_shader_program(workspace.window_id(), state->program);
        state->program = *built;
        state->program_active = true;
        state->active_source = source->text;
        state->active_origin = source->origin;
        publish(p.error, std::nullopt);
    } else {
        base::log_warn(kTarget, "post shader: {}", built.error().message);
        publish(p.error, built.error().message);
    }
    // Reached after a failed build too. The surface is then set from the inherited active text, so
    // the earlier picture stays.
    workspace.set_window_shader(std::move(state));
    sync_screen_surface(workspace);
}

namespace {

// A new prepared shader: the windows that carried the old one give it up
// when none replaces it, and are asked again by the next spread.
void set_spread_shader(std::optional<ShaderSource> prepared) {
    // Takes the list of windows before replacing it. The new entry starts with an empty list, so
    // windows that carried the old text are no longer skipped by spread_screen_shader and receive
    // the new one.
    auto& p = published();
    const SpreadShader old = p.spread.get();
    if (!prepared)
        for (const auto& window : old.windows)
            if (auto* surface = surface_state(window, kSpreadSurface)) {
                set_surface_source(*surface, {}, {});
                surface->set_cover_window(panel_api::kNoWindow);
            }
    p.spread.set(SpreadShader{std::move(prepared), {}});
}

// The screen shader for the other windows: the primary workspace window's
// program, while the setting asks for every window.
std::optional<ShaderSource> prepared_for_others(const core::PostShaderConfig& config) {
    // Relies on the primary workspace having been refreshed already. It takes the text that is
    // active there, so after a failed edit the other windows get the earlier working shader rather
    // than the broken one.
    if (!config.enabled || !config.all_windows) return std::nullopt;
    Workspace* primary = primary_workspace();
    const WindowShaderState* state = primary ? primary->window_shader() : nullptr;
    if (!state || !state->program_active) return std::nullopt;
    return ShaderSource{state->active_source, state->active_origin};
}

}  // namespace

// The order matters: the workspace windows build first, the primary's result is then prepared for
// the others, and only then is it spread and a redraw requested.
void refresh_workspace_windows() {
    const auto shared = core::shared_settings();
    const core::Settings& settings = *shared;
    core::set_window_shader_on(settings.post_shader.enabled);
    // Every workspace window builds its own shader; the other windows take
    // the primary one's when it applies to them all.
    for (Workspace* w : workspace_windows()) refresh_window_shader(*w);
    set_spread_shader(prepared_for_others(settings.post_shader));
    spread_screen_shader();
    for (QQuickWindow* window : panel_kit::visible_windows()) window->requestUpdate();
}

void spread_screen_shader() {
    auto& p = published();
    // Works on a copy, which is written back at the end only if a window joined.
    SpreadShader spread = p.spread.get();
    if (!spread.prepared) return;
    std::vector<QQuickWindow*> skip;
    for (Workspace* w : workspace_windows()) skip.push_back(w->window());
    for (const auto& window : spread.windows) skip.push_back(window);
    // A shader of the cover draws the primary window's: a settings or tool
    // window has no player, and a pop-out's plays the same track.
    Workspace* primary = primary_workspace();
    panel_api::WindowId cover = panel_api::kNoWindow;
    if (primary && panel_api::shader_binds_cover(spread.prepared->text))
        cover = primary->window_id();
    // The primary window hands its values only when they change: a window
    // that joins starts from the ones it draws with now, or a shader whose
    // hand-set slots tint the picture draws black until the music moves.
    ShaderSurfaces* own = primary ? surfaces_of(*primary) : nullptr;
    panel_api::ShaderSurfaceState* drawn = own ? own->screen.data() : nullptr;
    bool added = false;
    // A window without the surface (the screen shader's own Keep or Revert
    // countdown) stays unshaded.
    for (QQuickWindow* window : panel_kit::visible_windows()) {
        // Workspace windows draw their own shader, and windows already listed have this text, so
        // repeated calls touch newcomers alone.
        if (std::find(skip.begin(), skip.end(), window) != skip.end()) continue;
        auto* surface = surface_state(window, kSpreadSurface);
        if (!surface) continue;
        surface->set_cover_window(cover);
        if (drawn) {
            surface->set_slots(drawn->slots());
            surface->setProperty("userMeta0", drawn->property("userMeta0"));
            surface->setProperty("userMeta1", drawn->property("userMeta1"));
            surface->set_running(drawn->running());
        }
        set_surface_source(*surface, spread.prepared->text, spread.prepared->origin);
        spread.windows.emplace_back(window);
        added = true;
    }
    if (!added) return;
    // Windows closed since the last spread left null pointers in the list; they are dropped here.
    std::erase_if(spread.windows, [](const auto& w) { return w.isNull(); });
    p.spread.set(std::move(spread));
}

// Closed windows may still be listed as null until the next one joins, so they are filtered out
// for the caller.
std::vector<QQuickWindow*> screen_shader_windows() {
    std::vector<QQuickWindow*> out;
    for (const auto& window : published().spread.get().windows)
        if (window) out.push_back(window);
    return out;
}

// Computes the sixteen slots of the screen shader. Hand-set values go in first. If there are
// routes, enabled ones with a signal value write over them and the pool is ignored, even when
// every route is disabled. Without routes the pool values fill the slots that were not set by
// hand.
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
            // The signal moves the value between the route's ends: from 0.2 to 1.0 with a signal
            // of 0.5 gives 0.2 + 0.5 * 0.8 = 0.6. A route falling below zero is held at 0.
            const float value = std::max(0.0f, route.from + *v * (route.to - route.from));
            viz::set_slot_by_target(slots, route.target, value);
        }
        return slots;
    }
    // Pool values go by position. With slot 1 set by hand and a pool of three, slots 0 and 2 take
    // pool values 0 and 2; value 1 is passed over, not shifted.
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

void set_screen_shader_error(std::optional<std::string> error) {
    // An empty message is stored as no error, so readers need to test only whether a value is
    // present.
    if (error && error->empty()) error.reset();
    publish(published().error, std::move(error));
}

std::optional<std::string> backdrop_shader_error() {
    return published().backdrop_error.get();
}

void set_backdrop_shader_error(std::optional<std::string> error) {
    if (error && error->empty()) error.reset();
    publish(published().backdrop_error, std::move(error));
}

// Ids count up from 1 and are not reused, so removing by an old id cannot hit a later listener.
// The counter is advanced under the list's lock.
std::uint64_t add_shader_state_listener(std::function<void()> listener) {
    static std::uint64_t next = 0;
    std::lock_guard lock(listeners_mutex());
    state_listeners().emplace_back(++next, std::move(listener));
    return next;
}

void remove_shader_state_listener(std::uint64_t id) {
    std::lock_guard lock(listeners_mutex());
    std::erase_if(state_listeners(), [id](const auto& entry) { return entry.first == id; });
}

std::optional<core::PostShaderConfig> screen_shader_in_effect() {
    return published().in_effect.get();
}

// Replaces the published values without storing a setting or telling listeners. They are read when
// a frame next hands its slots, and last until a refresh copies the settings over them.
void set_screen_shader_manual(std::vector<core::SlotValue> manual) {
    published().manual.set(std::move(manual));
}

void set_screen_shader_routes(std::vector<core::Route> routes) {
    published().routes.set(std::move(routes));
}

bool backdrop_setting_is_empty(const core::PostShaderConfig& config) {
    // The all-windows and run-when-idle flags do not count, so a disabled setting that differs
    // only in those is still treated as empty.
    return !config.enabled && config.source.empty() && !config.name && !config.path &&
           config.routes.empty() && config.manual.empty();
}

namespace {

// The backdrop surface takes the live setting's text when it resolves and
// compiles; a setting that fails leaves the text that drew before.
void refresh_backdrop_surface(Workspace& workspace) {
    ShaderSurfaces* surfaces = surfaces_of(workspace);
    const auto config = core::shader_pass_config();
    const bool shown =
        underlay_layers(backdrop_visual::backdrop_layer(workspace.window_id(), true),
                        design::backdrop_all_windows(), true, config)
            .shader;
    std::optional<ShaderSource> source;
    // Runs before the surfaces are looked up, so the outcome is published even for a workspace
    // that has no surfaces attached.
    if (shown) source = prepare_backdrop_shader_layer(workspace.window_id());
    if (!surfaces) return;
    surfaces->backdrop_setting_error = shown ? backdrop_shader_error() : std::nullopt;
    // Both members start from the error just published, so the frame step does not publish it a
    // second time; it speaks up when the surface's own build gives a different answer.
    surfaces->backdrop_answer = surfaces->backdrop_setting_error;
    // A hidden layer gets a default configuration, so no routes or hand-set values of a disabled
    // setting linger.
    surfaces->backdrop_config = config && shown ? *config : core::PostShaderConfig{};
    if (!surfaces->backdrop) return;
    if (source)
        set_surface_source(*surfaces->backdrop, source->text, source->origin);
    else if (!shown || !surfaces->backdrop_setting_error)
        set_surface_source(*surfaces->backdrop, {}, {});
}

}  // namespace

void refresh_backdrop_shader_layers() {
    for (Workspace* w : workspace_windows()) refresh_backdrop_surface(*w);
}

void apply_window_shader(std::optional<core::PostShaderConfig> config) {
    // An empty setting is stored as none at all.
    if (config && backdrop_setting_is_empty(*config)) config.reset();
    // The live setting goes first because the refresh below reads it back through
    // shader_pass_config; the settings record keeps the same value for later.
    core::set_shader_pass_config(config);
    core::update_settings([&](core::Settings& s) { s.look.bundle.backdrop_shader = config; });
    refresh_backdrop_shader_layers();
    refresh_all_windows();
}

void refresh_all_windows() {
    for (QQuickWindow* window : panel_kit::visible_windows()) window->requestUpdate();
}

bool window_shader_file_due(WindowShaderState& state, panel_kit::Instant now) {
    // Called on frames, so the file is looked at no more than about once a second; exactly one
    // second is still too early. The time is noted whether or not the file changed.
    if (now - state.last_check <= std::chrono::seconds(1)) return false;
    state.last_check = now;
    return shader_file_changed(state);
}

// Decides whether a frame hands new values to the surface and whether it keeps animating. Values
// are handed while the feed is fresh, signals are active or the user values differ, and once more
// on the frame after the feed stops. With unchanged user values and quiet signals, fresh frames
// yes, no, no therefore give hand yes, yes, no.
WindowFrame window_frame_feed(WindowShaderState& state, bool fresh, bool signals_active,
                              const std::array<float, 8>& user) {
    const bool was_fresh = state.feed_fresh;
    state.feed_fresh = fresh;
    const bool active = !fresh && signals_active;
    const bool pointer = user[6] > 0 && state.uses_cursor;
    WindowFrame out;
    // The NaN values a new state starts with compare unequal to anything, themselves included, so
    // the first frame cannot take this early return.
    if (user == state.last_user_values && !was_fresh && !fresh && !active) {
        out.running = state.run_when_idle || pointer;
        return out;
    }
    state.last_user_values = user;
    out.hand = true;
    out.running = fresh || active || state.run_when_idle || pointer;
    return out;
}

std::array<float, 8> window_user_values(Workspace& workspace) {
    // The same facts every panel's shader reads, and the window's pointer.
    std::array<float, 8> user = panel_api::shader_user_meta(workspace.window_id());
    const WindowShaderState* state = workspace.window_shader();
    // The pointer's presence replaces the general value only for a screen shader that reads the
    // cursor.
    if (state && state->uses_cursor && workspace.window())
        user[6] = panel_api::cursor_presence(workspace.window());
    return user;
}

// The per-frame step of a workspace window. The primary spreads the shader to new windows, then
// the file and cover are checked, the screen surface and the windows sharing its shader get their
// values, and last the backdrop is fed and its build error reported.
void workspace_frame(Workspace& workspace, const panel_kit::Clock& clock) {
    ShaderSurfaces* surfaces = surfaces_of(workspace);
    viz::SignalRouter* router = workspace.context().signals.get();
    bool fresh = false, active = false, asked = false;
    auto feed = [&] {
        // Asks the router at most once a frame, and just if a shader needs it, so the screen and
        // the backdrop work from the same answer. Without a router both flags stay false.
        if (asked || !router) return;
        asked = true;
        fresh = router->feed_recently_fed();
        active = !fresh && router->signals_active();
    };
    const bool primary = primary_workspace() == &workspace;
    // A window opened since is given the screen shader within a second.
    if (primary && surfaces && clock.now() - surfaces->last_spread >= std::chrono::seconds(1)) {
        surfaces->last_spread = clock.now();
        spread_screen_shader();
    }
    if (WindowShaderState* state = workspace.window_shader()) {
        if (window_shader_file_due(*state, clock.now()))
            QTimer::singleShot(0, qApp, [] { refresh_workspace_windows(); });
        // A new cover is bound by building the shader again at once.
        if (state->binds_cover &&
            panel_api::shader_cover_image(workspace.window_id()) != state->cover_generation) {
            refresh_window_shader(workspace);
            // The refresh has replaced the state, or removed it, so the pointer is fetched again
            // and tested below.
            state = workspace.window_shader();
        }
        if (state && state->program_active && surfaces && surfaces->screen) {
            std::vector<panel_api::ShaderSurfaceState*> others;
            if (primary)
                for (QQuickWindow* other : screen_shader_windows())
                    if (auto* surface = surface_state(other, kSpreadSurface))
                        others.push_back(surface);
            feed();
            const std::array<float, 8> user = window_user_values(workspace);
            const WindowFrame frame = window_frame_feed(*state, fresh, active, user);
            if (frame.hand) {
                const PublishedShader published = published_screen_shader();
                std::vector<float> pool_values;
                // The pool is collected only when no routes exist, because frame_slot_values
                // ignores it otherwise.
                if (published.routes.empty() && router)
                    for (const auto& signal : router->signal_snapshot()) {
                        if (pool_values.size() == 16) break;
                        // A signal without a value counts as 0 instead of being left out, which
                        // would move the later signals to the wrong slots.
                        pool_values.push_back(router->signal_value(signal.id).value_or(0.0f));
                    }
                const auto slots = frame_slot_values(
                    published.manual, published.routes,
                    [router](std::uint64_t id) -> std::optional<float> {
                        return router ? router->signal_value(id) : std::nullopt;
                    },
                    pool_values);
                surfaces->screen->set_slots(slots);
                set_user_values(*surfaces->screen, user);
                // The other windows carrying it draw with the same values.
                for (auto* surface : others) {
                    surface->set_slots(slots);
                    set_user_values(*surface, user);
                }
            }
            // Set on frames that hand no values as well; that is how the animation stops once the
            // input goes quiet.
            surfaces->screen->set_running(frame.running);
            for (auto* surface : others) surface->set_running(frame.running);
        }
    }
    // An empty source means that no backdrop shader is installed, so nothing is computed for it.
    if (surfaces && surfaces->backdrop && !surfaces->backdrop->source().isEmpty()) {
        feed();
        const core::PostShaderConfig& config = surfaces->backdrop_config;
        // The backdrop is prepared as a panel's shader is: hand-set values
        // clamped, routes over them, no pool order.
        viz::ShaderSlots slots{};
        if (router)
            slots = viz::compute_slot_values(config.manual, config.routes, *router);
        else
            viz::apply_manual_slots(slots, config.manual);
        std::array<float, 16> values{};
        std::copy(slots.values.begin(), slots.values.end(), values.begin());
        surfaces->backdrop->set_slots(values);
        set_user_values(*surfaces->backdrop, window_user_values(workspace));
        surfaces->backdrop->set_running(fresh || active || config.run_when_idle);
        // After the paint: the build's own error over the setting's, told
        // when it changes. An error an operation stored in between (a file
        // that could not be written or read) stands until then.
        const QString built = surfaces->backdrop->error();
        std::optional<std::string> answer = built.isEmpty()
                                                ? surfaces->backdrop_setting_error
                                                : std::optional<std::string>(built.toStdString());
        // Comparing with the last answer this step gave, not with the published error, is what
        // lets an error stored by another operation stand until the build's answer changes.
        if (answer != surfaces->backdrop_answer) {
            surfaces->backdrop_answer = answer;
            set_backdrop_shader_error(std::move(answer));
        }
    }
}

void attach_window_shader_surfaces(Workspace& workspace) {
    QQuickWindow* window = workspace.window();
    // Makes a second call harmless: one set of surfaces and one frame connection per workspace.
    // The workspace must have its window by now, or nothing is attached.
    if (!window || surfaces_of(workspace)) return;
    auto* surfaces = new ShaderSurfaces(&workspace);
    surfaces->screen = surface_state(window, "workspace-screen-shader");
    surfaces->backdrop = surface_state(window, "workspace-backdrop-shader");
    // afterAnimating is emitted on the GUI thread before the scene graph is synchronised, so
    // values set in this handler are in place for the frame about to be drawn. The workspace as
    // context ends the connection with it.
    QObject::connect(window, &QQuickWindow::afterAnimating, &workspace,
                     [w = &workspace] { workspace_frame(*w, panel_kit::steady_clock()); });
    // A window that opens takes the focus: it gets the screen shader then,
    // not only with the primary window's next frame.
    static const bool spread_on_focus = [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::focusWindowChanged, app,
                             [] { spread_screen_shader(); });
        return true;
    }();
    (void)spread_on_focus;
    // A shader may have been built before the surfaces existed, when the synchronisation had
    // nowhere to write; both surfaces are therefore brought up to date here.
    sync_screen_surface(workspace);
    refresh_backdrop_surface(workspace);
}

}  // namespace zyv::workspace
