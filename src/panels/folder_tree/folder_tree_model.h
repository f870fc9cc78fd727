#pragma once
// The folder tree's model as plain functions: which rows of the projection
// each folder holds and which of them match (the match pass), how an opened
// folder's files are named, grouped and ordered, the flat list of visible
// rows, and the folder chains, branches and play windows the panel acts on.
// Nothing here reads the catalogue; the panel hands in what it resolved.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "library/folders/folder_tree.h"
#include "library/projection/projection.h"
#include "panels/folder_tree/folder_tree_config.h"

namespace zyv::panels::folder_tree {

using zyv::library::FolderNode;
using zyv::library::RowIndex;
using zyv::library::TrackId;

/// Where a track's file is: what the player opens and what groups sub-tracks.
struct FileEntry {
    std::string source;
    std::string path;
    std::uint16_t sub = 0;
    friend bool operator==(const FileEntry&, const FileEntry&) = default;
};
/// A track's resolved entry; none when the catalogue could not give one.
using EntryCache = std::unordered_map<TrackId, std::optional<FileEntry>>;

/// A row takes part in the library views: not removed, not unlisted, and
/// in the library (rows past the end of a mask take part).
bool row_listed(const zyv::library::Projection& p, RowIndex row);

/// A node or row without a folder of the projection's pool.
inline constexpr std::uint32_t kNoFolder = UINT32_MAX;

/// What a refresh reads without recomputing it: the listed rows of each
/// folder of the projection's folder pool, and each tree node's pool folder.
/// Built once per projection and tree, so that a refresh counts by index
/// and only opened folders ever have their rows gathered.
struct FolderIndex {
    std::vector<std::uint32_t> start;  // pool size + 1 offsets into `rows`
    std::vector<RowIndex> rows;        // listed rows by folder, each in projection order
    std::vector<std::uint8_t> listed;  // per projection row: listed with a pool folder
    bool every_row_listed = false;     // so a match pass need not ask `listed`
    std::unordered_map<std::string, std::uint32_t> by_path;  // non-empty pool paths
    // Per tree node in depth-first pre-order: its pool folder (or kNoFolder),
    // the number of nodes of its branch, itself included, and of its children.
    std::vector<std::uint32_t> node_folder, node_span, node_children;
    std::unordered_map<std::string, std::uint32_t> node_of_path;  // every node's place

    std::uint32_t total(std::uint32_t folder) const {
        return folder + 1 < start.size() ? start[folder + 1] - start[folder] : 0;
    }
    std::uint32_t folder_of(const std::string& path) const {
        const auto it = by_path.find(path);
        return it == by_path.end() ? kNoFolder : it->second;
    }
};
FolderIndex index_folders(const zyv::library::Projection& p, const std::vector<FolderNode>& roots);

/// The outcome of the match pass over one projection. The matches are kept
/// as a sorted list of rows, not a flag per row, so that a search touches
/// only the rows it found.
struct FolderMatches {
    /// Every listed row matches: no search text and no filter.
    bool all = false;
    /// Otherwise the matching listed rows, in projection order.
    std::vector<RowIndex> hits;
    /// Matching rows directly inside each pool folder.
    std::vector<std::uint32_t> matched;
    /// Non-matching songs are shown (dimmed): every listed row is shown.
    bool dim_songs = true;
    /// Display-ordered play lists of the folders opened since the pass.
    std::unordered_map<std::uint32_t, std::vector<RowIndex>> ordered;

    bool hit(RowIndex r) const;
    /// Shown but not matching.
    bool dimmed(const FolderIndex& index, RowIndex r) const;
    bool shown(const FolderIndex& index, RowIndex r) const;
    /// Whether the folder holds shown tracks directly.
    bool holds(const FolderIndex& index, std::uint32_t folder) const {
        if (folder == kNoFolder) return false;
        return dim_songs ? index.total(folder) > 0 : folder < matched.size() && matched[folder] > 0;
    }
    /// The shown rows directly inside a folder: in display order once it
    /// was opened, otherwise in projection order; empty for no folder.
    std::vector<RowIndex> play_list(const FolderIndex& index, std::uint32_t folder) const;
    /// The first of `play_list`, without gathering the list: a folder row's
    /// cover asks it on every draw.
    std::optional<RowIndex> first_shown(const FolderIndex& index, std::uint32_t folder) const;
};

/// The match pass: `text_matches` none when the search text is empty,
/// `pass` none when the filter holds no condition. Without a filter it
/// touches only the text matches, not every row.
FolderMatches match_folders(const zyv::library::Projection& p, const FolderIndex& index,
                            std::optional<std::vector<RowIndex>> text_matches,
                            const std::optional<std::vector<std::uint8_t>>& pass, NonMatch songs);

/// Sets `total` and `matched` of every node from the pass, as
/// `fill_folder_counts` does from a map by path.
void fill_counts(std::vector<FolderNode>& roots, const FolderIndex& index,
                 const FolderMatches& matches);

/// One file of an opened folder: a single track, or a group of the
/// sub-tracks one file holds.
struct FolderFile {
    std::string name;
    bool group = false;
    std::string path;                    // groups: the file's path
    std::vector<std::size_t> positions;  // into the folder's play list; members in sub order
};

/// The tracks of a play list (positions 0..n) as files: named by the file
/// name of their entry (the title without one), sub-tracks grouped by path
/// and ordered by number, everything by the natural order of lower-cased names.
struct ListedTrack {
    std::string title;
    std::optional<FileEntry> entry;
};
std::vector<FolderFile> folder_files(const std::vector<ListedTrack>& tracks);

enum class RowKind : std::uint8_t { folder, file, track };

/// A file row's own parts: the file's path and its members in sub-track order.
struct FileParts {
    std::string path;
    std::vector<TrackId> members;
};

struct TreeRow {
    TreeRow() = default;
    /// A folder row. Its parts are written one by one: tens of thousands of
    /// these are made on every refresh, and clearing each whole row before
    /// setting its parts took a tenth of the rows' time.
    TreeRow(const FolderNode* node, std::size_t depth, std::uint32_t matched, bool expandable,
            bool expanded)
        : dim(matched == 0),
          expandable(expandable),
          expanded(expanded),
          matched(matched),
          depth(depth),
          folder(node) {}

    /// A track row, made the same way.
    TreeRow(const FolderNode* in, std::size_t depth, TrackId track, std::size_t position,
            RowIndex row, std::string text, bool dim)
        : kind(RowKind::track),
          dim(dim),
          depth(depth),
          folder(in),
          track(track),
          position(position),
          row(row),
          text(std::move(text)) {}

    RowKind kind = RowKind::folder;
    bool dim = false;
    bool expandable = false;    // folders
    bool expanded = false;      // folders and files
    std::uint32_t matched = 0;  // folders
    std::size_t depth = 0;
    // Folder rows: the folder; track rows: the folder they lie in. A folder
    // row names no text of its own: tens of thousands of them are made on
    // every refresh, and the tree they come from outlives them; a file's
    // parts lie apart for the same reason, so the rows stay small.
    const FolderNode* folder = nullptr;
    std::shared_ptr<const FileParts> file;  // file rows
    // Track rows.
    TrackId track = 0;
    std::size_t position = 0;  // in the folder's play list
    RowIndex row = 0;
    std::string text;  // file and track rows: the shown name

    /// The shown name: a folder's label, a file's or a track's own text.
    const std::string& name() const {
        return kind == RowKind::folder && folder ? folder->label : text;
    }
    /// Folder rows: the folder; file rows: the file; track rows: their folder.
    const std::string& path() const {
        static const std::string none;
        if (kind == RowKind::file) return file ? file->path : none;
        return folder ? folder->path : none;
    }
    /// File rows: the members in sub-track order; none for other rows.
    const std::vector<TrackId>& members() const {
        static const std::vector<TrackId> none;
        return file ? file->members : none;
    }
};

struct RowInputs {
    const std::vector<FolderNode>& roots;
    NonMatch folders = NonMatch::hide;
    const std::set<std::string>& expanded;
    const std::set<std::string>& expanded_files;
    const FolderIndex& index;
};

/// The visible rows, depth first; they point into `in.roots`, which must
/// outlive them. `files_of` gives an opened folder's files
/// over its play list; the play lists of opened folders are kept in
/// display order so that playing a folder follows what is shown.
std::vector<TreeRow> build_tree_rows(
    const RowInputs& in, FolderMatches& matches,
    const std::function<std::vector<FolderFile>(const std::string& folder,
                                                const std::vector<RowIndex>& list)>& files_of,
    const std::function<TrackId(RowIndex)>& id_of,
    const std::function<std::string(RowIndex)>& title_of);

/// A sub-track's row name: the number with at least two digits, ". ", the title.
std::string member_name(std::uint16_t sub, const std::string& title);

/// Every folder path at and below `node`.
std::vector<std::string> branch_paths(const FolderNode& node);
/// The play lists of a folder's branch, depth first: each child's branch
/// before the folder's own tracks.
std::vector<RowIndex> branch_rows(
    const FolderNode& node,
    const std::function<std::vector<RowIndex>(const std::string& folder)>& play_list);
/// Adds every folder on the way from the roots to `folder` to `expanded`.
void open_chain(const std::vector<FolderNode>& roots, const std::string& folder,
                std::set<std::string>& expanded);

/// The part of a list of `length` tracks handed to the player when the one
/// at `position` is played: at most 1000 tracks, 500 before it where there are.
struct PlayWindow {
    std::size_t start = 0, end = 0;
};
PlayWindow play_window(std::size_t length, std::size_t position);

/// The row a type-ahead phrase lands on: each row once, cyclically, from
/// `start` (towards the top when `backward`); the first whose name has a
/// word starting with `typed`, in any letter case.
std::optional<std::size_t> type_ahead_row(const std::vector<TreeRow>& rows, std::size_t start,
                                          const std::string& typed, bool backward = false);

}  // namespace zyv::panels::folder_tree
