#pragma once
// The custom controls panel (kind "custom controls"): the user's buttons
// between spacers and dividers. One snapshot of the followed states is read
// per player or catalogue notification; the strip is resolved from it only
// when it differs from the last one, and the view hears of it only when an
// entry's look changed. Ids reach QML as text (a JS number loses digits of
// a 64-bit id). UI thread.

#include <QQuickItem>
#include <QVariantList>

#include <functional>
#include <set>
#include <string_view>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/common/favourite_cache.h"
#include "panels/common/window_hooks.h"
#include "panels/controls/button_editor.h"
#include "panels/controls/controls_strip.h"

namespace zyv::panels::controls {

class ControlsPanel : public dock::KindPanel<ControlsConfig> {
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries NOTIFY stripChanged)
    Q_PROPERTY(int align READ qml_align NOTIFY alignChanged)
    // The settings page's button editor: its cards as laid out now, and the
    // options of its pickers.
    Q_PROPERTY(QVariantMap editor READ qml_editor NOTIFY editorChanged)
    Q_PROPERTY(QVariantList commandItems READ command_items CONSTANT)
    Q_PROPERTY(QVariantList stateItems READ state_items CONSTANT)
    Q_PROPERTY(QVariantList colorItems READ color_items CONSTANT)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    /// Reads the followed states now; tests and benchmarks give their own.
    using SnapshotSource = std::function<StateSnapshot()>;
    /// Runs a keymap id in the window of `item`; false when nothing ran it.
    using ActionRunner = std::function<bool(std::string_view action, QQuickItem* item)>;

    ControlsPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                  ControlsConfig config, WindowHooks window = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;

    void set_snapshot_source(SnapshotSource source);
    void set_action_runner(ActionRunner runner) { runner_ = std::move(runner); }
    /// Replaces the panel settings a button without a command opens.
    void set_settings_opener(std::function<void()> opener) { settings_opener_ = std::move(opener); }
    void open_settings() override;

    /// The states of this render as the panel's services tell them.
    StateSnapshot gather_snapshot();
    /// Re-reads the states; resolves and tells the view only what changed.
    void refresh();

    const std::vector<StripEntry>& strip() const { return strip_; }
    const StateSnapshot& last_snapshot() const { return snapshot_; }
    std::uint64_t strip_writes() const { return strip_writes_; }
    /// Snapshots read so far: one per notification.
    std::uint64_t snapshots_read() const { return snapshots_read_; }
    const std::set<std::uint64_t>& unfolded() const { return unfolded_; }

    /// The editor's edits of the live configuration.
    std::uint64_t add_button();
    void toggle_fold(std::uint64_t id);
    bool move_up(std::size_t index);
    bool move_down(std::size_t index);
    bool remove(std::size_t index);
    void edit_button(std::uint64_t id, const std::function<void(CustomButton&)>& edit);
    void set_items(std::vector<WellItem> items);
    void set_align(core::Align align);
    /// The editor's section as it is laid out now; the tooltip inputs are
    /// brought up to date first.
    ButtonsSection editor_section();
    const TipInputs& tip_inputs() const { return tips_; }
    /// A tooltip input's text changed: that case's tip follows.
    void edit_tip(std::uint64_t id, const std::string& when, std::string text);

    QVariantList entries() const { return entries_; }
    int qml_align() const { return int(config().align); }
    /// A press on a strip entry by its objectName.
    Q_INVOKABLE void click(const QString& object_name, QQuickItem* item);
    /// The view's window is about to draw a frame: the states are read again,
    /// so a switch that tells nobody it moved (the theme, design mode, the
    /// menubar, quit to tray …) shows on the frame that follows it.
    Q_INVOKABLE void framed() { refresh(); }

    QVariantMap qml_editor();
    QVariantList command_items() const;
    QVariantList state_items() const;
    QVariantList color_items() const;
    /// The editor's edits from the view; buttons by id (as text), cards by
    /// index.
    Q_INVOKABLE void addButton() { add_button(); }
    Q_INVOKABLE void toggleFold(const QString& id);
    Q_INVOKABLE void moveUp(int index);
    Q_INVOKABLE void moveDown(int index);
    Q_INVOKABLE void removeButton(int index);
    Q_INVOKABLE void pickCommand(const QString& id, const QString& action);
    Q_INVOKABLE void pickState(const QString& id, const QString& state);
    Q_INVOKABLE void setCaseIcon(const QString& id, int index, const QString& icon);
    Q_INVOKABLE void setCaseColor(const QString& id, int index, const QString& color);
    Q_INVOKABLE void setCaseTip(const QString& id, const QString& when, const QString& text);
    /// A tooltip's field lost the focus: the cards show its text now.
    Q_INVOKABLE void tipDone() { Q_EMIT editorChanged(); }
    /// A press on a preview: the button's command, as on the strip.
    Q_INVOKABLE void previewClick(const QString& id, QQuickItem* item);

Q_SIGNALS:
    void stripChanged();
    /// The alignment moves the strip without changing an entry of it.
    void alignChanged();
    void editorChanged();

private Q_SLOTS:
    void refresh_slot() { refresh(); }

private:
    void on_services();
    void config_changed();
    void rebuild_strip(bool force);

    panel_api::PanelContext context_;
    WindowHooks window_;
    SnapshotSource source_;
    ActionRunner runner_;
    std::function<void()> settings_opener_;
    FavouriteCache favourites_;
    StateSnapshot snapshot_;
    bool resolved_ = false;
    bool seekable_ = true;
    std::vector<StripEntry> strip_;
    QVariantList entries_;
    std::uint64_t strip_writes_ = 0;
    core::Align shown_align_ = core::Align::left;
    std::uint64_t snapshots_read_ = 0;
    std::set<std::uint64_t> unfolded_;
    TipInputs tips_;
    bool typing_tip_ = false;
};

}  // namespace zyv::panels::controls
