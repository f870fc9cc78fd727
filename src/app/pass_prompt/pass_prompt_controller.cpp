/*
 * Keeps at most one pass prompt in an optional slot and turns the user's actions on it into a
 * started pass, a saved worker count or a timing run. Confirm, cancel and the closing host each
 * empty the slot through take() before they act, so a prompt can end only once. The getters work
 * their text out from the slot at each read and hold no copies, so a change to the slot must be
 * followed by changed() for the view to see it.
 */
#include "app/pass_prompt/pass_prompt_controller.h"

#include <QTimer>

#include "i18n/messages.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/ui_job.h"

namespace zyv::pass_prompt {

namespace {

using panel_kit::qt_text;

}  // namespace

PassPromptController::PassPromptController(QPointer<services::Library> catalogue,
                                           HostStep host_step, QObject* parent)
    : QObject(parent), catalogue_(std::move(catalogue)), host_step_(std::move(host_step)) {
    // The texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
}

void PassPromptController::open_prompt(PassKind kind, bool option, bool from_switch,
                                       std::function<void(PassKind)> switch_off) {
    prompt_ = new_pass_prompt(kind, option, catalogue_);
    prompt_->from_switch = from_switch;
    switch_off_ = std::move(switch_off);
    Q_EMIT changed();
}

// Swapping with an empty optional is what closes the prompt: moving out of prompt_ would leave it
// engaged, and is_open() would still say true.
std::optional<PassPrompt> PassPromptController::take() {
    std::optional<PassPrompt> p;
    p.swap(prompt_);
    return p;
}

// The host acts before the view is told to read again. The test is needed because the host step is
// empty by default, and calling an empty std::function throws.
void PassPromptController::host_step_and_notify() {
    if (host_step_) host_step_();
    Q_EMIT changed();
}

void PassPromptController::confirm() {
    // A blocked prompt is turned away before take(), so it stays open with its note showing.
    if (prompt_ && !can_confirm(*prompt_)) return;
    // Out of the slot first: a second Enter or a late estimate finds nothing.
    auto p = take();
    if (!p) return;
    // The delayed write from setWorkers() finds the slot empty by now and does nothing, so a count
    // changed within the last 200 ms is kept only by this call.
    save_prompt_workers(*p);
    start_prompt_pass(*p);
    host_step_and_notify();
    services::passes::open_tasks_window_later();
}

void PassPromptController::cancel() {
    auto p = take();
    if (!p) {
        // With no prompt open the host step is skipped, and the view is still asked to read again.
        Q_EMIT changed();
        return;
    }
    save_prompt_workers(*p);
    if (p->from_switch && switch_off_) switch_off_(p->kind);
    host_step_and_notify();
}

void PassPromptController::dismiss_as_host_closes() {
    auto p = take();
    if (!p) return;
    save_prompt_workers(*p);
    if (p->from_switch && switch_off_) switch_off_(p->kind);
}

void PassPromptController::setWorkersFraction(double fraction) {
    const double max = static_cast<double>(available_workers());
    // Position 0 gives 1 and position 1 gives the maximum. With 8 workers, 0.5 gives 1 + 0.5 * 7 =
    // 4.5, which workers_from_slider() makes a whole count. With one worker every position gives
    // 1.
    setWorkers(1.0 + std::clamp(fraction, 0.0, 1.0) * (max - 1.0));
}

void PassPromptController::setWorkers(double value) {
    if (!prompt_) return;
    prompt_->workers = workers_from_slider(static_cast<float>(value), available_workers());
    // Each change outdates the timers before it. Changes at 0, 50 and 120 ms take generations 1, 2
    // and 3; the timers firing at 200 and 250 ms see 3 and write nothing, and the one at 320 ms
    // saves.
    const std::uint32_t generation = ++prompt_->generation;
    // A drag writes the setting once, 200 ms after its last change.
    QTimer::singleShot(200, this, [this, generation] {
        if (prompt_ && prompt_->generation == generation) save_prompt_workers(*prompt_);
    });
    Q_EMIT changed();
}

void PassPromptController::toggleScope() {
    if (!prompt_) return;
    toggle_scope(*prompt_);
    Q_EMIT changed();
}

void PassPromptController::estimate() {
    if (!prompt_ || prompt_->estimating) return;
    prompt_->estimating = true;
    prompt_->timing_error.reset();
    // The job gets its own copy of what it times, because the slot may be emptied or refilled
    // while it runs in the background.
    auto inputs = estimate_inputs(*prompt_);
    Q_EMIT changed();
    services::run_then_apply(
        this, "pace-probe", [inputs = std::move(inputs)] { return time_pass_sample(inputs); },
        [](PassPromptController& self, PaceProbe probe) {
            // The slot itself is passed, not the prompt that asked: that one may be gone, and the
            // pace is still saved then.
            apply_pace_probe(self.prompt_, probe);
            self.host_step_and_notify();
        });
}

QString PassPromptController::title() const {
    return prompt_ ? qt_text(pass_texts(*prompt_).title) : QString();
}
QString PassPromptController::body() const {
    return prompt_ ? qt_text(pass_texts(*prompt_).body) : QString();
}
QString PassPromptController::confirm_label() const {
    return prompt_ ? qt_text(pass_texts(*prompt_).confirm) : QString();
}
bool PassPromptController::show_workers() const {
    return prompt_ && (prompt_->kind == PassKind::acoustic ||
                       prompt_->kind == PassKind::replaygain || prompt_->kind == PassKind::tempo);
}
QString PassPromptController::estimate_text() const {
    return prompt_ ? qt_text(estimate_line(*prompt_).text) : QString();
}
bool PassPromptController::estimate_amber() const {
    return prompt_ && estimate_line(*prompt_).amber;
}
QString PassPromptController::estimate_button() const {
    if (!prompt_) return {};
    const auto line = estimate_line(*prompt_);
    return line.button ? qt_text(*line.button) : QString();
}
bool PassPromptController::estimate_enabled() const {
    return prompt_ && estimate_line(*prompt_).button_enabled;
}
QString PassPromptController::kanji_note() const {
    if (!prompt_) return {};
    const auto note = kanji_skip_note(*prompt_);
    return note ? qt_text(*note) : QString();
}
QString PassPromptController::blocked_note() const {
    if (!prompt_) return {};
    const auto note = absent_model_note(*prompt_);
    return note ? qt_text(*note) : QString();
}
QString PassPromptController::cancel_label() const {
    return qt_text(i18n::tr("settings-common-cancel"));
}
QString PassPromptController::workers_label() const {
    return qt_text(i18n::tr("pass-workers"));
}
QString PassPromptController::scope_label() const {
    return qt_text(i18n::tr("pass-sortnames-scope-all"));
}

}  // namespace zyv::pass_prompt
