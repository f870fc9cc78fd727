/*
 * Converts between playlist files and the panel's import plan or export rows, leaving parsing and
 * rendering to the library's playlist functions. Import checks the text before parsing it and
 * takes the name and base folder from the path. Export picks the format from the final path and
 * replaces the target through a temporary file.
 */
#include "panels/playlists/playlist_exchange.h"

#include "base/atomic_file.h"
#include "core/json/json_in.h"
#include "core/settings/paths.h"
#include "library/projection/text_helpers.h"

namespace zyv::panels::playlists {

const char* export_extension(ExportFormat format) {
    switch (format) {
        case ExportFormat::pls: return "pls";
        case ExportFormat::xspf: return "xspf";
        case ExportFormat::m3u: break;
    }
    return "m3u8";
}

zyv::library::PlaylistFormat export_format_for(const std::filesystem::path& path,
                                               ExportFormat chosen) {
    // The typed extension wins over the menu choice, so "mix.pls" is written as PLS even when XSPF
    // was chosen.
    if (auto by_name = zyv::library::playlist_format_for_path(path)) return *by_name;
    switch (chosen) {
        case ExportFormat::pls: return zyv::library::PlaylistFormat::Pls;
        case ExportFormat::xspf: return zyv::library::PlaylistFormat::Xspf;
        case ExportFormat::m3u: break;
    }
    return zyv::library::PlaylistFormat::M3u;
}

std::string suggested_export_name(std::string_view playlist_name, ExportFormat format) {
    // The name is the user's or an imported file's text: a "/" in it must
    // not make the dialog's answer a path into another folder.
    return core::safe_file_stem(playlist_name, "Playlist") + "." + export_extension(format);
}

base::Result<ImportPlan> read_import(const std::filesystem::path& path,
                                     const std::string& fallback_name) {
    auto text = base::read_file(path);
    if (!text) return base::fail(text.error());
    if (!core::is_valid_utf8(*text)) return base::fail("the file is not valid UTF-8 text");
    ImportPlan plan;
    plan.entries = zyv::library::read_playlist(*text);
    // File names need not be valid UTF-8, hence the lossy conversion; "mix.m3u8" gives "mix".
    plan.name =
        path.has_filename() ? zyv::library::lossy_utf8(path.stem().native()) : fallback_name;
    if (plan.name.empty()) plan.name = fallback_name;
    // A bare file name leaves this empty.
    plan.base = path.parent_path();
    return plan;
}

base::Result<> write_export(const std::filesystem::path& path, ExportFormat chosen,
                            const std::vector<services::PlaylistExportRow>& rows) {
    std::vector<zyv::library::PlaylistFileEntry> entries;
    entries.reserve(rows.size());
    for (const auto& r : rows)
        entries.push_back({r.key, r.title, r.artist, static_cast<std::int64_t>(r.duration_secs)});
    const std::string text = zyv::library::write_playlist(export_format_for(path, chosen), entries);
    std::filesystem::path temp = path;
    // Appending keeps the whole name, "mix.pls" becoming "mix.pls.tmp", so the temporary file sits
    // in the target's own folder. The format was already chosen from the unsuffixed path.
    temp += ".tmp";
    return base::write_file_atomic(path, temp, text);
}

}  // namespace zyv::panels::playlists
