/*
 * Plays an unknown row by way of a track that a lookup plugin finds for it. `unknown_play_source`
 * settles the plugin, `UnknownPlayFinder::start` numbers the search and hands it to the caller,
 * and `complete` takes the result back if that number is still current. `find_unknown_play` then
 * queues the track between its neighbours and asks for the unknown row to be moved onto it,
 * reaching the player and library only through `FinderEnv`.
 */
#include "panels/unknown_play/unknown_play.h"

#include <algorithm>

#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/unknown/unknown_plays.h"
#include "services/unknown_resolver/unknown_resolver.h"

namespace zyv::panels::unknown_play {

// Keeps two failures apart: `NoSource` when no plugin is offered at all, `NoneChosen` when some
// are but neither preference nor memory settles on one. `start` answers the first with a message
// and the second with a way to pick.
SourceChoice choose_source(const std::optional<std::string>& preferred,
                           const std::optional<std::string>& remembered,
                           const std::vector<UnknownSource>& offered) {
    if (offered.empty()) return NoSource{};
    services::PluginNames names;
    for (const auto& s : offered) names.emplace_back(s.id, s.label);
    const auto id = services::choose_lookup_plugin(preferred, remembered, names);
    if (!id) return NoneChosen{};
    auto it = std::find_if(offered.begin(), offered.end(),
                           [&](const UnknownSource& s) { return s.id == *id; });
    return *it;
}

// Reads the remembered plugin on each call, so a choice stored by `remember_unknown_play_source`
// counts from the next play on.
SourceChoice unknown_play_source(const std::optional<std::string>& preferred) {
    std::vector<UnknownSource> offered;
    for (auto& [id, name] : services::lookup_plugins()) offered.push_back({id, name});
    return choose_source(preferred, core::unknown_plugin(), offered);
}

// The heading is a disabled entry. Without a `chosen` callback the menu ends there; otherwise each
// plugin's action keeps its own copy of the id and the callback, as it runs long after the loop.
panel_api::Menu play_from_menu(std::function<void(const std::string& source)> chosen) {
    panel_api::Menu menu;
    panel_api::MenuEntry label;
    label.id = "history-play-from";
    label.label = i18n::tr("history-play-from");
    label.enabled = false;
    menu.add(std::move(label));
    if (!chosen) return menu;
    for (const auto& [id, name] : services::lookup_plugins())
        menu.action("history-play-from:" + id, name, "", [chosen, source = id] { chosen(source); });
    return menu;
}

void remember_unknown_play_source(const std::string& id) {
    // The live value answers this run at once; the saved one the next runs.
    core::set_unknown_plugin(id);
    core::update_settings([&](core::Settings& s) { s.unknown_plugin = id; });
}

std::string unknown_play_finding_text(const std::string& source_label, const std::string& title) {
    return i18n::tr("history-finding", {{"source", source_label}, {"title", title}});
}

// A search can finish after the library or player has been destroyed, so the closures hold
// `QPointer`s, which turn null by then, and test them on each call.
FinderEnv finder_env(const panel_api::PanelContext& context) {
    FinderEnv env;
    QPointer<services::Library> library = context.library;
    QPointer<services::Player> player = context.player;
    env.locations = [library](const std::vector<library::TrackId>& ids)
        -> base::Result<std::vector<library::TrackLocation>> {
        if (!library) return base::fail("the catalogue is gone");
        return library->catalog_track_locations(ids);
    };
    env.play = [player](std::vector<services::ItemKey> items, std::size_t start) {
        if (player) player->play_items(std::move(items), start);
    };
    env.move = [library](library::TrackId stub, services::ItemKey track,
                         std::function<void(base::Result<void>)> done) {
        if (!library) return;
        services::attach_unknown(*library, stub, std::move(track),
                                 [done = std::move(done)](base::Result<services::AttachOutcome> r) {
                                     if (r)
                                         done({});
                                     else
                                         done(base::fail(r.error()));
                                 });
    };
    return env;
}

namespace {

// Turns track ids into playable items. A failed lookup gives an empty list, so the found track
// still plays, just without the neighbours of that side.
std::vector<services::ItemKey> resolved(const FinderEnv& env,
                                        const std::vector<library::TrackId>& ids) {
    std::vector<services::ItemKey> out;
    if (ids.empty() || !env.locations) return out;
    auto got = env.locations(ids);
    // A part that cannot be resolved is left out rather than stopping the play.
    if (!got) return out;
    for (const auto& at : *got) out.push_back(services::item_of(at));
    return out;
}

// Collects the half-open range from `from` to `to`, cut at the end of the list. Rows without a
// track id are skipped, so the result may be shorter than the range.
std::vector<library::TrackId> tracks_of(const RowList& list, std::size_t from, std::size_t to) {
    std::vector<library::TrackId> out;
    for (std::size_t i = from; i < to && i < list.rows.size(); ++i)
        if (list.rows[i]) out.push_back(*list.rows[i]);
    return out;
}

}  // namespace

// Returns the text to show, or nothing once the track has been handed on for playing. Failing
// results return early, before the queue or the unknown row is touched.
std::optional<std::string> find_unknown_play(const FinderEnv& env, const SearchResult& result,
                                             const RowList& list, const UnknownSource& source,
                                             const std::string& title) {
    if (std::holds_alternative<NotFound>(result))
        return i18n::tr("history-not-found", {{"source", source.label}, {"title", title}});
    if (const auto* failed = std::get_if<Failed>(&result))
        return i18n::tr("history-find-failed",
                        {{"source", source.label}, {"reason", i18n::reason_text(failed->reason)}});

    const auto& found = std::get<Found>(result).track;
    // An explicit `before` or `after` list takes precedence over the rows; even an empty one does,
    // meaning no neighbours on that side.
    const auto before = resolved(env, list.before ? *list.before : tracks_of(list, 0, list.index));
    const auto after =
        resolved(env, list.after ? *list.after : tracks_of(list, list.index + 1, list.rows.size()));
    std::vector<services::ItemKey> items = before;
    items.push_back(found);
    items.insert(items.end(), after.begin(), after.end());
    // The start is the number of resolved items, not `list.index`, because rows may have dropped
    // out: with index 3 and one earlier row lacking a track, two items precede the found one and
    // the start is 2.
    if (env.play) env.play(std::move(items), before.size());
    if (env.move)
        env.move(list.stub, found, [](base::Result<void> moved) {
            // The move is reported apart from the play: a failure is only logged and does not
            // change the text returned.
            if (!moved)
                base::log_warn(kTarget, "moving an unknown row onto its plugin track: {}",
                               moved.error().message);
        });
    return std::nullopt;
}

// Returns true only when a source was settled and the search is under way. Without a choice it
// opens the overlay at `anchor`, or shows a text if there is no anchor; neither path changes
// `generation`.
bool UnknownPlayFinder::start(
    const SourceChoice& choice, const std::string& title, std::optional<QPointF> anchor,
    const std::function<void(const UnknownSource&, std::uint64_t)>& search) {
    if (const auto* source = std::get_if<UnknownSource>(&choice)) {
        ++generation;
        // The status is set before `search` runs, so a search that completes within the call can
        // replace it instead of being overwritten.
        status = unknown_play_finding_text(source->label, title);
        if (search) search(*source, generation);
        return true;
    }
    if (std::holds_alternative<NoneChosen>(choice)) {
        if (anchor) {
            overlay = Overlay{*anchor};
            return false;
        }
        status = i18n::tr("history-pick-plugin");
        return false;
    }
    status = i18n::tr("history-no-plugins");
    return false;
}

bool UnknownPlayFinder::complete(std::uint64_t search_generation, const FinderEnv& env,
                                 const SearchResult& result, const RowList& list,
                                 const UnknownSource& source, const std::string& title) {
    // A later `start` has raised `generation`, so the older search's result is dropped here,
    // before it could replace the queue or the status.
    if (search_generation != generation) return false;
    // Success returns no text, which clears the "finding" status.
    status = find_unknown_play(env, result, list, source, title);
    return true;
}

// Shifts the overlay left or up so it ends 8 short of the window's edge: 200 wide at x 700 in a
// window of 800 lands at 592. The outer `max` comes last, so an overlay larger than the window
// keeps its top left corner visible.
QPointF overlay_position(QPointF anchor, QSizeF size, QSizeF window) {
    constexpr double kMargin = 8;
    const double right = window.width() - kMargin - size.width();
    const double bottom = window.height() - kMargin - size.height();
    return {std::max(kMargin, std::min(anchor.x(), right)),
            std::max(kMargin, std::min(anchor.y(), bottom))};
}

}  // namespace zyv::panels::unknown_play
