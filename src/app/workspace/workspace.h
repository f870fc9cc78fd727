#pragma once
// The root of a main window: the window's panel context (the process's one
// service bundle with the window's own selection, shared query and tab
// hosts), its dock area and the handles where new panels go, the layout
// names in force, the restore notice, the delayed save of the window state,
// the one modal dialog, the queue modal, the drop overlay's state and the
// window shader.
// Operations on it live in the files beside this one. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/workspace/dock_root.h"
#include "app/workspace/layout_choice.h"
#include "app/workspace/workspace_dialog.h"
#include "core/json/json.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

#include <QQuickWindow>

namespace zyv::core {
struct Settings;
}
namespace zyv::quick_play {
class QuickPlay;
}
namespace zyv::tools::go_to {
class GoTo;
}
namespace zyv::pass_prompt {
class PassPromptController;
}
namespace zyv::panel_api {
class PanelView;
}

namespace zyv::workspace {

struct WindowShaderState;

/// The drop overlay's progress through one drag.
enum class DragShown : std::uint8_t { no_drag, pending, shown };

class Workspace final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its window")
    Q_PROPERTY(bool launcher READ launcher NOTIFY viewChanged)
    Q_PROPERTY(QString restoreNotice READ restore_notice_text NOTIFY viewChanged)
    Q_PROPERTY(QVariant dialog READ dialog_view_value NOTIFY viewChanged)
    Q_PROPERTY(QVariantList launcherSections READ launcher_sections NOTIFY viewChanged)
    Q_PROPERTY(bool welcomeAvailable READ welcome_available CONSTANT)
    Q_PROPERTY(QObject* passPrompt READ pass_prompt_object CONSTANT)
    Q_PROPERTY(QObject* quickPlay READ quick_play_object NOTIFY quickPlayChanged)
    Q_PROPERTY(QObject* goTo READ go_to_object NOTIFY goToChanged)
    Q_PROPERTY(QObject* queuePopover READ queue_popover_object NOTIFY queuePopoverChanged)
    Q_PROPERTY(QUrl queuePopoverSource READ queue_popover_source NOTIFY queuePopoverChanged)

public:
    /// What start-up hands a new workspace besides its layout.
    struct Options {
        /// This window is the first of the process (no workspace was open).
        bool first_window = false;
        /// The process started without settings.json.
        bool first_run = false;
    };

    /// Builds the dock area and restores the chosen layout into it; never
    /// fails (a layout that cannot be restored gives the empty layout and
    /// the notice). `shared` is the process's service bundle; the window's
    /// own selection, shared query and tab hosts are made here.
    Workspace(LayoutChoice choice, const panel_api::PanelContext& shared, Options options,
              QObject* parent = nullptr);
    ~Workspace() override;

    /// Connects the workspace to its window once it exists: its dock view,
    /// the open-window lists, the subscriptions, the title and the window
    /// shader.
    void attach(QQuickWindow* window);

    // ---- state
    const panel_api::PanelContext& context() const { return context_; }
    const std::shared_ptr<dock::DockArea>& dock_area() const { return area_; }
    const RootHandles& handles() const { return handles_; }
    QQuickWindow* window() const { return window_; }
    panel_api::WindowId window_id() const { return window_id_; }
    /// Counts up from 1 in the order workspaces were made.
    std::uint64_t opening_number() const { return opening_number_; }
    bool first_window() const { return options_.first_window; }

    const std::optional<std::string>& active_layout_name() const { return active_layout_; }
    const std::optional<std::string>& primary_layout_name() const { return primary_layout_; }
    const std::optional<std::string>& mini_layout_name() const { return mini_layout_; }
    void set_active_layout_name(std::optional<std::string> name) {
        active_layout_ = std::move(name);
    }
    void set_package_layout_names(std::optional<std::string> primary,
                                  std::optional<std::string> mini) {
        primary_layout_ = std::move(primary);
        mini_layout_ = std::move(mini);
    }

    /// The message id of the notice shown over an empty window when a
    /// layout did not restore; none when it did.
    const std::optional<std::string>& restore_notice() const { return restore_notice_; }
    void set_restore_notice(std::optional<std::string> notice_id);
    /// No panel anywhere in the dock tree.
    bool dock_empty() const;

    /// Makes `root` the dock area's centre and its handles the workspace's.
    void set_root(DockRoot root);

    // ---- the delayed save of the window state
    /// (Re)starts the 500 ms wait after which the window state is saved.
    void start_placement_task();
    bool placement_pending() const;
    /// Stops the wait without saving (the save runs now instead).
    void cancel_placement_task();

    bool pinned() const { return pinned_; }
    void set_pinned_flag(bool pinned) { pinned_ = pinned; }

    // ---- the modal dialog
    const std::optional<WorkspaceDialog>& dialog() const { return dialog_; }
    void show_dialog(WorkspaceDialog dialog);
    /// The dialog becomes none and the window draws again.
    void close_dialog();
    std::optional<WorkspaceDialog>& mutable_dialog() { return dialog_; }

    // ---- the library-pass prompt, drawn over the window while open
    pass_prompt::PassPromptController* pass_prompt() const { return pass_prompt_; }
    QObject* pass_prompt_object() const;

    // ---- the quick play prompt, made when it opens and dropped on dismiss
    /// Opens the prompt with the window's context, in place of an open
    /// go-to-time card, or closes the open one.
    void toggle_quick_play();
    quick_play::QuickPlay* quick_play() const { return quick_play_; }
    QObject* quick_play_object() const;
    /// Closes the go-to-time card, or opens it while something plays, in
    /// place of an open quick play.
    void toggle_go_to();
    tools::go_to::GoTo* go_to() const { return go_to_; }
    QObject* go_to_object() const;

    // ---- the queue modal: a queue view over the window while shown
    /// Shows a new queue view with the window's context, or drops the one
    /// shown.
    void toggle_queue_popover();
    const std::shared_ptr<panel_api::PanelView>& queue_popover() const { return queue_popover_; }
    QObject* queue_popover_object() const;
    QUrl queue_popover_source() const;
    Q_INVOKABLE void toggleQueuePopover() { toggle_queue_popover(); }

    // ---- the drop overlay
    DragShown drag_shown() const { return drag_shown_; }
    void set_drag_shown(DragShown shown) { drag_shown_ = shown; }

    // ---- the window shader
    WindowShaderState* window_shader() const { return shader_.get(); }
    void set_window_shader(std::unique_ptr<WindowShaderState> state);

    /// The window title was last built from this entry and tags revision.
    struct TitleMemory {
        std::optional<std::string> key;
        std::optional<std::uint64_t> revision;
        bool set = false;
    };
    TitleMemory& title_memory() { return title_memory_; }

    // ---- for the view
    bool launcher() const { return launcher_; }
    QString restore_notice_text() const;
    QVariant dialog_view_value() const;
    QVariantList launcher_sections() const;
    bool welcome_available() const;
    /// Asks the window to draw again (recomputing what the view reads).
    void refresh_view();
    /// After a change of the live settings: gives the window the desktop's
    /// frame or takes it away as the OS decorations flag says, tells what
    /// draws from them (`liveFlagsChanged`), and draws the launcher again
    /// when the flags that choose its sections (experimental kinds, plugins)
    /// changed since it was last read.
    void follow_live_flags();

    /// A dialog button or key, by the action's number (DialogAction).
    Q_INVOKABLE void dialogAction(int action);
    /// The text of a save dialog's name input.
    Q_INVOKABLE void setDialogInput(const QString& text);
    /// Escape or Enter on the dialog card; whether it was taken.
    Q_INVOKABLE bool dialogKey(int key, int modifiers);
    /// A launcher chip: a new panel of that kind, placed by its kind.
    Q_INVOKABLE void addCatalogPanel(const QString& kind);
    Q_INVOKABLE void addPluginPanel(const QString& plugin, const QString& name);
    Q_INVOKABLE void openWelcome();
    /// An application action that reached the workspace's root.
    Q_INVOKABLE void runAction(const QString& action);
    /// The drop overlay: what a drag shows, and a drop on one of its targets
    /// (0 play now, 1 add to queue).
    Q_INVOKABLE int dragProgress(bool active, bool external, bool tracks, double x, double y,
                                 double start_x, double start_y);
    Q_INVOKABLE bool acceptsDragAt(double x, double y) const;
    Q_INVOKABLE void dropUrls(int target, const QList<QUrl>& urls);
    Q_INVOKABLE void dropTracks(int target, const QString& text);

Q_SIGNALS:
    void viewChanged();
    /// The live settings may have changed (every window redraws from them).
    void liveFlagsChanged();
    void quickPlayChanged();
    void goToChanged();
    void queuePopoverChanged();

private:
    void restore(const LayoutChoice& choice, const core::Settings& settings);
    void on_layout_changed();
    void subscribe_services();
    void on_player_changed();

    panel_api::PanelContext context_;
    Options options_;
    std::shared_ptr<dock::DockArea> area_;
    RootHandles handles_;
    QPointer<QQuickWindow> window_;
    panel_api::WindowId window_id_ = panel_api::kNoWindow;
    std::uint64_t opening_number_ = 0;

    std::optional<std::string> active_layout_;
    std::optional<std::string> primary_layout_;
    std::optional<std::string> mini_layout_;
    std::optional<std::string> restore_notice_;
    QTimer placement_timer_;
    bool pinned_ = false;
    bool launcher_ = true;
    // The experimental and plugins flags the launcher's sections were read with.
    mutable std::pair<bool, bool> launcher_flags_{false, false};
    TitleMemory title_memory_;

    std::optional<WorkspaceDialog> dialog_;
    pass_prompt::PassPromptController* pass_prompt_ = nullptr;  // a child
    quick_play::QuickPlay* quick_play_ = nullptr;               // a child while open
    tools::go_to::GoTo* go_to_ = nullptr;                       // a child while open
    std::shared_ptr<panel_api::PanelView> queue_popover_;       // while shown
    DragShown drag_shown_ = DragShown::no_drag;
    std::unique_ptr<WindowShaderState> shader_;
};

/// The workspace of a window, if it is a main window.
Workspace* workspace_of(const QQuickWindow* window);

/// Lets the queue opener of the panels show a main window's queue modal.
void install_queue_modal();

/// Closing the focused group's active panel by the application's action.
void install_close_panel_target();
/// Marking the playing track a favourite, or taking the mark off, by the
/// application's action (a key, a custom button, a command).
void install_favourite_target();

}  // namespace zyv::workspace
