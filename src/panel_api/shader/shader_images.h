#pragma once
// The image files a panel shader binds by name, carried inside the stored
// shader (and the workspace packages made from it) as Base64, and the signal
// slots a panel's routes already feed.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/shaders.h"

namespace zyv::panel_api {

/// One asset directive: the name the shader uses and its source ("@cover"
/// or the image's file name as written).
struct AssetBinding {
    std::string name;
    std::string source;
};

/// The records of the bindings that name files (not "@cover"), in binding
/// order: `file` is the source as written, `data` the bytes in Base64. A
/// file that cannot be read is dropped without a message.
std::vector<core::ShaderAsset> shader_image_assets(const std::vector<AssetBinding>& bindings,
                                                   const std::filesystem::path& folder);
/// Reads one binding's image from the shader's own folder. Only a plain file
/// name counts (one part, not "." or "..", no "/"); any other source is
/// dropped like a file that cannot be read, so a shader cannot pull in other
/// files of the user.
std::optional<core::ShaderAsset> read_shader_image(const std::filesystem::path& folder,
                                                   const AssetBinding& binding);
/// The slot numbers the routes' targets name, in route order, repeats kept.
std::vector<std::size_t> routed_slot_indices(const std::vector<core::Route>& routes);

}  // namespace zyv::panel_api
