#pragma once
// The control socket's plugin methods: "plugins.list", and "plugins.browse",
// "plugins.search" and "plugins.action", whose params are checked on the UI
// thread before the plugin service is asked and whose answers are sent once
// the plugin has answered.

#include <QPointer>

#include <optional>
#include <string>

#include "app/control/app_services.h"
#include "ipc/method_table.h"
#include "ipc/server.h"
#include "services/plugins/action_jobs.h"
#include "services/plugins/page.h"

namespace zyv::control {

/// The source key the "source" param names, or the refusal: -32602 when it
/// is missing, -32000 with the reason when the plugin is not usable.
base::Expected<std::string, ipc::RpcError> resolve_plugin_source(const ipc::Json& params);
/// {"enabled", "plugins": [{"source", "label", "actions"}]}.
ipc::Json plugins_list_command();
ipc::Json action_object(const zyv::plugins::ActionDecl& action);
/// The answer of a browse or a search; "library_key" read from the catalogue.
ipc::Json page_object(const std::string& source_key, const services::plugins::PluginPage& page,
                      services::Library* catalogue);

/// The checks of "plugins.action" after the source; the action to start with
/// its items and arguments, or the refusal.
struct ActionRequest {
    zyv::plugins::ActionDecl action;
    std::vector<std::string> items;
    ipc::Json params;
};
base::Expected<ActionRequest, ipc::RpcError> check_action_request(const std::string& source_key,
                                                                  const ipc::Json& params);
/// The answer of a started action; for a failure it also writes the
/// warning. The outcome's toast (or, for a job, its end's) goes to the
/// active window, else the first one shown; with none, no toast.
ipc::IpcAnswer report_client_action(const std::string& label, services::plugins::ActionStart start,
                                    const std::string& source_key);

/// UI thread; each answers through the request's Replier, now or later.
void plugins_browse(ipc::AppRequest request, AppServices services);
void plugins_search(ipc::AppRequest request, AppServices services);
void plugins_action(ipc::AppRequest request);

}  // namespace zyv::control
