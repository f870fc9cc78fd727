#include "panels/status/status_totals.h"

#include <QUrl>
#include <QVariantList>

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

// Distinct (album artist, album) keys. Most album ids belong to one album
// artist, so the first artist of each album id sits in a flat table and
// only the other pairs go to a hash set.
class AlbumKeys {
public:
    explicit AlbumKeys(std::size_t albums) : first_artist_(albums, kNone) {}
    void insert(AlbumKey k) {
        if (k.second >= first_artist_.size())
            first_artist_.resize(std::size_t(k.second) + 1, kNone);
        std::uint64_t& slot = first_artist_[k.second];
        if (slot == kNone) {
            slot = k.first;
            ++count_;
        } else if (slot != k.first && others_.insert(packed(k)).second) {
            ++count_;
        }
    }
    std::uint64_t size() const { return count_; }

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t(0);
    std::vector<std::uint64_t> first_artist_;
    std::unordered_set<std::uint64_t> others_;
    std::uint64_t count_ = 0;
};

}  // namespace

StatusTotals count_totals(const zyv::library::Projection& p,
                          const std::unordered_set<zyv::library::TrackId>& selected) {
    StatusTotals t;
    t.selection = !selected.empty();
    AlbumKeys albums(p.album_pool.names.size());
    SeenIds artists(p.album_artist_pool.names.size()), genre_ids(p.genre_pool.names.size());
    std::optional<RowIndex> first;
    const RowIndex rows = RowIndex(p.ids.size());
    const bool with_plays = p.plays.size() >= rows;
    for (RowIndex r = 0; r < rows; ++r) {
        if (zyv::library::flag_at(p.removed, r)) continue;
        if (t.selection && !selected.contains(p.ids[r])) continue;
        t.plays += with_plays ? p.plays.load(r) : 0;
        if (!zyv::library::flag_at(p.in_library, r)) {
            ++t.others;
            continue;
        }
        ++t.tracks;
        t.time_ms += p.duration_ms[r];
        albums.insert(album_key(p, r));
        artists.insert(p.album_artist[r]);
        genre_ids.insert(p.genre[r]);
        if (!first) first = r;
    }
    t.albums = albums.size();
    t.artists = artists.ids().size();
    std::set<std::string_view, std::less<>> genres;
    for (PoolId id : genre_ids.ids()) {
        auto split = zyv::library::split_genres(pooled(p.genre_pool, id));
        while (auto name = zyv::library::next_genre(split)) genres.insert(*name);
    }
    t.genres = genres.size();
    if (t.selection && first && t.others == 0 && (t.tracks == 1 || albums.size() == 1))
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
