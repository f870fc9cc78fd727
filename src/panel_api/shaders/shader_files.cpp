// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include "panel_api/shaders/shader_files.h"

#include <QQuickWindow>

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/base64.h"
#include "base/log.h"
#include "base/utf8.h"
#include "core/settings/paths.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/text_util.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shader/shader_images.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/text/panel_kind_title.h"
#include "panel_kit/windows/window_registry.h"
#include "viz/wgsl/chain.h"

namespace zyv::panel_api {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "zyv::shaders";

// Compares two texts without the white space at their ends, so an editor that adds a final line
// feed doesn't count as a change of the shader.
bool same_trimmed(std::string_view a, std::string_view b) {
    return i18n::text::trim(a) == i18n::text::trim(b);
}

// The whole file's bytes, or none when it cannot be read.
std::optional<std::string> read_bytes(const fs::path& path) {
    std::error_code ec;
    // Folders, pipes and devices are turned away before the open, since reading a pipe could
    // block.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// A file read as UTF-8 text; none when it cannot be read or is not text.
std::optional<std::string> read_text(const fs::path& path) {
    auto bytes = read_bytes(path);
    if (!bytes || !base::utf8::is_valid(*bytes)) return std::nullopt;
    return bytes;
}

// The images the source declares by file name, when it parses.
std::vector<viz::wgsl::AssetBinding> file_assets(std::string_view source) {
    // A source that doesn't parse gives an empty list, the same as one without images, so a
    // half-typed edit adds no assets and the stored ones stay.
    std::vector<viz::wgsl::AssetBinding> out;
    auto chain = viz::wgsl::parse_shader_chain(source);
    if (!chain) return out;
    for (auto& a : chain->assets)
        if (a.file != viz::wgsl::kCoverSource) out.push_back(std::move(a));
    return out;
}

// Replaces the asset of the same file name or appends it; true when the
// list changed.
bool merge_asset(std::vector<core::ShaderAsset>& assets, core::ShaderAsset asset) {
    // Entries are matched by file name and never removed here. Equal data returns false, which
    // spares the caller a store of the pool when a file was only touched.
    for (auto& a : assets)
        if (a.file == asset.file) {
            if (a.data == asset.data) return false;
            a.data = std::move(asset.data);
            return true;
        }
    assets.push_back(std::move(asset));
    return true;
}

// ---- the pool's hot reload

struct WatchedShader {
    // Empty until the file is first seen, so the first sweep that finds a stamp reads the text.
    std::optional<core::FileStamp> stamp;
    // Image file name to the stamp it had when last looked at.
    std::map<std::string, core::FileStamp> assets;
};

// What the sweeps remember between calls; the mutex guards both the time and the map. Without a
// last sweep the first call isn't held back by the interval.
struct PoolWatch {
    std::mutex mutex;
    std::optional<std::chrono::steady_clock::time_point> last_sweep;
    std::map<std::string, WatchedShader> shaders;
};

PoolWatch& pool_watch() {
    static PoolWatch watch;
    return watch;
}

ShaderFileError io_error(const std::error_code& ec, const fs::path& path) {
    return {ShaderFileError::Kind::Io, path.string() + ": " + ec.message()};
}

}  // namespace

bool plain_asset_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is given because the set ends in a NUL, which a plain literal would lose.
    // "cat.png" passes; "../cat.png" and "a\\b" don't.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool save_shader_to_pool(const std::string& name, const std::string& source,
                         const std::optional<fs::path>& path) {
    // Approved before the pool is stored, so a frame that draws the new entry finds its text
    // already approved.
    approve_shader_source(source);
    std::vector<core::ShaderAsset> found;
    // Images are looked up beside the shader's file; without a path that has a folder, nothing is
    // collected.
    if (path && path->has_parent_path()) {
        std::vector<AssetBinding> bindings;
        for (auto& a : file_assets(source)) bindings.push_back({a.name, a.file});
        found = shader_image_assets(bindings, path->parent_path());
    }
    auto pool = core::shader_pool();
    bool replaced = false;
    for (auto& entry : pool) {
        if (entry.name != name) continue;
        entry.source = source;
        entry.path = path;
        // Assets the entry already had stay, even when the new source no longer names them. Moving
        // out of the list is fine here because the loop ends at this entry, and the append below
        // runs only when none matched.
        for (auto& asset : found) merge_asset(entry.assets, std::move(asset));
        replaced = true;
        break;
    }
    if (!replaced) pool.push_back(core::NamedShader{name, source, path, std::move(found)});
    core::store_shader_pool(std::move(pool));
    return replaced;
}

void reload_pool_shaders() {
    reload_pool_shaders(std::chrono::steady_clock::now());
}

// Works on a copy of the pool under the watch's lock, gathers the texts to approve, and stores the
// copy after the lock is released, only if something changed. With `saved` the interval is skipped
// and each bound shader's text is read even under a known stamp; images still go by their stamps.
void reload_pool_shaders(std::chrono::steady_clock::time_point now, bool saved) {
    PoolWatch& watch = pool_watch();
    std::vector<std::string> to_approve;
    std::vector<core::NamedShader> pool;
    bool dirty = false;
    {
        // A caller that finds another sweep running leaves at once instead of waiting for its file
        // reads.
        std::unique_lock lock(watch.mutex, std::try_to_lock);
        if (!lock.owns_lock()) return;
        if (!saved && watch.last_sweep && now - *watch.last_sweep < kShaderFileCheckInterval)
            return;
        // Set before any file is read, so a sweep that finds nothing or can't read a file also
        // starts the interval.
        watch.last_sweep = now;
        pool = core::shader_pool();
        for (auto& shader : pool) {
            if (!shader.path) continue;
            WatchedShader& seen = watch.shaders[shader.name];
            const auto stamp = core::file_stamp(*shader.path);
            if (stamp && (saved || stamp != seen.stamp)) {
                // Noted before the read: a file that can't be read as text is tried again only
                // when its stamp changes or a save is told. Until then the stored source stays.
                seen.stamp = stamp;
                if (auto text = read_text(*shader.path);
                    text && !same_trimmed(*text, shader.source)) {
                    shader.source = std::move(*text);
                    to_approve.push_back(shader.source);
                    dirty = true;
                }
            }
            if (!shader.path->has_parent_path()) continue;
            const fs::path folder = shader.path->parent_path();
            // Uses the source as just updated, so an image added by the same save is picked up in
            // this sweep. It runs for unchanged text too, since an image can be edited alone.
            for (const auto& a : file_assets(shader.source)) {
                if (!plain_asset_name(a.file)) continue;
                const auto asset_stamp = core::file_stamp(folder / a.file);
                // A missing image keeps the data the pool already holds.
                if (!asset_stamp) continue;
                auto known = seen.assets.find(a.file);
                if (known != seen.assets.end() && known->second == *asset_stamp) continue;
                seen.assets[a.file] = *asset_stamp;
                auto bytes = read_bytes(folder / a.file);
                if (!bytes) continue;
                if (merge_asset(shader.assets,
                                {a.file, base::base64_encode(std::string_view(*bytes))}))
                    dirty = true;
            }
        }
        // Forgets the stamps of names no longer in the pool. A shader added later under such a
        // name starts without stamps and has its file read again.
        for (auto it = watch.shaders.begin(); it != watch.shaders.end();) {
            bool named = false;
            for (const auto& shader : pool) named = named || shader.name == it->first;
            it = named ? std::next(it) : watch.shaders.erase(it);
        }
    }
    // Approval and the store take the settings lock: never with the watch's.
    if (!dirty) return;
    // Approval comes first, so the stored pool doesn't hold a reloaded text that still waits for
    // approval.
    for (const auto& text : to_approve) approve_shader_source(text);
    core::store_shader_pool(std::move(pool));
}

// Writes the source under the first name that is free or already holds the same text, then its
// images beside it, and returns the shader's path. For "glow" it tries "glow", "glow-2", "glow-3"
// and so on up to the limit. If an image fails, the shader's file remains, and a repeated call
// finds it by digest and takes the same name.
ShaderFileResult<fs::path> write_shader_file(const fs::path& folder, std::string_view bundle,
                                             std::string_view name, const std::string& source,
                                             const std::vector<core::ShaderAsset>& assets) {
    const std::string digest = shader_source_digest(source);
    std::optional<fs::path> target;
    for (int n = 1; n <= kShaderFileNames && !target; ++n) {
        const std::string wanted =
            n == 1 ? std::string(name) : std::string(name) + "-" + std::to_string(n);
        const fs::path path = core::shader_file_name(folder, bundle, wanted);
        // The status is that of the link itself, so a link to a missing file counts as taken and
        // isn't written over.
        std::error_code ec;
        // Only a missing file is free: anything else there, text or not, is
        // the user's and stays unless it already holds this text.
        if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) {
            target = path;
            break;
        }
        // A file that can't be read as text gives none here and counts as taken, so the next
        // number is tried.
        auto text = read_text(path);
        if (text && shader_source_digest(*text) == digest) target = path;
    }
    if (!target)
        return base::Unexpected<ShaderFileError>(ShaderFileError{
            ShaderFileError::Kind::AlreadyExists,
            i18n::tr("shader-eject-name-taken",
                     {{"name", std::string(name)}, {"count", double(kShaderFileNames)}})});
    // Taken from the chosen path and not from `folder`, because the bundle may add a level between
    // them.
    const fs::path dir = target->parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return base::Unexpected<ShaderFileError>(io_error(ec, dir));
    auto tmp = *target;
    tmp += ".tmp";
    if (auto written = base::write_file_atomic(*target, tmp, source); !written)
        return base::Unexpected<ShaderFileError>(
            ShaderFileError{ShaderFileError::Kind::Io, written.error().message});
    for (const auto& asset : assets) {
        // A pool from an imported package names its assets itself: only a
        // plain name stays inside the shader's folder.
        if (!plain_asset_name(asset.file)) {
            base::log_warn(kTarget, "shader asset {:?} is not a plain file name, skipped",
                           asset.file);
            continue;
        }
        auto bytes = base::base64_decode(asset.data);
        if (!bytes)
            return base::Unexpected<ShaderFileError>(
                ShaderFileError{ShaderFileError::Kind::InvalidData, bytes.error().message});
        const fs::path file = dir / asset.file;
        auto asset_tmp = file;
        asset_tmp += ".tmp";
        const std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (auto written = base::write_file_atomic(file, asset_tmp, data); !written)
            return base::Unexpected<ShaderFileError>(
                ShaderFileError{ShaderFileError::Kind::Io, written.error().message});
    }
    return *target;
}

std::string active_bundle_name() {
    return core::shared_settings()->look.bundle.name;
}

// Writes a pool shader to a file and binds its entry to that path, which makes later sweeps follow
// the file. The pool is changed only after the write succeeded.
ShaderFileResult<fs::path> eject_shader(const std::string& name) {
    auto shader = core::shader_by_name(name);
    if (!shader)
        return base::Unexpected<ShaderFileError>(
            ShaderFileError{ShaderFileError::Kind::NotFound,
                            i18n::tr("shader-eject-not-in-pool", {{"name", name}})});
    auto written = write_shader_file(core::shaders_dir(), active_bundle_name(), name,
                                     shader->source, shader->assets);
    if (!written) return written;
    // Read anew after the write, so the change is made to the current list and touches only the
    // path of the entry.
    auto pool = core::shader_pool();
    for (auto& entry : pool)
        if (entry.name == name) {
            entry.path = *written;
            break;
        }
    core::store_shader_pool(std::move(pool));
    return written;
}

// Writes no images and leaves the pool alone; binding the returned path is up to the caller.
ShaderFileResult<fs::path> eject_shader_named(const std::string& name, const std::string& source) {
    return write_shader_file(core::shaders_dir(), active_bundle_name(), name, source, {});
}

// Gives the panel's shader a file, binds it and opens it. A shader with a pool name is bound
// through its pool entry, others through the panel's own setting. A panel that is already gone
// ends the call without a file.
void edit_shader_as_file(const std::weak_ptr<EditedPanel>& handle) {
    auto panel = handle.lock();
    if (!panel) return;
    const core::PanelChrome chrome = panel->chrome();
    const core::PanelShader shader = chrome.shader.value_or(core::PanelShader{});
    ShaderFileResult<fs::path> written = [&] {
        if (shader.name) return eject_shader(*shader.name);
        // The panel's own shader has no pool name, so a display name made from its title and
        // source names the file.
        return eject_shader_named(shader_display_name(panel->shader_title(), shader.source),
                                  shader.source);
    }();
    if (!written) {
        // The failure is shown on the panel itself, and nothing is bound or opened.
        panel->set_shader_error(
            i18n::tr("shader-eject-failed", {{"error", i18n::reason_text(written.error().text)}}));
        panel->redraw();
        return;
    }
    if (!shader.name) {
        panel->clear_shader_error();
        const fs::path path = *written;
        panel->update_chrome([&](core::PanelChrome& c) {
            // The source came from a default when the panel had no shader setting, so one has to
            // be made before it can hold the path.
            if (!c.shader) c.shader = core::PanelShader{};
            c.shader->path = path;
        });
    } else {
        // The pool's entry now follows the file: surfaces at rest that draw
        // it look again and start watching the file before it is saved.
        for (QQuickWindow* window : panel_kit::visible_windows()) window->update();
    }
    // Comes last, so the binding is in place before an editor can save the file. Without a desktop
    // hook the file is still written and bound.
    if (const auto& open = desktop_ops().open_file) open(*written);
}

std::optional<ShaderEditDocument> pool_shader_edit_target(const std::string& name) {
    // The lookup's answer counts only when its name matches exactly, since the edited text is
    // stored back under `name`.
    auto shader = core::shader_by_name(name);
    if (!shader || shader->name != name) return std::nullopt;
    ShaderEditDocument doc;
    doc.title = name;
    doc.pool_name = name;
    doc.text = shader->source;
    doc.path = shader->path;
    // Captures the name and not the entry, so each apply looks the shader up in the pool as it is
    // then.
    doc.apply = [name](const std::string& text) { apply_to_pool_shader(name, text); };
    return doc;
}

// Replaces only the source; the entry's path and assets stay. If the shader was removed or renamed
// while it was being edited, nothing is stored and no new entry appears.
void apply_to_pool_shader(const std::string& name, const std::string& text) {
    auto pool = core::shader_pool();
    for (auto& entry : pool)
        if (entry.name == name) {
            entry.source = text;
            core::store_shader_pool(std::move(pool));
            return;
        }
}

}  // namespace zyv::panel_api
