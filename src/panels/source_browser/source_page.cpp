/*
 * Keeps the state of a page in a plugin source and turns it into requests, rows, breadcrumbs and
 * display text. Control runs in a loop: begin_request records what is in flight, merge_page
 * applies the answer with that serial, take_home_node may then lift the home row out of a root
 * page, and next_rows_request describes the next fetch. Navigation works on copies of Location, so
 * the shown page changes only once its answer is merged. Rows and their values live in two vectors
 * that must stay parallel by index, and code that adds, removes or reorders rows does the same to
 * both. The remaining functions format and sort values, pick the tracks to play and compare page
 * nodes with kept collections.
 */
#include "panels/source_browser/source_page.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <QString>

#include "base/c_number.h"
#include "i18n/format.h"
#include "i18n/messages.h"

namespace zyv::panels::source_browser {

const core::Fields<SourceBrowserConfig>& SourceBrowserConfig::fields() {
    using R = SourceBrowserConfig;
    using core::field;
    static const core::Fields<R> f = {
        field("source", &R::source),
        field("home", &R::home),
    };
    return f;
}

base::Result<SourceBrowserConfig> source_browser_config_from_json(const core::Json& value) {
    return core::config_from_json<SourceBrowserConfig>(value);
}

// A new request simply overwrites the one in flight: the earlier answer then carries a serial
// other than pending_serial and merge_page drops it. The counter is raised before use, so the
// first request gets 1.
std::uint64_t begin_request(SourceState& state, Pending pending) {
    state.serial += 1;
    state.pending = std::move(pending);
    state.pending_serial = state.serial;
    return state.serial;
}

namespace {

// Pads missing value lists with empty ones, or drops surplus ones, so that row_values can be
// indexed by row.
void fit_values(SourceState& state) {
    state.row_values.resize(state.rows.size());
}

}  // namespace

PageOutcome merge_page(SourceState& state, std::uint64_t serial,
                       base::Result<services::plugins::PluginPage> answer) {
    // A stale answer must leave the state untouched, as another request may still be waiting for
    // its own.
    if (state.idle() || serial != state.pending_serial) return PageOutcome::stale;
    // Pending is cleared before the error check, so a failure also leaves the state idle. Rows,
    // location and cursor keep their values then, and load_error is what holds back further
    // fetches in next_rows_request.
    Pending taken = std::exchange(state.pending, Idle{});
    if (!answer) {
        state.load_error = answer.error().message;
        return PageOutcome::failed;
    }
    auto& page = *answer;
    if (std::holds_alternative<More>(taken)) {
        // The loop below reads a value list for each item, so a short list has to be padded first.
        page.item_values.resize(page.items.size());
        for (std::size_t k = 0; k < page.items.size(); ++k) {
            state.rows.push_back(std::move(page.items[k]));
            state.row_values.push_back(std::move(page.item_values[k]));
        }
        fit_values(state);
        // Appended targets join those of the rows already shown, with the newer one winning on an
        // equal key. A replaced page swaps the whole map instead.
        for (auto& [key, target] : page.go_tos) state.go_to[key] = std::move(target);
        // An absent cursor overwrites the old one too, which is how the listing comes to its end.
        state.cursor = std::move(page.cursor);
        state.load_error.reset();
        // The flag is cleared whatever the stage. Only rows fetched for the home node move it to
        // loaded; an ordinary next page of the root leaves it waiting.
        if (std::exchange(state.home_first, false) &&
            state.home_inline.stage == HomeInline::Stage::waiting)
            state.home_inline.stage = HomeInline::Stage::loaded;
        return PageOutcome::appended;
    }
    auto& to = std::get<Location>(taken);
    // Compared before the move below empties `to`. Equal locations mean the page was loaded again
    // in place.
    const bool same = to == state.location;
    state.location = std::move(to);
    state.rows = std::move(page.items);
    state.row_values = std::move(page.item_values);
    fit_values(state);
    state.views = std::move(page.views);
    state.fields = std::move(page.fields);
    state.notice = std::move(page.notice);
    state.view = std::move(page.view);
    state.cursor = std::move(page.cursor);
    state.go_to = std::move(page.go_tos);
    state.load_error.reset();
    // The new rows arrive in the source's order and may offer other fields, so the old sort no
    // longer applies. The inline home state goes too, which is why take_home_node has to run again
    // after each replaced root page.
    state.sort.reset();
    state.home_inline = {};
    state.home_first = false;
    return same ? PageOutcome::same : PageOutcome::moved;
}

bool take_home_node(SourceState& state, bool home_on) {
    if (!home_on || !state.location.is_root_page()) return false;
    for (std::size_t k = 0; k < state.rows.size(); ++k) {
        const auto* node = std::get_if<NodeItem>(&state.rows[k]);
        if (!node || !node->home) continue;
        // The id is copied before the erase, because `node` points into the row about to be
        // removed.
        state.home_inline = {HomeInline::Stage::waiting, node->id};
        state.rows.erase(state.rows.begin() + std::ptrdiff_t(k));
        if (k < state.row_values.size())
            state.row_values.erase(state.row_values.begin() + std::ptrdiff_t(k));
        return true;
    }
    return false;
}

bool has_more_rows(const SourceState& state) {
    return state.cursor || state.home_inline.stage == HomeInline::Stage::waiting;
}

// With 200 slots, an end of 180 asks for more (180 + 20 >= 200) and 179 does not. An end of 0 or
// less asks at any size.
bool wants_more_rows(int end, int slots) {
    return end <= 0 || end + 20 >= slots;
}

std::optional<MoreRequest> next_rows_request(const SourceState& state) {
    if (!state.idle() || state.load_error || !has_more_rows(state)) return std::nullopt;
    const auto& home = state.home_inline;
    MoreRequest r;
    // The root's own cursor is used up, so the home node's turn comes. Its first request carries
    // no cursor, since the root's would not belong to it.
    if (home.stage == HomeInline::Stage::waiting && !state.cursor) {
        r.node = home.node;
        r.home_first = true;
        return r;
    }
    // From here on state.cursor was given by the home node, so it must be sent with that node and
    // not with the root. It is set at this point, or has_more_rows would have ended the function
    // above.
    if (home.stage == HomeInline::Stage::loaded) {
        r.node = home.node;
        r.cursor = state.cursor;
        return r;
    }
    const auto& l = state.location;
    r.view = l.view;
    r.cursor = state.cursor;
    // A location's own query takes precedence over the node it was started from. With neither a
    // query nor a node at the end, the request stays without both and means the root.
    if (l.query) {
        r.query = l.query;
    } else if (!l.path.empty() && !l.path.back().query) {
        r.node = l.path.back().node_id;
    }
    return r;
}

// Ignores the library flag, so callers that care must test it themselves. The result points into
// `kept` and is valid only while that vector is unchanged.
const core::SyncedCollection* kept_at(const Location& location,
                                      const std::vector<core::SyncedCollection>& kept) {
    if (location.query || location.path.empty()) return nullptr;
    const auto& last = location.path.back();
    if (last.query) return nullptr;
    for (const auto& c : kept)
        if (c.id == last.node_id) return &c;
    return nullptr;
}

// Only the flag changes; the path stays, so the same node is opened as a plugin page. The Library
// page itself, with an empty path, and searches pass through as they are.
Location library_checked(Location location, const std::vector<core::SyncedCollection>& kept) {
    if (location.library && !location.query && !location.path.empty() &&
        !location.path.back().query && !kept_at(location, kept))
        location.library = false;
    return location;
}

Location push_step(Location base, const NodeRef& node) {
    base.view.reset();
    // The search goes in ahead of the node: path [A] with query "x", opening B, gives [A, search
    // x, B] and no query. return_to_crumb relies on this step to restore the search.
    if (base.query) {
        PathStep search;
        search.title = *base.query;
        search.query = base.query;
        base.path.push_back(std::move(search));
        base.query.reset();
    }
    base.path.push_back({node.id, node.title, std::nullopt, node.collection, node.kind});
    return base;
}

Location location_for_node(const Location& base, const NodeRef& node) {
    for (std::size_t k = 0; k < base.path.size(); ++k) {
        const auto& step = base.path[k];
        // Search steps are skipped since they carry no node id of their own.
        if (step.query || step.node_id != node.id) continue;
        // Cutting a copy of the base keeps its library flag. On path [A, B, C], a reference to B
        // gives [A, B].
        Location cut = base;
        cut.path.resize(k + 1);
        cut.query.reset();
        cut.view.reset();
        return cut;
    }
    Location from = base;
    // Only one step is replaced: from [artist X, album Y], a reference to album Z gives [artist X,
    // album Z]. With a query active nothing is popped, because the last step is where the search
    // was made.
    if (!from.query && !from.path.empty() && !from.path.back().query &&
        (from.path.back().kind == NodeKind::album || from.path.back().kind == NodeKind::artist))
        from.path.pop_back();
    return push_step(std::move(from), node);
}

// Nests the node under the current location even when that ends at an album or artist, unlike
// location_for_node, which replaces such an end.
std::optional<Location> location_for_row(const SourceState& state, std::size_t index) {
    if (index >= state.rows.size()) return std::nullopt;
    const auto* node = std::get_if<NodeItem>(&state.rows[index]);
    if (!node) return std::nullopt;
    return push_step(state.location, {node->id, node->title, node->collection, node->kind});
}

std::vector<Crumb> crumbs(const Location& location) {
    std::vector<Crumb> out;
    out.push_back(
        {i18n::tr(location.library ? "source-browser-library" : "source-browser-home"), 0});
    // The target is the number of path steps to keep. For [A, search x, B] the crumbs lead to 0
    // for the root, 1 for A, 2 for the results and 3 for B.
    for (std::size_t k = 0; k < location.path.size(); ++k) {
        const auto& step = location.path[k];
        out.push_back(
            {step.query ? i18n::tr("source-browser-results", {{"query", *step.query}}) : step.title,
             k + 1});
    }
    if (location.query)
        out.push_back(
            {i18n::tr("source-browser-results", {{"query", *location.query}}), std::nullopt});
    return out;
}

// Starts from an empty location, so the view and any current query are dropped and only the
// library flag is carried over. A position beyond the path is clamped to its length. For [A,
// search x, B], position 2 gives path [A] with query "x".
Location return_to_crumb(const Location& location, std::size_t position) {
    Location cut;
    cut.library = location.library;
    cut.path.assign(
        location.path.begin(),
        location.path.begin() + std::ptrdiff_t(std::min(position, location.path.size())));
    // A search step at the end is the search itself: its results again.
    if (!cut.path.empty() && cut.path.back().query) {
        cut.query = cut.path.back().query;
        cut.path.pop_back();
    }
    return cut;
}

namespace {

// Converting a double outside the range of int64 is undefined behaviour, so such values are
// clamped to the limits first. The bound is 2^63, the first value too large. NaN becomes 0.
std::int64_t saturate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(v);
}

std::int64_t round_away(double v) {
    return saturate(std::round(v));
}

std::string one_decimal(double s) {
    if (std::fabs(s) >= 100) return std::to_string(round_away(s));
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, s, std::chars_format::fixed, 1);
    std::string text(buf, r.ptr);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);
        return text;
    }
    // Rounded above; written with the language's decimal separator.
    return i18n::format_decimal(1, base::parse_decimal<double>(text).value_or(0.0));
}

std::string shortest(double v) {
    // Below 9e15 a whole double converts to an integer exactly. This path also writes negative
    // zero as "0".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15)
        return std::to_string(std::int64_t(v));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

}  // namespace

// Texts are returned as they came, whatever the kind; the kind only shapes numbers. A count of
// 1234 becomes "1.2k" with the language's decimal separator, and 250000 becomes "250k".
std::string value_text(zyv::plugins::FieldKind kind, const ValueCell& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double v = std::get<double>(value);
    switch (kind) {
        case zyv::plugins::FieldKind::count: {
            const double a = std::fabs(v);
            if (a < 1000) return std::to_string(round_away(v));
            if (a < 1e6) return one_decimal(v / 1e3) + "k";
            if (a < 1e9) return one_decimal(v / 1e6) + "M";
            return one_decimal(v / 1e9) + "B";
        }
        case zyv::plugins::FieldKind::percent:
            return i18n::format_percent(double(round_away(v)));
        case zyv::plugins::FieldKind::date:
        case zyv::plugins::FieldKind::text: return shortest(v);
    }
    return {};
}

const ValueCell* value_of(const ValueList& values, std::string_view field) {
    for (const auto& [name, cell] : values)
        if (name == field) return &cell;
    return nullptr;
}

namespace {

int total_order(double a, double b) {
    // Negative zero below positive zero, NaNs past the infinities by sign.
    auto key = [](double v) {
        std::int64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        // Negative doubles have bit patterns that grow as the value falls, so the bits below the
        // sign are inverted to reverse them. Negative zero becomes -1, just below positive zero at
        // 0. Plain < would not order NaNs, which std::stable_sort needs.
        return bits < 0 ? ~bits ^ std::numeric_limits<std::int64_t>::min() : bits;
    };
    const auto x = key(a), y = key(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Reduces the result of compare, where only the sign has meaning, to -1, 0 or 1, so it can be
// negated.
int bytes_order(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Goes through QString because lower-casing has to work on Unicode characters, not on single
// bytes.
std::string lower(const std::string& s) {
    return QString::fromStdString(s).toLower().toStdString();
}

}  // namespace

int compare_field_values(zyv::plugins::FieldKind kind, const ValueCell* a, const ValueCell* b) {
    // With a pointer missing, the two are equal only when both are null; otherwise the row that
    // has a value goes first.
    if (!a || !b) return a == b ? 0 : (a ? -1 : 1);
    const auto* x = std::get_if<double>(a);
    const auto* y = std::get_if<double>(b);
    if (x && y) return -total_order(*x, *y);
    if (x) return -1;
    if (y) return 1;
    const auto& s = std::get<std::string>(*a);
    const auto& t = std::get<std::string>(*b);
    // Date texts are compared by bytes, so newest first holds for year-first forms such as
    // YYYY-MM-DD.
    if (kind == zyv::plugins::FieldKind::date) return -bytes_order(s, t);
    return bytes_order(lower(s), lower(t));
}

// The previous row order is not kept, so clearing the sort later does not bring it back. Rows
// appended by merge_page land at the end unsorted until this runs again.
void apply_sort(SourceState& state) {
    if (!state.sort) return;
    const zyv::plugins::Field* field = nullptr;
    for (const auto& f : state.fields)
        if (f.id == *state.sort) field = &f;
    if (!field) return;
    const auto kind = field->kind;
    const std::string id = field->id;
    state.row_values.resize(state.rows.size());
    // Indices are sorted instead of rows, so that rows and values can afterwards be moved by the
    // same order.
    std::vector<std::size_t> order(state.rows.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    auto run_start = order.begin();
    // The loop has no condition because the pass at the end must still sort the last run; `end` is
    // tested before *it is read. Headings keep their place: for [H, 3, 5, H, 1, 9] the order
    // becomes 0, 2, 1, 3, 5, 4.
    for (auto it = order.begin();; ++it) {
        const bool end = it == order.end();
        if (end || std::holds_alternative<SectionItem>(state.rows[*it])) {
            std::stable_sort(run_start, it, [&](std::size_t p, std::size_t q) {
                return compare_field_values(kind, value_of(state.row_values[p], id),
                                            value_of(state.row_values[q], id)) < 0;
            });
            if (end) break;
            run_start = it + 1;
        }
    }
    std::vector<PageRow> rows;
    std::vector<ValueList> values;
    rows.reserve(order.size());
    values.reserve(order.size());
    for (auto k : order) {
        rows.push_back(std::move(state.rows[k]));
        values.push_back(std::move(state.row_values[k]));
    }
    state.rows = std::move(rows);
    state.row_values = std::move(values);
}

// Gives nothing when `index` is not a track row or lies past the rows. Positions are counted among
// tracks only, then mapped back to row indices.
std::optional<PlayWindow> play_window(const std::vector<PageRow>& rows, std::size_t index,
                                      std::size_t limit) {
    std::vector<std::size_t> tracks;
    std::optional<std::size_t> at;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (!std::holds_alternative<TrackItem>(rows[k])) continue;
        if (k == index) at = tracks.size();
        tracks.push_back(k);
    }
    if (!at) return std::nullopt;
    const std::size_t i = *at, n = tracks.size(), before = limit / 2;
    // Centres the window on the click, then extends it backwards if the end cuts it short. With 10
    // tracks and a limit of 4, track 5 gives 3 to 6 with start 2, and track 9 gives 6 to 9 with
    // start 3.
    const std::size_t c = i - std::min(i, before);
    const std::size_t end = std::min(n, c + limit);
    const std::size_t d = end >= limit ? end - limit : 0;
    const std::size_t first = std::min(c, d);
    PlayWindow w;
    w.rows.assign(tracks.begin() + std::ptrdiff_t(first), tracks.begin() + std::ptrdiff_t(end));
    w.start = i - first;
    return w;
}

// These spellings are also written into kept collections and read back by kind_from_name, so a
// changed one would make kinds stored earlier come back as none.
std::string_view kind_name(std::optional<NodeKind> kind) {
    if (!kind) return {};
    switch (*kind) {
        case NodeKind::album: return "album";
        case NodeKind::playlist: return "playlist";
        case NodeKind::artist: return "artist";
        case NodeKind::folder: return "folder";
    }
    return {};
}

std::optional<NodeKind> kind_from_name(std::string_view name) {
    // A new kind must be added to this list as well, or its name will not be recognised. An empty
    // name matches none of them.
    for (auto k : {NodeKind::album, NodeKind::playlist, NodeKind::artist, NodeKind::folder})
        if (kind_name(k) == name) return k;
    return std::nullopt;
}

std::string_view node_icon(const NodeItem& node) {
    // The collection flag matters only without a kind; a known kind decides the icon alone.
    if (!node.kind) return node.collection ? "icons/list-music.svg" : "icons/folder.svg";
    switch (*node.kind) {
        case NodeKind::album: return "icons/disc-3.svg";
        case NodeKind::playlist: return "icons/list-music.svg";
        case NodeKind::artist: return "icons/user-round.svg";
        case NodeKind::folder: return "icons/folder.svg";
    }
    return "icons/folder.svg";
}

bool kept_collection_changed(const core::SyncedCollection& kept, const NodeItem& node) {
    return kept.title != node.title || kept.subtitle != node.subtitle ||
           kept.kind != kind_name(node.kind) || kept.art != node.art;
}

std::vector<core::SyncedCollection> refresh_kept_collections(
    std::vector<core::SyncedCollection>& kept, const std::vector<PageRow>& rows) {
    std::vector<core::SyncedCollection> changed;
    for (const auto& row : rows) {
        const auto* node = std::get_if<NodeItem>(&row);
        if (!node || !node->collection) continue;
        for (auto& k : kept) {
            // Comparing before copying keeps unchanged collections out of the result, so a second
            // row with equal values adds nothing.
            if (k.id != node->id || !kept_collection_changed(k, *node)) continue;
            k.title = node->title;
            k.subtitle = node->subtitle;
            k.kind = std::string(kind_name(node->kind));
            k.art = node->art;
            // Copied after the update, so the caller receives the new values along with the
            // collection's other members.
            changed.push_back(k);
        }
    }
    return changed;
}

std::vector<PageRow> kept_collection_rows(const std::vector<core::SyncedCollection>& kept) {
    std::vector<PageRow> rows;
    for (const auto& c : kept) {
        NodeItem n;
        n.id = c.id;
        n.title = c.title;
        n.subtitle = c.subtitle;
        n.art = c.art;
        n.collection = true;
        // An unknown or empty kind name becomes none; node_icon then still shows the list icon,
        // because the collection flag is set.
        n.kind = kind_from_name(c.kind);
        rows.push_back(std::move(n));
    }
    return rows;
}

}  // namespace zyv::panels::source_browser
