#pragma once
// Zip archives made for the installer tests (libarchive's writer).

#include <filesystem>
#include <string>
#include <vector>

namespace zyv::romanize::testing {

struct ZipItem {
    std::string name;              // a trailing '/' makes a folder entry
    std::string content;           // used when `source` is empty
    std::filesystem::path source;  // a file whose bytes are stored instead
};

struct ZipOptions {
    bool encrypt = false;
};

/// Writes the archive and returns its bytes; throws when libarchive refuses.
std::string make_zip(const std::filesystem::path& file, const std::vector<ZipItem>& items,
                     ZipOptions options = {});

/// The items of an installable dictionary archive under `folder`: Debian's
/// IPADIC files plus the two marker files.
std::vector<ZipItem> ipadic_items(const std::string& folder);

}  // namespace zyv::romanize::testing
