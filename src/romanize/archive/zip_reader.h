#pragma once
// Reading zip archives entry by entry (libarchive, wrapped here once).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/result.h"

namespace zyv::romanize::archive {

struct ZipEntry {
    std::string name;  // as stored
    bool encrypted = false;
};

class ZipReader {
public:
    /// Opens a zip file; errors carry libarchive's text.
    static base::Result<ZipReader> open(const std::filesystem::path& file);
    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    /// The next entry in archive order, none at the end.
    base::Result<std::optional<ZipEntry>> next();
    /// Reads the current entry's bytes into `buffer`; 0 at its end.
    base::Result<std::size_t> read(std::span<std::uint8_t> buffer);

private:
    struct Handle;
    explicit ZipReader(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

}  // namespace zyv::romanize::archive
