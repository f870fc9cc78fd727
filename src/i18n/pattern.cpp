/*
 * Reads patterns such as "%artist%/%title%" and uses them in two directions: to guess tags from a
 * file's path, and to render values into a path or a line of text. Parsing splits the pattern into
 * segments of literal, field and skip pieces, and settles there which field each placeholder means
 * in the given context. Matching and rendering both work on that parsed form, so a pattern has to
 * be rendered in the context it was parsed for. Path contexts are strict about empty segments and
 * skips, while the presence context yields one plain string and lets empty parts vanish.
 */
#include "i18n/pattern.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/utf8.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::i18n {

namespace {

using F = PatternField;

// Words the error in the active locale now, and hands the id and arguments to the error as well.
base::Unexpected<base::Error> fail_tr(const char* id, MessageArgs args = {}) {
    return base::fail(base::Error(tr(id, args), id, args));
}

std::string_view fallback_of(PatternField f, PatternContext c) {
    if (c == PatternContext::TagEditor) {
        switch (f) {
            case F::Title: return "Untitled";
            case F::Artist:
            case F::AlbumArtist: return "Unknown Artist";
            case F::Album: return "Unknown Album";
            case F::Genre: return "Unknown Genre";
            case F::Year:
            case F::Date: return "Unknown Year";
            case F::TrackNumber:
            case F::DiscNumber: return "00";
            case F::Comment: return "Unknown";
            default: return "";
        }
    }
    switch (f) {
        case F::Title: return "Capture";
        case F::Album:
        case F::Station: return "Unknown Station";
        case F::Genre: return "Unknown Genre";
        case F::Year: return "Unknown Year";
        case F::Date: return "Unknown Date";
        case F::Source: return "Unknown Source";
        case F::Format: return "Unknown Format";
        default: return "";
    }
}

// "3/12" → "03"; "B2" stays "B2".
std::string two_digit_number(std::string_view value) {
    std::string_view v = text::trim(value.substr(0, value.find('/')));
    std::string_view digits = v;
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    std::uint32_t n = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || digits[0] == '-' || r.ec != std::errc() ||
        r.ptr != digits.data() + digits.size())
        return std::string(v);
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string field_value(PatternField f, const PatternValues& values, PatternContext c,
                        const SafeFileStem& safe) {
    std::string value;
    if (f != F::NoField || c == PatternContext::TagEditor) {
        for (const auto& [field, v] : values) {
            if (field == f) {
                value = std::string(text::trim(v));
                break;
            }
        }
    }
    if (!is_path_context(c)) return value;
    if (c == PatternContext::TagEditor && (f == F::TrackNumber || f == F::DiscNumber))
        value = two_digit_number(value);
    std::string_view fallback = f == F::NoField ? std::string_view{} : fallback_of(f, c);
    if (safe) return safe(value, fallback);
    return value.empty() ? std::string(fallback) : value;
}

// Matches by backtracking. A field or skip first takes the shortest non-blank prefix and grows by
// one code point until the remaining pieces fit. With "%artist% - %title%", the text "A - B - C"
// gives artist "A" and title "B - C". Recursion goes one level deeper per piece.
bool match_pieces(const std::vector<PatternPiece>& pieces, std::size_t at, std::string_view rest,
                  std::vector<GuessEntry>& entries) {
    // The whole text has to be used up; leftover characters send the caller back to try a longer
    // prefix.
    if (at == pieces.size()) return rest.empty();
    const auto& piece = pieces[at];
    if (const auto* lit = std::get_if<LiteralPiece>(&piece)) {
        if (!rest.starts_with(lit->text)) return false;
        return match_pieces(pieces, at + 1, rest.substr(lit->text.size()), entries);
    }
    const auto* field = std::get_if<FieldPiece>(&piece);
    // Skips, and placeholders without a field in this context, consume text but leave no entry.
    bool records = field != nullptr && field->field != F::NoField;
    std::size_t mark = entries.size();
    std::size_t end = 0;
    while (end < rest.size()) {
        text::next_code_point(rest, end);
        std::string_view candidate = text::trim(rest.substr(0, end));
        // Blanks alone do not satisfy a field, so it always matches at least one visible
        // character.
        if (candidate.empty()) continue;
        if (records) entries.emplace_back(field->field, std::string(candidate));
        if (match_pieces(pieces, at + 1, rest.substr(end), entries)) return true;
        // Throws away what the failed attempt recorded, so the next candidate starts from the same
        // entries.
        entries.resize(mark);
    }
    return false;
}

}  // namespace

// The component has to match from end to end. On failure the entries are left as they were on
// entry.
bool match_path_segment(const std::vector<PatternPiece>& pieces, std::string_view component,
                        std::vector<GuessEntry>& entries) {
    std::size_t mark = entries.size();
    if (match_pieces(pieces, 0, component, entries)) return true;
    entries.resize(mark);
    return false;
}

std::optional<std::vector<GuessEntry>> guess_tags_from_path(const ParsedPattern& pattern,
                                                            const std::filesystem::path& path) {
    std::vector<GuessEntry> entries;
    // An empty pattern asks for nothing, which is a success with no entries and not a failed
    // match.
    if (pattern.empty()) return entries;
    // Named components, innermost first: the stem, then each enclosing folder.
    std::vector<std::string> components;
    // For "Abba/SOS.flac" and a pattern of two segments, this collects "SOS" and then "Abba".
    std::filesystem::path at = path;
    while (components.size() < pattern.size()) {
        std::string name = at.filename().string();
        // Also ends the walk when the path has fewer folders than the pattern has segments.
        if (name.empty() || name == "." || name == "..") return std::nullopt;
        if (components.empty()) {
            std::size_t dot = name.rfind('.');
            // Only the last extension goes: "live.2019.flac" keeps "live.2019". A name whose only
            // dot comes first, such as ".hidden", stays whole.
            if (dot != std::string::npos && dot != 0) name.resize(dot);
        }
        // Matching steps through code points, so a name that is not valid UTF-8 is refused.
        if (!base::utf8::is_valid(name)) return std::nullopt;
        components.push_back(std::move(name));
        if (!at.has_parent_path() || at.parent_path() == at) {
            // No folder is left above. The cleared path has an empty filename, so another round
            // returns nothing instead of looping at the root.
            at.clear();
        } else {
            at = at.parent_path();
        }
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Components run from the inside out and pattern segments from the outside in, hence the
        // mirrored index.
        if (!match_path_segment(pattern[i], components[pattern.size() - 1 - i], entries))
            return std::nullopt;
    }
    // One entry per field: its last occurrence, in the order of those occurrences.
    std::vector<GuessEntry> kept;
    // Walking backwards meets the last occurrence first. Title A, artist B, title C keeps title C
    // and artist B, and the reversal below puts the artist first again.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        bool seen = false;
        for (const auto& k : kept) seen = seen || k.first == it->first;
        if (!seen) kept.push_back(std::move(*it));
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

bool is_path_context(PatternContext context) {
    return context != PatternContext::Presence;
}

// The comparison is exact, so "Artist" is unknown. So is the empty name, which means "%%" is an
// error and not a literal percent sign.
base::Result<Placeholder> placeholder_from_name(std::string_view name) {
    struct Entry {
        std::string_view name;
        Placeholder p;
    };
    static constexpr Entry table[] = {
        {"artist", Placeholder::Artist},
        {"albumartist", Placeholder::AlbumArtist},
        {"album artist", Placeholder::AlbumArtist},
        {"album", Placeholder::Album},
        {"title", Placeholder::Title},
        {"track", Placeholder::Track},
        {"tracknumber", Placeholder::Track},
        {"disc", Placeholder::Disc},
        {"discnumber", Placeholder::Disc},
        {"year", Placeholder::Year},
        {"date", Placeholder::Date},
        {"genre", Placeholder::Genre},
        {"comment", Placeholder::Comment},
        {"station", Placeholder::Station},
        {"source", Placeholder::Source},
        {"format", Placeholder::Format},
        {"skip", Placeholder::Skip},
        {"dummy", Placeholder::Skip},
        {"ignore", Placeholder::Skip},
    };
    for (const auto& e : table)
        if (e.name == name) return e.p;
    return fail_tr("tags-guess-unknown-placeholder", {{"name", std::string(name)}});
}

namespace {

// What the tag editor and the presence lines both read from a track's tags.
std::optional<PatternField> tag_field(Placeholder p) {
    using P = Placeholder;
    switch (p) {
        case P::Artist: return F::Artist;
        case P::AlbumArtist: return F::AlbumArtist;
        case P::Album: return F::Album;
        case P::Title: return F::Title;
        case P::Track: return F::TrackNumber;
        case P::Year:
        // Both names read the year field here, so "%date%" and "%year%" give the same value.
        case P::Date: return F::Year;
        case P::Genre: return F::Genre;
        default: return std::nullopt;
    }
}

}  // namespace

// A placeholder that means nothing in a context gives NoField and not an error: "%track%" parses
// for a capture but finds no value there.
PatternField field_in_context(Placeholder p, PatternContext c) {
    using P = Placeholder;
    switch (c) {
        case PatternContext::TagEditor:
            if (auto f = tag_field(p)) return *f;
            switch (p) {
                case P::Disc: return F::DiscNumber;
                case P::Comment: return F::Comment;
                default: return F::NoField;
            }
        case PatternContext::Capture:
            switch (p) {
                case P::Artist: return F::Artist;
                case P::Album:
                // A capture takes its album from the station, so both names give the same field.
                case P::Station: return F::Station;
                case P::Title: return F::Title;
                case P::Year: return F::Year;
                case P::Date: return F::Date;
                case P::Genre: return F::Genre;
                case P::Source: return F::Source;
                case P::Format: return F::Format;
                default: return F::NoField;
            }
        case PatternContext::Presence:
            if (auto f = tag_field(p)) return *f;
            switch (p) {
                case P::Station: return F::Station;
                case P::Source: return F::Source;
                case P::Format: return F::Format;
                default: return F::NoField;
            }
    }
    return F::NoField;
}

base::Result<ParsedPattern> parse_pattern(std::string_view pattern, PatternContext context) {
    std::vector<std::string_view> raw;
    if (is_path_context(context)) {
        std::size_t start = 0;
        // Runs one step past the end so that the last segment is stored too; an empty pattern
        // gives one empty segment. The split comes before placeholders are read, so a slash inside
        // "%...%" cuts the placeholder in two.
        for (std::size_t i = 0; i <= pattern.size(); ++i) {
            if (i == pattern.size() || pattern[i] == '/') {
                raw.push_back(pattern.substr(start, i - start));
                start = i + 1;
            }
        }
    } else {
        // A slash is ordinary text here, so the pattern stays in one segment.
        raw.push_back(pattern);
    }
    ParsedPattern out;
    bool any_field = false;
    for (std::string_view seg : raw) {
        std::vector<PatternPiece> pieces;
        std::size_t i = 0;
        while (i < seg.size()) {
            std::size_t open = seg.find('%', i);
            // Literal text runs up to the next "%" or, when there is none, to the end of the
            // segment.
            if (open != i) {
                std::size_t end = open == std::string_view::npos ? seg.size() : open;
                pieces.emplace_back(std::in_place_type<LiteralPiece>,
                                    LiteralPiece{std::string(seg.substr(i, end - i))});
                i = end;
                continue;
            }
            std::size_t close = seg.find('%', open + 1);
            if (close == std::string_view::npos) return fail_tr("tags-guess-unclosed");
            auto p = placeholder_from_name(seg.substr(open + 1, close - open - 1));
            if (!p) return base::fail(p.error());
            if (*p == Placeholder::Skip) {
                pieces.emplace_back(std::in_place_type<SkipPiece>);
            } else {
                pieces.emplace_back(std::in_place_type<FieldPiece>,
                                    FieldPiece{field_in_context(*p, context)});
                // A placeholder that maps to NoField counts as well; a skip does not.
                any_field = true;
            }
            i = close + 1;
        }
        out.push_back(std::move(pieces));
    }
    // A path made only of literals would be the same for every file. Other contexts accept plain
    // text.
    if (is_path_context(context) && !any_field) return fail_tr("tags-guess-no-placeholders");
    return out;
}

// Removes each empty field with one neighbouring literal, the one after it or else the one before.
// With the artist empty, "%artist% - %title%" leaves just the title; with the title empty, just
// the artist. An empty middle field in "A - %album% - C" leaves "A - C".
void pattern_token_tidy(std::vector<RenderedPiece>& pieces) {
    std::size_t i = 0;
    while (i < pieces.size()) {
        if (!pieces[i].is_field || !pieces[i].text.empty()) {
            ++i;
            continue;
        }
        if (i + 1 < pieces.size() && !pieces[i + 1].is_field) {
            pieces.erase(pieces.begin() + std::ptrdiff_t(i + 1));
        } else if (i > 0 && !pieces[i - 1].is_field) {
            pieces.erase(pieces.begin() + std::ptrdiff_t(i - 1));
            // The literal before the field is gone, so the field has moved down one place and the
            // index has to follow.
            --i;
        }
        pieces.erase(pieces.begin() + std::ptrdiff_t(i));
    }
}

std::string clean_path_segment(std::string_view segment) {
    // Until nothing changes, so no segment is left as "." or "..".
    std::string_view s = segment;
    // The starting size is one too large so that the first pass runs. Stripping can expose more:
    // ". .a" becomes " .a" after one pass and "a" after the next. A segment of dots alone ends up
    // empty.
    for (std::size_t before = s.size() + 1; s.size() != before;) {
        before = s.size();
        s = text::trim(s);
        while (!s.empty() && s.front() == '.') s.remove_prefix(1);
        while (!s.empty() && s.back() == '.') s.remove_suffix(1);
    }
    return std::string(s);
}

// Returns a path in path contexts and a string otherwise. Each segment is filled, tidied and
// joined on its own, and in a path the first segment that comes out empty fails the whole call.
base::Result<RenderedPattern> render_pattern(const ParsedPattern& pattern,
                                             const PatternValues& values, PatternContext context,
                                             const SafeFileStem& safe) {
    bool path_mode = is_path_context(context);
    std::filesystem::path path;
    std::string joined;
    for (std::size_t s = 0; s < pattern.size(); ++s) {
        std::vector<RenderedPiece> pieces;
        for (const auto& piece : pattern[s]) {
            if (const auto* lit = std::get_if<LiteralPiece>(&piece)) {
                pieces.push_back({false, lit->text});
            } else if (const auto* f = std::get_if<FieldPiece>(&piece)) {
                pieces.push_back({true, field_value(f->field, values, context, safe)});
            } else if (path_mode) {
                // A skip has no value to write, so it cannot name part of a path; elsewhere it is
                // passed over.
                return fail_tr("tags-guess-skip-renders-nothing");
            }
        }
        // Runs while fields and literals are still separate pieces; once joined, a stray separator
        // could not be told from a value.
        pattern_token_tidy(pieces);
        std::string text;
        for (const auto& p : pieces) text += p.text;
        if (path_mode) {
            std::string segment = clean_path_segment(text);
            if (segment.empty()) return fail_tr("tags-guess-empty-segment");
            path /= segment;
        } else {
            if (s > 0) joined += '/';
            joined += text;
        }
    }
    if (path_mode) return RenderedPattern{std::move(path)};
    // Trims once more, since literals at either end may carry blanks.
    return RenderedPattern{std::string(text::trim(joined))};
}

}  // namespace zyv::i18n
