/*
 * Serves files compiled into the program by path, next to a run-time table of plugin icons guarded
 * by a shared mutex. A load is routed by prefix: plugin icon paths are answered from that table
 * alone, other paths from the compiled table and then from the caller's fallback. Compiled bytes
 * are handed out as views, plugin icon bytes as copies. Previews, workspace packages and aspect
 * ratios are looked up in the compiled table only.
 */
#include "design/assets/assets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include <fmt/format.h>

#include "base/utf8.h"

namespace zyv::design {
namespace {

// Shared by registration and loading, so a key returned by register_plugin_icon is routed back to
// the plugin table.
constexpr std::string_view kPluginPrefix = "plugin-icons/";

// Loads take the mutex shared and registration takes it exclusively. The transparent std::less<>
// lets find accept a string_view without building a string.
struct PluginIcons {
    std::shared_mutex mutex;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> icons;
};

PluginIcons& plugin_icons() {
    static PluginIcons table;
    return table;
}

std::string normalise(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// Reads four bytes, most significant first: 00 00 01 00 gives 256. The caller must make sure that
// at + 4 does not pass the end.
std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

}  // namespace

std::span<const EmbeddedAsset> embedded_assets() {
    return {asset_table::kAssets, asset_table::kAssetCount};
}

const EmbeddedAsset* embedded_asset(std::string_view path) {
    const std::string key = normalise(path);
    const auto table = embedded_assets();
    // The binary search relies on the table being sorted by path in byte order; an entry out of
    // order could be missed.
    const auto it = std::lower_bound(
        table.begin(), table.end(), key,
        [](const EmbeddedAsset& a, const std::string& k) { return a.path < std::string_view(k); });
    // lower_bound gives the first path not less than the key, which may be a different one, so
    // equality is still checked.
    if (it == table.end() || it->path != key) return nullptr;
    return &*it;
}

base::Result<std::optional<AssetData>> asset_load(std::string_view path,
                                                  const AssetFallback* fallback) {
    if (path.empty()) return std::optional<AssetData>();
    if (path.starts_with(kPluginPrefix)) {
        PluginIcons& table = plugin_icons();
        std::shared_lock lock(table.mutex);
        const auto it = table.icons.find(path);
        // An unregistered plugin icon is an empty result, not an error, and the fallback is not
        // asked.
        if (it == table.icons.end()) return std::optional<AssetData>();
        AssetData data;
        // Copied while the shared lock is held, so the result does not depend on the table
        // afterwards.
        data.owned.assign(it->second->begin(), it->second->end());
        data.is_owned = true;
        return std::optional<AssetData>(std::move(data));
    }
    if (const EmbeddedAsset* asset = embedded_asset(path))
        return std::optional<AssetData>(AssetData{asset->bytes, {}, false});
    if (fallback) {
        auto got = fallback->load(path);
        if (!got) return base::fail(got.error());
        // An empty answer from the fallback drops through to the error below, while its own errors
        // were already passed on above.
        if (got->has_value()) return got;
    }
    return base::fail(fmt::format("could not find asset at path \"{}\"", path));
}

base::Result<std::vector<std::string>> asset_list(std::string_view prefix,
                                                  const AssetFallback* fallback) {
    std::vector<std::string> out;
    for (const auto& a : embedded_assets())
        if (a.path.starts_with(prefix)) out.emplace_back(a.path);
    if (fallback) {
        auto more = fallback->list(prefix);
        if (!more) return base::fail(more.error());
        out.insert(out.end(), more->begin(), more->end());
    }
    return out;
}

std::string register_plugin_icon(std::string_view name, std::string_view tag,
                                 std::string_view svg) {
    // A tag is cut to 16 bytes only where that does not split a character.
    std::string_view tag16 = tag;
    if (tag.size() > 16 && base::utf8::floor_boundary(tag, 16) == 16) tag16 = tag.substr(0, 16);
    // Name "foo" with tag "0123456789abcdef0123" gives "plugin-icons/foo-0123456789abcdef.svg".
    // Tags that agree in their first 16 bytes therefore share a key under the same name.
    std::string key = fmt::format("{}{}-{}.svg", kPluginPrefix, name, tag16);
    PluginIcons& table = plugin_icons();
    std::unique_lock lock(table.mutex);
    // Check and insert happen under one exclusive lock, so two threads registering the same key
    // cannot both store. The key is returned either way.
    if (table.icons.find(key) == table.icons.end())
        table.icons.emplace(key, std::make_shared<const std::string>(svg));
    return key;
}

std::optional<std::string> workspace_preview_asset(std::string_view name, bool light) {
    std::string moded = fmt::format("workspaces/{}_{}.png", name, light ? "Light" : "Dark");
    if (embedded_asset(moded)) return moded;
    std::string plain = fmt::format("workspaces/{}.png", name);
    if (embedded_asset(plain)) return plain;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::span<const std::uint8_t>>> list_workspace_assets() {
    constexpr std::string_view prefix = "workspaces/", suffix = ".json";
    std::vector<std::pair<std::string, std::span<const std::uint8_t>>> out;
    for (const auto& a : embedded_assets()) {
        if (!a.path.starts_with(prefix) || !a.path.ends_with(suffix)) continue;
        // "workspaces/Night.json" has 21 bytes; less 11 for the prefix and 5 for the suffix, that
        // leaves "Night". The prefix ends in a slash and the suffix starts with a dot, so they
        // cannot overlap and the length cannot go below zero.
        const auto name =
            a.path.substr(prefix.size(), a.path.size() - prefix.size() - suffix.size());
        out.emplace_back(std::string(name), a.bytes);
    }
    return out;
}

std::optional<float> asset_aspect_ratio(std::string_view path) {
    const EmbeddedAsset* asset = embedded_asset(path);
    if (!asset) return std::nullopt;
    const auto b = asset->bytes;
    // In a PNG the IHDR tag sits at byte 12, the width at 16 and the height at 20, so 24 bytes are
    // enough for the reads below.
    if (b.size() < 24 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
        return std::nullopt;
    const std::uint32_t w = be32(b, 16), h = be32(b, 20);
    // Rules out a division by zero and a ratio of zero.
    if (w == 0 || h == 0) return std::nullopt;
    return static_cast<float>(w) / static_cast<float>(h);
}

// Only composes the path; nothing is created or looked up on disk.
std::filesystem::path desktop_icon_path(const std::filesystem::path& base) {
    return base / "icons/hicolor/scalable/apps" / (std::string(kApplicationId) + ".svg");
}

std::filesystem::path desktop_entry_path(const std::filesystem::path& base) {
    return base / "applications" / (std::string(kApplicationId) + ".desktop");
}

}  // namespace zyv::design
