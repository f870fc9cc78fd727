#pragma once
// The application's settings window: the record of one opening (page,
// search, the pages' own state, the pending confirmation, the deferred
// changes) and the controller that builds the shown page, or every listed
// page's matching rows under a search over all pages, as settings rows.
// SettingsWindowView.qml places the kit's components over its items. The
// pages fill `PageOut` (page_dispatch.h); handlers run on the UI thread as
// one update of the window, then the window builds again.

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/keymap/overrides.h"
#include "app/settings_window/integrations_rows.h"
#include "app/settings_window/page_table.h"
#include "app/settings_window/plugins_page/plugin_rows.h"
#include "app/settings_window/storage_measure.h"
#include "app/settings_window/subsonic_state.h"
#include "app/settings_window/window_items.h"
#include "app/workspaces/package_description.h"
#include "core/settings/services.h"
#include "core/settings/workspace.h"
#include "design/palette.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/search_box.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"

class QQuickWindow;
class QTimer;

namespace zyv::services::capture {
class Capture;
}

namespace zyv::pass_prompt {
class PassPromptController;
}
namespace zyv::workspace {
class Workspace;
}

namespace zyv::settings_window {

struct ShaderPageState;

/// One device of the Output section's list: the name stored and handed to
/// the engine, and the label shown.
struct OutputDeviceOption {
    std::string name, label;
    bool operator==(const OutputDeviceOption&) const = default;
};

/// One saved station as the Radio page lists it.
struct StationRow {
    std::string url, name, genre;
    bool operator==(const StationRow&) const = default;
};

/// What the window asks of the desktop; tests put their own here.
struct WindowSeams {
    using PathAnswer = std::function<void(std::optional<std::filesystem::path>)>;
    /// The folder picker: one folder, answered once on the UI thread.
    std::function<void(PathAnswer)> pick_folder;
    /// Hands a path to the desktop's default handler.
    std::function<void(const std::filesystem::path&)> open_path;
    /// Where the Storage page measures; empty: the program's own places.
    std::function<StoragePaths()> storage_paths;
    /// Portable Mode's places: the data folder in use, the folder beside the
    /// program and its marker; empty: the program's own.
    std::filesystem::path data_dir, portable_dir, portable_marker;
    /// The tool windows the Library page opens.
    std::function<void()> open_tag_repair, open_duplicates, open_bake;
    /// The pass prompt of a library pass (`option`: the tempo pass over the
    /// refused tracks; `from_switch`: opened by switching on the pass's
    /// automatic setting, which its cancel switches back off); empty: the
    /// window's own prompt.
    std::function<void(services::passes::PassKind kind, bool option, bool from_switch)>
        open_pass_prompt;
    /// The file picker (one file), answered like the folder picker.
    std::function<void(PathAnswer)> pick_file;
    /// The audio devices of a mode (ALSA cards when exclusive); empty: the
    /// playback output's own list.
    std::function<std::vector<OutputDeviceOption>(bool exclusive)> list_devices;
    /// The capture service; empty or null: none runs.
    std::function<services::capture::Capture*()> capture;
    /// The file pickers of the Workspace page's exports (the proposed file
    /// name) and imports.
    std::function<void(std::string name, PathAnswer)> pick_save;
    std::function<void(PathAnswer)> pick_open;
};

/// The seams of a real window.
WindowSeams desktop_seams();

/// One library root with its figures from the database.
struct FolderStats {
    std::filesystem::path path;
    std::uint64_t tracks = 0, albums = 0, bytes = 0, folders = 0;
};

/// The one confirmation the window waits on.
struct PendingConfirm {
    enum class Kind {
        ClearEmbeddings,
        ClearMeasuredTempos,
        ClearListens,
        ApplyWorkspace,
        OverwriteLayout,
        OverwriteWorkspace,
        RemoveSubsonic,
        ApprovePlugin,
        RemovePlugin,
    };
    Kind kind = Kind::ClearListens;
    std::string model{};  // ClearEmbeddings: the model whose descriptions go
    /// The layout or workspace overwritten or applied.
    std::string name{};
    /// ApplyWorkspace: what the package brings, and whether it was just imported.
    workspaces::WorkspaceDescription summary{};
    bool imported = false;
    /// RemoveSubsonic: the id of the server's editor, never its position.
    std::uint64_t editor = 0;
    /// ApprovePlugin and RemovePlugin: the plugin; the card approves the
    /// folder as it was scanned when the card opened.
    std::string plugin{};
    std::optional<PluginCard> card{};
};

/// The record of one opening.
struct SettingsRecord {
    SettingsPage page = SettingsPage::Appearance;
    bool ai_shown = false;
    std::string search_text;
    bool scope_open_page = false;
    std::optional<PendingConfirm> confirm;
    /// Deferred changes, acted on when the page is left or the window goes.
    bool broadcast_changed = false, plugins_changed = false, program_folders_changed = false;
    /// The texts of the window's own text fields, by field id: the user's
    /// while the window is open.
    std::map<std::string, std::string> fields;

    // Library page.
    std::vector<FolderStats> folders;
    std::vector<std::filesystem::path> unreachable;
    /// The figures of each saved Subsonic server, by source key.
    std::map<std::string, FolderStats> server_figures;
    /// The saved Subsonic servers' editors and their dialog.
    SubsonicPageState subsonic;
    std::vector<std::string> exclude, exclude_baseline;
    std::optional<std::string> exclude_error;
    bool fold_case = false;
    bool split_now = true, split_at_open = true;

    // Library passes: the switches as the window shows them, the coverage,
    // workers and paces, and which passes ran at the last look.
    bool acoustic_on = false, acoustic_auto = false, tempo_on = false, tempo_auto = false;
    bool acoustic_to_tags = false;
    std::string acoustic_model;  // the model in force
    services::EmbeddingCoverage acoustic_coverage;
    services::TempoCoverage tempo_coverage;
    std::uint64_t acoustic_workers = 1, tempo_workers = 1;
    std::map<std::string, float> acoustic_pace;
    float tempo_pace = 0;
    bool acoustic_running = false, tempo_running = false, dictionary_running = false;

    // Application page: copies of the update switches, and Portable Mode's
    // marker, folder and copy.
    bool check_updates = true, prerelease_updates = false, download_updates = false;
    bool portable_on = false, portable_writable = false, portable_copying = false;

    // Playback page: the start-up switch as stored (read at the next start).
    bool restore_last_track = true;

    // Workspace page: the authors of the stored packages, the open card
    // (editable: its texts are the fields "card:<text>"), the copies of the
    // primary and mini layout, and the workspace window the page acts on.
    std::map<std::string, std::string> workspace_authors;
    std::optional<std::string> expanded_workspace;
    core::WorkspaceMeta open_card;
    bool card_editable = false;
    std::optional<std::string> primary_layout, mini_layout;
    QPointer<workspace::Workspace> workspace;

    // Appearance page: whether the frame's margin, padding and border edit
    // their four sides together.
    bool margin_linked = true, padding_linked = true, border_linked = true;
    // The Colors editor's palette, always the rendered theme's (light or
    // dark), and whether a role was edited here since the last reset.
    design::Palette palette = design::dark_palette();
    bool editing_light = false, palette_edited = false;
    /// The library holds CJK text no installed regular face covers; false
    /// until the check answered.
    bool cjk_fonts_missing = false;

    // Storage page: the last measurement, and whether one runs and another
    // was asked for meanwhile.
    std::optional<StorageSnapshot> storage;
    bool storage_measuring = false, storage_again = false;

    // Audio page: the output mode the page shows and that mode's devices.
    bool output_exclusive = false;
    std::vector<OutputDeviceOption> output_devices;
    // Its ReplayGain figures: the coverage, workers and pace of the pass.
    services::ReplayGainCoverage replaygain_coverage;
    std::uint64_t replaygain_workers = 1;
    float replaygain_pace = 0;
    bool replaygain_running = false;

    // Radio page: the saved stations, whether a stream check runs, the note
    // under the add form, and the capture folder as the page shows it.
    std::vector<StationRow> stations;
    bool station_checking = false;
    std::optional<std::string> station_note;
    std::filesystem::path capture_folder;

    /// The listening history as last measured: all listens and the imported
    /// ones; none until a measurement finished.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> listen_counts;

    // Integrations page: the last ffmpeg test (forgotten when the program
    // folders change), whether one runs, and whether the window follows the
    // account services yet.
    std::optional<FfmpegVerdict> ffmpeg_verdict;
    bool ffmpeg_testing = false;
    /// Whether ffmpeg works is being found out for the missing notice.
    bool ffmpeg_probing = false;
    bool accounts_watched = false;

    /// Shader page: the window's copy of the overlay shader and the revision
    /// of the setting in effect it was taken at.
    core::PostShaderConfig screen_shader;
    std::uint64_t screen_shader_seen = 0;

    /// Providers page: the window's copy of the providers record, read once.
    std::optional<core::Providers> providers;

    // Keymap page: the copy of the overrides with its one undo copy, and the
    // action that records a chord now.
    keymap::KeymapResets keymap;
    std::optional<std::string> keymap_recording;

    // ML Models page: the kind picker on Custom, and the check of a chosen
    // weights file: running, or the text of its last failure.
    bool models_custom = false;
    bool custom_checking = false;
    std::optional<std::string> custom_error;

    /// Plugins page.
    PluginsPageState plugins;
    /// Shader page: its edited lists, change counters and editors.
    std::shared_ptr<ShaderPageState> shader_page;
};

/// A page's rows, and what the window's own elements show and do.
struct PageOut {
    std::vector<panel_api::SettingSection> sections;
    /// By row id: the element's fields ("element" names it).
    std::map<std::string, QVariantMap> extras;
    /// By row id: what a press of the element's button `id` does.
    std::map<std::string, std::function<void(const std::string& id)>> actions;
    std::size_t rows() const;
};

class SettingsWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    /// The now-playing art the window paints behind its content.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)
    Q_PROPERTY(QVariantList nav READ nav NOTIFY rebuilt)
    Q_PROPERTY(QVariantList links READ links NOTIFY rebuilt)
    Q_PROPERTY(int page READ page_index NOTIFY rebuilt)
    Q_PROPERTY(bool searching READ searching NOTIFY rebuilt)
    Q_PROPERTY(bool scopeOpenPage READ scope_open_page NOTIFY rebuilt)
    Q_PROPERTY(QString scopeText READ scope_text NOTIFY rebuilt)
    Q_PROPERTY(QString noMatches READ no_matches NOTIFY rebuilt)
    Q_PROPERTY(QVariantMap confirm READ confirm_view NOTIFY rebuilt)
    Q_PROPERTY(QObject* items READ items CONSTANT)
    Q_PROPERTY(QObject* searchBox READ search_box CONSTANT)
    Q_PROPERTY(QObject* passPrompt READ pass_prompt CONSTANT)
    Q_PROPERTY(QObject* dialogItems READ dialog_items CONSTANT)
    Q_PROPERTY(bool dialogOpen READ dialog_open NOTIFY rebuilt)
public:
    SettingsWindow(panel_api::PanelContext context, WindowSeams seams, QObject* parent = nullptr);
    ~SettingsWindow() override;

    // ---- the record and its services, for the pages
    SettingsRecord& record() { return record_; }
    const SettingsRecord& record() const { return record_; }
    const panel_api::PanelContext& context() const { return context_; }
    QObject* now_playing_art() const;
    const WindowSeams& seams() const { return seams_; }

    /// Builds the shown items again (a handler's change, a service's notice).
    void rebuild();
    /// Builds every listed page once under a search and drops what it built:
    /// what a search over every page reads for the first time (the stored
    /// workspaces, the pages' texts) is read now, not at the first keystroke.
    /// Nothing shown or kept changes.
    void prepare_search();
    /// Makes `page` current: the deferred changes first, the search emptied
    /// unless it covers only the open page, a storage measurement for Storage.
    void set_page(SettingsPage page);
    /// Acts on the raised deferred-change flags, each once: the broadcast,
    /// the plugins, the program folders, then the Subsonic edits.
    void apply_deferred_changes();
    /// Sets the search field's text as if typed.
    void set_search_text(const std::string& text);
    /// Flips the search between the open page and every page.
    void toggle_scope();
    /// Raises `confirm` (replacing one pending).
    void ask(PendingConfirm confirm);
    /// Runs the pending confirmation with choice 0 or 1; nothing when none.
    void confirm_pending(int choice);
    void cancel_confirm();
    /// The AI switch: shows or hides the MCP and ML Models pages.
    void set_ai_shown(bool on);
    /// Re-reads the library's roots and starts the folder-figures job.
    void refresh_folder_stats();
    /// Measures the stores (one more when a measurement runs).
    void start_storage_measure();
    // The search text set, with the figures its rows need.
    void search_for(const std::string& text);
    /// Whether the Storage figures are on show: its page, or a search over every page.
    bool storage_shown() const;
    /// Re-reads the workers, paces and coverage of the library passes.
    void refresh_analysis_counts();
    /// The automatic setting of a pass switched back off, as a cancelled
    /// prompt that its switch opened asks.
    void switch_off_pass_auto(services::passes::PassKind kind);
    /// Follows running passes and downloads every 250 ms while any runs.
    void watch_passes();
    /// The workspace window the Workspace page acts on; the window builds
    /// again when that window's dock changes, so the composition tree
    /// follows the live layout.
    void set_workspace(workspace::Workspace* workspace);

    /// The listed pages with their rows under the search now in force: the
    /// page and the rows it keeps (for the navigation's dimming and tests).
    std::vector<std::pair<SettingsPage, std::size_t>> page_matches() const;
    /// The items shown now.
    const WindowItems& shown() const { return items_; }
    /// Scrolls the shown item of the row `row_id` into sight (a result that
    /// lands below the fold); nothing when no shown item has that row.
    void reveal_row(const std::string& row_id);
    /// The items of the open dialog over the page (none while closed).
    const WindowItems& dialog_shown() const { return dialog_items_; }

    // ---- QML
    QString title() const;
    QVariantList nav() const;
    QVariantList links() const;
    int page_index() const { return int(record_.page); }
    bool searching() const;
    bool scope_open_page() const { return record_.scope_open_page; }
    QString scope_text() const;
    QString no_matches() const;
    QVariantMap confirm_view() const;
    QObject* items() { return &items_; }
    QObject* search_box() { return search_; }
    QObject* pass_prompt() const;
    QObject* dialog_items() { return &dialog_items_; }
    bool dialog_open() const { return dialog_items_.rowCount() > 0; }

    Q_INVOKABLE void selectPage(int page);
    Q_INVOKABLE void toggleScope() { toggle_scope(); }
    Q_INVOKABLE void setValue(const QString& key, double value);
    Q_INVOKABLE void setText(const QString& key, const QString& text);
    /// The text of one of the window's own fields (`fields`), by field id.
    Q_INVOKABLE void setField(const QString& field, const QString& text);
    /// Enter in a field, or a button of an element.
    Q_INVOKABLE void press(const QString& key, const QString& button);
    Q_INVOKABLE void reset(const QString& key);
    /// The drop-down of an element's button `button` (its "menu" entries),
    /// each entry a press of the element; null when it has none.
    Q_INVOKABLE QObject* menuFor(const QString& key, const QString& button);
    Q_INVOKABLE void confirmChoice(int choice) { confirm_pending(choice); }
    /// A click outside the open dialog, or Escape in it.
    Q_INVOKABLE void dismissDialog();
    Q_INVOKABLE void cancelConfirm() { cancel_confirm(); }
    /// Enter in the dialog: confirms when it has one confirming button.
    Q_INVOKABLE bool confirmEnter();
    Q_INVOKABLE void openLink(int which);
    /// The position of the shown item `key`; -1 when none.
    Q_INVOKABLE int itemIndex(const QString& key) const;
    /// The window is closing at this size: kept for the next opening.
    Q_INVOKABLE void closing(double width, double height);
    /// A four-sided row's side (4: all four) and its link.
    Q_INVOKABLE void setSide(const QString& key, int side, double value);
    Q_INVOKABLE void setSplit(const QString& key, bool split);
    /// A slider row is pressed or let go: the debounced writes wait while
    /// one is held.
    Q_INVOKABLE void setDragging(const QString& key, bool on);
    // Rows of the kit that only panel windows use.
    Q_INVOKABLE void pickColor(int, const QString&) {}
    Q_INVOKABLE void linkColor(int, const QString&) {}
    Q_INVOKABLE void resetColor(int) {}
    Q_INVOKABLE void pressOutsideSearch() {}

Q_SIGNALS:
    void rebuilt();
    /// The view scrolls the item `key` into sight.
    void reveal(const QString& key);

private:
    PageOut build_page(SettingsPage page, const panel_kit::SettingsSearch& search);
    void take_page_request();
    /// The shown item of `key`, on the page or in the dialog.
    const WindowItems::Item* find_item(const QString& key) const;

    panel_api::PanelContext context_;
    WindowSeams seams_;
    SettingsRecord record_;
    WindowItems items_;
    WindowItems dialog_items_;
    std::map<QString, std::function<void(const std::string&)>> actions_;
    panel_api::query::SearchBox* search_ = nullptr;
    std::vector<std::pair<SettingsPage, std::size_t>> matches_;
    QPointer<QObject> menu_;
    QTimer* watcher_ = nullptr;
    std::uint64_t pass_starts_ = 0;    // listener id: passes started elsewhere
    std::uint64_t shader_states_ = 0;  // listener id: shader errors published
    QMetaObject::Connection dock_changes_;
    pass_prompt::PassPromptController* prompt_ = nullptr;  // the last drop-down made
    /// The palette in force when a theme change last rebuilt the window.
    std::optional<design::Palette> drawn_palette_;
    bool building_ = false;
    bool again_ = false;
    /// The sliders held now; while any is, the appearance saves wait.
    std::set<QString> held_sliders_;
};

/// The size a new window opens at: the saved one when both sides reach the
/// minimum (560 x 400), else 720 x 520; a smaller saved size is not clamped.
QSizeF opening_size(const std::optional<core::LayoutSize>& saved);

/// Opens the Embed Stored Metadata window over `library` with `art` behind
/// it, or raises the one open. It keeps its size whenever it closes.
void open_bake_window(QPointer<services::Library> library, QPointer<QObject> art);

/// Opens the settings window over `context`, or raises the one open; a page
/// asked for through the page request is shown. Null when none could be made.
QQuickWindow* open_settings_window(const panel_api::PanelContext& context);
/// The open window's controller; null when none is open.
SettingsWindow* open_settings_controller();
/// The settings window while it is open; null otherwise.
QQuickWindow* open_settings_view();
/// Installs the operation of "zyv::OpenSettings".
void install_settings_window_target();

}  // namespace zyv::settings_window
