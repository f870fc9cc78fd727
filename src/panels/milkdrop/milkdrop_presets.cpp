/*
 * Keeps the panel's preset library in step with the saved folders and favourites, and turns user
 * choices into a record edit followed by a renderer command. A scan builds the library, and the
 * rotation filter is worked out from the record and that library, so both must be up to date
 * before the filter is sent. The render path calls the revision watch to follow changes in the
 * shared store, while the Presets page compares the folders on disk. The picker reaches the panel
 * through a weak handle and hears of changes through its signals.
 */
#include "panels/milkdrop/milkdrop_panel.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "milkdrop/renderer.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/windows/file_dialogs.h"
#include "panels/common/page_builder.h"
#include "panels/milkdrop/milkdrop_paths.h"

// The panel's preset library: its roots, rotation, favourites and the picker's view of it.
namespace zyv::panels::milkdrop {

namespace {

// Compares position by position, so the same folders in another order count as a change.
bool same_paths(const std::vector<md::fs::path>& a, const std::vector<md::fs::path>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.compare(y) == 0;
           });
}

// The error code overload makes a missing or unreadable folder count as none instead of throwing
// in the middle of a scan.
std::optional<md::fs::path> texture_folder() {
    const md::fs::path t = core::milkdrop_dir() / "textures";
    std::error_code ec;
    if (md::fs::is_directory(t, ec)) return t;
    return std::nullopt;
}

std::vector<md::fs::path> preset_folders(const md::PresetLibrary& lib) {
    std::vector<md::fs::path> out;
    for (const auto& p : lib.presets)
        if (p.has_parent_path()) out.push_back(p.parent_path());
    // unique drops only neighbours that are equal, so the sort has to come first: b, a, b becomes
    // a, b, b and then a, b. It also gives the path order that the rotation choices are listed in.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

/// The folder a saved rotation key names: a folder whose path below a library
/// root is the key, else the first whose name is the key's last part.
std::optional<md::fs::path> resolve_rotation_folder(const std::vector<md::fs::path>& folders,
                                                    const std::vector<md::fs::path>& roots,
                                                    const std::string& key) {
    // An exact match below a root wins over a mere name match. With the root /m/presets, the key
    // "Fractal/Deep" finds /m/presets/Fractal/Deep.
    for (const auto& f : folders)
        for (const auto& r : roots)
            if (md::path_within(f, r) && f.lexically_relative(r).generic_string() == key) return f;
    // Without an exact match the last part decides: "Fractal/Deep" looks for a folder named
    // "Deep", and a key without a slash is used whole. So a folder that now sits elsewhere is
    // still found; among several of that name the first in path order is taken.
    const auto slash = key.rfind('/');
    const std::string last = slash == std::string::npos ? key : key.substr(slash + 1);
    for (const auto& f : folders)
        if (path_text(f.filename()) == last) return f;
    return std::nullopt;
}

// The filter carries the list of favourites itself, so a changed list takes effect only when a new
// filter is sent, as revision_watch does.
md::RotationFilter favourites_filter() {
    return md::RotateFavourites{core::milkdrop_favorites()};
}

/// The panel as the picker sees it; a panel that is gone lists nothing and
/// ignores loads.
class PanelPickerHost final : public panel_api::preset_browser::PickerHost {
public:
    explicit PanelPickerHost(std::weak_ptr<MilkdropPanel> panel) : panel_(std::move(panel)) {}
    std::string name() override {
        auto p = panel_.lock();
        return p ? p->host_name() : i18n::tr("panel-title-milkdrop");
    }
    std::vector<std::string> library() override {
        std::vector<std::string> out;
        if (auto p = panel_.lock())
            for (const auto& preset : p->presets_listing()) out.push_back(preset.string());
        return out;
    }
    std::optional<std::string> current() override {
        auto p = panel_.lock();
        if (!p || !p->current_preset()) return std::nullopt;
        return p->current_preset()->string();
    }
    void load(const std::string& preset) override {
        if (auto p = panel_.lock()) p->show_preset(preset);
    }
    void random() override {
        if (auto p = panel_.lock()) p->random();
    }
    // When the panel is already gone, on_release runs before this returns, so a caller must be
    // ready for it during the call. A moved preset emits both signals and so runs on_change twice;
    // a flipped star emits only the second one.
    panel_api::preset_browser::PickerWatch watch(std::function<void()> on_change,
                                                 std::function<void()> on_release) override {
        auto p = panel_.lock();
        if (!p) {
            on_release();
            return {};
        }
        // These connections name no receiver object, so they hold until the panel is destroyed or
        // they are cut through the handles gathered here.
        std::vector<QMetaObject::Connection> c;
        c.push_back(QObject::connect(p.get(), &MilkdropPanel::presetChanged, on_change));
        c.push_back(QObject::connect(p.get(), &panel_api::PanelView::changed, on_change));
        c.push_back(QObject::connect(p.get(), &QObject::destroyed, on_release));
        return panel_api::preset_browser::PickerWatch(std::move(c));
    }

private:
    std::weak_ptr<MilkdropPanel> panel_;
};

}  // namespace

std::vector<RootEntry> read_root_entries() {
    std::vector<RootEntry> out;
    for (auto& root : scan_roots()) {
        std::error_code ec;
        // The time is read before the path is moved out. A root that cannot be read stays in the
        // list without a time, so its later appearance shows up as a difference.
        const auto t = md::fs::last_write_time(root, ec);
        out.push_back({std::move(root), ec ? std::nullopt : std::optional(t)});
    }
    return out;
}

// The current preset moves without waiting for word from the renderer. The load is sent even when
// the preset is already the current one.
void MilkdropPanel::show_preset(const md::fs::path& preset) {
    set_current_preset(preset);
    send_command(md::cmd::LoadPreset{preset, true});
    Q_EMIT wake();
}

void MilkdropPanel::set_lock(bool on) {
    edit_config([on](MilkdropConfig& c) { c.preset_locked = on; });
    send_command(md::cmd::SetLocked{on});
}
void MilkdropPanel::toggle_lock() {
    set_lock(!config().preset_locked);
}

void MilkdropPanel::toggle_hard_cuts() {
    const bool on = !config().hard_cuts;
    edit_config([on](MilkdropConfig& c) { c.hard_cuts = on; });
    send_command(md::cmd::SetHardCuts{on});
}

void MilkdropPanel::toggle_favorites_only() {
    set_favorites_only(!config().favorites_only);
}

void MilkdropPanel::set_favorites_only(bool on) {
    edit_config([on](MilkdropConfig& c) { c.favorites_only = on; });
    // The record has to be edited first, because rotation_filter reads favorites_only from it. The
    // saved folder is left alone, so switching favourites off goes back to that folder.
    send_command(md::cmd::SetRotation{on ? favourites_filter() : rotation_filter()});
}

bool MilkdropPanel::current_is_favorite() const {
    return current_ && core::is_milkdrop_favorite(*current_);
}

void MilkdropPanel::toggle_current_favorite() {
    if (!current_) return;
    core::set_milkdrop_favorite(*current_, !core::is_milkdrop_favorite(*current_));
    // An open Presets page shows the star and counts the favourites.
    Q_EMIT changed();
}

void MilkdropPanel::set_hovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    Q_EMIT wake();
}

void MilkdropPanel::set_focused(bool on) {
    if (focused_ == on) return;
    focused_ = on;
    Q_EMIT wake();
}

bool MilkdropPanel::controls_shown() const {
    return config().show_controls && !startup_error();
}

// Favourites win over a saved folder. A folder that cannot be resolved, or that is asked for
// before the first scan, rotates through everything while its key stays in the record.
md::RotationFilter MilkdropPanel::rotation_filter() const {
    if (config().favorites_only) return favourites_filter();
    if (config().rotation_folder && library_) {
        if (auto f = resolve_rotation_folder(preset_folders(*library_), library_->roots,
                                             *config().rotation_folder))
            return md::RotateFolder{*f};
    }
    return md::RotateAll{};
}

std::vector<std::pair<md::fs::path, std::string>> MilkdropPanel::rotation_choices() const {
    std::vector<std::pair<md::fs::path, std::string>> out;
    if (!library_) return out;
    const auto roots = scan_roots();
    for (const auto& f : preset_folders(*library_)) {
        // The full path stays as the label when no scan root holds the folder, which can happen
        // for a favourite kept elsewhere.
        std::string label = path_text(f);
        for (const auto& r : roots)
            if (md::path_within(f, r)) {
                label = path_text(f.lexically_relative(r));
                break;
            }
        out.emplace_back(f, label);
    }
    return out;
}

void MilkdropPanel::set_rotation_all() {
    edit_config([](MilkdropConfig& c) {
        c.favorites_only = false;
        c.rotation_folder.reset();
    });
    send_command(md::cmd::SetRotation{rotation_filter()});
}

void MilkdropPanel::set_rotation_folder(const md::fs::path& folder) {
    edit_config([&](MilkdropConfig& c) {
        c.favorites_only = false;
        c.rotation_folder.reset();
        // The key is stored relative to the first root that holds the folder, so
        // /m/presets/Fractal below /m/presets is saved as "Fractal". A root itself is passed over,
        // since its relative path would be just "."; it is saved by its own name below.
        for (const auto& r : scan_roots())
            if (md::path_within(folder, r) && folder.compare(r) != 0) {
                c.rotation_folder = folder.lexically_relative(r).generic_string();
                break;
            }
        if (!c.rotation_folder && !folder.filename().empty())
            c.rotation_folder = path_text(folder.filename());
    });
    send_command(md::cmd::SetRotation{rotation_filter()});
}

void MilkdropPanel::clear_overlay() {
    overlay_.reset();
    Q_EMIT wake();
}

void MilkdropPanel::rescan_presets() {
    // The new library is built aside so that it can be compared with the held one. Favourites are
    // added before the comparison because the held library contains them too.
    md::PresetLibrary next = md::scan_preset_library(scan_roots(), texture_folder());
    md::add_presets_to_library(next, core::milkdrop_favorites());
    const bool same = library_ && same_paths(library_->roots, next.roots) &&
                      same_paths(library_->presets, next.presets) &&
                      same_paths(library_->textures, next.textures);
    library_ = std::move(next);
    root_entries_ = read_root_entries();
    // This must follow the move, as both the filter and the command read library_. An unchanged
    // scan sends nothing, so the renderer is not handed the same library again.
    if (!same) send_command(md::cmd::SetLibrary{rotation_filter(), *library_});
}

void MilkdropPanel::folder_check() {
    // Without a library this is the first scan. Otherwise only the roots and their own
    // modification times are compared, which is cheap enough for each build of the Presets page.
    if (!library_ || read_root_entries() != root_entries_) rescan_presets();
}

void MilkdropPanel::add_root_prompt() {
    // The panel may be closed while the dialog is open, so the callback holds it weakly; a dialog
    // that ends without a folder changes nothing.
    std::weak_ptr<MilkdropPanel> weak = weak_panel(*this);
    panel_api::pick_folder([weak](std::optional<md::fs::path> folder) {
        if (auto p = weak.lock(); p && folder) p->add_root(*folder);
    });
}

// Equality here is by path text, not by what is on disk, so "/a/b" and "/a/b/" are two roots. No
// scan is made here; folder_check makes it once it sees that the roots differ.
void MilkdropPanel::add_root(const md::fs::path& folder) {
    auto roots = core::milkdrop_roots();
    for (const auto& r : roots)
        if (r.compare(folder) == 0) return;
    roots.push_back(folder);
    core::set_milkdrop_roots(std::move(roots));
    Q_EMIT changed();
}

void MilkdropPanel::remove_root(std::size_t position) {
    auto roots = core::milkdrop_roots();
    // The position comes from a button built with an earlier list, which may have become shorter
    // since.
    if (position >= roots.size()) return;
    roots.erase(roots.begin() + std::ptrdiff_t(position));
    core::set_milkdrop_roots(std::move(roots));
    Q_EMIT changed();
}

std::vector<md::fs::path> MilkdropPanel::presets_listing() {
    // rescan_presets leaves a library in place even when it finds nothing, so the dereference
    // below holds.
    if (!library_) rescan_presets();
    return library_->presets;
}

std::optional<std::string> MilkdropPanel::startup_error() const {
    // The status counts only while there is a renderer; without one no error is reported.
    if (!renderer_) return std::nullopt;
    if (auto* f = std::get_if<md::StatusFailed>(&std::as_const(status_))) {
        // The renderer's own words for a thread that never ran; shown in the
        // language in force like the rest of the panel.
        if (f->message == md::kSpawnFailedText) return i18n::tr("milkdrop-thread-failed");
        return f->message;
    }
    return std::nullopt;
}

void MilkdropPanel::set_current_preset(const md::fs::path& preset) {
    // The record gets just the file name, while current_ keeps the full path. It is written even
    // when the preset has not moved.
    mutable_config().preset = preset_file_name(preset);
    const bool moved = current_ != preset;
    // Assigned before the signals, because their handlers read the current preset back.
    current_ = preset;
    if (!moved) return;
    Q_EMIT presetChanged();
    // An open settings page shows the current preset and stars it: it is
    // built again on a change.
    Q_EMIT changed();
}

void MilkdropPanel::reveal_current_preset() const {
    if (current_) panel_api::desktop_ops().reveal_path(*current_);
}

void MilkdropPanel::open_presets_folder() {
    const md::fs::path dir = core::milkdrop_dir() / "presets";
    std::error_code ec;
    // A folder that exists already is no error, and a failure to create it does not stop the
    // attempt to open it.
    md::fs::create_directories(dir, ec);
    panel_api::desktop_ops().open_file(dir);
}

std::shared_ptr<panel_api::preset_browser::PickerHost> MilkdropPanel::picker_host() {
    return std::make_shared<PanelPickerHost>(weak_panel(*this));
}

void MilkdropPanel::choose_preset() {
    panel_api::open_preset_picker(picker_host());
}

std::string MilkdropPanel::host_name() const {
    const auto& title = config().chrome.title;
    return title && !title->empty() ? *title : i18n::tr("panel-title-milkdrop");
}

void MilkdropPanel::revision_watch() {
    const auto rev = core::milkdrop_revision();
    if (rev == revision_seen_) return;
    revision_seen_ = rev;
    // The rotation is sent as well as the library, because rescan_presets stays silent when the
    // scan finds what was held, and the favourites may have changed in the same revision.
    // rotation_filter covers them when favorites_only is on.
    if (library_ && !same_paths(library_->roots, scan_roots())) {
        rescan_presets();
        send_command(md::cmd::SetRotation{rotation_filter()});
        return;
    }
    if (library_) {
        // The count before and after tells whether the favourites brought in presets that the
        // library did not have yet.
        const auto count = library_->presets.size();
        md::add_presets_to_library(*library_, core::milkdrop_favorites());
        if (library_->presets.size() != count)
            send_command(md::cmd::SetLibrary{rotation_filter(), *library_});
    }
    // Sent even when the library stayed the same size, since removing a star changes the list
    // without adding a preset.
    if (config().favorites_only) send_command(md::cmd::SetRotation{favourites_filter()});
}

}  // namespace zyv::panels::milkdrop
