#pragma once
// The built-in catalogue of reading dictionaries, where an installed one lives
// under the models folder, and the progress record of a download.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/result.h"

namespace zyv::romanize {

/// One downloadable dictionary. `url`, `size` and `sha256` describe the archive:
/// a zip whose every entry lies under `folder` and which holds a compiled
/// MeCab dictionary and the two marker files.
struct DictionaryEntry {
    std::string id;
    std::string label;
    std::string summary;
    std::string url;
    std::string folder;
    std::string sha256;  // 64 lower-case hex digits
    std::string notice;
    std::string homepage;
    std::uint64_t size = 0;  // bytes of the archive
};

/// The built-in entries: the Japanese IPADIC dictionary. Its archive address,
/// size and digest are build options.
const std::vector<DictionaryEntry>& dictionary_catalog();

/// The catalogue's Japanese entry.
const DictionaryEntry& japanese_dictionary();

/// `models/<folder>`.
std::filesystem::path dictionary_dir(const DictionaryEntry& entry,
                                     const std::filesystem::path& models);

/// Whether this build names an archive to download for the entry: an
/// address and its size (both build options, empty in a build without one).
bool dictionary_offered(const DictionaryEntry& entry);

/// Both "metadata.json" and "dict.trie" are regular files (links followed).
bool dictionary_installed(const DictionaryEntry& entry, const std::filesystem::path& models);

/// Summed size of the regular files directly inside the folder; 0 when it
/// cannot be read.
std::uint64_t dictionary_size_on_disk(const DictionaryEntry& entry,
                                      const std::filesystem::path& models);

/// Deletes the entry's folder; a missing folder is success.
base::Result<> remove_dictionary(const DictionaryEntry& entry, const std::filesystem::path& models);

/// "{path}: {error}".
std::string path_error(const std::filesystem::path& path, const std::error_code& error);

/// Progress of one running download, shared (std::shared_ptr) between the
/// download job, which writes the counters, and the views, which read them
/// and may cancel from any thread.
class DictionaryDownload {
public:
    explicit DictionaryDownload(const DictionaryEntry& entry);

    std::string download_id() const;
    std::uint64_t received() const { return received_.load(std::memory_order_relaxed); }
    std::uint64_t total() const { return total_.load(std::memory_order_relaxed); }
    /// received / total, at most 1; none while total is 0.
    std::optional<float> progress() const;
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool is_cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    void set_received(std::uint64_t n) { received_.store(n, std::memory_order_relaxed); }

private:
    mutable std::mutex id_mutex_;
    std::string id_;
    std::atomic<std::uint64_t> received_{0};
    std::atomic<std::uint64_t> total_{0};
    std::atomic<bool> cancelled_{false};
};

}  // namespace zyv::romanize
