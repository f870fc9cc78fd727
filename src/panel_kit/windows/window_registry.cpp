#include "panel_kit/windows/window_registry.h"

#include <QQuickWindow>

#include <algorithm>

#include "design/state/design_state.h"
#include "design/state/window_themes.h"
#include "panel_kit/theme/window_theme_state.h"

namespace zyv::panel_kit {
namespace {

struct Entry {
    QQuickWindow* window;
    WindowId id;
    WindowThemeState* theme;  // child of the window
    bool shows_backdrop = false;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

WindowId g_next_id = 1;

std::optional<design::ArtTint>& playing_tint() {
    static std::optional<design::ArtTint> tint;
    return tint;
}

// A window that paints the backdrop gets the cover's tint; one that does not
// gets none, which matters only when it held one (asking would give it a
// theme record, and a window with one fades where the others switch).
void give_art(const Entry& e) {
    const design::WindowKey key{e.id};
    const bool paints = e.shows_backdrop || design::backdrop_all_windows();
    const std::optional<design::ArtTint> tint = paints ? playing_tint() : std::nullopt;
    if (!tint && !design::window_art(key)) return;
    design::set_window_art(key, tint, design::Clock::now());
}

Entry* find(const QQuickWindow* window) {
    auto& list = entries();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.window == window; });
    return it == list.end() ? nullptr : &*it;
}

Entry& ensure(QQuickWindow* window) {
    if (Entry* e = find(window)) return *e;
    const WindowId id = g_next_id++;
    auto* theme = new WindowThemeState(window, id);
    entries().push_back(Entry{window, id, theme});
    // The active window's theme is the one the rest of the program shows.
    QObject::connect(window, &QWindow::activeChanged, theme, [window, id] {
        design::select_window_palette(design::WindowKey{id}, window->isActive());
    });
    QObject::connect(window, &QObject::destroyed, [window, id] {
        std::erase_if(entries(), [&](const Entry& e) { return e.window == window; });
        design::forget_window(design::WindowKey{id});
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

void set_window_shows_backdrop(QQuickWindow* window, bool on) {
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

WindowThemeState* window_theme_state(QQuickWindow* window) {
    return ensure(window).theme;
}

}  // namespace zyv::panel_kit
