#pragma once
// A listing answer as the service hands it on: each entry converted (nodes,
// tracks as track items, section headings) with its value cells beside it,
// and the page's item flags and go-to targets gathered on the way.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "library/sources/membership.h"
#include "plugins/wire/content.h"
#include "plugins/wire/page.h"
#include "services/plugins/go_to.h"

namespace zyv::services::plugins {

/// A plugin track as the service keeps it: what the library stores of it.
/// Its values and flags are not kept; its go-to is the stored text.
using TrackItem = library::SourceTrack;

struct NodeItem {
    std::string id;
    std::string title;
    std::string subtitle;
    bool collection = false;
    std::optional<zyv::plugins::NodeKind> kind;
    std::string art;
    bool home = false;
    bool operator==(const NodeItem&) const = default;
};

struct SectionItem {
    std::string title;
    zyv::plugins::Layout layout = zyv::plugins::Layout::rows;
    /// The catalogue id of a heading of our own, worded when drawn so it
    /// follows the language; empty for a source's heading (its title as sent).
    std::string message{};
    bool operator==(const SectionItem&) const = default;
};

using PluginItem = std::variant<NodeItem, TrackItem, SectionItem>;

/// A value cell: numbers as doubles, texts as texts.
using ValueCell = std::variant<double, std::string>;
/// One entry's cells in ascending name order.
using ValueList = std::vector<std::pair<std::string, ValueCell>>;

struct PluginPage {
    std::vector<PluginItem> items;
    std::vector<ValueList> item_values;  // parallel to items; empty for a section
    std::optional<std::string> cursor;
    std::optional<zyv::plugins::Notice> notice;
    std::vector<zyv::plugins::View> views;
    std::optional<std::string> view;
    std::vector<zyv::plugins::Field> fields;
    std::map<std::string, StoredGoTo> go_tos;  // by track key
    zyv::plugins::FlagMap flags;               // by node id or track key
};

/// Numbers and texts of the map, in its (name) order; every other kind dropped.
ValueList values_list(const zyv::plugins::Values& values);
/// A checked track, its values and flags dropped, its go-to written as text.
TrackItem convert_track(zyv::plugins::Track track);
/// One entry; its flags and go-to go into the page's maps (a later entry
/// with the same key wins).
PluginItem convert_page_entry(zyv::plugins::Entry entry, zyv::plugins::FlagMap& flags,
                              std::map<std::string, StoredGoTo>& go_tos, ValueList& values);
/// The whole page, entry by entry in order.
PluginPage to_plugin_page(zyv::plugins::Page page);
/// The track items, in order.
std::vector<TrackItem> keep_track_items(std::vector<PluginItem> items);

}  // namespace zyv::services::plugins
