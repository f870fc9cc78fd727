/*
 * Decides what a shader panel runs, what its note card says and how its settings are edited and
 * saved. Operations change the configuration through edit_config; the resulting change signal
 * leads to refresh_note, which works out the effective text and asks shader_note for the card.
 * Approvals and build errors are kept outside the configuration, so operations that touch them do
 * so before the edit. Towards the settings window the panel poses its own shader as the chrome's,
 * and update_chrome takes the edits apart again.
 */
#include "panels/shader/shader_panel.h"

#include <QMetaObject>
#include <QUrl>
#include <QVariantMap>

#include <utility>

#include "base/log.h"
#include "base/utf8.h"
#include "core/store/live_settings.h"
#include "dock/kinds/saved_config.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/openers/shader_edit_target.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel_settings/settings_pages.h"
#include "panel_api/panel_settings/window_parts.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/pending_notice.h"
#include "panel_api/shaders/shader_pick.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panels::shader {

namespace {

using Kind = ShaderNote::Kind;

constexpr std::string_view kTarget = "zyv_panels::shader";
constexpr int kPoolWatchMs = 500;
constexpr std::string_view kRunWhenIdleSentence =
    "Keep drawing while the audio is silent. Off, the shader parks where it stands and the panel "
    "costs nothing";

// No text and text of whitespace alone count the same. A plain string such as the record's source
// converts to the optional here.
bool blank(const std::optional<std::string>& text) {
    return !text || i18n::text::trim(*text).empty();
}

const char* button_icon(const std::string& id) {
    if (id == "inspect") return "icons/eye.svg";
    if (id == "enable") return "icons/play.svg";
    return "icons/blend.svg";
}

const char* button_label(const std::string& id) {
    if (id == "inspect") return "shader-panel-inspect";
    if (id == "enable") return "shader-panel-enable";
    return "shader-panel-pick";
}

}  // namespace

// The first match wins, so the order of the checks is the priority. A text that is both unapproved
// and switched off gives Pending, not Off, and a stored error shows only for a text that is
// approved and enabled.
ShaderNote shader_note(const ShaderConfig& c, const std::optional<std::string>& effective,
                       const std::optional<std::string>& error) {
    ShaderNote n;
    // Fills the captured note and returns a copy, leaving `centred` at its default of true. The
    // arguments go to the title alone; the body is translated without any.
    auto plain = [&](Kind kind, const char* title, const char* body,
                     std::vector<std::string> buttons, i18n::MessageArgs args = {}) {
        n.kind = kind;
        n.title = i18n::tr(title, args);
        n.lines = {i18n::tr(body)};
        n.buttons = std::move(buttons);
        return n;
    };
    // Has to come before the blank test, which is also true for a missing text and would report
    // Empty instead. A missing pool name with own text to fall back on does not get here, since
    // the effective text is then set.
    if (c.name && !effective)
        return plain(Kind::Missing, "shader-panel-note-missing-title",
                     "shader-panel-note-missing-body", {"pick"}, {{"name", *c.name}});
    if (blank(effective))
        return plain(Kind::Empty, "shader-panel-note-empty-title", "shader-panel-note-empty-body",
                     {"pick"});
    // The blank test above has returned for a missing text, so dereferencing is valid from here
    // on.
    if (!panel_api::shader_source_approved(*effective))
        return plain(Kind::Pending, "shader-panel-note-pending-title",
                     "shader-panel-note-pending-body", {"inspect", "enable"});
    if (!c.enabled)
        return plain(Kind::Off, "shader-panel-note-off-title", "shader-panel-note-off-body",
                     {"inspect", "enable"});
    if (!error) return n;
    n.buttons = {"inspect"};
    if (panel_api::is_unsupported_shader_error(*error)) {
        // Fixed English: the refusal names no message of the catalogue.
        n.kind = Kind::Unsupported;
        n.title = std::string(panel_api::kUnsupportedShaderTitle) + ".";
        n.lines = {std::string(panel_api::kUnsupportedShaderSentence)};
        return n;
    }
    // The compiler's message is shown one note line per source line and uncentred, unlike the
    // short notes.
    n.kind = Kind::CompileError;
    n.centred = false;
    n.title = i18n::tr("shader-panel-compile-error");
    for (auto line : panel_api::shader_source_lines(*error)) n.lines.emplace_back(line);
    return n;
}

// The base class is initialised before context_, so context.tab_hosts is read before the context
// is moved from.
ShaderPanel::ShaderPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         ShaderConfig config)
    : dock::KindPanel<ShaderConfig>(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)) {
    connect(this, &panel_api::PanelView::changed, this, &ShaderPanel::refresh_note);
    // Queued: an error may be stored from inside a settings action.
    connect(
        &panel_api::panel_shader_error_notice(), &panel_api::PanelShaderErrorNotice::changed, this,
        [this](quint64 panel) {
            // One notice serves the shader panels together and carries the id of the panel
            // concerned; the others ignore it.
            if (panel == panel_id()) refresh_note();
        },
        Qt::QueuedConnection);
    // The player's changes reach the surface, which redraws itself; the note
    // does not depend on them.
    pool_watch_.setInterval(kPoolWatchMs);
    // An unchanged revision costs one comparison per tick; only a real change of the pool decides
    // the note again.
    connect(&pool_watch_, &QTimer::timeout, this, [this] {
        if (core::shader_pool_revision() != pool_revision_) refresh_note();
    });
    // Gives the first note and, for a record that names a pool shader, starts the pool timer.
    refresh_note();
}

QUrl ShaderPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/ShaderPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> ShaderPanel::duplicate() const {
    return std::make_shared<ShaderPanel>(kind(), context_, config());
}

// When the pool lacks the name and the own text is blank too, the name stays set, in step with the
// Missing note.
std::optional<core::PanelShader> ShaderPanel::body_shader() const {
    core::PanelShader s = body_shader_of(config());
    // A name the pool no longer has gives way to the panel's own text; the
    // record keeps the name, so the pool shader comes back when it does.
    if (s.name && !core::shader_by_name(*s.name) && !blank(s.source)) s.name.reset();
    return s;
}

// Only the returned copy has its shader replaced; the chrome stored in the record keeps its own.
std::optional<core::PanelChrome> ShaderPanel::chrome() const {
    core::PanelChrome c = config().chrome;
    c.shader = body_shader_of(config());
    return c;
}

// Runs the change on a copy of the chrome that carries the kind's shader, then splits the result:
// the shader part goes to the record's own keys, the rest to its chrome. The lambda captures by
// reference, so it counts on edit_config running it before returning.
void ShaderPanel::update_chrome(const std::function<void(core::PanelChrome&)>& change) {
    edit_config([&](ShaderConfig& c) {
        core::PanelChrome shown = c.chrome;
        shown.shader = body_shader_of(c);
        change(shown);
        // A cleared setting is the kind's "no shader": no text, no name.
        set_body_shader(c,
                        shown.shader.value_or(core::PanelShader{true, "", {}, {}, {}, {}, false}));
        // Puts the chrome's stored shader value back, so the kind's shader is not saved a second
        // time inside the chrome. It must follow set_body_shader, which still reads the edited
        // value.
        shown.shader = c.chrome.shader;
        c.chrome = std::move(shown);
    });
}

// Works on a copy, so neither the live text nor a dropped path reaches the running configuration.
// The live text counts only for a bookmarked file with no pool name set; otherwise the record's
// source is written as it is.
core::Json ShaderPanel::dump() const {
    ShaderConfig c = config();
    if (c.path && !c.name)
        if (auto live = panel_api::panel_shader_live_source(panel_id())) c.source = *live;
    auto json = dock::saved_config_json(c, kind().name);
    if (!json && c.path && !core::is_valid_utf8(c.path->native())) {
        // A bookmarked file whose name is not UTF-8 cannot be written as
        // text: the panel is saved with its source and without the file.
        base::log_warn(kTarget, "shader panel: not saving the bookmarked file {}: {}",
                       base::utf8::lossy(c.path->native()), json.error().message);
        c.path.reset();
        json = dock::saved_config_json(c, kind().name);
    }
    if (json) return *json;
    // Reached when the first attempt failed for another reason than the file name, or when the
    // retry failed as well; the caller then gets an empty object.
    base::log_warn(kTarget, "shader panel: did not write its configuration: {}", json.error().message);
    return core::Json::object();
}

// What resolve_panel_shader finds comes first. If a name is set but finds nothing, the panel's own
// text stands in unless it is blank. With the name "Waves" gone from the pool, a source with text
// is returned, while a blank one gives nullopt and so the Missing note.
std::optional<std::string> ShaderPanel::effective_source() const {
    if (auto text = panel_api::resolve_panel_shader(config().name, config().source)) return text;
    if (config().name && !blank(config().source)) return config().source;
    return std::nullopt;
}

void ShaderPanel::refresh_note() {
    // Stored on each refresh, whatever caused it, so the timer compares against the pool this note
    // was decided from.
    pool_revision_ = core::shader_pool_revision();
    // The timer runs only while a name is set. Starting a running QTimer restarts its interval, so
    // each refresh puts the next check a full 500 ms away.
    if (config().name)
        pool_watch_.start();
    else
        pool_watch_.stop();
    ShaderNote next =
        shader_note(config(), effective_source(), panel_api::panel_shader_error(panel_id()));
    // An equal note sends no signal, so frequent configuration changes do not make the view
    // rebuild its card.
    if (next == note_) return;
    note_ = std::move(next);
    Q_EMIT noteChanged();
}

// The error is stored by panel id, not in the configuration. Callers clear it before edit_config,
// so that the refresh after the edit no longer finds the old one.
void ShaderPanel::clear_error() {
    panel_api::set_panel_shader_error(panel_id(), std::nullopt);
}

// A text already approved is only switched on and keeps its bookmark; any other goes through
// approve_and_enable, which drops it.
void ShaderPanel::enable_shader() {
    const auto effective = effective_source();
    if (panel_api::shader_source_approved(effective.value_or(std::string()))) {
        edit_config([](ShaderConfig& c) { c.enabled = true; });
        return;
    }
    approve_and_enable();
}

void ShaderPanel::approve_and_enable() {
    // Approval comes before the edit, because the refresh that follows tests it and would
    // otherwise still decide on Pending.
    panel_api::approve_shader_source(effective_source().value_or(std::string()));
    clear_error();
    edit_config([](ShaderConfig& c) {
        c.enabled = true;
        c.path.reset();
    });
}

// Source, name, routes and values stay in the record, so enabling brings the same shader back.
void ShaderPanel::turn_off() {
    edit_config([](ShaderConfig& c) { c.enabled = false; });
}

void ShaderPanel::set_source_text(const std::string& text,
                                  std::optional<std::filesystem::path> path) {
    panel_api::approve_shader_source(text);
    clear_error();
    edit_config([&](ShaderConfig& c) {
        c.enabled = true;
        c.source = text;
        // A pool name would win over the new text in effective_source, so it has to go.
        c.name.reset();
        c.path = std::move(path);
    });
}

void ShaderPanel::toggle_run_when_idle() {
    edit_config([](ShaderConfig& c) { c.run_when_idle = !c.run_when_idle; });
}

void ShaderPanel::inspect() {
    // The queued call holds only a weak reference, so it does not keep a closed panel alive and
    // does nothing if the panel is gone by then. The context is copied for the same delay.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto context = std::make_shared<const panel_api::PanelContext>(context_);
    // After the click that asked: the settings window takes the focus.
    QMetaObject::invokeMethod(
        this,
        [weak, context] {
            if (auto self = weak.lock()) panel_api::request_settings_page(self, "Source", context);
        },
        Qt::QueuedConnection);
}

void ShaderPanel::open_in_editor() {
    auto target = panel_api::panel_shader_edit_target(shared_from_this());
    if (!target) return;
    panel_api::open_shader_editor(context_, std::move(*target));
}

// Takes the button ids that shader_note hands out. "pick" opens the same Source page as "inspect",
// and an unknown id does nothing.
void ShaderPanel::press(const QString& button) {
    if (button == QLatin1String("enable"))
        enable_shader();
    else if (button == QLatin1String("inspect") || button == QLatin1String("pick"))
        inspect();
}

QStringList ShaderPanel::note_lines() const {
    QStringList out;
    for (const auto& line : note_.lines) out.push_back(QString::fromStdString(line));
    return out;
}

QVariantList ShaderPanel::note_buttons() const {
    QVariantList out;
    for (const auto& id : note_.buttons)
        out.push_back(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(id)},
            {QStringLiteral("label"), QString::fromStdString(i18n::tr(button_label(id)))},
            {QStringLiteral("icon"), QString::fromLatin1(button_icon(id))}});
    return out;
}

// Puts the panel's own entry ahead of the entries passed in, with a separator only when there are
// some. The callbacks hold the panel weakly and check it, since a menu may outlive it; the check
// mark reads the configuration whenever it is asked for.
panel_api::Menu ShaderPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    panel_api::Menu own;
    panel_api::MenuEntry idle;
    idle.id = "panel-run-when-idle";
    idle.label = i18n::tr("panel-run-when-idle");
    idle.icon = "icons/clock.svg";
    idle.action = [weak] {
        if (auto p = std::static_pointer_cast<ShaderPanel>(weak.lock())) p->toggle_run_when_idle();
    };
    idle.checked = [weak] {
        auto p = std::static_pointer_cast<ShaderPanel>(weak.lock());
        return p && p->config().run_when_idle;
    };
    idle.watch = this;
    own.add(std::move(idle));
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

// Splits the shared shader page in two: the signals and slots sections go to "Bindings", the rest
// to any other name. The result is always set, and is an empty list when the search matches
// nothing.
std::optional<std::vector<panel_api::SettingSection>> ShaderPanel::kind_page_in(
    std::string_view name, panel_api::PageEnv& env) {
    const bool bindings = name == "Bindings";
    std::vector<panel_api::SettingSection> out;
    // Built unfiltered: rows and sections are renamed and redescribed below,
    // and the search has to judge the texts this page shows.
    const panel_kit::SettingsSearch unfiltered;
    panel_api::PageEnv all{env.window,  env.host,  env.panel, unfiltered,
                           env.context, env.owner, env.adopt};
    // The body is the shader, so a scene is as much a choice as an overlay.
    for (auto& section : panel_api::panel_shader_page(all, false)) {
        const bool routing = section.title_id == "panel-section-signals" ||
                             section.title_id == "panel-section-slots";
        // Keeps a section when both flags agree: the slots section has routing true, so it passes
        // for "Bindings" and is skipped for "Source".
        if (routing != bindings) continue;
        if (section.title_id == "panel-section-signals") {
            section.title_id = "shader-panel-section-routes";
            section.title = i18n::tr(section.title_id);
        }
        // Made after the renaming above, so the search sees the title that is shown.
        const panel_kit::Section filter = panel_kit::titled_section(env.search, section.title);
        std::vector<panel_api::SettingRow> rows;
        for (auto& row : section.rows) {
            // The body is always the scene here.
            if (row.id == "panel-shader-is-scene") continue;
            if (row.id == "panel-surface-shader") {
                row.id = "shader-panel-run-shader";
                row.label = i18n::tr(row.id);
                row.description = i18n::try_tr(row.id + ".description");
                row.keywords = {"shader", "wgsl", "effect", "run"};
            } else if (row.id == "panel-run-when-idle") {
                // Fixed English, as written in every locale.
                row.description = std::string(kRunWhenIdleSentence);
            } else if (row.id == "shader-panel-compile-error" && row.description) {
                const std::string error = *row.description;
                row.id = "shader-panel-error";
                // Only a refusal by the backend has its text replaced; for a compile error the
                // description keeps the compiler's message and just the label changes.
                if (panel_api::is_unsupported_shader_error(error)) {
                    row.label = std::string(panel_api::kUnsupportedShaderTitle);
                    row.description = std::string(panel_api::kUnsupportedShaderSentence);
                } else {
                    row.label = i18n::tr("shader-panel-compile-title");
                }
            }
            // Tested after the rewriting, so the search judges the new label, description and
            // keywords, such as "wgsl" on the run row.
            if (panel_kit::row_matches_search(filter, row.keywords, row.label, row.description))
                rows.push_back(std::move(row));
        }
        // A section left without rows is dropped, so a search shows no bare headings.
        if (rows.empty()) continue;
        section.rows = std::move(rows);
        out.push_back(std::move(section));
    }
    return out;
}

}  // namespace zyv::panels::shader
