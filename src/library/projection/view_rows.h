#pragma once
// What a library track list draws: the rows that survive search and filter,
// ordered by score or column, cut into groups with header entries, disc
// markers and per-group totals.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "library/projection/filter_set.h"
#include "library/projection/projection.h"
#include "library/projection/sort_rows.h"

namespace zyv::library {

enum class GroupKind : std::uint8_t { Album, AlbumArtist, Genre, Year };

/// The 64-bit group key of a row, valid for this projection only.
std::uint64_t group_key(GroupKind kind, const Projection& p, RowIndex row);

/// Score order: a scored row before an unscored one; scores by IEEE total
/// order, ascending or descending; two unscored rows are equal.
bool score_less(const std::unordered_map<TrackId, float>& scores, bool descending,
                const Projection& p, RowIndex a, RowIndex b);

/// A group's name that outlives one projection.
struct AlbumGroupName {
    std::string album_artist;
    std::string album;
    friend bool operator==(const AlbumGroupName&, const AlbumGroupName&) = default;
};
using GroupName = std::variant<AlbumGroupName, std::string>;

GroupName group_name(GroupKind kind, const Projection& p, RowIndex row);
/// Removes an equal name from the list, or appends it.
void toggle_group_name(std::vector<GroupName>& names, const GroupName& name);

struct CollapseState {
    bool all = false;
    std::vector<GroupName> except;
};
/// A collapse state with its names resolved to group keys of one projection.
struct ResolvedCollapse {
    bool all = false;
    std::unordered_set<std::uint64_t> except;
};

inline constexpr std::uint8_t no_sort_direction = 2;
inline constexpr std::uint8_t no_score_order = 2;

struct ViewSpec {
    std::string search;
    const FilterSet* filter = nullptr;  // none: no filter
    std::unordered_map<TrackId, float> scores;
    std::uint8_t score_order = no_score_order;  // 0 ascending, 1 descending, 2 none
    GroupKind group_kind = GroupKind::Album;
    std::optional<ResolvedCollapse> collapse;
    std::uint8_t header_rows = 1;
    std::optional<SortColumn> group_order;
    /// Every live library row in album order, when the caller holds it: a
    /// large set of hits grouped in album-artist order (which is album
    /// order) is then read off it rather than sorted.
    std::shared_ptr<const std::vector<RowIndex>> album_order;
    std::uint8_t grouping = 2;  // 0 groups, 1 groups with disc markers, 2 none
    SortColumn sort = SortColumn::Title;
    std::uint8_t sort_direction = no_sort_direction;  // 0 ascending, 1 descending, 2 none
};

struct ViewEntry {
    enum class Kind : std::uint8_t { Track, Header, Disc };
    Kind kind = Kind::Track;
    std::uint32_t value = 0;  // row, group index, or disc number
    std::uint8_t line = 0;    // header line number
    friend bool operator==(const ViewEntry&, const ViewEntry&) = default;
};

struct ViewGroup {
    std::uint64_t key = 0;
    RowIndex first_row = 0;
    std::uint32_t start = 0, end = 0;  // positions in ViewRows::rows
    std::uint32_t count = 0;
    std::uint64_t total_ms = 0;
    std::optional<PoolId> codec;
    std::optional<std::uint32_t> sample_rate;
    std::optional<std::uint8_t> bit_depth;
    std::uint16_t bitrate_min = 0, bitrate_max = 0;
    bool collapsed = false;
};

struct ViewRows {
    std::vector<ViewGroup> groups;
    std::shared_ptr<const std::vector<ViewEntry>> entries;
    std::shared_ptr<const std::vector<RowIndex>> rows;
    bool collapsible = false;
};

/// The display rows of a view. Pure and thread-safe; `base` is used only
/// when the search text is empty.
ViewRows library_view_rows(const Projection& p, std::shared_ptr<const std::vector<RowIndex>> base,
                           const ViewSpec& spec);
ViewRows library_view_rows_at(const Projection& p,
                              std::shared_ptr<const std::vector<RowIndex>> base,
                              const ViewSpec& spec, std::int64_t now);

}  // namespace zyv::library
