// Field tables of the page answer records. Nested records are read strictly
// too, so an unknown member anywhere in an answer is refused.
#include "plugins/wire/page.h"
#include "plugins/wire/strict_record.h"

namespace zyv::plugins {

using core::field;
using core::Fields;
using core::JsonIn;

namespace {

using StringList = std::optional<std::vector<std::string>>;

// Reads a row given as an object with a single member whose name picks the record type. For
// example {"section": {"title": "A"}} becomes an Entry holding a Section with title "A" and the
// default layout, rows.
struct EntryCodec {
    static base::Result<Entry> read(JsonIn in) {
        static const std::vector<std::string_view> kVariants = {"node", "track", "section"};
        // A bare string is refused in either case, and only the message differs: "node" is a known
        // name without its content, while "disc" is reported as an unknown variant.
        if (in.kind() == JsonIn::Kind::String) {
            const std::string& name = in.as_string();
            if (name != "node" && name != "track" && name != "section")
                return base::fail(in.error(core::unknown_variant_message(name, kVariants)));
            return base::fail(in.error("invalid type: unit variant, expected newtype variant"));
        }
        if (in.kind() != JsonIn::Kind::Object) return base::fail(in.invalid_type("string or map"));
        // Both {} and an object with two members stop here, so key(0) and item(0) below are in
        // range and no member is silently ignored.
        if (in.size() != 1) return base::fail(in.error("invalid value: map, expected map with a single key"));
        const std::string& name = in.key(0);
        JsonIn value = in.item(0);
        // Each branch reads strictly, so an unknown member inside the row fails the read. The type
        // of the moved record then selects the alternative of Entry's variant.
        if (name == "node") {
            auto v = read_strict_record<Node>(value);
            if (!v) return base::fail(v.error());
            return Entry{std::move(*v)};
        }
        if (name == "track") {
            auto v = read_strict_record<Track>(value);
            if (!v) return base::fail(v.error());
            return Entry{std::move(*v)};
        }
        if (name == "section") {
            auto v = read_strict_record<Section>(value);
            if (!v) return base::fail(v.error());
            return Entry{std::move(*v)};
        }
        // The failure is reported at the key itself, since the name is what is wrong and not the
        // value under it.
        return base::fail(in.error_at_key(0, core::unknown_variant_message(name, kVariants)));
    }
    static base::Result<core::Json> write(const Entry&, core::Sink) { return core::Json(); }
};

}  // namespace

// The table is a local static: it is built on the first call, once even when threads race, and
// every later call returns the same object. The other tables here work the same way. A section
// without `layout` keeps Layout::rows.
const Fields<Section>& Section::fields() {
    static const Fields<Section> f = {field("title", &Section::title, required_member<Section>()),
                                      field("layout", &Section::layout)};
    return f;
}

// Only `id` and `title` must be present; whether the id is empty is left to validate_node.
// `values` takes any JSON value at this stage, and validate_values narrows it to numbers and
// strings. `flags` is an optional list, so an absent list stays distinct from an empty one.
const Fields<Node>& Node::fields() {
    static const Fields<Node> f = {field("id", &Node::id, required_member<Node>()),
                                   field("title", &Node::title, required_member<Node>()),
                                   field("subtitle", &Node::subtitle),
                                   field("collection", &Node::collection),
                                   field("kind", &Node::kind),
                                   field("art", &Node::art),
                                   field("values", &Node::values),
                                   field("home", &Node::home),
                                   field("flags", &Node::flags)};
    return f;
}

// The strict codecs are named explicitly because the shared record codec doesn't refuse unknown
// members. Strictness isn't inherited from the outer record, so each nested record field has to
// ask for it.
const Fields<GoTo>& GoTo::fields() {
    static const Fields<GoTo> f = {field<StrictOptionalCodec<Node>>("album", &GoTo::album),
                                   field<StrictListCodec<Node>>("artists", &GoTo::artists)};
    return f;
}

// No member is required here, so {} reads as a track full of defaults. The missing key is then
// caught by validate_track, which refuses an empty one.
const Fields<Track>& Track::fields() {
    static const Fields<Track> f = {field("key", &Track::key),
                                    field("title", &Track::title),
                                    field("artist", &Track::artist),
                                    field("album_artist", &Track::album_artist),
                                    field("album", &Track::album),
                                    field("genre", &Track::genre),
                                    field("year", &Track::year),
                                    field("disc_no", &Track::disc_no),
                                    field("track_no", &Track::track_no),
                                    field("duration_ms", &Track::duration_ms),
                                    field("codec", &Track::codec),
                                    field("bitrate_kbps", &Track::bitrate_kbps),
                                    field("live", &Track::live),
                                    field("values", &Track::values),
                                    field<StrictOptionalCodec<GoTo>>("go_to", &Track::go_to),
                                    field("flags", &Track::flags)};
    return f;
}

// Both members must be present, and validate_page then refuses an empty id or a blank label.
const Fields<View>& View::fields() {
    static const Fields<View> f = {field("id", &View::id, required_member<View>()),
                                   field("label", &View::label, required_member<View>())};
    return f;
}

// `kind` is required although the struct gives it a default, so a plugin must say how a field is
// meant to be read. Compare Notice, where a missing `kind` falls back to info.
const Fields<Field>& Field::fields() {
    static const Fields<Field> f = {field("id", &Field::id, required_member<Field>()),
                                    field("label", &Field::label, required_member<Field>()),
                                    field("kind", &Field::kind, required_member<Field>())};
    return f;
}

// A link without a label is accepted and keeps the empty default. The url is only read as text
// here; check_notice tests that it is a web link.
const Fields<NoticeLink>& NoticeLink::fields() {
    static const Fields<NoticeLink> f = {
        field("url", &NoticeLink::url, required_member<NoticeLink>()),
        field("label", &NoticeLink::label)};
    return f;
}

// A missing `link` leaves the optional empty, and check_notice then skips the link tests.
const Fields<Notice>& Notice::fields() {
    static const Fields<Notice> f = {field("text", &Notice::text, required_member<Notice>()),
                                     field("kind", &Notice::kind),
                                     field<StrictOptionalCodec<NoticeLink>>("link", &Notice::link)};
    return f;
}

// `entries` is required, so an answer without it is an error and not an empty page. Its list codec
// wraps EntryCodec because Entry is a variant and has no field table of its own. Limits, and links
// between members such as `view` naming one of `views`, are left to validate_page.
const Fields<Page>& Page::fields() {
    static const Fields<Page> f = {field<core::ListCodec<EntryCodec, Entry>>(
                                       "entries", &Page::entries, required_member<Page>()),
                                   field("cursor", &Page::cursor),
                                   field<StrictOptionalCodec<Notice>>("notice", &Page::notice),
                                   field<StrictListCodec<View>>("views", &Page::views),
                                   field("view", &Page::view),
                                   field<StrictListCodec<Field>>("fields", &Page::fields_)};
    return f;
}

// Unlike `entries` of a Page, `tracks` may be left out and then reads as an empty list.
const Fields<RadioPage>& RadioPage::fields() {
    static const Fields<RadioPage> f = {field<StrictListCodec<Track>>("tracks", &RadioPage::tracks),
                                        field("cursor", &RadioPage::cursor)};
    return f;
}

// Every member may be absent, so {"unchanged": true} is a complete answer with no tracks, cursor
// or token.
const Fields<SyncPage>& SyncPage::fields() {
    static const Fields<SyncPage> f = {field("unchanged", &SyncPage::unchanged),
                                       field<StrictListCodec<Track>>("tracks", &SyncPage::tracks),
                                       field("cursor", &SyncPage::cursor), field("token", &SyncPage::token)};
    return f;
}

std::optional<NodeKind> node_kind_from_name(std::string_view name) { return core::enum_from_text<NodeKind>(name); }

}  // namespace zyv::plugins
