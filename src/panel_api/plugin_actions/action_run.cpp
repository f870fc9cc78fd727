/*
 * Carries a plugin action from a menu entry to its visible outcome. An action without parameters
 * starts at once; otherwise a form is opened, which later calls the same start function with the
 * collected values. The start resolves to a failure, a finished result or a job, and a job is
 * awaited in a second step that ends in the same reporting functions. The window that asked is
 * passed along the whole way, so that the toast can be directed to it. The continuations are bound
 * to the application object and capture copies, because the form and its window may be gone when
 * they run.
 */
#include "panel_api/plugin_actions/action_run.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/plugin_actions/action_form.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/panel_window_host.h"

namespace zyv::panel_api {

namespace {

using services::plugins::PluginService;

// The form arrives without a parent. If no window opens it is deleted here; otherwise it becomes
// the window's child and is destroyed with it.
void open_form_window(ActionForm* form, FormSize size) {
    ChildWindowRequest request;
    request.title = form->decl().label;
    request.size = QSizeF(size.width, size.height);
    request.resizable = false;
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/ActionFormView.qml"));
    request.properties = {{"form", QVariant::fromValue<QObject*>(form)}};
    QQuickWindow* window = open_child_window(request);
    if (!window) {
        delete form;
        return;
    }
    form->setParent(window);
    // The request is emitted from inside the form's own methods, and the form is a child of this
    // window. Deleting the window directly would destroy the form while its method is still
    // running, hence deleteLater. The guard covers a window that is already gone.
    QPointer<QQuickWindow> guard(window);
    QObject::connect(form, &ActionForm::close_requested, window, [guard] {
        if (!guard) return;
        guard->close();
        guard->deleteLater();
    });
}

// Returns a reference to one static, set to the default on first use, so that
// set_action_form_opener can replace it in place.
ActionFormOpener& form_opener() {
    static ActionFormOpener o = open_form_window;
    return o;
}

/// Outcomes come back on the UI thread while the application lives.
QObject* ui_context() {
    return QCoreApplication::instance();
}

// Shared by jobs started from the interface and jobs started elsewhere; started_here only affects
// how a finished job is reported. Label and origin are copied into the continuation, since this
// call has returned long before a job ends.
void watch_job(services::plugins::JobHandle job, std::string label, bool started_here,
               WindowId origin) {
    auto* context = ui_context();
    if (!context) return;
    services::plugins::plugin_service()
        ->await_action_job(std::move(job))
        .then(context, [label, started_here, origin](PluginService::JobOutcome end) {
            switch (end.kind) {
                case PluginService::JobOutcome::Kind::Stopped: {
                    Toast t;
                    t.message = i18n::tr("plugin-action-stopped", {{"action", label}});
                    t.kind = ToastKind::Info;
                    show_toast_anywhere(std::move(t), origin);
                    break;
                }
                case PluginService::JobOutcome::Kind::Failed:
                    report_action_failed(label, end.error, origin);
                    break;
                case PluginService::JobOutcome::Kind::Done:
                    report_action_done(label, end.result, started_here, origin);
                    break;
            }
        });
}

}  // namespace

void set_action_form_opener(ActionFormOpener opener) {
    // An empty function is swapped for the default here, because calling an empty std::function
    // throws and run_plugin_action calls the opener unchecked.
    form_opener() = opener ? std::move(opener) : ActionFormOpener(open_form_window);
}

void run_plugin_action(const std::string& plugin, const zyv::plugins::ActionDecl& decl,
                       std::vector<std::string> targets, WindowId window,
                       const services::plugins::ActionMemory& memory) {
    const auto properties = zyv::plugins::config_schema_properties(decl.params);
    if (properties.empty()) {
        start_action(plugin, decl, std::move(targets), core::Json::object(), window);
        return;
    }
    // The lookup uses the action id alone, without the plugin's name, so the memory passed in has
    // to be the one that belongs to this plugin.
    const auto remembered = memory.find(decl.id);
    // Ownership goes to the opener with the raw pointer, so a replacement opener must delete the
    // form or give it a parent. Without remembered values a null is passed, which leaves the
    // schema's defaults in place.
    auto* form = new ActionForm(plugin, decl, std::move(targets), window,
                                remembered != memory.end() ? remembered->second : core::Json());
    form_opener()(form, plugin_action_form_size(properties.size()));
}

// The id and label are copied into the continuation instead of referring to `decl`. When a form
// starts the action, `decl` is the form's own member, and the form's window closes right after the
// start.
void start_action(const std::string& plugin, const zyv::plugins::ActionDecl& decl,
                  std::vector<std::string> targets, core::Json params, WindowId origin) {
    // Checked before the service is called, so nothing is started when no application object is
    // there to receive the outcome.
    auto* context = ui_context();
    if (!context) return;
    services::plugins::plugin_service()
        ->start_plugin_action(plugin, decl, std::move(targets), std::move(params), origin)
        .then(context, [plugin, id = decl.id, label = decl.label,
                        origin](PluginService::StartOutcome start) {
            switch (start.kind) {
                case PluginService::StartOutcome::Kind::Failed:
                    base::log_warn(kActionsTarget, "{}: action {}: {}", plugin, id, start.error);
                    report_action_failed(label, start.error, origin);
                    break;
                case PluginService::StartOutcome::Kind::Job:
                    // A job has only begun at this point, so there is no toast yet; watch_job
                    // shows one when the job ends.
                    repaint_tasks();
                    watch_job(std::move(start.job), label, true, origin);
                    break;
                case PluginService::StartOutcome::Kind::Done:
                    report_action_done(label, start.result, true, origin);
                    break;
            }
        });
}

void follow_action_job(services::plugins::JobHandle job, std::string label, WindowId origin) {
    watch_job(std::move(job), std::move(label), false, origin);
}

void report_action_done(const std::string& label, const zyv::plugins::Outcome& result,
                        bool started_here, WindowId origin) {
    // Opening a folder unasked is kept for actions the user started here and whose only result is
    // that folder. With the message "Saved" and a folder, or for a job started elsewhere, the
    // toast offers the folder as a button instead.
    if (started_here && result.message.empty() && !result.link && result.reveal) {
        reveal_in_folder(*result.reveal);
        return;
    }
    Toast t;
    t.kind = ToastKind::Success;
    t.message = !result.message.empty() ? result.message
                                        : i18n::tr("plugin-action-done", {{"action", label}});
    // The user did not start this action here, so the title explains where the toast comes from.
    if (!started_here) t.title = i18n::tr("plugin-action-by-client", {{"action", label}});
    t.sticky = result.link.has_value() || result.reveal.has_value();
    if (result.reveal) {
        // Copied because the button may be pressed long after `result`, which is only a reference,
        // has gone. The link below is copied for the same reason.
        const std::filesystem::path folder = *result.reveal;
        t.actions.push_back({i18n::tr("plugin-action-show-in-folder"), "icons/folder.svg",
                             [folder](WindowId) { reveal_in_folder(folder); }});
    }
    // Only web pages: a plugin's file: or other link would open local files
    // or start programs.
    if (result.link && is_web_link(*result.link)) {
        const std::string link = *result.link;
        t.actions.push_back({i18n::tr("plugin-action-open-link"), "icons/external-link.svg",
                             [link](WindowId) { desktop_ops().open_url(link); }});
    }
    show_toast_anywhere(std::move(t), origin);
}

void report_action_failed(const std::string& label, const std::string& error, WindowId origin) {
    Toast t;
    t.kind = ToastKind::Error;
    t.sticky = true;
    // The label goes in the title and the error in the message, so the user can tell which action
    // failed even if several were running.
    t.title = i18n::tr("plugin-action-failed", {{"action", label}});
    t.message = i18n::reason_text(error);
    show_toast_anywhere(std::move(t), origin);
}

void reveal_in_folder(const std::filesystem::path& path) {
    // With an error code, exists() does not throw. A path that cannot be examined returns false
    // and is handled like one that is gone.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        base::log_warn(kActionsTarget, "show in folder: {} is gone", path.string());
        return;
    }
    desktop_ops().reveal_path(path);
}

// Stops at the first declared action that fits; a plugin that declares none gives false.
bool plugin_offers_actions_for(const std::string& plugin, std::string_view kind) {
    for (const auto& decl : services::plugins::plugin_service()->plugin_declared_actions(plugin))
        if (zyv::plugins::action_applies_to(decl, kind)) return true;
    return false;
}

}  // namespace zyv::panel_api
