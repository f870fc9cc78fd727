#pragma once
// The source browser's saved configuration and its page model: where the
// panel stands inside a plugin source (a path of opened nodes, a search, a
// view, the library side), the rows of the page on screen, and how an
// answer is merged into them. Answers carry the serial of their request;
// only the answer to the request in flight is applied. Pure data, no Qt.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/settings/accounts.h"
#include "plugins/wire/page.h"
#include "services/plugins/page.h"

namespace zyv::panels::source_browser {

struct SourceBrowserConfig {
    core::PanelChrome chrome;
    /// "plugin:<id>"; empty: the picker shows.
    std::string source;
    /// List the home node under the root page's own rows.
    bool home = true;
    ZYV_RECORD(SourceBrowserConfig)
};
base::Result<SourceBrowserConfig> source_browser_config_from_json(const core::Json& value);

using services::plugins::NodeItem;
using services::plugins::SectionItem;
using services::plugins::TrackItem;
using zyv::plugins::NodeKind;
using PageRow = services::plugins::PluginItem;
using services::plugins::ValueCell;
using services::plugins::ValueList;

/// One opened node, or (with a query) the search a node was opened from.
struct PathStep {
    std::string node_id;
    std::string title;
    std::optional<std::string> query;
    bool collection = false;
    std::optional<NodeKind> kind;
    bool operator==(const PathStep&) const = default;
};

struct Location {
    std::vector<PathStep> path;
    std::optional<std::string> query;
    std::optional<std::string> view;
    bool library = false;
    bool operator==(const Location&) const = default;
    bool is_root_page() const { return path.empty() && !query && !library; }
};

/// A node given by reference (a Go to target, a row).
struct NodeRef {
    std::string id;
    std::string title;
    bool collection = false;
    std::optional<NodeKind> kind;
};

/// Nothing in flight, or the next rows of the shown page.
struct Idle {};
struct More {};
using Pending = std::variant<Idle, More, Location>;

enum class PageOutcome : std::uint8_t { same = 0, moved = 1, stale = 2, appended = 4, failed = 5 };

/// The root page's home node listed inline: taken out of the rows and
/// waiting for its first rows, or loaded (its further rows come through the
/// cursor with the same node).
struct HomeInline {
    enum class Stage : std::uint8_t { none = 0, waiting = 1, loaded = 2 };
    Stage stage = Stage::none;
    std::string node;
    bool operator==(const HomeInline&) const = default;
};

struct SourceState {
    Location location;
    std::vector<PageRow> rows;
    std::vector<ValueList> row_values;  // parallel to rows
    std::vector<zyv::plugins::View> views;
    std::optional<std::string> view;
    std::vector<zyv::plugins::Field> fields;
    std::optional<std::string> cursor;
    std::optional<std::string> load_error;
    std::optional<zyv::plugins::Notice> notice;
    std::optional<std::string> sort;
    Pending pending = Idle{};
    std::map<std::string, services::plugins::StoredGoTo> go_to;
    std::uint64_t serial = 0;
    std::uint64_t pending_serial = 0;
    HomeInline home_inline;
    /// The request in flight fetches the inline home node's first rows.
    bool home_first = false;

    bool idle() const { return std::holds_alternative<Idle>(pending); }
    const Location* opening() const { return std::get_if<Location>(&pending); }
};

/// Marks `location` as the request in flight; returns the request's serial.
std::uint64_t begin_request(SourceState& state, Pending pending);
/// Merges the answer to request `serial` (a page or an error text).
PageOutcome merge_page(SourceState& state, std::uint64_t serial,
                       base::Result<services::plugins::PluginPage> answer);

/// After a root page was merged as same or moved: with `home_on`, the first
/// node row flagged as the source's home leaves the rows (its values with
/// it) and waits to be listed inline. True when one was taken.
bool take_home_node(SourceState& state, bool home_on);
/// True while the page has rows to give: a cursor, or a home node waiting.
bool has_more_rows(const SourceState& state);

/// The request that fetches the shown page's next rows.
struct MoreRequest {
    std::optional<std::string> query;  // a search's next rows
    std::optional<std::string> node;
    std::optional<std::string> view;
    std::optional<std::string> cursor;
    bool home_first = false;
    bool operator==(const MoreRequest&) const = default;
};
/// None while a request is pending, after a failure, or with nothing left:
/// the root page's own rows first, then the inline home node's.
std::optional<MoreRequest> next_rows_request(const SourceState& state);
/// Whether a listing showing its slots up to `end` (one past the last one
/// shown; 0 when none is) of `slots` asks for more rows: within 20 of the end.
bool wants_more_rows(int end, int slots);

/// Step one of opening: a library location that does not end at a kept
/// collection (and is not the Library page) is the plugin's page of it.
Location library_checked(Location location, const std::vector<core::SyncedCollection>& kept);
/// The kept collection a location without a query ends at, if any.
const core::SyncedCollection* kept_at(const Location& location,
                                      const std::vector<core::SyncedCollection>& kept);

/// Appends a node to `base`: the view dropped, a search kept as a step.
Location push_step(Location base, const NodeRef& node);
/// Opening a node by reference: cut back to it when it is on the path; an
/// album or artist at the end is replaced rather than nested.
Location location_for_node(const Location& base, const NodeRef& node);
/// The location a node row opens; none for other rows.
std::optional<Location> location_for_row(const SourceState& state, std::size_t index);

/// One breadcrumb: its label and the position it returns to (0: the root,
/// 1: the first step, ...); the results of the location's own query are
/// where the panel stands and lead nowhere, so that crumb has none.
struct Crumb {
    std::string label;
    std::optional<std::size_t> target;
};
/// Home (or Library), one crumb per step, then the location's search.
std::vector<Crumb> crumbs(const Location& location);
/// The location cut back to a crumb's position.
Location return_to_crumb(const Location& location, std::size_t position);

/// The text of a value cell of a field of `kind`.
std::string value_text(zyv::plugins::FieldKind kind, const ValueCell& value);
/// The first value named `field` of a row; none when absent.
const ValueCell* value_of(const ValueList& values, std::string_view field);

/// -1 when the row keyed `a` goes first, 1 when `b` does, 0 when equal:
/// numbers largest first, then texts (dates newest first, others by their
/// lower case), rows without the field last.
int compare_field_values(zyv::plugins::FieldKind kind, const ValueCell* a, const ValueCell* b);
/// Orders each run of rows between headings by the state's sort field,
/// stably; nothing without a sort or with one the page does not offer.
void apply_sort(SourceState& state);

/// The window of track rows a click on track row `index` plays: indices
/// into `rows` (at most `limit`) and the clicked one's place among them.
struct PlayWindow {
    std::vector<std::size_t> rows;
    std::size_t start = 0;
};
std::optional<PlayWindow> play_window(const std::vector<PageRow>& rows, std::size_t index,
                                      std::size_t limit = 1000);

/// The kind's name as plugins spell it; empty for none.
std::string_view kind_name(std::optional<NodeKind> kind);
std::optional<NodeKind> kind_from_name(std::string_view name);

/// Whether a page's collection node shows other values than the kept
/// collection of its id: title, subtitle, kind name or art (the token is the
/// keeper's own and is not compared).
bool kept_collection_changed(const core::SyncedCollection& kept, const NodeItem& node);
/// Copies the four values of every collection node among `rows` that differ
/// from the kept collection of its id into `kept`; returns the collections
/// so changed, for the plugin service to store.
std::vector<core::SyncedCollection> refresh_kept_collections(
    std::vector<core::SyncedCollection>& kept, const std::vector<PageRow>& rows);
/// The icon a node row falls back to.
std::string_view node_icon(const NodeItem& node);

/// The kept collections as node rows, in their stored order.
std::vector<PageRow> kept_collection_rows(const std::vector<core::SyncedCollection>& kept);

}  // namespace zyv::panels::source_browser
