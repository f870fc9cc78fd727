/*
 * Builds a key from the main artist and the bare title, so that versions of one song meet in one
 * text. Both are lower-cased first, because the separator and version word tables are lower-case;
 * the artist is then cut at its first credit and the title loses version suffixes until none is
 * left. Punctuation goes last, since the cutting needs the brackets, dashes and commas.
 * dedupe_by_song uses such keys to keep one id per song.
 */
#include "library/song/song_key.h"

#include <algorithm>
#include <array>

#include "base/utf8.h"
#include "library/text_trim.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

// The spaces keep letters inside a word from matching, as the ft in "swift". A plain "&" cuts too:
// "simon & garfunkel" gives "simon".
constexpr std::array<std::string_view, 10> kCreditSeparators = {
    " feat.", " feat ", " featuring ", " ft.", " ft ", " with ", " vs.", " vs ", " & ", ","};

constexpr std::array<std::string_view, 37> kVersionWords = {
    "acoustic", "alternate", "anniversary", "bonus", "clean", "cover", "deluxe", "demo",
    "demos", "edit", "edits", "explicit", "extended", "feat", "featuring", "ft",
    "instrumental", "karaoke", "live", "mix", "mixes", "mono", "radio", "recorded",
    "reissue", "remaster", "remastered", "remix", "remixed", "session", "sessions", "single",
    "stereo", "take", "unplugged", "version", "versions"};

// One pass of the bracket and " - " rule; false when nothing more comes off.
bool strip_version(std::string& t) {
    std::string_view s = trim_end_unicode(t);
    bool version = false;
    // Peels bracket groups off the end and remembers whether one held a version word. In "song
    // (live) [2011]" both go, as "live" vouches for the pair; "song (part 2)" has none, so t stays
    // as it was.
    while (!s.empty() && (s.back() == ')' || s.back() == ']')) {
        const char open = s.back() == ')' ? '(' : '[';
        const std::size_t at = s.substr(0, s.size() - 1).rfind(open);
        if (at == std::string_view::npos) break;
        version = version || has_version_word(s.substr(at + 1, s.size() - at - 2));
        s = trim_end_unicode(s.substr(0, at));
    }
    if (version) {
        t = std::string(s);
        // A title that was all brackets, such as "(live)", ends up empty: the false stops the loop
        // and song_key gives no key.
        return !t.empty();
    }
    const std::size_t dash = t.rfind(" - ");
    // Only the text after the last dash is tested. True asks for another pass, so "song (remix) -
    // live" first becomes "song (remix)", then "song".
    if (dash != std::string::npos && has_version_word(std::string_view(t).substr(dash + 3))) {
        t = std::string(trim_end_unicode(std::string_view(t).substr(0, dash)));
        return true;
    }
    return false;
}

}  // namespace

bool has_version_word(std::string_view text) {
    const auto n = static_cast<int32_t>(text.size());
    int32_t word_start = -1;
    auto check = [&](int32_t end) {
        if (word_start < 0) return false;
        const auto word = text.substr(static_cast<std::size_t>(word_start),
                                      static_cast<std::size_t>(end - word_start));
        word_start = -1;
        return std::find(kVersionWords.begin(), kVersionWords.end(), word) != kVersionWords.end();
    };
    for (int32_t i = 0; i < n;) {
        const int32_t start = i;
        const base::utf8::Char c = base::utf8::decode(text, std::size_t(i));
        i += int32_t(c.size);
        if (c.valid && is_alnum_cp(c.cp)) {
            if (word_start < 0) word_start = start;
        } else if (check(start)) {
            return true;
        }
    }
    // A word that runs to the end of the text has no character after it to trigger the check.
    return check(n);
}

std::optional<std::string> song_key(std::string_view artist, std::string_view title) {
    const std::string a = lower_full(artist);
    std::size_t cut = a.size();
    // The earliest separator wins, whatever its place in the table; a missing one gives npos, the
    // largest value, and leaves cut alone.
    for (std::string_view sep : kCreditSeparators) cut = std::min(cut, a.find(sep));
    const std::string artist_part = alnum_only(std::string_view(a).substr(0, cut));

    std::string t = lower_full(trim_unicode(title));
    while (strip_version(t)) {
    }
    const std::string title_part = alnum_only(t);
    if (artist_part.empty() || title_part.empty()) return std::nullopt;
    // Neither part can contain the separator, so "ab" with "c" and "a" with "bc" stay different
    // keys.
    return artist_part + '\x01' + title_part;
}

std::vector<std::int64_t> dedupe_by_song(const std::vector<std::int64_t>& ids,
                                         const std::unordered_map<std::int64_t, std::string>& keys,
                                         const std::unordered_set<std::string>& exclude,
                                         std::size_t limit) {
    std::vector<std::int64_t> out;
    if (limit == 0) return out;
    // Without keys nothing can be excluded or count as a repeat, so the first ids are taken as
    // they are.
    if (keys.empty()) {
        out.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(limit, ids.size())));
        return out;
    }
    std::unordered_set<std::string> taken;
    for (std::int64_t id : ids) {
        if (out.size() >= limit) break;
        const auto it = keys.find(id);
        if (it != keys.end()) {
            // Dropped ids don't use up the limit: ids 1, 2, 3 with keys k, k and none and a limit
            // of 2 give 1 and 3.
            if (exclude.count(it->second) || !taken.insert(it->second).second) continue;
        }
        out.push_back(id);
    }
    return out;
}

}  // namespace zyv::library
