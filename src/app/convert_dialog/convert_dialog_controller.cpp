/*
 * Turns each edit in the dialog into a change of one plan, and announces it with changed(), on
 * which the view reads its texts and rows again. The getters compute these from the plan on
 * demand, so nothing shown is stored twice. Edits that affect the output files recompute the
 * preview first; edits of the custom format then go through refresh_check as well, whose numbered
 * checks keep a late answer from overwriting a newer one. convert() hands the finished plan over
 * to the conversion run.
 */
#include "app/convert_dialog/convert_dialog_controller.h"

#include <QPointer>

#include <QTimer>
#include <QVariantMap>

#include "i18n/messages.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/convert/ffmpeg.h"
#include "services/ui_job.h"

namespace zyv::convert_dialog {

namespace {

namespace passes = services::passes;

using panel_kit::qt_text;

}  // namespace

ConvertDialogController::ConvertDialogController(ConvertPlan plan, std::function<void()> started,
                                                 QObject* parent)
    : QObject(parent), plan_(std::move(plan)), started_(std::move(started)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // A plan that opens on the custom format is checked at once, without the typing pause. Presets
    // are not checked.
    if (plan_.custom) refresh_check(false);
}

void ConvertDialogController::refresh_check(bool wait) {
    // Raised before anything else, so that a typed error or a cached answer also outdates the
    // checks still pending.
    const std::uint64_t generation = ++check_generation_;
    auto typed = typed_format(plan_);
    if (auto* problem = std::get_if<std::string>(&typed)) {
        plan_.check = CheckState::failed;
        plan_.check_message = *problem;
        Q_EMIT changed();
        return;
    }
    const CustomFormat format = std::get<CustomFormat>(typed);
    // Two optionals are nested here: an empty outer one means the format hasn't been checked yet,
    // an empty inner one means it passed, and an inner text is the failure message.
    if (auto cached = passes::cached_format_check(format)) {
        plan_.check = *cached ? CheckState::failed : CheckState::passed;
        plan_.check_message = cached->value_or("");
        Q_EMIT changed();
        return;
    }
    plan_.check = wait ? CheckState::waiting : CheckState::checking;
    Q_EMIT changed();
    // Timers are not cancelled, only outdated. Keystrokes at 0, 200 and 400 ms make generations 1,
    // 2 and 3; the timers at 600 and 800 ms find a newer number and return, and the one at 1000 ms
    // runs the check.
    auto run = [this, generation, format] {
        if (generation != check_generation_) return;
        plan_.check = CheckState::checking;
        Q_EMIT changed();
        // The check works on its own copy of the format and touches no controller state; the plan
        // is changed only in the second function.
        services::run_then_apply(
            this, "format-check", [format] { return passes::check_custom_format(format); },
            [generation](ConvertDialogController& self, std::optional<std::string> failure) {
                if (generation != self.check_generation_) return;  // the texts changed meanwhile
                self.plan_.check = failure ? CheckState::failed : CheckState::passed;
                self.plan_.check_message = failure.value_or("");
                Q_EMIT self.changed();
            });
    };
    if (wait)
        QTimer::singleShot(600, this, run);
    else
        run();
}

// Indexes follow format_menu: presets first, the custom format last. Any other index changes
// nothing.
void ConvertDialogController::chooseFormat(int index) {
    if (index >= 0 && index < 5) {
        plan_.custom = false;
        plan_.preset = static_cast<std::size_t>(index);
        ++check_generation_;  // a pending check is dropped
        recompute_preview(plan_);
        Q_EMIT changed();
    } else if (index == 5) {
        plan_.custom = true;
        recompute_preview(plan_);
        // Emits changed() itself on each of its paths, so this branch doesn't.
        refresh_check(false);
    }
}

void ConvertDialogController::browse() {
    FolderPicker pick = pick_folder_;
    if (!pick)
        pick = [](std::function<void(std::optional<std::filesystem::path>)> answer) {
            panel_api::pick_folder(std::move(answer), i18n::tr("convert-dialog-choose-folder"));
        };
    // The answer may arrive after the dialog has gone; the guarded pointer is then null and the
    // folder is dropped.
    QPointer<ConvertDialogController> self(this);
    pick([self](std::optional<std::filesystem::path> folder) {
        if (self && folder && !folder->empty())
            self->setDestination(QString::fromStdString(folder->string()));
    });
}

void ConvertDialogController::checkNow() {
    // Starting a new check also outdates one still waiting for its pause, so the same text isn't
    // checked a second time when that timer fires.
    if (plan_.custom) refresh_check(false);
}

void ConvertDialogController::setExtText(const QString& text) {
    plan_.ext_text = text.toStdString();
    // Must come before refresh_check, which emits changed(): the view would otherwise read the
    // rows of the previous extension.
    recompute_preview(plan_);
    refresh_check(true);
}

void ConvertDialogController::setArgsText(const QString& text) {
    plan_.args_text = text.toStdString();
    recompute_preview(plan_);
    refresh_check(true);
}

// The pattern shapes only the file names, not the format, so no new check is made and changed() is
// emitted here.
void ConvertDialogController::setPatternText(const QString& text) {
    plan_.pattern_text = text.toStdString();
    recompute_preview(plan_);
    Q_EMIT changed();
}

void ConvertDialogController::setDestination(const QString& folder) {
    // An empty text keeps the earlier destination instead of clearing it.
    if (folder.isEmpty()) return;
    plan_.destination = std::filesystem::path(folder.toStdString());
    recompute_preview(plan_);
    Q_EMIT changed();
}

void ConvertDialogController::toggleMirror() {
    toggle_mirror(plan_);
    Q_EMIT changed();
}

// Settings are saved only once the plan has proved startable, so a refused Convert leaves them as
// they were. started_ comes last because the window closes on it.
bool ConvertDialogController::convert() {
    auto start = conversion_start(plan_);
    if (!start) return false;
    save_plan_settings(plan_);
    passes::start_conversion_run(std::move(start->items), std::move(start->format),
                                 std::move(start->destination), start->skipped);
    passes::open_tasks_window_later();
    if (started_) started_();
    return true;
}

QString ConvertDialogController::format_label() const {
    if (plan_.custom) return qt_text(i18n::tr("convert-dialog-custom-label"));
    return qt_text(i18n::tr(passes::convert_presets().at(plan_.preset).label_id));
}

QString ConvertDialogController::check_text() const {
    switch (plan_.check) {
        case CheckState::waiting: return qt_text(i18n::tr("convert-dialog-check-waiting"));
        case CheckState::checking: return qt_text(i18n::tr("convert-dialog-checking"));
        case CheckState::passed: return qt_text(i18n::tr("convert-dialog-check-passed"));
        // The message is stored in the plan and not looked up by key, so unlike the other three
        // texts it stays as it is when the language changes.
        case CheckState::failed: return qt_text(plan_.check_message);
    }
    return {};
}

QString ConvertDialogController::destination_text() const {
    return plan_.destination ? qt_text(plan_.destination->string())
                             : qt_text(i18n::tr("convert-dialog-choose-folder"));
}

QString ConvertDialogController::will_convert_text() const {
    return qt_text(i18n::tr("convert-dialog-will-convert",
                            {{"count", static_cast<std::int64_t>(will_convert(plan_))},
                             {"total", static_cast<std::int64_t>(plan_.entries.size())}}));
}

QString ConvertDialogController::span_note() const {
    const auto spans = std::count_if(plan_.entries.begin(), plan_.entries.end(),
                                     [](const ConvertEntry& e) { return e.span.has_value(); });
    // An empty text, not a count of 0, when no entry has a span.
    if (spans == 0) return {};
    return qt_text(
        i18n::tr("convert-dialog-span-note", {{"count", static_cast<std::int64_t>(spans)}}));
}

// Rows and entries are matched by index, and the walk ends with the shorter list.
QVariantList ConvertDialogController::rows() const {
    QVariantList out;
    for (std::size_t i = 0; i < plan_.rows.size() && i < plan_.entries.size(); ++i) {
        const auto& row = plan_.rows[i];
        QVariantMap m;
        m["label"] = qt_text(plan_.entries[i].label);
        m["converts"] = row.skip == Skip::none;
        QString target;
        switch (row.skip) {
            case Skip::none: {
                // Reads the destination without a test, so a row may be marked Skip::none only
                // when a folder is chosen. With /out chosen, /out/A/b.flac is shown as A/b.flac;
                // /other/b.flac would become ../other/b.flac and is shown in full instead.
                const auto relative = row.destination.lexically_relative(*plan_.destination);
                const bool inside = !relative.empty() && *relative.begin() != "..";
                target = qt_text(inside ? relative.string() : row.destination.string());
                break;
            }
            case Skip::exists: target = qt_text(i18n::tr("convert-skip-exists")); break;
            case Skip::duplicate: target = qt_text(i18n::tr("convert-skip-duplicate")); break;
            case Skip::render: target = qt_text(row.reason); break;
        }
        m["target"] = target;
        out.push_back(m);
    }
    return out;
}

QString ConvertDialogController::status_text() const {
    auto s = plan_status(plan_);
    return s ? qt_text(s->text) : QString();
}

// Red only sets the colour: ready() is false for any status, red or not.
bool ConvertDialogController::status_red() const {
    auto s = plan_status(plan_);
    return s && s->red;
}

// The order is a contract with chooseFormat and format_index, which take 0 to 4 as presets and 5
// as custom, so convert_presets() has to hold five entries.
QStringList ConvertDialogController::format_menu() const {
    QStringList items;
    for (const auto& p : passes::convert_presets()) items << qt_text(i18n::tr(p.label_id));
    items << qt_text(i18n::tr("convert-dialog-custom-menu-item"));
    return items;
}

}  // namespace zyv::convert_dialog
