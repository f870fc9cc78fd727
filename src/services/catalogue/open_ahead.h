#pragma once
// The catalogue's file opened before the catalogue exists.

#include <filesystem>

namespace zyv::services {

/// Opens `library.db` in `data_dir` and brings its schema up on a thread of
/// its own, from the program's first moments: the catalogue made later, while
/// the window is built, takes that connection when it names the same file and
/// starts its first job at once. The folders of a scan the settings make due
/// at start-up are listed meanwhile, for that scan to take. Called once,
/// before any catalogue exists.
void open_catalogue_ahead(const std::filesystem::path& data_dir);

/// Whether a connection opened ahead still waits for its catalogue.
bool catalogue_waiting_ahead();

}  // namespace zyv::services
