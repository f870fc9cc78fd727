/*
 * Shows how many listens fall in a chosen window and how that compares with the window before. The
 * constructor, library events, a recorded listen and the minute timer all lead to
 * refresh_listen_counts(), which reads on a pool thread and hands the result to apply() on the
 * application's thread. Only apply() writes counts_, and the labels, sign, icon and card are
 * derived from counts_ and the configuration when asked for. A changed option therefore needs only
 * redraw(), not a new read.
 */
#include "panels/stats_widget/stats_widget_panel.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QUrl>

#include <cstdlib>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panels::stats_widget {

// The base class is built first and takes context.tab_hosts, so the context may be moved into
// context_ only after it. An empty clock falls back to now_seconds, which lets
// refresh_listen_counts() call clock_ without a test.
StatsWidgetPanel::StatsWidgetPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                   StatsWidgetConfig config, Clock clock)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      clock_(clock ? std::move(clock) : Clock(now_seconds)) {
    panel_api::register_hover_card_view(
        QString::fromLatin1(kStatsCardType),
        QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/StatsTooltip.qml")));
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    using E = services::LibraryEvent;
                    // Other library events start no read; a single new listen is picked up through
                    // the history's signal below.
                    if (e == E::Changed || e == E::PlayCountsReloaded) refresh_listen_counts();
                });
    if (context_.history)
        connect(context_.history.data(), &services::History::listen_recorded, this,
                [this] { refresh_listen_counts(); });
    // The timer is the panel's child: it stops when the panel goes.
    minute_.setInterval(60'000);
    // The windows trail the current time, so listens drop out of them with no event to tell of it;
    // the tick catches that.
    connect(&minute_, &QTimer::timeout, this, &StatsWidgetPanel::refresh_listen_counts);
    minute_.start();
    refresh_listen_counts();
    // Labels are formatted when read, so a new language needs a redraw but no new counts.
    panel_kit::on_language_change(this, [this] { redraw(); });
}

QUrl StatsWidgetPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/StatsWidgetPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> StatsWidgetPanel::duplicate() const {
    // The copy shares the context, configuration and clock but not the counts or the reader: its
    // constructor starts a read of its own.
    return std::make_shared<StatsWidgetPanel>(kind(), context_, config(), clock_);
}

panel_api::PanelSize StatsWidgetPanel::default_min_size() const {
    // The number and the chip add up separately: 40 wide with neither, 64 with the number, 70 with
    // the chip, 94 with both.
    float width = config().show_count ? 64 : 40;
    if (config().show_change) width += 30;
    return {width, 40};
}

void StatsWidgetPanel::refresh_listen_counts() {
    // Numbered on the UI thread before the read starts, so apply() can tell the newest read from
    // older ones. With reads 4 and 5 both running, generation_ is 5, and the result of 4 is
    // dropped whichever finishes first.
    const std::uint64_t generation = ++generation_;
    std::filesystem::path db;
    // Without a library or with its store closed the path stays empty, and the read still runs, so
    // the result reaches the panel by the same route.
    if (context_.library && context_.library->store_open()) db = context_.library->db_path();
    // Taken here rather than in the task, so clock_ is never called from a pool thread and the
    // counts belong to the moment of the request.
    const std::int64_t now = clock_();
    QPointer<StatsWidgetPanel> self(this);
    auto* app = QCoreApplication::instance();
    // The task owns all it reads with: the path by value and the reader through its shared
    // pointer. It passes self along without looking at the panel, which may be destroyed on the UI
    // thread meanwhile.
    QThreadPool::globalInstance()->start(
        [self, app, generation, reader = reader_, db = std::move(db), now] {
            ListenCounts counts = reader->read(db, now);
            if (!app) return;
            // The application object is the target because it does not go away with the panel. The
            // queued call runs on its thread, the one the panel lives on, so the panel cannot
            // vanish between the test of self and apply().
            QMetaObject::invokeMethod(
                app,
                [self, generation, counts] {
                    if (self) self->apply(generation, counts);
                },
                Qt::QueuedConnection);
        });
}

void StatsWidgetPanel::apply(std::uint64_t generation, ListenCounts counts) {
    // A later read started since: its counts win.
    if (generation != generation_) return;
    if (counts == counts_) return;
    counts_ = counts;
    redraw();
}

// Every property of the class names drawn() as its notifier, so this one signal makes the view
// read them all again.
void StatsWidgetPanel::redraw() {
    ++redraws_;
    Q_EMIT drawn();
}

QString StatsWidgetPanel::count_label() const {
    return QString::fromStdString(
        i18n::format_integer(std::int64_t(shown_count(counts_, config().range))));
}

// Gives 0 both for no change and for nothing to compare with; has_change() tells the two apart. A
// change of -3 gives -1.
int StatsWidgetPanel::change_sign() const {
    const auto c = listen_change(counts_, config());
    if (!c || *c == 0) return 0;
    return *c > 0 ? 1 : -1;
}

// A change of 0 still has an icon, though change_label() is empty for it; the path is empty only
// when there is no comparison.
QString StatsWidgetPanel::change_icon_path() const {
    const auto c = listen_change(counts_, config());
    return c ? QString::fromLatin1(change_icon(*c)) : QString();
}

// A change of -12 reads as 12. INT64_MIN has no positive counterpart, so llabs would overflow on
// it and INT64_MAX stands in.
QString StatsWidgetPanel::change_label() const {
    const auto c = listen_change(counts_, config());
    if (!c || *c == 0) return {};
    // The arrow carries the sign.
    const std::int64_t magnitude = *c == INT64_MIN ? INT64_MAX : std::llabs(*c);
    return QString::fromStdString(i18n::format_integer(magnitude));
}

void StatsWidgetPanel::open_stats() {
    panel_api::open_stats_window(context_);
}

void StatsWidgetPanel::click() {
    if (config().open_on_click) open_stats();
}

QObject* StatsWidgetPanel::hoverCard(QObject* owner) const {
    return panel_api::new_hover_card(owner, QString::fromLatin1(kStatsCardType),
                                     stats_card_content(counts_, config()));
}

// counts_ already holds the figures of every window, so another range shows at once without a
// read.
void StatsWidgetPanel::set_range(ListenRange range) {
    edit_config([&](StatsWidgetConfig& c) { c.range = range; });
    redraw();
}

void StatsWidgetPanel::set_show_count(bool on) {
    edit_config([&](StatsWidgetConfig& c) { c.show_count = on; });
    redraw();
}

void StatsWidgetPanel::set_show_change(bool on) {
    edit_config([&](StatsWidgetConfig& c) { c.show_change = on; });
    redraw();
}

void StatsWidgetPanel::set_open_on_click(bool on) {
    edit_config([&](StatsWidgetConfig& c) { c.open_on_click = on; });
    redraw();
}

// Puts the widget's own entries before those of the menu passed in. The entries hold the panel
// weakly, since a menu may still be open when its panel closes.
panel_api::Menu StatsWidgetPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    // Wraps an action so that it does nothing once the panel is gone.
    auto with = [weak](auto fn) {
        return [weak, fn] {
            if (auto self = std::static_pointer_cast<StatsWidgetPanel>(weak.lock())) fn(*self);
        };
    };
    // Tests the configuration at the time of asking, not of building the menu; a panel that is
    // gone counts as unchecked.
    auto checked = [weak](auto test) -> std::function<bool()> {
        return [weak, test] {
            auto self = std::static_pointer_cast<StatsWidgetPanel>(weak.lock());
            return self && test(self->config());
        };
    };
    panel_api::Menu own;
    own.action("stats-open", i18n::tr("stats-open"), "icons/chart-pie.svg",
               with([](StatsWidgetPanel& p) { p.open_stats(); }));
    own.separator();
    panel_api::MenuEntry label;
    label.id = "stats-readout-section";
    label.label = i18n::tr("stats-readout-section");
    label.enabled = false;
    own.add(std::move(label));
    panel_api::Menu ranges;
    for (const RangeRow& r : range_table()) {
        panel_api::MenuEntry e;
        e.id = r.label_id;
        e.label = i18n::tr(r.label_id);
        const ListenRange range = r.range;
        e.action = with([range](StatsWidgetPanel& p) { p.set_range(range); });
        e.checked = checked([range](const StatsWidgetConfig& c) { return c.range == range; });
        ranges.add(std::move(e));
    }
    own.submenu("stats-count-menu", i18n::tr("stats-count-menu"), "", std::move(ranges));
    // back() is the submenu added just above, so nothing may be added to own between the two
    // lines.
    own.entries().back().watch = this;
    auto toggle = [&](const char* id, bool StatsWidgetConfig::*flag,
                      void (StatsWidgetPanel::*set)(bool)) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        // The flag is read when the entry is chosen, so the action flips the current value even if
        // it changed after the menu was built.
        e.action = with([flag, set](StatsWidgetPanel& p) { (p.*set)(!(p.config().*flag)); });
        e.checked = checked([flag](const StatsWidgetConfig& c) { return c.*flag; });
        own.add(std::move(e));
    };
    toggle("stats-show-number", &StatsWidgetConfig::show_count, &StatsWidgetPanel::set_show_count);
    toggle("stats-show-change", &StatsWidgetConfig::show_change,
           &StatsWidgetPanel::set_show_change);
    toggle("stats-click-opens", &StatsWidgetConfig::open_on_click,
           &StatsWidgetPanel::set_open_on_click);
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::stats_widget
