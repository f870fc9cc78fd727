#include "services/plugin_hooks.h"

#include <mutex>

namespace zyv::services {
namespace {

// Never destroyed: background jobs may read them while the process exits.
std::mutex& hooks_mutex() {
    static auto* m = new std::mutex;
    return *m;
}
PluginHooks& hooks() {
    static auto* h = new PluginHooks;
    return *h;
}

}  // namespace

PluginHooks plugin_hooks() {
    std::lock_guard lock(hooks_mutex());
    return hooks();
}

void set_plugin_hooks(PluginHooks h) {
    std::lock_guard lock(hooks_mutex());
    hooks() = std::move(h);
}

}  // namespace zyv::services
