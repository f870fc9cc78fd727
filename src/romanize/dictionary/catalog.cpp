/*
 * Describes the downloadable dictionaries and answers questions about their folders on disk. Each
 * path is built by `dictionary_dir` from the models folder and the entry, so the checks, the size
 * sum and the removal look at the same place. Filesystem calls use their error-code forms, so a
 * missing folder becomes a plain answer and not an exception. The download record at the end is
 * shared between threads through relaxed atomics.
 */
#include "romanize/dictionary/catalog.h"

#include <algorithm>

#include <fmt/format.h>

#ifndef ZYV_DICTIONARY_URL
#define ZYV_DICTIONARY_URL ""
#endif
#ifndef ZYV_DICTIONARY_SIZE
#define ZYV_DICTIONARY_SIZE 0
#endif
#ifndef ZYV_DICTIONARY_SHA256
#define ZYV_DICTIONARY_SHA256 ""
#endif

namespace zyv::romanize {

namespace fs = std::filesystem;

const std::vector<DictionaryEntry>& dictionary_catalog() {
    // Built once, on the first call, and kept for the program's run, so references to its entries
    // can be held.
    static const std::vector<DictionaryEntry> catalog = {
        DictionaryEntry{
            .id = "ipadic",
            .label = "IPADIC",
            .summary = "The Japanese dictionary behind kanji readings. Without it, kana and "
                       "hangul still romanize and Chinese still reads as pinyin, but a kanji "
                       "title is skipped",
            .url = ZYV_DICTIONARY_URL,
            .folder = "ipadic",
            .sha256 = ZYV_DICTIONARY_SHA256,
            .notice = "IPADIC (mecab-ipadic 2.7.0-20070801) by NAIST, under its BSD-style "
                      "licence; compiled for the MeCab engine (BSD-3-Clause)",
            .homepage = "https://taku910.github.io/mecab/",
            .size = static_cast<std::uint64_t>(ZYV_DICTIONARY_SIZE),
        },
    };
    return catalog;
}

const DictionaryEntry& japanese_dictionary() {
    // Relies on the Japanese entry staying first in the list.
    return dictionary_catalog().front();
}

fs::path dictionary_dir(const DictionaryEntry& entry, const fs::path& models) {
    return models / entry.folder;
}

bool dictionary_offered(const DictionaryEntry& entry) {
    // The digest is not looked at here; it is compared only after a download.
    return !entry.url.empty() && entry.size > 0;
}

bool dictionary_installed(const DictionaryEntry& entry, const fs::path& models) {
    const fs::path dir = dictionary_dir(entry, models);
    std::error_code ec;
    // An error such as a missing folder or denied access counts as not installed.
    return fs::is_regular_file(dir / "metadata.json", ec) &&
           fs::is_regular_file(dir / "dict.trie", ec);
}

std::uint64_t dictionary_size_on_disk(const DictionaryEntry& entry, const fs::path& models) {
    std::error_code ec;
    fs::directory_iterator it(dictionary_dir(entry, models), ec);
    if (ec) return 0;
    std::uint64_t total = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // A failure while advancing ends the walk, and the sum so far is returned.
        if (ec) break;
        std::error_code item_ec;
        // Links are not followed here, so a linked file adds nothing to the sum, although
        // `dictionary_installed` would accept it.
        const auto status = it->symlink_status(item_ec);
        if (item_ec || !fs::is_regular_file(status)) continue;
        const auto size = it->file_size(item_ec);
        if (!item_ec) total += size;
    }
    return total;
}

std::string path_error(const fs::path& path, const std::error_code& error) {
    return fmt::format("{}: {}", path.string(), error.message());
}

base::Result<> remove_dictionary(const DictionaryEntry& entry, const fs::path& models) {
    const fs::path dir = dictionary_dir(entry, models);
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return base::fail(path_error(dir, ec));
    return {};
}

DictionaryDownload::DictionaryDownload(const DictionaryEntry& entry) : id_(entry.id) {
    // Relaxed order is enough because no other data is published through this counter.
    total_.store(entry.size, std::memory_order_relaxed);
}

std::string DictionaryDownload::download_id() const {
    std::lock_guard lock(id_mutex_);
    return id_;
}

std::optional<float> DictionaryDownload::progress() const {
    const float t = static_cast<float>(total());
    // Avoids dividing by zero. With a total of 200, 50 received bytes give 0.25.
    if (t == 0.0f) return std::nullopt;
    return std::min(1.0f, static_cast<float>(received()) / t);
}

}  // namespace zyv::romanize
