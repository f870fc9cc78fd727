/*
 * Holds one shader text being edited and moves it between the view, the checker and the target.
 * Each edit replaces the current text, restarts the delayed check and rebuilds the reference
 * column; applying approves the text, hands it on and makes it the new base that dirty() and
 * revert() compare with. The check result is kept as a ShaderCheck and turned into display text
 * only when the view reads it. The second half keeps the list of open windows by key, so that a
 * target already open is raised and not opened twice.
 */
#include "app/shader_editor/shader_editor.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/pending_notice.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/signals/signals_host.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/backdrop.h"
#include "services/player/player.h"

namespace zyv::shader_editor {

namespace {

using Kind = ShaderCheck::Kind;

bool blank(std::string_view text) {
    return i18n::text::trim(text).empty();
}

QStringList qlist(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& l : lines) out.push_back(QString::fromStdString(l));
    return out;
}

}  // namespace

// Pure mapping from a check result to translated text, computed again at each read, so a language
// change needs only the changed() signal.
StatusDisplay status_display(const ShaderCheck& check) {
    switch (check.kind) {
        case Kind::Unchecked: return {i18n::tr("shader-editor-status-unchecked"), "faint", {}};
        case Kind::Pending:
            return {i18n::tr("shader-panel-note-pending-title"),
                    "amber",
                    {i18n::tr("shader-panel-note-pending-body")}};
        case Kind::Compiles: return {i18n::tr("shader-editor-status-ok"), "green", {}};
        case Kind::Failed: {
            StatusDisplay d{i18n::tr("shader-editor-status-error"), "red", {}};
            for (auto line : panel_api::shader_source_lines(check.message)) {
                // Caps a long error: of 30 source lines the first 12 are shown and the rest are
                // left out.
                if (d.lines.size() == kShownErrorLines) break;
                d.lines.emplace_back(line);
            }
            return d;
        }
        case Kind::Unsupported:
            // Fixed English: the refusal names no message of the catalogue.
            return {std::string(panel_api::kUnsupportedShaderTitle),
                    "amber",
                    {std::string(panel_api::kUnsupportedShaderSentence)}};
    }
    return {};
}

// Picks one of four messages from two questions, whether the key is a pool shader and whether the
// text has a file; only the file messages take a path.
std::string origin_line(const ShaderEditTarget& t) {
    const bool pool = t.key.kind == ShaderEditKey::Kind::Pool;
    if (!t.file)
        return i18n::tr(pool ? "shader-editor-origin-pool" : "shader-editor-origin-inline");
    return i18n::tr(pool ? "shader-editor-origin-pool-file" : "shader-editor-origin-file",
                    {{"path", t.file->string()}});
}

ShaderEditor::ShaderEditor(ShaderEditTarget target, panel_api::PanelContext context,
                           ShaderChecker checker, QObject* parent)
    : QObject(parent),
      target_(std::move(target)),
      context_(std::move(context)),
      checker_(std::move(checker)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    if (!checker_) {
        // The default checker captures `this` and reads window_ at call time, so the same function
        // validates before set_window() and can build after it.
        checker_ = [this](const std::string& text, const panel_api::ShaderOrigin& origin,
                          bool compile) -> std::optional<std::string> {
            // A build asked for before a window exists falls back to validation, which needs no
            // graphics device.
            if (!compile || !window_) return panel_api::check_shader_chain(text, origin);
            const auto* api = window_->rendererInterface();
            // The software renderer is answered before any build is tried; check() passes this
            // text through is_unsupported_shader_error() like any other error.
            if (api && api->graphicsApi() == QSGRendererInterface::Software) return "unsupported";
            const auto window = panel_kit::register_window(window_);
            auto built = panel_api::build_shader_program(window, text, origin, std::nullopt);
            if (!built) return built.error().message;
            // The editor only asks whether it builds; the surfaces paint.
            panel_api::release_shader_program(window, *built);
            return std::nullopt;
        };
    }
    // The meters redraw themselves; the rows follow edits of the pool.
    if (context_.signals) {
        signals_ = new panel_api::SignalsHost(context_.signals, context_.player, this);
        connect(signals_, &panel_api::SignalsHost::changed, this, &ShaderEditor::refresh_reference);
    }
    if (context_.now_playing_art)
        connect(context_.now_playing_art.data(), &services::NowPlayingArt::changed, this,
                &ShaderEditor::backdropChanged);
    // Both texts start equal, so a new editor is not dirty and Escape may close it.
    current_ = target_.source;
    last_applied_ = target_.source;
    refresh_reference();
    // An unapproved text goes straight to Pending without reaching the checker. approved_ stays
    // false in both branches; check() asks the approval store again until the user edits or
    // applies.
    if (panel_api::shader_source_approved(current_))
        check(true);
    else
        status_ = {Kind::Pending, {}};
}

ShaderEditor::~ShaderEditor() = default;

void ShaderEditor::set_window(QQuickWindow* window) {
    window_ = window;
    // The opening check could only validate; now it can build.
    if (window_ && status_.kind != Kind::Pending) check(true);
}

// Compares trimmed texts, so adding only a trailing newline leaves the editor clean and lets
// Escape close it.
bool ShaderEditor::dirty() const {
    return i18n::text::trim(current_) != i18n::text::trim(last_applied_);
}

void ShaderEditor::edited(const QString& text) {
    std::string next = text.toStdString();
    // Stops the echo when a view reports back a text it was just given; without this, a revert
    // could count as an edit and set approved_.
    if (next == current_) return;
    current_ = std::move(next);
    // Text typed here counts as read.
    approved_ = true;
    schedule_check();
    refresh_reference();
    Q_EMIT changed();
}

// Each call takes a new generation. With edits at 0 and 200 ms, the timer firing at 350 holds 1
// while the counter is 2 and does nothing; the one at 550 holds 2 and checks. Passing `this` as
// context drops the timer with the editor.
void ShaderEditor::schedule_check() {
    const std::uint64_t generation = ++generation_;
    QTimer::singleShot(kCheckDelayMs, this, [this, generation] {
        // Only the last edit of a burst is checked.
        if (generation == generation_) check(false);
    });
}

// The order of the cases matters: approval is tested first so that an unread text never reaches
// the checker, then blank text, then the remembered lack of support, and only then does the
// checker run.
void ShaderEditor::check(bool compile) {
    const std::string text = current_;
    if (!approved_ && !panel_api::shader_source_approved(text)) {
        status_ = {Kind::Pending, {}};
    } else if (blank(text)) {
        status_ = {Kind::Unchecked, {}};
    } else if (unsupported_) {
        status_ = {Kind::Unsupported, {}};
    } else if (auto error = checker_(text, target_.origin, compile)) {
        if (panel_api::is_unsupported_shader_error(*error)) {
            // Remembered for the editor's life: later checks of a text that is not blank report
            // Unsupported without calling the checker again.
            unsupported_ = true;
            status_ = {Kind::Unsupported, {}};
        } else {
            status_ = {Kind::Failed, std::move(*error)};
        }
    } else {
        status_ = {Kind::Compiles, {}};
    }
    Q_EMIT checked();
    Q_EMIT changed();
}

// A blank text is refused before anything is approved, written or handed on.
void ShaderEditor::apply() {
    const std::string text = current_;
    if (blank(text)) return;
    panel_api::approve_shader_source(text);
    apply_notice_.reset();
    if (target_.file) {
        const std::filesystem::path& file = *target_.file;
        // The temporary file sits beside the real one: "glow.wgsl" is written by way of
        // "glow.wgsl.part".
        auto temp = file;
        temp += ".part";
        if (auto written = base::write_file_atomic(file, temp, text); !written)
            apply_notice_ = "writing " + file.string() + ": " + written.error().message;
    }
    // The target changes whether or not its file could be written.
    if (target_.apply) target_.apply(text);
    // From here dirty() is false even if the write failed; the notice is what tells the user about
    // the file.
    last_applied_ = text;
    approved_ = true;
    check(true);
}

// Goes back to the last applied text, which is the opening text until the first apply().
void ShaderEditor::revert() {
    // Must be taken before current_ is overwritten. It compares exactly, unlike dirty(), so a
    // difference in whitespace alone still schedules a check.
    const bool moved = current_ != last_applied_;
    current_ = last_applied_;
    apply_notice_.reset();
    // The text put back is a change of the code editor like any other.
    if (moved) schedule_check();
    refresh_reference();
    // Only this signal makes the view reload `text`; edited() does not send it, so typing does not
    // reset the code editor.
    Q_EMIT textReset();
    Q_EMIT changed();
}

QString ShaderEditor::status_title() const {
    return QString::fromStdString(status_display(status_).title);
}

QString ShaderEditor::status_tone() const {
    return QString::fromStdString(status_display(status_).tone);
}

QStringList ShaderEditor::status_lines() const {
    return qlist(status_display(status_).lines);
}

void ShaderEditor::refresh_reference() {
    auto sections = reference_sections(current_, context_.signals.get());
    // Most edits leave the rows as they were and end here, which spares the view a rebuild. The
    // second condition lets the first build through.
    if (sections == sections_ && !reference_.isEmpty()) return;
    sections_ = std::move(sections);
    // A missing value becomes an invalid QVariant, which QML sees as undefined and can tell from
    // an empty string.
    auto opt = [](const std::optional<std::string>& s) {
        return s ? QVariant(QString::fromStdString(*s)) : QVariant();
    };
    reference_.clear();
    for (const auto& section : sections_) {
        QVariantList rows;
        // The signal id crosses as decimal text, because a QML number is a double and would round
        // ids above 2^53.
        for (const auto& r : section.rows)
            rows.push_back(
                QVariantMap{{QStringLiteral("id"), QString::fromStdString(r.id)},
                            {QStringLiteral("label"), QString::fromStdString(r.label)},
                            {QStringLiteral("second"), opt(r.second)},
                            {QStringLiteral("third"), opt(r.third)},
                            {QStringLiteral("snippet"), QString::fromStdString(r.snippet)},
                            {QStringLiteral("signal"),
                             r.signal ? QVariant(QString::number(*r.signal)) : QVariant()}});
        reference_.push_back(
            QVariantMap{{QStringLiteral("title"), QString::fromStdString(section.title)},
                        {QStringLiteral("empty"), opt(section.empty_line)},
                        {QStringLiteral("rows"), rows}});
    }
    Q_EMIT referenceChanged();
}

QObject* ShaderEditor::signals_host() const {
    return signals_;
}

// Without an art source or a current picture the result is a null image, and backdrop_id() gives
// 0.
QImage ShaderEditor::backdrop_image() const {
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    return picture ? picture->pixels : QImage();
}

double ShaderEditor::backdrop_id() const {
    const auto picture = context_.now_playing_art ? context_.now_playing_art->backdrop() : nullptr;
    return picture ? double(picture->id) : 0.0;
}

// ---- the windows

namespace {

// The list owns nothing: both pointers turn null by themselves when their objects are deleted, and
// such entries linger until the next open_shader_editor().
struct OpenEditor {
    ShaderEditKey key;
    QPointer<QQuickWindow> window;
    QPointer<ShaderEditor> editor;
};

std::vector<OpenEditor>& editor_windows() {
    static std::vector<OpenEditor> list;
    return list;
}

}  // namespace

QQuickWindow* open_shader_editor(panel_api::PanelContext context, ShaderEditTarget target) {
    std::vector<OpenEditor> list = std::move(editor_windows());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly; the surviving
    // entries are put back at the end.
    editor_windows().clear();
    std::vector<OpenEditor> kept;
    QQuickWindow* matched = nullptr;
    for (auto& entry : list) {
        if (!entry.window) continue;
        if (entry.key == target.key) {
            matched = entry.window;
            entry.window->raise();
            entry.window->requestActivate();
        }
        entry.window->update();
        kept.push_back(std::move(entry));
    }
    if (!matched) {
        // Copied first, because the next line moves the target away.
        const ShaderEditKey key = target.key;
        auto* editor = new ShaderEditor(std::move(target), std::move(context));
        // Tells afterwards whether the editor outlived the attempt to open its window.
        QPointer<ShaderEditor> guard(editor);
        panel_api::ChildWindowRequest request;
        request.title_text = panel_api::message_title("shader-editor-window-title");
        request.size = QSizeF(940, 660);
        request.min_size = QSizeF(560, 400);
        request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/ShaderEditorView.qml"));
        // Escape leaves only a text without unapplied edits, wherever the focus is.
        request.escape_closes = false;
        QQuickWindow* window =
            panel_api::open_child_window(std::move(request), QStringLiteral("editor"), editor);
        if (window && guard) {
            panel_kit::KeyDispatcher::instance().set_escape_action(window, [editor, window] {
                if (editor->escapeCloses()) window->close();
            });
            // Starts the first full build unless the text is still pending, so it runs only once
            // the window exists.
            editor->set_window(window);
            kept.push_back({key, window, editor});
            matched = window;
        }
    }
    editor_windows() = std::move(kept);
    return matched;
}

// Skips entries whose window or editor is gone. The pointers are not guarded, so they should not
// be kept past the moment of the call.
std::vector<ShaderEditor*> open_shader_editors() {
    std::vector<ShaderEditor*> out;
    for (const auto& entry : editor_windows())
        if (entry.window && entry.editor) out.push_back(entry.editor);
    return out;
}

}  // namespace zyv::shader_editor
