/*
 * Builds zip archives with libarchive from a list of items and hands back the finished file's
 * bytes. A second function lists the items of an IPADIC archive, naming the files on disk by path
 * so that their content is read only when the archive is written.
 */
#include "zip_fixture.h"

#include <archive.h>
#include <archive_entry.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ipadic_fixture.h"

namespace zyv::romanize::testing {

namespace fs = std::filesystem;

std::string make_zip(const fs::path& file, const std::vector<ZipItem>& items, ZipOptions options) {
    struct archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    // Options and passphrase are set after the format is chosen and before the file is opened,
    // since opening starts the archive with the settings made so far.
    if (options.encrypt) {
        if (archive_write_set_options(a, "zip:encryption=zipcrypt") != ARCHIVE_OK ||
            archive_write_set_passphrase(a, "secret") != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(a));
    }
    if (archive_write_open_filename(a, file.c_str()) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    for (const auto& item : items) {
        std::string bytes = item.content;
        // A source path takes precedence over `content`, and its bytes are read whole into memory.
        if (!item.source.empty()) {
            std::ifstream in(item.source, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            bytes = ss.str();
        }
        struct archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, item.name.c_str());
        // The name alone decides the type: "ipadic/" becomes a folder entry of size 0, and any
        // bytes given for it are ignored.
        const bool folder = !item.name.empty() && item.name.back() == '/';
        archive_entry_set_filetype(e, folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e, folder ? 0755 : 0644);
        // The size belongs to the header, so the bytes must be complete before the header is
        // written.
        archive_entry_set_size(e, folder ? 0 : static_cast<la_int64_t>(bytes.size()));
        if (archive_write_header(a, e) != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(a));
        // The call returns the number of bytes taken; a short count is treated as a failure like
        // an error code.
        if (!folder && !bytes.empty() &&
            archive_write_data(a, bytes.data(), bytes.size()) !=
                static_cast<la_ssize_t>(bytes.size()))
            throw std::runtime_error(archive_error_string(a));
        archive_entry_free(e);
    }
    // Closing writes the zip's central directory, so the file can be read back only after this.
    archive_write_close(a);
    archive_write_free(a);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<ZipItem> ipadic_items(const std::string& folder) {
    // The folder's own entry comes first, ahead of the files inside it.
    std::vector<ZipItem> items{{folder + "/", "", {}}};
    for (const auto& f : fs::directory_iterator(ipadic_source()))
        items.push_back({folder + "/" + f.path().filename().string(), "", f.path()});
    items.push_back({folder + "/metadata.json", "{\"name\":\"ipadic\"}\n", {}});
    items.push_back({folder + "/dict.trie", "marker\n", {}});
    return items;
}

}  // namespace zyv::romanize::testing
