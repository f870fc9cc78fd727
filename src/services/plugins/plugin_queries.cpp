/*
 * Holds one shared PluginQueries pointer, null until installed; there is no lock, so installing
 * and asking belong on one thread.
 */
#include "services/plugins/plugin_queries.h"

namespace zyv::services::plugins {

namespace {
std::shared_ptr<PluginQueries>& installed() {
    static std::shared_ptr<PluginQueries> q;
    return q;
}
}  // namespace

void install_plugin_queries(std::shared_ptr<PluginQueries> queries) {
    installed() = std::move(queries);
}

std::shared_ptr<PluginQueries> plugin_queries() {
    return installed();
}

}  // namespace zyv::services::plugins
