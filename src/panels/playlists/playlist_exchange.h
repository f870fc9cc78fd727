#pragma once
// Reading a playlist file for import and writing a playlist out, without
// dialogs: the panel asks for the path, runs these off the UI thread and
// reports a failure (any thread; no Qt).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/scanner/playlist_files.h"
#include "services/player/playlist_rows.h"

namespace zyv::panels::playlists {

/// Export formats in menu order, with the extension each suggests.
enum class ExportFormat : std::uint8_t { m3u = 0, pls = 1, xspf = 2 };
const char* export_extension(ExportFormat format);
/// The format a saved path asks for by its extension, else `chosen`.
zyv::library::PlaylistFormat export_format_for(const std::filesystem::path& path,
                                               ExportFormat chosen);
/// "<name>.<extension>".
std::string suggested_export_name(std::string_view playlist_name, ExportFormat format);

/// What an import hands the catalogue.
struct ImportPlan {
    std::string name;            // the file name without its extension
    std::filesystem::path base;  // its folder; relative entries resolve there
    std::vector<std::string> entries;
};

/// Reads and parses `path`. Fails, naming the reason, when the file cannot be
/// read or is not UTF-8. An empty entry list is not a failure (nothing to make).
/// `fallback_name` names a path without a file name.
base::Result<ImportPlan> read_import(const std::filesystem::path& path,
                                     const std::string& fallback_name);

/// Renders `rows` in the format the path asks for and replaces the file.
base::Result<> write_export(const std::filesystem::path& path, ExportFormat chosen,
                            const std::vector<services::PlaylistExportRow>& rows);

}  // namespace zyv::panels::playlists
