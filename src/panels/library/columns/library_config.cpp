/*
 * Maps the library table's configuration to and from JSON and derives the sizes and collapse state
 * the table uses. Each record publishes a field list that names its JSON keys, and the generic
 * record code reads and writes through it. Small codecs cover the shapes a field list can't
 * express: group names with two forms, and a map keyed by grouping. Errors travel back as results,
 * and the first one ends the read or write.
 */
#include "panels/library/columns/library_config.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::library::columns {

using core::field;
using core::Fields;
using core::Json;
using core::JsonIn;
using core::Omit;
using core::Sink;

namespace {

// Returned when a group name has neither of the two accepted shapes.
constexpr std::string_view kUntagged = "data did not match any variant of untagged enum GroupName";

// Column and collapse arrays name their length errors the way the state
// files do, also inside a panel object.
template <class R>
struct StateArrayCodec {
    // The dialect is switched for this record alone; the surrounding reader keeps its own. Writing
    // needs no such switch.
    static base::Result<R> read(JsonIn in) {
        return core::read_record<R>(in.with_dialect(core::Dialect::State));
    }
    static base::Result<Json> write(const R& v, Sink sink) { return core::write_record(v, sink); }
};

struct CollapsedCodec {
    static base::Result<CollapsedMap> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Object) return base::fail(in.invalid_type("a map"));
        CollapsedMap out;
        for (std::size_t k = 0; k < in.size(); ++k) {
            // The object key is wrapped as a JSON value so that the ordinary GroupBy codec can
            // parse it. A failure is reported at the key, while one in the state below it is
            // passed on unchanged.
            auto group = core::Codec<GroupBy>::read(JsonIn(Json(in.key(k)), in.dialect()));
            if (!group) return base::fail(in.error_at_key(k, group.error().message));
            auto state = StateArrayCodec<CollapseState>::read(in.item(k));
            if (!state) return base::fail(state.error());
            // Should two entries name the same group, the later one replaces the earlier.
            out[*group] = std::move(*state);
        }
        return out;
    }
    static base::Result<Json> write(const CollapsedMap& map, Sink sink) {
        Json out = Json::object();
        for (const auto& [group, state] : map) {  // variant order: the map's key order
            auto v = core::write_record(state, sink);
            if (!v) return base::fail(v.error());
            out[std::string(core::enum_text(group))] = std::move(*v);
        }
        return out;
    }
};

using ColumnListCodec = core::ListCodec<StateArrayCodec<ColumnSpec>, ColumnSpec>;
using NameListCodec = core::ListCodec<GroupNameCodec, GroupName>;

}  // namespace

// Two strings in an array mean an album group, album artist first; a lone string is any other
// group name. An array with one item, or with a number in it, matches neither form and fails.
base::Result<GroupName> GroupNameCodec::read(JsonIn in) {
    if (in.kind() == JsonIn::Kind::Array && in.size() == 2 &&
        in.item(0).kind() == JsonIn::Kind::String && in.item(1).kind() == JsonIn::Kind::String)
        return GroupName(
            zyv::library::AlbumGroupName{in.item(0).as_string(), in.item(1).as_string()});
    if (in.kind() == JsonIn::Kind::String) return GroupName(in.as_string());
    return base::fail(in.error(std::string(kUntagged)));
}

base::Result<Json> GroupNameCodec::write(const GroupName& name, Sink) {
    // The order, album artist then album, must match what read expects, or a saved name would come
    // back swapped.
    if (const auto* album = std::get_if<zyv::library::AlbumGroupName>(&name))
        return Json::array({album->album_artist, album->album});
    return Json(std::get<std::string>(name));
}

// The list is built once, on the first call, and shared by reference afterwards. Key and width
// must be present in the input, while an empty label is left out when writing.
const Fields<ColumnSpec>& ColumnSpec::fields() {
    using R = ColumnSpec;
    static const Fields<R> f = {
        field("key", &R::key, {.required = true}),
        field("width", &R::width, {.required = true}),
        field("label", &R::label, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<CollapseState>& CollapseState::fields() {
    using R = CollapseState;
    static const Fields<R> f = {
        field("all", &R::all),
        field<NameListCodec>("except", &R::except, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<LibraryConfig>& LibraryConfig::fields() {
    using R = LibraryConfig;
    // Built in steps, because add_heading_art has to run between the fields up to smooth_follow
    // and those from portrait_circle on. The lambda runs once, when the static is first
    // initialised.
    static const Fields<R> f = [] {
        Fields<R> f = {
            field("query", &R::query),
            field("search", &R::search),
            field("query_source", &R::query_source),
            field("row_height", &R::row_height, {.omit = Omit::WhenEmpty}),
            field("head_height", &R::head_height, {.omit = Omit::WhenEmpty}),
            field("row_spacing", &R::row_spacing),
            field("head_text", &R::head_text),
            field("density", &R::density, {.omit = Omit::WhenEmpty}),
            field("headers", &R::headers),
            field("group_by", &R::group_by),
            field("group_search_results", &R::group_search_results),
            field<CollapsedCodec>("collapsed", &R::collapsed, {.omit = Omit::WhenEmpty}),
            field<ColumnListCodec>("column_layout", &R::column_layout),
            field("sort_key", &R::sort_key),
            field("sort_desc", &R::sort_desc),
            field("scroll_row", &R::scroll_row),
            field("follow_playing", &R::follow_playing),
            field("resume_playing", &R::resume_playing),
            field("smooth_follow", &R::smooth_follow),
        };
        add_heading_art(f);
        const Fields<R> rest = {
            field("portrait_circle", &R::portrait_circle),
            field("genre_face", &R::genre_face),
            field("header_flush", &R::header_flush),
            field("header_compact", &R::header_compact),
            field("header_lines", &R::header_lines),
            field("header_year", &R::header_year, {.omit = Omit::WhenEmpty}),
            field("header_details", &R::header_details, {.omit = Omit::WhenEmpty}),
            field("compact_plays", &R::compact_plays),
            field("stripes", &R::stripes),
            field("row_borders", &R::row_borders),
            field("column_headers", &R::column_headers),
            field("sort_on_click", &R::sort_on_click),
            field("fit_columns", &R::fit_columns, {.omit = Omit::WhenEmpty}),
        };
        f.insert(f.end(), rest.begin(), rest.end());
        return f;
    }();
    return f;
}

ResolvedLooks resolve_looks(const LibraryConfig& c) {
    // The base size is 26 with no density set, 30 for compact and 40 for any other density. It is
    // passed along with the configuration, so resolve_table_looks can weigh both.
    float base = 26;
    if (c.density) base = *c.density == Density::compact ? 30.f : 40.f;
    // The tile's rounding is clamped as the other sizes are: a value that
    // cannot be saved must never reach the state dump.
    return resolve_table_looks(c, base);
}

zyv::library::CollapseState collapse_for(const CollapsedMap& map, GroupBy group) {
    // A group without an entry gets a default state. Using find keeps the lookup from adding one,
    // which the const map wouldn't allow anyway.
    auto it = map.find(group);
    if (it == map.end()) return {};
    return {it->second.all, it->second.except};
}

}  // namespace zyv::panels::library::columns
