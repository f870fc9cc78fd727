/*
 * Answers menu and settings-page questions by copying out of the given record or by comparing
 * paths as text, without looking at the disk.
 */
#include "core/store/core_helpers.h"

#include <cstdlib>

namespace zyv::core {

std::vector<NamedLayout> named_layouts(const Settings& settings) {
    return settings.look.bundle.layouts;
}

bool in_document_portal(const std::filesystem::path& path) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    std::filesystem::path root(runtime);
    if (!root.is_absolute()) return false;
    // With /run/user/1000 as the runtime folder, /run/user/1000/doc/ab/x matches, while
    // /run/user/1000/docs/x fails at the component "docs" and /run/user/1000 runs out of
    // components.
    std::filesystem::path portal = (root / "doc").lexically_normal();
    if (portal.filename().empty()) portal = portal.parent_path();
    std::filesystem::path p = path.lexically_normal();
    auto at = p.begin();
    for (const auto& part : portal) {
        if (at == p.end() || *at != part) return false;
        ++at;
    }
    return true;
}

std::vector<ListedPreset> all_panel_presets(const Settings& settings) {
    std::vector<ListedPreset> out;
    for (const auto& p : settings.presets.panel_presets) out.push_back({PresetPool::global, p});
    for (const auto& p : settings.look.bundle.panel_presets)
        out.push_back({PresetPool::workspace, p});
    return out;
}

}  // namespace zyv::core
