/*
 * Turns a text and a cursor position into a ranked list of suggestions. QueryCompletions cuts out
 * the token under the cursor: with a colon it offers values for the field named before it, without
 * one it offers field names. FieldCompletions completes a tag value, and CriteriaCompletions
 * matches three fixed words. Pool values go through from_pool, which ranks folded names and maps
 * the indices back to display names, so the two vectors must run in parallel. Both library-backed
 * providers fetch the projection afresh on each request.
 */
#include "panel_api/suggest/completions.h"

#include <string.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "library/fold_text.h"
#include "library/projection/genre_index.h"
#include "library/projection/query_terms.h"
#include "library/projection/source_labels.h"
#include "library/projection/text_helpers.h"
#include "library/projection/visibility.h"
#include "library/unicode_text.h"

namespace zyv::panel_api::suggest {

namespace {

using library::TermField;

bool has_white_space(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (library::is_white_space(library::next_code_point(text, i))) return true;
    return false;
}

// White space ends a token in current_token, so a value such as Deep Purple is inserted with
// quotes around it and reads back as one token.
std::string quoted_if_spaced(std::string_view candidate) {
    if (!has_white_space(candidate)) return std::string(candidate);
    std::string out;
    out.reserve(candidate.size() + 2);
    out.append("\"").append(candidate).append("\"");
    return out;
}

struct ValueRange {
    std::size_t start = 0, end = 0;
};

Suggestion value_suggestion(std::string label, std::string replacement, std::string_view typed,
                            ValueRange range) {
    Suggestion s;
    // Has to run before the label is moved away. The result is empty when the typed text sits
    // inside the name: for Deep Purple and purple nothing is marked, yet the suggestion stands.
    s.matched = matched_prefix(label, typed);
    s.label = std::move(label);
    s.replacement = std::move(replacement);
    s.start = range.start;
    s.end = range.end;
    return s;
}

/// The folded runs of the pools completed lately, each kept while the
/// projection that holds its pool lives.
const FoldedRun* cached_run(const std::shared_ptr<const void>& owner,
                            const std::vector<std::string>& folded) {
    // A pool is known by address and size together with its owner, because an address alone could
    // be reused by a later projection. The weak pointer lets the projection die while its run is
    // cached.
    struct Entry {
        std::weak_ptr<const void> owner;
        const void* pool;
        std::size_t size;
        FoldedRun run;
    };
    static std::mutex mutex;
    // Entries are held by pointer so that a run keeps its address when the vector grows or shifts.
    // The returned pointer lasts until a later call drops its entry, so it is for immediate use.
    static std::vector<std::unique_ptr<Entry>> entries;
    std::lock_guard lock(mutex);
    std::erase_if(entries, [](const auto& e) { return e->owner.expired(); });
    for (const auto& e : entries)
        if (e->pool == &folded && e->size == folded.size() && e->owner.lock() == owner)
            return &e->run;
    // A few pools of one projection at a time; the oldest goes first.
    if (entries.size() >= 8) entries.erase(entries.begin());
    entries.push_back(
        std::make_unique<Entry>(Entry{owner, &folded, folded.size(), FoldedRun(folded)}));
    return &entries.back()->run;
}

/// Suggestions from a pool of display names and their folded forms; a pool
/// that lives in `owner` is ranked over its folded run.
std::vector<Suggestion> from_pool(const std::shared_ptr<const void>& owner,
                                  const std::vector<std::string>& names,
                                  const std::vector<std::string>& folded, std::string_view typed,
                                  ValueRange range, bool quote) {
    std::vector<Suggestion> out;
    // The run cannot answer empty text or text with a NUL, its separator, so these take the plain
    // walk. There, empty text is a prefix of each name and lists the first twenty non-empty ones.
    const bool by_run = owner && !typed.empty() && typed.find('\0') == std::string_view::npos;
    const auto ranked = by_run ? rank_candidates(*cached_run(owner, folded), typed)
                               : rank_candidates(folded, typed);
    for (std::size_t i : ranked) {
        const std::string& name = names[i];
        out.push_back(value_suggestion(name, quote ? quoted_if_spaced(name) : name, typed, range));
    }
    return out;
}

// Keeps the order of the given values and matches prefixes only: >= leaves >=4 and >=3 for a
// rating, and empty text keeps the whole list.
std::vector<Suggestion> fixed_values(std::initializer_list<const char*> values,
                                     std::string_view typed, ValueRange range) {
    std::vector<Suggestion> out;
    for (const char* v : values)
        if (std::string_view(v).starts_with(typed))
            out.push_back(value_suggestion(v, v, typed, range));
    return out;
}

// Matches against the lower-cased display name, not the key. Names starting with the text come
// before those merely containing it, each group in pool order.
std::vector<Suggestion> source_values(const library::Projection& p, std::string_view typed,
                                      ValueRange range) {
    // Every source is ranked (no early stop): the list is short.
    std::vector<std::string> prefix, contains;
    const auto& keys = p.source_pool.names;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        if (key.empty() || key == "radio" || key == "unknown") continue;
        if (library::flag_at(p.hidden_sources, i)) continue;
        std::string shown = library::intern_name(key);
        const std::string lowered = library::lower_text(shown);
        if (lowered.starts_with(typed))
            prefix.push_back(std::move(shown));
        else if (lowered.find(typed) != std::string::npos)
            contains.push_back(std::move(shown));
    }
    std::vector<Suggestion> out;
    for (auto* list : {&prefix, &contains})
        for (auto& name : *list) {
            if (out.size() == kMaxSuggestions) return out;
            out.push_back(value_suggestion(name, quoted_if_spaced(name), typed, range));
        }
    return out;
}

std::vector<Suggestion> value_suggestions(const std::shared_ptr<const library::Projection>& owner,
                                          const std::vector<std::uint16_t>& years, TermField field,
                                          std::string_view typed, ValueRange range) {
    const library::Projection& p = *owner;
    switch (field) {
        case TermField::Title: return {};
        case TermField::Artist:
            return from_pool(owner, p.artist_pool.names, p.artist_pool.folded_names, typed, range,
                             true);
        case TermField::AlbumArtist:
            return from_pool(owner, p.album_artist_pool.names, p.album_artist_pool.folded_names,
                             typed, range, true);
        case TermField::Album:
            return from_pool(owner, p.album_pool.names, p.album_pool.folded_names, typed, range,
                             true);
        case TermField::Genre: {
            const auto& genres = library::genre_summary(p);
            return from_pool(owner, genres.names, genres.folded, typed, range, true);
        }
        // The texts are local to this call, so no owner is passed: a run cached under their
        // address would outlive them. One vector serves as names and folded forms, since digits
        // have no case.
        case TermField::Year: {
            std::vector<std::string> texts;
            texts.reserve(years.size());
            for (auto y : years) texts.push_back(std::to_string(y));
            return from_pool(nullptr, texts, texts, typed, range, false);
        }
        case TermField::Folder:
            return from_pool(owner, p.folder_pool.names, p.folder_pool.folded_names, typed, range,
                             true);
        case TermField::Codec:
            return from_pool(owner, p.codec_pool.names, p.codec_pool.folded_names, typed, range,
                             true);
        case TermField::Source: return source_values(p, typed, range);
        case TermField::Comment:
            return from_pool(owner, p.comment_pool.names, p.comment_pool.folded_names, typed, range,
                             true);
        case TermField::Rating: return fixed_values({">=4", ">=3", "5", "0"}, typed, range);
        case TermField::Plays: return fixed_values({"0", ">0", ">10"}, typed, range);
        case TermField::Added: return fixed_values({"<7d", "<30d", "<90d", "<365d"}, typed, range);
    }
    return {};
}

std::optional<TermField> field_named(std::string_view name) {
    for (std::size_t i = 0; i < library::term_field_count; ++i)
        if (library::term_field_name(TermField(i)) == name) return TermField(i);
    return std::nullopt;
}

bool has_empty_form(TermField f) {
    return f != TermField::Folder && f != TermField::Codec && f != TermField::Source &&
           f != TermField::Added;
}

// A QPointer turns null once its object is destroyed, so a provider may outlive the library. The
// shared pointer returned keeps the pools alive while the caller reads them.
std::shared_ptr<const library::Projection> projection_of(const QPointer<services::Library>& lib) {
    return lib ? lib->projection() : nullptr;
}

/// What is typed, as the pools' folded forms compare it.
std::string typed_form(std::string_view text) {
    return library::fold_text(library::strip_quotes(text));
}

}  // namespace

// Walks from the beginning because only that tells whether a space lies inside quotes. In "ab  cd"
// with two spaces, cursor 2 gives [0, 2), cursor 3 gives nothing and cursor 4 gives [4, 6).
std::optional<Token> current_token(std::string_view text, std::size_t cursor) {
    constexpr std::size_t none = std::string_view::npos;
    cursor = std::min(cursor, text.size());
    bool quoted = false;
    std::size_t start = none;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = library::next_code_point(text, i);
        if (!quoted && library::is_white_space(c)) {
            if (start != none) {
                if (start <= cursor && cursor <= at) return Token{start, at};
                start = none;
            }
            continue;
        }
        if (start == none) start = at;
        if (c == U'"') quoted = !quoted;
    }
    // Reached by a last token with no white space after it, and by an unclosed quote, which takes
    // in the rest of the text.
    if (start != none && start <= cursor) return Token{start, text.size()};
    return std::nullopt;
}

std::vector<std::size_t> rank_candidates(const std::vector<std::string>& folded,
                                         std::string_view typed) {
    std::vector<std::size_t> prefix, contains;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const std::string& f = folded[i];
        if (f.empty()) continue;
        if (f.starts_with(typed)) {
            prefix.push_back(i);
            // Stopping early loses nothing: twenty prefix matches fill the list, and inner matches
            // would be cut off behind them.
            if (prefix.size() == kMaxSuggestions) break;
        } else if (contains.size() < kMaxSuggestions && f.find(typed) != std::string::npos) {
            contains.push_back(i);
        }
    }
    prefix.insert(prefix.end(), contains.begin(), contains.end());
    if (prefix.size() > kMaxSuggestions) prefix.resize(kMaxSuggestions);
    return prefix;
}

// For the names ab and c the bytes are NUL a b NUL c and starts holds 1, 4, 6. A name's end is the
// next start minus one, here 3 and 5; the extra last entry makes that hold for the final name too.
FoldedRun::FoldedRun(const std::vector<std::string>& folded) {
    std::size_t total = 0;
    for (const auto& f : folded) total += f.size() + 1;
    bytes.reserve(total);
    starts.reserve(folded.size() + 1);
    for (const auto& f : folded) {
        bytes.push_back('\0');
        starts.push_back(std::uint32_t(bytes.size()));
        bytes.append(f);
    }
    starts.push_back(std::uint32_t(bytes.size() + 1));  // the last name's end + 1
    // The unsigned type matters: UTF-8 bytes above 127 would become negative indices where char is
    // signed.
    for (unsigned char c : bytes) ++counts[c];
}

// Finds prefix matches name by name, then inner matches in one sweep over the bytes. The NUL
// before each name keeps a match from spanning two names.
std::vector<std::size_t> rank_candidates(const FoldedRun& run, std::string_view typed) {
    if (typed.empty() || typed.find('\0') != std::string_view::npos) return {};
    const char* base = run.bytes.data();
    const std::size_t size = run.bytes.size();
    const std::size_t names = run.starts.size() - 1;
    auto name_end = [&](std::size_t i) { return std::size_t(run.starts[i + 1]) - 1; };
    auto starts_with = [&](std::size_t i) {
        const char* name = base + run.starts[i];
        // For an empty name the first byte read is the next separator or the string's terminator,
        // which a NUL-free text never equals. The length test keeps memcmp inside the name.
        return *name == typed[0] && name_end(i) - run.starts[i] >= typed.size() &&
               memcmp(name, typed.data(), typed.size()) == 0;
    };
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < names && out.size() < kMaxSuggestions; ++i)
        if (starts_with(i)) out.push_back(i);
    if (out.size() == kMaxSuggestions) return out;

    // Then the names that only contain the text, as many as there is room
    // for: seek the text's rarest byte (memchr runs far faster than a
    // general substring search) and compare the whole text around each hit.
    std::size_t k = 0;
    // A byte that occurs nowhere has count 0 and wins, so the first memchr fails and the sweep
    // ends at once.
    for (std::size_t j = 1; j < typed.size(); ++j)
        if (run.counts[std::uint8_t(typed[j])] < run.counts[std::uint8_t(typed[k])]) k = j;
    const char key = typed[k];
    // Finds the last name starting at or before a position, leaving out the closing entry of
    // starts, which belongs to no name. With starts 1, 4, 6, position 4 gives index 1.
    auto name_at = [&](std::size_t at) {
        return std::size_t(std::upper_bound(run.starts.begin(), run.starts.end() - 1, at) -
                           run.starts.begin()) -
               1;
    };
    // Starts at k, and the jump to a next name adds k as well, so at - k cannot drop below zero.
    for (std::size_t from = k; from < size && out.size() < kMaxSuggestions;) {
        const void* hit = memchr(base + from, key, size - from);
        if (!hit) break;
        const std::size_t at = std::size_t(static_cast<const char*>(hit) - base);
        const std::size_t start = at - k;
        if (start + typed.size() > size || memcmp(base + start, typed.data(), typed.size()) != 0) {
            from = at + 1;
            continue;
        }
        // A name counts once, by its first match; one that starts with the
        // text is already in.
        const std::size_t i = name_at(start);
        if (!starts_with(i)) out.push_back(i);
        // Resumes where the key byte would sit if the next name began with the text. For names ab
        // and cab and text ab, the hit in ab is already listed, the search goes on from byte 4 and
        // finds cab's match at 5, giving 0, 1.
        from = (i + 1 < names ? run.starts[i + 1] : size) + k;
    }
    return out;
}

// Compares lower-cased bytes but cuts the label at a character boundary, since a character and its
// lower-case form may differ in length. For Abba and ab, seen grows from a to ab and Ab is
// returned.
std::string matched_prefix(std::string_view label, std::string_view typed_lower) {
    if (typed_lower.empty()) return {};
    std::string seen;
    for (std::size_t i = 0; i < label.size();) {
        const std::size_t at = i;
        library::next_code_point(label, i);
        seen += library::lower_text(label.substr(at, i - at));
        if (seen == typed_lower) return std::string(label.substr(0, i));
        if (!typed_lower.starts_with(seen)) return {};
    }
    return {};
}

std::vector<Suggestion> QueryCompletions::completions(std::string_view text,
                                                      std::size_t cursor) const {
    const auto p = projection_of(library_);
    if (!p) return {};
    const auto token = current_token(text, cursor);
    if (!token) return {};
    const std::string_view t = text.substr(token->start, token->end - token->start);

    // The first colon divides field and value. In artist:ab at offset 0 it stands at 6, so the
    // range to replace is [7, 9), and later colons belong to the value.
    if (const std::size_t colon = t.find(':'); colon != std::string_view::npos) {
        std::string_view name = t.substr(0, colon);
        if (name.find('"') != std::string_view::npos) return {};
        std::string lowered = library::lower_text(name);
        // One leading minus is dropped for the lookup only; it lies outside the replaced range and
        // stays in the input.
        if (lowered.starts_with('-')) lowered.erase(0, 1);
        const auto field = field_named(lowered);
        if (!field) return {};
        const std::string typed = typed_form(t.substr(colon + 1));
        return value_suggestions(p, years_, *field, typed, {token->start + colon + 1, token->end});
    }

    std::string rest = library::lower_text(library::strip_quotes(t));
    std::string negation;
    if (rest.starts_with('-')) {
        negation = "-";
        rest.erase(0, 1);
    }
    // The minus is not counted, so -a is too short for a list while -ar is long enough.
    if (rest.size() < 2) return {};
    std::vector<Suggestion> out;
    auto add = [&](std::string label) {
        Suggestion s;
        s.matched = label.substr(0, std::min(label.size(), t.size()));
        s.replacement = label;
        s.label = std::move(label);
        s.start = token->start;
        s.end = token->end;
        out.push_back(std::move(s));
    };
    for (std::size_t i = 0; i < library::term_field_count; ++i) {
        const auto field = TermField(i);
        const std::string_view name = library::term_field_name(field);
        if (!name.starts_with(rest)) continue;
        // Given a field named artist, typing -ar offers -artist: and, if has_empty_form allows it,
        // a bare -artist as well.
        add(negation + std::string(name) + ":");
        if (!negation.empty() && has_empty_form(field)) add("-" + std::string(name));
    }
    return out;
}

std::vector<Suggestion> FieldCompletions::completions(std::string_view text, std::size_t) const {
    const auto p = projection_of(library_);
    if (!p) return {};
    std::size_t start = 0;
    if (field_ == 4) {
        // Only the part behind the last semicolon is completed, so genres already entered stay.
        // For "rock; ja" the trimmed part is ja and start is 8 - 2 = 6, which leaves the space in
        // place.
        if (const std::size_t semi = text.rfind(';'); semi != std::string_view::npos) {
            const std::string_view after = text.substr(semi + 1);
            start = text.size() - library::trim_start_unicode(after).size();
        }
    }
    const std::string_view part = text.substr(start);
    // An empty field gives no list, but empty text behind a semicolon goes on and lists the first
    // genres of the pool.
    if (part.empty() && start == 0) return {};
    const std::string typed = library::fold_text(part);
    const ValueRange range{start, text.size()};
    switch (field_) {
        case 1:
            return from_pool(p, p->artist_pool.names, p->artist_pool.folded_names, typed, range,
                             false);
        case 2:
            return from_pool(p, p->album_pool.names, p->album_pool.folded_names, typed, range,
                             false);
        case 3:
            return from_pool(p, p->album_artist_pool.names, p->album_artist_pool.folded_names,
                             typed, range, false);
        case 4: {
            const auto& genres = library::genre_summary(*p);
            return from_pool(p, genres.names, genres.folded, typed, range, false);
        }
        default: return {};
    }
}

std::vector<Suggestion> CriteriaCompletions::completions(std::string_view text,
                                                         std::size_t cursor) const {
    const auto token = current_token(text, cursor);
    if (!token) return {};
    const std::string_view t = text.substr(token->start, token->end - token->start);
    if (t.find('"') != std::string_view::npos || t.find(':') != std::string_view::npos) return {};
    const std::string typed = library::lower_text(t);
    if (typed.size() < 2) return {};
    std::vector<Suggestion> out;
    // The colon is part of the replacement, so completing al inserts album: and the value can
    // follow directly.
    for (const char* word : {"artist", "title", "album"}) {
        if (!std::string_view(word).starts_with(typed)) continue;
        Suggestion s;
        s.label = std::string(word) + ":";
        s.matched = matched_prefix(s.label, typed);
        s.replacement = s.label;
        s.start = token->start;
        s.end = token->end;
        out.push_back(std::move(s));
    }
    return out;
}

// The years are computed here once and stay fixed for the provider's life, while the name pools
// are read from the current projection on each request.
std::shared_ptr<QueryCompletions> query_completions_for(services::Library* library) {
    if (!library) return nullptr;
    const auto p = library->projection();
    if (!p) return nullptr;
    return std::make_shared<QueryCompletions>(library::distinct_years(*p),
                                              QPointer<services::Library>(library));
}

std::shared_ptr<FieldCompletions> field_completions_for(std::uint8_t field,
                                                        services::Library* library) {
    if (field < 1 || field > 4 || !library || !library->projection()) return nullptr;
    return std::make_shared<FieldCompletions>(field, QPointer<services::Library>(library));
}

std::shared_ptr<CriteriaCompletions> criteria_completions() {
    return std::make_shared<CriteriaCompletions>();
}

// Code points from 0x10000 up take two UTF-16 units. A position between the two is carried past
// the character: position 1 in a text opening with a four-byte character gives byte 4. A negative
// position gives 0.
std::size_t utf16_to_byte(std::string_view text, int utf16) {
    std::size_t i = 0;
    int units = 0;
    while (i < text.size() && units < utf16) {
        const char32_t c = library::next_code_point(text, i);
        units += c >= 0x10000 ? 2 : 1;
    }
    return i;
}

int byte_to_utf16(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    std::size_t i = 0;
    int units = 0;
    while (i < byte) {
        const char32_t c = library::next_code_point(text, i);
        units += c >= 0x10000 ? 2 : 1;
    }
    return units;
}

}  // namespace zyv::panel_api::suggest
