/*
 * Cuts an artist tag into the names it credits and makes the keys by which names are compared. The
 * split runs in stages: the tag at semicolons and slashes, each segment at featuring markers, each
 * piece at commas, after which comma parts are rejoined where the caller's `known` accepts the
 * longer name. A part that stays alone is also cut at " & ", with the whole name kept in front. No
 * state is held between calls, and is_known_artist needs a set whose keys were built by
 * artist_key.
 */
#include "panels/biography/artist_credits.h"

#include <algorithm>
#include <cctype>

#include "library/fold_text.h"
#include "net/providers/matching.h"

namespace zyv::panels::biography {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Lowers byte by byte, so the result is as long as the input and an offset found in it also fits
// the original text.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The pieces of one segment between featuring markers.
void featuring_pieces(std::string_view segment, std::vector<std::string>& out) {
    // Each marker has a space at both ends, so the "ft" inside "Daft Punk" cuts nothing.
    static constexpr std::string_view kMarkers[] = {" feat. ", " ft. ", " featuring ", " feat ",
                                                    " ft "};
    const std::string low = lower(segment);
    std::size_t from = 0;
    while (true) {
        std::size_t best = std::string::npos, length = 0;
        for (auto m : kMarkers) {
            const auto at = low.find(m, from);
            // npos is the largest value, so a missing marker never wins and the earliest one does.
            // In "A feat. B" that is offset 1 with length 7, and the next piece starts at 8.
            if (at < best) {
                best = at;
                length = m.size();
            }
        }
        const auto piece =
            trim(segment.substr(from, best == std::string::npos ? std::string::npos : best - from));
        if (!piece.empty()) out.emplace_back(piece);
        if (best == std::string::npos) return;
        from = best + length;
    }
}

std::vector<std::string> comma_parts(std::string_view piece) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= piece.size()) {
        const auto at = piece.find(',', from);
        const auto part = trim(
            piece.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (!part.empty()) parts.emplace_back(part);
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::string> split_artist_credits(std::string_view tag,
                                              const std::function<bool(std::string_view)>& known) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (from <= tag.size()) {
        const auto at = tag.find_first_of(";/", from);
        featuring_pieces(
            tag.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from),
            pieces);
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    std::vector<std::string> names;
    for (const auto& piece : pieces) {
        const auto parts = comma_parts(piece);
        for (std::size_t j = 0; j < parts.size();) {
            std::size_t end = j + 1;
            std::string name = parts[j];
            // The longest run of parts the library knows as one name, unless
            // every part of it is a name of its own.
            for (std::size_t e = parts.size(); e >= j + 2; --e) {
                std::string joined = parts[j];
                // With "Earth, Wind & Fire" known but "Earth" not, the two parts become one name.
                // If "A", "B" and "A, B" are all known, A and B stay apart.
                bool some_unknown = !known(parts[j]);
                for (std::size_t k = j + 1; k < e; ++k) {
                    joined += ", " + parts[k];
                    if (!known(parts[k])) some_unknown = true;
                }
                if (some_unknown && known(joined)) {
                    name = std::move(joined);
                    end = e;
                    break;
                }
            }
            names.push_back(name);
            // A joined name skips this step, so the ampersand in "Earth, Wind & Fire" does not cut
            // it.
            if (end == j + 1) {
                std::vector<std::string> amp;
                std::size_t f = 0;
                std::string_view n = name;
                while (f <= n.size()) {
                    const auto at = n.find(" & ", f);
                    const auto part = trim(n.substr(
                        f, at == std::string_view::npos ? std::string_view::npos : at - f));
                    if (!part.empty()) amp.emplace_back(part);
                    if (at == std::string_view::npos) break;
                    f = at + 3;
                }
                // A name without " & " comes back as its own single part and would be listed
                // twice.
                if (amp.size() >= 2) names.insert(names.end(), amp.begin(), amp.end());
            }
            j = end;
        }
    }
    return names;
}

std::string lookup_key(std::string_view name) {
    return net::normalize_match_text(name);
}

// Folds before normalizing, unlike lookup_key, so spellings that fold alike share one key.
std::string artist_key(std::string_view name) {
    return net::normalize_match_text(zyv::library::fold_text(name));
}

bool is_known_artist(const std::unordered_set<std::string>& keys, std::string_view name) {
    return keys.contains(artist_key(name));
}

}  // namespace zyv::panels::biography
