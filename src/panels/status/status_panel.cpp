/*
 * Counts tracks, time, albums, artists and plays for the selection or the whole library and offers
 * them as texts for a bar. Selection and library changes call recount(), which counts on a pool
 * thread and returns through apply() on the application's thread. The texts and the card are made
 * from totals_, while pieces() and the alignment come from the configuration, so an edit of the
 * options only redraws.
 */
#include "panels/status/status_panel.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/strip/strip_marks.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panels::status {

using S = StatusItem;

namespace {

bool holds(const std::vector<S>& items, S item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

QString counted(const char* id, std::uint64_t n) {
    return QString::fromStdString(i18n::tr(id, {base::MessageArg{"count", std::int64_t(n)}}));
}

}  // namespace

StatusPanel::StatusPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         StatusConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    register_totals_card();
    if (context_.selection)
        connect(context_.selection.data(), &services::Selection::changed, this,
                &StatusPanel::recount);
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    using E = services::LibraryEvent;
                    // Plays are summed from the rows' play counts, so play count events change the
                    // figures just as a changed library does.
                    if (e == E::Changed || e == E::PlayCountBumped || e == E::PlayCountsReloaded)
                        recount();
                });
    recount();
    panel_kit::on_language_change(this, [this] { redraw(); });
}

QUrl StatusPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/StatusPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> StatusPanel::duplicate() const {
    // Figures and remembered_ are not carried over; the copy counts for itself in its constructor.
    return std::make_shared<StatusPanel>(kind(), context_, config());
}

void StatusPanel::recount() {
    // Raised before the test for a projection, so that losing the library also outdates a count
    // under way. If count 7 is running when the projection goes, generation_ becomes 8 and the
    // late result cannot refill the emptied bar.
    const std::uint64_t generation = ++generation_;
    std::shared_ptr<const zyv::library::Projection> p =
        context_.library ? context_.library->projection() : nullptr;
    if (!p) {
        // Nothing to count: the bar empties at once.
        if (totals_) {
            totals_.reset();
            redraw();
        }
        return;
    }
    // The ids are copied here because the selection may change on this thread while the task runs.
    // An empty list makes count_totals() count the whole library.
    std::vector<zyv::library::TrackId> ids;
    if (context_.selection) ids = context_.selection->ids();
    // The last figures stay on screen until the new ones arrive, so a change
    // does not blank the bar for the length of a count.
    QPointer<StatusPanel> self(this);
    auto* app = QCoreApplication::instance();
    // The task shares ownership of the projection, so it stays alive until the count ends even if
    // the library moves on to another. The set of ids is built in the task to keep that work for a
    // large selection off the UI thread.
    QThreadPool::globalInstance()->start(
        [self, app, generation, p = std::move(p), ids = std::move(ids)]() mutable {
            const std::unordered_set<zyv::library::TrackId> selected(ids.begin(), ids.end());
            StatusTotals t = count_totals(*p, selected);
            if (!app) return;
            // Sent to the application object because the panel may be gone by now; self is tested
            // only there, on the panel's own thread.
            QMetaObject::invokeMethod(
                app,
                [self, generation, t = std::move(t)]() mutable {
                    if (self) self->apply(generation, std::move(t));
                },
                Qt::QueuedConnection);
        });
}

void StatusPanel::apply(std::uint64_t generation, StatusTotals totals) {
    // A later change started another count: its figures win.
    if (generation != generation_) return;
    // Unset totals_ never equal a result, so the first count is always drawn; after that, equal
    // figures cause no redraw.
    if (totals_ == totals) return;
    totals_ = std::move(totals);
    redraw();
}

void StatusPanel::redraw() {
    ++redraws_;
    Q_EMIT drawn();
}

// Drops repeats once more, as the constructor takes a configuration as it is: time, spacer, time,
// spacer gives time, spacer, spacer.
QStringList StatusPanel::pieces() const {
    QStringList out;
    std::vector<S> seen;
    for (S s : config().items) {
        if (s != S::spacer) {
            if (holds(seen, s)) continue;
            seen.push_back(s);
        }
        // fromLatin1 needs terminated text here, which the temporary string provides until the
        // conversion is done.
        out.push_back(QString::fromLatin1(std::string(core::enum_text(s)).c_str()));
    }
    return out;
}

// Like the other labels, empty until a first count has arrived.
QString StatusPanel::count_label() const {
    return totals_ ? QString::fromStdString(count_text(*totals_)) : QString();
}

QString StatusPanel::time_label() const {
    return totals_ ? QString::fromStdString(panel_api::format_duration_ms(totals_->time_ms))
                   : QString();
}

QString StatusPanel::albums_label() const {
    return totals_ ? counted("status-count-albums", totals_->albums) : QString();
}

QString StatusPanel::artists_label() const {
    return totals_ ? counted("status-count-artists", totals_->artists) : QString();
}

QString StatusPanel::plays_label() const {
    return totals_ ? counted("status-count-plays", totals_->plays) : QString();
}

QObject* StatusPanel::hoverCard(QObject* owner) const {
    // shown() is false while totals_ is unset, so the dereference below always has a value.
    if (!shown()) return nullptr;
    return panel_api::new_hover_card(owner, QString::fromLatin1(kTotalsCardType),
                                     totals_card_content(*totals_));
}

// Shows or hides one readout. remembered_ carries state from one toggle to the next, and the
// table's order, built once, is passed along with it.
void StatusPanel::toggle_piece(StatusItem item) {
    static const auto order = [] {
        std::vector<S> v;
        for (const auto& row : status_piece_table()) v.push_back(row.piece);
        return v;
    }();
    const S group[] = {item};
    edit_config([&](StatusConfig& c) {
        panel_api::toggle_piece_group<S>(c.items, remembered_, group, order);
    });
    redraw();
}

void StatusPanel::set_align(core::Align align) {
    edit_config([&](StatusConfig& c) { c.align = align; });
    redraw();
}

void StatusPanel::set_items(std::vector<StatusItem> items) {
    edit_config([&](StatusConfig& c) {
        // The same rule as for a loaded configuration, so an edited list cannot hold a readout
        // twice.
        c.items = panel_api::keep_first_pieces(items, [](S s) { return s == S::spacer; });
    });
    // What earlier toggles left behind belongs to the replaced list and must not shape the next
    // toggle.
    remembered_.reset();
    redraw();
}

// Offers a checkable entry for each readout, then the entries of the menu passed in. The spacer
// has none, since a piece that may repeat cannot be simply on or off.
panel_api::Menu StatusPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    static const std::pair<const char*, S> entries[] = {
        {"status-item-count", S::count},   {"status-item-time", S::time},
        {"status-item-albums", S::albums}, {"status-item-artists", S::artists},
        {"status-item-plays", S::plays},
    };
    panel_api::Menu own;
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    for (auto [id, item] : entries) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        // The binding is copied into the closure, which runs long after the loop; the weak pointer
        // makes the action a no-op once the panel is gone.
        e.action = [weak, item = item] {
            if (auto self = std::static_pointer_cast<StatusPanel>(weak.lock()))
                self->toggle_piece(item);
        };
        // Looks at the live configuration, so the mark is right even after the items change.
        e.checked = [weak, item = item] {
            auto self = std::static_pointer_cast<StatusPanel>(weak.lock());
            return self && holds(self->config().items, item);
        };
        own.add(std::move(e));
    }
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::status
