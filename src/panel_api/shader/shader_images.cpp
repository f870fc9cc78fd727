#include "panel_api/shader/shader_images.h"

#include <fstream>
#include <iterator>

#include "base/base64.h"
#include "viz/signals/shader_slots.h"

namespace zyv::panel_api {

namespace {

/// One path part naming a file beside the shader: not empty, not "." or
/// "..", no separator. Absolute paths and climbs out of the folder would
/// read any file the user can read into the workspace's shader pool, and
/// exported packages would carry it away.
bool plain_file_name(const std::string& source) {
    if (source.empty() || source == "." || source == "..") return false;
    return source.find('/') == std::string::npos && source.find('\0') == std::string::npos;
}

}  // namespace

std::optional<core::ShaderAsset> read_shader_image(const std::filesystem::path& folder,
                                                   const AssetBinding& binding) {
    if (!plain_file_name(binding.source)) return std::nullopt;
    const std::filesystem::path path = folder / binding.source;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return core::ShaderAsset{binding.source, base::base64_encode(std::string_view(bytes))};
}

std::vector<core::ShaderAsset> shader_image_assets(const std::vector<AssetBinding>& bindings,
                                                   const std::filesystem::path& folder) {
    std::vector<core::ShaderAsset> out;
    for (const auto& b : bindings) {
        if (b.source == "@cover") continue;
        if (auto asset = read_shader_image(folder, b)) out.push_back(std::move(*asset));
    }
    return out;
}

std::vector<std::size_t> routed_slot_indices(const std::vector<core::Route>& routes) {
    std::vector<std::size_t> out;
    for (const auto& r : routes)
        if (auto slot = viz::slot_target_index(r.target)) out.push_back(*slot);
    return out;
}

}  // namespace zyv::panel_api
