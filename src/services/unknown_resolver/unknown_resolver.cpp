/*
 * Answers the player's open placeholders with library tracks found through a plugin search. Each
 * change notice of the player runs one pass, which compares a fingerprint of queue, playback and
 * plugin state with the last one and stops when nothing differs. A pass first starts the pending
 * fold of a stub into its found track, then settles each open request from the cache, as not
 * found, or later from the search callback. The history's play action is separate: it fills the
 * queue from catalogue rows and names the look-up plugin for it.
 */
#include "services/unknown_resolver/unknown_resolver.h"

#include "base/log.h"
#include "core/store/live_settings.h"
#include "library/source_name.h"
#include "services/plugin_hooks.h"
#include "services/unknown/unknown_plays.h"

namespace zyv::services {
ItemKey item_of(const library::TrackLocation& at) {
    return ItemKey{at.path, at.source ? *at.source : std::string("local"), at.sub};
}

// A hook that isn't set counts as settled, so resolving isn't held up when no plugin service has
// registered itself.
bool plugins_settled() {
    const auto hooks = plugin_hooks();
    return !hooks.plugins_settled || hooks.plugins_settled();
}

UnknownResolver::UnknownResolver(QPointer<Library> catalogue, QPointer<Player> player,
                                 QObject* parent)
    : QObject(parent), catalogue_(std::move(catalogue)), player_(std::move(player)) {
    if (player_)
        connect(player_.data(), &Player::changed, this, &UnknownResolver::resolve_unknown_entries);
}

// Dereferences `player_` unchecked, so the caller must have tested it first, as
// `resolve_unknown_entries` does.
UnknownResolver::Fingerprint UnknownResolver::fingerprint() const {
    Fingerprint f;
    // The current entry rather than its place in the queue: the place moves
    // only with the queue's revision, and finding it took a copy of the
    // whole queue at every notice of the player (sixty a second).
    f.queue_revision = player_->queue_revision();
    f.current_entry = player_->current_entry();
    if (auto np = player_->now_playing()) f.audible_index = np->item_index;
    f.waiting = player_->pending_next();
    // The plugin revision is part of the comparison so that a changed set of plugins gives open
    // entries another try even while the queue stands still.
    const auto hooks = plugin_hooks();
    f.plugins_revision = hooks.plugins_revision ? hooks.plugins_revision() : 0;
    return f;
}

// The attach pair goes in before the placeholder is settled. Settling notifies the observers, and
// when this runs from a late search answer `running_` is false, so a nested pass may already ask
// for that pair.
void UnknownResolver::settle(const Player::ResolutionRequest& request, std::optional<Found> found) {
    if (!player_) return;
    if (found) player_->attach_on_play(found->location, found->stub);
    player_->placeholder_resolved(request.generation, request.key,
                                  found ? std::optional<ItemKey>(found->location) : std::nullopt);
}

void UnknownResolver::resolve_unknown_entries() {
    if (!player_ || running_) return;
    // This return comes before `last_` is written; otherwise the later pass would see an unchanged
    // fingerprint and skip the work.
    if (!plugins_settled()) return;  // tried again at the next notification
    // Settling an entry notifies the player's observers, this one included.
    running_ = true;
    // Clears the flag on each way out of the function, early returns included; a flag left set
    // would block all later passes.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{running_};
    const auto now = fingerprint();
    if (last_ && *last_ == now) return;
    // Stored before any entry is settled, so changes made by this pass differ from it and the next
    // notice runs a full pass again.
    last_ = now;

    if (auto attach = player_->take_attach_on_play(); attach && catalogue_) {
        attach_unknown(*catalogue_, attach->first, attach->second,
                       [](base::Result<AttachOutcome> r) {
                           if (!r)
                               base::log_warn(kUnknownResolverTarget,
                                              "moving an unknown row onto its plugin track: {}",
                                              r.error().message);
                       });
    }
    const auto requests = player_->unresolved_upcoming();
    if (requests.empty()) return;
    const auto plugin =
        choose_lookup_plugin(player_->lookup_plugin(), core::unknown_plugin(), lookup_plugins());
    for (const auto& request : requests) {
        // Only successful finds are cached. A search that failed or matched nothing is asked again
        // when its entry comes up another time.
        if (auto cached = resolved_.find(request.item); cached != resolved_.end()) {
            settle(request, cached->second);
            continue;
        }
        auto stub = catalogue_ ? catalogue_->catalog_read_track(library::TrackLocation{
                                     library::source_name(request.item.source), request.item.path,
                                     request.item.sub_track})
                               : std::nullopt;
        const auto hooks = plugin_hooks();
        // Without a stub, a chosen plugin or a search hook no answer could ever arrive, so the
        // request is settled at once as not found.
        if (!stub || !plugin || !hooks.plugin_search) {
            settle(request, std::nullopt);
            continue;
        }
        // The answer may come after the resolver is gone, hence the guarded pointer. The request
        // and plugin id are captured by value because both locals end with this pass.
        QPointer<UnknownResolver> self(this);
        const TrackId stub_id = stub->first;
        hooks.plugin_search(
            *plugin, stub->second.artist, stub->second.title,
            [self, request, stub_id, id = *plugin](base::Result<std::optional<ItemKey>> result) {
                if (!self) return;
                std::optional<Found> found;
                if (!result) {
                    base::log_info(kUnknownResolverTarget,
                                   "{}: searching for a queued unknown row failed: {}", id,
                                   result.error().message);
                } else if (*result) {
                    found = Found{**result, stub_id};
                    self->resolved_.insert_or_assign(request.item, *found);
                }
                self->settle(request, found);
            });
    }
}

void install_unknown_resolver(QPointer<Library> catalogue, QPointer<Player> player) {
    if (!player) return;
    // The player is the QObject parent and deletes the resolver with itself. The direct call after
    // it handles entries already queued, without waiting for a first notice.
    auto* resolver = new UnknownResolver(std::move(catalogue), player, player.data());
    resolver->resolve_unknown_entries();
}

void play_history_rows(const HistoryView& view, std::size_t list, std::size_t row,
                       Library& catalogue, Player& player) {
    if (list > 1 || row >= view.rows[list].size()) return;
    std::vector<TrackId> ids;
    for (std::size_t i = 0; i < view.rows[list].size(); ++i) {
        const auto& found = view.found[list];
        // `found` may be shorter than the row list; rows past its end, or without a match, keep
        // their own track.
        ids.push_back(i < found.size() && found[i] ? *found[i] : view.rows[list][i].track);
    }
    // The clicked row is looked up alone and first: if it has no location, the function returns
    // with the player's queue untouched.
    auto clicked = catalogue.catalog_track_locations({ids[row]});
    if (!clicked || clicked->empty()) return;
    auto part = [&](std::size_t from, std::size_t to) {
        auto got = catalogue.catalog_track_locations(std::vector<TrackId>(
            ids.begin() + std::ptrdiff_t(from), ids.begin() + std::ptrdiff_t(to)));
        return got ? *got : std::vector<library::TrackLocation>{};
    };
    std::vector<ItemKey> items;
    for (const auto& at : part(0, row)) items.push_back(item_of(at));
    // The start is counted from the locations that came back, not taken from `row`. With row 2
    // clicked and one location returned for the two rows before it, playback starts at index 1.
    const std::size_t start = items.size();
    items.push_back(item_of(clicked->front()));
    for (const auto& at : part(row + 1, ids.size())) items.push_back(item_of(at));
    const auto plugin =
        choose_lookup_plugin(std::nullopt, core::unknown_plugin(), lookup_plugins());
    player.play_items(std::move(items), start);
    player.set_lookup_plugin(plugin);
}

}  // namespace zyv::services
