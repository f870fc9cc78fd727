#pragma once
// What the Storage page shows: every store of data the program keeps and the
// room it takes, measured off the UI thread on a connection of its own.
// Whatever cannot be read counts as zero. Any thread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zyv::settings_window {

struct StoredModel {
    std::string id;
    std::uint64_t tracks = 0;
    std::uint64_t values = 0;  // per track: the longest vector's floats
};

struct StorageSnapshot {
    std::vector<StoredModel> models;  // by model id
    std::uint64_t tracks = 0, albums = 0, music_bytes = 0, folders = 0;
    std::uint64_t catalog_bytes = 0, vector_bytes = 0, playlist_bytes = 0, listen_bytes = 0,
                  genre_bytes = 0, other_bytes = 0, free_bytes = 0;
    std::uint64_t listens = 0, imported_listens = 0;
    std::uint64_t thumbnail_bytes = 0, waveform_bytes = 0, lyrics_bytes = 0, artist_bytes = 0,
                  model_bytes = 0, looks_bytes = 0, log_bytes = 0;
};

/// Where the measured stores are.
struct StoragePaths {
    std::filesystem::path library_db;
    std::filesystem::path thumbs_db;
    std::filesystem::path waveforms, lyrics, artists, models;
    std::filesystem::path workspace_file, workspaces, shaders;
    std::filesystem::path logs;
};

/// The program's own places, with `library_db` as the catalogue holds it.
StoragePaths program_storage_paths(const std::filesystem::path& library_db);

/// Apparent size of every file below `folder`; links are not followed (a
/// link counts its own length); what cannot be read counts 0.
std::uint64_t dir_size(const std::filesystem::path& folder);

/// The whole snapshot. A library.db that does not exist is not created.
StorageSnapshot measure_storage(const StoragePaths& paths);

/// Free pages worth giving back: at least 1,000,000 bytes and a tenth of the
/// file.
bool reclaimable(const StorageSnapshot& s);

}  // namespace zyv::settings_window
