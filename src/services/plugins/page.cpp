/*
 * Turns a plugin's page into the service's own page types. to_plugin_page walks the entries once,
 * and convert_page_entry returns each item while filling the page's shared flag and go-to maps and
 * the entry's value cells. Strings are moved out of the incoming page, so whatever is needed from
 * an entry is read before its fields are moved.
 */
#include "services/plugins/page.h"

namespace zyv::services::plugins {

ValueList values_list(const zyv::plugins::Values& values) {
    ValueList out;
    for (const auto& [name, value] : values) {
        // Integers become doubles as well, so 3 is kept as 3.0. A value of another kind adds no
        // cell, which can leave the list shorter than the map.
        if (value.is_number()) {
            out.emplace_back(name, value.get<double>());
        } else if (value.is_string()) {
            out.emplace_back(name, value.get<std::string>());
        }
    }
    return out;
}

TrackItem convert_track(zyv::plugins::Track track) {
    TrackItem item;
    item.key = std::move(track.key);
    item.title = std::move(track.title);
    item.artist = std::move(track.artist);
    item.album_artist = std::move(track.album_artist);
    item.album = std::move(track.album);
    item.genre = std::move(track.genre);
    item.codec = std::move(track.codec);
    item.year = track.year;
    item.disc_no = track.disc_no;
    item.track_no = track.track_no;
    item.duration_ms = track.duration_ms;
    item.bitrate = track.bitrate_kbps;
    item.live = track.live;
    // Without a target the item's go_to keeps its default.
    if (track.go_to) item.go_to = go_to_json(stored_go_to_of(*track.go_to));
    return item;
}

PluginItem convert_page_entry(zyv::plugins::Entry entry, zyv::plugins::FlagMap& flags,
                              std::map<std::string, StoredGoTo>& go_tos, ValueList& values) {
    if (auto* node = std::get_if<zyv::plugins::Node>(&entry.item)) {
        // The id is copied as map key here, before the return below moves it away. An entry
        // without flags leaves those of an earlier entry with the same id in place.
        if (node->flags) flags.insert_or_assign(node->id, *node->flags);
        values = values_list(node->values);
        return NodeItem{std::move(node->id),
                        std::move(node->title),
                        std::move(node->subtitle),
                        node->collection,
                        node->kind,
                        std::move(node->art),
                        node->home};
    }
    if (auto* section = std::get_if<zyv::plugins::Section>(&entry.item)) {
        values.clear();
        return SectionItem{std::move(section->title), section->layout, {}};
    }
    // Whatever is neither node nor section must hold a track, as std::get throws otherwise.
    auto& track = std::get<zyv::plugins::Track>(entry.item);
    values = values_list(track.values);
    if (track.flags) flags.insert_or_assign(track.key, *track.flags);
    if (track.go_to) go_tos.insert_or_assign(track.key, stored_go_to_of(*track.go_to));
    // Has to come last: the key, values, flags and go-to read above belong to the track that is
    // moved here.
    return convert_track(std::move(track));
}

PluginPage to_plugin_page(zyv::plugins::Page page) {
    PluginPage out;
    out.items.reserve(page.entries.size());
    out.item_values.reserve(page.entries.size());
    for (auto& entry : page.entries) {
        // A fresh list per entry, pushed in the same turn as its item, keeps item_values[i] beside
        // items[i], also for a section with no cells.
        ValueList values;
        out.items.push_back(convert_page_entry(std::move(entry), out.flags, out.go_tos, values));
        out.item_values.push_back(std::move(values));
    }
    out.cursor = std::move(page.cursor);
    out.notice = std::move(page.notice);
    out.views = std::move(page.views);
    out.view = std::move(page.view);
    out.fields = std::move(page.fields_);
    return out;
}

std::vector<TrackItem> keep_track_items(std::vector<PluginItem> items) {
    std::vector<TrackItem> out;
    for (auto& item : items)
        if (auto* t = std::get_if<TrackItem>(&item)) out.push_back(std::move(*t));
    return out;
}

}  // namespace zyv::services::plugins
