/*
 * Looks for a cover image next to a track and combines that with the embedded lookup. folder_cover
 * lists the track's folder once, ranks image files by name, and only then stamps, reads and sniffs
 * the single winner. Its three-way result keeps "nothing there" apart from "there but unusable".
 * The cover_art_* functions try the embedded picture first and fold both of those outcomes into
 * none.
 */
#include "library/covers/folder_cover.h"

#include <array>
#include <fstream>
#include <span>
#include <string_view>

#include "base/ascii.h"
#include "library/covers/embedded_cover.h"
#include "library/covers/image_sniff.h"
#include "library/covers/oversize_log.h"
#include "library/sqlite/statement.h"

namespace zyv::library {
namespace {

// Earlier names are preferred, and each list ends in the front cover names as a fallback. The
// arrays are static because the returned span only points at them.
std::span<const std::string_view> kind_names(CoverKind kind) {
    static constexpr std::array<std::string_view, 4> front = {"cover", "folder", "front", "album"};
    static constexpr std::array<std::string_view, 5> back = {"back", "cover", "folder", "front", "album"};
    static constexpr std::array<std::string_view, 7> disc = {"disc", "media", "cd", "cover",
                                                             "folder", "front", "album"};
    static constexpr std::array<std::string_view, 5> artist = {"artist", "cover", "folder", "front", "album"};
    return for_kind<std::span<const std::string_view>>(kind, front, back, disc, artist);
}

// size only sets the initial reservation; the cap is checked against the bytes really read.
std::optional<std::vector<std::uint8_t>> read_bounded(const std::filesystem::path& path, std::int64_t size) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    char buf[65536];
    // The last, partial block makes read fail but still has a gcount. A 70000-byte file gives
    // 65536, then 4464, then 0, which ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buf, buf + in.gcount());
        if (bytes.size() > kMaxCoverBytes) return std::nullopt;  // grew while we read
    }
    // Reaching the end of the file also fails the stream, so only bad() marks a real read error.
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

FolderCoverResult folder_cover(const std::filesystem::path& track_path, CoverKind kind) {
    const std::filesystem::path folder = track_path.parent_path();
    if (folder.empty()) return NoFolderCover{};
    std::optional<std::string> own;
    // For a front cover, an image named like the track beats the general names: "01 Song.jpg" for
    // "01 Song.flac" gets rank 0, ahead of cover.jpg with rank 1.
    if (kind == CoverKind::Front) {
        const std::string stem = track_path.stem().string();
        if (sqlite::valid_utf8(stem)) own = stem;
    }
    const auto names = kind_names(kind);
    std::error_code ec;
    // The error_code forms keep listing errors from throwing. An error part way ends the walk, and
    // the best file so far still counts.
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return NoFolderCover{};
    std::optional<std::filesystem::path> best;
    std::size_t best_rank = 0;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::filesystem::path& p = it->path();
        std::string ext = p.extension().string();
        if (!ext.empty()) ext.erase(0, 1);
        if (!sqlite::valid_utf8(ext) ||
            !(base::ascii_iequals(ext, "jpg") || base::ascii_iequals(ext, "jpeg") ||
              base::ascii_iequals(ext, "png") || base::ascii_iequals(ext, "webp"))) {
            continue;
        }
        const std::string stem = p.stem().string();
        if (!sqlite::valid_utf8(stem)) continue;
        std::optional<std::size_t> rank;
        if (own && base::ascii_iequals(stem, *own)) rank = 0;
        // List ranks start at 1 to leave 0 for the track's own name. For Back, "back" is 1 and
        // "folder" is 3.
        for (std::size_t i = 0; !rank && i < names.size(); ++i) {
            if (base::ascii_iequals(stem, names[i])) rank = i + 1;
        }
        if (!rank) continue;
        // On a tie, as with cover.jpg and cover.png, the first one listed stays, and the directory
        // order is unspecified.
        if (!best || *rank < best_rank) {
            best = p;
            best_rank = *rank;
        }
    }
    if (!best) return NoFolderCover{};
    // The stamp is taken before the read, so a file that changes in between carries the older
    // stamp. From here on a failure means unavailable; the next best file is not tried.
    const auto [mtime, size] = image_file_stamp(*best);
    if (static_cast<std::uint64_t>(size) > kMaxCoverBytes) {
        log_oversize_once(*best, static_cast<std::uint64_t>(size));
        return FolderCoverUnavailable{};
    }
    auto bytes = read_bounded(*best, size);
    if (!bytes) return FolderCoverUnavailable{};
    // Only the bytes decide the MIME here; the extension merely made the file a candidate.
    auto mime = sniff_image_mime(*bytes);
    if (!mime) return FolderCoverUnavailable{};
    return CoverFile{CoverImage{std::move(*bytes), std::move(*mime)}, CoverFileSource{*best, mtime, size}};
}

// An embedded picture of another type also counts: a track with just an embedded front cover
// returns it for Back, even with back.jpg in the folder.
std::optional<CoverImage> cover_art_for(const std::filesystem::path& track_path, CoverKind kind) {
    if (auto embedded = embedded_cover(track_path, kind)) return embedded;
    auto found = folder_cover(track_path, kind);
    if (auto* file = std::get_if<CoverFile>(&found)) return std::move(file->image);
    return std::nullopt;
}

// An empty source tells the caller that the picture came from the track itself.
std::optional<CoverFile> cover_art_default(const std::filesystem::path& track_path) {
    if (auto embedded = embedded_cover(track_path, CoverKind::Front)) {
        return CoverFile{std::move(*embedded), std::nullopt};
    }
    auto found = folder_cover(track_path, CoverKind::Front);
    if (auto* file = std::get_if<CoverFile>(&found)) return std::move(*file);
    return std::nullopt;
}

std::optional<CoverImage> cover_art_result(const std::filesystem::path& track_path) {
    return cover_art_for(track_path, CoverKind::Front);
}

}  // namespace zyv::library
