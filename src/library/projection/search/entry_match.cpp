// The query's terms tested on a queue, history or playlist entry's own
// fields, folded at test time.

#include <filesystem>
#include <string>

#include "library/fold_text.h"
#include "library/projection/search.h"
#include "library/projection/search/row_test.h"
#include "library/projection/source_labels.h"
#include "library/projection/text_helpers.h"

namespace zyv::library {

using search_detail::contains;

// Gives the folder part of a path as text: "/music/jazz/a.flac" yields "/music/jazz". An empty
// path, or one that is only a root such as "/", has no relative part and yields an empty string.
std::string entry_folder(std::string_view path) {
    const std::filesystem::path fp{std::string(path)};
    if (!fp.has_relative_path()) return {};
    return lossy_utf8(fp.parent_path().native());
}

// Terms are joined by AND: the first one that fails ends the test, and an empty list matches every
// entry. Only the entry's side is folded here, so each term's text must arrive already folded.
bool entry_matches_query(const std::vector<QueryTerm>& terms, const EntryFields& e) {
    for (const auto& t : terms) {
        bool hit = false;
        if (!t.field) {
            hit = contains(fold_text(e.title), t.text) || contains(fold_text(e.artist), t.text) ||
                  contains(fold_text(e.album_artist), t.text) ||
                  contains(fold_text(e.album), t.text) || contains(fold_text(e.genre), t.text);
        } else {
            const TermField f = *t.field;
            std::string_view text;
            switch (f) {
                case TermField::Title: text = e.title; break;
                case TermField::Artist: text = e.artist; break;
                case TermField::AlbumArtist: text = e.album_artist; break;
                case TermField::Album: text = e.album; break;
                case TermField::Genre: text = e.genre; break;
                case TermField::Codec: text = e.codec; break;
                default: break;
            }
            // This return comes before the mode is looked at, so an Exclude or Empty term on such
            // a field rejects the entry too.
            if (f == TermField::Comment || is_numeric_field(f)) return false;
            if (t.mode == TermMode::Empty) {
                // A year of 0 counts as no year.
                hit = f == TermField::Year ? e.year == 0 : text.empty();
            } else if (f == TermField::Year) {
                // Compared as text, so part of a year is enough: 199 finds 1994.
                hit = contains(number_text(e.year), t.text);
            } else if (f == TermField::Source) {
                hit = source_matches(e.source, t.text);
            } else if (f == TermField::Folder) {
                // The file name is cut off first, so it cannot satisfy a folder term.
                hit = contains(fold_text(entry_folder(e.path)), t.text);
            } else {
                hit = contains(fold_text(text), t.text);
            }
        }
        // Fails on a miss in the other modes and on a hit in Exclude.
        if (hit == (t.mode == TermMode::Exclude)) return false;
    }
    return true;
}

// The values are positional, so their order must stay that of FoldedEntry's members.
FoldedEntry fold_entry(const EntryFields& e) {
    return {fold_text(e.title), fold_text(e.artist), fold_text(e.album_artist), fold_text(e.album),
            fold_text(e.genre)};
}

// Spares refolding the five texts for each unfielded term. `f` must hold the folds of this same
// `e`, or fielded and unfielded terms would judge different texts.
bool entry_matches_query(const std::vector<QueryTerm>& terms, const EntryFields& e,
                         const FoldedEntry& f) {
    for (const auto& t : terms) {
        if (t.field) {
            // One fielded term alone answers exactly as it does among the others.
            if (!entry_matches_query(std::vector<QueryTerm>{t}, e)) return false;
            continue;
        }
        const bool hit = contains(f.title, t.text) || contains(f.artist, t.text) ||
                         contains(f.album_artist, t.text) || contains(f.album, t.text) ||
                         contains(f.genre, t.text);
        if (hit == (t.mode == TermMode::Exclude)) return false;
    }
    return true;
}

}  // namespace zyv::library
