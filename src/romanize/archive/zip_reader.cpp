/*
 * Walks a zip file entry by entry through libarchive. A caller opens the reader, calls next() to
 * reach an entry, then read() repeatedly for its bytes; both work on one shared handle, so read()
 * concerns the entry next() reached last. An empty optional from next() marks the end of the
 * archive.
 */
#include "romanize/archive/zip_reader.h"

#include <archive.h>
#include <archive_entry.h>

namespace zyv::romanize::archive {

// Owns the libarchive object, so an early return in open() frees it too.
struct ZipReader::Handle {
    struct ::archive* a = nullptr;
    ~Handle() {
        if (a) archive_read_free(a);
    }
    std::string error() const {
        // libarchive may have no message set, and a std::string can't be built from null.
        const char* text = archive_error_string(a);
        return text ? text : "the archive could not be read";
    }
};

ZipReader::ZipReader(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
// Defaulted here because destroying the unique_ptr needs the complete Handle type.
ZipReader::~ZipReader() = default;

base::Result<ZipReader> ZipReader::open(const std::filesystem::path& file) {
    auto h = std::make_unique<Handle>();
    h->a = archive_read_new();
    if (!h->a) return base::fail("the archive reader could not start");
    archive_read_support_format_zip(h->a);
    if (archive_read_open_filename(h->a, file.c_str(), 65536) != ARCHIVE_OK)
        return base::fail(h->error());
    return ZipReader(std::move(h));
}

base::Result<std::optional<ZipEntry>> ZipReader::next() {
    struct ::archive_entry* entry = nullptr;
    const int r = archive_read_next_header(handle_->a, &entry);
    if (r == ARCHIVE_EOF) return std::optional<ZipEntry>();
    // A warning still delivers a usable entry.
    if (r != ARCHIVE_OK && r != ARCHIVE_WARN) return base::fail(handle_->error());
    // The UTF-8 form can be null when the stored name doesn't convert; the fallback may then not
    // be UTF-8.
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name) name = archive_entry_pathname(entry);
    if (!name) return base::fail("an archive entry has no name");
    return std::optional<ZipEntry>(ZipEntry{name, archive_entry_is_encrypted(entry) != 0});
}

base::Result<std::size_t> ZipReader::read(std::span<std::uint8_t> buffer) {
    const la_ssize_t n = archive_read_data(handle_->a, buffer.data(), buffer.size());
    // Negative values are error codes and must be caught before the unsigned cast. Zero means the
    // entry's data has ended.
    if (n < 0) return base::fail(handle_->error());
    return static_cast<std::size_t>(n);
}

}  // namespace zyv::romanize::archive
