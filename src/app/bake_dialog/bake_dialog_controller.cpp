/*
 * Drives the bake dialog from one state record that free functions read and change. The
 * constructor starts a background survey; its outcome replaces the facts and ticks every kind with
 * something to write, and ticks can be flipped after that. Rows, status line and button state are
 * recomputed from the state on each read, so whatever changes it must emit changed() for the page
 * to follow. embed() turns facts and ticks into a plan, starts the bake job and then reports the
 * dialog as done.
 */
#include "app/bake_dialog/bake_dialog_controller.h"

#include <QTimer>
#include <QVariantMap>

#include "core/settings/paths.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/passes/unavailable_passes.h"
#include "services/ui_job.h"

namespace zyv::bake_dialog {

namespace {

namespace passes = services::passes;

using panel_kit::qt_text;

// Casts a count for use as a message argument; a value above 2^63 - 1 would come out negative.
std::int64_t n(std::uint64_t v) {
    return static_cast<std::int64_t>(v);
}

// Paired with kKinds by index, so both must keep the same order and length.
constexpr const char* kLabels[] = {"bake-source-lyrics", "bake-source-gain",
                                   "bake-source-acoustic"};

}  // namespace

// A tick alone is not enough: a kind with nothing to write is left out even if its flag is set, so
// callers need no check of their own.
std::vector<BakeSource> chosen_kinds(const BakeDialogState& s) {
    std::vector<BakeSource> out;
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (s.chosen[i] && passes::count_bake_facts(s.facts, kKinds[i]).to_write > 0)
            out.push_back(kKinds[i]);
    return out;
}

// The survey pointer is dropped first because its presence means "still running" to the status
// line, the ticker and can_embed(). On failure only the error is set; facts and ticks stay as they
// were.
void apply_bake_survey(BakeDialogState& s, base::Result<std::vector<BakeFact>> outcome) {
    s.survey.reset();
    if (!outcome) {
        s.error = outcome.error().message;
        return;
    }
    s.facts = std::move(*outcome);
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        s.chosen[i] = passes::count_bake_facts(s.facts, kKinds[i]).to_write > 0;
}

void toggle_bake_source(BakeDialogState& s, std::size_t position) {
    if (position < s.chosen.size()) s.chosen[position] = !s.chosen[position];
}

// Counts kinds that will really be written. If lyrics are ticked with 5 to write and 2 skipped,
// and gain has 0 to write and 3 skipped, the result is 2.
std::uint64_t chosen_skipped(const BakeDialogState& s) {
    std::uint64_t skipped = 0;
    for (BakeSource kind : chosen_kinds(s))
        skipped += passes::count_bake_facts(s.facts, kind).other;
    return skipped;
}

std::string bake_detail(const passes::BakeCounts& c) {
    if (c.to_write == 0 && c.other == 0) return i18n::tr("bake-detail-nothing");
    if (c.to_write == 0) return i18n::tr("bake-detail-only-skipped", {{"skipped", n(c.other)}});
    if (c.other == 0) return i18n::tr("bake-detail-writes", {{"count", n(c.to_write)}});
    return i18n::tr("bake-detail-writes-skipped",
                    {{"count", n(c.to_write)}, {"skipped", n(c.other)}});
}

// The order of the checks is the priority. Ticks start out false, so without the survey check
// ahead of it the "nothing to embed" line would show while the survey still runs.
std::optional<BakeStatusLine> bake_status_line(const BakeDialogState& s) {
    if (s.error)
        return BakeStatusLine{i18n::tr("bake-error-read", {{"error", i18n::reason_text(*s.error)}}),
                              2};
    if (s.survey) {
        // The two counters are read one after the other while the job may be moving them, so done
        // is capped: 12 of 10 is shown as 10 of 10.
        const std::uint64_t total = s.survey->total,
                            done = std::min<std::uint64_t>(s.survey->done, total);
        if (total == 0) return BakeStatusLine{i18n::tr("bake-survey-counting"), 0};
        return BakeStatusLine{
            i18n::tr("bake-survey-progress", {{"done", n(done)}, {"total", n(total)}}), 0};
    }
    if (chosen_kinds(s).empty()) return BakeStatusLine{i18n::tr("bake-nothing-to-embed"), 1};
    return std::nullopt;
}

BakeDialogController::BakeDialogController(QPointer<services::Library> catalogue,
                                           std::function<void()> closed, QObject* parent)
    : QObject(parent), catalogue_(std::move(catalogue)), closed_(std::move(closed)) {
    // Its texts are looked up as they are read: a new language is read again.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
    // Without a library there is no survey and no ticker; the error alone feeds the status line
    // and keeps can_embed() false.
    if (!catalogue_) {
        state_.error = "the library is not open";
        return;
    }
    auto progress = std::make_shared<passes::BakeSurveyProgress>();
    state_.survey = progress;
    // The job gets copies of these values and a shared hold on the progress record, so it needs
    // neither the controller nor the library object while it runs.
    const std::filesystem::path db = catalogue_->db_path();
    const std::string model = services::active_acoustic_model().id();
    const std::filesystem::path lyrics = core::lyrics_dir();
    services::run_then_apply(
        this, "bake-survey",
        [db, model, lyrics, progress] { return passes::survey_bake(db, model, lyrics, *progress); },
        [](BakeDialogController& self, base::Result<std::vector<BakeFact>> outcome) {
            apply_bake_survey(self.state_, std::move(outcome));
            Q_EMIT self.changed();
        });
    // The progress line follows the survey four times a second.
    auto* ticker = new QTimer(this);
    // The tick that finds the survey gone stops the timer but still emits once more.
    connect(ticker, &QTimer::timeout, this, [this, ticker] {
        if (!state_.survey) ticker->stop();
        Q_EMIT changed();
    });
    ticker->start(250);
}

// One side that is too small discards both: a saved 900 x 279 opens at 520 x 340, not at 900 x
// 340.
QSizeF bake_window_size(const std::optional<core::LayoutSize>& saved) {
    if (saved && saved->width >= 420 && saved->height >= 280)
        return QSizeF(saved->width, saved->height);
    return QSizeF(520, 340);
}

// Asks a running survey to stop. The job's closure shares the progress record, so the flag stays
// valid after the controller is gone.
BakeDialogController::~BakeDialogController() {
    if (state_.survey) state_.survey->cancel = true;
}

// The range is checked while the position is still signed, since -1 cast to size_t would become a
// huge index. A kind with nothing to write keeps its flag.
void BakeDialogController::toggleSource(int position) {
    if (position < 0 || position >= 3) return;
    if (passes::count_bake_facts(state_.facts, kKinds[static_cast<std::size_t>(position)])
            .to_write == 0)
        return;
    toggle_bake_source(state_, static_cast<std::size_t>(position));
    Q_EMIT changed();
}

// The skipped count is taken from the same state as the plan. closed_ runs last, and no member is
// touched after it.
bool BakeDialogController::embed() {
    auto plan = passes::bake_plan_of(state_.facts, chosen_kinds(state_));
    if (plan.empty()) return false;
    passes::start_bake_job(catalogue_, std::move(plan), chosen_skipped(state_));
    if (closed_) closed_();
    return true;
}

void BakeDialogController::cancel() {
    if (state_.survey) state_.survey->cancel = true;
    if (closed_) closed_();
}

// The count is the size of the very plan embed() would build now, so the text and the run agree.
QString BakeDialogController::rewrites() const {
    if (state_.survey || chosen_kinds(state_).empty()) return {};
    const auto files = passes::bake_plan_of(state_.facts, chosen_kinds(state_)).size();
    return qt_text(i18n::tr("bake-rewrites", {{"count", n(files)}}));
}

QVariantList BakeDialogController::sources() const {
    QVariantList out;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const auto c = passes::count_bake_facts(state_.facts, kKinds[i]);
        QVariantMap m;
        m["label"] = qt_text(i18n::tr(kLabels[i]));
        m["detail"] = qt_text(bake_detail(c));
        m["active"] = c.to_write > 0;
        m["checked"] = c.to_write > 0 && state_.chosen[i];
        out.push_back(m);
    }
    return out;
}

QString BakeDialogController::status_text() const {
    auto line = bake_status_line(state_);
    return line ? qt_text(line->text) : QString();
}

// -1 stands for "no status line", apart from the tones 0 to 2.
int BakeDialogController::status_tone() const {
    auto line = bake_status_line(state_);
    return line ? line->tone : -1;
}

bool BakeDialogController::can_embed() const {
    return !state_.survey && !state_.error && !chosen_kinds(state_).empty();
}

}  // namespace zyv::bake_dialog
