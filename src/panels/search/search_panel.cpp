#include "panels/search/search_panel.h"

#include "i18n/messages.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/suggest/completions.h"

namespace zyv::panels::search {

SearchPanel::SearchPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         SearchConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    box_.set_placeholder_id("search-placeholder");
    box_.set_initial_text(context_.query ? context_.query->text() : std::string());
    box_.set_size(1);
    box_.set_plain(true);
    box_.set_search_icon(true);
    connect(&box_, &panel_api::query::SearchBox::box_event, this, [this](int kind) {
        if (kind == int(panel_api::query::SearchBoxEvent::Changed) && context_.query)
            context_.query->set_text(box_.text());
        if (kind != int(panel_api::query::SearchBoxEvent::Submitted)) Q_EMIT changed();
    });
    // Field names and the library's values complete what is typed; a fresh
    // provider after each change of the library keeps its years current.
    refresh_completions();
    if (context_.library)
        connect(context_.library.data(), &services::Library::library_event, this,
                [this](services::LibraryEvent e) {
                    if (e == services::LibraryEvent::Changed) refresh_completions();
                });
    if (context_.query) {
        context_.query->add_search_panel();
        connect(context_.query, &panel_api::query::SharedQuery::changed, this, [this] {
            needs_sync_ = true;
            sync();
        });
    }
}

void SearchPanel::refresh_completions() {
    box_.set_completion_provider(panel_api::suggest::query_completions_for(context_.library));
}

SearchPanel::~SearchPanel() {
    if (!context_.query) return;
    // Deaf first: releasing the last search panel empties the text, and
    // the announcement must not reach this half-gone panel's box.
    disconnect(context_.query, nullptr, this, nullptr);
    context_.query->release_search_panel();
}

QUrl SearchPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SearchView.qml"));
}

std::shared_ptr<panel_api::PanelView> SearchPanel::duplicate() const {
    return std::make_shared<SearchPanel>(kind(), context_, config());
}

QObject* SearchPanel::query() const {
    return context_.query.data();
}

void SearchPanel::set_chips(ChipPlacement chips) {
    if (chips == config().chips) return;
    edit_config([&](SearchConfig& c) { c.chips = chips; });
    Q_EMIT chips_changed();
}

void SearchPanel::sync() {
    if (!needs_sync_) return;
    needs_sync_ = false;
    if (!context_.query || context_.query->text() == box_.text()) return;
    const QString text = QString::fromStdString(context_.query->text());
    // The box takes the text as the user's own edit would, announcing it;
    // the shared query already holds it, so setting it back changes nothing.
    box_.edited(text, int(text.size()));
    Q_EMIT box_.replace_input(text, int(text.size()));
    Q_EMIT synced();
}

panel_api::Menu SearchPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    QPointer<SearchPanel> self(this);
    panel_api::Menu chips;
    for (auto [id, value] : {std::pair{"search-chips-inline", ChipPlacement::inline_},
                             std::pair{"search-chips-below", ChipPlacement::below}}) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.action = [self, value = value] {
            if (self) self->set_chips(value);
        };
        e.checked = [self, value = value] { return self && self->config().chips == value; };
        chips.add(std::move(e));
    }
    menu.submenu("search-filter-chips", i18n::tr("search-filter-chips"), "", std::move(chips));
    return menu;
}

}  // namespace zyv::panels::search
