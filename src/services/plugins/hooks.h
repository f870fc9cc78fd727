#pragma once
// The scrobbling side's questions to the plugin service (services/plugin_hooks.h),
// answered from the registry and the service's own calls. The start installs
// them once; until then the defaults say no plugin is loaded.

#include <QPointer>

#include "services/catalogue/library.h"
#include "services/plugin_hooks.h"

namespace zyv::services::plugins {

/// The hooks over the registry; searches store their picks through `catalogue`.
PluginHooks service_plugin_hooks(QPointer<Library> catalogue);

}  // namespace zyv::services::plugins
