// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/convert_dialog/convert_window.h"

#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>

#include "app/convert_dialog/convert_dialog_controller.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/windows/panel_window_host.h"

namespace zyv::convert_dialog {

namespace {

// The sorted ids identify a dialog. The QPointer turns null by itself when Qt destroys the window.
struct OpenDialog {
    std::vector<library::TrackId> ids;
    QPointer<QQuickWindow> window;
};

std::vector<OpenDialog>& registry() {
    static std::vector<OpenDialog> open;
    return open;
}

}  // namespace

// Both sides must reach the minimum: a saved 1200 x 250 gives 900 x 600, not a mix of the two.
QSizeF convert_window_size(const std::optional<core::LayoutSize>& saved) {
    if (saved && saved->width >= 400 && saved->height >= 300)
        return QSizeF(saved->width, saved->height);
    return QSizeF(900, 600);
}

void open_convert_dialog(std::vector<library::TrackId> sorted_ids,
                         panel_api::PanelContext context) {
    auto& open = registry();
    // Closed windows are removed first, so the loop below can use each window without a null test.
    std::erase_if(open, [](const OpenDialog& d) { return d.window.isNull(); });
    for (const auto& d : open)
        if (d.ids == sorted_ids) {
            d.window->raise();
            d.window->requestActivate();
            return;
        }
    auto* controller =
        new ConvertDialogController(new_convert_plan(sorted_ids, context.library.data()));
    controller->set_art(context.now_playing_art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("convert-dialog-window-title");
    request.size = convert_window_size(core::load_settings().windows.convert_dialog);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/ConvertDialog.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("dialog"), controller);
    // A window that did not open is not registered, so the next request for these tracks tries
    // again.
    if (!window) return;
    // With the window as context, Qt drops the connection when the window is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(controller, &ConvertDialogController::closeRequested, window,
                     [window] { window->close(); });
    controller->set_started([window] {
        // The next dialog opens at the size this one had when it started.
        const core::LayoutSize size{float(window->width()), float(window->height())};
        core::update_settings([size](core::Settings& s) { s.windows.convert_dialog = size; });
        window->close();
    });
    // The ids are moved here at the end because the search and the plan above still read them.
    open.push_back({std::move(sorted_ids), window});
}

void convert_selection(panel_api::PanelContext context, std::vector<library::TrackId> ids,
                       bool available) {
    if (ids.empty() || !available) return;
    // Sorting makes the order of selection irrelevant: {7, 3} and {3, 7} find the same open
    // dialog.
    std::sort(ids.begin(), ids.end());
    open_convert_dialog(std::move(ids), std::move(context));
}

}  // namespace zyv::convert_dialog
