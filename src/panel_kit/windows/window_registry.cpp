#include "panel_kit/windows/window_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

#include "design/state/design_state.h"
#include "design/state/window_themes.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/focus_return.h"
#include "panel_kit/windows/memory_return.h"

namespace zyv::panel_kit {
namespace {

struct Entry {
    QQuickWindow* window;
    WindowId id;
    WindowThemeState* theme;  // child of the window
    // Kept so that the window has a guard from the start: a guard made while
    // it is being destroyed then reads null (see `dying`).
    QPointer<QQuickWindow> guard;
    bool shows_backdrop = false;
    int backdrop_items = 0;
    WindowId palette_source = 0;
    std::uint64_t activated = 0;  // when it last became active; 0 never
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

WindowId g_next_id = 1;
std::uint64_t g_activations = 0;

std::vector<QPointer<QQuickWindow>>& graveyard() {
    static std::vector<QPointer<QQuickWindow>> list;
    return list;
}

std::optional<design::ArtTint>& playing_tint() {
    static std::optional<design::ArtTint> tint;
    return tint;
}

bool paints_backdrop(const Entry& e) {
    return e.shows_backdrop || (e.backdrop_items > 0 && design::backdrop_all_windows());
}

// A window that paints the backdrop gets the cover's tint; one that does not
// gets none, which matters only when it held one (asking would give it a
// theme record, and a window with one fades where the others switch).
void give_art(const Entry& e) {
    const design::WindowKey key{e.id};
    const std::optional<design::ArtTint> tint = paints_backdrop(e) ? playing_tint() : std::nullopt;
    if (!tint && !design::window_art(key)) return;
    design::set_window_art(key, tint, design::Clock::now());
}

Entry* find(const QQuickWindow* window) {
    auto& list = entries();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.window == window; });
    return it == list.end() ? nullptr : &*it;
}

// Qt clears a window's guards before its destroyed signal: a window they read
// null for is going, and must not be listed again by a slot of that signal or
// a child that goes after it (the list would keep it after it is gone).
bool dying(QQuickWindow* window) {
    return QPointer<QQuickWindow>(window).isNull();
}

Entry& ensure(QQuickWindow* window) {
    if (Entry* e = find(window)) return *e;
    if (dying(window)) {
        // A record kept nowhere, with no window id and the shared theme.
        static Entry scratch{};
        scratch = Entry{window, 0, WindowThemeState::detached(), {}};
        return scratch;
    }
    const WindowId id = g_next_id++;
    auto* theme = new WindowThemeState(window, id);
    entries().push_back(Entry{window, id, theme, window});
    new FocusReturn(window);
    // The active window's theme is the one the rest of the program shows.
    QObject::connect(window, &QWindow::activeChanged, theme, [window, id] {
        if (window->isActive())
            if (Entry* e = find(window)) e->activated = ++g_activations;
        design::select_window_palette(design::WindowKey{palette_key_of(id)}, window->isActive());
    });
    QObject::connect(window, &QObject::destroyed, [window, id] {
        // The guard outlives the rest of the destruction, so that `dying`
        // still finds the window's cleared guard record; dropped after.
        if (Entry* e = find(window)) graveyard().push_back(std::move(e->guard));
        std::erase_if(entries(), [&](const Entry& e) { return e.window == window; });
        design::forget_window(design::WindowKey{id});
        if (graveyard().size() == 1 && QCoreApplication::instance())
            QTimer::singleShot(0, QCoreApplication::instance(), [] { graveyard().clear(); });
        // What the window drew and held is free now, but resident in the
        // arenas of the threads that made it.
        MemoryReturn::instance().request();
    });
    give_art(entries().back());
    return entries().back();
}

}  // namespace

WindowId register_window(QQuickWindow* window) {
    return ensure(window).id;
}

std::optional<WindowId> window_id(const QQuickWindow* window) {
    if (const Entry* e = find(window)) return e->id;
    return std::nullopt;
}

QQuickWindow* window_by_id(WindowId id) {
    for (const Entry& e : entries())
        if (e.id == id) return e.window;
    return nullptr;
}

std::vector<QQuickWindow*> registered_windows() {
    std::vector<QQuickWindow*> out;
    for (const Entry& e : entries()) out.push_back(e.window);
    return out;
}

std::vector<QQuickWindow*> visible_windows() {
    std::vector<QQuickWindow*> out;
    for (const Entry& e : entries())
        if (e.window->isVisible()) out.push_back(e.window);
    return out;
}

std::vector<QQuickWindow*> windows_by_activation() {
    std::vector<const Entry*> shown;
    for (const Entry& e : entries())
        if (e.window->isVisible()) shown.push_back(&e);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Entry* a, const Entry* b) { return a->activated > b->activated; });
    std::vector<QQuickWindow*> out;
    for (const Entry* e : shown) out.push_back(e->window);
    return out;
}

void set_window_shows_backdrop(QQuickWindow* window, bool on) {
    if (!find(window) && dying(window)) return;
    Entry& e = ensure(window);
    if (e.shows_backdrop == on) return;
    e.shows_backdrop = on;
    e.theme->set_shows_backdrop(on);
    give_art(e);
}

void set_playing_art_tint(const std::optional<design::ArtTint>& tint) {
    playing_tint() = tint;
    sync_window_art_tints();
}

std::optional<design::ArtTint> playing_art_tint() {
    return playing_tint();
}

std::optional<design::Color> playing_cover_colour() {
    const auto& tint = playing_tint();
    if (!tint || !tint->primary) return std::nullopt;
    return design::Color{tint->primary->r, tint->primary->g, tint->primary->b, 1.0f};
}

void sync_window_art_tints() {
    // Copied: a refresh a new tint starts may register windows.
    const std::vector<Entry> list = entries();
    for (const Entry& e : list) give_art(e);
}

bool window_shows_backdrop(const QQuickWindow* window) {
    const Entry* e = find(window);
    return e && e->shows_backdrop;
}

void add_backdrop_painter(QQuickWindow* window) {
    if (!window || (!find(window) && dying(window))) return;
    Entry& e = ensure(window);
    if (++e.backdrop_items == 1) give_art(e);
}

void remove_backdrop_painter(QQuickWindow* window) {
    Entry* e = find(window);
    if (!e || e->backdrop_items == 0) return;
    if (--e->backdrop_items == 0) give_art(*e);
}

bool window_paints_backdrop(const QQuickWindow* window) {
    const Entry* e = find(window);
    return e && paints_backdrop(*e);
}

void set_window_palette_source(QQuickWindow* window, WindowId source) {
    if (!find(window) && dying(window)) return;
    Entry& e = ensure(window);
    e.palette_source = source == e.id ? 0 : source;
    if (window->isActive())
        design::select_window_palette(design::WindowKey{palette_key_of(e.id)}, true);
    refresh_window_appearance(window);
}

WindowId palette_key_of(WindowId id) {
    for (const Entry& e : entries())
        if (e.id == id)
            return e.palette_source && window_by_id(e.palette_source) ? e.palette_source : id;
    return id;
}

WindowThemeState* window_theme_state(QQuickWindow* window) {
    return ensure(window).theme;
}

}  // namespace zyv::panel_kit
