// Any "plugin.json" text: validation never crashes, and an accepted
// manifest keeps the checked shape of its id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "plugins/manifest/validate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto manifest = zyv::plugins::validate_manifest(text);
    if (!manifest) {
        if (!manifest.error().message.starts_with("plugin.json")) std::abort();
        return 0;
    }
    if (manifest->id.size() < 2 || manifest->id.size() > 64 || manifest->api != 1) std::abort();
    (void)zyv::plugins::config_schema_properties(*manifest);
    for (const auto& p : manifest->capabilities.panels) (void)zyv::plugins::panel_name(p);
    return 0;
}
