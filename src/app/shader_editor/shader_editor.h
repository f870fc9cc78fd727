#pragma once
// The shader editor: a tool window in which the user edits the WGSL source
// of one shader target (a panel's own shader, a pool shader, the screen or
// the backdrop shader) and applies it. The text is checked while the user
// types (validation 350 ms after the last keystroke of a burst; a full
// build at opening and after each apply), a text that came from outside is
// not read until the user edits or applies it, and an apply approves the
// text, writes the target's file and hands the text to the target. One
// window per target: asking again brings the open one to the front. This
// is the window's controller; its view is ShaderEditorView.qml. UI thread.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shader_editor/reference_column.h"
#include "panel_api/openers/shader_edit_target.h"
#include "panel_api/panel/panel_context.h"

class QQuickWindow;

namespace zyv::panel_api {
class SignalsHost;
}

namespace zyv::shader_editor {

using panel_api::ShaderEditKey;
using panel_api::ShaderEditTarget;

/// The status of the last check.
struct ShaderCheck {
    enum class Kind { Unchecked, Pending, Compiles, Failed, Unsupported };
    Kind kind = Kind::Unchecked;
    std::string message;  // Failed
    bool operator==(const ShaderCheck&) const = default;
};

/// A check's answer: none when the text compiles, else the error text.
/// `compile` asks for a full build, otherwise a validation.
using ShaderChecker = std::function<std::optional<std::string>(
    const std::string& text, const panel_api::ShaderOrigin& origin, bool compile)>;

/// The status shown under the code: first line and its tone, further lines.
struct StatusDisplay {
    std::string title;
    std::string tone;  // "faint", "amber", "green", "red"
    std::vector<std::string> lines;
    bool operator==(const StatusDisplay&) const = default;
};
StatusDisplay status_display(const ShaderCheck& check);
/// The faint line under the title: where the text lives.
std::string origin_line(const ShaderEditTarget& target);

inline constexpr int kCheckDelayMs = 350;
inline constexpr std::size_t kShownErrorLines = 12;

class ShaderEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString originLine READ origin_text CONSTANT)
    // The text the code editor is set to (at opening and by Revert).
    Q_PROPERTY(QString text READ text NOTIFY textReset)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ status_title NOTIFY changed)
    Q_PROPERTY(QString statusTone READ status_tone NOTIFY changed)
    Q_PROPERTY(QStringList statusLines READ status_lines NOTIFY changed)
    Q_PROPERTY(QString applyNotice READ apply_notice NOTIFY changed)
    // Sections of {title, empty, rows: [{id, label, second, third, snippet, signal}]}.
    Q_PROPERTY(QVariantList reference READ reference NOTIFY referenceChanged)
    Q_PROPERTY(QObject* signalsHost READ signals_host CONSTANT)
    // The now-playing backdrop the window is drawn over.
    Q_PROPERTY(QImage backdropImage READ backdrop_image NOTIFY backdropChanged)
    Q_PROPERTY(double backdropId READ backdrop_id NOTIFY backdropChanged)

public:
    /// An empty `checker` validates with the WGSL checks and builds for the
    /// editor's window (unsupported on a scene without shaders).
    ShaderEditor(ShaderEditTarget target, panel_api::PanelContext context,
                 ShaderChecker checker = {}, QObject* parent = nullptr);
    ~ShaderEditor() override;

    /// The window the full builds are made for.
    void set_window(QQuickWindow* window);

    /// A text change of the code editor; the same text again is no change.
    Q_INVOKABLE void edited(const QString& text);
    Q_INVOKABLE void apply();
    Q_INVOKABLE void revert();
    /// Escape: whether the window may close (no unapplied edits).
    Q_INVOKABLE bool escapeCloses() const { return !dirty(); }

    const ShaderEditKey& key() const { return target_.key; }
    const ShaderCheck& status() const { return status_; }
    const std::string& current_source() const { return current_; }
    bool dirty() const;
    bool approved() const { return approved_; }
    std::uint64_t generation() const { return generation_; }
    /// Runs the check of the text now, as the delayed check does.
    void check(bool compile);

    QString title() const { return QString::fromStdString(target_.title); }
    QString origin_text() const { return QString::fromStdString(origin_line(target_)); }
    QString text() const { return QString::fromStdString(current_); }
    QString status_title() const;
    QString status_tone() const;
    QStringList status_lines() const;
    QString apply_notice() const { return QString::fromStdString(apply_notice_.value_or("")); }
    QVariantList reference() const { return reference_; }
    QObject* signals_host() const;
    QImage backdrop_image() const;
    double backdrop_id() const;

Q_SIGNALS:
    void changed();
    void textReset();
    /// The reference column's rows changed (labels in the text, the pool).
    void referenceChanged();
    void backdropChanged();
    /// A check ran (delayed or not).
    void checked();

private:
    /// Rebuilds the column; tells the view only when its rows changed.
    void refresh_reference();
    /// The check 350 ms from now, unless another edit comes first.
    void schedule_check();

    ShaderEditTarget target_;
    panel_api::PanelContext context_;
    ShaderChecker checker_;
    QPointer<QQuickWindow> window_;
    std::string current_;
    std::string last_applied_;
    std::optional<std::string> apply_notice_;
    ShaderCheck status_;
    std::uint64_t generation_ = 0;
    bool approved_ = false;
    bool unsupported_ = false;
    panel_api::SignalsHost* signals_ = nullptr;
    std::vector<ReferenceSection> sections_;
    QVariantList reference_;
};

/// Opens the editor for the target, or brings the one open for the same
/// key to the front (the new target is then dropped: the open window keeps
/// its own text). Entries of closed windows are dropped on the way. The
/// window, or null when none could be made.
QQuickWindow* open_shader_editor(panel_api::PanelContext context, ShaderEditTarget target);
/// The controllers of the open editor windows, in opening order.
std::vector<ShaderEditor*> open_shader_editors();

}  // namespace zyv::shader_editor
