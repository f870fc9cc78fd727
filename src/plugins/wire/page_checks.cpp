/*
 * Checks decoded page answers against the size limits and against what the page itself declares,
 * and reports the first failure as a text. The page validators look at their own members, then
 * hand each row to validate_node, validate_track or validate_section, which share the helpers for
 * text length, list length, flags and values. The decode functions at the end pair each record
 * type with its validator through decode_answer.
 */
#include <fmt/format.h>

#include "plugins/wire/decode.h"
#include "plugins/wire/page.h"
#include "plugins/wire/text_rules.h"

namespace zyv::plugins {


// The limit counts bytes, not characters: 4096 bytes pass and 4097 fail.
base::Result<> check_text_length(std::string_view name, std::string_view text) {
    if (text.size() > kTextLimit) return base::fail(fmt::format("{} is longer than {} bytes", name, kTextLimit));
    return {};
}

base::Result<> check_list_length(std::string_view name, std::size_t size) {
    if (size > kListLimit) return base::fail(fmt::format("{} holds more than {} items", name, kListLimit));
    return {};
}

base::Result<> check_http_url(std::string_view name, std::string_view text) {
    std::string_view rest;
    if (text.starts_with("https://")) {
        rest = text.substr(8);
    } else if (text.starts_with("http://")) {
        rest = text.substr(7);
    } else {
        return base::fail(fmt::format("{} isn't an http or https URL", name));
    }
    bool ok = !rest.empty() && rest.front() != '/';
    std::size_t pos = 0;
    // Compares code points and not bytes, because values from 128 to 159 also occur as
    // continuation bytes of ordinary UTF-8 letters. A byte test would refuse a link holding "À",
    // which is stored as C3 80.
    while (ok && pos < text.size()) {
        char32_t c = next_code_point(text, pos);
        if (is_unicode_space(c) || c < 32 || (c >= 127 && c <= 159)) ok = false;
    }
    if (!ok) return base::fail(fmt::format("{} isn't an http or https URL", name));
    return {};
}

// Booleans, nulls, arrays and objects are refused. The key is measured first, so the later
// messages that quote it stay bounded.
base::Result<> validate_values(std::string_view name, const Values& values) {
    for (const auto& [key, value] : values) {
        ZYV_PLUGINS_TRY(check_text_length(name, key));
        if (!value.is_number() && !value.is_string())
            return base::fail(fmt::format("{} {} is neither a number nor a string", name, key));
        if (value.is_string()) ZYV_PLUGINS_TRY(check_text_length(name, value.get_ref<const std::string&>()));
    }
    return {};
}

base::Result<> check_row_flags(const std::vector<std::string>& flags) {
    if (flags.size() > kMaxRowFlags) return base::fail(fmt::format("a row has more than {} flags", kMaxRowFlags));
    for (const auto& f : flags) ZYV_PLUGINS_TRY(check_text_length("flag", f));
    return {};
}

// A title made of white space alone counts as missing, so the test is is_blank and not empty().
base::Result<> validate_section(const Section& section) {
    if (is_blank(section.title)) return base::fail("a section has no title");
    return check_text_length("section title", section.title);
}

// Only the id must be non-empty. The title has to be present in the JSON, but an empty one passes
// here.
base::Result<> validate_node(const Node& node) {
    if (node.id.empty()) return base::fail("a node has an empty id");
    ZYV_PLUGINS_TRY(check_text_length("node id", node.id));
    ZYV_PLUGINS_TRY(check_text_length("title", node.title));
    ZYV_PLUGINS_TRY(check_text_length("subtitle", node.subtitle));
    ZYV_PLUGINS_TRY(check_text_length("node art", node.art));
    if (node.flags) ZYV_PLUGINS_TRY(check_row_flags(*node.flags));
    return validate_values("node value", node.values);
}

base::Result<> validate_track(const Track& t) {
    // The field table doesn't require `key`, so a track sent without one arrives with the default
    // empty string and is stopped here.
    if (t.key.empty()) return base::fail("a track has an empty key");
    // Pairs each member's wire name, used in the failure text, with a pointer into `t`. A new text
    // member of Track needs a row here to get its length checked.
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"key", &t.key},     {"title", &t.title}, {"artist", &t.artist}, {"album_artist", &t.album_artist},
        {"album", &t.album}, {"genre", &t.genre}, {"codec", &t.codec}};
    for (const auto& [name, text] : texts) ZYV_PLUGINS_TRY(check_text_length(name, *text));
    ZYV_PLUGINS_TRY(validate_values("track value", t.values));
    if (t.flags) ZYV_PLUGINS_TRY(check_row_flags(*t.flags));
    // The album and the artists are full nodes and follow the same rules as node rows. The list
    // length is tested before the walk.
    if (t.go_to) {
        ZYV_PLUGINS_TRY(check_list_length("go_to artists", t.go_to->artists.size()));
        if (t.go_to->album) ZYV_PLUGINS_TRY(validate_node(*t.go_to->album));
        for (const auto& artist : t.go_to->artists) ZYV_PLUGINS_TRY(validate_node(artist));
    }
    return {};
}

namespace {

// The link's length is checked before check_http_url scans it, which bounds that scan to 4096
// bytes. An empty link label passes, as the label is optional.
base::Result<> check_notice(const Notice& notice) {
    if (is_blank(notice.text)) return base::fail("a notice has no text");
    ZYV_PLUGINS_TRY(check_text_length("notice", notice.text));
    if (notice.link) {
        ZYV_PLUGINS_TRY(check_text_length("notice link", notice.link->url));
        ZYV_PLUGINS_TRY(check_text_length("notice link label", notice.link->label));
        ZYV_PLUGINS_TRY(check_http_url("a notice link", notice.link->url));
    }
    return {};
}

// A page that declares no fields refuses a row with any value, while a row without values passes.
// The inner search stays short because validate_page has already limited the number of fields.
base::Result<> check_declared_values(const Values& values, const std::vector<Field>& fields) {
    for (const auto& [key, value] : values) {
        bool declared = false;
        for (const auto& f : fields) declared = declared || f.id == key;
        if (!declared) return base::fail(fmt::format("a value for field {}, which the page doesn't declare", quoted_literal(key)));
    }
    return {};
}

}  // namespace

base::Result<> validate_page(const Page& page) {
    ZYV_PLUGINS_TRY(check_list_length("entries", page.entries.size()));
    if (page.cursor) ZYV_PLUGINS_TRY(check_text_length("cursor", *page.cursor));
    if (page.notice) ZYV_PLUGINS_TRY(check_notice(*page.notice));
    if (page.views.size() > kMaxViews) return base::fail(fmt::format("a page offers more than {} views", kMaxViews));
    for (const auto& v : page.views) {
        if (v.id.empty() || is_blank(v.label)) return base::fail("a view has an empty id or label");
        ZYV_PLUGINS_TRY(check_text_length("view id", v.id));
        ZYV_PLUGINS_TRY(check_text_length("view label", v.label));
    }
    // The current view must be one of the offered ids, so a page that names a view but lists none
    // fails.
    if (page.view) {
        bool offered = false;
        for (const auto& v : page.views) offered = offered || v.id == *page.view;
        if (!offered) return base::fail(fmt::format("the page is view {}, which it doesn't offer", quoted_literal(*page.view)));
    }
    if (page.fields_.size() > kMaxFields) return base::fail(fmt::format("a page declares more than {} fields", kMaxFields));
    // Each field is compared only with the ones before it, which is enough to find a pair: for ids
    // a, b, a the repeat shows at k = 2, j = 0. With four fields at most, that makes no more than
    // six comparisons.
    for (std::size_t k = 0; k < page.fields_.size(); ++k) {
        const Field& f = page.fields_[k];
        if (f.id.empty() || is_blank(f.label)) return base::fail("a field has an empty id or label");
        for (std::size_t j = 0; j < k; ++j)
            if (page.fields_[j].id == f.id) return base::fail(fmt::format("field {} is declared twice", quoted_literal(f.id)));
        ZYV_PLUGINS_TRY(check_text_length("field id", f.id));
        ZYV_PLUGINS_TRY(check_text_length("field label", f.label));
    }
    // Rows come after the field declarations because check_declared_values relies on that list
    // being checked.
    for (const auto& entry : page.entries) {
        if (const auto* node = std::get_if<Node>(&entry.item)) {
            ZYV_PLUGINS_TRY(validate_node(*node));
            ZYV_PLUGINS_TRY(check_declared_values(node->values, page.fields_));
        } else if (const auto* track = std::get_if<Track>(&entry.item)) {
            ZYV_PLUGINS_TRY(validate_track(*track));
            ZYV_PLUGINS_TRY(check_declared_values(track->values, page.fields_));
        } else {
            // Section is the one alternative left once both get_if tests have failed.
            ZYV_PLUGINS_TRY(validate_section(std::get<Section>(entry.item)));
        }
    }
    return {};
}

// A radio page has no field declarations, so the values of its tracks are checked for type and
// length but not matched against declared ids.
base::Result<> validate_radio_page(const RadioPage& page) {
    ZYV_PLUGINS_TRY(check_list_length("tracks", page.tracks.size()));
    if (page.cursor) ZYV_PLUGINS_TRY(check_text_length("cursor", *page.cursor));
    for (const auto& t : page.tracks) ZYV_PLUGINS_TRY(validate_track(t));
    return {};
}

// As with radio pages, track values have no declared ids to match here. The token gets the same
// length limit as the cursor.
base::Result<> validate_sync_page(const SyncPage& page) {
    ZYV_PLUGINS_TRY(check_list_length("tracks", page.tracks.size()));
    if (page.cursor) ZYV_PLUGINS_TRY(check_text_length("cursor", *page.cursor));
    if (page.token) ZYV_PLUGINS_TRY(check_text_length("token", *page.token));
    for (const auto& t : page.tracks) ZYV_PLUGINS_TRY(validate_track(t));
    return {};
}

base::Result<Page> decode_page(const core::Json& result) { return decode_answer<Page>(result, validate_page); }
base::Result<RadioPage> decode_radio_page(const core::Json& result) {
    return decode_answer<RadioPage>(result, validate_radio_page);
}
base::Result<SyncPage> decode_sync_page(const core::Json& result) {
    return decode_answer<SyncPage>(result, validate_sync_page);
}

}  // namespace zyv::plugins
