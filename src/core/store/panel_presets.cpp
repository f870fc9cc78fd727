#include "core/store/panel_presets.h"

#include <string>
#include <utility>

#include "core/settings/preset_pools.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

namespace zyv::core {

void save_panel_preset(PresetPool pool, std::string_view name, Json panel) {
    const std::string key(name);
    if (pool == PresetPool::global) {
        // The live pool, not the stored one: a shader edited since the
        // workspace was last saved goes into the preset as it is now.
        inline_shader_refs(panel, shader_pool());
    }
    update_settings([&](Settings& s) {
        if (pool == PresetPool::global) {
            upsert_panel_preset(s.presets.panel_presets, key, std::move(panel));
        } else {
            upsert_panel_preset(s.look.bundle.panel_presets, key, std::move(panel));
        }
    });
}

void delete_panel_preset(PresetPool pool, std::string_view name) {
    const std::string key(name);
    update_settings([&](Settings& s) { remove_panel_preset(s, pool, key); });
}

}  // namespace zyv::core
