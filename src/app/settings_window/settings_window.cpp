// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/settings_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/settings_window/appearance_page.h"
#include "app/settings_window/application_page.h"
#include "app/settings_window/audio_page.h"
#include "app/settings_window/cjk_fonts.h"
#include "app/settings_window/confirm.h"
#include "app/settings_window/library_page.h"
#include "app/settings_window/library_passes.h"
#include "app/settings_window/page_dispatch.h"
#include "app/settings_window/palette_editor.h"
#include "app/settings_window/radio_page.h"
#include "app/settings_window/shader_mirror.h"
#include "app/settings_window/subsonic_editor.h"
#include "app/settings_window/workspace_page.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/workspace.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "design/state/token_access.h"
#include "dock/tree/dock_area.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/settings_page_request.h"
#include "panel_api/query/search_input.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/text/qt_text.h"
#include "panel_kit/theme/window_theme_state.h"
#include "playback/broadcast/broadcast.h"
#include "services/catalogue/library.h"
#include "services/player/backdrop.h"
#include "services/plugins/reload.h"

namespace zyv::settings_window {

namespace {

using panel_kit::qt_text;

// Keeps the state behind the settings window and turns it into the flat item lists that QML shows.
// Handlers called from QML change the record or run a row's callback and then call rebuild(),
// which builds the open page, or all listed pages for a search, and replaces items, extras and
// actions together. Keys made from page, section and row id tie a click back to its callback.
// Signals from the library, theme, language and running passes end in the same rebuild(), which
// folds nested calls into another round of its loop. Broadcast, plugin and server edits wait until
// the page is left or the window goes.
QString page_prefix(SettingsPage page) {
    return QString::number(int(page)) + QLatin1Char('|');
}

}  // namespace

// Gives the window the desktop's own dialogs and opener. No open_pass_prompt is assigned here, so
// the constructor puts in its own prompt, and no capture seam either, in which case the Radio page
// works without a capture service.
WindowSeams desktop_seams() {
    WindowSeams s;
    s.pick_folder = [](WindowSeams::PathAnswer answer) {
        panel_api::pick_folder(std::move(answer));
    };
    s.pick_file = [](WindowSeams::PathAnswer answer) {
        panel_api::pick_file_to_open(std::move(answer));
    };
    s.open_path = [](const std::filesystem::path& path) {
        // The desktop operation may be unset; opening a path then does nothing.
        if (const auto& open = panel_api::desktop_ops().open_file) open(path);
    };
    s.pick_save = [](std::string name, WindowSeams::PathAnswer answer) {
        // The save dialog starts in the home folder if Qt knows one; otherwise the start folder
        // stays unset instead of becoming an empty path.
        std::optional<std::filesystem::path> home;
        if (const QString h = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
            !h.isEmpty())
            home = std::filesystem::path(h.toStdString());
        panel_api::pick_file_to_save(std::move(home), std::move(name), std::move(answer));
    };
    s.pick_open = [](WindowSeams::PathAnswer answer) {
        panel_api::pick_file_to_open(std::move(answer));
    };
    return s;
}

std::size_t PageOut::rows() const {
    // Counts the rows the search kept, without section headings. rebuild() records this number per
    // page before it moves the sections away.
    std::size_t n = 0;
    for (const auto& s : sections) n += s.kept();
    return n;
}

QObject* SettingsWindow::now_playing_art() const {
    return context_.now_playing_art.data();
}

SettingsWindow::SettingsWindow(panel_api::PanelContext context, WindowSeams seams, QObject* parent)
    : QObject(parent),
      context_(std::move(context)),
      seams_(std::move(seams)),
      items_(this),
      dialog_items_(this) {
    // The record is seeded from one reading of the settings, so all these fields describe the same
    // moment. split_now and split_at_open, like exclude and exclude_baseline, start as equal
    // pairs: one half can follow the edits while the other remembers the starting value.
    const core::Settings settings = core::load_settings();
    record_.ai_shown = settings.ai_enabled;
    record_.fold_case = settings.fold_case;
    record_.split_now = record_.split_at_open = settings.split_genre_compounds;
    record_.exclude = record_.exclude_baseline = settings.library_exclude;
    record_.check_updates = settings.check_updates;
    record_.prerelease_updates = settings.prerelease_updates;
    record_.download_updates = settings.download_updates;
    record_.restore_last_track = settings.restore_last_track;
    read_workspace_state(*this, settings);
    read_portable_state(*this);
    load_working_palette(*this);
    record_.acoustic_on = settings.acoustic_analysis;
    record_.acoustic_auto = settings.acoustic_auto;
    record_.tempo_on = settings.tempo_analysis;
    record_.tempo_auto = settings.tempo_auto;
    record_.acoustic_to_tags = settings.acoustic_save == core::AcousticSave::tags;
    search_ = panel_api::query::query_search_input(
        this, [this](panel_api::query::SearchBoxEvent e, const std::string& text) {
            // Other events of the search box are ignored; only a changed text leads to a new
            // search.
            if (e != panel_api::query::SearchBoxEvent::Changed) return;
            search_for(text);
        });
    // Passes started here ask in this window; a started pass is followed.
    prompt_ = new pass_prompt::PassPromptController(
        context_.library,
        [this] {
            refresh_analysis_counts();
            rebuild();
        },
        this);
    // A prompt supplied by the caller is kept. The default one hands the prompt a way to switch
    // the automatic run off again, for when the user declines a pass that a switch had asked for.
    if (!seams_.open_pass_prompt)
        seams_.open_pass_prompt = [this](services::passes::PassKind kind, bool option,
                                         bool from_switch) {
            prompt_->open_prompt(kind, option, from_switch,
                                 [this](services::passes::PassKind k) { switch_off_pass_auto(k); });
        };
    if (auto* library = context_.library.data())
        QObject::connect(library, &services::Library::changed, this, [this] {
            // The figures are renewed before the rebuild at the end, because pages only show what
            // the record holds.
            refresh_folder_stats();
            if (auto* lib = context_.library.data()) {
                // Tracks that came or went change what the acoustic model covers too.
                record_.acoustic_coverage = lib->catalog_embedding_coverage(record_.acoustic_model);
                record_.tempo_coverage = lib->catalog_tempo_coverage();
                record_.replaygain_coverage = lib->catalog_replaygain_coverage();
            }
            // Figures shown (the page, or a search over every page) are measured
            // again; hidden ones are forgotten, measured afresh when next shown. A
            // measure under way may have read the old state: it runs once more.
            if (storage_shown() || record_.storage_measuring)
                start_storage_measure();
            else
                record_.storage.reset();
            rebuild();
        });
    // A pass started anywhere else (the control socket, the tasks window, an
    // automatic run) is followed too, once its start has run through.
    pass_starts_ = services::passes::add_pass_start_listener([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                watch_passes();
                rebuild();
            },
            Qt::QueuedConnection);
    });
    // A shader error the windows publish on their own (an edit of the
    // watched file) shows on the open page, as does its going.
    shader_states_ = workspace::add_shader_state_listener([self = QPointer<SettingsWindow>(this)] {
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self) self->rebuild();
            },
            Qt::QueuedConnection);
    });
    // A theme or language switched elsewhere (a key, the control socket, the
    // Welcome window) shows at once: the pages write their colours and texts
    // when they are built.
    drawn_palette_ = design::current_palette(design::DrawContext{});
    QObject::connect(panel_kit::WindowThemeState::detached(), &panel_kit::WindowThemeState::changed,
                     this, [this] {
                         const design::Palette now = design::current_palette(design::DrawContext{});
                         if (drawn_palette_ == now) return;
                         drawn_palette_ = now;
                         rebuild();
                     });
    panel_kit::on_language_change(this, [this] { rebuild(); });
    // The first rebuild comes last, after the figures, the audio and radio state and the font
    // check are in the record; otherwise the first page would be drawn from unseeded fields.
    refresh_folder_stats();
    refresh_analysis_counts();
    init_audio_page(*this);
    init_radio_page(*this);
    check_cjk_fonts(*this);
    rebuild();
}

SettingsWindow::~SettingsWindow() {
    // The listeners go first, since both could otherwise be called with a window that is being
    // taken apart.
    services::passes::remove_pass_start_listener(pass_starts_);
    workspace::remove_shader_state_listener(shader_states_);
    // However the window went, a prompt still open is dismissed: a switch
    // that asked for it goes off again and the chosen workers are kept. What
    // the player then announces no longer builds pages for a going window.
    if (auto* player = context_.player.data()) QObject::disconnect(player, nullptr, this, nullptr);
    prompt_->dismiss_as_host_closes();
    // Edits the user made just before closing still take effect.
    apply_deferred_changes();
    // A slider held as the window goes is let go: its write still runs.
    if (!held_sliders_.empty()) hold_appearance_saves(false);
}

// ---- building

PageOut SettingsWindow::build_page(SettingsPage page, const panel_kit::SettingsSearch& search) {
    return render_settings_page(*this, page, search);
}

void SettingsWindow::set_workspace(workspace::Workspace* workspace) {
    record_.workspace = workspace;
    // The old connection is cut before the new workspace is looked at, so at most one dock area is
    // followed, and passing null simply stops following.
    QObject::disconnect(dock_changes_);
    dock_changes_ = {};
    if (!workspace || !workspace->dock_area()) return;
    dock_changes_ = QObject::connect(
        workspace->dock_area().get(), &dock::DockArea::layout_changed, this, [this] {
            // Only the Workspace page and a search over every page show the tree.
            if (record_.page == SettingsPage::Workspace ||
                (!record_.scope_open_page &&
                 !panel_kit::settings_search(record_.search_text).terms.empty()))
                rebuild();
        });
}

void SettingsWindow::take_page_request() {
    // Taking the request also uses it up, so it is honoured once; a key that names no page is
    // dropped. When called from rebuild(), building_ is already set, so the rebuild() inside
    // set_page() only raises again_ and the build that follows draws the requested page.
    auto key = panel_api::take_requested_settings_page();
    if (!key) return;
    if (auto page = page_for_key(*key)) set_page(*page);
}

void SettingsWindow::prepare_search() {
    // Held for the whole walk, so that the pages share one reading of the settings instead of each
    // going back to the files.
    const core::SettingsReadScope reads;
    // A term no text holds: every row is read and matched, none is kept.
    const panel_kit::SettingsSearch search{{std::string("\x01")}};
    // The built pages are thrown away; the point is the reading and matching done on the way,
    // which the first real search would otherwise have to do.
    for (SettingsPage page : listed_pages(record_.ai_shown)) (void)build_page(page, search);
}

void SettingsWindow::rebuild() {
    // Building a page can itself ask for a rebuild. Instead of recursing into half-built lists,
    // the inner call leaves a mark, and the loop below runs once more.
    if (building_) {
        again_ = true;
        return;
    }
    building_ = true;
    // The pages read the settings many times over; once from the files will do.
    const core::SettingsReadScope reads;
    follow_theme(*this);
    // The search field's hint follows the language, as every text does.
    if (search_) search_->set_placeholder(qt_text(i18n::tr("query-search")));
    refresh_screen_shader_mirror(*this);
    take_page_request();
    do {
        // Reset at the start of each round, so a request made while this round builds is noticed
        // by the loop condition. Requests made before the loop, by the theme, shader or page step,
        // are met by this round anyway.
        again_ = false;
        const auto search = panel_kit::settings_search(record_.search_text);
        // Everything is collected in locals and installed at the end, so lookups made while pages
        // are being built still see the previous complete set.
        std::vector<WindowItems::Item> next;
        std::map<QString, QVariantMap> extras;
        std::map<QString, std::function<void(const std::string&)>> actions;
        auto add_page = [&](SettingsPage page, PageOut out) {
            // The page number opens the key, so equal row ids on two pages stay apart. On page 3,
            // the row "station-form" in a section with title id "stations" gets the key
            // "r|3|stations|station-form"; the heading of that section is "s|3|stations".
            const QString prefix = page_prefix(page);
            for (auto& section : out.sections) {
                const QString section_key =
                    prefix + qt_text(section.title_id.empty() ? section.title : section.title_id);
                // The rows are taken out first because the section itself is moved into its
                // heading item just below.
                std::vector<panel_api::SettingRow> rows = std::move(section.rows);
                if (!section.title.empty()) {
                    WindowItems::Item head;
                    head.key = QStringLiteral("s|") + section_key;
                    head.section = true;
                    head.head = std::move(section);
                    next.push_back(std::move(head));
                }
                for (auto& row : rows) {
                    WindowItems::Item item;
                    item.key =
                        QStringLiteral("r|") + section_key + QLatin1Char('|') + qt_text(row.id);
                    // Extras and actions are looked up by the row's plain id and stored under the
                    // full key. This must happen before the row is moved into the item, as the
                    // move can leave its id empty.
                    if (auto e = out.extras.find(row.id); e != out.extras.end())
                        extras[item.key] = e->second;
                    if (auto a = out.actions.find(row.id); a != out.actions.end())
                        actions[item.key] = a->second;
                    item.row = std::move(row);
                    next.push_back(std::move(item));
                }
            }
        };
        matches_.clear();
        // Only a search that is not limited to the open page walks over all pages; otherwise the
        // open page alone is built, with the search filtering its rows.
        if (!search.terms.empty() && !record_.scope_open_page) {
            for (SettingsPage page : listed_pages(record_.ai_shown)) {
                PageOut out = build_page(page, search);
                const std::size_t kept = out.rows();
                // A page without hits is recorded too, with 0, because nav() dims pages by that
                // number; it just gets no group heading. The count is taken before the page is
                // moved into add_page().
                matches_.emplace_back(page, kept);
                if (kept == 0) continue;
                // The group's header: the page's icon and label between rules.
                WindowItems::Item group;
                group.key = QStringLiteral("g|") + page_prefix(page);
                group.row.kind = panel_api::SettingRow::Kind::Custom;
                group.row.id = std::string(page_entry(page).id);
                group.row.label = i18n::tr(page_entry(page).id);
                extras[group.key] =
                    QVariantMap{{QStringLiteral("element"), QStringLiteral("group")},
                                {QStringLiteral("icon"), qt_text(page_entry(page).icon)},
                                {QStringLiteral("page"), int(page)}};
                next.push_back(std::move(group));
                add_page(page, std::move(out));
            }
        } else {
            PageOut out = build_page(record_.page, search);
            matches_.emplace_back(record_.page, out.rows());
            add_page(record_.page, std::move(out));
        }
        // The dialog over the page: its rows, not searched, keyed apart.
        PageOut dialog;
        // The dialog is built on each round, whatever the page or search. Its actions share one
        // map with those of the page, and the "d|" prefix keeps a dialog row from taking over a
        // page row's action.
        subsonic_dialog(*this, dialog);
        std::vector<WindowItems::Item> dialog_next;
        std::map<QString, QVariantMap> dialog_extras;
        for (auto& section : dialog.sections)
            for (auto& row : section.rows) {
                WindowItems::Item item;
                item.key = QStringLiteral("d|") + qt_text(row.id);
                if (auto e = dialog.extras.find(row.id); e != dialog.extras.end())
                    dialog_extras[item.key] = e->second;
                if (auto a = dialog.actions.find(row.id); a != dialog.actions.end())
                    actions[item.key] = a->second;
                item.row = std::move(row);
                dialog_next.push_back(std::move(item));
            }
        // Items, extras and actions change together at this point, so a key QML gets from the new
        // lists finds its matching action.
        actions_ = std::move(actions);
        items_.set(std::move(next), std::move(extras));
        dialog_items_.set(std::move(dialog_next), std::move(dialog_extras));
    } while (again_);
    building_ = false;
    // A slider whose row went (a search, another page) sends no release: its
    // hold ends here, so the saves it held wait no longer.
    const bool was_held = !held_sliders_.empty();
    // Has to follow the installation of the new items, as find_item() decides by them whether a
    // held slider still exists. Appearance saves are released only when the last held slider is
    // gone.
    std::erase_if(held_sliders_, [this](const QString& key) { return !find_item(key); });
    if (was_held && held_sliders_.empty()) hold_appearance_saves(false);
    Q_EMIT rebuilt();
}

const WindowItems::Item* SettingsWindow::find_item(const QString& key) const {
    // The result points into the current lists and is good only until the next rebuild(). Handlers
    // therefore copy the callback they need before running it.
    if (const auto* it = items_.find(key)) return it;
    return dialog_items_.find(key);
}

void SettingsWindow::dismissDialog() {
    if (record_.subsonic.dialog) close_subsonic_dialog(*this, *record_.subsonic.dialog);
}

void SettingsWindow::reveal_row(const std::string& row_id) {
    // Searches the page's items, not the dialog's, and stops at the first row with that id. If a
    // search hides the row, nothing is revealed.
    for (const auto& it : items_.items())
        if (!it.section && it.row.id == row_id) {
            Q_EMIT reveal(it.key);
            return;
        }
}

int SettingsWindow::itemIndex(const QString& key) const {
    const auto& items = items_.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].key == key) return int(i);
    // -1 stands for a key that is not among the page's items, which includes the keys of dialog
    // rows.
    return -1;
}

std::vector<std::pair<SettingsPage, std::size_t>> SettingsWindow::page_matches() const {
    return matches_;
}

// ---- page switch and deferred changes

void SettingsWindow::set_page(SettingsPage page) {
    // Edits waiting for the page to be left take effect before the new page is drawn, so it shows
    // their outcome.
    apply_deferred_changes();
    record_.page = page;
    // A search over all pages would cover the chosen page, so it is cleared. A search limited to
    // the open page stays and filters the new one. The page is already set by then, because
    // clearing the search rebuilds at once.
    if (!record_.scope_open_page && !record_.search_text.empty()) set_search_text("");
    page_opened(*this, page);
    rebuild();
}

void SettingsWindow::apply_deferred_changes() {
    if (record_.broadcast_changed) {
        // Each mark is cleared before its work starts, so a second call, such as the destructor's
        // after a page switch, does not repeat it.
        record_.broadcast_changed = false;
        // Only a running broadcast picks up its new settings; none starts.
        if (playback::broadcast::broadcast_active())
            playback::broadcast::broadcast_start(core::shared_settings()->broadcast);
    }
    if (record_.plugins_changed) {
        record_.plugins_changed = false;
        services::plugins::reload_plugins();
    }
    if (record_.program_folders_changed) {
        record_.program_folders_changed = false;
        services::plugins::rescan_plugins();
    }
    // Last: saving the edits starts their sync, which runs on in the background.
    apply_subsonic_changes(*this);
}

void SettingsWindow::set_search_text(const std::string& text) {
    // The box is given the text and the search is run directly, so the result does not depend on
    // the box reporting a text set by code.
    search_->set_initial_text(text);
    search_for(text);
}

void SettingsWindow::search_for(const std::string& text) {
    record_.search_text = text;
    // Storage rows found by a search show real figures, however the search
    // was set (typed, or handed to the window).
    if (!panel_kit::settings_search(text).terms.empty() && !record_.storage)
        start_storage_measure();
    rebuild();
}

void SettingsWindow::toggle_scope() {
    record_.scope_open_page = !record_.scope_open_page;
    // Widening the scope can bring the storage rows into view without the search text changing, so
    // search_for() would not have started the measuring.
    if (storage_shown() && !record_.storage) start_storage_measure();
    rebuild();
}

bool SettingsWindow::storage_shown() const {
    // Counts as shown in two cases: the Storage page is open, or a non-empty search runs over all
    // pages. With the search limited to another page, library changes do not trigger a measurement
    // on its account.
    return record_.page == SettingsPage::Storage ||
           (!record_.scope_open_page &&
            !panel_kit::settings_search(record_.search_text).terms.empty());
}

void SettingsWindow::set_ai_shown(bool on) {
    record_.ai_shown = on;
    core::update_settings([on](core::Settings& s) { s.ai_enabled = on; });
    // The two pages leave the list: their page cannot stay open.
    if (!on && (record_.page == SettingsPage::Mcp || record_.page == SettingsPage::MlModels))
        record_.page = SettingsPage::Application;
    rebuild();
}

// ---- confirmations

void SettingsWindow::ask(PendingConfirm confirm) {
    // There is one pending question at a time; a new one replaces an unanswered one, which then
    // counts as not confirmed.
    record_.confirm = std::move(confirm);
    rebuild();
}

void SettingsWindow::cancel_confirm() {
    if (!record_.confirm) return;
    record_.confirm.reset();
    rebuild();
}

void SettingsWindow::confirm_pending(int choice) {
    if (!record_.confirm) return;
    // The question is copied and cleared before its action runs. An action that asks a follow-up
    // question thus keeps it, where clearing afterwards would wipe it out.
    const PendingConfirm confirm = *record_.confirm;
    record_.confirm.reset();
    run_confirmed(*this, confirm, choice);
    rebuild();
}

bool SettingsWindow::confirmEnter() {
    // Enter answers only if there is exactly one choice. With several, the key would have to pick
    // one for the user, so false is returned and the question stays open.
    if (!record_.confirm || confirm_choices(*this, *record_.confirm) != 1) return false;
    confirm_pending(0);
    return true;
}

QVariantMap SettingsWindow::confirm_view() const {
    if (!record_.confirm) return {};
    return confirm_dialog_view(*this, *record_.confirm);
}

// ---- the library figures

void SettingsWindow::refresh_folder_stats() {
    refresh_library_figures(*this);
}

void SettingsWindow::refresh_analysis_counts() {
    refresh_pass_figures(*this);
    watch_passes();
}

void SettingsWindow::switch_off_pass_auto(services::passes::PassKind kind) {
    using services::passes::PassKind;
    // The record and the stored setting change together for the acoustic and tempo passes, so the
    // switch on the page and the next start agree. Other kinds have no automatic run here and are
    // left alone.
    switch (kind) {
        case PassKind::acoustic:
            record_.acoustic_auto = false;
            core::update_settings([](core::Settings& s) { s.acoustic_auto = false; });
            break;
        case PassKind::tempo:
            record_.tempo_auto = false;
            core::update_settings([](core::Settings& s) { s.tempo_auto = false; });
            break;
        case PassKind::replaygain:
            // The player owns the ReplayGain record and stores it.
            if (auto* player = context_.player.data()) player->set_replaygain_auto(false);
            break;
        default: return;
    }
    // A cancel's host step builds the page again; a closing window needs none.
}

void SettingsWindow::watch_passes() {
    if (!watcher_) {
        watcher_ = new QTimer(this);
        watcher_->setInterval(250);
        QObject::connect(watcher_, &QTimer::timeout, this, [this] {
            // A pass that ended changed what it covered, even while another
            // kind runs on.
            const bool acoustic = record_.acoustic_running;
            const bool tempo = record_.tempo_running;
            const bool replaygain = record_.replaygain_running;
            if (!passes_running(*this)) watcher_->stop();
            if ((acoustic && !record_.acoustic_running) || (tempo && !record_.tempo_running) ||
                (replaygain && !record_.replaygain_running))
                refresh_pass_figures(*this);
            // Redraws on each tick, four times a second, to show progress; the tick that stops the
            // timer still draws the final state.
            rebuild();
        });
    }
    // Safe to call repeatedly: the timer is created once and started only if a pass runs and it is
    // not ticking already.
    if (passes_running(*this) && !watcher_->isActive()) watcher_->start();
}

// ---- what QML reads

QObject* SettingsWindow::pass_prompt() const {
    return prompt_;
}

QString SettingsWindow::title() const {
    return qt_text(i18n::tr("settings-window-title"));
}

bool SettingsWindow::searching() const {
    return !panel_kit::settings_search(record_.search_text).terms.empty();
}

QString SettingsWindow::scope_text() const {
    return qt_text(i18n::tr("settings-search-scope"));
}

QString SettingsWindow::no_matches() const {
    // Empty while nothing is searched, so a page that happens to have no rows is not reported as a
    // search without hits.
    if (!searching() || items_.rowCount() > 0) return {};
    return qt_text(i18n::tr("settings-search-no-matches", {{"text", record_.search_text}}));
}

QVariantList SettingsWindow::nav() const {
    // Dimming has a meaning only for a search over all pages; otherwise matches_ holds the open
    // page alone and says nothing about the rest.
    const bool over_all = searching() && !record_.scope_open_page;
    QVariantList out;
    for (SettingsPage page : listed_pages(record_.ai_shown)) {
        bool dimmed = false;
        if (over_all)
            for (const auto& m : matches_)
                if (m.first == page) dimmed = m.second == 0;
        const PageEntry& e = page_entry(page);
        out.push_back(
            QVariantMap{{QStringLiteral("id"), int(page)},
                        {QStringLiteral("label"), qt_text(i18n::tr(e.id))},
                        {QStringLiteral("icon"), qt_text(e.icon)},
                        {QStringLiteral("selected"), page == record_.page},
                        {QStringLiteral("dimmed"), dimmed},
                        {QStringLiteral("development"), page == SettingsPage::Development}});
    }
    return out;
}

QVariantList SettingsWindow::links() const {
    // The order is a contract with openLink(): position 0 opens the settings file, position 1 the
    // data folder.
    return {
        QVariantMap{{QStringLiteral("label"), qt_text(i18n::tr("settings-sidebar-settings-file"))},
                    {QStringLiteral("icon"), QStringLiteral("icons/file-text.svg")}},
        QVariantMap{{QStringLiteral("label"), qt_text(i18n::tr("settings-sidebar-data-folder"))},
                    {QStringLiteral("icon"), QStringLiteral("icons/folder.svg")}}};
}

// ---- handlers

void SettingsWindow::selectPage(int page) {
    // The number comes from QML, so it is checked against the page table before the cast to the
    // enum.
    if (page < 0 || page >= int(page_table().size())) return;
    set_page(SettingsPage(page));
}

void SettingsWindow::setValue(const QString& key, double value) {
    // A key can be out of date if the lists were rebuilt after QML took it; an unknown key, or a
    // row without this callback, is ignored. The other row handlers below begin the same way.
    const auto* it = find_item(key);
    if (!it || !it->row.set) return;
    auto set = it->row.set;  // the rebuild it causes replaces the item
    set(float(value));
    rebuild();
}

void SettingsWindow::setSide(const QString& key, int side, double value) {
    const auto* it = find_item(key);
    if (!it || !it->row.set_side) return;
    // Copied for the same reason as in setValue(): running it may replace the item it came from.
    auto set = it->row.set_side;
    set(side, float(value));
    rebuild();
}

void SettingsWindow::setSplit(const QString& key, bool split) {
    const auto* it = find_item(key);
    if (!it || !it->row.set_split) return;
    auto set = it->row.set_split;
    set(split);
    rebuild();
}

void SettingsWindow::setDragging(const QString& key, bool on) {
    const bool was_held = !held_sliders_.empty();
    if (on)
        held_sliders_.insert(key);
    else
        held_sliders_.erase(key);
    // Saves are held from the first slider grabbed to the last one let go. Grabbing a second
    // slider while one is held, or releasing a key that was not held, leaves the emptiness of the
    // set unchanged and calls nothing.
    if (was_held != !held_sliders_.empty()) hold_appearance_saves(!was_held);
}

void SettingsWindow::setField(const QString& field, const QString& text) {
    // Only the draft in the record changes; storing it is left to whichever action reads the field
    // later, as the station form does on Add.
    record_.fields[field.toStdString()] = text.toStdString();
    rebuild();
}

void SettingsWindow::setText(const QString& key, const QString& text) {
    const auto* it = find_item(key);
    if (!it || !it->row.set_text) return;
    auto set = it->row.set_text;
    set(text.toStdString());
    rebuild();
}

void SettingsWindow::press(const QString& key, const QString& button) {
    // Heading buttons belong to the section item and are found there, while buttons of page and
    // dialog rows go through actions_. A disabled button or an unknown id on a heading does
    // nothing, not even a rebuild.
    if (const auto* it = items_.find(key); it && it->section) {
        for (const auto& b : it->head.buttons)
            if (qt_text(b.id) == button && b.enabled && b.press) {
                auto run = b.press;
                run();
                rebuild();
                return;
            }
        return;
    }
    auto a = actions_.find(key);
    if (a == actions_.end()) return;
    // The rebuild an action may cause replaces actions_, so the function is copied out of the map
    // before it runs.
    auto run = a->second;
    run(button.toStdString());
    rebuild();
}

QObject* SettingsWindow::menuFor(const QString& key, const QString& button) {
    // A row that builds its own menu (a shader picker) hands it whole.
    if (const auto* it = items_.find(key);
        it && it->row.menu && button == QStringLiteral("select")) {
        // The previous menu is released through the event loop, since QML may still be using it
        // while the next one is requested.
        if (menu_) menu_->deleteLater();
        menu_ = new panel_api::MenuModel(it->row.menu().entries(), this);
        return menu_;
    }
    const QVariantMap extra =
        key.startsWith(QStringLiteral("d|")) ? dialog_items_.extra(key) : items_.extra(key);
    for (const QVariant& b : extra.value(QStringLiteral("buttons")).toList()) {
        const QVariantMap map = b.toMap();
        if (map.value(QStringLiteral("id")).toString() != button) continue;
        std::vector<panel_api::MenuEntry> entries;
        for (const QVariant& e : map.value(QStringLiteral("menu")).toList()) {
            const QVariantMap m = e.toMap();
            panel_api::MenuEntry entry;
            entry.id = m.value(QStringLiteral("id")).toString().toStdString();
            entry.label = m.value(QStringLiteral("label")).toString().toStdString();
            entry.icon = m.value(QStringLiteral("icon")).toString().toStdString();
            // Off for a reason of the moment (the library is busy): no hint.
            entry.enabled = m.value(QStringLiteral("enabled")).toBool();
            // An entry gets a check mark state only if its map has one; a missing "checked" leaves
            // it a plain entry and not an unchecked one.
            if (m.contains(QStringLiteral("checked")))
                entry.checked = [on = m.value(QStringLiteral("checked")).toBool()] { return on; };
            QPointer<SettingsWindow> self(this);
            // A chosen entry comes back as a press on the same row with the entry's id as the
            // button, so a row's action handles its buttons and its menu entries in one place. The
            // window may be gone by the time the menu answers, hence the guard.
            entry.action = [self, key, id = entry.id] {
                if (self) self->press(key, QString::fromStdString(id));
            };
            entries.push_back(std::move(entry));
        }
        if (menu_) menu_->deleteLater();
        menu_ = new panel_api::MenuModel(std::move(entries), this);
        return menu_;
    }
    return nullptr;
}

void SettingsWindow::reset(const QString& key) {
    const auto* it = find_item(key);
    if (!it || !it->row.reset) return;
    // Copied before running, because a reset can rebuild the list that holds it.
    auto run = it->row.reset;
    run();
    rebuild();
}

void SettingsWindow::openLink(int which) {
    if (!seams_.open_path) return;
    // 0 is the settings file; any other number opens the data folder.
    seams_.open_path(which == 0 ? core::settings_path() : core::data_dir());
}

void SettingsWindow::closing(double width, double height) {
    // Only the size is stored, in the narrower float type of the layout record; the position is
    // not part of it.
    core::update_settings([width, height](core::Settings& s) {
        s.windows.settings = core::LayoutSize{float(width), float(height)};
    });
}

}  // namespace zyv::settings_window
