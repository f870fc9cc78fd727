#pragma once
// The shader panel (kind "shader"): one WGSL fragment shader over the whole
// body, the panel's own text or a named shader of the workspace's pool,
// driven by the sixteen signal slots of its routes and hand-set values. Its
// view paints the shader through a ShaderSurface in body mode (build, hot
// reload of the bookmarked file, slots and frames are the surface's) and
// lays a note card over it while there is nothing it may run: a missing
// pool shader, no text, a text not approved on this machine, the shader
// switched off, or a build error (the last good program keeps painting
// under that one). The kind's shader is presented to the settings window as
// its chrome's shader setting, so the Source and Bindings pages and their
// actions are the ones every panel's shader page uses. UI thread.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panels/shader/shader_config.h"

namespace zyv::panels::shader {

/// What the panel shows over its surface, decided afresh on each change.
struct ShaderNote {
    enum class Kind { None, Missing, Empty, Pending, Off, Unsupported, CompileError };
    Kind kind = Kind::None;
    std::string title;
    std::vector<std::string> lines;
    bool centred = true;
    std::vector<std::string> buttons;  // "inspect", "enable", "pick" in order
    bool operator==(const ShaderNote&) const = default;
};

/// The first note that applies: missing (a pool name with no text found),
/// empty (no text, or blank), pending (not approved), off, then the stored
/// error (the backend's refusal in fixed English, else "This shader didn't
/// compile:" over the error's lines); none otherwise.
ShaderNote shader_note(const ShaderConfig& config, const std::optional<std::string>& effective,
                       const std::optional<std::string>& error);

class ShaderPanel : public dock::KindPanel<ShaderConfig> {
    Q_OBJECT
    Q_PROPERTY(bool noteShown READ note_shown NOTIFY noteChanged)
    Q_PROPERTY(QString noteTitle READ note_title NOTIFY noteChanged)
    Q_PROPERTY(QStringList noteLines READ note_lines NOTIFY noteChanged)
    Q_PROPERTY(bool noteCentred READ note_centred NOTIFY noteChanged)
    // {id, label, icon} per button.
    Q_PROPERTY(QVariantList noteButtons READ note_buttons NOTIFY noteChanged)
public:
    ShaderPanel(const dock::PanelKind& kind, panel_api::PanelContext context, ShaderConfig config);

    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    /// No chrome shader is drawn over the body: the body is the shader.
    std::optional<core::PanelShader> panel_shader() const override { return std::nullopt; }
    std::optional<core::PanelShader> body_shader() const override;
    /// The custom title only: without one the shader is named by its digest.
    std::string shader_title() const override { return config().chrome.title.value_or(""); }
    /// The chrome with the kind's shader as its shader setting, so the
    /// settings window's shader rows edit the kind's own keys.
    std::optional<core::PanelChrome> chrome() const override;
    void update_chrome(const std::function<void(core::PanelChrome&)>& change) override;
    /// Stores the text the bookmarked file holds now, so a saved layout
    /// carries what the panel draws.
    core::Json dump() const override;
    /// "Bindings": the routes and slots; any other name: the source page.
    std::optional<std::vector<panel_api::SettingSection>> kind_page_in(
        std::string_view name, panel_api::PageEnv& env) override;

    /// The text the panel would run: the pool shader it names, else its own.
    std::optional<std::string> effective_source() const;
    const ShaderNote& note() const { return note_; }
    /// Decides the note again; tells the view when it changed.
    void refresh_note();

    // ---- operations (each redraws through the configuration's change)
    /// The note's Enable: on, approving the text first when it needs it.
    void enable_shader();
    /// Approves the effective text, turns the shader on, drops the bookmark.
    void approve_and_enable();
    void turn_off();
    /// The text becomes the panel's own (approved, on), bound to `path`.
    void set_source_text(const std::string& text, std::optional<std::filesystem::path> path);
    void toggle_run_when_idle();
    /// The panel's settings window on its Source page.
    void inspect();
    /// The shader editor on the panel's shader (its pool shader when it
    /// names one that exists).
    void open_in_editor();

    Q_INVOKABLE void press(const QString& button);

    bool note_shown() const { return note_.kind != ShaderNote::Kind::None; }
    QString note_title() const { return QString::fromStdString(note_.title); }
    QStringList note_lines() const;
    bool note_centred() const { return note_.centred; }
    QVariantList note_buttons() const;

Q_SIGNALS:
    void noteChanged();

private:
    void clear_error();

    panel_api::PanelContext context_;
    ShaderNote note_;
    // While a pool name is set, the pool may change under the panel.
    QTimer pool_watch_;
    std::uint64_t pool_revision_ = 0;
};

}  // namespace zyv::panels::shader
