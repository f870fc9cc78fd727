// The live values seeded from the state files on first use, and the ones
// whose setters write through to the store.
#include <algorithm>
#include <map>
#include <mutex>

#include "core/store/live_settings.h"
#include "core/store/live_value.h"
#include "core/store/normalise.h"

namespace zyv::core {

namespace fs = std::filesystem;

namespace {

// The window placements of the named layouts, as windows.json holds them.
using Pins = std::map<std::string, LayoutPlacement>;
using Paths = std::vector<fs::path>;

// Like the accessors below, this pairs a function-local static with a function that picks one part
// out of the loaded settings as the starting value.
LiveSeeded<Pins>& g_pins() {
    static LiveSeeded<Pins> v([](const Settings& s) { return s.windows.placements; });
    return v;
}
LiveSeeded<std::vector<NamedShader>>& g_shader_pool() {
    static LiveSeeded<std::vector<NamedShader>> v(
        [](const Settings& s) { return s.look.bundle.shaders; });
    return v;
}
std::atomic<std::uint64_t> g_shader_pool_revision{0};
LiveSeeded<std::optional<PostShaderConfig>>& g_shader_pass() {
    static LiveSeeded<std::optional<PostShaderConfig>> v(
        [](const Settings& s) -> std::optional<PostShaderConfig> {
            // No stored backdrop shader gives an empty live value, which shader_pass_active
            // reports as inactive.
            if (!s.look.bundle.backdrop_shader) return std::nullopt;
            return clone_post_shader_config(*s.look.bundle.backdrop_shader);
        });
    return v;
}
LiveSeeded<BackdropVisualConfig>& g_backdrop() {
    // The load already carries the live workspace's MilkDrop look, clamped.
    static LiveSeeded<BackdropVisualConfig> v(
        [](const Settings& s) { return clamp_backdrop_visual(s.backdrop_visual); });
    return v;
}
LiveSeeded<Paths>& g_roots() {
    static LiveSeeded<Paths> v([](const Settings& s) { return s.milkdrop.roots; });
    return v;
}
LiveSeeded<Paths>& g_favorites() {
    static LiveSeeded<Paths> v([](const Settings& s) { return s.milkdrop.favorites; });
    return v;
}
std::atomic<std::uint64_t> g_milkdrop_revision{0};
LiveSeeded<std::map<std::string, std::string>>& g_plugins() {
    static LiveSeeded<std::map<std::string, std::string>> v(
        [](const Settings& s) { return s.session.approved_plugins; });
    return v;
}
LiveSeeded<std::set<std::string>>& g_shaders() {
    static LiveSeeded<std::set<std::string>> v(
        [](const Settings& s) { return s.session.approved_shaders; });
    return v;
}
// Has no seed from the state files: it stays empty until one of the two digest setters below
// supplies its content.
LiveShared<std::set<std::string>>& g_builtin_digests() {
    static LiveShared<std::set<std::string>> v;
    return v;
}
// Held while the built-in digests are worked out, so no caller reads the set
// before it is complete.
std::mutex& g_builtin_making() {
    static std::mutex m;
    return m;
}
std::function<std::set<std::string>()>& g_builtin_make() {  // under g_builtin_making
    static std::function<std::set<std::string>()> make;
    return make;
}

}  // namespace

bool layout_pinned(const std::string& layout) {
    // Looks up with find, so asking about an unknown layout answers false without adding a
    // placement for it.
    return g_pins().value().read([&](const Pins& p) {
        auto it = p.find(layout);
        return it != p.end() && it->second.pinned;
    });
}

void set_layout_pinned(const std::string& layout, bool pinned) {
    // operator[] creates a default placement for a layout not seen before. The stored map gets the
    // same edit, which leaves the other fields of an existing placement alone.
    g_pins().value().write([&](Pins& p) { p[layout].pinned = pinned; });
    update_settings([&](Settings& s) { s.windows.placements[layout].pinned = pinned; });
}

void store_layout_placement(const std::string& layout, const LayoutPlacement& placement) {
    g_pins().value().write([&](Pins& p) { p.insert_or_assign(layout, placement); });
    update_settings([&](Settings& s) { s.windows.placements.insert_or_assign(layout, placement); });
}

std::vector<NamedShader> shader_pool() {
    return g_shader_pool().value().get();
}
std::optional<NamedShader> shader_by_name(std::string_view name) {
    return g_shader_pool().value().read(
        [&](const std::vector<NamedShader>& pool) -> std::optional<NamedShader> {
            auto it = std::find_if(pool.begin(), pool.end(),
                                   [&](const NamedShader& s) { return s.name == name; });
            if (it == pool.end()) return std::nullopt;
            // Returns a copy, because a reference into the pool would outlive the read. With
            // duplicate names the first in pool order wins.
            return *it;
        });
}
std::uint64_t shader_pool_revision() {
    return g_shader_pool_revision.load(std::memory_order_relaxed);
}
void set_shader_pool(std::vector<NamedShader> pool) {
    // The pool goes in before the counter moves: bumping first would let a reader pair the new
    // number with the old pool and never reload. The counter moves even when the new pool equals
    // the old one.
    g_shader_pool().value().set(std::move(pool));
    g_shader_pool_revision.fetch_add(1, std::memory_order_relaxed);
}
void store_shader_pool(std::vector<NamedShader> pool) {
    // Passes a copy, since the list is needed again for the store. The lambda below moves it out,
    // so that lambda is good for one run.
    set_shader_pool(pool);
    update_settings([&](Settings& s) { s.look.bundle.shaders = std::move(pool); });
}

std::optional<PostShaderConfig> shader_pass_config() {
    return g_shader_pass().value().get();
}
bool shader_pass_active() {
    // A config that is present but disabled counts as inactive; both tests see the same value
    // within one read.
    return g_shader_pass().value().read(
        [](const std::optional<PostShaderConfig>& c) { return c && c->enabled; });
}
void set_shader_pass_config(std::optional<PostShaderConfig> config) {
    g_shader_pass().value().set(std::move(config));
}

BackdropVisualConfig backdrop_visual_config() {
    return g_backdrop().value().get();
}
void set_backdrop_visual_config(BackdropVisualConfig config) {
    g_backdrop().value().set(clamp_backdrop_visual(std::move(config)));
}
void apply_milkdrop_look(const MilkdropLook& look) {
    // Replacing the look and clamping happen in one write, so no reader meets unclamped values and
    // the other fields keep what they held.
    g_backdrop().value().write([&](BackdropVisualConfig& c) {
        c.look = look;
        c = clamp_backdrop_visual(std::move(c));
    });
}

std::vector<fs::path> milkdrop_roots() {
    return g_roots().value().get();
}
void set_milkdrop_roots(std::vector<fs::path> roots) {
    // Comparing and replacing in one write means that of two threads setting the same new list,
    // one sees a change and the other stops. Order counts: {a, b} and {b, a} differ. The list is
    // copied here because it is moved into the store afterwards.
    bool changed = g_roots().value().write([&](Paths& live) {
        if (live == roots) return false;
        live = roots;
        return true;
    });
    if (!changed) return;
    g_milkdrop_revision.fetch_add(1, std::memory_order_relaxed);
    update_settings([&](Settings& s) { s.milkdrop.roots = std::move(roots); });
}

std::vector<fs::path> milkdrop_favorites() {
    return g_favorites().value().get();
}
bool is_milkdrop_favorite(const fs::path& preset) {
    return g_favorites().value().read([&](const Paths& list) {
        return std::find(list.begin(), list.end(), preset) != list.end();
    });
}
bool set_milkdrop_favorite(const fs::path& preset, bool on) {
    // Yields the whole new list on a change, nothing otherwise. From {a, b}, removing a yields
    // {b}, while adding b again yields nothing, so neither the counter nor the store is touched.
    std::optional<Paths> changed =
        g_favorites().value().write([&](Paths& list) -> std::optional<Paths> {
            // path equality compares component by component
            auto it = std::find(list.begin(), list.end(), preset);
            if (it != list.end() && !on) {
                list.erase(it);
            } else if (it == list.end() && on) {
                list.push_back(preset);
            } else {
                return std::nullopt;
            }
            return list;
        });
    if (!changed) return false;
    g_milkdrop_revision.fetch_add(1, std::memory_order_relaxed);
    // Replaces the stored list with the snapshot taken during the write, rather than repeating the
    // single add or remove.
    update_settings([&](Settings& s) { s.milkdrop.favorites = std::move(*changed); });
    return true;
}
std::uint64_t milkdrop_revision() {
    return g_milkdrop_revision.load(std::memory_order_relaxed);
}

bool is_plugin_approved(std::string_view id, std::string_view digest) {
    // An empty digest never counts as approved, even if an empty one was stored for this id.
    if (digest.empty()) return false;
    return g_plugins().value().read([&](const std::map<std::string, std::string>& m) {
        auto it = m.find(std::string(id));
        return it != m.end() && it->second == digest;
    });
}
void approve_plugin(const std::string& id, const std::string& digest) {
    // Holds one digest per id, so approving a new digest ends the approval of the earlier one.
    g_plugins().value().write(
        [&](std::map<std::string, std::string>& m) { m.insert_or_assign(id, digest); });
    update_settings([&](Settings& s) { s.session.approved_plugins.insert_or_assign(id, digest); });
}
void revoke_plugin(const std::string& id) {
    bool removed = g_plugins().value().write(
        [&](std::map<std::string, std::string>& m) { return m.erase(id) > 0; });
    if (removed) update_settings([&](Settings& s) { s.session.approved_plugins.erase(id); });
}

bool shader_is_approved(std::string_view digest) {
    std::string d(digest);
    // The user's approvals are checked first, so a hit here does not trigger working out the
    // built-in digests.
    if (g_shaders().value().read([&](const std::set<std::string>& set) { return set.contains(d); }))
        return true;
    {
        // Callers arriving meanwhile wait here and then find the set complete. The mutex is not
        // recursive, so `make` must not call shader_is_approved or either built-in digest setter,
        // or it would deadlock.
        std::lock_guard guard(g_builtin_making());
        if (auto& make = g_builtin_make()) {
            g_builtin_digests().set(make());
            // Cleared after the call returns, so it runs once; if it throws, it stays in place and
            // the next lookup tries again.
            make = nullptr;
        }
    }
    return g_builtin_digests().read(
        [&](const std::set<std::string>& set) { return set.contains(d); });
}
void approve_shader(const std::string& digest) {
    // insert reports whether the digest was new, so approving the same shader twice writes the
    // store once.
    bool added = g_shaders().value().write(
        [&](std::set<std::string>& set) { return set.insert(digest).second; });
    if (added) update_settings([&](Settings& s) { s.session.approved_shaders.insert(digest); });
}
void set_builtin_shader_digests(std::set<std::string> digests) {
    std::lock_guard guard(g_builtin_making());
    // Drops a pending maker, which would otherwise overwrite these digests at the next lookup that
    // misses the user's approvals.
    g_builtin_make() = nullptr;
    g_builtin_digests().set(std::move(digests));
}
void set_builtin_shader_digests_from(std::function<std::set<std::string>()> make) {
    std::lock_guard guard(g_builtin_making());
    // Only records the function. A set supplied earlier stays until the maker runs, and is then
    // replaced whole, not merged.
    g_builtin_make() = std::move(make);
}

}  // namespace zyv::core
