/*
 * Computes the library's tag coverage off the UI thread and shows it as a percentage, a hover card
 * and a menu. A library change raises generation_ and starts a delayed pass; run_pass fetches a
 * projection and hands it to the thread pool, and the report returns through the event loop to
 * finish_pass. Only a report of the current generation may replace report_. The texts are derived
 * from report_ and the configuration when asked for, so a changed setting needs a redraw but no
 * new pass.
 */
#include "panels/health_widget/health_widget_panel.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/library.h"

namespace zyv::panels::health_widget {

namespace {

constexpr const char* kTooltipType = "HealthTooltip";

// The function-local static makes the registration happen once per process, however many widgets
// are built.
void register_card_view() {
    static const bool once = [] {
        panel_api::register_hover_card_view(
            QString::fromLatin1(kTooltipType),
            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/HealthTooltip.qml")));
        return true;
    }();
    (void)once;
}

}  // namespace

// Tags that are switched off get a row too, with their gap count and a false flag, so the row
// count never changes.
std::vector<TooltipRow> tooltip_rows(const HealthWidgetConfig& config,
                                     const library::HealthReport& report) {
    const auto on = check_switches(config.checks);
    std::vector<TooltipRow> rows;
    for (std::size_t i = 0; i < library::kHealthFacts; ++i)
        rows.push_back({i18n::tr(tag_label_id(i)),
                        i18n::format_integer(std::int64_t(report.gaps[i].count)), on[i]});
    return rows;
}

// Only the switched-on tags enter the fraction, unlike in the tooltip rows.
int coverage_percent(const HealthWidgetConfig& config, const library::HealthReport& report) {
    const auto facts = library::health_selected_facts(check_switches(config.checks));
    return library::health_coverage_percent(library::health_coverage_fraction(report, facts));
}

HealthWidgetPanel::HealthWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                     HealthWidgetConfig config, ProjectionSource source)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      source_(std::move(source)) {
    register_card_view();
    // A caller may pass its own source; otherwise the library is read through a QPointer, so a
    // destroyed library gives a null projection instead of a dangling access.
    if (!source_) {
        QPointer<services::Library> library = context_.library;
        source_ = [library]() -> std::shared_ptr<const library::Projection> {
            return library ? library->projection() : nullptr;
        };
    }
    opener_ = [](const panel_api::PanelContext& ctx) { panel_api::open_health_window(ctx); };
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                &HealthWidgetPanel::on_library_event);
    // Runs without delay and calls source_ right away, so the source must be set before this.
    start_pass(generation_, 0);
    panel_kit::on_language_change(this, [this] { redraw(); });
}

HealthWidgetPanel::~HealthWidgetPanel() = default;

QUrl HealthWidgetPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/HealthWidgetPanel.qml"));
}

// The copy shares the source but runs its own first pass instead of taking over report_. The
// opener is copied separately because the constructor installs the default one.
std::shared_ptr<panel_api::PanelView> HealthWidgetPanel::duplicate() const {
    auto copy = std::make_shared<HealthWidgetPanel>(kind(), context_, config(), source_);
    copy->opener_ = opener_;
    return copy;
}

// Each change restarts the delay, so three changes in quick succession lead to one pass, after the
// last of them.
void HealthWidgetPanel::on_library_event(services::LibraryEvent event) {
    if (event != services::LibraryEvent::Changed) return;
    ++generation_;
    start_pass(generation_, kChangeDelayMs);
}

void HealthWidgetPanel::start_pass(std::uint64_t generation, int delay_ms) {
    // Replacing the pending pass cancels it: its timer goes, its flag is set.
    pending_ = std::make_unique<Pending>();
    // The flag is shared rather than owned by Pending, since a worker may still read it after
    // Pending has been replaced.
    auto cancelled = pending_->cancelled;
    if (delay_ms <= 0) {
        run_pass(generation, std::move(cancelled));
        return;
    }
    pending_->timer = std::make_unique<QTimer>();
    pending_->timer->setSingleShot(true);
    QPointer<HealthWidgetPanel> self(this);
    connect(pending_->timer.get(), &QTimer::timeout, this, [self, generation, cancelled] {
        if (self) self->run_pass(generation, cancelled);
    });
    pending_->timer->start(delay_ms);
}

void HealthWidgetPanel::run_pass(std::uint64_t generation,
                                 std::shared_ptr<std::atomic<bool>> cancelled) {
    // A pass that was overtaken while its timer ran stops here, before a projection is fetched.
    if (generation != generation_ || cancelled->load()) return;
    auto projection = source_ ? source_() : nullptr;
    // No projection counts as an empty report, so figures from an earlier library do not linger.
    if (!projection) {
        finish_pass(generation, library::HealthReport{});
        return;
    }
    QPointer<HealthWidgetPanel> self(this);
    // The task holds a shared reference to the projection, which keeps it alive while the worker
    // reads it.
    QThreadPool::globalInstance()->start(
        [self, generation, cancelled, projection = std::move(projection)] {
            // Checked only before the work starts. A pass cancelled midway still delivers its
            // report, and the generation check in finish_pass drops it.
            if (cancelled->load()) return;
            auto result = library::library_health_report(*projection, 0);
            auto* app = QCoreApplication::instance();
            if (!app) return;
            // Posted to the application object because the panel may be destroyed while the worker
            // runs. The QPointer is tested only inside the queued call, on the application's
            // thread.
            QMetaObject::invokeMethod(
                app,
                [self, generation, result = std::move(result)]() mutable {
                    if (self) self->finish_pass(generation, std::move(result));
                },
                Qt::QueuedConnection);
        });
}

// passes_ counts outdated passes as well, so it tells how many came back, not how many were used.
void HealthWidgetPanel::finish_pass(std::uint64_t generation, library::HealthReport result) {
    ++passes_;
    if (generation != generation_) return;
    pending_.reset();
    // An equal report changes nothing on screen, so no redraw is sent.
    if (result == report_) return;
    report_ = std::move(result);
    redraw();
}

void HealthWidgetPanel::redraw() {
    ++redraws_;
    Q_EMIT drawn();
}

QString HealthWidgetPanel::percent_text() const {
    return QString::fromStdString(
        i18n::format_percent(double(coverage_percent(config(), report_))));
}

// The report already holds the gaps of every tag, so flipping one changes only how the percentage
// is worked out.
void HealthWidgetPanel::toggle_check(std::size_t index) {
    edit_config([&](HealthWidgetConfig& c) { health_widget::toggle_check(c.checks, index); });
    redraw();
}

void HealthWidgetPanel::set_show_percent(bool on) {
    edit_config([&](HealthWidgetConfig& c) { c.show_percent = on; });
    redraw();
}

void HealthWidgetPanel::set_open_on_click(bool on) {
    edit_config([&](HealthWidgetConfig& c) { c.open_on_click = on; });
    redraw();
}

// The map keys are plain strings that the compiler cannot check, so renaming one means changing
// its reader too.
QVariantMap HealthWidgetPanel::card_content() const {
    QVariantList rows;
    for (const auto& r : tooltip_rows(config(), report_))
        rows.push_back(QVariantMap{{QStringLiteral("label"), QString::fromStdString(r.label)},
                                   {QStringLiteral("missing"), QString::fromStdString(r.missing)},
                                   {QStringLiteral("counted"), r.counted}});
    return {{QStringLiteral("heading"), QString::fromStdString(i18n::tr("health-tooltip-missing"))},
            {QStringLiteral("rows"), rows}};
}

// The content is built at the time of the call, so the card shows the report and switches of that
// moment.
panel_api::HoverCard* HealthWidgetPanel::hoverCard() {
    return panel_api::new_hover_card(this, QString::fromLatin1(kTooltipType), card_content());
}

// The setting governs clicks only; the menu's open entry calls open_window directly.
void HealthWidgetPanel::click() {
    if (config().open_on_click) open_window();
}

void HealthWidgetPanel::open_window() {
    if (opener_) opener_(context_);
}

panel_api::Menu HealthWidgetPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto self_of = [](const std::weak_ptr<panel_api::PanelView>& w) {
        // The weak pointer comes from this very object, so the static cast meets the right type.
        return std::static_pointer_cast<HealthWidgetPanel>(w.lock());
    };
    panel_api::Menu own;
    own.action("health-open", i18n::tr("health-open"), "icons/activity.svg", [weak, self_of] {
        if (auto self = self_of(weak)) self->open_window();
    });
    own.separator();
    panel_api::MenuEntry section;
    section.id = "health-readout-section";
    section.label = i18n::tr("health-readout-section");
    section.enabled = false;
    own.add(std::move(section));

    // Builds a check entry whose state is read from the live panel on each query, not fixed when
    // the menu opens. The callbacks are captured by value because the parameters end with this
    // call; once the panel is gone the entry reads as unchecked and its action does nothing.
    auto check = [&](std::string id, std::string label,
                     std::function<bool(const HealthWidgetPanel&)> on,
                     std::function<void(HealthWidgetPanel&)> flip) {
        panel_api::MenuEntry e;
        e.id = std::move(id);
        e.label = std::move(label);
        e.checked = [weak, self_of, on] {
            auto self = self_of(weak);
            return self && on(*self);
        };
        e.action = [weak, self_of, flip] {
            if (auto self = self_of(weak)) flip(*self);
        };
        return e;
    };
    panel_api::MenuEntry tags;
    tags.kind = panel_api::MenuEntry::Kind::Submenu;
    tags.id = "health-checks-menu";
    tags.label = i18n::tr("health-checks-menu");
    tags.watch = this;
    for (std::size_t i = 0; i < library::kHealthFacts; ++i)
        tags.submenu.push_back(check(
            tag_label_id(i), i18n::tr(tag_label_id(i)),
            [i](const HealthWidgetPanel& p) { return check_switches(p.config().checks)[i]; },
            [i](HealthWidgetPanel& p) { p.toggle_check(i); }));
    own.add(std::move(tags));
    // The new value is worked out at the click, so it flips whatever the setting is by then.
    own.add(check(
        "health-show-percent", i18n::tr("health-show-percent"),
        [](const HealthWidgetPanel& p) { return p.show_percent(); },
        [](HealthWidgetPanel& p) { p.set_show_percent(!p.show_percent()); }));
    own.add(check(
        "health-click-opens", i18n::tr("health-click-opens"),
        [](const HealthWidgetPanel& p) { return p.open_on_click(); },
        [](HealthWidgetPanel& p) { p.set_open_on_click(!p.open_on_click()); }));
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::health_widget
