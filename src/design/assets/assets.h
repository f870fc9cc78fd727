#pragma once
// Pictures compiled into the program (icons, the logo, the disc looks), served
// by relative path, plus the run-time table of plugin icons.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "design/assets/asset_table.h"

namespace zyv::design {

/// Bytes of a loaded asset: compiled assets are borrowed (no copy), plugin
/// icons and fallback results are owned.
struct AssetData {
    std::span<const std::uint8_t> borrowed;
    std::vector<std::uint8_t> owned;
    bool is_owned = false;

    std::span<const std::uint8_t> bytes() const {
        return is_owned ? std::span<const std::uint8_t>(owned) : borrowed;
    }
};

/// The widget layer's own pictures, asked for what the compiled table lacks.
class AssetFallback {
public:
    virtual ~AssetFallback() = default;
    /// None when the source lacks the path.
    virtual base::Result<std::optional<AssetData>> load(std::string_view path) const = 0;
    virtual base::Result<std::vector<std::string>> list(std::string_view prefix) const = 0;
};

/// The compiled table, sorted by path.
std::span<const EmbeddedAsset> embedded_assets();

/// The compiled entry for `path` (backslashes read as slashes; exact,
/// case-sensitive match), or null.
const EmbeddedAsset* embedded_asset(std::string_view path);

/// The UI's asset loader: none for the empty path; "plugin-icons/..." only from
/// the plugin icon table; else the compiled table; else `fallback` (may be
/// null), whose lack of the path is the error
/// `could not find asset at path "<path>"`.
base::Result<std::optional<AssetData>> asset_load(std::string_view path,
                                                  const AssetFallback* fallback);

/// Compiled paths starting with `prefix` (table order), then the fallback's.
/// A fallback error is passed on. Plugin icons are never listed.
base::Result<std::vector<std::string>> asset_list(std::string_view prefix,
                                                  const AssetFallback* fallback);

/// Stores a plugin's SVG (the first registration of a key wins) and returns
/// its key "plugin-icons/<name>-<tag, at most 16 bytes>.svg". Any thread.
std::string register_plugin_icon(std::string_view name, std::string_view tag, std::string_view svg);

/// "workspaces/<name>_Light.png" or "_Dark.png" when compiled in, else
/// "workspaces/<name>.png" when that is, else none.
std::optional<std::string> workspace_preview_asset(std::string_view name, bool light);

/// The built-in workspace packages as (name, JSON bytes), in table order.
std::vector<std::pair<std::string, std::span<const std::uint8_t>>> list_workspace_assets();

/// Width / height of a compiled PNG, from its header; none for anything else.
std::optional<float> asset_aspect_ratio(std::string_view path);

/// The application id used for the desktop entry and icon.
inline constexpr std::string_view kApplicationId = "com.quellmarrow.zyv";

/// <base>/icons/hicolor/scalable/apps/com.quellmarrow.zyv.svg
std::filesystem::path desktop_icon_path(const std::filesystem::path& base);
/// <base>/applications/com.quellmarrow.zyv.desktop
std::filesystem::path desktop_entry_path(const std::filesystem::path& base);

}  // namespace zyv::design
