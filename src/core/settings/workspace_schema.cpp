#include "core/settings/workspace_schema.h"

#include "core/settings/workspace.h"

namespace zyv::core {

Json workspace_bundle_schema(SchemaGen& gen) {
    return record_schema<WorkspaceBundle>(gen);
}

Json workspace_schema() {
    SchemaGen gen;
    Json root = workspace_bundle_schema(gen);
    if (!root.contains("title")) root["title"] = WorkspaceBundle::kName;
    root["$schema"] = kJsonSchemaDraft;
    root["$defs"] = gen.definitions();
    // Every reader defaults these three, but a package names them.
    root["required"] = Json::array({"version", "name", "appearance"});
    return root;
}

}  // namespace zyv::core
