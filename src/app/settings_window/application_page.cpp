// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/application_page.h"

#include <QVariantList>

#include <fstream>
#include <system_error>

#include "app/integrations/kwin/kwin.h"
#include "app/integrations/tray/tray.h"
#include "app/settings_window/page_dispatch.h"
#include "app/settings_window/portable_copy.h"
#include "app/startup/desktop_integration.h"
#include "app/startup/display_session.h"
#include "app/startup/packaging.h"
#include "app/startup/updater.h"
#include "app/startup/updates.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "ipc/socket_path.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/toast/toast.h"
#include "panel_kit/text/qt_text.h"
#include "services/ui_job.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;

namespace {

// Both warnings this page can log, a failed portable copy and a failed change of the menu entry,
// go out under this target.
constexpr std::string_view kLogTarget = "zyv::settings::window::application_page";

// The folder copied from, the folder copied to, and the marker file whose presence alone decides
// whether the switch is on. It is a plain value, so the background copy can keep its own set
// without touching the window.
struct PortablePlaces {
    fs::path data, portable, marker;
};

// Each path is settled on its own: one given in the window's seams wins, and only an empty one is
// asked of core. With just `data_dir` given, the other two still come from core. The result is
// none as soon as core is asked for the portable folder or the marker and has no answer, so a
// caller never sees a half filled set.
std::optional<PortablePlaces> portable_places(const SettingsWindow& w) {
    const auto& s = w.seams();
    PortablePlaces p{s.data_dir, s.portable_dir, s.portable_marker};
    if (p.data.empty()) p.data = core::data_dir();
    if (p.portable.empty()) {
        auto dir = core::portable_data_dir();
        if (!dir) return std::nullopt;
        p.portable = *dir;
    }
    if (p.marker.empty()) {
        auto marker = core::portable_marker_path();
        if (!marker) return std::nullopt;
        p.marker = *marker;
    }
    return p;
}

// The overload taking an error code does not throw. A path that cannot be looked up reads as
// absent.
bool present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Creates the marker, or empties one that is there, and writes nothing into it, since this page
// only asks whether it exists. Both callers drop the result and look with present() afterwards.
bool write_marker(const fs::path& marker) {
    std::ofstream out(marker, std::ios::binary | std::ios::trunc);
    return bool(out);
}

}  // namespace

// The answer also decides whether the row exists: application_page leaves it out on none. The
// checks run from the window to the desktop session, and the stored pin is read last.
std::optional<bool> mini_on_top_state(const SettingsWindow& w) {
    const auto& ws = w.record().workspace;
    if (!ws || !ws->mini_layout_name()) return std::nullopt;
    // A sandboxed Wayland window can keep itself above others by no means;
    // under KWin only its script can, once it answers.
    const int kind = startup::display_session_kind();
    if (kind == 2) return std::nullopt;
    if (kind == 1) {
        // No record and a record that is not ready count the same, as a window that cannot be
        // pinned yet. The row can then appear only when the page is built again after the script
        // has answered.
        const auto* kwin = integrations::kwin::kwin_record();
        if (!kwin || !kwin->ready) return std::nullopt;
    }
    // Reads what is stored for the layout, not the state of a window, so the answer does not
    // depend on which layout is showing at the moment.
    return core::layout_pinned(*ws->mini_layout_name());
}

void set_mini_on_top(const std::string& mini_layout, bool on) {
    // The store is changed first and whatever is open. With no window on the mini layout the loop
    // below changes nothing, and the pin is still kept.
    core::set_layout_pinned(mini_layout, on);
    // Only the windows showing the mini layout now take the pin at once; the
    // others take it when they swap to it.
    for (workspace::Workspace* ws : workspace::workspace_windows())
        if (ws && ws->active_layout_name() == mini_layout) workspace::set_pinned(*ws, on);
}

// Fills the two record fields that application_page reads to choose between the switch and a line
// of text. When the places cannot be worked out, both become false and the page shows the line for
// a folder that is not writable.
void read_portable_state(SettingsWindow& w) {
    auto& r = w.record();
    const auto places = portable_places(w);
    r.portable_on = places && present(places->marker);
    // Tests the folder the marker sits in, because that is where the switch has to create or
    // remove a file.
    r.portable_writable = places && core::dir_is_writable(places->marker.parent_path());
}

// Ends on what present() finds, not on what was asked for, so a marker that could not be written
// or removed leaves the switch showing the real state. Only the copying path shows the switch on
// before the marker exists, and its second function corrects that.
void set_portable_mode(SettingsWindow& w, bool on) {
    const auto places = portable_places(w);
    if (!places) return;
    auto& r = w.record();
    std::error_code ec;
    if (!on) {
        // Removing a marker that is already gone is no error. If the removal fails, the next line
        // finds the file and the switch stays on.
        fs::remove(places->marker, ec);
        r.portable_on = present(places->marker);
        return;
    }
    // A portable folder that is already there is used as it stands. Nothing is copied over it, so
    // the data kept in it survives switching off and on again.
    if (present(places->portable)) {
        (void)write_marker(places->marker);
        r.portable_on = present(places->marker);
        return;
    }
    // Set before the work starts. While the copying flag is up, a build of the page shows a line
    // in the switch's place and attaches no setter, so a second copy cannot be started from there.
    r.portable_on = true;
    r.portable_copying = true;
    // Both functions below run after this one has returned, so they capture their own copy of the
    // paths and not the local `places`.
    const PortablePlaces p = *places;
    // The first function uses only the captured paths. Everything that touches the record or the
    // page is left to the second, which is handed the window.
    services::run_then_apply(
        &w, "settings-portable-copy",
        [p] {
            // The marker only follows a whole copy: a folder by that name is
            // always complete.
            auto copied = copy_data_folder(p.data, p.portable);
            // After a failed copy no marker is written. The second function then finds none, and
            // the switch falls back to off.
            if (!copied)
                base::log_warn(kLogTarget, "portable copy: {}", copied.error().message);
            else
                (void)write_marker(p.marker);
            // The value says nothing about success. The outcome is read from the marker instead.
            return true;
        },
        [p](SettingsWindow& window, bool) {
            // The flag is cleared before the rebuild, otherwise the page would be built with the
            // copying line still in place.
            window.record().portable_copying = false;
            window.record().portable_on = present(p.marker);
            window.rebuild();
        });
}

// Builds the page from scratch on each call. Each block makes a builder for one section, adds the
// rows the search lets through, and hands the section to `out` at its end, so the order of the
// blocks is the order on the page. Values come from the window's record or straight from core, and
// the callbacks write back to where their row was read from. Several callbacks hold the window by
// reference and must not outlive it.
void application_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    {
        panel_api::SectionBuilder b(search, "settings-application-section-ai", "icons/link.svg");
        panel_api::toggle(b.add(Kind::Toggle, "settings-application-enable-ai",
                                {"ai", "mcp", "agent", "assistant", "llm", "model"}),
                          r.ai_shown, [&w](bool on) { w.set_ai_shown(on); });
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-application-section-startup",
                                    "icons/play.svg");
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-application-check-updates",
                  {"release", "version", "upgrade"}),
            r.check_updates, [&w](bool on) {
                // The record changes along with the stored setting because the next build reads
                // the record, here also to decide whether the rows below exist.
                w.record().check_updates = on;
                core::update_settings([on](core::Settings& s) { s.check_updates = on; });
            });
        // With update checks off, the rows that depend on them are left out. Their stored values
        // stay as they were and show again when checks are turned back on.
        if (r.check_updates) {
            panel_api::toggle(
                b.add(Kind::Toggle, "settings-application-prerelease-updates",
                      {"release", "candidate", "rc", "prerelease", "beta", "preview"}),
                r.prerelease_updates, [&w](bool on) {
                    w.record().prerelease_updates = on;
                    // Must come before the reconcile, which is handed settings loaded afresh and
                    // would otherwise judge the cached version by the old choice.
                    core::update_settings([on](core::Settings& s) { s.prerelease_updates = on; });
                    // A cached newer version may no longer be offered, and
                    // the windows showing it draw again.
                    startup::updates::reconcile_update_cache(core::load_settings());
                    core::hooks::refresh_windows();
                });
            // Offered only where the program can replace itself.
            if (startup::updater::can_self_update())
                panel_api::toggle(
                    b.add(Kind::Toggle, "settings-application-download-updates",
                          {"release", "download", "auto", "update"}),
                    r.download_updates, [&w](bool on) {
                        w.record().download_updates = on;
                        core::update_settings([on](core::Settings& s) { s.download_updates = on; });
                    });
        }
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-application-section-layout",
                                    "icons/layout-dashboard.svg");
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-application-lock-panel-resize",
                  {"resize", "lock", "design", "drag", "seam"}),
            core::resize_lock(), [](bool on) {
                // The live lock is what the row is read from, and the stored one is what the next
                // start needs, so both are set.
                core::set_resize_lock(on);
                core::update_settings([on](core::Settings& s) { s.resize_lock = on; });
            });
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-application-section-window",
                                    "icons/app-window.svg");
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-application-remain-in-tray",
                  {"quit", "minimize", "background"}),
            core::quit_to_tray(), [](bool on) {
                core::set_quit_to_tray(on);
                core::update_settings([on](core::Settings& s) { s.quit_to_tray = on; });
                // Comes last, once the live flag and the stored one both hold the new choice.
                integrations::tray::sync_tray();
            });
        // A value here also means that the workspace and its mini layout name are both present,
        // which is what allows the capture below to dereference them. The name is copied, so the
        // callback needs neither of them later.
        if (const auto pinned = mini_on_top_state(w))
            panel_api::toggle(b.add(Kind::Toggle, "settings-application-mini-on-top",
                                    {"pin", "always on top", "above", "float", "mini"}),
                              *pinned, [mini = *w.record().workspace->mini_layout_name()](bool on) {
                                  set_mini_on_top(mini, on);
                              });
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-application-section-data",
                                    "icons/database.svg");
        const std::vector<std::string> words{"portable mode", "usb", "folder", "executable"};
        // One row in every state, the line standing in the switch's place:
        // a row made anew, shorter, for the copy left a page scrolled to
        // its end to jump under the pointer.
        if (auto* row = b.add(Kind::Custom, "settings-application-portable-mode", words)) {
            row->value = r.portable_on ? 1 : 0;
            QVariantMap shown{{QStringLiteral("on"), r.portable_on},
                              {QStringLiteral("operable"), true}};
            // A folder that is not writable goes before a running copy. Only the last branch
            // attaches a setter, so the row takes no change while a line stands in for the switch.
            if (!r.portable_writable)
                shown.insert(
                    QStringLiteral("instead"),
                    panel_kit::qt_text(i18n::tr("settings-application-portable-not-writable")));
            else if (r.portable_copying)
                shown.insert(QStringLiteral("instead"),
                             panel_kit::qt_text(i18n::tr("settings-application-portable-copying")));
            else
                row->set = [&w](float v) { set_portable_mode(w, v != 0); };
            element(out, row, "switch", std::move(shown));
        }
        // The note shows while the marker and core::is_portable() disagree. Switching on with core
        // still reporting false gives true against false and shows it; switching back off makes
        // them equal and it goes.
        if (r.portable_writable && !r.portable_copying && r.portable_on != core::is_portable())
            note(out, b.add(Kind::Custom, "settings-application-portable-restart-note", words),
                 "faint");
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-application-section-control-socket",
                                    "icons/link.svg");
        if (auto* row = b.add(Kind::Custom, "settings-application-socket-path",
                              {"socket", "ipc", "control", "zyvctl", "mcp"})) {
            // Worked out once per build and copied into the action, so the buttons act on the same
            // path the row shows.
            const fs::path path = ipc::control_socket_path(core::data_dir());
            element(out, row, "value",
                    {{QStringLiteral("value"), QString::fromStdString(path.string())},
                     {QStringLiteral("buttons"),
                      QVariantList{element_button("copy", "settings-common-copy", "icons/copy.svg"),
                                   element_button("reveal", "settings-common-reveal",
                                                  "icons/folder.svg")}}});
            // The ids compared here are the ones given to the two buttons above. Another id does
            // nothing.
            out.actions[row->id] = [path](const std::string& id) {
                if (id == "copy") panel_api::copy_with_toast(path.string());
                // The desktop operation may be unset, and the button then does nothing.
                if (id == "reveal")
                    if (const auto& reveal = panel_api::desktop_ops().reveal_path) reveal(path);
            };
        }
        b.into(out.sections);
    }
    // Without an AppImage path there is nothing a menu entry could start, so the whole section is
    // left out.
    if (const auto appimage = startup::appimage_path()) {
        panel_api::SectionBuilder b(search, "settings-application-section-desktop",
                                    "icons/app-window.svg");
        const auto status =
            startup::desktop_entry_status(appimage, startup::user_data_home(),
                                          core::shared_settings()->session.appimage_menu_declined);
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-application-menu-entry",
                  {"appimage", "menu", "launcher", "desktop", "integration", "open with"}),
            status.state == startup::DesktopEntryState::Installed, [appimage](bool on) {
                auto done = on ? startup::install_desktop_entry(appimage, startup::user_data_home(),
                                                                startup::built_in_asset)
                               : startup::remove_desktop_entry(appimage, startup::user_data_home());
                // A failure is only logged. The state of the entry is looked up again when the
                // page is next built.
                if (!done) base::log_warn(kLogTarget, "desktop entry: {}", done.error().message);
                // Only switching off records that the entry was declined. Switching on leaves that
                // flag alone.
                if (!on)
                    core::update_settings(
                        [](core::Settings& s) { s.session.appimage_menu_declined = true; });
            });
        b.into(out.sections);
    }
}

}  // namespace zyv::settings_window
