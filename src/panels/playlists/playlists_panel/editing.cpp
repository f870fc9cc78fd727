// The playlists panel's actions and settings: playing and queueing a
// playlist, removing entries, opening and reversing playlists, and the
// display options of its menu and settings page.
#include "panels/playlists/playlists_panel.h"

#include <algorithm>
#include <cmath>

#include "panel_api/menu/track_entries.h"
#include "panel_api/query/shared_query.h"
#include "panels/playlists/playlists_panel/panel_shared.h"
#include "panels/unknown_play/play_around.h"

namespace zyv::panels::playlists {

// Gives the track ids in the order the panel shows them, which is the stored order flipped for a
// reversed playlist. Playing and queueing both use it, so they follow the screen. Without a
// library the list is empty.
std::vector<TrackId> PlaylistsPanel::ordered_ids(std::int64_t playlist) const {
    if (!context_.library) return {};
    auto ids = context_.library->catalog_playlist_track_ids(playlist);
    const auto& rev = config().reversed;
    if (std::find(rev.begin(), rev.end(), playlist) != rev.end())
        std::reverse(ids.begin(), ids.end());
    return ids;
}

// Replaces the player's queue with the playlist. Everything is resolved before the player is
// touched, so a failed lookup or a playlist with no located track leaves the current queue alone.
void PlaylistsPanel::play_playlist(std::int64_t playlist, std::optional<TrackId> start) {
    if (!context_.library || !context_.player) return;
    // Ids without a location drop out; the start is the first kept id that
    // equals it, and the kept ids are the list the queue came from.
    std::vector<services::ItemKey> items;
    std::vector<TrackId> resolved;
    std::optional<std::size_t> start_index;
    for (const TrackId id : ordered_ids(playlist)) {
        auto located = context_.library->catalog_track_locations({id});
        // A failed lookup gives up the whole action, while a track that merely has no location is
        // skipped.
        if (!located) return;
        if (located->empty()) continue;
        const auto& l = located->front();
        // The index counts kept items, not playlist positions, and so is taken before the push.
        // For ids 7, 8, 9 where 8 has no location, starting at 9 gives index 1. When the start id
        // occurs twice, the first one wins.
        if (start && !start_index && id == *start) start_index = items.size();
        items.push_back({l.path, l.source ? *l.source : std::string("local"), l.sub});
        // Pushed together with the item, so both lists stay the same length and an index means the
        // same track in each.
        resolved.push_back(id);
    }
    if (items.empty()) return;
    // Without a start, or when the start track was skipped, playback begins at the first kept
    // item.
    context_.player->play_items(std::move(items), start_index.value_or(0));
    context_.player->set_queue_origin(
        std::make_shared<unknown_play::ListOrigin>(std::move(resolved)));
    // The source the queue's unknown entries are looked up with.
    std::optional<std::string> source;
    const auto choice = unknown_play::unknown_play_source(std::nullopt);
    // Any other choice leaves the source empty, and that is passed on too, replacing what an
    // earlier queue had set.
    if (auto* chosen = std::get_if<unknown_play::UnknownSource>(&choice)) source = chosen->id;
    context_.player->set_lookup_plugin(std::move(source));
}

void PlaylistsPanel::queue_playlist(std::int64_t playlist, bool next) {
    const auto ids = ordered_ids(playlist);
    if (!ids.empty()) panel_api::queue_tracks(context_, ids, next);
}

void PlaylistsPanel::delete_playlist(std::int64_t playlist) {
    if (context_.library) context_.library->catalog_delete_playlist(playlist);
}

// Splits the keys by sign: positive ones are stored entries and can be removed, the rest belong to
// query results and cannot. Keys 5, -2, 9 remove 5 and 9 and then show the refusal.
void PlaylistsPanel::remove_entries(const std::vector<std::int64_t>& keys) {
    std::vector<std::int64_t> members;
    bool smart = false;
    // Both arms of the conditional need the same type; push_back returns void, so the assignment
    // is cast to void.
    for (auto k : keys) (k > 0 ? members.push_back(k) : void(smart = true));
    // The catalogue reloads the list before it returns, and a reload clears
    // the status: the refusal is set after the removal, so it stays shown.
    if (!members.empty() && context_.library)
        context_.library->catalog_remove_playlist_entries(members);
    if (smart) {
        status_ = "playlists-refuse-edit-query";
        redraw();
    }
}

// The list holds the playlists shown reversed, and being in it is the whole state. The reload
// rebuilds the lines in the new order.
void PlaylistsPanel::toggle_reversed(std::int64_t playlist) {
    edit_config([&](PlaylistsConfig& c) {
        auto& r = c.reversed;
        if (std::find(r.begin(), r.end(), playlist) != r.end())
            std::erase(r, playlist);
        else
            r.push_back(playlist);
    });
    edited();
    reload();
}

// The set decides what is open, and the saved list follows it. With 3 and 8 open, opening 5 saves
// 3, 8, 5; closing 3 then saves 8, 5.
void PlaylistsPanel::toggle_expanded(std::int64_t playlist) {
    if (!expanded_set_.erase(playlist)) expanded_set_.insert(playlist);
    edit_config([&](PlaylistsConfig& c) {
        // Kept in the order the playlists were opened, as far as the set allows.
        std::vector<std::int64_t> out;
        // This pass also drops repeated ids and ids that are no longer in the set.
        for (auto id : c.expanded)
            if (expanded_set_.contains(id) && std::find(out.begin(), out.end(), id) == out.end())
                out.push_back(id);
        if (expanded_set_.contains(playlist) &&
            std::find(out.begin(), out.end(), playlist) == out.end())
            out.push_back(playlist);
        c.expanded = std::move(out);
    });
    edited();
    reload();
}

void PlaylistsPanel::toggleLine(int row) {
    // The sign is tested first because the cast would turn a negative row into a large one. Lines
    // other than playlist headings are ignored.
    if (row < 0 || std::size_t(row) >= built_.lines.size()) return;
    if (built_.lines[std::size_t(row)].kind == LineKind::heading)
        toggle_expanded(playlist_id_at(std::size_t(row)));
}

void PlaylistsPanel::set_headers(Headers headers) {
    // Choosing the current mode again returns early and spares a reload.
    if (config().headers == headers) return;
    edit_config([&](PlaylistsConfig& c) { c.headers = headers; });
    edited();
    reload();
}

void PlaylistsPanel::set_search(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.search = on; });
    edited();
    reload();
}

// The text goes to the query shared through the context or to this panel's own, depending on the
// query source. Only the panel's own text needs a reload from here.
void PlaylistsPanel::set_search_text(const std::string& text) {
    if (config().query_source == QuerySource::global) {
        if (context_.query) context_.query->set_text(text);  // reloads through its signal
    } else {
        edit_config([&](PlaylistsConfig& c) { c.query = text; });
        reload();
    }
    edited();
}

void PlaylistsPanel::set_query_source(QuerySource source) {
    if (config().query_source == source) return;
    edit_config([&](PlaylistsConfig& c) { c.query_source = source; });
    if (source == QuerySource::selection && context_.selection)
        selection_snapshot_ = context_.selection->ids();
    reload();
    edited();
}

void PlaylistsPanel::set_size(Size size, float value) {
    // std::clamp would let NaN through, since every comparison with it is false, so the ranges
    // below are no protection on their own.
    if (!std::isfinite(value)) return;  // a value the layout cannot save is ignored
    switch (size) {
        // Values are stored without the text scale, which head_look and album_row apply when
        // drawing. A value outside its range moves to the nearest end: a row height of 10 becomes
        // 18.
        case Size::row_height: looks_.row_height = std::clamp(value, 18.f, 138.f); break;
        case Size::row_spacing: looks_.row_spacing = std::clamp(value, 0.f, 128.f); break;
        case Size::head_height: looks_.head_height = std::clamp(value, 18.f, 234.f); break;
        case Size::head_text: looks_.head_text = std::clamp(value, 8.f, 104.f); break;
        case Size::gap_above: looks_.header_gap_above = std::clamp(value, 0.f, 96.f); break;
        case Size::gap_below: looks_.header_gap_below = std::clamp(value, 0.f, 96.f); break;
        // Any finite rounding is kept as given, and head_look passes it on without scaling.
        case Size::art_rounding: looks_.art_rounding = value; break;
        case Size::art_margin: looks_.art_margin = std::clamp(value, 0.f, 64.f); break;
    }
    edited();
    redraw();
}

void PlaylistsPanel::set_header_flush(bool on) {
    // The head drawing reads this setting afresh for each row, so a redraw is enough and the lines
    // need no rebuilding. The same holds for the art settings below.
    edit_config([&](PlaylistsConfig& c) { c.header_flush = on; });
    redraw();
}

void PlaylistsPanel::set_header_art(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.header_art = on; });
    redraw();
}

void PlaylistsPanel::set_art_side(ArtSide side) {
    edit_config([&](PlaylistsConfig& c) { c.art_side = side; });
    redraw();
}

void PlaylistsPanel::set_pieces(Pieces which, std::vector<HeadPiece> pieces) {
    edit_config([&](PlaylistsConfig& c) {
        // The reference picks the saved list to replace; anything other than compact or the name
        // line means the detail line.
        auto& target = which == Pieces::compact     ? c.header_compact
                       : which == Pieces::name_line ? c.header_name_line
                                                    : c.header_meta_line;
        // No default pieces are given here; album_row supplies them when it reads the list.
        target = taken_pieces(pieces, {});
    });
    redraw();
}

void PlaylistsPanel::set_follow_playing(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.follow_playing = on; });
    // Turning this on goes straight to the playing track's first line. If it is turned off,
    // nothing is playing, or the track has no line, the followed row is cleared so no old one
    // lingers.
    const auto row = on && playing_track_ ? first_line_of(*playing_track_) : std::nullopt;
    if (row)
        follow(*row);
    else
        followed_row_.reset();
    edited();
    redraw();
}

void PlaylistsPanel::reverseLine(int row) {
    if (row < 0 || std::size_t(row) >= built_.lines.size()) return;
    if (built_.lines[std::size_t(row)].kind == LineKind::heading)
        toggle_reversed(playlist_id_at(std::size_t(row)));
}

// ---- display handlers

void PlaylistsPanel::set_smooth_follow(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.smooth_follow = on; });
    // A target left over from smooth following would otherwise outlive the setting.
    if (!on) smooth_target_.reset();
    edited();
    redraw();
}

void PlaylistsPanel::set_resume_playing(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.resume_playing = on; });
    edited();
    redraw();
}

void PlaylistsPanel::set_stripes(bool on) {
    // Stripes are kept in a member of the panel, not in the config that the neighbouring setters
    // edit.
    stripes_ = on;
    edited();
    redraw();
}

void PlaylistsPanel::set_row_borders(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.row_borders = on; });
    redraw();
}

void PlaylistsPanel::set_compact_plays(bool on) {
    edit_config([&](PlaylistsConfig& c) { c.compact_plays = on; });
    // The model is told of the new style before the redraw; the lines themselves stay, so nothing
    // is reloaded.
    model_->restyled();
    redraw();
}

// Unlike the purely visual options, a column change reloads the lines.
void PlaylistsPanel::set_column(const std::string& key, bool on) {
    edit_config([&](PlaylistsConfig& c) { panel_api::set_column(c.columns, key, on); });
    edited();
    reload();
}

}  // namespace zyv::panels::playlists
