// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/startup/builtin_shaders.h"

#include "base/log.h"
#include "core/json/codec.h"
#include "core/store/live_settings.h"
#include "design/assets/assets.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::startup {

std::set<std::string> shader_digests_of(
    const std::vector<std::pair<std::string, std::span<const std::uint8_t>>>& packages) {
    std::set<std::string> digests;
    for (const auto& [name, bytes] : packages) {
        // The view borrows the package's bytes without a copy, so they must stay alive until the
        // parse below is done.
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        auto bundle = core::from_text<core::WorkspaceBundle>(text);
        // A package that fails to parse loses only its own digests; the loop goes on with the next
        // one.
        if (!bundle) {
            base::log_warn("zyv", "built-in workspace {}: {}", name, bundle.error().message);
            continue;
        }
        for (const auto& shader : bundle->shaders)
            digests.insert(panel_api::shader_source_digest(shader.source));
        // Both window shaders are optional, and one that is present with an empty source adds no
        // digest.
        for (const auto& window : {bundle->post_shader, bundle->backdrop_shader})
            if (window && !window->source.empty())
                digests.insert(panel_api::shader_source_digest(window->source));
    }
    return digests;
}

void fill_builtin_shader_digests() {
    // The lambda captures nothing, so it can run long after this function has returned. The set
    // folds a source shared by a package and an example into one digest.
    core::set_builtin_shader_digests_from([] {
        std::set<std::string> digests = shader_digests_of(design::list_workspace_assets());
        for (const panel_api::BuiltinShader& shader : panel_api::BUILTIN_SHADERS)
            digests.insert(panel_api::shader_source_digest(shader.source));
        return digests;
    });
}

}  // namespace zyv::startup
