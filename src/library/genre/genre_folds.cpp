/*
 * Stores genre folds in the genre_meta table and answers name lookups from a separate table in
 * memory. load_genre_folds resolves the stored rows to final targets, set_genre_aliases publishes
 * such a map, and canonical_genre reads it from any thread. The functions that write folds touch
 * the database alone, so lookups change once a caller loads the folds again and installs them. The
 * casing helpers at the end use neither table.
 */
#include "library/genre/genre_folds.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <shared_mutex>

#include "base/utf8.h"
#include "library/genre/genre_split.h"
#include "library/store/query_helpers.h"
#include "library/text_trim.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

// Guards the pointer in alias_table, not the map behind it: the map is const once published, so
// readers search it without the lock.
std::shared_mutex& alias_lock() {
    static std::shared_mutex m;
    return m;
}
// Null means that no aliases are installed.
std::shared_ptr<const GenreFolds>& alias_table() {
    static std::shared_ptr<const GenreFolds> table;
    return table;
}

}  // namespace

base::Result<GenreFolds> load_genre_folds(sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT name, fold_into FROM genre_meta WHERE fold_into <> ''");
    if (!st) return base::fail(st.error());
    GenreFolds raw;
    ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        raw[std::string(s.text(0))] = std::string(s.text(1));
        return {};
    }));
    GenreFolds out;
    // Follows each stored target through further folds. With rock → Pop and pop → Music, "rock"
    // starts at "Pop", finds the row "pop" and ends at "Music". Targets keep their spelling and
    // are lower-cased just for the lookup.
    for (const auto& [name, target] : raw) {
        std::string current = target;
        // The bound ends walks caught in a loop that does not contain `name`: with a → b, b → c
        // and c → b, the walk from "a" would otherwise circle between b and c forever.
        for (std::size_t step = 0; step < raw.size(); ++step) {
            const auto next = raw.find(lower_full(current));
            if (next == raw.end()) break;
            // Stops one step before returning to `name`, so a → b and b → a keep their stored
            // targets.
            if (lower_full(next->second) == name) break;
            current = next->second;
        }
        out[name] = current;
    }
    return out;
}

base::Result<> fold_genre(sqlite::Connection& conn, std::string_view name, std::string_view into) {
    const std::string n = lower_full(trim_unicode(name));
    std::string t(trim_unicode(into));
    if (n.empty() || t.empty()) return {};
    auto folds = load_genre_folds(conn);
    if (!folds) return base::fail(folds.error());
    // Stores the target's own final target: with pop → Music present, folding rock into Pop writes
    // rock → Music and adds no chain.
    if (const auto it = folds->find(lower_full(t)); it != folds->end()) t = it->second;
    // Tested after the target is resolved, so folding rock into Pop while pop is folded into Rock
    // is caught here and writes no loop.
    if (lower_full(t) == n) return {};
    auto ins = conn.cached(
        "INSERT INTO genre_meta (name, fold_into) VALUES (?1, ?2) "
        "ON CONFLICT(name) DO UPDATE SET fold_into = excluded.fold_into");
    if (!ins) return base::fail(ins.error());
    ZYV_TRY((*ins)->bind_all(n, t));
    ZYV_TRY((*ins)->run());
    // Moves the genres that pointed at `n` along with it: indie → Rock becomes indie → Music when
    // rock is folded into Music. The row written above is left alone, as its target differs from
    // `n`.
    auto upd = conn.cached("UPDATE genre_meta SET fold_into = ?2 WHERE LOWER(fold_into) = ?1");
    if (!upd) return base::fail(upd.error());
    ZYV_TRY((*upd)->bind_all(n, t));
    return (*upd)->run();
}

// `name` is the fold target here: every genre folded into it is released at once. The rows stay
// with an empty fold_into, which load_genre_folds passes over; the result is the number released.
base::Result<std::int64_t> unfold_genre(sqlite::Connection& conn, std::string_view name) {
    auto st = conn.prepare("UPDATE genre_meta SET fold_into = '' WHERE LOWER(fold_into) = LOWER(?1)");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, name));
    ZYV_TRY(st->run());
    return conn.changes();
}

// Matches the stored target of each row, not the end of a chain.
base::Result<std::vector<std::string>> genre_fold_members(sqlite::Connection& conn, std::string_view name) {
    auto st = conn.prepare("SELECT name FROM genre_meta WHERE LOWER(fold_into) = LOWER(?1) ORDER BY name");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, name));
    std::vector<std::string> out;
    ZYV_TRY(detail::each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        out.emplace_back(s.text(0));
        return {};
    }));
    return out;
}

void set_genre_aliases(GenreFolds folds) {
    std::shared_ptr<const GenreFolds> next;
    // An empty map is kept as null, which lets canonical_genre return before it lower-cases the
    // name.
    if (!folds.empty()) next = std::make_shared<const GenreFolds>(std::move(folds));
    std::shared_ptr<const GenreFolds> old;
    {
        std::unique_lock lock(alias_lock());
        old = std::exchange(alias_table(), std::move(next));
    }
    // `old` is freed here, outside the lock, unless a reader still holds it.
}

// Copies the shared pointer under the lock and searches after releasing it. The copy keeps the map
// alive if another thread installs a new one meanwhile.
std::string canonical_genre(std::string_view name) {
    std::shared_ptr<const GenreFolds> table;
    {
        std::shared_lock lock(alias_lock());
        table = alias_table();
    }
    if (!table) return std::string(name);
    const auto it = table->find(lower_full(name));
    return it == table->end() ? std::string(name) : it->second;
}

std::vector<std::string> canonical_genres(std::string_view value) {
    std::vector<std::string> out;
    GenreSplit split = split_genres(value);
    while (auto name = next_genre(split)) out.push_back(canonical_genre(*name));
    return out;
}

// Words end at a space or a hyphen, and those bytes are copied as they are, so runs of them
// survive: "hip-hop and RnB" gives "Hip-Hop And RnB".
std::string title_case_genre(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(" -", i), text.size());
        const std::string_view word = text.substr(i, end - i);
        bool has_upper = false;
        for (std::size_t k = 0; k < word.size() && !has_upper;) {
            const base::utf8::Char c = base::utf8::decode(word, k);
            has_upper = c.valid && u_hasBinaryProperty(UChar32(c.cp), UCHAR_UPPERCASE);
            k += c.size;
        }
        if (!has_upper && !word.empty()) {
            const base::utf8::Char c = base::utf8::decode(word, 0);
            if (c.valid) {
                icu::UnicodeString first(UChar32(c.cp));
                // Upper-cased as a string because one character can become several ("ß" gives
                // "SS"); the root locale keeps the result independent of the user's language.
                first.toUpper(icu::Locale::getRoot());
                first.toUTF8String(out);
                out.append(word.substr(c.size));
            } else {
                out.append(word);
            }
        } else {
            out.append(word);
        }
        if (end >= text.size()) break;
        out.push_back(text[end]);
        i = end + 1;
    }
    return out;
}

std::string tidy_genre_list(std::string_view text) {
    GenreSplit split = split_genres(text);
    std::string out;
    while (auto g = next_genre(split)) {
        if (!out.empty()) out += "; ";
        out += title_case_genre(*g);
    }
    return out;
}

}  // namespace zyv::library
