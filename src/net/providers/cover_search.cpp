/*
 * Gathers cover candidates from the enabled providers and keeps the merged list in a process-wide
 * cache. find_cover_art reads the switches, forms a key from match_key and those switches, and
 * computes only when the cache has no list for it. The computation asks the providers one after
 * another through the CoverProvider interface, joins what they return and sorts it by area.
 */
#include "net/providers/cover_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "net/deezer/deezer.h"
#include "net/itunes/itunes.h"
#include "net/lastfm/metadata.h"
#include "net/providers/chain_cache.h"
#include "net/providers/matching.h"
#include "net/providers/switches.h"

namespace zyv::net {
namespace {

// normalize_match_text turns control characters into blanks, so this separator cannot occur inside
// a normalised field and neighbouring fields cannot run together.
constexpr char kSep = '\x1f';

class Itunes final : public CoverProvider {
public:
    const char* provider_name() const override { return "itunes"; }
    base::Result<std::vector<CoverCandidate>> search(const TrackQuery& q) const override {
        return itunes_album_search(q);
    }
};
class Deezer final : public CoverProvider {
public:
    const char* provider_name() const override { return "deezer"; }
    base::Result<std::vector<CoverCandidate>> search(const TrackQuery& q) const override {
        return deezer_album_search(q);
    }
};
class LastfmArt final : public CoverProvider {
public:
    const char* provider_name() const override { return "lastfm"; }
    base::Result<std::vector<CoverCandidate>> search(const TrackQuery& q) const override {
        return lastfm_album_art(q);
    }
};

// A function-local static is built on first use, and the language makes that safe when several
// threads arrive together.
ChainCache<CoverCandidate>& cover_cache() {
    static ChainCache<CoverCandidate> cache;
    return cache;
}

// The limits are tested before the cast, because casting an out-of-range double to an integer is
// undefined. The upper literal rounds to 2^63 as a double, hence >= and not >.
std::int64_t whole_seconds(double d) {
    if (std::isnan(d)) return 0;
    const double r = std::round(d);
    if (r >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

}  // namespace

// Spellings that normalise alike share an entry: "AC/DC" and "ac dc" give the same field, and
// durations of 214.6 and 215.4 both give 215.
std::string match_key(const TrackQuery& query) {
    std::string key = normalize_match_text(query.artist);
    key += kSep;
    key += normalize_match_text(query.title);
    key += kSep;
    key += normalize_match_text(query.album);
    key += kSep;
    key += std::to_string(query.duration ? whole_seconds(*query.duration) : -1);
    return key;
}

base::Result<std::vector<CoverCandidate>> find_cover_art(const TrackQuery& query) {
    // One snapshot serves both the key and the computation, so a list is stored under the very
    // switches it was made with. Changing a switch leads to another key, not to a stale list.
    const CoverSwitches on = cover_switches();
    std::string key = match_key(query);
    for (bool flag : {on.itunes, on.deezer, on.lastfm_art}) {
        key += kSep;
        key += flag ? "true" : "false";
    }
    return cover_cache().lookup(key, [&]() -> base::Result<std::vector<CoverCandidate>> {
        static const Itunes itunes;
        static const Deezer deezer;
        static const LastfmArt lastfm;
        // The order of asking is the order of the result among equal sizes.
        const std::pair<bool, const CoverProvider*> providers[] = {
            {on.itunes, &itunes}, {on.deezer, &deezer}, {on.lastfm_art, &lastfm}};
        std::vector<CoverCandidate> all;
        std::optional<base::Error> first_failure;
        for (const auto& [enabled, provider] : providers) {
            if (!enabled) continue;
            auto found = provider->search(query);
            if (!found) {
                if (!first_failure) first_failure = found.error();
                continue;
            }
            all.insert(all.end(), std::make_move_iterator(found->begin()),
                       std::make_move_iterator(found->end()));
        }
        // One provider's failure does not stop the others, and any candidate found makes the whole
        // look-up a success, which the cache then keeps. An empty list without a failure is a
        // success too.
        if (all.empty() && first_failure) return base::fail(*first_failure);
        // Areas as 32-bit products, as the providers report them.
        auto area = [](const CoverCandidate& c) { return std::uint32_t(c.width * c.height); };
        std::ranges::stable_sort(all, [&](const CoverCandidate& a, const CoverCandidate& b) {
            return area(a) > area(b);
        });
        return all;
    });
}

}  // namespace zyv::net
