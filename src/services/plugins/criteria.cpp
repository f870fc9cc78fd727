/*
 * Turns search text into plain words and criteria, asks a plugin for matching pages and drops the
 * entries that fail a criterion. start_plugin_search parses at once and hands the result to
 * criteria_search in the background, which finds the plugin, fetches a page with search_call and
 * passes it through filter_entries. When nothing but headings is left, it follows the page's
 * cursor a few times before it answers. Query values are folded once while parsing, entry texts at
 * each comparison, so both sides meet in the same form.
 */
#include "services/plugins/criteria.h"

#include "library/fold_text.h"
#include "library/projection/text_helpers.h"
#include "plugins/host/host.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/registry.h"

namespace zyv::services::plugins {
namespace {

using Json = core::Json;
using zyv::plugins::Entry;
using zyv::plugins::NodeKind;

// Sets `next` behind the code point at `pos` whether or not it is white space, so callers step by
// whole characters and never stop inside a multi-byte one. `pos` must be less than the text's
// size; the loops below check that first.
bool space_at(std::string_view text, std::size_t pos, std::size_t& next) {
    next = pos;
    return library::is_white_space(library::next_code_point(text, next));
}

std::size_t skip_space(std::string_view text, std::size_t pos) {
    std::size_t next;
    while (pos < text.size() && space_at(text, pos, next)) pos = next;
    return pos;
}

std::size_t token_end(std::string_view text, std::size_t pos) {
    std::size_t next;
    while (pos < text.size() && !space_at(text, pos, next)) pos = next;
    return pos;
}

bool has_space(std::string_view text) {
    std::size_t next;
    for (std::size_t pos = 0; pos < text.size();) {
        if (space_at(text, pos, next)) return true;
        pos = next;
    }
    return false;
}

// The text up to the next quote from `from`, and where parsing goes on.
std::pair<std::string_view, std::size_t> quoted(std::string_view text, std::size_t from) {
    auto close = text.find('"', from);
    // A quote that is never closed takes the rest of the text: `"abc` gives abc and ends the
    // parse. There is no escape for a quote inside a phrase.
    if (close == std::string_view::npos) return {text.substr(from), text.size()};
    return {text.substr(from, close - from), close + 1};
}

const char* field_name(const std::optional<CriterionField>& field) {
    if (!field) return "phrases";
    switch (*field) {
        case CriterionField::Artist: return "artist";
        case CriterionField::Title: return "title";
        case CriterionField::Album: return "album";
    }
    return "phrases";
}

// The texts a criterion's field selects of an entry.
std::vector<std::string_view> selected_texts(const Entry& entry,
                                             const std::optional<CriterionField>& field) {
    // The views point into `entry`, so they must be dropped before the entry is moved on.
    if (const auto* t = std::get_if<zyv::plugins::Track>(&entry.item)) {
        if (!field) return {t->title, t->artist, t->album_artist, t->album};
        switch (*field) {
            case CriterionField::Artist: return {t->artist, t->album_artist};
            case CriterionField::Title: return {t->title};
            case CriterionField::Album: return {t->album};
        }
    }
    if (const auto* n = std::get_if<zyv::plugins::Node>(&entry.item)) {
        if (!field) return {n->title, n->subtitle};
        if (*field == CriterionField::Artist) {
            if (n->kind == NodeKind::album) return {n->subtitle};
            if (n->kind == NodeKind::artist) return {n->title};
        }
        if (*field == CriterionField::Album && n->kind == NodeKind::album) return {n->title};
    }
    // Reached for headings and for fields a node has no text for, such as a title criterion on any
    // node. filter_entries takes the empty answer as a failed criterion.
    return {};
}

// Also true for an empty list, which is what filtering leaves when no entry matches.
bool only_headings(const std::vector<Entry>& entries) {
    for (const auto& e : entries)
        if (!std::holds_alternative<zyv::plugins::Section>(e.item)) return false;
    return true;
}

}  // namespace

std::optional<CriterionField> criterion_field(std::string_view word) {
    std::string lower(word);
    // Lowers ASCII letters by hand, so the result does not depend on the locale.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (lower == "artist") return CriterionField::Artist;
    if (lower == "title") return CriterionField::Title;
    if (lower == "album") return CriterionField::Album;
    return std::nullopt;
}

Criteria parse_criteria(std::string_view text) {
    Criteria out;
    std::vector<std::string> words;
    // A value goes into both the plain text and the criteria, without its field name or quotes.
    // One that is empty after trimming, as in `artist:""`, leaves no trace in either.
    auto add = [&](std::string_view value, std::optional<CriterionField> field) {
        auto trimmed = library::trim_white_space(value);
        if (trimmed.empty()) return;
        words.emplace_back(trimmed);
        out.criteria.push_back(Criterion{std::string(trimmed), library::fold_text(trimmed), field});
    };
    std::size_t pos = 0;
    while (true) {
        pos = skip_space(text, pos);
        if (pos >= text.size()) break;
        if (text[pos] == '"') {
            auto [phrase, next] = quoted(text, pos + 1);
            add(phrase, std::nullopt);
            pos = next;
            continue;
        }
        const std::string_view rest = text.substr(pos);
        // Tried before the split at white space, which would cut a quoted value in two. For
        // `artist:"daft punk" live` the mark is 6, the value starts at 8 and parsing goes on at
        // 18; the text becomes "daft punk live". The mark may belong to a later word: in `live
        // artist:"x"` the front is "live artist", so has_space rejects it, "live" is read as a
        // word and the next round finds the field.
        if (auto mark = rest.find(":\""); mark != std::string_view::npos && mark > 0) {
            const std::string_view front = rest.substr(0, mark);
            if (!has_space(front))
                if (auto field = criterion_field(front)) {
                    auto [value, next] = quoted(text, pos + mark + 2);
                    add(value, field);
                    pos = next;
                    continue;
                }
        }
        const std::size_t end = token_end(text, pos);
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        // `artist:daft` becomes a criterion, while `artist:` without a value and `year:1999` with
        // an unknown field stay plain words, colon included.
        if (auto colon = token.find(':');
            colon != std::string_view::npos && colon + 1 < token.size())
            if (auto field = criterion_field(token.substr(0, colon))) {
                add(token.substr(colon + 1), field);
                continue;
            }
        // Plain words only reach the plugin through the text; they are not criteria, so
        // filter_entries does not test them.
        words.emplace_back(token);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i) out.text += ' ';
        out.text += words[i];
    }
    return out;
}

std::optional<Json> criteria_json(const Criteria& criteria) {
    if (criteria.criteria.empty()) return std::nullopt;
    Json out = Json::object();
    for (const auto& c : criteria.criteria) {
        // Indexing a missing name creates a null, which becomes an array at first use. Thus
        // `artist:a artist:b` yields one list under "artist" with both values.
        auto& list = out[field_name(c.field)];
        if (list.is_null()) list = Json::array();
        list.push_back(c.value);
    }
    return out;
}

bool criterion_holds(const std::vector<std::string_view>& texts, std::string_view folded) {
    for (auto t : texts)
        if (library::fold_text(t).find(folded) != std::string::npos) return true;
    return false;
}

std::vector<Entry> filter_entries(const Criteria& criteria, std::vector<Entry> entries) {
    if (criteria.criteria.empty()) return entries;
    std::vector<Entry> kept;
    std::optional<Entry> heading;
    for (auto& e : entries) {
        // A heading is held back until an entry below it is kept; the next heading replaces one
        // still waiting. From H1, a miss, H2, a hit, only H2 and the hit remain.
        if (std::holds_alternative<zyv::plugins::Section>(e.item)) {
            heading = std::move(e);
            continue;
        }
        bool all = true;
        for (const auto& c : criteria.criteria) {
            const auto texts = selected_texts(e, c.field);
            // Every criterion must hold, but one matching text is enough for each, so an artist
            // criterion may match a track's artist or its album artist.
            if (texts.empty() || !criterion_holds(texts, c.folded)) {
                all = false;
                break;
            }
        }
        if (!all) continue;
        if (heading) {
            kept.push_back(std::move(*heading));
            // Moving out of an optional leaves it engaged, so without the reset an emptied heading
            // would go in front of the next kept entry too.
            heading.reset();
        }
        kept.push_back(std::move(e));
    }
    return kept;
}

base::Result<zyv::plugins::Page> search_call(const Criteria& criteria,
                                             const std::optional<std::string>& view,
                                             const std::shared_ptr<zyv::plugins::PluginHost>& host,
                                             const std::optional<std::string>& cursor) {
    Json params = Json::object();
    params["query"] = criteria.text;
    // The cursor is always sent, as null for the first page, while "view" and "criteria" are left
    // out when there are none.
    params["cursor"] = cursor ? Json(*cursor) : Json(nullptr);
    if (view) params["view"] = *view;
    if (auto c = criteria_json(criteria)) params["criteria"] = std::move(*c);
    auto answer =
        zyv::plugins::plugin_call(host, "source.search", params, host->config.call_timeout);
    if (!answer) return base::fail(answer.error());
    return zyv::plugins::decode_page(*answer);
}

PageResult criteria_search(const std::string& source_key, const Criteria& criteria,
                           const std::optional<std::string>& view,
                           const std::optional<std::string>& cursor) {
    wait_for_catalogue(source_key);
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return base::fail(std::string(kNoPluginHost));
    auto page = search_call(criteria, view, plugin->host, cursor);
    if (!page) return base::fail(page.error());
    page->entries = filter_entries(criteria, std::move(page->entries));
    // Makes at most four calls in all, the first and three more, and stops at the first page with
    // a real entry or without a cursor. A failed extra call fails the whole search.
    for (std::size_t extra = 0;
         extra < kExtraSearchPages && only_headings(page->entries) && page->cursor; ++extra) {
        auto next = search_call(criteria, view, plugin->host, page->cursor);
        if (!next) return base::fail(next.error());
        // Replacing the entries loses at most headings, as the loop condition has just shown.
        page->entries = filter_entries(criteria, std::move(next->entries));
        // The new cursor replaces the old one even when this page yielded nothing, so the caller
        // goes on behind the last page fetched here.
        page->cursor = std::move(next->cursor);
    }
    PluginPage out = to_plugin_page(std::move(*page));
    merge_flag_overrides(source_key, out.flags);
    return out;
}

Task<PageResult> start_plugin_search(std::string source_key, std::string_view query,
                                     std::optional<std::string> view,
                                     std::optional<std::string> cursor) {
    // The query is only a view, whose text may be gone by the time the pool runs the work; the
    // parsed criteria own their strings.
    return in_background([source_key = std::move(source_key), criteria = parse_criteria(query),
                          view = std::move(view), cursor = std::move(cursor)] {
        return criteria_search(source_key, criteria, view, cursor);
    });
}

}  // namespace zyv::services::plugins
