#include "panels/status/status_totals.h"

#include <QUrl>
#include <QVariantList>

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <set>
#include <utility>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "library/genre/genre_split.h"
#include "library/projection/row_view.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/strip/strip_marks.h"
#include "services/selection/selection.h"

namespace zyv::panels::status {
namespace {

using zyv::library::PoolId;
using zyv::library::RowIndex;
using AlbumKey = std::pair<PoolId, PoolId>;  // (album artist, album)

AlbumKey album_key(const zyv::library::Projection& p, RowIndex r) {
    return {p.album_artist[r], p.album[r]};
}

std::string_view pooled(const zyv::library::StringPool& pool, PoolId id) {
    return id < pool.names.size() ? std::string_view(pool.names[id]) : std::string_view();
}

// Called with one counted track or with counted tracks of one album.
std::optional<std::string> caption_of(const zyv::library::Projection& p, RowIndex first,
                                      std::uint64_t tracks) {
    const zyv::library::RowView row = zyv::library::track_row(p, first);
    if (tracks == 1) return std::string(row.title);
    if (row.album.empty()) return std::nullopt;
    const AlbumKey key = album_key(p, first);
    std::uint64_t on_album = 0;
    for (RowIndex r = 0; r < p.ids.size(); ++r)
        if (!zyv::library::flag_at(p.removed, r) && album_key(p, r) == key) ++on_album;
    if (on_album != tracks) return std::nullopt;
    const std::string_view artist = row.album_artist.empty() ? row.artist : row.album_artist;
    if (artist.empty()) return std::string(row.album);
    return std::string(artist) + " - " + std::string(row.album);
}

std::string tr_count(const char* id, std::uint64_t n) {
    return i18n::tr(id, {base::MessageArg{"count", std::int64_t(n)}});
}

}  // namespace

namespace {

// Pool ids seen, as flags indexed by id: a million rows share a few
// thousand names, so flags beat a tree of ids by far.
class SeenIds {
public:
    explicit SeenIds(std::size_t size) : flags_(size, 0) {}
    void insert(PoolId id) {
        if (id >= flags_.size()) flags_.resize(std::size_t(id) + 1, 0);
        if (!flags_[id]) {
            flags_[id] = 1;
            ids_.push_back(id);
        }
    }
    const std::vector<PoolId>& ids() const { return ids_; }

private:
    std::vector<std::uint8_t> flags_;
    std::vector<PoolId> ids_;
};

std::uint64_t packed(AlbumKey k) {
    return (std::uint64_t(k.first) << 32) | k.second;
}

// Distinct (album artist, album) keys packed in 64 bits, in one flat table
// with linear probing: no node per key to allocate and free, which in a
// library of shared album titles was most of the cost of a node-based set.
class AlbumKeys {
public:
    /// Room for `expected` keys at most half full.
    explicit AlbumKeys(std::size_t expected) {
        std::size_t size = 16;
        while (size < 2 * expected) size *= 2;
        slots_.assign(size, kEmpty);
    }
    /// Whether `key` was new.
    bool insert(std::uint64_t key) {
        if (key == kEmpty) {
            // The one key the table cannot hold marks its empty slots.
            const bool added = !has_empty_key_;
            has_empty_key_ = true;
            count_ += added;
            return added;
        }
        if (2 * (count_ + 1) > slots_.size()) grow();
        return place(key);
    }
    std::uint64_t size() const { return count_; }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t(0);
    bool place(std::uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        // Fibonacci hashing spreads the artist and album bits over the index.
        for (std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;;
             i = (i + 1) & mask) {
            if (slots_[i] == key) return false;
            if (slots_[i] == kEmpty) {
                slots_[i] = key;
                ++count_;
                return true;
            }
        }
    }
    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        count_ = has_empty_key_ ? 1 : 0;
        for (std::uint64_t key : old)
            if (key != kEmpty) place(key);
    }
    std::vector<std::uint64_t> slots_;
    std::uint64_t count_ = 0;
    bool has_empty_key_ = false;
};

// What one stretch of rows adds up to. Rows of one album mostly sit
// together, so a row whose album key (or genre) equals the last counted
// row's is not listed again: the lists hold about one entry per album run,
// and the sets are filled from them after the stretches are counted.
struct Stretch {
    std::uint64_t tracks = 0, time_ms = 0, plays = 0, others = 0;
    std::optional<RowIndex> first;
    std::vector<std::uint64_t> album_keys;  // packed (album artist, album)
    std::vector<PoolId> genres;
};

template <class IsCounted>
void count_stretch(const zyv::library::Projection& p, RowIndex from, RowIndex to, bool with_plays,
                   IsCounted is_counted, Stretch& out) {
    const PoolId* album_artist = p.album_artist.data();
    const PoolId* album = p.album.data();
    const PoolId* genre = p.genre.data();
    const std::uint32_t* duration = p.duration_ms.data();
    std::uint64_t tracks = 0, time_ms = 0, plays = 0, others = 0;
    for (RowIndex r = from; r < to; ++r) {
        if (zyv::library::flag_at(p.removed, r)) continue;
        if (!is_counted(r)) continue;
        plays += with_plays ? p.plays.load(r) : 0;
        if (!zyv::library::flag_at(p.in_library, r)) {
            ++others;
            continue;
        }
        time_ms += duration[r];
        const std::uint64_t key = packed({album_artist[r], album[r]});
        if (tracks == 0) out.first = r;
        if (tracks == 0 || key != out.album_keys.back()) out.album_keys.push_back(key);
        if (tracks == 0 || genre[r] != out.genres.back()) out.genres.push_back(genre[r]);
        ++tracks;
    }
    out.tracks = tracks;
    out.time_ms = time_ms;
    out.plays = plays;
    out.others = others;
}

// Rows per stretch: large enough that the lists and the task cost nothing
// beside the counting, small enough to spread a large library over cores.
constexpr RowIndex kStretchRows = 1 << 16;

}  // namespace

StatusTotals count_totals(const zyv::library::Projection& p,
                          const std::unordered_set<zyv::library::TrackId>& selected) {
    StatusTotals t;
    t.selection = !selected.empty();
    const RowIndex rows = RowIndex(p.ids.size());
    // A play count column that does not cover every row is not read at all.
    const bool with_plays = p.plays.size() >= rows;
    std::vector<Stretch> stretches((std::size_t(rows) + kStretchRows - 1) / kStretchRows);
    tbb::parallel_for(std::size_t(0), stretches.size(), [&](std::size_t i) {
        const RowIndex from = RowIndex(i) * kStretchRows;
        const RowIndex to = std::min<RowIndex>(rows, from + kStretchRows);
        if (t.selection)
            count_stretch(
                p, from, to, with_plays, [&](RowIndex r) { return selected.contains(p.ids[r]); },
                stretches[i]);
        else
            count_stretch(
                p, from, to, with_plays, [](RowIndex) { return true; }, stretches[i]);
    });
    std::size_t listed = 0;
    for (const Stretch& s : stretches) listed += s.album_keys.size();
    AlbumKeys albums(listed);
    SeenIds artists(p.album_artist_pool.names.size()), genre_ids(p.genre_pool.names.size());
    std::optional<RowIndex> first;
    for (const Stretch& s : stretches) {
        t.tracks += s.tracks;
        t.time_ms += s.time_ms;
        t.plays += s.plays;
        t.others += s.others;
        if (!first) first = s.first;
        for (std::uint64_t key : s.album_keys)
            if (albums.insert(key)) artists.insert(PoolId(key >> 32));
        for (PoolId g : s.genres) genre_ids.insert(g);
    }
    t.albums = albums.size();
    t.artists = artists.ids().size();
    std::set<std::string_view, std::less<>> genres;
    for (PoolId id : genre_ids.ids()) {
        auto split = zyv::library::split_genres(pooled(p.genre_pool, id));
        while (auto name = zyv::library::next_genre(split)) genres.insert(*name);
    }
    t.genres = genres.size();
    if (t.selection && first && t.others == 0 && (t.tracks == 1 || t.albums == 1))
        t.caption = caption_of(p, *first, t.tracks);
    return t;
}

bool totals_shown(const StatusTotals& t) {
    return t.tracks > 0 || (t.selection && t.others > 0);
}

std::string count_text(const StatusTotals& t) {
    if (!t.selection) return tr_count("status-count-tracks", t.tracks);
    if (t.caption) return *t.caption;
    return tr_count("status-count-selected", t.tracks + t.others);
}

QVariantMap totals_card_content(const StatusTotals& t) {
    auto row = [](const char* label, std::string value) {
        return QVariantMap{{"label", QString::fromStdString(i18n::tr(label))},
                           {"value", QString::fromStdString(value)}};
    };
    auto n = [](std::uint64_t v) { return i18n::format_integer(std::int64_t(v)); };
    QVariantList rows{row("head-piece-tracks", n(t.tracks)),
                      row("status-item-albums", n(t.albums)),
                      row("status-item-artists", n(t.artists)),
                      row("content-total-genres", n(t.genres)),
                      row("content-total-time", panel_api::format_duration_ms(t.time_ms)),
                      row("status-item-plays", n(t.plays))};
    const char* title = t.selection ? "status-scope-selection" : "panel-title-library";
    return {{"title", QString::fromStdString(i18n::tr(title))}, {"rows", rows}};
}

void register_totals_card() {
    panel_api::register_hover_card_view(
        QString::fromLatin1(kTotalsCardType),
        QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/TotalsTooltip.qml")));
}

QObject* new_library_card(QObject* owner, const zyv::library::Projection* p) {
    if (!p) return nullptr;
    register_totals_card();
    return panel_api::new_hover_card(owner, QString::fromLatin1(kTotalsCardType),
                                     totals_card_content(count_totals(*p, {})));
}

QObject* new_selection_card(QObject* owner, const zyv::library::Projection* p,
                            const services::Selection& selection) {
    if (!p) return nullptr;
    register_totals_card();
    // An empty selection counts nothing (not the whole library), and the card
    // is still titled by what it counts.
    StatusTotals t;
    if (!selection.ids().empty()) {
        std::unordered_set<zyv::library::TrackId> ids(selection.ids().begin(),
                                                      selection.ids().end());
        t = count_totals(*p, ids);
    }
    t.selection = true;
    return panel_api::new_hover_card(owner, QString::fromLatin1(kTotalsCardType),
                                     totals_card_content(t));
}

std::optional<SelectionCount> selection_count(const zyv::library::Projection& p,
                                              const services::Selection& selection) {
    if (selection.ids().empty()) return std::nullopt;
    std::unordered_set<zyv::library::TrackId> ids(selection.ids().begin(), selection.ids().end());
    const StatusTotals t = count_totals(p, ids);
    if (t.tracks + t.others == 0) return std::nullopt;
    return SelectionCount{t.tracks + t.others, t.tracks > 0};
}

}  // namespace zyv::panels::status
